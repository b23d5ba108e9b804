// The Serie tab's opponents page: the list of the league's teams and the
// next opponent, the chosen club's general data and flags, its squad with
// form changes, last line-ups and totals, and one player's line-ups. The
// reading is done by the plain readers of Rivales.h; this file lays out the
// widgets and shows what they read.

#include "ULiga.h"

#include "foundation/Ajustes.h"
#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "gui/Controles.h"
#include "gui/Escritorio.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"
#include "platform/Clock.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"
#include "squad/OrdenJugadores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The number of flag places on each of the two flag pages: 17 rows of 8. It is also the size of
// the label arrays and the upper limit in BanderasNumero.
constexpr int kBanderas = 136;

// Makes a label for a value read from a document. Plain text format keeps any markup in that value
// from being interpreted, and the user can select and copy it.
QLabel* Valor(QWidget* padre)
{
    auto* l = new QLabel(padre);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The fill hides the cell's earlier content, so callers pass the text to be drawn again; an empty
// string leaves a blank coloured cell.
void Rellenar(QPainter& canvas, const QRect& rect, quint32 color, const QString& texto)
{
    canvas.fillRect(rect, ColorDesdeBGR(color));
    canvas.setPen(Qt::black);
    canvas.drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
}

// The heading row is kept. The count includes it, so 2 means the headings and one blank row. The
// cells are emptied before resizing so that the rows that stay carry no old text.
void VaciarGrid(TIxoStringGrid& grid, int filas)
{
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, QString());
    grid.SetRowCount(filas);
}

} // namespace

// The inner tab control comes before the three page builders, which add their tabs to it. The
// texts come last because they touch widgets of every page, the best team's included.
void TFLiga::CrearPaginasRivales()
{
    TabSheetRivales = new QWidget;
    auto* columna = new QVBoxLayout(TabSheetRivales);
    RadioGroupRivales = new TGrupoRadio(TabSheetRivales);
    RadioGroupRivales->SetColumns(3);
    RadioGroupRivales->OnClick = [this] { RadioGroupRivalesClick(); };
    columna->addWidget(RadioGroupRivales);
    LabelAvisoRival = Valor(TabSheetRivales);
    LabelAvisoRival->setStyleSheet(QStringLiteral("color: #CC0000"));
    LabelAvisoRival->hide();
    columna->addWidget(LabelAvisoRival);
    PageControlRivales = new QTabWidget(TabSheetRivales);
    columna->addWidget(PageControlRivales, 1);
    CrearPaginaDatosGenerales();
    CrearPaginaJugadores();
    CrearPaginaResumen();
    // The summary is rebuilt each time the opponents page is shown.
    QObject::connect(PageControlEquipo, &QTabWidget::currentChanged, TabSheetRivales, [this](int) {
        // The page is recognised by its widget and not by its position, so the tabs can be
        // reordered without touching this.
        if (PageControlEquipo->currentWidget() == TabSheetRivales)
            EjecutarManejador([this] { TabSheetRivalesShow(); });
        else if (PageControlEquipo->currentWidget() == TabSheetMejorEquipo)
            EjecutarManejador([this] { EntrarMejorEquipo(); });
    });
    PageControlEquipo->addTab(TabSheetRivales, QString());
    CrearPaginaMejorEquipo();
    LeerIdiomaRivales();
}

