// The Matches tab's archive sheets: opening a match from a list, adding,
// restoring and deleting stored matches, the followed clubs and national
// teams with their comments, and the user's categories.

#include "UPartidos.h"

#include "UPartidosAlineacion.h"
#include "UPartidosVisor.h"
#include "chpp/CifrasDocumento.h"
#include "chpp/UConectar.h"
#include "foundation/RutaEnPrograma.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/Clock.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"
#include "foundation/UTablas.h"
#include "gui/Imagenes.h"
#include "foundation/Ajustes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QScrollArea>
#include <QSplitter>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

namespace {

// The section and key are read as Latin-1, so they must be plain ASCII literals. A key with
// another letter has to go to TextoIdioma as a QStringLiteral, as Pregunta does.
QString Texto(const char* seccion, const char* clave, const QString& porDefecto = QString())
{
    return TextoIdioma(QLatin1String(seccion), QLatin1String(clave), porDefecto);
}

// Makes a row of a list its current one, looking chosen, without running the
// list's click handler: the caller shows what the row stands for.
void MarcarFila(TIxoStringGridView* vista, int col, int fila)
{
    // The handler is moved out of the view while the cell is chosen, and the destructor puts it
    // back, also when ElegirCelda throws. Without the guard an exception would leave the list deaf
    // to clicks.
    struct Devolver {
        TIxoStringGridView* vista;
        std::function<void()> manejador;
        ~Devolver() { vista->OnClick = std::move(manejador); }
    } devolver{vista, std::exchange(vista->OnClick, nullptr)};
    vista->ElegirCelda(col, fila);
}

QString RutaXml(const QString& relativo)
{
    return CarpetaPrograma + Ruta::Xml + relativo;
}

// The six temporary documents of the tab.
const QString kTempTeamDetails = QStringLiteral("tempTeamDetails.xml");
const QString kTempMatches = QStringLiteral("tempMatches.xml");
const QString kTempMatchesArchive = QStringLiteral("tempMatchesArchive.xml");
const QString kTempMatchDetails = QStringLiteral("tempMatchDetails.xml");
const QString kTempLineup1 = QStringLiteral("tempMatchLineup1.xml");
const QString kTempLineup2 = QStringLiteral("tempMatchLineup2.xml");

// The text of a direct child by name. It keeps the readers of match and team documents short;
// deeper values need one Child call for each level.
QString Hijo(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

// Whether the id lies in the range of the national teams. The limits come from text settings and
// 3000 and 3400 stand in for them. The caller says whether the upper limit belongs to the range:
// with those two numbers, 3399 passes either way and 3400 passes only with incluirMaximo. An id
// that is not a number is no national team.
bool EsSeleccion(const QString& id, bool incluirMaximo)
{
    int valor = 0;
    if (!TextoAEntero(id, valor))
        return false;
    const int minimo = EnteroDeTexto(IdSeleccionMinimo, 3000);
    const int maximo = EnteroDeTexto(IdSeleccionMaximo, 3400);
    return valor >= minimo && (incluirMaximo ? valor <= maximo : valor < maximo);
}

// The team ids of the league document's eight teams, in their order.
QStringList EquiposLiga(const QString& ruta)
{
    // The teams are found by position, as children 11 to 18 of the root, so the order of the list
    // is the order of the document. A shorter document gives fewer ids, and one that cannot be
    // loaded gives an empty list, which callers must accept.
    QStringList ids;
    try {
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        const XmlNode raiz = documento.DocumentElement();
        for (int i = 11; i <= 18 && i < raiz.ChildCount(); ++i)
            ids << Hijo(raiz.Child(i), "TeamID");
    } catch (const std::exception&) {
    }
    return ids;
}

// The memo's lines, each followed by a blank (a table cell holds no line break).
QString LineasConBlanco(const QPlainTextEdit* memo)
{
    // Two lines "a" and "b" become "a b ", with a blank at the end as well. An empty memo is
    // answered before the split, since splitting an empty text yields one empty line and would
    // return a single blank instead of nothing.
    QString texto;
    const QString contenido = memo->toPlainText();
    if (contenido.isEmpty())
        return texto;
    for (const QString& linea : contenido.split(QLatin1Char('\n')))
        texto += linea + QLatin1Char(' ');
    return texto;
}

// Every cell emptied and one row left (a list without a header).
void VaciarTabla(TIxoStringGrid& tabla)
{
    // Shrinking to one row drops the others, but the row that is left still holds its old cells,
    // so they are emptied one by one.
    tabla.SetRowCount(1);
    for (int c = 0; c < tabla.ColCount(); ++c)
        tabla.SetCells(c, 0, QString());
}

// The header row kept, one empty row after it.
void VaciarDatos(TIxoStringGrid& tabla)
{
    // Row 1 may still hold an old match after the count is set, so its cells are emptied too. The
    // result, a header and one empty row, is the state CopiarFila expects to append to.
    tabla.SetRowCount(2);
    for (int c = 0; c < tabla.ColCount(); ++c)
        tabla.SetCells(c, 1, QString());
}

// Appends to a list that ends in a spare empty row: the copy fills that row and the count grows by
// one, which makes the next spare row. A list with a header and its spare row has 2 rows; the
// first copy lands in row 1 and leaves 3. Columns that one of the two grids lacks are skipped, so
// grids of different widths can be mixed.
void CopiarFila(const TIxoStringGrid& origen, int fila, TIxoStringGrid& destino)
{
    const int r = destino.RowCount() - 1;
    for (int c = 0; c < origen.ColCount() && c < destino.ColCount(); ++c)
        destino.SetCells(c, r, origen.Cells(c, fila));
    destino.SetRowCount(r + 2);
}

// Removes every row (from the last to row `desde`) for which the test holds.
template <typename Condicion>
void BorrarFilas(TIxoStringGrid& tabla, int desde, Condicion condicion)
{
    // Goes upwards because a removal moves the rows below it up by one: counting up from the top
    // would skip the row that slides into the freed place. The test must therefore judge a row by
    // its present cells and not remember row numbers.
    for (int r = tabla.RowCount() - 1; r >= desde; --r)
        if (condicion(r))
            BorrarFilaGrid(tabla, quint16(r));
}

bool Confirmar(const QString& texto)
{
    // Just an explicit Ok counts as consent; any other answer, such as closing the question, is
    // taken as no.
    return Mensajes().Preguntar(texto, Respuesta::Cancel) == Respuesta::Ok;
}

// "Message¿", the verb, a blank, the object and "Message?".
QString Pregunta(const char* verbo, const char* porDefecto, const QString& objeto)
{
    // The inverted question mark is not ASCII. In a UTF-8 source it takes two bytes, which the
    // Latin-1 reading in Texto would turn into two letters and so into another key; hence the
    // direct call for this one part.
    return TextoIdioma(QStringLiteral("General"), QStringLiteral("Message¿")) + Texto("General", verbo, QLatin1String(porDefecto))
           + QLatin1Char(' ') + objeto + Texto("General", "Message?");
}

QPushButton* Boton(QWidget* padre, const char* nombre)
{
    auto* boton = new QPushButton(padre);
    boton->setObjectName(QLatin1String(nombre));
    return boton;
}

QLineEdit* Edit(QWidget* padre, const char* nombre, bool soloLectura = false)
{
    auto* edit = new QLineEdit(padre);
    edit->setObjectName(QLatin1String(nombre));
    edit->setReadOnly(soloLectura);
    return edit;
}

QComboBox* Combo(QWidget* padre, const char* nombre)
{
    auto* combo = new QComboBox(padre);
    combo->setObjectName(QLatin1String(nombre));
    return combo;
}

// The text with the letters A to Z in lower case (other letters keep theirs).
QString MinusculasAscii(QString texto)
{
    // The capitals of ASCII lie 32 below their small letters: 'M' is 77 and becomes 109, 'm'.
    // Accented letters are left alone, so two names that differ in the case of such a letter do
    // not compare equal.
    for (QChar& c : texto)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return texto;
}

// The first row whose cell in that column is the text; -1 when none is.
int FilaCon(const TIxoStringGrid& grid, int columna, const QString& texto)
{
    // Starts at row 0, so a header would be compared as well; the lists searched here hold data
    // from their first row. The spare row at the end is compared too, so an empty text finds it:
    // callers must not ask for one where that would count as a hit.
    for (int r = 0; r < grid.RowCount(); ++r)
        if (grid.Cells(columna, r) == texto)
            return r;
    return -1;
}

// Fills a chooser with the teams text of every match of one team or
// category, the first chosen.
void LlenarComboPartidos(QComboBox* combo, const TIxoStringGrid& grid, const QString& equipo)
{
    // Rows are compared with the exact id or category name, and the texts keep the order of the
    // table. With no match the chooser stays empty and its index is -1, since Qt ignores a
    // position that does not exist; the change handlers test for that.
    combo->clear();
    for (int r = 0; r < grid.RowCount(); ++r)
        if (grid.Cells(ColPartidos::Equipo, r) == equipo)
            combo->addItem(grid.Cells(ColPartidos::Equipos, r));
    combo->setCurrentIndex(0);
}

// Removes the files of a folder, then the folder; false on the first failure.
bool VaciarYBorrar(const QString& carpeta)
{
    // A folder that is not there counts as done, so a caller that stops at the first failure still
    // goes on to the next folder.
    if (!QFileInfo::exists(carpeta))
        return true;
    return VaciarCarpeta(carpeta);
}

} // namespace

// ---------------------------------------------------------------------------
// Creation of the sheets

void TFPartidos::CrearPaginasArchivo(QWidget* izquierda)
{
    // The cast relies on the caller giving a panel with a vertical layout. The opponents' list,
    // the id edit and the name label already exist in that layout; they are taken out first
    // because they move to the new pages further down, and a widget must not stay in the layout of
    // its former parent.
    auto* principal = static_cast<QVBoxLayout*>(izquierda->layout());
    principal->removeWidget(IxoStringGridRivalesVer);
    principal->removeWidget(EditRivalID);
    principal->removeWidget(LabelRivalNombre);

    PageControlRivales = new QTabWidget(izquierda);
    PageControlRivales->setObjectName(QStringLiteral("PageControlRivales"));
    PestanasDeDosLineas(PageControlRivales);
    principal->addWidget(PageControlRivales, 2);

    // Opponents' browser.
    TabSheetRivalesVer = new QWidget;
    // The four pages are added in a fixed order, browser, teams, matches and categories, with
    // empty captions. LeerIdiomaArchivo writes the captions by those positions, 0 to 3, so a page
    // put in between shifts them.
    PageControlRivales->addTab(TabSheetRivalesVer, QString());
    auto* ver = new QGridLayout(TabSheetRivalesVer);
    // Narrow margins: the opponents' match list, nested one page deeper,
    // keeps nearly the width of the club's own list.
    ver->setContentsMargins(2, 2, 2, 2);
    RadioGroupTipoRival = new TGrupoRadio(TabSheetRivalesVer);
    RadioGroupTipoRival->OnClick = [this] { RadioGroupTipoRivalClick(); };
    ver->addWidget(RadioGroupTipoRival, 0, 0);
    // Column 0 holds the name and column 1 the id of a club. RadioGroupTipoRivalClick sorts by
    // these two positions, so the columns cannot be swapped here alone.
    IxoStringGridRivalesDirectorios = new TIxoStringGridView(5, 1, 0, 0, TabSheetRivalesVer);
    IxoStringGridRivalesDirectorios->Grid().Encryption = false;
    IxoStringGridRivalesDirectorios->SetRowSelect(true);
    // Names and ids beside the list's scroll bar within the archive's width;
    // a longer name widens its column.
    IxoStringGridRivalesDirectorios->SetColWidths(0, 150);
    IxoStringGridRivalesDirectorios->SetColWidths(1, 55);
    // A width of 0 hides these columns but keeps their cells: MarcarRival still reads the comment
    // and the download mark of the chosen club from this grid.
    for (int c : {2, 3, 4})
        IxoStringGridRivalesDirectorios->SetColWidths(c, 0);
    IxoStringGridRivalesDirectorios->OnClick = [this] { IxoStringGridRivalesDirectoriosClick(); };
    // The spare row after the last team is no team to choose.
    IxoStringGridRivalesDirectorios->OnSelectCell = [this](int, int fila) {
        return !IxoStringGridRivalesDirectorios->Grid().Cells(ColRivales::Equipo, fila).isEmpty();
    };
    // The opponents' list takes the page's width under the switches, so
    // its names show whole.
    ver->addWidget(IxoStringGridRivalesDirectorios, 1, 0, 1, 2);
    PanelComentarioEquipo = new QFrame(TabSheetRivalesVer);
    auto* comentarioEquipo = new QVBoxLayout(PanelComentarioEquipo);
    MemoRivalComentarios = new QPlainTextEdit(PanelComentarioEquipo);
    MemoRivalComentarios->setReadOnly(true);
    MemoRivalComentarios->setMaximumHeight(60);
    CheckBoxRivalComentariosDescarga = new QCheckBox(PanelComentarioEquipo);
    CheckBoxRivalComentariosDescarga->setEnabled(false);
    comentarioEquipo->addWidget(MemoRivalComentarios);
    comentarioEquipo->addWidget(CheckBoxRivalComentariosDescarga);
    PanelComentarioPartido = new QFrame(TabSheetRivalesVer);
    auto* comentarioPartido = new QVBoxLayout(PanelComentarioPartido);
    MemoPartidoComentarios = new QPlainTextEdit(PanelComentarioPartido);
    MemoPartidoComentarios->setReadOnly(true);
    MemoPartidoComentarios->setMaximumHeight(60);
    comentarioPartido->addWidget(MemoPartidoComentarios);
    PanelComentarioPartido->hide();
    // Both comment panels lie in the same cell of the layout. RadioGroupTipoRivalClick shows one
    // and hides the other, the match panel for categories and the team panel for the rest, so they
    // must not both be visible.
    ver->addWidget(PanelComentarioEquipo, 0, 1);
    ver->addWidget(PanelComentarioPartido, 0, 1);
    // The list gets its new parent before it is laid out on this page. It is the widget that was
    // taken out of the left panel above, not a second one, so pointers to it held elsewhere stay
    // valid.
    IxoStringGridRivalesVer->setParent(TabSheetRivalesVer);
    ver->addWidget(IxoStringGridRivalesVer, 2, 0, 1, 2);
    ver->setRowStretch(1, 1);
    ver->setRowStretch(2, 1);
    ver->setColumnStretch(1, 1);
    IxoStringGridRivalesVer->OnClick = [this] { IxoStringGridMisPartidosClick(IxoStringGridRivalesVer); };

    // Teams management.
    TabSheetRivalesAnadir = new QWidget;
    PageControlRivales->addTab(TabSheetRivalesAnadir, QString());
    auto* equipos = new QFormLayout(TabSheetRivalesAnadir);
    ButtonAnadirRival = Boton(TabSheetRivalesAnadir, "ButtonAnadirRival");
    ButtonBorrarRival = Boton(TabSheetRivalesAnadir, "ButtonBorrarRival");
    EditRivalID->setParent(TabSheetRivalesAnadir);
    LabelRivalNombre->setParent(TabSheetRivalesAnadir);
    auto* filaRival = new QHBoxLayout;
    filaRival->addWidget(EditRivalID);
    filaRival->addWidget(ButtonAnadirRival);
    filaRival->addWidget(ButtonBorrarRival);
    LabelRivalID = new QLabel(TabSheetRivalesAnadir);
    equipos->addRow(LabelRivalID, filaRival);
    equipos->addRow(QString(), LabelRivalNombre);
    RadioGroup1 = new TGrupoRadio(TabSheetRivalesAnadir);
    // The kind of national team and the country share one handler, since the id shown depends on
    // both.
    RadioGroup1->OnClick = [this] { ComboBoxSeleccionChange(); };
    ComboBoxSeleccion = Combo(TabSheetRivalesAnadir, "ComboBoxSeleccion");
    ImageNacionalidad = new QLabel(TabSheetRivalesAnadir);
    EditSeleccionID = Edit(TabSheetRivalesAnadir, "EditSeleccionID", true);
    ButtonAnadirSeleccion = Boton(TabSheetRivalesAnadir, "ButtonAnadirSeleccion");
    ButtonBorrarSeleccion = Boton(TabSheetRivalesAnadir, "ButtonBorrarSeleccion");
    GroupBoxAnadirSeleccion = new QGroupBox(TabSheetRivalesAnadir);
    auto* seleccion = new QFormLayout(GroupBoxAnadirSeleccion);
    auto* filaSeleccion = new QHBoxLayout;
    filaSeleccion->addWidget(ComboBoxSeleccion, 1);
    filaSeleccion->addWidget(ImageNacionalidad);
    filaSeleccion->addWidget(EditSeleccionID);
    seleccion->addRow(RadioGroup1, filaSeleccion);
    auto* botonesSeleccion = new QHBoxLayout;
    botonesSeleccion->addWidget(ButtonAnadirSeleccion);
    botonesSeleccion->addWidget(ButtonBorrarSeleccion);
    seleccion->addRow(QString(), botonesSeleccion);
    equipos->addRow(GroupBoxAnadirSeleccion);
    ComboBoxAnadirComentarios = Combo(TabSheetRivalesAnadir, "ComboBoxAnadirComentarios");
    CheckBoxAnadirComentariosDescarga = new QCheckBox(TabSheetRivalesAnadir);
    MemoAnadirComentarios = new QPlainTextEdit(TabSheetRivalesAnadir);
    MemoAnadirComentarios->setMaximumHeight(60);
    ButtonAnadirComentarios = Boton(TabSheetRivalesAnadir, "ButtonAnadirComentarios");
    Label4 = new QLabel(TabSheetRivalesAnadir);
    Label6 = new QLabel(TabSheetRivalesAnadir);
    auto* filaComentarios = new QHBoxLayout;
    filaComentarios->addWidget(ComboBoxAnadirComentarios, 1);
    filaComentarios->addWidget(CheckBoxAnadirComentariosDescarga);
    equipos->addRow(Label4, filaComentarios);
    auto* filaMemo = new QHBoxLayout;
    filaMemo->addWidget(MemoAnadirComentarios, 1);
    filaMemo->addWidget(ButtonAnadirComentarios);
    equipos->addRow(Label6, filaMemo);
    AlPulsar(ButtonAnadirRival, [this] { ButtonAnadirRivalClick(); });
    // This button and ButtonBorrarSeleccion run the same deletion with the id from their own edit.
    // The text is read at the click and handed over as a copy, so the handler may clear the edit
    // without losing the id.
    AlPulsar(ButtonBorrarRival, [this] { ButtonBorrarRivalClick(EditRivalID->text()); });
    AlPulsar(ButtonAnadirSeleccion, [this] { ButtonAnadirSeleccionClick(); });
    AlPulsar(ButtonBorrarSeleccion, [this] { ButtonBorrarRivalClick(EditSeleccionID->text()); });
    AlCambiarCombo(ComboBoxSeleccion, [this] { ComboBoxSeleccionChange(); });
    AlCambiarCombo(ComboBoxAnadirComentarios, [this] { ComboBoxAnadirComentariosChange(); });
    // The box and the update button below share one handler that stores both the mark and the
    // comment. Ticking the box therefore also saves what has been typed in the memo so far.
    AlPulsar(CheckBoxAnadirComentariosDescarga, [this] { CheckBoxAnadirComentariosDescargaClick(); });
    AlPulsar(ButtonAnadirComentarios, [this] { CheckBoxAnadirComentariosDescargaClick(); });

    // Matches management.
    TabSheetPartidosAnadir = new QWidget;
    PageControlRivales->addTab(TabSheetPartidosAnadir, QString());
    auto* partidos = new QFormLayout(TabSheetPartidosAnadir);
    ComboBoxAnadirPartido = Combo(TabSheetPartidosAnadir, "ComboBoxAnadirPartido");
    // More than a display: the id written here by ComboBoxAnadirPartidoChange is what adding,
    // updating, deleting and the check of the list work with. Whatever changes the chosen club has
    // to go through that handler, or the buttons act on the club before.
    EditAnadirPartido = Edit(TabSheetPartidosAnadir, "EditAnadirPartido", true);
    EditAnadirPartido->setEnabled(false);
    auto* filaClub = new QHBoxLayout;
    filaClub->addWidget(ComboBoxAnadirPartido, 1);
    filaClub->addWidget(EditAnadirPartido);
    Label5 = new QLabel(TabSheetPartidosAnadir);
    partidos->addRow(Label5, filaClub);
    RadioGroupAnadirPartido = new TGrupoRadio(TabSheetPartidosAnadir);
    RadioGroupAnadirPartido->OnClick = [this] { RadioGroupAnadirPartidoClick(); };
    EditAnadirPartidoPorID = Edit(TabSheetPartidosAnadir, "EditAnadirPartidoPorID");
    SpinEditAnadirPartidoPorUltimos = new QSpinBox(TabSheetPartidosAnadir);
    // 0 stands for no choice and keeps the Add button disabled in ActualizarBotonAnadir; 32 weeks
    // is the most that one download covers by this way.
    SpinEditAnadirPartidoPorUltimos->setRange(0, 32);
    EditAnadirFechaInicial = Edit(TabSheetPartidosAnadir, "EditAnadirFechaInicial");
    EditAnadirFechaFinal = Edit(TabSheetPartidosAnadir, "EditAnadirFechaFinal");
    for (QLineEdit* fecha : {EditAnadirFechaInicial, EditAnadirFechaFinal})
        fecha->setPlaceholderText(QStringLiteral("yyyy-mm-dd"));
    Panel29 = new QLabel(TabSheetPartidosAnadir);
    auto* entradas = new QVBoxLayout;
    Label48 = new QLabel(TabSheetPartidosAnadir);
    auto* filaPorID = new QHBoxLayout;
    filaPorID->addWidget(Label48);
    filaPorID->addWidget(EditAnadirPartidoPorID, 1);
    entradas->addLayout(filaPorID);
    entradas->addWidget(SpinEditAnadirPartidoPorUltimos);
    Panel25 = new QLabel(TabSheetPartidosAnadir);
    Panel26 = new QLabel(TabSheetPartidosAnadir);
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(Panel25);
    fechas->addWidget(EditAnadirFechaInicial);
    fechas->addWidget(Panel26);
    fechas->addWidget(EditAnadirFechaFinal);
    entradas->addLayout(fechas);
    entradas->addWidget(Panel29);
    partidos->addRow(RadioGroupAnadirPartido, entradas);
    BitBtnAnadirPartido = Boton(TabSheetPartidosAnadir, "BitBtnAnadirPartido");
    partidos->addRow(BitBtnAnadirPartido);
    ComboBoxRestaurarPartido = Combo(TabSheetPartidosAnadir, "ComboBoxRestaurarPartido");
    // Holds the id of the stored match chosen beside it, and is what the update and delete buttons
    // act on. ComboBoxRestaurarPartidoChange keeps the two in step.
    EditRestaurarPartido = Edit(TabSheetPartidosAnadir, "EditRestaurarPartido", true);
    EditRestaurarPartido->setEnabled(false);
    GroupBoxRestaurarPartido = new QGroupBox(TabSheetPartidosAnadir);
    auto* restaurar = new QFormLayout(GroupBoxRestaurarPartido);
    Label7 = new QLabel(GroupBoxRestaurarPartido);
    auto* filaRestaurar = new QHBoxLayout;
    filaRestaurar->addWidget(ComboBoxRestaurarPartido, 1);
    filaRestaurar->addWidget(Label7);
    filaRestaurar->addWidget(EditRestaurarPartido);
    restaurar->addRow(filaRestaurar);
    BitBtnRestaurarActualizar = Boton(TabSheetPartidosAnadir, "BitBtnRestaurarActualizar");
    BitBtnRestaurarBorrar = Boton(TabSheetPartidosAnadir, "BitBtnRestaurarBorrar");
    auto* filaBotones = new QHBoxLayout;
    filaBotones->addWidget(BitBtnRestaurarActualizar);
    filaBotones->addWidget(BitBtnRestaurarBorrar);
    restaurar->addRow(filaBotones);
    partidos->addRow(GroupBoxRestaurarPartido);
    AlCambiarCombo(ComboBoxAnadirPartido, [this] { ComboBoxAnadirPartidoChange(); });
    AlCambiarCombo(ComboBoxRestaurarPartido, [this] { ComboBoxRestaurarPartidoChange(); });
    AlCambiarEdit(EditAnadirPartidoPorID, [this] { ActualizarBotonAnadir(); });
    connect(SpinEditAnadirPartidoPorUltimos, &QSpinBox::valueChanged, this,
            [this](int) { EjecutarManejador([this] { ActualizarBotonAnadir(); }); });
    AlCambiarEdit(EditAnadirFechaInicial, [this] { ActualizarBotonAnadir(); });
    AlCambiarEdit(EditAnadirFechaFinal, [this] { ActualizarBotonAnadir(); });
    AlPulsar(BitBtnAnadirPartido, [this] { BitBtnAnadirPartidoClick(); });
    AlPulsar(BitBtnRestaurarActualizar, [this] { BitBtnRestaurarActualizarClick(); });
    AlPulsar(BitBtnRestaurarBorrar, [this] { BitBtnRestaurarBorrarClick(); });

    // Categories.
    TabSheetCategoria = new QWidget;
    PageControlRivales->addTab(TabSheetCategoria, QString());
    auto* categorias = new QFormLayout(TabSheetCategoria);
    ComboBoxAnadirCategoria = Combo(TabSheetCategoria, "ComboBoxAnadirCategoria");
    ComboBoxAnadirCategoria->setEditable(true);
    // Without this Qt would add the typed text to the list on Enter. ComboBoxAnadirCategoriaChange
    // takes a name found in the list for an existing category, so it would then offer to delete
    // one that was never created.
    ComboBoxAnadirCategoria->setInsertPolicy(QComboBox::NoInsert);
    ButtonAnadirCategoria = Boton(TabSheetCategoria, "ButtonAnadirCategoria");
    ButtonBorrarCategoria = Boton(TabSheetCategoria, "ButtonBorrarCategoria");
    auto* filaCategoria = new QHBoxLayout;
    filaCategoria->addWidget(ComboBoxAnadirCategoria, 1);
    filaCategoria->addWidget(ButtonAnadirCategoria);
    filaCategoria->addWidget(ButtonBorrarCategoria);
    GroupBoxAnadirCategoria = new QGroupBox(TabSheetCategoria);
    auto* grupoCategoria = new QVBoxLayout(GroupBoxAnadirCategoria);
    grupoCategoria->addLayout(filaCategoria);
    categorias->addRow(GroupBoxAnadirCategoria);
    ComboBoxCategoriaNombre = Combo(TabSheetCategoria, "ComboBoxCategoriaNombre");
    EditCategoriaPartido = Edit(TabSheetCategoria, "EditCategoriaPartido");
    // The memo starts with a dash because a category match needs a comment that is not empty:
    // IncorporarPartido tells by it that the match may belong to two other clubs.
    MemoAnadirComentarioPartido = new QPlainTextEdit(QStringLiteral("-"), TabSheetCategoria);
    MemoAnadirComentarioPartido->setMaximumHeight(60);
    BitBtnCategoriaAnadirPartido = Boton(TabSheetCategoria, "BitBtnCategoriaAnadirPartido");
    BitBtnCategoriaAnadirPartido->setEnabled(false);
    GroupBoxAnadirPartidoCategoria = new QGroupBox(TabSheetCategoria);
    auto* anadirPartido = new QFormLayout(GroupBoxAnadirPartidoCategoria);
    Label50 = new QLabel(GroupBoxAnadirPartidoCategoria);
    Label8 = new QLabel(GroupBoxAnadirPartidoCategoria);
    auto* filaCategoriaPartido = new QHBoxLayout;
    filaCategoriaPartido->addWidget(ComboBoxCategoriaNombre, 1);
    filaCategoriaPartido->addWidget(Label50);
    filaCategoriaPartido->addWidget(EditCategoriaPartido);
    anadirPartido->addRow(filaCategoriaPartido);
    auto* filaComentario = new QHBoxLayout;
    filaComentario->addWidget(MemoAnadirComentarioPartido, 1);
    filaComentario->addWidget(BitBtnCategoriaAnadirPartido);
    anadirPartido->addRow(Label8, filaComentario);
    categorias->addRow(GroupBoxAnadirPartidoCategoria);
    ComboBoxBorrarCategoriaPartido = Combo(TabSheetCategoria, "ComboBoxBorrarCategoriaPartido");
    EditBorrarCategoriaPartido = Edit(TabSheetCategoria, "EditBorrarCategoriaPartido", true);
    EditBorrarCategoriaPartido->setEnabled(false);
    BitBtnBorrarCategoriaPartido = Boton(TabSheetCategoria, "BitBtnBorrarCategoriaPartido");
    GroupBoxBorrarCategoriaPartido = new QGroupBox(TabSheetCategoria);
    auto* borrarPartido = new QFormLayout(GroupBoxBorrarCategoriaPartido);
    Label51 = new QLabel(GroupBoxBorrarCategoriaPartido);
    auto* filaBorrar = new QHBoxLayout;
    filaBorrar->addWidget(ComboBoxBorrarCategoriaPartido, 1);
    filaBorrar->addWidget(Label51);
    filaBorrar->addWidget(EditBorrarCategoriaPartido);
    borrarPartido->addRow(filaBorrar);
    borrarPartido->addRow(BitBtnBorrarCategoriaPartido);
    categorias->addRow(GroupBoxBorrarCategoriaPartido);
    // The signal comes for typing as well as for choosing an entry, so the buttons follow both
    // ways of naming a category.
    connect(ComboBoxAnadirCategoria, &QComboBox::editTextChanged, this,
            [this](const QString&) { EjecutarManejador([this] { ComboBoxAnadirCategoriaChange(); }); });
    AlPulsar(ButtonAnadirCategoria, [this] { ButtonAnadirCategoriaClick(); });
    AlPulsar(ButtonBorrarCategoria, [this] { ButtonBorrarCategoriaClick(); });
    AlCambiarEdit(EditCategoriaPartido, [this] { EditCategoriaPartidoChange(); });
    AlPulsar(BitBtnCategoriaAnadirPartido, [this] { BitBtnCategoriaAnadirPartidoClick(); });
    AlCambiarCombo(ComboBoxBorrarCategoriaPartido, [this] { ComboBoxBorrarCategoriaPartidoChange(); });
    AlPulsar(BitBtnBorrarCategoriaPartido, [this] { BitBtnBorrarCategoriaPartidoClick(); });

    // Id edits take digits only; what they hold is checked again at use.
    for (QLineEdit* edit : {EditAnadirPartidoPorID, EditCategoriaPartido, EditRivalID})
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edit));

    // The archive beside the pages of the open match.
    PageControlPartido = new TPartidoVisor(this);
    PageControlPartido->IdPropio = [this] { return IdClub(); };
    // Read from the settings at each call rather than copied, so a later change there is seen. A
    // negative setting falls back to 0.
    PageControlPartido->TipoSuma = [] {
        return std::max(0, Ajustes().TipoCalificaciones);
    };
    // An empty name in the settings is replaced, so the caption of the rating sum is never blank.
    PageControlPartido->NombreSuma = [] {
        return !Ajustes().NombreCalificaciones().isEmpty()
                   ? Ajustes().NombreCalificaciones()
                   : QStringLiteral("HatStats");
    };
    PageControlPartido->TablaEventos = []() -> const TIxoStringGrid& { return Ajustes().IxoStringGridEventsData; };
    PageControlPartido->OnOrientacionCambiada = [this] { ButtonOrientacionClick(); };
    // The analyses of many matches follow the pages of one match.
    CrearPaginasAnalisis();
    CrearPaginasResumenEventos();
    // Connected after the analysis pages have been added. QTabWidget sends currentChanged when
    // pages come in and the front one is set, and these signals must not run a page's function
    // while the tab is still being built.
    connect(PageControlPartido, &QTabWidget::currentChanged, this,
            [this] { EjecutarManejador([this] { MostrarPaginaActual(); }); });
    // The pointer to the list is captured by value: the loop variable is gone when a click comes,
    // the list is not.
    for (TIxoStringGridView* lista : {IxoStringGridMisPartidos, IxoStringGridMisPartidosJuveniles})
        lista->OnClick = [this, lista] { IxoStringGridMisPartidosClick(lista); };
    for (TIxoStringGridView* lista : {IxoStringGridMisPartidos, IxoStringGridMisPartidosJuveniles, IxoStringGridRivalesVer})
        lista->OnDrawCell = [lista](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State estado) {
            // A selected cell is left to the view's own drawing, so the colour of the match type
            // does not cover the highlight of the chosen row.
            if (!(estado & gdSelected))
                IxoStringGridMisPartidosDrawCell(lista->Grid(), canvas, col, row, rect);
        };
    auto* division = new QSplitter(Qt::Horizontal, this);
    DivisionArchivo = division;
    // The archive gives way to the match's pages: where its captions (longer
    // in some languages) want more room than the window leaves, it scrolls
    // rather than narrowing the pages' strip until its captions are cut.
    auto* archivo = new QScrollArea(this);
    archivo->setObjectName(QStringLiteral("ScrollBoxArchivo"));
    // The scroll area takes ownership of the left panel. It must also stay the first widget of the
    // splitter: AnchoArchivo casts widget 0 back to a scroll area without a check.
    archivo->setWidget(izquierda);
    archivo->setWidgetResizable(true);
    archivo->setFrameShape(QFrame::NoFrame);
    division->addWidget(archivo);
    division->addWidget(PageControlPartido);
    // The match's pages get the larger share: at the default size the
    // ratings of both teams, the chart's switches and the tab strip fit.
    division->setStretchFactor(0, 1);
    division->setStretchFactor(1, 2);
    // Starting sizes until the tab is first shown; showEvent then sets the division by what the
    // lists really need. The stretch factors above share out later changes of the window's width,
    // one part to two.
    division->setSizes({300, 720});
    auto* marco = new QVBoxLayout(this);
    marco->setContentsMargins(2, 2, 2, 2);
    AvisoPartidosIlegibles = AvisoPagina(this);
    marco->addWidget(AvisoPartidosIlegibles);
    // Across the whole tab, so it reads on few lines.
    marco->addWidget(AvisoSemanasEsperando(this));
    marco->addWidget(division, 1);
}

