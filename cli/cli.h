#pragma once

#include <QStringList>

#include <cstdio>

namespace orvala::cli {

// True when the arguments ask for the command line rather than the main window.
bool wantsCommandLine(const QStringList &arguments);

// Runs a command-line invocation (arguments without the program name) and
// returns the process exit status. Output goes to out, diagnostics to err; a
// connection string given as "-" is read from in.
int run(const QStringList &arguments, std::FILE *out = stdout, std::FILE *err = stderr, std::FILE *in = stdin);

} // namespace orvala::cli
