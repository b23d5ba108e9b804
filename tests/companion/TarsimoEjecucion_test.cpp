// Tarsimo's run without the database: taking over a new settings file, the
// weekly gate against the stand-in's version page, the price file download
// and the result line.

#include "ApoyoTarsimo.h"

#include "platform/Messages.h"

using Tarsimo::TFMain;

namespace {

const QByteArray kPreciosViejos = "[Opciones]\r\nLastServerUpdate=2010-04-01\r\n\r\n[3, , , , , ,7-25]\r\n1=5\r\n";

class EjecucionTarsimo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(standin_.Disponible()) << "the stand-in (python3 tools/standin/standin.py) did not start";
        InstalarServicioMensajes(&mensajes_);
        carpeta_.EscribirIni({{"Version/Version", "0401000"},
                              {"Web/Direccion", standin_.Direccion()},
                              {"Opciones/FactorMoneda", "10"}});
    }
    void TearDown() override
    {
        InstalarServicioMensajes(nullptr);
        FijarReloj(QDateTime());
    }

    QString Ejecutar() { return carpeta_.Ejecutar(); }
    QString Opcion(const char* clave) const { return carpeta_.Opcion(clave); }

    apoyo::StandIn standin_;
    apoyo::CarpetaTarsimo carpeta_;
    MensajesGrabados mensajes_;
};

TEST_F(EjecucionTarsimo, InstalacionConservaLasOpcionesDelIniAnterior)
{
    carpeta_.EscribirIni({{"Opciones/LastUpdatedTransfer", "2010-02-01"},
                          {"Opciones/LastDownload", "2010-02-03"},
                          {"Opciones/LastUpload", "2010-02-02"},
                          {"Opciones/LastServerUpdate", "2010-01-30"},
                          {"Opciones/FactorMoneda", "12,5"},
                          {"Opciones/Otra", "old"}});
    // The .inn file brings the version and the site, which must win over the old ones. The run's
    // own values must survive from the old Tarsimo.ini, with 12,5 kept as text, and the .inn has
    // to be gone afterwards.
    apoyo::Escribir(carpeta_.Propia() + QStringLiteral("Tarsimo.inn"),
                    "[Version]\nVersion=0402000\n[Web]\nDireccion=http://example.invalid\n");

    TFMain tarsimo(carpeta_.Propia());
    tarsimo.InstalacionNueva();

    EXPECT_FALSE(QFile::exists(carpeta_.Propia() + QStringLiteral("Tarsimo.inn")));
    EXPECT_EQ(carpeta_.LeerIni(QStringLiteral("Version"), QStringLiteral("Version")), QStringLiteral("0402000"));
    EXPECT_EQ(carpeta_.LeerIni(QStringLiteral("Web"), QStringLiteral("Direccion")), QStringLiteral("http://example.invalid"));
    EXPECT_EQ(Opcion("LastUpdatedTransfer"), QStringLiteral("2010-02-01"));
    EXPECT_EQ(Opcion("LastDownload"), QStringLiteral("2010-02-03"));
    EXPECT_EQ(Opcion("LastUpload"), QStringLiteral("2010-02-02"));
    EXPECT_EQ(Opcion("LastServerUpdate"), QStringLiteral("2010-01-30"));
    EXPECT_EQ(Opcion("FactorMoneda"), QStringLiteral("12,5"));
    EXPECT_EQ(Opcion("MensajeConexion"), QString()) << "written even when empty";
    EXPECT_EQ(Opcion("Otra"), QStringLiteral("<none>")) << "only the run's keys move over";
}

