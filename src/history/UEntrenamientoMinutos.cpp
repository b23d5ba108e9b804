// The Training tab's weekly minutes: each new match of the club's senior
// team adds the minutes its players stood in positions the club's training
// trains, and the weeks a tracked player did not play are filled with zero
// minutes up to the current week (while weeks wait, up to the last week
// done).

#include "UEntrenamiento.h"

#include "UEntrenamientoCalculo.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"
#include "foundation/UTablas.h"
#include "squad/UEquipo.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Columns of the players table read here.
constexpr int kNombre = 1;
constexpr int kPais = 2;
constexpr int kEdad = 4;
constexpr int kPrecioCompra = 28;
constexpr int kPlayerID = 46;

// Set while a match's line-up is added: the views are rebuilt once at its
// end rather than after every stint.
bool gEnLote = false;

// The week the weekly rows are filled in up to: the current one, or while
// weeks wait the last week done. A waiting week's rows, and those of the
// weeks before it that no download saw, are written when that week is
// finished, in the order its download writes them.
QString SemanaHastaRellenar()
{
    const QString actual = TemporadaSemanaOpciones();
    const TSemanasPendientes& esperando = Ajustes().Esperando;
    if (esperando.semanas.isEmpty())
        return actual;
    const QString hecha =
        esperando.terminada.isEmpty() ? SemanaAnterior(esperando.semanas.first()) : esperando.terminada;
    return CompararTemporadaSemana(hecha, actual) < 0 ? hecha : actual;
}

// The keys of a weekly row (player id, code, season-week) and of a tracked
// row (player id, code), blanks between.
QString ClaveSemanal(const TIxoStringGrid& t, int r)
{
    return t.Cells(ColSemanal::PlayerID, r) + QLatin1Char(' ') + t.Cells(ColSemanal::Codigo, r) + QLatin1Char(' ')
           + t.Cells(ColSemanal::Semana, r);
}
QString ClaveSeguido(const TIxoStringGrid& t, int r)
{
    return t.Cells(ColEntrenamiento::PlayerID, r) + QLatin1Char(' ') + t.Cells(ColEntrenamiento::Codigo, r);
}

const QString kSinFilas = QStringLiteral("-");

// A player's level of a trained skill and his age.
struct TNivelEdad {
    QString nivel;
    QString edad;
};

// The level of the skill `elemento` and the age of a player in the players
// document this week's is compared with; nothing when it is not there, or
// does not hold him or a level.
std::optional<TNivelEdad> NivelEdadAnteriores(const QString& idJugador, const QString& elemento)
{
    if (elemento.isEmpty())
        return std::nullopt;
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + RutaEquipo::PlayersOldXml);
        const XmlNode lista =
            documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
        for (int i = 0; i < lista.ChildCount(); ++i)
            if (lista.Child(i).Child(QStringLiteral("PlayerID")).Text() == idJugador) {
                const QString nivel = lista.Child(i).Child(elemento).Text();
                if (nivel.isEmpty())
                    return std::nullopt;
                return TNivelEdad{nivel, lista.Child(i).Child(QStringLiteral("Age")).Text()};
            }
    } catch (const Exception&) {
    }
    return std::nullopt;
}

// How many weekly rows a player has under a training code.
int FilasSemanalesDe(const TIxoStringGrid& semanal, const QString& idJugador, const QString& codigo)
{
    int filas = 0;
    for (int r = 1; r < semanal.RowCount(); ++r)
        if (semanal.Cells(ColSemanal::PlayerID, r) == idJugador && semanal.Cells(ColSemanal::Codigo, r) == codigo)
            ++filas;
    return filas;
}

