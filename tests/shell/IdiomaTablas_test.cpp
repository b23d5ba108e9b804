// The words the tabs store in their tables follow a change of language, in
// every table that holds them: a folder with one row in the Team tab's
// players table, the Youth squad table, the Transfers watch list and the
// Arena's competition table is opened in English, then in Spanish, then in
// English again; every stored word, the Details page's groups and the
// editors read in the language of the run.

#include "club/Estadio.h"
#include "club/ListaTransferencias.h"
#include "club/UEstadio.h"
#include "club/UTransferencias.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "foundation/UTraduccion.h"
#include "gui/GridView.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "squad/UEquipo.h"
#include "support/FormulariosDescarga.h"
#include "support/ProgramFolder.h"
#include "youth/UCanteranos.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <iterator>
#include <memory>

namespace {

// The row of `tabla` whose column `col` holds `texto`; -1 when none does.
int FilaDe(const TIxoStringGrid& tabla, int col, const QString& texto)
{
    for (int fila = 1; fila < tabla.RowCount(); ++fila)
        if (tabla.Cells(col, fila) == texto)
            return fila;
    return -1;
}

// A text of a shipped language file.
QString Texto(const char* archivo, const char* seccion, const char* clave)
{
    const IniFile idioma(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/") + QLatin1String(archivo));
    return idioma.ReadString(QLatin1String(seccion), QLatin1String(clave), QString());
}

class IdiomaTablasTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        EsPrimeraEjecucion = false;
        carpeta.CopiarDatosPristinos();
        carpeta.UsarIdiomaDistribuido(QStringLiteral("English.lng"));
        carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nLanguage=English\r\nLanguageOld=English\r\n"
                                                         "TeamID=900101\r\nPais=Espa\xc3\xb1" "a\r\n");
        carpeta.Reabrir();
        EscribirTablas();
    }
    void TearDown() override { InstalarServicioMensajes(nullptr); }

    // One row of each table, written in English.
    void EscribirTablas()
    {
        const auto guardar = [&](TIxoStringGrid& tabla, const char* ruta) {
            tabla.Encryption = false;
            tabla.Filename = carpeta.Archivo(QLatin1String(ruta));
            tabla.SaveToFile();
        };
        TIxoStringGrid jugadores(51, 3, 2, 1);
        for (const auto& [col, texto] : {std::pair{1, "Ana Pérez"}, std::pair{7, "Forward  6.93"},
                                         std::pair{33, "pleasant guy"}, std::pair{37, "solid"},
                                         std::pair{46, "11"}})
            jugadores.SetCells(col, 1, QString::fromUtf8(texto));
        guardar(jugadores, "data/Players.dat");

        TIxoStringGrid squad(ColCanteranos::Columnas, 3, 0, 1);
        for (const auto& [col, texto] :
             {std::pair{ColCanteranos::Rol, "Saleable"}, std::pair{ColCanteranos::Nombre, "Gael Cantera"},
              std::pair{ColCanteranos::Promocion, "75-06"}, std::pair{ColCanteranos::PrecioVenta, "0"},
              std::pair{ColCanteranos::MejorPosicion, "Forward  12.34"}, std::pair{ColCanteranos::Caracter, "nasty fellow"},
              std::pair{ColCanteranos::Liderazgo, "passable"}, std::pair{ColCanteranos::Especialidad, "Quick"},
              std::pair{ColCanteranos::PlayerID, "500000007"}})
            squad.SetCells(col, 1, QString::fromUtf8(texto));
        guardar(squad, "data/YouthSquad.dat");

        TIxoStringGrid lista(ColTransfer::Numero, 3, 0, 1);
        for (const auto& [col, texto] :
             {std::pair{ColTransfer::Rol, "Keeper"}, std::pair{ColTransfer::Nombre, "Juan"},
              std::pair{ColTransfer::MejorPosicion, "Keeper  5.20"}, std::pair{ColTransfer::Caracter, "sympathetic guy"},
              std::pair{ColTransfer::Liderazgo, "weak"}, std::pair{ColTransfer::Especialidad, "Head specialist"},
              std::pair{ColTransfer::PlayerID, "77"}})
            lista.SetCells(col, 1, QString::fromUtf8(texto));
        guardar(lista, "data/Transfers.dat");

        TIxoStringGrid arena(ColEstadio::Columnas, 3, 0, 1);
        arena.SetCells(ColEstadio::Semana, 1, QStringLiteral("75-06"));
        arena.SetCells(ColEstadio::Animo, 1, QStringLiteral("dancing in the streets (10)"));
        guardar(arena, "data/Arena1.dat");
    }

    // The program starts in `idioma` after a run in `anterior`.
    void Arrancar(const char* idioma, const char* anterior)
    {
        IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), QString::fromUtf8(idioma));
        IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("LanguageOld"), QString::fromUtf8(anterior));
        IniPrograma->UpdateFile();
        carpeta.Reabrir();
    }

    // Opens every tab on the folder and checks its words against the
    // language file `archivo`; `actualizar`: the Youth squad editor's Update
    // is pressed on the player (it also writes his best position anew).
    void Comprobar(const char* archivo, bool actualizar = false, const QString& foto = QString())
    {
        SCOPED_TRACE(archivo);
        const auto t = [&](const char* seccion, const char* clave) { return Texto(archivo, seccion, clave); };
        {
            // Team: the players table and the Details page's group.
            const FormulariosDescarga programa;
            const TIxoStringGrid& jugadores = FEquipo->IxoStringGridJugadores;
            EXPECT_EQ(jugadores.Cells(33, 1), t("General", "Agreeability2"));
            EXPECT_EQ(jugadores.Cells(37, 1), t("General", "Skill7"));
            const TIxoStringGrid& grupo = FEquipo->IxoStringGridJugador1->Grid();
            ASSERT_EQ(grupo.RowCount(), 3);
            EXPECT_EQ(grupo.Cells(7, 1), t("General", "AbbrForward") + QStringLiteral("  6.93"));
            EXPECT_EQ(grupo.Cells(33, 1), t("General", "Agreeability2"));
        }
        {
            // Youth squad: every translated column, and the editor shows
            // the player's own words.
            TFCanteranos canteranos;
            const TIxoStringGrid& squad = canteranos.IxoStringGridCanteranos->Grid();
            ASSERT_EQ(squad.RowCount(), 3);
            EXPECT_EQ(squad.Cells(ColCanteranos::Rol, 1), t("Youth", "Role2"));
            EXPECT_EQ(squad.Cells(ColCanteranos::MejorPosicion, 1), t("General", "AbbrForward") + QStringLiteral("  12.34"));
            EXPECT_EQ(squad.Cells(ColCanteranos::Caracter, 1), t("General", "Agreeability0"));
            EXPECT_EQ(squad.Cells(ColCanteranos::Liderazgo, 1), t("General", "Skill6"));
            EXPECT_EQ(squad.Cells(ColCanteranos::Especialidad, 1), t("General", "Speciality2"));
            canteranos.IxoStringGridCanteranos->SetRow(1);
            canteranos.IxoStringGridCanteranosClick();
            // The tab as the user sees it, at the window's default size.
            const QString fotos = qEnvironmentVariable("DORNAVEL_SHOTS");
            if (!foto.isEmpty() && !fotos.isEmpty() && QDir().mkpath(fotos)) {
                canteranos.resize(1020, 718);
                canteranos.show();
                QCoreApplication::processEvents();
                canteranos.grab().save(fotos + QLatin1Char('/') + foto);
            }
            EXPECT_EQ(canteranos.ComboBoxRol->currentText(), t("Youth", "Role2"));
            EXPECT_EQ(canteranos.ComboBoxCaracter->currentText(), t("General", "Agreeability0"));
            EXPECT_EQ(canteranos.ComboBoxLiderazgo->currentText(), t("General", "Skill6"));
            EXPECT_EQ(canteranos.ComboBoxEspecialidad->currentText(), t("General", "Speciality2"));
            if (actualizar) {
                // Update writes back the words the player has.
                canteranos.ButtonReemplazarClick();
                EXPECT_EQ(squad.Cells(ColCanteranos::Rol, 1), t("Youth", "Role2"));
                EXPECT_EQ(squad.Cells(ColCanteranos::Caracter, 1), t("General", "Agreeability0"));
                EXPECT_EQ(squad.Cells(ColCanteranos::Liderazgo, 1), t("General", "Skill6"));
                EXPECT_EQ(squad.Cells(ColCanteranos::Especialidad, 1), t("General", "Speciality2"));
            }
        }
        {
            // Transfers: the watch list and its editor.
            TFTransferencias transferencias;
            const TIxoStringGrid& lista = transferencias.IxoStringGrid1->Grid();
            ASSERT_EQ(lista.RowCount(), 3);
            EXPECT_EQ(lista.Cells(ColTransfer::Rol, 1), t("Transfers", "Role1"));
            EXPECT_EQ(lista.Cells(ColTransfer::MejorPosicion, 1), t("General", "Keeper") + QStringLiteral("  5.20"));
            EXPECT_EQ(lista.Cells(ColTransfer::Caracter, 1), t("General", "Agreeability3"));
            EXPECT_EQ(lista.Cells(ColTransfer::Liderazgo, 1), t("General", "Skill4"));
            EXPECT_EQ(lista.Cells(ColTransfer::Especialidad, 1), t("General", "Speciality5"));
            transferencias.IxoStringGrid1->SetRow(1);
            transferencias.IxoStringGrid1Click();
            EXPECT_EQ(transferencias.ComboBoxCaracter->currentText(), t("General", "Agreeability3"));
            EXPECT_EQ(transferencias.ComboBoxLiderazgo->currentText(), t("General", "Skill4"));
        }
        {
            // Arena: the fan mood keeps its number.
            TFEstadio estadio;
            EXPECT_EQ(estadio.IxoStringGridArena1->Grid().Cells(ColEstadio::Animo, 1),
                      t("General", "Popularity10") + QStringLiteral(" (10)"));
        }
    }

    MensajesGrabados mensajes;
    CarpetaProgramaTemporal carpeta;
};

