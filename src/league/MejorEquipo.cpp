/*
 * Picks the best players of a league series, for one round or a whole season, out of the saved
 * line-ups of its matches. A fixtures document supplies the matches, LeerLado turns the line-up of
 * each side into flat entries, and CandidatosMejor filters those by position group and sorts them
 * by stars. The round's pick takes the top entries of a group; the season's pick also weighs how
 * often a player reached the same stars and avoids showing him twice. For the season the panel
 * layout has to be computed first, because slot visibility decides who counts as shown. Stars
 * travel as padded text and become numbers only where they are compared or added.
 */
#include "MejorEquipo.h"

#include "foundation/PartidosGuardados.h"
#include "foundation/TemporadaDocumento.h"
#include "foundation/UGlobal.h"
#include "league/ClasificacionLiga.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <functional>

namespace {


// A group owns a run of consecutive slots: DC, with primero HDC1 and cantidad 3, covers HDC1 to
// HDC1 + 2. Code that walks a group relies on the slot constants staying adjacent.
struct TGrupoDatos {
    TGrupoMejor grupo;
    const char* nombre;
    int primero;
    int cantidad;
};
// Datos indexes this table with the enumerator's value, so the rows must stay in the order of
// TGrupoMejor.
constexpr TGrupoDatos kGrupos[] = {
    {TGrupoMejor::Portero, "Portero", HPortero, 1}, {TGrupoMejor::DC, "DC", HDC1, 3},
    {TGrupoMejor::DL, "DL", HDL1, 2},               {TGrupoMejor::Inner, "Inner", HInner1, 3},
    {TGrupoMejor::Extremo, "Extremo", HExtremo1, 2}, {TGrupoMejor::Delantero, "Delantero", HDelantero1, 3},
};

const TGrupoDatos& Datos(TGrupoMejor grupo)
{
    return kGrupos[int(grupo)];
}

bool EnLista(const QString& texto, std::initializer_list<const char*> lista)
{
    for (const char* t : lista)
        if (texto == QLatin1String(t))
            return true;
    return false;
}

// The blanks are removed first because entries carry the padded form made by EstrellasOrdenables,
// such as " 7.5".
double Estrellas(const QString& texto)
{
    return DecimalDeTexto(ComprobarDecimal(BorrarEspacios(texto)), 0);
}

TEntradaMejor Entrada(const TAlineacionGuardada& alineacion, const TJugadorGuardado& j)
{
    TEntradaMejor e;
    e.Equipo = alineacion.Equipo;
    // The parts of the name are joined only when the line-up has no full name.
    e.Nombre = j.Nombre.isEmpty() ? j.NombrePila + QLatin1Char(' ') + j.Apellido : j.Nombre;
    e.Estrellas = EstrellasOrdenables(j.Estrellas);
    e.Rol = j.Rol;
    e.Comportamiento = j.Comportamiento;
    e.Id = j.Id;
    return e;
}

// Reads one side's line-up into the entries. Round: a player also listed as
// replaced is left out. A damaged document or one with a field role given
// twice is named in the problems and adds nothing.
void LeerLado(const TPartidoMejor& partido, const QString& lado, bool ronda,
              TLadoMejor& resultado, std::vector<TEntradaMejor>& entradas, QStringList& problemas)
{
    const QString ruta = ArchivoAlineacionMejor(partido, lado);
    if (ruta.isEmpty())
        return;
    // Set before the line-up is read, so a damaged file still counts as found; Problema then tells
    // it apart from a side that was read.
    resultado.Encontrado = true;
    const PAlineacion alineacion = TPartidosGuardados::Instancia().AlineacionDeArchivo(ruta);
    if (!alineacion || alineacion->Ilegible) {
        resultado.Problema = QStringLiteral("unreadable");
        problemas << QFileInfo(ruta).fileName();
        return;
    }
    const QString duplicado = alineacion->RolCampoRepetido();
    if (!duplicado.isEmpty()) {
        resultado.Problema = QStringLiteral("RoleID ") + duplicado;
        problemas << QFileInfo(ruta).fileName();
        return;
    }
    // The replaced ids are collected in a pass of their own, because a player's field entry may
    // stand before the entry with role 19, 20 or 21 that marks him as replaced.
    QSet<QString> reemplazados;
    if (ronda)
        for (const TJugadorGuardado& j : alineacion->Jugadores)
            if (EnLista(j.Rol, {"19", "20", "21"}))
                reemplazados.insert(j.Id);
    for (const TJugadorGuardado& j : alineacion->Jugadores) {
        // Bench and other non-field roles add neither an entry nor stars, so Suma covers just the
        // entries this side contributes. For a season the set is empty and replaced players keep
        // their field entries.
        if (!EsRolDeCampo(j.Rol) || reemplazados.contains(j.Id))
            continue;
        entradas.push_back(Entrada(*alineacion, j));
        resultado.Suma += Estrellas(j.Estrellas);
    }
}

THuecoMejor Hueco(const TEntradaMejor& e, int veces)
{
    THuecoMejor h;
    h.Equipo = e.Equipo;
    h.Nombre = e.Nombre;
    h.Estrellas = e.Estrellas;
    h.Veces = veces;
    h.Id = e.Id;
    return h;
}

} // namespace