// The tracked rows (player id, code) that no weekly row of their code
// backs: every way a row begins to be tracked writes its first week too,
// and the weekly table is saved after the tracked one, so such a row is
// one whose weeks a cut save lost (or a weekly table put in place without
// them).
QSet<QString> SeguidosSinSemanas(const TIxoStringGrid& seguidos, const TIxoStringGrid& semanal)
{
    QSet<QString> conSemanas;
    for (int r = 1; r < semanal.RowCount(); ++r)
        if (!semanal.Cells(ColSemanal::PlayerID, r).isEmpty())
            conSemanas.insert(semanal.Cells(ColSemanal::PlayerID, r) + QLatin1Char(' ')
                              + semanal.Cells(ColSemanal::Codigo, r));
    QSet<QString> sin;
    for (int r = 1; r < seguidos.RowCount(); ++r)
        if (!seguidos.Cells(ColEntrenamiento::Codigo, r).isEmpty() && !conSemanas.contains(ClaveSeguido(seguidos, r)))
            sin.insert(ClaveSeguido(seguidos, r));
    return sin;
}

// The key of a table's last row that names a player; "-" for none.
QString FinTabla(const TIxoStringGrid& t, int columnaJugador, QString (*clave)(const TIxoStringGrid&, int))
{
    for (int r = t.RowCount() - 1; r >= 1; --r)
        if (!t.Cells(columnaJugador, r).isEmpty())
            return clave(t, r);
    return kSinFilas;
}

// The row a place names: 0 for "-" (the top, below the header), -1 when no
// row has its key (the user deleted it since).
int FilaDeLugar(const TIxoStringGrid& t, const QString& lugar, QString (*clave)(const TIxoStringGrid&, int))
{
    if (lugar == kSinFilas)
        return 0;
    for (int r = 1; r < t.RowCount() - 1; ++r)
        if (clave(t, r) == lugar)
            return r;
    return -1;
}

// The data rows of a table (1 up to the blank last row) rewritten in the
// order `orden` gives them by their rows before.
void Reordenar(TIxoStringGrid& t, const std::vector<int>& orden)
{
    std::vector<std::vector<QString>> filas;
    filas.reserve(orden.size());
    for (const int r : orden)
        filas.push_back(t.Rows(r));
    for (std::size_t i = 0; i < filas.size(); ++i)
        for (int c = 0; c < t.ColCount(); ++c)
            t.SetCells(c, int(i) + 1, filas[i][std::size_t(c)]);
}

