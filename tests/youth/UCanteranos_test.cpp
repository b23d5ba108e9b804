// The Youth squad tab's editor: the role follows the sale price, a row is
// added once per player id, and the promotion week is padded.

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "gui/GridView.h"
#include "platform/Clock.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "shell/UOptions.h"
#include "squad/UEquipo.h"
#include "support/DialogoFecha.h"
#include "support/ProgramFolder.h"
#include "youth/UCanteranos.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class UCanteranosTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        TFTablas::ReiniciarFallosTablas();
        carpeta.CopiarDatosPristinos();
        carpeta.UsarIdiomaDistribuido();
        factor_ = FactorMoneda;
        FactorMoneda = 10;
    }
    void TearDown() override
    {
        FactorMoneda = factor_;
        InstalarServicioMensajes(nullptr);
    }

    MensajesGrabados mensajes;
    CarpetaProgramaTemporal carpeta;

private:
    double factor_ = 1;
};

// A player typed into the editor and added.
void Anadir(TFCanteranos& f, const char* nombre, const char* id, const char* promocion)
{
    f.EditNombre->setText(QLatin1String(nombre));
    f.EditPlayerID->setText(QLatin1String(id));
    f.EditPromocion->setText(QLatin1String(promocion));
    ASSERT_TRUE(f.ButtonAnadir->isEnabled());
    f.ButtonAnadir->click();
}

TEST_F(UCanteranosTest, ElRolSigueAlPrecioYCadaJugadorSeAnadeUnaVez)
{
    TFCanteranos f;
    // 200 000 krona at a factor of 10: acceptable; one unit less saleable.
    struct Caso {
        const char* precio;
        int rol;
    };
    for (const Caso& c : {Caso{"20000", 2}, Caso{"19999", 1}, Caso{"999", 0}, Caso{"500000", 4}, Caso{"100000", 3}}) {
        f.EditPrecioVenta->setText(QLatin1String(c.precio));
        EXPECT_EQ(f.ComboBoxRol->currentIndex(), c.rol) << c.precio;
    }
    f.EditNombre->setText(QStringLiteral("Iker Juvenil"));
    f.EditPlayerID->setText(QStringLiteral("500000009"));
    f.EditPromocion->setText(QStringLiteral("9-3"));
    f.EditPrecioVenta->setText(QStringLiteral("45 500"));
    ASSERT_TRUE(f.ButtonAnadir->isEnabled());
    f.ButtonAnadir->click();
    const TIxoStringGrid& squad = f.IxoStringGridCanteranos->Grid();
    ASSERT_EQ(squad.RowCount(), 3);
    EXPECT_EQ(squad.Cells(ColCanteranos::Promocion, 1), QStringLiteral("09-03"));
    EXPECT_EQ(BorrarEspacios(squad.Cells(ColCanteranos::PrecioVenta, 1)), QStringLiteral("45500"));
    // 45 500 is 455 000 krona: acceptable.
    EXPECT_EQ(squad.Cells(ColCanteranos::Rol, 1), f.ComboBoxRol->itemText(2));
    // Saved, and the same id is not added twice.
    TFCanteranos otra;
    EXPECT_EQ(otra.IxoStringGridCanteranos->Grid().RowCount(), 3);
    otra.EditNombre->setText(QStringLiteral("Otro"));
    otra.EditPlayerID->setText(QStringLiteral("500000009"));
    EXPECT_FALSE(otra.ButtonAnadir->isEnabled());
    EXPECT_TRUE(otra.ButtonReemplazar->isEnabled());
    otra.ButtonAnadirClick();
    EXPECT_EQ(otra.IxoStringGridCanteranos->Grid().RowCount(), 3);
}

