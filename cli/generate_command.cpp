/*
 * Implements the generate command, which runs one code generation from either a JSON catalogue
 * snapshot or a live connection. runGenerate parses and cross-checks the options and reads the
 * connection string; openSource then fills a Source with the catalogue and its table list.
 * askedTables and selectTables turn --all, --tables or --tables-file into the tables to generate,
 * and buildOptions turns the remaining options and the session's values into VbNetOptions. With
 * --check the run writes into a temporary folder and listChanges compares each written file with
 * its place in the real target.
 */
#include "cli/generate_command.h"

#include "app/column_type_tables.h"
#include "app/program_paths.h"
#include "app/text_file.h"
#include "cli/command_options.h"
#include "cli/table_selection.h"
#include "data/connect_commands.h"
#include "data/database.h"
#include "data/memory_catalogue.h"
#include "data/odbc_database.h"
#include "data/session.h"
#include "gen/generate_run.h"
#include "gen/safe_file_name.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace orvala::cli {

namespace {

// The usage lines a usage error repeats.
const char kGenerateUsage[] =
    "  generate (CONNECTION | --catalog SNAPSHOT.json) --prefix P --path DIR\n"
    "           [--project NAME] [--tables A,B,... | --tables-file FILE | --all]\n"
    "           [--join-classes] [--web-config] [--cnxstr TEXT] [--db-type TEXT]\n"
    "           [--schema NAME] [--aspx | --vb6] [--check]\n"
    "      writes the web project, the table-list file and the VB.NET data-access file\n"
    "      into DIR (project NAME, default P + \"Web\"); --tables-file reads the table\n"
    "      list a run wrote (DIR/Ptables.txt); --aspx also writes Web.config and\n"
    "      one edit page pair per table; --vb6 writes one VB6 class file per table instead;\n"
    "      --check writes nothing and lists each file as new, changed or unchanged\n";

// The catalogue of a run and whatever keeps it alive: a snapshot file, or the
// session of a connection made as the connection window's "Other" connect makes it.
struct Source {
    // Set only for a snapshot run; catalogue then points into this member, so it must stay where
    // it is while catalogue is used.
    std::optional<data::MemoryCatalogue> snapshot;
    // The session makes its connections as OdbcDatabase objects and, after a connection run, owns
    // the open database.
    data::Session session{[] { return std::make_unique<data::OdbcDatabase>(); }};
    // Points into snapshot or at the session's database's catalogue; null until openSource
    // succeeds.
    data::Catalogue *catalogue = nullptr;
    QList<data::CatalogueTable> tables; // the catalogue's, read once
};

// Uses --catalog when given, otherwise the connection; on failure returns false with the reason in
// *error. For a connection it opens the database, builds the session state as the Other connect
// does from the session's current snapshot, records every catalogue table name in that state, lets
// describeConnection fill in the rest, and only then hands database and state to the session.
bool openSource(const QCommandLineParser &parser, const QString &connection, Source &source, QString *error)
{
    if (parser.isSet(QStringLiteral("catalog"))) {
        source.snapshot = data::MemoryCatalogue::fromFile(parser.value(QStringLiteral("catalog")), error);
        if (!source.snapshot)
            return false;
        // The address of the optional's contained value, valid as long as source.snapshot is not
        // reset.
        source.catalogue = &*source.snapshot;
        source.tables = source.catalogue->tables();
        return true;
    }
    std::unique_ptr<data::Database> database = source.session.newConnection();
    data::DataError dataError;
    if (!database->open(connection, &dataError)) {
        *error = dataError.text();
        return false;
    }
    data::SessionState state = data::nextState(data::otherConnect(connection, *source.session.snapshot()));
    // The tables are read from the local database before it is moved into the session.
    source.tables = database->catalogue().tables();
    for (const data::CatalogueTable &table : std::as_const(source.tables))
        state.tables.append(table.name);
    data::describeConnection(state, *database);
    source.session.replace(std::move(database), std::move(state));
    // database was moved into the session above, so the catalogue must now be reached through the
    // session, not the emptied local pointer.
    source.catalogue = &source.session.database()->catalogue();
    return true;
}

// What `orvala tables` lists: tables and linked tables, not views (nor an
// Access file's saved queries, which it reports as views).
QStringList plainTables(const QList<data::CatalogueTable> &tables)
{
    QStringList names;
    for (const data::CatalogueTable &table : tables)
        if (table.type == QLatin1String("TABLE") || table.type == QLatin1String("LINK"))
            names.append(table.name);
    return names;
}

// The table names a run asked for: --all, --tables or the lines of --tables-file.
std::optional<QStringList> askedTables(const QCommandLineParser &parser, const QList<data::CatalogueTable> &tables,
                                       std::FILE *err)
{
    // Checked in the order --all, --tables, --tables-file; runGenerate has already refused more
    // than one. With none of them the list is empty.
    if (parser.isSet(QStringLiteral("all")))
        return plainTables(tables);
    if (parser.isSet(QStringLiteral("tables")))
        return parser.value(QStringLiteral("tables")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!parser.isSet(QStringLiteral("tables-file")))
        return QStringList();
    const QString path = parser.value(QStringLiteral("tables-file"));
    std::optional<QStringList> lines = readTextFile(path);
    // A nullopt makes runGenerate return status 1, not a usage error.
    if (!lines) {
        printText(err, QStringLiteral("orvala: cannot read the table list %1\n").arg(path));
        return std::nullopt;
    }
    // The program writes its lists with CR LF; a list typed here ends its lines with LF.
    QStringList names;
    for (const QString &line : *lines)
        names += line.split(QLatin1Char('\n'));
    names.removeAll(QString());
    return names;
}

// Appends QDir::separator() only when the nativePath result lacks it, so a folder typed with or
// without the final slash gives the same text, ready for file names to be appended.
QString withTrailingSeparator(const QString &typed)
{
    QString path = nativePath(typed);
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path;
}

// Each value comes from its option when set, otherwise from the session state: --cnxstr falls back
// on the session's connection string and --db-type on its dbTypeValue. --project defaults to the
// prefix plus "Web", so --prefix Shop gives ShopWeb. --schema is read either way and is empty when
// not given.
gen::vbnet::VbNetOptions buildOptions(const QCommandLineParser &parser, const data::SessionState &session,
                                      const QStringList &tables)
{
    const QString &connection = session.texts.connectionString;
    gen::vbnet::VbNetOptions options;
    options.tables = tables;
    options.prefix = parser.value(QStringLiteral("prefix"));
    options.projectName = parser.isSet(QStringLiteral("project")) ? parser.value(QStringLiteral("project"))
                                                                   : options.prefix + QStringLiteral("Web");
    options.path = withTrailingSeparator(parser.value(QStringLiteral("path")));
    options.joinClasses = parser.isSet(QStringLiteral("join-classes"));
    options.webConfig = parser.isSet(QStringLiteral("web-config"));
    // A connection is taken as the "Other" connect takes it; the options override.
    options.connectionText = parser.isSet(QStringLiteral("cnxstr")) ? parser.value(QStringLiteral("cnxstr")) : connection;
    options.dbTypeValue = parser.isSet(QStringLiteral("db-type")) ? parser.value(QStringLiteral("db-type"))
                                                                  : session.values.dbTypeValue;
    options.selectedSchema = parser.value(QStringLiteral("schema"));
    // The templates are taken from the Ressources folder under the program folder.
    options.templateFolder = programFolder() + QStringLiteral("/Ressources");
    return options;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, so an existing but unreadable target
    // compares equal to an empty written file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lists each file a run wrote under `scratch` against its place under `target`.
void listChanges(const QStringList &written, const QString &scratch, const QString &target, std::FILE *out)
{
    const QDir scratchDir(scratch);
    for (const QString &file : written) {
        // Each written path is made relative to the scratch folder and appended to target, which
        // already ends in a separator, so SCRATCH/ShopWeb/a.vb maps to DIR/ShopWeb/a.vb.
        const QString onDisk = target + QDir::toNativeSeparators(scratchDir.relativeFilePath(file));
        // A file missing from the target is new; otherwise the whole contents are compared byte
        // for byte.
        const char *status = !QFileInfo::exists(onDisk)                  ? "new"
                             : fileBytes(onDisk) == fileBytes(file) ? "unchanged"
                                                                         : "changed";
        // Field width -9 left-justifies the status to nine characters, so the paths line up in one
        // column.
        printText(out, QStringLiteral("%1 %2\n").arg(QString::fromLatin1(status), -9).arg(onDisk));
    }
}

QString usageError(const QString &text)
{
    // Every usage fault is followed by the full usage text.
    return QStringLiteral("orvala generate: %1\nUsage:\n%2").arg(text, QString::fromLatin1(kGenerateUsage));
}

} // namespace

// The steps run in a fixed order: parse, validate, read the connection string, open the source,
// select tables, build options, generate, report. All usage checks come before the connection
// string is read or any source opened, so a wrong command line returns 2 without reading `in` or
// connecting.
int runGenerate(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err)
{
    QCommandLineParser parser;
    addConnectionOptions(parser);
    parser.addOptions({
        {QStringLiteral("catalog"), QString(), QStringLiteral("SNAPSHOT")},
        {QStringLiteral("prefix"), QString(), QStringLiteral("P")},
        {QStringLiteral("path"), QString(), QStringLiteral("DIR")},
        {QStringLiteral("project"), QString(), QStringLiteral("NAME")},
        {QStringLiteral("tables"), QString(), QStringLiteral("LIST")},
        {QStringLiteral("tables-file"), QString(), QStringLiteral("FILE")},
        {QStringLiteral("all"), QString()},
        {QStringLiteral("join-classes"), QString()},
        {QStringLiteral("web-config"), QString()},
        {QStringLiteral("cnxstr"), QString(), QStringLiteral("TEXT")},
        {QStringLiteral("db-type"), QString(), QStringLiteral("TEXT")},
        {QStringLiteral("schema"), QString(), QStringLiteral("NAME")},
        {QStringLiteral("aspx"), QString()},
        {QStringLiteral("vb6"), QString()},
        {QStringLiteral("check"), QString()},
    });
    // QCommandLineParser takes the first element as the program name, so a name is put in front of
    // the arguments.
    if (!parser.parse(QStringList{QStringLiteral("orvala generate")} + arguments)) {
        printText(err, usageError(parser.errorText()));
        return kExitUsage;
    }
    const bool fromDatabase = hasConnection(parser);
    // Counts how many of the three table choices were given; more than one is refused below.
    const int tableChoices = int(parser.isSet(QStringLiteral("tables"))) + int(parser.isSet(QStringLiteral("all"))) +
                             int(parser.isSet(QStringLiteral("tables-file")));
    QString problem;
    // Only the first fault found is reported. Comparing fromDatabase with --catalog refuses both
    // given and neither given. --prefix and --project must pass isSafeFileNamePart because they
    // become file and folder names under DIR.
    if (!parser.positionalArguments().isEmpty())
        problem = QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().front());
    else if (fromDatabase == parser.isSet(QStringLiteral("catalog")))
        problem = QStringLiteral("give either --connection or --catalog");
    else if (parser.value(QStringLiteral("prefix")).isEmpty())
        problem = QStringLiteral("--prefix is required");
    else if (!gen::isSafeFileNamePart(parser.value(QStringLiteral("prefix"))))
        problem = QStringLiteral("--prefix '%1' is not a plain file-name part (no '/', '\\' or '..')")
                      .arg(parser.value(QStringLiteral("prefix")));
    else if (parser.isSet(QStringLiteral("project")) && !gen::isSafeFileNamePart(parser.value(QStringLiteral("project"))))
        problem = QStringLiteral("--project '%1' is not a plain folder name (no '/', '\\' or '..')")
                      .arg(parser.value(QStringLiteral("project")));
    else if (parser.value(QStringLiteral("path")).isEmpty())
        problem = QStringLiteral("--path is required");
    else if (tableChoices > 1)
        problem = QStringLiteral("give only one of --tables, --tables-file and --all");
    else if (parser.isSet(QStringLiteral("aspx")) && parser.isSet(QStringLiteral("vb6")))
        problem = QStringLiteral("give either --aspx or --vb6");
    QString connection;
    if (problem.isEmpty() && fromDatabase) {
        // A fault in the connection options lands in problem and is reported as a usage error.
        if (const std::optional<QString> text = connectionString(parser, in, &problem))
            connection = *text;
    }
    if (!problem.isEmpty()) {
        printText(err, usageError(problem));
        return kExitUsage;
    }

