// libFuzzer target: a page pasted into the Transfers tab (any text, any
// line ends) prepared for the decoder and decoded. Both must return for
// every input; the prepared page is never longer than the paste plus its
// line ends and holds no blank line but its last.

#include "ApoyoFuzz.h"

#include "club/ListaTransferencias.h"
#include "foundation/UGlobal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString pagina = PrepararPaginaPegada(texto);
    if (pagina.size() > 2 * texto.size() + 2)
        fuzz::Fallo("pagina_transferencias_fuzz", "prepared page longer than the paste");
    TJugadorDecodificar jugador;
    DecodificarJugadorTransferible(pagina, jugador);
    if (jugador.Nombre.size() > pagina.size() || jugador.PlayerID.size() > pagina.size())
        fuzz::Fallo("pagina_transferencias_fuzz", "name or id longer than the page");
    return 0;
}