// After Add the editor is empty: the entry row is the current one, so no
// player's row looks loaded into it, and Delete is off. Added first from the
// entry row of an empty table, then from a loaded player's row.
TEST_F(UCanteranosTest, TrasAnadirNingunaFilaPareceCargadaEnElEditorVacio)
{
    TFCanteranos f;
    f.resize(1016, 690);
    f.show();
    TIxoStringGridView* vista = f.IxoStringGridCanteranos;
    const TIxoStringGrid& squad = vista->Grid();
    const auto anadir = [&](const char* nombre, const char* id, const char* promocion) {
        ASSERT_NO_FATAL_FAILURE(Anadir(f, nombre, id, promocion));
        ASSERT_GT(f.FilaJugador(QLatin1String(id)), 0);
    };
    const auto sinFilaCargada = [&] {
        const int entrada = squad.RowCount() - 1;
        EXPECT_TRUE(squad.Cells(ColCanteranos::Rol, entrada).isEmpty()) << "the entry row is last";
        EXPECT_EQ(squad.Row(), entrada);
        EXPECT_EQ(vista->currentIndex().row(), entrada) << "the highlighted row";
        for (const QModelIndex& i : vista->selectionModel()->selectedIndexes())
            EXPECT_EQ(i.row(), entrada);
        EXPECT_TRUE(f.EditNombre->text().isEmpty());
        EXPECT_TRUE(f.EditPlayerID->text().isEmpty());
        EXPECT_FALSE(f.ButtonBorrar->isEnabled());
        EXPECT_FALSE(f.ButtonAnadir->isEnabled());
        EXPECT_FALSE(f.ButtonReemplazar->isEnabled());
    };

    ASSERT_EQ(squad.RowCount(), 2) << "an empty table";
    anadir("Iker Juvenil", "500000301", "9-3");
    sinFilaCargada();

    // A player loaded by a click, then a new one typed over him and added:
    // sorted by promotion, the new row comes first.
    vista->ElegirCelda(1, 1);
    EXPECT_EQ(f.EditPlayerID->text(), QStringLiteral("500000301"));
    EXPECT_TRUE(f.ButtonBorrar->isEnabled());
    anadir("Unai Juvenil", "500000302", "9-5");
    EXPECT_EQ(f.FilaJugador(QStringLiteral("500000302")), 1);
    sinFilaCargada();

    // Delete, greyed, would delete nothing either.
    f.ButtonBorrarClick();
    EXPECT_EQ(squad.RowCount(), 4);
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
}

// A click on a heading re-sorts the rows; the highlight stays on the player
// the editor holds, who is not loaded again (a note typed and not yet saved
// stays), in either order and for every kind of column.
TEST_F(UCanteranosTest, TrasOrdenarPorLaCabeceraSigueResaltadoElJugadorDelEditor)
{
    TFCanteranos f;
    f.resize(1016, 690);
    f.show();
    TIxoStringGridView* vista = f.IxoStringGridCanteranos;
    const TIxoStringGrid& squad = vista->Grid();
    const std::pair<const char*, const char*> jugadores[] = {
        {"Ander", "500000301"}, {"Unai", "500000302"}, {"Iker", "500000303"}};
    const char* const promociones[] = {"9-3", "9-5", "9-1"};
    for (int k = 0; k < 3; ++k)
        ASSERT_NO_FATAL_FAILURE(Anadir(f, jugadores[k].first, jugadores[k].second, promociones[k]));
    ASSERT_EQ(squad.RowCount(), 5);
    // Sorted by promotion, newest first: Unai, Ander, Iker.
    ASSERT_EQ(f.FilaJugador(QStringLiteral("500000302")), 1);
    vista->ElegirCelda(1, f.FilaJugador(QStringLiteral("500000301")));
    ASSERT_EQ(f.EditPlayerID->text(), QStringLiteral("500000301"));
    f.EditNotas->setText(QStringLiteral("typed, not saved"));
    const auto pulsarCabecera = [&](int col) {
        const QPoint centro = vista->CellRect(col, 0).center();
        f.IxoStringGridCanteranosMouseUp(centro.x(), centro.y());
    };
    const int columnas[] = {ColCanteranos::Nombre, ColCanteranos::Nombre, ColCanteranos::Promocion,
                            ColCanteranos::PlayerID, ColCanteranos::Rol};
    QStringList ordenes;
    for (int col : columnas) {
        SCOPED_TRACE(col);
        pulsarCabecera(col);
        QApplication::processEvents();
        const int fila = f.FilaJugador(QStringLiteral("500000301"));
        QString orden;
        for (int r = 1; r < squad.RowCount() - 1; ++r)
            orden += squad.Cells(ColCanteranos::Nombre, r).left(1);
        ordenes << orden;
        EXPECT_EQ(squad.Row(), fila);
        EXPECT_EQ(vista->currentIndex().row(), fila) << "the highlighted row";
        for (const QModelIndex& i : vista->selectionModel()->selectedIndexes())
            EXPECT_EQ(i.row(), fila);
        EXPECT_EQ(f.EditPlayerID->text(), QStringLiteral("500000301"));
        EXPECT_EQ(f.EditNotas->text(), QStringLiteral("typed, not saved"));
    }
    // The clicks did re-sort: by name one way, then the other.
    const QStringList porNombre{ordenes[0], ordenes[1]};
    EXPECT_TRUE(porNombre == QStringList({"AIU", "UIA"}) || porNombre == QStringList({"UIA", "AIU"}))
        << porNombre.join(QLatin1Char(' ')).toStdString();
}

