/*
 * Holds the settings and language state of the program and the functions that fill, query and
 * release it. AbrirConfiguracion turns the stored language name into a path through a fixed table,
 * opens that file and copies settings into globals that other code reads directly. TextoIdioma
 * asks the open language file, then an English copy loaded on first need, then takes the caller's
 * default. Before AbrirConfiguracion runs and after CerrarConfiguracion, IniIdioma is null and
 * texts come out as their defaults. Two further tables lead from the system's locale, through a
 * Windows language id, to a language name.
 */
#include "UGlobal.h"

#include "foundation/Ajustes.h"
#include "foundation/TablasSemana.h"

#include "Encryp.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

std::unique_ptr<IniFile> IniPrograma;
std::unique_ptr<IniFile> IniIdioma;
std::unique_ptr<IniFile> IniTemporal;
std::unique_ptr<IniFile> IniIdiomaAnterior;

QString RutaIdioma;
QString RutaIdiomaAnterior;
QString CarpetaPrograma;
QString FuentePrograma;
QString PaisUsuario = QStringLiteral("España");
// 1.0 leaves amounts unchanged when divided, until the settings are read.
double FactorMoneda = 1.0;
QString IdUsuario;
QString IdEquipo;
QString IdEstadio;
QString AnimoAficionados;
QString MoralEquipo;
QString ConfianzaEquipo;
bool EsPrimeraEjecucion = false;
bool SeleccionConectada = false;

std::array<TFilaPesos, NumeroFilasPesos> PesosPosiciones{};
quint8 PesoForma = 60;
quint8 PesoExperiencia = 50;

// A row's place here is its index in PesosPosiciones, so reordering one without the other would
// give positions the wrong weights.
const std::array<QString, NumeroFilasPesos> SeccionesPesos = {
    QStringLiteral("Portero"),   QStringLiteral("DC"),    QStringLiteral("DChL"),     QStringLiteral("DCof"),
    QStringLiteral("DL"),        QStringLiteral("DLhm"),  QStringLiteral("DLof"),     QStringLiteral("DLdef"),
    QStringLiteral("C"),         QStringLiteral("ChL"),   QStringLiteral("Cof"),      QStringLiteral("Cdef"),
    QStringLiteral("L"),         QStringLiteral("Exhm"),  QStringLiteral("Exof"),     QStringLiteral("Exdef"),
    QStringLiteral("Delantero"), QStringLiteral("DelDef"), QStringLiteral("DelhL"),   QStringLiteral("Capitan"),
    QStringLiteral("SituacionesFijas")};

const std::array<QString, 8> ClavesPesos = {
    QStringLiteral("Condicion"), QStringLiteral("Jugadas"), QStringLiteral("Lateral"), QStringLiteral("Anotacion"),
    QStringLiteral("Porteria"),  QStringLiteral("Pases"),   QStringLiteral("Defensa"), QStringLiteral("BalonParado")};

namespace {

struct ParIdioma {
    const char* nombre;
    const char* archivo;
    const char* locale; // the language's order of words (BCP 47)
};

// Language names (compared exactly, as UTF-8), their files and locales.
constexpr ParIdioma kIdiomas[] = {
    {"Belarusian", "Belarusian.lng", "be"},
    {"Bulgarian", "Bulgarian.lng", "bg"},
    {"Català", "Catala.lng", "ca"},
    {"Ceština", "Cestina.lng", "cs"},
    {"Chinese - Simplified", "Chinese_S.lng", "zh-Hans"},
    {"Chinese - Traditional", "Chinese_T.lng", "zh-Hant"},
    {"Dansk", "Dansk.lng", "da"},
    {"Deutsch", "Deutsch.lng", "de"},
    {"Eesti", "Eesti.lng", "et"},
    {"English", "English.lng", "en"},
    {"Español", "Espanol.lng", "es"},
    {"Français", "Francais.lng", "fr"},
    {"Galego", "Galego.lng", "gl"},
    {"Greek", "Greek.lng", "el"},
    {"Hebrew", "Hebrew.lng", "he"},
    {"Italiano", "Italiano.lng", "it"},
    {"Lietuviu", "Lietuviu.lng", "lt"},
    {"Magyar", "Magyar.lng", "hu"},
    {"Nederlands", "Nederlands.lng", "nl"},
    {"Norsk", "Norsk.lng", "nb"},
    {"Persian", "Persian.lng", "fa"},
    {"Polski", "Polski.lng", "pl"},
    {"Português-Brasil", "Portugues-Brasil.lng", "pt-BR"},
    {"Português-Portugal", "Portugues-Portugal.lng", "pt-PT"},
    {"Romanian", "Romanian.lng", "ro"},
    {"Russian", "Russian.lng", "ru"},
    {"Slovencina", "Slovencina.lng", "sk"},
    {"Srpski", "Srpski.lng", "sr-Latn"},
    {"Suomi", "Suomi.lng", "fi"},
    {"Svenska", "Svenska.lng", "sv"},
    {"Turkce", "Turkce.lng", "tr"},
};

// Each name must be spelled exactly as in kIdiomas, or FicheroIdioma would not find it and would
// fall back to English.
struct IdWindows {
    quint8 id;
    const char* nombre;
};

// Primary language ids of Windows and the language they select. Finnish
// (11) selects "Suomi" and Estonian (37) "Eesti", the languages of those ids.
constexpr IdWindows kIdsWindows[] = {
    {2, "Bulgarian"},  {3, "Català"},     {4, "Chinese - Simplified"}, {6, "Dansk"},     {7, "Deutsch"},
    {8, "Greek"},      {10, "Español"},   {11, "Suomi"},               {12, "Français"}, {13, "Hebrew"},
    {14, "Magyar"},    {16, "Italiano"},  {19, "Nederlands"},          {20, "Norsk"},    {21, "Polski"},
    {22, "Português-Portugal"},           {24, "Romanian"},            {25, "Russian"},  {27, "Slovencina"},
    {29, "Svenska"},   {31, "Turkce"},    {35, "Belarusian"},          {37, "Eesti"},    {39, "Lietuviu"},
};

} // namespace

