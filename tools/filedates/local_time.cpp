#include "tools/filedates/local_time.h"

#include <algorithm>
#include <optional>

namespace orvala::filedates {

FileTimeFields toLocalFields(std::time_t universal)
{
    std::tm tm{};
    localtime_r(&universal, &tm);
    FileTimeFields f;
    f.year = tm.tm_year + 1900;
    f.month = tm.tm_mon + 1;
    f.day = tm.tm_mday;
    f.hour = tm.tm_hour;
    f.minute = tm.tm_min;
    f.second = tm.tm_sec;
    return f;
}

LocalConversion toUniversal(const FileTimeFields &local)
{
    if (!isValidTime(local))
        return {LocalConversion::InvalidDate, 0};
    // mktime moves a time that does not exist and picks either side of a repeated
    // hour; trying each daylight-saving flag and keeping the results that read back
    // to the same fields finds every real occurrence, of which the earliest is first.
    std::optional<std::time_t> first;
    for (const int dst : {-1, 0, 1}) {
        std::tm tm{};
        tm.tm_year = local.year - 1900;
        tm.tm_mon = local.month - 1;
        tm.tm_mday = local.day;
        tm.tm_hour = local.hour;
        tm.tm_min = local.minute;
        tm.tm_sec = local.second;
        tm.tm_isdst = dst;
        const std::time_t t = std::mktime(&tm);
        if (toLocalFields(t) == local)
            first = first ? std::min(*first, t) : t;
    }
    if (!first)
        return {LocalConversion::SkippedByClockChange, 0};
    return {LocalConversion::Done, *first};
}

} // namespace orvala::filedates
