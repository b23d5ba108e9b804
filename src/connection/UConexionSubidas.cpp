// The players' changes after a download: a listing that reveals the
// changed skills, TSI and salaries of the club's players one cell at a
// time (start, pause and resume), three summaries per line once it ends,
// and the save of the four tables as the record of the last training.
// The changes are the marks the players step wrote into the Team tab's
// players table ("new value +n" or "new value -n").

#include "UConexion.h"

#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/ListadoTemporizado.h"
#include "history/TablasSubidas.h"
#include "squad/UEquipo.h"
#include "foundation/Ajustes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace {

const QString kGeneral = QStringLiteral("General");

// Milliseconds after each cell of the listing.
constexpr int kEsperaCelda = 800;

QString General(const char* clave, const QString& porDefecto = QString())
{
    return TextoIdioma(kGeneral, QLatin1String(clave), porDefecto);
}

QString EtiquetaTSI()
{
    return General("LabelTSI", QStringLiteral("TSI"));
}

QString EtiquetaSalario()
{
    return General("LabelWage", QStringLiteral("Salary"));
}

bool TieneCambio(const QString& celda)
{
    return celda.contains(QLatin1Char('+')) || celda.contains(QLatin1Char('-'));
}

void EscribirNumero(TIxoStringGrid& grid, int col, int fila, qint64 valor)
{
    grid.SetCells(col, fila, SepararMiles(QString::number(valor)));
}

void AnadirFila(TIxoStringGrid& grid)
{
    grid.SetRowCount(grid.RowCount() + 1);
}

// The amount of a change mark: what follows the first "+" (up to 10
// characters), or the "-" and up to 9 characters after it, blanks removed;
// 0 for a cell without a mark or an amount that is not a number.
int ValorCambio(const QString& celda)
{
    int valor = 0;
    const qsizetype mas = celda.indexOf(QLatin1Char('+'));
    if (mas >= 0)
        valor = EnteroDeTexto(BorrarEspacios(celda.mid(mas + 1, 10)), 0);
    const qsizetype menos = celda.indexOf(QLatin1Char('-'));
    if (menos >= 0)
        valor = EnteroDeTexto(BorrarEspacios(celda.mid(menos, 10)), 0);
    return valor;
}

// The title of a changed column: the players table's own, or the name of
// the skill when the table has none.
QString TituloColumna(const TIxoStringGrid& jugadores, int col)
{
    const QString titulo = jugadores.Cells(col, 0);
    if (!titulo.trimmed().isEmpty())
        return titulo;
    static const char* const kEtiquetas[] = {"LabelForm",       "LabelExperience", "LabelStamina",   "LabelPlaymaking",
                                             "LabelWinger",     "LabelScoring",    "LabelGoaltending", "LabelPassing",
                                             "LabelDefending",  "LabelSetPieces"};
    static const char* const kDefectos[] = {"Form",    "Experience",  "Stamina", "Playmaking", "Winger",
                                            "Scoring", "Goaltending", "Passing", "Defending",  "Set pieces"};
    const int i = col - ColJugadores::Forma;
    return i >= 0 && i < 10 ? General(kEtiquetas[i], QLatin1String(kDefectos[i])) : titulo;
}

} // namespace

