// The command line on SQLite through its ODBC driver: names as the database
// holds them, and output that does not all arrive.
#include "database_fixture.h"
#include "generation_helpers.h"

#include "app/program_paths.h"
#include "data/memory_catalogue.h"

#include <QJsonArray>
#include <QScopeGuard>
#include <QJsonDocument>
#include <QJsonObject>

#include <clocale>

namespace orvala::test {
namespace {

QString sampleConnection()
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" ORVALA_SAMPLE_DB);
}

// A SQLite file whose column names hold letters beyond ASCII.
QString accentedDatabase(const QTemporaryDir &dir)
{
    const QString connection = QStringLiteral("Driver=SQLite3;Database=") + dir.filePath(QStringLiteral("a.sqlite"));
    SettingsStore settings;
    auto db = openDatabase(settings, connection);
    data::OdbcStatement statement(db->connection());
    data::DataError error;
    EXPECT_TRUE(statement.executeDirect(
        QStringLiteral("CREATE TABLE CAFES (\"café\" TEXT, \"naïve€\" INTEGER, \"Größe\" REAL, PLAIN TEXT)"), {}, &error))
        << error.text().toStdString();
    return connection;
}

const QStringList kAccented{QStringLiteral("café"), QStringLiteral("naïve€"), QStringLiteral("Größe"),
                            QStringLiteral("PLAIN")};

// The driver counts the bytes of a UTF-8 name where it should count its
// characters: the name must still come back as the database holds it.
TEST(SqliteCommandLine, ColumnNamesBeyondAsciiComeBackWhole)
{
    // Whatever locale the run was started in: under the plain C locale the
    // driver manager would read each byte of a UTF-8 name as a character.
    const QByteArray startingType = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    const auto restore = qScopeGuard([&] { std::setlocale(LC_CTYPE, startingType.constData()); });
    QTemporaryDir dir;
    const QString connection = accentedDatabase(dir);
    SettingsStore settings;
    auto db = openDatabase(settings, connection);

    // The column probe and the bulk read give the same names.
    const auto probed = db->catalogue().columns(QStringLiteral("CAFES"));
    ASSERT_TRUE(probed);
    QStringList names;
    for (const data::CatalogueColumn &c : *probed)
        names.append(c.name);
    EXPECT_EQ(names, kAccented);
    db->catalogue().prefetch({QStringLiteral("CAFES")});
    const auto bulk = db->catalogue().columns(QStringLiteral("CAFES"));
    ASSERT_TRUE(bulk);
    names.clear();
    for (const data::CatalogueColumn &c : *bulk)
        names.append(c.name);
    EXPECT_EQ(names, kAccented);

    // The snapshot.
    const CliRun catalog = runCli({QStringLiteral("catalog"), QStringLiteral("--connection"), connection,
                                   QStringLiteral("--tables"), QStringLiteral("CAFES"), QStringLiteral("--json")});
    ASSERT_EQ(catalog.exit, 0) << catalog.err.toStdString();
    EXPECT_FALSE(catalog.out.contains(QChar(0)));
    const QJsonArray columns =
        QJsonDocument::fromJson(catalog.out.toUtf8()).object().value(QLatin1String("columns")).toObject().value(QLatin1String("CAFES")).toArray();
    names.clear();
    for (const QJsonValue &c : columns)
        names.append(c.toObject().value(QLatin1String("name")).toString());
    EXPECT_EQ(names, kAccented);

    // The generated data-access file (Windows-1252: "café" is 63 61 66 E9).
    QTemporaryDir out;
    setProgramFolder(QStringLiteral(ORVALA_SOURCE_DIR "/resources"));
    const CliRun run = runCli({QStringLiteral("generate"), QStringLiteral("--connection"), connection,
                               QStringLiteral("--all"), QStringLiteral("--prefix"), QStringLiteral("C_"),
                               QStringLiteral("--path"), out.path()});
    setProgramFolder(QString());
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    const QByteArray classes = fileBytes(out.filePath(QStringLiteral("C_Web/Data_Access/C_Classes.vb")));
    ASSERT_FALSE(classes.isEmpty());
    EXPECT_FALSE(classes.contains('\0'));
    EXPECT_TRUE(classes.contains("caf\xE9")) << "the name is in the file";
    EXPECT_TRUE(classes.contains("Gr\xF6\xDF" "e"));
}

// A listing or snapshot cut short by a full disk must not pass for a whole one.
TEST(SqliteCommandLine, OutputThatCannotBeWrittenFailsTheCommand)
{
    const QStringList commands[] = {
        {QStringLiteral("tables"), QStringLiteral("--connection"), sampleConnection()},
        {QStringLiteral("schema"), QStringLiteral("--connection"), sampleConnection(), QStringLiteral("--rowset"),
         QStringLiteral("Tables")},
        {QStringLiteral("catalog"), QStringLiteral("--connection"), sampleConnection(), QStringLiteral("--all"),
         QStringLiteral("--json")},
    };
    for (const QStringList &command : commands) {
        std::FILE *out = std::fopen("/dev/full", "w");
        ASSERT_NE(out, nullptr);
        std::FILE *err = std::tmpfile();
        std::FILE *in = std::tmpfile();
        const int exit = cli::run(command, out, err, in);
        std::fclose(out);
        std::fclose(in);
        const QString message = readBack(err);
        EXPECT_EQ(exit, 1) << command.first().toStdString();
        EXPECT_EQ(message, QStringLiteral("orvala: cannot write to standard output: No space left on device\n"))
            << command.first().toStdString();
    }
}

} // namespace
} // namespace orvala::test
