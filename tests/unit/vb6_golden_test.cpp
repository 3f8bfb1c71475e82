// Golden cases of the VB6 class run: each folder of tests/golden/vb6 holds
// catalog.json, options.json and expected/ (the class files byte for byte, and
// run.txt, the outcome of the run). ORVALA_UPDATE_GOLDEN=1 rewrites expected/.

#include "data/memory_catalogue.h"
#include "gen/vb6/vb6_generator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvala;

namespace {

const QString kGoldenRoot = QStringLiteral(ORVALA_SOURCE_DIR "/tests/golden/vb6");

std::vector<std::string> caseNames()
{
    std::vector<std::string> names;
    for (const QString &name : QDir(kGoldenRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file below `root`, by path relative to it.
QMap<QString, QByteArray> filesBelow(const QString &root)
{
    QMap<QString, QByteArray> files;
    // QDir::Hidden makes dot files count too. Subdirectories gives keys such as "sub/file.cls".
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are paths relative to root. QMap keeps them sorted, so the key lists compared below
        // come in a fixed order.
        files.insert(QDir(root).relativeFilePath(path), readAll(path));
    }
    return files;
}

class Vb6Golden : public ::testing::TestWithParam<std::string> {};

// One case from start to end. It loads the catalogue and options, runs the generator into a
// temporary folder and gathers every file written there plus a run.txt summary. It then either
// rewrites expected/ or compares against it.
TEST_P(Vb6Golden, WritesTheExpectedFiles)
{
    // A missing or unreadable file gives an empty array rather than an error. A bad catalog.json
    // fails the assert below, and an empty options.json fails the isEmpty check.
    const QString caseDir = kGoldenRoot + QLatin1Char('/') + QString::fromStdString(GetParam());
    QString error;
    auto catalogue = data::MemoryCatalogue::fromFile(caseDir + QStringLiteral("/catalog.json"), &error);
    ASSERT_TRUE(catalogue) << error.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(readAll(caseDir + QStringLiteral("/options.json"))).object();
    // An empty object also catches a missing or malformed options.json, because readAll and
    // fromJson both give empty results there.
    ASSERT_FALSE(json.isEmpty());

    QTemporaryDir out;
    gen::vb6::Vb6Options options;
    for (const QJsonValue &t : json.value(QLatin1String("tables")).toArray())
        options.tables.append(t.toString());
    options.prefix = json.value(QLatin1String("prefix")).toString();
    // The projectFolder value from the JSON is placed inside the temporary folder, so every run
    // writes somewhere new.
    const QString projectFolder = out.filePath(json.value(QLatin1String("projectFolder")).toString());
    options.projectFolder = projectFolder;

    ColumnTypeTables types;
    types.fill();
    const gen::vb6::Vb6Result result = gen::vb6::runVb6Generation(options, *catalogue, types);
    EXPECT_TRUE(QDir(projectFolder).exists()) << "the folder chain comes first, tables or not";

    // Nothing may land outside the project folder.
    const QMap<QString, QByteArray> written = filesBelow(out.path());
    QMap<QString, QByteArray> actual;
    for (auto it = written.begin(); it != written.end(); ++it) {
        // Each path is based again on the project folder. A file written beside or above it gives
        // a path starting with "..", which fails the check. The file is still kept under that key,
        // so it also shows up in the comparison.
        const QString inProject = QDir(projectFolder).relativeFilePath(out.filePath(it.key()));
        EXPECT_FALSE(inProject.startsWith(QLatin1String(".."))) << it.key().toStdString();
        actual.insert(inProject, it.value());
    }
    // run.txt records the outcome in this order: first the noTables flag, then each written file
    // relative to the project folder in the result's order, then each skipped message with the
    // temporary path replaced by "<out>". The replacement keeps the text independent of where the
    // temporary folder was made.
    QStringList run{QStringLiteral("noTables: %1").arg(result.noTables ? "yes" : "no")};
    for (const QString &path : result.filesWritten)
        run.append(QStringLiteral("written: ") + QDir(projectFolder).relativeFilePath(path));
    // The loop variable is taken by value because replace() changes the string in place.
    for (QString skipped : result.skipped)
        run.append(QStringLiteral("skipped: ") + skipped.replace(out.path(), QStringLiteral("<out>")));
    actual.insert(QStringLiteral("run.txt"), run.join(QLatin1Char('\n')).toUtf8() + '\n');

    const QString expectedDir = caseDir + QStringLiteral("/expected");
    // In update mode, expected/ is deleted and written again, so files the generator no longer
    // writes disappear too. The test then reports as skipped, not passed.
    if (qEnvironmentVariableIntValue("ORVALA_UPDATE_GOLDEN") == 1) {
        QDir(expectedDir).removeRecursively();
        QDir().mkpath(expectedDir);
        for (auto it = actual.begin(); it != actual.end(); ++it) {
            QFile f(expectedDir + QLatin1Char('/') + it.key());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << f.fileName().toStdString();
            f.write(it.value());
        }
        GTEST_SKIP() << "expected files rewritten: read the diff";
    }

    const QMap<QString, QByteArray> expected = filesBelow(expectedDir);
    // Comparing the joined key lists reports missing or extra files on one line. The loop below
    // walks only expected keys, so an extra file shows up only here.
    EXPECT_EQ(actual.keys().join(QLatin1Char(' ')).toStdString(), expected.keys().join(QLatin1Char(' ')).toStdString());
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // value() gives an empty array for a key that was not written, so a missing file also
        // shows up as a difference.
        const QByteArray got = actual.value(it.key());
        if (got == it.value())
            continue;
        // Report the first differing line, which is what a reader needs.
        const QList<QByteArray> gotLines = got.split('\n');
        const QList<QByteArray> wantLines = it.value().split('\n');
        qsizetype i = 0;
        while (i < gotLines.size() && i < wantLines.size() && gotLines[i] == wantLines[i])
            ++i;
        // value() gives an empty line when i has run past the end of one list.
        ADD_FAILURE() << it.key().toStdString() << " differs at line " << i + 1 << ":\n  got:  "
                      << gotLines.value(i).toStdString() << "\n  want: " << wantLines.value(i).toStdString();
    }
}

// The lambda names each instance after its folder.
INSTANTIATE_TEST_SUITE_P(Cases, Vb6Golden, ::testing::ValuesIn(caseNames()),
                         [](const auto &info) { return info.param; });

} // namespace
