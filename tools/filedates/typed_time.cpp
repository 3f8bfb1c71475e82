/*
 * Turns a typed time into a universal time or a message, and words the notice about the creation
 * time. readTypedTime checks, in order, the text form, the digits of its six numbers, then the
 * calendar and the local clock, so each message names the first problem found.
 */
#include "tools/filedates/typed_time.h"

#include "tools/filedates/local_time.h"
#include "tools/filedates/time_text.h"

namespace orvala::filedates {

TypedTime readTypedTime(const QString &label, const QString &text)
{
    const std::optional<FileTimeFields> fields = ParseTimeText(text);
    if (!fields)
        return {std::nullopt, QString::fromLatin1(kFormatMessage)};
    // The text form reads each number up to its first other character: a sign
    // or trailing letters would be dropped without a word.
    if (const QString stray = numberThatIsNot(text); !stray.isNull())
        return {std::nullopt,
                QStringLiteral("%1 \"%2\" is not a valid date and time: \"%3\" is not a number.").arg(label, text, stray)};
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

QString creationTimeMessage(bool accessedSet, bool modifiedSet)
{
    if (accessedSet && modifiedSet)
        return QString::fromLatin1(kCreationTimeMessage);
    // For example, (true, false) ends the message with "only the access time was set."
    const QString what = accessedSet ? QStringLiteral("only the access time was set")
                         : modifiedSet ? QStringLiteral("only the modification time was set")
                                       : QStringLiteral("no time was set");
    return QStringLiteral("The creation time cannot be changed on this system: %1.").arg(what);
}

} // namespace orvala::filedates
