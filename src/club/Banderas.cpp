/*
 * Keeps a club's table of international friendlies, one row per match with the countries of both
 * teams and of the arena, and counts from it the countries met at home and away. Rows come from
 * the stored match details documents, either one match at a time or in a full rebuild, and both
 * ways share the same row builder and the same country lookup, which remembers its answers. The
 * country list is a second grid with a fixed order of calls: load it from the world document, mark
 * it from the table, then sum it up. Both grids end in one blank spare row, which the next row
 * fills, so loops over the country list stop before the last row.
 */
#include "Banderas.h"

#include "chpp/UConectar.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "foundation/UTablas.h"
#include "league/ClasificacionLiga.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Follows the element names down from the node, one level per name. A missing step and an element
// without text both give an empty string, so callers cannot tell them apart.
QString Hijo(const XmlNode& nodo, std::initializer_list<const char*> camino)
{
    XmlNode actual = nodo;
    for (const char* nombre : camino) {
        if (actual.IsNull())
            return QString();
        actual = actual.Child(QLatin1String(nombre));
    }
    return actual.IsNull() ? QString() : actual.Text();
}

QString Detalles(const QString& carpetaPrograma, const QString& idClub)
{
    return carpetaPrograma + Ruta::Xml + idClub + Ruta::CarpetaDetalles;
}

// Loads the table file into a plain grid of its columns without telling
// anyone: false when it cannot be read whole (missing, damaged, cut,
// unreadable), which its callers tell in their own way.
bool CargarBanderas(TIxoStringGrid& tabla, const QString& archivo)
{
    try {
        tabla.CargarDimensionado(archivo);
        return true;
    } catch (...) {
        return false;
    }
}

// A count cell's number: blanks removed, 0 when it holds none.
qint64 Numero(const QString& celda)
{
    qint64 valor = 0;
    return TextoAEntero(BorrarEspacios(celda), valor) ? valor : 0;
}

} // namespace

// ---------------------------------------------------------------------------

TPaisesBanderas::TPaisesBanderas(const QString& carpetaPrograma)
    : TPaisesBanderas(carpetaPrograma, [](const QString& peticion, const QString& archivo) {
          return DescargarFicheroXML(peticion, archivo);
      })
{
}

// The download is passed in as a function, so the lookups work with anything that saves a document
// under the given path and answers "OK". An empty function is allowed: each country then comes out
// empty.
TPaisesBanderas::TPaisesBanderas(const QString& carpetaPrograma, TDescarga descarga)
    : carpeta_(carpetaPrograma), descarga_(std::move(descarga))
{
}

// Teams and arenas have separate maps because a team and an arena may carry the same number.
QString TPaisesBanderas::PaisEquipo(const QString& idEquipo)
{
    return Pais(equipos_, idEquipo, Peticion::TeamDetailsEquipo + idEquipo, carpeta_ + Ruta::TempTeamDetailsFlags,
                "Team");
}

QString TPaisesBanderas::PaisEstadio(const QString& idEstadio)
{
    return Pais(estadios_, idEstadio, Peticion::ArenaDetails + idEstadio, carpeta_ + Ruta::TempArenaFlags, "Arena");
}

// Looks the id up in the given map first and downloads a document only for an id not yet seen. The
// league id under the root element named by raiz ("Team" or "Arena") is then turned into the
// country. Empty means unknown.
QString TPaisesBanderas::Pais(std::map<QString, QString>& conocidos, const QString& id, const QString& peticion,
                              const QString& archivo, const char* raiz)
{
    // An id that is not numeric never gets into a request text, and it is neither counted nor
    // remembered.
    if (!EsIdNumerico(id))
        return QString();
    const auto conocido = conocidos.find(id);
    if (conocido != conocidos.end())
        return conocido->second;
    QString pais;
    // Counted before the attempt, so failed downloads are included.
    ++peticiones_;
    try {
        if (descarga_ && descarga_(peticion, archivo) == QLatin1String("OK")) {
            XmlDocument documento;
            documento.LoadFromFile(archivo);
            const QString liga = Hijo(documento.DocumentElement(), {raiz, "League", "LeagueID"});
            if (EsIdNumerico(liga))
                pais = IndicePaisLiga(liga);
        }
    } catch (...) {
        // A failed download or an unreadable document costs only the country; the caller still
        // gets its row.
        pais.clear();
    }
    // Failures are remembered too, as an empty country. One object therefore asks for an id once
    // at most, and only a new object tries it again.
    conocidos.emplace(id, pais);
    return pais;
}