void TFConexion::CrearPaginaSubidas()
{
    QWidget* p = TabSheetJugadores;
    const TTablasSubidas tablas = CrearTablasSubidas(p);
    IxoStringGridMostrarSubidas = tablas.listado;
    IxoStringGridResumen1 = tablas.subidas;
    IxoStringGridResumen2 = tablas.bajadas;
    IxoStringGridResumenSubidas = tablas.totales;
    ButtonPausa = new QPushButton(p);
    ButtonGuardar = new QPushButton(p);
    ButtonGuardar->setEnabled(false);
    ButtonCerrar = new QPushButton(p);
    ListadoSubidas = new TListadoTemporizado(this);

    auto* botones = new QHBoxLayout;
    botones->addWidget(ButtonPausa);
    botones->addStretch(1);
    botones->addWidget(ButtonGuardar);
    botones->addStretch(1);
    botones->addWidget(ButtonCerrar);
    auto* disposicion = new QVBoxLayout(p);
    disposicion->addLayout(tablas.rejilla, 1);
    disposicion->addLayout(botones);

    AlPulsar(ButtonPausa, [this] { ButtonPausaClick(); });
    AlPulsar(ButtonCerrar, [this] { ButtonCerrarClick(); });
    AlPulsar(ButtonGuardar, [this] { ButtonGuardarClick(); });
    ListadoSubidas->OnFin = [this] {
        ButtonPausa->setEnabled(false);
        MostrarResumenSubidas();
    };
    ListadoSubidas->OnError = [](const QString& causa) {
        ShowMessage(TFTablas::TextoErrorRutina(QStringLiteral("MostrarSubidasJugadores"), causa));
    };
}

void TFConexion::LeerIdiomaSubidas()
{
    TitulosTablasSubidas({IxoStringGridMostrarSubidas, IxoStringGridResumen1, IxoStringGridResumen2,
                          IxoStringGridResumenSubidas});
    if (ButtonPausa->isEnabled() && !ListadoSubidas->EnCurso())
        ButtonPausa->setText(General("LabelBegin", QStringLiteral("Begin")));
    ButtonCerrar->setText(General("LabelClose", QStringLiteral("Close")));
    ButtonGuardar->setText(
        General("LabelSave", QStringLiteral("Save")) + QStringLiteral(" \"")
        + TextoIdioma(QStringLiteral("Main"), QStringLiteral("TabTeam"), QStringLiteral("Team")) + QStringLiteral(" - ")
        + TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelChanges"), QStringLiteral("Changes"))
        + QStringLiteral(" - ") + General("LabelLastTraining", QStringLiteral("Last training")) + QLatin1Char('"'));
}

void TFConexion::MostrarPanelSubidas()
{
    try {
        // Each call starts over: a listing under way ends here.
        ListadoSubidas->Detener();
        MostrarPaginaNovedades(TabSheetJugadores);
        LimpiarSubidas();
        ButtonGuardar->setEnabled(false);
        ButtonPausa->setEnabled(true);
        ButtonPausa->setText(General("LabelBegin", QStringLiteral("Begin")));
        ButtonPausa->repaint();
    } catch (...) {
        ShowMessage(TFTablas::TextoErrorRutina(QStringLiteral("MostrarPanelSubidas")));
    }
}

void TFConexion::LimpiarSubidas()
{
    for (TIxoStringGridView* vista :
         {IxoStringGridMostrarSubidas, IxoStringGridResumenSubidas, IxoStringGridResumen1, IxoStringGridResumen2}) {
        TIxoStringGrid& grid = vista->Grid();
        for (int fila = 1; fila < grid.RowCount(); ++fila)
            for (int col = 0; col < grid.ColCount(); ++col)
                grid.SetCells(col, fila, QString());
        grid.SetRowCount(2);
    }
}

void TFConexion::ButtonPausaClick()
{
    const QString pausa = General("LabelPause", QStringLiteral("Pause"));
    const QString texto = ButtonPausa->text();
    if (texto == General("LabelBegin", QStringLiteral("Begin"))) {
        ButtonPausa->setText(pausa);
        MostrarSubidasJugadores();
    } else if (texto == pausa) {
        ButtonPausa->setText(General("LabelResume", QStringLiteral("Resume")));
        ListadoSubidas->Pausar();
    } else {
        ButtonPausa->setText(pausa);
        ListadoSubidas->Reanudar();
    }
}

