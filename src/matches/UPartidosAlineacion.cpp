/*
 * Fills the record of one match's two line-ups from its stored XML documents. CompletarPartido
 * clears the record, takes the team ids and the date from the details document, gathers the
 * substitution minutes of both sides and then has CompletarAlineacion fill each side. That step
 * picks a reader by document version, and the readers write names, positions and stars into the
 * same array of boxes. They expect a side that was just cleared, because clearing is what makes
 * the first eleven boxes visible. Document errors are caught here, and a side whose document
 * yields no named box is flagged as unreadable.
 */
#include "UPartidosAlineacion.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/DecimalSeparator.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"
#include "foundation/UTablas.h"

#include <QFileInfo>

#include <set>

namespace {

const QString kGeneral = QStringLiteral("General");

QString Hijo(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

// Strip colour of a box index (0 to 13), by position group.
quint32 ColorGrupo(int caja)
{
    // The cases are box indexes, one below the position number: position code 2 arrives as index 1
    // and gets the wing backs' colour. The extra boxes 11 to 13 share the colour of the group they
    // reinforce. Values are in $BBGGRR order, so 0x0000FF is red.
    switch (caja) {
    case 0: return 0x000000;                               // keeper
    case 1: case 4: return 0x00FF00;                       // wing backs
    case 2: case 3: case CajaEDef: return 0xFF0000;        // central defenders
    case 5: case 8: return 0x44AAFF;                       // wingers
    case 6: case 7: case CajaEM: return 0x00FFFF;          // inner midfielders
    case 9: case 10: case CajaEDel: return 0x0000FF;       // forwards
    default: return ColorFranjaVacia;
    }
}

// A star text read as a number: a "." becomes the system's separator.
double LeerEstrellas(const QString& texto)
{
    QString t = texto;
    // On a system with a decimal comma "7.5" turns into "7,5" before the conversion; with a point
    // the text passes unchanged.
    if (SeparadorDecimal() != QLatin1Char('.'))
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    return DecimalDeTexto(t);
}

int EnteroOCero(const QString& texto)
{
    return EnteroDeTexto(texto, 0);
}

// The output table (player id, name, match date, ..., form in column 8).
TIxoStringGrid CargarRendimiento()
{
    // Starts with a single blank row, so a missing file still gives the callers a table they can
    // search, and they find no form in it.
    TIxoStringGrid tabla(18, 1, 0, 0);
    tabla.Encryption = false;
    const QString ruta = CarpetaPrograma + Ruta::Data + QLatin1String("Output.dat");
    if (QFileInfo::exists(ruta)) {
        try {
            tabla.CargarDimensionado(ruta);
        } catch (const std::exception&) {
            // After a failed load the rows below the first are dropped, so a half-read table
            // cannot supply forms from them.
            tabla.SetRowCount(1);
        }
    }
    return tabla;
}

// Caption with the form of that match: the first 20 characters, " [", the
// form and "]"; the caption alone when no form is known.
QString ConForma(const QString& nombre, const QString& forma)
{
    return forma.isEmpty() ? nombre : nombre.left(20) + QLatin1String(" [") + forma + QLatin1Char(']');
}

// The form of a player (by id) at a match date, first row from the top.
QString FormaPorId(const TIxoStringGrid& rendimiento, const QString& idJugador, const QString& fecha)
{
    for (int r = 0; r < rendimiento.RowCount(); ++r)
        if (rendimiento.Cells(0, r) == idJugador && rendimiento.Cells(2, r) == fecha)
            return rendimiento.Cells(8, r);
    // An empty form makes ConForma return the plain caption.
    return QString();
}

void LimpiarCaja(TCajaJugador& caja)
{
    // Assigning a fresh record resets every field, and Visible would turn true with it. It is
    // saved because a reader may have hidden one of the extra boxes and clearing must not bring it
    // back.
    const bool visible = caja.Visible;
    caja = TCajaJugador();
    caja.Visible = visible;
}

QString RutaLineup(const QString& carpetaLineup, const QString& idPartido, const QString& idEquipo)
{
    return carpetaLineup + idPartido + QLatin1Char('_') + idEquipo + QLatin1String(".xml");
}

// Looks at the captions of the boxes only; a side with nothing but replaced players, a captain or
// a set piece taker counts as having no player.
bool AlgunJugador(const TLadoAlineacion& lado)
{
    for (const TCajaJugador& caja : lado.Cajas)
        if (!caja.Nombre.isEmpty())
            return true;
    return false;
}

} // namespace

// Catorce is left as it was, since the readers set it themselves when they lay out the boxes.
void TLadoAlineacion::Limpiar()
{
    Equipo.clear();
    Experiencia.clear();
    Formacion.clear();
    Tactica.clear();
    TotalEstrellas.clear();
    Version.clear();
    Ilegible = false;
    Archivo.clear();
    for (int k = 0; k < NumeroCajas; ++k) {
        LimpiarCaja(Cajas[size_t(k)]);
        if (k < CajaEDef)
            Cajas[size_t(k)].Visible = true;
    }
    Lanzador.clear();
    Capitan.clear();
    Reemplazados.fill(TJugadorReemplazado());
}

void TAlineacionPartido::Limpiar(bool cambiandoMinuto)
{
    // When a tab is re-shown the minutes stay, and CompletarSustituciones later merges the same
    // ones in again, which changes nothing because duplicates collapse.
    if (!cambiandoMinuto)
        Minutos.clear();
    EtiquetaPartido.clear();
    Local.Limpiar();
    Visitante.Limpiar();
}

QString PosicionPorRoleID(const QString& rol)
{
    // Indexed by role minus 100, so the order of the entries is the mapping: role 103 gives
    // "EDef", role 104 gives "4" and role 113 gives "11".
    static const char* const kCajas[] = {"1", "2", "3", "EDef", "4", "5", "6", "7", "EM", "8", "9", "10", "EDel", "11"};
    // The role is compared as text, so only the plain three-digit spelling matches; callers that
    // hold a number pass it through QString::number first.
    for (int r = 100; r <= 113; ++r)
        if (rol == QString::number(r))
            return QLatin1String(kCajas[r - 100]);
    return QString();
}

int IndiceCaja(const QString& caja)
{
    // The extra boxes come after the eleven numbered ones, so the index does not follow the role
    // order: role 103 ends at index 11, role 104 at index 3.
    if (caja == QLatin1String("EDef"))
        return CajaEDef;
    if (caja == QLatin1String("EM"))
        return CajaEM;
    if (caja == QLatin1String("EDel"))
        return CajaEDel;
    for (int k = 1; k <= 11; ++k)
        if (caja == QString::number(k))
            return k - 1;
    return -1;
}

bool VersionMenor(const QString& version, const QString& limite)
{
    return ComprobarDecimal(version) < ComprobarDecimal(limite);
}

// Drops the last character and reads the rest as a number. A caption that leaves no number, such
// as "Initial" cut to "Initia", falls back to 0, the kick-off.
QString MinutoDePestana(const QString& titulo)
{
    return QString::number(EnteroOCero(titulo.left(titulo.size() - 1)));
}

void CompletarSustituciones(const QString& rutaAlineacion, QStringList& minutos)
{
    if (!QFileInfo::exists(rutaAlineacion))
        return;
    try {
        XmlDocument documento;
        documento.LoadFromFile(rutaAlineacion);
        const XmlNode raiz = documento.DocumentElement();
        // The comparison is strict with 1.4 on the left, so a 1.4 document adds no minutes and a
        // 1.5 one does.
        if (!VersionMenor(QStringLiteral("1.4"), Hijo(raiz, "Version")))
            return;
        // Seeding the set with the minutes already found merges the second side into the first and
        // removes duplicates. The order is that of texts: "9", "46" and "70" come out as "46",
        // "70", "9".
        std::set<QString> lista(minutos.begin(), minutos.end());
        const XmlNode cambios = raiz.Child(QStringLiteral("Team")).Child(QStringLiteral("Substitutions"));
        for (int i = 0, n = cambios.ChildCount(); i < n; ++i) {
            const QString minuto = Hijo(cambios.Child(i), "MatchMinute");
            if (!minuto.isEmpty())
                lista.insert(minuto);
        }
        // The old list is emptied only after the whole document was read, so a failure before this
        // point leaves the minutes of the other side intact.
        minutos.clear();
        for (const QString& minuto : lista) {
            // The cap applies in text order, so with more than eleven different minutes it is the
            // last ones in that order that are dropped, not the latest in the match.
            if (minutos.size() == 11)
                break;
            minutos.append(minuto);
        }
    } catch (const std::exception&) {
        // A damaged document adds no tab.
    }
}

// Shows the three extra boxes, which an earlier reader may have hidden and clearing does not
// restore. The other eleven are already visible after Limpiar. Colours follow the box here, not
// the player's position code.
void ColocarPanelesRoles(TLadoAlineacion& lado)
{
    lado.Catorce = true;
    for (int k = 0; k < NumeroCajas; ++k) {
        if (k >= CajaEDef)
            lado.Cajas[size_t(k)].Visible = true;
        lado.Cajas[size_t(k)].ColorFranja = ColorGrupo(k);
    }
}

// Must run after the players are placed and before SumarEstrellas and CompletarFormacion, which
// both take a visible box to mean a player.
void OcultarPanelesVacios(TLadoAlineacion& lado)
{
    for (TCajaJugador& caja : lado.Cajas)
        if (caja.Nombre.isEmpty())
            caja.Visible = false;
}

// Adds the starting stars of the visible boxes. The total is all or nothing: one text that is not
// a number leaves it empty instead of showing a partial sum.
void SumarEstrellas(TLadoAlineacion& lado)
{
    lado.TotalEstrellas.clear();
    double total = 0;
    for (const TCajaJugador& caja : lado.Cajas) {
        if (!caja.Visible)
            continue;
        double valor = 0;
        QString texto = caja.Estrellas;
        if (SeparadorDecimal() != QLatin1Char('.'))
            texto.replace(QLatin1Char('.'), QLatin1Char(','));
        if (!TextoADecimal(texto, valor))
            return;
        total += valor;
    }
    lado.TotalEstrellas = TextoDecimalGeneral(total);
}

// Builds the formation by counting visible boxes per line. The keeper, box 0, is left out: with
// boxes 1 to 10 visible and the extra ones hidden the result is "4-4-2".
void CompletarFormacion(TLadoAlineacion& lado)
{
    const auto contar = [&](std::initializer_list<int> cajas) {
        int n = 0;
        for (int k : cajas)
            n += lado.Cajas[size_t(k)].Visible ? 1 : 0;
        return n;
    };
    lado.Formacion = QString::number(contar({1, 2, 3, 4, CajaEDef})) + QLatin1Char('-')
                     + QString::number(contar({5, 6, 7, 8, CajaEM})) + QLatin1Char('-')
                     + QString::number(contar({9, 10, CajaEDel}));
}

// Reads documents before 1.4, where roles 1 to 11 name the box and the position code only supplies
// text and colour. Boxes without a player stay visible, and no formation is worked out.
void CompletarAlineacionAntigua(const QString& ruta, const QString& fecha, bool propio, TLadoAlineacion& lado)
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        lado.Catorce = false;
        for (int k = CajaEDef; k < NumeroCajas; ++k)
            lado.Cajas[size_t(k)].Visible = false;
        const XmlNode lineup = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("Lineup"));
        const int n = lineup.ChildCount();
        // Players replaced during the match (roles 19 to 23) never fill a box.
        std::set<QString> fuera;
        // The replaced ids are collected in a pass of their own, because a player's replaced entry
        // may come after the entry with his position role.
        for (int i = 0; i < n; ++i) {
            const int rol = EnteroOCero(Hijo(lineup.Child(i), "RoleID"));
            if (rol >= 19 && rol <= 23)
                fuera.insert(Hijo(lineup.Child(i), "PlayerID"));
        }
        // The output table is loaded only for the own club; for other teams the empty grid is
        // never searched.
        const TIxoStringGrid rendimiento = propio ? CargarRendimiento() : TIxoStringGrid(18, 1, 0, 0);
        double total = 0;
        for (int k = 1; k <= 11; ++k) {
            XmlNode jugador;
            for (int i = 0; i < n; ++i) {
                const XmlNode candidato = lineup.Child(i);
                // The first entry with this role whose player was not replaced wins. If a replaced
                // player and his substitute both carry role 5, the substitute gets box 4, whatever
                // their order.
                if (Hijo(candidato, "RoleID") == QString::number(k) && !fuera.count(Hijo(candidato, "PlayerID"))) {
                    jugador = candidato;
                    break;
                }
            }
            if (jugador.IsNull())
                continue;
            TCajaJugador& caja = lado.Cajas[size_t(k - 1)];
            const int codigo = EnteroDeTexto(Hijo(jugador, "PositionCode"));
            const int comportamiento = EnteroDeTexto(Hijo(jugador, "Behaviour"));
            QString posicion;
            caja.ColorFranja = ColorFranjaVacia;
            // Codes outside 1 to 11 leave the text empty and the strip in its empty colour.
            if (codigo >= 1 && codigo <= 11) {
                posicion = TextoIdioma(kGeneral, QStringLiteral("PositionCode%1").arg(codigo));
                caja.ColorFranja = ColorGrupo(codigo - 1);
            }
            // Behaviours 1 to 4 are added after the position name, while 5 to 7 replace it and
            // also override the colour set from the position code.
            if (comportamiento >= 1 && comportamiento <= 4) {
                posicion += QLatin1Char(' ') + TextoIdioma(kGeneral, QStringLiteral("Behaviour%1").arg(comportamiento));
            } else if (comportamiento >= 5 && comportamiento <= 7) {
                posicion = TextoIdioma(kGeneral, QStringLiteral("Behaviour%1").arg(comportamiento));
                // Behaviour 6 picks entry 1, 0x00FFFF, the same colour ColorGrupo gives to inner
                // midfielders; 5 matches the forwards and 7 the central defenders.
                static constexpr quint32 kColores[] = {0x0000FF, 0x00FFFF, 0xFF0000};
                caja.ColorFranja = kColores[comportamiento - 5];
            }
            caja.Posicion = posicion;
            const QString nombre = Hijo(jugador, "PlayerName");
            caja.Nombre = propio ? ConForma(nombre, FormaPorId(rendimiento, Hijo(jugador, "PlayerID"), fecha)) : nombre;
            caja.Estrellas = Hijo(jugador, "RatingStars");
            caja.EstrellasFin = Hijo(jugador, "RatingStarsEndOfMatch");
            total += LeerEstrellas(caja.Estrellas);
        }
        lado.TotalEstrellas = TextoDecimalGeneral(total);
        // Only roles 19 to 21 have a replaced slot, 0 to 2, so 22 and 23 keep a player out of the
        // boxes without listing him. The first entry of each role is used.
        for (int r = 17; r <= 21; ++r) {
            for (int i = 0; i < n; ++i) {
                const XmlNode jugador = lineup.Child(i);
                if (Hijo(jugador, "RoleID") != QString::number(r))
                    continue;
                const QString nombre = Hijo(jugador, "PlayerName");
                if (r == 17)
                    lado.Lanzador = nombre;
                else if (r == 18)
                    lado.Capitan = nombre;
                else
                    lado.Reemplazados[size_t(r - 19)] = {nombre, Hijo(jugador, "RatingStars"),
                                                          Hijo(jugador, "RatingStarsEndOfMatch"), true};
                break;
            }
        }
    } catch (const std::exception&) {
        // What was placed so far stays.
    }
}

