/*
 * Shows the club's arena and the attendance of its home matches, and adds new matches to the
 * stored tables. Construction builds the controls, loads both tables, puts the texts in the
 * current language, and then works out the weather averages and reads the arena and fan documents.
 * IncluirNuevoPartido depends on that state: the arena read earlier tells it whether a match can
 * be recorded, the supporters box gives one of the row's figures, and the load state of each table
 * decides whether it takes a row. Adding a row changes only the table in memory, so GuardarDatos
 * has to be called afterwards to keep it.
 */
#include "UEstadio.h"

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "foundation/UTraduccion.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"
#include "history/UEquipoHistoria.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

TFEstadio* FEstadio = nullptr;
bool OrdenAscendenteEstadio = false;

namespace {

// Sections of the language file that the lookups below use most.
const QString kArena = QStringLiteral("Arena");
const QString kGeneral = QStringLiteral("General");

// Shortens the language lookups: the key is a plain literal, and porDefecto is handed on as the
// fallback text, empty unless given.
QString Texto(const QString& seccion, const char* clave, const QString& porDefecto = QString())
{
    return TextoIdioma(seccion, QLatin1String(clave), porDefecto);
}

} // namespace

// The controls must exist first, because FormCreate loads tables into them, writes their texts and
// reads the chosen option.
TFEstadio::TFEstadio(QWidget* parent) : QWidget(parent)
{
    CrearControles();
    FormCreate();
}

// The handlers are released here, while this object's members are still alive; Qt deletes the
// child widgets later, in the base class destructor.
TFEstadio::~TFEstadio()
{
    SoltarManejadores(this);
}

