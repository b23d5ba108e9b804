// The Tools tab's calculator pages: injury recovery, financial directors,
// arena size and ages.

#include "UHerramientas.h"

#include "Calculadoras.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/Clock.h"
#include "platform/DecimalSeparator.h"
#include "platform/XmlDocument.h"
#include "club/ListaTransferencias.h"
#include "gui/Imagenes.h"
#include "history/HistorialEquipo.h"
#include "platform/FileNames.h"
#include "squad/UEquipo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTools = QStringLiteral("Tools");
const QString kArena = QStringLiteral("Arena");

// The largest values the key filters of the calculators let through.
constexpr int kMaximoDoctores = 255;
constexpr int kMaximoPlazas = 2000000;
constexpr int kMaximoPorcentaje = 100;

// A number shown in a label: the text read back without blanks.
qint64 NumeroDe(const QLabel* etiqueta)
{
    // The labels on the arena page double as the store of its figures: no member keeps them as
    // numbers. What Miles writes has to stay readable here, or the shares and the construction
    // block would be computed from the wrong values.
    return EnteroSinEspacios(etiqueta->text());
}

// A conversion that throws is shown as "0", so a label or cell is still filled and the caller goes
// on with its other figures. CompletarEconomistasReal reads this text back as a number, so it must
// hold nothing but the amount.
QString Moneda(qint64 krona)
{
    try {
        return MonedaUsuario(QString::number(krona));
    } catch (const std::exception&) {
        return QStringLiteral("0");
    }
}

// The trim takes off outer blanks and leaves those between groups of digits, which NumeroDe skips
// when it reads the label back.
QString Miles(qint64 valor)
{
    return SepararMiles(QString::number(valor)).trimmed();
}

QLabel* Valor(QWidget* padre, const QString& texto = QStringLiteral("0"))
{
    auto* etiqueta = new QLabel(texto, padre);
    // Some of these texts, such as the arena and region names, come out of a downloaded document.
    // As plain text a name with markup characters shows as it is written, instead of being laid
    // out as rich text.
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etiqueta->setMinimumWidth(70);
    return etiqueta;
}

} // namespace

// ---------------------------------------------------------------------------
// Number boxes

namespace {
// The text a typed key joins: the edit's text without the selected part,
// which the key replaces.
QString TextoSinSeleccion(const QLineEdit* edit)
{
    QString texto = edit->text();
    // With "12345" in the box and "34" selected, the selection starts at 2 and is 2 long, so "125"
    // is left and the key goes in at position 2. Judging the full text instead would refuse a
    // digit that is about to replace others in a box already at its limit.
    if (edit->hasSelectedText())
        texto.remove(edit->selectionStart(), edit->selectedText().size());
    return texto;
}

// Where a typed key goes into that text.
qsizetype PosicionTecla(const QLineEdit* edit)
{
    // After a selection the cursor may stand at either end of it, depending on the direction it
    // was made in. The start of the selection is the place where the key lands in the shortened
    // text.
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

// That text as the boxes' own key filters read it, without the blanks and
// thousands separators between its digits (CifrasTecleadas); `posicion`,
// when asked for, where the key goes in it.
QString CifrasSinSeleccion(const QLineEdit* edit, qsizetype* posicion = nullptr)
{
    // The position is first taken in the raw text and handed to CifrasTecleadas together with it.
    // It is passed on to the caller after that call, because the caller needs it counted in the
    // returned digits and not in the text with blanks.
    qsizetype donde = PosicionTecla(edit);
    const QString cifras = CifrasTecleadas(TextoSinSeleccion(edit), donde);
    if (posicion)
        *posicion = donde;
    return cifras;
}
} // namespace

// Makes a plain edit a number box: it gets a notice beside it and an entry in cajas_, and its
// events go through eventFilter. `filtro` judges a typed key and returns a null character to
// refuse it; `revisar` is the page's change handler, run when a refused key leaves the text as it
// was. Call this before connecting the page's own handler with AlCambiarEdit, since the order of
// the connections decides which one sees a new text first.
QLabel* TFHerramientas::CajaNumero(QLineEdit* edit, QWidget* pagina, const TReglaNumero& regla,
                                   std::function<QChar(const QString&, QChar)> filtro, std::function<void()> revisar)
{
    QLabel* aviso = AvisoJunto(edit, pagina);
    aviso->setObjectName(QStringLiteral("AvisoNumero"));
    QPalette paleta = aviso->palette();
    paleta.setColor(QPalette::WindowText, ColorDesdeBGR(ColorRojoOscuro));
    aviso->setPalette(paleta);
    // The entry has to be in place before the filter and the two connections below, which look the
    // box up by its address. The last member starts empty: no key has been dropped yet.
    cajas_[edit] = {aviso, regla, std::move(filtro), std::move(revisar), {}};
    edit->installEventFilter(this);
    // Connected before the page's change handler, which then judges the box
    // by what it holds now.
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { cajas_[edit].teclas.TextoCambiado(); });
    connect(edit, &QLineEdit::selectionChanged, this, [this, edit] { cajas_[edit].teclas.SeleccionCambiada(); });
    return aviso;
}

// The pages reserve this width in their layouts when they are built, with the same rule they give
// CajaNumero, so that a notice finds its room free when it appears. The 12 pixels are a margin
// beyond the text.
int TFHerramientas::AnchoAviso(const QWidget* junto, const TReglaNumero& regla)
{
    // The widest a notice of the box grows: one wide key named.
    return junto->fontMetrics().horizontalAdvance(TextoAvisoNumero(regla, QStringLiteral("W"))) + 12;
}

