#include "UEquipo.h"

#include "foundation/UGlobal.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "shell/UOptions.h"
#include "shell/UTablas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <array>
#include <initializer_list>

TFEquipo* FEquipo = nullptr;
bool OrdenAscendente = false;

QString ImporteColumna(const QString& agrupado, int blancos)
{
    qsizetype quitar = 0;
    while (quitar < blancos && quitar < agrupado.size() && agrupado[quitar] == QLatin1Char(' '))
        ++quitar;
    return agrupado.mid(quitar);
}

QString TemporadaSemanaOpciones()
{
    return FOptions ? FOptions->LabelTemporada->text() + QLatin1Char('-') + FOptions->LabelSemana->text() : QString();
}

void CopiarArchivo(const QString& origen, const QString& destino)
{
    GuardarArchivoSeguro(destino, LeerArchivo(origen));
    QFile copia(destino);
    if (copia.open(QIODevice::ReadWrite))
        copia.setFileTime(QFileInfo(origen).lastModified(), QFileDevice::FileModificationTime);
}

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kTeam = QStringLiteral("Team");

QWidget* NuevaPagina(QTabWidget* paginas)
{
    auto* pagina = new QWidget;
    paginas->addTab(pagina, QString());
    return pagina;
}

TIxoStringGridView* NuevaTabla(int columnas, int filasFijas, int columnasFijas, QWidget* padre, const QRect& lugar)
{
    auto* vista = new TIxoStringGridView(columnas, filasFijas + 1, columnasFijas, filasFijas, padre);
    vista->Grid().Encryption = false;
    vista->setGeometry(lugar);
    return vista;
}

// Hides columns and sets the widths of others (pixels).
void Disposicion(TIxoStringGridView* vista, std::initializer_list<int> ocultas,
                 std::initializer_list<std::pair<int, int>> anchos)
{
    for (const auto& [col, ancho] : anchos)
        vista->SetColWidths(col, ancho);
    for (int col : ocultas)
        vista->SetColWidths(col, 0);
}

void DisposicionRango(TIxoStringGridView* vista, int desde, int hasta, int ancho)
{
    for (int col = desde; col <= hasta; ++col)
        vista->SetColWidths(col, ancho);
}

// A level as the players grids hold it: the first two characters without
// blanks, else the first one; 1 when neither is a number.
int LeerNivel(const QString& celda)
{
    int nivel = 0;
    if (TextoAEntero(BorrarEspacios(celda.left(2)), nivel))
        return nivel;
    if (TextoAEntero(BorrarEspacios(celda.left(1)), nivel))
        return nivel;
    return 1;
}

// A level of the sales layout: the first two characters without blanks must
// be a number.
int LeerNivelVentas(const QString& celda)
{
    return EnteroDeTexto(BorrarEspacios(celda.left(2)));
}

// A position that can be fixed by hand: its code, its language text and the
// rating shown beside it (index into TPosiciones, 0 for the roles, which show
// "-"). In the order the cells are tested: each variant of a position before
// the plain position, so a plain abbreviation inside a variant's does not
// capture it.
struct PosicionFija {
    const char* codigo;
    const char* seccion;
    const char* clave;
    int rating;
};
constexpr PosicionFija kPosicionesFijas[] = {
    {"**01", "General", "Keeper", 1},
    {"**03", "General", "AbbrCentralDefenderTowardsWing", 3},
    {"**04", "General", "AbbrCentralDefenderOffensive", 4},
    {"**02", "General", "AbbrCentralDefense", 2},
    {"**06", "General", "AbbrWingbackTowardsMiddle", 6},
    {"**07", "General", "AbbrWingbackOffensive", 7},
    {"**08", "General", "AbbrWingbackDefensive", 8},
    {"**05", "General", "AbbrWingback", 5},
    {"**10", "General", "AbbrMidfieldTowardsWing", 10},
    {"**11", "General", "AbbrMidfieldOffensive", 11},
    {"**12", "General", "AbbrMidfieldDefensive", 12},
    {"**09", "General", "AbbrMidfield", 9},
    {"**14", "General", "AbbrWingTowardsMiddle", 14},
    {"**15", "General", "AbbrWingOffensive", 15},
    {"**16", "General", "AbbrWingDefensive", 16},
    {"**13", "General", "AbbrWing", 13},
    {"**18", "General", "AbbrForwardDefensive", 18},
    {"**19", "General", "AbbrForwardTowardsWing", 19},
    {"**17", "General", "AbbrForward", 17},
    {"**30", "Transfers", "Role8", 0},
    {"**31", "Transfers", "Role7", 0},
};

