#pragma once
// How the forms' handlers fire, in one place, so every form follows the same
// rules as the Windows class library the program was designed on:
//  - a combo box's change handler runs on a user's choice only;
//  - a check box's click handler and an edit's change handler also run when
//    code changes the box or the text;
//  - selecting a tab from code runs no handler;
//  - no exception leaves a handler: what it lets through is reported once
//    through the message service and the program goes on.
// A group of radio buttons whose click handler also runs when code sets its
// index is TGrupoRadio.
//
// Colours in the design are $BBGGRR values; ColorDesdeBGR turns them into
// QColor.

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QGridLayout;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QTabBar;
class QTabWidget;

struct TSemanasPendientes;

using TManejador = std::function<void()>;

// Runs a handler at the edge of a Qt slot. An exception it lets through is
// reported once (MostrarError with its message) and goes no further. True
// when the handler ended normally.
bool EjecutarManejador(const TManejador& manejador) noexcept;

// Called first in a form's destructor: its children then go without running
// any of its handlers. A page control losing its pages changes its page, a
// list losing its rows changes its selection; a handler run then would read
// members and widgets already destroyed. Every signal of the form's children
// is blocked (a child's `destroyed` still reaches whoever watches it).
void SoltarManejadores(QWidget* formulario);

// A label that shows its text as it stands, never as markup (names and
// texts of the game's documents reach labels).
QLabel* EtiquetaPlana(QWidget* padre, const QString& texto = QString());

// The lasting notice of a tab whose table could not be read: a label, hidden
// while every table was read, that names each unread file, says that what on
// the tab would change it is off, and gives each its way out (restore it from
// a backup, or delete it to start its history again: SalidaTablaEnDisco)
// and a new start of the program; or says `texto` (the files named at its
// "%1") where a button of the page mends the file without that. Each widget
// of `controles` is disabled while the notice is shown (and enabled again
// when `rutas` is empty). The files are named as given (relative to the
// program folder).
QLabel* AvisoTablasNoLeidas(QWidget* padre);
void MostrarAvisoTablasNoLeidas(QLabel* aviso, const QStringList& rutas, const QList<QWidget*>& controles = {},
                                const QString& texto = QString());

// The line of a tab that shows weekly figures while the work of weeks waits
// (Ajustes().Esperando): which weeks, what they wait for (the weekly tables
// that cannot be read, each with its way out, or the next download), and
// where the tab's figures stand: complete up to the last week done, or, for
// a tab whose figures come from documents of their own, the sentence
// `procedencia` gives (which documents, of which week; empty when it has
// none, which the line then says). A label in the style of the notices,
// hidden while no week waits, that follows TAjustes::Cambiado.
QLabel* AvisoSemanasEsperando(QWidget* padre, std::function<QString()> procedencia = {});
// The line with the tab's figures complete up to the week `completa`
// (empty: no complete week yet); empty while no week waits.
QString TextoSemanasEsperando(const TSemanasPendientes& esperando, const QString& completa);

// A notice on a page for what a page change or a selection found: page
// change and selection handlers open no box (a box opened there can outlive
// its page when the program is closed while it is up). Hidden until lines
// are added; every line added stays, each once, under the heading last given
// (none when empty).
QLabel* AvisoPagina(QWidget* padre);
void AnadirAvisoPagina(QLabel* aviso, const QString& encabezado, const QStringList& lineas);

// A notice beside a control that never moves anything on its page: a label
// laid over `pagina` (in no layout), in the first room free beside the
// control: right of it (on more lines where the room is narrower than the
// text), else under or over it. Free room lies on the page, inside the frame
// that holds the control, and over no other control the page shows (nor
// another notice). The notice follows the control as the page is laid out
// and lets clicks through. MostrarAvisoJunto shows a text in it; an empty
// text hides it.
QLabel* AvisoJunto(QWidget* control, QWidget* pagina);
void MostrarAvisoJunto(QLabel* aviso, const QString& texto);

// A log of entries (one paragraph each, wrapped to its width) scrolled to its
// end so that its first visible line begins an entry: the entries it shows
// are whole, the newest among them, never the tail of one cut above. The log
// may then scroll past its last line (its end shows in the middle). A log
// laid out in a page is at least as tall as its newest entry needs (up to two
// thirds of the page: the page's other parts give way), so that entry shows
// whole, from its first word to its last; a longer one, or one in a log
// alone, shows from its start.
void MostrarEntradasEnteras(QPlainTextEdit& registro);