// Sees the events of the number boxes before the boxes do. Returning true swallows the event;
// handing it to QWidget::eventFilter lets the box handle it as usual. A typed key is first tried
// as a separator, then given to the box's filter, and the result is recorded in the box's
// `teclas`, which ComprobarNumero reads to decide on the notice.
bool TFHerramientas::eventFilter(QObject* objeto, QEvent* evento)
{
    const auto caja = cajas_.find(objeto);
    if (caja == cajas_.end())
        return QWidget::eventFilter(objeto, evento);
    TCajaNumero& c = caja->second;
    // A click can move the cursor or drop the selection without any key, so the record of keys is
    // told here. The click itself goes on to the box.
    if (evento->type() == QEvent::MouseButtonPress)
        c.teclas.Movida();
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(objeto, evento);
    // Told of presses and releases alike, before the two are told apart. A release has nothing to
    // be judged and goes straight on to the box.
    c.teclas.Tecla();
    if (evento->type() == QEvent::KeyRelease)
        return QWidget::eventFilter(objeto, evento);
    const QString texto = static_cast<QKeyEvent*>(evento)->text();
    // Arrow keys carry no text and Backspace a control character, so keys like these pass
    // unjudged. A pasted text does not go through the key filter either: it is judged afterwards,
    // when its textChanged brings the page's handler to ComprobarNumero.
    if (texto.size() != 1 || !texto[0].isPrint()) {
        c.teclas.Movida(); // a key that moves, rubs out or pastes
        return QWidget::eventFilter(objeto, evento);
    }
    // The cast holds because cajas_ is filled from CajaNumero, which takes a QLineEdit; an object
    // without an entry has already left this method.
    auto* edit = static_cast<QLineEdit*>(objeto);
    const QChar tecla = texto[0];
    const QString junto = TextoSinSeleccion(edit);
    const qsizetype posicion = PosicionTecla(edit);
    // The separators are every box's own; the rest, the box's filter's.
    // A separator that stands for the box's decimal one is judged as that.
    const std::optional<QChar> separador = FiltrarSeparadorCaja(junto, posicion, tecla, c.regla);
    // There are four outcomes. No value: the key is no separator and the box's filter judges it. A
    // null character: refused. The same character: taken as typed. Another character: the key
    // stands for the decimal separator, so where a point is turned into a comma the filter is
    // asked about the comma.
    const bool otroDecimal = separador && !separador->isNull() && *separador != tecla;
    const QChar tomada = otroDecimal ? c.filtro(edit->text(), *separador)
                         : separador ? *separador
                                     : c.filtro(edit->text(), tecla);
    // A refused key changes no text, so textChanged stays silent and the page would not notice.
    // That is why `revisar` is run by hand, after the key is recorded: the handler then finds it,
    // shows the notice and takes the figures away.
    if (tomada.isNull()) {
        c.teclas.Rechazada(tecla, TeclaAjenaAlNumero(junto, posicion, tecla));
        EjecutarManejador(c.revisar);
        return true; // the key is dropped
    }
    // Recorded before the box changes its text, because the change at once runs the handlers that
    // judge the box by this same record.
    c.teclas.Aceptada();
    if (otroDecimal) {
        // The replaced character is put in by the code, in place of the selection if there is one.
        // Returning true then keeps the box from typing the original key as well.
        edit->insert(QString(tomada));
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// Builds the key filter for whole numbers without a fixed maximum. It ignores the text it is given
// and reads the box itself, since that text still holds the selected part. The position goes along
// with the digits, as whether a minus may be typed depends on where it would stand.
std::function<QChar(const QString&, QChar)> TFHerramientas::FiltroEntero(QLineEdit* edit, bool negativo)
{
    return [edit, negativo](const QString&, QChar c) {
        qsizetype posicion = 0;
        const QString cifras = CifrasSinSeleccion(edit, &posicion);
        return FiltrarTeclaEntera(cifras, posicion, c, negativo);
    };
}

// For code that fills a box itself. Call it before setText: the change handlers run inside that
// call, and a key still on record would make ComprobarNumero reject the new text. An edit without
// an entry in cajas_ is left alone.
void TFHerramientas::OlvidarTeclaRechazada(const QLineEdit* edit)
{
    const auto caja = cajas_.find(edit);
    if (caja != cajas_.end())
        caja->second.teclas.Olvidar();
}

// Judges one box and sets its notice in the same step. Because of that second effect, callers with
// several boxes must run it for each of them and not stop at the first bad one, or the notices of
// the rest would be out of date.
bool TFHerramientas::ComprobarNumero(QLineEdit* edit)
{
    const auto caja = cajas_.find(edit);
    // An edit that was not registered has no notice to set and is judged by the default rule.
    if (caja == cajas_.end())
        return NumeroDeCaja(edit->text(), {});
    const TCajaNumero& c = caja->second;
    // A box that names a key it dropped shows no figures, whatever the key:
    // what it holds is not all that was typed.
    const bool numero = c.teclas.Teclas().isEmpty() && NumeroDeCaja(edit->text(), c.regla);
    // An empty text takes the notice away. Otherwise the dropped keys are handed over to be named,
    // even when what is left in the box reads as a number: "12" after a refused letter is still
    // reported.
    MostrarAvisoJunto(c.aviso, numero ? QString() : TextoAvisoNumero(c.regla, c.teclas.Teclas()));
    return numero;
}

// Stricter than ComprobarNumero: a box that is empty or holds just blanks gives false as well. The
// check runs first, so the notice is brought up to date before the text is looked at for being
// empty.
bool TFHerramientas::NumeroEscrito(QLineEdit* edit)
{
    return ComprobarNumero(edit) && !edit->text().trimmed().isEmpty();
}

// Reads the text by the box's own rule, so a calculation gets the number in the same sense in
// which ComprobarNumero accepted it. Use this instead of the raw text, which may hold blanks and
// separators.
QString TFHerramientas::LeerCaja(const QLineEdit* edit) const
{
    const auto caja = cajas_.find(edit);
    return NumeroLeidoDeCaja(edit->text(), caja == cajas_.end() ? TReglaNumero{} : caja->second.regla);
}

// ---------------------------------------------------------------------------
// Injury recovery

QWidget* TFHerramientas::CrearPaginaDoctores()
{
    // The calculator and its results side by side, the injured players under
    // them across the page: the calculator keeps a column right of its boxes
    // for their notices.
    auto* pagina = new QWidget;
    auto* capa = new QVBoxLayout(pagina);
    auto* izquierda = new QHBoxLayout;
    auto* calculo = new QGroupBox(pagina);
    Titular(calculo, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("CalculateHealth"),
                                             QStringLiteral("Calculate health updates")) + QLatin1Char(' '); });
    auto* rejilla = new QGridLayout(calculo);
    // The starting values go in through the constructors, before a handler is connected.
    // EditSemanasLesionChange uses the results and the button, which are created further down, so
    // a setText in between would reach widgets that do not exist yet.
    EditDoctores = new QLineEdit(QStringLiteral("10"), calculo);
    EditSemanasLesion = new QLineEdit(QStringLiteral("0"), calculo);
    EditEdadJugador = new QLineEdit(QStringLiteral("17"), calculo);
    EditActualizacionesSalud = new QLineEdit(QStringLiteral("0"), calculo);
    EditActualizacionesDoctores = new QLineEdit(QStringLiteral("0"), calculo);
    const std::pair<QLineEdit*, std::function<QString()>> entradas[] = {
        {EditDoctores, [] { return TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelDoctors"), QStringLiteral("Doctors")) + QLatin1Char(':'); }},
        {EditSemanasLesion, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("InjuryWeeks"), QStringLiteral("Injury weeks")) + QLatin1Char(':'); }},
        {EditActualizacionesSalud, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("HealthUpdates"), QStringLiteral("Health updates until now")) + QLatin1Char(':'); }},
        {EditActualizacionesDoctores, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("HealthUpdatesDoctors"), QStringLiteral("Doctors till now")) + QLatin1Char(':'); }},
        {EditEdadJugador, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("PlayerAge"), QStringLiteral("Player age")) + QLatin1Char(':'); }},
    };
    int fila = 0;
    for (const auto& entrada : entradas) {
        // A plain variable, not a structured binding: a lambda may capture
        // it with every compiler.
        QLineEdit* const edit = entrada.first;
        rejilla->addWidget(Rotulo(calculo, entrada.second), fila, 0);
        rejilla->addWidget(edit, fila, 1);
        // The five boxes share one limit, 255, whatever its name says, and one handler, since the
        // results depend on them together. The same limit stands in the rule here and in
        // EditSemanasLesionKeyPress; change both, or notice and filter disagree.
        CajaNumero(edit, pagina, {kMaximoDoctores},
                   [this, edit](const QString&, QChar c) { return EditSemanasLesionKeyPress(edit, c); },
                   [this] { EditSemanasLesionChange(); });
        AlCambiarEdit(edit, [this] { EditSemanasLesionChange(); });
        ++fila;
    }
    ButtonCalcularActualizaciones = new QPushButton(calculo);
    Titular(ButtonCalcularActualizaciones, [] { return TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelCalculate"), QStringLiteral("Calculate")); });
    AlPulsar(ButtonCalcularActualizaciones, [this] { ButtonCalcularActualizacionesClick(); });
    rejilla->addWidget(ButtonCalcularActualizaciones, fila, 1);
    rejilla->setColumnMinimumWidth(2, AnchoAviso(calculo, {kMaximoDoctores}));
    izquierda->addWidget(calculo, 0, Qt::AlignTop);

    auto* resultados = new QGroupBox(pagina);
    Titular(resultados, [] { return TextoIdioma(QStringLiteral("Training"), QStringLiteral("LabelResult"), QStringLiteral("Results")) + QLatin1Char(' '); });
    auto* capaResultados = new QGridLayout(resultados);
    const std::function<QString()> filas[] = {
        [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("HealthUpdatesToTrain"), QStringLiteral("Health updates to train")); },
        [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("HealthUpdatesToPlay"), QStringLiteral("Health updates to play")); },
        [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("HealthUpdatesToHealthy"), QStringLiteral("Health updates to healthy")); }};
    // The position in LabelResultado is the row: 0 training, 1 playing, 2 healthy.
    // ButtonCalcularActualizacionesClick writes its three answers by the same positions.
    for (int i = 0; i < 3; ++i) {
        capaResultados->addWidget(Rotulo(resultados, filas[i]), i, 0);
        LabelResultado[size_t(i)] = Valor(resultados);
        capaResultados->addWidget(LabelResultado[size_t(i)], i, 1);
    }
    izquierda->addWidget(resultados, 0, Qt::AlignTop);
    izquierda->addStretch(1);
    capa->addLayout(izquierda);

    auto* lesionados = new QGroupBox(pagina);
    Titular(lesionados, [] { return TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelInjured")) + QLatin1Char(' '); });
    auto* capaLesionados = new QVBoxLayout(lesionados);
    // Columns used below: 2 holds the number of the flag and 3 shows it, 4 is the age, 5 shows the
    // injury's picture and 6 holds the injury weeks. The click and the drawing rely on these
    // positions.
    IxoStringGridLesionesActual = new TIxoStringGridView(7, 2, 0, 1, lesionados);
    IxoStringGridLesionesActual->Grid().Encryption = false;
    capaLesionados->addWidget(IxoStringGridLesionesActual);
    IxoStringGridLesionesActual->OnClick = [this] { IxoStringGridLesionesActualClick(); };
    IxoStringGridLesionesActual->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                     QStyle::State) {
        IxoStringGridLesionesActualDrawCell(canvas, col, row, rect);
    };
    capa->addWidget(lesionados, 1);
    return pagina;
}

