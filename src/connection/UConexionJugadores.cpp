// The players step of the download: the club's players document becomes the
// Team tab's players table; the players who came since the previous download
// are bought or home-grown, those who left are sold; the table's history
// files follow, and the document is kept as the week's snapshot.
//
// Column 47 of the players table carries a player from one download to the
// next: "0" a known player; "1" found in this download's document; "2" new
// in it (still waiting for his purchase check); "9" gone, removed at the end
// of the step.

#include "UConexion.h"

#include "DocumentosSemana.h"

#include "DocumentoComparado.h"
#include "chpp/CifrasDocumento.h"
#include "chpp/UConectar.h"
#include "foundation/DatosEntrenador.h"
#include "foundation/UGlobal.h"
#include "history/UEntrenamiento.h"
#include "history/UEntrenamientoCalculo.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"
#include "gui/GridView.h"
#include "foundation/UTablas.h"
#include "squad/InstantaneasJugadores.h"
#include "squad/UEquipo.h"
#include "youth/UCanteranos.h"
#include "foundation/Ajustes.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <memory>

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kSituacionConocido = QStringLiteral("0");
const QString kSituacionEncontrado = QStringLiteral("1");
const QString kSituacionNuevo = QStringLiteral("2");
const QString kSituacionBaja = QStringLiteral("9");

QString Hijo(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

// A personality trait: 0 to 5 give their language text, any other number
// "-". Raises EConvertError when the text is not a whole number.
QString TextoPersonalidad(const QString& texto, const char* prefijo)
{
    const int valor = EnteroDeTexto(texto);
    if (valor < 0 || valor > 5)
        return QStringLiteral("-");
    return TextoIdioma(kGeneral, QLatin1String(prefijo) + QString::number(valor));
}

QString NombreNivelTexto(const QString& texto)
{
    const int nivel = EnteroDeTexto(texto);
    return nivel >= 0 && nivel <= 20 ? NombreNivel(quint8(nivel)) : QString();
}

QString Goles(const QString& texto)
{
    if (texto.toUpper() == QLatin1String("NOT AVAILABLE"))
        return QStringLiteral("-");
    return ImporteColumna(SepararMiles(texto), 10);
}

// A level of the players table: the first two characters without blanks,
// which drops a change mark.
QString Nivel(const QString& celda)
{
    return BorrarEspacios(celda.left(2));
}

qint64 EnteroOCero(const QString& texto)
{
    return EnteroSinBlancos(texto);
}

// The TSI of the players table for the purchases and sales tables: the cell
// before its change mark, regrouped.
QString TSITraspaso(const QString& celda)
{
    return SepararMiles(ValorSinMarca(celda));
}

// Writes a purchases or sales row from a player's row.
void EscribirTraspaso(TIxoStringGrid& tabla, int destino, const TIxoStringGrid& jugadores, int fila,
                      const QString& fecha)
{
    const auto jugador = [&](int col) { return jugadores.Cells(col, fila); };
    tabla.SetCells(ColTraspasos::Fecha, destino, fecha);
    tabla.SetCells(ColTraspasos::Nombre, destino, jugador(ColJugadores::Nombre));
    tabla.SetCells(ColTraspasos::Pais, destino, jugador(ColJugadores::Pais));
    tabla.SetCells(ColTraspasos::Edad, destino, jugador(ColJugadores::Edad));
    tabla.SetCells(ColTraspasos::Especialidad, destino, jugador(ColJugadores::Especialidad));
    tabla.SetCells(ColTraspasos::TSI, destino, TSITraspaso(jugador(ColJugadores::TSI)));
    tabla.SetCells(ColTraspasos::PrecioCompra, destino, SepararMiles(jugador(ColJugadores::PrecioCompra)));
    tabla.SetCells(ColTraspasos::MejorPosicion, destino, jugador(ColJugadores::MejorPosicion));
    for (int k = 0; k < 10; ++k)
        tabla.SetCells(ColTraspasos::PrimerNivel + k, destino, Nivel(jugador(ColJugadores::Forma + k)));
    tabla.SetCells(ColTraspasos::PlayerID, destino, jugador(ColJugadores::PlayerID));
}

// The snapshots of the club's complete downloads, the newest first: the
// one of a download cut off (still named by the pending mark) is none.
QStringList InstantaneasGuardadas()
{
    QString pendiente;
    try {
        if (QFile::exists(CarpetaPrograma + RutaEquipo::InstantaneaPendiente))
            pendiente = QString::fromUtf8(LeerArchivo(CarpetaPrograma + RutaEquipo::InstantaneaPendiente)).trimmed();
    } catch (...) {
    }
    const QString carpeta = CarpetaPrograma + RutaEquipo::Instantaneas;
    QStringList instantaneas;
    for (const QString& nombre : QDir(carpeta).entryList(QDir::Files, QDir::Name | QDir::Reversed))
        if (EsNombreInstantanea(nombre) && nombre != pendiente)
            instantaneas << carpeta + QLatin1Char('/') + nombre;
    return instantaneas;
}

bool ContienePlayerID(const TIxoStringGrid& tabla, const QString& id)
{
    for (int fila = 1; fila < tabla.RowCount(); ++fila)
        if (tabla.Cells(ColTraspasos::PlayerID, fila) == id)
            return true;
    return false;
}

QString IdClub()
{
    return Ajustes().TeamID;
}

// A player's transfers as a download at `limite` saw them (the game's
// "YYYY-MM-DD hh:mm:ss"; none: all), newest first: an earlier week finished
// late fetches today's history, whose later transfers that week's download
// could not have seen.
QList<XmlNode> TraspasosHasta(const XmlNode& traspasos, const QString& limite)
{
    QList<XmlNode> vistos;
    for (int i = 0; i < traspasos.ChildCount(); ++i) {
        const XmlNode traspaso = traspasos.Child(i);
        if (traspaso.NodeName() != QLatin1String("Transfer"))
            continue;
        if (const QString plazo = Hijo(traspaso, "Deadline").trimmed();
            !limite.isEmpty() && FechaHoraMomento(plazo).isValid() && !HastaElMomento(plazo, limite))
            continue;
        vistos.append(traspaso);
    }
    return vistos;
}

void RetomarJugadores(TIxoStringGrid& tabla, const TIxoStringGrid& compras);

} // namespace

