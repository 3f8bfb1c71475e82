#pragma once

#include <QStringList>

#include <cstdio>

namespace orvala::cli {

// `orvala generate ...` (arguments after the command word): one VB.NET
// generation run from a catalogue snapshot or a connection. Exit status 0 when
// everything asked for was written, 1 when nothing could be generated, 2 for a
// usage error, 3 when some steps were skipped.
int runGenerate(const QStringList &arguments, std::FILE *out, std::FILE *err);

// The usage lines of the command, for the general help.
extern const char kGenerateUsage[];

} // namespace orvala::cli