void TFHerramientas::CompletarDatosDoctores()
{
    // The injured players are listed before the club document is opened, so a missing or
    // unreadable document costs the doctors' figure but not the list. What was filled before an
    // exception stays.
    try {
        // A width of 0 hides a column but keeps its cells: the drawing still takes the flag's
        // number from column 2.
        IxoStringGridLesionesActual->SetColWidths(0, 0);
        IxoStringGridLesionesActual->SetColWidths(2, 0);
        QPalette paleta = EditSemanasLesion->palette();
        paleta.setColor(QPalette::Base, ColorDesdeBGR(ColorRojo));
        EditSemanasLesion->setPalette(paleta);
        // The spare grid is declared outside the `if`, so it is still alive while the returned
        // table is read. A null pointer means there is no squad to list, and the grid stays as it
        // was.
        TIxoStringGrid respaldo(ColJugadores::Columnas, 2, 0, 0);
        if (const TIxoStringGrid* jugadores = PlantillaJugadores(respaldo))
            LlenarLesionesActuales(*jugadores, IxoStringGridLesionesActual->Grid());
        // The club's doctors, from the club document the download saved
        // (older documents count them, later ones give their level).
        XmlDocument club;
        club.LoadFromFile(CarpetaPrograma + Ruta::Club);
        const XmlNode equipo = club.DocumentElement().Child(QStringLiteral("Team"));
        const XmlNode especialistas = equipo.Child(QStringLiteral("Specialists"));
        // Setting the text runs EditSemanasLesionChange like a typed change, so results on show
        // are cleared and the button is judged again.
        EditActualizacionesDoctores->setText(
            especialistas.IsNull()
                ? equipo.Child(QStringLiteral("Staff")).Child(QStringLiteral("MedicLevels")).Text()
                : especialistas.Child(QStringLiteral("Doctors")).Text());
    } catch (const std::exception&) {
    }
}

void TFHerramientas::IxoStringGridLesionesActualDrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    // The player's flag and the injury's picture.
    const TIxoStringGrid& g = IxoStringGridLesionesActual->Grid();
    // Skips the heading and the last row of the grid. With 5 rows, pictures are drawn in rows 1 to
    // 3; with the 2 rows the grid starts with, in none.
    if (row < 1 || row > g.RowCount() - 2)
        return;
    // The pictures are looked up from a neighbouring column, the flag from the number in column 2
    // and the injury from the weeks in column 6. A negative result of ImagenLesion means there is
    // no picture to draw.
    if (col == 3)
        Imagenes().ImageListPaises.Draw(canvas, rect.left() + 3, rect.top() + 3, int(EnteroSinEspacios(g.Cells(2, row))));
    else if (col == 5 && ImagenLesion(g.Cells(6, row)) >= 0)
        Imagenes().ImageListLesiones.Draw(canvas, rect.left(), rect.top(), ImagenLesion(g.Cells(6, row)));
}

// The key is judged against the text without its selection: with "200" wholly selected, a typed 3
// is weighed against an empty box and not as a fourth digit.
QChar TFHerramientas::EditSemanasLesionKeyPress(QLineEdit* sender, QChar key)
{
    return FiltrarTeclaNumero(CifrasSinSeleccion(sender), key, kMaximoDoctores);
}

void TFHerramientas::EditSemanasLesionChange()
{
    // The results belong to the boxes as they were: they go with a change.
    for (QLabel* resultado : LabelResultado)
        resultado->clear();
    bool todos = true;
    for (QLineEdit* edit : {EditDoctores, EditSemanasLesion, EditEdadJugador, EditActualizacionesSalud,
                            EditActualizacionesDoctores}) {
        int valor = 0;
        // The check is stored in a variable before it joins the `&&`. Written inside the condition
        // it would be skipped after the first bad box, and the notices of the boxes after that one
        // would not be refreshed.
        const bool numero = ComprobarNumero(edit);
        todos = todos && numero && TextoAEntero(LeerCaja(edit), valor);
    }
    ButtonCalcularActualizaciones->setEnabled(todos);
}

void TFHerramientas::ButtonCalcularActualizacionesClick()
{
    bool numeros = true;
    // The boxes are checked again at the click, with the call on the left of `&&` so that a failed
    // box does not keep the next ones from being checked.
    for (QLineEdit* edit : {EditDoctores, EditSemanasLesion, EditEdadJugador, EditActualizacionesSalud,
                            EditActualizacionesDoctores})
        numeros = ComprobarNumero(edit) && numeros;
    if (!numeros)
        return; // nothing is computed from what was not typed
    // A text that is no whole number counts as 0 here. The injury weeks do not use this reader:
    // they are passed on as a decimal number.
    auto leer = [this](const QLineEdit* edit) { return EnteroDeTexto(LeerCaja(edit), 0); };
    const TCuracion curacion =
        CalcularCuracion(leer(EditDoctores), leer(EditEdadJugador), leer(EditActualizacionesSalud),
                         leer(EditActualizacionesDoctores), DecimalDeTexto(LeerCaja(EditSemanasLesion), 0.0));
    LabelResultado[0]->setText(curacion.Entrenar);
    LabelResultado[1]->setText(curacion.Jugar);
    LabelResultado[2]->setText(curacion.Sano);
}

// Copies the clicked player's age and injury weeks into the boxes. Nothing is calculated yet: the
// changed boxes clear the results, and the button has to be pressed.
void TFHerramientas::IxoStringGridLesionesActualClick()
{
    const TIxoStringGrid& lesiones = IxoStringGridLesionesActual->Grid();
    const int fila = lesiones.Row();
    const QString edad = lesiones.Cells(4, fila).trimmed();
    const QString semanas = lesiones.Cells(6, fila).trimmed();
    // Both boxes forget their dropped keys before either is filled, because the first setText
    // already runs the handler that checks the five boxes together.
    OlvidarTeclaRechazada(EditEdadJugador);
    OlvidarTeclaRechazada(EditSemanasLesion);
    // A row without an age or weeks, such as an empty one, puts back the values the page started
    // with: 17 years and 0 weeks.
    EditEdadJugador->setText(edad.isEmpty() ? QStringLiteral("17") : edad);
    EditSemanasLesion->setText(semanas.isEmpty() ? QStringLiteral("0") : semanas);
}

// ---------------------------------------------------------------------------
// Financial directors

QWidget* TFHerramientas::CrearPaginaEconomistas()
{
    // The cash on a line of its own across the page, its notice right of it;
    // the directors and the real weeks side by side under it.
    auto* pagina = new QWidget;
    auto* columna = new QVBoxLayout(pagina);
    auto* caja = new QHBoxLayout;
    caja->addWidget(Rotulo(pagina, [] { return TextoIdioma(QStringLiteral("Economy"), QStringLiteral("ChartSeries4"), QStringLiteral("Cash")) + QLatin1Char(':'); }));
    EditDinero = new QLineEdit(pagina);
    // Room for a debt of hundreds of millions, with its minus and blanks.
    EditDinero->setMinimumWidth(EditDinero->fontMetrics().horizontalAdvance(QStringLiteral("-999 999 999 999")) + 12);
    caja->addWidget(EditDinero);
    // FiltroEntero is built with `true`, so a minus may be typed and a debt entered. The rule is
    // repeated for AnchoAviso below; the two must stay equal, or the room kept would not fit the
    // notice.
    CajaNumero(EditDinero, pagina, {-1, false, true}, FiltroEntero(EditDinero, true), [this] { EditDineroChange(); });
    caja->addSpacing(AnchoAviso(pagina, {-1, false, true}));
    caja->addStretch(1);
    columna->addLayout(caja);
    auto* capa = new QHBoxLayout;
    columna->addLayout(capa, 1);
    auto* izquierda = new QVBoxLayout;
    // From here on a change of EditDinero runs CalcularEconomistas, which writes to the grid and
    // the two labels created below. Its text must therefore not be set until the page is complete.
    AlCambiarEdit(EditDinero, [this] { EditDineroChange(); });
    // Twelve rows: the heading and rows 1 to 11 for the results, the same 11 that
    // CompletarResumenEconomistas reads back.
    IxoStringGridEconomistas = new TIxoStringGridView(4, 12, 0, 1, pagina);
    IxoStringGridEconomistas->Grid().Encryption = false;
    for (int col = 0; col < 4; ++col)
        IxoStringGridEconomistas->SetColWidths(col, 90);
    IxoStringGridEconomistas->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                  QStyle::State) {
        IxoStringGridEconomistasDrawCell(canvas, col, row, rect);
    };
    izquierda->addWidget(IxoStringGridEconomistas, 1);
    auto* resumen = new QGridLayout;
    // "----" stands for no result and is what CalcularEconomistas puts back when the box holds no
    // cash.
    LabelReEco1 = Valor(pagina, QStringLiteral("----"));
    LabelReEco2 = Valor(pagina, QStringLiteral("----"));
    LabelReEco1->setStyleSheet(QStringLiteral("color: green"));
    LabelReEco2->setStyleSheet(QStringLiteral("color: maroon"));
    resumen->addWidget(Rotulo(pagina, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("BestResult"), QStringLiteral("Best result")) + QLatin1Char(':'); }), 0, 0);
    resumen->addWidget(LabelReEco1, 0, 1);
    resumen->addWidget(Rotulo(pagina, [] { return TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelEconomists"), QStringLiteral("Economists")); }), 0, 2);
    resumen->addWidget(Rotulo(pagina, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("WorstResult"), QStringLiteral("Worst result")) + QLatin1Char(':'); }), 1, 0);
    resumen->addWidget(LabelReEco2, 1, 1);
    resumen->addWidget(Rotulo(pagina, [] { return TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelEconomists"), QStringLiteral("Economists")); }), 1, 2);
    izquierda->addLayout(resumen);
    capa->addLayout(izquierda, 1);

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(Rotulo(pagina, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("RealEvolution"), QStringLiteral("Real evolution")); }));
    derecha->addWidget(Rotulo(pagina, [] { return Ajustes().Team; }));
    // Columns as CompletarEconomistasReal fills them: 0 the week, 1 the amount recorded for it, 3
    // the directors, 4 the financial income, 5 their salaries, 6 income less salaries. Column 2 is
    // kept hidden and gets no value there.
    IxoStringGridEconomistasReal = new TIxoStringGridView(7, 2, 0, 1, pagina);
    IxoStringGridEconomistasReal->Grid().Encryption = false;
    IxoStringGridEconomistasReal->SetColWidths(2, 0);
    IxoStringGridEconomistasReal->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                      QStyle::State) {
        IxoStringGridEvolucionRealDrawCell(IxoStringGridEconomistasReal, canvas, col, row, rect);
    };
    derecha->addWidget(IxoStringGridEconomistasReal, 1);
    capa->addLayout(derecha, 1);
    return pagina;
}