// The best-position cell after rating a player: the computed best position,
// or the position fixed by hand with its rating brought up to date.
QString TextoMejorPosicion(const QString& celda, const TPosiciones& posiciones)
{
    if (!celda.contains(QLatin1String("**")))
        return posiciones.MejorPosicion;
    for (const PosicionFija& p : kPosicionesFijas) {
        const QString texto = TextoIdioma(QLatin1String(p.seccion), QLatin1String(p.clave));
        if (!celda.contains(QLatin1String(p.codigo)) && (texto.isEmpty() || !celda.contains(texto)))
            continue;
        return QStringLiteral("** ") + texto + QStringLiteral("  ")
               + (p.rating > 0 ? posiciones.Texto(p.rating) : QStringLiteral("-"));
    }
    return posiciones.MejorPosicion;
}

// Group and position code of the sort by position, in the order the texts
// are sought.
struct ClaveOrden {
    const char* seccion;
    const char* clave;
    const char* grupo;
    const char* codigo;
};
constexpr ClaveOrden kClavesOrden[] = {
    {"General", "Keeper", "01", "01"},
    {"General", "AbbrCentralDefenderTowardsWing", "02", "03"},
    {"General", "AbbrCentralDefenderOffensive", "04", "04"},
    {"General", "AbbrCentralDefense", "02", "02"},
    {"General", "AbbrWingbackTowardsMiddle", "02", "06"},
    {"General", "AbbrWingbackOffensive", "08", "07"},
    {"General", "AbbrWingbackDefensive", "02", "08"},
    {"General", "AbbrWingback", "08", "05"},
    {"General", "AbbrMidfield", "10", "09"},
    {"General", "AbbrMidfieldTowardsWing", "10", "10"},
    {"General", "AbbrMidfieldOffensive", "10", "11"},
    {"General", "AbbrMidfieldDefensive", "10", "12"},
    {"General", "AbbrWing", "15", "13"},
    {"General", "AbbrWingTowardsMiddle", "14", "14"},
    {"General", "AbbrWingOffensive", "15", "15"},
    {"General", "AbbrWingDefensive", "15", "16"},
    {"General", "AbbrForwardDefensive", "17", "18"},
    {"General", "AbbrForwardTowardsWing", "19", "19"},
    {"General", "AbbrForward", "18", "17"},
    {"Transfers", "Role8", "30", "30"},
    {"Transfers", "Role7", "31", "31"},
};

// The sort key of a best-position cell: group, the rating with two integer
// digits, position code.
QString ClavePosicion(QString celda)
{
    if (celda.isEmpty())
        return celda;
    if (celda.contains(QLatin1String("** ")))
        celda += QStringLiteral("**");
    const qsizetype doble = celda.indexOf(QLatin1String("  "));
    QString diez = celda.mid(doble < 0 ? 0 : doble, 10);
    if (diez.size() < 4 || !diez[3].isDigit())
        diez.insert(std::min<qsizetype>(2, diez.size()), QLatin1Char('0'));
    for (const ClaveOrden& c : kClavesOrden) {
        const QString texto = TextoIdioma(QLatin1String(c.seccion), QLatin1String(c.clave));
        if (!texto.isEmpty() && celda.contains(texto + QLatin1Char(' ')))
            return QLatin1String(c.grupo) + diez + QLatin1String(c.codigo);
    }
    return QStringLiteral("20") + diez + QStringLiteral("20");
}

const char* const kDiasSemana[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

} // namespace

// ---------------------------------------------------------------------------
// Creation

TFEquipo::TFEquipo(QWidget* parent) : QWidget(parent)
{
    IxoStringGridJugadores.Encryption = false;
    IxoStringGridJugadores.SortByFixedCol = true;
    IxoStringGridMatchOrders.Encryption = false;
    IxoStringGridRendimiento.Encryption = false;
    IxoStringGridLesiones.Encryption = false;
    CrearControles();
    FormCreate();
}

TFEquipo::~TFEquipo() = default;

