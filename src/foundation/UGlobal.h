#pragma once
// Shared state and helpers of the whole program: the settings and language
// files, the game calendar, number texts, folder helpers and the names of
// the game's levels, positions, tactics and match types.
//
// The implementation is split by concern: UGlobal.cpp (settings, language,
// shared globals), UGlobalCalendario.cpp (calendar, dates, ages),
// UGlobalTextos.cpp (number texts, key filters, grid rows, folders),
// UGlobalNombres.cpp (levels, attributes, positions and game names).

#include "platform/IniFile.h"

#include <QChar>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class TIxoStringGrid;

// ---------------------------------------------------------------------------
// Program, settings and language files

// Version label of the program (Info tab, HTTP user agent, data version).
inline const QString VersionPrograma = QStringLiteral("4.01");

// The one in-memory copy of Dornavel.ini, written at explicit points.
extern std::unique_ptr<IniFile> IniPrograma;
// The current language file; source of every caption and message.
extern std::unique_ptr<IniFile> IniIdioma;
// Scratch ini objects, opened and closed by their users; they write at once.
extern std::unique_ptr<IniFile> IniTemporal;
extern std::unique_ptr<IniFile> IniIdiomaAnterior;

extern QString RutaIdioma;          // path of the current language file
extern QString RutaIdiomaAnterior;  // path of the previous language file
extern QString CarpetaPrograma;     // the program folder, ending in "/"
extern QString FuentePrograma;      // font name of every form
extern QString PaisUsuario;         // the user's country name
extern double FactorMoneda;         // krona per unit of the user's currency
extern QString IdUsuario;
extern QString IdEquipo;            // empty or "0": first run
extern QString IdEstadio;
// The fan mood of the previous download (its name, " (", the value, ")"),
// and the team spirit and self-confidence of the previous training document;
// the download notes them, the match lists show them.
extern QString AnimoAficionados;
extern QString MoralEquipo;
extern QString ConfianzaEquipo;
extern bool EsPrimeraEjecucion;
extern bool SeleccionConectada;

// Rating weights: 21 rows of eight skill weights, in the order of
// SeccionesPesos; columns Condicion, Jugadas, Lateral, Anotacion, Porteria,
// Pases, Defensa, BalonParado.
constexpr int NumeroFilasPesos = 21;
using TFilaPesos = std::array<quint8, 8>;
extern std::array<TFilaPesos, NumeroFilasPesos> PesosPosiciones;
extern quint8 PesoForma;
extern quint8 PesoExperiencia;
extern const std::array<QString, NumeroFilasPesos> SeccionesPesos;
extern const std::array<QString, 8> ClavesPesos;

// Weeks of price history of the transfer-price file.
constexpr int SemanasPrecios = 16;

// Colours of the grid painters, as $BBGGRR values.
constexpr quint32 ColorRojoOscuro = 0x0000CC;
constexpr quint32 ColorRosa = 0xFFAAFF;
constexpr quint32 ColorAmarillo = 0x00F3F3;
constexpr quint32 ColorAmarilloClaro = 0xDDFFFF;
constexpr quint32 ColorNaranja = 0x44AAFF;
constexpr quint32 ColorNaranjaClaro = 0xBBEEFF;
constexpr quint32 ColorAzul = 0xFFAA88;
constexpr quint32 ColorAzulClaro = 0xFFDDDD;
constexpr quint32 ColorAzulMedio = 0xCC8888;
constexpr quint32 ColorAzulPalido = 0xF8EEDD;
constexpr quint32 ColorRojo = 0xAAAAFF;
constexpr quint32 ColorRojoClaro = 0xDDDDFF;
constexpr quint32 ColorVerde = 0xAAFFAA;
constexpr quint32 ColorVerdeClaro = 0xDDFFDD;
constexpr quint32 ColorVerdeOscuro = 0x00CC00;
constexpr quint32 ColorTurquesa = 0xDBFF69;

// Opens the settings of a program folder: sets CarpetaPrograma, reads
// Dornavel.ini into IniPrograma, the language paths and the language file
// into IniIdioma, and the globals derived from them (country, currency
// factor, ids, font, the key of the enciphered tables from [Conexion]
// ClaveCifrado). A missing file reads as empty.
void AbrirConfiguracion(const QString& carpetaPrograma);
// Releases the ini objects (nothing is written).
void CerrarConfiguracion();

