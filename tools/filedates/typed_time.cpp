#include "tools/filedates/typed_time.h"

#include "tools/filedates/local_time.h"
#include "tools/filedates/time_text.h"

namespace orvala::filedates {

TypedTime readTypedTime(const QString &label, const QString &text)
{
    const std::optional<FileTimeFields> fields = ParseTimeText(text);
    if (!fields)
        return {std::nullopt, QString::fromLatin1(kFormatMessage)};
    const LocalConversion c = toUniversal(*fields);
    switch (c.status) {
    case LocalConversion::Done:
        return {c.universal, QString()};
    case LocalConversion::InvalidDate:
        return {std::nullopt, QStringLiteral("%1 \"%2\" is not a valid date and time.").arg(label, text)};
    case LocalConversion::SkippedByClockChange:
        return {std::nullopt,
                QStringLiteral("%1 \"%2\" does not exist in local time: the clocks skip it.").arg(label, text)};
    }
    return {};
}

} // namespace orvala::filedates