// ---------------------------------------------------------------------------
// The step

QString TFConexion::MotivoRechazoJugadores(const QString& archivo) const
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(archivo);
        const XmlNode equipo = documento.DocumentElement().Child(QStringLiteral("Team"));
        const QString id = Hijo(equipo, "TeamID");
        if (id != IdClub())
            return QStringLiteral("The players document is of another team (%1).").arg(id);
        const bool hayJugadores = FEquipo && FEquipo->IxoStringGridJugadores.RowCount() > 2;
        const XmlNode lista = equipo.Child(QStringLiteral("PlayerList"));
        if (lista.ChildCount() == 0 && hayJugadores)
            return QStringLiteral("The players document lists no player.");
        const QStringList fuera = CifrasFueraDeRangoJugadores(lista);
        if (!fuera.isEmpty())
            return TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessagePlayersFiguresRefused"),
                               QStringLiteral("The players document holds figures no player has (%1)."))
                .replace(QStringLiteral("%1"), fuera.join(QStringLiteral(", ")));
    } catch (...) {
        return QStringLiteral("The players document cannot be read.");
    }
    return QString();
}

void TFConexion::DescargarJugadores(TSemanaDescarga& semana, bool nuevasCifras)
{
    if (!FEquipo)
        return;
    TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
    RetomarJugadores(tabla, FEquipo->IxoStringGridCompras->Grid());
    if (!ParseDatosGenerales())
        return;
    SituacionJugadores();
    FEquipo->CambiosJugadores(CarpetaPrograma + RutaEquipo::PlayersXml, CarpetaPrograma + RutaEquipo::PlayersOldXml,
                              tabla);
    try {
        // A form of the Training tab, never shown, for these calls. A
        // level-up it could not save waits in its table for the next
        // download; the players step goes on.
        const std::unique_ptr<TFEntrenamiento> entrenamiento = std::make_unique<TFEntrenamiento>();
        entrenamiento->SubidasEntrenoJugadores();
        entrenamiento->EdadJugadoresEntrenamiento();
        entrenamiento->GuardarDatos();
    } catch (const EInOutError& e) {
        Error(QStringLiteral("Error. BajarJugadores. ") + e.Message());
    }
    LimpiarJugadores();
    CopiarFicheroPlayers(nuevasCifras);
    // A repeat of the last download logs nothing and brings no news: its
    // changes were logged and shown by that download.
    if (nuevasCifras)
        FEquipo->CompletarCambios();
    FEquipo->CorregirFilaBlanco(tabla);
    FEquipo->OrdenarPorPosicion(tabla, ColJugadores::MejorPosicion);
    if (nuevasCifras)
        ComprobarSubidas();
    FEquipo->CompletarTablasDetallesJugadores();
    semana.jugadoresPendientes = false;
}