// Reads the 1.4 and 1.5 documents in one pass, since each entry's role alone decides where it
// goes. The chosen minute plays no part, and no formation is worked out.
void CompletarAlineacionRoles(const QString& ruta, const QString& fecha, bool propio, TLadoAlineacion& lado)
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        // Done after the load, so a document that cannot be parsed leaves the layout untouched.
        ColocarPanelesRoles(lado);
        const XmlNode lineup = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("Lineup"));
        const TIxoStringGrid rendimiento = propio ? CargarRendimiento() : TIxoStringGrid(18, 1, 0, 0);
        double total = 0;
        for (int i = 0, n = lineup.ChildCount(); i < n; ++i) {
            const XmlNode jugador = lineup.Child(i);
            const int rol = EnteroOCero(Hijo(jugador, "RoleID"));
            const QString nombre = Hijo(jugador, "PlayerName");
            if (rol >= 100 && rol <= 113) {
                // The range check above guarantees a box text, so IndiceCaja cannot return -1 here
                // and the cast to an unsigned index holds. Widening the range would break that.
                TCajaJugador& caja = lado.Cajas[size_t(IndiceCaja(PosicionPorRoleID(QString::number(rol))))];
                caja.Posicion = AbreviaturaPosicion(Hijo(jugador, "PositionCode"), Hijo(jugador, "Behaviour"));
                caja.Nombre = propio ? ConForma(nombre, FormaPorId(rendimiento, Hijo(jugador, "PlayerID"), fecha)) : nombre;
                caja.Estrellas = Hijo(jugador, "RatingStars");
                caja.EstrellasFin = Hijo(jugador, "RatingStarsEndOfMatch");
                total += LeerEstrellas(caja.Estrellas);
            } else if (rol == 17) {
                lado.Lanzador = nombre;
            } else if (rol == 18) {
                lado.Capitan = nombre;
            } else if (rol >= 19 && rol <= 21) {
                lado.Reemplazados[size_t(rol - 19)] = {nombre, Hijo(jugador, "RatingStars"),
                                                        Hijo(jugador, "RatingStarsEndOfMatch"), true};
            }
        }
        lado.TotalEstrellas = TextoDecimalGeneral(total);
        OcultarPanelesVacios(lado);
    } catch (const std::exception&) {
        // What was placed so far stays.
    }
}