// The rows a club's match counted late appended (the weekly ones from
// `semanalDesde`, the tracked ones from `seguidoDesde`), put where the work
// of its week `semana` ended (`lugar`): its weekly rows of that week under
// its training `codigo` and the rows of the players it began to track go
// there, and the weeks since of such a player go where his rows since
// begin (right after his first row after that place), or right after the
// match's rows when he has none. Other rows (weeks a fill added for other
// players) stay last. A place no row names any longer leaves that table as
// it is. `empezados` are the tracked rows already there that the match
// began all the same (their weeks had been lost): their weeks since go as
// those of a player it began to track.
void ColocarFilasTardias(TIxoStringGrid& semanal, TIxoStringGrid& seguidos, const QString& codigo,
                         const QString& semana, const TLugarEntrenamiento& lugar, int semanalDesde, int seguidoDesde,
                         const QSet<QString>& empezados)
{
    const int finSeguidos = seguidos.RowCount() - 1;
    QSet<QString> nuevos = empezados;
    for (int r = seguidoDesde; r < finSeguidos; ++r)
        nuevos.insert(ClaveSeguido(seguidos, r));
    const int trasSeguido = FilaDeLugar(seguidos, lugar.seguido, ClaveSeguido);
    if (trasSeguido >= 0 && trasSeguido < seguidoDesde && seguidoDesde < finSeguidos) {
        std::vector<int> orden;
        for (int r = 1; r <= trasSeguido; ++r)
            orden.push_back(r);
        for (int r = seguidoDesde; r < finSeguidos; ++r)
            orden.push_back(r);
        for (int r = trasSeguido + 1; r < seguidoDesde; ++r)
            orden.push_back(r);
        Reordenar(seguidos, orden);
    }

    const int fin = semanal.RowCount() - 1;
    const int tras = FilaDeLugar(semanal, lugar.semanal, ClaveSemanal);
    if (tras < 0 || tras >= semanalDesde || semanalDesde >= fin)
        return;
    std::vector<int> delPartido;
    std::vector<int> resto;
    // The weeks since of each player it began to track, in the order they
    // were added.
    std::vector<std::pair<QString, std::vector<int>>> siguientes;
    for (int r = semanalDesde; r < fin; ++r) {
        const QString jugador = semanal.Cells(ColSemanal::PlayerID, r);
        const QString codigoFila = semanal.Cells(ColSemanal::Codigo, r);
        const QString semanaFila = semanal.Cells(ColSemanal::Semana, r);
        if (codigoFila == codigo && semanaFila == semana) {
            delPartido.push_back(r);
        } else if (nuevos.contains(jugador + QLatin1Char(' ') + codigoFila)
                   && CompararTemporadaSemana(semanaFila, semana) > 0) {
            auto suyas = std::find_if(siguientes.begin(), siguientes.end(),
                                      [&](const auto& s) { return s.first == jugador; });
            if (suyas == siguientes.end())
                suyas = siguientes.insert(siguientes.end(), {jugador, {}});
            suyas->second.push_back(r);
        } else {
            resto.push_back(r);
        }
    }
    // The first row since of each of those players.
    QHash<int, const std::vector<int>*> trasFila;
    std::vector<int> orden;
    for (int r = 1; r <= tras; ++r)
        orden.push_back(r);
    orden.insert(orden.end(), delPartido.begin(), delPartido.end());
    for (const auto& [jugador, filas] : siguientes) {
        int primera = -1;
        for (int r = tras + 1; r < semanalDesde && primera < 0; ++r)
            if (semanal.Cells(ColSemanal::PlayerID, r) == jugador)
                primera = r;
        if (primera < 0)
            orden.insert(orden.end(), filas.begin(), filas.end());
        else
            trasFila.insert(primera, &filas);
    }
    for (int r = tras + 1; r < semanalDesde; ++r) {
        orden.push_back(r);
        if (const auto filas = trasFila.constFind(r); filas != trasFila.cend())
            orden.insert(orden.end(), (*filas)->begin(), (*filas)->end());
    }
    orden.insert(orden.end(), resto.begin(), resto.end());
    Reordenar(semanal, orden);
}

} // namespace

std::optional<TLugarEntrenamiento> FinTablasEntrenamiento(const TIxoStringGrid& semanal, const TIxoStringGrid& seguidos)
{
    if (semanal.CargaFallida() || seguidos.CargaFallida())
        return std::nullopt;
    return TLugarEntrenamiento{FinTabla(semanal, ColSemanal::PlayerID, ClaveSemanal),
                               FinTabla(seguidos, ColEntrenamiento::PlayerID, ClaveSeguido)};
}

std::optional<TLugarEntrenamiento> FinTablasEntrenamientoEnArchivos(const QString& carpetaPrograma)
{
    TIxoStringGrid semanal(ColSemanal::Columnas, 2, 0, 1);
    TIxoStringGrid seguidos(ColEntrenamiento::Columnas, 2, 0, 1);
    for (const auto& [tabla, ruta] : {std::pair{&semanal, RutaEntrenamiento::TrainingWeek},
                                      std::pair{&seguidos, RutaEntrenamiento::Training}}) {
        tabla->Encryption = false;
        if (!QFileInfo(carpetaPrograma + ruta).isFile())
            continue;
        try {
            tabla->CargarDimensionado(carpetaPrograma + ruta);
        } catch (...) {
            return std::nullopt;
        }
    }
    return FinTablasEntrenamiento(semanal, seguidos);
}

