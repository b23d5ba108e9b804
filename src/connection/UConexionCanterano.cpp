// The card of a home-grown player newly promoted to the senior squad: when
// the user starts it, the card reveals him step by step (name, nationality,
// speciality, character, experience and form, each skill counting up to
// its level with the best skills last, then TSI, salary and age), with
// short comments from the language file. Two sliders set the pace.

#include "UConexion.h"

#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "foundation/UPaises.h"
#include "platform/Messages.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/ListadoTemporizado.h"
#include "squad/UEquipo.h"
#include "youth/UCanteranos.h"
#include "gui/Imagenes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QVBoxLayout>

#include <array>
#include <memory>

namespace {

// Prepares the whole reveal as a list of timed steps before the first one is shown.
// MostrarPanelCanterano resets the card, ButtonPausaCanteranoClick starts, pauses or resumes it,
// and MostrarNuevoCanterano reads the player, queues closures in ListadoCanterano and starts the
// list. LimpiarCanterano gives the controls back at the end, on an error or on closing. The steps
// run after the queueing method has returned, so they carry copies of their texts. The start
// button's caption doubles as the state of the reveal, and the two sliders supply the waits.
const QString kNuevo = QStringLiteral("NewYouthful");
const QString kCanteranos = QStringLiteral("Canteranos");
// In milliseconds, like the waits worked out from the sliders: the short gap between a value and
// the comment on it.
constexpr int kPausaCorta = 200;

QString General(const QString& clave, const QString& porDefecto = QString())
{
    return TextoIdioma(QStringLiteral("General"), clave, porDefecto);
}

// One function for this caption because it is also compared: ButtonPausaCanteranoClick recognises
// a card not yet started by this very text.
QString TextoComenzar()
{
    return TextoIdioma(kNuevo, QStringLiteral("LabelBegin"), QStringLiteral("Let's go!"));
}

// The card's captions: section, key and English text of each.
enum Leyendas {
    // The order has to match the rows of kLeyendas, as each value is used as an index there:
    // LNombre is 0 and takes the first row, LPreparado is 23 and takes the last. A new caption
    // goes in at the same place in both.
    LNombre, LPlayerID, LNacionalidad, LEspecialidad, LAgresividad, LHonestidad, LLiderazgo, LCaracter,
    LExperiencia, LForma, LCondicion, LJugadas, LLateral, LAnotacion, LPorteria, LPases, LDefensa, LBalonParado,
    LTSI, LSalario, LEdad, LRitmoPasos, LRitmoNiveles, LPreparado
};
// No bounds check protects the lookup in LeerIdiomaCanterano, so a value of Leyendas without a row
// here would read past the end.
constexpr std::array<const char*, 3> kLeyendas[] = {
    {"General", "LabelName", "Name"},
    {"General", "LabelPlayerID", "Player ID"},
    {"General", "LabelNationality", "Nationality"},
    {"General", "LabelSpeciality", "Speciality"},
    {"Team", "StringGrid34", "Aggressiveness"},
    {"Team", "StringGrid35", "Honesty"},
    {"General", "LabelLeadership", "Leadership"},
    {"General", "LabelAgreeability", "Agreeability"},
    {"General", "LabelExperience", "Experience"},
    {"General", "LabelForm", "Form"},
    {"General", "LabelStamina", "Stamina"},
    {"General", "LabelPlaymaking", "Playmaking"},
    {"General", "LabelWinger", "Winger"},
    {"General", "LabelScoring", "Scoring"},
    {"General", "LabelGoaltending", "Goaltending"},
    {"General", "LabelPassing", "Passing"},
    {"General", "LabelDefending", "Defending"},
    {"General", "LabelSetPieces", "Set pieces"},
    {"General", "LabelTSI", "TSI"},
    {"General", "LabelWage", "Salary"},
    {"General", "LabelAge", "Age"},
    {"Youth", "DelayName", "Seconds between steps"},
    {"Youth", "DelaySkills", "Seconds per skill level"},
    {"NewYouthful", "LabelReady", "A new home-grown player has joined the squad."},
};

// A caption whose text LeerIdiomaCanterano reads from the language file,
// followed by `fin`.
QLabel* Leyenda(QWidget* padre, Leyendas leyenda, const QString& fin)
{
    auto* etiqueta = new QLabel(padre);
    // The label carries its own caption number and ending as Qt properties. LeerIdiomaCanterano
    // can then find and translate it without a member for each caption.
    etiqueta->setProperty("leyenda", int(leyenda));
    etiqueta->setProperty("finLeyenda", fin);
    return etiqueta;
}

QLabel* Valor(QWidget* padre)
{
    auto* etiqueta = new QLabel(padre);
    // Plain text, so a name or value that happens to contain markup characters is shown as it is
    // written.
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setMinimumWidth(90);
    return etiqueta;
}

QLabel* Comentario(QWidget* padre, const QColor& fondo, const QColor& texto)
{
    auto* etiqueta = new QLabel(padre);
    etiqueta->setTextFormat(Qt::PlainText);
    // A label does not normally paint its own background; without this the colour set in the
    // palette below would not be seen.
    etiqueta->setAutoFillBackground(true);
    etiqueta->setMinimumWidth(369);
    etiqueta->setMinimumHeight(20);
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::Window, fondo);
    paleta.setColor(QPalette::WindowText, texto);
    etiqueta->setPalette(paleta);
    // Starts hidden, so no empty coloured strips show before a comment has been made.
    etiqueta->hide();
    return etiqueta;
}

