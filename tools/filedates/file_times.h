#pragma once

#include <QString>

#include <ctime>
#include <optional>

namespace orvala::filedates {

// The three times of a file, universal, to the second.
struct FileTimes {
    std::optional<std::time_t> created; // absent where the file system keeps no birth time
    std::time_t accessed = 0;
    std::time_t modified = 0;
};

// Reads the times of a file (following a symbolic link); the system's reason on failure.
std::optional<FileTimes> readFileTimes(const QString &path, QString *error = nullptr);

// Sets the access and modification times of a file; an absent time is left as it
// is. The birth time cannot be set on this system. A file without any write
// permission bit, or that this user may not write, is refused even where the
// system would let its owner change the times, so read-only files keep theirs.
enum class SetStatus { Done, ReadOnly, Failed };
SetStatus setFileTimes(const QString &path, std::optional<std::time_t> accessed,
                       std::optional<std::time_t> modified, QString *error = nullptr);

// The message shown for a file whose times cannot be read or set.
QString fileErrorMessage(const QString &path);

} // namespace orvala::filedates
