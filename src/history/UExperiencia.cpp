/*
 * Estimates how close each player is to the next experience level: matches since the last recorded
 * rise are counted by type, weighted, summed and shown as a share of a chosen threshold. The grid
 * itself holds the intermediate results, so the filling steps run in a fixed order, each reading
 * columns written before it. Moving a slider updates its label, then saves the settings and
 * recomputes sum and share from the label texts. Row 0 holds the headings and the last row stays
 * blank, so loops over players run from 1 to RowCount - 2. While cargando_ is set, nothing is
 * saved or recomputed.
 */
#include "UExperiencia.h"

#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "history/UEquipoHistoria.h"
#include "platform/DecimalSeparator.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "foundation/UTablas.h"
#include "gui/Imagenes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

TFExperiencia* FExperiencia = nullptr;

namespace {

const QString kSeccion = QStringLiteral("Experiencia");

// Columns of the tab's grid.
namespace Col {
// Columns 0 to 4 have the same numbers as in the players table, because CompletarJugadores copies
// them by index.
constexpr int Dorsal = 0;
constexpr int Nombre = 1;
constexpr int Pais = 2;
constexpr int Bandera = 3;
constexpr int Edad = 4;
constexpr int Experiencia = 5;
constexpr int Liderazgo = 6;
constexpr int Subida = 7;
// The five count columns must stay adjacent and in the order of Pesos(): Suma adds 0 to 4 to this
// number and UltimaSubida subtracts it to find the matching weight.
constexpr int Amistosos = 8;
constexpr int Internacionales = 9;
constexpr int Liga = 10;
constexpr int Calificacion = 11;
constexpr int Copa = 12;
constexpr int Puntos = 13;
constexpr int Porcentaje = 14;
constexpr int UltimaSubida = 15;
constexpr int PlayerID = 16;
constexpr int Columnas = 17;
} // namespace Col

// The settings, their sliders' ranges and defaults.
struct Ajuste {
    // Key in the settings file; the same keys are read from the file of defaults.
    const char* clave;
    int maximo;
    int porDefecto;
};
// The order is that of the slider arrays in LeerIni, GuardarDatos and BitBtnRestaurarClick, which
// pair by index. The first value is in whole points; the other five are in tenths, so 10 means a
// weight of 1.0. The maxima repeat the slider ranges set in the constructor.
constexpr std::array<Ajuste, 6> kAjustes{{{"SubidaExperiencia", 50, 28},
                                          {"Amistoso", 25, 1},
                                          {"AmistosoInternacional", 25, 2},
                                          {"Liga", 25, 10},
                                          {"Calificacion", 25, 20},
                                          {"Copa", 25, 20}}};

// The count column of a match type; -1 for a type that counts nothing.
int ColumnaTipo(const QString& tipo)
{
    if (tipo == QLatin1String("4") || tipo == QLatin1String("5"))
        return Col::Amistosos;
    if (tipo == QLatin1String("8") || tipo == QLatin1String("9"))
        return Col::Internacionales;
    if (tipo == QLatin1String("1"))
        return Col::Liga;
    if (tipo == QLatin1String("2"))
        return Col::Calificacion;
    if (tipo == QLatin1String("3"))
        return Col::Copa;
    // Callers test for a negative column before using it, since it also serves to compute an array
    // index.
    return -1;
}

qint64 CuentaDeCelda(const QString& celda)
{
    // An empty or unreadable cell counts as 0, so a player's first match turns a blank cell into
    // 1.
    qint64 n = 0;
    return TextoAEntero(BorrarEspacios(celda), n) ? n : 0;
}

// Removes up to n leading blanks, never a digit.
QString Recortar(QString texto, int n)
{
    // Takes off no more blanks than there are: three blanks before "12" with n = 2 leave one, and
    // with n = 10 none.
    int quitar = 0;
    while (quitar < n && quitar < texto.size() && texto.at(quitar) == QLatin1Char(' '))
        ++quitar;
    return texto.mid(quitar);
}

// A table of another tab, read from its file into a work grid.
bool CargarTrabajo(TIxoStringGrid& grid, int columnas, const QString& ruta)
{
    // With no fixed rows or columns, a row number here is simply the row's place in the loaded
    // table.
    grid.SetColCount(columnas);
    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    grid.Encryption = false;
    return TFTablas::CargarTabla(grid, CarpetaPrograma + ruta);
}

// Sort direction of the header clicks: descending at start, kept between
// visits of the tab for the whole run.
bool gOrdenAscendente = false;

} // namespace

