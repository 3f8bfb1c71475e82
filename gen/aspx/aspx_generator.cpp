/*
 * Builds the edit page of one table. A run first makes the project folders and copies the style
 * sheet, then fills a PageModel from the run context: foreign-key links, primary key, columns and
 * the names the data-access file declares. The markup and code-behind writers then fill two file
 * sinks that are committed last. Steps that fail but leave a usable page go into skipped. An
 * unsafe name, an unreadable key or column list, or a name with a line break sets refused and
 * returns before any page file is written.
 */
#include "gen/aspx/aspx_generator.h"

#include "app/safe_file_writer.h"
#include "gen/aspx/code_behind_writer.h"
#include "gen/aspx/markup_writer.h"
#include "gen/aspx/page_model.h"
#include "gen/refused_names.h"
#include "gen/safe_file_name.h"

#include <QFile>

namespace orvala::gen::aspx {

namespace {

void makeFolder(const QString &path, AspxResult &result)
{
    // mkpath also succeeds on a folder that exists, so only a real failure is listed, and the run
    // goes on.
    if (!QDir().mkpath(path))
        result.skipped.append(QStringLiteral("Folder not created: ") + path);
}

// The sheet in place is replaced only once the whole copy is on disk.
void copyStyleSheet(const AspxOptions &options, AspxResult &result)
{
    const QString source = options.templateFolder + QDir::separator() + QStringLiteral("Styles.css");
    const QString target = options.projectFolder() + QStringLiteral("Styles.css");
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) {
        result.skipped.append(QStringLiteral("Style sheet template not found: ") + source);
        return;
    }
    const QByteArray bytes = from.readAll();
    QString error;
    // A read error after a good open is checked on its own, so a partly read template is never
    // written over the sheet.
    if (from.error() != QFileDevice::NoError)
        result.skipped.append(QStringLiteral("Style sheet template not read: ") + source);
    else if (!writeFileSafely(target, bytes, &error))
        result.skipped.append(QStringLiteral("Style sheet not copied: ") + error);
}

QString unreadableText(const QString &what, const QString &table)
{
    return QStringLiteral("Skipped: the %1 of \"%2\" could not be read; its edit page is not written").arg(what, table);
}

// Every name the page writes: the table's, its columns', its keys', and those of
// the tables it leads to.
QStringList namesOfPage(const PageModel &model)
{
    QStringList names{model.table};
    for (const data::CatalogueColumn &c : model.columns)
        names.append(c.name);
    names.append(model.keyColumns);
    for (const ParentLink &link : model.parentLinks)
        names << link.fkColumn << link.refTable << link.refColumn;
    for (const ChildTable &child : model.childTables) {
        names.append(child.name);
        for (const data::CatalogueColumn &c : child.columns)
            names.append(c.name);
    }
    return names;
}

// The names of the data-access classes as the data-access file of the same
// selection declares them, down to the members that lead to the child tables.
PageNames pageNames(const PageModel &model, AspxRunContext &run)
{
    // Class names come from the run, as the data-access file names them; a referenced table whose
    // columns cannot be read just gets no column names here.
    PageNames names(run.classNames(), model.table, model.columns);
    for (const QString &table : model.referencedTables)
        if (const auto columns = run.columns(table))
            names.addColumns(table, *columns);
    for (const ChildTable &child : model.childTables)
        names.addColumns(child.name, child.columns);

    QStringList columnParts;
    for (const data::CatalogueColumn &c : model.columns)
        columnParts.append(names.column(c.name).part);
    // The navigation members come from the run's foreign-key pairs, this table's column name parts
    // and the class part of each related table.
    names.setNavigations(vbnet::tableNavigations(run.pairs(), model.table, columnParts,
                                                 [&](const QString &t) { return names.classOf(t).part; }));
    return names;
}

} // namespace

QString unreadableForeignKeysText()
{
    return QStringLiteral("Foreign keys not read: the edit pages have no links to other tables");
}

AspxResult runAspxGeneration(const AspxOptions &options, data::Catalogue &catalogue, const ColumnTypeTables &types,
                             const QList<data::ForeignKeyRow> &foreignKeys, const AspxProgress &progress)
{
    AspxRunContext run(catalogue, options.offeredTables, options.selectedSchema, options.sampleQuerySuffix,
                       foreignKeys);
    return runAspxGeneration(options, run, types, progress);
}

