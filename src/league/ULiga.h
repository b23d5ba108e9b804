#pragma once
// The Serie tab: league table, fixtures, charts, past seasons and the
// forecast. Created at start and kept for the whole run. The download calls
// its league operations after the league documents arrived; the tables and
// charts they fill are kept by the tab's own pages.

#include <QString>
#include <QStringList>
#include <QWidget>

class TFLiga : public QWidget {
    Q_OBJECT
public:
    explicit TFLiga(QWidget* parent = nullptr);

    void CompletarLiga(const QString& detalles, const QString& calendario);
    void CompletarGraficoLiga(const QString& detalles, const QString& calendario);
    // The seasons to choose from: the current one first, then the archived
    // seasons of data/Xml/Series (their fixtures files left out), newest
    // first. Creates data/Xml/Series when it is missing.
    void CompletarComboLiga();
    // The opponents of the series: the league's teams (each given its match
    // folders when it has none), then the next opponent outside the league.
    void CompletarRivDatosGenerales();

    // The entries CompletarComboLiga found.
    QStringList Temporadas;
};

extern TFLiga* FLiga;