void TFEquipo::CrearControles()
{
    PageControlEquipo = new QTabWidget(this);
    PageControlEquipo->setGeometry(0, 0, 1010, 700);
    TabSheetJugadores = NuevaPagina(PageControlEquipo);
    TabSheetDetalles = NuevaPagina(PageControlEquipo);
    TabSheetPosiciones = NuevaPagina(PageControlEquipo);
    TabSheetHistorico = NuevaPagina(PageControlEquipo);
    TabSheetVariaciones = NuevaPagina(PageControlEquipo);
    TabSheetLesiones = NuevaPagina(PageControlEquipo);
    TabSheetClub = NuevaPagina(PageControlEquipo);
    TabSheetCompras = NuevaPagina(PageControlEquipo);
    TabSheetVentas = NuevaPagina(PageControlEquipo);
    TabSheetRendimiento = NuevaPagina(PageControlEquipo);
    TabSheetAlineacion = NuevaPagina(PageControlEquipo);
    TabSheetLineUp = NuevaPagina(PageControlEquipo);

    IxoStringGridJugaVisible = NuevaTabla(52, 1, 2, TabSheetJugadores, QRect(5, 210, 990, 450));
    IxoStringGridJugaVisible->Grid().SortByFixedCol = true;
    IxoStringGridDiferencias = NuevaTabla(1, 0, 0, TabSheetJugadores, QRect(800, 5, 195, 200));
    IxoStringGridDiferencias->SetColWidths(0, 170);
    IxoStringGridDiferencias->OnClick = [this] {
        if (!rellenandoLista_)
            IxoStringGridDiferenciasClick(this);
    };

    TIxoStringGridView** grupos[] = {&IxoStringGridJugador1, &IxoStringGridJugador2, &IxoStringGridJugador3,
                                     &IxoStringGridJugador4};
    for (int i = 0; i < 4; ++i) {
        TIxoStringGridView*& grupo = *grupos[i];
        grupo = NuevaTabla(61, 1, 2, TabSheetDetalles, QRect(5 + (i % 2) * 500, 5 + (i / 2) * 340, 495, 330));
        grupo->Grid().SortByFixedCol = true;
    }

    IxoStringGridCompras = NuevaTabla(ColTraspasos::Columnas, 1, 0, TabSheetCompras, QRect(5, 5, 990, 650));
    IxoStringGridVentas = NuevaTabla(ColTraspasos::Columnas, 1, 0, TabSheetVentas, QRect(5, 5, 990, 650));
    IxoStringGridCambiosHabilidades = NuevaTabla(7, 1, 0, TabSheetVariaciones, QRect(5, 5, 400, 650));
    IxoStringGridCambiosForma = NuevaTabla(5, 1, 0, TabSheetVariaciones, QRect(410, 5, 290, 650));
    IxoStringGridCambiosExperiencia = NuevaTabla(5, 1, 0, TabSheetVariaciones, QRect(705, 5, 290, 650));

    TIxoStringGridView** club[] = {&IxoStringGridAficionados, &IxoStringGridPopularidadAficionados,
                                   &IxoStringGridPopularidadPatrocinadores, &IxoStringGridEspiritu,
                                   &IxoStringGridConfianza};
    for (int i = 0; i < 5; ++i) {
        *club[i] = NuevaTabla(4, 1, 0, TabSheetClub, QRect(5 + i * 200, 5, 195, 300));
        (*club[i])->Grid().BlanksDown = true;
    }
    IxoStringGridStaff = NuevaTabla(9, 1, 0, TabSheetClub, QRect(5, 340, 700, 300));
    IxoStringGridStaff->Grid().BlanksDown = true;
    QLabel** staff[] = {&LabelStaffR1, &LabelStaffR2, &LabelStaffR3, &LabelStaffR4,
                        &LabelStaffR5, &LabelStaffR6, &LabelStaffR7};
    for (int i = 0; i < 7; ++i) {
        *staff[i] = new QLabel(QStringLiteral("0"), TabSheetClub);
        (*staff[i])->setTextFormat(Qt::PlainText);
        (*staff[i])->setGeometry(720, 340 + i * 22, 60, 20);
    }
    LabelStaffR1->hide();
    LabelStaffR5->hide();
}

void TFEquipo::FormCreate()
{
    try {
        SeleccionarPestana(PageControlEquipo, 0);
        PrimeraVisualizacion = true;
        CargarTablas();
        CompletarListaDiferencias(CarpetaPrograma + RutaEquipo::Instantaneas, IxoStringGridDiferencias);
        CompletarNiveles();
        CompletarLesionesActuales();
        CompletarLesionesJugadores();
        CompletarSumaVentas();
        CompletarGraficoVentas();
        Club3();
        CompletarProximosPartidos();
        LeerIdioma();
        PartidoJugadoEstaSemana();
        CeldaPartidoAlineado();
        CompletarTablasDetallesJugadores();
        GuardarDatos();
    } catch (...) {
        // The creation ends at the failing step; what was done stays.
    }
}

