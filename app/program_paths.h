#pragma once

#include <QString>

namespace orvala {

// The program folder: where Ressources/ and help/ are found, beside the
// executable, else in the installed data folder (looked for relative to the
// executable first, so that an unpacked or moved install finds its own).
QString programFolder();

// The per-user data folder (created on demand).
QString userDataFolder();

// Where files that belong "in the program folder" are written: the program
// folder of a copy run from its own folder (a build tree, a portable copy) when
// it is writable, else the per-user data folder. An installed data folder
// belongs to the package manager and is never written, not even by root.
QString programWriteFolder();

// `fileName` in programWriteFolder().
QString programFileForWriting(const QString &fileName);

// Overrides the program folder (tests, portable installs); empty restores the default.
void setProgramFolder(const QString &folder);

// A path the user typed, with '\' accepted as a separator, in native form.
QString nativePath(const QString &typed);

} // namespace orvala