namespace {

// One row of the stint table: the player's box at the minute, or his
// replaced box once his spell has ended.
void PanelAlineacionJugador(const XmlNode& equipo, const QStringList& fila, int minuto, bool version16,
                            TLadoAlineacion& lado)
{
    // The row holds player id, role, behaviour, first minute and end minute, in that order.
    const QString& idJugador = fila[0];
    const QString& rolFila = fila[1];
    const int rol = EnteroOCero(rolFila);
    const int inicio = EnteroOCero(fila[3]);
    const int fin = EnteroOCero(fila[4]);
    // The end minute is exclusive, so a change belongs to the player coming on: with spells 0 to
    // 46 and 46 to 90, minute 46 shows the second one.
    const bool enCampo = inicio <= minuto && minuto < fin;
    // The two generations handled here differ in how they store names: one element before 1.8,
    // first and last name apart from then on.
    const auto nombreDe = [&](const XmlNode& jugador) {
        return version16 ? Hijo(jugador, "PlayerName") : Hijo(jugador, "FirstName") + QLatin1Char(' ') + Hijo(jugador, "LastName");
    };
    const XmlNode lineup = equipo.Child(QStringLiteral("Lineup"));
    // One player can have several entries, so an entry that fits none of the cases below does not
    // end the search.
    for (int i = 0, n = lineup.ChildCount(); i < n; ++i) {
        try {
            const XmlNode jugador = lineup.Child(i);
            if (Hijo(jugador, "PlayerID") != idJugador)
                continue;
            const QString nombre = nombreDe(jugador);
            const QString estrellas = Hijo(jugador, "RatingStars");
            if ((rol == 17 || rol == 18) && enCampo) {
                (rol == 17 ? lado.Lanzador : lado.Capitan) = nombre;
                return;
            }
            // The role comes from the stint row, not from the entry, so the box is the one held at
            // the chosen minute. Entries without stars are passed over.
            if (enCampo && !estrellas.isEmpty() && rol >= 100 && rol <= 113) {
                TCajaJugador& caja = lado.Cajas[size_t(IndiceCaja(PosicionPorRoleID(QString::number(rol))))];
                caja.Posicion = AbreviaturaPosicion(QString::number(rol), fila[2]);
                caja.Nombre = nombre;
                caja.Estrellas = estrellas;
                caja.EstrellasFin = Hijo(jugador, "RatingStarsEndOfMatch");
                caja.Entro = fila[3] != QLatin1String("0");
                return;
            }
            // Here the entry's own role counts, because it says which of the three replaced slots
            // the player takes.
            const int rolPropio = EnteroOCero(Hijo(jugador, "RoleID"));
            if (fin <= minuto && !estrellas.isEmpty() && rolPropio >= 19 && rolPropio <= 21) {
                lado.Reemplazados[size_t(rolPropio - 19)] = {nombre, estrellas, Hijo(jugador, "RatingStarsEndOfMatch"), true};
                return;
            }
        } catch (const std::exception&) {
            // This entry is skipped; the search goes on.
        }
    }
    // Reached when no entry could be used. A player on the pitch is still shown, with his name
    // from the starting line-up.
    if (!enCampo)
        return;
    // Roles such as 17 and 18 have no box and give -1, so they end here.
    const int indice = IndiceCaja(PosicionPorRoleID(QString::number(rol)));
    if (indice < 0)
        return;
    const XmlNode titulares = equipo.Child(QStringLiteral("StartingLineup"));
    QString nombre;
    for (int i = 0, n = titulares.ChildCount(); i < n; ++i) {
        if (Hijo(titulares.Child(i), "PlayerID") == idJugador) {
            nombre = nombreDe(titulares.Child(i));
            break;
        }
    }
    TCajaJugador& caja = lado.Cajas[size_t(indice)];
    caja.Posicion = AbreviaturaPosicion(QString::number(rol), fila[2]);
    caja.Nombre = nombre;
    // A "0" instead of an empty text keeps the star total computable, as SumarEstrellas gives up
    // on a text it cannot read.
    caja.Estrellas = QStringLiteral("0");
    caja.EstrellasFin = QStringLiteral("0");
    // A spell that starts at any minute but "0" marks the box as entered. If the name was not
    // found it stays empty, and OcultarPanelesVacios hides the box.
    caja.Entro = fila[3] != QLatin1String("0");
}

// The form of the own club's players at that match, by name and date.
void CompletarFormaJugadores(const QString& fecha, TLadoAlineacion& lado)
{
    // Matches by name because the boxes keep no player id.
    TIxoStringGrid rendimiento = CargarRendimiento();
    if (rendimiento.RowCount() > 1)
        rendimiento.SortByColumn(2, false);
    for (TCajaJugador& caja : lado.Cajas) {
        if (!caja.Visible || caja.Nombre.isEmpty())
            continue;
        // Searching from the bottom means the lowest of several matching rows wins, whereas
        // FormaPorId takes the highest.
        for (int r = rendimiento.RowCount() - 1; r >= 0; --r) {
            if (rendimiento.Cells(1, r) == caja.Nombre && rendimiento.Cells(2, r) == fecha) {
                // This changes the caption, so the name no longer matches the table afterwards;
                // the step has to run once and after all others that need the bare name.
                caja.Nombre = ConForma(caja.Nombre, rendimiento.Cells(8, r));
                break;
            }
        }
    }
}

// Rebuilds the side as it stood at one minute: the stints are loaded into a table, each row is
// placed, and totals and formation are then derived from the boxes that hold a player.
void CompletarAlineacionMinuto(const QString& ruta, const QString& idEquipo, const QString& fecha,
                               const QString& minuto, bool propio, bool version16, TLadoAlineacion& lado)
{
    if (!QFileInfo::exists(ruta))
        return;
    try {
        ColocarPanelesRoles(lado);
        TIxoStringGrid tramos(5, 1, 0, 0);
        TFTablas::CargarAlineacionATabla(ruta, idEquipo, tramos);
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        const XmlNode equipo = documento.DocumentElement().Child(QStringLiteral("Team"));
        const int enMinuto = EnteroOCero(minuto);
        for (int r = 0; r < tramos.RowCount(); ++r) {
            // Skips blank rows, such as the one the grid is created with.
            if (tramos.Cells(0, r).isEmpty())
                continue;
            QStringList fila;
            for (int c = 0; c < 5; ++c)
                fila.append(tramos.Cells(c, r));
            PanelAlineacionJugador(equipo, fila, enMinuto, version16, lado);
        }
        // The order matters: hiding comes first because the total and the formation count visible
        // boxes, and the form goes last because it alters the captions.
        OcultarPanelesVacios(lado);
        SumarEstrellas(lado);
        CompletarFormacion(lado);
        if (propio)
            CompletarFormaJugadores(fecha, lado);
    } catch (const std::exception&) {
        // What was placed so far stays.
    }
}

} // namespace

