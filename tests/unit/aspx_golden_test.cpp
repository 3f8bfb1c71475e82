#include "app/column_type_tables.h"
#include "data/memory_catalogue.h"
#include "gen/aspx/aspx_generator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::gen::aspx;

namespace {

// Every folder under tests/golden/aspx is a case: catalog.json and options.json
// beside the expected pages. ORVALA_UPDATE_GOLDEN=1 rewrites the expected pages.
QString goldenRoot() { return QStringLiteral(ORVALA_SOURCE_DIR "/tests/golden/aspx"); }

QStringList caseFolders()
{
    QStringList folders;
    QDirIterator it(goldenRoot(), {QStringLiteral("options.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders.append(QFileInfo(it.next()).absolutePath());
    folders.sort();
    return folders;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList strings(const QJsonValue &v)
{
    QStringList out;
    for (const QJsonValue &item : v.toArray())
        out.append(item.toString());
    return out;
}

// The first differing line, for a readable failure.
std::string firstDifference(const QByteArray &expected, const QByteArray &actual)
{
    const QList<QByteArray> e = expected.split('\n'), a = actual.split('\n');
    for (qsizetype i = 0; i < std::max(e.size(), a.size()); ++i) {
        const QByteArray el = e.value(i), al = a.value(i);
        if (el != al)
            return "line " + std::to_string(i + 1) + "\n  expected: " + el.toStdString() + "\n  actual:   " + al.toStdString();
    }
    return "same lines";
}

} // namespace

TEST(AspxGolden, EveryCaseMatchesItsExpectedPages)
{
    const QStringList folders = caseFolders();
    ASSERT_FALSE(folders.isEmpty()) << "no cases under " << goldenRoot().toStdString();
    const bool update = qEnvironmentVariable("ORVALA_UPDATE_GOLDEN") == QLatin1String("1");
    ColumnTypeTables types;
    types.fill();

    for (const QString &folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        QString error;
        auto catalogue = data::MemoryCatalogue::fromFile(folder + QStringLiteral("/catalog.json"), &error);
        ASSERT_TRUE(catalogue) << error.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(readAll(folder + QStringLiteral("/options.json"))).object();
        ASSERT_FALSE(json.isEmpty());

        QTemporaryDir out;
        AspxOptions options;
        options.projectName = json.value(QLatin1String("projectName")).toString();
        options.path = out.path() + QDir::separator();
        options.offeredTables = strings(json.value(QLatin1String("offeredTables")));
        options.templateFolder = out.path() + QStringLiteral("/no-templates");
        const auto rows = catalogue->foreignKeys().value_or(QList<data::ForeignKeyRow>{});

        QStringList produced;
        for (const QString &table : strings(json.value(QLatin1String("tables")))) {
            options.table = table;
            const AspxResult result = runAspxGeneration(options, *catalogue, types, rows);
            EXPECT_EQ(result.filesWritten.size(), 2) << table.toStdString();
            produced << markupFileName(table) << codeBehindFileName(table);
        }

        QStringList expectedFiles = QDir(folder).entryList({QStringLiteral("edit_*")}, QDir::Files);
        if (update) {
            for (const QString &name : expectedFiles)
                QFile::remove(folder + QLatin1Char('/') + name);
            for (const QString &name : produced)
                QFile::copy(options.userInterfaceFolder() + name, folder + QLatin1Char('/') + name);
            continue;
        }
        expectedFiles.sort();
        produced.sort();
        EXPECT_EQ(expectedFiles, produced);
        for (const QString &name : produced) {
            const QByteArray expected = readAll(folder + QLatin1Char('/') + name);
            const QByteArray actual = readAll(options.userInterfaceFolder() + name);
            EXPECT_TRUE(expected == actual) << name.toStdString() << ": " << firstDifference(expected, actual);
        }
    }
}

namespace {

// True when the text parses as XML once the asp prefix is declared.
bool wellFormed(const QString &fragment, QString *error)
{
    QXmlStreamReader xml(QStringLiteral("<page xmlns:asp=\"urn:asp\">") + fragment + QStringLiteral("</page>"));
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        *error = xml.errorString() + QStringLiteral(" at line %1").arg(xml.lineNumber());
    return !xml.hasError();
}

} // namespace

// The expected pages themselves: the server controls of the markup are
// well-formed XML (each grid block and each search and form row without the
// row it opens for the next one), and every control the markup names is
// declared in the code-behind with the class that matches its tag.
TEST(AspxGolden, MarkupControlsAgreeWithTheCodeBehindDeclarations)
{
    const QHash<QString, QString> classOfTag{{QStringLiteral("asp:dropdownlist"), QStringLiteral("DropDownList")},
                                             {QStringLiteral("asp:TextBox"), QStringLiteral("TextBox")},
                                             {QStringLiteral("asp:ImageButton"), QStringLiteral("ImageButton")},
                                             {QStringLiteral("asp:datagrid"), QStringLiteral("DataGrid")}};
    const QRegularExpression control(QStringLiteral("<(asp:\\w+) id=\"([^\"]+)\""));
    const QRegularExpression declaration(QStringLiteral("^    Protected WithEvents (\\S+) As System\\.Web\\.UI\\.WebControls\\.(\\w+)$"));
    int pages = 0;
    for (const QString &folder : caseFolders()) {
        for (const QString &name : QDir(folder).entryList({QStringLiteral("edit_*.aspx")}, QDir::Files)) {
            SCOPED_TRACE((folder + QLatin1Char('/') + name).toStdString());
            ++pages;
            const QStringList markup = QString::fromLatin1(readAll(folder + QLatin1Char('/') + name)).split(QStringLiteral("\r\n"));
            const QStringList code = QString::fromLatin1(readAll(folder + QLatin1Char('/') + name + QStringLiteral(".vb"))).split(QStringLiteral("\r\n"));

            QHash<QString, QString> declared;
            for (const QString &line : code) {
                const auto m = declaration.match(line);
                if (m.hasMatch())
                    declared.insert(m.captured(1), m.captured(2));
            }
            QString grid, error;
            for (const QString &line : markup) {
                const QString text = line.trimmed();
                if (text.startsWith(QLatin1String("<asp:datagrid")))
                    grid.clear();
                grid += text;
                if (text == QLatin1String("</asp:datagrid>"))
                    EXPECT_TRUE(wellFormed(grid, &error)) << error.toStdString();
                if (text.startsWith(QLatin1String("<TR><TD CssClass")))
                    EXPECT_TRUE(wellFormed(text.chopped(4), &error)) << error.toStdString() << "\n" << text.toStdString();
                for (auto it = control.globalMatch(line); it.hasNext();) {
                    const auto m = it.next();
                    EXPECT_EQ(declared.value(m.captured(2)), classOfTag.value(m.captured(1)))
                        << m.captured(2).toStdString() << " is a " << m.captured(1).toStdString();
                }
            }
        }
    }
    EXPECT_GT(pages, 0);
}
