// The Tools tab's flags page: the countries the club has met in
// international friendlies, at home and away. The table of the friendlies
// is built once from the stored match documents (the start button); the
// match download adds each new friendly to it afterwards.

#include "UHerramientas.h"

#include "Banderas.h"
#include "chpp/UConectar.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "foundation/UTablas.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "squad/UEquipo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The flag slots of the side panels: 20 x 12 pictures, 21 pixels apart,
// rows 13 pixels apart, from (7, 25); a row ends before the panel's width
// less 22.
constexpr int kAnchoPanelBanderas = 129;
// With rows 13 pixels apart from y 25, this height takes 26 whole rows: the last starts at 350 and
// ends at 362, and a 27th would end at 375.
constexpr int kAltoPanelBanderas = 370;
// CargarResumenBanderas appends the country's id to these prefixes to name each flag label, so id
// 24 gives ImagenBanderasLocal24 on the home side.
const QString kImagenLocal = QStringLiteral("ImagenBanderasLocal");
const QString kImagenVisitante = QStringLiteral("ImagenBanderasVisitante");

// The section and the key are read as Latin-1, the default text as UTF-8, so only a default may
// hold characters outside Latin-1.
QString T(const char* seccion, const char* clave, const char* porDefecto)
{
    return TextoIdioma(QLatin1String(seccion), QLatin1String(clave), QString::fromUtf8(porDefecto));
}

// A figure grouped with blanks, without the blanks that align it in a grid.
QString Cifra(qint64 valor)
{
    return SepararMiles(QString::number(valor)).trimmed();
}

// The figure starts at 0 and stays so until CargarResumenBanderas sets it.
QLabel* Valor(QWidget* padre)
{
    auto* etiqueta = new QLabel(QStringLiteral("0"), padre);
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return etiqueta;
}

} // namespace

