#pragma once

#include <QString>

namespace orvala {

// The program folder: where Ressources/ and help/ are found, beside the
// executable, else in the installed data folder.
QString programFolder();

// The per-user data folder (created on demand).
QString userDataFolder();

// Where a file that belongs "in the program folder" is written: there when the
// program folder is writable, else in the per-user data folder.
QString programFileForWriting(const QString &fileName);

// Overrides the program folder (tests, portable installs); empty restores the default.
void setProgramFolder(const QString &folder);

// A path the user typed, with '\' accepted as a separator, in native form.
QString nativePath(const QString &typed);

} // namespace orvala
