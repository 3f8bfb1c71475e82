#pragma once

#include <QStringList>

#include <cstdio>

namespace orvala::cli {

// `orvala generate ...` (arguments after the command word): one VB.NET
// generation run from a catalogue snapshot or a connection. Exit status 0 when
// everything asked for was written, 1 when nothing or not everything was (an
// unknown or refused table, a skipped step), 2 for a usage error, 3 when the
// database or the snapshot could not be read. `in` is read only for "--connection -".
int runGenerate(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err);

} // namespace orvala::cli