// Numbers the slot within its group, from 1: HDL1 + 1 gives "DL2". The goalkeeper's group has one
// slot and so no number. A slot outside the groups gives an empty text.
QString NombreHueco(int hueco)
{
    for (const TGrupoDatos& g : kGrupos)
        if (hueco >= g.primero && hueco < g.primero + g.cantidad)
            return g.cantidad == 1 ? QLatin1String(g.nombre)
                                   : QLatin1String(g.nombre) + QString::number(hueco - g.primero + 1);
    return QString();
}

QString NombreGrupo(TGrupoMejor grupo)
{
    return QLatin1String(Datos(grupo).nombre);
}

TRangoHuecos HuecosDeGrupo(TGrupoMejor grupo)
{
    return {Datos(grupo).primero, Datos(grupo).cantidad};
}

// Behaviours 5, 6 and 7 move a player to the forwards, the inner midfielders and the central
// defenders, whatever his role: role 10 with behaviour 7 is a DC candidate and no forward. Roles
// from 100 up are matched without looking at the behaviour.
bool EnGrupo(const QString& rol, const QString& comportamiento, TGrupoMejor grupo)
{
    // Behaviours 0 to 4 (and an empty one): the player stays in his role's group.
    const bool bajo = comportamiento < QLatin1String("5");
    switch (grupo) {
    case TGrupoMejor::Portero:
        return EnLista(rol, {"1", "100"});
    case TGrupoMejor::DC:
        return comportamiento == QLatin1String("7") || (EnLista(rol, {"3", "4"}) && bajo)
               || EnLista(rol, {"102", "103", "104"});
    case TGrupoMejor::DL:
        return (EnLista(rol, {"2", "5"}) && bajo) || EnLista(rol, {"101", "105"});
    case TGrupoMejor::Inner:
        return comportamiento == QLatin1String("6") || (EnLista(rol, {"7", "8"}) && bajo)
               || EnLista(rol, {"107", "108", "109"});
    case TGrupoMejor::Extremo:
        return (EnLista(rol, {"6", "9"}) && bajo) || EnLista(rol, {"106", "110"});
    case TGrupoMejor::Delantero:
        return comportamiento == QLatin1String("5") || (EnLista(rol, {"10", "11"}) && bajo)
               || EnLista(rol, {"111", "112", "113"});
    }
    return false;
}

// The fallback 999 lies outside both ranges, so a role that is not a number is no field role.
bool EsRolDeCampo(const QString& rol)
{
    const int n = EnteroDeTexto(rol, 999);
    return (n >= 0 && n < 12) || (n >= 100 && n <= 113);
}