void TFHerramientas::IxoStringGridEconomistasDrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    static constexpr quint32 kFondos[] = {0, ColorVerdeClaro, ColorRojoClaro, ColorNaranjaClaro};
    // The column is the index into kFondos, so the limit of 3 also keeps the access inside its
    // four entries. Entry 0 fills the place of the first column, which returns here and keeps the
    // drawing of the view.
    if (row < 1 || col < 1 || col > 3)
        return;
    // The fill covers what is already painted in the cell, so the text has to be drawn again after
    // it.
    canvas.fillRect(rect, ColorDesdeBGR(kFondos[col]));
    canvas.setPen(Qt::black);
    canvas.drawText(rect, Qt::AlignLeft | Qt::AlignTop, IxoStringGridEconomistas->Grid().Cells(col, row));
}

// Colours the columns to match the calculated table: income green like the effect, salaries red
// like the cost, the rest orange like the difference. Other columns get the base colour of the
// view passed in.
void TFHerramientas::IxoStringGridEvolucionRealDrawCell(TIxoStringGridView* vista, QPainter& canvas, int col,
                                                        int row, const QRect& rect)
{
    if (row < 1)
        return;
    QColor fondo = vista->palette().color(QPalette::Base);
    if (col == 4)
        fondo = ColorDesdeBGR(ColorVerdeClaro);
    else if (col == 5)
        fondo = ColorDesdeBGR(ColorRojoClaro);
    else if (col == 6)
        fondo = ColorDesdeBGR(ColorNaranjaClaro);
    canvas.fillRect(rect, fondo);
    canvas.setPen(Qt::black);
    canvas.drawText(rect, Qt::AlignLeft | Qt::AlignTop, vista->Grid().Cells(col, row));
}

void TFHerramientas::CompletarDatosEconomistas()
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + Ruta::Economy);
        const QString caja =
            documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("ExpectedCash")).Text();
        // The amount is converted to the user's currency before it goes into the box. Setting it
        // runs EditDineroChange, so the table of directors is calculated at once; an empty amount
        // leaves box and table alone.
        if (!caja.isEmpty())
            EditDinero->setText(MonedaUsuario(caja).trimmed());
    } catch (const std::exception&) {
        // No document or no number: the cash stays as it is.
    }
    // Stands outside the `try`, so the real weeks are filled even when the economy document cannot
    // be read.
    CompletarEconomistasReal();
}

void TFHerramientas::EditDineroChange()
{
    CalcularEconomistas();
}

void TFHerramientas::CalcularEconomistas()
{
    TIxoStringGrid& grid = IxoStringGridEconomistas->Grid();
    // Rows are emptied from 1 on, which keeps the heading, and before the box is checked. Neither
    // an invalid amount nor a shorter result leaves old figures standing.
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, QString());
    if (!NumeroEscrito(EditDinero)) {
        // Letters are no cash, nor is nothing: nothing is computed.
        LabelReEco1->setText(QStringLiteral("----"));
        LabelReEco2->setText(QStringLiteral("----"));
        return;
    }
    // The leading `::` picks the free function. Without it the name would mean this method, which
    // takes no argument, and the call would not compile.
    const std::vector<TFilaEconomistas> filas = ::CalcularEconomistas(LeerCaja(EditDinero));
    for (size_t i = 0; i < filas.size(); ++i) {
        // Result 0 goes into row 1, below the heading. The grid is not enlarged here, so the
        // results must fit its 11 free rows.
        const int fila = int(i) + 1;
        grid.SetCells(0, fila, filas[i].Numero);
        grid.SetCells(1, fila, filas[i].Efecto);
        grid.SetCells(2, fila, filas[i].Coste);
        grid.SetCells(3, fila, filas[i].Diferencia);
    }
    CompletarResumenEconomistas();
}

void TFHerramientas::CompletarResumenEconomistas()
{
    // Rows 1 to 11 in order, an empty difference counting 0.
    const TIxoStringGrid& grid = IxoStringGridEconomistas->Grid();
    std::vector<qint64> diferencias;
    // The upper bound is checked against the grid as well, so a smaller grid gives fewer values
    // and no access beyond its end. Row 1 becomes index 0, and the order must be kept because
    // MejorYPeor gets no other sign of which row a value came from.
    for (int fila = 1; fila <= 11 && fila < grid.RowCount(); ++fila)
        diferencias.push_back(EnteroSinEspacios(grid.Cells(3, fila)));
    int mejor = 0;
    int peor = 0;
    MejorYPeor(diferencias, mejor, peor);
    // The two labels show a number of directors, not an amount: the caption to the right of each
    // reads "Economists".
    LabelReEco1->setText(QString::number(mejor));
    LabelReEco2->setText(QString::number(peor));
}

void TFHerramientas::CompletarEconomistasReal()
{
    TIxoStringGrid& historia = IxoStringGridEconomistasReal->Grid();
    // Back to the heading and one blank row. The loop below relies on the last row being blank: it
    // fills that row and then adds the next one.
    historia.SetRowCount(2);
    for (int col = 0; col < historia.ColCount(); ++col)
        historia.SetCells(col, 1, QString());
    try {
        // Every recorded week. The table has no heading row and is kept in
        // either order (newest first after the Economy tab saved it), so
        // every row with a week counts, the first one included.
        TIxoStringGrid economia(5, 2, 0, 0);
        economia.Encryption = false;
        economia.CargarDimensionado(CarpetaPrograma + Ruta::TablaEconomia);
        for (int fila = 0; fila < economia.RowCount(); ++fila) {
            if (economia.Cells(0, fila).trimmed().isEmpty())
                continue;
            const int ultima = historia.RowCount() - 1;
            historia.SetCells(0, ultima, economia.Cells(0, fila));
            historia.SetCells(1, ultima, SepararMiles(economia.Cells(4, fila)));
            historia.SetRowCount(historia.RowCount() + 1);
        }
        // Two rows do not count, the heading and the blank row left at the end. Three recorded
        // weeks make the grid grow from 2 to 5 rows, and 5 - 2 gives 3.
        const int semanas = historia.RowCount() - 2;

        // The directors and the financial income recorded for the week after.
        TIxoStringGrid personal(9, 2, 0, 0);
        personal.Encryption = false;
        personal.CargarDimensionado(CarpetaPrograma + Ruta::ClubStaff);
        TIxoStringGrid ingresos(7, 2, 0, 0);
        ingresos.Encryption = false;
        ingresos.CargarDimensionado(CarpetaPrograma + Ruta::EconomyIncomes);
        for (int fila = 1; fila <= semanas; ++fila) {
            // A week with a negative amount gets no directors or income, so its columns 3 to 6
            // stay blank.
            if (historia.Cells(1, fila).contains(QLatin1Char('-')))
                continue;
            QString siguiente;
            // A week that cannot be read skips its own row. Without this inner `try` the outer one
            // would end the whole history at that point.
            try {
                siguiente = SemanaSiguiente(historia.Cells(0, fila));
            } catch (const std::exception&) {
                continue;
            }
            // A match in row 0 does not count. When the week is not recorded, the directors of the
            // row above are taken over; the first row has none to borrow from, and a blank above
            // is passed on as a blank.
            const int filaPersonal = FilaConTexto(personal, 0, siguiente);
            if (filaPersonal >= 1)
                historia.SetCells(3, fila, personal.Cells(6, filaPersonal));
            else if (fila > 1)
                historia.SetCells(3, fila, historia.Cells(3, fila - 1));
            const int filaIngresos = FilaConTexto(ingresos, 0, siguiente);
            if (filaIngresos >= 1)
                historia.SetCells(4, fila, ingresos.Cells(3, filaIngresos));
        }
        // This pass also meets the blank last row and the skipped weeks. The tests for empty cells
        // keep them blank instead of filling them with zeros.
        for (int fila = 1; fila < historia.RowCount(); ++fila) {
            if (!historia.Cells(3, fila).isEmpty())
                historia.SetCells(5, fila, Moneda(EnteroSinEspacios(historia.Cells(3, fila)) * kSueldoEmpleado));
            // Uses column 5 as written just before, already in the user's currency, so the order
            // of the two steps matters. Income of 50 000 with salaries of 30 000 gives 20 000;
            // with no directors known, the blank salary counts as 0.
            if (!historia.Cells(4, fila).isEmpty())
                historia.SetCells(6, fila, SepararMiles(QString::number(EnteroSinEspacios(historia.Cells(4, fila))
                                                                        - EnteroSinEspacios(historia.Cells(5, fila)))));
        }
        // Sorting comes last, because the steps above work by row position and take missing
        // directors from the neighbouring row.
        OrdenarFilasPorSemana(historia, 0, false);
    } catch (const std::exception&) {
        // A missing table ends the history where it failed.
    }
}

