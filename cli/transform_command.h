#pragma once

#include <QStringList>

#include <cstdio>

namespace orvala::cli {

// `orvala transform ...` (arguments after the command word): applies a rule file
// to the matching files of one folder. Exit status 0 when every file was
// rewritten, 1 when any was skipped or an asked-for output could not be written,
// 2 for a usage error or an unreadable rule file.
int runTransform(const QStringList &arguments, std::FILE *out, std::FILE *err);

} // namespace orvala::cli
