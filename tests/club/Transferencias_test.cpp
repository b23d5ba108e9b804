// The Transfers tab run headless: pasted pages in English and Spanish fill
// the editor and join the list, bad pastes and ids change nothing, the
// header sort and the deadline alarm with the clock pinned.

#include "club/UTransferencias.h"

#include "club/ListaTransferencias.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "foundation/UTablas.h"
#include "gui/GridView.h"
#include "gui/ListadoTemporizado.h"
#include "platform/Clock.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "support/ProgramFolder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A page as a browser copies it on Linux: the site's header up to a blank
// line, then the player's page; lines end in LF.
QString Pegado(std::initializer_list<const char*> lineas)
{
    QStringList lista{QString::fromUtf8("Hattrick » World » Transfers"), QStringLiteral("Log out"), QString()};
    for (const char* linea : lineas)
        lista << QString::fromUtf8(linea);
    return lista.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

const std::initializer_list<const char*> kPaginaInglesa = {
    "Hattrick » Transfers/Transfer list/",
    "Juan Perez (123456789)",
    "Spain 21 years and 101 days",
    "Form: solid  Stamina: passable",
    "Is a pleasant guy who has excellent experience and weak leadership.",
    "TSI: 1234567",
    "Wage: 12 300 kr/week",
    "",
    "Cards: 1 warning",
    "Injury: 2 weeks",
    "Speciality: Quick",
    "Deadline: 07/03/2009 14:30",
    "Asking price: 1 500 000",
    "Highest bid: 1 750 000",
    "Keeper: weak",
    "Defending: solid",
    "Playmaking: passable",
    "Winger: inadequate",
    "Passing: excellent",
    "Scoring: poor",
    "Set pieces: disastrous"};

const std::initializer_list<const char*> kPaginaEspanola = {
    "Hattrick » Transferencias/Lista de transferibles/",
    "Juan Pérez (987654321)",
    "17 años y 5 días",
    "Nacionalidad",
    "Spain",
    "Forma: aceptable  Resistencia: bueno",
    "Es un tipo simpático que tiene una experiencia excelente y un liderazgo pobre.",
    "TSI: 850000",
    "Salario: 3 400 Bs/semana",
    "Tarjetas: 0",
    "Lesión: sano (HTMS 12)",
    "Especialidad: Rápido",
    "Fecha límite: 07.03.2009 14:30",
    "Precio de salida: 500 000",
    "Portero: débil",
    "Defensa: excelente",
    "Jugadas: bueno",
    "Lateral: aceptable",
    "Pases: insuficiente",
    "Anotación: formidable",
    "Balón parado: pobre"};

class TransferenciasTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        FijarSeparadorDecimal(QLatin1Char('.'));
        FactorDemora = 0;
        carpeta.CopiarDatosPristinos();
        carpeta.UsarIdiomaDistribuido();
        // The English league names of the world document.
        FTablas = new TFTablas();
        TIxoStringGrid& paises = FTablas->TablaPaisesIngles;
        const char* const ligas[] = {"Argentina", "Hong Kong", "Spain"};
        paises.SetRowCount(4);
        for (int fila = 0; fila < 3; ++fila)
            paises.SetCells(4, fila, QString::fromLatin1(ligas[fila]));
        EstablecerTablaPaisesIngles(&paises);
    }
    void TearDown() override
    {
        delete forma;
        EstablecerTablaPaisesIngles(nullptr);
        delete FTablas;
        FTablas = nullptr;
        InstalarServicioMensajes(nullptr);
        FijarSeparadorDecimal(QChar());
        FijarReloj(QDateTime());
        FactorDemora = 1;
    }
    void Abrir()
    {
        delete forma;
        forma = new TFTransferencias();
    }
    void Pegar(const QString& texto)
    {
        forma->MemoJugador->setPlainText(texto);
        forma->ButtonIncorporarClick();
    }
    const TIxoStringGrid& Lista() const { return forma->IxoStringGrid1->Grid(); }
    QString Tabla() const { return carpeta.Archivo(QStringLiteral("data/Transfers.dat")); }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
    TFTransferencias* forma = nullptr;
};

} // namespace

