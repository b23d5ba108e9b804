// The Youth tab's player lists: current players, their limits, former
// players, and the best rating per position.

#include "UAcademia.h"

#include "youth/ColumnasAcademia.h"
#include "youth/OrdenAcademia.h"
#include "youth/PosicionesJuveniles.h"

#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "gui/GridView.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <exception>

namespace {

// Columns of the player lists.
namespace Lista {
// These indexes are shared by several lists, but columns from 16 up change meaning. In the current
// players' list, 18 onwards holds ratings per position. In the limits list, it holds groups of
// four columns per skill. In the former players' list, 16 to 25 come from the youth squad table.
// Those other uses are written as literal numbers in the loaders, so a change here has to be
// carried over there.
inline constexpr int Numero = 0;
inline constexpr int Nombre = 1;
inline constexpr int Pais = 2;
inline constexpr int Id = 4;
inline constexpr int Cumpleanos = 5;
inline constexpr int Edad = 6;
inline constexpr int Especialidad = 7;
inline constexpr int Nacimiento = 9;
inline constexpr int Llegada = 10;
inline constexpr int UltimaPosicion = 11;
inline constexpr int UltimasEstrellas = 12;
inline constexpr int MejorPosicion = 13;
inline constexpr int MejoresEstrellas = 14;
inline constexpr int Partidos = 15;
inline constexpr int Forma = 16;
inline constexpr int PrimeraPosicion = 18;
} // namespace Lista

// The skills' elements in the order of the limits groups.
constexpr const char* kHabilidades[TFAcademia::NumeroHabilidades][2] = {
    {"KeeperSkill", "KeeperSkillMax"},       {"DefenderSkill", "DefenderSkillMax"},
    {"PlaymakerSkill", "PlaymakerSkillMax"}, {"WingerSkill", "WingerSkillMax"},
    {"ScorerSkill", "ScorerSkillMax"},       {"PassingSkill", "PassingSkillMax"},
    {"SetPiecesSkill", "SetPiecesSkillMax"},
};

// Shown in place of a skill level when the document gives no text for it but marks it as one that
// may be unlocked.
const QString kDesbloquear = QString(24, QLatin1Char(' ')) + QStringLiteral("UNLOCK");

// Leaves the header row 0 alone and ends with one blank row, row 1. The loaders rely on that: they
// write into the last row and then add a new one.
void VaciarLista(TIxoStringGrid& grid)
{
    // The cells are emptied before the shrink because row 1 survives it and would otherwise keep
    // the text of the previous first player.
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, fila, QString());
    grid.SetRowCount(2);
}

// Age "years;ddd" from a birth date; empty when the date is no date.
QString Edad(const QString& nacimiento)
{
    return EsFechaValida(nacimiento) ? EdadDesdeFecha(nacimiento) : QString();
}

// The columns 0 to 10 and 16 a stored player fills in every list.
void FilaJugador(const TIxoStringGrid& tabla, int origen, TIxoStringGrid& grid, int fila)
{
    const auto celda = [&](int col) { return tabla.Cells(col, origen); };
    QString numero = celda(ColAcademia::Numero);
    // One-digit numbers get a leading zero, so "7" becomes "07". An empty number has size 0 and
    // stays empty.
    if (numero.size() == 1)
        numero.prepend(QLatin1Char('0'));
    grid.SetCells(Lista::Numero, fila, numero);
    grid.SetCells(Lista::Nombre, fila, celda(ColAcademia::Nombre));
    grid.SetCells(Lista::Pais, fila, celda(ColAcademia::Pais));
    grid.SetCells(Lista::Id, fila, celda(ColAcademia::Id));
    grid.SetCells(Lista::Cumpleanos, fila, celda(ColAcademia::Cumpleanos));
    grid.SetCells(Lista::Especialidad, fila, celda(ColAcademia::Especialidad));
    grid.SetCells(Lista::Nacimiento, fila, celda(ColAcademia::Nacimiento));
    grid.SetCells(Lista::Llegada, fila, celda(ColAcademia::Llegada));
    grid.SetCells(Lista::Forma, fila, celda(ColAcademia::Forma));
    // The age is worked out from the birth date on every load and is not copied from the table.
    grid.SetCells(Lista::Edad, fila, Edad(celda(ColAcademia::Nacimiento)));
}