TEST_F(UCanteranosTest, LoTecleadoOPegadoSeGuardaLimpioOSeRechazaSinGuardarNada)
{
    TFCanteranos f;
    const TIxoStringGrid& squad = f.IxoStringGridCanteranos->Grid();
    const QString hoy = f.LabelTemporada->text() + QLatin1Char('-') + f.LabelSemana->text();
    // Each row is typed (or pasted) into the editor and added in turn. A
    // refused value names itself and the sentence of the shipped English
    // file, and the table keeps the rows it had.
    const struct {
        const char* caso;
        const char* id;
        const char* tsi;
        const char* promocion;
        const char* precio;
        const char* aviso; // nullptr: the row is added
    } casos[] = {
        {"id pasted with a blank", " 500000104", "1 234", "9-3", "45 500", nullptr},
        {"same id without it", "500000104", "1 234", "9-3", "0", "\"500000104\" is already in the table."},
        {"same id with thousands blanks", "500 000 104", "", "", "0", "\"500000104\" is already in the table."},
        {"letter in the id", "50000010S", "", "", "0", "\"50000010S\" is not valid."},
        {"letters in the TSI", "500000105", "12a", "", "0", "\"12a\" is no valid TSI"},
        {"negative TSI", "500000105", "-300", "", "0", "\"-300\" is no valid TSI"},
        {"week 17", "500000105", "", "9-17", "0", "\"9-17\" is no valid promotion week"},
        {"week 0", "500000105", "", "9-0", "0", "\"9-0\" is no valid promotion week"},
        {"letters as the week", "500000105", "", "abc", "0", "\"abc\" is no valid promotion week"},
        {"negative price", "500000105", "", "", "-5", "\"-5\" is no valid sale price"},
        {"hexadecimal price", "500000105", "", "", "0x10", "\"0x10\" is no valid sale price"},
        {"empty price", "500000105", "", "", "", "\"\" is no valid sale price"},
        {"TSI and week left empty", "500000105", "", "", "0", nullptr},
    };
    int filas = squad.RowCount();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        f.EditNombre->setText(QStringLiteral("Iker Juvenil"));
        f.EditPlayerID->setText(QString::fromUtf8(c.id));
        f.EditValor->setText(QString::fromUtf8(c.tsi));
        f.EditPromocion->setText(QString::fromUtf8(c.promocion));
        f.EditPrecioVenta->setText(QString::fromUtf8(c.precio));
        mensajes.textos.clear();
        f.ButtonAnadirClick();
        if (c.aviso) {
            ASSERT_FALSE(mensajes.textos.isEmpty());
            EXPECT_TRUE(mensajes.textos.last().startsWith(QString::fromUtf8(c.aviso))) << mensajes.textos.last().toStdString();
            EXPECT_EQ(squad.RowCount(), filas);
        } else {
            EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(squad.RowCount(), ++filas);
        }
    }
    ASSERT_EQ(squad.RowCount(), 4);
    const int primera = f.FilaJugador(QStringLiteral("500000104"));
    const int segunda = f.FilaJugador(QStringLiteral("500000105"));
    ASSERT_GT(primera, 0);
    ASSERT_GT(segunda, 0);
    EXPECT_EQ(squad.Cells(ColCanteranos::PlayerID, primera), QStringLiteral("500000104"));
    EXPECT_EQ(BorrarEspacios(squad.Cells(ColCanteranos::TSI, primera)), QStringLiteral("1234"));
    EXPECT_EQ(squad.Cells(ColCanteranos::Promocion, primera), QStringLiteral("09-03"));
    EXPECT_EQ(BorrarEspacios(squad.Cells(ColCanteranos::PrecioVenta, primera)), QStringLiteral("45500"));
    EXPECT_EQ(squad.Cells(ColCanteranos::TSI, segunda), QString());
    EXPECT_EQ(squad.Cells(ColCanteranos::Promocion, segunda), hoy);

    // Update finds the player by the pasted id and stores the clean one; a
    // refused value changes nothing.
    f.EditPlayerID->setText(QStringLiteral(" 500000104 "));
    f.EditValor->setText(QStringLiteral("2 000"));
    f.EditPromocion->setText(QStringLiteral("9-4"));
    f.EditPrecioVenta->setText(QStringLiteral("0"));
    f.ButtonReemplazarClick();
    EXPECT_EQ(BorrarEspacios(squad.Cells(ColCanteranos::TSI, primera)), QStringLiteral("2000"));
    EXPECT_EQ(squad.Cells(ColCanteranos::Promocion, primera), QStringLiteral("09-04"));
    f.EditValor->setText(QStringLiteral("mucho"));
    f.ButtonReemplazarClick();
    EXPECT_EQ(BorrarEspacios(squad.Cells(ColCanteranos::TSI, primera)), QStringLiteral("2000"));
    EXPECT_TRUE(mensajes.textos.last().startsWith(QStringLiteral("\"mucho\" is no valid TSI")));

    // Saved as shown.
    TFCanteranos otra;
    EXPECT_EQ(otra.IxoStringGridCanteranos->Grid().RowCount(), 4);
    EXPECT_GT(otra.FilaJugador(QStringLiteral("500000104")), 0);
}

