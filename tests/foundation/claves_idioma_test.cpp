// Every language text the program reads is in the shipped language files.
//
// tools/claves_idioma.py reads the sources and lists each [Section] Key that a
// language reader asks for (TextoIdioma, the helpers built on it, tables of
// keys, numbered keys, reads of a language file's own ini object). The shipped
// English and Spanish files must hold every one of them with a text, so no
// caption, heading or event text is ever empty.

#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringConverter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kFuentes = QStringLiteral(DORNAVEL_SOURCE_DIR);

struct Inventario {
    QList<QPair<QString, QString>> claves;   // section, key
    QList<QPair<QString, QString>> familias; // section, prefix of numbered keys of unknown codes
    QStringList dudas;                       // reads whose key could not be told
    QString error;
};

// Runs the scanner over a source folder.
Inventario Escanear(const QString& carpeta)
{
    Inventario resultado;
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        resultado.error = QStringLiteral("python3 is not installed");
        return resultado;
    }
    QProcess proceso;
    proceso.start(python, {kFuentes + QStringLiteral("/tools/claves_idioma.py"), carpeta});
    if (!proceso.waitForFinished(120000) || proceso.exitCode() != 0) {
        resultado.error = QString::fromUtf8(proceso.readAllStandardError());
        return resultado;
    }
    const QStringList lineas = QString::fromUtf8(proceso.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& linea : lineas) {
        const QStringList campos = linea.split(QLatin1Char('\t'));
        if (campos.size() >= 2 && campos[0] == QLatin1String("?"))
            resultado.dudas << campos.mid(1).join(QLatin1Char(' '));
        else if (campos.size() == 3 && campos[0] == QLatin1String("*"))
            resultado.familias.append({campos[1], campos[2]});
        else if (campos.size() == 2)
            resultado.claves.append({campos[0], campos[1]});
    }
    return resultado;
}

QString Linea(const QPair<QString, QString>& clave)
{
    return QLatin1Char('[') + clave.first + QStringLiteral("] ") + clave.second;
}

// The "[Section] Key" lines a language file lacks or leaves empty; a family
// of numbered keys whose codes the scanner does not know needs one key at least.
// Texts that are empty on purpose where a language has nothing to say: the
// opening question mark of a question, which English does not write.
const QSet<QPair<QString, QString>> kVaciasAdrede = {qMakePair(QStringLiteral("General"), QStringLiteral("Message\u00BF"))};

QStringList Faltan(const QString& archivo, const Inventario& inventario)
{
    const IniFile idioma(archivo);
    QStringList faltan;
    for (const auto& clave : inventario.claves) {
        if (kVaciasAdrede.contains(clave) && idioma.ValueExists(clave.first, clave.second))
            continue;
        if (idioma.ReadString(clave.first, clave.second, QString()).isEmpty())
            faltan << Linea(clave);
    }
    for (const auto& familia : inventario.familias) {
        const QRegularExpression numerada(QLatin1Char('^') + QRegularExpression::escape(familia.second)
                                          + QStringLiteral("-?\\d+$"), QRegularExpression::CaseInsensitiveOption);
        if (idioma.ReadSection(familia.first).filter(numerada).isEmpty())
            faltan << Linea(familia) + QStringLiteral("<n>");
    }
    return faltan;
}

TEST(LanguageKeys, EveryKeyTheProgramReadsIsInBothShippedFiles)
{
    const Inventario inventario = Escanear(kFuentes + QStringLiteral("/src"));
    ASSERT_TRUE(inventario.error.isEmpty()) << qPrintable(inventario.error);
    EXPECT_TRUE(inventario.dudas.isEmpty())
        << "Language reads whose key the scanner cannot tell (write the key as a literal, a constant or a table row):\n"
        << qPrintable(inventario.dudas.join(QLatin1Char('\n')));
    // The scan finds the tab captions, the level names and the event texts.
    ASSERT_TRUE(inventario.claves.contains(qMakePair(QStringLiteral("Main"), QStringLiteral("TabConnection"))));
    ASSERT_TRUE(inventario.claves.contains(qMakePair(QStringLiteral("General"), QStringLiteral("Skill20"))));
    ASSERT_TRUE(inventario.claves.contains(qMakePair(QStringLiteral("Events"), QStringLiteral("Goal"))));

    for (const char* archivo : {"dist/language/English.lng", "dist/language/Espanol.lng"}) {
        const QStringList faltan = Faltan(kFuentes + QLatin1Char('/') + QLatin1String(archivo), inventario);
        EXPECT_TRUE(faltan.isEmpty()) << archivo << " lacks " << faltan.size() << " texts the program reads:\n"
                                      << qPrintable(faltan.join(QLatin1Char('\n')));
    }
}