void TFEquipo::CargarTablas()
{
    tablas_.Cargar(IxoStringGridJugadores, QString(Ruta::Players));
    Disposicion(IxoStringGridJugaVisible, {2, 5, 8, 12, 27, 32, 33, 34, 35, 39, 43, 50, 51},
                {{0, 25}, {1, 120}, {3, 26}, {4, 20}, {6, 18}, {7, 80}, {9, 34}, {10, 25}, {11, 15},
                 {13, 25}, {14, 60}, {15, 25}, {28, 16}, {29, 100}, {30, 100}, {31, 62}, {36, 65},
                 {37, 70}, {38, 60}, {40, 62}, {41, 62}, {42, 55}, {44, 45}, {45, 45}, {46, 70},
                 {47, 60}, {48, 55}, {49, 65}});
    DisposicionRango(IxoStringGridJugaVisible, 16, 26, 29);

    const QLatin1StringView grupos[] = {Ruta::PlayersGroupA, Ruta::PlayersGroupB, Ruta::PlayersGroupC,
                                        Ruta::PlayersGroupD};
    TIxoStringGridView* vistas[] = {IxoStringGridJugador1, IxoStringGridJugador2, IxoStringGridJugador3,
                                    IxoStringGridJugador4};
    for (int i = 0; i < 4; ++i) {
        tablas_.Cargar(vistas[i]->Grid(), QString(grupos[i]));
        Disposicion(vistas[i], {0, 2, 4, 8, 12, 14, 50, 52, 54, 56, 57, 59},
                    {{1, 80}, {5, 38}, {7, 67}, {15, 23}, {25, 17}, {49, 26}, {51, 16}, {53, 16}, {55, 16},
                     {58, 16}, {60, 16}});
        DisposicionRango(vistas[i], 16, 18, 17);
        DisposicionRango(vistas[i], 19, 24, 21);
        DisposicionRango(vistas[i], 26, 48, 0);
    }

    tablas_.Cargar(IxoStringGridCompras->Grid(), RutaEquipo::Purchases);
    IxoStringGridCompras->Grid().SortByColumn(ColTraspasos::Fecha, false);
    Disposicion(IxoStringGridCompras, {2, 5, 9, 10}, {});
    DisposicionRango(IxoStringGridCompras, 12, 21, 23);
    tablas_.Cargar(IxoStringGridVentas->Grid(), RutaEquipo::Sales);
    Disposicion(IxoStringGridVentas, {2, 5}, {});
    DisposicionRango(IxoStringGridVentas, 12, 21, 23);

    tablas_.Cargar(IxoStringGridMatchOrders, RutaEquipo::MatchOrders, false);
    tablas_.Cargar(IxoStringGridCambiosForma->Grid(), RutaEquipo::ChangesForm);
    tablas_.Cargar(IxoStringGridCambiosExperiencia->Grid(), RutaEquipo::ChangesExperience);
    tablas_.Cargar(IxoStringGridCambiosHabilidades->Grid(), RutaEquipo::ChangesSkill);
    IxoStringGridCambiosHabilidades->SetColWidths(5, 0);
    tablas_.Cargar(IxoStringGridRendimiento, RutaEquipo::Output);
    tablas_.Cargar(IxoStringGridLesiones, RutaEquipo::Injuries);
    const std::pair<TIxoStringGridView*, const QString*> club[] = {
        {IxoStringGridAficionados, &RutaEquipo::ClubSupporters},
        {IxoStringGridPopularidadAficionados, &RutaEquipo::ClubSupportersPopularity},
        {IxoStringGridPopularidadPatrocinadores, &RutaEquipo::ClubSponsorsPopularity},
        {IxoStringGridEspiritu, &RutaEquipo::ClubMorale},
        {IxoStringGridConfianza, &RutaEquipo::ClubSelfConfidence},
        {IxoStringGridStaff, &RutaEquipo::ClubStaff},
    };
    for (const auto& [vista, ruta] : club)
        tablas_.Cargar(vista->Grid(), *ruta);
}