// Builds the widgets and leaves the figures and rows empty. Which half of the page shows, the
// button or the panel, is decided later by IniciarBanderas. LeerIdiomaBanderas writes into the
// grid made here, so it can only run after this.
QWidget* TFHerramientas::CrearPaginaBanderas()
{
    auto* pagina = new QWidget;
    auto* capa = new QVBoxLayout(pagina);
    capa->setContentsMargins(2, 2, 2, 2);
    ButtonBanderasIniciar = new QPushButton(pagina);
    // Captions are handed over as functions, not as finished text, so that the language step can
    // ask for them again.
    Titular(ButtonBanderasIniciar, [] { return T("General", "LabelCreate", "Create"); });
    AlPulsar(ButtonBanderasIniciar, [this] { ButtonBanderasIniciarClick(); });
    auto* fila = new QHBoxLayout;
    fila->addWidget(ButtonBanderasIniciar);
    fila->addStretch(1);
    capa->addLayout(fila);

    PanelBanderas = new QWidget(pagina);
    capa->addWidget(PanelBanderas, 1);
    auto* columnas = new QHBoxLayout(PanelBanderas);
    columnas->setContentsMargins(0, 0, 0, 0);

    // One side panel: its title, the flag slots and the three blocks of
    // the summary.
    const auto lado = [this](bool local, QWidget*& banderas, QLabel*& visitados, QLabel*& total,
                             QLabel*& paisesPercent, QLabel*& totalUsuarios, QLabel*& representados,
                             QLabel*& usuariosPercent, QLabel*& ratioPercent) {
        // The reference parameters are the form's own label members. Assigning them here lets one
        // body build both sides while the rest of the page reaches each label by its member.
        auto* caja = new QGroupBox(PanelBanderas);
        // As wide as the flags: long captions wrap.
        caja->setMaximumWidth(kAnchoPanelBanderas + 30);
        // Each lambda has a type of its own; wrapping both arms in the same std::function gives
        // the conditional a single type.
        Titular(caja, local ? std::function<QString()>([] { return T("Matches", "LabelHome", "Home"); })
                            : std::function<QString()>([] { return T("Matches", "LabelAway", "Away"); }));
        auto* v = new QVBoxLayout(caja);
        banderas = new QWidget;
        // CargarResumenBanderas places the flags by absolute coordinates, so this widget has no
        // layout to size it and takes its size here.
        banderas->resize(kAnchoPanelBanderas, kAltoPanelBanderas);
        v->addWidget(AreaDibujo(banderas, QSize(kAnchoPanelBanderas, kAltoPanelBanderas), caja), 1);

        const auto rotulo = [this](QWidget* padre, std::function<QString()> texto) {
            QLabel* etiqueta = Rotulo(padre, std::move(texto));
            etiqueta->setWordWrap(true);
            return etiqueta;
        };
        // Each block: a caption and its figure a row, the percentage last.
        const auto bloque = [this, caja, v](std::function<QString()> titulo) {
            auto* grupo = new QGroupBox(caja);
            Titular(grupo, std::move(titulo));
            auto* rejilla = new QGridLayout(grupo);
            rejilla->setContentsMargins(4, 2, 4, 2);
            rejilla->setVerticalSpacing(1);
            rejilla->setColumnStretch(0, 1);
            v->addWidget(grupo);
            // The caller needs both: the group as parent of the labels, the grid to place them in.
            return std::pair{grupo, rejilla};
        };
        // The country count of this side comes first, then the count of all countries, then the
        // first as a share of the second across both columns.
        const auto [paises, gp] = bloque([] { return T("Matches", "Countries", "Countries") + QLatin1Char(':'); });
        gp->addWidget(rotulo(paises, local ? std::function<QString()>([] {
            return T("Matches", "VisitorCountries", "Visitor countries") + QLatin1Char(':');
        })
                                           : std::function<QString()>([] {
                                                 return T("Matches", "VisitedCountries", "Visited countries")
                                                        + QLatin1Char(':');
                                             })),
                      0, 0);
        visitados = Valor(paises);
        gp->addWidget(visitados, 0, 1);
        gp->addWidget(rotulo(paises, [] { return T("General", "LabelOf", "Of"); }), 1, 0, Qt::AlignRight);
        total = Valor(paises);
        gp->addWidget(total, 1, 1);
        paisesPercent = Valor(paises);
        gp->addWidget(paisesPercent, 2, 0, 1, 2);

        const auto [usuarios, gu] = bloque([] { return T("Team", "Users", "Users"); });
        // Captions over their figures: the figures run to millions.
        gu->addWidget(rotulo(usuarios, [] { return T("Team", "TotalUsers", "Total users") + QLatin1Char(':'); }), 0, 0);
        totalUsuarios = Valor(usuarios);
        gu->addWidget(totalUsuarios, 1, 0);
        gu->addWidget(rotulo(usuarios, [] { return T("Team", "Represented", "Represented") + QLatin1Char(':'); }), 2,
                      0);
        representados = Valor(usuarios);
        gu->addWidget(representados, 3, 0);
        usuariosPercent = Valor(usuarios);
        gu->addWidget(usuariosPercent, 4, 0);

        const auto [ratio, gr] = bloque([] { return T("General", "Ratio", "Ratio"); });
        ratioPercent = Valor(ratio);
        gr->addWidget(ratioPercent, 0, 0);
        return caja;
    };

    // Seven of the arguments are label references of the same type, so a swapped pair would still
    // compile and put figures under the wrong caption. Their order must follow the parameters of
    // the lambda.
    columnas->addWidget(lado(true, PanelBanderasIzquierda, LabelVisitadosLocal, LabelTotalLocal,
                             LabelLocalPaisesPercent, LabelLocalTotalUsuarios, LabelLocalRepresentados,
                             LabelLocalUsuariosPercent, LabelLocalRatioPercent));

    auto* centro = new QVBoxLayout;
    // Starts with the heading row and one blank row; CargarTablaBanderas fills in the countries.
    IxoStringGridBanderas = new TIxoStringGridView(ColPaisesBanderas::Columnas, 2, 0, 1, PanelBanderas);
    IxoStringGridBanderas->Grid().Encryption = false;
    IxoStringGridBanderas->SetDefaultRowHeight(18);
    // The array is sized by Columnas: a removed column stops the compilation, and an added one
    // without a width gets 0 and cannot be seen. A column of width 0 still holds cells that the
    // code can read.
    const int anchos[ColPaisesBanderas::Columnas] = {92, 0, 26, 40, 68, 92, 60, 45, 36, 36};
    for (int col = 0; col < ColPaisesBanderas::Columnas; ++col)
        IxoStringGridBanderas->SetColWidths(col, anchos[col]);
    IxoStringGridBanderas->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
        IxoStringGridBanderasDrawCell(canvas, col, row, rect);
    };
    IxoStringGridBanderas->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        IxoStringGridBanderasMouseUp(x, y);
    };
    centro->addWidget(IxoStringGridBanderas, 1);
    auto* explicacion = new QLabel(QStringLiteral("Ratio =  TotalUsers / ActiveUsers"), PanelBanderas);
    explicacion->setTextFormat(Qt::PlainText);
    centro->addWidget(explicacion);
    columnas->addLayout(centro, 1);

    columnas->addWidget(lado(false, PanelBanderasDerecha, LabelVisitadosVisitante, LabelTotalVisitante,
                             LabelVisitantePaisesPercent, LabelVisitanteTotalUsuarios, LabelVisitanteRepresentados,
                             LabelVisitanteUsuariosPercent, LabelVisitanteRatioPercent));
    return pagina;
}