// The currency factor of [Opciones] FactorMoneda: 1 when missing, not a
// number, or 0 or below (an amount is divided by it).
double LeerFactorMoneda(const IniFile& ini);

// Path of the language file of a language name: the folder, "language/" and
// the file of the name ("English.lng" for a name not in the table).
QString FicheroIdioma(const QString& carpeta, const QString& idioma);
// The locale whose order of words a language file's language follows (its
// path or file name); English for a file not in the table.
QLocale LocaleFicheroIdioma(const QString& ruta);
// Language name of a Windows primary language id; "English" for the rest.
QString IdiomaWindows(quint8 idPrimario);
// Language name of the system's locale (through its Windows language id).
QString IdiomaSistema();
// Interface font of a language: "Tahoma" for "Persian", else "MS Sans Serif".
// The window falls back to the desktop's font when the font is missing.
QString FuenteIdioma(const QString& idioma);

// A language text by section and key. A key the language file lacks is read
// from the English file beside it; the default when neither has it.
QString TextoIdioma(const QString& seccion, const QString& clave, const QString& porDefecto = QString());

// ---------------------------------------------------------------------------
// Game calendar, dates and ages

// Days of a season of the game: sixteen weeks.
inline constexpr int DiasTemporada = 112;
// Season-week of a date (characters 1-10 of a date text are read) in the
// calendar of a country. Raises EConvertError for a text that is no date.
QString TemporadaSemanaHattrick(const QString& pais, const QString& fecha);
// The previous and next week; raise EConvertError when a part is no number.
QString SemanaAnterior(const QString& temporadaSemana);
QString SemanaSiguiente(const QString& temporadaSemana);
// The week n weeks earlier; never raises (stops at the first failure).
QString SemanaMenosX(const QString& temporadaSemana, quint16 n);
// Splits a season-week text at its dash; false when a part is no number.
bool PartirTemporadaSemana(const QString& temporadaSemana, int& temporada, int& semana);
// Writes a season-week text ("09-15", "100-01").
QString TextoTemporadaSemana(int temporada, int semana);
// Compares two season-weeks as numbers (season, then week): <0, 0, >0.
// Texts that are not season-weeks compare as texts, after the valid ones.
int CompararTemporadaSemana(const QString& a, const QString& b);
// Sorts the rows below the fixed rows by the season-week of a column,
// compared as numbers (a text after the week is ignored); rows whose cell
// is empty go last, in their order.
void OrdenarFilasPorSemana(TIxoStringGrid& grid, int columna, bool ascendente);
// Date text, with " hh:mm" when the value has a time of day.
QString NormalDateHattrick(const QDateTime& momento);
QString NormalizarFecha(const QString& texto);
QString CompletarTemporadaSemana(const QString& texto);
bool EsFechaValida(const QString& texto);
// Reads a valid date text (characters 1-10); raises EConvertError.
QDate LeerFecha(const QString& texto);
QString NombreDiaSemana(const QString& codigo);
QString DiaSemanaFecha(const QString& fecha);
QString EdadDesdeFecha(const QString& fechaNacimiento);
QString FechaDesdeEdad(const QString& anos, const QString& dias);
QString ProximoCumpleanos(const QString& fecha, const QString& dias);

// ---------------------------------------------------------------------------
// Number texts, counters, key filters, grid rows and folders

