// The Serie tab's best-team page: the formation and the numbers of central
// defenders and inner midfielders, the season and round choosers, and two
// pitches, the best team of the round and of the season, each with its
// matches or teams on the left. The choice is made by MejorEquipo.h; this
// file lays out the pitches and shows it.

#include "ULiga.h"

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "platform/DecimalSeparator.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Each half is a 1005 by 272 block of absolute coordinates: the left frame takes x 0 to 225, the
// pitch starts at 227 and is 774 wide, so it ends at 1001. From top to bottom the pitch runs from
// 3 to 246 and the total line from 246 to 271, just inside the 272. Changing either constant means
// moving the literal positions in CrearPaginaMejorEquipo too.
constexpr int kAnchoMitad = 1005;
constexpr int kAltoMitad = 272;

// The pitch behind the slots: grass, lines, goals.
class Cesped : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.fillRect(r, QColor(0x3C, 0x8D, 0x3C));
        // Four lighter stripes over the darker base, at even eighths. The start multiplies before
        // it divides, so rounding does not build up: with r 773 wide the stripes are 96 wide and
        // start at 0, 193, 386 and 579.
        for (int i = 0; i < 8; i += 2)
            p.fillRect(QRect(r.left() + i * r.width() / 8, r.top(), r.width() / 8, r.height()), QColor(0x44, 0x99, 0x44));
        p.setPen(QPen(Qt::white, 2));
        p.drawRect(r.adjusted(4, 4, -4, -4));
        // The halfway line is horizontal, so the pitch is played from top to bottom and the two
        // boxes below sit at the upper and lower edges, inside the same 4-pixel margin as the
        // outline.
        p.drawLine(r.left() + 4, r.center().y(), r.right() - 4, r.center().y());
        p.drawEllipse(r.center(), 40, 40);
        p.drawRect(QRect(r.center().x() - 120, r.top() + 4, 240, 50));
        p.drawRect(QRect(r.center().x() - 120, r.bottom() - 54, 240, 50));
    }
};

// The marker colour of each slot ($BBGGRR).
quint32 ColorHueco(int hueco)
{
    if (hueco == HPortero)
        return 0x000000;
    // The range tests here and for the inner midfielders rely on those slot constants being
    // consecutive. A new slot placed between them would take their colour.
    if (hueco >= HDC1 && hueco <= HDC3)
        return 0xFF0000;
    if (hueco == HDL1 || hueco == HDL2)
        return 0x00FF00;
    if (hueco >= HInner1 && hueco <= HInner3)
        return 0x00FFFF;
    if (hueco == HExtremo1 || hueco == HExtremo2)
        return 0x44AAFF;
    // Slots not matched above end here; read as $BBGGRR, this value is red.
    return 0x0000FF;
}

// A name in a slot's fixed width: a long one loses its end ("…") rather
// than both ends, and shows whole as a tooltip.
void MostrarCortado(QLabel* etiqueta, const QString& texto)
{
    // The text is measured with the label's font and fixed width at the time of the call, less 2
    // pixels of slack, so the label must already have its size. The tooltip is emptied when the
    // text fits, which removes the one left by a longer name, and escaped because tooltips may be
    // read as HTML.
    const QString corto = etiqueta->fontMetrics().elidedText(texto, Qt::ElideRight, etiqueta->width() - 2);
    etiqueta->setText(corto);
    etiqueta->setToolTip(corto == texto ? QString() : texto.toHtmlEscaped());
}

// Places a label by hand, outside any layout, and gives it to padre, which deletes it. Plain text
// keeps a team or player name holding markup characters from being read as HTML.
QLabel* Etiqueta(QWidget* padre, int x, int y, int ancho, int alto = 16)
{
    auto* l = new QLabel(padre);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(x, y, ancho, alto);
    return l;
}

