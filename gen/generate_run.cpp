#include "gen/generate_run.h"

#include "gen/safe_file_name.h"
#include "gen/vb6/vb6_generator.h"
#include "gen/vbnet/vbnet_generator.h"

#include <QSet>

namespace orvala::gen {

namespace {

vb6::Vb6Options vb6Options(const vbnet::VbNetOptions &options)
{
    return {options.tables, options.prefix, options.projectFolder()};
}

aspx::AspxOptions pageOptions(const vbnet::VbNetOptions &options, const QString &table)
{
    aspx::AspxOptions page;
    page.table = table;
    page.tableAsTyped = false; // a catalogue name, blanks and all
    page.projectName = options.projectName;
    page.path = options.path;
    page.offeredTables = options.tables;
    page.selectedSchema = options.selectedSchema;
    page.sampleQuerySuffix = options.sampleQuerySuffix;
    page.templateFolder = options.templateFolder;
    return page;
}

// The edit pages of every table, after the data-access run, with the foreign keys
// read once and what the pages share worked out once.
void appendPages(const RunInputs &inputs, const vbnet::VbNetOptions &options, RunResult &result)
{
    QList<data::ForeignKeyRow> foreignKeys;
    if (!options.tables.isEmpty()) {
        if (const auto rows = inputs.catalogue.foreignKeys())
            foreignKeys = *rows;
        else
            result.skipped.append(aspx::unreadableForeignKeysText());
    }
    aspx::AspxRunContext run(inputs.catalogue, options.tables, options.selectedSchema, options.sampleQuerySuffix,
                             foreignKeys);
    QSet<QString> listed(result.filesWritten.cbegin(), result.filesWritten.cend());
    QSet<QString> said(result.skipped.cbegin(), result.skipped.cend());
    for (const QString &table : options.tables) {
        if (stopRequested(inputs.progress)) {
            result.stopped = true;
            break;
        }
        if (inputs.pagesOf)
            inputs.pagesOf(table);
        const aspx::AspxResult pages = aspx::runAspxGeneration(pageOptions(options, table), run, inputs.types);
        if (!pages.refused.isEmpty())
            result.skipped.append(pages.refused);
        for (const QString &file : pages.filesWritten)
            if (!listed.contains(file)) {
                listed.insert(file);
                result.filesWritten.append(file);
            }
        // A step every table repeats (the style sheet's copy) is said once.
        for (const QString &step : std::as_const(pages.skipped))
            if (!said.contains(step)) {
                said.insert(step);
                result.skipped.append(step);
            }
    }
}

} // namespace

RunResult runGeneration(const RunInputs &inputs)
{
    // A prefix or project name that is a path would put files outside the output folder.
    for (const QString &name : {inputs.options.prefix, inputs.options.projectName}) {
        if (!name.isEmpty() && !isSafeFileNamePart(name)) {
            RunResult refused;
            refused.skipped.append(refusedFileNameText(name));
            return refused;
        }
    }
    if (inputs.kind == RunKind::Vb6)
        return vb6::runVb6Generation(vb6Options(inputs.options), inputs.catalogue, inputs.types, inputs.echo,
                                     inputs.progress);
    vbnet::VbNetOptions options = inputs.options;
    const bool withPages = inputs.kind == RunKind::VbNetWithPages;
    if (withPages) // the pages need the configuration the data-access classes read
        options.webConfig = true;
    RunResult result = vbnet::runVbNetGeneration(options, inputs.catalogue, inputs.types, inputs.echo, inputs.progress);
    if (withPages && !result.stopped)
        appendPages(inputs, options, result);
    return result;
}

} // namespace orvala::gen