int TFPartidos::AnchoArchivo() const
{
    // For each match list in sight: what its date and match columns take,
    // plus what lies between its visible area and the archive's edges
    // (frames, margins, its scroll bar), as laid out now; the result, type
    // and arena follow to the right. The archive's other pages want their
    // own least width. The widest need wins, and the archive's scroll area
    // adds its own scroll bar where it shows one.
    const auto* archivo = static_cast<const QScrollArea*>(DivisionArchivo->widget(0));
    const QWidget* contenido = archivo->widget();
    int ancho = contenido->minimumSizeHint().width();
    for (const TIxoStringGridView* lista : {IxoStringGridMisPartidos, IxoStringGridRivalesVer}) {
        if (!lista->isVisible())
            continue;
        // Example: columns of 60 and 180 need 242 with the 2 added. If the content is 300 wide and
        // the list's visible area 270, the 30 in between are frames, margins and scroll bar, and
        // the need is 272. A minimum of 250 for the other pages would lose against it. The last
        // line adds what the archive's own frame and scroll bar take, so with 12 for them the
        // result is 284.
        const int columnas =
            lista->AnchoEnPantalla(ColPartidos::Fecha) + lista->AnchoEnPantalla(ColPartidos::Equipos) + 2;
        ancho = std::max(ancho, columnas + contenido->width() - lista->viewport()->width());
    }
    return ancho + archivo->width() - archivo->viewport()->width();
}