// ---------------------------------------------------------------------------
// Arena size

QWidget* TFHerramientas::CrearPaginaEstadio()
{
    auto* pagina = new QWidget;
    auto* capa = new QGridLayout(pagina);
    // Puts the five captions into column 0, from row `fila` to `fila` + 4. The blocks place their
    // figures by the same row numbers, so a caption added here would shift them out of line in
    // each of the four blocks.
    auto tipos = [this](QGridLayout* rejilla, QWidget* padre, int fila) {
        const std::function<QString()> nombres[] = {
            [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("Terraces"), QStringLiteral("Terraces")) + QLatin1Char(':'); },
            [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("Basic"), QStringLiteral("Basic")) + QLatin1Char(':'); },
            [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("Roof"), QStringLiteral("Roof")) + QLatin1Char(':'); },
            [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("VIP"), QStringLiteral("VIP")) + QLatin1Char(':'); },
            [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("Total"), QStringLiteral("Total")) + QLatin1Char(':'); }};
        for (int i = 0; i < 5; ++i)
            rejilla->addWidget(Rotulo(padre, nombres[i]), fila + i, 0);
    };
    // Takes two rows, so it is called with the row right after the five of `tipos`: 2 and then 7
    // in the first block, 3 and 8 in the second, 1 and 6 in the third.
    auto costes = [this](QGridLayout* rejilla, QWidget* padre, int fila) {
        rejilla->addWidget(Rotulo(padre, [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("WeeklyCost"), QStringLiteral("Weekly cost")) + QLatin1Char(':'); }), fila, 0);
        rejilla->addWidget(Rotulo(padre, [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("FullIncome"), QStringLiteral("Full income")) + QLatin1Char(':'); }), fila + 1, 0);
    };

    // The current arena.
    auto* actual = new QGroupBox(pagina);
    Titular(actual, [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("CurrentCapacity"), QStringLiteral("Current capacity")) + QLatin1Char(' '); });
    auto* rejillaActual = new QGridLayout(actual);
    LabelArenaName = Valor(actual, QStringLiteral("-"));
    LabelRegionName = Valor(actual, QStringLiteral("-"));
    rejillaActual->addWidget(LabelArenaName, 0, 0, 1, 3);
    rejillaActual->addWidget(LabelRegionName, 1, 0, 1, 3);
    tipos(rejillaActual, actual, 2);
    for (int i = 0; i < 5; ++i) {
        LabelActual[size_t(i)] = Valor(actual);
        rejillaActual->addWidget(LabelActual[size_t(i)], 2 + i, 1);
        // The total has no share of its own, so there are four percentage labels for five figures.
        if (i < 4) {
            LabelPorcentajeActual[size_t(i)] = Valor(actual);
            rejillaActual->addWidget(LabelPorcentajeActual[size_t(i)], 2 + i, 2);
        }
    }
    costes(rejillaActual, actual, 7);
    LabelMantenimientoActual = Valor(actual);
    LabelIngresosActual = Valor(actual);
    rejillaActual->addWidget(LabelMantenimientoActual, 7, 1);
    rejillaActual->addWidget(LabelIngresosActual, 8, 1);
    rejillaActual->addWidget(Rotulo(actual, [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("RebuiltDate"), QStringLiteral("Rebuilt Date")) + QLatin1Char(':'); }), 9, 0);
    LabelFechaReforma = Valor(actual, QStringLiteral("-"));
    rejillaActual->addWidget(LabelFechaReforma, 9, 1);
    capa->addWidget(actual, 0, 0);

    // The proposed arenas.
    auto* mejores = new QGroupBox(pagina);
    Titular(mejores, [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("BestCapacity"), QStringLiteral("Best capacity")) + QLatin1Char(' '); });
    auto* rejillaMejores = new QGridLayout(mejores);
    rejillaMejores->addWidget(Rotulo(mejores, [] { return TextoIdioma(QStringLiteral("Economy"), QStringLiteral("LabelFanClubSize"), QStringLiteral("Supporters Club")) + QLatin1Char(':'); }), 0, 0);
    EditSocios = new QLineEdit(mejores);
    rejillaMejores->addWidget(EditSocios, 0, 1);
    // No minus is let through here, unlike in the cash box. The box starts empty, which
    // EditSociosChange treats as no number.
    CajaNumero(EditSocios, pagina, {}, FiltroEntero(EditSocios, false), [this] { EditSociosChange(); });
    AlCambiarEdit(EditSocios, [this] { EditSociosChange(); });
    // Each variant's title on two lines over its figures ("Supporters
    // popularity:" above "Low"), the three apart from each other.
    const std::function<QString()> variantes[] = {
        [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("Low"), QStringLiteral("Low")); },
        [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("Medium"), QStringLiteral("Medium")); },
        [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("High"), QStringLiteral("High")); }};
    rejillaMejores->setHorizontalSpacing(18);
    tipos(rejillaMejores, mejores, 3);
    costes(rejillaMejores, mejores, 8);
    for (int v = 0; v < 3; ++v) {
        QLabel* titulo = Rotulo(mejores, [nivel = variantes[v]] {
            return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("SupportersPopularity"), QStringLiteral("Supporters popularity"))
                   + QStringLiteral(":\n") + nivel();
        });
        titulo->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        rejillaMejores->addWidget(titulo, 1, v + 1);
        // Shows the factor from the same table that CalcularMejorEstadio multiplies by, so caption
        // and figures cannot drift apart.
        auto* multiplicador = Valor(mejores, QStringLiteral("x %1").arg(kMultiplicadoresEstadio[size_t(v)]));
        rejillaMejores->addWidget(multiplicador, 2, v + 1);
        for (int k = 0; k < 7; ++k) {
            LabelVariantes[size_t(v)][size_t(k)] = Valor(mejores);
            // Rows: the four types, the capacity as the total, upkeep, income.
            rejillaMejores->addWidget(LabelVariantes[size_t(v)][size_t(k)], 3 + k, v + 1);
        }
    }
    capa->addWidget(mejores, 0, 1, 1, 2);

    // The desired arena.
    auto* deseado = new QGroupBox(pagina);
    Titular(deseado, [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("DesiredCapacity"), QStringLiteral("Desired capacity")) + QLatin1Char(' '); });
    auto* rejillaDeseado = new QGridLayout(deseado);
    rejillaDeseado->addWidget(Rotulo(deseado, [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("DesiredSeats"), QStringLiteral("Places")) + QLatin1Char(':'); }), 0, 0);
    EditCapacidad = new QLineEdit(QStringLiteral("0"), deseado);
    rejillaDeseado->addWidget(EditCapacidad, 0, 1);
    // kMaximoPlazas appears in the rule and again in EditCapacidadKeyPress. Both have to change
    // together, so that the notice names the limit the filter applies.
    CajaNumero(EditCapacidad, pagina, {kMaximoPlazas},
               [this](const QString&, QChar c) { return EditCapacidadKeyPress(EditCapacidad, c); },
               [this] { EditCapacidadChange(); });
    AlCambiarEdit(EditCapacidad, [this] { EditCapacidadChange(); });
    tipos(rejillaDeseado, deseado, 1);
    costes(rejillaDeseado, deseado, 6);
    // The shares add up to 100: 62 + 25 + 10 + 3. So do the ones CompletarDatosEstadio puts in
    // later: 62 + 26 + 9.5 + 2.5.
    const char* const porcentajes[] = {"62", "25", "10", "3"};
    for (int i = 0; i < 7; ++i) {
        LabelDeseado[size_t(i)] = Valor(deseado);
        rejillaDeseado->addWidget(LabelDeseado[size_t(i)], 1 + i, 1);
        if (i < 4) {
            // The share goes in through the constructor and not with setText. EditCapacidadChange
            // reads the four boxes and writes to the labels of the construction block, and part of
            // those do not exist yet while this loop runs.
            EditPorcentaje[size_t(i)] = new QLineEdit(QLatin1String(porcentajes[i]), deseado);
            EditPorcentaje[size_t(i)]->setMaximumWidth(60);
            rejillaDeseado->addWidget(EditPorcentaje[size_t(i)], 1 + i, 2);
            CajaNumero(
                EditPorcentaje[size_t(i)], pagina, {kMaximoPorcentaje, true},
                [this, i](const QString&, QChar c) { return EditCapacidadKeyPress(EditPorcentaje[size_t(i)], c); },
                [this] { EditCapacidadChange(); });
            AlCambiarEdit(EditPorcentaje[size_t(i)], [this] { EditCapacidadChange(); });
        }
    }
    // Right of the boxes, the room of their notices.
    rejillaDeseado->setColumnStretch(3, 1);
    // The desired arena reaches under the proposals, the construction stands
    // right of it.
    capa->addWidget(deseado, 1, 0, 1, 2);

    // The construction.
    auto* obras = new QGroupBox(pagina);
    Titular(obras, [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("ConstructionCost"), QStringLiteral("Construction cost")) + QLatin1Char(' '); });
    auto* rejillaObras = new QGridLayout(obras);
    rejillaObras->addWidget(Rotulo(obras, [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("CurrentCapacity"), QStringLiteral("Current capacity")) + QLatin1Char(':'); }), 0, 0);
    rejillaObras->addWidget(Rotulo(obras, [] { return TextoIdioma(QStringLiteral("Arena"), QStringLiteral("DesiredCapacity"), QStringLiteral("Desired capacity")) + QLatin1Char(':'); }), 1, 0);
    tipos(rejillaObras, obras, 2);
    rejillaObras->addWidget(Rotulo(obras, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("TotalCost"), QStringLiteral("Total cost")) + QLatin1Char(':'); }), 7, 0);
    // The index is the row: 0 the current capacity, 1 the desired one, 2 to 5 the changes by type,
    // 6 their sum, 7 the cost. EditCapacidadChange fills them by these positions.
    for (int i = 0; i < 8; ++i) {
        LabelObras[size_t(i)] = Valor(obras);
        rejillaObras->addWidget(LabelObras[size_t(i)], i, 1);
    }
    capa->addWidget(obras, 1, 2);
    // The empty row 2 takes the spare height, which keeps the blocks above from being stretched.
    capa->setRowStretch(2, 1);
    return pagina;
}

