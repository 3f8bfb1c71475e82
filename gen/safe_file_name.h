#pragma once

#include <QString>

namespace orvala::gen {

// True when a name taken from the catalogue (a table name) can be used as part
// of a file name without leaving the target folder: no path separator, no "..",
// not empty, no NUL.
bool isSafeFileNamePart(const QString &name);

// The text written to the preview / standard error when a name is refused.
QString refusedFileNameText(const QString &name);

// The file-name prefix offered for a database: its name and "_" (a bare "_"
// without a name), or nothing when the name cannot be part of a file name.
QString defaultPrefix(const QString &databaseName);

} // namespace orvala::gen