bool EsLugarSemanal(const QString& texto)
{
    const QStringList partes = texto.split(QLatin1Char(' '));
    int temporada = 0;
    int semana = 0;
    return texto == kSinFilas
           || (partes.size() == 3 && EsIdNumerico(partes[0]) && EsIdNumerico(partes[1])
               && PartirTemporadaSemana(partes[2], temporada, semana));
}

bool EsLugarSeguido(const QString& texto)
{
    const QStringList partes = texto.split(QLatin1Char(' '));
    return texto == kSinFilas || (partes.size() == 2 && EsIdNumerico(partes[0]) && EsIdNumerico(partes[1]));
}

// The stints of a club's match that earn minutes in the club's training:
// nothing when the training or the match's week cannot be told.
TFEntrenamiento::TTramosPartido TFEntrenamiento::TramosPartido(const QString& idPartido, const QString& tipoDado) const
{
    TTramosPartido partido;
    const QString idEquipo = IdEquipo;
    if (!EsIdNumerico(idPartido) || !EsIdNumerico(idEquipo))
        return partido;
    QString tipo = tipoDado;
    if (tipo.isEmpty()) {
        XmlDocument entrenamiento;
        entrenamiento.LoadFromFile(CarpetaPrograma + RutaEntrenamiento::TrainingXml);
        tipo = entrenamiento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("TrainingType")).Text();
    }
    const QString carpeta = CarpetaPrograma + Ruta::Xml + idEquipo;
    const QString alineacion = carpeta + Ruta::CarpetaAlineaciones + idPartido + QLatin1Char('_') + idEquipo + QStringLiteral(".xml");
    QString semana;
    if (QFileInfo::exists(alineacion)) {
        XmlDocument documento;
        documento.LoadFromFile(alineacion);
        const QString fecha = documento.DocumentElement().Child(QStringLiteral("MatchDate")).Text().left(10);
        semana = TemporadaSemanaHattrick(PaisOpciones(), fecha);
    }
    if (tipo.isEmpty() || semana.isEmpty())
        return partido;
    partido.tipo = tipo;
    partido.semana = semana;
    const std::array<QString, 15> roles = CodigosPosicionGrupo(tipo);
    // A player still on the field at the end played to the match's end.
    const int final =
        CalculoEntrenamiento::MinutoFinalPartido(carpeta + Ruta::CarpetaDetalles + idPartido + QStringLiteral(".xml"));
    TIxoStringGrid tramos(5, 1, 0, 0);
    tramos.Encryption = false;
    TFTablas::CargarAlineacionATabla(alineacion, idEquipo, tramos);
    for (int r = 0; r < tramos.RowCount(); ++r) {
        const QString jugador = tramos.Cells(0, r);
        const QString rol = tramos.Cells(1, r);
        if (jugador.isEmpty() || rol.isEmpty())
            continue;
        const auto completo = std::find(roles.begin(), roles.begin() + 13, rol) != roles.begin() + 13;
        const auto parcial = std::find(roles.begin() + 13, roles.end(), rol) != roles.end();
        if (!completo && !parcial)
            continue;
        const int entrada = EnteroDeTexto(tramos.Cells(3, r), 0);
        const QString salida = tramos.Cells(4, r);
        const int minutos = salida == TFTablas::MinutoAbierto
                                ? CalculoEntrenamiento::MinutosHastaElFinal(entrada, final)
                                : CalculoEntrenamiento::MinutosTramo(entrada, EnteroDeTexto(salida, 0));
        partido.tramos.push_back({jugador, completo, minutos});
    }
    return partido;
}

QString TFEntrenamiento::TTramosPartido::Fila(const QString& jugador) const
{
    return jugador + QLatin1Char('\t') + CalculoEntrenamiento::CodigoDeTipo(tipo) + QLatin1Char('\t') + semana;
}