void TFHerramientas::CompletarDatosEstadio()
{
    try {
        XmlDocument arena;
        arena.LoadFromFile(CarpetaPrograma + Ruta::Arena);
        const XmlNode a = arena.DocumentElement().Child(QStringLiteral("Arena"));
        LabelArenaName->setText(a.Child(QStringLiteral("ArenaName")).Text());
        LabelRegionName->setText(a.Child(QStringLiteral("League")).Child(QStringLiteral("LeagueName")).Text()
                                 + QStringLiteral("  -  ")
                                 + a.Child(QStringLiteral("Region")).Child(QStringLiteral("RegionName")).Text());
        const XmlNode capacidad = a.Child(QStringLiteral("CurrentCapacity"));
        // The order is that of the label rows, and its first four places are also the indices of
        // TAsientos::Tipo. The total comes last because it has no place among the types.
        const char* const tipos[] = {"Terraces", "Basic", "Roof", "VIP", "Total"};
        TAsientos asientos;
        for (int i = 0; i < 5; ++i) {
            const QString texto = capacidad.Child(QLatin1String(tipos[i])).Text();
            LabelActual[size_t(i)]->setText(Miles(EnteroSinEspacios(texto)));
            if (i < 4)
                asientos.Tipo(i) = EnteroSinEspacios(texto);
        }
        // Ten characters are the length of a YYYY-MM-DD date; a time after it is cut off.
        LabelFechaReforma->setText(capacidad.Child(QStringLiteral("RebuiltDate")).Text().left(10));
        // The total is the one given by the document, read back from its label, not the sum of the
        // four types. A total of 0 shows "0" as the shares and avoids a division by zero; 6 200
        // terraces out of 10 000 give 62.
        const qint64 total = NumeroDe(LabelActual[4]);
        for (int i = 0; i < 4; ++i)
            LabelPorcentajeActual[size_t(i)]->setText(
                total > 0 ? FormatoFijo(double(asientos.Tipo(i)) * 100.0 / double(total), 1) : QStringLiteral("0"));
        LabelMantenimientoActual->setText(Moneda(MantenimientoEstadio(asientos)));
        LabelIngresosActual->setText(Moneda(IngresosEstadio(asientos.Terraza, asientos.Basico, asientos.Techado, asientos.Vip)));

        XmlDocument fans;
        // Opened after the current arena is on show, so without this document that block keeps its
        // figures and the boxes keep their texts.
        fans.LoadFromFile(CarpetaPrograma + Ruta::Fans);
        EditSocios->setText(fans.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("Members")).Text());
        EditPorcentaje[0]->setText(QStringLiteral("62"));
        EditPorcentaje[1]->setText(QStringLiteral("26"));
        EditPorcentaje[2]->setText(FormatoFijo(9.5, 1));
        EditPorcentaje[3]->setText(FormatoFijo(2.5, 1));
    } catch (const std::exception&) {
        // A missing document leaves the page as far as it was filled.
    }
    // The proposals, the desired arena and the construction as the boxes
    // read now (no supporters read: no proposals).
    EditSociosChange();
    // Called by hand because new figures for the current arena change no box and so raise no
    // signal, yet the construction is measured against them. The boxes may also have received the
    // text they already held, which raises none either.
    EditCapacidadChange();
}

void TFHerramientas::EditSociosChange()
{
    if (!NumeroEscrito(EditSocios)) {
        // Letters are no fan club, nor is nothing: the proposals show nothing.
        for (auto& variante : LabelVariantes)
            for (QLabel* etiqueta : variante)
                etiqueta->setText(QStringLiteral("-"));
        return;
    }
    CalcularMejorEstadio(EnteroSinEspacios(LeerCaja(EditSocios)));
}

void TFHerramientas::CalcularMejorEstadio(qint64 socios)
{
    for (size_t v = 0; v < 3; ++v) {
        // The supporters times the variant's factor give the capacity to be split: 1 500
        // supporters with a factor of 10 would ask for 15 000 places.
        const TAsientos asientos = EstadioPropuesto(socios * kMultiplicadoresEstadio[v]);
        for (int i = 0; i < 4; ++i)
            LabelVariantes[v][size_t(i)]->setText(Miles(asientos.Tipo(i)));
        // The total shown is the capacity asked for, not the sum of the four types above it.
        LabelVariantes[v][4]->setText(Miles(socios * kMultiplicadoresEstadio[v]));
        LabelVariantes[v][5]->setText(Moneda(MantenimientoEstadio(asientos)));
        LabelVariantes[v][6]->setText(
            Moneda(IngresosEstadio(asientos.Terraza, asientos.Basico, asientos.Techado, asientos.Vip)));
    }
}

// One filter for two kinds of box: the places are a whole number up to kMaximoPlazas, and any
// other sender is taken for a share, which may have decimals and goes up to 100.
QChar TFHerramientas::EditCapacidadKeyPress(QLineEdit* sender, QChar key)
{
    if (sender == EditCapacidad)
        return FiltrarTeclaNumero(CifrasSinSeleccion(sender), key, kMaximoPlazas);
    return FiltrarTeclaDecimal(CifrasSinSeleccion(sender), key, kMaximoPorcentaje);
}