// The two files are UTF-8 text with CR LF line ends, hold the same keys and
// no key twice in a section.
TEST(LanguageKeys, ShippedFilesAreUtf8WithTheSameKeys)
{
    QMap<QString, QSet<QString>> clavesDe;
    for (const char* nombre : {"English.lng", "Espanol.lng"}) {
        QFile archivo(kFuentes + QStringLiteral("/dist/language/") + QLatin1String(nombre));
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly)) << nombre;
        const QByteArray bytes = archivo.readAll();
        auto decodificar = QStringDecoder(QStringDecoder::Utf8);
        const QString texto = decodificar(bytes);
        EXPECT_FALSE(decodificar.hasError()) << nombre << " is not UTF-8";
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << nombre << " has a line end other than CR LF";
        // A key written twice in one section reads as one of its texts only:
        // the other place then shows a word meant for somewhere else.
        QString seccionActual;
        QSet<QString> vistas;
        QStringList repetidas;
        for (const QString& linea : texto.split(QStringLiteral("\r\n"))) {
            if (linea.startsWith(QLatin1Char('['))) {
                seccionActual = linea.trimmed().toLower();
                continue;
            }
            const qsizetype igual = linea.indexOf(QLatin1Char('='));
            if (igual <= 0)
                continue;
            const QString clave = seccionActual + QLatin1Char(' ') + linea.left(igual).trimmed().toLower();
            if (vistas.contains(clave))
                repetidas << clave;
            vistas.insert(clave);
        }
        EXPECT_TRUE(repetidas.isEmpty()) << nombre << " has keys twice:\n" << qPrintable(repetidas.join(QLatin1Char('\n')));
        const IniFile ini(archivo.fileName());
        for (const QString& seccion : ini.ReadSections())
            for (const QString& clave : ini.ReadSection(seccion))
                clavesDe[QLatin1String(nombre)].insert(QLatin1Char('[') + seccion + QStringLiteral("] ") + clave);
    }
    QStringList soloIngles = (clavesDe["English.lng"] - clavesDe["Espanol.lng"]).values();
    QStringList soloEspanol = (clavesDe["Espanol.lng"] - clavesDe["English.lng"]).values();
    soloIngles.sort();
    soloEspanol.sort();
    EXPECT_TRUE(soloIngles.isEmpty()) << "Only in English.lng:\n" << qPrintable(soloIngles.join(QLatin1Char('\n')));
    EXPECT_TRUE(soloEspanol.isEmpty()) << "Only in Espanol.lng:\n" << qPrintable(soloEspanol.join(QLatin1Char('\n')));
}

