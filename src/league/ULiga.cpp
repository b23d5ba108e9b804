#include "ULiga.h"

#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

TFLiga* FLiga = nullptr;

TFLiga::TFLiga(QWidget* parent) : QWidget(parent) {}

void TFLiga::CompletarLiga(const QString&, const QString&) {}
void TFLiga::CompletarGraficoLiga(const QString&, const QString&) {}

void TFLiga::CompletarComboLiga()
{
    try {
        const QString carpeta = CarpetaPrograma + Ruta::XmlSeries;
        QDir().mkpath(carpeta);
        QStringList archivadas;
        for (const QFileInfo& archivo : QDir(carpeta).entryInfoList({QStringLiteral("*.xml")}, QDir::Files))
            if (!archivo.fileName().contains(QLatin1String("Fixtures")))
                archivadas << archivo.completeBaseName();
        // Newest season first: the names begin with the season's number.
        std::sort(archivadas.begin(), archivadas.end(), [](const QString& a, const QString& b) {
            return EnteroDeTexto(a.section(QLatin1Char(' '), 0, 0), 0) > EnteroDeTexto(b.section(QLatin1Char(' '), 0, 0), 0);
        });
        Temporadas.clear();
        XmlDocument calendario;
        try {
            calendario.LoadFromFile(CarpetaPrograma + Ruta::LeagueFixtures);
            Temporadas << calendario.DocumentElement().Child(QStringLiteral("Season")).Text();
        } catch (...) {
        }
        Temporadas << archivadas;
    } catch (...) {
    }
}

void TFLiga::CompletarRivDatosGenerales()
{
    try {
        XmlDocument liga;
        liga.LoadFromFile(CarpetaPrograma + Ruta::LeagueDetails);
        const XmlNode raiz = liga.DocumentElement();
        for (int i = 0; i < raiz.ChildCount(); ++i)
            CrearCarpetasEquipo(raiz.Child(i).Child(QStringLiteral("TeamID")).Text());
    } catch (...) {
    }
}