// Puts a blank before stars with one digit ahead of the point, so that they also sort correctly as
// text: " 7.5" comes before "10.5", while "7.5" would come after it. An empty text stays empty.
QString EstrellasOrdenables(const QString& estrellas)
{
    if (estrellas.size() == 1 || (estrellas.size() > 1 && estrellas[1] == QLatin1Char('.')))
        return QLatin1Char(' ') + estrellas;
    return estrellas;
}

// The position in this list is the formation number that OpcionesCentrales, OpcionesInteriores and
// DisposicionPaneles work with, so reordering it means changing their cases too.
// DisposicionPaneles reads the digits at characters 0, 2 and 4, which requires one-digit counts.
const QStringList& FormacionesMejor()
{
    static const QStringList formaciones = {QStringLiteral("4-4-2"), QStringLiteral("3-5-2"), QStringLiteral("3-4-3"),
                                            QStringLiteral("4-5-1"), QStringLiteral("4-3-3"), QStringLiteral("5-3-2"),
                                            QStringLiteral("5-4-1")};
    return formaciones;
}

// The choices keep the defenders left for the sides between 0 and 2, as there are two side slots:
// three defenders allow 1, 2 or 3 in the centre, four allow 2 or 3, and five need 3.
QStringList OpcionesCentrales(int formacion)
{
    switch (formacion) {
    case 1:
    case 2:
        return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    case 5:
    case 6:
        return {QStringLiteral("3")};
    default:
        return {QStringLiteral("2"), QStringLiteral("3")};
    }
}

// The same rule for the midfield: five midfielders need 3 inner ones, three allow 1 to 3, and four
// allow 2 or 3, so that no more than two go to the wings.
QStringList OpcionesInteriores(int formacion)
{
    switch (formacion) {
    case 1:
    case 3:
        return {QStringLiteral("3")};
    case 4:
    case 5:
        return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    default:
        return {QStringLiteral("2"), QStringLiteral("3")};
    }
}

// Splits the formation's counts between the centre and the sides. For formation 0, "4-4-2", with 2
// central defenders and 2 inner midfielders, the sides get 4 - 2 = 2 defenders and 4 - 2 = 2
// wingers, and two forwards show at 443 and 651. A formation number out of range is clamped to the
// nearest valid one.
TDisposicionMejor DisposicionPaneles(int formacion, int centrales, int interiores)
{
    const QStringList& formaciones = FormacionesMejor();
    const QString f = formaciones.value(std::clamp(formacion, 0, int(formaciones.size()) - 1));
    const int defensas = f[0].digitValue();
    const int medios = f[2].digitValue();
    const int delanteros = f[4].digitValue();

    TDisposicionMejor d;
    d[HPortero] = {true, 547, 17};
    // A line of up to three panels in the middle of the pitch.
    const auto linea = [&d](int primero, int cuantos, int top) {
        static const int lefts[3][3] = {{547, 0, 0}, {443, 651, 0}, {395, 547, 699}};
        // At least one panel of a central line is always visible; TotalEstrellas counts the first
        // slot of these lines on the same terms. Hidden panels still get a position, 395 + 152 *
        // i.
        const int n = std::clamp(cuantos, 1, 3);
        for (int i = 0; i < 3; ++i)
            d[size_t(primero + i)] = {i < n, i < n ? lefts[n - 1][i] : 395 + 152 * i, top};
    };
    // The two panels at the sides of a line.
    const auto bandas = [&d](int primero, int cuantos, int top) {
        d[size_t(primero)] = {cuantos >= 1, 243, top};
        d[size_t(primero + 1)] = {cuantos >= 2, 851, top};
    };
    linea(HDC1, centrales, 73);
    bandas(HDL1, defensas - centrales, 73);
    linea(HInner1, interiores, 129);
    bandas(HExtremo1, medios - interiores, 129);
    linea(HDelantero1, delanteros, 185);
    return d;
}