void ColorTexto(QLabel* etiqueta, const QColor& color)
{
    // The palette is copied, changed and set again, because a label hands out its palette
    // read-only. The background colour is kept that way.
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::WindowText, color);
    etiqueta->setPalette(paleta);
}

int Nivel(const QString& texto)
{
    // The text is trimmed and 0 goes along as the fallback, so an empty cell counts as level 0.
    return EnteroDeTexto(texto.trimmed(), 0);
}

QString Variante()
{
    // bounded(2) gives 0 or 1, so each comment that uses it needs two texts in the language file,
    // one key ending in 0 and one in 1.
    return QString::number(QRandomGenerator::global()->bounded(2));
}

// The comment on a trait whose value is one of the texts [General]
// prefijo + k (k from primero to ultimo): [NewYouthful] clave + (k - desfase)
// + a random variant; empty when the value is none of them.
QString ComentarioRasgo(const QString& valor, const QString& prefijo, int primero, int ultimo, int desfase,
                        const QString& clave)
{
    // A text absent from the language file can come back empty too, and an empty value would then
    // match it and draw a comment for a trait that is not known.
    if (valor.isEmpty())
        return QString();
    // With prefijo "Speciality", the range 1 to 6 and desfase 1, a value equal to Speciality3
    // leads to the key Speciality2 plus the variant, so Speciality20 or Speciality21. The
    // comparison is between texts in the current language, not numbers.
    for (int k = primero; k <= ultimo; ++k)
        if (valor == General(prefijo + QString::number(k)))
            return TextoIdioma(kNuevo, clave + QString::number(k - desfase) + Variante());
    return QString();
}

// The comment on a name: too long, too short, or a nickname in quotes.
QString ComentarioNombreCanterano(const QString& nombre)
{
    // The first match wins. A name of 51 characters is long and one of 9 is short even when it has
    // quotes; quotes matter only from 10 to 50 characters.
    if (nombre.size() > 50)
        return TextoIdioma(kNuevo, QStringLiteral("LongName"));
    if (nombre.size() < 10)
        return TextoIdioma(kNuevo, QStringLiteral("ShortName"));
    if (nombre.contains(QLatin1Char('"')))
        return TextoIdioma(kNuevo, QStringLiteral("NickName") + Variante());
    return QString();
}

} // namespace