TEST_F(TransferenciasTest, EnglishPageFillsTheEditorAndJoinsTheList)
{
    Abrir();
    ASSERT_EQ(Lista().RowCount(), 2);
    Pegar(Pegado(kPaginaInglesa));
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(forma->EditNombre->text(), QLatin1String("Juan Perez"));
    EXPECT_EQ(forma->EditPlayerID->text(), QLatin1String("123456789"));
    EXPECT_EQ(forma->EditEdad->text(), QLatin1String("21;101"));
    EXPECT_EQ(forma->EditFecha->text(), QLatin1String("2009-03-07 14:30"));
    EXPECT_EQ(forma->ComboBoxNacionalidad->currentText(), QLatin1String("Spain"));
    EXPECT_EQ(forma->ComboBoxExperiencia->currentIndex(), 8);
    EXPECT_EQ(forma->ComboBoxFormaReal->currentIndex(), 6); // solid (7) - 1
    EXPECT_EQ(forma->ComboBoxPases->currentIndex(), 8);
    EXPECT_EQ(forma->ComboBoxEspecialidad->currentText(), QLatin1String("Quick"));
    EXPECT_EQ(forma->EditLesiones->text(), QLatin1String("2"));
    EXPECT_TRUE(forma->MemoJugador->toPlainText().isEmpty());
    EXPECT_FALSE(forma->LabelPosicion->text().isEmpty());
    // The ninth role is the one a paste gets unless another is chosen.
    EXPECT_EQ(forma->ComboBoxRol->currentIndex(), 8);
    ASSERT_TRUE(forma->ButtonAnadir->isEnabled());
    EXPECT_FALSE(forma->ButtonReemplazar->isEnabled());

    forma->ButtonAnadirClick();
    ASSERT_EQ(Lista().RowCount(), 3);
    EXPECT_EQ(Lista().Cells(ColTransfer::Nombre, 1), QLatin1String("Juan Perez"));
    EXPECT_EQ(Lista().Cells(ColTransfer::PlayerID, 1), QLatin1String("123456789"));
    EXPECT_EQ(Lista().Cells(ColTransfer::Nacionalidad, 1), QLatin1String("     Spain  "));
    EXPECT_EQ(Lista().Cells(ColTransfer::Experiencia, 1), QLatin1String("8"));
    EXPECT_EQ(Lista().Cells(ColTransfer::Forma, 1), QLatin1String("7"));
    EXPECT_EQ(Lista().Cells(ColTransfer::SemanasLesion, 1), QLatin1String("2"));
    EXPECT_EQ(BorrarEspacios(Lista().Cells(ColTransfer::TSI, 1)), QLatin1String("1234567"));
    EXPECT_TRUE(Lista().Cells(ColTransfer::Nombre, 2).isEmpty());
    // Saved at once: a new visit finds him.
    Abrir();
    ASSERT_EQ(Lista().RowCount(), 3);
    EXPECT_EQ(Lista().Cells(ColTransfer::Nombre, 1), QLatin1String("Juan Perez"));
}