namespace TextosExperiencia {

QString Cuenta(qint64 n)
{
    // Drops the first six characters of the grouped text, the same for each count, so the figures
    // stay aligned in their narrow columns.
    return SepararMiles(QString::number(n)).mid(6);
}

QString Puntos(double puntos, int recorte)
{
    // The text ends in a digit, the separator and one decimal, so a blank that splits the whole
    // part from them sits four places from the end: in "1 2.5" that is index 1, and its removal
    // gives "12.5".
    QString texto = SepararMiles(FormatoFijo(puntos, 1));
    // The grouping blank put before the decimal part is taken out again.
    const qsizetype hueco = texto.size() - 4;
    if (hueco >= 0 && texto.at(hueco) == QLatin1Char(' '))
        texto.remove(hueco, 1);
    return Recortar(texto, recorte);
}

QString Porcentaje(double porcentaje)
{
    // The share is rounded to a whole number. The drawing code reads it back by removing the
    // blanks and one final character, so the suffix must keep a single visible sign at its end.
    return Recortar(SepararMiles(QString::number(RedondearEntero(porcentaje))), 10) + QStringLiteral(" %");
}

} // namespace TextosExperiencia

TFExperiencia::TFExperiencia(QWidget* parent) : QWidget(parent)
{
    // Starts with the headings and one blank row, the smallest state the player loops accept: with
    // two rows they run zero times.
    IxoStringGridExperiencia = new TIxoStringGridView(Col::Columnas, 2, 2, 1, this);
    IxoStringGridExperiencia->Grid().Encryption = false;
    IxoStringGridExperiencia->Grid().SortByFixedCol = true;
    // The settings lie in a band below the grid, so the grid has the tab's
    // whole width for its seventeen columns, none scrolled out of sight.
    Panel1 = new QWidget(this);
    Label1 = new QLabel(Panel1);
    // A long caption ("Puntos por nivel de experiencia") takes two lines
    // rather than losing its end.
    Label1->setWordWrap(true);
    TrackBarSubidaExperiencia = new QSlider(Qt::Horizontal, Panel1);
    TrackBarSubidaExperiencia->setRange(0, 50);
    TrackBarSubidaExperiencia->setTickInterval(5);
    TrackBarSubidaExperiencia->setTickPosition(QSlider::TicksBelow);
    LabelSubidaExperiencia = new QLabel(Panel1);
    GroupBox1 = new QGroupBox(Panel1);
    // Creates one weight's caption, slider and value label and stores them in the members through
    // the references. The slider counts tenths, so its 25 steps cover 0.0 to 2.5.
    auto peso = [this](QLabel*& titulo, QSlider*& barra, QLabel*& valor) {
        titulo = new QLabel(GroupBox1);
        barra = new QSlider(Qt::Horizontal, GroupBox1);
        barra->setRange(0, 25);
        barra->setSingleStep(1);
        valor = new QLabel(GroupBox1);
    };
    peso(Label2, TrackBarAmistoso, LabelAmistoso);
    peso(Label4, TrackBarAmistosoInternacional, LabelAmistosoInternacional);
    peso(Label6, TrackBarLiga, LabelLiga);
    peso(Label8, TrackBarCalificacion, LabelCalificacion);
    peso(Label10, TrackBarCopa, LabelCopa);
    BitBtnRestaurar = new QPushButton(Panel1);

    auto* pesos = new QGridLayout(GroupBox1);
    // Holds copies of the pointers, so the peso calls must come first.
    const std::array<std::tuple<QLabel*, QSlider*, QLabel*>, 5> filas{
        {{Label2, TrackBarAmistoso, LabelAmistoso},
         {Label4, TrackBarAmistosoInternacional, LabelAmistosoInternacional},
         {Label6, TrackBarLiga, LabelLiga},
         {Label8, TrackBarCalificacion, LabelCalificacion},
         {Label10, TrackBarCopa, LabelCopa}}};
    // The five weights side by side, each caption above its slider.
    int f = 0;
    for (const auto& [titulo, barra, valor] : filas) {
        titulo->setWordWrap(true);
        titulo->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        // Each weight takes two layout columns: the caption spans both, with the slider and its
        // value below. The third weight, f = 4, uses columns 4 and 5.
        pesos->addWidget(titulo, 0, f, 1, 2);
        pesos->addWidget(barra, 1, f);
        pesos->addWidget(valor, 1, f + 1);
        pesos->setColumnStretch(f, 1);
        f += 2;
    }
    auto* panel = new QHBoxLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    auto* umbral = new QGridLayout;
    umbral->addWidget(Label1, 0, 0, 1, 2);
    umbral->addWidget(TrackBarSubidaExperiencia, 1, 0);
    umbral->addWidget(LabelSubidaExperiencia, 1, 1);
    umbral->addWidget(BitBtnRestaurar, 2, 0, 1, 2);
    umbral->setRowStretch(3, 1);
    panel->addLayout(umbral, 1);
    panel->addWidget(GroupBox1, 4);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(AvisoSemanasEsperando(this));
    principal->addWidget(IxoStringGridExperiencia, 1);
    principal->addWidget(Panel1);

    // The signals are connected before FormCreate loads the settings, so loading does fire these
    // handlers; cargando_ is what keeps them from writing the settings back half loaded.
    connect(TrackBarSubidaExperiencia, &QSlider::valueChanged, this,
            [this] { EjecutarManejador([this] { TrackBarSubidaExperienciaChange(); }); });
    for (const auto& [titulo, barra, valor] : filas) {
        // Plain local copies, captured by value: the handlers live on after the loop and its
        // bindings are gone.
        QSlider* b = barra;
        QLabel* v = valor;
        connect(b, &QSlider::valueChanged, this, [this, b, v] { EjecutarManejador([this, b, v] { TrackBarPesoChange(b, v); }); });
    }
    AlPulsar(BitBtnRestaurar, [this] { BitBtnRestaurarClick(); });
    IxoStringGridExperiencia->OnClick = [this] { IxoStringGridExperienciaClick(); };
    IxoStringGridExperiencia->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        IxoStringGridExperienciaMouseUp(x, y);
    };
    IxoStringGridExperiencia->OnDrawCell = [this](QPainter& lienzo, int col, int row, const QRect& rect, QStyle::State) {
        const TIxoStringGrid& g = IxoStringGridExperiencia->Grid();
        // Headings and the blank last row keep the default painting.
        if (row < 1 || row > g.RowCount() - 2)
            return;
        const QString texto = g.Cells(col, row);
        // No colour (-1): the default painting stays.
        qint64 fondo = -1;
        // The current row is white under number and name and orange in the other columns, unless a
        // column rule below replaces it.
        if (row == g.Row())
            fondo = col <= Col::Nombre ? 0xFFFFFF : ColorNaranjaClaro;
        // These rules come after the current-row colour and win over it. An empty share cell is
        // the exception and keeps the row's colour.
        if (col == Col::Liderazgo)
            fondo = texto == TextoIdioma(QStringLiteral("General"), QStringLiteral("Skill7"), QStringLiteral("solid"))
                        ? 0xF0CAA6
                        : 0xF0FBFF;
        else if (col == Col::Puntos)
            fondo = ColorAzulClaro;
        else if (col == Col::Porcentaje && !texto.isEmpty()) {
            // "85 %" becomes "85%" and then 85, which is above 60 but not above 90, so it is
            // painted orange. The limits are exclusive: 30 still gets the palest colour and 31
            // turns yellow.
            const QString limpio = BorrarEspacios(texto);
            const int n = EnteroDeTexto(limpio.left(limpio.size() - 1), 0);
            fondo = n > 90 ? ColorRojoClaro : n > 60 ? ColorNaranjaClaro : n > 30 ? ColorAmarilloClaro : n > 0 ? 0xF0FBFF : 0xFFFFFF;
        }
        if (fondo >= 0)
            PintarCelda(lienzo, rect, quint32(fondo), texto);
        // Drawn after the background, which would otherwise cover the flag. The picture index
        // comes from the hidden country column.
        if (col == Col::Bandera)
            Imagenes().ImageListPaises.Draw(lienzo, rect.left() + 3, rect.top() + 3,
                                           EnteroDeTexto(g.Cells(Col::Pais, row), 0));
    };
    // Last, because it fills and reads the widgets made above.
    FormCreate();
}