// Differs from CompletarAlineacion18 only in the elements the player names are read from.
void CompletarAlineacion16(const QString& ruta, const QString& idEquipo, const QString& fecha, const QString& minuto,
                           bool propio, TLadoAlineacion& lado)
{
    CompletarAlineacionMinuto(ruta, idEquipo, fecha, minuto, propio, true, lado);
}

void CompletarAlineacion18(const QString& ruta, const QString& idEquipo, const QString& fecha, const QString& minuto,
                           bool propio, TLadoAlineacion& lado)
{
    CompletarAlineacionMinuto(ruta, idEquipo, fecha, minuto, propio, false, lado);
}

void CompletarAlineacion(const QString& carpetaLineup, const QString& idPartido, const QString& idEquipo,
                         const QString& fecha, const QString& minuto, const QString& idPropio, TLadoAlineacion& lado)
{
    if (!EsIdNumerico(idPartido) || !EsIdNumerico(idEquipo))
        return;
    const QString ruta = RutaLineup(carpetaLineup, idPartido, idEquipo);
    // A missing document is not an unreadable one: the side stays cleared and Ilegible stays
    // false.
    if (!QFileInfo::exists(ruta))
        return;
    QString version;
    try {
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        const XmlNode raiz = documento.DocumentElement();
        lado.Equipo = raiz.Child(QStringLiteral("Team")).Child(QStringLiteral("TeamName")).Text();
        version = Hijo(raiz, "Version");
        const int experiencia = EnteroOCero(raiz.Child(QStringLiteral("Team")).Child(QStringLiteral("ExperienceLevel")).Text());
        // The range is checked before the cast, as a value outside a byte would wrap to another
        // level.
        lado.Experiencia = experiencia >= 0 && experiencia <= 20 ? NombreNivel(quint8(experiencia)) : QString();
    } catch (const std::exception&) {
        lado.Ilegible = true;
        lado.Archivo = ruta;
        return;
    }
    // The "?" tells a document without a version from no document at all; the choice of reader
    // below still uses the text as read.
    lado.Version = version.isEmpty() ? QStringLiteral("?") : version;
    const bool propio = !idPropio.isEmpty() && idEquipo == idPropio;
    // The limits are exclusive and tested in rising order: "1.5" is not below 1.4 but is below
    // 1.6, so it goes to the roles reader. Versions from 1.8 on, with no upper limit, take the
    // last branch.
    if (VersionMenor(version, QStringLiteral("1.4")))
        CompletarAlineacionAntigua(ruta, fecha, propio, lado);
    else if (VersionMenor(version, QStringLiteral("1.6")))
        CompletarAlineacionRoles(ruta, fecha, propio, lado);
    else if (VersionMenor(version, QStringLiteral("1.8")))
        CompletarAlineacion16(ruta, idEquipo, fecha, minuto, propio, lado);
    else
        CompletarAlineacion18(ruta, idEquipo, fecha, minuto, propio, lado);
    // The readers catch their own errors and return nothing, so the absence of any named box is
    // how a failed read shows up here.
    lado.Ilegible = !AlgunJugador(lado);
    if (lado.Ilegible)
        lado.Archivo = ruta;
}

