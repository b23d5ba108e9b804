// The series page of the Matches tab: the series table of the chosen club
// (its own, the youth team's or an opponent's) and the fixtures of the last
// played and of the next matchday, from the series documents the download
// keeps in data/Xml/MatchesLeague.

#include "UPartidos.h"

#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "history/UEquipoHistoria.h"
#include "league/ClasificacionLiga.h"
#include "matches/UPartidosVisor.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <vector>

namespace {

// The header in row 0 and eight teams below it; the loops over teams therefore stop at kFilasSerie
// - 1.
constexpr int kFilasSerie = 9;
constexpr int kColumnasSerie = 10;

// The children of an element that bear a name, in document order.
std::vector<XmlNode> Hijos(const XmlNode& padre, const QString& nombre)
{
    std::vector<XmlNode> hijos;
    for (int i = 0; i < padre.ChildCount(); ++i) {
        const XmlNode hijo = padre.Child(i);
        if (hijo.NodeName() == nombre)
            hijos.push_back(hijo);
    }
    return hijos;
}

QString Texto(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

// A number of the series table: grouped by SepararMiles, less its first
// characters.
QString Numero(const QString& texto, int corte)
{
    // A larger corte drops more from the left of the grouped text; a corte beyond its end gives an
    // empty cell.
    return SepararMiles(texto).mid(corte);
}

} // namespace

// Builds the empty page from top to bottom: club, series line, table and the two matchday boxes.
// Captions come later from LeerIdiomaLiga and contents from CompletarPartidosLiga, both of which
// use the widgets made here, so this must run before them. The widgets are children of the tab or
// of its boxes, and Qt deletes them with their parent.
void TFPartidos::CrearPaginaLiga()
{
    auto* caja = new QVBoxLayout(TabSheetLiga);
    LabelEquipoLiga = EtiquetaPlana(TabSheetLiga, QString());
    QFont negrita = LabelEquipoLiga->font();
    negrita.setBold(true);
    LabelEquipoLiga->setFont(negrita);
    LabelEquipoDetalles6 = EtiquetaPlana(TabSheetLiga, QString());
    caja->addWidget(LabelEquipoLiga);
    caja->addWidget(LabelEquipoDetalles6);

    auto* nivel = new QHBoxLayout;
    Label52 = EtiquetaPlana(TabSheetLiga, QString());
    LabelLeague = EtiquetaPlana(TabSheetLiga, QString());
    Label53 = EtiquetaPlana(TabSheetLiga, QString());
    LabelNivel = EtiquetaPlana(TabSheetLiga, QString());
    Label54 = EtiquetaPlana(TabSheetLiga, QString());
    LabelNivelMaximo = EtiquetaPlana(TabSheetLiga, QString());
    // The order of this list is the order on screen: each caption stands just before the value it
    // belongs to.
    for (QLabel* etiqueta : {Label52, LabelLeague, Label53, LabelNivel, Label54, LabelNivelMaximo})
        nivel->addWidget(etiqueta);
    nivel->addStretch(1);
    caja->addLayout(nivel);

    IxoStringGridLigaPartidos = new TIxoStringGridView(kColumnasSerie, kFilasSerie, 0, 1, TabSheetLiga);
    IxoStringGridLigaPartidos->Grid().Encryption = false;
    // One width for each column, with the team name in column 1 taking the most room.
    const int anchos[kColumnasSerie] = {25, 151, 43, 25, 25, 25, 25, 25, 25, 43};
    for (int col = 0; col < kColumnasSerie; ++col)
        IxoStringGridLigaPartidos->SetColWidths(col, anchos[col]);
    // The grid hands over the drawing of its cells, because the background depends on the row and
    // on the level shown in the labels.
    IxoStringGridLigaPartidos->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                   QStyle::State) {
        IxoStringGridLigaPartidosDrawCell(canvas, col, row, rect);
    };
    // The header and the eight teams, with room for a scroll bar.
    IxoStringGridLigaPartidos->setMinimumHeight((IxoStringGridLigaPartidos->AltoFilaEnPantalla() + 1) * (kFilasSerie + 1));
    // The height may grow from ten to eleven rows, each counted with one pixel more than the row
    // itself.
    IxoStringGridLigaPartidos->setMaximumHeight((IxoStringGridLigaPartidos->AltoFilaEnPantalla() + 1) * (kFilasSerie + 2));
    caja->addWidget(IxoStringGridLigaPartidos);