TEST_F(TransferenciasTest, SpanishPageWithTheSpanishLanguage)
{
    carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                     QString::fromUtf8("[Opciones]\r\nLanguage=Español\r\nLanguageOld=Español\r\n").toUtf8());
    carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    Abrir();
    Pegar(Pegado(kPaginaEspanola));
    EXPECT_EQ(forma->EditNombre->text(), QString::fromUtf8("Juan Pérez"));
    EXPECT_EQ(forma->EditPlayerID->text(), QLatin1String("987654321"));
    EXPECT_EQ(forma->EditEdad->text(), QLatin1String("17;005"));
    EXPECT_EQ(forma->ComboBoxNacionalidad->currentText(), QLatin1String("Spain"));
    EXPECT_EQ(forma->ComboBoxAnotacion->currentIndex(), 9);
    EXPECT_EQ(forma->ComboBoxEspecialidad->currentText(), QString::fromUtf8("Rápido"));
    // Healthy (-1 on the page): an empty box, never "-1"; stored as -1.
    EXPECT_EQ(forma->EditLesiones->text(), QString());
    forma->ButtonAnadirClick();
    ASSERT_EQ(Lista().RowCount(), 3);
    EXPECT_EQ(Lista().Cells(ColTransfer::FechaLimite, 1), QLatin1String("2009-03-07 14:30"));
    EXPECT_TRUE(Lista().Cells(ColTransfer::SemanasLesion, 1).isEmpty());
    EXPECT_EQ(Lista().Cells(ColTransfer::Lesiones, 1), QLatin1String("-1"));
    // Shown again from the table: still an empty box.
    forma->IxoStringGrid1->SetRow(1);
    forma->IxoStringGrid1Click();
    EXPECT_EQ(forma->EditLesiones->text(), QString());
}

TEST_F(TransferenciasTest, GarbledPasteAndBadIdsChangeNothing)
{
    Abrir();
    const QByteArray antes = Leer(Tabla());
    Pegar(QStringLiteral("<html>\x01 nothing of a player page\n\n???"));
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(forma->EditNombre->text().isEmpty());
    EXPECT_EQ(Lista().RowCount(), 2);
    EXPECT_EQ(Leer(Tabla()), antes);

    Pegar(Pegado(kPaginaInglesa));
    forma->EditPlayerID->setText(QStringLiteral("12a"));
    forma->ButtonAnadirClick();
    ASSERT_EQ(mensajes.textos.size(), 2);
    EXPECT_TRUE(mensajes.textos.last().startsWith(QLatin1String("\"12a")));
    EXPECT_EQ(Lista().RowCount(), 2);

    forma->EditPlayerID->setText(QStringLiteral("123"));
    forma->ButtonAnadirClick();
    ASSERT_EQ(Lista().RowCount(), 3);
    // The same id with a leading zero: offered for adding, refused as listed.
    Pegar(Pegado(kPaginaInglesa));
    forma->EditPlayerID->setText(QStringLiteral("0123"));
    EXPECT_TRUE(forma->ButtonAnadir->isEnabled());
    forma->ButtonAnadirClick();
    ASSERT_EQ(mensajes.textos.size(), 3);
    EXPECT_TRUE(mensajes.textos.last().startsWith(QLatin1String("\"0123")));
    EXPECT_EQ(Lista().RowCount(), 3);
}

TEST_F(TransferenciasTest, APlayerTypedByHandIntoAnEmptyListGetsHisBestPosition)
{
    // The first player of the list, typed rather than pasted: his levels are
    // set before any box is changed by a choice, so no rating was worked out
    // when Add is pressed. A keeper of level 15 with nothing else is a keeper.
    Abrir();
    ASSERT_EQ(Lista().RowCount(), 2);
    forma->EditNombre->setText(QStringLiteral("Iker Tecleado"));
    forma->EditPlayerID->setText(QStringLiteral("555"));
    forma->EditFecha->setText(QStringLiteral("2026-12-20 10:00"));
    forma->ComboBoxNacionalidad->setCurrentIndex(2);
    forma->ComboBoxPorteria->setCurrentIndex(15);
    ASSERT_TRUE(forma->ButtonAnadir->isEnabled());
    forma->ButtonAnadirClick();
    ASSERT_EQ(Lista().RowCount(), 3);
    const QString mejor = Lista().Cells(ColTransfer::MejorPosicion, 1);
    EXPECT_TRUE(mejor.startsWith(QStringLiteral("Keeper  "))) << mejor.toStdString();
}

