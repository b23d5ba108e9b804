// The Tools tab's calculators and the price file, against hand-worked
// values: arena sizes, injury recovery, ages, financial directors and the
// weighted transfer prices.

#include "club/Calculadoras.h"
#include "club/PreciosTarsimo.h"

#include "foundation/UGlobal.h"
#include "platform/Clock.h"
#include "platform/DecimalSeparator.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class Calculadoras : public testing::Test {
protected:
    void SetUp() override
    {
        FijarSeparadorDecimal(QLatin1Char('.'));
        FijarReloj(QDateTime(QDate(2026, 12, 14), QTime(12, 0)));
        FactorMoneda = 1;
    }
    void TearDown() override
    {
        FijarSeparadorDecimal(QChar());
        FijarReloj(QDateTime());
    }
    CarpetaProgramaTemporal carpeta;
};

} // namespace

TEST_F(Calculadoras, ProposedArenas)
{
    // 1000 supporters x 10: 62 %, 25 %, 10 % and 3 % of 10000 seats.
    const TAsientos diez = EstadioPropuesto(10000);
    EXPECT_EQ(diez.Terraza, 6200);
    EXPECT_EQ(diez.Basico, 2500);
    EXPECT_EQ(diez.Techado, 1000);
    EXPECT_EQ(diez.Vip, 300);
    // Upkeep 6200 x 5 + 2500 x 7 + 1000 x 10 + 300 x 25.
    EXPECT_EQ(MantenimientoEstadio(diez), 66000);
    // 333 supporters: 3330 x 62 / 100 = 2064.6, the remainder dropped.
    EXPECT_EQ(EstadioPropuesto(3330).Terraza, 2064);
}

TEST_F(Calculadoras, DesiredArenaRoundsEachType)
{
    TAsientos deseado;
    ASSERT_TRUE(EstadioDeseado(1001, {QStringLiteral("62"), QStringLiteral("26"), QStringLiteral("9.5"),
                                      QStringLiteral("2.5")}, deseado));
    // 620.62, 260.26, 95.095 and 25.025 rounded.
    EXPECT_EQ(deseado.Terraza, 621);
    EXPECT_EQ(deseado.Basico, 260);
    EXPECT_EQ(deseado.Techado, 95);
    EXPECT_EQ(deseado.Vip, 25);
    // A share typed up to its separator reads; one that is no number stops.
    ASSERT_TRUE(EstadioDeseado(1000, {QStringLiteral("50."), QStringLiteral("0"), QStringLiteral("0"),
                                      QStringLiteral("0")}, deseado));
    EXPECT_EQ(deseado.Terraza, 500);
    EXPECT_FALSE(EstadioDeseado(1000, {QStringLiteral("10"), QStringLiteral("a"), QStringLiteral("0"),
                                       QStringLiteral("0")}, deseado));
    EXPECT_EQ(deseado.Terraza, 100);
}

TEST_F(Calculadoras, InjuryRecovery)
{
    struct Caso {
        int doctores;
        int hechas;
        int doctoresHasta;
        double semanas;
        const char* entrenar;
        const char* jugar;
        const char* sano;
    };
    // Age 17 heals a week in 2.98 updates with 10 doctors.
    const Caso casos[] = {
        {10, 0, 0, 3, "5.96", "8.94", "11.92"},
        {10, 0, 0, 0, "0", "0.00", "2.98"},
        // Six updates with 10 doctors healed 6 / 2.98 = 2.013 weeks of 1:
        // more than the injury, so nothing is left to heal.
        {10, 6, 10, 1, "0", "0", "0"},
    };
    for (const Caso& c : casos) {
        const TCuracion r = CalcularCuracion(c.doctores, 17, c.hechas, c.doctoresHasta, c.semanas);
        EXPECT_EQ(r.Entrenar, QLatin1String(c.entrenar)) << c.semanas;
        EXPECT_EQ(r.Jugar, QLatin1String(c.jugar)) << c.semanas;
        EXPECT_EQ(r.Sano, QLatin1String(c.sano)) << c.semanas;
    }
}