QString FicheroIdioma(const QString& carpeta, const QString& idioma)
{
    // Stays in force when the loop matches nothing, so an unknown or empty name still gives a
    // usable path.
    QString archivo = QStringLiteral("English.lng");
    for (const ParIdioma& par : kIdiomas) {
        // The names hold accented letters in UTF-8; read as Latin-1, "Català" would never match.
        if (idioma == QString::fromUtf8(par.nombre)) {
            archivo = QString::fromUtf8(par.archivo);
            break;
        }
    }
    return carpeta + Ruta::Idiomas + archivo;
}

QLocale LocaleFicheroIdioma(const QString& ruta)
{
    // Keeps what follows the last "/", so a full path and a bare file name work alike:
    // "language/Dansk.lng" gives "Dansk.lng" and then the locale "da". The comparison is
    // case-sensitive.
    const QString archivo = ruta.section(QLatin1Char('/'), -1);
    for (const ParIdioma& par : kIdiomas)
        if (archivo == QLatin1String(par.archivo))
            return QLocale(QString::fromLatin1(par.locale));
    return QLocale(QLocale::English);
}

QString IdiomaWindows(quint8 idPrimario)
{
    // English, id 9, has no row and is answered by the fallback below, like an unknown id.
    for (const IdWindows& par : kIdsWindows)
        if (par.id == idPrimario)
            return QString::fromUtf8(par.nombre);
    return QStringLiteral("English");
}

QString IdiomaSistema()
{
    // Windows primary language ids of the languages Qt can name.
    struct Par {
        QLocale::Language idioma;
        quint8 id;
    };
    // Keyed by language alone, without script or country: Chinese gives id 4 and so "Chinese -
    // Simplified", and Portuguese gives 22 and so "Português-Portugal", even on a Brazilian
    // system. Both written forms of Norwegian share id 20.
    static constexpr Par kPares[] = {
        {QLocale::Bulgarian, 2},  {QLocale::Catalan, 3},   {QLocale::Chinese, 4},    {QLocale::Danish, 6},
        {QLocale::German, 7},     {QLocale::Greek, 8},     {QLocale::English, 9},    {QLocale::Spanish, 10},
        {QLocale::Finnish, 11},   {QLocale::French, 12},   {QLocale::Hebrew, 13},    {QLocale::Hungarian, 14},
        {QLocale::Italian, 16},   {QLocale::Dutch, 19},    {QLocale::NorwegianBokmal, 20},
        {QLocale::NorwegianNynorsk, 20},                   {QLocale::Polish, 21},    {QLocale::Portuguese, 22},
        {QLocale::Romanian, 24},  {QLocale::Russian, 25},  {QLocale::Slovak, 27},    {QLocale::Swedish, 29},
        {QLocale::Turkish, 31},   {QLocale::Belarusian, 35}, {QLocale::Estonian, 37}, {QLocale::Lithuanian, 39},
    };
    const QLocale::Language idioma = QLocale::system().language();
    for (const Par& par : kPares)
        if (par.idioma == idioma)
            return IdiomaWindows(par.id);
    return QStringLiteral("English");
}

QString FuenteIdioma(const QString& idioma)
{
    return idioma == QLatin1String("Persian") ? QStringLiteral("Tahoma") : QStringLiteral("MS Sans Serif");
}