// The result points into `entradas`, which must outlive it and must not grow meanwhile. The stable
// sort leaves equal stars in the order the entries were read, so ties resolve the same way on each
// run.
std::vector<const TEntradaMejor*> CandidatosMejor(const std::vector<TEntradaMejor>& entradas, TGrupoMejor grupo)
{
    std::vector<const TEntradaMejor*> lista;
    for (const TEntradaMejor& e : entradas)
        if (EnGrupo(e.Rol, e.Comportamiento, grupo))
            lista.push_back(&e);
    std::stable_sort(lista.begin(), lista.end(), [](const TEntradaMejor* a, const TEntradaMejor* b) {
        return Estrellas(a->Estrellas) > Estrellas(b->Estrellas);
    });
    return lista;
}

// Fills the whole run of the group's slots, visible or not, and empties those left without a
// candidate, so calling it again over an earlier team leaves no old player behind. Veces is 0
// because a round has no count.
void ElegirGrupoRonda(const std::vector<TEntradaMejor>& entradas, TGrupoMejor grupo, TEquipoMejor& equipo)
{
    const auto candidatos = CandidatosMejor(entradas, grupo);
    const TRangoHuecos r = HuecosDeGrupo(grupo);
    for (int j = 0; j < r.Cantidad; ++j)
        equipo[size_t(r.Primero + j)] = j < int(candidatos.size()) ? Hueco(*candidatos[size_t(j)], 0) : THuecoMejor{};
}

TEquipoMejor ElegirMejoresRonda(const std::vector<TEntradaMejor>& entradas)
{
    TEquipoMejor equipo;
    for (TGrupoMejor grupo : GruposMejor)
        ElegirGrupoRonda(entradas, grupo, equipo);
    return equipo;
}

