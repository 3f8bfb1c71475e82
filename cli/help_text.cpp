/*
 * Holds the command line's help content as static tables and renders it as plain text wrapped at
 * 80 columns. commandHelp, connectionHelp, generalOptionHelp and exitStatusHelp each build their
 * list once on first call and return a reference to it; helpText walks them in that order to
 * produce the usage line, commands, connection forms, general options and exit statuses.
 * appendWrapped does the word wrapping, and appendOption lays an option out in two columns with
 * its text starting at column 30. fileHelp, programSummary and programDescription supply further
 * text.
 */
#include "cli/help_text.h"

#include "data/schema_rowset_table.h"

namespace orvala::cli {

namespace {

OptionHelp option(const char *name, const char *value, ValueKind kind, const char *text)
{
    // Names and value placeholders are read as Latin-1, while the help text is read as UTF-8, so
    // it may hold characters beyond ASCII.
    return {QString::fromLatin1(name), QString::fromLatin1(value), kind, QString::fromUtf8(text)};
}

OptionHelp flag(const char *name, const char *text)
{
    // A flag has an empty value placeholder and ValueKind::None, so appendOption prints the name
    // alone.
    return option(name, "", ValueKind::None, text);
}

QStringList lines(std::initializer_list<const char *> texts)
{
    // Keeps the order given; used for the synopsis lines of a command.
    QStringList out;
    for (const char *t : texts)
        out.append(QString::fromUtf8(t));
    return out;
}

// The width the wrapping keeps to, margin included.
constexpr int kWidth = 80;
// The column where option texts begin; a head that comes within two blanks of it pushes the text
// to the lines below.
constexpr int kOptionColumn = 30;

// Appends text wrapped at kWidth, every line indented by `indent` blanks.
void appendWrapped(QString &out, const QString &text, int indent)
{
    // The margin is added in front of every output line, including the first.
    const QString margin(indent, QLatin1Char(' '));
    QString line;
    // Blanks that belong to the text (two between a date and a time) stay with the next word.
    QStringList words;
    QString pending;
    // Splitting on single blanks turns each extra blank into an empty part, carried in pending and
    // put in front of the next word: "a  b" gives the words "a" and " b", which are joined back
    // with one more blank as "a  b".
    for (const QString &part : text.split(QLatin1Char(' '))) {
        if (part.isEmpty() && !words.isEmpty()) {
            pending += QLatin1Char(' ');
            continue;
        }
        words.append(pending + part);
        pending.clear();
    }
    for (const QString &word : words) {
        // A word starts a new line when margin, line, one blank and the word would pass 80. A word
        // longer than that is never split: it sits alone on a line that overflows.
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > kWidth) {
            out += margin + line + QLatin1Char('\n');
            line.clear();
        }
        // The first word of a line gets no blank in front; each later word gets one, plus any
        // blanks it carries.
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // An empty text gives no words with content and so adds no line at all, not even a blank one.
    if (!line.isEmpty())
        out += margin + line + QLatin1Char('\n');
}

// "  --name VALUE" with its text beside it, or below when the name is long.
void appendOption(QString &out, const OptionHelp &o, int indent)
{
    // The head is the indent, the name and, for an option with a value, one blank and the
    // placeholder.
    QString head = QString(indent, QLatin1Char(' ')) + o.name;
    if (!o.value.isEmpty())
        head += QLatin1Char(' ') + o.value;
    // A head of 29 characters or more goes on its own line and the text starts below it at column
    // 30. With indent 6, "--tables-file FILE" gives a head of 24 characters and keeps its text
    // beside it.
    if (head.size() + 2 > kOptionColumn) {
        out += head + QLatin1Char('\n');
        appendWrapped(out, o.text, kOptionColumn);
        return;
    }
    QString wrapped;
    // The text is wrapped as if indented to column 30; its first 30 blanks are then cut and the
    // head padded to 30 takes their place, so the first line sits beside the name and later lines
    // stay aligned under it.
    appendWrapped(wrapped, o.text, kOptionColumn);
    out += head.leftJustified(kOptionColumn) + wrapped.mid(kOptionColumn);
}

} // namespace

// Built once on first call and kept for the life of the program; the list's order is the order
// helpText prints. Each entry holds the name, the synopsis lines, the summary, the options and the
// two last CommandHelp fields: true, false for the first five commands, false, false for transform
// and false, true for filetimes.
const QList<CommandHelp> &commandHelp()
{
    static const QList<CommandHelp> commands = {
        {QStringLiteral("tables"), lines({"CONNECTION [--views]"}),
         QStringLiteral("List the tables of the database, one name a line, in catalogue order."),
         {flag("--views", "list the views instead of the tables")},
         true, false},
        {QStringLiteral("schema"), lines({"CONNECTION --rowset NAME|CODE [--criteria a,b,...]"}),
         QStringLiteral("Print a schema rowset of the database as tab-separated rows under a header line, "
                        "like the schema browser shows it."),
         {option("--rowset", "NAME|CODE", ValueKind::Rowset,
                 "the rowset, by name (Tables, Columns, ForeignKeys, ...; case does not matter) or by code (20 is "
                 "Tables)"),
          option("--criteria", "a,b,...", ValueKind::Text,
                 "restriction values in the order of the rowset's restriction columns; an empty value leaves "
                 "that column free")},
         true, false},
        {QStringLiteral("catalog"), lines({"CONNECTION [--tables A,B,... | --all] --json"}),
         QStringLiteral("Write the catalogue of the chosen tables (columns, foreign keys, primary keys) as a JSON "
                        "snapshot to standard output, for generate --catalog."),
         {option("--tables", "A,B,...", ValueKind::Text, "the tables, by exact name"),
          flag("--all", "every table of the catalogue"),
          flag("--json", "write the JSON snapshot (the only output format; required)")},
         true, false},
        {QStringLiteral("generate"),
         lines({"(CONNECTION | --catalog SNAPSHOT.json) --prefix P --path DIR",
                "[--project NAME] [--tables A,B,... | --tables-file FILE | --all]",
                "[--join-classes] [--web-config] [--cnxstr TEXT] [--db-type TEXT]",
                "[--schema NAME] [--aspx | --vb6] [--check]"}),
         QStringLiteral("Write the web project, the table-list file P + \"tables.txt\" and the VB.NET data-access "
                        "file P + \"Classes.vb\" for the chosen tables into DIR, as the generator window does."),
         {option("--catalog", "SNAPSHOT.json", ValueKind::File,
                 "generate from a catalogue snapshot (written by catalog --json) instead of a database"),
          option("--prefix", "P", ValueKind::Text, "the prefix of the file names; required"),
          option("--path", "DIR", ValueKind::Folder, "the output folder; required"),
          option("--project", "NAME", ValueKind::Text, "the project folder and name; default P + \"Web\""),
          option("--tables", "A,B,...", ValueKind::Text, "the tables to generate, by exact name"),
          option("--tables-file", "FILE", ValueKind::File,
                 "the tables listed one a line in FILE, such as the P + \"tables.txt\" a run wrote into DIR"),
          flag("--all", "every table of the catalogue"),
          flag("--join-classes", "also the foreign-key join classes"),
          flag("--web-config", "also Web.config"),
          option("--cnxstr", "TEXT", ValueKind::Text,
                 "the connection text written into Web.config; default the connection string"),
          option("--db-type", "TEXT", ValueKind::Text,
                 "the database type written into Web.config (SqlServer, Oracle, OleDB, ODBC, ...); default "
                 "ODBC for an ODBC string, else OleDB"),
          option("--schema", "NAME", ValueKind::Text,
                 "only the foreign keys of this schema count for join classes and navigation"),
          flag("--aspx", "also Web.config and one edit page pair per table"),
          flag("--vb6", "one VB6 class file per table instead of the VB.NET file"),
          flag("--check", "write nothing; list each file as new, changed or unchanged")},
         true, false},
        {QStringLiteral("export"),
         lines({"CONNECTION --table T [--sort COL [--desc]]",
                "[--column C (--begins|--ends|--contains|--equals) VALUE | --column C [--from X] [--to Y]]",
                "(--xlsx OUT.xlsx | --csv) [--count]"}),
         QStringLiteral("Read a table the way the database browser does and write its rows to a spreadsheet, or as "
                        "CSV (RFC 4180, UTF-8, header line) to standard output. A value that does not fit its "
                        "column (a text where the column holds numbers or dates) gives exit status 1."),
         {option("--table", "T", ValueKind::Text, "the table or view; required"),
          option("--sort", "COL", ValueKind::Text, "order the rows by this column"),
          flag("--desc", "in descending order"),
          option("--column", "C", ValueKind::Text, "the criteria column of a value or a range"),
          option("--begins", "VALUE", ValueKind::Text, "values beginning with VALUE (% is the wildcard)"),
          option("--ends", "VALUE", ValueKind::Text, "values ending with VALUE"),
          option("--contains", "VALUE", ValueKind::Text, "values containing VALUE"),
          option("--equals", "VALUE", ValueKind::Text, "values equal to VALUE"),
          option("--from", "X", ValueKind::Text, "the lowest value of the range"),
          option("--to", "Y", ValueKind::Text, "the highest value of the range"),
          option("--xlsx", "OUT.xlsx", ValueKind::File, "write a spreadsheet file"),
          flag("--csv", "write CSV to standard output"),
          flag("--count", "print the number of rows only")},
         true, false},
        {QStringLiteral("transform"),
         lines({"--rules FILE --dir DIR [--pattern \"*.frm;*.bas\"] [--ltrim] [--rtrim]",
                "[--results NAME] [--counts OUT.xlsx] [--dry-run] [--json]"}),
         QStringLiteral("Apply a rule file, as the transformation window saves it, to the files directly in DIR "
                        "that match one of the patterns, and print the five figures of the run. Exit status 1 "
                        "when a file was skipped (each is named on standard error), 2 also for an unreadable "
                        "rule file."),
         {option("--rules", "FILE", ValueKind::File, "the rule file; required"),
          option("--dir", "DIR", ValueKind::Folder, "the folder of the source files; required"),
          option("--pattern", "PATTERNS", ValueKind::Text,
                 "\";\"-separated file patterns, case-insensitive; default \"*.frm\""),
          flag("--ltrim", "remove the blanks at the start of every line"),
          flag("--rtrim", "remove the blanks at the end of every line"),
          option("--results", "NAME", ValueKind::Text, "the file (relative to DIR) that receives all new lines"),
          option("--counts", "OUT.xlsx", ValueKind::File, "write the Count Lines grid to a spreadsheet"),
          flag("--dry-run", "change no file; print a unified diff per file that would change"),
          flag("--json", "print one JSON object instead of the figures")},
         false, false},
        {QStringLiteral("filetimes"), lines({"[--created T] [--accessed T] [--modified T] FILE..."}),
         QStringLiteral("Print each file's name and its creation, access and modification times, tab-separated, "
                        "in local time (the creation time is empty where the file system keeps none). With time "
                        "options, set those times on every file instead, like touch -d; a file that cannot be "
                        "changed is reported and the others are still changed (exit status 1, also when a "
                        "creation time other than the file's is asked for, which Linux cannot set). A time "
                        "that does not parse or is no real local time gives exit status 2 and changes nothing."),
         {option("--created", "T", ValueKind::Text, "the creation time, as \"dd/mm/yyyy  hh:mm:ss\" (two blanks)"),
          option("--accessed", "T", ValueKind::Text, "the access time"),
          option("--modified", "T", ValueKind::Text, "the modification time")},
         false, true},
    };
    return commands;
}

const QList<OptionHelp> &connectionHelp()
{
    // The two --connection entries are separate rows, so the string form and the "-" form each get
    // a line of their own.
    static const QList<OptionHelp> options = {
        option("--connection", "STR", ValueKind::Text,
               "the connection string itself, as typed in the connection window's Other box (an ODBC string, or a "
               "provider string that is translated)"),
        option("--connection", "-", ValueKind::None,
               "read the connection string from the first line of standard input"),
        option("--connection-env", "NAME", ValueKind::Variable,
               "read the connection string from the environment variable NAME"),
    };
    return options;
}

const QList<OptionHelp> &generalOptionHelp()
{
    // Both spellings of each option share one name text, so they print on a single row.
    static const QList<OptionHelp> options = {
        flag("--help, -h", "show this help and exit"),
        flag("--version, -v", "show the version and exit"),
    };
    return options;
}

const QList<ExitStatusHelp> &exitStatusHelp()
{
    // The numbers are written as literals here and match kExitDone, kExitIncomplete, kExitUsage
    // and kExitDatabase.
    static const QList<ExitStatusHelp> statuses = {
        {0, QStringLiteral("everything asked for was done")},
        {1, QStringLiteral("nothing, or not everything, was done (an unknown table, a file not written, ...); "
                           "the reason is on standard error")},
        {2, QStringLiteral("usage error: an unknown or missing option, options that exclude each other")},
        {3, QStringLiteral("the database could not be opened or read (connection failed, rowset not supported, "
                           "unreadable snapshot)")},
    };
    return statuses;
}

const QList<TextSection> &fileHelp()
{
    // Each section pairs a path heading with its paragraphs.
    static const QList<TextSection> sections = {
        {QStringLiteral("~/.config/Orvala/*.ini"),
         {QStringLiteral("The settings, one file per part of the program. The [drivers] section of tlk_net.ini "
                         "names the ODBC driver used for a provider connection string (keys oracle, sqlserver, "
                         "access, sqlite; defaults Oracle, FreeTDS, MDBTools, SQLite3) and logintimeout the "
                         "seconds to wait for a server (15).")}},
        {QStringLiteral("~/.local/share/Orvala/Orvala Generator/"),
         {QStringLiteral("Velmora.ini (the connection window's remembered lists, without passwords) and the CSS "
                         "builder's preview files, when the program's own folder is not writable, as it is not "
                         "once installed.")}},
        {QStringLiteral("/usr/share/orvala/"),
         {QStringLiteral("The templates copied into every generated web project (Ressources/) and the help page "
                         "(help/help_orvl.html).")}},
    };
    return sections;
}

QString programSummary()
{
    return QStringLiteral("code generator and workbench for database applications");
}

QString programDescription()
{
    return QStringLiteral(
        "Orvala Generator connects to a database (SQLite, PostgreSQL, MariaDB, SQL Server, an Access file or any "
        "ODBC connection string), lists its tables and writes source code for the chosen ones: a VB.NET "
        "data-access file, a web project skeleton around it, ASP.NET edit pages or VB6 class files. Without a "
        "command it opens its main window, which also carries a CSS builder, a database browser, a schema "
        "browser, a source transformation tool and a file-times editor. The commands never open a window and "
        "need no display.");
}

// Lists the name schemaRowsetInfo gives for every code from 0 to kSchemaRowsetCount - 1, in code
// order.
QStringList rowsetNames()
{
    QStringList names;
    for (int code = 0; code < data::kSchemaRowsetCount; ++code)
        names.append(data::schemaRowsetInfo(code).name);
    return names;
}

QString helpText()
{
    // The sections follow in a fixed order: usage, commands, CONNECTION forms, general options,
    // exit statuses.
    QString out = QStringLiteral("Usage: orvala [COMMAND] [OPTIONS]\n\n");
    appendWrapped(out, QStringLiteral("Without arguments, opens the Orvala Generator main window."), 0);
    out += QStringLiteral("\nCommands:\n");
    for (const CommandHelp &c : commandHelp()) {
        // The first synopsis line follows two blanks and the command name; later lines are
        // indented by the name's length plus three, so they line up under the first synopsis text.
        for (int i = 0; i < c.synopsis.size(); ++i)
            out += (i == 0 ? QStringLiteral("  ") + c.name + QLatin1Char(' ')
                           : QString(3 + c.name.size(), QLatin1Char(' '))) +
                   c.synopsis[i] + QLatin1Char('\n');
        // Summaries and options are indented by six blanks under their command.
        appendWrapped(out, c.summary, 6);
        for (const OptionHelp &o : c.options)
            appendOption(out, o, 6);
        // Only the schema command gets the list of rowset names after its options.
        if (c.name == QLatin1String("schema"))
            appendWrapped(out, QStringLiteral("Rowsets: ") + rowsetNames().join(QStringLiteral(", ")) + QLatin1Char('.'),
                          6);
        // A blank line separates one command from the next.
        out += QLatin1Char('\n');
    }
    out += QStringLiteral("CONNECTION is one of:\n");
    for (const OptionHelp &o : connectionHelp())
        appendOption(out, o, 2);
    out += QStringLiteral("\nOptions:\n");
    for (const OptionHelp &o : generalOptionHelp())
        appendOption(out, o, 2);
    out += QStringLiteral("\nExit status:\n");
    for (const ExitStatusHelp &s : exitStatusHelp())
        appendOption(out, {QString::number(s.status), QString(), ValueKind::None, s.text}, 2);
    return out;
}

} // namespace orvala::cli