// A combo box's change handler: runs when the user picks an item (also the
// same item again), never when code changes the selection or the items.
void AlCambiarCombo(QComboBox* combo, TManejador manejador);
// A check box's click handler: runs whenever its state changes, by the user
// or by code (setChecked with the other value).
void AlPulsarCasilla(QCheckBox* casilla, TManejador manejador);
// An edit's change handler: runs whenever its text changes, by the user or
// by code (setText with another text).
void AlCambiarEdit(QLineEdit* edit, TManejador manejador);
void AlCambiarEdit(QPlainTextEdit* memo, TManejador manejador);
// A button's click handler.
void AlPulsar(QAbstractButton* boton, TManejador manejador);
// An edit's key filter (its OnKeyPress): for each printable character typed,
// the filter gets the edit's text and the character and returns the
// character to let it through, or a null character to drop it.
using TFiltroTecla = std::function<QChar(const QString& texto, QChar tecla)>;
void AlTeclear(QLineEdit* edit, TFiltroTecla filtro);

// Selects a tab from code; no handler of the tab strip runs.
void SeleccionarPestana(QTabBar* pestanas, int indice);
void SeleccionarPestana(QTabWidget* pestanas, int indice);

// A caption of several words on two lines, broken at the blank nearest its
// middle; a caption of one word stays as it is.
QString TextoEnDosLineas(const QString& texto);
// Compact tabs, each high enough for a caption on two lines (set with
// TextoEnDosLineas): for a strip too narrow for its captions on one line.
void PestanasDeDosLineas(QTabWidget* paginas);

// A colour given as $BBGGRR (blue, green and red bytes from high to low).
QColor ColorDesdeBGR(quint32 bgr);

// Gives a widget the font family of the program (FuentePrograma) when that
// family is installed; otherwise the widget keeps the desktop's font.
void AsignarFuente(QWidget* widget, const QString& familia);

// A drawing whose geometry is the point (a pitch with its slots, fixture
// boxes, pictures): it keeps the design's size, from the top left corner,
// inside a scroll area that a layout can place; scroll bars appear when the
// area is smaller than the drawing.
QScrollArea* AreaDibujo(QWidget* dibujo, const QSize& tamanoDiseno, QWidget* padre = nullptr);

// ---------------------------------------------------------------------------
// A group of radio buttons with one chosen item. As on the Windows class
// library, OnClick runs when the user picks an item and also when code
// changes ItemIndex.
class TGrupoRadio : public QWidget {
    Q_OBJECT
public:
    explicit TGrupoRadio(QWidget* parent = nullptr);

    // The group's caption.
    void SetCaption(const QString& texto);
    QString Caption() const;

    // Replacing the items leaves none chosen (ItemIndex -1).
    void SetItems(const QStringList& items);
    // The items stand in that many columns (1 at start), filled top to
    // bottom, then left to right.
    void SetColumns(int columnas);
    int Columns() const { return columnas_; }
    QStringList Items() const { return items_; }
    int Count() const { return int(items_.size()); }

    // The chosen item, -1 for none.
    int ItemIndex() const { return indice_; }
    void SetItemIndex(int indice);
    // The chosen item's text; empty when none is chosen.
    QString TextoElegido() const;

    std::function<void()> OnClick;

private:
    void Elegido(int indice);

    void Colocar();

    QGroupBox* caja_;
    QGridLayout* botones_;
    QButtonGroup* grupo_;
    QStringList items_;
    int indice_ = -1;
    int columnas_ = 1;
};

// Fills a combo with the level names Skill0 .. Skill<n>, none chosen.
void CargarComboBoxSkills(QComboBox* combo, int nivelMaximo);
// The word chosen in a list, or `guardado` when no item is chosen (an editor
// showing a stored word that none of its items names keeps that word).
QString ElegidoOGuardado(const QComboBox* combo, const QString& guardado);
// Fills a combo with the 19 position names of a match, none chosen.
void CargarComboBoxPosicionesPartido(QComboBox* combo);
