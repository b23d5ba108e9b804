#include "FicheroXmlPropio.h"

#include "foundation/Ajustes.h"
#include "foundation/UDataModule1.h"
#include "foundation/UGlobal.h"
#include "platform/Clock.h"
#include "platform/XmlDocument.h"

#include <QDir>

void CabeceraFicheroXml(XmlDocument& documento, const QString& nombreFichero)
{
    documento.LoadFromText(QStringLiteral("<?xml version=\"1.0\" ?><HattrickData></HattrickData>"));
    XmlNode raiz = documento.DocumentElement();
    raiz.AddChild(QStringLiteral("FileName")).SetText(nombreFichero + QStringLiteral(".dnv"));
    raiz.AddChild(QStringLiteral("Version")).SetText(QStringLiteral("1.0"));
    raiz.AddChild(QStringLiteral("UserID")).SetText(Ajustes().UsuarioID);
    raiz.AddChild(QStringLiteral("FetchedDate")).SetText(NormalDateHattrick(Ahora()));
    raiz.AddChild(QStringLiteral("ActionType")).SetText(QStringLiteral("create"));
    if (nombreFichero == QLatin1String("leaguefixtures"))
        return;
    XmlNode equipo = raiz.AddChild(QStringLiteral("Team"));
    equipo.AddChild(QStringLiteral("TeamID")).SetText(Ajustes().TeamID);
    equipo.AddChild(QStringLiteral("TeamName")).SetText(Ajustes().Team);
}

void CrearFicheroXml(const QString& nombreFichero, const QString& ruta)
{
    if (!DataModule1)
        return;
    XmlDocument& documento = DataModule1->XMLDocumentMS;
    try {
        documento.SetActive(false);
        CabeceraFicheroXml(documento, nombreFichero);
        // A relative path is taken from the program folder.
        documento.SaveToFile(QDir(CarpetaPrograma).absoluteFilePath(ruta));
    } catch (...) {
        // The file may then be missing; the caller finds out when it loads it.
    }
    documento.SetActive(false);
}
