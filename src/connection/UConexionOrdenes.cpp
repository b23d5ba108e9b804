// Orders of the single-instance socket that walk the Connection tab's road
// the way a user does, so the whole program can be driven without a screen:
// the authorisation, the club choice, Tarsimo's box and the download. The socket is open to
// the user's own processes only, and each order does nothing a click on the
// tab could not do.

#include "UConexion.h"

#include "foundation/UGlobal.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

namespace {

constexpr char kAutorizar[] = "autorizar";
constexpr char kVerificar[] = "verificar ";
constexpr char kDescargar[] = "descargar";
constexpr char kTarsimo[] = "tarsimo";
// A verifier is a short code of digits and letters.
constexpr qsizetype kLargoVerificador = 64;

bool VerificadorValido(const QString& texto)
{
    if (texto.isEmpty() || texto.size() > kLargoVerificador)
        return false;
    for (const QChar c : texto)
        if (!EsDigitoAscii(c) && !(c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            && !(c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            return false;
    return true;
}

} // namespace

std::optional<QByteArray> TFConexion::OrdenRemota(const QByteArray& orden)
{
    // Only what the tab offers now: the authorisation page while there is
    // one, the download button on the Connection page.
    const bool autorizacion = PageControlConexion->isTabVisible(PaginaOAuth);
    const bool descarga = PageControlConexion->isTabVisible(PaginaConexion);
    if ((orden == kAutorizar || orden.startsWith(kVerificar)) && !autorizacion)
        return QByteArray();
    if (orden == kAutorizar) {
        // The "Token" button: the answer is the address of the service's
        // page the tab shows (it carries the request token, never its secret).
        BitBtnRequestTokenClick();
        return EditOAuthAlternativa->text().toUtf8();
    }
    if (orden.startsWith(kVerificar)) {
        // The verifier typed in and confirmed, then the club the tab
        // proposes chosen; the answer is the club id, empty on failure.
        const QString verificador = QString::fromUtf8(orden.mid(qsizetype(sizeof kVerificar) - 1)).trimmed();
        if (!VerificadorValido(verificador))
            return QByteArray();
        EditVerifier->setText(verificador);
        BitBtnDoneInWebClick();
        if (PanelElegirTeamID->isHidden())
            return QByteArray();
        BitBtnElegirTeamIDClick();
        return IdEquipo.toUtf8();
    }
    if (orden == kTarsimo) {
        // Tarsimo's box ticked for this run's download, its advice read; the
        // answer is "ok", or "no" when the box cannot be ticked now.
        if (!descarga || !CheckBoxTarsimo->isEnabled() || DescargaRealizada())
            return QByteArray("no");
        cargandoAjustes_ = true;
        CheckBoxTarsimo->setChecked(true);
        cargandoAjustes_ = false;
        return QByteArray("ok");
    }
    if (orden == kDescargar) {
        // The download button; the answer is "ok" and the error log's lines,
        // or "no" when the button cannot be pressed.
        if (!descarga || !BitBtnConexion->isEnabled() || DescargaRealizada())
            return QByteArray("no");
        BitBtnConexionClick();
        QStringList partes{QStringLiteral("ok")};
        const QString errores = MemoErrores->toPlainText();
        if (!errores.isEmpty())
            partes << errores.split(QLatin1Char('\n'));
        return partes.join(QLatin1Char('\t')).toUtf8();
    }
    return std::nullopt;
}