void TFConexion::MostrarSubidasJugadores()
{
    if (!FEquipo) {
        ShowMessage(TFTablas::TextoErrorRutina(QStringLiteral("MostrarSubidasJugadores"),
                                               QStringLiteral("The Team tab is not open.")));
        return;
    }
    TIxoStringGrid& listado = IxoStringGridMostrarSubidas->Grid();
    const TIxoStringGrid& jugadores = FEquipo->IxoStringGridJugadores;
    TListadoTemporizado& pasos = *ListadoSubidas;
    pasos.Vaciar();
    // Writes a cell of the listing's last row, then waits.
    const auto escribir = [&](int col, const QString& texto) {
        pasos.Agregar([&listado, col, texto] { listado.SetCells(col, listado.RowCount() - 1, texto); }, kEsperaCelda);
    };
    const auto anadirFila = [&] {
        pasos.Agregar(
            [this, &listado] {
                AnadirFila(listado);
                if (listado.RowCount() > 25)
                    IxoStringGridMostrarSubidas->SetRow(listado.RowCount() - 1);
            },
            0);
    };
    const QString salario = EtiquetaSalario();
    for (int r = 1; r <= jugadores.RowCount() - 2; ++r) {
        const QString id = jugadores.Cells(ColJugadores::PlayerID, r);
        const QString nombre = jugadores.Cells(ColJugadores::Nombre, r);
        const QString tsi = jugadores.Cells(ColJugadores::TSI, r);
        bool filaHabilidad = false;
        for (int c = ColJugadores::Forma; c <= ColJugadores::BalonParado; ++c) {
            const QString celda = jugadores.Cells(c, r);
            if (!TieneCambio(celda))
                continue;
            escribir(0, id);
            escribir(1, nombre);
            // His TSI stands on each of his rows, so no row reads as a
            // player without one.
            pasos.Agregar([&listado, tsi] { listado.SetCells(2, listado.RowCount() - 1, tsi); }, 0);
            filaHabilidad = true;
            pasos.Agregar({}, kEsperaCelda);
            escribir(3, TituloColumna(jugadores, c));
            escribir(4, celda);
            anadirFila();
        }
        if (!filaHabilidad && TieneCambio(tsi)) {
            escribir(0, id);
            escribir(1, nombre);
            escribir(2, tsi);
            anadirFila();
        }
        const QString celdaSalario = jugadores.Cells(ColJugadores::Salario, r);
        if (TieneCambio(celdaSalario)) {
            escribir(0, id);
            escribir(1, nombre);
            escribir(2, celdaSalario);
            escribir(3, salario);
            anadirFila();
        }
    }
    pasos.Iniciar();
}