// Columns 11 to 15: the latest match's position and stars, the best
// match's, and the number of matches.
void ResumenRendimiento(const TIxoStringGrid& salida, const std::vector<int>& filas, TIxoStringGrid& grid, int fila)
{
    // -1 means that no row has been taken yet. Both indexes are set by the first row, so after the
    // loop they are either both valid or both -1.
    int ultima = -1;
    int mejor = -1;
    double estrellas = 0;
    for (int f : filas) {
        // Dates are compared as text, so the latest one is found only if the stored format sorts
        // by year, month and day. With equal dates the earlier row in the list is kept.
        if (ultima < 0 || salida.Cells(ColRendimiento::Fecha, f) > salida.Cells(ColRendimiento::Fecha, ultima))
            ultima = f;
        const double e = DecimalDeTexto(ComprobarDecimal(salida.Cells(ColRendimiento::Estrellas, f)), 0.0);
        // The first row is taken whatever its rating, so a player with nothing but zeros still
        // gets a best match. Ties keep the earlier row: with 4.5, 6 and 6 the second row wins.
        if (mejor < 0 || e > estrellas) {
            mejor = f;
            estrellas = e;
        }
    }
    const auto posicion = [&](int f) {
        return NombrePosicionComportamiento(salida.Cells(ColRendimiento::Rol, f), salida.Cells(ColRendimiento::Comportamiento, f));
    };
    // Without matches the position and star columns are not written, while the count below is
    // still set to 0.
    if (ultima >= 0) {
        grid.SetCells(Lista::UltimaPosicion, fila, posicion(ultima));
        grid.SetCells(Lista::UltimasEstrellas, fila, salida.Cells(ColRendimiento::Estrellas, ultima));
        grid.SetCells(Lista::MejorPosicion, fila, posicion(mejor));
        grid.SetCells(Lista::MejoresEstrellas, fila, salida.Cells(ColRendimiento::Estrellas, mejor));
    }
    grid.SetCells(Lista::Partidos, fila, RellenarEspacios(QString::number(filas.size()), 8));
}

