// The Serie tab's frame: its pages, what its creation loads, the season
// chooser over the archive of past seasons, the forecast page's rules and
// the tab's texts.

#include "ULiga.h"

#include "foundation/Ajustes.h"
#include "foundation/RutaEnPrograma.h"
#include "foundation/TemporadaDocumento.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

TFLiga* FLiga = nullptr;
bool OrdenAscendenteLiga = false;

namespace {

// Section and key are plain Latin-1 literals, while the fallback is decoded as UTF-8, so it may
// hold accented letters.
QString Idioma(const char* seccion, const char* clave, const char* porDefecto = "")
{
    return TextoIdioma(QLatin1String(seccion), QLatin1String(clave), QString::fromUtf8(porDefecto));
}

// The season's number at the front of an archive's name ("83  -  IV.12").
int TemporadaDelNombre(const QString& nombre)
{
    // Takes the text before the first blank: "83  -  IV.12" gives "83". CompletarComboLiga sorts
    // by this number.
    return TemporadaDeTexto(nombre.section(QLatin1Char(' '), 0, 0));
}

} // namespace

TFLiga::TFLiga(QWidget* parent) : QWidget(parent)
{
    IxoStringGridPrevisionLiga.Encryption = false;
    IxoStringGridPrevisionLiga.Filename = QString(Ruta::LeagueForecast);
    IxoStringGridLiga2.Encryption = false;
    // The controls have to exist before FormCreate runs, since it selects tabs, loads the table
    // and fills the selector and labels made here.
    CrearControles();
    FormCreate();
}

TFLiga::~TFLiga()
{
    SoltarManejadores(this);
}

void TFLiga::CrearControles()
{
    auto* caja = new QVBoxLayout(this);
    caja->setContentsMargins(0, 0, 0, 0);
    // The series comes from the league's own documents, of the week the
    // download that fetched them was made in: no waiting week's work changes
    // it, so the line says so rather than a week it is complete up to.
    caja->addWidget(AvisoSemanasEsperando(this, [] {
        // An unreadable document, or one without a date, leaves the week empty, and the lambda
        // then returns an empty text rather than a sentence with a gap in it. left(10) keeps the
        // length of a year-month-day date and drops a time after it.
        QString semana;
        try {
            const QString fecha = LeerDetallesSerie(CarpetaPrograma + Ruta::LeagueDetails).FetchedDate.left(10);
            semana = fecha.isEmpty() ? QString() : TemporadaSemanaHattrick(Ajustes().Pais, fecha);
        } catch (const std::exception&) {
        }
        if (semana.isEmpty())
            return QString();
        return TextoIdioma(QStringLiteral("League"), QStringLiteral("MessageLeagueFiguresOfWeek"),
                           QStringLiteral("This tab shows the series as the game's league documents of week %1 "
                                          "give it; the work that waits does not change it."))
            .arg(semana);
    }));
    PageControlEquipo = new QTabWidget(this);
    caja->addWidget(PageControlEquipo);
    TabSheetLiga = new QWidget();
    PageControlEquipo->addTab(TabSheetLiga, QString());
    CrearPaginaLiga();
    CrearPaginasRivales();
    SeleccionarPestana(PageControlEquipo, 0);
}