namespace {

// A player's birth date, counted back from his age in a document of that day.
QString Nacimiento(const XmlNode& jugador, const QDate& dia)
{
    const qint64 anos = EnteroOCero(Hijo(jugador, "Age"));
    const QString textoDias = Hijo(jugador, "AgeDays");
    const qint64 dias = textoDias == QLatin1String("0") ? 112 : EnteroOCero(textoDias);
    return NormalDateHattrick(QDateTime(dia.addDays(-(anos * 112 + dias)), QTime(0, 0)));
}

// Writes one player of the document into a row of the players table.
void EscribirJugador(TIxoStringGrid& tabla, int fila, const XmlNode& jugador, bool nuevo)
{
    const auto poner = [&](int col, const QString& texto) { tabla.SetCells(col, fila, texto); };
    const QString numero = Hijo(jugador, "PlayerNumber");
    if (numero.isEmpty() || numero == QLatin1String("100"))
        poner(ColJugadores::Numero, QStringLiteral("[]"));
    else
        poner(ColJugadores::Numero, numero.size() == 1 ? QLatin1Char('0') + numero : numero);
    QString nombre = Hijo(jugador, "PlayerName");
    const qsizetype doble = nombre.indexOf(QLatin1String("  "));
    if (doble >= 0)
        nombre.remove(doble, 1);
    poner(ColJugadores::Nombre, nombre);
    poner(ColJugadores::Pais, Hijo(jugador, "CountryID"));
    poner(ColJugadores::Edad, Hijo(jugador, "Age"));
    poner(ColJugadores::Especialidad, Hijo(jugador, "Specialty"));
    poner(ColJugadores::PartidoSemana, QString());
    poner(ColJugadores::Lesion, QStringLiteral("      ") + Hijo(jugador, "InjuryLevel"));
    poner(ColJugadores::Tarjetas, Hijo(jugador, "Cards"));
    const char* const niveles[] = {"PlayerForm",  "Experience",  "StaminaSkill", "PlaymakerSkill", "WingerSkill",
                                   "ScorerSkill", "KeeperSkill", "PassingSkill", "DefenderSkill",  "SetPiecesSkill"};
    for (int k = 0; k < 10; ++k)
        poner(ColJugadores::Forma + k, Hijo(jugador, niveles[k]));
    poner(ColJugadores::TSI, CeldaTSI(Hijo(jugador, "TSI")));
    try {
        qint64 salario = 0;
        if (!TextoAEntero(Hijo(jugador, "Salary"), salario))
            salario = 0;
        poner(ColJugadores::Salario,
              ImporteColumna(SepararMiles(FormatoFijo(double(salario) / FactorMoneda, 0, 12)), 3));
    } catch (...) {
        // The salary keeps its previous text.
    }
    poner(30, Hijo(jugador, "NationalTeamID"));
    poner(31, Hijo(jugador, "Caps"));
    poner(32, Hijo(jugador, "CapsU20"));
    poner(ColJugadores::Caracter, TextoPersonalidad(Hijo(jugador, "Agreeability"), "Agreeability"));
    poner(34, TextoPersonalidad(Hijo(jugador, "Aggressiveness"), "Aggressiveness"));
    poner(35, TextoPersonalidad(Hijo(jugador, "Honesty"), "Honesty"));
    poner(36, QString());
    poner(ColJugadores::Liderazgo, NombreNivelTexto(Hijo(jugador, "Leadership")));
    const TDatosEntrenador entrenador = LeerDatosEntrenador(jugador);
    poner(38, entrenador.Habilidad.isEmpty() ? QString() : NombreNivelTexto(entrenador.Habilidad));
    poner(39, entrenador.Habilidad.isEmpty() ? QString() : NombreTipoEntrenador(entrenador.Tipo));
    poner(40, Hijo(jugador, "TransferListed"));
    const char* const goles[] = {"LeagueGoals", "CupGoals", "FriendliesGoals", "CareerGoals", "CareerHattricks"};
    for (int k = 0; k < 5; ++k)
        poner(41 + k, Goles(Hijo(jugador, goles[k])));
    poner(ColJugadores::PlayerID, Hijo(jugador, "PlayerID"));
    if (tabla.Cells(ColJugadores::Nacimiento, fila).isEmpty()) {
        // Counted back from the day of the week's download: a week finished
        // by a later download keeps its own day.
        QDate dia = QDate::fromString(Ajustes().Fecha, Qt::ISODate);
        if (!dia.isValid())
            dia = Hoy();
        poner(ColJugadores::Nacimiento, Nacimiento(jugador, dia));
    }
    // A player still waiting for his purchase check keeps waiting.
    if (nuevo)
        poner(ColJugadores::Situacion, kSituacionNuevo);
    else if (tabla.Cells(ColJugadores::Situacion, fila) != kSituacionNuevo)
        poner(ColJugadores::Situacion, kSituacionEncontrado);
    poner(ColJugadores::Fidelidad, Hijo(jugador, "Loyalty"));
    poner(ColJugadores::ClubOrigen, Hijo(jugador, "MotherClubBonus"));
    if (nuevo)
        tabla.SetRowCount(tabla.RowCount() + 1);
}

// A players table that holds no player (its file was deleted, and the start
// put the pristine table in its place) takes the club's players from the
// newest snapshot, the players document of the last download whose work was
// done, as that download left them: those who left since are then found and
// sold, and no player who was there is taken for a newcomer. So only the
// players table's own history starts again. Each takes the birth date that
// snapshot's day gives, and the purchase price the purchases table holds
// for him (none: "0", as for a player never bought).
void RetomarJugadores(TIxoStringGrid& tabla, const TIxoStringGrid& compras)
{
    for (int fila = 1; fila < tabla.RowCount(); ++fila)
        if (!tabla.Cells(ColJugadores::PlayerID, fila).isEmpty())
            return;
    const QStringList instantaneas = InstantaneasGuardadas();
    if (instantaneas.isEmpty())
        return;
    try {
        XmlDocument documento;
        documento.LoadFromFile(instantaneas.first());
        const XmlNode equipo = documento.DocumentElement().Child(QStringLiteral("Team"));
        if (Hijo(equipo, "TeamID") != IdClub())
            return;
        const QDate dia = QDate::fromString(MomentoDocumento(documento).left(10), Qt::ISODate);
        // The titles row and the empty row new players are written into.
        tabla.SetRowCount(std::max(tabla.RowCount(), 2));
        const XmlNode lista = equipo.Child(QStringLiteral("PlayerList"));
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const XmlNode jugador = lista.Child(i);
            const QString id = Hijo(jugador, "PlayerID");
            if (!EsIdNumerico(id))
                continue;
            const int fila = tabla.RowCount() - 1;
            try {
                EscribirJugador(tabla, fila, jugador, true);
            } catch (const Exception&) {
                // Left out: the week's document makes him a newcomer.
                for (int col = 0; col < tabla.ColCount(); ++col)
                    tabla.SetCells(col, fila, QString());
                tabla.SetRowCount(fila + 1);
                continue;
            }
            tabla.SetCells(ColJugadores::Situacion, fila, kSituacionConocido);
            if (dia.isValid())
                tabla.SetCells(ColJugadores::Nacimiento, fila, Nacimiento(jugador, dia));
            QString precio = SepararMiles(QStringLiteral("0"));
            for (int r = 1; r < compras.RowCount(); ++r)
                if (compras.Cells(ColTraspasos::PlayerID, r) == id)
                    precio = compras.Cells(ColTraspasos::PrecioCompra, r);
            tabla.SetCells(ColJugadores::PrecioCompra, fila, precio);
        }
    } catch (...) {
        // An unreadable snapshot leaves the table as it was.
    }
}

} // namespace