    auto* jornadas = new QHBoxLayout;
    GroupBoxUltimaJornada = new QGroupBox(TabSheetLiga);
    GroupBoxProximaJornada = new QGroupBox(TabSheetLiga);
    for (int caja4 = 0; caja4 < 2; ++caja4) {
        QGroupBox* grupo = caja4 == 0 ? GroupBoxUltimaJornada : GroupBoxProximaJornada;
        auto* filas = new QGridLayout(grupo);
        for (int k = 0; k < 4; ++k) {
            // The label arrays hold both boxes one after the other: 0 to 3 are the last matchday
            // and 4 to 7 the next. The third row of the second box is 1 * 4 + 2 = 6.
            // CompletarPartidosLiga counts on this numbering.
            const size_t f = size_t(caja4 * 4 + k);
            LabelHome[f] = EtiquetaPlana(grupo, QString());
            LabelHomeG[f] = EtiquetaPlana(grupo, QString());
            LabelAwayG[f] = EtiquetaPlana(grupo, QString());
            LabelAway[f] = EtiquetaPlana(grupo, QString());
            // Home names and goals lean to the right and the away side keeps its default
            // alignment, so both meet at the dash.
            LabelHome[f]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            LabelHomeG[f]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QLabel* guion = EtiquetaPlana(grupo, QString());
            guion->setText(QStringLiteral("-"));
            filas->addWidget(LabelHome[f], k, 0);
            filas->addWidget(LabelHomeG[f], k, 1);
            filas->addWidget(guion, k, 2);
            filas->addWidget(LabelAwayG[f], k, 3);
            filas->addWidget(LabelAway[f], k, 4);
        }
        // The two name columns share the spare width equally, which keeps goals and dash in the
        // middle of the box.
        filas->setColumnStretch(0, 1);
        filas->setColumnStretch(4, 1);
        jornadas->addWidget(grupo, 1);
    }
    caja->addLayout(jornadas);
    caja->addStretch(1);
}

