// The history sheet's statistics page: a season chooser, the match-type
// group, the players' season table and the four record holders. The
// computation lives in EstadisticasTemporada.

#include "squad/UEquipo.h"

#include "history/EstadisticasTemporada.h"
#include "history/GraficosHistorial.h"
#include "history/UEquipoHistoria.h"
#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/FileNames.h"
#include "foundation/UTablas.h"
#include "matches/UPartidos.h"
#include "gui/Imagenes.h"
#include "foundation/Ajustes.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QTabWidget>

namespace {

// These colours carry blue in the high byte and red in the low one, the reverse of the usual RGB
// notation: 0x00FFFF is yellow here and 0xFFFF00 is aqua.
constexpr quint32 kDinero = 0xC0DCC0;
constexpr quint32 kCrema = 0xF0FBFF;
constexpr quint32 kAmarillo = 0x00FFFF;
constexpr quint32 kAgua = 0xFFFF00;

// What a record label shows while nobody holds the record.
const QString kSinRecord = QStringLiteral("-----");

// This text is also the mark for the all-seasons choice: CompletarHistoricoEstadisticas compares
// the chosen season with it. The chooser's first item must therefore hold exactly what this
// returns in the current language.
QString TextoTodas()
{
    return TextoHistorial("General", "LabelAll", "All");
}

// The hourglass for the length of a computation.
struct CursorEspera {
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. Tying the pair
    // to an object's lifetime keeps them balanced even when the computation throws.
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Lays out the page and connects its events. Seasons, headings and figures come later, from
// LeerIdiomaEstadisticas and from the first visit to the tab.
void TFEquipo::CrearPaginaEstadisticas()
{
    QWidget* hoja = TabSheetHistoricoSubEstadisticas;
    auto* caja = CajaDe(hoja);
    auto* arriba = new QHBoxLayout;
    auto* eleccion = new QVBoxLayout;
    LabelTemporadaEstadisticas = EtiquetaPlana(hoja, QString());
    ComboBoxHistoricoEstadisticas = new QComboBox(hoja);
    ComboBoxHistoricoEstadisticas->setMinimumContentsLength(8);
    eleccion->addWidget(LabelTemporadaEstadisticas);
    eleccion->addWidget(ComboBoxHistoricoEstadisticas);
    Label161 = EtiquetaPlana(hoja, QString());
    Label162 = EtiquetaPlana(hoja, QString());
    Label161->hide();
    Label162->hide();
    eleccion->addWidget(Label161);
    eleccion->addWidget(Label162);
    eleccion->addStretch(1);
    arriba->addLayout(eleccion);
    RadioGroupHistoricoEstadisticas = new TGrupoRadio(hoja);
    arriba->addWidget(RadioGroupHistoricoEstadisticas);
    auto* records = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        TitulosEstadisticas[size_t(i)] = EtiquetaPlana(hoja, QString());
        ValoresEstadisticas[size_t(i)] = EtiquetaPlana(hoja, kSinRecord);
        NombresEstadisticas[size_t(i)] = EtiquetaPlana(hoja, kSinRecord);
        ValoresEstadisticas[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont negrita = ValoresEstadisticas[size_t(i)]->font();
        negrita.setBold(true);
        ValoresEstadisticas[size_t(i)]->setFont(negrita);
        // The four records fill two rows and two blocks of three columns: title, value, name.
        // Record 1 lands in row 1, columns 0 to 2, and record 2 in row 0, columns 3 to 5.
        records->addWidget(TitulosEstadisticas[size_t(i)], i % 2, (i / 2) * 3);
        records->addWidget(ValoresEstadisticas[size_t(i)], i % 2, (i / 2) * 3 + 1);
        records->addWidget(NombresEstadisticas[size_t(i)], i % 2, (i / 2) * 3 + 2);
    }
    // Column 2 holds the names of the first two records; a minimum width keeps the second block
    // from shifting with short names.
    records->setColumnMinimumWidth(2, 160);
    arriba->addLayout(records);
    arriba->addStretch(1);
    caja->addLayout(arriba);
    AvisoEstadisticasIlegibles = AvisoPagina(hoja);
    caja->addWidget(AvisoEstadisticasIlegibles);

    IxoStringGridHistoricoEstadisticas = TablaHistorial(ColEstadisticas::Columnas, 1, hoja);
    IxoStringGridHistoricoEstadisticas->Grid().BlanksDown = true;
    AnchosColumnas(IxoStringGridHistoricoEstadisticas,
                   {{0, 140}, {1, 70}, {2, 50}, {3, 60}, {4, 80}, {5, 40}, {6, 70}, {7, 60}, {8, 45}, {9, 75},
                    {10, 80}, {11, 50}, {12, 85}, {13, 40}, {14, 75}, {15, 70}, {16, 110}, {17, 70}, {18, 70},
                    {19, 60}, {20, 60}});
    caja->addWidget(IxoStringGridHistoricoEstadisticas, 1);

    IxoStringGridHistoricoEstadisticas->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        IxoStringGridHistoricoEstadisticasMouseUp(IxoStringGridHistoricoEstadisticas, x, y);
    };
    // The draw handler colours the current row differently, so a change of row affects two rows
    // and the table is repainted.
    IxoStringGridHistoricoEstadisticas->OnClick = [this] { IxoStringGridHistoricoEstadisticas->Invalidar(); };
    IxoStringGridHistoricoEstadisticas->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                            QStyle::State) {
        IxoStringGridHistoricoEstadisticasDrawCell(canvas, col, row, rect);
    };
    // The activated signal comes only from a choice made by the user. Filling the chooser from
    // code does not emit it, so CompletarHistoricoEstadisticasCombo can set the index without
    // starting a computation.
    connect(ComboBoxHistoricoEstadisticas, &QComboBox::activated, this,
            [this] { EjecutarManejador([this] { ComboBoxHistoricoEstadisticasChange(); }); });
    RadioGroupHistoricoEstadisticas->OnClick = [this] {
        EjecutarManejador([this] { ComboBoxHistoricoEstadisticasChange(); });
    };
    connect(PageControlHistoricoSub, &QTabWidget::currentChanged, this,
            [this] { EjecutarManejador([this] { PageControlHistoricoSubChange(); }); });
}