TEST_F(UCanteranosTest, UnaCajaAMedioTeclearSeExplicaJuntoALosBotonesSinVentanas)
{
    TFCanteranos f;
    // The sale price as the user empties it and types a new one, key by key:
    // no message box ever opens (it would take the next keys), the notice
    // beside the buttons says what the box expects, and the role follows
    // what the box holds (0, plumber, while it is no number). At a currency
    // factor of 10, 20 000 is 200 000 krona: acceptable.
    const struct {
        const char* texto;
        const char* aviso; // nullptr: no notice
        int rol;
    } pasos[] = {
        {"45 500", nullptr, 2},
        {"", "\"\" is no valid sale price: type a whole number of 0 or more.", 0},
        {"2", nullptr, 0},
        {"2-", "\"2-\" is no valid sale price: type a whole number of 0 or more.", 0},
        {"20", nullptr, 0},
        {"20 000", nullptr, 2},
        {"$10", "\"$10\" is no valid sale price: type a whole number of 0 or more.", 0},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.texto);
        f.EditPrecioVenta->setText(QString::fromUtf8(p.texto));
        EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(f.LabelAvisoEditor->text(), p.aviso ? QString::fromUtf8(p.aviso) : QString());
        EXPECT_EQ(f.ComboBoxRol->currentIndex(), p.rol);
    }
    // Two boxes wrong at once: one line each, in the editor's order.
    f.EditSalario->setText(QStringLiteral("9 600 €"));
    f.EditEdad->setText(QStringLiteral("17 años"));
    EXPECT_EQ(f.LabelAvisoEditor->text(),
              QStringLiteral("\"17 años\" is no valid age: type the years, or years;days such as 17;45, with days from 0 "
                             "to 111, or leave it empty.\n\"9 600 €\" is no valid wage: type a whole number of 0 or more, "
                             "or leave it empty.\n\"$10\" is no valid sale price: type a whole number of 0 or more."));
    // Emptying the editor leaves nothing to point at.
    f.BorrarDetalles();
    EXPECT_EQ(f.LabelAvisoEditor->text(), QString());
    EXPECT_TRUE(mensajes.textos.isEmpty());
}

TEST_F(UCanteranosTest, EdadYSalarioSeGuardanLimpiosOSeRechazanAlAnadir)
{
    TFCanteranos f;
    const TIxoStringGrid& squad = f.IxoStringGridCanteranos->Grid();
    // Typed or pasted, added in turn under a new id each: a refused box is
    // named at Add with what it expects, and nothing is stored.
    const struct {
        const char* edad;
        const char* salario;
        const char* edadGuardada; // as stored when added
        const char* salarioGuardado;
        const char* aviso; // nullptr: added
    } casos[] = {
        {"17;5", "12 000", "17;005", "12000", nullptr},
        {" 18 ; 45 ", "9600", "18;045", "9600", nullptr},
        {"17", "", "17", "", nullptr},
        {"", "", "", "", nullptr},
        {"diecisiete", "", nullptr, nullptr, "\"diecisiete\" is no valid age: type the years, or years;days"},
        {"17;112", "", nullptr, nullptr, "\"17;112\" is no valid age"},
        {"-17", "", nullptr, nullptr, "\"-17\" is no valid age"},
        {"17;45", "-500", nullptr, nullptr, "\"-500\" is no valid wage: type a whole number of 0 or more"},
        {"17;45", "$10", nullptr, nullptr, "\"$10\" is no valid wage"},
        {"17;45", "12,5", nullptr, nullptr, "\"12,5\" is no valid wage"},
    };
    int id = 500000200;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.edad) + " / " + c.salario);
        const int filas = squad.RowCount();
        const QString jugador = QString::number(++id);
        f.EditNombre->setText(QStringLiteral("Iker Juvenil"));
        f.EditPlayerID->setText(jugador);
        f.EditPrecioVenta->setText(QStringLiteral("0"));
        f.EditEdad->setText(QString::fromUtf8(c.edad));
        f.EditSalario->setText(QString::fromUtf8(c.salario));
        mensajes.textos.clear();
        f.ButtonAnadirClick();
        if (c.aviso) {
            ASSERT_EQ(mensajes.textos.size(), 1);
            EXPECT_TRUE(mensajes.textos.last().startsWith(QString::fromUtf8(c.aviso))) << mensajes.textos.last().toStdString();
            EXPECT_TRUE(mensajes.textos.last().endsWith(QStringLiteral(" Nothing was stored.")));
            EXPECT_EQ(squad.RowCount(), filas);
            EXPECT_EQ(f.FilaJugador(jugador), -1);
        } else {
            EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
            const int fila = f.FilaJugador(jugador);
            ASSERT_GT(fila, 0);
            EXPECT_EQ(squad.Cells(ColCanteranos::Edad, fila), QLatin1String(c.edadGuardada));
            EXPECT_EQ(BorrarEspacios(squad.Cells(ColCanteranos::Salario, fila)), QLatin1String(c.salarioGuardado));
        }
    }
}