QString BorrarEspacios(const QString& texto);
// Part of a text with its start counted from 1: a start below 1 counts as 1,
// a count of 0 or less or a start past the end gives an empty text.
QString CopiarTexto(const QString& texto, qsizetype inicio, qsizetype cantidad);
// Whether an id (team, match, player, league…) is only ASCII digits, as an
// id must be before it goes into a file path or a request.
bool EsIdNumerico(const QString& id);
// Whether a name may become a file or folder name as it stands: not empty,
// no "/" or "\\", no control character and no "..".
bool EsNombreArchivoSeguro(const QString& nombre);
// Whether a folder name under data/Xml is safe to read from or write to: a
// team id of digits or a category name without separators, "..", control
// characters, blanks at its ends or leading dots.
bool EsCarpetaPartidosValida(const QString& carpeta);
// Whether a name is one of the program's own folders under data/Xml: the
// player snapshots, saved line-ups, national teams, series archive and
// league matches (letter case ignored, as a copy from another system may
// spell them), or a club's digits.
bool EsCarpetaXmlDelPrograma(const QString& nombre);
// The name with every "/", "\\", control character, format character (the
// invisible bidirectional controls among them) and ".." taken out and
// the blanks at both ends trimmed; it may come out empty.
QString LimpiarNombreArchivo(const QString& nombre);
// Whether a path, resolved, lies inside the folder (below it, not the folder
// itself).
bool RutaDentroDeCarpeta(const QString& ruta, const QString& carpeta);
// Whether a character is one of the ASCII digits "0" to "9".
bool EsDigitoAscii(QChar c);
// The value of an ASCII digit in a base up to 16 (letters in either case);
// -1 for a character that is not a digit of that base.
int ValorDigito(QChar c, int base);
QString BorrarEspaciosySeparador(const QString& texto);
QString ComprobarDecimal(const QString& texto);
QString BorrarEspaciosyDecimales(const QString& texto);
QString SepararMiles(const QString& texto);
QString RellenarEspacios(const QString& texto, quint16 ancho);
QString RellenarCeros(const QString& texto, quint8 ancho);
QString SumarContadorTexto(const QString& texto, quint8 cantidad);
QString IncrementarParentesis(const QString& texto, quint8 cantidad);
// Key filters: the character to accept, or a null QChar to discard the key.
QChar FiltrarTeclaNumero(const QString& texto, QChar tecla, int maximo);
QChar FiltrarTeclaDecimal(const QString& texto, QChar tecla, int maximo);
void BorrarFilaGrid(TIxoStringGrid& grid, quint16 fila);
int BuscarFilaGrid(const TIxoStringGrid& grid, quint16 columna, const QString& texto);
void ListarCarpeta(const QString& carpeta, const QString& mascara, TIxoStringGrid& grid, quint8 primeraFila,
                   quint8 columna);
// Folder operations below the program folder only: each refuses (false) an
// empty path, the program folder itself and anything outside it.
// BorrarCarpeta moves a folder with its contents to the desktop's trash;
// VaciarCarpeta deletes a folder's files and then the folder, when empty;
// CopiarCarpeta copies a folder's contents into another (created with its
// parents), never into itself.
bool BorrarCarpeta(const QString& carpeta);
bool VaciarCarpeta(const QString& carpeta);
bool CopiarCarpeta(const QString& origen, const QString& destino);
// Copies the whole program folder into a folder outside it (the backup
// before an update). The copy is made in a fresh folder beside the
// destination and renamed into place only when whole, so an earlier backup
// of the same name survives any failure or cancellation. Folders reached
// through a link are copied with their content (each real folder once,
// never the backups' own folder); a link to nothing, a special file or an
// entry that cannot be copied is named in Fallos and the copy fails.
// `progreso` is told the entries copied and their total before each entry
// and at the end; answering false cancels. Refused (not complete, nothing
// named) for a relative path or a destination inside the program folder.
struct TCopiaPrograma {
    bool Completa = false;
    bool Cancelada = false;
    QStringList Fallos; // paths relative to the program folder
};
using TProgresoCopia = std::function<bool(int hechas, int total)>;
TCopiaPrograma CopiarCarpetaPrograma(const QString& destino, const TProgresoCopia& progreso = {});

// ---------------------------------------------------------------------------
// Skill levels and player attributes

// Position of the last text found by TextoIdiomaNumero (9999: none).
extern quint16 PosicionTextoIdioma;

QString NombreNivel(quint8 nivel);
QString NombreSubnivel(quint8 subnivel);
QString TextoNivelCompleto(quint8 n);
int IndiceNivelAbreviado(const QString& texto);
int IndiceSubnivel(const QString& texto);
int NivelCompleto(const QString& texto);
QString NombreHabilidad(quint8 habilidad);
QString NombreEspecialidad(const QString& texto);
// Raises EConvertError when the text is not a whole number.
QString NombreTipoEntrenador(const QString& texto);
QString TextoIdiomaNumero(const QString& texto, const QString& prefijo, quint8 primero, quint8 ultimo);

