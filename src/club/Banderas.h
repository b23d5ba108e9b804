#pragma once
// The countries the club has met in international friendlies.
//
// The table data/Flags_matches.dat (15 columns, plain, row 0 the column
// names, one friendly a row, the last row always empty) holds the club's
// international friendlies with the country numbers of both teams and of
// the arena. One function builds its rows: the match download adds each new
// friendly with it, and the Tools tab's flags page builds the whole table
// with it from the stored match documents. The countries grid of that page
// lists the game's countries from the world document, marks those met at
// home and away and sums them up.
//
// A country number is the game's CountryID: the row of the countries table
// (foundation/UPaises.h) and the number of the flag picture.

#include <QString>

#include <array>
#include <functional>
#include <map>

class TIxoStringGrid;
class XmlNode;

// Columns of data/Flags_matches.dat.
namespace ColBanderas {
inline constexpr int MatchID = 0;
inline constexpr int MatchDate = 1;
inline constexpr int MatchType = 2;
inline constexpr int HomeTeamID = 3;
inline constexpr int HomeTeamName = 4;
inline constexpr int HomeTeamCountry = 5;
inline constexpr int AwayTeamID = 6;
inline constexpr int AwayTeamName = 7;
inline constexpr int AwayTeamCountry = 8;
inline constexpr int ArenaID = 9;
inline constexpr int ArenaName = 10;
inline constexpr int ArenaCountry = 11;
inline constexpr int Columnas = 15;
} // namespace ColBanderas

// Columns of the flags page's countries grid.
namespace ColPaisesBanderas {
inline constexpr int Nombre = 0;
inline constexpr int Id = 1; // CountryID, blanks in front to 4 characters
inline constexpr int Bandera = 2;
inline constexpr int Temporada = 3;
inline constexpr int Continente = 4;
inline constexpr int Zona = 5;
inline constexpr int Usuarios = 6;
inline constexpr int Ratio = 7;
inline constexpr int Local = 8;
inline constexpr int Visitante = 9;
inline constexpr int Columnas = 10;
} // namespace ColPaisesBanderas

// The mark of the club's own country in both count columns.
inline const QString MarcaPaisPropio = QStringLiteral("      **");

// The country numbers of teams and arenas, from the league of their details
// documents, downloaded once per team and per arena for the life of the
// object (one build, one download step): a second friendly against the same
// club or in the same arena costs no request. The documents are saved as
// data/Xml/tempTeamDetailsFlags.xml and data/Xml/tempArenaFlags.xml.
class TPaisesBanderas {
public:
    // (request, absolute file) -> "OK" or an error text, as
    // DescargarFicheroXML answers.
    using TDescarga = std::function<QString(const QString& peticion, const QString& archivo)>;

    // Requests go through DescargarFicheroXML.
    explicit TPaisesBanderas(const QString& carpetaPrograma);
    TPaisesBanderas(const QString& carpetaPrograma, TDescarga descarga);

    // The country number of a team's or an arena's league; empty when the
    // id is no number, the download failed or its answer has no league.
    // A failure is kept too: the same id is not asked for again.
    QString PaisEquipo(const QString& idEquipo);
    QString PaisEstadio(const QString& idEstadio);
    // Requests made so far.
    int Peticiones() const { return peticiones_; }

private:
    QString Pais(std::map<QString, QString>& conocidos, const QString& id, const QString& peticion,
                 const QString& archivo, const char* raiz);

    QString carpeta_;
    TDescarga descarga_;
    std::map<QString, QString> equipos_;
    std::map<QString, QString> estadios_;
    int peticiones_ = 0;
};

// Row 0 of the table: the column names (columns 12 to 14 empty).
void NombresColumnasBanderas(TIxoStringGrid& tabla);

// Whether a details document's Match node is an international friendly
// (MatchType 8 or 9).
bool EsAmistosoInternacional(const XmlNode& partido);

// The row of one international friendly from its details document's Match
// node: ids, names, date and type from the document; the country of the
// side that is not the club from its team's league, the club's side
// `paisClub`; the arena's country from its league. Countries that cannot
// be had stay empty.
std::array<QString, ColBanderas::Columnas> FilaBanderas(const XmlNode& partido, const QString& idClub,
                                                        const QString& paisClub, TPaisesBanderas& paises);

// Writes a row into the table's last row and adds the empty row after it.
void AnadirFilaBanderas(TIxoStringGrid& tabla, const std::array<QString, ColBanderas::Columnas>& fila);

