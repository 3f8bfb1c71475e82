#include "gen/aspx/aspx_generator.h"

#include "app/yield_ui.h"
#include "gen/aspx/code_behind_writer.h"
#include "gen/aspx/markup_writer.h"
#include "gen/aspx/page_model.h"
#include "gen/safe_file_name.h"

#include <QFile>

namespace orvala::gen::aspx {

namespace {

void makeFolder(const QString &path, AspxResult &result)
{
    if (!QDir().mkpath(path))
        result.skipped.append(QStringLiteral("Folder not created: ") + path);
}

void copyStyleSheet(const AspxOptions &options, AspxResult &result)
{
    const QString source = options.templateFolder + QDir::separator() + QStringLiteral("Styles.css");
    const QString target = options.projectFolder() + QStringLiteral("Styles.css");
    if (!QFile::exists(source)) {
        result.skipped.append(QStringLiteral("Style sheet template not found: ") + source);
        return;
    }
    QFile::remove(target);
    if (!QFile::copy(source, target))
        result.skipped.append(QStringLiteral("Style sheet not copied: ") + target);
}

} // namespace

AspxResult runAspxGeneration(const AspxOptions &options, data::Catalogue &catalogue, const ColumnTypeTables &types,
                             const QList<data::ForeignKeyRow> &foreignKeys, const AspxProgress &progress)
{
    AspxResult result;
    const auto status = [&](const QString &text) {
        if (progress.status)
            progress.status(text);
        yieldUi();
    };

    const QString root = options.projectFolder();
    makeFolder(root + QStringLiteral("Ressources") + QDir::separator() + QStringLiteral("pic"), result);
    makeFolder(root + QStringLiteral("help"), result);
    makeFolder(options.userInterfaceFolder(), result);
    copyStyleSheet(options, result);

    PageModel model;
    model.table = options.table.trimmed();
    model.project = options.projectName;
    if (model.table.isEmpty()) {
        result.noTable = true;
        return result;
    }
    if (!isSafeFileNamePart(model.table)) {
        result.refused = refusedFileNameText(model.table);
        return result;
    }

    if (progress.begin)
        progress.begin();
    status(QStringLiteral("Search Foreign Keys"));
    const KeyLists keys = discoverKeys(foreignKeys, model.table, options.offeredTables);
    model.parentLinks = parentLinksOf(keys.parents);
    model.referencedTables = referencedTablesOf(model.parentLinks);
    for (const QString &child : childTablesOf(keys.children))
        model.childTables.append({child, {}});

    FileSink markup(options.userInterfaceFolder() + markupFileName(model.table), progress.markup);
    FileSink codeBehind(options.userInterfaceFolder() + codeBehindFileName(model.table), progress.codeBehind);

    status(QStringLiteral("Search Primary Key"));
    if (const auto rows = catalogue.primaryKeys(model.table))
        model.keyColumns = keyColumnsOf(*rows);
    else
        result.skipped.append(QStringLiteral("Primary key not read: ") + model.table);

    status(QStringLiteral("Search Columns"));
    if (const auto columns = catalogue.columns(model.table, options.sampleQuerySuffix))
        model.columns = *columns;
    else
        result.skipped.append(QStringLiteral("Columns not read: ") + model.table);
    markLinkColumns(model);
    for (ChildTable &child : model.childTables) {
        if (const auto columns = catalogue.columns(child.name, options.sampleQuerySuffix))
            child.columns = *columns;
        else
            result.skipped.append(QStringLiteral("Columns not read: ") + child.name);
    }

    writeMarkup(model, types, markup);
    writeCodeBehind(model, types, codeBehind, status);

    for (FileSink *sink : {&markup, &codeBehind}) {
        if (sink->isOpen() && sink->commit())
            result.filesWritten.append(sink->path());
        else
            result.skipped.append(QStringLiteral("File not written: ") + sink->path());
    }
    if (progress.end)
        progress.end();
    return result;
}

} // namespace orvala::gen::aspx