// Reads a stored setting as the ini's Boolean texts do: "0" false, any
// other whole number true, "True" or "False" in any case; false in ok
// for anything else.
bool Booleano(const QString& texto, bool& ok)
{
    ok = true;
    int n = 0;
    // Numbers are tried first, so the "-1" that GuardarColumnasJuvenilesPosiciones writes for a
    // ticked box reads as true.
    if (TextoAEntero(texto, n))
        return n != 0;
    if (texto.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (texto.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    ok = false;
    return false;
}

} // namespace

// Fills whichever grid the caller passes, since the current players' page and the limits page
// share the same basic list. An exception ends the filling but not the method, so the detail
// fields below are still cleared.
void TFAcademia::CargarTablaJugadores(TIxoStringGrid& grid)
{
    try {
        VaciarLista(grid);
        if (!FTablas)
            return;
        const TIxoStringGrid& tabla = FTablas->IxoStringGridAcademiaJugadores;
        const TIxoStringGrid& salida = FTablas->IxoStringGridAcademiaRendimiento;
        for (int r = 0; r < tabla.RowCount(); ++r) {
            const QString& id = tabla.Cells(ColAcademia::Id, r);
            // Rows without an id are skipped, which covers blank ones. A "1" in Antiguo marks a
            // former player, and CargarTablaExJugadores picks exactly those, so a player with an
            // id appears in one list or the other.
            if (id.isEmpty() || tabla.Cells(ColAcademia::Antiguo, r) == QLatin1String("1"))
                continue;
            // The last row is the blank one to fill. Starting from two rows, the first player goes
            // into row 1 and the count grows to 3, which leaves row 2 blank for the next.
            const int fila = grid.RowCount() - 1;
            FilaJugador(tabla, r, grid, fila);
            ResumenRendimiento(salida, indiceRendimiento_.Filas(id), grid, fila);
            grid.SetRowCount(fila + 2);
        }
        // Sorting moves the rows, so table row numbers no longer match grid rows. Later steps find
        // a player again by the id in the grid.
        grid.SortByColumn(Lista::Edad, true);
    } catch (const std::exception&) {
        // The list stays as far as it got.
    }
    // The selected row may now hold another player, so the fields that describe a single player
    // are emptied. BorrarLimite also wipes the limits form, which matters to
    // BitBtnLimActualizarClick.
    BorrarDatosPersonales();
    BorrarComentarios();
    BorrarRendimiento();
    BorrarLimite();
}

// The list has to be loaded first, because the total, the average age and the position columns are
// all worked out from the rows and ids in the grid.
void TFAcademia::CargarJugadores()
{
    TIxoStringGrid& grid = IxoStringGridAcademiaJugadores->Grid();
    CargarTablaJugadores(grid);
    int n = 0;
    qint64 dias = 0;
    for (int fila = 1; fila < grid.RowCount(); ++fila) {
        // The blank last row has no id and must not count as a player.
        if (grid.Cells(Lista::Id, fila).isEmpty())
            continue;
        ++n;
        const QString edad = grid.Cells(Lista::Edad, fila);
        const qsizetype punto = edad.indexOf(QLatin1Char(';'));
        // Ages are turned into days with 112 days to a year, so "15;050" gives 15 * 112 + 50 =
        // 1730. An empty age has no semicolon and adds nothing.
        if (punto > 0)
            dias += qint64(EnteroDeTexto(edad.left(punto), 0)) * 112 + EnteroDeTexto(edad.mid(punto + 1), 0);
    }
    LabelTotalJugadores->setText(QString::number(n));
    // Guards the division when the list is empty.
    if (n > 0) {
        // The average goes back to years and days. For "15;050" and "16;008" the sum is 1730 +
        // 1800 = 3530, the average 1765, and the label shows "15;085".
        const qint64 media = dias / n;
        LabelMediaEdad->setText(QString::number(media / 112) + QLatin1Char(';') + RellenarCeros(QString::number(media % 112), 3));
    }
    CargarTablaPosiciones();
    CargarPosicionesProximoPartido();
}

// --- limits

void TFAcademia::CargarLimiteComboSituacion(QComboBox* combo)
{
    // Each entry gives the section, the key and the default text for TextoIdioma. The limits table
    // stores combo positions, not texts, so reordering these entries would change the meaning of
    // situations already saved.
    static const char* const kSituaciones[][3] = {
        {"Youth", "Situation1", "Limit"},     {"Youth", "Situation2", "Near of limit"}, {"Youth", "Situation3", "Can improve"},
        {"Youth", "Situation4", "Need much"}, {"Youth", "Situation5", "Test"},          {"Youth", "Situation6", "Rejected"},
    };
    combo->clear();
    // The blank entry takes position 0, so the six situations sit at positions 1 to 6.
    combo->addItem(QString());
    for (const auto& s : kSituaciones)
        combo->addItem(TextoIdioma(QLatin1String(s[0]), QLatin1String(s[1]), QLatin1String(s[2])));
    combo->setCurrentIndex(0);
    combo->setEditText(QString());
}

// Builds the limits page in three steps: the player rows, the levels from the downloaded document,
// and the situations from the user's own table. The rows must come first because both later steps
// look players up by the ids in the grid. The document step catches its own exceptions, so the
// situations are still filled when it fails.
void TFAcademia::CargarLimites()
{
    try {
        TIxoStringGrid& grid = IxoStringGridAcademiaLimites->Grid();
        CargarTablaJugadores(grid);
        CargarFicheroJugadoresJuvenilesLimites();
        const TIxoStringGrid& limites = IxoStringGridAcademiaLimiteDetalle;
        for (int fila = 1; fila < grid.RowCount(); ++fila) {
            const QString& id = grid.Cells(Lista::Id, fila);
            if (id.isEmpty())
                continue;
            for (int r = 0; r < limites.RowCount(); ++r) {
                if (limites.Cells(ColLimites::Id, r) != id)
                    continue;
                // Each skill owns four grid columns from 18 + 4 * h, and the situation goes in the
                // first. The skill at index 1 has its situation in column 22 and its two levels in
                // 24 and 25.
                for (int h = 0; h < NumeroHabilidades; ++h)
                    grid.SetCells(18 + 4 * h, fila, limites.Cells(ColLimites::Primera(h) + 2, r));
                // Only the first row with this id is used.
                break;
            }
            // Columns 18 to 45 are the seven groups of four. A combo with nothing chosen is saved
            // as "-1", which is shown here as a blank.
            for (int c = 18; c < 46; ++c)
                if (grid.Cells(c, fila) == QLatin1String("-1"))
                    grid.SetCells(c, fila, QString());
        }
        IxoStringGridAcademiaLimites->Invalidar();
    } catch (const std::exception&) {
    }
}

// Adds the current and maximum skill levels to rows that are already in the limits grid. Players
// in the document that are not in the grid are ignored, so this must run after
// CargarTablaJugadores.
void TFAcademia::CargarFicheroJugadoresJuvenilesLimites()
{
    const QString juveniles = IdJuveniles();
    // Without a youth team id there is no path to build, and the level columns stay as they are.
    if (juveniles.isEmpty())
        return;
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + Ruta::Xml + juveniles + Ruta::PlayersYouth);
        const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("PlayerList"));
        TIxoStringGrid& grid = IxoStringGridAcademiaLimites->Grid();
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const XmlNode jugador = lista.Child(i);
            const QString id = jugador.Child(QStringLiteral("YouthPlayerID")).Text();
            if (id.isEmpty())
                continue;
            // The upper bound leaves out the last row of the grid.
            for (int fila = 1; fila < grid.RowCount() - 1; ++fila) {
                if (grid.Cells(Lista::Id, fila) != id)
                    continue;
                const XmlNode habilidades = jugador.Child(QStringLiteral("PlayerSkills"));
                for (int h = 0; h < NumeroHabilidades; ++h) {
                    for (int k = 0; k < 2; ++k) {
                        const XmlNode nodo = habilidades.Child(QLatin1String(kHabilidades[h][k]));
                        QString texto = nodo.Text();
                        // An element with text keeps that text. The unlock mark is used only when
                        // the text is empty and the attribute says true, in upper or lower case.
                        if (texto.isEmpty() && nodo.Attribute(QStringLiteral("MayUnlock")).toUpper() == QLatin1String("TRUE"))
                            texto = kDesbloquear;
                        // Offset 2 of the skill's group is the current level and offset 3 the
                        // maximum. The last skill, at index 6, uses columns 44 and 45, which is
                        // why the cleaning loop in CargarLimites stops before 46.
                        grid.SetCells(20 + 4 * h + k, fila, texto);
                    }
                }
            }
        }
    } catch (const std::exception&) {
        // No document: the level columns stay empty.
    }
}