// The division is fitted once, on the first show. Later shows return early, so a division the user
// has dragged stays when he leaves the tab and comes back.
void TFPartidos::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (divisionAjustada_)
        return;
    divisionAjustada_ = true;
    // Once the first layout has run, so that the measures are the shown ones.
    QTimer::singleShot(0, this, [this] {
        const int total = DivisionArchivo->width() - DivisionArchivo->handleWidth();
        // The archive gets what it needs but never more than half. Of a total of 1000, a need of
        // 284 gives 284 and 716, and a need of 620 gives 500 and 500. With this object as the
        // timer's context Qt drops the call if the tab is destroyed first.
        const int archivo = std::min(AnchoArchivo(), total / 2);
        DivisionArchivo->setSizes({archivo, total - archivo});
    });
}

// Fills the choosers and sets the first choice of each group. It needs the tables of clubs and
// categories loaded, since CargarPanelRivales and the opponents' list are built from them.
void TFPartidos::PrepararArchivo()
{
    SeleccionarPestana(PageControlRivales, 0);
    QStringList paises;
    // Countries are numbered from 1. Those without a name are left out, so after the sort a
    // position in the chooser says nothing about the country's number; ComboBoxSeleccionChange
    // finds it again by name.
    for (quint16 fila = 1; fila <= NumeroPaises; ++fila)
        if (!NombrePais(fila).isEmpty())
            paises << NombrePais(fila);
    paises.sort();
    ComboBoxSeleccion->clear();
    ComboBoxSeleccion->addItems(paises);
    ComboBoxSeleccion->setCurrentIndex(0);
    CargarPanelRivales();
    // The order is a contract: RadioGroupAnadirPartidoClick, ActualizarBotonAnadir and
    // BitBtnAnadirPartidoClick work with the positions 0 to 3, last match, by id, last weeks and
    // between two dates.
    RadioGroupAnadirPartido->SetItems({Texto("Matches", "LastMatch", QStringLiteral("Last match")),
                                       Texto("General", "LabelMatchID", QStringLiteral("MatchID")),
                                       Texto("Matches", "LastWeeks", QStringLiteral("Last weeks")),
                                       Texto("General", "LabelDownloadSeveral", QStringLiteral("Mass matches download"))});
    RadioGroupAnadirPartido->SetItemIndex(0);
    // With the flag up RadioGroupTipoRivalClick fills the list but chooses no club, so starting
    // the program does not open an opponent's match by itself.
    CargandoPartidos = true;
    RadioGroupTipoRival->SetItemIndex(0);
    CargandoPartidos = false;
    RadioGroup1->SetItemIndex(0);
    EditRivalIDChange();
}

void TFPartidos::LeerIdiomaArchivo()
{
    // The archive is as narrow as its match list: the four captions take
    // two lines each where they have several words, so they show whole.
    PageControlRivales->setTabText(0, TextoEnDosLineas(Texto("Team", "LabelOpponents", QStringLiteral("Opponents"))));
    PageControlRivales->setTabText(
        1, TextoEnDosLineas(Texto("Matches", "TeamsManagement", QStringLiteral("Teams management"))));
    PageControlRivales->setTabText(
        2, TextoEnDosLineas(Texto("Matches", "MatchesManagement", QStringLiteral("Matches management"))));
    PageControlRivales->setTabText(3, TextoEnDosLineas(Texto("General", "LabelCategory", QStringLiteral("Category"))));
    // The positions of these items are used as numbers: 0 is the league, 1 other teams, 2 national
    // teams and 3 categories. RadioGroupTipoRivalClick and ListarPartidosRival depend on them, and
    // TFPartidos::CategoriaElegida compares the last caption, so its key must not change here
    // alone.
    RadioGroupTipoRival->SetItems({Texto("Team", "LabelLeague", QStringLiteral("League")),
                                   Texto("Matches", "OtherTeams", QStringLiteral("Other teams")),
                                   Texto("General", "NationalTeams", QStringLiteral("NationalTeams")),
                                   Texto("General", "LabelCategory", QStringLiteral("Category"))});
    // Position 0 is the under-20 side and 1 the national team; ComboBoxSeleccionChange chooses the
    // table of ids by it.
    RadioGroup1->SetItems({Texto("General", "LabelU20", QStringLiteral("U20")),
                           Texto("General", "LabelNationalCaps", QStringLiteral("National team"))});
    const QString anadir = Texto("General", "LabelAdd", QStringLiteral("Add"));
    const QString borrar = Texto("General", "LabelDelete", QStringLiteral("Delete"));
    const QString equipo = Texto("General", "LabelTeam", QStringLiteral("Team"));
    const QString categoria = Texto("General", "LabelCategory", QStringLiteral("Category"));
    ButtonAnadirRival->setText(anadir + QLatin1Char(' ') + equipo);
    ButtonAnadirSeleccion->setText(anadir + QLatin1Char(' ') + equipo);
    ButtonBorrarRival->setText(borrar + QLatin1Char(' ') + equipo);
    ButtonBorrarSeleccion->setText(borrar + QLatin1Char(' ') + equipo);
    ButtonAnadirCategoria->setText(anadir + QLatin1Char(' ') + categoria);
    ButtonBorrarCategoria->setText(borrar + QLatin1Char(' ') + categoria);
    RadioGroupAnadirPartido->SetCaption(anadir + QLatin1Char(' '));
    BitBtnAnadirPartido->setText(anadir);
    BitBtnCategoriaAnadirPartido->setText(anadir);
    const QString descargar = Texto("General", "LabelDownload", QStringLiteral("Download"));
    CheckBoxAnadirComentariosDescarga->setText(descargar);
    CheckBoxRivalComentariosDescarga->setText(descargar);
    const QString actualizar = Texto("General", "LabelUpdate", QStringLiteral("Update"));
    ButtonAnadirComentarios->setText(actualizar);
    BitBtnRestaurarActualizar->setText(actualizar);
    BitBtnRestaurarBorrar->setText(borrar);
    BitBtnBorrarCategoriaPartido->setText(borrar);
    Panel29->setText(Texto("Connection", "NoMore4Months", QStringLiteral("No more than 4 months recommended")));
    const QString dosPuntos = QStringLiteral(":");
    const QString idEquipo = Texto("General", "LabelTeamID", QStringLiteral("TeamID")) + dosPuntos;
    for (QLabel* etiqueta : {LabelRivalID, Label5})
        etiqueta->setText(idEquipo);
    const QString idPartido = Texto("General", "LabelMatchID", QStringLiteral("MatchID")) + dosPuntos;
    for (QLabel* etiqueta : {Label48, Label7, Label50, Label51})
        etiqueta->setText(idPartido);
    Label4->setText(equipo + dosPuntos);
    Label6->setText(Texto("General", "Comments", QStringLiteral("Comments")) + dosPuntos);
    Label8->setText(Texto("General", "MatchComments", QStringLiteral("Match comments")) + dosPuntos);
    Panel25->setText(Texto("General", "LabelStartDate", QStringLiteral("Start date")) + dosPuntos);
    Panel26->setText(Texto("General", "LabelEndDate", QStringLiteral("End date")) + dosPuntos);
    GroupBoxAnadirSeleccion->setTitle(Texto("General", "NationalTeams", QStringLiteral("National teams")) + QLatin1Char(' '));
    GroupBoxAnadirCategoria->setTitle(categoria + QLatin1Char(' '));
    GroupBoxAnadirPartidoCategoria->setTitle(anadir + QLatin1Char(' '));
    const QString partido = Texto("General", "LabelMatch", QStringLiteral("Match")) + QLatin1Char(' ');
    GroupBoxRestaurarPartido->setTitle(partido);
    GroupBoxBorrarCategoriaPartido->setTitle(partido);
    if (PageControlPartido)
        PageControlPartido->LeerIdioma();
    // Comes with the change of captions because the colours of the match lists are found by
    // comparing type names in the current language.
    TraducirTiposPartido();
}