bool TFConexion::ParseDatosGenerales()
{
    TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + RutaEquipo::PlayersXml);
        const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const XmlNode jugador = lista.Child(i);
            const QString id = Hijo(jugador, "PlayerID");
            int fila = -1;
            for (int r = 1; r < tabla.RowCount() && fila < 0; ++r)
                if (tabla.Cells(ColJugadores::PlayerID, r) == id)
                    fila = r;
            const bool nuevo = fila < 0;
            if (nuevo)
                fila = tabla.RowCount() - 1;
            try {
                EscribirJugador(tabla, fila, jugador, nuevo);
            } catch (const Exception& e) {
                Error(QStringLiteral("Error. ParseDatosGenerales. Loop. ") + id + QLatin1Char(' ') + e.Message());
                // He is still in the squad: a row that failed to convert is
                // not taken for a player who left.
                if (!nuevo && tabla.Cells(ColJugadores::Situacion, fila) != kSituacionNuevo)
                    tabla.SetCells(ColJugadores::Situacion, fila, kSituacionEncontrado);
            }
        }
    } catch (const Exception& e) {
        Error(QStringLiteral("Error. ParseDatosGenerales. ") + e.Message());
        return false;
    } catch (const std::exception& e) {
        Error(QStringLiteral("Error. ParseDatosGenerales. ") + QString::fromUtf8(e.what()));
        return false;
    }
    FEquipo->CeldaMejorPosicion(tabla, ColJugadores::MejorPosicion);
    FEquipo->CeldaMejorPosicionVentas();
    FEquipo->OrdenarPorPosicion(tabla, ColJugadores::MejorPosicion);
    FEquipo->CompletarJugaVisible();
    return true;
}