// Copies a player's stored limits into the combos of the form. When the id has no row in the
// limits table the combos are left untouched, so a caller that wants them blank has to call
// BorrarLimite first.
void TFAcademia::CargarDetallesLimite(const QString& id)
{
    if (id.isEmpty())
        return;
    const TIxoStringGrid& limites = IxoStringGridAcademiaLimiteDetalle;
    for (int r = 0; r < limites.RowCount(); ++r) {
        if (limites.Cells(ColLimites::Id, r) != id)
            continue;
        const auto elegir = [&](QComboBox* combo, int col) {
            // The stored value is a position in the combo. Anything out of range, including the -1
            // saved for an empty choice, ends as no selection and no text.
            const int indice = EnteroDeTexto(limites.Cells(col, r), 0);
            if (indice >= 0 && indice < combo->count()) {
                combo->setCurrentIndex(indice);
            } else {
                combo->setCurrentIndex(-1);
                combo->setEditText(QString());
            }
        };
        for (int h = 0; h < NumeroHabilidades; ++h) {
            // Within a skill's group the table keeps the current level first, then the maximum,
            // then the situation. BitBtnLimActualizarClick writes the same order, so the two must
            // change together.
            const int c = ColLimites::Primera(h);
            elegir(ComboBoxLimSit[size_t(h)], c + 2);
            elegir(ComboBoxLimAct[size_t(h)], c);
            elegir(ComboBoxLimMax[size_t(h)], c + 1);
        }
        return;
    }
}