TEST_F(IdiomaTablasTest, InglesEspanolInglesEnCadaTabla)
{
    Comprobar("English.lng");
    Arrancar("Español", "English");
    Comprobar("Espanol.lng", false, QStringLiteral("canteranos_tras_cambio.png"));
    // A later run in the same language changes nothing.
    Arrancar("Español", "Español");
    Comprobar("Espanol.lng");
    Arrancar("English", "Español");
    Comprobar("English.lng", true);
}

// The best positions of the purchases and the nine roles of the watch list
// follow the language, in memory and in their files: the folder is opened in
// English, then in Spanish, then in English again. The expected words are
// those of the shipped language files.
TEST_F(IdiomaTablasTest, ComprasYNueveRolesSiguenElIdioma)
{
    const auto guardar = [&](TIxoStringGrid& tabla, const QString& ruta) {
        tabla.Encryption = false;
        tabla.Filename = carpeta.Archivo(ruta);
        tabla.SaveToFile();
    };
    // Purchases: computed positions with their ratings, hand-fixed marks
    // (a position and a role) and a text of no list.
    const char* const compradas[] = {"Midfield  5.57", "Forw t W  4.10", "** CD  7.25", "** Reserve  -", "Keeper  3.00",
                                     "Striker?"};
    const int nCompras = int(std::size(compradas));
    TIxoStringGrid compras(ColTraspasos::Columnas, nCompras + 2, 0, 1);
    for (int i = 0; i < nCompras; ++i) {
        compras.SetCells(ColTraspasos::Fecha, i + 1, QStringLiteral("2026-0%1-01").arg(9 - i));
        compras.SetCells(ColTraspasos::Nombre, i + 1, QStringLiteral("Comprado %1").arg(i));
        compras.SetCells(ColTraspasos::MejorPosicion, i + 1, QString::fromUtf8(compradas[i]));
        compras.SetCells(ColTraspasos::PlayerID, i + 1, QString::number(700 + i));
    }
    guardar(compras, RutaEquipo::Purchases);
    // The watch list: one player of each role, in English.
    const char* const roles[] = {"Keeper", "Defender",  "Wingback", "Midfielder", "Winger",
                                 "Forward", "Coach", "Reserve",  "Candidate"};
    TIxoStringGrid lista(ColTransfer::Numero, 11, 0, 1);
    for (int i = 0; i < 9; ++i) {
        lista.SetCells(ColTransfer::Rol, i + 1, QString::fromUtf8(roles[i]));
        lista.SetCells(ColTransfer::Nombre, i + 1, QStringLiteral("Vigilado %1").arg(i + 1));
        lista.SetCells(ColTransfer::PlayerID, i + 1, QString::number(800 + i + 1));
    }
    guardar(lista, RutaTransferencias::Tabla);

    struct Idioma {
        const char* nombre;
        std::array<const char*, 6> compras;
        std::array<const char*, 9> roles;
    };
    const Idioma ingles{"English",
                        {"Midfield  5.57", "Forw t W  4.10", "** CD  7.25", "** Reserve  -", "Keeper  3.00", "Striker?"},
                        {"Keeper", "Defender", "Wingback", "Midfielder", "Winger", "Forward", "Coach", "Reserve",
                         "Candidate"}};
    const Idioma espanol{"Español",
                         {"Medio  5.57", "Del h B  4.10", "** DC  7.25", "** Reserva  -", "Portero  3.00", "Striker?"},
                         {"Portero", "Defensa", "Lateral", "Centrocampista", "Extremo", "Delantero", "Entrenador",
                          "Reserva", "Candidato"}};
    // Each purchase's and each watched player's stored words, in the
    // tab's table, in its file and, for the watch list, in the editor,
    // whose Update writes the role back unchanged.
    const auto comprobar = [&](const Idioma& idioma) {
        SCOPED_TRACE(idioma.nombre);
        {
            const FormulariosDescarga programa;
            const TIxoStringGrid& tabla = FEquipo->IxoStringGridCompras->Grid();
            TIxoStringGrid archivo(ColTraspasos::Columnas, 2, 0, 1);
            archivo.Encryption = false;
            archivo.CargarDimensionado(carpeta.Archivo(RutaEquipo::Purchases));
            for (const TIxoStringGrid* leida : std::initializer_list<const TIxoStringGrid*>{&tabla, &archivo}) {
                ASSERT_EQ(leida->RowCount(), nCompras + 2);
                for (int i = 0; i < nCompras; ++i) {
                    const int fila = FilaDe(*leida, ColTraspasos::PlayerID, QString::number(700 + i));
                    ASSERT_GT(fila, 0);
                    EXPECT_EQ(leida->Cells(ColTraspasos::MejorPosicion, fila), QString::fromUtf8(idioma.compras[size_t(i)]))
                        << "purchase " << i;
                }
            }
        }
        TFTransferencias transferencias;
        TIxoStringGrid& tabla = transferencias.IxoStringGrid1->Grid();
        for (int i = 0; i < 9; ++i) {
            const QString rol = QString::fromUtf8(idioma.roles[size_t(i)]);
            const int fila = FilaDe(tabla, ColTransfer::PlayerID, QString::number(800 + i + 1));
            ASSERT_GT(fila, 0);
            EXPECT_EQ(tabla.Cells(ColTransfer::Rol, fila), rol) << "role " << i + 1;
            transferencias.IxoStringGrid1->SetRow(fila);
            transferencias.IxoStringGrid1Click();
            EXPECT_EQ(transferencias.ComboBoxRol->currentText(), rol) << "role " << i + 1;
            transferencias.ButtonReemplazarClick();
            EXPECT_EQ(tabla.Cells(ColTransfer::Rol, fila), rol) << "role " << i + 1;
        }
        TIxoStringGrid archivo(ColTransfer::Numero, 2, 0, 1);
        archivo.Encryption = false;
        archivo.CargarDimensionado(carpeta.Archivo(RutaTransferencias::Tabla));
        for (int i = 0; i < 9; ++i) {
            const int fila = FilaDe(archivo, ColTransfer::PlayerID, QString::number(800 + i + 1));
            ASSERT_GT(fila, 0);
            EXPECT_EQ(archivo.Cells(ColTransfer::Rol, fila), QString::fromUtf8(idioma.roles[size_t(i)]))
                << "role " << i + 1;
        }
    };
    comprobar(ingles);
    Arrancar("Español", "English");
    comprobar(espanol);
    Arrancar("English", "Español");
    comprobar(ingles);
}

