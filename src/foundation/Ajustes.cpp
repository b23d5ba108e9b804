/*
 * Holds the program-wide settings in one shared object, fills them from the ini file, and derives
 * today's date, season and week from them. Cargar reads the stored values first, then works out
 * the day, then emits Cambiado, so receivers see a complete set. The training and decrement keys
 * are matched to their values by position, so those tables must keep the same order. The events
 * table is loaded separately, and its lookup index is rebuilt on demand when the table has
 * changed.
 */
#include "Ajustes.h"

#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"

namespace {

const QString kOpciones = QStringLiteral("Opciones");

} // namespace

TAjustes::TAjustes()
{
    IxoStringGridEventsData.Encryption = false;
    IxoStringGridEventsData.Filename = QString(Ruta::EventsData);
}

TAjustes& Ajustes()
{
    // Made on the first call and shared by every caller until the program ends, so a change
    // through the returned reference is seen everywhere.
    static TAjustes ajustes;
    return ajustes;
}

const std::array<QString, 4>& TAjustes::NombresCalificaciones()
{
    static const std::array<QString, 4> nombres = {QStringLiteral("HatStats"), QStringLiteral("VelmorStats"),
                                                   QStringLiteral("PeasoStats x 10"),
                                                   QStringLiteral("LoddarStats x 10")};
    return nombres;
}

QString TAjustes::NombreCalificaciones() const
{
    // The stored type is read from the ini file without a range check, so it is checked here: 0 to
    // 3 pick a name, while -1 or 4 give an empty text.
    return TipoCalificaciones >= 0 && TipoCalificaciones < int(NombresCalificaciones().size())
               ? NombresCalificaciones()[std::size_t(TipoCalificaciones)]
               : QString();
}

const std::array<const char*, 8>& TAjustes::ClavesEntreno()
{
    // The position is the training's index in SemanasEntreno, NombreEntreno and
    // SemanasEntrenoCodigo as well. Defending, for instance, is index 2 here, TrainingType3 there
    // and code "3" in the last, so reordering one list alone mixes up the weeks.
    static const std::array<const char*, 8> claves = {"Stamina",    "SetPieces",  "Defending",   "Scoring",
                                                      "CrossPass",  "Playmaking", "Goaltending", "Passing"};
    return claves;
}

QString TAjustes::NombreEntreno(std::size_t indice)
{
    static const char* const kTiposEntreno[8] = {"TrainingType1", "TrainingType2", "TrainingType3",
                                                 "TrainingType4", "TrainingType5", "TrainingType8",
                                                 "TrainingType9", "TrainingType710"};
    return indice < 8 ? TextoIdioma(QStringLiteral("General"), QString::fromUtf8(kTiposEntreno[indice]))
                      : QString();
}

const std::array<const char*, 6>& TAjustes::ClavesDecrementos()
{
    static const std::array<const char*, 6> claves = {"DecrementWingerBack", "DecrementPlaymakingWing",
                                                      "DecrementAge",        "DecrementCoach",
                                                      "DecrementAssistants", "DecrementTraining"};
    return claves;
}

std::array<QString*, 6> TAjustes::Decrementos()
{
    // Same order as ClavesDecrementos, since Cargar pairs the two by index. The pointers lead into
    // this object, so writing through them changes its fields.
    return {&DecrementWingerBack, &DecrementPlaymakingWing, &DecrementAge,
            &DecrementCoach,      &DecrementAssistants,     &DecrementTraining};
}

int TAjustes::SemanasEntrenoDe(const QString& nombreEntrenamiento) const
{
    // Compares displayed names, so the text must be exactly what NombreEntreno gives now; any
    // other text gets the weeks of index 0, stamina.
    for (std::size_t i = 0; i < SemanasEntreno.size(); ++i)
        if (nombreEntrenamiento == NombreEntreno(i))
            return SemanasEntreno[i];
    return SemanasEntreno[0];
}

int TAjustes::SemanasEntrenoCodigo(const QString& codigo) const
{
    // The game's training codes of defending, scoring, crossing,
    // playmaking, goaltending and passing; every other code takes stamina's.
    static const std::pair<const char*, std::size_t> codigos[] = {{"3", 2}, {"4", 3}, {"5", 4},
                                                                  {"8", 5}, {"9", 6}, {"710", 7}};
    for (const auto& [texto, indice] : codigos)
        if (codigo == QLatin1String(texto))
            return SemanasEntreno[indice];
    return SemanasEntreno[0];
}