TEST_F(UCanteranosTest, UnPromocionadoLlevaSuMejorPosicionCalculada)
{
    // The Team tab's row of a just promoted forward: his levels carry the
    // tab's change marks and his best position is not worked out yet. The
    // position weights are those of a new installation.
    {
        QFile inn(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/Dornavel.inn"));
        ASSERT_TRUE(inn.open(QIODevice::ReadOnly));
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), inn.readAll());
        carpeta.Reabrir();
    }
    FOptions = new TFOptions();
    FEquipo = new TFEquipo();
    TIxoStringGrid& jugadores = FEquipo->IxoStringGridJugadores;
    jugadores.SetRowCount(3);
    jugadores.SetCells(ColJugadores::Nombre, 1, QStringLiteral("Iker Juvenil"));
    jugadores.SetCells(ColJugadores::PlayerID, 1, QStringLiteral("500000107"));
    jugadores.SetCells(ColJugadores::MejorPosicion, 1, QStringLiteral("Keeper  0,00"));
    jugadores.SetCells(ColJugadores::Forma, 1, QStringLiteral("6"));
    jugadores.SetCells(ColJugadores::Experiencia, 1, QStringLiteral("1"));
    for (int k = 0; k < 8; ++k)
        jugadores.SetCells(ColJugadores::Condicion + k, 1, QStringLiteral("1"));
    jugadores.SetCells(ColJugadores::Condicion, 1, QStringLiteral("5+1"));
    jugadores.SetCells(ColJugadores::Anotacion, 1, QStringLiteral("9+1"));
    {
        TFCanteranos f;
        f.NuevoCanterano(QStringLiteral("500000107"));
        const TIxoStringGrid& squad = f.IxoStringGridCanteranos->Grid();
        const int fila = f.FilaJugador(QStringLiteral("500000107"));
        ASSERT_GT(fila, 0);
        // Whole levels, and a forward: scoring 9 and every other skill 1.
        EXPECT_EQ(squad.Cells(ColCanteranos::Condicion, fila), QStringLiteral("5"));
        EXPECT_EQ(squad.Cells(ColCanteranos::Condicion + 3, fila), QStringLiteral("9"));
        EXPECT_EQ(squad.Cells(ColCanteranos::Forma, fila), QStringLiteral("6"));
        const QString mejor = squad.Cells(ColCanteranos::MejorPosicion, fila);
        EXPECT_TRUE(mejor.startsWith(QStringLiteral("Forward  "))) << mejor.toStdString();
        EXPECT_FALSE(mejor.endsWith(QStringLiteral("0,00"))) << mejor.toStdString();
    }
    delete FEquipo;
    FEquipo = nullptr;
    delete FOptions;
    FOptions = nullptr;
}

TEST_F(UCanteranosTest, ElBotonDeFechaPoneLaSemanaDePromocion)
{
    // Cameroon's first season began on 2011-03-26; 2011-04-09 is 14 days
    // later: season 1, week 3.
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nPais=Cameroon\r\nLanguage=English\r\n");
    carpeta.Reabrir();
    TFCanteranos f;
    f.EditPromocion->setText(QStringLiteral("09-03"));
    auto cancelada = ResponderDialogoFecha(QStringLiteral("2011-04-09"), false);
    f.SpeedButtonDate->click();
    ASSERT_TRUE(cancelada->abierto);
    EXPECT_EQ(f.EditPromocion->text(), QStringLiteral("09-03"));
    auto aceptada = ResponderDialogoFecha(QStringLiteral("2011-04-09"), true);
    f.SpeedButtonDate->click();
    ASSERT_TRUE(aceptada->abierto);
    EXPECT_EQ(aceptada->titulo, QStringLiteral("Date to season and week"));
    EXPECT_EQ(aceptada->padre, f.window());
    EXPECT_EQ(f.EditPromocion->text(), QStringLiteral("01-03"));
    EXPECT_TRUE(aceptada->dialogo.isNull());
}

