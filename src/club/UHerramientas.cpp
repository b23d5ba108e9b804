/*
 * Builds the tools tab, a set of nine pages, and drives their start and their texts. The page
 * builders register each translatable control together with a function that gives its text;
 * LeerIdioma later calls those functions, so the pages must exist before it runs. FormCreate then
 * fills the pages in a fixed order, with IniciandoHerramientas raised during most of it.
 */
#include "UHerramientas.h"

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

TFHerramientas* FHerramientas = nullptr;
// True while FormCreate gives the pages their first values.
bool IniciandoHerramientas = false;

TFHerramientas::TFHerramientas(QWidget* parent) : QWidget(parent)
{
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(2, 2, 2, 2);
    AvisoTablas = AvisoTablasNoLeidas(this);
    capa->addWidget(AvisoTablas);
    PageControlHerramientas = new QTabWidget(this);
    capa->addWidget(PageControlHerramientas);
    TabSheetPartidosCompara = CrearPaginaPartidosCompara();
    TabSheetBanderas = CrearPaginaBanderas();
    TabSheetTarsimo = CrearPaginaTarsimo();
    TabSheetDoctores = CrearPaginaDoctores();
    TabSheetPortavoces = CrearPaginaPortavoces();
    TabSheetEconomistas = CrearPaginaEconomistas();
    TabSheetEstadio = CrearPaginaEstadio();
    TabSheetEdad = CrearPaginaEdad();
    TabSheetExportar = CrearPaginaExportar();
    // The order here is the order of the tabs, and LeerIdioma titles them by position: a page
    // added or moved here needs the same change in its list of titles.
    for (QWidget* pagina : {TabSheetPartidosCompara, TabSheetBanderas, TabSheetTarsimo, TabSheetDoctores,
                            TabSheetPortavoces, TabSheetEconomistas, TabSheetEstadio, TabSheetEdad, TabSheetExportar})
        PageControlHerramientas->addTab(pagina, QString());
    FormCreate();
}

TFHerramientas::~TFHerramientas()
{
    SoltarManejadores(this);
    // Cleared only if it points to this object, so destroying one instance does not lose the
    // pointer to another.
    if (FHerramientas == this)
        FHerramientas = nullptr;
}

// Makes a label without text yet: the function is kept in textos_ and LeerIdioma fills the label.
// Plain text keeps Qt from reading a translation as markup.
QLabel* TFHerramientas::Rotulo(QWidget* padre, std::function<QString()> texto)
{
    auto* etiqueta = new QLabel(padre);
    etiqueta->setTextFormat(Qt::PlainText);
    textos_.push_back({etiqueta, std::move(texto)});
    return etiqueta;
}

// Registers a control made elsewhere. textos_ keeps the bare pointer, so the control must live as
// long as LeerIdioma can be called.
void TFHerramientas::Titular(QWidget* control, std::function<QString()> texto)
{
    textos_.push_back({control, std::move(texto)});
}

// Texts come first, then the pages' contents.
void TFHerramientas::FormCreate()
{
    try {
        IniciandoHerramientas = true;
        SeleccionarPestana(PageControlHerramientas, 0);
        LeerIdioma();
        CompletarInicioPortavoces();
        SpinEditEvolucion->setValue(10);
        IniciarPartidosCompara();
        IniciarBanderas();
        IniciarTarsimo();
        CompletarDatosDoctores();
        CompletarDatosEconomistas();
        CompletarDatosEstadio();
        CompletarDatosEdad();
        // Lowered before the last three steps, which therefore run as they would after the start.
        IniciandoHerramientas = false;
        CompletarSemanasEvolucionPortavoces();
        CompletarSemanasRealPortavoces(Ajustes().Temporada);
        CompletarFicherosExportar();
    } catch (const std::exception&) {
        // The tab opens with the pages filled up to the failing step.
    }
}

void TFHerramientas::LeerIdioma()
{
    const QString pestanas[] = {
        TextoIdioma(QStringLiteral("Tools"), QStringLiteral("TabMatches"), QStringLiteral("Matches comparison")),
        TextoIdioma(QStringLiteral("General"), QStringLiteral("Flags"), QStringLiteral("Flags")),
        QStringLiteral("Tarsimo"),
        TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelDoctors"), QStringLiteral("Doctors")),
        TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelSpokepersons"), QStringLiteral("Spokepersons")),
        TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelEconomists"), QStringLiteral("Economists")),
        TextoIdioma(QStringLiteral("Tools"), QStringLiteral("TabArena"), QStringLiteral("Arena size")),
        TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelAge"), QStringLiteral("Age")),
        TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelExport"), QStringLiteral("Export"))};
    // Titles go by position, so the list must have at least as many entries as there are tabs.
    for (int i = 0; i < PageControlHerramientas->count(); ++i)
        PageControlHerramientas->setTabText(i, pestanas[i]);
    // The functions are called anew each time, so the texts follow the current language. The
    // control's class decides how the text is set: labels and buttons take a text, group boxes a
    // title, and any other kind is passed over.
    for (const auto& [control, texto] : textos_) {
        const QString t = texto();
        if (auto* etiqueta = qobject_cast<QLabel*>(control))
            etiqueta->setText(t);
        else if (auto* grupo = qobject_cast<QGroupBox*>(control))
            grupo->setTitle(t);
        else if (auto* boton = qobject_cast<QAbstractButton*>(control))
            boton->setText(t);
    }
    // Grid headings are cells and not controls, so textos_ cannot hold them and they are written
    // apart.
    LeerIdiomaRejillas();
}

void TFHerramientas::LeerIdiomaRejillas()
{
    // The injured: name, flag and age headed as on the squad's table; the
    // injury's picture as the squad's injury column ("Inj"), the weeks as
    // the calculator's box they fill ("Injury weeks").
    TIxoStringGrid& lesiones = IxoStringGridLesionesActual->Grid();
    // These columns have the same numbers as their keys: column 3 reads StringGrid3. Column 5
    // breaks the pattern and takes key 10.
    for (int col : {1, 3, 4})
        lesiones.SetCells(col, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGrid") + QString::number(col)));
    lesiones.SetCells(5, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGrid10")));
    lesiones.SetCells(6, 0, TextoIdioma(QStringLiteral("Tools"), QStringLiteral("InjuryWeeks"), QStringLiteral("Injury weeks")));
    LeerIdiomaPartidosCompara();
    LeerIdiomaBanderas();
    LeerIdiomaTarsimo();
    LeerIdiomaPortavoces();
}