TEST_F(TransferenciasTest, AddingSortsByDeadlineReplacingAndDeleting)
{
    Abrir();
    const char* const fechas[] = {"2026-12-20 10:00", "2026-12-15 09:00"};
    for (int i = 0; i < 2; ++i) {
        Pegar(Pegado(kPaginaInglesa));
        forma->EditPlayerID->setText(QString::number(100 + i));
        forma->EditFecha->setText(QLatin1String(fechas[i]));
        forma->ButtonAnadirClick();
    }
    ASSERT_EQ(Lista().RowCount(), 4);
    EXPECT_EQ(Lista().Cells(ColTransfer::PlayerID, 1), QLatin1String("101"));
    EXPECT_EQ(Lista().Cells(ColTransfer::PlayerID, 2), QLatin1String("100"));

    forma->IxoStringGrid1->SetRow(2);
    forma->IxoStringGrid1Click();
    EXPECT_EQ(forma->EditPlayerID->text(), QLatin1String("100"));
    EXPECT_TRUE(forma->ButtonReemplazar->isEnabled());
    EXPECT_TRUE(forma->ButtonBorrar->isEnabled());
    forma->EditNotas->setText(QStringLiteral("watch"));
    forma->ButtonReemplazarClick();
    EXPECT_EQ(Lista().Cells(ColTransfer::Notas, 2), QLatin1String("watch"));
    EXPECT_EQ(Lista().Cells(ColTransfer::Nacionalidad, 2), QLatin1String("     Spain  "));

    forma->ButtonBorrarClick();
    ASSERT_EQ(Lista().RowCount(), 3);
    EXPECT_EQ(Lista().Cells(ColTransfer::PlayerID, 1), QLatin1String("101"));
    Abrir();
    EXPECT_EQ(Lista().RowCount(), 3);
}

TEST_F(TransferenciasTest, HeaderSortTurnsEveryTimeOverTheRun)
{
    Abrir();
    for (const char* id : {"5", "7"}) {
        Pegar(Pegado(kPaginaInglesa));
        forma->EditPlayerID->setText(QLatin1String(id));
        forma->ButtonAnadirClick();
    }
    OrdenAscendenteTransferencias = false;
    forma->ClicCabecera(ColTransfer::PlayerID, 0);
    EXPECT_EQ(Lista().Cells(ColTransfer::PlayerID, 1), QLatin1String("7"));
    EXPECT_TRUE(OrdenAscendenteTransferencias);
    // A release below the header sorts nothing and keeps the direction.
    forma->ClicCabecera(ColTransfer::PlayerID, 1);
    EXPECT_TRUE(OrdenAscendenteTransferencias);
    forma->ClicCabecera(ColTransfer::PlayerID, 0);
    EXPECT_EQ(Lista().Cells(ColTransfer::PlayerID, 1), QLatin1String("5"));
    EXPECT_FALSE(OrdenAscendenteTransferencias);
}

