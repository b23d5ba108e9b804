// The transfers step: data/Xml/transfersLong.xml, the program's own
// document with the full transfer history of every player who left the
// club: the former players the game lists, then the players the club bought
// and later sold, each with the transfers of his history.
//
// The document is built in memory and replaces the previous one only once
// it is complete; a player whose history cannot be read keeps the transfers
// the previous document held for him, and the error memo says why.

#include "UConexion.h"

#include "chpp/UConectar.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"
#include "gui/GridView.h"
#include "squad/UEquipo.h"
#include "foundation/FicheroXmlPropio.h"

#include <QFile>
#include <QPlainTextEdit>

namespace {

QString Hijo(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

void Anadir(XmlNode& padre, const char* nombre, const QString& texto)
{
    padre.AddChild(QLatin1String(nombre)).SetText(texto);
}

XmlNode NuevoJugador(XmlNode& lista, const QString& indice, const QString& id, const QString& nombre,
                     const QString& numero)
{
    XmlNode jugador = lista.AddChild(QStringLiteral("Player"));
    jugador.SetAttribute(QStringLiteral("Index"), indice);
    Anadir(jugador, "PlayerID", id);
    Anadir(jugador, "PlayerName", nombre);
    Anadir(jugador, "PlayerNumber", numero);
    jugador.AddChild(QStringLiteral("Transfers"));
    return jugador;
}

// The user's amount of a transfer price; empty for an empty price, and a
// price that is not a number is reported.
QString Precio(const QString& precio, QStringList& avisos)
{
    if (BorrarEspacios(precio).isEmpty())
        return QString();
    try {
        return MonedaUsuario(precio);
    } catch (...) {
        avisos << TextoConexion("CausePriceNotNumber", QStringLiteral("price '%1' is not a number")).arg(precio);
        return QString();
    }
}

// Adds the transfers of a history document to a player's Transfers.
void CopiarHistoria(const XmlNode& historia, XmlNode& transferencias, QStringList& avisos)
{
    for (int i = 0; i < historia.ChildCount(); ++i) {
        const XmlNode t = historia.Child(i);
        if (t.NodeName() != QLatin1String("Transfer"))
            continue;
        XmlNode nueva = transferencias.AddChild(QStringLiteral("Transfer"));
        nueva.SetAttribute(QStringLiteral("Index"), QString::number(i - 3));
        Anadir(nueva, "TransferID", Hijo(t, "TransferID"));
        Anadir(nueva, "Deadline", Hijo(t, "Deadline"));
        XmlNode comprador = nueva.AddChild(QStringLiteral("Buyer"));
        const XmlNode buyer = t.Child(QStringLiteral("Buyer"));
        Anadir(comprador, "BuyerTeamID", Hijo(buyer, "BuyerTeamID"));
        Anadir(comprador, "BuyerTeamName", Hijo(buyer, "BuyerTeamName"));
        XmlNode vendedor = nueva.AddChild(QStringLiteral("Seller"));
        const XmlNode seller = t.Child(QStringLiteral("Seller"));
        Anadir(vendedor, "SellerTeamID", Hijo(seller, "SellerTeamID"));
        Anadir(vendedor, "SellerTeamName", Hijo(seller, "SellerTeamName"));
        // An empty price stays empty; the later transfers follow.
        Anadir(nueva, "Price", Precio(Hijo(t, "Price"), avisos));
        Anadir(nueva, "TSI", Hijo(t, "TSI"));
    }
}

// The Transfers element of a player in a previous document; null when he
// is not there.
XmlNode TransferenciasPrevias(const XmlDocument& previo, const QString& id)
{
    const XmlNode lista = previo.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
    for (int i = 0; i < lista.ChildCount(); ++i)
        if (Hijo(lista.Child(i), "PlayerID") == id)
            return lista.Child(i).Child(QStringLiteral("Transfers"));
    return XmlNode();
}

} // namespace

void TFConexion::BajarTransferencias()
{
    MemoConexion->appendPlainText(TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageDownloading"))
                                  + QLatin1Char(' ')
                                  + TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageTransfers")));
    // Through the download's errors box: a file that could not be saved is
    // told by its own line, not once more here.
    const auto error = [this](const QString& texto) { Error(QStringLiteral("Error. BajarTransferencias. ") + texto); };
    const QString archivo = CarpetaPrograma + Ruta::TransfersLong;
    XmlDocument documento;
    CabeceraFicheroXml(documento, QStringLiteral("transfersLong"));
    XmlNode lista = documento.DocumentElement().Child(QStringLiteral("Team")).AddChild(QStringLiteral("PlayerList"));

    // Former players, as the game lists them.
    if (QFile::exists(CarpetaPrograma + Ruta::PlayersOldies)) {
        try {
            XmlDocument antiguos;
            antiguos.LoadFromFile(CarpetaPrograma + Ruta::PlayersOldies);
            const XmlNode jugadores =
                antiguos.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
            for (int i = 0; i < jugadores.ChildCount(); ++i) {
                const XmlNode j = jugadores.Child(i);
                const QString numero = Hijo(j, "PlayerNumber");
                NuevoJugador(lista, QString::number(i), Hijo(j, "PlayerID"), Hijo(j, "PlayerName"),
                             numero.isEmpty() ? QStringLiteral("100") : numero);
            }
        } catch (...) {
            error(TFTablas::TextoLecturaFallida(CarpetaPrograma + Ruta::PlayersOldies));
        }
    }

    // Players bought and later sold: the sales table, saved on the way.
    if (FEquipo) {
        const TIxoStringGrid& ventas = FEquipo->IxoStringGridVentas->Grid();
        try {
            if (FEquipo->TablaCargada(ventas))
                GuardarArchivoSeguro(CarpetaPrograma + RutaEquipo::Sales, ventas.ContenidoArchivo());
        } catch (...) {
            error(CausaArchivoNoEscrito(CarpetaPrograma + RutaEquipo::Sales));
        }
        for (int fila = 1; fila <= ventas.RowCount() - 2; ++fila) {
            const QString id = ventas.Cells(ColTraspasos::PlayerID, fila);
            if (id.isEmpty() || BorrarEspacios(ventas.Cells(ColTraspasos::PrecioCompra, fila)) == QLatin1String("0"))
                continue;
            NuevoJugador(lista, QString::number(fila + 100), id, ventas.Cells(ColTraspasos::Nombre, fila), QString());
        }
    }

    // The histories. A player whose history does not arrive keeps what the
    // previous document held for him.
    XmlDocument previo;
    bool hayPrevio = false;
    try {
        if (QFile::exists(archivo)) {
            previo.LoadFromFile(archivo);
            hayPrevio = true;
        }
    } catch (...) {
    }
    const QString historial = CarpetaPrograma + Ruta::TransferHistoryPlayer;
    for (int i = 0; i < lista.ChildCount(); ++i) {
        XmlNode jugador = lista.Child(i);
        const QString id = Hijo(jugador, "PlayerID");
        XmlNode transferencias = jugador.Child(QStringLiteral("Transfers"));
        QStringList avisos;
        bool leido = false;
        if (!EsIdNumerico(id)) {
            avisos << TextoConexion("CauseInvalidPlayerId", QStringLiteral("the player id is not a number"));
        } else {
            try {
                QFile::remove(historial);
                const QString resultado = DescargarFicheroXML(Peticion::TransfersPlayer + id, historial);
                if (resultado != QLatin1String("OK"))
                    throw Exception(TextoConexion("CauseHistoryNotDownloaded", QStringLiteral("the transfer history was not downloaded")));
                XmlDocument historia;
                historia.LoadFromFile(historial);
                const XmlNode nodo = historia.DocumentElement().Child(QStringLiteral("Transfers"));
                if (nodo.ChildCount() == 0 && !historia.DocumentElement().HasChild(QStringLiteral("Transfers")))
                    throw Exception(TextoConexion("CauseHistoryNoTransfers", QStringLiteral("the transfer history has no Transfers element")));
                CopiarHistoria(nodo, transferencias, avisos);
                leido = true;
            } catch (const Exception& e) {
                avisos << e.Message();
            } catch (...) {
                avisos << TextoConexion("CauseHistoryUnreadable", QStringLiteral("the transfer history cannot be read"));
            }
        }
        if (!leido && hayPrevio) {
            const XmlNode anteriores = TransferenciasPrevias(previo, id);
            for (int t = 0; t < anteriores.ChildCount(); ++t)
                transferencias.Nodo().append_copy(anteriores.Child(t).Nodo());
        }
        if (!avisos.isEmpty())
            error(id + QStringLiteral(": ") + avisos.join(QStringLiteral("; ")));
    }
    QFile::remove(historial);
    try {
        documento.SaveToFile(archivo);
    } catch (...) {
        error(CausaArchivoNoEscrito(archivo));
    }
}