void TFEstadio::CrearControles()
{
    auto* exterior = new QVBoxLayout(this);
    AvisoTablas = AvisoTablasNoLeidas(this);
    exterior->addWidget(AvisoTablas);
    AvisoDocumento = AvisoTablasNoLeidas(this);
    // Both notices come from the same helper, so this one gets an object name of its own to be
    // told apart from the table notice.
    AvisoDocumento->setObjectName(QStringLiteral("AvisoDocumentoNoLeido"));
    exterior->addWidget(AvisoDocumento);
    exterior->addWidget(AvisoSemanasEsperando(this));
    auto* raiz = new QHBoxLayout;
    exterior->addLayout(raiz, 1);
    auto* izquierda = new QVBoxLayout;
    raiz->addLayout(izquierda);

    LabelArenaName = EtiquetaPlana(this, QStringLiteral("-"));
    QFont grande = LabelArenaName->font();
    grande.setBold(true);
    // The size is relative to the inherited font, so the arena name follows the application's
    // font: 10 points become 13.
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    LabelArenaName->setFont(grande);
    LabelRegionName = EtiquetaPlana(this, QStringLiteral("-"));
    LabelEnConstruccion = EtiquetaPlana(this);
    LabelEnConstruccion->setVisible(false);
    izquierda->addWidget(LabelArenaName);
    izquierda->addWidget(LabelRegionName);
    izquierda->addWidget(LabelEnConstruccion);

    GroupBox1 = new QGroupBox(this);
    auto* asientos = new QGridLayout(GroupBox1);
    // Rows 0 to 3 are the seat types and row 4 is the total, which has a count but no percentage;
    // hence the test on i and the smaller LabelPorcentajes array.
    for (int i = 0; i < 5; ++i) {
        CaptionAsientos[size_t(i)] = EtiquetaPlana(GroupBox1);
        LabelAsientos[size_t(i)] = EtiquetaPlana(GroupBox1, QStringLiteral("0"));
        LabelAsientos[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        asientos->addWidget(CaptionAsientos[size_t(i)], i, 0);
        asientos->addWidget(LabelAsientos[size_t(i)], i, 1);
        if (i < 4) {
            LabelPorcentajes[size_t(i)] = EtiquetaPlana(GroupBox1, QStringLiteral("0"));
            LabelPorcentajes[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            asientos->addWidget(LabelPorcentajes[size_t(i)], i, 2);
            asientos->addWidget(EtiquetaPlana(GroupBox1, QStringLiteral("%")), i, 3);
        }
    }
    Label11 = EtiquetaPlana(GroupBox1);
    Label12 = EtiquetaPlana(GroupBox1, QStringLiteral("-"));
    asientos->addWidget(Label11, 5, 0);
    asientos->addWidget(Label12, 5, 1);
    izquierda->addWidget(GroupBox1);

    auto* cifras = new QGridLayout;
    Label21 = EtiquetaPlana(this);
    Label23 = EtiquetaPlana(this, QStringLiteral("0"));
    Label22 = EtiquetaPlana(this);
    Label24 = EtiquetaPlana(this, QStringLiteral("0"));
    // palette() gives a constant reference, so the colour is changed in a copy and the copy is set
    // back on the label.
    QPalette rojo = Label23->palette();
    rojo.setColor(QPalette::WindowText, Qt::red);
    Label23->setPalette(rojo);
    QPalette verde = Label24->palette();
    verde.setColor(QPalette::WindowText, ColorDesdeBGR(ColorVerdeOscuro));
    Label24->setPalette(verde);
    LabelLSocios = EtiquetaPlana(this);
    EditSocios = new QLineEdit(this);
    // Disabled because it only displays the figure of the fans document. Its text is also what
    // IncluirNuevoPartido passes on as the number of supporters.
    EditSocios->setEnabled(false);
    cifras->addWidget(Label21, 0, 0);
    cifras->addWidget(Label23, 0, 1);
    cifras->addWidget(Label22, 1, 0);
    cifras->addWidget(Label24, 1, 1);
    cifras->addWidget(LabelLSocios, 2, 0);
    cifras->addWidget(EditSocios, 2, 1);
    izquierda->addLayout(cifras);

    RadioGroupPartidosClima = new QGroupBox(this);
    auto* opciones = new QHBoxLayout(RadioGroupPartidosClima);
    BotonesClima = new QButtonGroup(RadioGroupPartidosClima);
    for (int i = 0; i < 3; ++i) {
        auto* boton = new QRadioButton(RadioGroupPartidosClima);
        // The id given here is the value ItemClima returns: 0 for competition matches, 1 for the
        // other matches, 2 for both. LeerIdioma titles the buttons by the same ids.
        BotonesClima->addButton(boton, i);
        opciones->addWidget(boton);
    }
    // idClicked comes from a user's click and not from setChecked, so SetItemClima has to call the
    // handler itself.
    connect(BotonesClima, &QButtonGroup::idClicked, this,
            [this](int) { EjecutarManejador([this] { RadioGroupPartidosClimaClick(); }); });
    izquierda->addWidget(RadioGroupPartidosClima);
    CheckBoxExcluir100 = new QCheckBox(this);
    // The handler attached next reads the weather grid and both match tables, which are created
    // further down, so it must not run while the controls are being built.
    CheckBoxExcluir100->setChecked(true);
    AlPulsarCasilla(CheckBoxExcluir100, [this] { RadioGroupPartidosClimaClick(); });
    izquierda->addWidget(CheckBoxExcluir100);
    // One heading row and one heading column around four weathers (columns) by four seat types
    // (rows).
    IxoStringGridEstadioClima = new TIxoStringGridView(5, 5, 0, 0, this);
    IxoStringGridEstadioClima->Grid().Encryption = false;
    IxoStringGridEstadioClima->SetSoloLectura(true);
    IxoStringGridEstadioClima->setShowGrid(false);
    IxoStringGridEstadioClima->SetColWidths(0, 106);
    for (int c = 1; c < 5; ++c)
        IxoStringGridEstadioClima->SetColWidths(c, 64);
    // The headings of columns 1 to 4 are pictures 0 to 3 of the weather list, hence col - 1. The
    // corner cell keeps its text.
    IxoStringGridEstadioClima->OnDrawCell = [](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
        if (row == 0 && col >= 1)
            Imagenes().ImageListWeather.Draw(canvas, rect.left() + 10, rect.top() + 2, col - 1);
    };
    // The table is only read, never scrolled: it is given the room of all
    // its columns and rows.
    IxoStringGridEstadioClima->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    IxoStringGridEstadioClima->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    izquierda->addWidget(IxoStringGridEstadioClima);
    auto* cuentas = new QHBoxLayout;
    Label27 = EtiquetaPlana(this);
    cuentas->addWidget(Label27);
    // Iterates by reference so that the new labels land in the member array; index t belongs to
    // weather t, the grid's column t + 1.
    for (auto& etiqueta : LabelPartidosClima) {
        etiqueta = EtiquetaPlana(this);
        cuentas->addWidget(etiqueta);
    }
    izquierda->addLayout(cuentas);
    izquierda->addStretch(1);

    auto* derecha = new QVBoxLayout;
    raiz->addLayout(derecha, 1);
    // Builds one attendance table with its title. The title is taken as a reference to the pointer
    // so that the member itself is set, and the view is returned for the caller to store.
    const auto tabla = [&](QLabel*& titulo) {
        titulo = EtiquetaPlana(this);
        auto* vista = new TIxoStringGridView(ColEstadio::Columnas, 2, 0, 1, this);
        vista->Grid().Encryption = false;
        vista->SetRowSelect(true);
        // The handlers capture vista by value: it is a local of this lambda, gone by the time they
        // run.
        vista->OnDrawCell = [this, vista](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
            PintarPartidos(vista, canvas, col, row, rect);
        };
        // The current row's highlight is painted by hand in PintarPartidos, so a click asks for
        // the whole view to be drawn again; otherwise the row left behind could keep its colour.
        vista->OnClick = [vista] { vista->Invalidar(); };
        vista->OnMouseUp = [this, vista](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            IxoStringGridArena1MouseUp(vista, x, y);
        };
        derecha->addWidget(titulo);
        derecha->addWidget(vista, 1);
        return vista;
    };
    IxoStringGridArena1 = tabla(Label25);
    IxoStringGridArena2 = tabla(Label26);
}

// The tables are loaded before LeerIdioma, which writes their heading row and translates the moods
// stored in them, and before SetItemClima, which averages their matches.
void TFEstadio::FormCreate()
{
    QStringList noLeidas;
    QList<QWidget*> apagadas;
    for (TIxoStringGridView* vista : {IxoStringGridArena1, IxoStringGridArena2}) {
        // A table that cannot be read is named by the tab's notice and never saved.
        const QString& ruta = vista == IxoStringGridArena1 ? RutaEstadio::Oficiales : RutaEstadio::Otros;
        tablas_.CargarConAvisoEnPestana(vista->Grid(), ruta);
        if (TFTablas::TablaNoLeida(vista->Grid(), ruta)) {
            noLeidas << ruta;
            apagadas << vista;
        }
        // Columns of zero width are hidden but still hold data: PintarPartidos takes the row's
        // colour from Tipo and the weather picture from Clima.
        for (int c : {ColEstadio::Semana, ColEstadio::Tipo, ColEstadio::Clima})
            vista->SetColWidths(c, 0);
        const std::pair<int, int> anchos[] = {{3, 165}, {7, 55}, {8, 75}, {9, 50}, {10, 50}, {11, 25}, {12, 50}, {13, 50},
                                              {14, 50}, {15, 50}, {16, 31}, {17, 31}, {18, 31}, {19, 31}, {20, 65},
                                              {1, 63}, {4, 37}, {6, 28}};
        for (const auto& [col, ancho] : anchos)
            vista->SetColWidths(col, ancho);
    }
    // Said lastingly; the unread table's view is turned off, so it is not
    // sorted either (only the download adds matches, and never to it).
    MostrarAvisoTablasNoLeidas(AvisoTablas, noLeidas, apagadas);
    // The tables are already loaded here, so a failure in texts, averages or documents is reported
    // and leaves the tab open with what was filled.
    try {
        LeerIdioma();
        SetItemClima(0);
        CompletarDatosEstadio();
    } catch (const std::exception& e) {
        MostrarError(QStringLiteral("Error. EstadioFormCreate. ") + QString::fromStdString(e.what()));
    }
}

// Gives -1 when no button is checked; RadioGroupPartidosClimaClick treats that like 0, competition
// matches.
int TFEstadio::ItemClima() const
{
    return BotonesClima->checkedId();
}

// An item without a button leaves the choice as it was, but the averages are worked out again all
// the same.
void TFEstadio::SetItemClima(int item)
{
    if (QAbstractButton* boton = BotonesClima->button(item))
        boton->setChecked(true);
    RadioGroupPartidosClimaClick();
}

void TFEstadio::CompletarDatosEstadio()
{
    // Lowered first, so that leaving through the catch or with unusable seats ends in false. It is
    // raised only together with the copy into estadio_.
    estadioLeido_ = false;
    bool asientos = false;
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + RutaEstadio::Documento);
        TDatosEstadio datos;
        // The result tells whether the seats could be read. The names are shown whatever it is, so
        // a document with bad seats still names the arena.
        asientos = LeerDatosEstadio(documento.DocumentElement().Child(QStringLiteral("Arena")), datos);
        LabelArenaName->setText(datos.nombre);
        LabelRegionName->setText(datos.liga + QStringLiteral("  -  ") + datos.region);
        if (!datos.expansion.isEmpty()) {
            LabelEnConstruccion->setText(Texto(kArena, "Building") + QStringLiteral("   ") + datos.expansion);
            LabelEnConstruccion->setVisible(true);
        }
        // The test on the total keeps the division below from dividing by zero. A share is seats *
        // 100 / total: 12000 of 48000 seats is 25.
        if (asientos && datos.total > 0) {
            for (size_t i = 0; i < 4; ++i) {
                LabelAsientos[i]->setText(SepararMiles(QString::number(datos.asientos[i])).trimmed());
                LabelPorcentajes[i]->setText(FormatoFijo(double(datos.asientos[i]) * 100 / double(datos.total), 1, 12));
            }
            LabelAsientos[4]->setText(SepararMiles(QString::number(datos.total)).trimmed());
            Label12->setText(datos.reconstruido);
            Label23->setText(MonedaUsuario(QString::number(datos.CosteSemanal())).trimmed());
            Label24->setText(MonedaUsuario(QString::number(datos.IngresoLleno())).trimmed());
            // Replaced only by a complete reading, so estadio_ never holds seats that failed the
            // checks above.
            estadio_ = datos;
            estadioLeido_ = true;
        }
    } catch (...) {
        // Without the arena document no match is taken for a home match.
    }
    // A document that is there but cannot serve (not XML, seats missing or
    // beyond any arena) is said so, not shown as an empty arena.
    AvisoDocumento->setVisible(!asientos && QFile::exists(CarpetaPrograma + RutaEstadio::Documento));
    // Read in a block of its own: without the fans document the arena stays valid and the box
    // simply keeps the text it had.
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + RutaEstadio::Aficionados);
        EditSocios->setText(documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("Members")).Text());
    } catch (...) {
    }
}