// ---------------------------------------------------------------------------
// Positions, tactics, match types and other game names

QString NombreComportamiento(const QString& codigo);
QString NombreTactica(const QString& codigo);
QString AbreviaturaTactica(const QString& codigo);
QString NombreActitud(const QString& codigo);
QString AbreviaturaActitud(const QString& codigo);
QString NombreTipoPartido(const QString& codigo);
QString NombreSemanaPartido(const QString& codigo);
QString NombreConfianza(const QString& codigo);
QString NombreMoral(const QString& codigo);
QString NombreMinutoOrden(const QString& codigo);
QString NombreCriterioGoles(const QString& codigo);
QString NombreCriterioTarjetas(const QString& codigo);
QString NombreCategoria(const QString& codigo);
QString SistemaOrigenPartido(const QString& codigo);
QString NombreTipoEntrenamiento(const QString& codigoONombre);
QString NombrePopularidad(const QString& codigoONombre);
QString NombrePopularidadPatrocinadores(const QString& codigoONombre);
QString NombreExpectativasTemporada(const QString& codigoONombre);
QString NombreExpectativasPartido(const QString& codigoONombre);
QString CodigoTipoPartido(const QString& nombre);
QString NombrePosicionComportamiento(const QString& rol, const QString& comportamiento);
QString AbreviaturaPosicion(const QString& rol, const QString& comportamiento);
// The short name of one of the 19 positions (0 keeper … 18 forward towards
// the wing), as the best-position text shows it; empty outside them.
QString NombrePosicionCorto(int posicion);
QString ComportamientoDeAbreviatura(const QString& abreviatura);
QString PosicionDeAbreviatura(const QString& abreviatura);
std::array<QString, 15> CodigosPosicionGrupo(const QString& tipoEntrenamiento);
// Restores one row of the rating weights (index into PesosPosiciones) from
// data/Defaults.dat and writes it to the program ini and to disk.
void LeerFormulasPorDefecto(int fila, const QString& seccion);
QString ResultadoPartido(const QString& idClub, const QString& idLocal, const QString& idVisitante,
                         const QString& golesLocal, const QString& golesVisitante);
QString IdiomaAyuda(const QString& idioma);

// ---------------------------------------------------------------------------
// Player-type key (UGlobalTipoJugador.cpp)

// The player-type key of a player's levels, given as the texts of form,
// experience, stamina, playmaking, winger, scoring, keeper, passing,
// defending and set pieces. Each level is read as a whole number (0 when it
// is not one) and kept to its low byte. "0," when playmaking, winger,
// scoring, keeper and defending are all below 6; otherwise the class digit
// of the main skill (3 playmaker, 5 scorer, 1 keeper, 2 defender, 4 winger:
// the first that is at least each of the others, in that order), then
// ", , , , , ," and that skill's level text exactly as given. Form,
// experience, stamina, passing and set pieces never change the key.
// Tarsimo's uploads, the price file's sections and the Tools tab's price
// viewer all meet on this key.
QString TipoJugador(const QString& forma, const QString& experiencia, const QString& condicion,
                    const QString& jugadas, const QString& lateral, const QString& anotacion,
                    const QString& porteria, const QString& pases, const QString& defensa,
                    const QString& balonParado);

// ---------------------------------------------------------------------------
// Number conversions of the game formulas

// Whole numbers as the program reads them: leading blanks, an optional sign,
// decimal digits or hexadecimal ones after "$" or "0x", nothing after them.
bool TextoAEntero(const QString& texto, qint64& valor);
bool TextoAEntero(const QString& texto, int& valor);
// Raises EConvertError when the text is not a whole number.
int EnteroDeTexto(const QString& texto);
int EnteroDeTexto(const QString& texto, int porDefecto);
// Decimal numbers with the system's decimal separator (blanks around the
// number and an exponent allowed, no thousands separators).
bool TextoADecimal(const QString& texto, double& valor);
// Raises EConvertError when the text is not a number.
double DecimalDeTexto(const QString& texto);
double DecimalDeTexto(const QString& texto, double porDefecto);
// A number with that many decimals, rounded half away from zero after
// taking the given significant digits, with the system's separator and no
// thousands separator ("0.00" style). Raises EConvertError for a value that
// is not finite.
QString FormatoFijo(double valor, int decimales, int digitosSignificativos = 15);
// The nearest whole number, halves away from zero; raises EConvertError
// when there is none.
qint64 RedondearEntero(double valor);