void TFEquipo::LeerIdiomaEstadisticas()
{
    LabelTemporadaEstadisticas->setText(TextoHistorial("General", "LabelSeason", "Season") + QLatin1Char(':'));
    Label161->setText(TextoHistorial("Team", "LabelLoading", "Please, wait. Loading..."));
    RadioGroupHistoricoEstadisticas->SetCaption(TextoHistorial("General", "MatchType", "Match type"));
    // The selection is read before the items are replaced and restored afterwards. An index below
    // 0, meaning nothing chosen yet, becomes 0, the entry for all matches.
    const int elegido = RadioGroupHistoricoEstadisticas->ItemIndex();
    const bool cargando = CargandoDatos;
    // While this flag is set, ComboBoxHistoricoEstadisticasChange returns at once, so changing the
    // radio items does not recompute the table. The earlier value is put back instead of false
    // because a load may already be in progress around this call.
    CargandoDatos = true;
    RadioGroupHistoricoEstadisticas->SetItems({TextoTodas(), TextoHistorial("General", "LabelOfficial", "Official"),
                                               TextoHistorial("General", "LabelFriendly", "Friendly")});
    RadioGroupHistoricoEstadisticas->SetItemIndex(elegido < 0 ? 0 : elegido);
    CargandoDatos = cargando;
    const QString titulos[] = {TextoHistorial("Events", "Goals", "Goals"),
                               TextoHistorial("General", "Minutes", "Minutes"),
                               TextoHistorial("Matches", "LabelCards", "Cards"),
                               TextoHistorial("Matches", "LabelInjuries", "Injuries")};
    for (size_t i = 0; i < 4; ++i)
        TitulosEstadisticas[i]->setText(QStringLiteral("+ ") + titulos[i] + QLatin1Char(':'));

    const QString ocasiones = TextoHistorial("Matches", "LabelChances", "Chances");
    const QString clima = TextoHistorial("Matches", "StringGridDetails64", "Weather");
    // The headings are listed in column order, and the drawing code and widths rely on the same
    // positions. The empty one has no text because a heading can carry an image, which the draw
    // handler paints in the Estrellas column.
    const QString cabeceras[ColEstadisticas::Columnas] = {
        TextoHistorial("General", "LabelName", "Name"),
        TextoHistorial("General", "LabelPlayerID", "PlayerID"),
        TextoHistorial("Team", "StringGridL2", "Matches"),
        TextoHistorial("General", "Minutes", "Minutes"),
        TextoHistorial("Team", "StringGrid28", "Purchase price"),
        QString(),
        TextoHistorial("General", "LabelBestPosition", "Best position"),
        ocasiones,
        TextoHistorial("Events", "Goals", "Goals"),
        TextoHistorial("Events", "BestPlayer", "Best player"),
        TextoHistorial("Events", "WorstPlayer", "Worst player"),
        TextoHistorial("Events", "Yellow", "Yellow"),
        TextoHistorial("Events", "Yellow2", "Second yellow"),
        TextoHistorial("Events", "Red", "Red"),
        TextoHistorial("Events", "Substitution", "Substitution"),
        TextoHistorial("Events", "StillPlaying", "Still playing"),
        TextoHistorial("Events", "AppearsAsSubstitute", "Appears as substitute"),
        QStringLiteral("+ ") + ocasiones,
        QStringLiteral("- ") + ocasiones,
        QStringLiteral("+ ") + clima,
        QStringLiteral("- ") + clima,
    };
    TIxoStringGrid& tabla = IxoStringGridHistoricoEstadisticas->Grid();
    for (int col = 0; col < ColEstadisticas::Columnas; ++col)
        tabla.SetCells(col, 0, cabeceras[col]);
    // A chooser filled in another language loses its all-seasons item's
    // meaning: it is filled again on the next visit.
    if (ComboBoxHistoricoEstadisticas->count() > 0 && ComboBoxHistoricoEstadisticas->itemText(0) != TextoTodas())
        ComboBoxHistoricoEstadisticas->setItemText(0, TextoTodas());
}

