// The Tools tab's match comparison page on a small program folder, with the
// Matches tab's tables read from disk: the choosers, the match lists, the
// ratings of the chosen matches, their comparison and its painting.

#include "club/UHerramientas.h"

#include "club/ComparaPartidos.h"
#include "foundation/Ajustes.h"
#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "support/ProgramFolder.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A grid table file of these rows (every cell a line; short rows are
// filled up with empty cells to the width).
QByteArray Tabla(int columnas, const std::vector<std::vector<const char*>>& filas)
{
    QByteArray texto("TIxoStringGrid\r\n1\r\n0\r\n0\r\n");
    for (const auto& fila : filas)
        for (int c = 0; c < columnas; ++c)
            texto += QByteArray(c < int(fila.size()) ? fila[size_t(c)] : "") + "\r\n";
    return texto;
}

// A match-details document: the home and away clubs with all seven sectors
// at one rating but the midfield, and both formations in one event.
QByteArray Detalles(const char* local, const char* visitante, int medioLocal, int medioVisitante)
{
    const auto lado = [](const char* prefijo, const char* id, int medio) {
        return QStringLiteral("<%1Team><%1TeamID>%2</%1TeamID><TacticType>0</TacticType><TacticSkill>0</TacticSkill>"
                              "<TeamAttitude>0</TeamAttitude><RatingMidfield>%3</RatingMidfield>"
                              "<RatingRightDef>5</RatingRightDef><RatingMidDef>5</RatingMidDef>"
                              "<RatingLeftDef>5</RatingLeftDef><RatingRightAtt>5</RatingRightAtt>"
                              "<RatingMidAtt>5</RatingMidAtt><RatingLeftAtt>5</RatingLeftAtt></%1Team>")
            .arg(QLatin1String(prefijo), QLatin1String(id))
            .arg(medio)
            .toUtf8();
    };
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Version>3.1</Version><Match>"
           + lado("Home", local, medioLocal) + lado("Away", visitante, medioVisitante)
           + "<EventList><Event><Minute>0</Minute><SubjectTeamID>0</SubjectTeamID><EventTypeID>24</EventTypeID>"
             "<EventVariation>1</EventVariation><EventText>A started in 4-4-2, B in 3-5-2.</EventText></Event>"
             "</EventList></Match></HattrickData>";
}

QByteArray Alineacion(const char* estrellas)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Team><Lineup>"
                      "<Player><PlayerID>1</PlayerID><RoleID>100</RoleID><RatingStars>")
           + estrellas + "</RatingStars></Player></Lineup></Team></HattrickData>";
}

class HerramientasPartidosTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        FijarSeparadorDecimal(QLatin1Char('.'));
        carpeta.CopiarDatosPristinos();
        carpeta.UsarIdiomaDistribuido();
        TPartidosGuardados::Instancia().Vaciar();
        Ajustes().Team = QStringLiteral("Dornavel Demo FC");
        Ajustes().TeamID = QStringLiteral("900101");
        Ajustes().TipoCalificaciones = 0;
        // The followed opponents, the club's two matches (only the newer
        // stored) and one match of Rival Uno, newest first as the Matches
        // tab keeps them.
        carpeta.Escribir(QStringLiteral("data/Rivals.dat"),
                         Tabla(5, {{"Club Lejano", "900160"}, {"Rival Uno", "900150"}, {}}));
        carpeta.Escribir(QStringLiteral("data/MyMatches.dat"),
                         Tabla(10, {{"", "", "", "", "Date"},
                                    {"900101", "700000100", "900190", "900101", "2024-02-21", "Nordisk - Demo", "2 - 2",
                                     "9", "International friendly (cup rules)"},
                                    {"900101", "700000101", "900101", "900150", "2024-02-24", "Demo - Rival Uno", "3 - 1",
                                     "1", "League match"},
                                    {}}));
        carpeta.Escribir(QStringLiteral("data/OpponentMatches.dat"),
                         Tabla(10, {{}, {"900150", "700000201", "900150", "900152", "2024-02-25", "Rival Uno - Otro",
                                         "0 - 1", "1", "League match"}, {}}));
        carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Details/700000101.xml"),
                         Detalles("900101", "900150", 12, 6));
        carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Lineup/700000101_900101.xml"), Alineacion("3.5"));
        carpeta.Escribir(QStringLiteral("data/Xml/900150/Matches/Details/700000201.xml"),
                         Detalles("900150", "900152", 4, 9));
    }
    void TearDown() override
    {
        delete forma;
        Ajustes().Team.clear();
        Ajustes().TeamID.clear();
        InstalarServicioMensajes(nullptr);
        FijarSeparadorDecimal(QChar());
        TPartidosGuardados::Instancia().Vaciar();
    }
    void Elegir(QComboBox* combo, const QString& equipo)
    {
        combo->setCurrentIndex(combo->findText(equipo));
        forma->ComboBoxEquipo1Change(combo);
    }
    const TIxoStringGrid& Hoja(int lado) const
    {
        return (lado == 1 ? forma->IxoStringGridCalificacionesEquipo1 : forma->IxoStringGridCalificacionesEquipo2)->Grid();
    }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
    TFHerramientas* forma = nullptr;
};

} // namespace