// Creates the card without its texts and wires the buttons, sliders and step list. Captions come
// from LeerIdiomaCanterano, and the values from the queued steps. The labels belong to their Qt
// parents, so the members are not deleted by hand.
void TFConexion::CrearPaginaCanterano()
{
    QWidget* p = TabSheetCanterano;
    LabelCNombre = Valor(p);
    QFont grande = LabelCNombre->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    LabelCNombre->setFont(grande);
    LabelCPlayerID = Valor(p);
    LabelCNacionalidad = Valor(p);
    ImageCNacionalidad = new QLabel(p);
    ImageCNacionalidad->setFixedSize(22, 14);

    auto* cabecera = new QGridLayout;
    cabecera->addWidget(Leyenda(p, LNombre, QStringLiteral(":")), 0, 0);
    cabecera->addWidget(LabelCNombre, 0, 1, 1, 2);
    cabecera->addWidget(Leyenda(p, LPlayerID, QStringLiteral(":")), 1, 0);
    cabecera->addWidget(LabelCPlayerID, 1, 1, 1, 2);
    cabecera->addWidget(Leyenda(p, LNacionalidad, QStringLiteral(":")), 2, 0);
    cabecera->addWidget(LabelCNacionalidad, 2, 1);
    cabecera->addWidget(ImageCNacionalidad, 2, 2);

    // Value labels with their captions, in the order of the card.
    struct Linea {
        // Holds the address of the member pointer, not the label: columna creates the label and
        // stores it through this. The members listed are therefore set only after their columna
        // call.
        QLabel** valor;
        Leyendas leyenda;
    };
    const auto columna = [p](QGridLayout* rejilla, std::initializer_list<Linea> lineas) {
        // An empty QGridLayout already reports one row, so a count of 1 is taken as empty and
        // filling starts at row 0. The header has rows 0 to 2 and reports 3, so its traits start
        // at row 3.
        int fila = rejilla->rowCount() > 1 ? rejilla->rowCount() : 0;
        for (const Linea& l : lineas) {
            *l.valor = Valor(p);
            rejilla->addWidget(Leyenda(p, l.leyenda, QStringLiteral(":")), fila, 0);
            rejilla->addWidget(*l.valor, fila, 1);
            ++fila;
        }
    };
    // The traits line up with the header's values.
    QGridLayout* rasgos = cabecera;
    columna(rasgos, {{&LabelCEspecialidad, LEspecialidad},
                     {&LabelCAgresividad, LAgresividad},
                     {&LabelCHonestidad, LHonestidad},
                     {&LabelCLiderazgo, LLiderazgo},
                     {&LabelCCaracter, LCaracter},
                     {&LabelCExperiencia, LExperiencia},
                     {&LabelCForma, LForma}});
    auto* cajaHabilidades = new QGroupBox(p);
    // Titled by LeerIdiomaCanterano.
    cajaHabilidades->setProperty("claveIdioma", true);
    auto* habilidades = new QGridLayout(cajaHabilidades);
    columna(habilidades, {{&LabelCCondicion, LCondicion},
                          {&LabelCJugadas, LJugadas},
                          {&LabelCLateral, LLateral},
                          {&LabelCAnotacion, LAnotacion},
                          {&LabelCPorteria, LPorteria},
                          {&LabelCPases, LPases},
                          {&LabelCDefensa, LDefensa},
                          {&LabelCBalonParado, LBalonParado}});
    // Has to come after the columna call above, which creates these labels. The bold set here is
    // what contar later takes away from low skills.
    for (QLabel* l : {LabelCCondicion, LabelCJugadas, LabelCLateral, LabelCAnotacion, LabelCPorteria, LabelCPases,
                      LabelCDefensa, LabelCBalonParado}) {
        QFont negrita = l->font();
        negrita.setBold(true);
        l->setFont(negrita);
    }
    auto* cajaDinero = new QGroupBox(p);
    auto* dinero = new QGridLayout(cajaDinero);
    columna(dinero, {{&LabelCTSI, LTSI},
                     {&LabelCSalario, LSalario},
                     {&LabelCEdad, LEdad}});

    LabelDNombre = Comentario(p, Qt::white, Qt::black);
    QFont grandeComentario = LabelDNombre->font();
    grandeComentario.setPointSizeF(grandeComentario.pointSizeF() * 1.2);
    LabelDNombre->setFont(grandeComentario);
    LabelDEspecialidad = Comentario(p, Qt::white, QColor(128, 0, 0));
    LabelDAgresividad = Comentario(p, Qt::black, QColor(255, 0, 0));
    LabelDHonestidad = Comentario(p, QColor(255, 255, 0), Qt::black);
    LabelDLiderazgo = Comentario(p, Qt::white, Qt::black);
    LabelDCaracter = Comentario(p, Qt::white, QColor(128, 0, 128));
    LabelDClown = Comentario(p, QColor(255, 0, 255), Qt::black);
    auto* comentarios = new QVBoxLayout;
    for (QLabel* l : {LabelDNombre, LabelDEspecialidad, LabelDAgresividad, LabelDHonestidad, LabelDLiderazgo,
                      LabelDCaracter, LabelDClown})
        comentarios->addWidget(l);
    comentarios->addStretch(1);

    // Takes the members by reference, so it can create the slider and its number label and store
    // both. The range of 1 to 10 also limits whatever value is later set from the settings.
    const auto deslizador = [p](QSlider*& barra, QLabel*& numero) {
        barra = new QSlider(Qt::Horizontal, p);
        barra->setRange(1, 10);
        barra->setPageStep(1);
        numero = new QLabel(p);
        numero->setMinimumWidth(24);
    };
    deslizador(TrackBar1, LabelTrackBar1);
    deslizador(TrackBar2, LabelTrackBar2);
    auto* ritmo = new QGridLayout;
    ritmo->addWidget(Leyenda(p, LRitmoPasos, QStringLiteral(":")), 0, 0);
    ritmo->addWidget(TrackBar1, 0, 1);
    ritmo->addWidget(LabelTrackBar1, 0, 2);
    ritmo->addWidget(Leyenda(p, LRitmoNiveles, QStringLiteral(":")), 1, 0);
    ritmo->addWidget(TrackBar2, 1, 1);
    ritmo->addWidget(LabelTrackBar2, 1, 2);

    // Has an empty ending because it is a sentence, not a caption before a value. It is hidden
    // when the reveal starts.
    Label7 = Leyenda(p, LPreparado, QString());
    Label7->setAlignment(Qt::AlignCenter);
    ButtonPausaCanterano = new QPushButton(p);
    ButtonCerrarCanterano = new QPushButton(p);
    ListadoCanterano = new TListadoTemporizado(this);

    auto* tarjeta = new QVBoxLayout;
    tarjeta->addLayout(cabecera);
    tarjeta->addWidget(cajaHabilidades);
    tarjeta->addWidget(cajaDinero);
    tarjeta->addStretch(1);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(tarjeta, 1);
    cuerpo->addLayout(comentarios, 2);
    auto* botones = new QHBoxLayout;
    botones->addWidget(ButtonPausaCanterano);
    botones->addLayout(ritmo, 1);
    botones->addWidget(ButtonCerrarCanterano);
    auto* disposicion = new QVBoxLayout(p);
    disposicion->addLayout(cuerpo, 1);
    disposicion->addWidget(Label7);
    disposicion->addLayout(botones);

    AlPulsar(ButtonPausaCanterano, [this] { ButtonPausaCanteranoClick(); });
    AlPulsar(ButtonCerrarCanterano, [this] { ButtonCerrarCanteranoClick(); });
    // setValue in MostrarPanelCanterano raises this signal as well, so the handlers run for values
    // read from the settings and not just for moves by the user.
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { EjecutarManejador([this] { TrackBar1Change(); }); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { EjecutarManejador([this] { TrackBar2Change(); }); });
    // Both ways in which the list can finish lead to LimpiarCanterano, so the sliders and the
    // close button do not stay disabled after a step has failed.
    ListadoCanterano->OnFin = [this] { LimpiarCanterano(); };
    ListadoCanterano->OnError = [this](const QString& causa) {
        ShowMessage(TFTablas::TextoErrorRutina(QStringLiteral("MostrarNuevoCanterano"), causa));
        LimpiarCanterano();
    };
}

