#include "platform/Proceso.h"
#include "UInfo.h"

#include "UOptions.h"
#include "foundation/UTablas.h"

#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "gui/Controles.h"
#include "gui/Escritorio.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TFInfo* FInfo = nullptr;

namespace {

// The maker's contact and the game's site, shown as links.
const QString kWeb = QStringLiteral("www.dornavel.example");
const QString kEmail = QStringLiteral("info@dornavel.example");
const QString kSitioJuego = QStringLiteral("www.hattrick.org");

QLabel* Enlace(QWidget* padre, const QString& texto)
{
    QLabel* etiqueta = EtiquetaPlana(padre, texto);
    QPalette azul = etiqueta->palette();
    azul.setColor(QPalette::WindowText, Qt::blue);
    etiqueta->setPalette(azul);
    etiqueta->setCursor(Qt::PointingHandCursor);
    return etiqueta;
}

QPlainTextEdit* Memo(QWidget* padre)
{
    auto* memo = new QPlainTextEdit(padre);
    memo->setReadOnly(true);
    return memo;
}

// The languages of the language list and who translates them; the program
// was written in Spanish.
QStringList LineasTraducciones()
{
    const QString info = QStringLiteral("Info");
    static const char* const kIdiomas[] = {
        "Belarusian", "Bulgarian", "Català",    "Ceština",          "Chinese - Simplified", "Dansk",
        "Deutsch",    "Eesti",     "Français",  "Galego",           "Greek",                "Hebrew",
        "Italiano",   "Lietuviu",  "Magyar",    "Nederlands",       "Norsk",                "Persian",
        "Polski",     "Português-Brasil",       "Português-Portugal", "Romanian",           "Russian",
        "Slovencina", "Srpski",    "Suomi",     "Svenska",          "Turkce"};
    QStringList lineas{QStringLiteral("Español: ")
                       + TextoIdioma(info, QStringLiteral("OriginalLanguage"), QStringLiteral("original language"))};
    const QString abierta = TextoIdioma(info, QStringLiteral("OpenForVolunteers"), QStringLiteral("open for volunteers"));
    for (const char* idioma : kIdiomas)
        lineas << QString::fromUtf8(idioma) + QStringLiteral(": ") + abierta;
    return lineas;
}

} // namespace

TFInfo::TFInfo(QWidget* parent) : QWidget(parent)
{
    resize(1024, 721);
    Label1 = EtiquetaPlana(this, QStringLiteral("Dornavel"));
    QFont negrita = Label1->font();
    negrita.setBold(true);
    negrita.setPointSizeF(negrita.pointSizeF() * 1.8);
    Label1->setFont(negrita);
    Label2 = EtiquetaPlana(this);
    LabelVersion = EtiquetaPlana(this, VersionPrograma);
    Label7 = EtiquetaPlana(this);
    Memo1 = Memo(this);
    Label8 = EtiquetaPlana(this);
    Memo2 = Memo(this);
    LabelTraduccion = EtiquetaPlana(this);
    Memo3 = Memo(this);
    Label66 = EtiquetaPlana(this);
    Memo4 = Memo(this);
    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::StyledPanel);
    Label9 = EtiquetaPlana(Panel1);
    LabelDesarrollador = EtiquetaPlana(Panel1);
    LabelEquipoDesarrollador = EtiquetaPlana(Panel1, QStringLiteral("Dornavel FC"));
    LabelWebTitulo = EtiquetaPlana(Panel1, QStringLiteral("Web:"));
    LabelWeb = Enlace(Panel1, kWeb);
    LabelEmailTitulo = EtiquetaPlana(Panel1, QStringLiteral("e-mail:"));
    LabelEmail = Enlace(Panel1, kEmail);
    Label118 = EtiquetaPlana(this, QStringLiteral("Hattrick is an online football-management game. Play it at:"));
    Label119 = Enlace(this, kSitioJuego);

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(Label1);
    cabecera->addSpacing(24);
    cabecera->addWidget(Label2);
    cabecera->addWidget(LabelVersion);
    cabecera->addStretch();

    auto* contacto = new QGridLayout(Panel1);
    contacto->addWidget(Label9, 0, 0);
    contacto->addWidget(LabelDesarrollador, 0, 1);
    contacto->addWidget(LabelEquipoDesarrollador, 1, 1);
    contacto->addWidget(LabelWebTitulo, 2, 0);
    contacto->addWidget(LabelWeb, 2, 1);
    contacto->addWidget(LabelEmailTitulo, 3, 0);
    contacto->addWidget(LabelEmail, 3, 1);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(Label7);
    izquierda->addWidget(Memo1, 3);
    izquierda->addWidget(Label8);
    izquierda->addWidget(Memo2, 3);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(LabelTraduccion);
    derecha->addWidget(Memo3, 2);
    derecha->addWidget(Label66);
    derecha->addWidget(Memo4, 1);
    derecha->addWidget(Panel1);
    auto* columnas = new QHBoxLayout;
    columnas->addLayout(izquierda, 3);
    columnas->addLayout(derecha, 2);
    auto* juego = new QHBoxLayout;
    juego->addWidget(Label118);
    juego->addWidget(Label119);
    juego->addStretch();

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(cabecera);
    principal->addLayout(columnas, 1);
    principal->addLayout(juego);

    for (QLabel* enlace : {LabelWeb, LabelEmail, Label119})
        enlace->installEventFilter(this);
    FormCreate();
}