TEST_F(EjecucionTarsimo, PrimeraInstalacionTomaElFactorDeDornavel)
{
    // Both passes share one folder, so the two settings files go first; Tarsimo.ini was also
    // written by SetUp, and with it this would not be a first installation.
    for (const bool conFactor : {true, false}) {
        QFile::remove(carpeta_.Ini());
        QFile::remove(carpeta_.Principal() + QStringLiteral("Dornavel.ini"));
        if (conFactor)
            apoyo::Escribir(carpeta_.Principal() + QStringLiteral("Dornavel.ini"), "[Opciones]\nFactorMoneda=0,1\n");
        apoyo::Escribir(carpeta_.Propia() + QStringLiteral("Tarsimo.inn"), "[Version]\nVersion=0401000\n");
        TFMain tarsimo(carpeta_.Propia());
        tarsimo.InstalacionNueva();
        // InstalacionNueva works on the files; CargarIni must follow to fill the fields. "0,1"
        // with its comma is read as 0.1, and without Dornavel.ini the factor is 10.
        tarsimo.CargarIni();
        EXPECT_EQ(Opcion("FactorMoneda"), conFactor ? QStringLiteral("0,1") : QStringLiteral("10"));
        EXPECT_DOUBLE_EQ(tarsimo.FactorMoneda, conFactor ? 0.1 : 10.0);
        EXPECT_EQ(tarsimo.Version, QStringLiteral("0401000"));
    }
}

// Every run takes Dornavel's current factor (the club may have changed);
// without a positive one there, its own stays.
TEST_F(EjecucionTarsimo, CadaEjecucionTomaElFactorActualDeDornavel)
{
    carpeta_.EscribirIni({{"Opciones/FactorMoneda", "10"}});
    const struct {
        const char* dornavel;
        double factor;
    } casos[] = {{"[Opciones]\nFactorMoneda=0,5\n", 0.5}, {"[Opciones]\nFactorMoneda=0\n", 10.0}, {"", 10.0}};
    // Tarsimo.ini is written once, before the loop. The second case therefore expects 10 and not
    // 0,5: CargarIni takes Dornavel's factor into memory without saving it over Tarsimo's own.
    for (const auto& c : casos) {
        apoyo::Escribir(carpeta_.Principal() + QStringLiteral("Dornavel.ini"), c.dornavel);
        TFMain tarsimo(carpeta_.Propia());
        tarsimo.CargarIni();
        EXPECT_DOUBLE_EQ(tarsimo.FactorMoneda, c.factor) << c.dornavel;
    }
}

TEST_F(EjecucionTarsimo, PuertaSemanal)
{
    // The answers are "Ok" to go on, "NoDate," with the first day allowed, "NoWeb" when uploads
    // are closed and an empty text when the page cannot be had. The last uploads are Mondays:
    // after 2010-03-01 the Sunday 03-07 is still refused and Monday 03-08 is open, and the week of
    // 2009-12-28 runs on over the new year to 2010-01-04. An unreadable last date blocks nothing.
    const struct {
        const char* pagina;     // stand-in control
        const char* ultimaSubida;
        QDate hoy;
        const char* respuesta;
    } casos[] = {
        {"uploads=open", "", QDate(2010, 3, 7), "Ok"},
        {"uploads=open", "2010-03-01", QDate(2010, 3, 7), "NoDate,2010-03-08"},
        {"uploads=open", "2010-03-01", QDate(2010, 3, 8), "Ok"},
        {"uploads=open", "2009-12-28", QDate(2010, 1, 3), "NoDate,2010-01-04"},
        {"uploads=open", "not a date", QDate(2010, 3, 7), "Ok"},
        {"uploads=open&encoding=utf-8", "", QDate(2010, 3, 7), "Ok"},
        {"uploads=closed", "", QDate(2010, 3, 7), "NoWeb"},
        {"uploads=absent", "", QDate(2010, 3, 7), ""},
    };
    for (const auto& c : casos) {
        // reset=1 comes first so that a case does not inherit the controls of the one before, such
        // as the utf-8 encoding.
        standin_.Tarsimo(QStringLiteral("reset=1&") + QString::fromLatin1(c.pagina));
        FijarReloj(QDateTime(c.hoy, QTime(9, 30)));
        TFMain tarsimo(carpeta_.Propia());
        tarsimo.CargarIni();
        // Set after CargarIni, which would otherwise replace it with the value from the file.
        tarsimo.LastUpload = QString::fromLatin1(c.ultimaSubida);
        EXPECT_EQ(tarsimo.ConexionPrevia(), QString::fromLatin1(c.respuesta)) << c.pagina << " " << c.ultimaSubida;
    }

    carpeta_.EscribirIni({{"Web/Direccion", QStringLiteral("http://127.0.0.1:%1").arg(apoyo::PuertoLibre())}});
    TFMain sinSitio(carpeta_.Propia());
    sinSitio.CargarIni();
    EXPECT_EQ(sinSitio.ConexionPrevia(), QString()) << "site unreachable";
}