// Works in three steps: decides whether the arena is known, reads the match's two documents, and
// has FilaPartidoEstadio make the row. Most refusals return quietly; the exception is for a home
// match that cannot be recorded because the arena document is unreadable.
void TFEstadio::IncluirNuevoPartido(const QString& idPartido, const QString& animoAficionados)
{
    const QString equipo = Ajustes().TeamID;
    // Both ids become parts of file paths below, so anything that is not a number is turned away
    // first.
    if (!EsIdNumerico(idPartido) || !EsIdNumerico(equipo))
        return;
    // Tells apart two reasons for having no arena. Without a document there is nothing to record
    // against and the method returns; with a document that could not be used it goes on, to find
    // out whether the match was at home.
    const bool documentoIlegible = !estadioLeido_ && QFile::exists(CarpetaPrograma + RutaEstadio::Documento);
    if (!estadioLeido_ && !documentoIlegible)
        return;
    const QString carpeta = CarpetaPrograma + QStringLiteral("data/Xml/") + equipo + QStringLiteral("/Matches/");
    XmlDocument alineacion;
    XmlDocument detalles;
    try {
        // Both documents are needed: if either fails to load, the match is left out.
        alineacion.LoadFromFile(carpeta + QStringLiteral("Lineup/") + idPartido + QLatin1Char('_') + equipo + QStringLiteral(".xml"));
        detalles.LoadFromFile(carpeta + QStringLiteral("Details/") + idPartido + QStringLiteral(".xml"));
    } catch (...) {
        return;
    }
    // An arena document that is there but cannot be read gives no capacity
    // and no arena to recognise a home match by: the club's home match is
    // not recorded, and the download says so instead of passing it by.
    if (documentoIlegible) {
        // Compares the home team's id with the club's, since the arena cannot be used to recognise
        // the match here. The exception carries the notice's text, which LeerIdioma set during
        // construction.
        const XmlNode local = detalles.DocumentElement().Child(QStringLiteral("Match")).Child(QStringLiteral("HomeTeam"));
        if (local.Child(QStringLiteral("HomeTeamID")).Text().trimmed() == equipo)
            throw Exception(AvisoDocumento->text());
        return;
    }
    TPartidoEstadio partido;
    // Returns false when the documents give no row to record; partido is used only after a true
    // result.
    if (!FilaPartidoEstadio(alineacion.DocumentElement(), detalles.DocumentElement(), estadio_, EditSocios->text(),
                            animoAficionados, Ajustes().Pais, partido))
        return;
    // The match's own kind picks the table: competition matches go to the first, the others to the
    // second.
    TIxoStringGrid& tabla = (partido.oficial ? IxoStringGridArena1 : IxoStringGridArena2)->Grid();
    // A table that was not read takes no match: it could not be saved.
    if (tablas_.Cargada(tabla))
        AnadirPartidoEstadio(tabla, partido.fila);
}