// Builds the page from top to bottom: the selector with its labels, the notice, the tables beside
// the charts, and the fixtures in a scroll area. The order matters where sizes are measured,
// because the height and width limits are worked out from tables that CrearTablas has already
// made.
void TFLiga::CrearPaginaLiga()
{
    auto* caja = new QVBoxLayout(TabSheetLiga);
    PanelClasificacion = new QWidget(TabSheetLiga);
    auto* arriba = new QVBoxLayout(PanelClasificacion);
    arriba->setContentsMargins(0, 0, 0, 0);

    auto* cabecera = new QHBoxLayout();
    ComboBoxLiga = new QComboBox(PanelClasificacion);
    ComboBoxLiga->setMinimumContentsLength(20);
    ComboBoxLiga->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    AlCambiarCombo(ComboBoxLiga, [this] { ComboBoxLigaChange(); });
    cabecera->addWidget(ComboBoxLiga);
    // Takes the member pointer by reference, so one call both stores the new label in the class
    // and hands it back for the layout.
    const auto etiqueta = [this](QLabel*& destino) {
        destino = new QLabel(PanelClasificacion);
        destino->setTextFormat(Qt::PlainText);
        return destino;
    };
    for (QLabel** e : {&Label2, &LabelSeason, &Label3, &LabelLeague, &Label4, &LabelNivel, &Label5, &LabelNivelMaximo})
        cabecera->addWidget(etiqueta(*e));
    QFont grande = LabelSeason->font();
    grande.setBold(true);
    LabelSeason->setFont(grande);
    QPalette azul = LabelSeason->palette();
    azul.setColor(QPalette::WindowText, QColor(Qt::blue));
    LabelSeason->setPalette(azul);
    cabecera->addStretch(1);
    arriba->addLayout(cabecera);
    LabelAvisoLiga = EtiquetaAviso(PanelClasificacion);
    arriba->addWidget(LabelAvisoLiga);

    auto* tablas = new QHBoxLayout();
    PageControlLiga = new QTabWidget(PanelClasificacion);
    // The order of this list fixes the tab indexes 0 to 3. LeerIdioma writes the tab texts by
    // those numbers, so a page added or moved here needs the same change there.
    for (QWidget** hoja : {&TabSheetLiga1, &TabSheetLiga2, &TabSheetLiga3, &TabSheetLiga4}) {
        *hoja = new QWidget();
        PageControlLiga->addTab(*hoja, QString());
    }
    CrearTablas();
    // The tables take what their columns need; the charts the rest, so
    // their legends hold the teams' whole names.
    tablas->addWidget(PageControlLiga, 0);
    CrearGraficos();
    tablas->addWidget(PageControlGrafico, 1);
    // The tables and the charts are as high as a table with its tabs.
    const int alto = IxoStringGridLiga->maximumHeight() + PageControlLiga->tabBar()->sizeHint().height() + 12;
    // Adds up the columns of IxoStringGridLiga02 with one extra pixel each, then the frame on both
    // sides and 16 more. Ten columns of 40 pixels in a frame of 1 would give 410 + 2 + 16 = 428.
    // As a minimum width, it keeps the charts from squeezing the tables.
    int ancho = 0;
    for (int col = 0; col < IxoStringGridLiga02->Grid().ColCount(); ++col)
        ancho += IxoStringGridLiga02->AnchoEnPantalla(col) + 1;
    PageControlLiga->setMinimumWidth(ancho + 2 * IxoStringGridLiga02->frameWidth() + 16);
    PageControlLiga->setMaximumHeight(alto);
    PageControlGrafico->setMaximumHeight(alto);
    arriba->addLayout(tablas);
    // The tables keep their height; the fixtures take the rest.
    PanelClasificacion->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    caja->addWidget(PanelClasificacion);

    CrearCalendario();
    auto* area = new QScrollArea(TabSheetLiga);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(PanelPartidosLiga);
    caja->addWidget(area, 1);

    // Qt sends currentChanged after the switch and gives only the new index, so paginaLiga_
    // remembers the page being left. Going from tab 3 to tab 0 calls PageControlLigaChanging(3),
    // stores 0, and then calls PageControlLigaChange. Connecting after the pages are added keeps
    // the signal of the first addTab from running these steps on a half-built page.
    QObject::connect(PageControlLiga, &QTabWidget::currentChanged, this, [this](int indice) {
        EjecutarManejador([&] {
            PageControlLigaChanging(paginaLiga_);
            paginaLiga_ = indice;
            PageControlLigaChange();
        });
    });
}