void TFEntrenamiento::EntrenamientoSemana(const QString& idPartido, const QSet<QString>& filasFijas,
                                          const QString& tipo, const std::optional<TLugarEntrenamiento>& lugar)
{
    if (EsPrimeraEjecucion)
        return;
    try {
        const TTramosPartido partido = TramosPartido(idPartido, tipo);
        TAplazarGuardado aplazar(*this);
        gEnLote = true;
        bool anadido = false;
        const int seguidos = Entrenados().RowCount();
        const int semanales = Semanal().RowCount();
        const QSet<QString> sinSemanas = SeguidosSinSemanas(Entrenados(), Semanal());
        for (const TTramo& tramo : partido.tramos) {
            if (filasFijas.contains(partido.Fila(tramo.jugador)))
                continue;
            SumarMinutosEntrenamiento(partido.tipo, tramo.completo, tramo.jugador, tramo.minutos, partido.semana);
            anadido = true;
        }
        // The tracked rows without weeks that the match's minutes reached
        // begin with it, as the rows it added do.
        QSet<QString> empezados = sinSemanas;
        empezados.subtract(SeguidosSinSemanas(Entrenados(), Semanal()));
        // A match counted late, in a training the chooser does not show:
        // the weekly list of a player it starts to track reaches, from the
        // match's week, the last week done before this download (the
        // current week when not told), as it would have had the match been
        // counted in its week.
        if (!tipo.isEmpty()) {
            const QString hasta = lugar ? lugar->hasta : QString();
            for (int r = 1; r < Entrenados().RowCount() - 1; ++r)
                if (r >= seguidos - 1 || empezados.contains(ClaveSeguido(Entrenados(), r)))
                    LlenarSemanasDesde(Entrenados().Cells(ColEntrenamiento::PlayerID, r),
                                       Entrenados().Cells(ColEntrenamiento::Codigo, r), hasta);
        }
        if (!tipo.isEmpty() && lugar && anadido)
            ColocarFilasTardias(Semanal(), Entrenados(), CalculoEntrenamiento::CodigoDeTipo(partido.tipo),
                                partido.semana, *lugar, semanales - 1, seguidos - 1, empezados);
        gEnLote = false;
        if (anadido) {
            GuardarDatos();
            ComboBoxEntrenamientoChange(this);
        }
    } catch (const Exception&) {
        gEnLote = false;
    }
}

QStringList TFEntrenamiento::FilasPartido(const QString& idPartido, const QString& tipo) const
{
    QStringList filas;
    if (EsPrimeraEjecucion)
        return filas;
    try {
        const TTramosPartido partido = TramosPartido(idPartido, tipo);
        for (const TTramo& tramo : partido.tramos)
            if (!filas.contains(partido.Fila(tramo.jugador)))
                filas.append(partido.Fila(tramo.jugador));
    } catch (const Exception&) {
    }
    return filas;
}