void TFHerramientas::EditCapacidadChange()
{
    // The desired arena and the construction are those of the boxes as they
    // read now. While a box shows its notice (no number, or a key it
    // dropped), or a box is empty, or the places are none ("0", as at the
    // start), the two blocks show no figures: never those of an earlier
    // text, nor the demolition of the whole arena.
    bool numeros = NumeroEscrito(EditCapacidad);
    // The call stands on the left of `&&`, so the four shares are checked and their notices set
    // even when an earlier box has failed.
    for (QLineEdit* porcentaje : EditPorcentaje)
        numeros = NumeroEscrito(porcentaje) && numeros;
    qint64 capacidad = 0;
    std::array<QString, 4> partes;
    // The shares are handed over as text; EstadioDeseado turns them into numbers and returns false
    // when it has no arena to give.
    for (size_t i = 0; i < 4; ++i)
        partes[i] = LeerCaja(EditPorcentaje[i]);
    TAsientos deseado;
    // The order of the conditions matters: TextoAEntero sets `capacidad`, which is then tested for
    // being above 0 and used for the split. `deseado` is read further down only if the whole chain
    // holds.
    const bool hecho = numeros && TextoAEntero(LeerCaja(EditCapacidad), capacidad) && capacidad > 0
                       && EstadioDeseado(capacidad, partes, deseado);
    // The current capacity does not depend on the boxes, so it is set before the early return, and
    // the loop that blanks the rest starts at 1 to leave it alone.
    LabelObras[0]->setText(LabelActual[4]->text());
    if (!hecho) {
        for (QLabel* etiqueta : LabelDeseado)
            etiqueta->setText(QStringLiteral("-"));
        for (size_t i = 1; i < LabelObras.size(); ++i)
            LabelObras[i]->setText(QStringLiteral("-"));
        return;
    }
    for (int i = 0; i < 4; ++i)
        LabelDeseado[size_t(i)]->setText(Miles(deseado.Tipo(i)));
    LabelDeseado[4]->setText(Miles(deseado.Total()));
    LabelDeseado[5]->setText(Moneda(MantenimientoEstadio(deseado)));
    LabelDeseado[6]->setText(Moneda(IngresosEstadio(deseado.Terraza, deseado.Basico, deseado.Techado, deseado.Vip)));
    // The construction compares what the two blocks show.
    LabelObras[1]->setText(LabelDeseado[4]->text());
    TAsientos cambios;
    for (int i = 0; i < 4; ++i) {
        // Desired less current, so a positive change means places to build and a negative one
        // places to take down: 6 200 against 5 000 gives 1 200. If no arena was read, the current
        // labels still hold their first "0" and the whole desired arena counts as new.
        cambios.Tipo(i) = NumeroDe(LabelDeseado[size_t(i)]) - NumeroDe(LabelActual[size_t(i)]);
        LabelObras[size_t(2 + i)]->setText(Miles(cambios.Tipo(i)));
    }
    LabelObras[6]->setText(Miles(cambios.Total()));
    LabelObras[7]->setText(Miles(CosteObrasEstadio(cambios.Terraza, cambios.Basico, cambios.Techado, cambios.Vip)));
}

// ---------------------------------------------------------------------------
// Ages

namespace {
// The largest years and days the age boxes take (a day count of 112 is one
// more year, which the key filter lets through as well).
constexpr int kMaximoAnos = 99;
constexpr int kMaximoDias = 112;
} // namespace

QWidget* TFHerramientas::CrearPaginaEdad()
{
    auto* pagina = new QWidget;
    auto* capa = new QVBoxLayout(pagina);
    auto fila = [this](QGridLayout* rejilla, QWidget* padre, int n, std::function<QString()> texto, QWidget* control) {
        rejilla->addWidget(Rotulo(padre, std::move(texto)), n, 0);
        rejilla->addWidget(control, n, 1);
    };
    auto etiquetaFechaActual = [] { return TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelActualDate"), QStringLiteral("Actual date")) + QLatin1Char(':'); };
    auto etiquetaAnos = [] { return TextoIdioma(QStringLiteral("Team"), QStringLiteral("Years"), QStringLiteral("Years")) + QLatin1Char(':'); };
    auto etiquetaDias = [] { return TextoIdioma(QStringLiteral("Team"), QStringLiteral("Days"), QStringLiteral("Days")) + QLatin1Char(':'); };
    auto etiquetaNacimiento = [] { return TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelBirth"), QStringLiteral("Birth")) + QLatin1Char(':'); };
    auto etiquetaFechaCalcular = [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("DateToCalculate"), QStringLiteral("Date to calculate")) + QLatin1Char(':'); };
    // Returns the edit it was given, so a box can be created, locked and stored in one line. Such
    // boxes show dates and answers and are filled by the code.
    auto soloLectura = [](QLineEdit* edit) {
        edit->setReadOnly(true);
        return edit;
    };
    // The length limit is that of a YYYY-MM-DD date. It does not check the date: the change
    // handlers do that with EsFechaValida and switch the buttons accordingly.
    auto fecha = [](QWidget* padre) {
        auto* edit = new QLineEdit(padre);
        edit->setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
        edit->setMaxLength(10);
        return edit;
    };

    auto* nacimiento = new QGroupBox(pagina);
    Titular(nacimiento, [] { return TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelBirth"), QStringLiteral("Birth")) + QLatin1Char(' '); });
    auto* r1 = new QGridLayout(nacimiento);
    EditFechaActual = soloLectura(new QLineEdit(nacimiento));
    EditAnos = new QLineEdit(nacimiento);
    EditDias = new QLineEdit(nacimiento);
    EditNacimiento = fecha(nacimiento);
    BitBtn1 = new QPushButton(QStringLiteral(">"), nacimiento);
    BitBtn2 = new QPushButton(QStringLiteral("<"), nacimiento);
    fila(r1, nacimiento, 0, etiquetaFechaActual, EditFechaActual);
    fila(r1, nacimiento, 1, etiquetaAnos, EditAnos);
    fila(r1, nacimiento, 2, etiquetaDias, EditDias);
    // Column 2 is kept for the notices of the years and days boxes.
    r1->addWidget(BitBtn1, 1, 3);
    r1->addWidget(BitBtn2, 2, 3);
    r1->addWidget(Rotulo(nacimiento, etiquetaNacimiento), 1, 4);
    r1->addWidget(EditNacimiento, 1, 5);
    // What a box cannot take (letters, a sign, a currency mark, more than the
    // filter's maximum), pasted or typed and dropped by the key filter, is
    // named right beside the box, in a column kept for the notices between
    // the boxes and the tool's button, and leaves the button off.
    using TFiltroEdad = QChar (TFHerramientas::*)(QLineEdit*, QChar);
    // Registers a years box and a days box as number boxes with one shared change handler. The key
    // filters come as member pointers, so both tools can use the same code with their own filters.
    const auto avisos = [this, pagina](QGridLayout* rejilla, QWidget* grupo, QLineEdit* anos, TFiltroEdad filtroAnos,
                                       QLineEdit* dias, TFiltroEdad filtroDias, std::function<void()> cambio) {
        CajaNumero(
            anos, pagina, {kMaximoAnos}, [this, anos, filtroAnos](const QString&, QChar c) { return (this->*filtroAnos)(anos, c); },
            cambio);
        CajaNumero(
            dias, pagina, {kMaximoDias}, [this, dias, filtroDias](const QString&, QChar c) { return (this->*filtroDias)(dias, c); },
            cambio);
        // Both notices share column 2, so it gets the wider of the two widths.
        rejilla->setColumnMinimumWidth(2, std::max(AnchoAviso(grupo, {kMaximoAnos}), AnchoAviso(grupo, {kMaximoDias})));
    };
    // Comes before the AlCambiarEdit calls near the end of the page, which keeps the order
    // CajaNumero asks for: the record of keys first, the page's handler second.
    avisos(r1, nacimiento, EditAnos, &TFHerramientas::EditAnosKeyPress, EditDias, &TFHerramientas::EditDiasKeyPress,
           [this] { EditAnosChange(); });
    capa->addWidget(nacimiento);

    auto* enFecha = new QGroupBox(pagina);
    Titular(enFecha, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("AgeAtDate"), QStringLiteral("Age at date ...")) + QLatin1Char(' '); });
    auto* r2 = new QGridLayout(enFecha);
    EditFechaActual2 = soloLectura(new QLineEdit(enFecha));
    EditAnos2 = new QLineEdit(enFecha);
    EditDias2 = new QLineEdit(enFecha);
    EditFechaACalcular = fecha(enFecha);
    BitBtn3 = new QPushButton(QStringLiteral(">"), enFecha);
    EditNacimiento2 = soloLectura(new QLineEdit(enFecha));
    EditAnos3 = soloLectura(new QLineEdit(enFecha));
    EditDias3 = soloLectura(new QLineEdit(enFecha));
    fila(r2, enFecha, 0, etiquetaFechaActual, EditFechaActual2);
    fila(r2, enFecha, 1, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("ActualAge"), QStringLiteral("Actual age")) + QStringLiteral("  ") + TextoIdioma(QStringLiteral("Team"), QStringLiteral("Years"), QStringLiteral("Years")) + QLatin1Char(':'); }, EditAnos2);
    fila(r2, enFecha, 2, etiquetaDias, EditDias2);
    fila(r2, enFecha, 3, etiquetaFechaCalcular, EditFechaACalcular);
    // Column 2 is kept for the notices, as in the first tool; the answers
    // stand right of the button.
    r2->addWidget(BitBtn3, 3, 3);
    r2->addWidget(Rotulo(enFecha, etiquetaNacimiento), 0, 4);
    r2->addWidget(EditNacimiento2, 0, 5);
    r2->addWidget(Rotulo(enFecha, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("AgeAtDate"), QStringLiteral("Age at date ...")) + QStringLiteral("  ") + TextoIdioma(QStringLiteral("Team"), QStringLiteral("Years"), QStringLiteral("Years")) + QLatin1Char(':'); }), 1, 4);
    r2->addWidget(EditAnos3, 1, 5);
    r2->addWidget(Rotulo(enFecha, etiquetaDias), 2, 4);
    r2->addWidget(EditDias3, 2, 5);
    avisos(r2, enFecha, EditAnos2, &TFHerramientas::EditAnos2KeyPress, EditDias2, &TFHerramientas::EditDias2KeyPress,
           [this] { EditAnos2Change(); });
    capa->addWidget(enFecha);

    auto* temporada = new QGroupBox(pagina);
    Titular(temporada, [] { return TextoIdioma(QStringLiteral("Youth"), QStringLiteral("StringGrid40")) + QLatin1Char(' '); });
    auto* r3 = new QGridLayout(temporada);
    EditFechaTemporada = fecha(temporada);
    BitBtn4 = new QPushButton(QStringLiteral(">"), temporada);
    EditFechaTemporada2 = soloLectura(new QLineEdit(temporada));
    fila(r3, temporada, 0, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("DateToCalculate")) + QLatin1Char(':'); }, EditFechaTemporada);
    r3->addWidget(BitBtn4, 0, 2);
    r3->addWidget(EditFechaTemporada2, 0, 3);
    capa->addWidget(temporada);

    // Connected once the boxes, answers and buttons exist, because the handlers reach across them:
    // a change in the years box may clear the birth date and switch a button.
    for (QLineEdit* edit : {EditAnos, EditDias})
        AlCambiarEdit(edit, [this] { EditAnosChange(); });
    AlCambiarEdit(EditNacimiento, [this] { EditNacimientoChange(); });
    for (QLineEdit* edit : {EditAnos2, EditDias2, EditFechaACalcular})
        AlCambiarEdit(edit, [this] { EditAnos2Change(); });
    AlCambiarEdit(EditFechaTemporada, [this] { EditFechaTemporadaChange(); });
    capa->addStretch(1);

    // The boxes start without an age or a date to work on, so the buttons start off. From then on
    // the change handlers decide.
    for (QPushButton* boton : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        boton->setEnabled(false);
    AlPulsar(BitBtn1, [this] { BitBtn1Click(); });
    AlPulsar(BitBtn2, [this] { BitBtn2Click(); });
    AlPulsar(BitBtn3, [this] { BitBtn3Click(); });
    AlPulsar(BitBtn4, [this] { BitBtn4Click(); });
    return pagina;
}