// The statistics page of a Cameroonian club (first season from 2011-03-26)
// on 2011-11-19: season 3, week 3.
class CostesCanteraTest : public UCanteranosTest {
protected:
    void SetUp() override
    {
        UCanteranosTest::SetUp();
        FijarReloj(QDateTime(QDate(2011, 11, 19), QTime(12, 0)));
    }
    void TearDown() override
    {
        FijarReloj(QDateTime());
        UCanteranosTest::TearDown();
    }
    void Ini(const QByteArray& inicio)
    {
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nPais=Cameroon\r\nLanguage=English\r\nFactorMoneda=10\r\n" + inicio);
        carpeta.Reabrir();
    }
    static QString Celda(const TIxoStringGridView* vista, int col, int fila)
    {
        return BorrarEspacios(vista->Grid().Cells(col, fila));
    }
};

TEST_F(CostesCanteraTest, LaTemporadaDeInicioPromediaLasSemanasQueTiene)
{
    // The club's data start in week 10 of season 1: weeks 11 to 16 of
    // season 1, all of season 2 and weeks 1 to 3 of season 3 cost the
    // default 200 000 krona a week, 20 000 at a factor of 10.
    Ini("LabelInicioTemporada=1\r\nLabelInicioSemana=10\r\n");
    TFCanteranos f;
    EXPECT_TRUE(f.LabelCostesPorDefecto->isHidden());
    // The page is computed when the user opens it. The weeks filled in
    // with the default are told on the page, in the shipped English text:
    // a box opened from the page change would outlive the page if the
    // program were closed while it was up.
    const int avisos = int(mensajes.textos.size());
    f.PageControlCanteranos->setCurrentIndex(1);
    EXPECT_EQ(int(mensajes.textos.size()), avisos);
    EXPECT_FALSE(f.LabelCostesPorDefecto->isHidden());
    EXPECT_EQ(f.LabelCostesPorDefecto->text(),
              "The weeks since the start of the data are filled with the default weekly investment.");
    EXPECT_TRUE(f.LabelInicioDesconocido->isHidden());
    const TIxoStringGridView* semanas = f.IxoStringGridCanteranosGastos2;
    ASSERT_EQ(semanas->Grid().RowCount(), 6 + 16 + 3 + 2);
    EXPECT_EQ(semanas->Grid().Cells(0, 1), "03-03");
    EXPECT_EQ(semanas->Grid().Cells(0, 25), "01-11");
    // Season 1: 6 x 20 000 = 120 000, 20 000 a week; season 2: 16 weeks
    // of 20 000; season 3: 3 weeks of 20 000.
    const TIxoStringGridView* temporadas = f.IxoStringGridCanteranosGastos1;
    ASSERT_EQ(temporadas->Grid().RowCount(), 5);
    const char* esperadas[][3] = {{"03", "60000", "20000"}, {"02", "320000", "20000"}, {"01", "120000", "20000"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Celda(temporadas, c, r + 1), QLatin1String(esperadas[r][c])) << r << c;
    // 500 000 over 25 weeks and 3 seasons.
    EXPECT_EQ(BorrarEspacios(f.LabelGastoMedioSemanal->text()), "20000");
    EXPECT_EQ(BorrarEspacios(f.LabelGastoMedioTemporada->text()), "166667");
}

TEST_F(CostesCanteraTest, SinInicioDelClubNoSeInventaNingunaSemana)
{
    // The settings hold no start (the program writes "0" until a download
    // records one).
    for (const QByteArray& inicio : {QByteArray(), QByteArray("LabelInicioTemporada=0\r\nLabelInicioSemana=0\r\n")}) {
        carpeta.CopiarDatosPristinos();
        Ini(inicio);
        const int avisos = int(mensajes.textos.size());
        TFCanteranos f;
        const QByteArray antes = LeerArchivo(carpeta.Archivo(QStringLiteral("data/YouthCosts.dat")));
        f.CalcularEstadisticas();
        EXPECT_EQ(f.IxoStringGridCanteranosGastos2->Grid().RowCount(), 2);
        EXPECT_EQ(f.IxoStringGridCanteranosGastos1->Grid().RowCount(), 2);
        EXPECT_FALSE(f.LabelInicioDesconocido->isHidden());
        EXPECT_EQ(f.LabelInicioDesconocido->text(),
                  "The start of the club's data is not recorded, so no week of cost is filled in.");
        EXPECT_TRUE(f.LabelCostesPorDefecto->isHidden());
        EXPECT_EQ(int(mensajes.textos.size()), avisos);
        EXPECT_EQ(LeerArchivo(carpeta.Archivo(QStringLiteral("data/YouthCosts.dat"))), antes);
    }
}

TEST_F(CostesCanteraTest, UnCosteTecleadoSeGuardaAlSalirYEntraEnLaListaUnaVez)
{
    Ini("LabelInicioTemporada=1\r\nLabelInicioSemana=10\r\n");
    {
        TFCanteranos f;
        f.CalcularEstadisticas();
        QComboBox* caja = f.ComboBoxCanteranosGastoSemanal;
        const int items = caja->count();
        // Week 03-01 typed and left (focus elsewhere).
        f.IxoStringGridCanteranosGastos2->SetRow(3);
        f.IxoStringGridCanteranosGastos2Click();
        ASSERT_TRUE(caja->isEnabled());
        caja->setEditText(QStringLiteral("15 000"));
        Q_EMIT caja->lineEdit()->editingFinished();
        EXPECT_FALSE(caja->isEnabled());
        EXPECT_EQ(Celda(f.IxoStringGridCanteranosGastos2, 1, 3), "15000");
        EXPECT_EQ(caja->count(), items + 1);
        EXPECT_EQ(caja->findText(QStringLiteral("15000")), items);
        // Week 03-02 typed the same and ended with Return.
        f.IxoStringGridCanteranosGastos2->SetRow(2);
        f.IxoStringGridCanteranosGastos2Click();
        caja->setEditText(QStringLiteral("15000"));
        Q_EMIT caja->lineEdit()->returnPressed();
        Q_EMIT caja->lineEdit()->editingFinished();
        EXPECT_EQ(Celda(f.IxoStringGridCanteranosGastos2, 1, 2), "15000");
        EXPECT_EQ(caja->count(), items + 1);
        // Not a number: refused, neither stored nor listed.
        f.IxoStringGridCanteranosGastos2->SetRow(4);
        f.IxoStringGridCanteranosGastos2Click();
        caja->setEditText(QStringLiteral("mucho"));
        Q_EMIT caja->lineEdit()->editingFinished();
        EXPECT_EQ(Celda(f.IxoStringGridCanteranosGastos2, 1, 4), "20000");
        EXPECT_EQ(caja->count(), items + 1);
        EXPECT_TRUE(mensajes.textos.isEmpty());
        EXPECT_TRUE(f.LabelCosteNoValido->text().startsWith(QStringLiteral("\"mucho"))) << f.LabelCosteNoValido->text().toStdString();
    }
    // Saved: season 3 now costs 20 000 + 15 000 + 15 000.
    TFCanteranos g;
    g.CalcularEstadisticas();
    EXPECT_EQ(Celda(g.IxoStringGridCanteranosGastos1, 1, 1), "50000");
}

TEST_F(CostesCanteraTest, UnCosteNegativoOConLetrasNoSeGuarda)
{
    Ini("LabelInicioTemporada=1\r\nLabelInicioSemana=10\r\n");
    TFCanteranos f;
    f.CalcularEstadisticas();
    QComboBox* caja = f.ComboBoxCanteranosGastoSemanal;
    f.IxoStringGridCanteranosGastos2->SetRow(3);
    f.IxoStringGridCanteranosGastos2Click();
    const QString antes = Celda(f.IxoStringGridCanteranosGastos2, 1, 3);
    const int items = caja->count();
    const struct {
        const char* tecleado;
        const char* aviso;
    } casos[] = {
        {"-5 000", "\"-5000\" is no valid weekly cost"},
        {"12abc", "\"12abc\" is no valid weekly cost"},
        {"$100", "\"$100\" is no valid weekly cost"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        caja->setEditText(QString::fromUtf8(c.tecleado));
        f.ComboBoxCanteranosGastoSemanalChange();
        // Told beside the box, not in a box: leaving the box (a change of
        // page does) takes the cost too.
        EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(f.LabelCosteNoValido->isHidden());
        const QString aviso = f.LabelCosteNoValido->text();
        EXPECT_TRUE(aviso.startsWith(QString::fromUtf8(c.aviso))) << aviso.toStdString();
        EXPECT_EQ(Celda(f.IxoStringGridCanteranosGastos2, 1, 3), antes);
        EXPECT_EQ(caja->count(), items);
    }
    // A whole number is stored and the notice goes.
    caja->setEditText(QStringLiteral("7 500"));
    f.ComboBoxCanteranosGastoSemanalChange();
    EXPECT_EQ(Celda(f.IxoStringGridCanteranosGastos2, 1, 3), "7500");
    EXPECT_TRUE(f.LabelCosteNoValido->isHidden());
}

TEST_F(CostesCanteraTest, UnaTablaNoLeidaSeAnunciaYNoSeCambia)
{
    Ini("LabelInicioTemporada=1\r\nLabelInicioSemana=10\r\n");
    const QByteArray danada = "TIxoStringGrid\r\n1\r\n";
    carpeta.Escribir(QStringLiteral("data/YouthCosts.dat"), danada);
    TFCanteranos f;
    EXPECT_FALSE(f.AvisoTablas->isHidden());
    EXPECT_TRUE(f.AvisoTablas->text().contains(QStringLiteral("data/YouthCosts.dat")));
    EXPECT_FALSE(f.AvisoTablas->text().contains(QStringLiteral("data/YouthSquad.dat")));
    f.CalcularEstadisticas();
    EXPECT_LE(f.IxoStringGridCanteranosGastos2->Grid().RowCount(), 2);
    f.IxoStringGridCanteranosGastos2->SetRow(1);
    f.IxoStringGridCanteranosGastos2Click();
    EXPECT_FALSE(f.ComboBoxCanteranosGastoSemanal->isEnabled());
    // The squad table was read: its editor stays on.
    f.EditNombre->setText(QStringLiteral("Iker Juvenil"));
    f.EditPlayerID->setText(QStringLiteral("500000009"));
    EXPECT_TRUE(f.ButtonAnadir->isEnabled());
    EXPECT_EQ(LeerArchivo(carpeta.Archivo(QStringLiteral("data/YouthCosts.dat"))), danada);

    carpeta.Escribir(QStringLiteral("data/YouthSquad.dat"), danada);
    TFCanteranos g;
    EXPECT_TRUE(g.AvisoTablas->text().contains(QStringLiteral("data/YouthSquad.dat")));
    g.EditNombre->setText(QStringLiteral("Iker Juvenil"));
    g.EditPlayerID->setText(QStringLiteral("500000009"));
    EXPECT_FALSE(g.ButtonAnadir->isEnabled());
    EXPECT_EQ(LeerArchivo(carpeta.Archivo(QStringLiteral("data/YouthSquad.dat"))), danada);
}

TEST_F(CostesCanteraTest, LasMediasSinJugadoresUsanElSeparadorDelSistema)
{
    // No player promoted yet: every role average is zero with one decimal,
    // in the same form as an average that has players.
    Ini("LabelInicioTemporada=3\r\nLabelInicioSemana=1\r\n");
    for (const QChar separador : {QLatin1Char('.'), QLatin1Char(',')}) {
        FijarSeparadorDecimal(separador);
        TFCanteranos f;
        f.CalcularEstadisticas();
        const QString cero = QStringLiteral("0") + separador + QStringLiteral("0");
        for (QLabel* media : f.LabelMediaRoles)
            EXPECT_EQ(media->text(), cero);
    }
    FijarSeparadorDecimal(QChar());
}

} // namespace

TEST_F(UCanteranosTest, LaListaMuestraVariasFilasYOrdenarLaLeeDesdeArriba)
{
    // The room the main window gives the tab at its default size (1020 x
    // 718): the list shows several players, not two. Twelve players, the
    // list scrolled down to the oldest promotion; a re-sort by name puts the
    // editor's player (Fermin, sixth by name either way) among the first
    // rows, and the list shows its top with him in sight.
    TFCanteranos f;
    f.resize(1016, 690);
    f.show();
    QApplication::processEvents();
    TIxoStringGridView* vista = f.IxoStringGridCanteranos;
    const int alto = vista->AltoFilaEnPantalla() + 1;
    EXPECT_GE(vista->viewport()->height(), 6 * alto);
    const char* const nombres[] = {"Aitor", "Beñat", "Carlos", "Dani", "Eneko", "Fermin",
                                   "Gorka", "Haritz", "Ibai", "Julen", "Koldo", "Luken"};
    for (int k = 0; k < 12; ++k) {
        const QByteArray id = QByteArray::number(500000401 + k);
        // Fermin was promoted first: he is last in the list.
        const QByteArray promocion = "9-" + QByteArray::number(k == 5 ? 1 : 2 + k);
        ASSERT_NO_FATAL_FAILURE(Anadir(f, nombres[k], id.constData(), promocion.constData()));
    }
    QApplication::processEvents();
    const int fermin = f.FilaJugador(QStringLiteral("500000406"));
    ASSERT_EQ(fermin, 12);
    ASSERT_LT(vista->viewport()->height(), 13 * alto) << "more players than the list shows";
    vista->ElegirCelda(ColCanteranos::Nombre, fermin);
    QApplication::processEvents();
    ASSERT_GT(vista->TopRow(), 1) << "scrolled down to him";
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        const QPoint cabecera = vista->CellRect(ColCanteranos::Nombre, 0).center();
        f.IxoStringGridCanteranosMouseUp(cabecera.x(), cabecera.y());
        QApplication::processEvents();
        const int fila = f.FilaJugador(QStringLiteral("500000406"));
        EXPECT_TRUE(fila == 6 || fila == 7) << fila;
        EXPECT_EQ(vista->TopRow(), 1);
        EXPECT_EQ(vista->Grid().Row(), fila);
        const QRect celda = vista->visualRect(vista->currentIndex());
        EXPECT_TRUE(vista->viewport()->rect().contains(celda)) << "his row in sight";
    }
}