// Keeps a half's notice whole: a notice longer than its line takes as many
// lines as it needs, and the lines of the half below it move down by as
// much (the half keeps room for one more line). It follows every change of
// the notice's text.
class AvisoEntero : public QObject {
public:
    // Records which direct children of the half lie below the notice, and their original tops. It
    // must therefore be created after the labels of the half are in place; one added later would
    // not move. The half owns the object, so no pointer to it is kept.
    AvisoEntero(QFrame* mitad, QLabel* aviso) : QObject(mitad), mitad_(mitad), aviso_(aviso)
    {
        aviso_->setWordWrap(true);
        aviso_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        altoLinea_ = aviso_->height();
        for (QWidget* hijo : mitad_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (hijo->y() > aviso_->y())
                debajo_.push_back({hijo, hijo->y()});
        mitad_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Changing the text of a visible label in a parent without a layout makes Qt post a
        // LayoutRequest to that parent, which is the signal used here. Show covers a text set
        // while the page was hidden.
        if (objeto == mitad_ && (evento->type() == QEvent::LayoutRequest || evento->type() == QEvent::Show))
            Ajustar();
        // The event is only observed, so the frame still handles it.
        return false;
    }

private:
    void Ajustar()
    {
        // An empty notice goes back to one line; otherwise the height is what the wrapped text
        // needs at the label's width, but not less than one line.
        const int alto = aviso_->text().isEmpty() ? altoLinea_
                                                  : std::max(altoLinea_, aviso_->heightForWidth(aviso_->width()));
        if (alto == aviso_->height())
            return;
        aviso_->resize(aviso_->width(), alto);
        // Positions are worked out from the recorded tops, not the present ones, so repeated
        // changes do not add up. With a 16-pixel line and a notice that needs 32, a label recorded
        // at 40 goes to 56, and back to 40 when the notice shrinks.
        for (const auto& [hijo, y] : debajo_)
            hijo->move(hijo->x(), y + alto - altoLinea_);
    }

    QFrame* mitad_;
    QLabel* aviso_;
    int altoLinea_ = 16;
    std::vector<std::pair<QWidget*, int>> debajo_;
};

} // namespace

