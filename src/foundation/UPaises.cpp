#include "UPaises.h"

#include "IxoStringGrid.h"

#include <QHash>

namespace {

struct FilaPais {
    quint16 fila;
    const char* nombre;
    const char* liga;
    const char* sub20;
    const char* seleccion;
};

// Countries by their id in the game; ids missing here have no country.
// Row 132 holds an acute accent (U+00B4) before "Ivoire", row 133 a plain
// question mark: the names as the game once wrote them.
constexpr FilaPais kFilas[] = {
    {1, "Sverige", "1", "3041", "3000"},
    {2, "England", "2", "3042", "3001"},
    {3, "Deutschland", "3", "3043", "3002"},
    {4, "Italia", "4", "3044", "3003"},
    {5, "France", "5", "3045", "3004"},
    {6, "México", "6", "3046", "3005"},
    {7, "Argentina", "7", "3047", "3006"},
    {8, "USA", "8", "3048", "3007"},
    {9, "Norge", "9", "3049", "3008"},
    {10, "Danmark", "11", "3063", "3022"},
    {11, "Suomi", "12", "3064", "3023"},
    {12, "Nederland", "14", "3066", "3025"},
    {13, "Oceania", "15", "3050", "3009"},
    {14, "Canada", "17", "3051", "3010"},
    {15, "Scotland", "26", "3071", "3030"},
    {16, "Ireland", "21", "3053", "3012"},
    {17, "Chile", "18", "3067", "3026"},
    {18, "Colombia", "19", "3052", "3011"},
    {19, "Uruguay", "28", "3072", "3031"},
    {20, "Venezuela", "29", "3057", "3016"},
    {21, "Perú", "23", "3054", "3013"},
    {22, "Brasil", "16", "3065", "3024"},
    {23, "Portugal", "25", "3055", "3014"},
    {24, "South Africa", "27", "3056", "3015"},
    {25, "Nippon", "22", "3069", "3028"},
    {26, "Polska", "24", "3070", "3029"},
    {27, "India", "20", "3068", "3027"},
    {28, "China", "34", "3075", "3034"},
    {29, "Hanguk", "30", "3073", "3032"},
    {30, "Prathet Thai", "31", "3058", "3017"},
    {31, "Türkiye", "32", "3074", "3033"},
    {32, "Misr", "33", "3059", "3018"},
    {33, "Österreich", "39", "3080", "3039"},
    {34, "Rossiya", "35", "3060", "3019"},
    {35, "España", "36", "3076", "3035"},
    {36, "România", "37", "3061", "3020"},
    {37, "Ísland", "38", "3062", "3021"},
    {38, "België", "44", "3078", "3037"},
    {39, "Malaysia", "45", "3081", "3040"},
    {40, "Schweiz", "46", "3079", "3038"},
    {41, "Singapore", "47", "3077", "3036"},
    {42, "Hrvatska", "58", "3097", "3088"},
    {43, "Srbija", "57", "3096", "3087"},
    {44, "Magyarország", "51", "3091", "3082"},
    {45, "Hellas", "50", "3098", "3089"},
    {46, "Ceská republika", "52", "3099", "3090"},
    {47, "Eesti", "56", "3095", "3086"},
    {48, "Latvija", "53", "3092", "3083"},
    {49, "Indonesia", "54", "3093", "3084"},
    {50, "Philippines", "55", "3094", "3085"},
    {51, "Israel", "63", "3109", "3108"},
    {52, "Chinese Taipei", "60", "3101", "3100"},
    {53, "Hong Kong", "59", "3103", "3102"},
    {55, "Bulgaria", "62", "3107", "3106"},
    {56, "Cymru", "61", "3105", "3104"},
    {57, "Slovenija", "64", "3111", "3110"},
    {61, "Lietuva", "66", "3114", "3113"},
    {62, "Ukraina", "68", "3119", "3118"},
    {63, "Bosna i Hercegovina", "69", "3115", "3112"},
    {64, "Pakistan", "71", "3123", "3122"},
    {65, "Vietnam", "70", "3121", "3120"},
    {66, "Slovensko", "67", "3117", "3116"},
    {67, "Paraguay", "72", "3125", "3124"},
    {68, "Ecuador", "73", "3129", "3128"},
    {69, "Bolivia", "74", "3131", "3130"},
    {70, "Nigeria", "75", "3127", "3126"},
    {71, "Føroyar", "76", "3133", "3132"},
    {72, "Al Maghrib", "77", "3135", "3134"},
    {75, "Saudi Arabia", "79", "3145", "3144"},
    {76, "Tounes", "80", "3149", "3148"},
    {77, "Costa Rica", "81", "3139", "3138"},
    {78, "United Arab Emirates", "83", "3143", "3142"},
    {79, "Lëtzebuerg", "84", "3147", "3146"},
    {80, "Iran", "85", "3151", "3150"},
    {82, "Cyprus", "89", "3141", "3140"},
    {83, "Republica Dominicana", "88", "3153", "3152"},
    {86, "Sénégal", "121", "3199", "3198"},
    {87, "Belarus", "91", "3157", "3156"},
    {88, "N. Ireland", "93", "3165", "3164"},
    {89, "Jamaica", "94", "3161", "3160"},
    {90, "Kenya", "95", "3163", "3162"},
    {91, "Panamá", "96", "3167", "3166"},
    {92, "Makedonija", "97", "3159", "3158"},
    {93, "Cuba", "147", "3257", "3256"},
    {94, "Shqiperia", "98", "3179", "3178"},
    {95, "Honduras", "99", "3171", "3170"},
    {96, "El Salvador", "100", "3169", "3168"},
    {97, "Malta", "101", "3175", "3174"},
    {98, "Kyrgyzstan", "102", "3173", "3172"},
    {99, "Moldova", "103", "3177", "3176"},
    {100, "Sakartvelo", "104", "3183", "3182"},
    {101, "Andorra", "105", "3187", "3186"},
    {102, "Guatemala", "107", "3185", "3184"},
    {103, "Al Urdun", "106", "3181", "3180"},
    {104, "Hayastan", "122", "3207", "3206"},
    {105, "Trinidad & Tobago", "110", "3195", "3194"},
    {121, "Nicaragua", "111", "3191", "3190"},
    {122, "Kazakhstan", "112", "3189", "3188"},
    {123, "Suriname", "113", "3193", "3192"},
    {125, "Liechtenstein", "117", "3205", "3204"},
    {126, "Al Jazair", "118", "3197", "3196"},
    {127, "Mongol Uls", "119", "3201", "3200"},
    {128, "Lubnan", "120", "3203", "3202"},
    {129, "Bahrain", "123", "3215", "3214"},
    {130, "Barbados", "124", "3213", "3212"},
    {131, "Cabo Verde", "125", "3211", "3210"},
    {132, "Côte d´Ivoire", "126", "3209", "3208"},
    {133, "Az?rbaycan", "129", "3219", "3218"},
    {134, "Al Kuwayt", "127", "3221", "3220"},
    {135, "Al Iraq", "128", "3217", "3216"},
    {136, "Crna Gora", "131", "3227", "3226"},
    {137, "Angola", "130", "3223", "3222"},
    {138, "Bangladesh", "132", "3225", "3224"},
    {139, "Al Yaman", "133", "3229", "3228"},
    {140, "Oman", "134", "3231", "3230"},
    {142, "Moçambique", "135", "3233", "3232"},
    {143, "Brunei", "136", "3235", "3234"},
    {144, "Ghana", "137", "3237", "3236"},
    {145, "Kampuchea", "138", "3239", "3238"},
    {147, "Benin", "139", "3241", "3240"},
    {148, "Suriyah", "140", "3243", "3242"},
    {149, "Qatar", "141", "3246", "3245"},
    {150, "Tanzania", "142", "3248", "3247"},
    {153, "Uganda", "143", "3250", "3249"},
    {154, "Dhivehi Raajjeyge", "144", "3252", "3251"},
    {163, "O'zbekiston", "145", "3261", "3260"},
    {165, "Cameroon", "146", "3255", "3254"},
    {166, "Palestine", "148", "3259", "3258"},
};

struct InicioPaises {
    const char* fecha;
    const char* nombres; // separated by '|'
};

// First day of season 1 (always a Saturday) and the countries that began
// then, by the names the game used for them.
constexpr InicioPaises kInicios[] = {
    {"1997-09-20", "Argentina|Danmark|Deutschland|England|France|Italia|México|Suomi|Sverige|USA"},
    {"2001-02-03", "Nederland|Norge"},
    {"2001-05-26", "Brasil|Canada|Chile|China|Colombia|España|Hanguk|India|Ireland|Misr|Nippon|Oceania|Perú|"
                   "Polska|Portugal|Prathet Thai|România|Rossiya|Scotland|South Africa|Türkiye|Uruguay|Venezuela"},
    {"2001-09-15", "België|Ísland|Malaysia|Österreich|Schweiz|Singapore"},
    {"2002-04-27", "Ceská republika|Eesti|Hellas|Hrvatska|Indonesia|Latvija|Magyarország|Philippines|Srbija"},
    {"2002-08-17", "Bulgaria|Cymru|Hong Kong|Israel|Slovenija|Chinese Taipei"},
    {"2003-03-29", "Bosna i Hercegovina|Lietuva|Pakistan|Slovensko|Ukraina|Vietnam"},
    {"2003-11-08", "Al Maghrib|Bolivia|Ecuador|Føroyar|Nigeria|Paraguay"},
    {"2004-02-28", "Costa Rica|Cyprus|United Arab Emirates|Iran|Lëtzebuerg|República Dominicana|Saudi Arabia|Tounes"},
    {"2004-06-19", "Belarus|FYR Macedonia|Jamaica|Kenya|Northern Ireland|Panamá"},
    {"2004-10-09", "El Salvador|Honduras|Kyrgyzstan|Malta|Moldova|Shqiperia"},
    {"2005-01-29", "Al Urdun|Andorra|Sakartvelo|Guatemala"},
    {"2005-05-21", "Trinidad & Tobago|Nicaragua|Kazakhstan|Suriname"},
    {"2005-09-10", "Al Jazair|Hayastan|Lubnan|Liechtenstein|Mongol Uls|Sénégal"},
    {"2005-12-31", "Bahrain|Barbados|Cabo Verde|Côte d'Ivoire"},
    {"2006-04-22", "Azerbaijan|Al Iraq"},
    {"2006-08-12", "Al Kuwayt|Angola|Bangladesh|Crna Gora"},
    {"2006-12-02", "Al Yaman|Uman"},
    {"2007-07-21", "Moçambique|Negara Brunei Darussalam|Republic of Ghana|Prateh Kampuchea"},
    {"2007-11-10", "Benin|Suriyah"},
    {"2008-03-01", "Qatar|Tanzania"},
    {"2008-06-21", "Republic of Uganda|Dhivehi Raajjeyge Jumhooriyyaa"},
    {"2011-03-26", "O'zbekiston|Cameroon|Cuba|Palestine"},
};

const char* const kInicioPorDefecto = "2001-05-26";

// Row given when a look-up finds nothing: España.
constexpr quint16 kFilaPorDefecto = 35;
// Row of "Ceská republika", whose first letter the game has spelled in
// several ways.
constexpr quint16 kFilaChequia = 46;

bool EsChequia(const QString& nombre)
{
    return nombre.contains(QStringLiteral("eská republika"));
}

QString SinBlancos(QString texto)
{
    return texto.remove(QLatin1Char(' '));
}

// Columns of the English countries table.
constexpr int kColumnaIdPais = 2;
constexpr int kColumnaNombreIngles = 4;

const TIxoStringGrid* g_tablaIngles = nullptr;

// The league row of the English table whose name matches, or -1. The last
// row is the table's empty row and is not searched.
int FilaIngles(const QString& nombreIngles)
{
    if (!g_tablaIngles)
        return -1;
    const QString buscado = SinBlancos(nombreIngles);
    for (int fila = 0; fila <= g_tablaIngles->RowCount() - 2; ++fila)
        if (SinBlancos(g_tablaIngles->Cells(kColumnaNombreIngles, fila)) == buscado)
            return fila;
    return -1;
}

} // namespace