// Leaves estadioLeido_ as it is, so matches are still recorded after this call, only without seat
// numbers.
void TFEstadio::OlvidarAsientos()
{
    estadio_.asientos = {};
    estadio_.total = 0;
}

// The tables are saved one after the other, so an exception from the first leaves the second
// unsaved.
void TFEstadio::GuardarDatos()
{
    tablas_.Guardar(IxoStringGridArena1->Grid());
    tablas_.Guardar(IxoStringGridArena2->Grid());
}

// Refills the weather grid from the match tables in memory, for the chosen kind of match and the
// state of the exclusion box. It changes neither match table.
void TFEstadio::RadioGroupPartidosClimaClick()
{
    TIxoStringGrid& g = IxoStringGridEstadioClima->Grid();
    // Cleared first because a weather without matches is skipped below and would otherwise keep
    // the averages of the previous choice.
    for (int r = 1; r < 5; ++r)
        for (int c = 1; c < 5; ++c)
            g.SetCells(c, r, QString());
    const TIxoStringGrid* oficiales = &IxoStringGridArena1->Grid();
    const TIxoStringGrid* otros = &IxoStringGridArena2->Grid();
    const bool excluir = CheckBoxExcluir100->isChecked();
    const int item = ItemClima();
    // Item 2 averages over both tables together, which is not the mean of their two averages.
    // Whatever is neither 1 nor 2 means competition matches.
    const TClimaEstadio clima = item == 1   ? AsistenciaPorClima({otros}, excluir)
                                : item == 2 ? AsistenciaPorClima({oficiales, otros}, excluir)
                                            : AsistenciaPorClima({oficiales}, excluir);
    for (int t = 0; t < 4; ++t) {
        // A weather without matches has no average, so its column stays blank instead of showing
        // zeros. Weather t goes to column t + 1 and seat type s to row s + 1, past the headings.
        if (clima.partidos[size_t(t)] > 0)
            for (int s = 0; s < 4; ++s)
                g.SetCells(t + 1, s + 1, QStringLiteral("    ") + FormatoFijo(clima.media[size_t(t)][size_t(s)], 2, 12));
        const QString cuenta = TextoPartidosClima(clima, t);
        if (!cuenta.isEmpty())
            LabelPartidosClima[size_t(t)]->setText(cuenta);
    }
}

