// Golden cases of the three generators, one harness: each folder below
// tests/golden/<suite>/ holding options.json is a case, with catalog.json beside
// it and the expected files (under expected/, or for edit pages beside the
// inputs). The tree a run writes is compared with the expected tree both ways,
// byte for byte: a file missing, extra or in the wrong place fails.
// ORVALA_UPDATE_GOLDEN=1 rewrites the expected files instead (read the diff).
#include "golden_cases.h"

#include "app/column_type_tables.h"
#include "data/memory_catalogue.h"
#include "gen/aspx/aspx_generator.h"
#include "gen/vb6/vb6_generator.h"
#include "gen/vbnet/vbnet_generator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace orvala;

namespace {

const QStringList kInputs{QStringLiteral("catalog.json"), QStringLiteral("options.json")};

QStringList strings(const QJsonValue &v)
{
    QStringList out;
    for (const QJsonValue &item : v.toArray())
        out.append(item.toString());
    return out;
}

ColumnTypeTables filledTypes()
{
    ColumnTypeTables types;
    types.fill();
    return types;
}

// The data-access run, without templates: the scaffold's copies are not golden.
// Keys are relative to the output path.
FileTree runVbNet(const QJsonObject &o, data::Catalogue &catalogue, const QString &out)
{
    gen::vbnet::VbNetOptions options;
    options.tables = strings(o.value(QLatin1String("tables")));
    options.prefix = o.value(QLatin1String("prefix")).toString();
    options.projectName = o.value(QLatin1String("projectName")).toString();
    options.joinClasses = o.value(QLatin1String("joinClasses")).toBool();
    options.webConfig = o.value(QLatin1String("webConfig")).toBool();
    options.connectionText = o.value(QLatin1String("cnxstr")).toString();
    options.dbTypeValue = o.value(QLatin1String("dbType")).toString();
    options.selectedSchema = o.value(QLatin1String("schema")).toString();
    options.sampleQuerySuffix = o.value(QLatin1String("sampleQuerySuffix")).toString();
    options.templateFolder = out + QStringLiteral("-no-templates");
    options.path = out + QDir::separator();
    gen::vbnet::runVbNetGeneration(options, catalogue, filledTypes());
    return filesBelow(out);
}

// The class files, keyed relative to the project folder (a file outside it gets
// a "../" key, which no case expects), and run.txt: the outcome of the run.
FileTree runVb6(const QJsonObject &o, data::Catalogue &catalogue, const QString &out)
{
    gen::vb6::Vb6Options options;
    options.tables = strings(o.value(QLatin1String("tables")));
    options.prefix = o.value(QLatin1String("prefix")).toString();
    options.projectFolder = QDir(out).filePath(o.value(QLatin1String("projectFolder")).toString());
    const gen::vb6::Vb6Result result = gen::vb6::runVb6Generation(options, catalogue, filledTypes());
    EXPECT_TRUE(QDir(options.projectFolder).exists()) << "the folder chain comes first, tables or not";

    const QDir project(options.projectFolder);
    FileTree tree;
    const FileTree written = filesBelow(out);
    for (auto it = written.begin(); it != written.end(); ++it)
        tree.insert(project.relativeFilePath(QDir(out).filePath(it.key())), it.value());
    QStringList run{QStringLiteral("noTables: %1").arg(result.noTables ? "yes" : "no")};
    for (const QString &path : result.filesWritten)
        run.append(QStringLiteral("written: ") + project.relativeFilePath(path));
    for (QString skipped : result.skipped)
        run.append(QStringLiteral("skipped: ") + skipped.replace(out, QStringLiteral("<out>")));
    tree.insert(QStringLiteral("run.txt"), run.join(QLatin1Char('\n')).toUtf8() + '\n');
    return tree;
}

// The edit pages of each table, keyed relative to the User_Interface folder
// (anything written elsewhere keeps its longer key and fails).
FileTree runAspx(const QJsonObject &o, data::Catalogue &catalogue, const QString &out)
{
    gen::aspx::AspxOptions options;
    options.projectName = o.value(QLatin1String("projectName")).toString();
    options.path = out + QDir::separator();
    options.offeredTables = strings(o.value(QLatin1String("offeredTables")));
    options.templateFolder = out + QStringLiteral("-no-templates");
    const auto rows = catalogue.foreignKeys().value_or(QList<data::ForeignKeyRow>{});
    const ColumnTypeTables types = filledTypes();
    for (const QString &table : strings(o.value(QLatin1String("tables")))) {
        options.table = table;
        gen::aspx::runAspxGeneration(options, catalogue, types, rows);
    }
    const QString pages = QDir(out).relativeFilePath(options.userInterfaceFolder()) + QLatin1Char('/');
    FileTree tree;
    const FileTree written = filesBelow(out);
    for (auto it = written.begin(); it != written.end(); ++it)
        tree.insert(it.key().startsWith(pages) ? it.key().mid(pages.size()) : it.key(), it.value());
    return tree;
}

struct Case {
    QString suite;
    QString folder;
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.folder.toStdString(); }

std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (const QString &suite : {QStringLiteral("vbnet"), QStringLiteral("vb6"), QStringLiteral("aspx")})
        for (const QString &folder : goldenCases(suite, QStringLiteral("options.json")))
            cases.push_back({suite, folder});
    return cases;
}

class Golden : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(Golden, WritesExactlyTheExpectedFiles)
{
    const Case &c = GetParam();
    QString error;
    auto catalogue = data::MemoryCatalogue::fromFile(c.folder + QStringLiteral("/catalog.json"), &error);
    ASSERT_TRUE(catalogue) << error.toStdString();
    QFile optionsFile(c.folder + QStringLiteral("/options.json"));
    ASSERT_TRUE(optionsFile.open(QIODevice::ReadOnly));
    const QJsonObject options = QJsonDocument::fromJson(optionsFile.readAll()).object();
    ASSERT_FALSE(options.isEmpty());

    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString out = work.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    const FileTree actual = c.suite == QLatin1String("vbnet") ? runVbNet(options, *catalogue, out)
                            : c.suite == QLatin1String("vb6") ? runVb6(options, *catalogue, out)
                                                              : runAspx(options, *catalogue, out);

    // Edit pages lie beside the inputs; the other suites keep theirs in expected/.
    const bool beside = c.suite == QLatin1String("aspx");
    const QString expectedDir = beside ? c.folder : c.folder + QStringLiteral("/expected");
    const QStringList inputs = beside ? kInputs : QStringList();
    if (updatingGolden()) {
        ASSERT_TRUE(rewriteGoldenTree(expectedDir, actual, inputs));
        GTEST_SKIP() << "expected files rewritten: read the diff";
    }
    const FileTree expected = filesBelow(expectedDir, inputs);
    EXPECT_FALSE(expected.isEmpty()) << "case without expected files";
    EXPECT_TRUE(matchesGoldenTree(expected, actual));
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, testing::ValuesIn(allCases()), [](const auto &info) {
    return (info.param.suite + QLatin1Char('_') + QFileInfo(info.param.folder).fileName()).toStdString();
});