void TFLiga::CrearPaginaDatosGenerales()
{
    TabSheetDatosGenerales = new QWidget;
    auto* fila = new QHBoxLayout(TabSheetDatosGenerales);
    // Builds one box with a row per value, caption on the left and value on the right. The generic
    // parameters let it take the manager's eleven values and the club's shorter array alike.
    const auto caja = [this, fila](QGroupBox*& grupo, auto& valores, auto& titulos) {
        grupo = new QGroupBox(TabSheetDatosGenerales);
        grupo->setStyleSheet(QStringLiteral("QGroupBox { background: white; }"));
        auto* rejilla = new QGridLayout(grupo);
        for (size_t i = 0; i < valores.size(); ++i) {
            titulos[i] = new QLabel(grupo);
            valores[i] = Valor(grupo);
            rejilla->addWidget(titulos[i], int(i), 0);
            rejilla->addWidget(valores[i], int(i), 1);
        }
        // The empty row after the last one takes the spare height and keeps the values together at
        // the top.
        rejilla->setRowStretch(int(valores.size()), 1);
        fila->addWidget(grupo);
    };
    // The manager's values in the order of the page: the days since the last
    // login stand under the last login.
    std::array<QLabel*, 11> usuario{};
    std::array<QLabel*, 11> titulos{};
    caja(GroupBoxUser, usuario, titulos);
    // The labels are built in page order and then filed under their value numbers. Row 6 shows
    // value 8, so its label becomes LabelUser[8], while rows 7 and 8 become LabelUser[6] and
    // LabelUser[7]. The code that fills them can then go by value number and ignore the layout.
    constexpr int kOrden[11] = {0, 1, 2, 3, 4, 5, 8, 6, 7, 9, 10}; // row -> value number
    for (int r = 0; r < 11; ++r) {
        LabelUser[size_t(kOrden[r])] = usuario[size_t(r)];
        CaptionUser[size_t(kOrden[r])] = titulos[size_t(r)];
    }
    caja(GroupBoxTeam, LabelTeam, CaptionTeam);
    // The web page opens in the browser.
    LabelTeam[4]->setStyleSheet(QStringLiteral("color: blue"));
    LabelTeam[4]->setCursor(Qt::PointingHandCursor);
    LabelTeam[4]->installEventFilter(TabSheetDatosGenerales);
    // The other values can be selected with the mouse; here that is turned off so that a click
    // acts as on a link.
    LabelTeam[4]->setTextInteractionFlags(Qt::NoTextInteraction);
    // Turns the release of a mouse button over the label into a call of f. Returning false lets
    // the label go on handling the event itself.
    struct Clic : QObject {
        std::function<void()> f;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonRelease)
                EjecutarManejador(f);
            return false;
        }
    };
    auto* clic = new Clic;
    // The label owns the filter, so the two are destroyed together.
    clic->setParent(LabelTeam[4]);
    clic->f = [this] { LabelTeam5Click(); };
    LabelTeam[4]->installEventFilter(clic);

    PageControlBanderasRivales = new QTabWidget(TabSheetDatosGenerales);
    // Builds one flag page with all its places made in advance and hidden; CompletarBanderas gives
    // them a picture and shows those it needs.
    const auto pagina = [this](QWidget*& hoja, std::array<QLabel*, kBanderas>& huecos) {
        hoja = new QWidget;
        auto* panel = new QFrame;
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        for (int k = 0; k < kBanderas; ++k) {
            auto* imagen = new QLabel(panel);
            // Eight places to a row, 21 pixels apart across and 13 down. Place 10 is in column 2
            // of row 1, at x = 10 + 42 = 52 and y = 11 + 13 = 24. The last one, 135, ends at 177
            // by 231, inside the 190 by 236 area asked for below.
            imagen->setGeometry(10 + 21 * (k % 8), 11 + 13 * (k / 8), 20, 12);
            imagen->hide();
            huecos[size_t(k)] = imagen;
        }
        auto* l = new QVBoxLayout(hoja);
        l->addWidget(AreaDibujo(panel, QSize(190, 236)));
        PageControlBanderasRivales->addTab(hoja, QString());
    };
    pagina(TabSheetBanderasRivalesLocal, BanderasLocal);
    pagina(TabSheetBanderasRivalesVisitante, BanderasVisitante);
    TabSheetBanderasRivalesResumen = new QWidget;
    IxoStringGridBanderasRivales = new TIxoStringGridView(7, 2, 0, 1, TabSheetBanderasRivalesResumen);
    IxoStringGridBanderasRivales->Grid().Encryption = false;
    IxoStringGridBanderasRivales->SetDefaultColWidth(40);
    IxoStringGridBanderasRivales->SetDefaultRowHeight(16);
    // Width 0 hides the league id, the country id, the country and the English name, which
    // CompletarBanderas still stores in the row.
    for (int col : {0, 2, 3, 4})
        IxoStringGridBanderasRivales->SetColWidths(col, 0);
    IxoStringGridBanderasRivales->SetColWidths(1, 100);
    IxoStringGridBanderasRivales->SetColWidths(5, 45);
    IxoStringGridBanderasRivales->SetColWidths(6, 45);
    (new QVBoxLayout(TabSheetBanderasRivalesResumen))->addWidget(IxoStringGridBanderasRivales);
    PageControlBanderasRivales->addTab(TabSheetBanderasRivalesResumen, QString());
    fila->addWidget(PageControlBanderasRivales, 1);
    PageControlRivales->addTab(TabSheetDatosGenerales, QString());
}

// Lays out the squad table with its totals on the left and the chosen player's line-ups on the
// right. Headings and captions are filled in by LeerIdiomaRivales.
void TFLiga::CrearPaginaJugadores()
{
    TabSheetJugadores = new QWidget;
    auto* fila = new QHBoxLayout(TabSheetJugadores);
    auto* izquierda = new QVBoxLayout;
    fila->addLayout(izquierda, 1);
    auto* fecha = new QHBoxLayout;
    Label59 = new QLabel(TabSheetJugadores);
    LabelDateFormChange = Valor(TabSheetJugadores);
    LabelDateFormChange->setText(QStringLiteral("----"));
    fecha->addWidget(Label59);
    fecha->addWidget(LabelDateFormChange);
    fecha->addStretch(1);
    izquierda->addLayout(fecha);

    IxoStringGridJugadoresRival = new TIxoStringGridView(ColRival::Columnas, 2, 0, 1, TabSheetJugadores);
    TIxoStringGrid& grid = IxoStringGridJugadoresRival->Grid();
    grid.Encryption = false;
    IxoStringGridJugadoresRival->SetDefaultRowHeight(17);
    IxoStringGridJugadoresRival->Color = Qt::white;
    // One width per column in the order of the ColRival numbers. A width of 0 keeps the column's
    // data in the grid without showing it, so the drawing and sorting code can still read it.
    static constexpr int kAnchos[ColRival::Columnas] = {20, 113, 0,  26, 23, 0,  20, 26, 13, 0,  20, 29, 19, 63, 24,
                                                        55, 69,  63, 75, 63, 57, 58, 52, 0,  47, 47, 48, 47, 48, 64};
    for (int col = 0; col < ColRival::Columnas; ++col)
        IxoStringGridJugadoresRival->SetColWidths(col, kAnchos[col]);
    IxoStringGridJugadoresRival->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
        IxoStringGridJugadoresRivalDrawCell(canvas, col, row, rect);
    };
    // The two events do different work: the click loads the line-ups of the selected player, and
    // the release of the button sorts when it falls on a heading.
    IxoStringGridJugadoresRival->OnClick = [this] { IxoStringGridJugadoresRivalClick(); };
    IxoStringGridJugadoresRival->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        IxoStringGridJugadoresRivalMouseUp(x, y);
    };
    izquierda->addWidget(IxoStringGridJugadoresRival, 1);

    PanelTotales = new QFrame(TabSheetJugadores);
    PanelTotales->setStyleSheet(QStringLiteral("QFrame { background: #FFFBF0; }"));
    auto* totales = new QGridLayout(PanelTotales);
    // Holds the addresses of the label members, so the loop below can create each label and store
    // it in its member. The order must match the caption keys in LeerIdiomaRivales, which are
    // assigned by position.
    std::array<QLabel**, 8> valores = {&LabelTotalJugadores, &LabelTotalTSI,   &LabelMediaTSI,         &LabelTotalSalario,
                                       &LabelMediaSalario,   &LabelMediaForma, &LabelMediaExperiencia, &LabelMediaEdad};
    for (int i = 0; i < 8; ++i) {
        CaptionTotales[size_t(i)] = new QLabel(PanelTotales);
        *valores[size_t(i)] = Valor(PanelTotales);
        totales->addWidget(CaptionTotales[size_t(i)], 0, i);
        totales->addWidget(*valores[size_t(i)], 1, i);
    }
    LabelTotalSalario->setAlignment(Qt::AlignRight);
    LabelMediaSalario->setAlignment(Qt::AlignRight);
    // The currency goes under the total and the average salary, which stand in columns 3 and 4 of
    // the panel.
    LabelMoneda11 = Valor(PanelTotales);
    LabelMoneda12 = Valor(PanelTotales);
    totales->addWidget(LabelMoneda11, 2, 3);
    totales->addWidget(LabelMoneda12, 2, 4);
    LabelLesionados = Valor(PanelTotales);
    LabelAmonestados = Valor(PanelTotales);
    // These two counts are in no layout and stay hidden; CompletarPanelTotales still sets their
    // text.
    LabelLesionados->hide();
    LabelAmonestados->hide();
    izquierda->addWidget(PanelTotales);

    auto* rendimiento = new QVBoxLayout;
    Panel3 = Valor(TabSheetJugadores);
    Panel3->setText(QStringLiteral("----"));
    Panel3->setStyleSheet(QStringLiteral("font-weight: bold; color: navy"));
    rendimiento->addWidget(Panel3);
    IxoStringGridJugadorRivalRendimiento = new TIxoStringGridView(6, 2, 0, 1, TabSheetJugadores);
    IxoStringGridJugadorRivalRendimiento->Grid().Encryption = false;
    IxoStringGridJugadorRivalRendimiento->SetDefaultRowHeight(17);
    // Column 0 holds the file of the line-up and is hidden by its width.
    static constexpr int kAnchosRendimiento[6] = {0, 60, 60, 50, 30, 30};
    for (int col = 0; col < 6; ++col)
        IxoStringGridJugadorRivalRendimiento->SetColWidths(col, kAnchosRendimiento[col]);
    IxoStringGridJugadorRivalRendimiento->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                              QStyle::State) {
        IxoStringGridJugadorRivalRendimientoDrawCell(canvas, col, row, rect);
    };
    rendimiento->addWidget(IxoStringGridJugadorRivalRendimiento, 1);
    fila->addLayout(rendimiento);
    PageControlRivales->addTab(TabSheetJugadores, QString());
}