// Sorts a table when its heading is clicked on the date, sold or occupancy column; clicks on rows
// or other headings do nothing.
void TFEstadio::IxoStringGridArena1MouseUp(TIxoStringGridView* vista, int x, int y)
{
    try {
        int col = -1, row = -1;
        vista->MouseToCell(x, y, col, row);
        if (row != 0 || (col != ColEstadio::Fecha && col != ColEstadio::Vendidas && col != ColEstadio::Ocupacion))
            return;
        // Turned before sorting, so the first heading click of a run sorts ascending. Both tables
        // share the direction: a click on one also turns the next sort of the other.
        OrdenAscendenteEstadio = !OrdenAscendenteEstadio;
        vista->Grid().SortByColumn(col, OrdenAscendenteEstadio);
    } catch (...) {
    }
}

// Paints over the cell the view draws. The current row is coloured first and the column rules come
// after, so a match type's colour or the red of the occupancy column wins over the highlight.
void TFEstadio::PintarPartidos(TIxoStringGridView* vista, QPainter& canvas, int col, int row, const QRect& rect)
{
    const TIxoStringGrid& g = vista->Grid();
    // The heading and the last row are left alone. A table of only two rows therefore has nothing
    // to paint.
    if (row <= 0 || row >= g.RowCount() - 1)
        return;
    const QString texto = g.Cells(col, row);
    const bool actual = row == g.Row();
    if (actual)
        PintarCelda(canvas, rect, ColorNaranjaClaro, texto);
    if (col == ColEstadio::Fecha || col == ColEstadio::Equipos || col == ColEstadio::Resultado) {
        const QString tipo = g.Cells(ColEstadio::Tipo, row);
        // A signed 64-bit value, so that -1 can mean "no colour" without clashing with any 32-bit
        // colour. An unlisted type keeps the cell as it was.
        qint64 fondo = -1;
        if (tipo == QLatin1String("1"))
            fondo = ColorAmarilloClaro;
        else if (tipo == QLatin1String("2"))
            fondo = ColorRojoClaro;
        else if (tipo == QLatin1String("3"))
            fondo = ColorVerdeClaro;
        else if (tipo == QLatin1String("8") || tipo == QLatin1String("9"))
            fondo = 0xFFFFFF;
        if (fondo >= 0)
            PintarCelda(canvas, rect, quint32(fondo), texto);
    } else if (col == ColEstadio::IconoClima) {
        int tiempo = -1;
        // The picture is drawn only if the hidden weather cell holds a number; its value is the
        // picture's index.
        if (TextoAEntero(BorrarEspacios(g.Cells(ColEstadio::Clima, row)), tiempo))
            Imagenes().ImageListWeather.Draw(canvas, rect.left(), rect.top(), tiempo);
    } else if (col == ColEstadio::Capacidad) {
        // A change of capacity against the row below that tells one (a
        // match whose arena was not known tells none).
        int siguiente = row + 1;
        // Skips rows with a blank capacity. With 50000, blank, 48000 from the top down, the first
        // row is compared with 48000 and coloured, and the blank one is not.
        while (siguiente < g.RowCount() - 1 && g.Cells(ColEstadio::Capacidad, siguiente).trimmed().isEmpty())
            ++siguiente;
        // When no row below tells a capacity, the search stops at the last row and nothing is
        // coloured, so the lowest known capacity is never marked as a change.
        if (!texto.trimmed().isEmpty() && siguiente < g.RowCount() - 1
            && texto != g.Cells(ColEstadio::Capacidad, siguiente))
            PintarCelda(canvas, rect, ColorAzulMedio, texto);
    } else if (col == ColEstadio::Ocupacion) {
        PintarCelda(canvas, rect, ColorRojo, texto);
    }
}