void TFEquipo::LeerIdioma()
{
    const std::pair<const char*, std::array<const char*, 3>> pestanas[] = {
        {"TabSheetJugadores", {"Team", "LabelPlayers", "Players"}},
        {"TabSheetDetalles", {"Economy", "LabelDetails", "Details"}},
        {"TabSheetPosiciones", {"Team", "LabelPositions", "Positions"}},
        {"TabSheetHistorico", {"Team", "LabelHistory", "History"}},
        {"TabSheetVariaciones", {"Team", "LabelChanges", "Changes"}},
        {"TabSheetLesiones", {"Matches", "LabelInjuries", "Injuries"}},
        {"TabSheetClub", {"Team", "LabelClub", "Club"}},
        {"TabSheetCompras", {"Team", "LabelPurchases", "Purchases"}},
        {"TabSheetVentas", {"Team", "LabelSales", "Sales"}},
        {"TabSheetRendimiento", {"Team", "LabelOutput", "Output"}},
        {"TabSheetAlineacion", {"Team", "LabelNextMatch", "Next match"}},
        {"TabSheetLineUp", {"Team", "LabelLineUp", "LineUp"}},
    };
    for (int i = 0; i < PageControlEquipo->count(); ++i) {
        const auto& texto = pestanas[i].second;
        PageControlEquipo->setTabText(i, TextoIdioma(QLatin1String(texto[0]), QLatin1String(texto[1]),
                                                     QLatin1String(texto[2])));
    }
}

void TFEquipo::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    EjecutarManejador([this] { FormShow(); });
}

void TFEquipo::FormShow()
{
    CeldaMejorPosicion(IxoStringGridJugadores, ColJugadores::MejorPosicion);
    CeldaMejorPosicionVentas();
    if (!PrimeraVisualizacion)
        return;
    // The staff check of the first showing: at most eleven of each kind,
    // goalkeeping coaches and assistant trainers together.
    const auto numero = [](const QLabel* etiqueta) { return EnteroDeTexto(etiqueta->text(), 0); };
    const bool aceptado = numero(LabelStaffR1) + numero(LabelStaffR2) <= 11 && numero(LabelStaffR3) <= 11
                          && numero(LabelStaffR4) <= 11 && numero(LabelStaffR5) <= 11
                          && numero(LabelStaffR6) <= 11 && numero(LabelStaffR7) <= 11;
    if (!aceptado)
        ShowMessage(TextoIdioma(kTeam, QStringLiteral("MessageStaffBad")));
    PrimeraVisualizacion = false;
    CompletarJugaVisible();
}

void TFEquipo::GuardarDatos()
{
    const TIxoStringGrid* orden[] = {
        &IxoStringGridJugadores,
        &IxoStringGridMatchOrders,
        &IxoStringGridVentas->Grid(),
        &IxoStringGridCambiosForma->Grid(),
        &IxoStringGridCambiosExperiencia->Grid(),
        &IxoStringGridCambiosHabilidades->Grid(),
        &IxoStringGridRendimiento,
        &IxoStringGridLesiones,
        &IxoStringGridAficionados->Grid(),
        &IxoStringGridPopularidadAficionados->Grid(),
        &IxoStringGridPopularidadPatrocinadores->Grid(),
        &IxoStringGridEspiritu->Grid(),
        &IxoStringGridConfianza->Grid(),
        &IxoStringGridStaff->Grid(),
        &IxoStringGridJugador1->Grid(),
        &IxoStringGridJugador2->Grid(),
        &IxoStringGridJugador3->Grid(),
        &IxoStringGridJugador4->Grid(),
    };
    for (const TIxoStringGrid* grid : orden)
        tablas_.Guardar(*grid);
}

// ---------------------------------------------------------------------------
// Players table

void TFEquipo::CompletarJugaVisible()
{
    try {
        TIxoStringGrid& visible = IxoStringGridJugaVisible->Grid();
        for (int fila = 1; fila < visible.RowCount(); ++fila)
            for (int col = 0; col < visible.ColCount(); ++col)
                visible.SetCells(col, fila, QString());
        visible.SetRowCount(2);
        const TIxoStringGrid& tabla = IxoStringGridJugadores;
        for (int fila = 1; fila <= tabla.RowCount() - 2; ++fila) {
            for (int col = 0; col <= 25; ++col)
                visible.SetCells(col, fila, tabla.Cells(col, fila));
            visible.SetCells(26, fila, tabla.Cells(ColJugadores::Fidelidad, fila));
            visible.SetCells(27, fila, tabla.Cells(ColJugadores::ClubOrigen, fila));
            for (int col = 26; col <= 48; ++col)
                visible.SetCells(col + 3, fila, tabla.Cells(col, fila));
            visible.SetRowCount(visible.RowCount() + 1);
        }
    } catch (...) {
    }
}

