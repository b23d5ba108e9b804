#pragma once
// The minute-by-minute report of one stored match: the game's event texts
// one after the other as a small HTML page (built from escaped text by the
// report formatter), and what the report's events tell on the way: both
// formations, the possession of each half and the injuries.

#include "platform/XmlDocument.h"

#include <QColor>
#include <QList>
#include <QString>

struct TAlineacionPartido;
struct TCalificaciones;

struct TInformePartido {
    QString Pagina;   // the HTML page; empty when nothing could be read
    bool Ilegible = false;
    void Limpiar()
    {
        Pagina.clear();
        Ilegible = false;
    }
};

// The document of a match's events: data/Xml/<carpeta>/Matches/Live/
// <MatchID>.xml when it is stored (its events under MatchList/Match, read
// as version 1.5), else the details document (under Match, its own
// version). False when neither exists or the folder or id is not plain;
// raises when the document cannot be read.
struct TDocumentoEventos {
    XmlDocument Documento;
    XmlNode Partido;
    QString Version;
    bool Vivo = false;
};
bool CargarDocumentoEventos(const QString& carpeta, const QString& idPartido, TDocumentoEventos& documento);

// Builds the report of data/Xml/<carpeta>/Matches/Live/<MatchID>.xml when it
// exists, else of the match details document. The formations go to the
// line-up, the possession gauges and the injury rows to the ratings sheet.
void CompletarVivo(const QString& carpeta, const QString& idPartido, TInformePartido& informe,
                   TCalificaciones& calificaciones, TAlineacionPartido& alineacion);

// A report page as coloured runs of plain text, as a rich text box shows
// it: the body only, "<br />" as line breaks, each "<font color=…>" span in
// its colour (a "#RRGGBB" colour, or a colour name; an unknown one orange)
// and the rest black.
struct TTramoInforme {
    QString Texto;
    QColor Color;
};
QList<TTramoInforme> TramosInforme(const QString& pagina);