// Writes the texts over the old ones, so it can be called again after a change of language. The
// moods come last because translating them also saves the tables, headings included.
void TFEstadio::LeerIdioma()
{
    // The path is put in place of %1 after the lookup, so a translation can set it anywhere in the
    // sentence.
    AvisoDocumento->setText(Texto(kArena, "MessageDocumentUnreadable",
                                  QStringLiteral("The arena document could not be read: %1."))
                                .replace(QStringLiteral("%1"), RutaEstadio::Documento));
    GroupBox1->setTitle(Texto(kArena, "CurrentCapacity", QStringLiteral("Current capacity")) + QLatin1Char(' '));
    Label11->setText(Texto(kArena, "RebuiltDate", QStringLiteral("Rebuilt Date")) + QLatin1Char(':'));
    // These names serve as language keys and as fallback captions, and again as keys for the match
    // table and weather grid headings below. Their order is that of the seat arrays.
    const char* asientos[5] = {"Terraces", "Basic", "Roof", "VIP", "Total"};
    for (size_t i = 0; i < 5; ++i)
        CaptionAsientos[i]->setText(Texto(kArena, asientos[i], QLatin1String(asientos[i])) + QLatin1Char(':'));
    Label21->setText(Texto(kArena, "WeeklyCost", QStringLiteral("Weekly cost")) + QLatin1Char(':'));
    Label22->setText(Texto(kArena, "FullIncome", QStringLiteral("Full income")) + QLatin1Char(':'));
    LabelLSocios->setText(Texto(QStringLiteral("Economy"), "LabelFanClubSize", QStringLiteral("Supporters Club")) + QLatin1Char(':'));
    Label25->setText(Texto(kGeneral, "LabelOfficial", QStringLiteral("Competition match")) + QLatin1Char(':'));
    Label26->setText(Texto(kGeneral, "LabelFriendly", QStringLiteral("Friendly")) + QLatin1Char(':'));
    RadioGroupPartidosClima->setTitle(Texto(QStringLiteral("Matches"), "StringGridMM8", QStringLiteral("Match type")) + QLatin1Char(' '));
    const QString opciones[3] = {Texto(kGeneral, "LabelOfficial", QStringLiteral("Competition match")),
                                 Texto(kGeneral, "LabelFriendly", QStringLiteral("Friendly")),
                                 Texto(kGeneral, "LabelAll", QStringLiteral("All"))};
    for (int i = 0; i < 3; ++i)
        BotonesClima->button(i)->setText(opciones[i]);
    CheckBoxExcluir100->setText(Texto(kArena, "Exclude100", QStringLiteral("Exclude 100% presence")));
    Label27->setText(Texto(QStringLiteral("Main"), "TabMatches", QStringLiteral("Matches")));
    for (TIxoStringGridView* vista : {IxoStringGridArena1, IxoStringGridArena2}) {
        TIxoStringGrid& g = vista->Grid();
        // The column number is appended to a key that already ends in 1: column 3 reads
        // StringGrid13 and column 11 reads StringGrid111.
        for (int c = 0; c <= 11; ++c)
            g.SetCells(c, 0, TextoIdioma(kArena, QStringLiteral("StringGrid1") + QString::number(c)));
        for (int i = 0; i < 4; ++i)
            g.SetCells(ColEstadio::VendidasTipo + i, 0, Texto(kArena, asientos[i]));
        const char* partes[4] = {"% A", "% B", "% C", "% D"};
        for (int i = 0; i < 4; ++i)
            g.SetCells(ColEstadio::PorcentajeTipo + i, 0, QLatin1String(partes[i]));
        g.SetCells(ColEstadio::Ingresos, 0, Texto(QStringLiteral("Economy"), "ChartSeries1", QStringLiteral("Revenue")));
    }
    TIxoStringGrid& clima = IxoStringGridEstadioClima->Grid();
    clima.SetCells(0, 0, Texto(QStringLiteral("Matches"), "LabelAverage", QStringLiteral("Average")));
    for (int i = 0; i < 4; ++i)
        clima.SetCells(0, i + 1, Texto(kArena, asientos[i]));
    // The seat names widen their column as far as they need.
    IxoStringGridEstadioClima->setFixedSize(IxoStringGridEstadioClima->TamanoCompleto());
    TraducirAnimos();
}

// Each table is handled by itself, so a failure to save one does not stop the other.
void TFEstadio::TraducirAnimos()
{
    const std::vector<ColumnaTraducida> columnas = {
        {ColEstadio::Animo, kGeneral, ClavesNumeradas(QStringLiteral("Popularity"), 0, 11), Coincidencia::NombreConNumero}};
    for (const auto& [vista, ruta] : {std::pair{IxoStringGridArena1, RutaEstadio::Oficiales},
                                      std::pair{IxoStringGridArena2, RutaEstadio::Otros}}) {
        TIxoStringGrid& tabla = vista->Grid();
        TTraduccionTabla traduccion(ruta);
        // A table that was not loaded is passed over before any translation, since it could not be
        // saved.
        if (!tablas_.Cargada(tabla) || !TraducirColumnas(traduccion, tabla, columnas))
            continue;
        try {
            tablas_.Guardar(tabla);
            // Confirmed only once the file is written. If saving raises, this line is not reached
            // and the translation stays pending.
            traduccion.Confirmar();
        } catch (const std::exception&) {
            // Not saved: translated again next time.
        }
    }
}
