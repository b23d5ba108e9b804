// A player's events turned into the 47 counters, without a window: a small
// events table of known classes, one case per way an event counts.

#include "history/EventosJugador.h"

#include "foundation/PartidosGuardados.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Type, group, subgroup, kind of attack, special event, direction.
TIndiceClases Clases()
{
    const std::vector<std::array<const char*, 6>> filas = {
        {"101", "0", "0", "0", "", "0"},  // goal through the middle
        {"104", "0", "0", "0", "", "3"},  // goal from a penalty
        {"287", "0", "1", "0", "", "6"},  // long shot missed
        {"207", "0", "1", "1", "9", ""},  // special event long shot missed
        {"117", "0", "0", "1", "10", ""}, // tired defender goal
        {"118", "0", "1", "1", "11", ""}, // other special event missed
        {"130", "0", "1", "1", "3", ""},  // special event of kind 3
        {"105", "0", "0", "1", "6", ""},  // unpredictable long pass goal
        {"109", "0", "1", "1", "6", ""},  // unpredictable: opponent's mistake
        {"116", "0", "0", "1", "5", ""},  // quick rush goal
        {"215", "0", "1", "1", "5", ""},  // beaten by a quick player
        {"119", "0", "1", "1", "2", ""},  // corner
        {"140", "0", "0", "2", "", "0"},  // counter-attack goal, middle
        {"143", "0", "1", "2", "", "3"},  // counter-attack penalty missed
        {"510", "3", "0", "", "", ""},
        {"511", "3", "1", "", "", ""},
        {"512", "3", "2", "", "", ""},
        {"090", "2", "0", "", "", ""},
        {"094", "2", "1", "", "", ""},
        {"180", "1", "7", "", "", ""},
        {"181", "1", "8", "", "", ""},
        {"303", "9", "9", "", "", ""},
        {"305", "9", "9", "", "", ""},
    };
    TIxoStringGrid tabla(8, int(filas.size()) + 1, 0, 1);
    int r = 1;
    for (const auto& fila : filas) {
        for (int c = 0; c < 6; ++c)
            tabla.SetCells(c == 0 ? 0 : c + 1, r, QString::fromLatin1(fila[size_t(c)]));
        ++r;
    }
    return TIndiceClases(tabla);
}

// A selection of events of player 7: each entry is the event key and
// whether he is its subject (else its object).
TEventos Contar(const std::vector<std::pair<const char*, bool>>& eventos)
{
    TIxoStringGrid seleccion(ColSeleccionEventos::Columnas, 2, 0, 1);
    VaciarSeleccionEventos(seleccion);
    for (const auto& [clave, sujeto] : eventos) {
        TEventoGuardado e;
        e.Clave = QString::fromLatin1(clave);
        (sujeto ? e.SujetoJugador : e.ObjetoJugador) = QStringLiteral("7");
        (sujeto ? e.ObjetoJugador : e.SujetoJugador) = QStringLiteral("99");
        EXPECT_TRUE(AnadirEventoSeleccion(seleccion, e, QStringLiteral("7")));
    }
    CompletarClasesSeleccion(seleccion, Clases());
    TEventos contadores;
    contadores[5] = QStringLiteral("stale");
    ContarEventos(seleccion, contadores);
    return contadores;
}

struct Caso {
    const char* nombre;
    std::vector<std::pair<const char*, bool>> eventos;
    std::map<int, const char*> esperados; // every other counter empty, 0 "0 (0)"
};

} // namespace