TEST_F(TransferenciasTest, AlarmAnnouncesTheMinuteAheadWithTheClockPinned)
{
    Ajustes().MinutosAntesAlarma = 5;
    Abrir();
    EXPECT_TRUE(forma->TimerAlarma->isActive());
    EXPECT_EQ(forma->TimerAlarma->interval(), 60000);
    for (const char* id : {"31", "32"}) {
        Pegar(Pegado(kPaginaInglesa));
        forma->EditPlayerID->setText(QLatin1String(id));
        forma->EditFecha->setText(QStringLiteral("2026-12-14 18:30"));
        forma->ButtonAnadirClick();
    }
    FijarReloj(QDateTime(QDate(2026, 12, 14), QTime(18, 24, 0)));
    forma->TimerAlarmaTimer();
    EXPECT_TRUE(mensajes.textos.isEmpty());

    FijarReloj(QDateTime(QDate(2026, 12, 14), QTime(18, 24, 58)));
    forma->TimerAlarmaTimer();
    ASSERT_EQ(mensajes.textos.size(), 2);
    // One box a player: his name, his id and his best position.
    const int fila31 = Lista().Cells(ColTransfer::PlayerID, 1) == QLatin1String("31") ? 1 : 2;
    EXPECT_TRUE(mensajes.textos.contains(QLatin1String("Juan Perez\n31\n\n")
                                         + Lista().Cells(ColTransfer::MejorPosicion, fila31)));
    EXPECT_TRUE(mensajes.textos.at(0).contains(QLatin1String("\n32\n"))
                || mensajes.textos.at(1).contains(QLatin1String("\n32\n")));
    EXPECT_TRUE(forma->TimerFlash->isActive());

    // The flashing ends by its own timer.
    QElapsedTimer reloj;
    reloj.start();
    while (forma->TimerFlash->isActive() && reloj.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(forma->TimerFlash->isActive());
}

TEST_F(TransferenciasTest, ColourHelpsPaintTheirRanges)
{
    Abrir();
    Pegar(Pegado(kPaginaInglesa));
    forma->ButtonAnadirClick();
    forma->IxoStringGrid1->SetRow(2); // the spare row: row 1 is not current
    // Help 1 on experience from 5 to 8, help 2 on experience from 8 to 8.
    forma->ComboBoxColorNivel[0][0]->setCurrentIndex(1);
    forma->ComboBoxColorNivel[0][1]->setCurrentIndex(5);
    forma->ComboBoxColorNivel[0][2]->setCurrentIndex(8);
    forma->ComboBoxColor11Change();
    EXPECT_EQ(forma->FondoCelda(ColTransfer::Experiencia, 1), QColor(255, 0, 0));
    forma->ComboBoxColorNivel[1][0]->setCurrentIndex(1);
    forma->ComboBoxColorNivel[1][1]->setCurrentIndex(8);
    forma->ComboBoxColorNivel[1][2]->setCurrentIndex(8);
    forma->ComboBoxColor11Change();
    EXPECT_EQ(forma->FondoCelda(ColTransfer::Experiencia, 1), QColor(0, 255, 0));
    // From above to: nothing.
    forma->ComboBoxColorNivel[1][1]->setCurrentIndex(9);
    forma->ComboBoxColor11Change();
    EXPECT_EQ(forma->FondoCelda(ColTransfer::Experiencia, 1), QColor(255, 0, 0));
    EXPECT_FALSE(forma->FondoCelda(ColTransfer::Forma, 1).isValid());
    // The choices are kept for the next visit.
    Abrir();
    EXPECT_EQ(forma->ComboBoxColorNivel[0][1]->currentIndex(), 5);
    EXPECT_EQ(forma->ColumnasAyuda()[0], ColTransfer::Experiencia);
}

TEST_F(TransferenciasTest, StoredTextsFollowAChangeOfLanguage)
{
    // The list was saved in Spanish; the program now speaks English.
    carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                     QString::fromUtf8("[Opciones]\r\nLanguage=English\r\nLanguageOld=Español\r\n").toUtf8());
    TIxoStringGrid lista(ColTransfer::Numero, 3, 0, 1);
    lista.Encryption = false;
    const std::pair<int, const char*> celdas[] = {
        {ColTransfer::Rol, "Portero"},           {ColTransfer::Nombre, "Ana"},
        {ColTransfer::MejorPosicion, "Portero  5.20"}, {ColTransfer::Caracter, "Tipo agradable"},
        {ColTransfer::Liderazgo, "débil"},       {ColTransfer::Especialidad, "Rápido"},
        {ColTransfer::PlayerID, "77"}};
    for (const auto& [col, texto] : celdas)
        lista.SetCells(col, 1, QString::fromUtf8(texto));
    lista.Filename = Tabla();
    lista.SaveToFile();
    carpeta.Reabrir();
    Abrir();
    EXPECT_EQ(Lista().Cells(ColTransfer::Rol, 1), QLatin1String("Keeper"));
    EXPECT_EQ(Lista().Cells(ColTransfer::MejorPosicion, 1), QLatin1String("Keeper  5.20"));
    EXPECT_EQ(Lista().Cells(ColTransfer::Caracter, 1), QLatin1String("pleasant guy"));
    EXPECT_EQ(Lista().Cells(ColTransfer::Liderazgo, 1), QLatin1String("weak"));
    EXPECT_EQ(Lista().Cells(ColTransfer::Especialidad, 1), QLatin1String("Quick"));
    // Saved translated: the next visit finds the English texts.
    Abrir();
    EXPECT_EQ(Lista().Cells(ColTransfer::Rol, 1), QLatin1String("Keeper"));
}