void TFHerramientas::CompletarDatosEdad()
{
    // The two current dates are just for display, as the button handlers do not read them. The
    // date to calculate is a suggestion the user can overwrite; setting it runs EditAnos2Change,
    // which leaves its button off while the age is empty.
    const QString hoy = NormalDateHattrick(QDateTime(Hoy(), QTime(0, 0)));
    EditFechaActual->setText(hoy);
    EditFechaActual2->setText(hoy);
    EditFechaACalcular->setText(hoy);
}

// This and the next three differ in the limit alone, 99 for years and 112 for days. They must keep
// the same signature, because the page hands them to `avisos` as member pointers.
QChar TFHerramientas::EditAnosKeyPress(QLineEdit* sender, QChar key)
{
    return FiltrarTeclaNumero(CifrasSinSeleccion(sender), key, kMaximoAnos);
}

QChar TFHerramientas::EditAnos2KeyPress(QLineEdit* sender, QChar key)
{
    return FiltrarTeclaNumero(CifrasSinSeleccion(sender), key, kMaximoAnos);
}

QChar TFHerramientas::EditDiasKeyPress(QLineEdit* sender, QChar key)
{
    return FiltrarTeclaNumero(CifrasSinSeleccion(sender), key, kMaximoDias);
}

QChar TFHerramientas::EditDias2KeyPress(QLineEdit* sender, QChar key)
{
    return FiltrarTeclaNumero(CifrasSinSeleccion(sender), key, kMaximoDias);
}

void TFHerramientas::EditAnosChange()
{
    // The years are checked into a variable first, so the days are checked too when the years are
    // wrong and both notices are right.
    const bool anos = ComprobarNumero(EditAnos);
    const bool numeros = ComprobarNumero(EditDias) && anos;
    // While a box shows its notice the birth date goes, as every page's
    // figures do: it belongs to what the boxes held before.
    if (!numeros)
        EditNacimiento->clear();
    // Empty boxes are tested separately, since ComprobarNumero is not relied on to reject an empty
    // text.
    BitBtn1->setEnabled(numeros && !EditAnos->text().isEmpty() && !EditDias->text().isEmpty());
}

void TFHerramientas::EditNacimientoChange()
{
    BitBtn2->setEnabled(EsFechaValida(EditNacimiento->text()));
}

void TFHerramientas::EditAnos2Change()
{
    // The answers belong to the boxes as they were: they go with a change.
    for (QLineEdit* respuesta : {EditNacimiento2, EditAnos3, EditDias3})
        respuesta->clear();
    // Same order as in EditAnosChange: both boxes are checked before the results are joined, so
    // that both notices are set.
    const bool anos = ComprobarNumero(EditAnos2);
    const bool numeros = ComprobarNumero(EditDias2) && anos;
    BitBtn3->setEnabled(numeros && EsFechaValida(EditFechaACalcular->text()) && !EditAnos2->text().isEmpty()
                        && !EditDias2->text().isEmpty());
}

void TFHerramientas::EditFechaTemporadaChange()
{
    // The answer belongs to the earlier date, so it is cleared even when the new text is also a
    // valid date.
    EditFechaTemporada2->clear();
    BitBtn4->setEnabled(EsFechaValida(EditFechaTemporada->text()));
}

void TFHerramientas::BitBtn1Click()
{
    // Checked again at the click, as the button's state reflects the last change of a box. The
    // date written below runs EditNacimientoChange, which in turn switches BitBtn2, the way back.
    if (!ComprobarNumero(EditAnos) || !ComprobarNumero(EditDias))
        return;
    // A pasted number may carry blanks around it.
    EditNacimiento->setText(FechaDesdeEdad(LeerCaja(EditAnos), LeerCaja(EditDias)));
}

void TFHerramientas::BitBtn2Click()
{
    // The age comes as years and days with a semicolon between them. For "17;45" the semicolon is
    // at 2, so the years are "17" and the days start at 3, "45"; three characters are enough for
    // the largest day count, 112.
    const QString edad = EdadDesdeFecha(EditNacimiento->text());
    const qsizetype punto = edad.indexOf(QLatin1Char(';'));
    // Both are cleared before the first setText, whose handler checks the two boxes together and
    // would otherwise still find the old key of the other.
    OlvidarTeclaRechazada(EditAnos);
    OlvidarTeclaRechazada(EditDias);
    EditAnos->setText(punto < 0 ? edad : edad.left(punto));
    EditDias->setText(punto < 0 ? edad.left(3) : edad.mid(punto + 1, 3));
    // setText raises no signal when the box already holds that text, and forgetting a key raises
    // none either. Without this call a notice could stay up and BitBtn1 stay off.
    EditAnosChange();
}

void TFHerramientas::BitBtn3Click()
{
    if (!ComprobarNumero(EditAnos2) || !ComprobarNumero(EditDias2))
        return;
    QString nacimiento;
    QString anos;
    QString dias;
    // Gives the birth date, and the age on the chosen date if it could be worked out. The birth
    // date is shown in either case; on false the years and days stay empty, as EditAnos2Change
    // left them.
    const bool leida = EdadEnFecha(LeerCaja(EditAnos2), LeerCaja(EditDias2),
                                   EditFechaACalcular->text(), nacimiento, anos, dias);
    EditNacimiento2->setText(nacimiento);
    if (leida) {
        EditAnos3->setText(anos);
        EditDias3->setText(dias);
    }
}

void TFHerramientas::BitBtn4Click()
{
    // The season and week depend on the country from the settings, the weekday on the date alone.
    // If either throws, the answer stays as it was: EditFechaTemporadaChange cleared it when the
    // date last changed.
    try {
        EditFechaTemporada2->setText(TemporadaSemanaHattrick(Ajustes().Pais, EditFechaTemporada->text())
                                     + QStringLiteral("     ") + DiaSemanaFecha(EditFechaTemporada->text()));
    } catch (const std::exception&) {
    }
}