// ---------------------------------------------------------------------------
// Position ratings

// The field positions the ratings estimate, keeper first.
constexpr int NumeroPosiciones = 19;

// The ratings of one player: the best position (its name, two blanks and
// its rating), then the rating of each position ("0.00" style).
struct TPosiciones {
    static constexpr int NumeroTextos = 20;

    QString MejorPosicion;
    QString Portero;
    QString DC;
    QString DChL;
    QString DCof;
    QString DL;
    QString DLhm;
    QString DLof;
    QString DLdef;
    QString C;
    QString ChL;
    QString Cof;
    QString Cdef;
    QString L;
    QString Exhm;
    QString Exof;
    QString Exdef;
    QString Delantero;
    QString DelDef;
    QString DelhL;

    // The texts in the order above: 0 the best position, 1 to 19 the
    // ratings in the order of the weight rows.
    QString& Texto(int indice);
    const QString& Texto(int indice) const;
};

// Rates a player in every position with the weights of PesosPosiciones,
// PesoForma and PesoExperiencia. Levels below 0 (never chosen) count as 0;
// the player is home-grown when the text is "true" in any case.
void CalcularPosiciones(int experiencia, int forma, int condicion, int jugadas, int lateral, int anotacion,
                        int porteria, int pases, int defensa, int balonParado, int fidelidad,
                        const QString& clubOrigen, TPosiciones& posiciones);
// Captain and set-pieces taker ratings from the rows Capitan and
// SituacionesFijas (a text that is not a whole number counts as 1), and the
// penalty taker's rating a + b/2 + c/5 + d (counting as 0). Two decimals.
QString ValorCapitan(const QString& experiencia, const QString& liderazgo);
QString ValorLanzador(const QString& experiencia, const QString& balonParado);
QString ValorPenaltis(const QString& a, const QString& b, const QString& c, const QString& d);

// ---------------------------------------------------------------------------
// Team rating sums

// One side's match ratings condensed into one whole number: midfield; right,
// central and left defence; right, central and left attack; the tactic code
// and its level; a last text that is not used. A rating that is not a whole
// number counts as 0; a sum whose arithmetic fails is empty.
QString CalcularHatStats(const QString& medio, const QString& derDef, const QString& cenDef, const QString& izqDef,
                         const QString& derAt, const QString& cenAt, const QString& izqAt, const QString& tactica,
                         const QString& nivelTactica, const QString& noUsado = QString());
QString CalcularVelmorStats(const QString& medio, const QString& derDef, const QString& cenDef,
                            const QString& izqDef, const QString& derAt, const QString& cenAt, const QString& izqAt,
                            const QString& tactica, const QString& nivelTactica, const QString& noUsado = QString());
QString CalcularPeasoStats(const QString& medio, const QString& derDef, const QString& cenDef, const QString& izqDef,
                           const QString& derAt, const QString& cenAt, const QString& izqAt, const QString& tactica,
                           const QString& nivelTactica, const QString& noUsado = QString());
QString CalcularLoddarStats(const QString& medio, const QString& derDef, const QString& cenDef,
                            const QString& izqDef, const QString& derAt, const QString& cenAt, const QString& izqAt,
                            const QString& tactica, const QString& nivelTactica, const QString& noUsado = QString());
// The sum of the Options tab's choice: "0" HatStats, "1" VelmorStats, "2"
// PeasoStats, "3" LoddarStats; empty for any other code.
QString CalcularEstadisticaEquipo(const QString& tipo, const QString& medio, const QString& derDef,
                                  const QString& cenDef, const QString& izqDef, const QString& derAt,
                                  const QString& cenAt, const QString& izqAt, const QString& tactica,
                                  const QString& nivelTactica, const QString& noUsado = QString());

// ---------------------------------------------------------------------------
// Money and arena

