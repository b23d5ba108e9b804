/*
 * Reads the orders document of a match into TOrdenesPartido, keeps a small text record of the
 * orders a download failed to fetch, and writes a line-up into the builder's grid.
 * LeerOrdenesProximoPartido joins the first two: it consults the record and only then lets
 * LeerOrdenesPartido parse the document. AlineacionDeOrdenes takes the parsed result and turns its
 * role ids into grid rows. Problems with a document reach callers as EOrdenesPartido or its
 * subclass, except in EstadioOrdenesPartido, which answers with empty text.
 */
#include "OrdenesPartido.h"

#include "Alineacion.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/DecimalSeparator.h"
#include "platform/FileNames.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"

#include <QFile>

namespace {

QString Nombre(const XmlNode& nodo)
{
    return nodo.Child(QStringLiteral("FirstName")).Text() + QLatin1Char(' ')
           + nodo.Child(QStringLiteral("LastName")).Text();
}

// Groups are walked by recursion into the same vector, so the result is one flat list in document
// order, whether or not the document uses groups.
void LeerEntradas(const XmlNode& lista, std::vector<TEntradaOrden>& entradas)
{
    for (int i = 0; i < lista.ChildCount(); ++i) {
        const XmlNode hijo = lista.Child(i);
        const QString nombre = hijo.NodeName();
        if (nombre == QLatin1String("Positions") || nombre == QLatin1String("Bench")) {
            LeerEntradas(hijo, entradas);
            continue;
        }
        TEntradaOrden e;
        e.playerId = hijo.Child(QStringLiteral("PlayerID")).Text();
        e.nombre = Nombre(hijo);
        e.comportamiento = hijo.Child(QStringLiteral("Behaviour")).Text();
        // These two elements tell their role by their name, so RoleID is read only for the others.
        if (nombre == QLatin1String("SetPieces"))
            e.rol = QStringLiteral("17");
        else if (nombre == QLatin1String("Captain"))
            e.rol = QStringLiteral("18");
        else
            e.rol = hijo.Child(QStringLiteral("RoleID")).Text();
        entradas.push_back(e);
    }
}

} // namespace