// A list whose file cannot be read: the tab says so lastingly, naming the
// file, offers nothing that would change the list, and the file stays as it
// is whatever the user does.
TEST_F(TransferenciasTest, UnreadableListIsNoticedAndLeftAlone)
{
    const QByteArray danado("TIxoStringGrid\r\n1\r\n");
    carpeta.Escribir(QStringLiteral("data/Transfers.dat"), danado);
    Abrir();
    ASSERT_FALSE(forma->AvisoTabla->isHidden());
    EXPECT_TRUE(forma->AvisoTabla->text().contains(QLatin1String("data/Transfers.dat")))
        << forma->AvisoTabla->text().toStdString();
    // The rest of the tab is set up as usual.
    EXPECT_EQ(forma->ComboBoxExperiencia->count(), 21);
    EXPECT_FALSE(forma->ButtonAnadir->text().isEmpty());

    Pegar(Pegado(kPaginaInglesa));
    EXPECT_EQ(forma->EditNombre->text(), QLatin1String("Juan Perez"));
    EXPECT_FALSE(forma->ButtonAnadir->isEnabled());
    EXPECT_FALSE(forma->ButtonReemplazar->isEnabled());
    EXPECT_FALSE(forma->ButtonBorrar->isEnabled());
    forma->ButtonAnadirClick();
    forma->ComboBoxExperiencia->setCurrentIndex(3);
    forma->GuardarDatos();
    forma->CorregirFilaBlanco();
    EXPECT_EQ(Leer(Tabla()), danado);
    // A new visit finds the same.
    Abrir();
    EXPECT_FALSE(forma->AvisoTabla->isHidden());
    EXPECT_EQ(Leer(Tabla()), danado);
}

// Binary junk too short to hold one row of the list is no list either:
// read, it would pass for an empty list and be saved over when the tab
// opens.
TEST_F(TransferenciasTest, JunkTooShortForOneRowIsAnUnreadableList)
{
    const QByteArray casos[] = {
        QByteArray::fromHex("0001ff0a7f0a02030afefd0a"),                                   // four lines
        QByteArray::fromHex("89504e470d0a1a0a00000a0d0a494844520a00100a00000a"),           // seven lines
        QByteArray("TIxoStringGrid\r\n1\r\n0\r\n0\r\n\r\n"),                                 // header, one cell
    };
    for (const QByteArray& danado : casos) {
        SCOPED_TRACE(danado.toHex().toStdString());
        TFTablas::ReiniciarFallosTablas();
        carpeta.Escribir(QStringLiteral("data/Transfers.dat"), danado);
        Abrir();
        EXPECT_FALSE(forma->AvisoTabla->isHidden());
        Pegar(Pegado(kPaginaInglesa));
        EXPECT_FALSE(forma->ButtonAnadir->isEnabled());
        forma->ButtonAnadirClick();
        forma->GuardarDatos();
        EXPECT_EQ(Leer(Tabla()), danado);
        Abrir();
        EXPECT_EQ(Leer(Tabla()), danado);
    }
}