// ---------------------------------------------------------------------------
// The list and the choice

// The list: the league's teams (each given its match folders when it has
// none) and the next opponent; the first one is chosen and loaded.
void TFLiga::CompletarRivDatosGenerales()
{
    // Without the radio group or the league's details the list is left as it stands.
    if (!RadioGroupRivales || !QFile::exists(CarpetaPrograma + Ruta::LeagueDetails))
        return;
    listaRivales_ = LeerListaRivales(CarpetaPrograma, Ajustes().TeamID);
    QStringList items = listaRivales_.Equipos;
    // The next opponent goes after the teams. RadioGroupRivalesClick relies on that position to
    // tell it from a league team.
    if (!listaRivales_.ProximoRival.isEmpty())
        items << listaRivales_.ProximoRival;
    RadioGroupRivales->SetItems(items);
    if (!items.isEmpty())
        RadioGroupRivales->SetItemIndex(0);
}

// Shows the chosen club from scratch: the old values go first, then the club's id is found, its
// documents are read, and the totals and the notice are made from the result.
void TFLiga::RadioGroupRivalesClick()
{
    for (QLabel* l : LabelUser)
        l->clear();
    for (QLabel* l : LabelTeam)
        l->clear();
    LabelDateFormChange->setText(QStringLiteral("----"));
    problemasRival_.clear();
    const int indice = RadioGroupRivales->ItemIndex();
    QString id;
    bool liga = true;
    // With eight teams, indexes 0 to 7 are league teams and 8 is the next opponent, whose
    // documents are found in another way (liga is false).
    if (indice >= listaRivales_.Equipos.size()) {
        id = listaRivales_.IdProximoRival;
        liga = false;
    } else if (indice >= 0) {
        // The first team of that name, as the list shows names.
        id = listaRivales_.Ids.value(listaRivales_.Equipos.indexOf(RadioGroupRivales->TextoElegido()));
    }
    // One player's line-ups belong to the club chosen before.
    Panel3->setText(QStringLiteral("----"));
    VaciarGrid(IxoStringGridJugadorRivalRendimiento->Grid(), 2);
    // A league team needs an id to be read. The next opponent is read even when its id is blank.
    if (indice >= 0 && (!liga || !id.isEmpty())) {
        CompletarDatosGenerales(id, liga);
        CompletarBanderas(id, liga);
        // The squad comes before the line-ups, because these are added to the rows of the table
        // that CompletarJugadores fills.
        CompletarJugadores(id, liga);
        CompletarPartidoUltimaSemana(id, liga);
    } else {
        VaciarGrid(IxoStringGridJugadoresRival->Grid(), 2);
    }
    CompletarPanelTotales();
    try {
        // Puts the highest salary first. The totals do not depend on the order, and if the sort
        // fails the table is still shown as it was read.
        IxoStringGridJugadoresRival->Grid().SortByColumn(ColRival::Salario, false);
    } catch (...) {
    }
    // Comes last, since the reading steps above add to the list.
    MostrarAvisoRival(problemasRival_);
}

// An empty list hides the notice and clears its text; otherwise the names follow the heading on
// one line, separated by commas.
void TFLiga::MostrarAvisoRival(const QStringList& problemas)
{
    LabelAvisoRival->setVisible(!problemas.isEmpty());
    LabelAvisoRival->setText(problemas.isEmpty()
                                 ? QString()
                                 : TextoIdioma(QStringLiteral("League"), QStringLiteral("UnreadDocuments"),
                                               QStringLiteral("Could not be read:"))
                                       + QLatin1Char(' ') + problemas.join(QStringLiteral(", ")));
}