// ---------------------------------------------------------------------------

void NombresColumnasBanderas(TIxoStringGrid& tabla)
{
    static const char* const kNombres[] = {"MatchID",          "MatchDate",       "MatchType",      "HomeTeamID",
                                           "HomeTeamName",     "HomeTeamCountry", "AwayTeamID",     "AwayTeamName",
                                           "AwayTeamCountry",  "ArenaID",         "ArenaName",      "ArenaCountry"};
    // Columns beyond the list of names get an empty heading instead of reading past the array.
    for (int col = 0; col < ColBanderas::Columnas; ++col)
        tabla.SetCells(col, 0, col < int(std::size(kNombres)) ? QLatin1String(kNombres[col]) : QString());
}

// Compares the type as text with "8" and "9"; a match without the element is no friendly.
bool EsAmistosoInternacional(const XmlNode& partido)
{
    const QString tipo = Hijo(partido, {"MatchType"});
    return tipo == QLatin1String("8") || tipo == QLatin1String("9");
}

// Copies the match's own fields, then fills in the countries. Only the opponent's is looked up,
// since the club's is already known: with idClub 100, home 200 and away 100, team 200 is asked for
// and the away side gets paisClub.
std::array<QString, ColBanderas::Columnas> FilaBanderas(const XmlNode& partido, const QString& idClub,
                                                        const QString& paisClub, TPaisesBanderas& paises)
{
    using namespace ColBanderas;
    std::array<QString, Columnas> fila;
    fila[MatchID] = Hijo(partido, {"MatchID"});
    fila[MatchDate] = Hijo(partido, {"MatchDate"});
    fila[MatchType] = Hijo(partido, {"MatchType"});
    fila[HomeTeamID] = Hijo(partido, {"HomeTeam", "HomeTeamID"});
    fila[HomeTeamName] = Hijo(partido, {"HomeTeam", "HomeTeamName"});
    fila[AwayTeamID] = Hijo(partido, {"AwayTeam", "AwayTeamID"});
    fila[AwayTeamName] = Hijo(partido, {"AwayTeam", "AwayTeamName"});
    fila[ArenaID] = Hijo(partido, {"Arena", "ArenaID"});
    fila[ArenaName] = Hijo(partido, {"Arena", "ArenaName"});
    if (fila[HomeTeamID] != idClub) {
        fila[HomeTeamCountry] = paises.PaisEquipo(fila[HomeTeamID]);
        fila[AwayTeamCountry] = paisClub;
    } else if (fila[AwayTeamID] != idClub) {
        fila[AwayTeamCountry] = paises.PaisEquipo(fila[AwayTeamID]);
        fila[HomeTeamCountry] = paisClub;
    }
    // The arena is looked up on its own because it need not lie in the home team's country;
    // MarcarPaisesBanderas compares the two for away matches.
    fila[ArenaCountry] = paises.PaisEstadio(fila[ArenaID]);
    return fila;
}

// Writes into the blank last row and adds a new blank one: with 2 rows the match goes to row 1 and
// the grid grows to 3. A grid without that spare row would lose its last entry.
void AnadirFilaBanderas(TIxoStringGrid& tabla, const std::array<QString, ColBanderas::Columnas>& fila)
{
    const int ultima = tabla.RowCount() - 1;
    for (int col = 0; col < ColBanderas::Columnas; ++col)
        tabla.SetCells(col, ultima, fila[size_t(col)]);
    tabla.SetRowCount(ultima + 2);
}

