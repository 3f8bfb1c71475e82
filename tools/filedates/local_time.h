#pragma once

#include "tools/filedates/time_text.h"

#include <ctime>

namespace orvala::filedates {

// Local calendar fields of a universal time, with the offset in force at that instant.
FileTimeFields toLocalFields(std::time_t universal);

// The universal time of local calendar fields, with the offset in force on that
// date (not today's). A time the clocks skip when they go forward has none;
// a time they repeat when they go back is taken at its first occurrence.
struct LocalConversion {
    enum Status { Done, InvalidDate, SkippedByClockChange };
    Status status = InvalidDate;
    std::time_t universal = 0;
};
LocalConversion toUniversal(const FileTimeFields &local);

} // namespace orvala::filedates
