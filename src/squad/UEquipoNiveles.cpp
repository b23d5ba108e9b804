// The team levels panel: team spirit, self-confidence and the experience in
// ten formations from the training document, the next match's arena and
// the weather of its region.

#include "UEquipo.h"

#include "Alineacion.h"

#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"
#include "gui/Imagenes.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The level name of an element's text; empty when it is no whole number.
QString NivelDeTexto(const QString& texto)
{
    int nivel = -1;
    if (!TextoAEntero(texto, nivel) || nivel < 0 || nivel > 255)
        return QString();
    return NombreNivel(quint8(nivel));
}

} // namespace

void TFEquipo::CompletarNiveles()
{
    // Each document fills its own part; a missing or damaged one leaves the
    // rest as it was.
    try {
        XmlDocument entrenamiento;
        // While weeks wait, the one of the newest week stored: today's.
        entrenamiento.LoadFromFile(DocumentoDeHoy(CarpetaPrograma, QString(Ruta::Training)));
        const XmlNode equipo = entrenamiento.DocumentElement().Child(QStringLiteral("Team"));
        const QString moral = equipo.Child(QStringLiteral("Morale")).Text();
        const QString confianza = equipo.Child(QStringLiteral("SelfConfidence")).Text();
        LabelEspiritu->setText(NombreMoral(moral) + QStringLiteral(" (") + moral + QLatin1Char(')'));
        LabelConfianza->setText(NombreConfianza(confianza) + QStringLiteral(" (") + confianza + QLatin1Char(')'));
        static const char* const kFormaciones[10] = {"442", "433", "451", "352", "532",
                                                     "343", "541", "523", "550", "253"};
        for (size_t i = 0; i < LabelFormaciones.size(); ++i)
            LabelFormaciones[i]->setText(
                NivelDeTexto(equipo.Child(QStringLiteral("Experience") + QLatin1String(kFormaciones[i])).Text()));
    } catch (...) {
    }
    try {
        XmlDocument estadio;
        estadio.LoadFromFile(CarpetaPrograma + RutaPartido::MatchArena);
        const XmlNode arena = estadio.DocumentElement().Child(QStringLiteral("Arena"));
        LabelEstadio2->setText(arena.Child(QStringLiteral("ArenaName")).Text());
        LabelCapacidad->setText(SepararMiles(
            arena.Child(QStringLiteral("CurrentCapacity")).Child(QStringLiteral("Total")).Text()));
    } catch (...) {
    }
    const auto tiempo = [this](QLabel* imagen, int indice, int id) {
        // A weather id the picture list does not hold shows no picture.
        const bool valido = id >= 0 && id < Imagenes().ImageListWeather.Count();
        imagen->setPixmap(valido ? Imagenes().ImageListWeather.Imagen(id) : QPixmap());
        TiempoMostrado[size_t(indice)] = valido ? id : -1;
    };
    try {
        XmlDocument region;
        region.LoadFromFile(CarpetaPrograma + RutaPartido::MatchRegion);
        const XmlNode raiz = region.DocumentElement();
        // The game's error answer leaves region and weather as they were.
        if (raiz.Child(QStringLiteral("FileName")).Text().toLower() == QLatin1String("chpperror.xml"))
            return;
        const XmlNode liga = raiz.Child(QStringLiteral("League"));
        const XmlNode zona = liga.Child(QStringLiteral("Region"));
        const QString nombre = liga.Child(QStringLiteral("LeagueName")).Text() + QStringLiteral(" - ")
                               + zona.Child(QStringLiteral("RegionName")).Text();
        const QString fecha = raiz.Child(QStringLiteral("FetchedDate")).Text();
        const int hoy = EnteroDeTexto(zona.Child(QStringLiteral("WeatherID")).Text());
        const int manana = EnteroDeTexto(zona.Child(QStringLiteral("TomorrowWeatherID")).Text());
        LabelRegion->setText(nombre);
        LabelDescarga->setText(fecha);
        tiempo(ImageTiempoHoy, 0, hoy);
        tiempo(ImageTiempoManana, 1, manana);
        LabelRegion2->setText(nombre);
        LabelDescarga2->setText(fecha);
        tiempo(ImageTiempoHoy2, 2, hoy);
        tiempo(ImageTiempoManana2, 3, manana);
    } catch (...) {
        // No forecast document, or one that cannot be read: the box says so
        // instead of showing empty captions.
        const QString sinPronostico = TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageNoForecast"),
                                                  QStringLiteral("No weather forecast was downloaded."));
        LabelRegion->setText(sinPronostico);
        LabelRegion2->setText(sinPronostico);
        LabelDescarga->clear();
        LabelDescarga2->clear();
        for (int i = 0; i < 4; ++i)
            tiempo(i == 0 ? ImageTiempoHoy : i == 1 ? ImageTiempoManana : i == 2 ? ImageTiempoHoy2 : ImageTiempoManana2,
                   i, -1);
    }
}