const TTablaPaises& TablaPaises()
{
    static const TTablaPaises tabla = [] {
        TTablaPaises t;
        for (const FilaPais& f : kFilas) {
            t.PaisesNombre[f.fila] = QString::fromUtf8(f.nombre);
            t.PaisesLiga[f.fila] = QString::fromUtf8(f.liga);
            t.PaisesSub20[f.fila] = QString::fromUtf8(f.sub20);
            t.PaisesSeleccion[f.fila] = QString::fromUtf8(f.seleccion);
        }
        return t;
    }();
    return tabla;
}

QString FechaInicioPais(const QString& pais)
{
    static const QHash<QString, QString> inicios = [] {
        QHash<QString, QString> h;
        for (const InicioPaises& grupo : kInicios) {
            const QString fecha = QString::fromUtf8(grupo.fecha);
            for (const QString& nombre : QString::fromUtf8(grupo.nombres).split(QLatin1Char('|')))
                h.insert(nombre, fecha);
        }
        return h;
    }();
    return inicios.value(pais, QString::fromUtf8(kInicioPorDefecto));
}

QString NombrePais(quint16 fila)
{
    if (fila < 1 || fila > NumeroPaises)
        return QString();
    return TablaPaises().PaisesNombre[fila];
}

quint16 IndicePais(const QString& nombre)
{
    quint16 resultado = kFilaPorDefecto;
    const QString buscado = SinBlancos(nombre);
    const TTablaPaises& t = TablaPaises();
    for (quint16 fila = 1; fila <= NumeroPaises; ++fila) {
        if (SinBlancos(t.PaisesNombre[fila]) == buscado) {
            resultado = fila;
            break;
        }
    }
    return EsChequia(nombre) ? kFilaChequia : resultado;
}