// An amount in krona shown in the user's currency: divided by FactorMoneda,
// rounded to a whole number and grouped by SepararMiles. Raises
// EConvertError when the text (blanks removed) is not a number.
QString MonedaUsuario(const QString& importe);
// Income in krona of a sold-out arena with those seats: terraces, basic
// seating, seats under a roof, VIP boxes.
qint64 IngresosEstadio(qint64 terraza, qint64 basico, qint64 techado, qint64 vip);
// Cost in the user's currency of changing the seats by those amounts
// (negative for seats removed), the fixed cost included; 0 on failure.
qint64 CosteObrasEstadio(qint64 terraza, qint64 basico, qint64 techado, qint64 vip);
// Level 0 to 4 of an amount in the user's currency (a plain whole number).
int NivelImporte(const QString& importe);

// ---------------------------------------------------------------------------
// Training estimates

// Weeks the next level takes, with one decimal. The base weeks is the
// Options tab's training slider / 10 (1 when no number), the level 500 when
// no whole number; the coach level is a level name; the percentages are the
// Options tab's EditDecrementAge, EditDecrementCoach, EditDecrementAssistants
// and EditDecrementTraining. Raises EConvertError when another argument is
// no whole number or the stamina share is 100 or more.
QString SemanasEntrenamiento(const QString& semanasBase, const QString& nivel, const QString& edad,
                             const QString& porcentajeEdad, const QString& nivelEntrenador,
                             const QString& porcentajeEntrenador, const QString& ayudantes,
                             const QString& porcentajeAyudantes, const QString& intensidad,
                             const QString& porcentajeCondicion, const QString& porcentajeIntensidad);
// Weeks of effective training (in full 90-minute weeks) a player has had in
// a training since his last level-up, from data/TrainingWeek.dat and
// data/TrainingCoach.dat; modo 1 counts the current week too. The tables
// are read once and again only when either file changes. 0 on any failure.
double SemanasEntrenadas(const QString& codigo, const QString& idJugador, int modo);
// Percentage of the next level done: SemanasEntrenadas (modo 0) x 100 /
// SemanasEntrenamiento, rounded; 0 on any failure.
int CalcularPorcentajeEntrenamiento(const QString& semanasBase, const QString& nivel, const QString& edad,
                                    const QString& porcentajeEdad, const QString& nivelEntrenador,
                                    const QString& porcentajeEntrenador, const QString& ayudantes,
                                    const QString& porcentajeAyudantes, const QString& intensidad,
                                    const QString& porcentajeCondicion, const QString& porcentajeIntensidad,
                                    const QString& codigo, const QString& idJugador);

// ---------------------------------------------------------------------------
// Economy, injury, youth-training and price formulas

// Sponsor income of a week in the user's currency (grouped): series level
// index (0 the top; above 10 counts as 10), spokespersons 0 to 10, fan club
// members, week of the season 1 to 16. Empty on failure or for
// spokespersons or weeks the game does not have.
QString EstimarIngresosPatrocinadores(const QString& nivelSerie, const QString& portavoces, const QString& socios,
                                      const QString& semana);
// Weekly effect of the financial directors on the cash (both in the user's
// currency), grouped by SepararMiles; "0" when there is none.
QString CalcularEfectoEconomistas(const QString& caja, const QString& economistas);
// Injury weeks healed in that many health updates with that level of
// doctors, and the health updates that heal that many weeks. Ages outside
// 17 to 41 count as the nearest of them; 0 when the result is no number.
double CalcularSemanasCuradas(int actualizaciones, int medicos, int edad);
double CalcularActualizacionesCuracion(int medicos, int edad, double semanas);
// Value of a youth player's training week: eight counts by circumstance and
// the weights of secondary training, secondary position and friendly match;
// two decimals, empty on failure.
QString CalcularValoracionEntrenamiento(const QString& c1, const QString& c2, const QString& c3, const QString& c4,
                                        const QString& c5, const QString& c6, const QString& c7, const QString& c8,
                                        const QString& pesoSecundario, const QString& pesoPosicion,
                                        const QString& pesoAmistoso);
// Weighted mean of six weekly prices, newest first, grouped by SepararMiles.
QString PromedioPonderadoPrecios(const QString& p1, const QString& p2, const QString& p3, const QString& p4,
                                 const QString& p5, const QString& p6);

