// Shared services of the Options form that other tabs call through FOptions:
// sounds, starting a program and waiting for it, event classes, the
// program's own XML files, grid loading, combo filling and the spreadsheet
// export.

#include "UDataModule1.h"
#include "UOptions.h"

#include "foundation/UGlobal.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "platform/TextCodec.h"
#include "platform/XmlDocument.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProcess>
#include <QThread>
#include <QUrl>

#include <initializer_list>

namespace {

// BIFF records: little-endian 16-bit words.
void EscribirPalabras(QByteArray& flujo, std::initializer_list<quint16> palabras)
{
    for (quint16 palabra : palabras) {
        flujo.append(char(palabra & 0xFF));
        flujo.append(char(palabra >> 8));
    }
}

constexpr quint16 kRegistroInicio = 0x0809;
constexpr quint16 kHojaCalculo = 0x0010;
constexpr quint16 kRegistroEtiqueta = 0x0204;
constexpr quint16 kRegistroFin = 0x000A;
// A record's length is one word: 8 bytes of fields and the text.
constexpr qsizetype kTextoMaximo = 0xFFFF - 8;

} // namespace

// ---------------------------------------------------------------------------
// Sounds

QString TFOptions::ArchivoSonido(const QString& nombreSonido)
{
    if (nombreSonido == QLatin1String("AlarmaFinTransferencia"))
        return CarpetaPrograma + Ruta::SonidoAlarmaTransferencia;
    if (nombreSonido == QLatin1String("AlarmaFinDescarga"))
        return CarpetaPrograma + Ruta::SonidoFinDescarga;
    return QString();
}

void TFOptions::EjecutarSonido(const QString& nombreSonido, int milisegundos)
{
    try {
        const QString archivo = ArchivoSonido(nombreSonido);
        if (archivo.isEmpty() || !QFileInfo(archivo).isFile())
            return;
        // Without an audio device there is nothing to play on.
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        if (!MediaPlayer1) {
            MediaPlayer1 = new QMediaPlayer(this);
            salidaAudio_ = new QAudioOutput(this);
            MediaPlayer1->setAudioOutput(salidaAudio_);
        }
        MediaPlayer1->setSource(QUrl::fromLocalFile(archivo));
        MediaPlayer1->play();
        // The sound plays for the pause and is then cut. The player needs
        // its own events while it starts; the user's input waits until the
        // pause is over, as the caller expects to be blocked.
        QElapsedTimer reloj;
        reloj.start();
        QCoreApplication::processEvents();
        while (reloj.elapsed() < milisegundos) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
            QThread::msleep(5);
        }
        MediaPlayer1->stop();
        MediaPlayer1->setSource(QUrl());
    } catch (...) {
        // A sound that cannot play is silence.
    }
}

// ---------------------------------------------------------------------------
// Starting a program

bool TFOptions::ExecAndWait(const QString& programa, const QStringList& argumentos, int limiteMs)
{
    try {
        // The program runs in its own folder, with the arguments handed over
        // one by one (no shell reads them).
        const QFileInfo info(programa);
        QProcess proceso;
        proceso.setProgram(programa.contains(QLatin1Char('/')) ? info.absoluteFilePath() : programa);
        proceso.setArguments(argumentos);
        proceso.setWorkingDirectory(info.absolutePath());
        proceso.setStandardInputFile(QProcess::nullDevice());
        proceso.setProcessChannelMode(QProcess::ForwardedChannels);
        proceso.start();
        if (!proceso.waitForStarted())
            return false;
        // No window messages are processed meanwhile. A program that is
        // still running at the limit is ended, so the caller goes on.
        if (!proceso.waitForFinished(limiteMs < 0 ? -1 : limiteMs)) {
            proceso.kill();
            proceso.waitForFinished(5000);
        }
        return true;
    } catch (...) {
        return false;
    }
}

// ---------------------------------------------------------------------------
// Event classes

const TIndiceClases& TFOptions::IndiceEventos()
{
    if (cambiosIndiceEventos_ != IxoStringGridEventsData.Cambios()) {
        indiceEventos_ = TIndiceClases(IxoStringGridEventsData);
        cambiosIndiceEventos_ = IxoStringGridEventsData.Cambios();
    }
    return indiceEventos_;
}

QString TFOptions::EventoClase(const QString& tipoEvento)
{
    try {
        return IndiceEventos().Clase(tipoEvento);
    } catch (...) {
        MostrarError(QStringLiteral("Error. EventoClase"));
        return QString();
    }
}

// ---------------------------------------------------------------------------
// The program's own XML files

