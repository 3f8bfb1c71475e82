// The command line on the sample database: a run with --connection must write
// what the golden case made from the same database's catalogue snapshot holds.
#include "database_fixture.h"
#include "generation_helpers.h"

#include "app/program_paths.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>

namespace orvala::test {
namespace {

// The case folder holds options.json, which supplies the command-line values, and an expected
// folder whose files, in subfolders too, are each compared byte for byte with what the run writes.
const QString kCase = QStringLiteral(ORVALA_SOURCE_DIR "/tests/golden/vbnet/sample_join_webconfig");

TEST(SqliteGeneration, CommandLineWritesTheGoldenCaseFiles)
{
    // A missing or unparsable options file yields an empty object, and the next assertion stops
    // the test there.
    const QJsonObject o = QJsonDocument::fromJson(fileBytes(kCase + QStringLiteral("/options.json"))).object();
    ASSERT_FALSE(o.isEmpty());
    // The run below passes --join-classes and --web-config unconditionally, so the case must have
    // both options set or its expected files could not match.
    ASSERT_TRUE(o.value(QLatin1String("joinClasses")).toBool() && o.value(QLatin1String("webConfig")).toBool());
    QTemporaryDir out;
    // The program folder points at the source tree's resources only for this run; it is cleared on
    // the next line, before any check that could end the test early.
    setProgramFolder(QStringLiteral(ORVALA_SOURCE_DIR "/resources"));
    const CliRun run = runCli({QStringLiteral("generate"), QStringLiteral("--connection"),
                               QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" ORVALA_SAMPLE_DB),
                               // The case's tables include a view, which --all leaves out: they are named.
                               QStringLiteral("--tables-file"), kCase + QStringLiteral("/expected/SHOP_tables.txt"),
                               QStringLiteral("--prefix"), o.value(QLatin1String("prefix")).toString(),
                               QStringLiteral("--project"), o.value(QLatin1String("projectName")).toString(),
                               QStringLiteral("--path"), out.path(), QStringLiteral("--join-classes"),
                               QStringLiteral("--web-config"), QStringLiteral("--cnxstr"),
                               o.value(QLatin1String("cnxstr")).toString(), QStringLiteral("--db-type"),
                               o.value(QLatin1String("dbType")).toString()});
    setProgramFolder(QString());
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();

    const QString expectedDir = kCase + QStringLiteral("/expected");
    int compared = 0;
    // Only the expected files are walked, so extra files the run writes go unchecked; each one
    // walked must exist under the output folder and match.
    for (QDirIterator it(expectedDir, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString relative = QDir(expectedDir).relativeFilePath(it.next());
        const QString written = out.filePath(relative);
        ++compared;
        ASSERT_TRUE(QFile::exists(written)) << "not written: " << relative.toStdString();
        EXPECT_TRUE(fileBytes(written) == fileBytes(it.filePath())) << relative.toStdString() << " differs";
    }
    // The count guards against an expected folder that is empty or missing, where the loop would
    // pass without comparing anything.
    EXPECT_EQ(compared, 3) << "the data-access file, the table list and Web.config";
}

} // namespace
} // namespace orvala::test