TEST_F(Calculadoras, AgeAtADate)
{
    QString nacimiento;
    QString anos;
    QString dias;
    // 20 years and 50 days today, 62 days ahead: 2290 + 62 = 2352 = 21 x 112.
    ASSERT_TRUE(EdadEnFecha(QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("2027-02-14"), nacimiento,
                            anos, dias));
    EXPECT_EQ(nacimiento, QLatin1String("2020-09-06")); // 2026-12-14 minus 2290 days
    EXPECT_EQ(anos, QLatin1String("21"));
    EXPECT_EQ(dias, QLatin1String("000"));
    // A date ten days before the birth: the distance without sign.
    ASSERT_TRUE(EdadEnFecha(QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("2020-08-27"), nacimiento,
                            anos, dias));
    EXPECT_EQ(anos, QLatin1String("0"));
    EXPECT_EQ(dias, QLatin1String("010"));
    EXPECT_FALSE(EdadEnFecha(QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("2010-02-30"), nacimiento,
                             anos, dias));
}

TEST_F(Calculadoras, FinancialDirectors)
{
    const auto sinBlancos = [](const QString& t) { return BorrarEspacios(t); };
    // Cash 1 000 000: n directors give 1 000 000 x P[n] / 100 / 2.
    const std::vector<TFilaEconomistas> positivo = CalcularEconomistas(QStringLiteral("1 000 000"));
    ASSERT_EQ(positivo.size(), 11u);
    EXPECT_EQ(positivo[4].Numero, QLatin1String("         4"));
    EXPECT_EQ(sinBlancos(positivo[4].Efecto), QLatin1String("750"));
    EXPECT_EQ(sinBlancos(positivo[4].Coste), QLatin1String("72000"));
    EXPECT_EQ(sinBlancos(positivo[4].Diferencia), QLatin1String("-71250"));
    EXPECT_EQ(positivo[10].Numero, QLatin1String("       10"));
    EXPECT_EQ(sinBlancos(positivo[10].Efecto), QLatin1String("1190"));
    EXPECT_EQ(sinBlancos(positivo[10].Coste), QLatin1String("180000"));
    // Cash -1 000 000: 0 to 4 directors; two give 1 000 000 x 0.05 x 0.28.
    const std::vector<TFilaEconomistas> negativo = CalcularEconomistas(QStringLiteral("-1000000"));
    ASSERT_EQ(negativo.size(), 5u);
    EXPECT_EQ(sinBlancos(negativo[2].Efecto), QLatin1String("14000"));
    EXPECT_EQ(sinBlancos(negativo[2].Coste), QLatin1String("36000"));
    // Letters count as no cash.
    EXPECT_EQ(CalcularEconomistas(QStringLiteral("abc")).size(), 5u);
}

TEST_F(Calculadoras, BestAndWorstKeepTheFirstOfEqualValues)
{
    int mejor = -1;
    int peor = -1;
    MejorYPeor({0, -18000, -36000, -54000, -72000}, mejor, peor);
    EXPECT_EQ(mejor, 0); // nothing above 0
    EXPECT_EQ(peor, 4);
    MejorYPeor({5, 9, 9, -1, -1}, mejor, peor);
    EXPECT_EQ(mejor, 1);
    EXPECT_EQ(peor, 3);
}

TEST_F(Calculadoras, SpokespersonsCostsAndDifferences)
{
    const TProyeccionPortavoces p = ProyectarPortavoces(0, 1000, 10);
    // n spokespersons cost n x 18 000 a week, 16 weeks.
    EXPECT_EQ(BorrarEspacios(p.Costes[0]), QLatin1String("0"));
    EXPECT_EQ(BorrarEspacios(p.Costes[1]), QLatin1String("288000"));
    EXPECT_EQ(BorrarEspacios(p.Costes[10]), QLatin1String("2880000"));
    for (size_t n = 0; n <= 10; ++n) {
        qint64 suma = 0;
        for (size_t semana = 0; semana < 16; ++semana)
            suma += EnteroSinEspacios(p.Semanas[semana][n]);
        EXPECT_EQ(EnteroSinEspacios(p.Ingresos[n]), suma) << n;
        EXPECT_EQ(EnteroSinEspacios(p.Diferencias[n]), suma - EnteroSinEspacios(p.Costes[n])) << n;
    }
}

