// The history side of the Team tab: the weekly change marks of the players
// table and their logs, and the club's staff counts.

#include "squad/UEquipo.h"

#include "foundation/UGlobal.h"
#include "platform/Errors.h"
#include "platform/XmlDocument.h"
#include "gui/GridView.h"

#include <QFile>
#include <QLabel>

namespace {

// The player list of a players document: Team/PlayerList of the club's
// documents, else the Players list of the older stored layout.
XmlNode ListaJugadores(const XmlDocument& documento)
{
    const XmlNode raiz = documento.DocumentElement();
    const XmlNode lista = raiz.Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
    if (!lista.Child(QStringLiteral("Player")).Child(QStringLiteral("PlayerID")).Text().isEmpty())
        return lista;
    return raiz.Child(QStringLiteral("Players"));
}

XmlNode BuscarJugador(const XmlNode& lista, const QString& id)
{
    for (int i = 0; i < lista.ChildCount(); ++i)
        if (lista.Child(i).Child(QStringLiteral("PlayerID")).Text() == id)
            return lista.Child(i);
    return XmlNode();
}

qint64 Entero(const QString& texto)
{
    qint64 valor = 0;
    if (!TextoAEntero(texto, valor))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return valor;
}

// The elements of columns 16 to 27 of the players table.
const char* const kElementosCambios[] = {"PlayerForm",   "Experience",  "StaminaSkill",   "PlaymakerSkill",
                                         "WingerSkill",  "ScorerSkill", "KeeperSkill",    "PassingSkill",
                                         "DefenderSkill", "SetPiecesSkill", "TSI", "Salary"};

} // namespace

void TFEquipo::CambiosJugadores(const QString& nuevo, const QString& anterior, TIxoStringGrid& grid)
{
    if (!QFile::exists(nuevo) || !QFile::exists(anterior))
        return;
    try {
        XmlDocument documentoNuevo;
        XmlDocument documentoAnterior;
        documentoNuevo.LoadFromFile(nuevo);
        documentoAnterior.LoadFromFile(anterior);
        const XmlNode jugadores = ListaJugadores(documentoNuevo);
        const XmlNode previos = ListaJugadores(documentoAnterior);
        for (int i = 0; i < jugadores.ChildCount(); ++i) {
            const XmlNode jugador = jugadores.Child(i);
            const QString id = jugador.Child(QStringLiteral("PlayerID")).Text();
            const XmlNode previo = BuscarJugador(previos, id);
            int fila = -1;
            for (int r = 1; r < grid.RowCount() && fila < 0; ++r)
                if (grid.Cells(ColJugadores::PlayerID, r) == id)
                    fila = r;
            if (previo.IsNull() || fila < 0)
                continue;
            for (int k = 0; k < 12; ++k) {
                const QString texto = jugador.Child(QLatin1String(kElementosCambios[k])).Text();
                const qint64 n = Entero(texto);
                const qint64 o = Entero(previo.Child(QLatin1String(kElementosCambios[k])).Text());
                const int col = ColJugadores::Forma + k;
                QString valor = texto;
                QString diferencia = QString::number(qAbs(n - o));
                // Amounts and their changes are grouped in thousands
                // ("1 012 300 -8 200").
                if (col == ColJugadores::TSI) {
                    valor = CeldaTSI(texto);
                    diferencia = SepararMiles(diferencia).trimmed();
                } else if (col == ColJugadores::Salario) {
                    valor = ImporteColumna(SepararMiles(FormatoFijo(double(n) / FactorMoneda, 0, 12)), 3);
                    diferencia = SepararMiles(FormatoFijo(double(qAbs(n - o)) / FactorMoneda, 0, 12)).trimmed();
                }
                if (o < n)
                    valor += QStringLiteral(" +") + diferencia;
                else if (n < o)
                    valor += QStringLiteral(" -") + diferencia;
                grid.SetCells(col, fila, valor);
            }
        }
    } catch (...) {
        // Rows already marked keep their marks.
    }
}

void TFEquipo::CompletarCambios()
{
    try {
        RegistrarCambiosColumna(IxoStringGridCambiosForma->Grid(), ColJugadores::Forma, false);
        RegistrarCambiosColumna(IxoStringGridCambiosExperiencia->Grid(), ColJugadores::Experiencia, false);
        for (int col = ColJugadores::Condicion; col <= ColJugadores::BalonParado; ++col)
            RegistrarCambiosColumna(IxoStringGridCambiosHabilidades->Grid(), col, true);
    } catch (...) {
    }
}

void TFEquipo::RegistrarCambiosColumna(TIxoStringGrid& registro, int columna, bool habilidades)
{
    const TIxoStringGrid& tabla = IxoStringGridJugadores;
    const QString semana = TemporadaSemanaOpciones();
    const auto nombreNivel = [](int nivel) { return nivel >= 0 && nivel <= 20 ? NombreNivel(quint8(nivel)) : QString(); };
    bool anadida = false;
    for (int fila = 1; fila < tabla.RowCount(); ++fila) {
        const QString celda = tabla.Cells(columna, fila);
        QChar signo;
        if (celda.contains(QLatin1Char('+')))
            signo = QLatin1Char('+');
        else if (celda.contains(QLatin1Char('-')))
            signo = QLatin1Char('-');
        else
            continue;
        const int nivel = EnteroDeTexto(BorrarEspacios(celda.left(2)), 0);
        const QString digito = celda.mid(celda.indexOf(signo) + 1, 1);
        const int cambio = EnteroDeTexto(digito, 0);
        const int viejo = signo == QLatin1Char('+') ? nivel - cambio : nivel + cambio;
        // A row logged already (the same week, player, levels and skill) is
        // not logged twice: a download stopped after the Team tab saved its
        // logs, done again, compares with the same document and finds its
        // rows there. Another change of the same week (a training between
        // two downloads) is a row of its own.
        QStringList nueva{semana, tabla.Cells(ColJugadores::Nombre, fila), nombreNivel(viejo), QString(signo) + digito,
                          nombreNivel(nivel)};
        if (habilidades)
            nueva << QString::number(columna - 17);
        bool registrado = false;
        for (int r = registro.FixedRows(); r < registro.RowCount() - 1 && !registrado; ++r) {
            registrado = true;
            for (int c = 0; c < nueva.size() && registrado; ++c)
                registrado = registro.Cells(c, r) == nueva[c];
        }
        if (registrado)
            continue;
        const int r = registro.RowCount() - 1;
        for (int c = 0; c < nueva.size(); ++c)
            registro.SetCells(c, r, nueva[c]);
        registro.SetRowCount(r + 2);
        anadida = true;
    }
    // Sorted again only with a new row: the sort does not keep the order of
    // a week's rows, and a log with nothing new stays as it was.
    if (anadida)
        OrdenarPorTemporadaSemana(registro, 0, false);
}