// Fills the labels of both boxes from the club's details. When the document is missing they stay
// blank, as RadioGroupRivalesClick has just cleared them.
void TFLiga::CompletarDatosGenerales(const QString& idEquipo, bool liga)
{
    const QString ruta = RutaDetallesRival(CarpetaPrograma, {idEquipo, liga, false});
    if (ruta.isEmpty() || !QFile::exists(ruta)) {
        // The notice names the missing document: for a league team the id followed by the common
        // ending, for the next opponent the last part of its path, without the folders.
        problemasRival_ << (liga ? idEquipo + Ruta::TeamDetailsEquipo : QString(Ruta::NextRivalDetails).section(QLatin1Char('/'), -1));
        return;
    }
    const TDatosGenerales datos = LeerDatosGenerales(ruta, idEquipo, Hoy());
    // A document that was not read properly is reported, yet whatever the reader returned is still
    // shown.
    if (!datos.Leido)
        problemasRival_ << QFileInfo(ruta).fileName();
    for (int i = 0; i < NumeroDatosUsuario; ++i)
        LabelUser[size_t(i)]->setText(datos.Usuario[size_t(i)]);
    for (int i = 0; i < NumeroDatosEquipo; ++i)
        LabelTeam[size_t(i)]->setText(datos.Equipo[size_t(i)]);
}

// ---------------------------------------------------------------------------
// Flags

void TFLiga::BanderasOcultar()
{
    // The pictures stay in the labels; a place gets a new one before it is shown again.
    for (QLabel* l : BanderasLocal)
        l->hide();
    for (QLabel* l : BanderasVisitante)
        l->hide();
}

// Finds the place for a side ("Home" or "Away") and a number counted from 1, so "1" is element 0
// of the array. Any other side or number gives a null pointer, which the caller has to check.
QLabel* TFLiga::BanderasNumero(const QString& lado, const QString& numero) const
{
    bool ok = false;
    const int k = numero.toInt(&ok);
    // Comparing the number written back with the text rejects other spellings of it, such as "07"
    // or "+7".
    if (!ok || k < 1 || k > kBanderas || QString::number(k) != numero)
        return nullptr;
    if (lado == QLatin1String("Home"))
        return BanderasLocal[size_t(k - 1)];
    if (lado == QLatin1String("Away"))
        return BanderasVisitante[size_t(k - 1)];
    return nullptr;
}

// Fills the summary table and both flag pages from one list of leagues. Old flags are hidden
// first, as the new club may have fewer.
void TFLiga::CompletarBanderas(const QString& idEquipo, bool liga)
{
    BanderasOcultar();
    TIxoStringGrid& grid = IxoStringGridBanderasRivales->Grid();
    VaciarGrid(grid, 2);
    const auto ligas = LeerBanderas(CarpetaPrograma + Ruta::WorldDetailsLeagues,
                                    RutaDetallesRival(CarpetaPrograma, {idEquipo, liga, false}), idEquipo);
    const QString marca = QStringLiteral("   ***");
    int fila = 1;
    for (const TLigaBandera& l : ligas) {
        // Keeps one blank row after the last league: the first one makes three rows, with the
        // headings. With no league the two rows left by VaciarGrid remain.
        grid.SetRowCount(fila + 2);
        grid.SetCells(0, fila, l.Id);
        grid.SetCells(1, fila, l.Nombre);
        grid.SetCells(2, fila, l.IdPais);
        grid.SetCells(3, fila, l.Pais);
        grid.SetCells(4, fila, l.NombreIngles);
        if (l.Local)
            grid.SetCells(5, fila, marca);
        if (l.Visitante)
            grid.SetCells(6, fila, marca);
        // The picture is chosen by the league's id; 35 is used when the index found is not a
        // number.
        const QPixmap bandera = Imagenes().ImageListPaises.Imagen(EnteroDeTexto(IndicePaisLiga(l.Id), 35));
        // The row number is also the place number on both pages. A league in row 3 with an away
        // mark alone fills place 3 of the away page and leaves place 3 of the home page empty.
        // Beyond the last place a league is still listed in the table, but without a flag.
        for (const auto& [lado, tiene] : {std::pair{QStringLiteral("Home"), l.Local}, std::pair{QStringLiteral("Away"), l.Visitante}}) {
            if (!tiene)
                continue;
            if (QLabel* imagen = BanderasNumero(lado, QString::number(fila))) {
                imagen->setPixmap(bandera);
                // Qt shows a tooltip that looks like markup as rich text, so the name is escaped
                // to appear as written.
                imagen->setToolTip(l.Nombre.toHtmlEscaped());
                imagen->show();
            }
        }
        ++fila;
    }
}

// ---------------------------------------------------------------------------
// Squad

void TFLiga::CompletarJugadores(const QString& idEquipo, bool liga)
{
    // The user's own club counts as such when it is chosen from the league's list, not when it
    // comes up as the next opponent. The flag goes with the id to the squad reader and to the path
    // used in the notice.
    const bool propio = liga && !idEquipo.isEmpty() && idEquipo == Ajustes().TeamID;
    const TResultadoJugadores r = CompletarTablaRival(IxoStringGridJugadoresRival->Grid(), CarpetaPrograma,
                                                      {idEquipo, liga, propio}, Ajustes().Pais);
    LabelDateFormChange->setText(r.FechaCambioForma);
    problemasRival_ << r.Problemas;
    // A squad that was not read without a stated reason is reported by its file name, so the
    // failure does not pass unseen.
    if (!r.Leido && r.Problemas.isEmpty())
        problemasRival_ << QFileInfo(RutaJugadoresRival(CarpetaPrograma, {idEquipo, liga, propio})).fileName();
}

// Adds the last line-ups to the squad table, one document at a time; the table must already hold
// this club's players.
void TFLiga::CompletarPartidoUltimaSemana(const QString& idEquipo, bool liga)
{
    // The older line-up first, so the later one has the last word.
    for (const QString& ruta : UltimasAlineacionesRival(CarpetaPrograma, {idEquipo, liga, false}))
        LeerAlineacionPartido(ruta);
}