// At the default window size the whole tab is in sight: no wider than the
// window, the deadline with its date and time, level names whole.
TEST_F(TransferenciasTest, TheTabFitsTheDefaultWindow)
{
    for (const char* idioma : {"English.lng", "Espanol.lng"}) {
        if (QLatin1String(idioma) == QLatin1String("Espanol.lng"))
            carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                             QString::fromUtf8("[Opciones]\r\nLanguage=Español\r\nLanguageOld=Español\r\n").toUtf8());
        carpeta.UsarIdiomaDistribuido(QLatin1String(idioma));
        Abrir();
        // The room the main window gives a tab at 1020 x 718.
        forma->resize(1016, 690);
        forma->show();
        QCoreApplication::processEvents();
        EXPECT_LE(forma->minimumSizeHint().width(), 1016) << idioma;
        EXPECT_LE(forma->minimumSizeHint().height(), 690) << idioma;
        forma->EditFecha->setText(QStringLiteral("2026-12-15 14:30"));
        EXPECT_GE(forma->EditFecha->width(),
                  forma->EditFecha->fontMetrics().horizontalAdvance(forma->EditFecha->text()) + 8)
            << idioma;
        QList<QComboBox*> niveles{forma->ComboBoxExperiencia, forma->ComboBoxJugadas, forma->ComboBoxBalonParado,
                                  forma->ComboBoxFormaNoReal, forma->ComboBoxLiderazgo, forma->ComboBoxColor41,
                                  forma->ComboBoxCaracter,    forma->ComboBoxRol,       forma->ComboBoxEspecialidad};
        for (const auto& ayuda : forma->ComboBoxColorNivel)
            niveles << ayuda[0] << ayuda[1] << ayuda[2];
        for (QComboBox* combo : niveles) {
            // Wide enough for its longest item.
            int largo = 0;
            for (int i = 0; i < combo->count(); ++i)
                largo = std::max(largo, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
            EXPECT_GE(combo->width(), largo + 20) << idioma << " " << combo->currentText().toStdString();
            // And inside the form.
            const QRect enForma(combo->mapTo(forma, QPoint(0, 0)), combo->size());
            EXPECT_TRUE(forma->rect().contains(enForma)) << idioma;
        }
    }
}

// After a Spanish page was decoded the list still shows its players, also
// when an earlier run stored a list squeezed to a row; only the user's move
// of the divider is remembered. The name box shows a name from its start.
TEST_F(TransferenciasTest, TheListKeepsItsRowsAfterASpanishPage)
{
    carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                     QString::fromUtf8("[Opciones]\r\nLanguage=Español\r\nLanguageOld=Español\r\n"
                                       "[Transferencias]\r\nGridAltura=20\r\n")
                         .toUtf8());
    carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    Abrir();
    forma->resize(1016, 690);
    forma->show();
    QCoreApplication::processEvents();
    const int filas = forma->IxoStringGrid1->fontMetrics().height() * 8;
    EXPECT_GE(forma->IxoStringGrid1->height(), filas);
    Pegar(Pegado(kPaginaEspanola));
    QCoreApplication::processEvents();
    EXPECT_GE(forma->IxoStringGrid1->height(), filas);
    EXPECT_EQ(forma->EditNombre->cursorPosition(), 0);
    forma->GuardarDatos();
    EXPECT_GE(IniPrograma->ReadInteger(QStringLiteral("Transferencias"), QStringLiteral("GridAltura"), 0), filas);
}

// Closing the form saves what the user set, as every change does; a level
// box's change rates the player again and saves.
TEST_F(TransferenciasTest, ClosingAndLevelChangesSave)
{
    Abrir();
    forma->ComboBoxColorNivel[0][1]->setCurrentIndex(5);
    EXPECT_EQ(IniPrograma->ReadInteger(QStringLiteral("Transferencias"), QStringLiteral("Color12"), 0), 0);
    forma->close();
    EXPECT_EQ(IniPrograma->ReadInteger(QStringLiteral("Transferencias"), QStringLiteral("Color12"), 0), 5);

    forma->ComboBoxFormaNoReal->setCurrentIndex(2);
    forma->ComboBoxPorteria->setCurrentIndex(12);
    const QString antes = forma->LabelsPosiciones[0]->text();
    forma->ComboBoxExperienciaChange();
    EXPECT_NE(forma->LabelsPosiciones[0]->text(), antes);
    EXPECT_EQ(IniPrograma->ReadInteger(QStringLiteral("Transferencias"), QStringLiteral("FormaPorDefecto"), 5), 2);
}