// Only row 0 is written, so the language can change while countries are loaded. The Id and Bandera
// columns get no heading text.
void TFHerramientas::LeerIdiomaBanderas()
{
    using namespace ColPaisesBanderas;
    TIxoStringGrid& grid = IxoStringGridBanderas->Grid();
    grid.SetCells(Nombre, 0, T("General", "LabelCountry", "Country"));
    grid.SetCells(Temporada, 0, T("General", "LabelSeason", "Season"));
    grid.SetCells(Continente, 0, T("General", "Continent", "Continent"));
    grid.SetCells(Zona, 0, T("General", "Zone", "Zone"));
    grid.SetCells(Usuarios, 0, T("Team", "ActiveUsers", "Active users"));
    grid.SetCells(Ratio, 0, T("General", "Ratio", "Ratio"));
    grid.SetCells(Local, 0, T("Matches", "LabelHome", "Home"));
    grid.SetCells(Visitante, 0, T("Matches", "LabelAway", "Away"));
}

// The table file decides the state of the page: when it exists the panel is filled and shown,
// otherwise only the start button is. A file that exists but cannot be read also takes the first
// way, and CargarPaisesBanderas then brings the button back.
void TFHerramientas::IniciarBanderas()
{
    try {
        if (QFileInfo(CarpetaPrograma + Ruta::FlagsMatches).isFile()) {
            CompletarBanderas();
            return;
        }
        ButtonBanderasIniciar->setVisible(true);
        PanelBanderas->setVisible(false);
    } catch (...) {
    }
}

void TFHerramientas::ButtonBanderasIniciarClick()
{
    // The build handles window events while it runs, so the form may be destroyed before it
    // returns. The guard and the result are locals, which outlive the form.
    QPointer<TFHerramientas> yo(this);
    TConstruccionBanderas r;
    try {
        r = ConstruirBanderas(Ajustes().TeamID);
    } catch (...) {
        r.Fin = TFinBanderas::Fallida;
    }
    // From here on members are used, which needs the form to be alive.
    if (!yo)
        return;
    const QString hecho =
        TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageDone"), QStringLiteral("Done"));
    // A complete build says so, and also names the copy of an unreadable old table if one was
    // kept. A failed copy gives an error. A build that was stopped, or failed for another reason,
    // ends without a message.
    if (r.Fin == TFinBanderas::Completa && r.CopiaDanada.isEmpty())
        ShowMessage(hecho);
    else if (r.Fin == TFinBanderas::Completa)
        ShowMessage(hecho + QLatin1Char(' ')
                    + T("Tools", "FlagsDamagedKept", "The table that could not be read is kept as %1.")
                          .arg(NombreEnCarpetaPrograma(r.CopiaDanada)));
    else if (r.CopiaFallida)
        MostrarError(T("Tools", "FlagsDamagedNotKept",
                       "The flags table %1 cannot be read and could not be kept aside, so it was not built again.")
                         .arg(QString(Ruta::FlagsMatches)));
    // The page is loaded whenever a table file exists, not only after a complete build, because a
    // stopped build leaves an earlier table in place. Without a file the page stays as it was.
    try {
        if (QFileInfo(CarpetaPrograma + Ruta::FlagsMatches).isFile())
            CompletarBanderas();
    } catch (...) {
    }
}