void TFEntrenamiento::SumarMinutosEntrenamiento(const QString& tipo, bool completo, const QString& idJugador,
                                                int minutos, const QString& semana)
{
    try {
        const QString codigo = CalculoEntrenamiento::CodigoDeTipo(tipo);
        if (codigo.isEmpty())
            return;
        TIxoStringGrid& t = Semanal();
        const auto seguido = [&] {
            const TIxoStringGrid& e = Entrenados();
            for (int r = 1; r < e.RowCount(); ++r)
                if (e.Cells(ColEntrenamiento::PlayerID, r) == idJugador && e.Cells(ColEntrenamiento::Codigo, r) == codigo)
                    return true;
            return false;
        };
        // His weeks under the code are there but his tracked row is not (it
        // was lost: the table deleted, or put back from an older copy): he
        // is tracked again first, his weeks up to this one filled, as they
        // were before this week's matches while his row was there.
        if (!seguido() && FilasSemanalesDe(t, idJugador, codigo) > 0)
            NuevoJugadorEntrenamiento(idJugador, codigo, semana, true);
        int fila = t.RowCount() - 1;
        for (int r = 1; r < t.RowCount(); ++r)
            if (t.Cells(ColSemanal::PlayerID, r) == idJugador && t.Cells(ColSemanal::Codigo, r) == codigo
                && t.Cells(ColSemanal::Semana, r) == semana) {
                fila = r;
                break;
            }
        const CalculoEntrenamiento::MinutosSemana nuevos = CalculoEntrenamiento::SumarMinutos(
            t.Cells(ColSemanal::Completos, fila), t.Cells(ColSemanal::Parciales, fila), minutos, completo);
        t.SetCells(ColSemanal::Completos, fila, nuevos.completos);
        t.SetCells(ColSemanal::Parciales, fila, nuevos.parciales);
        if (fila == t.RowCount() - 1) {
            t.SetCells(ColSemanal::PlayerID, fila, idJugador);
            t.SetCells(ColSemanal::Codigo, fila, codigo);
            t.SetCells(ColSemanal::Semana, fila, semana);
            t.SetCells(ColSemanal::Marca, fila, TextoIdioma(QStringLiteral("General"), QStringLiteral("NO"), QStringLiteral("NO")));
            t.SetRowCount(t.RowCount() + 1);
            if (!seguido())
                NuevoJugadorEntrenamiento(idJugador, codigo, semana);
            else if (FilasSemanalesDe(t, idJugador, codigo) == 1)
                // Tracked, but this is his first week under the code (a
                // save cut between the two tables lost his weeks): his
                // weeks are filled as a new player's are.
                LlenarEntrenamientoSemana();
        }
        if (!gEnLote) {
            GuardarDatos();
            ComboBoxEntrenamientoChange(this);
        }
    } catch (const Exception&) {
        // This stint is left out; the next ones are added.
    }
}

void TFEntrenamiento::NuevoJugadorEntrenamiento(const QString& idJugador, const QString& codigo, const QString& semana,
                                                bool retomado)
{
    const TIxoStringGrid* jugadores = TablaJugadoresEquipo();
    if (!jugadores)
        return;
    int fila = -1;
    for (int r = 1; r < jugadores->RowCount(); ++r)
        if (jugadores->Cells(kPlayerID, r) == idJugador) {
            fila = r;
            break;
        }
    if (fila < 0 || jugadores->Cells(kNombre, fila).isEmpty())
        return;
    TIxoStringGrid& t = Entrenados();
    const int nueva = t.RowCount() - 1;
    t.SetCells(ColEntrenamiento::Codigo, nueva, codigo);
    t.SetCells(ColEntrenamiento::Nombre, nueva, NombreTipoEntrenamiento(codigo));
    t.SetCells(ColEntrenamiento::PlayerID, nueva, idJugador);
    t.SetCells(ColEntrenamiento::Jugador, nueva, jugadores->Cells(kNombre, fila));
    t.SetCells(ColEntrenamiento::Pais, nueva, jugadores->Cells(kPais, fila));
    t.SetCells(ColEntrenamiento::Edad, nueva, jugadores->Cells(kEdad, fila));
    const int columna = CalculoEntrenamiento::ColumnaHabilidad(codigo);
    const QString nivel = columna >= 0 ? CalculoEntrenamiento::NivelDeCelda(jugadores->Cells(columna, fila)) : QString();
    // A player tracked again starts from what he had before this week's
    // players document, as his lost row held it, so that the week's
    // level-up is found against it.
    const std::optional<TNivelEdad> antes =
        retomado ? NivelEdadAnteriores(idJugador, CalculoEntrenamiento::ElementoHabilidad(codigo)) : std::nullopt;
    if (antes) {
        t.SetCells(ColEntrenamiento::Nivel, nueva, antes->nivel);
        t.SetCells(ColEntrenamiento::Edad, nueva, antes->edad);
    } else if (columna >= 0) {
        t.SetCells(ColEntrenamiento::Nivel, nueva, nivel);
    }
    t.SetCells(ColEntrenamiento::SemanaInicio, nueva, semana);
    t.SetCells(ColEntrenamiento::PrecioCompra, nueva, jugadores->Cells(kPrecioCompra, fila));
    t.SetCells(ColEntrenamiento::NivelInicial, nueva, t.Cells(ColEntrenamiento::Nivel, nueva));
    t.SetRowCount(t.RowCount() + 1);
    if (antes) {
        try {
            AnotarSubida(nueva, nivel);
        } catch (const Exception&) {
            // A level that is no number: no level-up is found.
        }
        t.SetCells(ColEntrenamiento::Edad, nueva, jugadores->Cells(kEdad, fila));
    }
    LlenarEntrenamientoSemana();
    if (antes)
        MarcarSemanaSubidas();
}