// ---------------------------------------------------------------------------
// Match events and report pages

// The player ids of one side's line-up (unfilled entries empty).
using TIdsAlineacion = std::array<QString, 21>;

// Description of an event class code ("0,0,1,3,0,": group, sub-class, kind
// of chance, kind of special event, direction, each followed by ","), made
// of texts of [Events]; empty for any code the groups do not know.
QString TextoEvento(const QString& codigo);
// Class text of an event type in the events table (data/EventsData.dat):
// the type padded to three digits is sought in column 0 from row 1, and
// columns 1 to 6 of the first equal row are returned, each followed by ",";
// empty when no row has it.
QString ClaseEvento(const TIxoStringGrid& tabla, const QString& tipo);
// The class text of one row of the events table (its cells 1 to 6, each
// followed by ",").
QString ClaseDeFilaEventos(const TIxoStringGrid& tabla, int fila);
// The HTML page of a match report. The report's own markup never reaches
// the page: its text is escaped, line breaks stay, links become coloured
// text (players by the side whose line-up text holds their surname when both
// line-up texts are given, orange otherwise), scores red, percentages green.
QString FormatearInformeHtml(const QString& informe, const QString& primero, const QString& segundo);
// The same, players coloured by the side whose line-up holds their id (when
// the second entry of both lists is filled).
QString FormatearInformeHtmlJugadores(const QString& informe, const TIdsAlineacion& primero,
                                      const TIdsAlineacion& segundo);
// The formation in an event text: the first digit, dash, digit, dash,
// digit ("4-4-2"); empty when none.
QString FormacionEnTexto(const QString& texto);
// Every formation an event text names, in text order.
QStringList FormacionesEnTexto(const QString& texto);
// The formations of an event that names both clubs' at once (the formation
// events of today's match details, whose subject club is 0): type "23" one
// formation that both play, type "24" the home club's and then the away
// club's. Only what the text names is set: a formation not found leaves
// its side as it was. False for any other type.
bool FormacionesAmbosEquipos(const QString& tipo, const QString& texto, QString& local, QString& visitante);
// The formation ("4-4-2") the team played in its saved match (live document
// first, else details); empty when none is found or an id is not digits.
QString LeerEventosPartido(const QString& idEquipo, const QString& idPartido);
// LeagueLevelUnitID of a team's saved details (the own team's from
// data/Xml/teamDetails.xml); empty when missing or unreadable.
QString SerieEquipo(const QString& idEquipo);
// Creates the missing folders data/Xml/<team>, its Matches and the Lineup,
// Live and Details folders below it; stops at the first that cannot be
// created. An id that is not digits creates nothing.
void CrearCarpetasEquipo(const QString& idEquipo);

// ---------------------------------------------------------------------------
// Transfer-page player decoder

// A player as read from a pasted transfer-list page. The caller starts from
// a default record; a field the decoder does not reach keeps its value.
struct TJugadorDecodificar {
    QString Nombre;
    QString PlayerID;
    QString Edad;         // years, ";" and the days padded to three digits
    QString Nacionalidad; // English country name
    QString FechaLimite;  // deadline as a date-time text
    QString TSI;          // grouped in thousands
    QString Salario;      // as written, without its currency
    QString Especialidad; // name in the current language
    QString Caracter;     // agreeability text in the current language
    quint8 Liderazgo = 0; // level - 1
    quint8 Experiencia = 0;
    quint8 Forma = 0;     // level - 1
    quint8 Condicion = 0;
    quint8 Jugadas = 0;
    quint8 Lateral = 0;
    quint8 Anotacion = 0;
    quint8 Porteria = 0;
    quint8 Pases = 0;
    quint8 Defensa = 0;
    quint8 BalonParado = 0;
    QString Precio;       // the larger of the two amounts after the deadline, grouped
    qint32 Lesiones = 0;  // injury weeks; -1 when none is read
    quint8 Tarjetas = 0;

    bool operator==(const TJugadorDecodificar&) const = default;
};

// Fills the record from the text of a transfer-list player page (lines
// joined by CR LF, empty lines removed). Never fails: any text, however
// garbled, leaves the record with what could be read.
void DecodificarJugadorTransferible(const QString& texto, TJugadorDecodificar& jugador);