// Takes one player out of `candidatos`, which must be sorted by falling stars, and leaves the rest
// for the group's next slot. With A, B and B tied at 8 stars, B wins with a count of 2 and A
// follows in the next call.
THuecoMejor ElegirHuecoTemporada(std::vector<const TEntradaMejor*>& candidatos,
                                 const std::function<bool(const QString&)>& repetido)
{
    // Picks until a player is found or no candidate is left.
    while (!candidatos.empty()) {
        // The front holds the best stars left, since the list stays in falling order through the
        // passes.
        const double mejor = Estrellas(candidatos.front()->Estrellas);
        // The players tied at the best stars, each with his count, in the
        // order met; players already shown drop out.
        std::vector<std::pair<const TEntradaMejor*, int>> empatados;
        // Lower entries are copied in their old order, which keeps the list sorted. Tied entries
        // without an id or already shown are not copied, so each pass that finds no player still
        // shortens the list and the loop ends.
        std::vector<const TEntradaMejor*> restantes;
        for (const TEntradaMejor* c : candidatos) {
            if (Estrellas(c->Estrellas) != mejor) {
                restantes.push_back(c);
                continue;
            }
            if (c->Id.isEmpty() || repetido(c->Id))
                continue;
            auto it = std::find_if(empatados.begin(), empatados.end(),
                                   [c](const auto& e) { return e.first->Id == c->Id; });
            if (it == empatados.end())
                empatados.emplace_back(c, 1);
            else
                ++it->second;
            restantes.push_back(c);
        }
        candidatos = std::move(restantes);
        if (empatados.empty())
            continue;
        // Most entries at those stars first; equal counts in the order met.
        std::stable_sort(empatados.begin(), empatados.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        const auto primero = empatados.front();
        const QString id = primero.first->Id;
        const THuecoMejor hueco = Hueco(*primero.first, primero.second);
        // Removes all of the chosen player's entries, those with lower stars as well, so he cannot
        // fill a second slot of this group.
        candidatos.erase(std::remove_if(candidatos.begin(), candidatos.end(),
                                        [&id](const TEntradaMejor* c) { return c->Id == id; }),
                         candidatos.end());
        return hueco;
    }
    return {};
}

// Earlier groups in GruposMejor have first claim on a player who qualifies for several of them
// over the season.
TEquipoMejor ElegirMejoresTemporada(const std::vector<TEntradaMejor>& entradas, const TDisposicionMejor& paneles)
{
    TEquipoMejor equipo;
    // Players shown in a visible slot so far.
    QSet<QString> mostrados;
    const auto repetido = [&mostrados](const QString& id) { return mostrados.contains(id); };
    for (TGrupoMejor grupo : GruposMejor) {
        auto candidatos = CandidatosMejor(entradas, grupo);
        const TRangoHuecos r = HuecosDeGrupo(grupo);
        for (int hueco = r.Primero; hueco < r.Primero + r.Cantidad; ++hueco) {
            equipo[size_t(hueco)] = ElegirHuecoTemporada(candidatos, repetido);
            // A player in a hidden slot is not marked, so a later group can still show him. Within
            // his own group he is already gone from the candidates, which means a hidden slot uses
            // him up there.
            if (paneles[size_t(hueco)].Visible && !equipo[size_t(hueco)].Id.isEmpty())
                mostrados.insert(equipo[size_t(hueco)].Id);
        }
    }
    return equipo;
}

double TotalEstrellas(const TEquipoMejor& equipo, const TDisposicionMejor& paneles)
{
    double total = 0;
    for (int h = 0; h < NumeroHuecosMejor; ++h) {
        // These four slots are the ones DisposicionPaneles makes visible in every layout; the
        // others count only while their panel shows.
        const bool siempre = h == HPortero || h == HDC1 || h == HInner1 || h == HDelantero1;
        if (siempre || paneles[size_t(h)].Visible)
            total += Estrellas(equipo[size_t(h)].Estrellas);
    }
    return total;
}

// Finds the fixtures and details of a season: the current pair, or the archived pair whose
// fixtures name begins with the season's number. Both paths come back empty when neither serves.
TDocumentosMejor DocumentosMejor(const QString& carpetaPrograma, const QString& temporada,
                                 const QString& temporadaHoy, const QString& semanaHoy)
{
    const int numero = TemporadaDeTexto(temporada);
    TDocumentosMejor archivo;
    const QDir series(carpetaPrograma + Ruta::XmlSeries);
    if (numero >= 0 && series.exists()) {
        // Older builds named a season with a leading zero ("084  -  ..."):
        // the archive named with the plain number wins, else the newest.
        const QString llano = QString::number(numero);
        bool esLlano = false;
        QDateTime fecha;
        for (const QFileInfo& info : series.entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
            const QString nombre = info.fileName();
            const qsizetype fixtures = nombre.indexOf(QLatin1String("Fixtures"));
            const QString prefijo = nombre.section(QLatin1Char(' '), 0, 0);
            // Comparing numbers rather than texts lets "084" and "84" name the same season.
            if (fixtures < 0 || TemporadaDeTexto(prefijo) != numero)
                continue;
            const bool llanoEste = prefijo == llano;
            const QDateTime fechaEste = info.lastModified();
            // Keeps the archive already found when it alone has the plain name, or when both are
            // of the same kind and this one is not newer. With equal times the first by name
            // stays.
            if (!archivo.Fixtures.isEmpty() && (esLlano > llanoEste || (esLlano == llanoEste && fechaEste <= fecha)))
                continue;
            archivo.Fixtures = series.filePath(nombre);
            // The details share the name up to "Fixtures": "84  -  AFixtures.xml" pairs with "84
            // -  A.xml". The existence of that file is not checked here.
            archivo.Detalles = series.filePath(nombre.left(fixtures) + QStringLiteral(".xml"));
            esLlano = llanoEste;
            fecha = fechaEste;
        }
    }
    // The season the current fixtures document names is the current pair,
    // whatever day the calendar gives (the documents may be of another
    // day); in the last week, whose documents already serve the next
    // season, its archive when there is one.
    int actual = -2;
    // When the document cannot be read, `actual` stays negative and the choice below falls back on
    // the season and week passed in.
    try {
        actual = TemporadaDeTexto(LeerCalendarioSerie(carpetaPrograma + Ruta::LeagueFixtures).Season);
    } catch (...) {
    }
    const bool ultimaSemana = semanaHoy == QLatin1String("16");
    const bool esActual = actual >= 0 ? numero == actual && !(ultimaSemana && !archivo.Fixtures.isEmpty())
                                      : numero == EnteroDeTexto(temporadaHoy, -2) && !ultimaSemana;
    if (numero >= 0 && esActual)
        return {carpetaPrograma + Ruta::LeagueFixtures, carpetaPrograma + Ruta::LeagueDetails};
    return archivo;
}

// A failed read of the current fixtures only loses that season; the archived ones are still
// listed.
QStringList TemporadasMejor(const QString& carpetaPrograma)
{
    QList<int> numeros;
    try {
        XmlDocument fixtures;
        fixtures.LoadFromFile(carpetaPrograma + Ruta::LeagueFixtures);
        const int hoy = TemporadaDeTexto(fixtures.DocumentElement().Child(QStringLiteral("Season")).Text());
        if (hoy >= 0)
            numeros << hoy;
    } catch (...) {
    }
    const QDir series(carpetaPrograma + Ruta::XmlSeries);
    // Checking the number against the list merges the several files of a season, and its plain and
    // zero-led names, into one item.
    for (const QString& nombre : series.entryList(QDir::Files))
        if (const int n = TemporadaDeTexto(nombre.section(QLatin1Char(' '), 0, 0)); n >= 0 && !numeros.contains(n))
            numeros << n;
    // Sorted as numbers before they become text, since as text "100" would come before "84".
    std::sort(numeros.begin(), numeros.end());
    QStringList textos;
    for (int n : numeros)
        textos << RellenarCeros(QString::number(n), 2);
    return textos;
}

// One home result is enough for its round to count, even if the round is unfinished: the match at
// index 9 gives 9 / 4 + 1 = round 3. An unreadable document gives 0.
int UltimaRondaJugada(const QString& fixtures)
{
    int ultima = 0;
    try {
        const CalendarioSerie calendario = LeerCalendarioSerie(fixtures);
        for (size_t i = 0; i < calendario.Partidos.size(); ++i)
            if (!calendario.Partidos[i].HomeGoals.isEmpty())
                ultima = std::max(ultima, int(i / 4) + 1);
    } catch (...) {
    }
    return std::min(ultima, 14);
}

// Weeks 3 to 15 give the round before their number: week 3 gives x = 1 and round 2, week 15 gives
// round 14. Other weeks give round 1, as does a text that is no number, through the fallback 1.
int RondaPorDefecto(const QString& semanaHoy)
{
    const int x = EnteroDeTexto(semanaHoy, 1) - 2;
    return x > 13 || x < 1 ? 1 : x + 1;
}

// Limits the week's round to what has been played: week 10 suggests round 9, but with round 7 the
// last one played the result is 7.
int RondaInicialMejor(const QString& semanaHoy, int ultimaJugada)
{
    if (ultimaJugada < 1)
        return 1;
    return std::min(RondaPorDefecto(semanaHoy), ultimaJugada);
}

// A side's line-up may be stored in the folder of either team of the match, so both are tried, the
// home team's first. The ids become parts of the path and must be numeric; fixtures the program
// wrote itself have none and so find nothing.
QString ArchivoAlineacionMejor(const TPartidoMejor& partido, const QString& lado)
{
    if (!EsIdNumerico(partido.Id) || !EsIdNumerico(lado))
        return QString();
    for (const QString& carpeta : {partido.Local, partido.Visitante}) {
        if (!EsIdNumerico(carpeta))
            continue;
        const QString ruta = RutaPartidoGuardado::Alineacion(carpeta, partido.Id, lado);
        if (QFile::exists(ruta))
            return ruta;
    }
    return QString();
}

namespace {

TPartidoMejor PartidoMejor(const PartidoSerie& m)
{
    TPartidoMejor p;
    p.Id = m.MatchID;
    p.Local = m.HomeTeamID;
    p.NombreLocal = m.HomeTeamName;
    p.Visitante = m.AwayTeamID;
    p.NombreVisitante = m.AwayTeamName;
    p.GolesLocal = m.HomeGoals;
    p.GolesVisitante = m.AwayGoals;
    p.Fecha = m.MatchDate;
    return p;
}

} // namespace

// Reads the four matches of a round and their line-ups; Lados gets one pair per match, in step
// with Partidos.
TRondaMejor LeerRondaMejor(const QString& fixtures, int ronda)
{
    TRondaMejor r;
    if (fixtures.isEmpty())
        return r;
    // Tells only that a path was given; a document that then fails to read leaves the matches
    // empty.
    r.HayDocumento = true;
    try {
        const CalendarioSerie calendario = LeerCalendarioSerie(fixtures);
        // Relies on four matches per round in round order: round 3 starts at index 8. The loop's
        // second limit copes with a document that ends early.
        const size_t primero = size_t(4 * (std::clamp(ronda, 1, 14) - 1));
        for (size_t i = primero; i < primero + 4 && i < calendario.Partidos.size(); ++i)
            r.Partidos.push_back(PartidoMejor(calendario.Partidos[i]));
        if (!r.Partidos.empty())
            r.Fecha = r.Partidos.front().Fecha;
    } catch (...) {
    }
    for (const TPartidoMejor& p : r.Partidos) {
        std::array<TLadoMejor, 2> lados;
        LeerLado(p, p.Local, true, lados[0], r.Entradas, r.Problemas);
        LeerLado(p, p.Visitante, true, lados[1], r.Entradas, r.Problemas);
        r.Encontradas += int(lados[0].Encontrado) + int(lados[1].Encontrado);
        r.Lados.push_back(lados);
    }
    return r;
}

// Calculada stays false on each early return, so the caller can tell a season without figures from
// one whose line-ups were merely not found. Teams and points already read are kept in that case.
TTemporadaMejor LeerTemporadaMejor(const QString& fixtures, const QString& detalles)
{
    TTemporadaMejor t;
    try {
        const DetallesSerie serie = LeerDetallesSerie(detalles);
        t.Serie = serie.LeagueLevelUnitName;
        for (size_t i = 0; i < 8 && i < serie.Equipos.size(); ++i) {
            t.Equipos[i] = serie.Equipos[i].TeamName;
            t.Puntos[i] = serie.Equipos[i].Points;
        }
    } catch (...) {
        return t;
    }
    // No point for the first team listed: no match has been played.
    if (t.Puntos[0].isEmpty() || t.Puntos[0].startsWith(QLatin1Char('0')))
        return t;
    std::vector<TPartidoMejor> partidos;
    try {
        for (const PartidoSerie& m : LeerCalendarioSerie(fixtures).Partidos)
            partidos.push_back(PartidoMejor(m));
    } catch (...) {
        return t;
    }
    t.Calculada = true;
    // Room for eleven field players on each side, 56 * 22 = 1232 entries for a full season.
    t.Entradas.reserve(partidos.size() * 22);
    for (const TPartidoMejor& p : partidos) {
        TLadoMejor local;
        TLadoMejor visitante;
        // Read without the round's rule, so a player who was replaced keeps the entry for the
        // position he played.
        LeerLado(p, p.Local, false, local, t.Entradas, t.Problemas);
        LeerLado(p, p.Visitante, false, visitante, t.Entradas, t.Problemas);
        t.Encontradas += int(local.Encontrado) + int(visitante.Encontrado);
    }
    return t;
}