// What a number box takes, typed or pasted alike (the separator is ".").
TEST_F(Calculadoras, NumberBoxesTakeWhatTheirRuleNames)
{
    const TReglaNumero edad{99};
    const TReglaNumero dias{112};
    const TReglaNumero plazas{2000000};
    const TReglaNumero porcentaje{100, true};
    const TReglaNumero socios{};
    const TReglaNumero caja{-1, false, true};
    const struct {
        const char* texto;
        const TReglaNumero* regla;
        bool numero;
    } casos[] = {
        {"", &edad, true},          {"   ", &edad, true},       {"17", &edad, true},       {" 17 ", &edad, true},
        {"99", &edad, true},        {"100", &edad, false},     {"1 7", &edad, false},     {"017", &edad, true},
        {"0017", &edad, false},     {"-5", &edad, false},      {"+5", &edad, false},      {"$10", &edad, false},
        {"0x10", &edad, false},     {"17.", &edad, false},     {"17a", &edad, false},     {"112", &dias, true},
        {"000", &dias, true},       {"113", &dias, false},     {"0112", &dias, false},    {"2000000", &plazas, true},
        {"2 000 000", &plazas, true}, {"2000001", &plazas, false}, {"20 00", &plazas, false}, {"1 0000", &plazas, false},
        {"9.5", &porcentaje, true}, {"9.", &porcentaje, true}, {".5", &porcentaje, true}, {"100.0", &porcentaje, true},
        {"100.5", &porcentaje, false}, {"9,5", &porcentaje, false}, {"9.5.1", &porcentaje, false},
        {"9 .5", &porcentaje, false}, {"-1", &porcentaje, false}, {"1 000", &socios, true},
        {"1000000000", &socios, true}, {"1 7", &socios, false}, {" 1 000 ", &socios, true}, {"-1000", &socios, false},
        {"-1 000 000", &caja, true}, {"-", &caja, false}, {"--5", &caja, false}, {"5-", &caja, false},
        {"99999999999999999999", &caja, false}, {"1234 567 890", &caja, true}, {"1 234 56", &caja, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NumeroDeCaja(QLatin1String(c.texto), *c.regla), c.numero) << '"' << c.texto << '"';

    // The keys of a box of any size: digits and blanks; a minus sign only at
    // the start of a text without one, and only where the box takes one.
    const struct {
        const char* texto;
        int posicion;
        char tecla;
        bool negativo;
        bool pasa;
    } teclas[] = {{"", 0, '5', false, true},  {"1", 1, ' ', false, true},  {"1", 1, '$', false, false},
                  {"1", 1, 'a', false, false}, {"1", 1, '.', false, false}, {"", 0, '-', false, false},
                  {"", 0, '-', true, true},    {"5", 0, '-', true, true},   {"5", 1, '-', true, false},
                  {"-5", 0, '-', true, false}};
    for (const auto& t : teclas)
        EXPECT_EQ(FiltrarTeclaEntera(QLatin1String(t.texto), t.posicion, QLatin1Char(t.tecla), t.negativo).isNull(),
                  !t.pasa)
            << '"' << t.texto << "\" " << t.tecla;
}

TEST_F(Calculadoras, PriceListWeightsTheSixMostRecentWeeks)
{
    // Weeks 1 to 5 at 100 and week 6 at 0; week 9 empty repeats week 10;
    // week 16 stands alone.
    carpeta.Escribir(QStringLiteral("Tarsimo/data/TransfersAvg.dat"),
                     "[Opciones]\r\nLastServerUpdate=2026-12-10\r\n"
                     "[3, , , , , ,7-25]\r\n1=100\r\n2=100\r\n3=100\r\n4=100\r\n5=100\r\n6=0\r\n"
                     "7=700\r\n8=800\r\n9=\r\n10=1000\r\n11=1100\r\n12=1200\r\n13=1300\r\n14=1400\r\n"
                     "15=1500\r\n16=1600\r\n");
    TPreciosTarsimo precios;
    ASSERT_EQ(precios.Abrir(carpeta.Archivo(QStringLiteral("Tarsimo/data/TransfersAvg.dat"))),
              TPreciosTarsimo::Estado::Leido);
    const TListaPrecios lista = precios.Lista(QStringLiteral("3, , , , , ,7"), QStringLiteral("25"));
    // (100 x 6 + 100 x 2 + 100 + 100 x 0.5 + 100 x 0.3) / 9.8; week 6 is left out.
    EXPECT_EQ(BorrarEspacios(lista.Estimacion), QLatin1String("100"));
    EXPECT_EQ(lista.Valores[8], QLatin1String("1000"));
    EXPECT_EQ(BorrarEspacios(lista.Medias[8]), QString());
    EXPECT_EQ(BorrarEspacios(lista.Ponderados[15]), QLatin1String("1600"));
    // Week 15 with 16 and itself four times: (1500 x 6 + 1600 x 2 + 1500 x 2) / 10.
    EXPECT_EQ(BorrarEspacios(lista.Ponderados[14]), QLatin1String("1520"));
    // A type the file does not hold lists zeros.
    const TListaPrecios vacia = precios.Lista(QStringLiteral("1, , , , , ,3"), QStringLiteral("30"));
    EXPECT_EQ(BorrarEspacios(vacia.Estimacion), QLatin1String("0"));
    EXPECT_EQ(vacia.Valores[0], QLatin1String("0"));
}

TEST_F(Calculadoras, PriceFileStates)
{
    TPreciosTarsimo precios;
    EXPECT_EQ(precios.Abrir(carpeta.Archivo(QStringLiteral("missing.dat"))), TPreciosTarsimo::Estado::NoExiste);
    carpeta.Escribir(QStringLiteral("damaged.dat"), QByteArray("\x01\x02<html>not a price file</html>\n", 33));
    EXPECT_EQ(precios.Abrir(carpeta.Archivo(QStringLiteral("damaged.dat"))), TPreciosTarsimo::Estado::Danado);
    EXPECT_FALSE(precios.Leido());
}

TEST(GrupoEdad, AgeGroups)
{
    const std::pair<const char*, const char*> casos[] = {
        {"17", "17-18"}, {"25", "24-25-26"}, {"32", "31-32-33"}, {"34", "> 32"}};
    for (const auto& [edad, grupo] : casos)
        EXPECT_EQ(GrupoEdadPrecios(QLatin1String(edad)), QLatin1String(grupo));
}

TEST_F(Calculadoras, ANumberBoxNamesWhatItTakesAndTheKeysItDropped)
{
    // Each rule in both shipped languages: what the box takes, then the same
    // after one dropped key and after two.
    const TReglaNumero edad{99};
    const TReglaNumero socios{};
    const TReglaNumero caja{-1, false, true};
    const TReglaNumero porcentaje{100, true};
    const struct {
        const char* idioma;
        const char* archivo;
        std::vector<std::pair<const TReglaNumero*, std::vector<const char*>>> textos; // none, "$", "-$"
    } idiomas[] = {
        {"English",
         "English.lng",
         {{&edad,
           {"Digits only, up to 99", "'$' was not taken: digits only, up to 99",
            "'-', '$' were not taken: digits only, up to 99"}},
          {&socios, {"Digits only", "'$' was not taken: digits only", "'-', '$' were not taken: digits only"}},
          {&caja,
           {"Digits only, a leading minus allowed", "'$' was not taken: digits only, a leading minus allowed",
            "'-', '$' were not taken: digits only, a leading minus allowed"}},
          {&porcentaje,
           {"Digits and one '.' only, up to 100", "'$' was not taken: digits and one '.' only, up to 100",
            "'-', '$' were not taken: digits and one '.' only, up to 100"}}}},
        {"Espa\xc3\xb1ol",
         "Espanol.lng",
         {{&edad,
           {"Solo cifras, hasta 99", "No se admiti\xc3\xb3 '$': solo cifras, hasta 99",
            "No se admitieron '-', '$': solo cifras, hasta 99"}},
          {&socios, {"Solo cifras", "No se admiti\xc3\xb3 '$': solo cifras", "No se admitieron '-', '$': solo cifras"}},
          {&caja,
           {"Solo cifras, admite un menos delante",
            "No se admiti\xc3\xb3 '$': solo cifras, admite un menos delante",
            "No se admitieron '-', '$': solo cifras, admite un menos delante"}},
          {&porcentaje,
           {"Solo cifras y una '.', hasta 100", "No se admiti\xc3\xb3 '$': solo cifras y una '.', hasta 100",
            "No se admitieron '-', '$': solo cifras y una '.', hasta 100"}}}},
    };
    for (const auto& idioma : idiomas) {
        SCOPED_TRACE(idioma.idioma);
        carpeta.UsarIdiomaNombrado(idioma.idioma, QLatin1String(idioma.archivo));
        for (const auto& [regla, textos] : idioma.textos) {
            EXPECT_EQ(TextoAvisoNumero(*regla), QString::fromUtf8(textos[0]));
            EXPECT_EQ(TextoAvisoNumero(*regla, QStringLiteral("$")), QString::fromUtf8(textos[1]));
            EXPECT_EQ(TextoAvisoNumero(*regla, QStringLiteral("-$")), QString::fromUtf8(textos[2]));
        }
    }
    // A key that reads as a place holder is named as it was typed.
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nLanguage=English\r\nLanguageOld=English\r\n");
    carpeta.UsarIdiomaDistribuido();
    EXPECT_EQ(TextoAvisoNumero(edad, QStringLiteral("%")), QStringLiteral("'%' was not taken: digits only, up to 99"));
}

TEST_F(Calculadoras, ABoxLacksTheKeysItDroppedUntilTheUserCorrectsIt)
{
    // Events of a box, one letter each: 'x' a key dropped (the "$"), 'a' a
    // key let through, then its change of the text, 'm' a move of the cursor
    // by a key (Home, an arrow) or a click, 's' the user's own selection,
    // 'c' a change of the text that is no key (rubbed out, pasted), 'p' the
    // program fills the box; 'y' a key dropped that could be no part of the
    // number (the "#" of "#5"). The keys named after them.
    const struct {
        const char* eventos;
        const char* faltan;
    } casos[] = {
        {"x", "$"},       // "$" dropped
        {"xa", "$"},      // "$5": typed on, the box still lacks the "$"
        {"xaa", "$"},     //
        {"xx", "$"},      // the same key twice is named once
        {"xma", ""},      // Home, then a digit: the user's correction
        {"xm", "$"},      // Home alone changes nothing
        {"xmx", "$"},     // and another dropped key keeps it
        {"xsa", ""},      // a digit typed over a selection the user made
        {"xc", ""},       // rubbed out or pasted into
        {"xp", ""},       // filled by the program
        {"a", ""},        // nothing was dropped
        {"xmax", "$"},    // corrected, then a new key dropped
        {"y", "#"},       // told, the box holds what it held
        {"ya", ""},       // "#5": forgotten once the box changes
        {"yma", ""},      //
        {"xya", "$"},     // "$#5": the "$" is still lacked
        {"yx", "#$"},     // both named, the "$" lacked
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.eventos);
        TTeclasRechazadas teclas;
        for (const char* e = c.eventos; *e; ++e) {
            switch (*e) {
            case 'x':
                teclas.Tecla();
                teclas.Rechazada(QLatin1Char('$'));
                teclas.Tecla();
                break;
            case 'y':
                teclas.Tecla();
                teclas.Rechazada(QLatin1Char('#'), true);
                teclas.Tecla();
                break;
            case 'a':
                teclas.Tecla();
                teclas.Aceptada();
                teclas.SeleccionCambiada();
                teclas.TextoCambiado();
                teclas.Tecla();
                break;
            case 'm':
                teclas.Tecla();
                teclas.Movida();
                teclas.SeleccionCambiada();
                teclas.Tecla();
                break;
            case 's':
                teclas.SeleccionCambiada();
                break;
            case 'c':
                teclas.TextoCambiado();
                break;
            case 'p':
                teclas.Olvidar();
                break;
            }
        }
        EXPECT_EQ(teclas.Teclas(), QLatin1String(c.faltan));
    }
}