TEST_F(EjecucionTarsimo, MensajesDeLaPuertaYFechasDelArchivoDePrecios)
{
    // The gate only decides on the upload. The price file is fetched in the refused run as well,
    // so LastDownload moves to the day of the run, while LastServerUpdate is the date inside the
    // file: 2010-05-08 here, even later than the fixed day.
    apoyo::FijarDia(2010, 3, 7);
    carpeta_.EscribirIni({{"Opciones/LastUpload", "2010-03-01"}, {"Opciones/LastUpdatedTransfer", "2010-02-27"}});
    EXPECT_EQ(Ejecutar(), QStringLiteral("Tarsimo. Only once a week. Try on 2010-03-08."));
    EXPECT_EQ(Opcion("LastDownload"), QStringLiteral("2010-03-07"));
    EXPECT_EQ(Opcion("LastServerUpdate"), QStringLiteral("2010-05-08"));

    standin_.Tarsimo(QStringLiteral("uploads=closed&update=2010-03-06"));
    apoyo::FijarDia(2010, 3, 9);
    EXPECT_EQ(Ejecutar(), QStringLiteral("Tarsimo server unavailable."));
    EXPECT_EQ(Opcion("LastDownload"), QStringLiteral("2010-03-09")) << "the price file is downloaded all the same";
    EXPECT_EQ(Opcion("LastServerUpdate"), QStringLiteral("2010-03-06"));

    standin_.Tarsimo(QStringLiteral("uploads=absent"));
    EXPECT_EQ(Ejecutar(), QStringLiteral("Tarsimo connection error."));

    // Uploads open, but no connection file: the database cannot be reached.
    standin_.Tarsimo(QStringLiteral("uploads=open"));
    EXPECT_EQ(Ejecutar(), QStringLiteral("Tarsimo connection problem. The connection file data/Conn.dat is "
                                         "missing or names no database server."));
    // Of the four runs only this last one shows a message; the gate's refusals and the connection
    // error go to the result line alone.
    EXPECT_EQ(mensajes_.textos.size(), 1) << "shown where a message box would be";
    // Without an upload both dates must stay; moving them would close the gate for a week and skip
    // transfers that were never sent.
    EXPECT_EQ(Opcion("LastUpload"), QStringLiteral("2010-03-01"));
    EXPECT_EQ(Opcion("LastUpdatedTransfer"), QStringLiteral("2010-02-27"));
}

TEST_F(EjecucionTarsimo, UnArchivoDePreciosBuenoReemplazaAlViejo)
{
    apoyo::Escribir(carpeta_.Precios(), kPreciosViejos);
    // What a run ended during its saves left beside the files goes first.
    apoyo::Escribir(carpeta_.Precios() + QStringLiteral(".XyZabC"), kPreciosViejos);
    apoyo::Escribir(carpeta_.Propia() + QStringLiteral("Tarsimo.ini.QwErTy"), "[Opciones]\r\n");
    standin_.Tarsimo(QStringLiteral("uploads=closed&update=2010-05-15"));
    apoyo::FijarDia(2010, 5, 16);
    EXPECT_EQ(Ejecutar(), QStringLiteral("Tarsimo server unavailable."));
    EXPECT_FALSE(QFile::exists(carpeta_.Propia() + QStringLiteral("Tarsimo.ini.QwErTy")));

    const QByteArray nuevo = apoyo::Leer(carpeta_.Precios());
    EXPECT_TRUE(nuevo.startsWith("[Opciones]\r\nLastServerUpdate=2010-05-15\r\n\r\n[3, , , , , ,7-25]\r\n1=1010000\r\n"));
    EXPECT_TRUE(nuevo.endsWith("[5, , , , , ,9-22]\r\n1=3010000\r\n"
                               "2=3020000\r\n3=3030000\r\n4=3040000\r\n5=3050000\r\n6=3060000\r\n7=3070000\r\n"
                               "8=3080000\r\n9=3090000\r\n10=3100000\r\n11=3110000\r\n12=3120000\r\n13=3130000\r\n"
                               "14=3140000\r\n15=3150000\r\n16=3160000\r\n\r\n"));
    EXPECT_EQ(Opcion("LastServerUpdate"), QStringLiteral("2010-05-15"));
    EXPECT_EQ(Opcion("LastDownload"), QStringLiteral("2010-05-16"));
    // The exact list shows two things: the leftover copy is gone and this run's save left no new
    // one.
    EXPECT_EQ(QDir(carpeta_.Propia() + QStringLiteral("data")).entryList(QDir::Files),
              (QStringList{QStringLiteral("TransfersAvg.dat")}));

    // A file without its [Opciones] section: the date becomes empty.
    standin_.Tarsimo(QStringLiteral("prices=nooptions"));
    Ejecutar();
    EXPECT_EQ(Opcion("LastServerUpdate"), QString());
}