AspxResult runAspxGeneration(const AspxOptions &options, AspxRunContext &run, const ColumnTypeTables &types,
                             const AspxProgress &progress)
{
    AspxResult result;
    const auto status = [&](const QString &text) {
        if (progress.status)
            progress.status(text);
    };

    // A project name that is a path would lead every file out of the output folder.
    if (!options.projectName.isEmpty() && !isSafeFileNamePart(options.projectName)) {
        result.refused = refusedFileNameText(options.projectName);
        return result;
    }
    const QString root = options.projectFolder();
    // The folders and style sheet are made even when no table is chosen; the noTable return comes
    // after them.
    makeFolder(root + QStringLiteral("Ressources") + QDir::separator() + QStringLiteral("pic"), result);
    makeFolder(root + QStringLiteral("help"), result);
    makeFolder(options.userInterfaceFolder(), result);
    copyStyleSheet(options, result);

    PageModel model;
    // Only a typed name is trimmed; the emptiness test below trims in both cases, so a name of
    // blanks counts as no table.
    model.table = options.tableAsTyped ? options.table.trimmed() : options.table;
    model.project = options.projectName;
    if (model.table.trimmed().isEmpty()) {
        result.noTable = true;
        return result;
    }
    if (!isSafeFileNamePart(model.table)) {
        result.refused = refusedFileNameText(model.table);
        return result;
    }

    // begin is called only once every early return is behind, so from here each way out of the run
    // calls end.
    if (progress.begin)
        progress.begin();
    status(QStringLiteral("Search Foreign Keys"));
    if (options.foreignKeysUnread)
        result.skipped.append(unreadableForeignKeysText());
    // The key rows come from the run's index, already limited to offered tables and free of
    // self-joins; the parent links and child tables are drawn from them.
    const KeyLists keys = discoverKeys(run.keyRowsOf(model.table), model.table, run.offeredTables());
    model.parentLinks = parentLinksOf(keys.parents);
    model.referencedTables = referencedTablesOf(model.parentLinks);
    for (const QString &child : childTablesOf(keys.children))
        model.childTables.append({child, {}});

    // A page built without its columns or keys would replace a good one: such a table is refused.
    const auto refuse = [&](const QString &why) {
        result.refused = why;
        if (progress.end)
            progress.end();
        return result;
    };
    status(QStringLiteral("Search Primary Key"));
    // An empty key list is accepted; only an unreadable one refuses the page.
    const auto keyRows = run.catalogue().primaryKeys(model.table);
    if (!keyRows)
        return refuse(unreadableText(QStringLiteral("primary key"), model.table));
    model.keyColumns = keyColumnsOf(*keyRows);

    status(QStringLiteral("Search Columns"));
    const auto columns = run.columns(model.table);
    if (!columns)
        return refuse(unreadableText(QStringLiteral("columns"), model.table));
    model.columns = *columns;
    // Link columns are marked once both the columns and the parent links are in the model.
    markLinkColumns(model);
    // A child grid without its columns is a step passed over; the page stands without it.
    for (ChildTable &child : model.childTables) {
        if (const auto childColumns = run.columns(child.name))
            child.columns = *childColumns;
        else
            result.skipped.append(QStringLiteral("Columns not read: ") + child.name);
    }
    // Every name is checked for a line break before any name is worked out or any line written,
    // since each name goes into generated lines.
    if (const auto name = firstNameWithLineBreak(namesOfPage(model)))
        return refuse(lineBreakRefusalText(model.table, *name));
    model.names = pageNames(model, run);

    // Each sink echoes its lines through the progress callback; a file counts as written only when
    // its commit succeeds.
    FileSink markup(options.userInterfaceFolder() + markupFileName(model.table), progress.markup);
    FileSink codeBehind(options.userInterfaceFolder() + codeBehindFileName(model.table), progress.codeBehind);
    writeMarkup(model, types, markup);
    writeCodeBehind(model, types, codeBehind, status);

    // Each file is committed on its own, so one failing does not keep the other from being
    // written.
    for (FileSink *sink : {&markup, &codeBehind}) {
        if (sink->commit())
            result.filesWritten.append(sink->path());
        else
            result.skipped.append(QStringLiteral("File not written: ") + sink->errorString());
    }
    if (progress.end)
        progress.end();
    return result;
}

} // namespace orvala::gen::aspx
