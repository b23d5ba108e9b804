/*
 * Orders texts by the program's language with a collator kept per thread. Each text becomes a sort
 * key once, the keys are sorted, and the texts get dense ranks; the list sort then works on those
 * ranks alone. Both sorts are stable, so texts that compare equal stay in the order they came in.
 */
#include "OrdenIdioma.h"

#include "UGlobal.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

const QCollator& ColadorIdioma()
{
    // Made again when the language file changes (a test's program folder, a
    // run's first language); each thread has its own.
    thread_local QString ruta;
    thread_local std::optional<QCollator> colador;
    // RutaIdioma is compared on each call, so a language change takes effect at the next sort.
    if (!colador || ruta != RutaIdioma) {
        ruta = RutaIdioma;
        colador.emplace(LocaleFicheroIdioma(ruta));
        colador->setCaseSensitivity(Qt::CaseInsensitive);
        colador->setNumericMode(false);
        colador->setIgnorePunctuation(false);
    }
    return *colador;
}

} // namespace

std::vector<int> RangosEnIdioma(const std::vector<QString>& textos)
{
    const QCollator& colador = ColadorIdioma();
    std::vector<QCollatorSortKey> claves;
    claves.reserve(textos.size());
    for (const QString& texto : textos)
        claves.push_back(colador.sortKey(texto));
    std::vector<size_t> orden(textos.size());
    std::iota(orden.begin(), orden.end(), size_t(0));
    std::stable_sort(orden.begin(), orden.end(),
                     [&](size_t a, size_t b) { return claves[a].compare(claves[b]) < 0; });
    std::vector<int> rangos(textos.size(), 0);
    int rango = 0;
    for (size_t k = 0; k < orden.size(); ++k) {
        // The rank grows only where a key differs from the one before it: sorted keys a, a, b get
        // 0, 0, 1.
        if (k > 0 && claves[orden[k - 1]].compare(claves[orden[k]]) != 0)
            ++rango;
        rangos[orden[k]] = rango;
    }
    return rangos;
}

void OrdenarEnIdioma(QStringList& nombres)
{
    const std::vector<int> rangos = RangosEnIdioma(std::vector<QString>(nombres.cbegin(), nombres.cend()));
    std::vector<size_t> orden(rangos.size());
    std::iota(orden.begin(), orden.end(), size_t(0));
    std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return rangos[a] < rangos[b]; });
    QStringList ordenados;
    ordenados.reserve(nombres.size());
    for (const size_t i : orden)
        ordenados << nombres.at(qsizetype(i));
    nombres = ordenados;
}