// ---------------------------------------------------------------------------
// Purchases, sales, injuries and home-grown players

void TFConexion::SituacionJugadores()
{
    TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
    const int filas = tabla.RowCount();
    for (int fila = 0; fila < filas; ++fila) {
        try {
            if (tabla.Cells(ColJugadores::Situacion, fila) == kSituacionNuevo)
                SituacionNuevo(fila);
            if (tabla.Cells(ColJugadores::Situacion, fila) == kSituacionConocido)
                SituacionBaja(fila);
        } catch (...) {
            // The next row follows.
        }
    }
    for (int fila = 0; fila < tabla.RowCount(); ++fila)
        if (tabla.Cells(ColJugadores::Situacion, fila) == kSituacionEncontrado)
            tabla.SetCells(ColJugadores::Situacion, fila, kSituacionConocido);
}

void TFConexion::SituacionNuevo(int fila)
{
    TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
    const QString id = tabla.Cells(ColJugadores::PlayerID, fila);
    if (!EsIdNumerico(id))
        return;
    const QString archivo = CarpetaPrograma + Ruta::TransfersHistory;
    if (!DescargarFicheroConexion(Peticion::TransfersPlayer + id, archivo,
                                  id + QLatin1Char(' ') + TextoIdioma(QStringLiteral("Connection"),
                                                                      QStringLiteral("MessageTransferHistory"))))
        return; // he waits for the next download

    // The purchase price of his latest transfer; none read, none paid.
    const QString limite = semana_.propia ? QString() : semana_.momento;
    bool historiaLeida = false;
    bool sinTraspasos = false;
    try {
        XmlDocument historia;
        historia.LoadFromFile(archivo);
        const QList<XmlNode> vistos =
            TraspasosHasta(historia.DocumentElement().Child(QStringLiteral("Transfers")), limite);
        const QString precio = vistos.isEmpty() ? QString() : vistos.first().Child(QStringLiteral("Price")).Text();
        historiaLeida = true;
        sinTraspasos = vistos.isEmpty();
        tabla.SetCells(ColJugadores::PrecioCompra, fila,
                       precio.isEmpty() ? SepararMiles(QStringLiteral("0")) : MonedaUsuario(precio));
    } catch (...) {
        tabla.SetCells(ColJugadores::PrecioCompra, fila, SepararMiles(QStringLiteral("0")));
    }

    // The purchase row and his transfers, each once per player and each
    // decided by its own table: the transfers are saved first, and a
    // download cut off between the two saves, or one that could not write
    // either, adds what is missing next time.
    try {
        XmlDocument historia;
        historia.LoadFromFile(archivo);
        const XmlNode traspasos = historia.DocumentElement().Child(QStringLiteral("Transfers"));
        const QList<XmlNode> vistos = TraspasosHasta(traspasos, limite);
        const XmlNode ultimo = vistos.isEmpty() ? XmlNode() : vistos.first();
        TIxoStringGrid& compras = FEquipo->IxoStringGridCompras->Grid();
        if (!ultimo.Child(QStringLiteral("Price")).Text().isEmpty()) {
            if (FTablas) {
                TIxoStringGrid& detalle = FTablas->TablaTransferenciasCompras;
                const QString idHistoria = traspasos.Child(QStringLiteral("Player")).Child(QStringLiteral("PlayerID")).Text();
                bool listados = false;
                for (int r = 0; r < detalle.RowCount() && !listados; ++r)
                    listados = !idHistoria.isEmpty() && detalle.Cells(0, r) == idHistoria;
                if (!listados) {
                    const QString pais = Ajustes().Pais;
                    for (const XmlNode& traspaso : vistos) {
                        const int r = detalle.RowCount() - 1;
                        const QString fecha = Hijo(traspaso, "Deadline").left(10);
                        detalle.SetCells(0, r, idHistoria);
                        detalle.SetCells(1, r, fecha);
                        detalle.SetCells(2, r, TemporadaSemanaHattrick(pais, fecha));
                        detalle.SetCells(3, r, Hijo(traspaso.Child(QStringLiteral("Seller")), "SellerTeamName"));
                        detalle.SetCells(4, r, Hijo(traspaso.Child(QStringLiteral("Buyer")), "BuyerTeamName"));
                        detalle.SetCells(5, r, SepararMiles(MonedaUsuario(Hijo(traspaso, "Price"))));
                        detalle.SetCells(6, r, SepararMiles(Hijo(traspaso, "TSI")));
                        detalle.SetRowCount(r + 2);
                    }
                    // A failure is reported by the table store.
                    if (!TFTablas::SalvarTabla(detalle, CarpetaPrograma + QString(Ruta::PurchasesTransfers)))
                        FEquipo->RetenerTablaJugadores();
                }
            }
            if (!ContienePlayerID(compras, id)) {
                const int destino = compras.RowCount() - 1;
                EscribirTraspaso(compras, destino, tabla, fila,
                                 ultimo.Child(QStringLiteral("Deadline")).Text().left(10));
                compras.SetRowCount(destino + 2);
                compras.SortByColumn(ColTraspasos::Fecha, false);
                if (FEquipo->TablaCargada(compras) && !TFTablas::SalvarTabla(compras, compras.Filename))
                    FEquipo->RetenerTablaJugadores();
            }
        }
    } catch (...) {
    }

    // Never bought and young: a home-grown player of the youth academy. Only
    // a history that was read and lists no transfer says he was never bought.
    try {
        int edad = 30;
        if (!TextoAEntero(tabla.Cells(ColJugadores::Edad, fila), edad))
            edad = 30;
        if (historiaLeida && sinTraspasos && BorrarEspacios(tabla.Cells(ColJugadores::PrecioCompra, fila)) == QLatin1String("0")
            && edad < 24) {
            const std::unique_ptr<TFCanteranos> canteranos = std::make_unique<TFCanteranos>();
            canteranos->NuevoCanterano(id);
            MostrarPanelCanterano();
        }
    } catch (const EInOutError& e) {
        TrabajoJugadoresNoGuardado(e.Message());
    } catch (...) {
    }
    tabla.SetCells(ColJugadores::Situacion, fila, kSituacionEncontrado);
}