// An editor that shows a stored word none of its items names shows no
// choice, and Update keeps the word instead of writing another player's.
TEST_F(IdiomaTablasTest, UnaPalabraQueNingunaListaNombraSeConserva)
{
    TIxoStringGrid squad(ColCanteranos::Columnas, 4, 0, 1);
    squad.Encryption = false;
    for (int fila : {1, 2}) {
        squad.SetCells(ColCanteranos::Rol, fila, QStringLiteral("Saleable"));
        squad.SetCells(ColCanteranos::Promocion, fila, QStringLiteral("75-0%1").arg(fila));
        squad.SetCells(ColCanteranos::PrecioVenta, fila, QStringLiteral("0"));
        squad.SetCells(ColCanteranos::PlayerID, fila, QStringLiteral("5%1").arg(fila));
    }
    squad.SetCells(ColCanteranos::Caracter, 1, QStringLiteral("pleasant guy"));
    squad.SetCells(ColCanteranos::Liderazgo, 1, QStringLiteral("solid"));
    squad.SetCells(ColCanteranos::Caracter, 2, QStringLiteral("a word of no list"));
    squad.SetCells(ColCanteranos::Liderazgo, 2, QStringLiteral("another one"));
    squad.Filename = carpeta.Archivo(QStringLiteral("data/YouthSquad.dat"));
    squad.SaveToFile();

    TFCanteranos canteranos;
    TIxoStringGrid& tabla = canteranos.IxoStringGridCanteranos->Grid();
    const int conPalabras = canteranos.FilaJugador(QStringLiteral("51"));
    const int sinPalabras = canteranos.FilaJugador(QStringLiteral("52"));
    ASSERT_GT(conPalabras, 0);
    ASSERT_GT(sinPalabras, 0);
    // The other player first, so his words are in the lists.
    canteranos.IxoStringGridCanteranos->SetRow(conPalabras);
    canteranos.IxoStringGridCanteranosClick();
    EXPECT_EQ(canteranos.ComboBoxCaracter->currentText(), QStringLiteral("pleasant guy"));
    canteranos.IxoStringGridCanteranos->SetRow(sinPalabras);
    canteranos.IxoStringGridCanteranosClick();
    EXPECT_EQ(canteranos.ComboBoxCaracter->currentIndex(), -1);
    EXPECT_EQ(canteranos.ComboBoxLiderazgo->currentIndex(), -1);
    canteranos.ButtonReemplazarClick();
    EXPECT_EQ(tabla.Cells(ColCanteranos::Caracter, sinPalabras), QStringLiteral("a word of no list"));
    EXPECT_EQ(tabla.Cells(ColCanteranos::Liderazgo, sinPalabras), QStringLiteral("another one"));
}

// A tab not opened in the run after the change still translates its table
// in a later run: the start of that run recorded the table's language.
TEST_F(IdiomaTablasTest, UnaPestanaAbiertaMasTardeTambienTraduce)
{
    Arrancar("Español", "English");
    AnotarIdiomaAnterior({RutaCanteranos::YouthSquad});
    IniPrograma->UpdateFile();
    // The next run is in Spanish as well.
    Arrancar("Español", "Español");
    TFCanteranos canteranos;
    const TIxoStringGrid& squad = canteranos.IxoStringGridCanteranos->Grid();
    ASSERT_EQ(squad.RowCount(), 3);
    EXPECT_EQ(squad.Cells(ColCanteranos::Rol, 1), Texto("Espanol.lng", "Youth", "Role2"));
    EXPECT_EQ(squad.Cells(ColCanteranos::Caracter, 1), Texto("Espanol.lng", "General", "Agreeability0"));
}

} // namespace