// Start-up sequence: the stored table is loaded, the season selector is filled, the chosen
// season's documents replace the table and charts, the texts are set, and the result is saved. A
// std::exception that escapes one step skips the remaining ones, but the widget still gets built.
void TFLiga::FormCreate()
{
    try {
        SeleccionarPestana(PageControlLiga, 0);
        SeleccionarPestana(PageControlGrafico, 0);
        paginaLiga_ = 0;
        try {
            // The working directory belongs to the whole process and decides where a relative file
            // name leads, so it is set again right before the table is read. GuardarDatos does the
            // same before writing.
            QDir::setCurrent(CarpetaPrograma);
            IxoStringGridLiga->Grid().LoadFromFile();
        } catch (const Exception& e) {
            // A damaged table is rebuilt from the documents below and only
            // then saved over its file.
            Avisar(e.Message());
        }
        // Has to come before ComboBoxLigaChange, which picks the documents from the selector's
        // current item and from hayTemporadaActual_.
        CompletarComboLiga();
        ComboBoxLigaChange();
        CompletarRivDatosGenerales();
        // Runs after the load and the fill, so the header row ends in the current language
        // whatever those steps left in it.
        LeerIdioma();
        GuardarDatos();
    } catch (const std::exception&) {
    }
}

void TFLiga::FormClose()
{
    GuardarDatos();
}

// Called at the end of FormCreate and from FormClose. A failed write becomes a notice on the page
// and does not stop the caller.
void TFLiga::GuardarDatos()
{
    try {
        QDir::setCurrent(CarpetaPrograma);
        IxoStringGridLiga->Grid().SaveToFile();
    } catch (const Exception& e) {
        // Told once on the page, not at every build of the table.
        if (!LabelAvisoLiga->text().contains(e.Message()))
            Avisar(e.Message());
    }
}