TFExperiencia::~TFExperiencia()
{
    SoltarManejadores(this);
}

void TFExperiencia::FormCreate()
{
    // Setting the sliders fires their change handlers; the flag makes GuardarDatos return at once
    // until the grid is complete.
    cargando_ = true;
    LeerIni();
    // The order matters: the rises are matched to the names and levels of the player rows, and the
    // match counts start from the rise week found for each row.
    CompletarJugadores();
    CompletarSubidas();
    CompletarPartidos();
    IxoStringGridExperiencia->SetColWidths(Col::Pais, 0);
    IxoStringGridExperiencia->SetColWidths(Col::Subida, 38);
    for (int c = Col::Amistosos; c <= Col::Puntos; ++c)
        IxoStringGridExperiencia->SetColWidths(c, 44);
    // Shirt numbers, flags, ages, shares and ids are short: narrow columns
    // under headings of two lines keep every column in sight.
    for (const auto& [col, ancho] : {std::pair{Col::Dorsal, 22}, {Col::Bandera, 24}, {Col::Edad, 26},
                                     {Col::Experiencia, 56}, {Col::Liderazgo, 56}, {Col::Porcentaje, 36},
                                     {Col::UltimaSubida, 44}, {Col::PlayerID, 50}})
        IxoStringGridExperiencia->SetColWidths(col, ancho);
    // The grid has the tab's whole width; it asks for no minimum, so a
    // very long name scrolls the grid rather than the window.
    IxoStringGridExperiencia->SetLineasCabecera(2);
    // Despite its name this sorts any column of level names; here it puts the most experienced
    // players first.
    OrdenarPorLiderazgo(IxoStringGridExperiencia->Grid(), Col::Experiencia, false);
    LeerIdioma();
    // Suma needs the match counts and the weights, and Porcentaje needs the sums that Suma writes.
    Suma();
    Porcentaje();
    UltimaSubida();
    cargando_ = false;
}