// Problems go straight into the list that RadioGroupRivalesClick shows at the end.
void TFLiga::LeerAlineacionPartido(const QString& rutaAlineacion)
{
    CompletarAlineacionesRival(IxoStringGridJugadoresRival->Grid(), {rutaAlineacion}, problemasRival_);
}

// Works from the squad table and not from the documents, so the table has to be filled first.
void TFLiga::CompletarPanelTotales()
{
    const TTotalesRival t = TotalesRival(IxoStringGridJugadoresRival->Grid());
    // A club without a squad shows no totals, never the club chosen before.
    if (t.Jugadores == 0) {
        for (QLabel* l : {LabelTotalJugadores, LabelTotalTSI, LabelMediaTSI, LabelTotalSalario, LabelMediaSalario,
                          LabelMediaForma, LabelMediaExperiencia, LabelMediaEdad, LabelLesionados, LabelAmonestados})
            l->clear();
        return;
    }
    // Average with one decimal: a sum of 110 over 20 players gives 5.5.
    const auto media = [&t](int suma) { return FormatoFijo(double(suma) / t.Jugadores, 1); };
    LabelTotalJugadores->setText(QString::number(t.Jugadores));
    LabelTotalTSI->setText(SepararMiles(QString::number(t.TSI)));
    // Whole-number division drops the fraction, while the average salary below is rounded: 1999
    // over 20 players gives 99 here and 100 there.
    LabelMediaTSI->setText(SepararMiles(QString::number(t.TSI / t.Jugadores)));
    LabelTotalSalario->setText(SepararMiles(QString::number(t.Salario)));
    LabelMediaSalario->setText(SepararMiles(QString::number(RedondearEntero(double(t.Salario) / t.Jugadores))));
    LabelMediaForma->setText(media(t.Forma));
    LabelMediaExperiencia->setText(media(t.Experiencia));
    LabelMediaEdad->setText(media(t.Edad));
    LabelLesionados->setText(QString::number(t.Lesionados));
    LabelAmonestados->setText(QString::number(t.Sancionados));
}

// Adds colours and icons to a cell. Several columns hold codes that are drawn as pictures, often
// taken from another column of the same row.
void TFLiga::IxoStringGridJugadoresRivalDrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    const TIxoStringGrid& grid = IxoStringGridJugadoresRival->Grid();
    const TImagenes& imagenes = Imagenes();
    if (row == 0) {
        if (col == ColRival::Estrellas)
            imagenes.ImageListVarios.Draw(canvas, rect.left() + 4, rect.top(), 0);
        return;
    }
    // The last row is the blank one and gets no icons. In an empty table, with two rows, that is
    // row 1.
    if (row > grid.RowCount() - 2)
        return;
    const auto celda = [&](int c) { return grid.Cells(c, row); };
    const QString texto = celda(col);
    // The selected row is coloured before the switch, so that the icons land on top of the colour.
    // Columns that paint their own background below cover it again.
    if (row == grid.Row())
        Rellenar(canvas, rect, ColorNaranjaClaro, texto);
    const int x = rect.left();
    const int y = rect.top();
    switch (col) {
    case ColRival::Bandera:
        imagenes.ImageListPaises.Draw(canvas, x + 3, y + 3, EnteroDeTexto(celda(ColRival::Pais), 0));
        break;
    case ColRival::IconoEspecialidad:
        imagenes.ImageListEspecialidades.Draw(canvas, x + 1, y, EnteroDeTexto(celda(ColRival::Especialidad), 0));
        break;
    // "0" draws the first injury picture, "NOTAVAILABLE" a question mark, and "-1" or a blank cell
    // nothing. Any other value is taken as an injury and draws the second picture.
    case ColRival::IconoLesion: {
        const QString lesion = BorrarEspacios(celda(ColRival::Lesion));
        if (lesion == QLatin1String("0"))
            imagenes.ImageListLesiones.Draw(canvas, x, y, 0);
        else if (lesion.toUpper() == QLatin1String("NOTAVAILABLE"))
            canvas.drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("?"));
        else if (lesion != QLatin1String("-1") && !lesion.isEmpty())
            imagenes.ImageListLesiones.Draw(canvas, x, y, 1);
        break;
    }
    case ColRival::Lesion: {
        // The weeks show only for an injured player.
        const QString lesion = BorrarEspacios(texto);
        const bool lesionado = !lesion.isEmpty() && lesion != QLatin1String("-1") && lesion != QLatin1String("0")
                               && lesion.toUpper() != QLatin1String("NOTAVAILABLE");
        // Painted even when there is nothing to show, so that codes such as -1 do not appear as
        // text. The background follows the selection, because this fill covers the one made above.
        Rellenar(canvas, rect, row == grid.Row() ? ColorNaranjaClaro : 0xFFFFFF, lesionado ? lesion : QString());
        break;
    }
    case ColRival::IconoTarjetas: {
        const QString tarjetas = BorrarEspacios(celda(ColRival::Tarjetas));
        // One to three cards use pictures 0 to 2 of the list, hence the subtraction.
        if (tarjetas == QLatin1String("1") || tarjetas == QLatin1String("2") || tarjetas == QLatin1String("3"))
            imagenes.ImageListTarjetas.Draw(canvas, x + 1, y + 3, EnteroDeTexto(tarjetas, 1) - 1);
        else if (tarjetas.toUpper() == QLatin1String("NOTAVAILABLE"))
            canvas.drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("?"));
        // The transfer mark shares the cell with the cards and is drawn after them, so a player
        // can show both.
        if (celda(ColRival::Transferible) == QLatin1String("1"))
            imagenes.ImageListVarios.Draw(canvas, x + 2, y, 1);
        break;
    }
    // A plus in the text gives green and a minus red; without either the cell gets the usual blue.
    // These colours replace that of the selected row.
    case ColRival::Forma:
    case ColRival::Experiencia:
        Rellenar(canvas, rect,
                 texto.contains(QLatin1Char('+'))   ? ColorVerdeClaro
                 : texto.contains(QLatin1Char('-')) ? ColorRojoClaro
                                                    : ColorAzul,
                 texto);
        break;
    case ColRival::Liderazgo:
        Rellenar(canvas, rect, 0xF0FBFF, texto);
        break;
    // Both columns look at the Entrenador cell, so they are coloured together, and not at all when
    // that cell is blank.
    case ColRival::Entrenador:
    case ColRival::TipoEntrenador:
        if (!celda(ColRival::Entrenador).isEmpty())
            Rellenar(canvas, rect, 0x00FFFF, texto);
        break;
    default:
        break;
    }
}