// Builds the page once. The radio groups come before the drawing because PanelesVisibles, called
// near the end, reads them to place the slot panels, and PageControlEquipo must already exist to
// receive the tab.
void TFLiga::CrearPaginaMejorEquipo()
{
    TabSheetMejorEquipo = new QWidget;
    auto* columna = new QVBoxLayout(TabSheetMejorEquipo);
    // Narrow margins: the two pitches keep their design size.
    columna->setContentsMargins(2, 2, 2, 2);
    columna->setSpacing(2);
    auto* barra = new QHBoxLayout;
    RadioGroupFormacion = new TGrupoRadio(TabSheetMejorEquipo);
    RadioGroupFormacion->SetItems(FormacionesMejor());
    RadioGroupFormacion->SetColumns(7);
    RadioGroupInners = new TGrupoRadio(TabSheetMejorEquipo);
    RadioGroupDCs = new TGrupoRadio(TabSheetMejorEquipo);
    for (TGrupoRadio* g : {RadioGroupInners, RadioGroupDCs}) {
        g->SetItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        g->SetColumns(3);
    }
    RadioGroupFormacion->OnClick = [this] { RadioGroupFormacionClick(); };
    RadioGroupInners->OnClick = [this] { RadioGroupInnersClick(); };
    // Both number choosers share one handler, since it saves the two values together and
    // recomputes the page from both.
    RadioGroupDCs->OnClick = [this] { RadioGroupInnersClick(); };
    barra->addWidget(RadioGroupFormacion, 3);
    barra->addWidget(RadioGroupInners, 1);
    barra->addWidget(RadioGroupDCs, 1);
    // The season and round selectors side by side in two short rows, so
    // the choices take little height and both pitches fit below them.
    auto* selectores = new QGridLayout;
    Label1 = new QLabel(TabSheetMejorEquipo);
    ComboBoxTemporada = new QComboBox(TabSheetMejorEquipo);
    Label6 = new QLabel(TabSheetMejorEquipo);
    ComboBoxSemana = new QComboBox(TabSheetMejorEquipo);
    ComboBoxSemana->setMaxVisibleItems(14);
    // The items are "01" to "14", so round w stands at index w - 1. CompletarMejoresSemana reads
    // the number back from the item's text, while CompletarMejoresComboTemporadas relies on the
    // index.
    for (int w = 1; w <= 14; ++w)
        ComboBoxSemana->addItem(RellenarCeros(QString::number(w), 2));
    AlCambiarCombo(ComboBoxTemporada, [this] { ComboBoxSemanaChange(); });
    AlCambiarCombo(ComboBoxSemana, [this] { ComboBoxSemanaChange(); });
    // A closed list would otherwise jump to the item a typed key begins.
    struct Teclas : QObject {
        TFLiga* forma = nullptr;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Returning true swallows the key before the combo box sees it; other events and the
            // keys that ComboBoxSemanaKeyPress lets through go on as usual.
            return e->type() == QEvent::KeyPress && forma->ComboBoxSemanaKeyPress(*static_cast<QKeyEvent*>(e));
        }
    };
    // Each selector gets its own filter object as a child, so the filter is deleted together with
    // the selector.
    for (QComboBox* selector : {ComboBoxTemporada, ComboBoxSemana}) {
        auto* teclas = new Teclas;
        teclas->forma = this;
        teclas->setParent(selector);
        selector->installEventFilter(teclas);
    }
    selectores->addWidget(Label1, 0, 0);
    selectores->addWidget(ComboBoxTemporada, 0, 1);
    selectores->addWidget(Label6, 1, 0);
    selectores->addWidget(ComboBoxSemana, 1, 1);
    barra->addLayout(selectores);
    columna->addLayout(barra);

    // Both halves in one drawing that keeps the design's geometry.
    auto* dibujo = new QWidget;
    // Builds one half at height top. With temporada false the left frame lists the round's four
    // matches; with true, the series' eight teams. The pitch, the slots and the total line are
    // laid out alike in both.
    const auto mitad = [&](TCampoMejor& campo, int top, bool temporada) {
        auto* izquierda = new QFrame(dibujo);
        izquierda->setGeometry(0, top, 225, kAltoMitad);
        izquierda->setFrameStyle(QFrame::Panel | QFrame::Raised);
        campo.Encontrados = Etiqueta(izquierda, 8, 8, 210);
        campo.Aviso = Etiqueta(izquierda, 8, 24, 210);
        campo.Aviso->setStyleSheet(QStringLiteral("color: #CC0000"));
        if (!temporada) {
            LabelFecha = Etiqueta(izquierda, 8, 40, 210);
            LabelFecha->setStyleSheet(QStringLiteral("color: navy"));
            Label58 = Etiqueta(izquierda, 176, 56, 45);
            Label58->setStyleSheet(QStringLiteral("text-decoration: underline"));
            for (int m = 0; m < 4; ++m)
                for (int lado = 0; lado < 2; ++lado) {
                    // Two lines per match, 16 apart, and 48 from one match to the next: the away
                    // team of the second match (m = 1, lado = 1) stands at 72 + 48 + 16 = 136. The
                    // last line ends at 248, which leaves 24 pixels for a notice that needs a
                    // second line.
                    const int y = 72 + 48 * m + 16 * lado;
                    LabelPartido[size_t(m)][size_t(lado)] = Etiqueta(izquierda, 8, y, 130);
                    LabelResultado[size_t(m)][size_t(lado)] = Etiqueta(izquierda, 152, y, 24);
                    LabelStar[size_t(m)][size_t(lado)] = Etiqueta(izquierda, 184, y, 36);
                    LabelStar[size_t(m)][size_t(lado)]->setStyleSheet(QStringLiteral("color: teal"));
                }
        } else {
            LabelSerie = Etiqueta(izquierda, 8, 40, 210);
            LabelSerie->setStyleSheet(QStringLiteral("color: navy"));
            for (int i = 0; i < 8; ++i) {
                // The eighth team stands at 72 + 24 * 7 = 240 and ends at 256, so one extra
                // 16-pixel notice line just fits in the 272 of the frame.
                LabelEquipo[size_t(i)] = Etiqueta(izquierda, 8, 72 + 24 * i, 130);
                LabelPuntos[size_t(i)] = Etiqueta(izquierda, 152, 72 + 24 * i, 60);
            }
        }
        // Created after the labels of this frame because the constructor takes note of those below
        // the notice.
        new AvisoEntero(izquierda, campo.Aviso);
        auto* cesped = new Cesped(dibujo);
        cesped->setGeometry(227, top + 3, 774, 243);
        // The title stands in the pitch's free top-left corner, clear of
        // the keeper's panel.
        campo.Titulo = Etiqueta(dibujo, 227 + 12, top + 12, 290, 18);
        campo.Titulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        campo.Titulo->setStyleSheet(QStringLiteral("font-weight: bold; color: white"));
        campo.Etiqueta = Etiqueta(dibujo, 227 + 500, top + 19, 100);
        campo.Etiqueta->setStyleSheet(QStringLiteral("font-weight: bold; color: #800080"));
        // One panel per slot, whether or not the present formation shows it; the index h is the
        // slot number used in the layout and in the chosen team. The panels get their position and
        // visibility later, from PanelesVisibles.
        for (int h = 0; h < NumeroHuecosMejor; ++h) {
            auto* panel = new QFrame(dibujo);
            panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            panel->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
            campo.Paneles[size_t(h)] = panel;
            campo.Equipos[size_t(h)] = Etiqueta(panel, 2, 2, 117, 13);
            campo.Equipos[size_t(h)]->setAlignment(Qt::AlignCenter);
            campo.Equipos[size_t(h)]->setStyleSheet(temporada ? QStringLiteral("background: #A6CAF0; font-size: 8pt")
                                                              : QStringLiteral("background: #C0DCC0; font-size: 8pt"));
            auto* marca = new QLabel(panel);
            marca->setGeometry(119, 2, 8, 13);
            marca->setStyleSheet(QStringLiteral("background: ") + ColorDesdeBGR(ColorHueco(h)).name());
            campo.Nombres[size_t(h)] = Etiqueta(panel, 4, 17, 121);
            campo.Nombres[size_t(h)]->setAlignment(Qt::AlignCenter);
            auto* estrella = Etiqueta(panel, 4, 33, 14, 14);
            estrella->setText(QString(QChar(0x2605)));
            estrella->setStyleSheet(QStringLiteral("color: #E0A000"));
            campo.Estrellas[size_t(h)] = Etiqueta(panel, 20, 33, 34, 14);
            campo.Estrellas[size_t(h)]->setAlignment(Qt::AlignRight);
            campo.Estrellas[size_t(h)]->setStyleSheet(QStringLiteral("font-weight: bold"));
            // The count of appearances exists in the season half only, so MostrarEquipoMejor must
            // be told which half it fills and leave this label alone for the round.
            if (temporada)
                campo.Veces[size_t(h)] = Etiqueta(panel, 70, 33, 55, 14);
        }
        campo.Total = Etiqueta(dibujo, 226, top + 246, 777, 25);
        campo.Total->setStyleSheet(QStringLiteral("font-weight: bold"));
        // Sibling widgets stack in order of creation, and the slot panels were created after these
        // two labels. Raising them keeps a panel from covering the text.
        campo.Titulo->raise();
        campo.Etiqueta->raise();
    };
    mitad(Semana, 0, false);
    auto* separador = new QFrame(dibujo);
    separador->setGeometry(0, kAltoMitad, kAnchoMitad, 29);
    separador->setStyleSheet(QStringLiteral("background: teal"));
    // The second half starts below the separator, at 272 + 29 = 301, and the whole drawing is 573
    // high. PanelesVisibles repeats this offset, so the two must change together.
    mitad(Temporada, kAltoMitad + 29, true);
    columna->addWidget(AreaDibujo(dibujo, QSize(kAnchoMitad, 2 * kAltoMitad + 29)), 1);
    // Gives the panels their first geometry; until this call they have no useful place in the
    // drawing.
    PanelesVisibles();
    PageControlEquipo->addTab(TabSheetMejorEquipo, QString());
}