void TFExperiencia::LeerIni()
{
    QSlider* const barras[] = {TrackBarSubidaExperiencia, TrackBarAmistoso, TrackBarAmistosoInternacional,
                               TrackBarLiga, TrackBarCalificacion, TrackBarCopa};
    for (std::size_t i = 0; i < kAjustes.size(); ++i) {
        // Without a settings object the built-in defaults apply.
        const int valor = IniPrograma ? IniPrograma->ReadInteger(kSeccion, QLatin1String(kAjustes[i].clave), kAjustes[i].porDefecto)
                                      : kAjustes[i].porDefecto;
        // A stored value outside the slider's range is brought back into it: 80 for the threshold
        // becomes 50.
        barras[i]->setValue(std::clamp(valor, 0, kAjustes[i].maximo));
    }
    // The labels show the positions even when a slider did not move.
    LabelSubidaExperiencia->setText(QString::number(TrackBarSubidaExperiencia->value()));
    // These texts are more than display: Pesos() takes the weights from them. A slider at 20 gives
    // 2.0.
    for (auto [barra, etiqueta] : {std::pair{TrackBarAmistoso, LabelAmistoso},
                                   std::pair{TrackBarAmistosoInternacional, LabelAmistosoInternacional},
                                   std::pair{TrackBarLiga, LabelLiga}, std::pair{TrackBarCalificacion, LabelCalificacion},
                                   std::pair{TrackBarCopa, LabelCopa}})
        etiqueta->setText(FormatoFijo(barra->value() / 10.0, 1));
}

void TFExperiencia::GuardarDatos()
{
    // Also skips the recomputation, which would work on a grid still being filled.
    if (cargando_)
        return;
    if (IniPrograma) {
        const QSlider* const barras[] = {TrackBarSubidaExperiencia, TrackBarAmistoso, TrackBarAmistosoInternacional,
                                         TrackBarLiga, TrackBarCalificacion, TrackBarCopa};
        for (std::size_t i = 0; i < kAjustes.size(); ++i)
            IniPrograma->WriteInteger(kSeccion, QLatin1String(kAjustes[i].clave), barras[i]->value());
        // UpdateFile is not called while there is no team, that is, with an empty id or "0".
        if (!IdEquipo.isEmpty() && IdEquipo != QLatin1String("0"))
            IniPrograma->UpdateFile();
    }
    // The share is computed from the sum cells, so the sum comes first.
    Suma();
    Porcentaje();
    IxoStringGridExperiencia->Invalidar();
}