// Saves the form for the player whose id is in EditLimitePlayerID, replacing that player's row or
// adding one. An empty id, as BorrarLimite leaves it, makes the click do nothing.
void TFAcademia::BitBtnLimActualizarClick()
{
    const QString id = EditLimitePlayerID->text();
    if (id.isEmpty())
        return;
    try {
        TIxoStringGrid& limites = IxoStringGridAcademiaLimiteDetalle;
        // The search starts from the last row as its default, so an id that is not found is
        // written there.
        int fila = limites.RowCount() - 1;
        for (int r = 0; r < limites.RowCount(); ++r)
            if (limites.Cells(ColLimites::Id, r) == id) {
                fila = r;
                break;
            }
        // When the last row is used, another is added so that the table keeps a spare row at the
        // end for the next new player.
        if (fila == limites.RowCount() - 1)
            limites.SetRowCount(limites.RowCount() + 1);
        limites.SetCells(ColLimites::Id, fila, id);
        for (int h = 0; h < NumeroHabilidades; ++h) {
            const int c = ColLimites::Primera(h);
            // Positions are saved instead of texts, with -1 for a combo where nothing is chosen.
            limites.SetCells(c, fila, QString::number(ComboBoxLimAct[size_t(h)]->currentIndex()));
            limites.SetCells(c + 1, fila, QString::number(ComboBoxLimMax[size_t(h)]->currentIndex()));
            limites.SetCells(c + 2, fila, QString::number(ComboBoxLimSit[size_t(h)]->currentIndex()));
        }
        TFTablas::SalvarTabla(limites, CarpetaPrograma + Ruta::AcademyLimits);
        // The reload must stay last. It goes through BorrarLimite, which empties the same combos
        // that the loop above has just read.
        CargarLimites();
    } catch (const std::exception&) {
    }
}

void TFAcademia::BorrarLimite()
{
    EditLimiteNombre->clear();
    EditLimitePlayerID->clear();
    for (int h = 0; h < NumeroHabilidades; ++h)
        for (QComboBox* combo : {ComboBoxLimAct[size_t(h)], ComboBoxLimMax[size_t(h)], ComboBoxLimSit[size_t(h)]}) {
            // -1 selects nothing, unlike 0, which is a real entry of the combo.
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
        }
}

// --- former players

void TFAcademia::CargarTablaExJugadores()
{
    try {
        TIxoStringGrid& grid = IxoStringGridAcademiaExJugadores->Grid();
        VaciarLista(grid);
        if (!FTablas)
            return;
        const TIxoStringGrid& tabla = FTablas->IxoStringGridAcademiaJugadores;
        const TIxoStringGrid& salida = FTablas->IxoStringGridAcademiaRendimiento;
        // The youth squad table is read once for every former player.
        TIxoStringGrid canteranos(23, 1, 0, 0);
        canteranos.Encryption = false;
        // The squad table is loaded only when the first former player turns up, so its file is not
        // read if there are none.
        bool conCanteranos = false;
        for (int r = 0; r < tabla.RowCount(); ++r) {
            const QString& id = tabla.Cells(ColAcademia::Id, r);
            if (id.isEmpty() || tabla.Cells(ColAcademia::Antiguo, r) != QLatin1String("1"))
                continue;
            if (!conCanteranos) {
                conCanteranos = true;
                TFTablas::CargarTabla(canteranos, CarpetaPrograma + Ruta::YouthSquad);
            }
            const int fila = grid.RowCount() - 1;
            FilaJugador(tabla, r, grid, fila);
            // FilaJugador has just written this column, but in this list column 16 belongs to the
            // squad data below. It stays blank when no squad row matches.
            grid.SetCells(Lista::Forma, fila, QString());
            ResumenRendimiento(salida, indiceRendimiento_.Filas(id), grid, fila);
            const QString& nombre = tabla.Cells(ColAcademia::Nombre, r);
            for (int s = 1; s < canteranos.RowCount(); ++s) {
                // Squad rows are matched by name, not by id, and the first match wins. A name
                // written differently in the two tables leaves the squad columns unfilled.
                if (canteranos.Cells(1, s) != nombre)
                    continue;
                // Squad columns 12 to 19 go to grid columns 16 to 23, and squad columns 5 and 6
                // follow in 24 and 25.
                for (int k = 0; k < 8; ++k)
                    grid.SetCells(16 + k, fila, canteranos.Cells(12 + k, s));
                grid.SetCells(24, fila, canteranos.Cells(5, s));
                grid.SetCells(25, fila, canteranos.Cells(6, s));
                break;
            }
            grid.SetRowCount(fila + 2);
        }
        OrdenarPorPlayerID(grid, Lista::Id, OrdenAscendenteAcademia);
    } catch (const std::exception&) {
    }
    BorrarDatosPersonales();
    BorrarComentarios();
    BorrarRendimiento();
    BorrarLimite();
}