void TFInfo::FormCreate()
{
    LeerIdioma();
}

void TFInfo::LeerIdioma()
{
    const QString info = QStringLiteral("Info");
    auto texto = [&info](const char* clave, const QString& porDefecto = QString()) {
        return TextoIdioma(info, QString::fromLatin1(clave), porDefecto);
    };
    Label2->setText(texto("LabelVersion", QStringLiteral("Version")) + QLatin1Char(':'));
    Label118->setText(texto("LabelHattrickGame", QStringLiteral("Hattrick is an online football-management game. Play it at:")));
    Label9->setText(texto("LabelDeveloper", QStringLiteral("Developer:")));
    LabelDesarrollador->setText(texto("Developers", QStringLiteral("The Dornavel developers")));
    Label7->setText(texto("LabelConditions", QStringLiteral("Terms of use:")));
    Label8->setText(texto("LabelFeatures", QStringLiteral("Features:")));
    Label66->setText(texto("LabelCollaborations", QStringLiteral("Collaborations")) + QLatin1Char(':'));
    LabelTraduccion->setText(texto("LabelTranslations", QStringLiteral("Translations")) + QLatin1Char(':'));

    const QString blanco = QStringLiteral(" ");
    Memo1->setPlainText(QStringList{texto("Memo1Line1"), blanco, texto("Memo1Line2"), blanco, texto("Memo1Line3"), blanco,
                                    texto("Memo1Line4"), blanco, texto("Memo1Line5"), texto("Memo1Line6")}
                            .join(QLatin1Char('\n')));
    Memo2->setPlainText(QStringList{texto("Memo2Line1"), blanco, texto("Memo2Line2"), texto("Memo2Line3"),
                                    texto("Memo2Line4"), blanco, texto("Memo2Line6"), texto("Memo2Line7"), blanco,
                                    texto("Memo2Line9"), blanco, texto("Memo2Line10")}
                            .join(QLatin1Char('\n')));
    Memo3->setPlainText(LineasTraducciones().join(QLatin1Char('\n')));
    // Each collaboration: its name in the language, then who.
    const auto colaboracion = [&](const char* clave, const QString& porDefecto, const char* quien) {
        return TextoIdioma(info, QString::fromLatin1(clave), porDefecto) + QStringLiteral(": ") + texto(quien);
    };
    Memo4->setPlainText(QStringList{colaboracion("LabelBetaTesters", QStringLiteral("Beta testers"), "BetaTesters"),
                                    colaboracion("LabelIconArtists", QStringLiteral("Icon artists"), "IconArtists"),
                                    colaboracion("LabelFormulaChecks", QStringLiteral("Formula checks"), "FormulaChecks"),
                                    colaboracion("LabelTranslators", QStringLiteral("Translators"), "Translators"),
                                    colaboracion("LabelForumModerators", QStringLiteral("Forum moderators"), "ForumModerators"),
                                    colaboracion("LabelDataChecks", QStringLiteral("Data checks"), "DataChecks"),
                                    colaboracion("LabelServer", QStringLiteral("Stand-in server"), "Server"),
                                    colaboracion("LabelUserFaq", QStringLiteral("User FAQ"), "UserFaq")}
                            .join(QLatin1Char('\n')));
}

void TFInfo::FormShow()
{
    // A missing, unreadable or short file leaves nothing to check.
    QStringList lineas;
    TFTablas::CargarMemo(lineas, CarpetaPrograma + Ruta::VersionDatos);
    if (lineas.size() < 2)
        return;
    const QString segunda = lineas[1];
    if (segunda == LabelVersion->text())
        return;

    const QString info = QStringLiteral("Info");
    const QChar salto = QLatin1Char('\n');
    const QString mensaje =
        QStringLiteral("Dornavel ") + LabelVersion->text() + salto + CarpetaPrograma + salto + salto
        + TextoIdioma(info, QStringLiteral("MessageIncorrectUpdate1"), QStringLiteral("Files don't match this version."))
        + salto + TextoIdioma(info, QStringLiteral("MessageIncorrectUpdate2"), QStringLiteral("Data version"))
        + QStringLiteral(": ") + segunda + salto + salto
        + TextoIdioma(info, QStringLiteral("MessageIncorrectUpdate3"), QStringLiteral("Update procedure may be incorrect."))
        + salto
        + TextoIdioma(info, QStringLiteral("MessageIncorrectUpdate4"),
                      QStringLiteral("You can find the right procedure in faq and download web page of the program."));
    Mensajes().Mostrar(mensaje, TipoMensaje::Aviso);
    // The settings are dropped unwritten and the program ends at once.
    CerrarConfiguracion();
    TerminarProgramaAhora();
}

void TFInfo::LabelUrlClick(QLabel* etiqueta)
{
    if (etiqueta)
        AbrirPaginaWeb(QStringLiteral("http://") + etiqueta->text());
}

void TFInfo::LabelEmailClick(QLabel* etiqueta)
{
    if (etiqueta)
        AbrirPaginaWeb(QStringLiteral("mailto:") + etiqueta->text());
}

void TFInfo::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    FormShow();
}

bool TFInfo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        if (objeto == LabelEmail)
            LabelEmailClick(LabelEmail);
        else if (objeto == LabelWeb || objeto == Label119)
            LabelUrlClick(static_cast<QLabel*>(objeto));
    }
    return QWidget::eventFilter(objeto, evento);
}