void TFConexion::LeerIdiomaCanterano()
{
    // The search goes down through nested widgets. That is needed because captions placed in the
    // layout of a group box become children of that box and no longer of the page.
    for (QLabel* etiqueta : TabSheetCanterano->findChildren<QLabel*>()) {
        const QVariant leyenda = etiqueta->property("leyenda");
        // Value and comment labels do not carry the property and are passed over, so a change of
        // language does not wipe what the card has already revealed.
        if (!leyenda.isValid())
            continue;
        const auto& r = kLeyendas[leyenda.toInt()];
        etiqueta->setText(TextoIdioma(QLatin1String(r[0]), QLatin1String(r[1]), QLatin1String(r[2]))
                          + etiqueta->property("finLeyenda").toString());
    }
    // Only the skills box was marked when it was built; the box with TSI, salary and age stays
    // without a title.
    for (QGroupBox* caja : TabSheetCanterano->findChildren<QGroupBox*>())
        if (caja->property("claveIdioma").isValid())
            caja->setTitle(General(QStringLiteral("LabelSkills"), QStringLiteral("Skills")) + QLatin1Char(' '));
    // While the list runs the button says pause or resume, and its text decides what the next
    // click does. Setting the start text then would make that click begin the reveal again.
    if (!ListadoCanterano->EnCurso())
        ButtonPausaCanterano->setText(TextoComenzar());
    ButtonCerrarCanterano->setText(General(QStringLiteral("LabelClose"), QStringLiteral("Close")));
}