// --- best rating per position

void TFAcademia::CargarTablaPosiciones()
{
    // Works on the rows already in the players' grid, so it can be run again without reloading the
    // list.
    TIxoStringGrid& grid = IxoStringGridAcademiaJugadores->Grid();
    try {
        // The position columns are emptied in all rows first, so that no old rating remains on a
        // row that gets no new one.
        for (int fila = 1; fila < grid.RowCount(); ++fila)
            for (int p = 0; p < NumeroPosicionesJuveniles; ++p)
                grid.SetCells(Lista::PrimeraPosicion + p, fila, QString());
        if (FTablas) {
            const TIxoStringGrid& salida = FTablas->IxoStringGridAcademiaRendimiento;
            for (int fila = 1; fila < grid.RowCount(); ++fila) {
                const QString& id = grid.Cells(Lista::Id, fila);
                if (id.isEmpty())
                    continue;
                // The result is indexed by position. The same index p picks the column 18 + p here
                // and the check box in MostrarColumnasJuvenilesPosiciones, so all three must keep
                // one order.
                const auto celdas = MejoresEstrellasJuvenil(salida, indiceRendimiento_.Filas(id));
                for (int p = 0; p < NumeroPosicionesJuveniles; ++p)
                    grid.SetCells(Lista::PrimeraPosicion + p, fila, celdas[size_t(p)]);
            }
        }
    } catch (const std::exception&) {
    }
    // Runs after an exception too, so the column widths still follow the check boxes.
    MostrarColumnasJuvenilesPosiciones();
}

// Unticked positions are hidden by a width of 0. Their ratings stay in the grid, so ticking a box
// shows them without a reload.
void TFAcademia::MostrarColumnasJuvenilesPosiciones()
{
    for (int p = 0; p < NumeroPosicionesJuveniles; ++p)
        IxoStringGridAcademiaJugadores->SetColWidths(Lista::PrimeraPosicion + p,
                                                     CheckBoxPosiciones[size_t(p)]->isChecked() ? 30 : 0);
}

void TFAcademia::CargarColumnasJuvenilesPosiciones()
{
    // While this flag is set, GuardarColumnasJuvenilesPosiciones returns at once. A handler set
    // off by setChecked therefore cannot write a half-loaded set of boxes back to the settings.
    CargandoAjustesAcademia = true;
    for (int p = 0; p < NumeroPosicionesJuveniles && IniPrograma; ++p) {
        bool ok = false;
        // Keys count from 1, so position 0 is read from "CheckBox1". A missing key gives "0", an
        // unticked box.
        const bool marcada = Booleano(IniPrograma->ReadString(QStringLiteral("JuvenilesPosiciones"),
                                                              QStringLiteral("CheckBox") + QString::number(p + 1),
                                                              QStringLiteral("0")),
                                      ok);
        // An unreadable value ends the loading. The boxes before it keep what was read, and the
        // later ones keep their present state.
        if (!ok)
            break;
        CheckBoxPosiciones[size_t(p)]->setChecked(marcada);
    }
    CargandoAjustesAcademia = false;
    MostrarColumnasJuvenilesPosiciones();
}

void TFAcademia::GuardarColumnasJuvenilesPosiciones()
{
    if (CargandoAjustesAcademia || !IniPrograma)
        return;
    // Writes the whole set each time, so the caller need not know which box changed. Booleano
    // reads "-1" back as true.
    for (int p = 0; p < NumeroPosicionesJuveniles; ++p)
        IniPrograma->WriteString(QStringLiteral("JuvenilesPosiciones"), QStringLiteral("CheckBox") + QString::number(p + 1),
                                 CheckBoxPosiciones[size_t(p)]->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    // UpdateFile is called only when a real team id is set. With an empty id or "0" the values are
    // just handed to the settings object.
    if (!IdEquipo.isEmpty() && IdEquipo != QLatin1String("0"))
        IniPrograma->UpdateFile();
}

void TFAcademia::CheckBox20Click()
{
    GuardarColumnasJuvenilesPosiciones();
    MostrarColumnasJuvenilesPosiciones();
}