namespace {

// The English file beside the current language file, read once: a text that
// another language's file lacks is shown in English rather than empty.
std::unique_ptr<IniFile> IniIngles;

// Returns null when the current file is the English one, as a second search there would find
// nothing new. The object stays owned by IniIngles, so the pointer is good only until that is
// replaced or reset.
const IniFile* IdiomaIngles(const IniFile& idioma)
{
    // An empty folder passed to FicheroIdioma and the last path section leave just the English
    // file's name, which is then joined to the current file's own folder.
    const QString ruta = QFileInfo(idioma.FileName()).absolutePath() + QLatin1Char('/')
                         + FicheroIdioma(QString(), QStringLiteral("English")).section(QLatin1Char('/'), -1);
    if (QFileInfo(idioma.FileName()).absoluteFilePath() == ruta)
        return nullptr;
    // Loaded again only when the path differs, as after a switch to a language file in another
    // folder.
    if (!IniIngles || IniIngles->FileName() != ruta)
        IniIngles = std::make_unique<IniFile>(ruta);
    return IniIngles.get();
}

} // namespace

QString TextoIdioma(const QString& seccion, const QString& clave, const QString& porDefecto)
{
    if (!IniIdioma)
        return porDefecto;
    // Existence is tested first because a default returned by ReadString could not be told from a
    // real text, and the English file would never be asked.
    if (IniIdioma->ValueExists(seccion, clave))
        return IniIdioma->ReadString(seccion, clave, porDefecto);
    const IniFile* ingles = IdiomaIngles(*IniIdioma);
    return ingles ? ingles->ReadString(seccion, clave, porDefecto) : porDefecto;
}

double LeerFactorMoneda(const IniFile& ini)
{
    const double factor = ini.ReadFloat(QStringLiteral("Opciones"), QStringLiteral("FactorMoneda"), 1.0);
    // Written as "greater than 0" so that a NaN, which fails every comparison, also becomes 1.0,
    // just as 0 or -2 does.
    return factor > 0 ? factor : 1.0;
}

void AbrirConfiguracion(const QString& carpetaPrograma)
{
    // Paths are built by plain concatenation, so the folder needs forward slashes and a final "/";
    // on Windows "C:\Juego" becomes "C:/Juego/".
    CarpetaPrograma = QDir::fromNativeSeparators(carpetaPrograma);
    if (!CarpetaPrograma.endsWith(QLatin1Char('/')))
        CarpetaPrograma += QLatin1Char('/');
    // Replaces the object of an earlier call, so raw pointers or references to the old one must
    // not be kept across a reopening.
    IniPrograma = std::make_unique<IniFile>(CarpetaPrograma + Ruta::IniPrograma);
    IniPrograma->SetPrivado(true);
    const QString opciones = QStringLiteral("Opciones");
    const QString idioma = IniPrograma->ReadString(opciones, QStringLiteral("Language"), QStringLiteral("English"));
    const QString anterior = IniPrograma->ReadString(opciones, QStringLiteral("LanguageOld"), QStringLiteral("English"));
    RutaIdioma = FicheroIdioma(CarpetaPrograma, idioma);
    // Only the previous language's path is set here; IniIdiomaAnterior is left as it was.
    RutaIdiomaAnterior = FicheroIdioma(CarpetaPrograma, anterior);
    IniIdioma = std::make_unique<IniFile>(RutaIdioma);
    // Drops the cached English copy, which would otherwise survive a reopening of the same folder
    // and hide changes made to the file.
    IniIngles.reset();
    FuentePrograma = FuenteIdioma(idioma);
    PaisUsuario = IniPrograma->ReadString(opciones, QStringLiteral("Pais"), QStringLiteral("España"));
    FactorMoneda = LeerFactorMoneda(*IniPrograma);
    IdUsuario = IniPrograma->ReadString(opciones, QStringLiteral("UsuarioID"), QString());
    IdEquipo = IniPrograma->ReadString(opciones, QStringLiteral("TeamID"), QString());
    IdEstadio = IniPrograma->ReadString(opciones, QStringLiteral("ArenaID"), QString());
    Ajustes().Cargar(*IniPrograma);
    // The key of the enciphered tables; empty or missing: the built-in key.
    EstablecerClaveCifrado(IniPrograma->ReadString(QStringLiteral("Conexion"), QStringLiteral("ClaveCifrado"), QString()));
    EsPrimeraEjecucion = false;
    SeleccionConectada = false;
    // Switched on last, once the folder and settings are in place; CerrarConfiguracion switches it
    // off before it releases anything.
    SeguirGuardadosTablasSemana(true);
}

void CerrarConfiguracion()
{
    SeguirGuardadosTablasSemana(false);
    // Only the ini objects go: the paths, ids and other plain globals keep their last values until
    // the next AbrirConfiguracion.
    IniTemporal.reset();
    IniIdiomaAnterior.reset();
    IniIdioma.reset();
    IniIngles.reset();
    IniPrograma.reset();
}