// Texts a user reads together say things one way: the download's progress
// lines for a newcomer's and a leaver's transfer history read alike, and the
// Spanish update page addresses the user as "usted", as the rest of the file
// does (no "tú" imperative such as "Espera", "Instala", "Descomprímelo").
TEST(LanguageKeys, TextsReadTogetherSayThingsOneWay)
{
    const QString connection = QStringLiteral("Connection");
    for (const char* nombre : {"English.lng", "Espanol.lng"}) {
        const IniFile ini(kFuentes + QStringLiteral("/dist/language/") + QLatin1String(nombre));
        const QString nuevo = ini.ReadString(connection, QStringLiteral("MessageTransferHistory"), QString());
        EXPECT_FALSE(nuevo.isEmpty()) << nombre;
        EXPECT_EQ(ini.ReadString(connection, QStringLiteral("MessageTransferHistoryPlayer"), QString()).toStdString(),
                  nuevo.toStdString())
            << nombre;
    }
    const IniFile espanol(kFuentes + QStringLiteral("/dist/language/Espanol.lng"));
    const QRegularExpression tu(QStringLiteral("\\b(Espera|Instala|Descomprímelo|Descomprime|Pulsa|Vuelve|Comprueba|Elige|Cierra|Abre)\\b"));
    for (const char* clave : {"MessageInstructionsBackup", "MessageInstructionsDownload", "MessageInstructionsInstall",
                              "MessageUpdateClose", "MessageNoChecksum", "MessageChecksumError", "MessageBackupFailed",
                              "MessageNoReleaseNotes", "MessageDownloadCancelled"}) {
        const QString texto = espanol.ReadString(connection, QLatin1String(clave), QString());
        EXPECT_FALSE(texto.isEmpty()) << clave;
        EXPECT_FALSE(tu.match(texto).hasMatch()) << clave << ": " << texto.toStdString();
    }
}