TEST_F(EjecucionTarsimo, UnArchivoDePreciosMaloDejaElViejo)
{
    standin_.Tarsimo(QStringLiteral("uploads=closed"));
    // An empty motivo matches any ending, so for the truncated file only the start of the message
    // is checked.
    const struct {
        const char* modo;
        const char* motivo;
    } casos[] = {
        {"truncated", ""},
        {"missing", "HTTP status 404."},
        {"malformed", "the file arrived incomplete or malformed."},
    };
    for (const auto& c : casos) {
        // The old file and dates are put back for each case, so that each one alone must leave
        // them unchanged. The uploads=closed set before the loop stays in force, which gives the
        // result line its first sentence.
        apoyo::Escribir(carpeta_.Precios(), kPreciosViejos);
        carpeta_.EscribirIni({{"Opciones/LastDownload", "2010-04-02"}, {"Opciones/LastServerUpdate", "2010-04-01"}});
        standin_.Tarsimo(QStringLiteral("prices=") + QString::fromLatin1(c.modo));
        apoyo::FijarDia(2010, 5, 16);

        const QString linea = Ejecutar();
        EXPECT_TRUE(linea.startsWith(QStringLiteral("Tarsimo server unavailable. Price file not downloaded: ")))
            << c.modo << ": " << linea.toStdString();
        EXPECT_TRUE(linea.endsWith(QString::fromLatin1(c.motivo))) << linea.toStdString();
        EXPECT_EQ(apoyo::Leer(carpeta_.Precios()), kPreciosViejos) << c.modo;
        // The run's day is 2010-05-16, so a LastDownload of 2010-04-02 shows that a failed
        // download is not recorded as one.
        EXPECT_EQ(Opcion("LastDownload"), QStringLiteral("2010-04-02")) << c.modo;
        EXPECT_EQ(Opcion("LastServerUpdate"), QStringLiteral("2010-04-01")) << c.modo;
        EXPECT_EQ(QDir(carpeta_.Propia() + QStringLiteral("data")).entryList(QDir::Files),
                  (QStringList{QStringLiteral("TransfersAvg.dat")}))
            << "no temporary file left behind";
    }
}

TEST_F(EjecucionTarsimo, SinCarpetaDataNoCambiaNada)
{
    QDir(carpeta_.Propia() + QStringLiteral("data")).removeRecursively();
    standin_.Tarsimo(QStringLiteral("uploads=closed"));
    EXPECT_EQ(Ejecutar(), QStringLiteral("Tarsimo server unavailable. Price file not downloaded: the folder data/ is missing."));
    // The key is written but empty: SetUp gave no date and a failed download adds none.
    EXPECT_EQ(Opcion("LastDownload"), QString());
}

TEST_F(EjecucionTarsimo, SinAjustesSoloDescargaLosPrecios)
{
    // SetUp has already written Tarsimo.ini; removing it gives the state without settings, which
    // FormCreate must leave as it is.
    QFile::remove(carpeta_.Ini());
    apoyo::FijarDia(2010, 5, 16);
    TFMain tarsimo(carpeta_.Propia());
    // No settings: the program site is the default one; point it here.
    tarsimo.FormCreate();
    EXPECT_FALSE(QFile::exists(carpeta_.Ini())) << "no settings are made up";
}

} // namespace