// The layout is worked out from the radio groups on each call and not stored, so the panels, the
// repeated-player test and the totals follow the same choice. With no formation chosen the index
// is -1 and the first formation is used.
TDisposicionMejor TFLiga::DisposicionActual() const
{
    return DisposicionPaneles(std::max(0, RadioGroupFormacion->ItemIndex()),
                              EnteroDeTexto(RadioGroupDCs->TextoElegido(), 3),
                              EnteroDeTexto(RadioGroupInners->TextoElegido(), 3));
}

void TFLiga::EntrarMejorEquipo()
{
    CompletarMejoresComboTemporadas();
    // While this flag is up RadioGroupInnersClick returns at once, so restoring one saved choice
    // neither writes the half-restored set back to the settings nor recomputes the page.
    CargandoFormacion = true;
    const auto leer = [](const char* clave, const QString& defecto) {
        return IniPrograma ? IniPrograma->ReadString(QStringLiteral("Liga"), QLatin1String(clave), defecto) : defecto;
    };
    RadioGroupInners->SetItemIndex(EnteroDeTexto(leer("Inners", QStringLiteral("3")), 3) - 1);
    RadioGroupDCs->SetItemIndex(EnteroDeTexto(leer("DCs", QStringLiteral("3")), 3) - 1);
    // The stored value is limited to the seven formations, so a 9 in the settings selects index 6
    // instead of an item that does not exist.
    RadioGroupFormacion->SetItemIndex(std::clamp(EnteroDeTexto(leer("Formacion", QStringLiteral("0")), 0), 0, 6));
    CargandoFormacion = false;
    // With the flag down again, this one call adapts the two number choosers to the restored
    // formation and fills the page.
    RadioGroupFormacionClick();
}

