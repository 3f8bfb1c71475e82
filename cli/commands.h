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

// Writes text as UTF-8.
void printText(std::FILE *f, const QString &text);

} // namespace orvala::cli