void TFOptions::CabeceraFicheroXml(XmlDocument& documento, const QString& nombreFichero) const
{
    documento.LoadFromText(QStringLiteral("<?xml version=\"1.0\" ?><HattrickData></HattrickData>"));
    XmlNode raiz = documento.DocumentElement();
    raiz.AddChild(QStringLiteral("FileName")).SetText(nombreFichero + QStringLiteral(".dnv"));
    raiz.AddChild(QStringLiteral("Version")).SetText(QStringLiteral("1.0"));
    raiz.AddChild(QStringLiteral("UserID")).SetText(EditUsuarioID->text());
    raiz.AddChild(QStringLiteral("FetchedDate")).SetText(NormalDateHattrick(Ahora()));
    raiz.AddChild(QStringLiteral("ActionType")).SetText(QStringLiteral("create"));
    if (nombreFichero == QLatin1String("leaguefixtures"))
        return;
    XmlNode equipo = raiz.AddChild(QStringLiteral("Team"));
    equipo.AddChild(QStringLiteral("TeamID")).SetText(EditTeamID->text());
    equipo.AddChild(QStringLiteral("TeamName")).SetText(EditTeam->text());
}

void TFOptions::CrearFicheroXml(const QString& nombreFichero, const QString& ruta)
{
    if (!DataModule1)
        return;
    XmlDocument& documento = DataModule1->XMLDocumentMS;
    try {
        documento.SetActive(false);
        CabeceraFicheroXml(documento, nombreFichero);
        // A relative path is taken from the program folder.
        documento.SaveToFile(QDir(CarpetaPrograma).absoluteFilePath(ruta));
    } catch (...) {
        // The file may then be missing; the caller finds out when it loads it.
    }
    documento.SetActive(false);
}

// ---------------------------------------------------------------------------
// Grid loading and combo filling

void TFOptions::CargarIxoStringGrid(TIxoStringGrid& grid, const QString& ruta)
{
    if (!QFileInfo(QDir(CarpetaPrograma).absoluteFilePath(ruta)).isFile())
        return;
    // The grid keeps the file's absolute path, so a later save reaches it
    // without the process's working folder being changed.
    grid.CargarDimensionado(QDir(CarpetaPrograma).absoluteFilePath(ruta));
}

void TFOptions::CargarComboBoxSkills(QComboBox* combo, int nivelMaximo)
{
    try {
        combo->clear();
        for (int nivel = 0; nivel <= nivelMaximo; ++nivel)
            combo->addItem(TextoIdioma(QStringLiteral("General"), QStringLiteral("Skill%1").arg(nivel)));
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->clearEditText();
    } catch (...) {
        // The combo keeps what it was given.
    }
}

void TFOptions::CargarComboBoxPosicionesPartido(QComboBox* combo)
{
    static const char* const kPosiciones[] = {
        "AbbrCentralDefense",      "AbbrCentralDefenderTowardsWing", "AbbrCentralDefenderOffensive",
        "AbbrWingback",            "AbbrWingbackTowardsMiddle",      "AbbrWingbackOffensive",
        "AbbrWingbackDefensive",   "AbbrMidfield",                   "AbbrMidfieldTowardsWing",
        "AbbrMidfieldOffensive",   "AbbrMidfieldDefensive",          "AbbrWing",
        "AbbrWingTowardsMiddle",   "AbbrWingOffensive",              "AbbrWingDefensive",
        "AbbrForward",             "AbbrForwardDefensive",           "AbbrForwardTowardsWing",
    };
    try {
        const QString general = QStringLiteral("General");
        combo->clear();
        combo->addItem(TextoIdioma(general, QStringLiteral("Keeper"), QStringLiteral("Keeper")));
        for (const char* clave : kPosiciones)
            combo->addItem(TextoIdioma(general, QString::fromLatin1(clave)));
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->clearEditText();
    } catch (...) {
        // The combo keeps what it was given.
    }
}

// ---------------------------------------------------------------------------
// Spreadsheet export

void TFOptions::XlsWriteCellLabel(QByteArray& flujo, quint16 columna, const QString& texto, quint16 fila)
{
    // Labels are 8-bit text in the Western code page, one byte a character.
    QByteArray bytes = BytesWindows1252(texto);
    if (bytes.size() > kTextoMaximo)
        bytes.truncate(kTextoMaximo); // longer than a record can hold
    const auto largo = quint16(bytes.size());
    EscribirPalabras(flujo, {kRegistroEtiqueta, quint16(8 + largo), fila, columna, 0, largo});
    flujo.append(bytes);
}

QByteArray TFOptions::LibroExcel(const TIxoStringGrid& grid)
{
    QByteArray flujo;
    EscribirPalabras(flujo, {kRegistroInicio, 8, 0, kHojaCalculo, 0, 0});
    for (int col = 0; col < grid.ColCount(); ++col)
        for (int fila = 0; fila < grid.RowCount(); ++fila)
            XlsWriteCellLabel(flujo, quint16(col), grid.Cells(col, fila), quint16(fila));
    EscribirPalabras(flujo, {kRegistroFin, 0});
    return flujo;
}

bool TFOptions::SaveAsExcelFile(const TIxoStringGrid& grid, const QString& ruta)
{
    GuardarArchivoSeguro(ruta, LibroExcel(grid));
    return true;
}
