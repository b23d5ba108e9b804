// The date-to-season-week dialog: a typed date becomes the season and week
// of the user's country; anything else keeps OK disabled. Asked for over an
// edit, OK puts the season-week into it and Cancel leaves it alone.

#include "gui/UCalculoTemporada.h"

#include "foundation/UGlobal.h"
#include "support/DialogoFecha.h"
#include "support/ProgramFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(CalculoTemporada, TypedDatesGiveTheSeasonAndWeekOfTheCountry)
{
    CarpetaProgramaTemporal carpeta;
    // Cameroon's season 1 began on 2011-03-26; Spain's on 2001-05-26.
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nPais=Cameroon\r\n");
    carpeta.UsarIdiomaDistribuido();
    TFCalculoTemporada dialogo;
    EXPECT_EQ(dialogo.EditPais->text(), QStringLiteral("Cameroon"));
    EXPECT_EQ(dialogo.LabelPais->text(), QStringLiteral("Country:"));
    EXPECT_EQ(dialogo.LabelSemana->text(), QStringLiteral("Week:"));
    EXPECT_FALSE(dialogo.BitBtn1->isEnabled());

    struct Caso {
        const char* texto;
        bool ok;
        const char* temporada; // what the fields show afterwards
        const char* semana;
    };
    const Caso casos[] = {
        {"2011-03-26", true, "01", "01"},
        {"2011-02-30", false, "01", "01"}, // no such day: the fields keep their values
        {"2011-03-2", false, "", ""},      // 9 characters: the fields are emptied
        {"2011x04x09", true, "01", "03"},  // the separators are not looked at
        {"2011-0a-09", false, "01", "03"},
        {"2041-08-03", true, "100", "01"}, // 99 seasons of 112 days later
    };
    for (const Caso& caso : casos) {
        dialogo.EditFecha->setText(QString::fromLatin1(caso.texto)); // the change handler runs
        EXPECT_EQ(dialogo.BitBtn1->isEnabled(), caso.ok) << caso.texto;
        EXPECT_EQ(dialogo.EditTemporada->text(), QString::fromLatin1(caso.temporada)) << caso.texto;
        EXPECT_EQ(dialogo.EditSemana->text(), QString::fromLatin1(caso.semana)) << caso.texto;
    }
    EXPECT_EQ(TemporadaSemanaCalculada, QStringLiteral("100-01"));
    EXPECT_EQ(dialogo.EditFecha->maxLength(), 10);
}

TEST(CalculoTemporada, AskedOverAnEditOkFillsItAndCancelLeavesIt)
{
    CarpetaProgramaTemporal carpeta;
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nPais=Cameroon\r\n");
    carpeta.UsarIdiomaDistribuido();
    QWidget ventana;
    auto* edit = new QLineEdit(QStringLiteral("00-00"));
    auto* caja = new QVBoxLayout(&ventana);
    caja->addWidget(edit);
    QToolButton* boton = BotonTemporadaSemana(&ventana);
    EXPECT_EQ(boton->toolTip(), QStringLiteral("Date to season and week"));
    EXPECT_FALSE(boton->text().isEmpty());

    // Cancel after typing a valid date: the edit keeps its text.
    auto cancelado = ResponderDialogoFecha(QStringLiteral("2011-04-09"), false);
    EXPECT_FALSE(PedirTemporadaSemana(edit));
    ASSERT_TRUE(cancelado->abierto);
    EXPECT_TRUE(cancelado->okHabilitado);
    EXPECT_EQ(edit->text(), QStringLiteral("00-00"));
    EXPECT_TRUE(cancelado->dialogo.isNull()); // freed

    // Cameroon began on 2011-03-26: fourteen days later is week 3.
    auto aceptado = ResponderDialogoFecha(QStringLiteral("2011-04-09"), true);
    EXPECT_TRUE(PedirTemporadaSemana(edit));
    ASSERT_TRUE(aceptado->abierto);
    EXPECT_EQ(aceptado->titulo, QStringLiteral("Date to season and week"));
    EXPECT_EQ(aceptado->padre, &ventana);
    EXPECT_EQ(edit->text(), QStringLiteral("01-03"));
    EXPECT_TRUE(aceptado->dialogo.isNull());
    EXPECT_TRUE(ventana.findChildren<TFCalculoTemporada*>().isEmpty());
}

} // namespace