// Saves the formation, then rebuilds the choices of inner midfielders and central defenders it
// allows. The page itself is recomputed by RadioGroupInnersClick, reached through the click of the
// last group rebuilt.
void TFLiga::RadioGroupFormacionClick()
{
    try {
        const int formacion = std::max(0, RadioGroupFormacion->ItemIndex());
        if (IniPrograma) {
            IniPrograma->WriteString(QStringLiteral("Liga"), QStringLiteral("Formacion"), QString::number(formacion));
            // UpdateFile is called only with an IdEquipo that is neither empty nor "0"; without
            // one the value is just handed to WriteString.
            if (!IdEquipo.isEmpty() && IdEquipo != QLatin1String("0"))
                IniPrograma->UpdateFile();
        }
        // Remembered rather than assumed false, because this handler can also run while
        // EntrarMejorEquipo is restoring the choices, and must then leave the flag up.
        const bool anterior = CargandoFormacion;
        const auto rehacer = [](TGrupoRadio* grupo, const QStringList& items) {
            // The chosen text is taken before SetItems replaces the list, and kept if the new list
            // has it. With "3" chosen, a list of "2" and "3" selects index 1; a list of "1" and
            // "2" gives -1, raised to 0, so "1" is selected.
            const QString elegido = grupo->TextoElegido();
            grupo->SetItems(items);
            grupo->SetItemIndex(std::max(0, int(items.indexOf(elegido))));
        };
        // Rebuilding the first group must not recompute the page, as the second still holds the
        // old formation's choices. The flag goes back before the second group, so the work is done
        // once, with both lists right.
        CargandoFormacion = true;
        rehacer(RadioGroupInners, OpcionesInteriores(formacion));
        CargandoFormacion = anterior;
        // Its click recomputes the page (unless the choices are being restored).
        rehacer(RadioGroupDCs, OpcionesCentrales(formacion));
    } catch (const std::exception& e) {
        MostrarError(QStringLiteral("ErrorFormacionClick: ") + QString::fromUtf8(e.what()));
    }
}

void TFLiga::RadioGroupInnersClick()
{
    // Without this, rebuilding or restoring the groups would save and compute with choices that do
    // not belong together yet.
    if (CargandoFormacion)
        return;
    if (IniPrograma) {
        IniPrograma->WriteString(QStringLiteral("Liga"), QStringLiteral("Inners"), RadioGroupInners->TextoElegido());
        IniPrograma->WriteString(QStringLiteral("Liga"), QStringLiteral("DCs"), RadioGroupDCs->TextoElegido());
        if (!IdEquipo.isEmpty() && IdEquipo != QLatin1String("0"))
            IniPrograma->UpdateFile();
    }
    PanelesVisibles();
    // Both halves again with the panels now visible: the season's choice
    // and both totals follow them.
    CompletarMejoresSemana();
    // Must come after the round's half: it reads FicheroFixturesMejores, FicheroDetallesMejores
    // and the date label, which CompletarMejoresSemana sets.
    CompletarMejoresTemporada();
}

void TFLiga::PanelesVisibles()
{
    const TDisposicionMejor d = DisposicionActual();
    for (TCampoMejor* campo : {&Semana, &Temporada}) {
        const int top = campo == &Semana ? 0 : kAltoMitad + 29;
        for (int h = 0; h < NumeroHuecosMejor; ++h) {
            QFrame* panel = campo->Paneles[size_t(h)];
            // Left is measured from the left edge of the drawing, so the 227 cancels out, whereas
            // Top is measured from the top of the half. A slot with Top 50 stands at 50 in the
            // round's half and at 351 in the season's.
            panel->setGeometry(227 + d[size_t(h)].Left - 227, top + d[size_t(h)].Top, 129, 49);
            panel->setVisible(d[size_t(h)].Visible);
        }
    }
}

void TFLiga::CompletarMejoresComboTemporadas()
{
    // Without a fixtures file both selectors keep what they hold.
    if (!QFile::exists(CarpetaPrograma + Ruta::LeagueFixtures))
        return;
    ComboBoxTemporada->clear();
    ComboBoxTemporada->addItems(TemporadasMejor(CarpetaPrograma));
    // Preselects the last season of the list; with an empty list the index is -1, which means no
    // selection.
    ComboBoxTemporada->setCurrentIndex(ComboBoxTemporada->count() - 1);
    const int ronda = RondaInicialMejor(Ajustes().Semana, UltimaRondaJugada(CarpetaPrograma + Ruta::LeagueFixtures));
    ComboBoxSemana->setCurrentIndex(ronda - 1);
}

bool TFLiga::ComboBoxSemanaKeyPress(const QKeyEvent& tecla)
{
    const QString texto = tecla.text();
    // True for a key that types a character, the space included, which the filter then swallows.
    // Arrows, Enter and Tab have no printable text and keep working.
    return !texto.isEmpty() && texto.front().isPrint();
}

