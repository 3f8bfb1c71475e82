#pragma once

#include "cli/commands.h"
#include "data/odbc_database.h"

#include <QCommandLineParser>

#include <memory>

namespace orvala {
class SettingsStore;
}

namespace orvala::cli {

// Exit statuses, the same for every command.
inline constexpr int kExitDone = 0;       // everything asked for was done
inline constexpr int kExitIncomplete = 1; // nothing, or not everything, was done; the reason is on stderr
inline constexpr int kExitUsage = 2;      // the command line itself is wrong
inline constexpr int kExitDatabase = 3;   // the database could not be opened or read

// --connection STR (STR "-" reads the string from standard input) and
// --connection-env NAME, so that a password need not appear on the command line.
void addConnectionOptions(QCommandLineParser &parser);
inline constexpr char kConnectionUsage[] = "(--connection STR|- | --connection-env NAME)";

// True when either connection option was given.
bool hasConnection(const QCommandLineParser &parser);

// The connection string the options name: the value of --connection, the first
// line of `in` for "-", or the variable named by --connection-env. On a usage
// fault returns nullopt with the reason in *problem.
std::optional<QString> connectionString(const QCommandLineParser &parser, std::FILE *in, QString *problem);

// Parses a command's options (the connection options are added here) and reads
// the connection string into *connection; on a fault prints it with the usage
// line and returns false.
bool parseCommandOptions(QCommandLineParser &parser, const QString &command, const QString &usage,
                         const QStringList &arguments, std::FILE *in, std::FILE *err, QString *connection);

// Opens the database named by the connection string; prints the driver's diagnostic on failure.
std::unique_ptr<data::OdbcDatabase> openDatabase(const SettingsStore &settings, const QString &connection,
                                                 std::FILE *err);

} // namespace orvala::cli