void TFConexion::SituacionBaja(int fila)
{
    TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
    const QString id = tabla.Cells(ColJugadores::PlayerID, fila);
    const QString archivo = CarpetaPrograma + Ruta::TransferHistoryPlayer;
    // Without his transfer history his sale cannot be told: he stays a
    // known player and the next download asks again.
    if (!EsIdNumerico(id)
        || !DescargarFicheroConexion(Peticion::TransfersPlayer + id, archivo,
                                     id + QLatin1Char(' ')
                                         + TextoIdioma(QStringLiteral("Connection"),
                                                       QStringLiteral("MessageTransferHistoryPlayer"))))
        return;

    try {
        // The sale: the first transfer whose seller is the club.
        QString fecha;
        QString precio;
        bool vendido = false;
        try {
            XmlDocument historia;
            historia.LoadFromFile(archivo);
            const QList<XmlNode> vistos = TraspasosHasta(historia.DocumentElement().Child(QStringLiteral("Transfers")),
                                                         semana_.propia ? QString() : semana_.momento);
            if (!vistos.isEmpty())
                fecha = vistos.first().Child(QStringLiteral("Deadline")).Text().left(10);
            for (const XmlNode& traspaso : vistos) {
                if (Hijo(traspaso.Child(QStringLiteral("Seller")), "SellerTeamID") != IdClub())
                    continue;
                precio = Hijo(traspaso, "Price");
                fecha = Hijo(traspaso, "Deadline").left(10);
                vendido = true;
                break;
            }
        } catch (...) {
        }
        tabla.SetCells(ColJugadores::PrecioVenta, fila,
                       vendido ? MonedaUsuario(precio) : SepararMiles(QStringLiteral("0")));
        const QString venta = BorrarEspacios(tabla.Cells(ColJugadores::PrecioVenta, fila));

        // His row of the youth squad, while it has no sale price.
        try {
            const std::unique_ptr<TFCanteranos> canteranos = std::make_unique<TFCanteranos>();
            TIxoStringGrid& squad = canteranos->IxoStringGridCanteranos->Grid();
            for (int r = 1; r < squad.RowCount(); ++r) {
                if (squad.Cells(ColCanteranos::PlayerID, r) != id
                    || BorrarEspacios(squad.Cells(ColCanteranos::PrecioVenta, r)) != QLatin1String("0"))
                    continue;
                squad.SetCells(ColCanteranos::PrecioVenta, r, SepararMiles(venta));
                squad.SetCells(ColCanteranos::Rol, r,
                               canteranos->ComboBoxRol->itemText(NivelImporte(BorrarEspacios(SepararMiles(venta)))));
                break;
            }
            canteranos->GuardarDatos();
        } catch (const EInOutError& e) {
            TrabajoJugadoresNoGuardado(e.Message());
        } catch (...) {
        }

        // His rows of the training table.
        try {
            const std::unique_ptr<TFEntrenamiento> entrenamiento = std::make_unique<TFEntrenamiento>();
            TIxoStringGrid& entrenados = entrenamiento->IxoStringGridEntrenamiento;
            for (int r = 1; r < entrenados.RowCount(); ++r) {
                if (entrenados.Cells(ColEntrenamiento::PlayerID, r) != id)
                    continue;
                entrenados.SetCells(ColEntrenamiento::SemanaVenta, r, TemporadaSemanaOpciones());
                entrenados.SetCells(ColEntrenamiento::PrecioVenta, r, SepararMiles(venta));
                entrenados.SetCells(ColEntrenamiento::Beneficio, r,
                                    SepararMiles(QString::number(
                                        EnteroOCero(venta) - EnteroOCero(tabla.Cells(ColJugadores::PrecioCompra, fila)))));
                const int columna = CalculoEntrenamiento::ColumnaHabilidad(entrenados.Cells(ColEntrenamiento::Codigo, r));
                const QString nivel =
                    columna < 0 ? QStringLiteral("0") : CalculoEntrenamiento::NivelDeCelda(tabla.Cells(columna, fila));
                entrenados.SetCells(ColEntrenamiento::NivelActual, r, nivel);
                entrenados.SetCells(ColEntrenamiento::NivelesGanados, r,
                                    QString::number(EnteroDeTexto(BorrarEspacios(nivel))
                                                    - EnteroDeTexto(BorrarEspacios(
                                                        entrenados.Cells(ColEntrenamiento::NivelInicial, r)))));
            }
            try {
                entrenamiento->ComboBoxEntrenamientoChange(this);
            } catch (...) {
            }
            entrenamiento->GuardarDatos();
        } catch (const EInOutError& e) {
            TrabajoJugadoresNoGuardado(e.Message());
        } catch (...) {
        }

        // His injuries leave the history.
        try {
            TIxoStringGrid& lesiones = FEquipo->IxoStringGridLesiones;
            for (int r = lesiones.RowCount() - 2; r >= 0; --r)
                if (lesiones.Cells(0, r) == id)
                    BorrarFilaGrid(lesiones, quint16(r));
        } catch (...) {
        }

        // The sale row, once per player.
        try {
            TIxoStringGrid& ventas = FEquipo->IxoStringGridVentas->Grid();
            if (!ContienePlayerID(ventas, id)) {
                const int destino = ventas.RowCount() - 1;
                EscribirTraspaso(ventas, destino, tabla, fila, fecha);
                ventas.SetCells(ColTraspasos::PrecioVenta, destino, SepararMiles(venta));
                ventas.SetCells(ColTraspasos::Beneficio, destino,
                                SepararMiles(QString::number(
                                    EnteroOCero(venta) - EnteroOCero(tabla.Cells(ColJugadores::PrecioCompra, fila)))));
                ventas.SetRowCount(destino + 2);
                // Rated as every later download rates the sales table (its
                // levels alone), so a week downloaded again keeps the cell.
                FEquipo->CeldaMejorPosicionVentas();
                ventas.SortByColumn(ColTraspasos::Fecha, false);
                FEquipo->CompletarSumaVentas();
                FEquipo->CompletarGraficoVentas();
            }
        } catch (...) {
        }
    } catch (...) {
        tabla.SetCells(ColJugadores::PrecioVenta, fila, SepararMiles(QStringLiteral("0")));
    }
    tabla.SetCells(ColJugadores::Situacion, fila, kSituacionBaja);
}

