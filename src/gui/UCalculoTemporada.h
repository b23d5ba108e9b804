#pragma once
// The date-to-season-week dialog: the user types a calendar date and reads
// the season and week of the game in the user's country (the settings'
// country).
//
// The youth tabs open it from a button beside their season-week fields,
// through PedirTemporadaSemana, which creates it, captions it with
// [DateToSeasonDialog] LabelTitle, shows it modally over the edit's window
// (the main window once the tab is placed in it), puts
// TemporadaSemanaCalculada into the edit on OK and destroys it in every case.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The last season-week the dialog computed ("SS-WW", "SSS-WW" from season
// 100 on); it keeps its value after the dialog is gone.
extern QString TemporadaSemanaCalculada;

class TFCalculoTemporada : public QDialog {
    Q_OBJECT

public:
    explicit TFCalculoTemporada(QWidget* parent = nullptr);

    QLabel* LabelPais;
    QLineEdit* EditPais;       // the user's country, read-only
    QLabel* LabelFecha;
    QLineEdit* EditFecha;      // yyyy-mm-dd, at most 10 characters
    QLabel* LabelFormato;      // the fixed hint "(yyyy-mm-dd)"
    QLabel* LabelTemporada;
    QLineEdit* EditTemporada;  // the computed season, read-only
    QLabel* LabelSemana;
    QLineEdit* EditSemana;     // the computed week, read-only
    QPushButton* BitBtn1;      // OK: enabled only while the date is valid
    QPushButton* BitBtn2;      // Cancel

    void FormCreate();
    void LeerIdioma();
    // Runs at every change of the date field, by the user or by code.
    void EditFechaChange();
};

// Asks the user for a date in the dialog, modal over the window that holds
// `destino`; on OK the computed season-week replaces the edit's text (its
// change handler runs). True on OK; Cancel or closing leaves the edit as it
// was.
bool PedirTemporadaSemana(QLineEdit* destino);

// The small button that sits beside a season-week edit and opens the dialog
// for it (the caller connects it); its tooltip is the dialog's title.
QToolButton* BotonTemporadaSemana(QWidget* padre);