void TFExperiencia::CompletarJugadores()
{
    TIxoStringGrid& g = IxoStringGridExperiencia->Grid();
    // Cut back to the headings and one blank row before loading, so a table that cannot be read
    // leaves an empty list and not the old players.
    g.SetRowCount(2);
    for (int c = 0; c < g.ColCount(); ++c)
        g.SetCells(c, 1, QString());
    TIxoStringGrid jugadores(51, 2, 0, 0);
    if (!CargarTrabajo(jugadores, 51, QStringLiteral("data/Players.dat")))
        return;
    for (int r = 1; r <= jugadores.RowCount() - 2; ++r) {
        // Each player is written into the blank last row and a new one is added after it, so the
        // grid ends in a blank row at every step.
        const int fila = g.RowCount() - 1;
        for (int c = 0; c <= Col::Edad; ++c)
            g.SetCells(c, fila, jugadores.Cells(c, r));
        int nivel = 0;
        // The level is the number in the first two characters of the cell. Outside 0 to 20 the
        // experience cell is not filled, and the check comes before the value is narrowed to
        // quint8.
        if (TextoAEntero(BorrarEspacios(jugadores.Cells(17, r).left(2)), nivel) && nivel >= 0 && nivel <= 20)
            g.SetCells(Col::Experiencia, fila, NombreNivel(quint8(nivel)));
        g.SetCells(Col::Liderazgo, fila, jugadores.Cells(37, r));
        g.SetCells(Col::PlayerID, fila, jugadores.Cells(46, r));
        g.SetRowCount(g.RowCount() + 1);
    }
}

void TFExperiencia::CompletarSubidas()
{
    TIxoStringGrid cambios(5, 2, 0, 0);
    if (!CargarTrabajo(cambios, 5, QStringLiteral("data/ChangesExperience.dat")))
        return;
    TIxoStringGrid& g = IxoStringGridExperiencia->Grid();
    for (int r = 1; r <= g.RowCount() - 2; ++r) {
        QString semana;
        QString nivel;
        // Looks through all records of this player, matched by name, and keeps the latest week
        // with the level reached then; their order in the file does not matter.
        for (int c = 1; c <= cambios.RowCount() - 2; ++c) {
            if (cambios.Cells(1, c) != g.Cells(Col::Nombre, r))
                continue;
            if (semana.isEmpty() || CompararTemporadaSemana(cambios.Cells(0, c), semana) > 0) {
                semana = cambios.Cells(0, c);
                nivel = cambios.Cells(4, c);
            }
        }
        // The rise is accepted only if it led to the level the player has now. Otherwise the cell
        // stays empty, and CompletarPartidos then sets no starting week.
        if (!semana.isEmpty() && nivel == g.Cells(Col::Experiencia, r))
            g.SetCells(Col::Subida, r, semana);
    }
}