void TFConexion::TrabajoJugadoresNoGuardado(const QString& motivo)
{
    Error(QStringLiteral("Error. BajarJugadores. ") + motivo);
    FEquipo->RetenerTablaJugadores();
}

void TFConexion::LimpiarJugadores()
{
    TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
    try {
        // The output rows of every leaver go in one pass.
        QSet<QString> bajas;
        for (int fila = 1; fila <= tabla.RowCount() - 2; ++fila)
            if (tabla.Cells(ColJugadores::Situacion, fila) == kSituacionBaja)
                bajas.insert(tabla.Cells(ColJugadores::PlayerID, fila));
        try {
            FEquipo->BorrarRendimientoJugadores(bajas);
        } catch (...) {
        }
        tabla.EliminarFilasSi([](const std::vector<QString>& fila) {
            return fila.size() > size_t(ColJugadores::Situacion) && fila[size_t(ColJugadores::Situacion)] == kSituacionBaja;
        });
    } catch (...) {
    }
}

void TFConexion::QuitarInstantaneaPendiente()
{
    QuitarInstantaneaNombrada(CarpetaPrograma + RutaEquipo::InstantaneaPendiente,
                              CarpetaPrograma + RutaEquipo::Instantaneas);
}

std::optional<bool> TFConexion::PrepararJugadoresAnteriores()
{
    const QString anteriores = CarpetaPrograma + RutaEquipo::PlayersOldXml;
    const QStringList instantaneas = InstantaneasGuardadas();
    QString comparado;
    bool nuevasCifras = true;
    try {
        XmlDocument nuevo;
        nuevo.LoadFromFile(CarpetaPrograma + RutaEquipo::PlayersXml);
        comparado = DocumentoDeComparacion(nuevo, instantaneas);
        // The newest snapshot is the one compared with exactly when its
        // figures differ: no need to read it a second time.
        nuevasCifras = instantaneas.isEmpty() || comparado == instantaneas.first();
    } catch (...) {
        // Unreadable, it marks nothing (the players step has refused it by now).
    }
    if (comparado.isEmpty()) {
        QFile::remove(anteriores);
        return nuevasCifras;
    }
    try {
        CopiarArchivo(comparado, anteriores);
    } catch (...) {
        // The failed save is told by the table store's line.
        return std::nullopt;
    }
    return nuevasCifras;
}