// The scanner itself, on a small source tree holding each way of reading a
// text: each form gives exactly its keys, and a read it cannot follow is
// reported instead of being left out.
TEST(LanguageKeys, ScannerFollowsEveryCallForm)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.path() + QStringLiteral("/src");
    QDir().mkpath(src + QStringLiteral("/tab"));
    auto escribir = [&src](const char* nombre, const char* texto) {
        QFile archivo(src + QLatin1Char('/') + QLatin1String(nombre));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(texto);
    };
    escribir("tab/Helpers.h", "QString TextoTab(const QString& clave, const QString& porDefecto = QString());\n");
    escribir("tab/Helpers.cpp",
             "const QString kTab = QStringLiteral(\"Tools\");\n"
             "QString TextoTab(const QString& clave, const QString& porDefecto)\n"
             "{\n    return TextoIdioma(kTab, clave, porDefecto);\n}\n"
             "struct Posicion {\n    const char* seccion;\n    const char* clave;\n    QString Texto() const;\n};\n"
             "constexpr Posicion kPosiciones[] = {{\"General\", \"Keeper\"}, {\"Transfers\", \"Role7\"}};\n"
             "QString Posicion::Texto() const\n"
             "{\n    return TextoIdioma(QLatin1String(seccion), QLatin1String(clave));\n}\n");
    escribir("tab/Form.cpp",
             "namespace {\n"
             "const QString kGeneral = QStringLiteral(\"General\");\n"
             "struct Fila { const char* codigo; const char* clave; const char* porDefecto; };\n"
             "constexpr Fila kFilas[] = {\n    {\"1\", \"RowOne\", \"One\"},\n    {\"2\", \"RowTwo\", \"Two\"},\n};\n"
             "const char* const kDias[] = {\"Monday\", \"Sunday\"};\n"
             "QString Texto(const char* clave, const QString& d = QString())\n"
             "{\n    return TextoIdioma(QStringLiteral(\"Arena\"), QLatin1String(clave), d);\n}\n"
             "QString Numerado(const QString& prefijo, int n)\n"
             "{\n    return TextoIdioma(kGeneral, prefijo + QString::number(n));\n}\n"
             "} // namespace\n"
             "void Form::LeerIdioma()\n{\n"
             "    // TextoIdioma(\"General\", \"InAComment\") is no read\n"
             "    a->setText(TextoIdioma(\"Team\", \"LabelDirect\", \"Direct\"));\n"
             "    b->setText(Texto(\"LabelWrapped\"));\n"
             "    c->setText(TextoTab(QStringLiteral(\"LabelFromHeader\")));\n"
             "    for (const Fila& f : kFilas)\n        d->addItem(TextoIdioma(kGeneral, QString::fromLatin1(f.clave)));\n"
             "    e->setText(TextoIdioma(kGeneral, QLatin1String(kDias[i])));\n"
             "    f->addItem(TextoIdioma(kGeneral, QStringLiteral(\"SubSkill%1\").arg(n)));\n"
             "    g->setText(Numerado(QStringLiteral(\"SelfConfidence\"), 3));\n"
             "    h->setText(TextoIdioma(\"Events\", ok ? \"Goal\" : \"Failed\"));\n"
             "    const std::pair<const char*, std::array<const char*, 3>> pestanas[] = {\n"
             "        {\"Sheet\", {\"Matches\", \"LabelPaired\", \"Paired\"}},\n    };\n"
             "    const auto& texto = pestanas[0].second;\n"
             "    l->setText(TextoIdioma(QLatin1String(texto[0]), QLatin1String(texto[1]), QLatin1String(texto[2])));\n"
             "    m->setText(TextoDe(raiz, {\"Team\", \"NotAKeyButAnXmlPath\"}));\n"
             "    const std::pair<int, const char*> cabeceras[] = {{3, \"StringGridMM4\"}, {5, \"StringGridMM5\"}};\n"
             "    for (const auto& [col, clave] : cabeceras)\n"
             "        grid.SetCells(col, 0, TextoIdioma(QStringLiteral(\"Matches\"), QLatin1String(clave)));\n"
             "    const auto cabecera = [](int n) { return TextoIdioma(QStringLiteral(\"Team\"), QStringLiteral(\"Column%1\").arg(n)); };\n"
             "    for (int c = 0; c < 47; ++c)\n        grid.SetCells(c, 0, cabecera(c));\n"
             "    const IniFile nuevo(ruta);\n"
             "    i->setText(nuevo.ReadString(QStringLiteral(\"Options\"), QStringLiteral(\"MessageFromFile\"), QString()));\n"
             "    j->setText(IniPrograma->ReadString(QStringLiteral(\"Opciones\"), QStringLiteral(\"NotALanguageKey\"), QString()));\n"
             "    k->setText(TextoIdioma(kGeneral, algo()));\n"
             "}\n");
    const Inventario inventario = Escanear(src);
    ASSERT_TRUE(inventario.error.isEmpty()) << qPrintable(inventario.error);
    QStringList encontradas;
    for (const auto& clave : inventario.claves)
        encontradas << Linea(clave);
    QStringList esperadas = {
        "[Team] LabelDirect",       "[Arena] LabelWrapped",       "[Tools] LabelFromHeader",
        "[General] RowOne",         "[General] RowTwo",           "[General] Monday",
        "[General] Sunday",         "[General] SubSkill1",        "[General] SubSkill2",
        "[General] SubSkill3",      "[General] SubSkill4",        "[General] SelfConfidence0",
        "[General] SelfConfidence1", "[General] SelfConfidence2", "[General] SelfConfidence3",
        "[General] SelfConfidence4", "[General] SelfConfidence5", "[General] SelfConfidence6",
        "[General] SelfConfidence7", "[General] SelfConfidence8", "[General] SelfConfidence9",
        "[Events] Goal",            "[Events] Failed",            "[Matches] LabelPaired",
        "[Options] MessageFromFile",  "[Matches] StringGridMM4",    "[Matches] StringGridMM5",
        "[General] Keeper",           "[Transfers] Role7",
    };
    esperadas.sort();
    encontradas.sort();
    EXPECT_EQ(encontradas.join(QLatin1Char('\n')).toStdString(), esperadas.join(QLatin1Char('\n')).toStdString());
    // Numbered keys whose codes it cannot tell are listed as a family.
    ASSERT_EQ(inventario.familias.size(), 1);
    EXPECT_EQ(Linea(inventario.familias[0]), QStringLiteral("[Team] Column"));
    ASSERT_EQ(inventario.dudas.size(), 1) << qPrintable(inventario.dudas.join(QLatin1Char('\n')));
    EXPECT_TRUE(inventario.dudas[0].contains(QLatin1String("Form.cpp:"))) << qPrintable(inventario.dudas[0]);
    EXPECT_TRUE(inventario.dudas[0].contains(QLatin1String("algo()"))) << qPrintable(inventario.dudas[0]);
}

} // namespace