void TAjustes::Cargar(const IniFile& ini)
{
    const std::pair<const char*, QString*> identidad[] = {
        {"Usuario", &Usuario},         {"UsuarioID", &UsuarioID},
        {"Team", &Team},               {"TeamID", &TeamID},
        {"YouthTeam", &JuvenilesTeam}, {"YouthTeamID", &JuvenilesTeamID},
        {"Pais", &Pais},               {"Moneda", &Moneda},
    };
    // A key absent from the file empties its field, so nothing from an earlier load survives.
    for (const auto& [clave, valor] : identidad)
        *valor = ini.ReadString(kOpciones, QString::fromUtf8(clave), QString());
    const std::pair<const char*, QString*> inicio[] = {
        {"LabelInicioFecha", &InicioFecha},
        {"LabelInicioTemporada", &InicioTemporada},
        {"LabelInicioSemana", &InicioSemana},
    };
    for (const auto& [clave, valor] : inicio)
        *valor = ini.ReadString(kOpciones, QString::fromUtf8(clave), QStringLiteral("00"));
    TipoCalificaciones = ini.ReadInteger(kOpciones, QStringLiteral("TipoCalificaciones"), 0);
    for (std::size_t i = 0; i < SemanasEntreno.size(); ++i)
        SemanasEntreno[i] = ini.ReadInteger(kOpciones, QString::fromUtf8(ClavesEntreno()[i]), 1);
    const auto decrementos = Decrementos();
    for (std::size_t i = 0; i < decrementos.size(); ++i)
        *decrementos[i] = ini.ReadString(kOpciones, QString::fromUtf8(ClavesDecrementos()[i]), QString());
    MinutosAntesAlarma = ini.ReadInteger(kOpciones, QStringLiteral("MinutosAntesAlarma"), 5);
    // Needs Pais, read above, because the season and week are worked out for that country.
    ActualizarHoy();
    AvisarCambio();
}

void TAjustes::ActualizarHoy()
{
    ActualizarHoy(Ahora());
}

void TAjustes::ActualizarHoy(const QDateTime& momento)
{
    // The season and the week are the parts before and after the dash
    // (seasons from 100 on have three digits).
    Fecha = NormalDateHattrick(momento).left(10);
    const QString temporadaSemana = TemporadaSemanaHattrick(Pais, Fecha);
    // The search starts at position 1, so a leading minus sign is not taken for the separator:
    // "85-07" gives season "85" and week "07", and "-3-12" gives "-3" and "12". Without a dash
    // both fields receive the whole text.
    const qsizetype guion = temporadaSemana.indexOf(QLatin1Char('-'), 1);
    Temporada = temporadaSemana.left(guion);
    Semana = temporadaSemana.mid(guion + 1);
}

void TAjustes::CargarTablaEventos()
{
    // Start-up has copied the table in when it was missing; a file that
    // still cannot be read is reported and the events stay unclassified.
    const QString ruta = CarpetaPrograma + Ruta::EventsData;
    try {
        IxoStringGridEventsData.CargarContenido(LeerArchivo(ruta));
    } catch (const Exception& e) {
        TFTablas::InformarFalloCarga(ruta, e.Message());
    }
}

const TIndiceClases& TAjustes::IndiceEventos()
{
    // The table's change counter tells whether the index is stale. It is recorded only after the
    // rebuild, so a rebuild that throws is tried again on the next call.
    if (cambiosIndiceEventos_ != IxoStringGridEventsData.Cambios()) {
        indiceEventos_ = TIndiceClases(IxoStringGridEventsData);
        cambiosIndiceEventos_ = IxoStringGridEventsData.Cambios();
    }
    return indiceEventos_;
}

QString TAjustes::EventoClase(const QString& tipoEvento)
{
    try {
        return IndiceEventos().Clase(tipoEvento);
    } catch (...) {
        MostrarError(TFTablas::TextoErrorRutina(QStringLiteral("EventoClase")));
        return QString();
    }
}

void TAjustes::FijarEsperando(const TSemanasPendientes& esperando)
{
    // Setting an equal value emits nothing, so a receiver of Cambiado that sets the same value
    // again does not start a loop.
    if (esperando == Esperando)
        return;
    Esperando = esperando;
    AvisarCambio();
}

void TAjustes::AvisarCambio()
{
    Q_EMIT Cambiado();
}
