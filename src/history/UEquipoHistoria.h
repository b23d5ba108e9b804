#pragma once
// Helpers shared by the Team tab's history pages.

#include <QBoxLayout>
#include <QString>

class QLabel;
class QPainter;
class QRect;
class QWidget;
class TIxoStringGridView;

// The season-week of a date in the calendar of the user's country.
QString SemanaDeFechaOpciones(const QString& fecha);
// A language text of the history pages.
QString TextoHistorial(const char* seccion, const char* clave, const char* porDefecto);
// A shown grid of the history pages, not enciphered, no fixed column.
TIxoStringGridView* TablaHistorial(int columnas, int filasFijas, QWidget* padre);
// The box layout of a page: its own, a new one when it has none, or one in
// a new widget added to a layout of another kind.
QBoxLayout* CajaDe(QWidget* hoja, QBoxLayout::Direction direccion = QBoxLayout::TopToBottom);
// Fills a cell with a colour ($BBGGRR) and draws its text in black.
void PintarCelda(QPainter& canvas, const QRect& rect, quint32 colorBGR, const QString& texto);
// Asks whether to delete the chosen row; true on OK.
bool PreguntarBorrado();
