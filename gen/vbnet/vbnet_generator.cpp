// One VB.NET generation run, step by step. A failing step is recorded in the
// result and skipped; the run always goes through to its end.
#include "gen/vbnet/vbnet_generator.h"

#include "gen/refused_names.h"
#include "gen/vbnet/sections.h"

#include <QDir>
#include <QSet>

namespace orvala::gen::vbnet {

namespace {

void call(const std::function<void(int)> &f, int value)
{
    if (f)
        f(value);
}

void recordSkipped(VbNetResult &result, const VbNetProgress &progress, const QString &what)
{
    result.skipped.append(what);
    if (progress.skipped)
        progress.skipped(what);
}

// False when the run is asked to stop before this table.
bool tableStep(const VbNetProgress &progress, int value, const QString &table, VbNetResult &result)
{
    if (stopRequested(progress)) {
        result.stopped = true;
        return false;
    }
    call(progress.value, value);
    if (progress.table)
        progress.table(table);
    return true;
}

// dbn + "Classes.vb" in the Data_Access folder of the project.
QString dataAccessFilePath(const VbNetOptions &options)
{
    return options.projectFolder() + QStringLiteral("Data_Access") + QDir::separator() + options.prefix
           + QStringLiteral("Classes.vb");
}

// Why a table's classes cannot be written: a name of the table or of one of its
// columns holds a line break, which would end a string literal's line.
std::optional<QString> refusal(GenerationContext &ctx, const QString &table)
{
    QStringList names{table};
    if (const auto &columns = ctx.columns(table))
        for (const data::CatalogueColumn &c : *columns)
            names.append(c.name);
    if (const auto name = firstNameWithLineBreak(names))
        return lineBreakRefusalText(table, *name);
    return std::nullopt;
}

} // namespace

VbNetResult runVbNetGeneration(const VbNetOptions &options, data::Catalogue &catalogue, const ColumnTypeTables &types,
                               const FileSink::Echo &preview, const VbNetProgress &progress)
{
    VbNetResult result;
    writeScaffold(options, result);
    call(progress.start, static_cast<int>(options.tables.size()));

    if (options.tables.isEmpty()) {
        result.noTables = true;
        if (progress.finish)
            progress.finish();
        return result;
    }

    writeTableListFile(options, result);

    GenerationContext ctx(options, catalogue, types);
    catalogue.prefetch(options.tables);

    FileSink sink(dataAccessFilePath(options), preview);
    if (!sink.isOpen())
        recordSkipped(result, progress, sink.errorString());
    LineTableWriter w(sink);

    writeFileHead(w, ctx);

    // A refused table is left out as if it had not been chosen, so that no other
    // class refers to it.
    QSet<QString> refused;
    QStringList accepted;
    for (const QString &table : options.tables) {
        if (const auto why = refusal(ctx, table)) {
            refused.insert(table);
            recordSkipped(result, progress, *why);
        } else {
            accepted.append(table);
        }
    }

    // Read once for the whole run; a provider without the rowset leaves no pairs.
    if (const auto rows = catalogue.foreignKeys())
        ctx.setPairs(foreignKeyPairs(*rows, accepted, options.selectedSchema));
    else
        recordSkipped(result, progress, QStringLiteral("foreign keys could not be read"));

    writeOverviewComment(w);

    int value = 0;
    for (const QString &table : options.tables) {
        if (!tableStep(progress, ++value, table, result))
            break;
        if (refused.contains(table))
            continue;
        if (!ctx.columns(table))
            recordSkipped(result, progress,
                          QStringLiteral("columns of %1 could not be read; its classes have no column members").arg(table));
        const QList<ClassColumn> columns = ctx.classColumns(table);
        writeCriteriaAndOrderClasses(w, ctx, table, columns);
        writeTableClass(w, ctx, table, columns);
    }

    if (options.joinClasses && !result.stopped) {
        call(progress.value, 0);
        value = 0;
        for (const QString &table : options.tables) {
            if (!tableStep(progress, ++value, table, result))
                break;
            if (!refused.contains(table))
                writeJoinSection(w, ctx, table);
        }
    }
    if (result.stopped) {
        // A file cut short would replace a whole one: the one on disk stays.
        if (progress.finish)
            progress.finish();
        return result;
    }

    w.line(0, u"End Namespace");
    if (sink.isOpen()) {
        if (sink.commit())
            result.filesWritten.append(sink.path());
        else
            recordSkipped(result, progress, sink.errorString());
    }

    if (options.webConfig)
        writeWebConfig(options, result);

    if (progress.finish)
        progress.finish();
    return result;
}

} // namespace orvala::gen::vbnet