void TFPartidos::LeerIdiomaLiga()
{
    // The tab is looked up by its page, so its position among the tabs may change without touching
    // this.
    PageControlPartido->setTabText(PageControlPartido->indexOf(TabSheetLiga),
                                   TextoIdioma(QStringLiteral("Main"), QStringLiteral("TabSerie"), QStringLiteral("Serie")));
    Label52->setText(TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelLeague")) + QLatin1Char(':'));
    Label53->setText(TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelLevel")));
    Label54->setText(TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelOf")));
    GroupBoxUltimaJornada->setTitle(
        TextoIdioma(QStringLiteral("Team"), QStringLiteral("LastMatchRound"), QStringLiteral("Last match round"))
        + QLatin1Char(' '));
    GroupBoxProximaJornada->setTitle(
        TextoIdioma(QStringLiteral("Team"), QStringLiteral("NextMatchRound"), QStringLiteral("Next match round"))
        + QLatin1Char(' '));
    // The position in this array is the column of the table, so the keys must stay in column
    // order.
    static const char* const kCabeceras[kColumnasSerie] = {"StringGridL0", "StringGridL1", "StringGridL2",
                                                           "StringGridL3", "StringGridL4", "StringGridL5",
                                                           "StringGridL6", "StringGridL7", "StringGridL8",
                                                           "StringGridL9"};
    // The headings go into row 0, which LimpiarPartidosLiga leaves alone; they outlast a change of
    // club and need setting again just for another language.
    TIxoStringGrid& tabla = IxoStringGridLigaPartidos->Grid();
    for (int col = 0; col < kColumnasSerie; ++col)
        tabla.SetCells(col, 0, TextoIdioma(QStringLiteral("Team"), QLatin1String(kCabeceras[col])));
}

void TFPartidos::TabSheetLigaShow()
{
    // Nothing is cached: the documents are read again on each call, so newly stored ones show up
    // the next time.
    CompletarPartidosLiga(EquipoAnalisis());
}

// Empties what CompletarPartidosLiga fills and keeps the captions and the table's header row. Font
// and colour of the fixture labels are not reset here; MostrarResultadoLiga does that before it
// styles them again.
void TFPartidos::LimpiarPartidosLiga()
{
    for (QLabel* etiqueta : {LabelEquipoLiga, LabelEquipoDetalles6, LabelLeague, LabelNivel, LabelNivelMaximo})
        etiqueta->clear();
    TIxoStringGrid& tabla = IxoStringGridLigaPartidos->Grid();
    for (int fila = 1; fila < kFilasSerie; ++fila)
        for (int col = 0; col < kColumnasSerie; ++col)
            tabla.SetCells(col, fila, QString());
    for (const auto* etiquetas : {&LabelHome, &LabelHomeG, &LabelAwayG, &LabelAway})
        for (QLabel* etiqueta : *etiquetas)
            etiqueta->clear();
}

// Shows the series in steps that each need the one before: the club's details give the series id,
// the id gives the file names, and the series and fixtures documents fill the table and the two
// boxes. A step that finds nothing returns or is skipped, and what was shown until then stays.
void TFPartidos::CompletarPartidosLiga(const QString& carpeta)
{
    // Done before the first return, so a club without stored documents gets an empty page and not
    // the series of the club shown before.
    LimpiarPartidosLiga();
    try {
        const QString idEquipo = EquipoAnalisis();
        if (idEquipo.isEmpty())
            return;
        // The club's name has to be in its label before any fixture is shown, because
        // MostrarResultadoLiga compares team names with that label.
        if (!RutaDetallesDelEquipo(idEquipo).isEmpty()) {
            LabelEquipoLiga->setText(NombreDelEquipo(idEquipo));
            LabelEquipoDetalles6->setText(DetallesDelEquipo(idEquipo));
        }
        // The series is looked up through carpeta, while the heading uses EquipoAnalisis();
        // TabSheetLigaShow passes the same value for both.
        const QString rutaEquipo = RutaDetallesDelEquipo(carpeta);
        if (rutaEquipo.isEmpty())
            return;
        XmlDocument documento;
        documento.LoadFromFile(rutaEquipo);
        const QString serie = documento.DocumentElement()
                                  .Child(QStringLiteral("Team"))
                                  .Child(QStringLiteral("LeagueLevelUnit"))
                                  .Child(QStringLiteral("LeagueLevelUnitID"))
                                  .Text();
        // The series id names the files: digits only.
        if (!EsIdNumerico(serie))
            return;
        // The id is followed directly by the suffix, as in 1234_Details.xml for the series 1234.
        const QString base = CarpetaPrograma + Ruta::XmlMatchesLeague + serie;
        // The club's own series is also the one the download keeps in
        // data/Xml, when the opponents' series were not fetched.
        const auto documentoSerie = [&](const QString& sufijo, QLatin1StringView propio) {
            const QString ruta = base + sufijo;
            // The path is returned even when no such file exists, so the callers test for it
            // themselves. Any club but the user's own stops here, since the alternative belongs to
            // the own club.
            if (QFileInfo::exists(ruta) || carpeta != IdClub())
                return ruta;
            const QString alternativa = CarpetaPrograma + propio;
            try {
                XmlDocument otro;
                otro.LoadFromFile(alternativa);
                // The alternative may describe another series than the one asked for, so it is
                // taken just when its id agrees. A document that cannot be read falls through to
                // the first path.
                if (Texto(otro.DocumentElement(), "LeagueLevelUnitID") == serie)
                    return alternativa;
            } catch (const std::exception&) {
            }
            return ruta;
        };
        const QString rutaDetalles = documentoSerie(QStringLiteral("_Details.xml"), Ruta::LeagueDetails);
        const QString rutaCalendario = documentoSerie(QStringLiteral("_Fixtures.xml"), Ruta::LeagueFixtures);

        // The two documents are independent: without this one the table stays empty, but the
        // fixtures below are still shown.
        if (QFileInfo::exists(rutaDetalles)) {
            XmlDocument detalles;
            detalles.LoadFromFile(rutaDetalles);
            const XmlNode raiz = detalles.DocumentElement();
            LabelLeague->setText(Texto(raiz, "LeagueName") + QStringLiteral("  -  ") + Texto(raiz, "LeagueLevelUnitName"));
            LabelNivel->setText(Texto(raiz, "LeagueLevel"));
            LabelNivelMaximo->setText(Texto(raiz, "MaxLevel"));
            TIxoStringGrid& tabla = IxoStringGridLigaPartidos->Grid();
            const std::vector<XmlNode> equipos = Hijos(raiz, QStringLiteral("Team"));
            // Teams fill the rows in document order and not by their Position text. The painter
            // takes the row number for the place in the table, so the two have to agree. Teams
            // beyond the eighth are left out.
            for (size_t i = 0; i < equipos.size() && int(i) < kFilasSerie - 1; ++i) {
                const XmlNode& equipo = equipos[i];
                const int fila = int(i) + 1;
                tabla.SetCells(0, fila, QStringLiteral("  ") + Texto(equipo, "Position") + QLatin1Char('.'));
                tabla.SetCells(1, fila, Texto(equipo, "TeamName"));
                tabla.SetCells(2, fila, Numero(Texto(equipo, "Matches"), 10));
                tabla.SetCells(6, fila, Numero(Texto(equipo, "GoalsFor"), 12));
                tabla.SetCells(7, fila, Numero(Texto(equipo, "GoalsAgainst"), 12));
                // The difference is worked out from the two cells just written, so those must come
                // first; their blanks are removed before the conversion. 21 goals for and 9
                // against give 12, shown as +12, and the reverse gives -12.
                QString diferencia = QString::number(EnteroDeTexto(BorrarEspacios(tabla.Cells(6, fila)))
                                                     - EnteroDeTexto(BorrarEspacios(tabla.Cells(7, fila))));
                // A number text starts with 0 just for zero itself, which therefore gets no sign.
                // The plus makes the text one character longer, hence the cut at 11 and not 10.
                // The painter chooses its colour by these signs.
                if (!diferencia.startsWith(QLatin1Char('-')) && !diferencia.startsWith(QLatin1Char('0')))
                    tabla.SetCells(8, fila, Numero(QLatin1Char('+') + diferencia, 11));
                else
                    tabla.SetCells(8, fila, Numero(diferencia, 10));
                tabla.SetCells(9, fila, Numero(Texto(equipo, "Points"), 10));
            }
            // Won, drawn and lost, counted from the fixtures as the Serie tab
            // counts them.
            if (QFileInfo::exists(rutaCalendario)) {
                // A handler of its own, so that a failed count does not keep the matchday boxes
                // from being filled.
                try {
                    std::vector<QString> ids;
                    // The ids are collected in the order of the rows, so that the count at
                    // position i belongs to row i + 1.
                    for (const XmlNode& equipo : equipos)
                        ids.push_back(Texto(equipo, "TeamID"));
                    const std::vector<GanadosEmpatadosPerdidos> cuentas =
                        ContarResultados(ids, LeerCalendarioSerie(rutaCalendario));
                    for (size_t i = 0; i < cuentas.size() && int(i) < kFilasSerie - 1; ++i) {
                        const int fila = int(i) + 1;
                        tabla.SetCells(3, fila, NumeroLiga(cuentas[i].Ganados, 12));
                        tabla.SetCells(4, fila, NumeroLiga(cuentas[i].Empatados, 12));
                        tabla.SetCells(5, fila, NumeroLiga(cuentas[i].Perdidos, 12));
                    }
                } catch (const std::exception&) {
                    // Fixtures that cannot be counted leave the three columns
                    // empty.
                }
            }
        }

        if (QFileInfo::exists(rutaCalendario)) {
            XmlDocument calendario;
            calendario.LoadFromFile(rutaCalendario);
            const std::vector<XmlNode> partidos = Hijos(calendario.DocumentElement(), QStringLiteral("Match"));
            const int total = int(partidos.size());
            // Positions outside the list are ignored, so a matchday cut short at the end of the
            // document leaves its remaining rows empty. The second number is the label row, 0 to 3
            // for the last matchday and 4 to 7 for the next.
            const auto mostrar = [&](int partido, int fixture) {
                if (partido < 0 || partido >= total)
                    return;
                const XmlNode& p = partidos[size_t(partido)];
                MostrarResultadoLiga(p.Child(QStringLiteral("HomeTeam")).Child(QStringLiteral("HomeTeamName")).Text(),
                                     p.Child(QStringLiteral("AwayTeam")).Child(QStringLiteral("AwayTeamName")).Text(),
                                     Texto(p, "HomeGoals"), Texto(p, "AwayGoals"), fixture);
            };
            // The first match without a result opens the next matchday; the
            // four before it are the last one played.
            int siguiente = -1;
            // A match counts as not yet played when its HomeGoals text is empty; the search ends
            // at the first one.
            for (int i = 0; i < total && siguiente < 0; ++i)
                if (Texto(partidos[size_t(i)], "HomeGoals").isEmpty())
                    siguiente = i;
            // With siguiente at 20, matches 20 to 23 go to rows 4 to 7 and matches 16 to 19 to
            // rows 0 to 3. At 0 nothing has been played, and the box of the last matchday stays
            // empty.
            if (siguiente >= 0) {
                for (int k = 0; k < 4; ++k)
                    mostrar(siguiente + k, 4 + k);
                if (siguiente >= 3)
                    for (int k = 0; k < 4; ++k)
                        mostrar(siguiente - 4 + k, k);
            }
            // The season is over: its last matchday.
            constexpr int kPartidosTemporada = 56;
            // Eight teams meeting each other home and away make 8 * 7 = 56 matches. The size is
            // tested first because position 55 is read next; matches 52 to 55 then fill the last
            // matchday.
            if (total >= kPartidosTemporada && !Texto(partidos[kPartidosTemporada - 1], "HomeGoals").isEmpty())
                for (int k = 0; k < 4; ++k)
                    mostrar(kPartidosTemporada - 4 + k, k);
        }
    } catch (const std::exception&) {
        // What was shown up to the failure stays.
    }
}

// Fills one row of the matchday boxes and marks the chosen club and the result. The row must be
// from 0 to 7, as it indexes the label arrays unchecked. Goals arrive as text, and empty home
// goals mean a match still to be played.
void TFPartidos::MostrarResultadoLiga(const QString& local, const QString& visitante, const QString& golesLocal,
                                      const QString& golesVisitante, int fixture)
{
    QLabel* nombreLocal = LabelHome[size_t(fixture)];
    QLabel* nombreVisitante = LabelAway[size_t(fixture)];
    nombreLocal->setText(local);
    LabelHomeG[size_t(fixture)]->setText(golesLocal);
    nombreVisitante->setText(visitante);
    LabelAwayG[size_t(fixture)]->setText(golesVisitante);

    // The labels are used again for every club, so the marks of the match shown before are taken
    // off first. An empty QPalette returns the label to the colours it inherits.
    for (QLabel* nombre : {nombreLocal, nombreVisitante}) {
        QFont fuente = nombre->font();
        fuente.setBold(false);
        fuente.setUnderline(false);
        nombre->setFont(fuente);
        nombre->setPalette(QPalette());
    }
    // The chosen club is recognised by its name, since no id is passed in; the home side is
    // compared first.
    QLabel* propio = local == LabelEquipoLiga->text()       ? nombreLocal
                     : visitante == LabelEquipoLiga->text() ? nombreVisitante
                                                            : nullptr;
    if (propio) {
        QFont fuente = propio->font();
        fuente.setBold(true);
        fuente.setUnderline(true);
        propio->setFont(fuente);
    }
    // Without a result there is no winner to colour; the names keep the default colour, and the
    // mark on the chosen club stays.
    if (golesLocal.isEmpty())
        return;
    const int enCasa = EnteroDeTexto(golesLocal);
    const int fuera = EnteroDeTexto(golesVisitante);
    // Starts from the label's present palette, so that just the text colour changes.
    const auto colorear = [](QLabel* nombre, const QColor& color) {
        QPalette paleta = nombre->palette();
        paleta.setColor(QPalette::WindowText, color);
        nombre->setPalette(paleta);
    };
    const QColor verde(0x00, 0x80, 0x00);
    // The winner turns green and the loser keeps the default colour, so 2-1 colours the home name
    // alone; a draw such as 1-1 turns both names purple.
    if (fuera < enCasa) {
        colorear(nombreLocal, verde);
    } else if (fuera == enCasa) {
        colorear(nombreLocal, QColor(0x80, 0x00, 0x80));
        colorear(nombreVisitante, QColor(0x80, 0x00, 0x80));
    } else {
        colorear(nombreVisitante, verde);
    }
}

// ---------------------------------------------------------------------------
// Painter

void TFPartidos::IxoStringGridLigaPartidosDrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    try {
        // The header and rows past the eighth team are not drawn here.
        if (row < 1 || row > 8)
            return;
        const TIxoStringGrid& tabla = IxoStringGridLigaPartidos->Grid();
        int nivel = 0;
        int maximo = 0;
        // The level is read back from the labels, which are empty until a series is shown. Both
        // numbers then become 0 and thus equal, which keeps the relegation colours off the empty
        // table.
        if (!TextoAEntero(LabelNivel->text(), nivel))
            nivel = 0;
        if (!TextoAEntero(LabelNivelMaximo->text(), maximo))
            maximo = 0;
        quint32 fondo = 0xFFFFFF;
        switch (row) {
        case 1:
            fondo = ColorVerdeClaro; // the champion goes up
            break;
        case 2:
            // In levels whose series of the level above are as many, the
            // runner-up goes up too.
            if (nivel == 7 || nivel == 9 || nivel == 11 || nivel == 13)
                fondo = ColorVerdeClaro;
            break;
        case 5:
        case 6:
            // At level 3 of 10, rows 5 and 6 are yellow and rows 7 and 8 red; at level 6 of 10
            // only rows 7 and 8 are coloured. At the lowest level, where nivel equals maximo, none
            // of the four is.
            if (nivel != maximo && nivel <= 5)
                fondo = ColorAmarilloClaro; // relegation play-off
            break;
        case 7:
        case 8:
            if (nivel != maximo)
                fondo = ColorRojoClaro; // relegated
            break;
        default:
            break;
        }
        const QString& texto = tabla.Cells(col, row);
        QColor letra(Qt::black);
        // Column 8 is the goal difference, whose sign was written into the text by
        // CompletarPartidosLiga; zero has no sign and stays black.
        if (col == 8 && texto.contains(QLatin1Char('+')))
            letra = ColorDesdeBGR(ColorVerdeOscuro);
        else if (col == 8 && texto.contains(QLatin1Char('-')))
            letra = ColorDesdeBGR(ColorRojoOscuro);
        // The background goes first, since it would cover the text. The colour constants are in
        // blue-green-red order and need ColorDesdeBGR before Qt can use them.
        canvas.fillRect(rect, ColorDesdeBGR(fondo));
        canvas.setPen(letra);
        canvas.drawText(rect.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, texto);
    } catch (const std::exception&) {
        // The cell stays as far as it was drawn.
    }
}