// The highlight covers a whole row, so the table is repainted to move it to the new one.
void TFLiga::IxoStringGridJugadoresRivalClick()
{
    IxoStringGridJugadoresRival->Invalidar();
    const TIxoStringGrid& grid = IxoStringGridJugadoresRival->Grid();
    const int fila = grid.Row();
    // The club's id is taken from the label on the general data page. It is blank when the details
    // could not be read, and then it is passed on blank.
    JugadorRivalRendimiento(LabelTeam[1]->text(), grid.Cells(ColRival::PlayerID, fila), grid.Cells(ColRival::Nombre, fila));
}

// A release on the heading of a sortable column sorts by it; the columns left out of the
// condition, such as the flag and the icons, do nothing.
void TFLiga::IxoStringGridJugadoresRivalMouseUp(int x, int y)
{
    int col = -1;
    int row = -1;
    IxoStringGridJugadoresRival->MouseToCell(x, y, col, row);
    TIxoStringGrid& grid = IxoStringGridJugadoresRival->Grid();
    const bool ordena = row == 0
                        && (col == ColRival::Numero || col == ColRival::Nombre || col == ColRival::Edad
                            || (col >= ColRival::Forma && col <= ColRival::Liderazgo) || col >= ColRival::GolesLiga);
    if (ordena) {
        // The selection goes back to the first player, since after the sort the same row number
        // may stand for somebody else. With two rows there is no player to select.
        if (grid.RowCount() > 2)
            IxoStringGridJugadoresRival->SetRow(1);
        const bool asc = OrdenAscendenteLiga;
        // These columns need an order of their own, so they go to special sorts; the rest use the
        // grid's common one.
        switch (col) {
        case ColRival::Forma:
        case ColRival::Experiencia:
            OrdenarPorHabilidad(col, asc);
            break;
        case ColRival::Posicion:
            OrdenarPorPosicionJugada(asc);
            break;
        case ColRival::Estrellas:
            OrdenarPorEstrellas(asc);
            break;
        case ColRival::Caracter:
            OrdenarPorCaracter(asc);
            break;
        case ColRival::Agresividad:
            OrdenarPorAgresividad(asc);
            break;
        case ColRival::Honestidad:
            OrdenarPorHonestidad(asc);
            break;
        case ColRival::Liderazgo:
            OrdenarPorLiderazgo(asc);
            break;
        default:
            grid.SortByColumn(col, asc);
            break;
        }
        // The direction turns after a sort and is shared with the summary table. It does not
        // depend on the column, so a first click on another column continues from the last
        // direction.
        OrdenAscendenteLiga = !OrdenAscendenteLiga;
    }
    IxoStringGridJugadoresRival->Invalidar();
}

void TFLiga::OrdenarPorHabilidad(int col, bool ascendente)
{
    OrdenarHabilidad(IxoStringGridJugadoresRival->Grid(), col, ascendente);
}

void TFLiga::OrdenarPorPosicionJugada(bool ascendente)
{
    OrdenarPosicionJugada(IxoStringGridJugadoresRival->Grid(), ColRival::Posicion, ascendente);
}

void TFLiga::OrdenarPorEstrellas(bool ascendente)
{
    OrdenarEstrellas(IxoStringGridJugadoresRival->Grid(), ColRival::Estrellas, ascendente);
}

// This sort and the ones for aggressiveness, honesty and leadership use the same function. They
// differ in the column, the key of the texts and the last number, which is 7 for leadership and 5
// for the others.
void TFLiga::OrdenarPorCaracter(bool ascendente)
{
    OrdenarNombreNivel(IxoStringGridJugadoresRival->Grid(), ColRival::Caracter, ascendente,
                       QStringLiteral("Agreeability"), 5);
}

void TFLiga::OrdenarPorAgresividad(bool ascendente)
{
    OrdenarNombreNivel(IxoStringGridJugadoresRival->Grid(), ColRival::Agresividad, ascendente,
                       QStringLiteral("Aggressiveness"), 5);
}

void TFLiga::OrdenarPorHonestidad(bool ascendente)
{
    OrdenarNombreNivel(IxoStringGridJugadoresRival->Grid(), ColRival::Honestidad, ascendente,
                       QStringLiteral("Honesty"), 5);
}

void TFLiga::OrdenarPorLiderazgo(bool ascendente)
{
    OrdenarNombreNivel(IxoStringGridJugadoresRival->Grid(), ColRival::Liderazgo, ascendente, QStringLiteral("Skill"), 7);
}

// A club without a web address has an empty label, and the click then does nothing.
void TFLiga::LabelTeam5Click()
{
    const QString direccion = LabelTeam[4]->text();
    if (!direccion.isEmpty())
        AbrirPaginaWeb(direccion);
}

// ---------------------------------------------------------------------------
// One player's line-ups

