/*
 * Holds the helpers every command shares. They write text as UTF-8, declare the two connection
 * options, and take the connection string from the command line, an environment variable or
 * standard input. parseCommandOptions combines these for the commands that open a database.
 * openDatabase turns the string into an open database or prints why it could not.
 */
#include "cli/command_options.h"

#include "app/settings_store.h"

namespace orvala::cli {

// Adds no newline and checks no error; run notices failed writes to standard output.
void printText(std::FILE *f, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), f);
}

void addConnectionOptions(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("connection"), QStringLiteral("Connection string, - for standard input."),
                      QStringLiteral("STR")});
    parser.addOption({QStringLiteral("connection-env"),
                      QStringLiteral("Environment variable holding the connection string."), QStringLiteral("NAME")});
}

bool hasConnection(const QCommandLineParser &parser)
{
    return parser.isSet(QStringLiteral("connection")) || parser.isSet(QStringLiteral("connection-env"));
}

namespace {

// One line; a line end (LF or CR LF) is not part of it.
QString firstLine(std::FILE *in)
{
    // Reads one character at a time up to a newline or end of input, and a final CR is dropped:
    // "DSN=x\r\n" gives "DSN=x". Input with no line end yields whatever was read.
    QByteArray bytes;
    for (int c = std::fgetc(in); c != EOF && c != '\n'; c = std::fgetc(in))
        bytes.append(static_cast<char>(c));
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    return QString::fromLocal8Bit(bytes);
}

} // namespace

std::optional<QString> connectionString(const QCommandLineParser &parser, std::FILE *in, QString *problem)
{
    const bool typed = parser.isSet(QStringLiteral("connection"));
    const bool fromEnvironment = parser.isSet(QStringLiteral("connection-env"));
    // Exactly one source is required; both or neither fail, each with its own message.
    if (typed == fromEnvironment) {
        *problem = typed ? QStringLiteral("give either --connection or --connection-env")
                         : QStringLiteral("--connection is required");
        return std::nullopt;
    }
    QString connection;
    if (fromEnvironment) {
        const QString name = parser.value(QStringLiteral("connection-env"));
        // An unset variable and an empty one are treated alike.
        connection = qEnvironmentVariable(name.toLocal8Bit().constData());
        if (connection.isEmpty())
            *problem = QStringLiteral("the environment variable '%1' is not set or empty").arg(name);
    } else if (parser.value(QStringLiteral("connection")) == QLatin1String("-")) {
        connection = firstLine(in);
        if (connection.isEmpty())
            *problem = QStringLiteral("no connection string on standard input");
    } else {
        connection = parser.value(QStringLiteral("connection"));
        if (connection.isEmpty())
            *problem = QStringLiteral("--connection is empty");
    }
    // Every empty result becomes nothing, and each branch above has already set problem for it.
    if (connection.isEmpty())
        return std::nullopt;
    return connection;
}

bool parseCommandOptions(QCommandLineParser &parser, const QString &command, const QString &usage,
                         const QStringList &arguments, std::FILE *in, std::FILE *err, QString *connection)
{
    addConnectionOptions(parser);
    // Single-dash words such as -table are read as long options, not as a cluster of one-letter
    // ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(QStringList{QStringLiteral("orvala ") + command} + arguments)) {
        printText(err, QStringLiteral("orvala %1: %2\nUsage: orvala %1 %3\n").arg(command, parser.errorText(), usage));
        return false;
    }
    // These commands take no positional arguments, and the first stray argument is named in the
    // error.
    if (!parser.positionalArguments().isEmpty()) {
        printText(err, QStringLiteral("orvala %1: unexpected argument '%2'\nUsage: orvala %1 %3\n")
                           .arg(command, parser.positionalArguments().constFirst(), usage));
        return false;
    }
    QString problem;
    const std::optional<QString> text = connectionString(parser, in, &problem);
    if (!text) {
        printText(err, QStringLiteral("orvala %1: %2\nUsage: orvala %1 %3\n").arg(command, problem, usage));
        return false;
    }
    *connection = *text;
    return true;
}

// Returns null only after printing the reason to err.
std::unique_ptr<data::OdbcDatabase> openDatabase(const SettingsStore &settings, const QString &connection,
                                                 std::FILE *err)
{
    auto database = std::make_unique<data::OdbcDatabase>(settings);
    data::DataError error;
    if (!database->open(connection, &error)) {
        printText(err, QStringLiteral("orvala: cannot connect: %1\n").arg(error.text()));
        return nullptr;
    }
    return database;
}

} // namespace orvala::cli