bool TFHerramientas::DescargarBanderas(const QString& idClub)
{
    return ConstruirBanderas(idClub).Fin == TFinBanderas::Completa;
}

// Runs ConstruirTablaBanderas behind a progress dialog, with the lambda seguir as its only link to
// the window: it is told the progress and answers whether to go on. Events are handled in between,
// so both a second call and the end of the form can happen during the build.
TConstruccionBanderas TFHerramientas::ConstruirBanderas(const QString& idClub)
{
    TConstruccionBanderas r;
    // The dialog pointer doubles as the mark of a running build, since events handled during one
    // could lead here again.
    if (ProgresoBanderas)
        return r; // a build is running
    QPointer<TFHerramientas> yo(this);
    // The dialog is a child of the form and dies with it, so wherever events have been handled, yo
    // is tested before progreso is used.
    auto* progreso = new QProgressDialog(this);
    progreso->setWindowModality(Qt::WindowModal);
    progreso->setWindowTitle(T("General", "Flags", "Flags"));
    progreso->setLabelText(T("Tools", "FlagsReading", "Reading the stored matches"));
    progreso->setCancelButtonText(T("General", "LabelCancel", "Cancel"));
    // Without this Qt would hold the dialog back for its default delay.
    progreso->setMinimumDuration(0);
    // Otherwise the dialog would reset and hide itself on reaching its maximum, while the build
    // may still have work to do. It is closed by hand below.
    progreso->setAutoReset(false);
    progreso->setAutoClose(false);
    ProgresoBanderas = progreso;
    // Cancel also cuts off the team's or arena's document in flight, within
    // about a second, instead of after its answer.
    QObject::connect(progreso, &QProgressDialog::canceled, progreso, [] { DetenerPeticiones(true); });
    progreso->show();
    QElapsedTimer pintado;
    pintado.start();
    // Asked before each document: the window paints and answers now and
    // then, and the dialog's cancel button stops the build.
    const auto seguir = [&](int hechos, int total) {
        if (!yo)
            return false;
        // The first and last calls are painted whatever the clock says, the others at most every
        // 50 ms. With documents of 5 ms each, about every tenth one updates the window.
        if (hechos == 0 || hechos == total || pintado.elapsed() >= 50) {
            // With no documents the range would be 0 to 0, which Qt shows as an endless busy bar;
            // the maximum of 1 avoids that.
            progreso->setMaximum(std::max(total, 1));
            progreso->setValue(hechos);
            QCoreApplication::processEvents();
            pintado.restart();
        }
        // The order matters: the events just handled may have destroyed the form and the dialog
        // with it, so wasCanceled is asked only while yo holds.
        return yo && !progreso->wasCanceled();
    };
    try {
        TPaisesBanderas paises(CarpetaPrograma);
        r = ConstruirTablaBanderas(CarpetaPrograma, idClub, QString::number(IndicePais(Ajustes().Pais)), paises,
                                   seguir);
    } catch (...) {
        // The result is assigned only on a normal return, so after an exception Fin is the one
        // field set here.
        r.Fin = TFinBanderas::Fallida;
    }
    // Takes back the stop that the cancel button asked for, so that later requests are not cut off
    // too. It stands before the test of yo because it is needed even when the form is gone.
    DetenerPeticiones(false);
    if (!yo)
        return r;
    // Cleared before the dialog goes, so that no dangling pointer remains and the next build can
    // start.
    ProgresoBanderas = nullptr;
    progreso->hide();
    progreso->deleteLater();
    return r;
}