void TFLiga::JugadorRivalRendimiento(const QString& idClub, const QString& idJugador, const QString& nombre)
{
    // The panel is reset before reading, so that an early return does not leave the previous
    // player's name and matches on view.
    Panel3->setText(QStringLiteral("----"));
    TIxoStringGrid& grid = IxoStringGridJugadorRivalRendimiento->Grid();
    VaciarGrid(grid, 2);
    const auto filas = RendimientoJugadorRival(idClub, idJugador, Ajustes().TeamID);
    // With no rows, the dashes stay if the id is not numeric or the club has no folder of
    // line-ups. If the folder exists, the player's name is shown over an empty table, which tells
    // that no line-up was found for him. The id is checked before it is used in the path.
    if (filas.empty()
        && (!EsIdNumerico(idClub) || !QDir(RutaPartidoGuardado::Carpeta(idClub) + QStringLiteral("Lineup")).exists()))
        return;
    Panel3->setText(nombre);
    // One row more than the line-ups, for the headings, and at least two: none gives 2 and three
    // give 4. Unlike the squad table, no blank row is added at the end.
    grid.SetRowCount(std::max(2, int(filas.size()) + 1));
    int fila = 1;
    for (const TRendimientoRival& f : filas) {
        grid.SetCells(0, fila, f.Archivo);
        grid.SetCells(1, fila, f.Fecha);
        grid.SetCells(2, fila, f.TipoPartido);
        grid.SetCells(3, fila, f.Posicion);
        grid.SetCells(4, fila, f.Estrellas);
        grid.SetCells(5, fila, f.EstrellasFin);
        ++fila;
    }
}

void TFLiga::IxoStringGridJugadorRivalRendimientoDrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    const TIxoStringGrid& grid = IxoStringGridJugadorRivalRendimiento->Grid();
    if (row == 0) {
        // The star picture stands as the heading of this column, which LeerIdiomaRivales leaves
        // without text.
        if (col == 4)
            Imagenes().ImageListVarios.Draw(canvas, rect.left() + 4, rect.top(), 0);
        return;
    }
    const QString tipo = grid.Cells(2, row);
    if (tipo.isEmpty())
        return;
    // The table holds the match type as text in the user's language, so it is compared with the
    // texts of the same language and not with a number.
    const auto es = [&tipo](const char* clave) {
        return tipo == TextoIdioma(QStringLiteral("General"), QLatin1String(clave));
    };
    // Zero stands for no colour: a type outside the groups below keeps the cell as the grid drew
    // it.
    quint32 color = 0;
    if (es("MatchType1") || es("MatchType100") || es("MatchType10"))
        color = ColorAmarilloClaro;
    else if (es("MatchType2"))
        color = ColorRojoClaro;
    else if (es("MatchType3") || es("MatchType11"))
        color = ColorVerdeClaro;
    else if (es("MatchType50") || es("MatchType51"))
        color = ColorAzulPalido;
    if (color)
        Rellenar(canvas, rect, color, grid.Cells(col, row));
}

// ---------------------------------------------------------------------------
// Texts