QString PaisDeLiga(const QString& idLiga)
{
    const TTablaPaises& t = TablaPaises();
    for (quint16 fila = 1; fila <= NumeroPaises; ++fila)
        if (t.PaisesLiga[fila] == idLiga)
            return QString::number(fila);
    return QString();
}

QString IndicePaisLiga(const QString& idLiga)
{
    const QString fila = PaisDeLiga(idLiga);
    return fila.isEmpty() ? QString::number(kFilaPorDefecto) : fila;
}

quint16 IndicePaisSeleccion(const QString& idEquipo)
{
    const TTablaPaises& t = TablaPaises();
    for (quint16 fila = 1; fila <= NumeroPaises; ++fila)
        if (t.PaisesSeleccion[fila] == idEquipo || t.PaisesSub20[fila] == idEquipo)
            return fila;
    return kFilaPorDefecto;
}

void EstablecerTablaPaisesIngles(const TIxoStringGrid* tabla)
{
    g_tablaIngles = tabla;
}

quint16 IndicePaisIngles(const QString& nombreIngles)
{
    quint16 resultado = kFilaPorDefecto;
    const int fila = FilaIngles(nombreIngles);
    if (fila >= 0) {
        bool ok = false;
        const quint16 id = g_tablaIngles->Cells(kColumnaIdPais, fila).toUShort(&ok);
        if (ok)
            resultado = id;
    }
    return EsChequia(nombreIngles) ? kFilaChequia : resultado;
}

bool PaisEnListaIngles(const QString& nombreIngles)
{
    if (nombreIngles == QLatin1String("Belgium") || EsChequia(nombreIngles))
        return true;
    return FilaIngles(nombreIngles) >= 0;
}