// Adds one match to the saved table. SinFila means the match owes no row, Anotada that the row is
// in the file, Ilegible that the existing table could not be read and was left alone, and
// Pendiente that a row is owed but was not saved.
TFilaBanderas AnadirPartidoBanderas(const QString& carpetaPrograma, const QString& idClub, const QString& idPartido,
                                    const QString& paisClub, TPaisesBanderas& paises)
{
    // Both ids become part of a path below, so they must be numeric first.
    if (!EsIdNumerico(idClub) || !EsIdNumerico(idPartido))
        return TFilaBanderas::SinFila;
    try {
        // Only an international friendly whose details can be read owes a row.
        XmlDocument detalles;
        try {
            detalles.LoadFromFile(Detalles(carpetaPrograma, idClub) + idPartido + QStringLiteral(".xml"));
        } catch (...) {
            return TFilaBanderas::SinFila;
        }
        const XmlNode partido = detalles.DocumentElement().Child(QStringLiteral("Match"));
        // The document must also name the match asked for, so a file stored under another match's
        // id adds no row.
        if (partido.IsNull() || !EsAmistosoInternacional(partido) || Hijo(partido, {"MatchID"}) != idPartido)
            return TFilaBanderas::SinFila;
        TIxoStringGrid tabla(ColBanderas::Columnas, 2, 0, 1);
        tabla.Encryption = false;
        const QString archivo = carpetaPrograma + Ruta::FlagsMatches;
        if (QFileInfo(archivo).isFile()) {
            // A table that exists but cannot be read is not written over.
            if (!CargarBanderas(tabla, archivo))
                return TFilaBanderas::Ilegible;
            // A match already listed ends here without a download or a save, so repeating the call
            // adds no duplicate.
            for (int r = 1; r < tabla.RowCount(); ++r)
                if (tabla.Cells(ColBanderas::MatchID, r) == idPartido)
                    return TFilaBanderas::Anotada;
        } else {
            NombresColumnasBanderas(tabla);
        }
        AnadirFilaBanderas(tabla, FilaBanderas(partido, idClub, paisClub, paises));
        if (TFTablas::SalvarTabla(tabla, archivo))
            return TFilaBanderas::Anotada;
    } catch (...) {
    }
    // Reached when the save fails or something throws once the details have been read.
    return TFilaBanderas::Pendiente;
}

// Builds a new table from the stored details documents and replaces the saved one only at the end.
// A stop through seguir, or a damaged table that could not be copied, returns before the save and
// leaves the old file in place.
TConstruccionBanderas ConstruirTablaBanderas(const QString& carpetaPrograma, const QString& idClub,
                                             const QString& paisClub, TPaisesBanderas& paises,
                                             const std::function<bool(int hechos, int total)>& seguir)
{
    TConstruccionBanderas r;
    if (!EsIdNumerico(idClub))
        return r;
    // The stored details documents, by match id (a file whose name is no
    // match id is none of them).
    std::vector<std::pair<qulonglong, QString>> documentos;
    const QDir carpeta(Detalles(carpetaPrograma, idClub));
    for (const QString& nombre : carpeta.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        const QString id = nombre.chopped(4);
        // Eighteen digits always fit in 64 bits, so the conversion cannot overflow.
        if (EsIdNumerico(id) && id.size() <= 18)
            documentos.emplace_back(id.toULongLong(), carpeta.filePath(nombre));
    }
    // Sorts by number, not by name: 99.xml comes before 100.xml, which text order would reverse.
    std::sort(documentos.begin(), documentos.end());
    r.Documentos = int(documentos.size());

    TIxoStringGrid tabla(ColBanderas::Columnas, 2, 0, 1);
    tabla.Encryption = false;
    NombresColumnasBanderas(tabla);
    for (int hechos = 0; hechos < r.Documentos; ++hechos) {
        if (seguir && !seguir(hechos, r.Documentos)) {
            r.Fin = TFinBanderas::Detenida;
            return r;
        }
        XmlNode partido;
        XmlDocument documento;
        try {
            documento.LoadFromFile(documentos[size_t(hechos)].second);
            partido = documento.DocumentElement().Child(QStringLiteral("Match"));
        } catch (...) {
            // Counts only documents that cannot be read; readable matches of other types are
            // passed over uncounted.
            ++r.Descartados;
            continue;
        }
        if (partido.IsNull() || !EsAmistosoInternacional(partido))
            continue;
        AnadirFilaBanderas(tabla, FilaBanderas(partido, idClub, paisClub, paises));
        ++r.Amistosos;
    }
    // The last chance to stop before the file is touched, and the only call when there are no
    // documents.
    if (seguir && !seguir(r.Documentos, r.Documentos)) {
        r.Fin = TFinBanderas::Detenida;
        return r;
    }
    // A table that could not be read is kept beside before it is replaced.
    if (TablaBanderasIlegible(carpetaPrograma)) {
        r.CopiaDanada = GuardarCopiaDanada(carpetaPrograma + Ruta::FlagsMatches,
                                           carpetaPrograma + Ruta::FlagsMatchesDamaged);
        // Without a copy the damaged table is not overwritten, as its content would be lost.
        if (r.CopiaDanada.isEmpty()) {
            r.CopiaFallida = true;
            return r;
        }
    }
    r.Fin = TFTablas::SalvarTabla(tabla, carpetaPrograma + Ruta::FlagsMatches) ? TFinBanderas::Completa
                                                                                : TFinBanderas::Fallida;
    return r;
}