TEST(EventosJugador, CadaEventoCuentaDondeDebe)
{
    const Caso casos[] = {
        {"no events", {}, {}},
        {"normal goal through the middle", {{"101_1", true}}, {{0, "1 (1)"}, {1, "1 (1)"}, {2, "1 (1)"}}},
        {"key of a 2.3 details document (type _ variation)", {{"101_0", true}, {"104_2", true}},
         {{0, "2 (2)"}, {1, "2 (2)"}, {2, "1 (1)"}, {5, "1 (1)"}}},
        {"missed special-event long shot and normal long shot",
         {{"207_1", true}, {"287_1", true}},
         {{0, "2 (0)"}, {1, "1 (0)"}, {9, "1 (0)"}, {16, "2 (0)"}}},
        {"two-character special events", {{"117_1", true}, {"118_1", true}},
         {{0, "2 (1)"}, {9, "2 (1)"}, {17, "1 (1)"}, {18, "1 (0)"}}},
        {"special event of kind 3 and counter-attack penalty count only in their titles",
         {{"130_1", true}, {"143_1", true}},
         {{0, "2 (0)"}, {9, "1 (0)"}, {19, "1 (0)"}}},
        {"counter-attack goal", {{"140_1", true}}, {{0, "1 (1)"}, {19, "1 (1)"}, {20, "1 (1)"}}},
        {"cards, injuries, best and worst player",
         {{"510_1", true}, {"510_2", true}, {"511_1", true}, {"512_1", true}, {"090_1", true}, {"094_1", true},
          {"180_1", true}, {"181_1", true}},
         {{24, "2"}, {25, "1"}, {26, "1"}, {27, "1"}, {28, "1"}, {30, "1"}, {31, "1"}}},
        {"as the second actor only: no chance, card or injury of his",
         {{"101_1", false}, {"510_1", false}, {"090_1", false}, {"119_1", false}, {"116_1", false},
          {"215_1", false}, {"105_1", false}, {"109_1", false}, {"117_1", false}},
         {{29, "1"}, {32, "1 (0)"}, {33, "1 (1)"}, {37, "1 (0)"}, {34, "1 (1)"}, {38, "1 (0)"}, {40, "1 (1)"}}},
        {"weather effects", {{"303_1", true}, {"305_1", true}, {"305_2", true}}, {{41, "1"}, {46, "2"}}},
        {"an unknown type counts nothing", {{"999_1", true}, {"", true}}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const TEventos contadores = Contar(caso.eventos);
        for (int n = 0; n < NumeroContadoresEventos; ++n) {
            const auto esperado = caso.esperados.find(n);
            const QString texto = esperado != caso.esperados.end() ? QString::fromLatin1(esperado->second)
                                  : n == 0                          ? QStringLiteral("0 (0)")
                                                                    : QString();
            EXPECT_EQ(contadores[n], texto) << "counter " << n;
        }
    }
}

TEST(EventosJugador, UnEventoDeOtroJugadorNoEntraEnLaSeleccion)
{
    TIxoStringGrid seleccion(ColSeleccionEventos::Columnas, 2, 0, 1);
    VaciarSeleccionEventos(seleccion);
    TEventoGuardado e;
    e.Clave = QStringLiteral("101_1");
    e.SujetoJugador = QStringLiteral("8");
    e.ObjetoJugador = QStringLiteral("9");
    EXPECT_FALSE(AnadirEventoSeleccion(seleccion, e, QStringLiteral("7")));
    EXPECT_FALSE(AnadirEventoSeleccion(seleccion, e, QString()));
    EXPECT_EQ(seleccion.RowCount(), 2);
    // Subject and object at once: his as the subject.
    e.ObjetoJugador = QStringLiteral("8");
    EXPECT_TRUE(AnadirEventoSeleccion(seleccion, e, QStringLiteral("8")));
    EXPECT_EQ(seleccion.Cells(ColSeleccionEventos::Sujeto, 1), QStringLiteral("101_1"));
    EXPECT_EQ(seleccion.Cells(ColSeleccionEventos::Objeto, 1), QString());
    EXPECT_EQ(seleccion.RowCount(), 3);
}

TEST(EventosJugador, SumarContadores)
{
    const std::array<const char*, 3> casos[] = {
        {"3 (1)", "2 (2)", "5 (3)"},
        {"0 (0)", "", "0 (0)"},
        {"", "", "0 (0)"},
        {"  4 (0)", "1 (1)", "5 (1)"}, // a padded grid cell counts as its number
        {"7", "1 (1)", "1 (1)"},       // a plain count is no pair: no events, no goals
    };
    for (const auto& [a, b, suma] : casos)
        EXPECT_EQ(SumarContadores(QString::fromLatin1(a), QString::fromLatin1(b)), QString::fromLatin1(suma))
            << a << " + " << b;
}