void TFEntrenamiento::LlenarEntrenamientoSemana()
{
    const TIxoStringGrid& e = Entrenados();
    for (int r = 1; r < e.RowCount(); ++r) {
        if (e.Cells(ColEntrenamiento::Codigo, r).isEmpty() || !e.Cells(ColEntrenamiento::PrecioVenta, r).isEmpty())
            continue;
        // The player's newest week in the chosen training, as the top row
        // of his weekly list.
        const QString id = e.Cells(ColEntrenamiento::PlayerID, r);
        QString ultima;
        for (const int fila : FilasSemanales(id)) {
            const QString semana = Semanal().Cells(ColSemanal::Semana, fila);
            if (ultima.isEmpty() || CompararTemporadaSemana(semana, ultima) > 0)
                ultima = semana;
        }
        if (!ultima.isEmpty())
            CompletarTemporadaSemanaEntrenamientoSemanal(id, e.Cells(ColEntrenamiento::Codigo, r), ultima);
    }
    GuardarDatos();
}

void TFEntrenamiento::LlenarSemanasDesde(const QString& idJugador, const QString& codigo, const QString& hasta)
{
    if (idJugador.isEmpty() || codigo.isEmpty())
        return;
    const TIxoStringGrid& t = Semanal();
    QString ultima;
    for (int r = 1; r < t.RowCount(); ++r)
        if (t.Cells(ColSemanal::PlayerID, r) == idJugador && t.Cells(ColSemanal::Codigo, r) == codigo
            && (ultima.isEmpty() || CompararTemporadaSemana(t.Cells(ColSemanal::Semana, r), ultima) > 0))
            ultima = t.Cells(ColSemanal::Semana, r);
    if (!ultima.isEmpty())
        CompletarTemporadaSemanaEntrenamientoSemanal(idJugador, codigo, ultima, hasta);
}

void TFEntrenamiento::CompletarTemporadaSemanaEntrenamientoSemanal(const QString& idJugador, const QString& codigo,
                                                                   const QString& ultimaSemana, const QString& hasta)
{
    TIxoStringGrid& t = Semanal();
    const QString no = TextoIdioma(QStringLiteral("General"), QStringLiteral("NO"), QStringLiteral("NO"));
    const QString cero = QStringLiteral(" 0");
    const QString tope = SemanaHastaRellenar();
    const QString fin = hasta.isEmpty() || CompararTemporadaSemana(hasta, tope) > 0 ? tope : hasta;
    for (const QString& semana : CalculoEntrenamiento::SemanasPendientes(ultimaSemana, fin)) {
        const int fila = t.RowCount() - 1;
        t.SetCells(ColSemanal::PlayerID, fila, idJugador);
        t.SetCells(ColSemanal::Codigo, fila, codigo);
        t.SetCells(ColSemanal::Semana, fila, semana);
        t.SetCells(ColSemanal::Completos, fila, cero);
        t.SetCells(ColSemanal::Parciales, fila, cero);
        t.SetCells(ColSemanal::Marca, fila, no);
        t.SetRowCount(t.RowCount() + 1);
    }
}