// Prepares a new showing: it stops a reveal that may still be running, brings up the page and
// makes the start button usable again, which LimpiarCanterano had disabled. The reveal itself
// waits for the user's click.
void TFConexion::MostrarPanelCanterano()
{
    try {
        ListadoCanterano->Detener();
        MostrarPaginaNovedades(TabSheetCanterano);
        ButtonPausaCanterano->setEnabled(true);
        ButtonPausaCanterano->setText(TextoComenzar());
        ButtonPausaCanterano->repaint();
        // Falls back to the given default when no settings are loaded, so the sliders have a
        // usable position in either case.
        const auto ajuste = [](const char* clave, int porDefecto) {
            return IniPrograma ? IniPrograma->ReadInteger(kCanteranos, QLatin1String(clave), porDefecto) : porDefecto;
        };
        TrackBar1->setValue(ajuste("Delay1", 5));
        TrackBar2->setValue(ajuste("Delay2", 2));
        // Called directly as well because setValue sends no signal when the value does not change.
        // A new slider stands at 1, so a stored 1 would otherwise leave the number label empty.
        TrackBar1Change();
        TrackBar2Change();
    } catch (...) {
        ShowMessage(TFTablas::TextoErrorRutina(QStringLiteral("MostrarPanelCanterano")));
    }
}

namespace {

// Shows a pace slider's position and keeps it in the settings.
void GuardarRitmo(const QSlider* barra, QLabel* numero, const char* clave)
{
    numero->setText(QString::number(barra->value()));
    if (!IniPrograma)
        return;
    // The value written is the slider's, already limited to 1 to 10: a stored 40 is shown and
    // written back as 10.
    IniPrograma->WriteInteger(kCanteranos, QLatin1String(clave), barra->value());
    // With no team, or team "0", the value is handed to IniPrograma but UpdateFile is not called.
    if (!IdEquipo.isEmpty() && IdEquipo != QLatin1String("0"))
        IniPrograma->UpdateFile();
}

} // namespace

void TFConexion::TrackBar1Change()
{
    GuardarRitmo(TrackBar1, LabelTrackBar1, "Delay1");
}

void TFConexion::TrackBar2Change()
{
    GuardarRitmo(TrackBar2, LabelTrackBar2, "Delay2");
}

// Keeps no state variable: the button's text tells whether the card is waiting, running or paused.
// Each branch sets the text that the next click will be compared with.
void TFConexion::ButtonPausaCanteranoClick()
{
    const QString pausa = General(QStringLiteral("LabelPause"), QStringLiteral("Pause"));
    const QString texto = ButtonPausaCanterano->text();
    if (texto == TextoComenzar()) {
        // Set before the reveal starts, since MostrarNuevoCanterano may fail and end in
        // LimpiarCanterano, which has the last word on the button.
        ButtonPausaCanterano->setText(pausa);
        Label7->hide();
        MostrarNuevoCanterano();
    } else if (texto == pausa) {
        ButtonPausaCanterano->setText(General(QStringLiteral("LabelResume"), QStringLiteral("Resume")));
        ListadoCanterano->Pausar();
    } else {
        ButtonPausaCanterano->setText(pausa);
        ListadoCanterano->Reanudar();
    }
}