void TFConexion::CopiarFicheroPlayers(bool nuevasCifras)
{
    try {
        const QString jugadores = CarpetaPrograma + RutaEquipo::PlayersXml;
        const QString carpeta = CarpetaPrograma + RutaEquipo::Instantaneas;
        // A snapshot per download that brought figures of its own; a repeat
        // of the last download keeps that download's as the newest.
        if (nuevasCifras && QFile::exists(jugadores)) {
            QDir().mkpath(carpeta);
            // Named by the minute the game made the document (its day's
            // start when it writes a date with no time that reads; the
            // minute it was stored when it gives no date), whenever its week's work is
            // done and whatever times a copy of the folder gave its files; a
            // snapshot of other figures already named so (two downloads in
            // one minute) keeps its name, and this one takes the next free
            // minute.
            QDateTime guardado = FechaHoraMomento(MomentoDocumento(jugadores));
            if (!guardado.isValid())
                guardado = QFileInfo(jugadores).lastModified();
            const QByteArray figuras = LeerArchivo(jugadores);
            QString nombre;
            for (int minuto = 0; minuto < 60; ++minuto) {
                nombre = RutaEquipo::PrefijoInstantanea + SelloInstantanea(guardado.addSecs(60 * minuto))
                         + QStringLiteral(".xml");
                const QString ruta = carpeta + QLatin1Char('/') + nombre;
                if (!QFile::exists(ruta) || LeerArchivo(ruta) == figuras)
                    break;
            }
            // The mark first: a download cut off after the copy leaves a
            // snapshot that the next start of a download removes.
            GuardarArchivoSeguro(CarpetaPrograma + RutaEquipo::InstantaneaPendiente, nombre.toUtf8());
            CopiarArchivo(jugadores, carpeta + QLatin1Char('/') + nombre);
        }
        FEquipo->FicheroListaDiferencias();
        FEquipo->CompletarListaDiferencias(carpeta, FEquipo->IxoStringGridDiferencias);
        FEquipo->IxoStringGridDiferenciasClick(this);
    } catch (...) {
    }
}

void TFConexion::ComprobarSubidas()
{
    try {
        const TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
        for (int fila = 1; fila <= tabla.RowCount() - 2; ++fila) {
            for (int col = ColJugadores::Forma; col <= ColJugadores::Salario; ++col) {
                const QString celda = tabla.Cells(col, fila);
                if (celda.contains(QLatin1Char('+')) || celda.contains(QLatin1Char('-'))) {
                    MostrarPanelSubidas();
                    break;
                }
            }
        }
    } catch (...) {
    }
}