// Rebuilds the selector: the current season first when the league details document exists, then
// the archived ones. Temporadas holds the same texts in the same order as the combo box, and
// RenombrarTemporadaActual relies on entry 0 being the same season in both.
void TFLiga::CompletarComboLiga()
{
    try {
        const QString carpeta = CarpetaPrograma + Ruta::XmlSeries;
        // mkpath also succeeds when the folder is already there. After a failure the work goes on,
        // and a missing folder simply lists no archives.
        if (!QDir().mkpath(carpeta))
            MostrarError(QStringLiteral("Error. Directory \"Series\" creation"));
        // An archived season is a pair of files, the details under the plain name and the calendar
        // with "Fixtures" added. Only the first is listed, without its extension: "83  -
        // IV.12.xml" becomes "83  -  IV.12". RutasTemporadaElegida builds both paths again from
        // that name.
        QStringList archivadas;
        for (const QFileInfo& archivo : QDir(carpeta).entryInfoList({QStringLiteral("*.xml")}, QDir::Files))
            if (!archivo.fileName().contains(QLatin1String("Fixtures")))
                archivadas << archivo.fileName().chopped(4);
        // Newest season first: by the season's number, so season 100 comes
        // after 99, then by name.
        std::sort(archivadas.begin(), archivadas.end(), [](const QString& a, const QString& b) {
            const int ta = TemporadaDelNombre(a);
            const int tb = TemporadaDelNombre(b);
            if (ta != tb)
                return ta > tb;
            // Within one season the names also run backwards, so "83  -  V.3" comes before "83  -
            // IV.12".
            return a.compare(b, Qt::CaseInsensitive) > 0;
        });
        Temporadas.clear();
        ComboBoxLiga->clear();
        try {
            const CalendarioSerie calendario = LeerCalendarioSerie(CarpetaPrograma + Ruta::LeagueFixtures);
            // The season is raised by one only if the first match has no date but does have home
            // goals and the week is 16: "83" then becomes "84". A negative number counts as 0
            // before the addition. If the calendar cannot be read, the label keeps the text it
            // had.
            QString temporada = calendario.Season;
            // The program's own fixtures of a finished season still name it:
            // in its last week the next season is meant.
            if (!calendario.Partidos.empty() && calendario.Partidos.front().MatchDate.isEmpty()
                && !calendario.Partidos.front().HomeGoals.isEmpty() && Ajustes().Semana == QLatin1String("16"))
                temporada = QString::number(std::max(TemporadaDeTexto(temporada), 0) + 1);
            LabelSeason->setText(temporada);
        } catch (const std::exception&) {
        }
        // The existence of this document alone decides whether there is a current season. If it is
        // present but damaged, the season is still listed, with the series name taken from
        // elsewhere.
        if (QFileInfo::exists(CarpetaPrograma + Ruta::LeagueDetails)) {
            QString serie;
            try {
                const DetallesSerie detalles = LeerDetallesSerie(CarpetaPrograma + Ruta::LeagueDetails);
                LabelLeague->setText(detalles.LeagueName + QStringLiteral("  -  ") + detalles.LeagueLevelUnitName);
                serie = detalles.LeagueLevelUnitName;
            } catch (const std::exception&) {
                const QString liga = LabelLeague->text();
                // Recovers the series from the label's earlier text, which was joined with "  -
                // ". In "Spain  -  IV.12" the hyphen is at 7, and 7 + 3 = 10 is where "IV.12"
                // starts, past the hyphen and two blanks. With no hyphen the series stays empty.
                const qsizetype guion = liga.indexOf(QLatin1Char('-'));
                if (guion >= 0)
                    serie = liga.mid(guion + 3);
            }
            // Has to be the first entry: the loop over the archives compares each name with
            // Temporadas.front() to leave out the current season's own archive.
            Temporadas << TextoTemporadaActual(LabelSeason->text(), serie);
            hayTemporadaActual_ = true;
        } else {
            hayTemporadaActual_ = false;
        }
        // The archive of the season being played (written when the download
        // met its last round) is listed once, as the current season.
        for (const QString& nombre : std::as_const(archivadas))
            if (!hayTemporadaActual_ || nombre.compare(Temporadas.front(), Qt::CaseInsensitive) != 0)
                Temporadas << nombre;
        ComboBoxLiga->addItems(Temporadas);
        if (ComboBoxLiga->count() > 0)
            ComboBoxLiga->setCurrentIndex(0);
        // The selector names the current season again: its forecast page
        // comes back (the download rebuilds the selector after it showed the
        // current season).
        if (hayTemporadaActual_)
            PageControlLiga->setTabVisible(PageControlLiga->indexOf(TabSheetLiga4), true);
    } catch (const std::exception&) {
    }
}

// Makes "83  -  IV.12" from "83" and "IV.12", with the series cut to nine characters.
// CompletarComboLiga compares this text with the archive names, so a different format here would
// list a season twice once it is archived.
QString TFLiga::TextoTemporadaActual(const QString& temporada, const QString& serie)
{
    return temporada + QStringLiteral("  -  ") + serie.left(9);
}

void TFLiga::RenombrarTemporadaActual(const QString& temporada, const QString& serie)
{
    // Without a current season, entry 0 is an archived one, and its text is also its file name;
    // renaming it would break the link to its documents.
    if (!hayTemporadaActual_ || Temporadas.isEmpty() || ComboBoxLiga->count() == 0)
        return;
    Temporadas.front() = TextoTemporadaActual(temporada, serie);
    ComboBoxLiga->setItemText(0, Temporadas.front());
}