    Source source;
    QString error;
    // A snapshot that cannot be read and a connection that fails both return 3.
    if (!openSource(parser, connection, source, &error)) {
        printText(err, QStringLiteral("orvala: %1\n").arg(error));
        return kExitDatabase;
    }

    // A snapshot has no connection: its values are those of an empty "Other" connect.
    const data::SessionState session = source.snapshot ? data::nextState(data::otherConnect(connection, {}))
                                                       : *source.session.snapshot();
    // The known names include views as well; only --all narrows to tables and links, through
    // plainTables.
    QStringList known;
    for (const data::CatalogueTable &table : std::as_const(source.tables))
        known.append(table.name);
    const std::optional<QStringList> asked = askedTables(parser, source.tables, err);
    if (!asked)
        return kExitIncomplete;
    // Each problem selectTables reports is printed; any problem makes the run incomplete (status
    // 1), but the tables it did select are still generated.
    const TableSelection selection = selectTables(known, *asked);
    for (const QString &problem : selection.problems)
        printText(err, problem + QLatin1Char('\n'));
    const bool complete = selection.problems.isEmpty();
    gen::vbnet::VbNetOptions options = buildOptions(parser, session, selection.tables);
    // target keeps the real output folder, because --check replaces options.path with the scratch
    // folder.
    const QString target = options.path;
    // --check generates into a scratch folder and compares it with the target.
    std::optional<QTemporaryDir> scratch;
    const bool check = parser.isSet(QStringLiteral("check"));
    if (check) {
        // The QTemporaryDir lives until runGenerate returns, after listChanges has read it; by
        // default it removes its folder on destruction.
        scratch.emplace();
        if (!scratch->isValid()) {
            printText(err, QStringLiteral("orvala: no temporary folder for --check: %1\n").arg(scratch->errorString()));
            return kExitIncomplete;
        }
        options.path = withTrailingSeparator(scratch->path());
    }