TOrdenesPartido LeerOrdenesPartido(const QString& ruta, const QString& matchIdEsperado)
{
    XmlDocument documento;
    try {
        documento.LoadFromFile(ruta);
    } catch (const std::exception& e) {
        // Loader errors are rethrown as EOrdenesPartido with the path in front, so callers have
        // one type to catch for an unusable document.
        throw EOrdenesPartido(ruta + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    const XmlNode raiz = documento.DocumentElement();
    // An error answer is well-formed XML and loads without complaint, so it has to be recognised
    // by its content before any match data is read.
    if (raiz.Child(QStringLiteral("FileName")).Text().toLower() == QLatin1String("chpperror.xml")
        || raiz.HasChild(QStringLiteral("Error")) || raiz.HasChild(QStringLiteral("ErrorCode")))
        throw EOrdenesPartido(ruta + QStringLiteral(": the game answered with an error"));
    const XmlNode datos = raiz.Child(QStringLiteral("MatchData"));
    TOrdenesPartido o;
    o.matchId = raiz.Child(QStringLiteral("MatchID")).Text();
    if (o.matchId.isEmpty())
        o.matchId = datos.Child(QStringLiteral("MatchID")).Text();
    // Only the value "False", in any letter case, means orders not given; any other value counts
    // as given.
    o.dadas = datos.Attribute(QStringLiteral("Available")).compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
    // Has to come before the comparison below: an answer without orders that names match 0 would
    // otherwise be refused as another match's. When orders are given, an id of 0 is not replaced
    // and fails that comparison.
    if (!o.dadas && !matchIdEsperado.isEmpty() && (o.matchId.isEmpty() || o.matchId == QLatin1String("0")))
        o.matchId = matchIdEsperado;
    // Without an expected id, the document of any match is accepted.
    if (!matchIdEsperado.isEmpty() && o.matchId != matchIdEsperado)
        throw EOrdenesPartido(ruta + QStringLiteral(": orders of match ") + o.matchId + QStringLiteral(", not of ")
                              + matchIdEsperado);
    // From here on the result has only its match id and dadas set to false; the other fields stay
    // empty.
    if (!o.dadas)
        return o;
    o.tactica = datos.Child(QStringLiteral("TacticType")).Text();
    o.actitud = datos.Child(QStringLiteral("Attitude")).Text();
    o.tipo = datos.Child(QStringLiteral("MatchType")).Text();
    o.fecha = datos.Child(QStringLiteral("MatchDate")).Text();
    const XmlNode local = datos.Child(QStringLiteral("HomeTeam"));
    const XmlNode visitante = datos.Child(QStringLiteral("AwayTeam"));
    o.local = local.Child(QStringLiteral("HomeTeamName")).Text();
    o.localId = local.Child(QStringLiteral("HomeTeamID")).Text();
    o.visitante = visitante.Child(QStringLiteral("AwayTeamName")).Text();
    o.visitanteId = visitante.Child(QStringLiteral("AwayTeamID")).Text();
    o.estadio = datos.Child(QStringLiteral("Arena")).Child(QStringLiteral("ArenaName")).Text();
    o.estadioId = datos.Child(QStringLiteral("Arena")).Child(QStringLiteral("ArenaID")).Text();
    LeerEntradas(datos.Child(QStringLiteral("Lineup")), o.alineacion);
    const XmlNode ordenes = datos.Child(QStringLiteral("PlayerOrders"));
    // The position in this list is the index callers use in each row of ordenes, so the order has
    // to stay as the header lists it.
    static const char* const kCampos[10] = {"PlayerOrderID",  "MatchID",         "TeamID",
                                            "MatchMinuteCriteria", "GoalDiffCriteria", "RedCardCriteria",
                                            "SubjectPlayerID", "ObjectPlayerID", "NewPositionId",
                                            "NewPositionBehaviour"};
    for (int i = 0; i < ordenes.ChildCount(); ++i) {
        std::array<QString, 10> fila;
        for (size_t c = 0; c < fila.size(); ++c)
            fila[c] = ordenes.Child(i).Child(QLatin1String(kCampos[c])).Text();
        o.ordenes.push_back(fila);
    }
    return o;
}

namespace {

// The record's line for the club's match list; every other line is a match id.
const QString kListaNoRecibida = QStringLiteral("MatchList");

QString ArchivoOrdenesNoRecibidas()
{
    return CarpetaPrograma + Ruta::OrdenesNoRecibidas;
}

} // namespace

// Doubt is resolved towards lista = true, which blocks the stored orders of every coming match
// rather than letting old ones pass as new.
TOrdenesNoRecibidas LeerOrdenesNoRecibidas()
{
    TOrdenesNoRecibidas registro;
    const QString archivo = ArchivoOrdenesNoRecibidas();
    // No file is the normal state after a complete download, because GuardarOrdenesNoRecibidas
    // removes it for an empty record.
    if (!QFile::exists(archivo))
        return registro;
    try {
        const QStringList lineas = QString::fromUtf8(LeerArchivo(archivo)).split(QLatin1Char('\n'));
        for (QString linea : lineas) {
            // The file is written with "\r\n" and split at "\n", so trimming also takes off the
            // "\r" that would spoil both comparisons.
            linea = linea.trimmed();
            if (linea.isEmpty())
                continue;
            // A line that is neither the list mark nor a numeric id is treated like the list mark.
            if (linea == kListaNoRecibida)
                registro.lista = true;
            else if (EsIdNumerico(linea))
                registro.partidos << linea;
            else
                registro.lista = true;
        }
    } catch (...) {
        // Ids read before the failure stay in partidos, but lista is tested first by
        // LeerOrdenesProximoPartido and outweighs them.
        registro.lista = true;
    }
    return registro;
}

void GuardarOrdenesNoRecibidas(const TOrdenesNoRecibidas& registro)
{
    const QString archivo = ArchivoOrdenesNoRecibidas();
    // An empty record is stored as the absence of the file. A file already absent is fine; one
    // that cannot be removed raises, since it would go on blocking orders that have now arrived.
    if (registro.Vacio()) {
        if (QFile::exists(archivo) && !QFile::remove(archivo))
            throw EInOutError(archivo);
        return;
    }
    QStringList lineas;
    if (registro.lista)
        lineas << kListaNoRecibida;
    lineas << registro.partidos;
    // The file is replaced as a whole, so the record passed in has to hold everything still
    // missing, not just what is new.
    GuardarArchivoSeguro(archivo, (lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

// The record is checked before the document is opened, because an older download's document can be
// well-formed and carry the right match id, so parsing alone would not reveal its age.
TOrdenesPartido LeerOrdenesProximoPartido(const QString& ruta, const QString& matchId)
{
    const TOrdenesNoRecibidas noRecibidas = LeerOrdenesNoRecibidas();
    // The list comes first: without it no coming match was asked for, whatever ids partidos holds.
    if (noRecibidas.lista)
        throw EOrdenesNoRecibidas(TextoIdioma(
            QStringLiteral("Team"), QStringLiteral("MessageMatchListNotDownloaded"),
            QStringLiteral("The club's match list could not be downloaded: the coming matches shown are an earlier "
                           "download's, and their orders were not asked for. The next download tries again.")));
    if (noRecibidas.partidos.contains(matchId))
        throw EOrdenesNoRecibidas(TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageOrdersNotDownloaded"),
                                              QStringLiteral("The orders of this match could not be downloaded. The "
                                                             "next download tries again.")));
    return LeerOrdenesPartido(ruta, matchId);
}

QString EstadioOrdenesPartido(const QString& ruta, const QString& matchId)
{
    // An empty id would switch off the match check in LeerOrdenesPartido and return the arena of
    // whatever match the file holds.
    if (matchId.isEmpty())
        return QString();
    try {
        // The record of missing orders is not consulted, so an older download's document can still
        // supply the arena.
        return LeerOrdenesPartido(ruta, matchId).estadioId;
    } catch (...) {
        return QString();
    }
}

// Rows to which no entry leads are not touched and keep what the grid held. True means only that
// the orders have entries; it is returned even if each of them was skipped for its role.
bool AlineacionDeOrdenes(const TOrdenesPartido& ordenes, TIxoStringGrid& alineacion)
{
    if (ordenes.alineacion.empty())
        return false;
    const QString sinValor = QStringLiteral("0") + SeparadorDecimal() + QStringLiteral("00  ");
    for (const TEntradaOrden& e : ordenes.alineacion) {
        int rol = 0;
        if (!TextoAEntero(e.rol, rol))
            continue;
        const int fila = Alineacion::FilaDeRol(rol);
        // Guards the grid against roles without a row and against a grid with fewer rows than the
        // role needs.
        if (fila < 0 || fila >= alineacion.RowCount())
            continue;
        // If two entries lead to the same row, the later one replaces the earlier.
        alineacion.SetCells(0, fila, sinValor + e.nombre);
        // Row 0 and the rows from FilasCampo on take a name but no behaviour, so their column 1 is
        // left alone.
        if (fila >= 1 && fila < Alineacion::FilasCampo) {
            int codigo = 0;
            // Unreadable behaviour text gives -1, the same as a behaviour the slot lacks, and both
            // end as entry "0".
            const int entrada = TextoAEntero(e.comportamiento, codigo)
                                    ? Alineacion::EntradaDeComportamiento(fila, codigo)
                                    : -1;
            // A behaviour the slot does not offer plays as its normal one.
            alineacion.SetCells(1, fila, QString::number(entrada < 0 ? 0 : entrada));
        }
    }
    return true;
}