void TFLiga::LeerIdiomaRivales()
{
    // Short form for reading a text; a key without a default passes an empty one.
    const auto T = [](const char* seccion, const char* clave, const char* defecto = "") {
        return TextoIdioma(QLatin1String(seccion), QLatin1String(clave), QString::fromUtf8(defecto));
    };
    // Looks the tab up by its page, so the titles do not depend on the order in which the tabs
    // were added.
    const auto pestana = [](QTabWidget* control, QWidget* hoja, const QString& texto) {
        control->setTabText(control->indexOf(hoja), texto);
    };
    pestana(PageControlEquipo, TabSheetRivales, T("Team", "LabelOpponents", "Opponents"));
    pestana(PageControlEquipo, TabSheetMejorEquipo, T("League", "BestTeam", "Best team"));
    pestana(PageControlRivales, TabSheetDatosGenerales, T("Connection", "LabelGeneralData", "General data"));
    pestana(PageControlRivales, TabSheetJugadores, T("General", "LabelPlayers", "Players"));
    pestana(PageControlRivales, TabSheetResumen, T("Matches", "TabSummary", "Summary"));
    pestana(PageControlBanderasRivales, TabSheetBanderasRivalesLocal, T("Matches", "LabelHome", "Home"));
    pestana(PageControlBanderasRivales, TabSheetBanderasRivalesVisitante, T("Matches", "LabelAway", "Away"));
    pestana(PageControlBanderasRivales, TabSheetBanderasRivalesResumen, T("Matches", "TabSummary", "Summary"));
    RadioGroupRivales->SetCaption(T("Team", "LabelOpponents") + QLatin1Char(' '));
    GroupBoxUser->setTitle(T("Team", "LabelUser") + QLatin1Char(' '));
    GroupBoxTeam->setTitle(T("Main", "TabTeam") + QLatin1Char(' '));
    // The manager's captions by value number (the days since the last login
    // have none), then the club's with their suffixes.
    static constexpr std::array<std::array<const char*, 3>, 10> kUsuario = {{
        {"General", "LabelUser", "0"},
        {"General", "LabelUserID", "1"},
        {"Team", "LabelName", "2"},
        {"Team", "LabelEmail", "3"},
        {"Team", "LabelICQ", "4"},
        {"Options", "LabelLanguage", "5"},
        {"Team", "LabelActivationDate", "6"},
        {"Team", "LabelLastLogin", "7"},
        {"Team", "LabelHasSupporter", "8"},
        {"Team", "LabelIsBot", "10"},
    }};
    // The third string is the value number: "10" sets the caption of CaptionUser[10]. Number 9 is
    // not in the list, so its caption stays blank.
    for (const auto& r : kUsuario)
        CaptionUser[size_t(EnteroDeTexto(QLatin1String(r[2]), 0))]->setText(TextoIdioma(QLatin1String(r[0]), QLatin1String(r[1])));
    static constexpr std::array<std::array<const char*, 3>, 8> kEquipo = {{
        {"General", "LabelTeam", ""},
        {"General", "LabelTeamID", ":"},
        {"Main", "TabArena", ":"},
        {"Team", "LabelRegion", ":"},
        {"Team", "LabelWeb", ":"},
        {"Team", "LabelStillInCup", ""},
        {"Team", "LabelNumberOfVictories", ""},
        {"Team", "LabelNumberOfUndefeated", ""},
    }};
    // Here the position in the list is the value number, and the third string is added after the
    // text.
    for (size_t i = 0; i < kEquipo.size(); ++i) {
        const auto& r = kEquipo[i];
        CaptionTeam[i]->setText(TextoIdioma(QLatin1String(r[0]), QLatin1String(r[1])) + QLatin1String(r[2]));
    }
    TIxoStringGrid& banderas = IxoStringGridBanderasRivales->Grid();
    banderas.SetCells(1, 0, T("General", "LabelCountry", "Country"));
    banderas.SetCells(5, 0, T("Matches", "LabelHome", "Home"));
    banderas.SetCells(6, 0, T("Matches", "LabelAway", "Away"));

    Label59->setText(T("League", "DateFormChange", "Date form change") + QLatin1Char(':'));
    TIxoStringGrid& jugadores = IxoStringGridJugadoresRival->Grid();
    // Pairs of column and text key. The numbers are those of ColRival and have to be changed
    // together with it; the columns missing here are named below or carry no heading text.
    const std::pair<int, const char*> titulos[] = {
        {0, "StringGrid0"},   {1, "StringGrid1"},   {2, "StringGrid2"},   {3, "StringGrid3"},   {4, "StringGrid4"},
        {11, "StringGrid16"}, {12, "StringGrid17"}, {15, "StringGrid26"}, {16, "StringGrid27"}, {17, "StringGrid33"},
        {18, "StringGrid34"}, {19, "StringGrid35"}, {20, "StringGrid37"}, {21, "StringGrid38"}, {22, "StringGrid39"},
        {24, "StringGrid41"}, {25, "StringGrid42"}, {26, "StringGrid43"}, {27, "StringGrid44"}, {28, "StringGrid45"},
        {29, "StringGrid46"}};
    for (const auto& [col, clave] : titulos)
        jugadores.SetCells(col, 0, T("Team", clave));
    jugadores.SetCells(ColRival::Posicion, 0, T("General", "LabelLastWeek"));
    // The icon columns are named too, so no heading is blank.
    jugadores.SetCells(ColRival::IconoEspecialidad, 0, T("Team", "StringGrid6"));
    jugadores.SetCells(ColRival::IconoLesion, 0, T("Team", "StringGrid10"));
    jugadores.SetCells(ColRival::Lesion, 0, T("Team", "StringGrid8"));
    jugadores.SetCells(ColRival::IconoTarjetas, 0, T("Team", "StringGrid12"));
    const char* totales[8] = {"LabelNPlayers",      "LabelTotalTSI",   "LabelAverageTSI",        "LabelTotalSalary",
                              "LabelAverageSalary", "LabelAverageForm", "LabelAverageExperience", "LabelAverageAge"};
    // The same eight texts serve as captions of the totals and as headings of the league summary.
    // There they are moved one column to the right, as column 0 is left for the team: the first
    // goes to column 1 and the eighth to column 8.
    for (int i = 0; i < 8; ++i) {
        CaptionTotales[size_t(i)]->setText(T("Team", totales[i]));
        IxoStringGridLigaResumen->Grid().SetCells(i + 1, 0, T("Team", totales[i]));
    }
    IxoStringGridLigaResumen->Grid().SetCells(9, 0, T("Team", "LabelInjured"));
    IxoStringGridLigaResumen->Grid().SetCells(10, 0, T("Team", "LabelWarned"));
    LabelMoneda11->setText(Ajustes().Moneda);
    LabelMoneda12->setText(Ajustes().Moneda);
    TIxoStringGrid& rendimiento = IxoStringGridJugadorRivalRendimiento->Grid();
    rendimiento.SetCells(1, 0, T("Matches", "StringGridMM4"));
    rendimiento.SetCells(2, 0, T("Matches", "StringGridMM8"));
    rendimiento.SetCells(3, 0, T("Team", "StringGridCalificaciones6"));
    rendimiento.SetCells(5, 0, T("Events", "End", "End"));

    LabelCargando->setText(T("Team", "LabelLoading", "Please wait. Loading..."));
    CheckBoxExcluirEntrenadores->setText(T("Team", "LabelExcludeTrainers", "Exclude trainers"));
    Label54->setText(T("League", "TopScorers", "League Top scorers") + QLatin1Char(':'));
    Label57->setText(T("League", "FavourGoals", "Favour goals Average") + QLatin1Char(':'));
    Label55->setText(T("League", "AgainstGoals", "Against goals Average") + QLatin1Char(':'));
    TIxoStringGrid& goleadores = IxoStringGridLigaGoleadores->Grid();
    goleadores.SetCells(0, 0, T("General", "LabelName", "Name"));
    goleadores.SetCells(1, 0, T("Team", "StringGrid41", "G_League"));
    goleadores.SetCells(2, 0, T("General", "LabelTeam", "Team"));
    // Both tables have the same headings; the label above each one tells goals for from goals
    // against.
    for (TIxoStringGridView* v : {IxoStringGridLigaGolesFavor, IxoStringGridLigaGolesContra}) {
        v->Grid().SetCells(0, 0, T("General", "LabelTeam", "Team"));
        v->Grid().SetCells(1, 0, T("Team", "StringGrid41", "G_League"));
        v->Grid().SetCells(2, 0, T("Matches", "LabelAverage", "Average"));
    }

    // These widgets do not belong to the three pages above, so they must exist before the texts
    // are read; CrearPaginasRivales therefore calls this method after CrearPaginaMejorEquipo.
    RadioGroupFormacion->SetCaption(T("Events", "Disposition", "Disposition") + QLatin1Char(' '));
    RadioGroupInners->SetCaption(T("General", "Inner", "Inner") + QLatin1Char(' '));
    RadioGroupDCs->SetCaption(T("General", "CentralDefense", "Central Defender") + QLatin1Char(' '));
    Label1->setText(T("General", "LabelSeason", "Season") + QLatin1Char(':'));
    Label6->setText(T("Team", "MatchRound", "Round") + QLatin1Char(':'));
    Semana.Titulo->setText(T("League", "BestTeamWeek", "Best team of the Week"));
    Temporada.Titulo->setText(T("League", "BestTeamSeason", "Best team of the Season"));
    Label58->setText(T("Matches", "StringGridDetails10", "Stars"));
}