void TFEquipo::PageControlHistoricoSubChange()
{
    // A selected season means the page was already filled, so switching tabs does not repeat the
    // work. When no match is stored the index stays at -1, and the next visit looks again.
    if (PageControlHistoricoSub->currentWidget() != TabSheetHistoricoSubEstadisticas
        || ComboBoxHistoricoEstadisticas->currentIndex() >= 0)
        return;
    try {
        CompletarHistoricoEstadisticasCombo(ComboBoxHistoricoEstadisticas);
        // With nothing selected an empty season is passed on, so the table and the records are
        // still refreshed.
        CompletarHistoricoEstadisticas(ComboBoxHistoricoEstadisticas->currentIndex() >= 0
                                           ? ComboBoxHistoricoEstadisticas->currentText()
                                           : QString());
    } catch (...) {
    }
}

void TFEquipo::CompletarHistoricoEstadisticasCombo(QComboBox* combo)
{
    // Resetting the match type may fire the group's click handler; the flag holds back the
    // computation, which the caller starts once the chooser is complete.
    CargandoDatos = true;
    RadioGroupHistoricoEstadisticas->SetItemIndex(0);
    CargandoDatos = false;
    combo->clear();
    combo->addItem(TextoTodas());
    TIxoStringGrid partidos(ColPartidos::Columnas, 2, 0, 1);
    partidos.Encryption = false;
    TFTablas::CargarTabla(partidos, CarpetaPrograma + QString(Ruta::MyMatches));
    const QStringList temporadas = TemporadasDePartidos(partidos, Ajustes().Pais);
    combo->addItems(temporadas);
    // The newest season, or nothing when no match is stored.
    combo->setCurrentIndex(combo->count() > 1 ? 1 : -1);
}

// Shared by the chooser and the match-type group, since both feed the same computation. It does
// nothing while code is filling the controls.
void TFEquipo::ComboBoxHistoricoEstadisticasChange()
{
    if (CargandoDatos)
        return;
    CompletarHistoricoEstadisticas(ComboBoxHistoricoEstadisticas->currentIndex() >= 0
                                       ? ComboBoxHistoricoEstadisticas->currentText()
                                       : QString());
}