void TFConexion::MostrarResumenSubidas()
{
    const TIxoStringGrid& listado = IxoStringGridMostrarSubidas->Grid();
    TIxoStringGrid& totales = IxoStringGridResumenSubidas->Grid();
    TIxoStringGrid& subidas = IxoStringGridResumen1->Grid();
    TIxoStringGrid& bajadas = IxoStringGridResumen2->Grid();
    const QString salario = EtiquetaSalario();
    const QString etiquetaTSI = EtiquetaTSI();
    // A line of a summary: its caption, the number of changes and their sum.
    struct Linea {
        QString titulo;
        qint64 cuenta = 0;
        qint64 suma = 0;
    };
    // The lines of one summary in the order they first appear; a caption
    // met again adds to its line.
    const auto sumar = [](std::vector<Linea>& lineas, const QString& titulo, qint64 cantidad) {
        for (Linea& l : lineas)
            if (l.titulo == titulo) {
                ++l.cuenta;
                l.suma += cantidad;
                return;
            }
        lineas.push_back({titulo, 1, cantidad});
    };
    std::vector<Linea> netas{{etiquetaTSI}, {salario}};
    std::vector<Linea> arriba;
    std::vector<Linea> abajo;
    try {
        // TSI and salary first, then one line per skill. A player's TSI
        // stands on each of his rows and counts once.
        QStringList conTSI;
        for (int pasada = 0; pasada < 2; ++pasada)
            for (int fila = 1; fila <= listado.RowCount() - 2; ++fila) {
                const bool esSalario = listado.Cells(3, fila) == salario;
                if (esSalario != (pasada == 1))
                    continue;
                if (!esSalario) {
                    if (conTSI.contains(listado.Cells(0, fila)))
                        continue;
                    conTSI << listado.Cells(0, fila);
                }
                const qint64 t = ValorCambio(listado.Cells(2, fila));
                netas[size_t(pasada)].suma += t;
                if (t != 0)
                    sumar(t > 0 ? arriba : abajo, esSalario ? salario : etiquetaTSI, t);
            }
        for (int fila = 1; fila <= listado.RowCount() - 2; ++fila) {
            const qint64 k = ValorCambio(listado.Cells(4, fila));
            if (k == 0)
                continue;
            const QString habilidad = listado.Cells(3, fila);
            sumar(netas, habilidad, k);
            sumar(k > 0 ? arriba : abajo, habilidad, k);
        }
    } catch (...) {
        // The lines computed so far are shown.
    }
    // The grouped amount with its sign just before the digits; none on 0 or
    // a negative amount, which carries its own.
    const auto firmado = [](qint64 valor, QChar signo) {
        QString marcado = SepararMiles(QString::number(valor));
        if (valor == 0 || marcado.contains(QLatin1Char('-')))
            return marcado;
        qsizetype primero = 0;
        while (primero < marcado.size() && marcado[primero] == QLatin1Char(' '))
            ++primero;
        marcado.insert(primero, signo);
        return marcado;
    };
    // The totals: the TSI and salary lines whenever something changed, a
    // skill's net change.
    if (listado.RowCount() < 3)
        netas.clear();
    for (const Linea& l : netas) {
        const int fila = totales.RowCount() - 1;
        totales.SetCells(0, fila, l.titulo);
        totales.SetCells(1, fila, firmado(l.suma, QLatin1Char('+')));
        AnadirFila(totales);
    }
    // Rises and falls list only what rose or fell: the number of changes
    // of TSI and salary and their sum, a skill's levels.
    const auto escribir = [&](TIxoStringGrid& grid, const std::vector<Linea>& lineas, QChar signo) {
        for (const Linea& l : lineas) {
            const int fila = grid.RowCount() - 1;
            grid.SetCells(0, fila, l.titulo);
            if (l.titulo == etiquetaTSI || l.titulo == salario) {
                EscribirNumero(grid, 1, fila, l.cuenta);
                grid.SetCells(2, fila, firmado(signo == QLatin1Char('-') ? -l.suma : l.suma, signo));
            } else {
                // The skill's levels; its sign alone beside them colours the
                // line.
                EscribirNumero(grid, 1, fila, l.suma);
                grid.SetCells(2, fila, QString(signo));
            }
            AnadirFila(grid);
        }
    };
    escribir(subidas, arriba, QLatin1Char('+'));
    escribir(bajadas, abajo, QLatin1Char('-'));
    ButtonGuardar->setEnabled(true);
}

void TFConexion::ButtonGuardarClick()
{
    try {
        if (IniPrograma) {
            IniPrograma->WriteString(QStringLiteral("Equipo"), QStringLiteral("FechaEntreno"),
                                     Ajustes().Fecha + QStringLiteral("      ")
                                         + Ajustes().Temporada + QLatin1Char('-')
                                         + Ajustes().Semana);
            if (!IdEquipo.isEmpty() && IdEquipo != QLatin1String("0"))
                IniPrograma->UpdateFile();
        }
    } catch (...) {
    }
    try {
        for (const auto& [vista, ruta] : ArchivosTablasSubidas(
                 {IxoStringGridMostrarSubidas, IxoStringGridResumen1, IxoStringGridResumen2, IxoStringGridResumenSubidas})) {
            vista->Grid().Filename = CarpetaPrograma + ruta;
            vista->Grid().SaveToFile();
        }
        // The Team tab shows what was saved.
        if (FEquipo)
            FEquipo->RecuperarUltimoEntrenamiento();
        ShowMessage(TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageDone"), QStringLiteral("Done.")));
    } catch (...) {
        // Nothing is shown: the record was not saved whole.
    }
}

void TFConexion::ButtonCerrarClick()
{
    // A listing under way, or held by the pause, ends with its page.
    ListadoSubidas->Detener();
    CerrarPaginaNovedades(TabSheetJugadores);
}