// Gives the two document paths of the selected season and returns true for the current season,
// false for an archived one. ComboBoxLigaChange uses the result to show or hide the forecast page.
bool TFLiga::RutasTemporadaElegida(QString& detalles, QString& calendario) const
{
    const QString nombre = ComboBoxLiga->currentText();
    // The first item is the current season whatever its text.
    const bool primera = ComboBoxLiga->currentIndex() == 0 && nombre == ComboBoxLiga->itemText(0);
    const QString carpeta = CarpetaPrograma + Ruta::XmlSeries;
    // The item's text becomes part of a path only after EsNombreArchivoSeguro accepts it and the
    // details file is found. When either check fails, the current season's documents are used and
    // true is returned. With no current season, the first item is handled as an archive like the
    // others.
    if (!(primera && hayTemporadaActual_) && EsNombreArchivoSeguro(nombre) && QFileInfo(carpeta + nombre + QStringLiteral(".xml")).isFile()) {
        detalles = carpeta + nombre + QStringLiteral(".xml");
        calendario = carpeta + nombre + QStringLiteral("Fixtures.xml");
        return false;
    }
    detalles = CarpetaPrograma + Ruta::LeagueDetails;
    calendario = CarpetaPrograma + Ruta::LeagueFixtures;
    return true;
}

void TFLiga::ComboBoxLigaChange()
{
    try {
        QString detalles;
        QString calendario;
        const bool actual = RutasTemporadaElegida(detalles, calendario);
        const int pronostico = PageControlLiga->indexOf(TabSheetLiga4);
        if (!actual) {
            // The forecast page is left before its tab is hidden. Hiding the selected tab would
            // make Qt choose another and send currentChanged, whose handler reloads the current
            // season. paginaLiga_ is set alongside, so the next tab change reports the right page
            // as the one left.
            if (PageControlLiga->currentIndex() == pronostico) {
                SeleccionarPestana(PageControlLiga, 0);
                paginaLiga_ = 0;
            }
            OcultarComboBoxPrevision();
        }
        PageControlLiga->setTabVisible(pronostico, actual);
        CompletarLiga(detalles, calendario);
        CompletarGraficoLiga(detalles, calendario);
    } catch (const std::exception&) {
    }
}

// Leaving the forecast page hides its controls and fills the tables and charts again from the
// league's documents, so forecast figures do not stay on the other pages. The current season's
// paths can be fixed here because ComboBoxLigaChange hides the forecast tab for archived seasons.
void TFLiga::PageControlLigaChanging(int anterior)
{
    if (anterior != PageControlLiga->indexOf(TabSheetLiga4))
        return;
    OcultarComboBoxPrevision();
    CompletarLiga(CarpetaPrograma + Ruta::LeagueDetails, CarpetaPrograma + Ruta::LeagueFixtures);
    CompletarGraficoLiga(CarpetaPrograma + Ruta::LeagueDetails, CarpetaPrograma + Ruta::LeagueFixtures);
}

void TFLiga::PageControlLigaChange()
{
    if (PageControlLiga->currentWidget() != TabSheetLiga4)
        return;
    try {
        // Index n means the same match in both arrays. A match whose home goals are already shown,
        // say "2", keeps its selector hidden; only those with an empty label can be forecast.
        for (int n = 0; n < kPartidosSerie; ++n)
            ComboBoxPrevision[size_t(n)]->setVisible(LabelHomeG[size_t(n)]->text().isEmpty());
        ButtonReiniciarPrevision->setVisible(true);
        CompletarPrevisionLiga();
    } catch (const std::exception&) {
    }
}

// Changes visibility only, so the choices made in the selectors are still there when
// PageControlLigaChange shows them again.
void TFLiga::OcultarComboBoxPrevision()
{
    for (QComboBox* combo : ComboBoxPrevision)
        combo->setVisible(false);
    ButtonReiniciarPrevision->setVisible(false);
}