// The order is fixed: the countries are loaded first, then marked with the club's friendlies, and
// the summary is counted from those marks. The button is hidden at the start because
// CargarPaisesBanderas may show it again.
void TFHerramientas::CompletarBanderas()
{
    ButtonBanderasIniciar->setVisible(false);
    PanelBanderas->setVisible(true);
    CargarTablaBanderas(IxoStringGridBanderas->Grid());
    CargarPaisesBanderas();
    CargarResumenBanderas();
}

void TFHerramientas::CargarTablaBanderas(TIxoStringGrid& paises)
{
    CargarPaisesMundo(paises, CarpetaPrograma + Ruta::WorldDetailsLeagues);
}

// Reads the friendlies into a local table and transfers them as marks to the country rows already
// in the grid. The Local and Visitante cells it leaves filled are what the flags and the summary
// go by.
void TFHerramientas::CargarPaisesBanderas()
{
    TIxoStringGrid tabla(ColBanderas::Columnas, 2, 0, 1);
    tabla.Encryption = false;
    // A table that cannot be read is named by the tab's lasting notice,
    // which points to the start button of this page: it builds the table
    // again, no restart needed.
    const bool leida = TFTablas::CargarTablaConAvisoEnPestana(tabla, CarpetaPrograma + Ruta::FlagsMatches);
    MostrarAvisoTablasNoLeidas(AvisoTablas,
                               TFTablas::TablaNoLeida(tabla, QString(Ruta::FlagsMatches))
                                   ? QStringList{QString(Ruta::FlagsMatches)}
                                   : QStringList(),
                               {},
                               T("Tools", "FlagsUnreadNotice",
                                 "The flags table %1 cannot be read and is left as it is on disk. Create, on the "
                                 "Flags page, builds it again from every stored match, keeping the file that could "
                                 "not be read beside it."));
    // Only the heading row is kept, so nothing from a partial read can mark a country.
    if (!leida)
        tabla.SetRowCount(1);
    // A table that cannot be read is built again by the start button, from
    // every stored friendly.
    ButtonBanderasIniciar->setVisible(!leida);
    MarcarPaisesBanderas(IxoStringGridBanderas->Grid(), tabla, Ajustes().TeamID, Ajustes().Pais);
}

