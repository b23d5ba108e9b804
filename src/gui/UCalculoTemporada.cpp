/*
 * Converts a typed date into a season and week, and offers the result to an edit in another
 * window. Each change of the date field runs EditFechaChange, which fills the two result fields,
 * sets OK on or off and stores the joined text in TemporadaSemanaCalculada. PedirTemporadaSemana
 * runs the dialog, deletes it and only then copies that global into the caller's edit, so the
 * result has to live outside the dialog.
 */
#include "UCalculoTemporada.h"

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "platform/Errors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

QString TemporadaSemanaCalculada;

namespace {

// Without focus, the result fields are skipped by Tab, which moves between the date and the
// buttons.
QLineEdit* CampoSoloLectura(QWidget* padre)
{
    auto* campo = new QLineEdit(padre);
    campo->setReadOnly(true);
    campo->setFocusPolicy(Qt::NoFocus);
    return campo;
}

QString TituloDialogo()
{
    return TextoIdioma(QStringLiteral("DateToSeasonDialog"), QStringLiteral("LabelTitle"));
}

} // namespace

TFCalculoTemporada::TFCalculoTemporada(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setModal(true);
    LabelPais = new QLabel(this);
    EditPais = CampoSoloLectura(this);
    EditPais->setEnabled(false);
    // setColor without a colour group sets the colour for all groups, so the field keeps it
    // although it is disabled.
    QPalette cielo = EditPais->palette();
    cielo.setColor(QPalette::Base, QColor(0xA6, 0xCA, 0xF0)); // sky blue
    EditPais->setPalette(cielo);
    EditPais->setAutoFillBackground(true);
    LabelFecha = new QLabel(this);
    EditFecha = new QLineEdit(this);
    // The same length that EditFechaChange requires before it tries to read a date.
    EditFecha->setMaxLength(10);
    LabelFormato = new QLabel(QStringLiteral("(yyyy-mm-dd)"), this);
    LabelTemporada = new QLabel(this);
    EditTemporada = CampoSoloLectura(this);
    LabelSemana = new QLabel(this);
    EditSemana = CampoSoloLectura(this);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setEnabled(false);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    for (QLabel* etiqueta : {LabelPais, LabelFecha, LabelFormato, LabelTemporada, LabelSemana})
        etiqueta->setTextFormat(Qt::PlainText);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(LabelPais, 0, 0);
    rejilla->addWidget(EditPais, 0, 1);
    rejilla->addWidget(LabelFecha, 1, 0);
    rejilla->addWidget(EditFecha, 1, 1);
    rejilla->addWidget(LabelFormato, 2, 1);
    rejilla->addWidget(LabelTemporada, 3, 0);
    rejilla->addWidget(EditTemporada, 3, 1);
    rejilla->addWidget(LabelSemana, 4, 0);
    rejilla->addWidget(EditSemana, 4, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BitBtn1);
    botones->addWidget(BitBtn2);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(rejilla);
    principal->addLayout(botones);

    // The edit's change handler also runs when code changes the text.
    connect(EditFecha, &QLineEdit::textChanged, this, [this] { EditFechaChange(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // Runs once the widgets exist, since it writes into them. The country has to be in place
    // before a date is typed, because EditFechaChange reads it from EditPais.
    FormCreate();
    EditFecha->setFocus();
}

void TFCalculoTemporada::FormCreate()
{
    EditPais->setText(Ajustes().Pais);
    LeerIdioma();
}

void TFCalculoTemporada::LeerIdioma()
{
    const QString general = QStringLiteral("General");
    LabelPais->setText(TextoIdioma(general, QStringLiteral("LabelCountry"), QStringLiteral("Country")) + QLatin1Char(':'));
    // No colon is added here, unlike the other labels: the fallback text already carries its own.
    LabelFecha->setText(TextoIdioma(general, QStringLiteral("LabelDate"), QStringLiteral("Date:")));
    LabelTemporada->setText(TextoIdioma(general, QStringLiteral("LabelSeason"), QStringLiteral("Season")) + QLatin1Char(':'));
    LabelSemana->setText(TextoIdioma(general, QStringLiteral("LabelWeek")) + QLatin1Char(':'));
}

void TFCalculoTemporada::EditFechaChange()
{
    const QString texto = EditFecha->text();
    // A partial date empties the results. TemporadaSemanaCalculada keeps its old value, but with
    // OK disabled it cannot be accepted.
    if (texto.size() != 10) {
        BitBtn1->setEnabled(false);
        EditTemporada->clear();
        EditSemana->clear();
        return;
    }
    try {
        // Year, month and day are read by position; the separators are not
        // looked at.
        const QDate fecha = LeerFecha(texto);
        const QString temporadaSemana =
            TemporadaSemanaHattrick(EditPais->text(), NormalDateHattrick(QDateTime(fecha, QTime(0, 0))));
        // The search starts at index 1 so that a leading minus sign is not taken for the
        // separator: "85-07" splits into "85" and "07", and "-3-05" into "-3" and "05".
        const qsizetype guion = temporadaSemana.indexOf(QLatin1Char('-'), 1);
        TemporadaSemanaCalculada = temporadaSemana;
        EditTemporada->setText(temporadaSemana.left(guion));
        EditSemana->setText(temporadaSemana.mid(guion + 1));
        BitBtn1->setEnabled(true);
    } catch (const Exception&) {
        // Not a date: OK stays off and the fields keep what they showed.
        BitBtn1->setEnabled(false);
    }
}

bool PedirTemporadaSemana(QLineEdit* destino)
{
    // The edit's window may go while the dialog is open, taking the dialog
    // with it; both are watched so nothing is used or freed twice.
    const QPointer<QLineEdit> edit(destino);
    const QPointer<TFCalculoTemporada> dialogo = new TFCalculoTemporada(destino ? destino->window() : nullptr);
    dialogo->setWindowTitle(TituloDialogo());
    const bool aceptado = dialogo->exec() == QDialog::Accepted;
    // If the dialog went with its parent window, the pointer is null by now and the delete does
    // nothing.
    delete dialogo.data();
    // OK alone is not enough: the edit may have been destroyed while exec was running its event
    // loop.
    if (!aceptado || !edit)
        return false;
    edit->setText(TemporadaSemanaCalculada);
    return true;
}

QToolButton* BotonTemporadaSemana(QWidget* padre)
{
    auto* boton = new QToolButton(padre);
    boton->setText(QStringLiteral("..."));
    boton->setToolTip(TituloDialogo());
    // Reachable with Tab, but a click does not take the focus away from the field being edited.
    boton->setFocusPolicy(Qt::TabFocus);
    return boton;
}
