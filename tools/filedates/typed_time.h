#pragma once

#include <QString>

#include <ctime>
#include <optional>

namespace orvala::filedates {

// A time typed into a box (or given on the command line), read as the Change
// command reads it: the strict text form with nothing but digits in its six
// numbers (no sign, no trailing letters), then a real date, then a time that
// exists in local time. `message` says what is wrong, naming the box by `label`.
struct TypedTime {
    std::optional<std::time_t> universal;
    QString message;
};
TypedTime readTypedTime(const QString &label, const QString &text);

// Said once by a Change whose creation time differs from a file's birth time.
inline constexpr char kCreationTimeMessage[] =
    "The creation time cannot be changed on this system: only the access and modification times were set.";

// The same for a change that asked for only some of the other two times.
QString creationTimeMessage(bool accessedSet, bool modifiedSet);

} // namespace orvala::filedates