void TFLiga::ComboBoxSemanaChange()
{
    CompletarMejoresSemana();
    // The label over the season's pitch doubles as the record of the season shown. Moving to
    // another round of the same season refreshes the round's half and spares reading the season's
    // line-ups again.
    if (Temporada.Etiqueta->text() != ComboBoxTemporada->currentText())
        CompletarMejoresTemporada();
}

// Empties the labels and slot ids of the round's half. The chosen team in equipoSemana_ is not
// touched here; LlenarGridMejoresPosicion resets it.
void TFLiga::LimpiarMejoresSemana()
{
    Semana.Etiqueta->clear();
    Semana.Encontrados->clear();
    Semana.Aviso->clear();
    LabelFecha->clear();
    for (int m = 0; m < 4; ++m)
        for (int lado = 0; lado < 2; ++lado) {
            LabelPartido[size_t(m)][size_t(lado)]->clear();
            QFont f = LabelPartido[size_t(m)][size_t(lado)]->font();
            // CompletarMejoresSemana sets bold on the teams whose line-up was found, so it has to
            // be taken off before another round is shown.
            f.setBold(false);
            LabelPartido[size_t(m)][size_t(lado)]->setFont(f);
            LabelResultado[size_t(m)][size_t(lado)]->clear();
            LabelStar[size_t(m)][size_t(lado)]->clear();
        }
    MostrarEquipoMejor(Semana, TEquipoMejor{}, false);
    Semana.Total->clear();
}

// Leaves Temporada.Etiqueta as it is, since ComboBoxSemanaChange compares it with the selector;
// CompletarMejoresTemporada writes the new season there.
void TFLiga::LimpiarMejoresTemporada()
{
    Temporada.Encontrados->clear();
    Temporada.Aviso->clear();
    LabelSerie->clear();
    for (int i = 0; i < 8; ++i) {
        LabelEquipo[size_t(i)]->clear();
        LabelPuntos[size_t(i)]->clear();
    }
    MostrarEquipoMejor(Temporada, TEquipoMejor{}, true);
    Temporada.Total->clear();
}

// Shows a chosen team in the slots of one half, hidden panels included. A default TEquipoMejor
// serves to blank the slots, which is how both clearing methods use it.
void TFLiga::MostrarEquipoMejor(TCampoMejor& campo, const TEquipoMejor& equipo, bool temporada)
{
    for (int h = 0; h < NumeroHuecosMejor; ++h) {
        const THuecoMejor& hueco = equipo[size_t(h)];
        MostrarCortado(campo.Equipos[size_t(h)], hueco.Equipo);
        MostrarCortado(campo.Nombres[size_t(h)], hueco.Nombre);
        campo.Estrellas[size_t(h)]->setText(hueco.Estrellas);
        campo.Ids[size_t(h)] = hueco.Id;
        // An empty slot shows nothing instead of a count; otherwise the number takes the singular
        // for 1 and the plural for the rest, as in "1 time" and "3 times".
        if (temporada)
            campo.Veces[size_t(h)]->setText(
                hueco.Vacio() ? QString()
                              : QString::number(hueco.Veces) + QLatin1Char(' ')
                                    + (hueco.Veces == 1 ? TextoIdioma(QStringLiteral("League"), QStringLiteral("Time"), QStringLiteral("time"))
                                                        : TextoIdioma(QStringLiteral("League"), QStringLiteral("Times"), QStringLiteral("times"))));
    }
}

namespace {

QString TextoEncontradas(int encontradas, int total)
{
    // With the default words, 5 and 8 give "Found lineups:   5 of 8".
    return TextoIdioma(QStringLiteral("League"), QStringLiteral("FoundLineups"), QStringLiteral("Found lineups"))
           + QStringLiteral(":   ") + QString::number(encontradas) + QLatin1Char(' ')
           + TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelOf"), QStringLiteral("of")) + QLatin1Char(' ')
           + QString::number(total);
}

// What the count of line-ups found says: none stored, in words, or the
// line-ups left out.
QString TextoAvisoEncontradas(int encontradas, const char* claveNinguna, const char* ninguna,
                              const QStringList& problemas);

// A season of which no match has been played yet has no line-up to choose
// from; both halves say so.
QString TextoTemporadaSinJugar()
{
    return TextoIdioma(QStringLiteral("League"), QStringLiteral("NoMatchesSeasonYet"),
                       QStringLiteral("No match of this season is stored yet."));
}

QString TextoAviso(const QStringList& problemas)
{
    // No problems give an empty text, which also lets AvisoEntero shrink the notice to one line.
    return problemas.isEmpty() ? QString()
                               : TextoIdioma(QStringLiteral("League"), QStringLiteral("UnreadDocuments"),
                                             QStringLiteral("Could not be read:"))
                                     + QLatin1Char(' ') + problemas.join(QStringLiteral(", "));
}

QString TextoAvisoEncontradas(int encontradas, const char* claveNinguna, const char* ninguna,
                              const QStringList& problemas)
{
    // Having found nothing takes precedence: the list of unread documents shows only when at least
    // one line-up was found.
    return encontradas == 0 ? TextoIdioma(QStringLiteral("League"), QLatin1String(claveNinguna), QString::fromUtf8(ninguna))
                            : TextoAviso(problemas);
}

} // namespace

