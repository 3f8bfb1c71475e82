#pragma once

#include "cli/commands.h"
#include "data/odbc_database.h"

#include <QCommandLineParser>

#include <memory>

namespace orvala {
class SettingsStore;
}

namespace orvala::cli {

// Parses a command's options; on a fault prints it with the usage line and returns false.
bool parseCommandOptions(QCommandLineParser &parser, const QString &command, const QString &usage,
                         const QStringList &arguments, std::FILE *err);

// Opens the database named by --connection; prints the driver's diagnostic on failure.
std::unique_ptr<data::OdbcDatabase> openDatabase(const SettingsStore &settings, const QString &connection,
                                                 std::FILE *err);

// Exit statuses of the database commands.
inline constexpr int kExitUsage = 2;
inline constexpr int kExitDatabase = 3;

} // namespace orvala::cli
