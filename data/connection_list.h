#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace orvala::data {

// The four remembered lists of the connection window, kept in "Velmora.ini":
// one entry a line, each line a kind digit followed by the entry.
struct ConnectionLists {
    enum Kind { OracleServices = 0, AccessFiles = 1, OtherStrings = 2, SqlServerCatalogs = 3 };
    static constexpr int kKinds = 4;
    static constexpr int kMaxLines = 1000;

    std::array<QStringList, kKinds> entries;

    QStringList &operator[](Kind k) { return entries[k]; }
    const QStringList &operator[](Kind k) const { return entries[k]; }
};

// Reads lines: repeats and empty lines dropped, at most 1000 distinct lines kept;
// the first character is the kind (not a digit counts as 0), the rest trimmed is
// the entry; kinds other than 0 to 3 are ignored.
ConnectionLists parseConnectionLists(const QStringList &lines);

// The lines to write, in kind order then list order; entries that are blank once
// trimmed are left out, and other connection strings lose their passwords.
QStringList connectionListLines(const ConnectionLists &lists);

// Where the list file lives: the program folder, or the per-user data folder
// when the program folder is not writable.
QString connectionListPath();

// Reads the file, creating an empty one when there is none. A file that is
// there but cannot be read is left alone: empty lists come back, the reason in
// *problem (and in the log).
ConnectionLists loadConnectionLists(const QString &path, QString *problem = nullptr);
// False, writing nothing, when a file at the path cannot be read: the user's
// lists are never replaced by whatever the window holds without them.
bool saveConnectionLists(const QString &path, const ConnectionLists &lists);

} // namespace orvala::data