void TFPartidos::TraducirTiposPartido()
{
    // After a language change the stored type names move to the new
    // language, so the lists keep their colours (category matches keep
    // theirs). The lists are saved by the form's creation right after.
    if (RutaIdioma.isEmpty() || RutaIdioma == RutaIdiomaAnterior || RutaIdiomaAnterior.isEmpty())
        return;
    try {
        // Both language files are opened, the one in use and the one before it. If either cannot
        // be read the names stay as they are; should the failure come later, rows already changed
        // keep their new name.
        const IniFile actual(RutaIdioma);
        const IniFile anterior(RutaIdiomaAnterior);
        static const char* const kTipos[] = {"1", "2", "3", "4", "5", "7", "8", "9", "10", "11", "12",
                                             "100", "101", "102", "103", "104", "105", "106"};
        for (TIxoStringGrid* lista : {&IxoStringGridMisPartidos->Grid(), &IxoStringGridMisPartidosJuveniles->Grid(),
                                      &IxoStringGridRivalesPartidos}) {
            // Row 0 is the header and the last row the spare one, so with 5 rows the matches are
            // rows 1 to 3. The list of category matches is not among the three that are gone
            // through.
            for (int r = 1; r <= lista->RowCount() - 2; ++r) {
                const QString nombre = lista->Cells(ColPartidos::NombreTipo, r);
                for (const char* tipo : kTipos) {
                    const QString clave = QStringLiteral("MatchType") + QLatin1String(tipo);
                    // A name is recognised by the previous language's text for a type, ignoring
                    // the case of ASCII letters, and replaced by the current text of the same key.
                    // A cell that equals the old MatchType3 gets the new MatchType3. The first
                    // type that fits ends the search, so if two types share a text the earlier in
                    // kTipos decides.
                    if (MinusculasAscii(anterior.ReadString(QStringLiteral("General"), clave, QString()))
                        == MinusculasAscii(nombre)) {
                        lista->SetCells(ColPartidos::NombreTipo, r, actual.ReadString(QStringLiteral("General"), clave, QString()));
                        break;
                    }
                }
            }
        }
    } catch (const std::exception&) {
    }
}

// ---------------------------------------------------------------------------
// Opening a match

void TFPartidos::IxoStringGridMisPartidosDrawCell(const TIxoStringGrid& grid, QPainter& canvas, int col, int row,
                                                   const QRect& rect)
{
    // Rules by match type, tried in order until one gives a colour. Codes in the same braces share
    // it, as 1 and 100 do.
    static const struct {
        std::initializer_list<const char*> tipos;
        quint32 color;
    } kColores[] = {{{"1", "100"}, ColorAmarilloClaro}, {{"2"}, ColorRojoClaro},  {{"3"}, ColorVerdeClaro},
                    {{"10"}, ColorAmarilloClaro},      {{"11"}, ColorVerdeClaro}, {{"50", "51"}, ColorAzulPalido}};
    // The list stores the type's name and not its code, so each code is turned into its name in
    // the current language and compared. That is why TraducirTiposPartido has to rewrite the
    // stored names after a change of language; otherwise the rows lose their colour.
    const QString& tipo = grid.Cells(ColPartidos::NombreTipo, row);
    QColor fondo;
    for (const auto& regla : kColores) {
        for (const char* codigo : regla.tipos)
            if (!tipo.isEmpty() && tipo == NombreTipoPartido(QLatin1String(codigo)))
                fondo = ColorDesdeBGR(regla.color);
        if (fondo.isValid())
            break;
    }
    // A type without a rule leaves the cell as the view has drawn it.
    if (!fondo.isValid())
        return;
    // The fill covers the text drawn before, so the text is drawn again on top, in black because
    // the backgrounds are light in any theme.
    canvas.fillRect(rect, fondo);
    canvas.setPen(Qt::black);
    canvas.drawText(rect.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, grid.Cells(col, row));
}

// Opens the match in the current row of the list that was clicked, or clears the match pages. It
// is also called directly after MarcarFila, which chooses a cell without running this handler; the
// row and column are therefore taken from the list and not from a click.
void TFPartidos::IxoStringGridMisPartidosClick(TIxoStringGridView* sender)
{
    try {
        const TIxoStringGrid& g = sender->Grid();
        const int fila = sender->Row();
        // The two edits carry the chosen club and match to the rest of the tab, and the analysis
        // pages compare EditTeamID with the club they last showed. They are set before the match
        // is opened, also for a row that turns out to be empty.
        EditTeamID->setText(g.Cells(ColPartidos::Equipo, fila));
        EditMatchID->setText(g.Cells(ColPartidos::Partido, fila));
        const QString celda = g.Cells(sender->Col(), fila);
        // The header and an empty cell stand for no match. This is what happens with a club that
        // has no stored matches: CompletarRivalesFichero marks the empty row 1, comes here and the
        // pages are cleared.
        if (fila != 0 && !celda.isEmpty()) {
            if (!PageControlPartido->AbrirPartido(EditTeamID->text(), EditMatchID->text(),
                                                  g.Cells(ColPartidos::NombreTipo, fila)))
                return; // another match is still being opened
            // The match shown is the one this list highlights: the rows of
            // the other lists no longer look chosen.
            for (TIxoStringGridView* lista : {IxoStringGridMisPartidos, IxoStringGridMisPartidosJuveniles,
                                              IxoStringGridRivalesVer})
                if (lista != sender)
                    lista->OcultarActual();
        } else {
            PageControlPartido->LimpiarPartido();
            PageControlPartido->LimpiarDetalles();
            // No match is shown, so none looks chosen in any list.
            for (TIxoStringGridView* lista : {IxoStringGridMisPartidos, IxoStringGridMisPartidosJuveniles,
                                              IxoStringGridRivalesVer})
                lista->OcultarActual();
        }
        // An analysis page in front follows a click on another club's match.
        if (EditTeamID->text() != UltimoEquipoResumen)
            MostrarPaginaActual();
        // Rows of a category's matches carry the text for this memo in the Visitante column. The
        // panel is visible just for categories, so for other kinds that column is not taken for a
        // comment.
        if (PanelComentarioPartido->isVisible() && sender == IxoStringGridRivalesVer)
            MemoPartidoComentarios->setPlainText(g.Cells(ColPartidos::Visitante, fila));
    } catch (const std::exception&) {
        MostrarError(TFTablas::TextoErrorRutina(QStringLiteral("IxoStringGridMisPartidosClick")));
    }
}

// Brings the match pages in line with the list in front, the youth team's or the club's, for
// instance when the user moves between the two. It does not open a match again that is already
// shown.
void TFPartidos::MostrarPartidoResaltado()
{
    try {
        TIxoStringGridView* lista = PageControlMiEquipo->currentWidget() == TabSheetMiEquipoJuveniles
                                        ? IxoStringGridMisPartidosJuveniles
                                        : IxoStringGridMisPartidos;
        const TIxoStringGrid& g = lista->Grid();
        const int fila = lista->Row();
        // The current row may be the header or lie beyond a list that has shrunk; both count as no
        // match.
        const QString partido = fila >= 1 && fila < g.RowCount() ? g.Cells(ColPartidos::Partido, fila) : QString();
        const TPartidoVisor& visor = *PageControlPartido;
        // A row that no longer looks chosen is shown only while no other
        // list's match is; a highlighted one unless it is shown already.
        const bool mostrado = !partido.isEmpty() && partido == visor.PartidoAbierto
                              && g.Cells(ColPartidos::Equipo, fila) == visor.CarpetaAbierta;
        // Two cases. If the row is no longer highlighted, it is opened only when no match is open
        // at all. If it is highlighted, it is opened unless the same match from the same folder is
        // shown; the folder counts too, since one match can be stored both for a club and in a
        // category.
        if (!partido.isEmpty() && (lista->ActualOculto() ? visor.PartidoAbierto.isEmpty() : !mostrado)) {
            // The column is moved to the date at least, because the click handler takes an empty
            // cell for no match and the columns before the date are not what the user sees chosen.
            // MarcarFila runs no handler, hence the call that follows.
            MarcarFila(lista, std::max(lista->Col(), int(ColPartidos::Fecha)), fila);
            IxoStringGridMisPartidosClick(lista);
        }
    } catch (const std::exception&) {
        MostrarError(TFTablas::TextoErrorRutina(QStringLiteral("MostrarPartidoResaltado")));
    }
    // With no match shown, none looks chosen (the youth team's list on its
    // page either).
    if (PageControlPartido->PartidoAbierto.isEmpty())
        for (TIxoStringGridView* lista : {IxoStringGridMisPartidos, IxoStringGridMisPartidosJuveniles,
                                          IxoStringGridRivalesVer})
            lista->OcultarActual();
}

// ---------------------------------------------------------------------------
// Adding, restoring and deleting stored matches

bool TFPartidos::DescargarPartido(const QString& idPartido, const QString& sistema, bool juvenil)
{
    // Fetches the details and both line-ups into the tab's temporary documents and stores nothing
    // yet. On true, IncorporarPartido has to follow before another download, since the same three
    // files are used for each match.
    if (!EsIdNumerico(idPartido))
        return false;
    // A failed fetch must never leave another match's documents to be stored.
    for (const QString& temporal : {kTempMatchDetails, kTempLineup1, kTempLineup2})
        QFile::remove(RutaXml(temporal));
    // An empty source system means the plain request, with the youth mark if asked for. A known
    // one goes with another request that names it, and the same suffix is added to the requests
    // for the line-ups, so that all three documents come from the same system.
    const QString sufijo = sistema.isEmpty() ? QString() : ParametroSourceSystem(sistema);
    const QString peticion = sistema.isEmpty()
                                 ? Peticion::MatchDetails + idPartido + (juvenil ? Peticion::EsJuvenil : QString())
                                       + Peticion::EventosPartido
                                 : Peticion::MatchDetails23 + idPartido + sufijo + Peticion::EventosPartido;
    // The last argument checks the document that arrives; a reason it returns comes back in place
    // of OK and is shown to the user.
    const QString resultado = DescargarFicheroXML(peticion, RutaXml(kTempMatchDetails), MotivoRechazoDetallesPartido);
    if (resultado != QLatin1String("OK")) {
        ShowMessage(Texto("Connection", "MessageNoDownload", QStringLiteral("No download. ")) + resultado);
        return false;
    }
    XmlDocument documento;
    documento.LoadFromFile(RutaXml(kTempMatchDetails));
    const XmlNode partido = documento.DocumentElement().Child(QStringLiteral("Match"));
    // The ids of both sides are taken from the details just fetched: the line-up is asked for one
    // team at a time, home side into the first file and away side into the second.
    const QString idLocal = partido.Child(QStringLiteral("HomeTeam")).Child(QStringLiteral("HomeTeamID")).Text();
    const QString idVisitante = partido.Child(QStringLiteral("AwayTeam")).Child(QStringLiteral("AwayTeamID")).Text();
    // A line-up that cannot be had leaves the match without it; one with
    // figures no match has leaves the whole match out.
    for (const auto& [lado, temporal] : {std::pair{idLocal, kTempLineup1}, std::pair{idVisitante, kTempLineup2}}) {
        // A side without a usable id is passed over, and the match is kept without that line-up.
        if (!EsIdNumerico(lado))
            continue;
        QString rechazo;
        // The check also leaves its reason in rechazo. That tells two failures apart which the
        // answer alone would not: a line-up that could not be fetched leaves rechazo empty and is
        // accepted as missing, while one with impossible figures fills it and ends the download.
        const QString respuesta = DescargarFicheroXML(
            Peticion::MatchLineup18 + idPartido + Peticion::EquipoID + lado + sufijo, RutaXml(temporal),
            [&rechazo](const XmlDocument& alineacion) { return rechazo = MotivoRechazoAlineacion(alineacion); });
        if (!rechazo.isEmpty()) {
            // All three files go, so that what was fetched of the rejected match cannot be stored
            // later under its id or another.
            for (const QString& descargado : {kTempMatchDetails, kTempLineup1, kTempLineup2})
                QFile::remove(RutaXml(descargado));
            ShowMessage(Texto("Connection", "MessageNoDownload", QStringLiteral("No download. ")) + respuesta);
            return false;
        }
    }
    return true;
}