// Recomputes the table for one season or for all, then derives the record holders and the notice
// of unreadable matches from the result. The matches are loaded again on each call, so newly
// stored ones are taken into account.
void TFEquipo::CompletarHistoricoEstadisticas(const QString& temporada)
{
    const CursorEspera espera;
    Label161->show();
    Label162->show();
    // Runs on every way out, including an exception, so the loading labels never remain on screen.
    // Being declared after the cursor object, it is executed before the cursor is restored.
    const auto fin = qScopeGuard([this] {
        Label161->hide();
        Label162->hide();
        IxoStringGridHistoricoEstadisticas->Invalidar();
    });
    TIxoStringGrid partidos(ColPartidos::Columnas, 2, 0, 1);
    partidos.Encryption = false;
    TFTablas::CargarTabla(partidos, CarpetaPrograma + QString(Ruta::MyMatches));
    TFuentesEstadisticas fuentes;
    fuentes.IdEquipo = Ajustes().TeamID;
    fuentes.Pais = Ajustes().Pais;
    // The sources are passed as pointers. This one refers to a local grid, so it is valid only
    // until this function returns and must not be kept by the computation.
    fuentes.Partidos = &partidos;
    fuentes.Jugadores = &IxoStringGridJugadores;
    fuentes.Compras = &IxoStringGridCompras->Grid();
    fuentes.Ventas = &IxoStringGridVentas->Grid();
    static const TIndiceClases sinClases;
    fuentes.Clases = &Ajustes().IndiceEventos();
    // The index is converted directly to TipoEstadisticas, so the order of the radio items must
    // match the order of that type. No selection, -1, counts as 0.
    const int tipo = std::max(0, RadioGroupHistoricoEstadisticas->ItemIndex());
    // isVisible is true only if the parents are visible too. The progress text is repainted at
    // once just in that case, since the computation holds up the event loop and an ordinary update
    // would wait until the end.
    const bool visible = Label162->isVisible();
    CalcularEstadisticasTemporada(fuentes, temporada, temporada == TextoTodas(), TipoEstadisticas(tipo),
                                  IxoStringGridHistoricoEstadisticas->Grid(), [this, visible](const QString& texto) {
                                      Label162->setText(texto);
                                      if (visible)
                                          Label162->repaint();
                                  });
    // The records are read from the finished table, so they follow the same season and match type
    // as the rows on screen.
    const TRecordsEstadisticas records = RecordsEstadisticas(IxoStringGridHistoricoEstadisticas->Grid());
    // The order must match the titles set in LeerIdiomaEstadisticas: goals, minutes, cards,
    // injuries.
    const TRecordEstadisticas* filas[] = {&records.Goles, &records.Minutos, &records.Tarjetas, &records.Lesiones};
    // A record nobody holds in this table shows the empty mark, never the
    // holder of the season or match type shown before.
    for (size_t i = 0; i < 4; ++i) {
        const bool tenido = !filas[i]->Valor.isEmpty();
        ValoresEstadisticas[i]->setText(tenido ? filas[i]->Valor : kSinRecord);
        NombresEstadisticas[i]->setText(tenido ? filas[i]->Nombre : kSinRecord);
    }
    AnadirAvisoPagina(AvisoEstadisticasIlegibles,
                      TextoHistorial("Team", "MessageMatchesNotRead",
                                     "These stored matches could not be read; the statistics leave them out:"),
                      TPartidosGuardados::Instancia().FallosNuevos());
}

void TFEquipo::IxoStringGridHistoricoEstadisticasDrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    const TIxoStringGrid& g = IxoStringGridHistoricoEstadisticas->Grid();
    if (row == 0) {
        if (col == ColEstadisticas::Estrellas)
            Imagenes().ImageListVarios.Draw(canvas, rect.left() + 4, rect.top() + 1, 0);
        return;
    }
    // The last row is the blank one that closes the table and gets no colours. With 12 rows, rows
    // 1 to 10 are painted and row 11 is skipped.
    if (row > g.RowCount() - 2)
        return;
    const QString& texto = g.Cells(col, row);
    // The current row is tested before the columns, so its highlight replaces their colours; its
    // first cell is white.
    if (row == IxoStringGridHistoricoEstadisticas->Row()) {
        PintarCelda(canvas, rect, col == 0 ? 0xFFFFFF : ColorNaranjaClaro, texto);
        return;
    }
    if (col == ColEstadisticas::PrecioCompra)
        PintarCelda(canvas, rect, kDinero, texto);
    else if (col == ColEstadisticas::Ocasiones || col == ColEstadisticas::Goles)
        PintarCelda(canvas, rect, kCrema, texto);
    else if (col >= ColEstadisticas::Amarillas && col <= ColEstadisticas::Rojas)
        PintarCelda(canvas, rect, kAmarillo, texto);
    else if (col >= ColEstadisticas::Sustituido && col <= ColEstadisticas::EntraSustituto)
        PintarCelda(canvas, rect, kAgua, texto);
}
