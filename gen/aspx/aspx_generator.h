#pragma once

#include "app/column_type_tables.h"
#include "data/catalogue.h"
#include "gen/aspx/aspx_run_context.h"
#include "gen/line_sink.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvala::gen::aspx {

// Everything one edit-page run reads, gathered by the window or the command line.
struct AspxOptions {
    QString table;              // T
    bool tableAsTyped = true;   // typed into the window's box: blanks around it are dropped
    QString projectName;        // P
    QString path;               // output root, ends with the native separator
    QStringList offeredTables;  // the tables a foreign key must join to count
    QString selectedSchema;     // SelectedSchema: filter of the data-access file's foreign keys
    QString sampleQuerySuffix;  // appended to the column probes
    QString templateFolder;     // the Ressources folder beside the program
    // The caller could not read the foreign keys: the page has no links to other
    // tables, and the run reports it.
    bool foreignKeysUnread = false;

    QString projectFolder() const { return path + projectName + QDir::separator(); }
    QString userInterfaceFolder() const
    {
        return projectFolder() + QStringLiteral("User_Interface") + QDir::separator();
    }
};

// How a run reports what it does; every member may be left empty.
struct AspxProgress {
    std::function<void()> begin;                     // a table is about to be generated
    std::function<void(const QString &)> status;     // "Search Foreign Keys", ...
    FileSink::Echo markup;                           // each markup line as it is written
    FileSink::Echo codeBehind;                       // each code-behind line as it is written
    std::function<void()> end;                       // the run is over (called after begin only)
};

struct AspxResult {
    bool noTable = false;     // "Choose a Table!": only the folders and the style sheet were made
    QString refused;          // why the page cannot be written (a name unfit for a file name or
                              // holding a line break, columns or keys unreadable); nothing was written
    QStringList filesWritten; // the two pages, when written
    QStringList skipped;      // steps that failed and were passed over
};

inline QString markupFileName(const QString &table) { return QStringLiteral("edit_") + table + QStringLiteral(".aspx"); }
inline QString codeBehindFileName(const QString &table) { return markupFileName(table) + QStringLiteral(".vb"); }

// One run: the project folders and style sheet, then the two files of the edit
// page of options.table in the project's User_Interface folder. A run over many
// tables builds `run` once, from the foreign-key rows it read once, for all of
// them; options.offeredTables, selectedSchema and sampleQuerySuffix are the run's.
AspxResult runAspxGeneration(const AspxOptions &options, AspxRunContext &run, const ColumnTypeTables &types,
                             const AspxProgress &progress = {});
// The same for a page on its own: its run is built from its options.
AspxResult runAspxGeneration(const AspxOptions &options, data::Catalogue &catalogue, const ColumnTypeTables &types,
                             const QList<data::ForeignKeyRow> &foreignKeys, const AspxProgress &progress = {});

// The step reported when the foreign keys could not be read for the pages.
QString unreadableForeignKeysText();

} // namespace orvala::gen::aspx