// A missing file is not unreadable: there is nothing to keep, and a new table may be written.
bool TablaBanderasIlegible(const QString& carpetaPrograma)
{
    const QString archivo = carpetaPrograma + Ruta::FlagsMatches;
    if (!QFileInfo(archivo).isFile())
        return false;
    TIxoStringGrid tabla(ColBanderas::Columnas, 1, 0, 0);
    tabla.Encryption = false;
    return !CargarBanderas(tabla, archivo);
}

// ---------------------------------------------------------------------------

bool CargarPaisesMundo(TIxoStringGrid& paises, const QString& mundo)
{
    using namespace ColPaisesBanderas;
    // Shrinks the list to its heading and one cleared row, marks included, so a document without a
    // LeagueList leaves no countries from an earlier load.
    paises.SetRowCount(2);
    for (int col = 0; col < paises.ColCount(); ++col)
        paises.SetCells(col, 1, QString());
    try {
        XmlDocument documento;
        documento.LoadFromFile(mundo);
        const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("LeagueList"));
        if (lista.IsNull())
            return false;
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const XmlNode liga = lista.Child(i);
            if (liga.NodeName() != QLatin1String("League"))
                continue;
            const int fila = paises.RowCount() - 1;
            paises.SetCells(Nombre, fila, Hijo(liga, {"Country", "CountryName"}));
            // The id is stored padded, so it must be stripped of blanks before it is compared, as
            // MarcarPaisesBanderas does.
            paises.SetCells(Id, fila, RellenarEspacios(Hijo(liga, {"Country", "CountryID"}), 4));
            paises.SetCells(Temporada, fila, SepararMiles(Hijo(liga, {"Season"})));
            paises.SetCells(Continente, fila, Hijo(liga, {"Continent"}));
            paises.SetCells(Zona, fila, Hijo(liga, {"ZoneName"}));
            paises.SetCells(Usuarios, fila, SepararMiles(Hijo(liga, {"ActiveUsers"})));
            paises.SetRowCount(fila + 2);
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Adds one to a country's home or away count for each match that earns it. Counts build on what
// the cells already hold, so the list must be freshly loaded: a second run would double them.
void MarcarPaisesBanderas(TIxoStringGrid& paises, const TIxoStringGrid& tabla, const QString& idClub,
                          const QString& nombrePaisClub)
{
    using namespace ColBanderas;
    const int ultima = paises.RowCount() - 1;
    // Country number -> its row.
    std::map<QString, int> filas;
    // Goes from the bottom up so that, if a number appears twice, the upper row is the one kept.
    for (int fila = ultima - 1; fila >= 1; --fila)
        filas[BorrarEspacios(paises.Cells(ColPaisesBanderas::Id, fila))] = fila;
    for (int r = 1; r < tabla.RowCount(); ++r) {
        if (tabla.Cells(MatchID, r).isEmpty())
            continue;
        const bool local = tabla.Cells(HomeTeamID, r) == idClub;
        const QString pais = tabla.Cells(local ? AwayTeamCountry : HomeTeamCountry, r);
        // A home match counts for the visitors' country wherever it was played. An away match
        // counts only if the arena lies in the home team's country, so one on foreign ground earns
        // nothing.
        if (pais.isEmpty() || (!local && pais != tabla.Cells(ArenaCountry, r)))
            continue;
        const auto encontrada = filas.find(pais);
        if (encontrada == filas.end())
            continue;
        const int col = local ? ColPaisesBanderas::Local : ColPaisesBanderas::Visitante;
        const QString previo = paises.Cells(col, encontrada->second);
        // Numero strips the leading blanks again on the next match, so "      2" becomes "
        // 3".
        paises.SetCells(col, encontrada->second,
                        QStringLiteral("      ") + QString::number(Numero(previo) + 1));
    }
    // Done after the counting, so the club's own country shows its mark in place of any count.
    for (int fila = 1; fila < ultima; ++fila) {
        if (!nombrePaisClub.isEmpty() && paises.Cells(ColPaisesBanderas::Nombre, fila) == nombrePaisClub) {
            paises.SetCells(ColPaisesBanderas::Local, fila, MarcaPaisPropio);
            paises.SetCells(ColPaisesBanderas::Visitante, fila, MarcaPaisPropio);
            break;
        }
    }
}

// Needs the marks in place, as a non-empty home or away cell is what puts a country in those sums.
// It takes two passes because each ratio divides the users of all countries by the country's own,
// and that total is known only after the first.
TResumenBanderas ResumirBanderas(TIxoStringGrid& paises)
{
    using namespace ColPaisesBanderas;
    TResumenBanderas s;
    const int ultima = paises.RowCount() - 1;
    for (int fila = 1; fila < ultima; ++fila) {
        ++s.Paises;
        const qint64 usuarios = Numero(paises.Cells(Usuarios, fila));
        s.Usuarios += usuarios;
        if (!paises.Cells(Local, fila).isEmpty()) {
            ++s.PaisesLocal;
            s.UsuariosLocal += usuarios;
        }
        if (!paises.Cells(Visitante, fila).isEmpty()) {
            ++s.PaisesVisitante;
            s.UsuariosVisitante += usuarios;
        }
    }
    for (int fila = 1; fila < ultima; ++fila) {
        const qint64 usuarios = Numero(paises.Cells(Usuarios, fila));
        // A country without users would divide by zero; it shows "-" and adds nothing to the ratio
        // sums, though it still counts as a country.
        if (usuarios <= 0) {
            paises.SetCells(Ratio, fila, QStringLiteral("-"));
            continue;
        }
        // With 1000 users in all and 300 in this country the ratio is 3.33.
        const QString texto = FormatoFijo(double(s.Usuarios) / double(usuarios), 2);
        paises.SetCells(Ratio, fila, texto);
        // The sums add the ratios as the column shows them.
        const double ratio = DecimalDeTexto(texto, 0);
        s.Ratio += ratio;
        if (!paises.Cells(Local, fila).isEmpty())
            s.RatioLocal += ratio;
        if (!paises.Cells(Visitante, fila).isEmpty())
            s.RatioVisitante += ratio;
    }
    return s;
}

// For example, parte 12 of total 48 with no decimals gives "25 %"; a total of zero gives "-"
// instead of a division.
QString PorcentajeBanderas(double parte, double total, int decimales)
{
    if (total == 0)
        return QStringLiteral("-");
    return FormatoFijo(parte * 100 / total, decimales) + QStringLiteral(" %");
}