void TFEquipo::CeldaMejorPosicion(TIxoStringGrid& grid, int columna)
{
    // Where loyalty and the home-grown flag stand in each layout.
    int fidelidad = 48;
    int clubOrigen = 49;
    if (&grid == &IxoStringGridJugadores) {
        fidelidad = ColJugadores::Fidelidad;
        clubOrigen = ColJugadores::ClubOrigen;
    } else if (&grid == &IxoStringGridJugaVisible->Grid()) {
        fidelidad = 26;
        clubOrigen = 27;
    } else {
        for (TIxoStringGridView* grupo : {IxoStringGridJugador1, IxoStringGridJugador2, IxoStringGridJugador3,
                                          IxoStringGridJugador4})
            if (&grid == &grupo->Grid()) {
                fidelidad = 58;
                clubOrigen = 59;
            }
    }
    for (int fila = 1; fila <= grid.RowCount() - 2; ++fila) {
        try {
            if (grid.Cells(ColJugadores::Nombre, fila).isEmpty())
                continue;
            const QString experiencia = grid.Cells(ColJugadores::Experiencia, fila);
            if (experiencia.isEmpty() || !experiencia[0].isDigit())
                continue;
            const auto nivel = [&](int col) { return LeerNivel(grid.Cells(col, fila)); };
            TPosiciones posiciones;
            CalcularPosiciones(nivel(ColJugadores::Experiencia), nivel(ColJugadores::Forma),
                               nivel(ColJugadores::Condicion), nivel(ColJugadores::Jugadas),
                               nivel(ColJugadores::Lateral), nivel(ColJugadores::Anotacion),
                               nivel(ColJugadores::Porteria), nivel(ColJugadores::Pases),
                               nivel(ColJugadores::Defensa), nivel(ColJugadores::BalonParado), nivel(fidelidad),
                               grid.Cells(clubOrigen, fila), posiciones);
            grid.SetCells(columna, fila, TextoMejorPosicion(grid.Cells(columna, fila), posiciones));
        } catch (...) {
            // The row keeps its cell.
        }
    }
}

void TFEquipo::CeldaMejorPosicionVentas()
{
    CeldaMejorPosicionVentas(IxoStringGridVentas->Grid());
}

void TFEquipo::CeldaMejorPosicionVentas(TIxoStringGrid& grid)
{
    for (int fila = 1; fila <= grid.RowCount() - 2; ++fila) {
        try {
            const auto nivel = [&](int k) { return LeerNivelVentas(grid.Cells(ColTraspasos::PrimerNivel + k, fila)); };
            TPosiciones posiciones;
            CalcularPosiciones(nivel(1), nivel(0), nivel(2), nivel(3), nivel(4), nivel(5), nivel(6), nivel(7),
                               nivel(8), nivel(9), 0, QString(), posiciones);
            grid.SetCells(ColTraspasos::MejorPosicion, fila,
                          TextoMejorPosicion(grid.Cells(ColTraspasos::MejorPosicion, fila), posiciones));
        } catch (...) {
        }
    }
}

void TFEquipo::CorregirFilaBlanco(TIxoStringGrid& grid)
{
    try {
        for (int fila = 1; fila < grid.RowCount(); ++fila) {
            if (!grid.Cells(ColJugadores::PlayerID, fila).isEmpty() && !grid.Cells(ColJugadores::Nombre, fila).isEmpty())
                continue;
            for (int col = 0; col < grid.ColCount(); ++col)
                grid.SetCells(col, fila, QString());
        }
    } catch (...) {
    }
}

void TFEquipo::OrdenarPorPosicion(TIxoStringGrid& grid, int columna)
{
    for (int fila = 1; fila <= grid.RowCount() - 2; ++fila) {
        try {
            grid.SetCells(columna, fila, ClavePosicion(grid.Cells(columna, fila)));
        } catch (...) {
        }
    }
    try {
        grid.SortByColumn(columna, OrdenAscendente);
        if (&grid == &IxoStringGridVentas->Grid() || &grid == &IxoStringGridCompras->Grid())
            CeldaMejorPosicionVentas(grid);
        else
            CeldaMejorPosicion(grid, columna);
    } catch (...) {
    }
}

