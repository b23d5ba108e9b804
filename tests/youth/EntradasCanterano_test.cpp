// What the Youth squad editor makes of typed and pasted values: ids and
// amounts without their blanks, digits only, promotion weeks of 1 to 16,
// and the one check of whether a player is already listed.

#include "youth/EntradasCanterano.h"

#include "foundation/IxoStringGrid.h"

#include <gtest/gtest.h>

namespace {

using namespace EntradaCanterano;

TEST(EntradasCanterano, IdsSinBlancosYSoloDigitos)
{
    const struct {
        const char* tecleado;
        const char* id;
    } casos[] = {
        {"500000104", "500000104"},
        {" 500000104", "500000104"},          // pasted with a leading blank
        {"500000104  ", "500000104"},
        {"500 000 104", "500000104"},         // copied with thousands blanks
        {"\t500000104\xc2\xa0", "500000104"}, // tab, no-break space
        {"0500000104", "500000104"},          // a leading zero names the same player
        {"0", "0"},
        {"50000010a", ""},
        {"-500000104", ""},
        {"+500000104", ""},
        {"0x1F", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Id(QString::fromUtf8(c.tecleado)), QLatin1String(c.id)) << c.tecleado;
}

TEST(EntradasCanterano, CantidadesEnterasDeCeroEnAdelante)
{
    const struct {
        const char* tecleado;
        std::optional<qint64> valor;
    } casos[] = {
        {"0", 0},
        {"12500", 12500},
        {"12 500", 12500},
        {" 1 234 567 ", 1234567},
        {"999999999999999999", 999999999999999999LL}, // eighteen digits
        {"9999999999999999999", std::nullopt},        // nineteen: beyond the table's sums
        {"-1", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"$10", std::nullopt},
        {"0x10", std::nullopt},
        {"1.5", std::nullopt},
        {"1,5", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Cantidad(QString::fromUtf8(c.tecleado)), c.valor) << c.tecleado;
}

TEST(EntradasCanterano, SemanasDePromocion)
{
    const struct {
        const char* tecleado;
        const char* semana; // nullptr: refused
    } casos[] = {
        {"9-3", "09-03"},    {"09-03", "09-03"}, {" 9 - 3 ", "09-03"}, {"12-16", "12-16"}, {"12-1", "12-01"},
        {"100-7", "100-07"}, {"12-17", nullptr}, {"12-0", nullptr},    {"0-3", nullptr},   {"9", nullptr},
        {"9-", nullptr},     {"-3", nullptr},    {"9-3x", nullptr},    {"ab-cd", nullptr}, {"9--3", nullptr},
        {"", nullptr},
    };
    for (const auto& c : casos) {
        const std::optional<QString> semana = SemanaPromocion(QString::fromUtf8(c.tecleado));
        if (c.semana)
            EXPECT_EQ(semana, std::optional<QString>(QLatin1String(c.semana))) << c.tecleado;
        else
            EXPECT_EQ(semana, std::nullopt) << c.tecleado;
    }
}

TEST(EntradasCanterano, EdadesEnAnosYDiasDelJuego)
{
    // Game years of 112 days: days 0 to 111, written with three digits.
    const struct {
        const char* tecleado;
        const char* edad; // nullptr: refused
    } casos[] = {
        {"17;005", "17;005"}, {"17;5", "17;005"},   {" 17 ; 45 ", "17;045"}, {"17", "17"},
        {"017", nullptr},     {"17;111", "17;111"}, {"17;112", nullptr},     {"17;0111", nullptr},
        {"99;0", "99;000"},   {"100", nullptr},     {"-17", nullptr},        {"17;-5", nullptr},
        {"17.5", nullptr},    {"17,5", nullptr},    {"17;", nullptr},        {";5", nullptr},
        {"17;5;3", nullptr},  {"$10", nullptr},     {"diecisiete", nullptr}, {"", nullptr},
    };
    for (const auto& c : casos) {
        const std::optional<QString> edad = Edad(QString::fromUtf8(c.tecleado));
        if (c.edad)
            EXPECT_EQ(edad, std::optional<QString>(QLatin1String(c.edad))) << c.tecleado;
        else
            EXPECT_EQ(edad, std::nullopt) << c.tecleado;
    }
}

TEST(EntradasCanterano, UnJugadorListadoSeEncuentraConOSinBlancos)
{
    // A header, a row stored with a leading blank by an earlier version,
    // another player and the empty entry row.
    TIxoStringGrid squad(23, 4, 0, 1);
    squad.SetCells(22, 0, QStringLiteral("Player ID"));
    squad.SetCells(22, 1, QStringLiteral(" 500000104"));
    squad.SetCells(22, 2, QStringLiteral("500000105"));
    const struct {
        const char* id;
        int fila;
    } casos[] = {
        {"500000104", 1}, {" 500000104 ", 1}, {"500 000 104", 1}, {"500000105", 2},
        {"500000106", -1}, {"", -1}, {"Player ID", -1}, {"5000001O5", -1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FilaDeJugador(squad, 22, QLatin1String(c.id)), c.fila) << c.id;
}

} // namespace