// Fills the round's half: clears it, finds the documents of the chosen season, lists the matches,
// then chooses and shows the best team and its total. It also leaves the documents' paths for
// CompletarMejoresTemporada.
void TFLiga::CompletarMejoresSemana()
{
    LimpiarMejoresSemana();
    // Emptied before the early return below, so that a season without fixtures leaves the season's
    // half blank instead of computed from the previous file.
    FicheroFixturesMejores.clear();
    const TDocumentosMejor docs =
        DocumentosMejor(CarpetaPrograma, ComboBoxTemporada->currentText(), Ajustes().Temporada, Ajustes().Semana);
    if (docs.Fixtures.isEmpty())
        return;
    FicheroFixturesMejores = docs.Fixtures;
    FicheroDetallesMejores = docs.Detalles;
    const TRondaMejor ronda = LeerRondaMejor(docs.Fixtures, EnteroDeTexto(ComboBoxSemana->currentText(), 1));
    LabelFecha->setText(ronda.Fecha);
    if (!ronda.Fecha.isEmpty()) {
        // The season and week text is an extra: if the date cannot be converted the label stays
        // blank, as cleared above, and the rest of the page is still filled.
        try {
            Semana.Etiqueta->setText(TemporadaSemanaHattrick(Ajustes().Pais, ronda.Fecha.left(10)));
        } catch (...) {
        }
    }
    // There are labels for four matches, so further ones are ignored, and a round with fewer
    // leaves the remaining lines blank.
    for (size_t m = 0; m < ronda.Partidos.size() && m < 4; ++m) {
        const TPartidoMejor& p = ronda.Partidos[m];
        const std::array<TLadoMejor, 2>& lados = ronda.Lados[m];
        const QString nombres[2] = {p.NombreLocal, p.NombreVisitante};
        const QString goles[2] = {p.GolesLocal, p.GolesVisitante};
        for (size_t lado = 0; lado < 2; ++lado) {
            LabelPartido[m][lado]->setText(nombres[lado]);
            LabelResultado[m][lado]->setText(goles[lado]);
            // Names and goals show in either case; bold type and the sum of stars mark the sides
            // whose line-up was found.
            if (!lados[lado].Encontrado)
                continue;
            QFont f = LabelPartido[m][lado]->font();
            f.setBold(true);
            LabelPartido[m][lado]->setFont(f);
            LabelStar[m][lado]->setText(TextoDecimalGeneral(lados[lado].Suma));
        }
    }
    // A full round has 8 line-ups, two for each of its four matches.
    Semana.Encontrados->setText(TextoEncontradas(ronda.Encontradas, 8));
    // A season with no round played gets its own message, before asking whether this particular
    // round has line-ups.
    Semana.Aviso->setText(UltimaRondaJugada(docs.Fixtures) == 0
                              ? TextoTemporadaSinJugar()
                              : TextoAvisoEncontradas(ronda.Encontradas, "NoLineupsRound",
                                                      "No line-up of this round is stored.", ronda.Problemas));
    // LlenarPaneles reads the entries from this member, so they must be stored before the slots
    // are filled; the total in turn needs the filled team.
    entradasSemana_ = ronda.Entradas;
    LlenarGridMejoresPosicion(false);
    SumaEstrellasSemana();
}