void CompletarPartido(const QString& carpeta, const QString& idPartido, const QString& minuto,
                      const QString& idPropio, bool cambiandoMinuto, TAlineacionPartido& partido)
{
    // Clearing comes before the checks, so a rejected folder or id leaves an empty record and not
    // the previous match.
    partido.Limpiar(cambiandoMinuto);
    if (!EsCarpetaPartidosValida(carpeta) || !EsIdNumerico(idPartido))
        return;
    const QString base = CarpetaPrograma + Ruta::Xml + carpeta + QLatin1String("/Matches/");
    QString idLocal;
    QString idVisitante;
    QString fecha;
    try {
        XmlDocument documento;
        documento.LoadFromFile(base + QLatin1String("Details/") + idPartido + QLatin1String(".xml"));
        const XmlNode partidoXml = documento.DocumentElement().Child(QStringLiteral("Match"));
        idLocal = partidoXml.Child(QStringLiteral("HomeTeam")).Child(QStringLiteral("HomeTeamID")).Text();
        idVisitante = partidoXml.Child(QStringLiteral("AwayTeam")).Child(QStringLiteral("AwayTeamID")).Text();
        // The form lookups compare this text for equality with column 2 of the output table, so
        // its length of ten characters has to match what is stored there.
        fecha = Hijo(partidoXml, "MatchDate").left(10);
        partido.EtiquetaPartido = QLatin1String("MatchID: ") + Hijo(partidoXml, "MatchID");
    } catch (const std::exception&) {
        // What was read before the failure stays.
    }
    const QString carpetaLineup = base + QLatin1String("Lineup/");
    // Both sides feed the same minute list, so a tab appears for a change by either team. If the
    // details could not be read the ids are empty and nothing more is loaded.
    if (EsIdNumerico(idLocal))
        CompletarSustituciones(RutaLineup(carpetaLineup, idPartido, idLocal), partido.Minutos);
    if (EsIdNumerico(idVisitante))
        CompletarSustituciones(RutaLineup(carpetaLineup, idPartido, idVisitante), partido.Minutos);
    if (!idLocal.isEmpty())
        CompletarAlineacion(carpetaLineup, idPartido, idLocal, fecha, minuto, idPropio, partido.Local);
    if (!idVisitante.isEmpty())
        CompletarAlineacion(carpetaLineup, idPartido, idVisitante, fecha, minuto, idPropio, partido.Visitante);
}