TEST_F(HerramientasPartidosTest, DosEquiposElegidosSeComparan)
{
    forma = new TFHerramientas();
    ASSERT_EQ(forma->ComboBoxEquipo1->count(), 3);
    EXPECT_EQ(forma->ComboBoxEquipo1->itemText(0), QStringLiteral("Dornavel Demo FC"));
    EXPECT_EQ(forma->ComboBoxEquipo2->itemText(2), QStringLiteral("Rival Uno"));
    // The page opens filled: the club against the first followed club with
    // stored matches (Club Lejano has none), midfield 12 against 4.
    EXPECT_EQ(forma->ComboBoxEquipo1->currentText(), QStringLiteral("Dornavel Demo FC"));
    EXPECT_EQ(forma->ComboBoxEquipo2->currentText(), QStringLiteral("Rival Uno"));
    EXPECT_EQ(forma->StringGridCampo->Grid().Cells(1, 2), QStringLiteral("75%"));
    const TIxoStringGrid& lista1 = forma->IxoStringGridPartidosEquipo1->Grid();
    EXPECT_EQ(lista1.Cells(4, 0), QStringLiteral(" Date"));
    EXPECT_EQ(lista1.Cells(8, 0), QStringLiteral(" Type"));

    // The club: its matches newest first, the newest shown.
    Elegir(forma->ComboBoxEquipo1, QStringLiteral("Dornavel Demo FC"));
    ASSERT_EQ(lista1.RowCount(), 4);
    EXPECT_EQ(lista1.Cells(1, 1), QStringLiteral("700000101"));
    EXPECT_EQ(lista1.Cells(1, 2), QStringLiteral("700000100"));
    EXPECT_EQ(Hoja(1).Cells(0, FilaCompara::Medio), QStringLiteral("Midfield"));
    EXPECT_EQ(Hoja(1).Cells(2, FilaCompara::Medio), QStringLiteral("12"));
    EXPECT_EQ(Hoja(1).Cells(2, FilaCompara::Tactica), QStringLiteral("4-4-2"));
    EXPECT_EQ(Hoja(1).Cells(2, FilaCompara::Estrellas), QStringLiteral("3.5"));
    EXPECT_EQ(Hoja(1).Cells(2, FilaCompara::Suma), QStringLiteral("  66")); // 3 x 12 + 6 x 5
    EXPECT_EQ(forma->LabelEquipo1->text(), QStringLiteral("Dornavel Demo FC"));
    EXPECT_EQ(Hoja(1).Cells(3, FilaCompara::Medio), QStringLiteral(" +8")) << "the other side keeps its team";

    // A followed opponent on the other side: midfield 12 against 4.
    Elegir(forma->ComboBoxEquipo2, QStringLiteral("Rival Uno"));
    EXPECT_EQ(Hoja(2).Cells(2, FilaCompara::Tactica), QString()) << "no line-up stored";
    EXPECT_EQ(Hoja(2).Cells(2, FilaCompara::Medio), QStringLiteral("  4"));
    EXPECT_EQ(Hoja(1).Cells(3, FilaCompara::Medio), QStringLiteral(" +8"));
    EXPECT_EQ(Hoja(2).Cells(3, FilaCompara::Medio), QStringLiteral("  -8"));
    EXPECT_EQ(Hoja(1).Cells(3, FilaCompara::Suma), QStringLiteral("+24")); // 66 against 3 x 4 + 6 x 5
    EXPECT_EQ(Hoja(2).Cells(3, FilaCompara::Suma), QStringLiteral("-24"));
    EXPECT_EQ(Hoja(1).Cells(3, FilaCompara::DerDef), QStringLiteral("   0"));
    const TIxoStringGrid& campo = forma->StringGridCampo->Grid();
    EXPECT_EQ(campo.Cells(1, 2), QStringLiteral("75%"));
    EXPECT_EQ(campo.Cells(0, 1), QStringLiteral("50%"));
    EXPECT_EQ(forma->LabelEquipo2->text(), QStringLiteral("Rival Uno"));

    // The pitch paints the stronger side's colour: team 1's blue in the
    // middle, the window's own where the duel is even.
    const QImage pitch = forma->StringGridCampo->grab().toImage();
    const QRect medio = forma->StringGridCampo->CellRect(1, 2);
    ASSERT_FALSE(medio.isEmpty());
    EXPECT_EQ(pitch.pixelColor(medio.topLeft() + QPoint(4, 4)), ColorDesdeBGR(ColorAzul));
    const QRect igual = forma->StringGridCampo->CellRect(0, 1);
    EXPECT_NE(pitch.pixelColor(igual.topLeft() + QPoint(4, 4)), ColorDesdeBGR(ColorAzul));
    // Every painter of the page runs.
    EXPECT_FALSE(forma->TabSheetPartidosCompara->grab().isNull());

    // The club's older match has no stored documents: its side shows
    // nothing and the comparison goes.
    forma->IxoStringGridPartidosEquipo1->SetRow(2);
    EXPECT_EQ(Hoja(1).Cells(2, FilaCompara::Suma), QString());
    EXPECT_EQ(Hoja(2).Cells(3, FilaCompara::Medio), QString());
    EXPECT_EQ(campo.Cells(1, 2), QString());
    EXPECT_EQ(forma->LabelEquipo1->text(), QStringLiteral("Dornavel Demo FC")) << "both names are still shown";
    forma->IxoStringGridPartidosEquipo1->SetRow(1);
    EXPECT_EQ(campo.Cells(1, 2), QStringLiteral("75%"));

    // A click on the date's heading sorts the list oldest first; the shown
    // match stays the chosen one.
    const QRect fecha = forma->IxoStringGridPartidosEquipo1->CellRect(4, 0);
    ASSERT_FALSE(fecha.isEmpty());
    forma->IxoStringGridPartidosEquipo1MouseUp(forma->IxoStringGridPartidosEquipo1, fecha.center().x(),
                                               fecha.center().y());
    EXPECT_EQ(lista1.Cells(1, 1), QStringLiteral("700000100"));
    EXPECT_EQ(lista1.Cells(1, 2), QStringLiteral("700000101"));
    EXPECT_EQ(lista1.Cells(1, 3), QString());
    EXPECT_EQ(forma->IxoStringGridPartidosEquipo1->Row(), 2);
    EXPECT_EQ(campo.Cells(1, 2), QStringLiteral("75%"));

    // A followed club without matches: an empty list, nothing compared.
    Elegir(forma->ComboBoxEquipo2, QStringLiteral("Club Lejano"));
    const TIxoStringGrid& lista2 = forma->IxoStringGridPartidosEquipo2->Grid();
    ASSERT_EQ(lista2.RowCount(), 2);
    EXPECT_EQ(lista2.Cells(0, 1), QString());
    EXPECT_EQ(Hoja(2).Cells(2, FilaCompara::Medio), QString());
    EXPECT_EQ(Hoja(1).Cells(3, FilaCompara::Medio), QString());
    EXPECT_EQ(campo.Cells(1, 2), QString());
    EXPECT_EQ(forma->LabelEquipo2->text(), QStringLiteral("Club Lejano"));
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
}