void TFExperiencia::CompletarPartidos()
{
    TIxoStringGrid salida(18, 2, 0, 0);
    if (!CargarTrabajo(salida, 18, QStringLiteral("data/Output.dat")))
        return;
    const QString pais = PaisOpciones();
    TIxoStringGrid& g = IxoStringGridExperiencia->Grid();
    for (int r = 1; r <= g.RowCount() - 2; ++r) {
        std::vector<std::pair<QString, QString>> partidos; // date, type
        for (int s = 0; s <= salida.RowCount() - 2; ++s)
            if (salida.Cells(0, s) == g.Cells(Col::PlayerID, r))
                partidos.emplace_back(salida.Cells(2, s), salida.Cells(3, s));
        // Newest first, so the loop below can stop at the first match that is too old. The dates
        // are compared as text, which requires a form that sorts by time, with the year first.
        std::stable_sort(partidos.begin(), partidos.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        const QString ultima = g.Cells(Col::Subida, r);
        for (const auto& [fecha, tipo] : partidos) {
            // Inside the loop, so one failing date costs that match and not the player's remaining
            // ones.
            try {
                const QString semana = TemporadaSemanaHattrick(pais, fecha);
                // A match in the week of the rise itself no longer counts: after a rise in week 9,
                // counting starts with week 10. With no known rise, all the player's stored
                // matches are considered.
                if (!ultima.isEmpty() && CompararTemporadaSemana(semana, ultima) <= 0)
                    break;
                const int col = ColumnaTipo(tipo);
                // The cell is the counter, read back and raised by one for each match; a type
                // without a column changes nothing.
                if (col >= 0)
                    g.SetCells(col, r, TextosExperiencia::Cuenta(CuentaDeCelda(g.Cells(col, r)) + 1));
            } catch (const Exception&) {
                // A match whose date cannot be read is left out.
            }
        }
    }
}

std::array<double, 5> TFExperiencia::Pesos() const
{
    std::array<double, 5> pesos{};
    const QLabel* const etiquetas[] = {LabelAmistoso, LabelAmistosoInternacional, LabelLiga, LabelCalificacion, LabelCopa};
    // Text that does not read as a number gives a weight of 0, so that type adds nothing to the
    // sum.
    for (std::size_t i = 0; i < pesos.size(); ++i)
        pesos[i] = DecimalDeTexto(ComprobarDecimal(etiquetas[i]->text()), 0);
    return pesos;
}

void TFExperiencia::Suma()
{
    TIxoStringGrid& g = IxoStringGridExperiencia->Grid();
    const std::array<double, 5> pesos = Pesos();
    for (int r = 1; r <= g.RowCount() - 2; ++r) {
        // With the default weights, 3 friendlies, 4 league matches and 1 cup match give 3 x 0.1 +
        // 4 x 1.0 + 1 x 2.0 = 6.3.
        double puntos = 0;
        for (int i = 0; i < 5; ++i)
            puntos += double(CuentaDeCelda(g.Cells(Col::Amistosos + i, r))) * pesos[size_t(i)];
        g.SetCells(Col::Puntos, r, TextosExperiencia::Puntos(puntos, 6));
    }
}

void TFExperiencia::Porcentaje()
{
    TIxoStringGrid& g = IxoStringGridExperiencia->Grid();
    const double umbral = DecimalDeTexto(LabelSubidaExperiencia->text(), 0);
    // A threshold of 0 leaves every share as it was.
    if (umbral == 0)
        return;
    for (int r = 1; r <= g.RowCount() - 2; ++r) {
        // Takes the sum as shown, with its one decimal. 21 points against a threshold of 28 give
        // 75 %; the share is not capped at 100.
        const double puntos = DecimalDeTexto(BorrarEspacios(g.Cells(Col::Puntos, r)), 0);
        g.SetCells(Col::Porcentaje, r, TextosExperiencia::Porcentaje(puntos * 100 / umbral));
    }
}

void TFExperiencia::UltimaSubida()
{
    TIxoStringGrid cambios(5, 2, 0, 0);
    if (!CargarTrabajo(cambios, 5, QStringLiteral("data/ChangesExperience.dat")))
        return;
    TIxoStringGrid salida(18, 2, 0, 0);
    if (!CargarTrabajo(salida, 18, QStringLiteral("data/Output.dat")) || salida.RowCount() < 2)
        return;
    const QString pais = PaisOpciones();
    const std::array<double, 5> pesos = Pesos();
    TIxoStringGrid& g = IxoStringGridExperiencia->Grid();
    for (int r = 1; r <= g.RowCount() - 2; ++r) {
        // Without an accepted last rise there is no period to measure, and the cell stays empty.
        if (g.Cells(Col::Subida, r).isEmpty())
            continue;
        QString ultima;
        QString anterior;
        // The first two records of the player in the file are taken as the last rise and the one
        // before it, so the table must list the newest first.
        for (int c = 1; c <= cambios.RowCount() - 2 && anterior.isEmpty(); ++c) {
            if (cambios.Cells(1, c) != g.Cells(Col::Nombre, r))
                continue;
            (ultima.isEmpty() ? ultima : anterior) = cambios.Cells(0, c);
        }
        // A single recorded rise has no earlier one to count from.
        if (anterior.isEmpty())
            continue;
        std::array<qint64, 5> cuentas{};
        // Goes from the end of the table upwards and stops at the first match before the earlier
        // rise, so in this direction a player's matches must go back in time.
        for (int s = salida.RowCount() - 1; s >= 0; --s) {
            if (salida.Cells(0, s) != g.Cells(Col::PlayerID, r))
                continue;
            try {
                const QString semana = TemporadaSemanaHattrick(pais, salida.Cells(2, s));
                // The period includes the week of the earlier rise and excludes that of the last:
                // for rises in weeks 4 and 9, weeks 4 to 8 count.
                if (CompararTemporadaSemana(semana, ultima) >= 0)
                    continue;
                if (CompararTemporadaSemana(semana, anterior) < 0)
                    break;
                const int col = ColumnaTipo(salida.Cells(3, s));
                // The column number minus the first count column gives the index of the weight, 0
                // to 4.
                if (col >= 0)
                    ++cuentas[size_t(col - Col::Amistosos)];
            } catch (const Exception&) {
            }
        }
        double puntos = 0;
        for (std::size_t i = 0; i < cuentas.size(); ++i)
            puntos += double(cuentas[i]) * pesos[i];
        g.SetCells(Col::UltimaSubida, r, TextosExperiencia::Puntos(puntos, 3));
    }
}

void TFExperiencia::OrdenarPorLiderazgo(TIxoStringGrid& grid, int columna, bool ascendente)
{
    for (int r = 1; r <= grid.RowCount() - 2; ++r) {
        // Level names do not sort by rank, so each cell gets a two-digit key in front for the
        // sort: level 7 becomes "07". A text without a known level gets "99" and falls beyond
        // level 20.
        QString prefijo = QStringLiteral("99");
        for (int n = 0; n <= 20; ++n) {
            const QString nivel = TextoIdioma(QStringLiteral("General"), QStringLiteral("Skill") + QString::number(n));
            if (!nivel.isEmpty() && grid.Cells(columna, r).contains(nivel)) {
                prefijo = RellenarCeros(QString::number(n), 2);
                break;
            }
        }
        grid.SetCells(columna, r, prefijo + grid.Cells(columna, r));
    }
    grid.SortByColumn(columna, ascendente);
    // Takes the key off again; this works because it is two characters long for every row, "99"
    // included.
    for (int r = 1; r <= grid.RowCount() - 2; ++r)
        grid.SetCells(columna, r, grid.Cells(columna, r).mid(2));
}

void TFExperiencia::OrdenarPorPlayerID(TIxoStringGrid& grid, int columna, bool ascendente)
{
    // As numbers, the texts kept as they are (their right alignment too);
    // the blank last row stays last.
    const int ultima = grid.RowCount() - 2;
    // Fewer than two players leave nothing to sort.
    if (ultima < 2)
        return;
    std::vector<std::vector<QString>> filas;
    // Whole rows are copied out, sorted and written back, so a player's cells move together.
    for (int r = 1; r <= ultima; ++r)
        filas.push_back(grid.Rows(r));
    const auto valor = [columna](const std::vector<QString>& fila) {
        // Reads the number at the start of the text and stops at the first other sign: "75 %"
        // loses its blank and yields 75.
        const QString texto = BorrarEspacios(fila[size_t(columna)]);
        qsizetype fin = 0;
        while (fin < texto.size() && (texto.at(fin).isDigit() || texto.at(fin) == QLatin1Char('-')
                                      || texto.at(fin) == SeparadorDecimal()))
            ++fin;
        // A cell without a number gets a value below any real one, so it comes first in ascending
        // order and last in descending.
        return DecimalDeTexto(texto.left(fin), -1e300);
    };
    // Stable, so players with equal values keep the order of the previous sort.
    std::stable_sort(filas.begin(), filas.end(), [&](const auto& a, const auto& b) {
        return ascendente ? valor(a) < valor(b) : valor(a) > valor(b);
    });
    for (int r = 1; r <= ultima; ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, r, filas[size_t(r - 1)][size_t(c)]);
}

void TFExperiencia::TrackBarSubidaExperienciaChange()
{
    // The label goes first: Porcentaje, reached through GuardarDatos, takes the threshold from its
    // text.
    LabelSubidaExperiencia->setText(QString::number(TrackBarSubidaExperiencia->value()));
    GuardarDatos();
}

void TFExperiencia::TrackBarPesoChange(QSlider* barra, QLabel* etiqueta)
{
    // Set before saving, because the sum is computed from this text and not from the slider.
    etiqueta->setText(FormatoFijo(barra->value() / 10.0, 1));
    GuardarDatos();
}

void TFExperiencia::BitBtnRestaurarClick()
{
    // Each slider that moves fires its handler, which still updates the label; the flag holds back
    // the saves, so the restored settings are written once, together.
    cargando_ = true;
    {
        const IniFile defectos(CarpetaPrograma + Ruta::Defaults);
        QSlider* const barras[] = {TrackBarSubidaExperiencia, TrackBarAmistoso, TrackBarAmistosoInternacional,
                                   TrackBarLiga, TrackBarCalificacion, TrackBarCopa};
        for (std::size_t i = 0; i < kAjustes.size(); ++i)
            barras[i]->setValue(std::clamp(
                defectos.ReadInteger(kSeccion, QLatin1String(kAjustes[i].clave), kAjustes[i].porDefecto), 0,
                kAjustes[i].maximo));
    }
    cargando_ = false;
    // Must follow the reset of the flag, or it would return without doing anything.
    GuardarDatos();
}

void TFExperiencia::IxoStringGridExperienciaClick()
{
    // The colour of the current row spans its cells, so both the row left and the row entered need
    // a repaint.
    IxoStringGridExperiencia->Invalidar();
}

void TFExperiencia::IxoStringGridExperienciaMouseUp(int x, int y)
{
    int col = -1;
    int row = -1;
    IxoStringGridExperiencia->MouseToCell(x, y, col, row);
    TIxoStringGrid& g = IxoStringGridExperiencia->Grid();
    if (row == 0) {
        // The flag, the last rise and the five match counts are not sortable.
        static constexpr int kOrdenables[] = {0, 1, 4, 5, 6, 13, 14, 15, 16};
        if (std::find(std::begin(kOrdenables), std::end(kOrdenables), col) == std::end(kOrdenables))
            return;
        // The selection goes to the first row, since the sort moves players to other rows.
        IxoStringGridExperiencia->SetRow(1);
        // Level names sort by rank and numeric columns by value; of the sortable columns only the
        // name is left for the plain text sort.
        if (col == Col::Experiencia || col == Col::Liderazgo)
            OrdenarPorLiderazgo(g, col, gOrdenAscendente);
        else if (col == Col::Dorsal || col == Col::Edad || col >= Col::Puntos)
            OrdenarPorPlayerID(g, col, gOrdenAscendente);
        else
            g.SortByColumn(col, gOrdenAscendente);
        // One direction serves all columns, so the next heading click sorts the other way even on
        // a different column.
        gOrdenAscendente = !gOrdenAscendente;
        GuardarDatos();
        IxoStringGridExperiencia->Invalidar();
    } else if (row >= 1 && (col == 0 || col == 1) && !g.Cells(Col::Nombre, row).isEmpty()) {
        // A click on the number or the name selects the player by moving the current cell to the
        // flag column of that row.
        g.SetCurrentCell(Col::Bandera, row);
        IxoStringGridExperiencia->SetRow(row);
        IxoStringGridExperiencia->SetCol(Col::Bandera);
    }
}

void TFExperiencia::LeerIdioma()
{
    const QString general = QStringLiteral("General");
    const QString team = QStringLiteral("Team");
    Label1->setText(TextoIdioma(general, QStringLiteral("LabelExperienceUp")));
    GroupBox1->setTitle(TextoIdioma(general, QStringLiteral("LabelMatchValue")));
    Label2->setText(TextoIdioma(general, QStringLiteral("LabelFriendly")));
    Label4->setText(TextoIdioma(general, QStringLiteral("LabelInternationalFriendly")));
    Label6->setText(TextoIdioma(general, QStringLiteral("MatchType1")));
    Label8->setText(TextoIdioma(general, QStringLiteral("MatchType2")));
    Label10->setText(TextoIdioma(general, QStringLiteral("MatchType3")));
    BitBtnRestaurar->setText(TextoIdioma(QStringLiteral("Options"), QStringLiteral("ButtonRestore"), QStringLiteral("Restore")));
    // Only row 0 is written, so this can run with players already in the grid.
    TIxoStringGrid& g = IxoStringGridExperiencia->Grid();
    // The match columns use the same language keys as the weight captions, so a slider and its
    // column carry the same name. The hidden country column needs no heading.
    const std::pair<int, QString> cabeceras[] = {
        {Col::Nombre, TextoIdioma(team, QStringLiteral("StringGrid1"))},
        {Col::Bandera, TextoIdioma(team, QStringLiteral("StringGrid3"))},
        {Col::Edad, TextoIdioma(team, QStringLiteral("StringGrid4"))},
        {Col::Experiencia, TextoIdioma(QStringLiteral("Main"), QStringLiteral("TabExperience"))},
        {Col::Liderazgo, TextoIdioma(team, QStringLiteral("StringGrid37"))},
        {Col::Subida, TextoIdioma(QStringLiteral("Training"), QStringLiteral("StringGrid24"))},
        {Col::Amistosos, TextoIdioma(general, QStringLiteral("LabelFriendly"))},
        {Col::Internacionales, TextoIdioma(general, QStringLiteral("LabelInternationalFriendly"))},
        {Col::Liga, TextoIdioma(general, QStringLiteral("MatchType1"))},
        {Col::Calificacion, TextoIdioma(general, QStringLiteral("MatchType2"))},
        {Col::Copa, TextoIdioma(general, QStringLiteral("MatchType3"))},
        {Col::Puntos, TextoIdioma(general, QStringLiteral("Sum"))},
        {Col::Porcentaje, QStringLiteral("    %")},
        {Col::UltimaSubida, TextoIdioma(general, QStringLiteral("LastSum"))},
        {Col::PlayerID, TextoIdioma(team, QStringLiteral("StringGrid46"))},
    };
    for (const auto& [col, texto] : cabeceras)
        g.SetCells(col, 0, texto);
}