// Moves the temporary documents into the folder of a club or category and enters the match in its
// list. It relies on DescargarPartido having just succeeded for the same match. False means that
// nothing was stored; a reason is shown only where the match belongs to two other clubs.
bool TFPartidos::IncorporarPartido(const QString& idEquipo, const QString& idPartido, const QString& comentario,
                                   TIxoStringGrid& grid)
{
    if (!EsIdNumerico(idPartido) || !EsCarpetaPartidosValida(idEquipo))
        return false;
    XmlDocument documento;
    documento.LoadFromFile(RutaXml(kTempMatchDetails));
    const XmlNode partido = documento.DocumentElement().Child(QStringLiteral("Match"));
    const QString idLocal = partido.Child(QStringLiteral("HomeTeam")).Child(QStringLiteral("HomeTeamID")).Text();
    const QString idVisitante = partido.Child(QStringLiteral("AwayTeam")).Child(QStringLiteral("AwayTeamID")).Text();
    const QString resultado = partido.Child(QStringLiteral("HomeTeam")).Child(QStringLiteral("HomeGoals")).Text()
                              + QLatin1String(" - ")
                              + partido.Child(QStringLiteral("AwayTeam")).Child(QStringLiteral("AwayGoals")).Text();
    // A comment marks a category match, which may be between any two clubs. Without one the match
    // must have idEquipo as its home or away team; otherwise it would end up among the matches of
    // a club that did not play it.
    if (comentario.isEmpty() && idEquipo != idLocal && idEquipo != idVisitante) {
        ShowMessage(Texto("Connection", "MessageNoTeam"));
        return false;
    }
    // Both ids become part of file names below, so anything but digits stops here, before a folder
    // is made.
    if (!EsIdNumerico(idLocal) || !EsIdNumerico(idVisitante))
        return false;
    const QString carpeta = CarpetaPrograma + Ruta::Xml + idEquipo;
    for (const QLatin1StringView sub : {Ruta::CarpetaDetalles, Ruta::CarpetaAlineaciones, Ruta::CarpetaVivo})
        QDir().mkpath(carpeta + sub);
    // A temporary file that does not exist is passed over, which is how a match without one of its
    // line-ups is stored. The copy is written with GuardarArchivoSeguro rather than with a plain
    // file copy.
    const auto copiar = [](const QString& origen, const QString& destino) {
        if (QFileInfo::exists(origen))
            GuardarArchivoSeguro(destino, LeerArchivo(origen));
    };
    copiar(RutaXml(kTempMatchDetails), carpeta + Ruta::CarpetaDetalles + idPartido + QLatin1String(".xml"));
    // The name of a line-up joins match and team, so match 123 of team 45 is 123_45.xml.
    // BorrarPartido builds the same names to find the files again, so the two must change
    // together.
    copiar(RutaXml(kTempLineup1), carpeta + Ruta::CarpetaAlineaciones + idPartido + QLatin1Char('_') + idLocal + QLatin1String(".xml"));
    copiar(RutaXml(kTempLineup2),
           carpeta + Ruta::CarpetaAlineaciones + idPartido + QLatin1Char('_') + idVisitante + QLatin1String(".xml"));
    // An entry of the same match is taken out before the new one is added, so fetching a stored
    // match again replaces its row and does not double it.
    BorrarFilas(grid, 0, [&](int r) {
        return grid.Cells(ColPartidos::Equipo, r) == idEquipo && grid.Cells(ColPartidos::Partido, r) == idPartido;
    });
    // If the removal left fewer than two rows, the header and the spare row are made up again
    // before the list is completed.
    if (grid.RowCount() < 2)
        grid.SetRowCount(2);
    // The result is the two goal counts joined, such as "2 - 1". The tables are saved after each
    // match, so a long download that breaks off keeps what it had already stored.
    CompletarListaPartidos(idEquipo, idPartido, resultado, comentario);
    GuardarDatos();
    return true;
}

void TFPartidos::AnadirPartidoPorID(const QString& idEquipo, const QString& idPartido, const QString& comentario,
                                    TIxoStringGrid& grid)
{
    // Checked first, as the id goes into a file path and into the request.
    if (!EsIdNumerico(idPartido)) {
        ShowMessage(Texto("Matches", "MessageInvalidId"));
        return;
    }
    const QString guardado = RutaXml(idEquipo + Ruta::CarpetaDetalles + idPartido + QLatin1String(".xml"));
    // The user is asked only when the details are on disk already, because going on replaces them.
    // The folder name is tested before the path is used; categories come through here as well,
    // with their name as idEquipo.
    if (EsCarpetaPartidosValida(idEquipo) && QFileInfo::exists(guardado)) {
        const QString pregunta = Texto("General", "MessageMatchExists", QStringLiteral("The match exists.")) + QLatin1Char('\n')
                                 + Texto("General", "MessageContinue", QStringLiteral("?"));
        if (!Confirmar(pregunta)) {
            ShowMessage(Texto("Connection", "Canceled", QStringLiteral("Canceled")));
            return;
        }
    }
    // The empty test keeps an unset youth id from making a match count as a youth match. No source
    // system is known for an id typed by hand, so the plain request is used.
    if (DescargarPartido(idPartido, QString(), !idEquipo.isEmpty() && idEquipo == IdJuveniles()))
        IncorporarPartido(idEquipo, idPartido, comentario, grid);
    else
        ShowMessage(QStringLiteral("Error. ") + Texto("Connection", "MessageErrorTeam", QStringLiteral("Other teams match")));
}

// Finds the club's latest finished match in its current list of matches, then fetches and stores
// that one match.
void TFPartidos::AnadirPartidoUltimo(const QString& idEquipo, TIxoStringGrid& grid)
{
    if (!EsIdNumerico(idEquipo))
        return;
    const bool juvenil = idEquipo == IdJuveniles();
    const QString resultado = DescargarFicheroXML(Peticion::Matches26 + idEquipo + (juvenil ? Peticion::EsJuvenil : QString()),
                                                  RutaXml(kTempMatches), MotivoRechazoPartidos);
    if (resultado != QLatin1String("OK")) {
        ShowMessage(Texto("Connection", "MessageNoDownload", QStringLiteral("No download. ")) + resultado);
        return;
    }
    XmlDocument documento;
    documento.LoadFromFile(RutaXml(kTempMatches));
    const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
    QString idPartido;
    QString sistema;
    QString fechaUltima;
    for (int i = 0, n = lista.ChildCount(); i < n; ++i) {
        const XmlNode partido = lista.Child(i);
        // The first ten characters are year, month and day with leading zeros, so comparing them
        // as text puts them in order of time; the hour is cut off. The starting value is empty and
        // smaller than any date, so the first finished match is accepted. With >= the later entry
        // in the document wins among matches of the same day.
        const QString fecha = Hijo(partido, "MatchDate").left(10);
        if (Hijo(partido, "Status") == QLatin1String("FINISHED") && fecha >= fechaUltima) {
            fechaUltima = fecha;
            idPartido = Hijo(partido, "MatchID");
            // The source system is kept with the id, since it decides in DescargarPartido which
            // request is sent.
            sistema = Hijo(partido, "SourceSystem").toLower();
        }
    }
    // The id is still empty when the list holds no finished match, and then there is nothing to
    // fetch.
    if (!EsIdNumerico(idPartido))
        return;
    if (QFileInfo::exists(RutaXml(idEquipo + Ruta::CarpetaDetalles + idPartido + QLatin1String(".xml")))) {
        const QString pregunta = Texto("General", "MessageMatchExists", QStringLiteral("The match exists.")) + QLatin1Char('\n')
                                 + Texto("General", "MessageContinue", QStringLiteral("?"));
        if (!Confirmar(pregunta)) {
            ShowMessage(Texto("Connection", "Canceled", QStringLiteral("Canceled")));
            return;
        }
    }
    if (DescargarPartido(idPartido, sistema, juvenil))
        IncorporarPartido(idEquipo, idPartido, QString(), grid);
    else
        ShowMessage(QStringLiteral("Error. ") + Texto("Connection", "MessageErrorTeam", QStringLiteral("Other teams match")));
}

// Stores the matches between two days, both written as yyyy-mm-dd. One request gets the list and
// each match in it is then fetched alone. Matches already stored are not asked about, as they are
// in the two methods above; their files and row are replaced.
void TFPartidos::AnadirPartidoMuchos(const QString& idEquipo, const QString& primera, const QString& ultima,
                                     TIxoStringGrid& grid)
{
    if (!EsIdNumerico(idEquipo) || !EsFechaValida(primera) || !EsFechaValida(ultima))
        return;
    const bool juvenil = idEquipo == IdJuveniles();
    const QString resultado = DescargarFicheroXML(Peticion::MatchesArchive + idEquipo + QLatin1String(";FirstMatchDate=")
                                                      + primera + QLatin1String(";LastMatchDate=") + ultima
                                                      + (juvenil ? Peticion::EsJuvenil : QString()),
                                                  RutaXml(kTempMatchesArchive), MotivoRechazoPartidos);
    if (resultado != QLatin1String("OK")) {
        ShowMessage(Texto("Connection", "MessageNoDownload", QStringLiteral("No download. ")) + resultado);
        return;
    }
    XmlDocument archivo;
    archivo.LoadFromFile(RutaXml(kTempMatchesArchive));
    const XmlNode lista = archivo.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
    // Override cursors are stacked by Qt, so this one needs its restore after the loop. The try
    // inside the loop matters for that as well: an exception leaving the loop would skip the
    // restore and the wait cursor would stay.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    for (int i = 0, n = lista.ChildCount(); i < n; ++i) {
        const QString idPartido = Hijo(lista.Child(i), "MatchID");
        try {
            // One match at a time from download to storing, because the temporary documents are
            // overwritten by the next one.
            if (DescargarPartido(idPartido, QString(), juvenil))
                IncorporarPartido(idEquipo, idPartido, QString(), grid);
        } catch (const std::exception&) {
            // This match is left out; the others are still fetched.
        }
    }
    QGuiApplication::restoreOverrideCursor();
}

// Deletes a stored match from disk and from the list it belongs to, then saves the tables. For a
// category idEquipo is its name. Both parts are checked first, since they form the paths of the
// files removed.
void TFPartidos::BorrarPartido(const QString& idEquipo, const QString& idPartido)
{
    if (!EsCarpetaPartidosValida(idEquipo) || !EsIdNumerico(idPartido))
        return;
    const QString carpeta = CarpetaPrograma + Ruta::Xml + idEquipo;
    const QString detalles = carpeta + Ruta::CarpetaDetalles + idPartido + QLatin1String(".xml");
    QString idLocal;
    QString idVisitante;
    // The ids of the two teams are needed for the names of the line-up files and are written only
    // in the details, so these are read before they are removed. If they cannot be read the ids
    // stay empty, and the line-ups are passed over while the rest is still deleted.
    if (QFileInfo::exists(detalles)) {
        try {
            XmlDocument documento;
            documento.LoadFromFile(detalles);
            const XmlNode partido = documento.DocumentElement().Child(QStringLiteral("Match"));
            idLocal = partido.Child(QStringLiteral("HomeTeam")).Child(QStringLiteral("HomeTeamID")).Text();
            idVisitante = partido.Child(QStringLiteral("AwayTeam")).Child(QStringLiteral("AwayTeamID")).Text();
        } catch (const std::exception&) {
        }
        QFile::remove(detalles);
    }
    for (const QString& lado : {idLocal, idVisitante})
        if (EsIdNumerico(lado))
            QFile::remove(carpeta + Ruta::CarpetaAlineaciones + idPartido + QLatin1Char('_') + lado + QLatin1String(".xml"));
    QFile::remove(carpeta + Ruta::CarpetaVivo + idPartido + QLatin1String(".xml"));
    // Builds the row test for a given table. It holds references to the table and to both ids,
    // which is fine because BorrarFilas uses it at once and does not keep it. Club and match must
    // both fit: the same match may stand in the same table for another club or category.
    const auto filaDe = [&](const TIxoStringGrid& g) {
        return [&g, &idEquipo, &idPartido](int r) {
            return g.Cells(ColPartidos::Equipo, r) == idEquipo && g.Cells(ColPartidos::Partido, r) == idPartido;
        };
    };
    // A name that is no number stands for a category; this is why EsNombreCategoriaValido and the
    // category buttons have to keep numbers and category names apart. In each branch the deletion
    // starts at row 1, so the header stays.
    const bool esCategoria = !EsIdNumerico(idEquipo);
    if (!esCategoria && idEquipo == IdClub()) {
        BorrarFilas(IxoStringGridMisPartidos->Grid(), 1, filaDe(IxoStringGridMisPartidos->Grid()));
    } else if (!esCategoria && idEquipo == IdJuveniles()) {
        BorrarFilas(IxoStringGridMisPartidosJuveniles->Grid(), 1, filaDe(IxoStringGridMisPartidosJuveniles->Grid()));
    } else if (esCategoria) {
        BorrarFilas(IxoStringGridCategoriaPartidos, 1, filaDe(IxoStringGridCategoriaPartidos));
    } else {
        BorrarFilas(IxoStringGridRivalesPartidos, 1, filaDe(IxoStringGridRivalesPartidos));
    }
    GuardarDatos();
}

void TFPartidos::CargarComboBoxAnadir(QComboBox* combo)
{
    combo->clear();
    // The club is entry 0 and the youth team entry 1, and the change handlers rely on those
    // positions. Both are added even if a name is empty, since leaving one out would move the
    // followed clubs up. The clubs after them skip the spare row.
    combo->addItem(Ajustes().Team);
    combo->addItem(Ajustes().JuvenilesTeam);
    for (int r = 0; r < IxoStringGridRivales.RowCount(); ++r)
        if (!IxoStringGridRivales.Cells(ColRivales::Nombre, r).isEmpty())
            combo->addItem(IxoStringGridRivales.Cells(ColRivales::Nombre, r));
    combo->setCurrentIndex(0);
    // The handler of the chooser just filled is called outright, so the fields beside it match the
    // first entry whether or not the refill has sent a signal.
    if (combo == ComboBoxAnadirPartido)
        ComboBoxAnadirPartidoChange();
    else
        ComboBoxAnadirComentariosChange();
}

