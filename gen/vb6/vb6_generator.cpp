/*
 * Runs a VB6 class generation. It creates the project folder chain, then handles each selected
 * table in turn: checks its name, reads its columns from the catalogue, maps their type codes
 * through the type tables and writes one .cls file through a FileSink. Written paths and skipped
 * steps are gathered into the result, and each step is also reported through whichever progress
 * callbacks are set.
 */
#include "gen/vb6/vb6_generator.h"

#include "gen/line_table_writer.h"
#include "gen/refused_names.h"
#include "gen/safe_file_name.h"
#include "gen/vb6/class_text.h"
#include "gen/vb6/folder_chain.h"

namespace orvala::gen::vb6 {

namespace {

QString unreadableColumnsText(const QString &table)
{
    return QStringLiteral("Skipped: the columns of table \"%1\" could not be read").arg(table);
}

QString unwritableFileText(const QString &path)
{
    return QStringLiteral("Skipped: the file \"%1\" could not be written").arg(path);
}

// Each column's three type texts are looked up by its type code. typed records whether a VB type
// name was found, and missing texts become empty strings.
QList<ClassColumn> classColumns(const QList<data::CatalogueColumn> &columns, const ColumnTypeTables &types)
{
    QList<ClassColumn> out;
    out.reserve(columns.size());
    for (const data::CatalogueColumn &c : columns) {
        const auto vbType = types.lookup(ColumnTypeTable::VbTypeName, c.type);
        out.append({c.name, vbType.has_value(), vbType.value_or(QString()),
                    types.lookup(ColumnTypeTable::SqlLiteralOpen, c.type).value_or(QString()),
                    types.lookup(ColumnTypeTable::SqlLiteralClose, c.type).value_or(QString())});
    }
    return out;
}

} // namespace

Vb6Result runVb6Generation(const Vb6Options &options, data::Catalogue &catalogue, const ColumnTypeTables &types,
                           const FileSink::Echo &preview, const Vb6Progress &progress)
{
    Vb6Result result;
    // A typed path may use either separator.
    QString folder = options.projectFolder;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The folders are made before the empty-selection test, so a run with no table still prepares
    // them.
    makeFolderChain(folder);

    if (options.tables.isEmpty()) {
        result.noTables = true;
        return result;
    }

    // skip both records the reason in the result and forwards it to the progress callback, so the
    // returned list and the live report agree.
    const auto skip = [&](const QString &why) {
        result.skipped.append(why);
        if (progress.skipped)
            progress.skipped(why);
    };

    if (progress.start)
        progress.start(options.tables.size());
    catalogue.prefetch(options.tables);
    int done = 0;
    for (const QString &table : options.tables) {
        if (stopRequested(progress)) {
            result.stopped = true;
            break;
        }
        // The value counts tables started, not finished, so it reaches the maximum as the last
        // table begins.
        if (progress.value)
            progress.value(++done);
        if (progress.table)
            progress.table(table);

        // The line-break test comes before the file-name test, so a table name failing both gets
        // the line-break message.
        if (holdsLineBreak(table)) {
            skip(lineBreakRefusalText(table, table));
            continue;
        }
        if (!isSafeFileNamePart(table)) {
            skip(refusedFileNameText(table));
            continue;
        }
        // Metadata only: no row limit is needed, nothing is fetched.
        const auto columns = catalogue.columns(table);
        if (!columns) {
            // A class without its columns would be useless, and would replace a good file.
            skip(unreadableColumnsText(table));
            continue;
        }
        QStringList names;
        for (const data::CatalogueColumn &c : *columns)
            names.append(c.name);
        if (const auto name = firstNameWithLineBreak(names)) {
            skip(lineBreakRefusalText(table, *name));
            continue;
        }

        // projectFolder ends with a separator, so the parts join directly: "C:/proj/" + "db_" +
        // "client" gives C:/proj/db_client.cls.
        const QString path = folder + options.prefix + table + QStringLiteral(".cls");
        FileSink sink(path, preview);
        LineTableWriter w(sink);
        writeClassText(w, table, classColumns(*columns, types));
        // A path is counted as written only when commit succeeds; otherwise it goes to the skipped
        // list.
        if (sink.commit())
            result.filesWritten.append(path);
        else
            skip(unwritableFileText(path));
    }
    if (progress.finish)
        progress.finish();
    return result;
}

} // namespace orvala::gen::vb6