void TFLiga::CompletarMejoresTemporada()
{
    LimpiarMejoresTemporada();
    // Written before the early returns, so the season counts as shown even when there is nothing
    // to compute, and changing the round does not try it again.
    Temporada.Etiqueta->setText(ComboBoxTemporada->currentText());
    if (FicheroFixturesMejores.isEmpty())
        return;
    if (UltimaRondaJugada(FicheroFixturesMejores) == 0) {
        Temporada.Aviso->setText(TextoTemporadaSinJugar());
        return;
    }
    // An empty date label means that CompletarMejoresSemana found no date for the chosen round;
    // the season is then left blank.
    if (LabelFecha->text().isEmpty())
        return;
    const TTemporadaMejor t = LeerTemporadaMejor(FicheroFixturesMejores, FicheroDetallesMejores);
    LabelSerie->setText(t.Serie);
    for (int i = 0; i < 8; ++i) {
        LabelEquipo[size_t(i)]->setText(t.Equipos[size_t(i)]);
        if (!t.Equipos[size_t(i)].isEmpty())
            LabelPuntos[size_t(i)]->setText(t.Puntos[size_t(i)] + QLatin1Char(' ')
                                            + TextoIdioma(QStringLiteral("League"), QStringLiteral("Points"), QStringLiteral("points")));
    }
    // The series name and the teams with their points stay on view even when no best team was
    // computed.
    if (!t.Calculada)
        return;
    // 112 is a full season of line-ups: 14 rounds of four matches with two sides each.
    Temporada.Encontrados->setText(TextoEncontradas(t.Encontradas, 112));
    Temporada.Aviso->setText(TextoAvisoEncontradas(t.Encontradas, "NoLineupsSeason",
                                                   "No line-up of this season is stored.", t.Problemas));
    entradasTemporada_ = t.Entradas;
    LlenarGridMejoresPosicion(true);
    // The season's entries are needed only while the slots are being filled, so they are released
    // at once; the total below works from the chosen team.
    entradasTemporada_.clear();
    SumaEstrellasTemporada();
}

void TFLiga::LlenarGridMejoresPosicion(bool temporada)
{
    TEquipoMejor& equipo = temporada ? equipoTemporada_ : equipoSemana_;
    // The old team must go before choosing starts: ComprobarJugadorRepetido looks in
    // equipoTemporada_, and players left from the last computation would count as already placed.
    equipo = TEquipoMejor{};
    // The groups are taken in the order of GruposMejor, which matters for the season: a player
    // placed by an earlier group counts as repeated for the later ones.
    for (TGrupoMejor grupo : GruposMejor)
        LlenarPaneles(temporada, grupo);
    MostrarEquipoMejor(temporada ? Temporada : Semana, equipo, temporada);
}

void TFLiga::LlenarPaneles(bool temporada, TGrupoMejor grupo)
{
    if (!temporada) {
        ElegirGrupoRonda(entradasSemana_, grupo, equipoSemana_);
        return;
    }
    candidatosTemporada_ = CandidatosMejor(entradasTemporada_, grupo);
    const TRangoHuecos r = HuecosDeGrupo(grupo);
    // The slots of a group are consecutive: a first slot of 2 and a count of 3 cover 2, 3 and 4.
    // They are filled one by one because each choice must see the players already placed.
    for (int hueco = r.Primero; hueco < r.Primero + r.Cantidad; ++hueco)
        ContarVecesMejores(hueco);
    candidatosTemporada_.clear();
}

void TFLiga::ContarVecesMejores(int hueco)
{
    // The test handed over tells whether a player is already in the season's team. It reads
    // equipoTemporada_ as it stands, with the slots filled so far.
    equipoTemporada_[size_t(hueco)] =
        ElegirHuecoTemporada(candidatosTemporada_, [this](const QString& id) { return ComprobarJugadorRepetido(id); });
}

bool TFLiga::ComprobarJugadorRepetido(const QString& idJugador) const
{
    const TDisposicionMejor paneles = DisposicionActual();
    // Only visible slots count, so a player chosen for a hidden one may still be placed where he
    // shows. This makes the season's team depend on the formation, and is why a change of choices
    // computes it again. An empty id is not treated as a repeat.
    for (int h = 0; h < NumeroHuecosMejor; ++h)
        if (paneles[size_t(h)].Visible && !idJugador.isEmpty() && equipoTemporada_[size_t(h)].Id == idJugador)
            return true;
    return false;
}

void TFLiga::SumaEstrellasSemana()
{
    // Works from equipoSemana_ and the present layout, so it has to run after the slots are filled
    // and again when the choices change.
    Semana.Total->setText(TextoIdioma(QStringLiteral("Matches"), QStringLiteral("LabelStar"), QStringLiteral("Total team stars:"))
                          + QStringLiteral("  ") + TextoDecimalGeneral(TotalEstrellas(equipoSemana_, DisposicionActual())));
}

void TFLiga::SumaEstrellasTemporada()
{
    Temporada.Total->setText(TextoIdioma(QStringLiteral("Matches"), QStringLiteral("LabelStar"), QStringLiteral("Total team stars:"))
                             + QStringLiteral("  ") + TextoDecimalGeneral(TotalEstrellas(equipoTemporada_, DisposicionActual())));
}
