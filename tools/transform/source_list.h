#pragma once

#include <QString>
#include <QStringList>

namespace orvala::transform {

// The ";"-separated wildcard patterns of a pattern text, each trimmed of spaces.
QStringList patternList(const QString &patterns);

// Names of the files directly in `folder` that match one of the patterns ("*" and
// "?", case-insensitive), by name with ASCII letters folded to lower case, then
// by bytes.
QStringList matchingFiles(const QString &folder, const QString &patterns);

// The order of the file list.
bool fileListLess(const QString &a, const QString &b);

} // namespace orvala::transform