// Turns the chosen entry into an id: the first two by position, the others by looking their name
// up among the followed clubs. The id then goes to EditAnadirPartido before the buttons are set
// and the stored matches are listed, as both steps read it from there.
void TFPartidos::ComboBoxAnadirPartidoChange()
{
    const int indice = ComboBoxAnadirPartido->currentIndex();
    QString id;
    if (indice == 0)
        id = IdClub();
    else if (indice == 1)
        id = IdJuveniles();
    else if (indice > 1) {
        const int fila = FilaCon(IxoStringGridRivales, ColRivales::Nombre, ComboBoxAnadirPartido->currentText());
        if (fila >= 0)
            id = IxoStringGridRivales.Cells(ColRivales::Equipo, fila);
    }
    EditAnadirPartido->setText(id);
    ControlesListaElegida();
    // Without an id there is no table to list from, so the stored matches of the club before are
    // removed from view along with their id.
    if (id.isEmpty()) {
        ComboBoxRestaurarPartido->clear();
        EditRestaurarPartido->clear();
        return;
    }
    CargarComboBoxRestaurarPartido(id, TablaPartidos(id, false));
}

// Whether the chosen club's list may be altered: not if its file is there but was not read, since
// saving the table held in memory would then replace the file's matches. With no club chosen there
// is nothing to lose and the answer is yes.
bool TFPartidos::ListaElegidaCambiable()
{
    const QString id = EditAnadirPartido->text();
    if (id.isEmpty())
        return true;
    const TIxoStringGrid& lista = TablaPartidos(id, false);
    return !TFTablas::TablaNoLeida(lista, RutaEnPrograma(lista.Filename));
}

// The add button is left to ActualizarBotonAnadir, which looks at the chosen way of adding as well
// as at the list.
void TFPartidos::ControlesListaElegida()
{
    const bool cambiable = ListaElegidaCambiable();
    BitBtnRestaurarActualizar->setEnabled(cambiable);
    BitBtnRestaurarBorrar->setEnabled(cambiable);
    ActualizarBotonAnadir();
}

void TFPartidos::CargarComboBoxRestaurarPartido(const QString& idEquipo, const TIxoStringGrid& grid)
{
    LlenarComboPartidos(ComboBoxRestaurarPartido, grid, idEquipo);
    ComboBoxRestaurarPartidoChange();
}

void TFPartidos::ComboBoxRestaurarPartidoChange()
{
    // Emptied before anything is looked up, so if no match is chosen or found the buttons meet an
    // empty edit and not the id of an earlier choice.
    EditRestaurarPartido->clear();
    const QString id = EditAnadirPartido->text();
    if (id.isEmpty() || ComboBoxRestaurarPartido->currentIndex() < 0)
        return;
    const TIxoStringGrid& grid = TablaPartidos(id, false);
    const QString texto = ComboBoxRestaurarPartido->currentText();
    for (int r = 0; r < grid.RowCount(); ++r) {
        // The row has to belong to the chosen club and carry the chosen text. The table of
        // opponents' matches holds many clubs, so the text alone is not enough.
        if (grid.Cells(ColPartidos::Equipo, r) == id && grid.Cells(ColPartidos::Equipos, r) == texto) {
            EditRestaurarPartido->setText(grid.Cells(ColPartidos::Partido, r));
            return;
        }
    }
}

// Empties the inputs of all ways of adding and enables those of the chosen one.
// BitBtnAnadirPartidoClick also uses it to reset the page when an add has ended.
void TFPartidos::RadioGroupAnadirPartidoClick()
{
    const int modo = RadioGroupAnadirPartido->ItemIndex();
    EditAnadirPartidoPorID->clear();
    SpinEditAnadirPartidoPorUltimos->setValue(0);
    EditAnadirFechaInicial->clear();
    EditAnadirFechaFinal->clear();
    EditAnadirPartidoPorID->setEnabled(modo == 1);
    SpinEditAnadirPartidoPorUltimos->setEnabled(modo == 2);
    EditAnadirFechaInicial->setEnabled(modo == 3);
    EditAnadirFechaFinal->setEnabled(modo == 3);
    // Clearing the inputs may have run ActualizarBotonAnadir, so the button is set last. The last
    // match needs no input and can be added at once; the other three ways have just lost theirs
    // and wait for the user.
    BitBtnAnadirPartido->setEnabled(modo == 0 && ListaElegidaCambiable());
}

void TFPartidos::ActualizarBotonAnadir()
{
    switch (RadioGroupAnadirPartido->ItemIndex()) {
    case 0:
        BitBtnAnadirPartido->setEnabled(true);
        break;
    case 1:
        BitBtnAnadirPartido->setEnabled(!EditAnadirPartidoPorID->text().isEmpty());
        break;
    case 2:
        BitBtnAnadirPartido->setEnabled(SpinEditAnadirPartidoPorUltimos->value() != 0);
        break;
    case 3:
        // Both dates have passed the check, so comparing them as text gives their order. The end
        // must be later than the start; twice the same day leaves the button disabled.
        BitBtnAnadirPartido->setEnabled(EsFechaValida(EditAnadirFechaInicial->text())
                                        && EsFechaValida(EditAnadirFechaFinal->text())
                                        && EditAnadirFechaFinal->text() > EditAnadirFechaInicial->text());
        break;
    default:
        BitBtnAnadirPartido->setEnabled(false);
    }
    // Comes after the switch and overrides it: a complete input does not enable the button when
    // the chosen list must not be changed.
    if (!ListaElegidaCambiable())
        BitBtnAnadirPartido->setEnabled(false);
}

void TFPartidos::BitBtnAnadirPartidoClick()
{
    // Disabled while the downloads run, so another click cannot start a second add on the same
    // temporary documents. RadioGroupAnadirPartidoClick decides on it again at the end.
    BitBtnAnadirPartido->setEnabled(false);
    const QString id = EditAnadirPartido->text();
    try {
        if (!id.isEmpty()) {
            TIxoStringGrid& grid = TablaPartidos(id, false);
            switch (RadioGroupAnadirPartido->ItemIndex()) {
            case 0:
                AnadirPartidoUltimo(id, grid);
                break;
            case 1:
                AnadirPartidoPorID(id, EditAnadirPartidoPorID->text(), QString(), grid);
                break;
            case 2: {
                // The range reaches one day beyond today on one side and one day beyond the weeks
                // on the other. With 3 weeks it runs from 22 days ago, as -1 - 7 * 3 is -22, to
                // tomorrow, so a difference in time zones does not cut off a match at either edge.
                const QDate hoy = Hoy();
                const QString ultima = hoy.addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
                const QString primera =
                    hoy.addDays(-1 - 7 * SpinEditAnadirPartidoPorUltimos->value()).toString(QStringLiteral("yyyy-MM-dd"));
                AnadirPartidoMuchos(id, primera, ultima, grid);
                break;
            }
            case 3:
                AnadirPartidoMuchos(id, EditAnadirFechaInicial->text(), EditAnadirFechaFinal->text(), grid);
                break;
            default:
                break;
            }
        }
    } catch (const std::exception&) {
        // The add ends; what was stored stays.
    }
    // The order matters in one point: this call clears the inputs, so it comes after they have
    // been used. The next two list the stored matches of the club again and rebuild the opponents'
    // list, also after a failure, as part of a mass download may have been stored.
    RadioGroupAnadirPartidoClick();
    ComboBoxAnadirPartidoChange();
    RadioGroupTipoRivalClick();
}

void TFPartidos::BitBtnRestaurarActualizarClick()
{
    const QString equipo = EditAnadirPartido->text();
    const QString partido = EditRestaurarPartido->text();
    // Either edit is empty when no club or no stored match is chosen.
    if (equipo.isEmpty() || partido.isEmpty()) {
        ShowMessage(QStringLiteral("Error. Blank edits."));
        return;
    }
    if (Confirmar(Pregunta("LabelUpdate", "Update", partido))) {
        // The stored match is removed first. AnadirPartidoPorID then finds no details on disk and
        // does not ask a second time whether to replace them.
        BorrarPartido(equipo, partido);
        AnadirPartidoPorID(equipo, partido, QString(), TablaPartidos(equipo, false));
    }
    ComboBoxAnadirPartidoChange();
    RadioGroupTipoRivalClick();
}

void TFPartidos::BitBtnRestaurarBorrarClick()
{
    const QString equipo = EditAnadirPartido->text();
    const QString partido = EditRestaurarPartido->text();
    if (equipo.isEmpty() || partido.isEmpty()) {
        ShowMessage(QStringLiteral("Error. Blank edits."));
        return;
    }
    if (Confirmar(Pregunta("LabelDelete", "Delete", partido)))
        BorrarPartido(equipo, partido);
    // Runs after a refusal too and does no harm then; after a deletion it takes the match out of
    // the chooser and moves on to the first one left.
    ComboBoxAnadirPartidoChange();
    RadioGroupTipoRivalClick();
}

// ---------------------------------------------------------------------------
// Opponents, national teams and comments

void TFPartidos::RadioGroupTipoRivalClick()
{
    // Fills the opponents' list for the chosen kind in three steps: candidates are gathered in a
    // working grid, those without a folder on disk are dropped, and the rest is sorted. Unless the
    // list was filled by code, the first club is then chosen and its first match opened.
    TIxoStringGrid& lista = IxoStringGridRivalesDirectorios->Grid();
    VaciarTabla(lista);
    // Starts with one empty row and no header, the spare row that CopiarFila fills first.
    TIxoStringGrid trabajo(ColRivales::Columnas, 1, 0, 0);
    VaciarDatos(IxoStringGridRivalesVer->Grid());
    const int tipo = RadioGroupTipoRival->ItemIndex();
    const bool categoria = tipo == 3;
    PanelComentarioEquipo->setVisible(!categoria);
    PanelComentarioPartido->setVisible(categoria);
    QStringList liga;
    try {
        if (categoria) {
            // A category has no id: its name is also the name of its folder, so it goes into both
            // the name and the id column and can be treated like a club from here on. The spare
            // row comes along and is dropped with the other empty ids below.
            for (int r = 0; r < IxoStringGridCategoria.RowCount(); ++r) {
                const int ultima = trabajo.RowCount() - 1;
                trabajo.SetCells(0, ultima, IxoStringGridCategoria.Cells(0, r));
                trabajo.SetCells(1, ultima, IxoStringGridCategoria.Cells(0, r));
                trabajo.SetRowCount(ultima + 2);
            }
        } else if (tipo >= 0) {
            // All followed clubs are copied first and the ones of other kinds taken out after, so
            // the table of followed clubs itself is not touched.
            for (int r = 0; r < IxoStringGridRivales.RowCount(); ++r)
                CopiarFila(IxoStringGridRivales, r, trabajo);
            if (tipo <= 1)
                liga = EquiposLiga(CarpetaPrograma + Ruta::LeagueDetails);
            // The test says which rows go. For the league, those that are not among its eight
            // teams; for the other teams, those in the league and the national teams; for the
            // national teams, those with an id outside their range. An empty id may survive the
            // last test and is dropped by the next loop.
            BorrarFilas(trabajo, 0, [&](int r) {
                const QString id = trabajo.Cells(ColRivales::Equipo, r);
                if (tipo == 0)
                    return !liga.contains(id);
                if (tipo == 1)
                    return liga.contains(id) || EsSeleccion(id, false);
                return !id.isEmpty() && !EsSeleccion(id, true);
            });
        }
    } catch (const std::exception&) {
    }
    for (int r = 0; r < trabajo.RowCount(); ++r) {
        const QString carpeta = trabajo.Cells(ColRivales::Equipo, r);
        // Only clubs whose folder exists are listed. A club that is followed but has no folder
        // stays out of sight, which is why adding one also creates its folders.
        if (!carpeta.isEmpty() && EsCarpetaPartidosValida(carpeta) && QFileInfo(RutaXml(carpeta)).isDir())
            CopiarFila(trabajo, r, lista);
    }
    // The league in its table order, every other kind by name.
    std::vector<std::vector<QString>> filas;
    // The last row is the spare one. Sorting it in with the others could bring it to the top, as
    // its name is empty.
    for (int r = 0; r < lista.RowCount() - 1; ++r)
        filas.push_back(lista.Rows(r));
    std::stable_sort(filas.begin(), filas.end(), [&](const auto& a, const auto& b) {
        // In the league the place of the id in the document decides. If it lists 70, 40 and 90,
        // club 40 comes second, whatever its name. All rows left are in that list, so indexOf does
        // not return -1 here.
        if (tipo == 0)
            return liga.indexOf(a[1]) < liga.indexOf(b[1]);
        return QString::localeAwareCompare(a[0], b[0]) < 0;
    });
    // The rows go back into the places they were taken from, 0 to the number of clubs less one, so
    // the spare row after them is not overwritten.
    for (size_t r = 0; r < filas.size(); ++r)
        for (int c = 0; c < lista.ColCount(); ++c)
            lista.SetCells(c, int(r), filas[r][size_t(c)]);
    IxoStringGridRivalesDirectorios->Invalidar();
    IxoStringGridRivalesVer->Invalidar();
    // Filled by code, or no team to choose: none looks chosen, and the match
    // shown stays shown.
    if (CargandoPartidos || lista.Cells(ColRivales::Equipo, 0).isEmpty()) {
        IxoStringGridRivalesDirectorios->OcultarActual();
        IxoStringGridRivalesVer->OcultarActual();
        return;
    }
    // The current cell is set in the grid, which the click handler then reads, just as if the user
    // had chosen the first club.
    lista.SetCurrentCell(0, 0);
    IxoStringGridRivalesDirectoriosClick();
}

// Highlights a club and shows its comment and download mark, without listing its matches;
// RefrescarRivales needs it without the rest. A row outside the list or without a team removes the
// highlight and gives false, and the caller must then stop.
bool TFPartidos::MarcarRival(int fila)
{
    const TIxoStringGrid& lista = IxoStringGridRivalesDirectorios->Grid();
    if (fila < 0 || fila >= lista.RowCount() || lista.Cells(ColRivales::Equipo, fila).isEmpty()) {
        IxoStringGridRivalesDirectorios->OcultarActual();
        return false;
    }
    MarcarFila(IxoStringGridRivalesDirectorios, 0, fila);
    MemoRivalComentarios->setPlainText(lista.Cells(ColRivales::Comentario, fila));
    const QString marca = lista.Cells(ColRivales::Descargar, fila);
    // A club that has no mark yet counts as one to download, so an empty cell ticks the box.
    CheckBoxRivalComentariosDescarga->setChecked(marca == MarcaDescargar || marca.isEmpty());
    return true;
}