    ColumnTypeTables types;
    types.fill();
    // --vb6 is tested first, but both flags together were refused above; neither flag gives the
    // plain VB.NET run.
    const gen::RunKind kind = parser.isSet(QStringLiteral("vb6"))    ? gen::RunKind::Vb6
                              : parser.isSet(QStringLiteral("aspx")) ? gen::RunKind::VbNetWithPages
                                                                     : gen::RunKind::VbNet;
    gen::RunInputs run(kind, options, *source.catalogue, types);
    // Progress messages go to err so that out carries only the --check list.
    run.progress.table = [err](const QString &table) { printText(err, QStringLiteral("generating %1\n").arg(table)); };
    run.pagesOf = [err](const QString &table) { printText(err, QStringLiteral("generating pages of %1\n").arg(table)); };
    const gen::RunResult result = gen::runGeneration(run);

    for (const QString &step : result.skipped)
        printText(err, QStringLiteral("skipped: %1\n").arg(step));
    // The change list is printed before the no-tables check, so a --check run always shows what it
    // wrote.
    if (check)
        listChanges(result.filesWritten, options.path, target, out);
    if (result.noTables) {
        printText(err, QStringLiteral("orvala: Choose at least one table!\n"));
        return kExitIncomplete;
    }
    // Status 1 also when nothing was written, a step was skipped or an asked name was refused,
    // even if some files were written.
    if (result.filesWritten.isEmpty() || !result.skipped.isEmpty() || !complete)
        return kExitIncomplete;
    return kExitDone;
}

} // namespace orvala::cli