// Can run again at any time after the marks are set, since the old flag labels are deleted first.
// The list from findChildren is separate from the panel's own, so deleting labels while walking it
// does not upset the loop.
void TFHerramientas::CargarResumenBanderas()
{
    using namespace ColPaisesBanderas;
    TIxoStringGrid& grid = IxoStringGridBanderas->Grid();
    // Flags: every country has its slot, the same on both panels.
    for (QWidget* panel : {PanelBanderasIzquierda, PanelBanderasDerecha})
        for (QLabel* vieja : panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            delete vieja;
    int x = 7;
    int y = 25;
    // Neither the heading nor the last row gets a flag: with 10 rows, the loop covers 1 to 8.
    for (int fila = 1; fila < grid.RowCount() - 1; ++fila) {
        // A row without an id is passed over before the position moves, so it leaves no gap.
        const QString id = BorrarEspacios(grid.Cells(Id, fila));
        if (id.isEmpty())
            continue;
        const int numero = EnteroDeTexto(id, 0);
        for (const bool local : {true, false}) {
            // An empty cell means no friendly with that country on this side. The slot stays blank
            // there, since the position advances once per country, outside this loop.
            if (grid.Cells(local ? Local : Visitante, fila).isEmpty())
                continue;
            auto* imagen = new QLabel(local ? PanelBanderasIzquierda : PanelBanderasDerecha);
            imagen->setObjectName((local ? kImagenLocal : kImagenVisitante) + id);
            imagen->setGeometry(x, y, 20, 12);
            imagen->setPixmap(Imagenes().ImageListPaises.Imagen(numero));
            // The number is clamped before it is narrowed, as 65536 would otherwise wrap round to
            // 0. The name is escaped because Qt tooltips read text that looks like HTML as markup.
            imagen->setToolTip(NombrePais(quint16(std::clamp(numero, 0, 65535))).toHtmlEscaped());
            // A child added to a parent that is already visible stays hidden until it is shown.
            imagen->show();
        }
        x += 21;
        // The limit is 129 - 22 = 107. Flags stand at x 7, 28, 49, 70 and 91; the next would be
        // 112, so the sixth country starts the second row at (7, 38).
        if (kAnchoPanelBanderas - 22 < x) {
            y += 13;
            x = 7;
        }
    }

    // Counted from the grid, so the marks of CargarPaisesBanderas must already be in it.
    const TResumenBanderas s = ResumirBanderas(grid);
    const QString paises = Cifra(s.Paises);
    LabelTotalLocal->setText(paises);
    LabelTotalVisitante->setText(paises);
    LabelVisitadosLocal->setText(Cifra(s.PaisesLocal));
    LabelVisitadosVisitante->setText(Cifra(s.PaisesVisitante));
    LabelLocalPaisesPercent->setText(PorcentajeBanderas(s.PaisesLocal, s.Paises, 2));
    LabelVisitantePaisesPercent->setText(PorcentajeBanderas(s.PaisesVisitante, s.Paises, 2));
    const QString usuarios = Cifra(s.Usuarios);
    LabelLocalTotalUsuarios->setText(usuarios);
    LabelVisitanteTotalUsuarios->setText(usuarios);
    LabelLocalRepresentados->setText(Cifra(s.UsuariosLocal));
    LabelVisitanteRepresentados->setText(Cifra(s.UsuariosVisitante));
    LabelLocalUsuariosPercent->setText(PorcentajeBanderas(double(s.UsuariosLocal), double(s.Usuarios), 2));
    LabelVisitanteUsuariosPercent->setText(PorcentajeBanderas(double(s.UsuariosVisitante), double(s.Usuarios), 2));
    LabelLocalRatioPercent->setText(PorcentajeBanderas(s.RatioLocal, s.Ratio, 2));
    LabelVisitanteRatioPercent->setText(PorcentajeBanderas(s.RatioVisitante, s.Ratio, 2));
    // The cells were filled directly through the grid, so the view is asked to repaint.
    IxoStringGridBanderas->Invalidar();
}

// Paints only the Bandera column, taking the picture from the Id cell of the same row, so each
// flag follows its country when the rows are sorted.
void TFHerramientas::IxoStringGridBanderasDrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    if (row < 1 || col != ColPaisesBanderas::Bandera)
        return;
    const QString id = BorrarEspacios(IxoStringGridBanderas->Grid().Cells(ColPaisesBanderas::Id, row));
    if (id.isEmpty())
        return;
    // The picture is 12 pixels high in a row of 18, so 3 pixels stay free above and below it.
    Imagenes().ImageListPaises.Draw(canvas, rect.left() + 2, rect.top() + 3, EnteroDeTexto(id, 0));
}

// Sorts the countries by the heading clicked. The flags on the side panels keep their slots,
// because only CargarResumenBanderas places them.
void TFHerramientas::IxoStringGridBanderasMouseUp(int x, int y)
{
    try {
        // A point that matches no cell leaves a row other than 0, and nothing is sorted.
        int col = -1;
        int row = -1;
        IxoStringGridBanderas->MouseToCell(x, y, col, row);
        if (row != 0)
            return;
        using namespace ColPaisesBanderas;
        TIxoStringGrid& grid = IxoStringGridBanderas->Grid();
        if (col == Nombre || col == Temporada || col == Continente || col == Zona || col == Usuarios)
            grid.SortByColumn(col, OrdenAscendente);
        else if (col == Bandera)
            grid.SortByColumn(Id, OrdenAscendente);
        // Reversed after the sort, so a second click on the same heading turns the order round.
        // The flag is not a member of this form, so the direction is not tied to this grid.
        OrdenAscendente = !OrdenAscendente;
        IxoStringGridBanderas->Invalidar();
    } catch (...) {
    }
}