void TFPartidos::IxoStringGridRivalesDirectoriosClick()
{
    // A row without a team (the list is empty) chooses nothing: the match
    // shown stays.
    const int fila = IxoStringGridRivalesDirectorios->Row();
    if (!MarcarRival(fila))
        return;
    // EditTeamID is how the chosen club reaches CompletarRivalesFichero, so it is set before the
    // call.
    EditTeamID->setText(IxoStringGridRivalesDirectorios->Grid().Cells(ColRivales::Equipo, fila));
    MemoPartidoComentarios->clear();
    CompletarRivalesFichero();
}

// Lists the stored matches of one club or category, taken from the table that fits the chosen
// kind. It neither marks a row nor opens a match; an empty name leaves the list empty.
void TFPartidos::ListarPartidosRival(const QString& equipo)
{
    TIxoStringGrid& ver = IxoStringGridRivalesVer->Grid();
    VaciarDatos(ver);
    const TIxoStringGrid& fuente = RadioGroupTipoRival->ItemIndex() == 3 ? IxoStringGridCategoriaPartidos
                                                                          : IxoStringGridRivalesPartidos;
    for (int r = 1; r < fuente.RowCount(); ++r)
        if (!equipo.isEmpty() && fuente.Cells(ColPartidos::Equipo, r) == equipo)
            CopiarFila(fuente, r, ver);
    // Two rows are the header and the spare row, with no match to sort.
    if (ver.RowCount() > 2)
        ver.SortByColumn(ColPartidos::Fecha, false);
    IxoStringGridRivalesVer->Invalidar();
}

// Row 1 is the first match after the header. If the club has none, the row is empty and the click
// handler clears the match pages, so no match of the club before stays in view.
void TFPartidos::CompletarRivalesFichero()
{
    ListarPartidosRival(EditTeamID->text());
    MarcarFila(IxoStringGridRivalesVer, ColPartidos::Fecha, 1);
    IxoStringGridMisPartidosClick(IxoStringGridRivalesVer);
}

// Rebuilds the opponents' list after its data changed while keeping the user's choice: the club
// stays chosen and the match stays open. The choice is noted first, because the refill empties
// both lists and removes their highlights.
void TFPartidos::RefrescarRivales()
{
    const TIxoStringGrid& lista = IxoStringGridRivalesDirectorios->Grid();
    const int antes = IxoStringGridRivalesDirectorios->Row();
    const QString elegido = !IxoStringGridRivalesDirectorios->ActualOculto() && antes >= 0 && antes < lista.RowCount()
                                ? lista.Cells(ColRivales::Equipo, antes)
                                : QString();
    // Whether the match shown was opened from his matches.
    const bool desdeSusPartidos = !IxoStringGridRivalesVer->ActualOculto();
    {
        // Remembers the flag as it was and puts that value back, also on an exception, so a caller
        // that had already raised it does not find it lowered. The object is made before the flag
        // is raised; the other way round it would remember true.
        const struct Restaurar {
            bool antes = CargandoPartidos;
            ~Restaurar() { CargandoPartidos = antes; }
        } restaurar;
        // Under the flag the refill chooses no club and opens no match.
        CargandoPartidos = true;
        RadioGroupTipoRivalClick();
    }
    if (elegido.isEmpty())
        return;
    // The club is searched by id because its row may have moved. The reference lista still names
    // the same grid, now with its new rows. If the club is no longer in it nothing is chosen, and
    // the match shown stays.
    for (int r = 0; r < lista.RowCount(); ++r) {
        if (lista.Cells(ColRivales::Equipo, r) != elegido)
            continue;
        MarcarRival(r);
        ListarPartidosRival(elegido);
        const TIxoStringGrid& ver = IxoStringGridRivalesVer->Grid();
        // Only a match that was opened from this list is marked again; if it came from the club's
        // own list, that one keeps its highlight. Folder and match are compared with what is open,
        // and marking alone does not load the match a second time.
        for (int f = 1; desdeSusPartidos && f < ver.RowCount(); ++f)
            if (!ver.Cells(ColPartidos::Partido, f).isEmpty()
                && ver.Cells(ColPartidos::Equipo, f) == PageControlPartido->CarpetaAbierta
                && ver.Cells(ColPartidos::Partido, f) == PageControlPartido->PartidoAbierto) {
                MarcarFila(IxoStringGridRivalesVer, ColPartidos::Fecha, f);
                break;
            }
        return;
    }
}

// Refills the choosers that depend on the followed clubs and the categories. It has to be called
// after a change in either table, or the choosers go on offering what was deleted.
void TFPartidos::CargarPanelRivales()
{
    try {
        CargarComboBoxAnadir(ComboBoxAnadirPartido);
        CargarComboBoxAnadir(ComboBoxAnadirComentarios);
        QStringList nombres;
        for (int r = 0; r < IxoStringGridCategoria.RowCount(); ++r)
            if (!IxoStringGridCategoria.Cells(0, r).isEmpty())
                nombres << IxoStringGridCategoria.Cells(0, r);
        ComboBoxCategoriaNombre->clear();
        ComboBoxCategoriaNombre->addItems(nombres);
        // What the user has typed is saved over the refill. The signals are blocked because
        // clearing and filling change the text several times, and the handler would judge it
        // against a half-filled list. It is run once by hand when all is in place.
        const QString escrito = ComboBoxAnadirCategoria->currentText();
        ComboBoxAnadirCategoria->blockSignals(true);
        ComboBoxAnadirCategoria->clear();
        ComboBoxAnadirCategoria->addItems(nombres);
        ComboBoxAnadirCategoria->setEditText(escrito);
        ComboBoxAnadirCategoria->blockSignals(false);
        ComboBoxAnadirCategoriaChange();
    } catch (const std::exception&) {
    }
}

// Sets the two buttons by the typed id: none for an id that is not valid, an add for a club not
// yet followed, a deletion for a followed one, whose name is then shown.
void TFPartidos::EditRivalIDChange()
{
    LabelRivalNombre->hide();
    LabelRivalNombre->clear();
    const QString id = EditRivalID->text();
    int valor = -1;
    const bool valido = EsIdNumerico(id) && TextoAEntero(id, valor) && valor >= 0;
    // The user's own club and the national teams are handled elsewhere, the latter by the chooser
    // of countries, so neither can be added or deleted from this edit.
    if (!valido || id == IdClub() || EsSeleccion(id, false)) {
        ButtonAnadirRival->setEnabled(false);
        ButtonBorrarRival->setEnabled(false);
        return;
    }
    ButtonAnadirRival->setEnabled(true);
    ButtonBorrarRival->setEnabled(false);
    const int fila = FilaCon(IxoStringGridRivales, ColRivales::Equipo, id);
    if (fila >= 0) {
        ButtonAnadirRival->setEnabled(false);
        ButtonBorrarRival->setEnabled(true);
        LabelRivalNombre->setText(IxoStringGridRivales.Cells(ColRivales::Nombre, fila));
        LabelRivalNombre->show();
    }
}

// Fetches the team document of the typed id, enters the club in the table and creates its folders.
// Whatever the outcome, the edit is emptied and the lists are rebuilt at the end.
void TFPartidos::ButtonAnadirRivalClick()
{
    const QString id = EditRivalID->text();
    try {
        if (EsIdNumerico(id)) {
            const QString resultado = DescargarFicheroXML(Peticion::TeamDetailsEquipo + id, RutaXml(kTempTeamDetails));
            const QString sinDescarga = Texto("Connection", "MessageNoDownload", QStringLiteral("No download. "));
            if (resultado != QLatin1String("OK")) {
                ShowMessage(sinDescarga + resultado);
            } else {
                XmlDocument documento;
                documento.LoadFromFile(RutaXml(kTempTeamDetails));
                const XmlNode equipo = documento.DocumentElement().Child(QStringLiteral("Team"));
                // The document has to be about the club that was asked for. Without this test
                // another club's name could be stored beside the id.
                if (Hijo(equipo, "TeamID") != id) {
                    ShowMessage(sinDescarga);
                } else if (TablaCargada(IxoStringGridRivales)) {
                    const QString nombre = Hijo(equipo, "TeamName");
                    // The last row is the spare one: it takes the new club, and the count then
                    // grows by one for the next spare row.
                    const int fila = IxoStringGridRivales.RowCount() - 1;
                    IxoStringGridRivales.SetCells(ColRivales::Nombre, fila, nombre);
                    IxoStringGridRivales.SetCells(ColRivales::Equipo, fila, id);
                    IxoStringGridRivales.SetRowCount(fila + 2);
                    TFTablas::SalvarTabla(IxoStringGridRivales, CarpetaPrograma + Ruta::Rivals);
                    ShowMessage(Texto("Connection", "MessageDone", QStringLiteral("Done.")) + QLatin1String("  ") + nombre);
                    // The folders come before the document, which is written into them, and before
                    // the refill at the end, which lists only clubs that have a folder.
                    CrearCarpetasEquipo(id);
                    GuardarArchivoSeguro(RutaXml(id + QLatin1String("/teamDetails.xml")), LeerArchivo(RutaXml(kTempTeamDetails)));
                }
            }
        }
    } catch (const std::exception&) {
    }
    EditRivalID->clear();
    CargarPanelRivales();
    RadioGroupTipoRivalClick();
}

// Shows flag and id of the chosen national team and sets its buttons. One number finds the country
// in the images and in both tables of ids, so the three must keep the same order.
void TFPartidos::ComboBoxSeleccionChange()
{
    const QString pais = ComboBoxSeleccion->currentText();
    const quint16 fila = IndicePais(pais);
    ImageNacionalidad->setPixmap(Imagenes().ImageListPaises.Imagen(fila));
    const int tipo = RadioGroup1->ItemIndex();
    const QString id = pais.isEmpty() || tipo < 0 ? QString()
                       : tipo == 0               ? TablaPaises().PaisesSub20[fila]
                                                 : TablaPaises().PaisesSeleccion[fila];
    EditSeleccionID->setText(id);
    // The empty id is tested first because a search for it would hit the spare row of the table.
    // Of the two buttons one at most is enabled: add for a team not followed, delete for a
    // followed one.
    const bool seguido = !id.isEmpty() && FilaCon(IxoStringGridRivales, ColRivales::Equipo, id) >= 0;
    ButtonAnadirSeleccion->setEnabled(!id.isEmpty() && !seguido);
    ButtonBorrarSeleccion->setEnabled(seguido);
}

void TFPartidos::ButtonAnadirSeleccionClick()
{
    const QString id = EditSeleccionID->text();
    // The buttons already prevent a second entry, but the table is checked once more before it is
    // written.
    if (EsIdNumerico(id) && TablaCargada(IxoStringGridRivales)
        && FilaCon(IxoStringGridRivales, ColRivales::Equipo, id) < 0) {
        const QString pais = ComboBoxSeleccion->currentText();
        // The under-20 side gets its caption before the country, the national team the country
        // alone. The two sides of one country therefore have different names, which matters
        // because the choosers find a followed club by its name.
        const QString nombre = RadioGroup1->ItemIndex() == 0 ? RadioGroup1->TextoElegido() + QLatin1Char(' ') + pais : pais;
        const int fila = IxoStringGridRivales.RowCount() - 1;
        IxoStringGridRivales.SetCells(ColRivales::Nombre, fila, nombre);
        IxoStringGridRivales.SetCells(ColRivales::Equipo, fila, id);
        IxoStringGridRivales.SetRowCount(fila + 2);
        CrearCarpetasEquipo(id);
        TFTablas::SalvarTabla(IxoStringGridRivales, CarpetaPrograma + Ruta::Rivals);
    }
    ComboBoxSeleccionChange();
    CargarPanelRivales();
    RadioGroupTipoRivalClick();
}

// Stops following a club or national team: its files, its matches and its entry in the table go.
// Both delete buttons of the page come here, each with its own id.
void TFPartidos::ButtonBorrarRivalClick(const QString& id)
{
    if (id.isEmpty())
        return;
    // The club's own archives are never unfollowed (their folders hold the
    // club's and the youth team's matches).
    if (!EsIdNumerico(id) || id == IdClub() || id == IdJuveniles())
        return;
    if (!Confirmar(Pregunta("LabelDelete", "Delete", id)))
        return;
    const QString carpeta = RutaXml(id);
    // Details and live documents are deleted whether or not the club appears in an archived
    // series; the search that follows decides on the rest of the folder alone.
    VaciarYBorrar(carpeta + Ruta::CarpetaDetalles);
    VaciarYBorrar(carpeta + Ruta::CarpetaVivo);
    // A club of an archived series keeps its line-ups and team documents. A
    // series document that cannot be read counts as holding it: a damaged
    // archive never costs a club its folder.
    bool enSerie = false;
    const QDir series(CarpetaPrograma + Ruta::XmlSeries);
    for (const QFileInfo& archivo : series.entryInfoList({QStringLiteral("*.xml")}, QDir::Files)) {
        // Documents with Fixtures in their name are passed over; the positions read below apply to
        // the other series documents.
        if (archivo.fileName().contains(QLatin1String("Fixtures")))
            continue;
        try {
            XmlDocument documento;
            documento.LoadFromFile(archivo.absoluteFilePath());
            const XmlNode raiz = documento.DocumentElement();
            // The same positions as in EquiposLiga, children 11 to 18 of the root. One hit is
            // enough, and the loop over the files ends with it.
            for (int i = 11; i <= 18 && i < raiz.ChildCount(); ++i)
                enSerie = enSerie || Hijo(raiz.Child(i), "TeamID") == id;
        } catch (const std::exception&) {
            enSerie = true;
        }
        if (enSerie)
            break;
    }
    if (!enSerie) {
        // The folders inside go before the club's own folder, which can be removed only when it is
        // empty.
        VaciarYBorrar(carpeta + Ruta::CarpetaAlineaciones);
        VaciarYBorrar(carpeta + Ruta::CarpetaPartidos);
        VaciarYBorrar(carpeta);
    }
    // A table that was not loaded is left alone, so an incomplete copy in memory is not changed.
    // Matches are searched from row 1, after the header, while the table of clubs has none and is
    // searched from row 0.
    if (TablaCargada(IxoStringGridRivalesPartidos))
        BorrarFilas(IxoStringGridRivalesPartidos, 1,
                    [&](int r) { return IxoStringGridRivalesPartidos.Cells(ColPartidos::Equipo, r) == id; });
    if (TablaCargada(IxoStringGridRivales))
        BorrarFilas(IxoStringGridRivales, 0, [&](int r) { return IxoStringGridRivales.Cells(ColRivales::Equipo, r) == id; });
    // The id is a copy made by the caller, so emptying the edit does not alter it. The saving
    // comes before the choosers and the list are rebuilt from the shortened tables.
    EditRivalID->clear();
    GuardarDatos();
    CargarPanelRivales();
    ComboBoxSeleccionChange();
    RadioGroupTipoRivalClick();
}