// How the download's step for one friendly ended.
enum class TFilaBanderas {
    Anotada,   // the table holds the match (added now or before)
    SinFila,   // no row is owed: the ids are no numbers, or the stored
               // details are unreadable or of no international friendly
    Pendiente, // the row is owed but could not be saved: the match waits
               // for the next download
    Ilegible,  // the table file is there but cannot be read: it stays as it
               // was, and the flags page builds it again from every stored
               // friendly, this one too, so the match need not wait
};

// The download's step for one stored friendly of the club
// (data/Xml/<club>/Matches/Details/<match>.xml): its row is added to the
// table file, which is created (with its column names) when missing. A
// match already listed keeps its one row; a table file that exists but
// cannot be read, or a document that cannot be read, leaves the file as it
// was. A table that cannot be read is not reported here: the caller says
// so once.
TFilaBanderas AnadirPartidoBanderas(const QString& carpetaPrograma, const QString& idClub, const QString& idPartido,
                                    const QString& paisClub, TPaisesBanderas& paises);

// How a build of the table ended.
enum class TFinBanderas {
    Completa, // every document read, the table saved
    Detenida, // stopped by the caller: nothing saved, the file as it was
    Fallida,  // the club id is no number or the table could not be saved
};

struct TConstruccionBanderas {
    TFinBanderas Fin = TFinBanderas::Fallida;
    int Documentos = 0;   // match documents in the folder
    int Amistosos = 0;    // rows written
    int Descartados = 0;  // documents that could not be read
    // Where the table file that could not be read was kept before the new
    // one was saved; empty when there was none. CopiaFallida: it could not
    // be kept, so the build saved nothing (Fallida).
    QString CopiaDanada;
    bool CopiaFallida = false;
};

// Whether the table file is there but cannot be read whole as a table (a
// damaged, cut or unreadable file). A missing file is not.
bool TablaBanderasIlegible(const QString& carpetaPrograma);

// Builds the table anew from every stored details document of the club,
// each read once, in the order of the match ids, and saves it over the
// table file in one safe save once the last document is read. A table file
// that cannot be read is first kept beside as data/Flags_matchesDamaged.dat
// (numbered when an earlier copy is there). `seguir` is asked before each
// document with the documents done and their total (and once more at the
// end); false stops the build, which then saves nothing.
TConstruccionBanderas ConstruirTablaBanderas(const QString& carpetaPrograma, const QString& idClub,
                                             const QString& paisClub, TPaisesBanderas& paises,
                                             const std::function<bool(int hechos, int total)>& seguir = {});

// Fills the countries grid from the world document: from row 1 one row per
// league of its LeagueList in document order (name, CountryID filled to 4
// characters, season and active users grouped with blanks, continent,
// zone), then one empty row. False when the document cannot be read; the
// rows read so far stay.
bool CargarPaisesMundo(TIxoStringGrid& paises, const QString& mundo);

// Counts the friendlies of the table in the countries grid: a home match
// (the club is the home team) counts for the visitor's country in the home
// column; an away match counts for the home team's country in the away
// column only when it was played in that country (a neutral arena counts
// nowhere). Each count is six blanks and the number. Then the row of the
// club's country (its name) gets MarcaPaisPropio in both columns.
void MarcarPaisesBanderas(TIxoStringGrid& paises, const TIxoStringGrid& tabla, const QString& idClub,
                          const QString& nombrePaisClub);

// The summary of the countries grid.
struct TResumenBanderas {
    int Paises = 0;
    int PaisesLocal = 0;
    int PaisesVisitante = 0;
    qint64 Usuarios = 0;
    qint64 UsuariosLocal = 0;
    qint64 UsuariosVisitante = 0;
    // Sums of the ratio column: all countries, those met at home and away.
    double Ratio = 0;
    double RatioLocal = 0;
    double RatioVisitante = 0;
};

// Writes the ratio column (all active users over the country's, two
// decimals; "-" for a country without active users, which adds nothing to
// the sums) and sums the grid up: countries, active users and ratios, all
// and those marked in each count column (the club's own country on both
// sides).
TResumenBanderas ResumirBanderas(TIxoStringGrid& paises);

// parte * 100 / total with that many decimals and " %"; "-" when the total
// is 0.
QString PorcentajeBanderas(double parte, double total, int decimales);