// Works in two phases: it first reads the player's values and queues the steps, and it starts the
// list only when the queue is complete. The order of the Agregar calls is the order on the screen.
void TFConexion::MostrarNuevoCanterano()
{
    // Closing is blocked while the reveal runs, and the sliders are too, because their values are
    // read once below and a later move would not change steps already queued.
    ButtonCerrarCanterano->setEnabled(false);
    TrackBar1->setEnabled(false);
    TrackBar2->setEnabled(false);
    TListadoTemporizado& pasos = *ListadoCanterano;
    // Drops steps left from an earlier showing, which would otherwise be played again before the
    // new ones.
    pasos.Vaciar();
    try {
        // The newest promoted player: row 1 of the youth squad table, read
        // by a form of the Youth squad tab that is never shown.
        QStringList c;
        {
            // The form lives only in this block. Its cells are copied into c, one entry per column
            // and empty when the table has no player row, so the indexes used below mean the same
            // in both cases.
            const auto canteranos = std::make_unique<TFCanteranos>();
            const TIxoStringGrid& tabla = canteranos->IxoStringGridCanteranos->Grid();
            for (int col = 0; col < ColCanteranos::Columnas; ++col)
                c << (tabla.RowCount() > 1 ? tabla.Cells(col, 1) : QString());
        }
        int filaJugador = -1;
        if (FEquipo) {
            const TIxoStringGrid& jugadores = FEquipo->IxoStringGridJugadores;
            // Row 0 and the last row are left out: with 27 rows, 1 to 25 are searched. An empty ID
            // matches nothing, as it would otherwise hit the first row with an empty cell. The
            // search ends at the first match, and -1 means not found.
            for (int r = 1; r <= jugadores.RowCount() - 2 && filaJugador < 0; ++r)
                if (!c[22].isEmpty() && jugadores.Cells(ColJugadores::PlayerID, r) == c[22])
                    filaJugador = r;
        }
        // Called while the steps are being queued, so the squad table is read now and the steps
        // hold copies. Later changes to the table do not reach a running reveal.
        const auto celdaJugador = [filaJugador](int col) {
            return filaJugador >= 0 ? FEquipo->IxoStringGridJugadores.Cells(col, filaJugador) : QString();
        };
        // The sliders count seconds and the step list milliseconds: position 5 gives a wait of
        // 5000.
        const int d1 = TrackBar1->value() * 1000;
        const int d2 = TrackBar2->value() * 1000;
        const auto poner = [](QLabel* etiqueta, const QString& texto) {
            etiqueta->setText(texto);
            etiqueta->repaint();
        };
        // An empty text hides the label, so a trait without a comment leaves no coloured strip
        // behind.
        const auto comentar = [](QLabel* etiqueta, const QString& texto) {
            etiqueta->setText(texto);
            etiqueta->setVisible(!texto.isEmpty());
        };
        // The inner closure copies the label pointer and the text. It runs long after this
        // method's locals are gone, so a capture by reference would dangle.
        const auto escribir = [&](QLabel* etiqueta, const QString& texto, int espera, bool pausable = false) {
            pasos.Agregar([=] { poner(etiqueta, texto); }, espera, pausable);
        };
        // A step with no action, there for its wait alone. It separates groups without tying the
        // pause to one value.
        const auto esperar = [&] { pasos.Agregar({}, d1); };
        // A skill counts up level by level to its value, then takes the
        // colour of its class.
        const auto contar = [&](QLabel* etiqueta, const QString& valor) {
            // Level 4 queues five steps, 0 to 4, so at 2 seconds a level it takes 10 seconds
            // before the colour step. An empty value or a 0 still queues the step for level 0.
            const int n = std::max(0, Nivel(valor));
            for (int i = 0; i <= n; ++i)
                pasos.Agregar(
                    [=] {
                        if (i == 0)
                            ColorTexto(etiqueta, QColor(255, 0, 0));
                        // NombreNivel takes an eight-bit number, so the level is capped at 255;
                        // without the cap 256 would wrap round to 0.
                        poner(etiqueta, NombreNivel(quint8(std::min(i, 255))));
                    },
                    d2, false);
            pasos.Agregar(
                [=] {
                    QFont fuente = etiqueta->font();
                    // Levels up to 3 lose the bold and the underline, and 4 and 5 are underlined.
                    // From 6 the bold stays and the colour alone tells 6 and 7 from 8 and above.
                    if (n <= 3) {
                        ColorTexto(etiqueta, QColor(0, 0, 128));
                        fuente.setBold(false);
                        fuente.setUnderline(false);
                    } else if (n <= 5) {
                        ColorTexto(etiqueta, QColor(0, 128, 128));
                        fuente.setUnderline(true);
                    } else {
                        ColorTexto(etiqueta, n <= 7 ? QColor(0, 128, 0) : QColor(128, 0, 128));
                    }
                    etiqueta->setFont(fuente);
                    etiqueta->repaint();
                },
                0, false);
        };

        escribir(LabelCNombre, c[1], kPausaCorta);
        // The comment is a step of its own, so it appears just after the name; the long wait
        // follows the comment and not the name.
        pasos.Agregar([=, this] { comentar(LabelDNombre, ComentarioNombreCanterano(c[1])); }, d1);
        escribir(LabelCPlayerID, c[22], 0);
        // The country comes from the squad table, not the youth table. A player not found there is
        // shown without nationality, aggressiveness and honesty, and their waits are left out too.
        if (filaJugador >= 0) {
            const QString pais = celdaJugador(ColJugadores::Pais);
            pasos.Agregar(
                [=, this] {
                    const quint16 indice = quint16(EnteroDeTexto(pais));
                    const QString nombre = NombrePais(indice);
                    poner(LabelCNacionalidad, nombre);
                    ImageCNacionalidad->setPixmap(Imagenes().ImageListPaises.Imagen(IndicePais(nombre)));
                },
                d1);
        }
        escribir(LabelCEspecialidad, c[21], kPausaCorta);
        pasos.Agregar(
            [=, this] {
                // The six speciality texts are numbered from 1 but their comments from 0, hence
                // the shift of 1 here; the other traits start at 0 in both and need none.
                comentar(LabelDEspecialidad,
                         ComentarioRasgo(c[21], QStringLiteral("Speciality"), 1, 6, 1, QStringLiteral("Speciality")));
            },
            d1);
        if (filaJugador >= 0) {
            const QString agresividad = celdaJugador(34);
            const QString honestidad = celdaJugador(35);
            escribir(LabelCAgresividad, agresividad, kPausaCorta);
            pasos.Agregar(
                [=, this] {
                    comentar(LabelDAgresividad, ComentarioRasgo(agresividad, QStringLiteral("Aggressiveness"), 0, 4,
                                                                0, QStringLiteral("Aggressiveness")));
                },
                d1);
            escribir(LabelCHonestidad, honestidad, kPausaCorta);
            pasos.Agregar(
                [=, this] {
                    // Queued with a wait of 0, unlike the comments before it, because the
                    // esperar() after this block supplies the pause whether or not the block was
                    // entered.
                    comentar(LabelDHonestidad,
                             ComentarioRasgo(honestidad, QStringLiteral("Honesty"), 0, 4, 0, QStringLiteral("Honesty")));
                },
                0, false);
        }
        esperar();
        const QString liderazgo = c[11];
        const QString caracter = c[10];
        // Worked out once while queueing, since it also decides whether the extra steps for
        // LabelDClown are queued at all.
        const bool lider7 = !liderazgo.isEmpty() && liderazgo == General(QStringLiteral("Skill7"));
        escribir(LabelCLiderazgo, liderazgo, kPausaCorta);
        pasos.Agregar(
            [=, this] {
                QString texto;
                if (!liderazgo.isEmpty() && liderazgo == General(QStringLiteral("Skill6")))
                    texto = TextoIdioma(kNuevo, QStringLiteral("Leadership60"));
                else if (lider7)
                    texto = TextoIdioma(kNuevo, QStringLiteral("Leadership70"));
                comentar(LabelDLiderazgo, texto);
            },
            d1);
        escribir(LabelCCaracter, caracter, kPausaCorta);
        pasos.Agregar(
            [=, this] {
                comentar(LabelDCaracter, ComentarioRasgo(caracter, QStringLiteral("Agreeability"), 0, 4, 0,
                                                         QStringLiteral("Agreeability")));
            },
            d1);
        if (lider7) {
            QString payaso;
            if (caracter == General(QStringLiteral("Agreeability4")))
                payaso = TextoIdioma(kNuevo, QStringLiteral("Clown"));
            else if (caracter == General(QStringLiteral("Agreeability0")))
                payaso = TextoIdioma(kNuevo, QStringLiteral("Anticlown"));
            // The text is set first while the label is still hidden, so what the user sees is an
            // extra pause; the next step makes it visible. For a character that is neither extreme
            // the text is empty and the label stays hidden.
            pasos.Agregar([=, this] { LabelDClown->setText(payaso); }, d1);
            pasos.Agregar([=, this] { comentar(LabelDClown, payaso); }, 0, false);
        }
        // Experience and form are shown at once by name, not counted up. The clamp keeps the
        // number within the eight bits that NombreNivel takes.
        escribir(LabelCExperiencia, NombreNivel(quint8(std::clamp(Nivel(c[8]), 0, 255))), d1, true);
        escribir(LabelCForma, NombreNivel(quint8(std::clamp(Nivel(c[9]), 0, 255))), d1, true);
        contar(LabelCBalonParado, c[19]);
        esperar();
        contar(LabelCCondicion, c[12]);
        esperar();
        // The two tests on this value exclude each other, so goaltending is counted exactly once:
        // a 2 comes here, before passing, while a 3 waits until after the field skills and becomes
        // the finale.
        const int portero = Nivel(c[16]);
        if (portero < 3) {
            contar(LabelCPorteria, c[16]);
            esperar();
        }
        contar(LabelCPases, c[17]);
        esperar();
        // The four field skills, the best last. A: the higher of winger and
        // defending (defending on a tie); B: the higher of scoring and
        // playmaking (playmaking on a tie).
        const std::pair<QLabel*, QString> lateral{LabelCLateral, c[14]};
        const std::pair<QLabel*, QString> defensa{LabelCDefensa, c[18]};
        const std::pair<QLabel*, QString> anotacion{LabelCAnotacion, c[15]};
        const std::pair<QLabel*, QString> jugadas{LabelCJugadas, c[13]};
        // With winger 5, defending 7, scoring 6 and playmaking 6, defending is A, and playmaking
        // is B by the tie rule. The order is then scoring, winger, playmaking, defending.
        const bool lateralMayor = Nivel(lateral.second) > Nivel(defensa.second);
        const auto& a = lateralMayor ? defensa : lateral;
        const auto& A = lateralMayor ? lateral : defensa;
        const bool anotacionMayor = Nivel(anotacion.second) > Nivel(jugadas.second);
        const auto& b = anotacionMayor ? jugadas : anotacion;
        const auto& B = anotacionMayor ? anotacion : jugadas;
        // On a tie between the two leaders A goes last. The lesser of each pair is shown first
        // whatever its level, so the four are not fully sorted.
        const bool bUltimo = Nivel(B.second) > Nivel(A.second);
        const auto& tercero = bUltimo ? A : B;
        const auto& ultimo = bUltimo ? B : A;
        contar(b.first, b.second);
        esperar();
        contar(a.first, a.second);
        esperar();
        contar(tercero.first, tercero.second);
        esperar();
        contar(ultimo.first, ultimo.second);
        // No wait stands between the last field skill and this count; the colour step of that
        // skill is followed directly by level 0 of goaltending.
        if (portero > 2) {
            contar(LabelCPorteria, c[16]);
            esperar();
        }
        esperar();
        escribir(LabelCTSI, c[3], d1, true);
        escribir(LabelCSalario, c[4], d1, true);
        // The last step has no wait after it, so the list can end, and OnFin give the controls
        // back, as soon as the age is shown.
        escribir(LabelCEdad, c[2], 0);
    } catch (...) {
        // Steps may already be queued when something throws. They are discarded and the controls
        // given back, and the return keeps a half-built reveal from starting.
        ShowMessage(TFTablas::TextoErrorRutina(QStringLiteral("MostrarNuevoCanterano")));
        pasos.Vaciar();
        LimpiarCanterano();
        return;
    }
    // The only place where the list is started, after the try block has gone through completely.
    pasos.Iniciar();
}

void TFConexion::LimpiarCanterano()
{
    // The end of the reveal: once per showing of the card.
    ButtonPausaCanterano->setEnabled(false);
    // Undoes what MostrarNuevoCanterano disabled. The start button is the exception and stays off
    // until MostrarPanelCanterano prepares the card again.
    TrackBar1->setEnabled(true);
    TrackBar2->setEnabled(true);
    ButtonCerrarCanterano->setEnabled(true);
    // Has to follow the line that enables the button, because a disabled widget does not take the
    // focus.
    ButtonCerrarCanterano->setFocus();
}

void TFConexion::ButtonCerrarCanteranoClick()
{
    // A reveal still in progress is stopped before the page closes, so no later step writes to a
    // card that is no longer shown. The controls are then put back as at a normal end.
    if (ListadoCanterano->EnCurso()) {
        ListadoCanterano->Detener();
        LimpiarCanterano();
    }
    CerrarPaginaNovedades(TabSheetCanterano);
}