void TFPartidos::ComboBoxAnadirComentariosChange()
{
    // The flag keeps CheckBoxAnadirComentariosDescargaClick from saving while the box is set by
    // code; without it the mark of one club could be written with the emptied memo. All controls
    // are first disabled and enabled again only for a followed club that is found in the table.
    CargandoPartidos = true;
    CheckBoxAnadirComentariosDescarga->setEnabled(false);
    CheckBoxAnadirComentariosDescarga->setChecked(false);
    MemoAnadirComentarios->setEnabled(false);
    MemoAnadirComentarios->clear();
    ButtonAnadirComentarios->setEnabled(false);
    const int indice = ComboBoxAnadirComentarios->currentIndex();
    // The club and its youth team have no row in the table of followed clubs: their box is shown
    // ticked but cannot be changed, and they take no comment here.
    if (indice == 0 || indice == 1) {
        CheckBoxAnadirComentariosDescarga->setChecked(true);
    } else if (indice > 1) {
        const int fila = FilaCon(IxoStringGridRivales, ColRivales::Nombre, ComboBoxAnadirComentarios->currentText());
        if (fila >= 0) {
            CheckBoxAnadirComentariosDescarga->setEnabled(true);
            MemoAnadirComentarios->setEnabled(true);
            ButtonAnadirComentarios->setEnabled(true);
            const QString marca = IxoStringGridRivales.Cells(ColRivales::Descargar, fila);
            CheckBoxAnadirComentariosDescarga->setChecked(marca == MarcaDescargar || marca.isEmpty());
            MemoAnadirComentarios->setPlainText(IxoStringGridRivales.Cells(ColRivales::Comentario, fila));
        }
    }
    CargandoPartidos = false;
}

void TFPartidos::CheckBoxAnadirComentariosDescargaClick()
{
    // Entries 0 and 1 are the user's own teams and have nothing to store. The flag means that the
    // box was set by the program and not by the user.
    if (CargandoPartidos || ComboBoxAnadirComentarios->currentIndex() < 2 || !TablaCargada(IxoStringGridRivales))
        return;
    const int fila = FilaCon(IxoStringGridRivales, ColRivales::Nombre, ComboBoxAnadirComentarios->currentText());
    if (fila < 0)
        return;
    IxoStringGridRivales.SetCells(ColRivales::Descargar, fila,
                                  CheckBoxAnadirComentariosDescarga->isChecked() ? MarcaDescargar : MarcaNoDescargar);
    // The memo is turned into one line, as a cell holds no line break, and cut to 255 characters;
    // what is beyond that is not stored.
    IxoStringGridRivales.SetCells(ColRivales::Comentario, fila, LineasConBlanco(MemoAnadirComentarios).left(255));
    TFTablas::SalvarTabla(IxoStringGridRivales, CarpetaPrograma + Ruta::Rivals);
    // The refill under the flag chooses no club, so the click handler is called after it and shows
    // the row that is then current, with its new comment.
    CargandoPartidos = true;
    RadioGroupTipoRivalClick();
    IxoStringGridRivalesDirectoriosClick();
    CargandoPartidos = false;
}

// ---------------------------------------------------------------------------
// Categories

bool TFPartidos::EsNombreCategoriaValido(const QString& nombre) const
{
    // Says whether a new category may have this name. The name becomes a folder beside those of
    // the clubs, so it must be usable as a folder name, not be one the program uses itself, and
    // lead to a place inside the Xml folder.
    if (!EsCarpetaPartidosValida(nombre) || EsCarpetaXmlDelPrograma(nombre))
        return false;
    if (!RutaDentroDeCarpeta(RutaXml(nombre), CarpetaPrograma + Ruta::Xml))
        return false;
    // A category never takes the name of a club whose folder it could be
    // mistaken for: the club itself, its youth team or a followed team.
    const QString club = Ajustes().Team;
    // The club and its youth team are compared only if they have a name, so a setting that is
    // still empty does not count as a clash.
    const QString juveniles = Ajustes().JuvenilesTeam;
    if ((!club.isEmpty() && nombre == club) || (!juveniles.isEmpty() && nombre == juveniles))
        return false;
    return FilaCon(IxoStringGridRivales, ColRivales::Nombre, nombre) < 0;
}

// Sets the buttons by the text in the chooser: nothing for an empty text, deletion for an existing
// category, whose matches are then listed below, and adding for a new name. The list of matches is
// emptied where there is no category to take them from.
void TFPartidos::ComboBoxAnadirCategoriaChange()
{
    const QString nombre = ComboBoxAnadirCategoria->currentText();
    if (nombre.isEmpty()) {
        ButtonAnadirCategoria->setEnabled(false);
        ButtonBorrarCategoria->setEnabled(false);
        ComboBoxBorrarCategoriaPartido->clear();
        EditBorrarCategoriaPartido->clear();
        return;
    }
    // The comparison is exact and respects case, so a name that differs from an existing one in a
    // capital letter is offered as a new category.
    if (ComboBoxAnadirCategoria->findText(nombre, Qt::MatchExactly) >= 0) {
        ButtonAnadirCategoria->setEnabled(false);
        ButtonBorrarCategoria->setEnabled(true);
        CargarComboBoxBorrarCategoriaPartido(nombre);
    } else {
        ButtonAnadirCategoria->setEnabled(true);
        ButtonBorrarCategoria->setEnabled(false);
        ComboBoxBorrarCategoriaPartido->clear();
        EditBorrarCategoriaPartido->clear();
    }
}

void TFPartidos::ButtonAnadirCategoriaClick()
{
    const QString nombre = ComboBoxAnadirCategoria->currentText();
    if (nombre.isEmpty())
        return;
    // Being enabled says only that the name is new; whether it may be used is decided here, before
    // the user is asked to confirm.
    if (!EsNombreCategoriaValido(nombre)) {
        ShowMessage(QStringLiteral("Error. Invalid folder name. ") + Texto("Matches", "MessageInvalidCategory"));
        return;
    }
    if (!Confirmar(Pregunta("LabelAdd", "Add", nombre)))
        return;
    if (!TablaCargada(IxoStringGridCategoria))
        return;
    const QString carpeta = RutaXml(nombre);
    // A folder that already exists is taken over with what is in it. For a new one the three
    // subfolders are made, and if that fails the category is not entered in the table.
    if (!QFileInfo::exists(carpeta)) {
        for (const QLatin1StringView sub : {Ruta::CarpetaDetalles, Ruta::CarpetaAlineaciones, Ruta::CarpetaVivo})
            if (!QDir().mkpath(carpeta + sub)) {
                ShowMessage(QStringLiteral("Error. Invalid folder name."));
                return;
            }
    }
    // The name goes into the spare row and a new one is added after it; then the table is sorted
    // by name. After the sort a row number from before no longer means the same category.
    const int fila = IxoStringGridCategoria.RowCount() - 1;
    IxoStringGridCategoria.SetCells(0, fila, nombre);
    IxoStringGridCategoria.SetRowCount(fila + 2);
    IxoStringGridCategoria.SortByColumn(0, true);
    GuardarDatos();
    ButtonAnadirCategoria->setEnabled(false);
    ComboBoxAnadirCategoria->setEditText(QString());
    CargarPanelRivales();
    RadioGroupTipoRivalClick();
}

// Deletes a category with its stored matches and its entries in both tables. A numeric name is
// refused because it would be the folder of a club.
void TFPartidos::ButtonBorrarCategoriaClick()
{
    const QString nombre = ComboBoxAnadirCategoria->currentText();
    if (nombre.isEmpty() || !EsCarpetaPartidosValida(nombre) || EsIdNumerico(nombre))
        return;
    if (!Confirmar(Pregunta("LabelDelete", "Delete", nombre)))
        return;
    const QString carpeta = RutaXml(nombre);
    // The path is checked again right before the deletion and must lie inside the Xml folder. If
    // it does not, no file is touched, but the rows of the category still go. A subfolder that
    // cannot be removed ends the deletion of files.
    if (RutaDentroDeCarpeta(carpeta, CarpetaPrograma + Ruta::Xml)) {
        for (const QLatin1StringView sub : {Ruta::CarpetaDetalles, Ruta::CarpetaAlineaciones, Ruta::CarpetaVivo,
                                            Ruta::CarpetaPartidos})
            if (!VaciarYBorrar(carpeta + sub))
                break;
        // The category holds its matches only: its folder goes when nothing
        // else is in it (a folder of the program by the same name stays).
        QDir().rmdir(carpeta);
    }
    // First the category's matches, whose table has a header, then the category itself, whose
    // table has none; hence the starts at 1 and 0.
    BorrarFilas(IxoStringGridCategoriaPartidos, 1,
                [&](int r) { return IxoStringGridCategoriaPartidos.Cells(ColPartidos::Equipo, r) == nombre; });
    BorrarFilas(IxoStringGridCategoria, 0, [&](int r) { return IxoStringGridCategoria.Cells(0, r) == nombre; });
    GuardarDatos();
    ButtonBorrarCategoria->setEnabled(false);
    ComboBoxAnadirCategoria->setEditText(QString());
    CargarPanelRivales();
    RadioGroupTipoRivalClick();
}

void TFPartidos::EditCategoriaPartidoChange()
{
    // A match can be added once an id is typed and there is a category to put it in. Whether the
    // id is a number is checked again in AnadirPartidoPorID.
    BitBtnCategoriaAnadirPartido->setEnabled(!EditCategoriaPartido->text().isEmpty()
                                             && !ComboBoxCategoriaNombre->currentText().isEmpty());
}

void TFPartidos::BitBtnCategoriaAnadirPartidoClick()
{
    // The comment must not be empty. IncorporarPartido takes an empty one for a club's own match
    // and would refuse a match in which the category's name is not one of the two teams, which is
    // never the case. The dash becomes "- " when the lines are joined.
    if (MemoAnadirComentarioPartido->toPlainText().isEmpty())
        MemoAnadirComentarioPartido->setPlainText(QStringLiteral("-"));
    const QString comentario = LineasConBlanco(MemoAnadirComentarioPartido).left(255);
    const QString categoria = ComboBoxCategoriaNombre->currentText();
    try {
        // A numeric name is refused, as it would store the match in the folder of a club while its
        // row went to the table of categories.
        if (EsCarpetaPartidosValida(categoria) && !EsIdNumerico(categoria))
            AnadirPartidoPorID(categoria, EditCategoriaPartido->text(), comentario, IxoStringGridCategoriaPartidos);
    } catch (const std::exception&) {
    }
    EditCategoriaPartido->clear();
    MemoAnadirComentarioPartido->setPlainText(QStringLiteral("-"));
    ShowMessage(Texto("Connection", "MessageDone", QStringLiteral("Done.")));
    RadioGroupTipoRivalClick();
}

void TFPartidos::CargarComboBoxBorrarCategoriaPartido(const QString& categoria)
{
    // The handler is called by hand after the filling, so the id beside the chooser belongs to the
    // first match listed or is empty when there is none.
    LlenarComboPartidos(ComboBoxBorrarCategoriaPartido, IxoStringGridCategoriaPartidos, categoria);
    ComboBoxBorrarCategoriaPartidoChange();
}

void TFPartidos::ComboBoxBorrarCategoriaPartidoChange()
{
    // The chosen category's own rows only: a match of the same two clubs in
    // another category is not this one.
    EditBorrarCategoriaPartido->clear();
    const QString categoria = ComboBoxAnadirCategoria->currentText();
    const QString texto = ComboBoxBorrarCategoriaPartido->currentText();
    if (ComboBoxBorrarCategoriaPartido->currentIndex() < 0)
        return;
    for (int r = IxoStringGridCategoriaPartidos.RowCount() - 1; r >= 0; --r) {
        if (IxoStringGridCategoriaPartidos.Cells(ColPartidos::Equipo, r) == categoria
            && IxoStringGridCategoriaPartidos.Cells(ColPartidos::Equipos, r) == texto) {
            EditBorrarCategoriaPartido->setText(IxoStringGridCategoriaPartidos.Cells(ColPartidos::Partido, r));
            return;
        }
    }
}

void TFPartidos::BitBtnBorrarCategoriaPartidoClick()
{
    // The category is the one typed or chosen in the first group of the page, the same that filled
    // the chooser of matches, and not the one chosen for adding a match.
    const QString categoria = ComboBoxAnadirCategoria->currentText();
    const QString partido = EditBorrarCategoriaPartido->text();
    if (categoria.isEmpty() || partido.isEmpty()) {
        ShowMessage(QStringLiteral("Error. Blank edits."));
        return;
    }
    // BorrarPartido tells a category from a club by whether the name is a number, so a numeric one
    // is not passed on: it would delete from a club's folder and list.
    if (Confirmar(Pregunta("LabelDelete", "Delete", partido)) && !EsIdNumerico(categoria))
        BorrarPartido(categoria, partido);
    // Lists the matches of the category anew, without the deleted one, and sets the category
    // buttons again; the opponents' list follows, in case it shows this category.
    ComboBoxAnadirCategoriaChange();
    RadioGroupTipoRivalClick();
}
