#include "MinutosPendientes.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "history/UEntrenamiento.h"

#include <QList>

namespace {

const QChar kTab = QLatin1Char('\t');
const QString kPartido = QStringLiteral("match");
const QString kFila = QStringLiteral("row");

} // namespace

QMap<QString, QString> FilasMinutos(const TIxoStringGrid& semanal)
{
    QMap<QString, QString> filas;
    for (int r = 1; r < semanal.RowCount(); ++r) {
        const QString& jugador = semanal.Cells(ColSemanal::PlayerID, r);
        if (jugador.isEmpty())
            continue;
        filas.insert(jugador + kTab + semanal.Cells(ColSemanal::Codigo, r) + kTab + semanal.Cells(ColSemanal::Semana, r),
                     semanal.Cells(ColSemanal::Completos, r) + kTab + semanal.Cells(ColSemanal::Parciales, r));
    }
    return filas;
}

QMap<QString, QString> FilasCambiadas(const QMap<QString, QString>& antes, const QMap<QString, QString>& despues)
{
    QMap<QString, QString> cambiadas;
    for (auto it = despues.cbegin(); it != despues.cend(); ++it) {
        const auto previa = antes.constFind(it.key());
        if (previa == antes.cend() || previa.value() != it.value())
            cambiadas.insert(it.key(), it.value());
    }
    return cambiadas;
}

bool MinutosGuardados(const TMinutosPendientes& registro, const QMap<QString, QString>& filas)
{
    for (auto it = registro.filas.cbegin(); it != registro.filas.cend(); ++it) {
        const auto guardada = filas.constFind(it.key());
        if (guardada == filas.cend() || guardada.value() != it.value())
            return false;
    }
    return true;
}

QByteArray TextoMinutosPendientes(const TMinutosPendientes& registro)
{
    QString texto;
    for (const QString& partido : registro.partidos)
        texto += kPartido + kTab + partido + QLatin1Char('\n');
    for (auto it = registro.filas.cbegin(); it != registro.filas.cend(); ++it)
        texto += kFila + kTab + it.key() + kTab + it.value() + QLatin1Char('\n');
    return texto.toUtf8();
}

std::optional<TMinutosPendientes> LeerMinutosPendientes(const QByteArray& texto)
{
    TMinutosPendientes registro;
    const QString contenido = QString::fromUtf8(texto);
    for (const QString& linea : contenido.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList campos = linea.split(kTab);
        if (campos.size() == 2 && campos[0] == kPartido && EsIdNumerico(campos[1])) {
            registro.partidos.append(campos[1]);
        } else if (campos.size() == 6 && campos[0] == kFila && !campos[1].isEmpty()) {
            registro.filas.insert(campos.mid(1, 3).join(kTab), campos.mid(4, 2).join(kTab));
        } else {
            return std::nullopt;
        }
    }
    if (registro.partidos.isEmpty())
        return std::nullopt;
    return registro;
}
