#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

namespace orvala::cli {

// Each command takes its own arguments (without the command word) and returns the exit status.
// `in` is read only for a connection string given as "-".
int runTablesCommand(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err);
int runSchemaCommand(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err);
int runCatalogCommand(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err);
int runFileTimesCommand(const QStringList &arguments, std::FILE *out, std::FILE *err);
int runExportCommand(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err);

// Every command writes its output and messages as UTF-8, whatever the locale,
// so that a piped or captured run reads the same everywhere.
void printText(std::FILE *f, const QString &text);

} // namespace orvala::cli