void TFLiga::LeerIdioma()
{
    PageControlEquipo->setTabText(PageControlEquipo->indexOf(TabSheetLiga), Idioma("Team", "LabelLeague", "League"));
    PageControlGrafico->setTabText(0, Idioma("League", "Place", "Place"));
    PageControlGrafico->setTabText(1, Idioma("Team", "StringGridL9", "Points"));
    PageControlLiga->setTabText(0, Idioma("Team", "LabelTotal", "Total"));
    PageControlLiga->setTabText(1, Idioma("Matches", "LabelHome", "Home"));
    PageControlLiga->setTabText(2, Idioma("Matches", "LabelAway", "Away"));
    PageControlLiga->setTabText(3, Idioma("General", "LabelForecast", "Forecast"));
    ButtonReiniciarPrevision->setText(Idioma("Options", "ButtonRestore", "Restore defaults"));
    Label2->setText(Idioma("General", "LabelSeason", "Season") + QLatin1Char(':'));
    Label3->setText(Idioma("General", "LabelLeague") + QLatin1Char(':'));
    Label4->setText(Idioma("General", "LabelLevel"));
    Label5->setText(Idioma("General", "LabelOf"));
    // The position in this list is the column number, and the four tables share the same ten
    // headings. Row 0 is the header row.
    static const char* const kCabeceras[10] = {"StringGridL0", "StringGridL1", "StringGridL2", "StringGridL3",
                                               "StringGridL4", "StringGridL5", "StringGridL6", "StringGridL7",
                                               "StringGridL8", "StringGridL9"};
    for (TIxoStringGridView* tabla : {IxoStringGridLiga, IxoStringGridLiga02, IxoStringGridLiga03, IxoStringGridLiga04})
        for (int col = 0; col < 10; ++col)
            tabla->Grid().SetCells(col, 0, Idioma("Team", kCabeceras[col]));
    // This grid gets headings for its first two columns only, with the same keys as columns 0 and
    // 1 of the tables.
    IxoStringGridLiga2.SetCells(0, 0, Idioma("Team", "StringGridL0"));
    IxoStringGridLiga2.SetCells(1, 0, Idioma("Team", "StringGridL1"));
}

// The label starts hidden, so it takes no room in the layout until Avisar gives it a text.
QLabel* TFLiga::EtiquetaAviso(QWidget* padre)
{
    QLabel* aviso = EtiquetaPlana(padre);
    aviso->setWordWrap(true);
    QPalette rojo = aviso->palette();
    rojo.setColor(QPalette::WindowText, ColorDesdeBGR(ColorRojoOscuro));
    aviso->setPalette(rojo);
    aviso->hide();
    return aviso;
}

// Adds the text as a new line below the earlier notices. QuitarAviso works line by line, so a text
// with line breaks of its own counts there as several notices.
void TFLiga::Avisar(const QString& texto)
{
    const QString anterior = LabelAvisoLiga->text();
    LabelAvisoLiga->setText(anterior.isEmpty() ? texto : anterior + QLatin1Char('\n') + texto);
    LabelAvisoLiga->setVisible(true);
}

// Joins the text and the path with a blank and adds the reason in brackets only when there is one,
// as in "Damaged data/Xml/leagueDetails.xml (reason)".
void TFLiga::AvisarDocumento(const QString& texto, const QString& ruta, const QString& motivo)
{
    const QString archivo = texto + QLatin1Char(' ') + RutaEnPrograma(ruta);
    Avisar(motivo.isEmpty() ? archivo : archivo + QStringLiteral(" (") + motivo + QLatin1Char(')'));
}

// Removes every line that contains the text, matching case, and keeps the others in order. An
// empty text is contained in every line and so clears them all. The label is hidden once nothing
// is left.
void TFLiga::QuitarAviso(const QString& texto)
{
    QStringList lineas = LabelAvisoLiga->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lineas.removeIf([&](const QString& linea) { return linea.contains(texto); });
    LabelAvisoLiga->setText(lineas.join(QLatin1Char('\n')));
    LabelAvisoLiga->setVisible(!lineas.isEmpty());
}

// Drops all notices at once. GuardarDatos looks in this label for a message it has already given,
// so after a clear the same failure is reported again.
void TFLiga::LimpiarAviso()
{
    LabelAvisoLiga->clear();
    LabelAvisoLiga->setVisible(false);
}
