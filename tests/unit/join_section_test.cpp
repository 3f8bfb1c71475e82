/*
 * Runs the VB.NET join-section writer over each golden case of the vbnet-join suite. For each case
 * it loads the catalogue and options, derives foreign-key pairs for the selected tables and
 * schema, and writes every table's section into a memory sink. It then compares the encoded bytes
 * with join_sections.vb.
 */
#include "app/code_page.h"
#include "data/memory_catalogue.h"
#include "gen/vbnet/sections.h"
#include "golden_cases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace orvala;
using namespace orvala::gen::vbnet;

namespace {

// options.json: {"tables": [...], "projectName": "...", "selectedSchema": "..."}
VbNetOptions readOptions(const QString &path)
{
    QFile file(path);
    // EXPECT is used because ASSERT cannot be used in a function that returns a value. An
    // unreadable file yields an empty JSON object and so options with no tables.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    VbNetOptions options;
    for (const QJsonValue &table : json.value(QStringLiteral("tables")).toArray())
        options.tables.append(table.toString());
    options.projectName = json.value(QStringLiteral("projectName")).toString();
    options.selectedSchema = json.value(QStringLiteral("selectedSchema")).toString();
    // Set here whatever the JSON holds, so options.json need not carry it.
    options.joinClasses = true;
    return options;
}

} // namespace

// Each case: catalog.json and options.json; join_sections.vb holds the join
// sections of the selected tables, in list order, as the data-access file gets them.
TEST(JoinSection, GoldenCases)
{
    const QStringList cases = goldenCases(QStringLiteral("vbnet-join"), QStringLiteral("options.json"));
    // Without this an empty suite would pass with nothing compared.
    ASSERT_FALSE(cases.isEmpty());
    ColumnTypeTables types;
    types.fill();
    for (const QString &folder : cases) {
        SCOPED_TRACE(folder.toStdString());
        QString error;
        auto catalogue = data::MemoryCatalogue::fromFile(folder + QStringLiteral("/catalog.json"), &error);
        ASSERT_TRUE(catalogue) << error.toStdString();
        const VbNetOptions options = readOptions(folder + QStringLiteral("/options.json"));
        GenerationContext ctx(options, *catalogue, types);
        // Calling value() on the std::optional throws bad_optional_access if the case's foreign
        // keys cannot be read.
        ctx.setPairs(foreignKeyPairs(catalogue->foreignKeys().value(), options.tables, options.selectedSchema));

        gen::MemorySink sink;
        gen::LineTableWriter w(sink);
        for (const QString &table : options.tables)
            writeJoinSection(w, ctx, table);
        QByteArray bytes;
        for (const QString &line : sink.lines)
            bytes += toWindows1252(line) + "\r\n";
        EXPECT_TRUE(matchesGolden(folder + QStringLiteral("/join_sections.vb"), bytes));
    }
}
