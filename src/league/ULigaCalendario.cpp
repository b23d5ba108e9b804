// The league page's fixtures: fourteen boxes of four matches, one per
// round, with the winners, the draws and the club's own team marked; and
// the program's own fixtures when the game's cannot serve.

#include "ULiga.h"

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "platform/FileNames.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Where each round's box stands: four columns of boxes, rounds 1 to 4, 5 to
// 7, 8 to 11 and 12 to 14 from the top.
constexpr int kColumnaCaja[kJornadasSerie] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3};
constexpr int kFilaCaja[kJornadasSerie] = {0, 1, 2, 3, 0, 1, 2, 0, 1, 2, 3, 0, 1, 2};

const QColor kVerde(0x00, 0x80, 0x00);
const QColor kMorado(0x80, 0x00, 0x80);

} // namespace

void TFLiga::CrearCalendario()
{
    // The boxes in the design's order, laid out so that the names fit the
    // font in use (a name is never cut); the page scrolls when the window is
    // smaller.
    PanelPartidosLiga = new QWidget();
    auto* rejilla = new QGridLayout(PanelPartidosLiga);
    QFont negrita = font();
    negrita.setBold(true);
    for (int r = 0; r < kJornadasSerie; ++r) {
        auto* caja = new QGroupBox(PanelPartidosLiga);
        GroupBox[size_t(r)] = caja;
        rejilla->addWidget(caja, kFilaCaja[r], kColumnaCaja[r]);
        auto* lineas = new QGridLayout(caja);
        lineas->setVerticalSpacing(2);
        for (int linea = 0; linea < 4; ++linea) {
            const size_t k = size_t(4 * r + linea);
            const auto etiqueta = [&](int col, Qt::Alignment alineacion, bool gruesa) {
                auto* l = new QLabel(caja);
                l->setTextFormat(Qt::PlainText);
                l->setAlignment(alineacion | Qt::AlignVCenter);
                if (gruesa)
                    l->setFont(negrita);
                lineas->addWidget(l, linea, col);
                return l;
            };
            LabelHome[k] = etiqueta(0, Qt::AlignLeft, false);
            LabelHomeG[k] = etiqueta(1, Qt::AlignRight, true);
            etiqueta(2, Qt::AlignHCenter, true)->setText(QStringLiteral("-"));
            LabelAwayG[k] = etiqueta(3, Qt::AlignLeft, true);
            LabelAway[k] = etiqueta(4, Qt::AlignLeft, false);
            // The forecast's chooser lies over the goals.
            auto* combo = new QComboBox(caja);
            combo->addItems({QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2")});
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCurrentIndex(1);
            combo->setObjectName(QStringLiteral("ComboBoxPrevision%1").arg(k + 1, 2, 10, QLatin1Char('0')));
            combo->setVisible(false);
            lineas->addWidget(combo, linea, 1, 1, 3);
            AlCambiarCombo(combo, [this, combo] { ComboBoxPrevision01Change(combo); });
            QObject::connect(combo->lineEdit(), &QLineEdit::editingFinished, combo, [this, combo] {
                // A typed text; a chosen item runs the handler above.
                if (combo->currentIndex() < 0 || combo->currentText() != combo->itemText(combo->currentIndex()))
                    EjecutarManejador([&] { ComboBoxPrevision01Change(combo); });
            });
            ComboBoxPrevision[k] = combo;
        }
        lineas->setColumnStretch(0, 1);
        lineas->setColumnStretch(4, 1);
    }
    ButtonReiniciarPrevision = new QPushButton(PanelPartidosLiga);
    ButtonReiniciarPrevision->setVisible(false);
    rejilla->addWidget(ButtonReiniciarPrevision, 3, 3, Qt::AlignTop);
    AlPulsar(ButtonReiniciarPrevision, [this] { ButtonReiniciarPrevisionClick(); });
}

void TFLiga::CompletarCalendario(const CalendarioSerie& calendario)
{
    LabelSeason->setText(calendario.Season);
    try {
        const QString ronda = TextoIdioma(QStringLiteral("Team"), QStringLiteral("MatchRound"));
        for (int r = 1; r <= kJornadasSerie; ++r) {
            const size_t cuarto = size_t(4 * r - 1);
            const QString fecha = cuarto < calendario.Partidos.size() ? calendario.Partidos[cuarto].MatchDate.left(10)
                                                                       : QString();
            GroupBox[size_t(r - 1)]->setTitle(ronda + QStringLiteral(" %1 - ").arg(r) + fecha);
        }
    } catch (const std::exception&) {
    }
    for (size_t k = 0; k < size_t(kPartidosSerie); ++k) {
        const PartidoSerie partido = k < calendario.Partidos.size() ? calendario.Partidos[k] : PartidoSerie{};
        MostrarResultadoPartido(partido.HomeTeamName, partido.AwayTeamName, partido.HomeGoals, partido.AwayGoals,
                                LabelHome[k], LabelAway[k], LabelHomeG[k], LabelAwayG[k]);
    }
}

void TFLiga::MostrarResultadoPartido(const QString& local, const QString& visitante, const QString& golesLocal,
                                     const QString& golesVisitante, QLabel* etiquetaLocal, QLabel* etiquetaVisitante,
                                     QLabel* etiquetaGolesLocal, QLabel* etiquetaGolesVisitante)
{
    etiquetaLocal->setText(local);
    etiquetaVisitante->setText(visitante);
    etiquetaGolesLocal->setText(golesLocal);
    etiquetaGolesVisitante->setText(golesVisitante);
    // Names that do not fit show whole as a tooltip.
    etiquetaLocal->setToolTip(local.toHtmlEscaped());
    etiquetaVisitante->setToolTip(visitante.toHtmlEscaped());
    for (QLabel* etiqueta : {etiquetaLocal, etiquetaVisitante}) {
        QFont letra = etiqueta->font();
        letra.setBold(false);
        letra.setUnderline(false);
        etiqueta->setFont(letra);
        etiqueta->setPalette(QPalette());
    }
    const QString propio = Ajustes().Team;
    QLabel* marcado = local == propio ? etiquetaLocal : visitante == propio ? etiquetaVisitante : nullptr;
    if (marcado && !propio.isEmpty()) {
        QFont letra = marcado->font();
        letra.setBold(true);
        letra.setUnderline(true);
        marcado->setFont(letra);
    }
    if (golesLocal.isEmpty())
        return;
    const int h = EnteroDeTexto(golesLocal.trimmed());
    const int a = EnteroDeTexto(golesVisitante.trimmed());
    const auto colorear = [](QLabel* etiqueta, const QColor& color) {
        QPalette paleta = etiqueta->palette();
        paleta.setColor(QPalette::WindowText, color);
        etiqueta->setPalette(paleta);
    };
    if (h > a)
        colorear(etiquetaLocal, kVerde);
    else if (h == a) {
        colorear(etiquetaLocal, kMorado);
        colorear(etiquetaVisitante, kMorado);
    } else
        colorear(etiquetaVisitante, kVerde);
}

bool TFLiga::CrearFicheroLiga()
{
    QString idSerie;
    QString nombreSerie;
    QString temporada;
    try {
        const CalendarioSerie anterior = LeerCalendarioSerie(CarpetaPrograma + Ruta::LeagueFixtures);
        idSerie = anterior.LeagueLevelUnitID;
        nombreSerie = anterior.LeagueLevelUnitName;
        temporada = anterior.Season;
    } catch (const std::exception&) {
    }
    DetallesSerie detalles;
    try {
        detalles = LeerDetallesSerie(CarpetaPrograma + Ruta::LeagueDetails);
    } catch (const std::exception&) {
    }
    // Without the teams there is nothing to pair: the file stays.
    if (detalles.Equipos.empty())
        return false;
    // The series is the league document's; the season the previous
    // fixtures' or, when they could not be read, the game's current one.
    if (!detalles.LeagueLevelUnitName.isEmpty()) {
        idSerie = detalles.LeagueLevelUnitID;
        nombreSerie = detalles.LeagueLevelUnitName;
    }
    if (temporada.isEmpty())
        temporada = Ajustes().Temporada;
    try {
        EscribirCalendarioPropio(CarpetaPrograma + Ruta::LeagueFixtures, idSerie, nombreSerie, temporada, detalles);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