// The group tables, the next match and its orders and the levels panel are
// filled by their own pages; the download calls them at these points.
void TFEquipo::CompletarTablasDetallesJugadores() {}
void TFEquipo::CompletarNiveles() {}
void TFEquipo::PartidoJugadoEstaSemana() {}
void TFEquipo::CeldaPartidoAlineado() {}

// ---------------------------------------------------------------------------
// Snapshots

QString TFEquipo::TextoListaInstantanea(const QString& archivo)
{
    const QFileInfo info(archivo);
    QString digitos = info.fileName().mid(RutaEquipo::PrefijoInstantanea.size());
    digitos.chop(4); // ".xml"
    QString texto = digitos;
    texto.insert(10, QLatin1Char(':'));
    texto.insert(8, QLatin1Char(' '));
    texto.insert(6, QLatin1Char('-'));
    texto.insert(4, QLatin1Char('-'));
    const int dia = info.lastModified().date().dayOfWeek();
    return texto + QStringLiteral(", ") + TextoIdioma(kGeneral, QLatin1String(kDiasSemana[qBound(1, dia, 7) - 1]));
}

QString TFEquipo::ArchivoInstantanea(const QString& textoLista)
{
    QString texto = BorrarEspacios(textoLista).left(15);
    if (texto.size() < 15)
        return QString();
    texto.remove(12, 1);
    texto.remove(7, 1);
    texto.remove(4, 1);
    if (!EsIdNumerico(texto) || texto.size() != 12)
        return QString();
    return CarpetaPrograma + RutaEquipo::Instantaneas + QLatin1Char('/') + RutaEquipo::PrefijoInstantanea + texto
           + QStringLiteral(".xml");
}

namespace {

// Fills a list grid with the snapshots of a folder, newest first, then one
// empty row; the file name goes into the second column when there is one.
void ListarInstantaneas(const QString& carpeta, TIxoStringGrid& grid)
{
    for (int fila = 0; fila < grid.RowCount(); ++fila)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, QString());
    grid.SetRowCount(1);
    const QFileInfoList archivos =
        QDir(carpeta).entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& archivo : archivos) {
        const int fila = grid.RowCount() - 1;
        grid.SetCells(0, fila, TFEquipo::TextoListaInstantanea(archivo.filePath()));
        grid.SetCells(1, fila, archivo.fileName());
        grid.SetRowCount(fila + 2);
    }
    grid.SortByColumn(0, false);
}

} // namespace

void TFEquipo::FicheroListaDiferencias()
{
    try {
        TIxoStringGrid lista(2, 1, 0, 0);
        lista.Encryption = false;
        ListarInstantaneas(CarpetaPrograma + RutaEquipo::Instantaneas, lista);
        lista.Filename = CarpetaPrograma + RutaEquipo::PlayersFilesList;
        lista.SaveToFile();
    } catch (...) {
    }
}

void TFEquipo::CompletarListaDiferencias(const QString& carpeta, TIxoStringGridView* grid)
{
    if (!QDir().mkpath(carpeta))
        ShowMessage(QStringLiteral("Error. Directory \"Players\" creation"));
    rellenandoLista_ = true;
    try {
        ListarInstantaneas(carpeta, grid->Grid());
        if (grid->Grid().RowCount() > 1)
            grid->SetRow(1);
    } catch (...) {
        rellenandoLista_ = false;
        throw;
    }
    rellenandoLista_ = false;
}

void TFEquipo::IxoStringGridDiferenciasClick(QObject*)
{
    try {
        const TIxoStringGrid& lista = IxoStringGridDiferencias->Grid();
        const QString texto = lista.Cells(lista.Col(), lista.Row());
        if (texto.isEmpty())
            return;
        const QString archivo = ArchivoInstantanea(texto);
        if (archivo.isEmpty() || !QFile::exists(archivo))
            return;
        const QString anterior = CarpetaPrograma + RutaEquipo::PlayersOldXml;
        CopiarArchivo(archivo, anterior);
        CambiosJugadores(CarpetaPrograma + RutaEquipo::PlayersXml, anterior, IxoStringGridJugadores);
        CompletarJugaVisible();
    } catch (...) {
    }
}