TEST_F(Calculadoras, ThousandsAreReadAsTheLocaleWritesThem)
{
    // With "." for decimals the locale writes thousands with ","; with ","
    // for decimals, with ".". A box that takes thousands (no maximum, or one
    // of 1000 or more) reads them so; the other separator, or a thousands
    // separator in a box of at most 100, is no number.
    const TReglaNumero edad{99};
    const TReglaNumero plazas{2000000};
    const TReglaNumero porcentaje{100, true};
    const TReglaNumero caja{-1, false, true};
    const struct {
        char separador;
        const char* texto;
        const TReglaNumero* regla;
        const char* leido; // empty: no number
    } casos[] = {
        {'.', "1,500", &plazas, "1500"},      {'.', "2,000,000", &plazas, "2000000"}, {'.', "2,000,001", &plazas, ""},
        {'.', "1.500", &plazas, ""},          {'.', "1,50", &plazas, ""},           {'.', ",500", &plazas, ""},
        {'.', "1,,500", &plazas, ""},         {'.', " 1 500 ", &plazas, "1500"},    {'.', "-5,000", &caja, "-5000"},
        {'.', "1,500", &porcentaje, ""},      {'.', "2.5", &porcentaje, "2.5"},     {'.', ".5", &porcentaje, "0.5"},
        {'.', "9.", &porcentaje, "9.0"},      {'.', " 17 ", &edad, "17"},           {'.', "1,7", &edad, ""},
        {'.', "", &plazas, ""},               {',', "1.500", &plazas, "1500"},      {',', "1,500", &plazas, ""},
        {',', "2,5", &porcentaje, "2,5"},     {',', "2.5", &porcentaje, ""},        {',', "-5.000", &caja, "-5000"},
        {',', "-,5", &porcentaje, ""},
    };
    for (const auto& c : casos) {
        FijarSeparadorDecimal(QLatin1Char(c.separador));
        EXPECT_EQ(NumeroLeidoDeCaja(QLatin1String(c.texto), *c.regla), QLatin1String(c.leido))
            << c.separador << " \"" << c.texto << '"';
    }

    // The separator keys: 'f' left to the box's own filter (no separator,
    // or the decimal one of a box of decimals), 't' taken, 'd' dropped, 'r'
    // read as the decimal separator.
    const struct {
        char separador;
        const char* texto;
        int posicion;
        char tecla;
        const TReglaNumero* regla;
        char juicio;
    } teclas[] = {
        {'.', "1", 1, ',', &plazas, 't'},     {'.', "", 0, ',', &plazas, 'd'},    {'.', "1", 0, ',', &plazas, 'd'},
        {'.', "2000", 4, ',', &plazas, 't'},  {'.', "2001", 4, ',', &plazas, 'd'}, {'.', "1,5", 3, ',', &plazas, 't'},
        {'.', "1", 1, '.', &plazas, 'd'},     {'.', "2", 1, '.', &porcentaje, 'f'}, {'.', "2", 1, ',', &porcentaje, 'r'},
        {'.', "17", 2, ',', &edad, 'd'},      {'.', "1", 1, '5', &plazas, 'f'},   {'.', "-5", 2, ',', &caja, 't'},
        {',', "1", 1, '.', &plazas, 't'},     {',', "1", 1, ',', &plazas, 'd'},   {',', "2", 1, ',', &porcentaje, 'f'},
        {',', "2", 1, '.', &porcentaje, 'r'},    {'.', "2", 1, ',', &edad, 'd'},
        // One decimal separator: a second one is dropped, typed either way,
        // right after the first, after the decimals or before them.
        {'.', "2.", 2, '.', &porcentaje, 'd'},  {'.', "2.", 2, ',', &porcentaje, 'd'},
        {'.', "2.5", 3, '.', &porcentaje, 'd'}, {'.', ".5", 0, '.', &porcentaje, 'd'},
        {',', "2,", 2, ',', &porcentaje, 'd'},  {',', "2,", 2, '.', &porcentaje, 'd'},
        {',', "2,5", 3, '.', &porcentaje, 'd'}, {'.', "25", 1, '.', &porcentaje, 'f'},
    };
    for (const auto& t : teclas) {
        FijarSeparadorDecimal(QLatin1Char(t.separador));
        const std::optional<QChar> juicio =
            FiltrarSeparadorCaja(QLatin1String(t.texto), t.posicion, QLatin1Char(t.tecla), *t.regla);
        EXPECT_EQ(!juicio                          ? 'f'
                  : juicio->isNull()               ? 'd'
                  : *juicio == QLatin1Char(t.tecla) ? 't'
                  : *juicio == QLatin1Char(t.separador) ? 'r'
                                                   : '?',
                  t.juicio)
            << t.separador << " \"" << t.texto << "\" " << t.posicion << " " << t.tecla;
    }

    // A key that could be no part of the number: none but a digit, a sign, a
    // blank or a separator, before any digit; or a second minus.
    FijarSeparadorDecimal(QLatin1Char('.'));
    const struct {
        const char* texto;
        int posicion;
        char tecla;
        bool ajena;
    } ajenas[] = {{"", 0, '$', true},      {"1", 1, '$', false},  {"1", 0, 'a', true},   {"-5000", 5, '-', true},
                  {"5000", 4, '-', false}, {"", 0, '.', false},   {"", 0, ',', false},   {"", 0, '+', false},
                  {"", 0, '5', false}};
    for (const auto& a : ajenas)
        EXPECT_EQ(TeclaAjenaAlNumero(QLatin1String(a.texto), a.posicion, QLatin1Char(a.tecla)), a.ajena)
            << '"' << a.texto << "\" " << a.tecla;
}
