/*
 * Handles the text form of rules: the leading number of a field, the rule-list description, and
 * conversion between rules and rule-file lines. A rule file is read as Windows-1252 and split into
 * lines. rulesFromLines then takes the lines six at a time and accepts numeric fields only when
 * they hold a chooser index. linesOfRules and writeRuleFile write the same six fields in the same
 * order.
 */
#include "tools/transform/rules.h"

#include "app/code_page.h"
#include "app/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

namespace orvala::transform {

int leadingNumber(const QString &field)
{
    qsizetype i = 0;
    while (i < field.size() && (field[i] == QLatin1Char(' ') || field[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == QLatin1Char('-') || field[i] == QLatin1Char('+'))) {
        negative = field[i] == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    for (; i < field.size() && field[i] >= QLatin1Char('0') && field[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (field[i].unicode() - '0');
        // The value is clamped at INT_MAX, so a long run of digits cannot overflow: "-99999999999"
        // gives -INT_MAX, " +7" gives 7 and "12abc" gives 12.
        if (value > std::numeric_limits<int>::max())
            value = std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -value : value);
}

const QStringList &operationNames()
{
    static const QStringList names{QStringLiteral("Change"), QStringLiteral("Add Line"), QStringLiteral("Remove Line"),
                                   QStringLiteral("Count Lines")};
    return names;
}

namespace {

QString conditionPart(const Rule &rule)
{
    static const QStringList places{QStringLiteral("on left"), QStringLiteral("inside"), QStringLiteral("on right")};
    // Any nonzero condition reads as "without"; a place index out of range, such as -1, adds an
    // empty place name.
    return (leadingNumber(rule.condition) != 0 ? QStringLiteral("without '") : QStringLiteral("with '")) + rule.word +
           QStringLiteral("' ") + places.value(leadingNumber(rule.place));
}

} // namespace

QString ruleListLine(const Rule &rule)
{
    const int op = leadingNumber(rule.operation);
    // An operation code outside 0 to 3 gets an empty name.
    QString line = operationNames().value(op) + QLatin1Char(' ');
    if (op == Change)
        line += QStringLiteral("'") + rule.text + QStringLiteral("' by '") + rule.word + QStringLiteral("'");
    else if (op == AddLine)
        line += QStringLiteral("'") + rule.text + QStringLiteral("' ") +
                (leadingNumber(rule.position) != 0 ? QStringLiteral("after line ") : QStringLiteral("before line ")) +
                conditionPart(rule);
    else if (op >= RemoveLine)
        line += conditionPart(rule);
    return line;
}

namespace {

// The numeric fields of a rule: their place in the group of six, and the
// chooser indexes they may hold (-1 for no choice).
struct NumericField {
    int offset;
    const char *name;
    int highest;
};
// Offsets within a group: operation at 0, position at 2, condition at 3, place at 5; text (1) and
// word (4) are free text and are not checked.
constexpr NumericField kNumericFields[] = {
    {0, "operation", 3}, {2, "position", 1}, {3, "condition", 1}, {5, "place", 2}};

// A field as the window writes it: a whole number, blanks around it allowed.
bool isChooserIndex(const QString &field, int highest)
{
    // Nine digits at most keeps leadingNumber from clamping. An empty field, "1.5" or "2x" fails
    // the match and is refused.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?[0-9]{1,9}\\s*$"));
    if (!number.match(field).hasMatch())
        return false;
    const int value = leadingNumber(field);
    return value >= -1 && value <= highest;
}

std::optional<QList<Rule>> refused(const QString &why, QString *error)
{
    if (error)
        *error = why;
    return std::nullopt;
}

} // namespace

std::optional<QList<Rule>> rulesFromLines(const QStringList &lines, QString *error)
{
    const auto refuse = [error](const QString &why) { return refused(why, error); };
    QList<Rule> rules;
    for (qsizetype i = 0; i < lines.size(); i += 6) {
        // Checked at the start of each group, so 2000 groups pass and the 2001st is refused with
        // its first line named.
        if (rules.size() == kMaxRules)
            return refuse(QStringLiteral("line %1: more than %2 rules").arg(i + 1).arg(kMaxRules));
        for (const NumericField &field : kNumericFields) {
            const qsizetype at = i + field.offset;
            // Fields past the end of the list are not checked; an incomplete last group takes
            // empty strings from value.
            if (at < lines.size() && !isChooserIndex(lines[at], field.highest))
                return refuse(QStringLiteral("line %1: \"%2\" is not a rule's %3 (a number from -1 to %4)")
                                  .arg(at + 1)
                                  .arg(lines[at].left(40), QLatin1String(field.name))
                                  .arg(field.highest));
        }
        rules.append({lines.value(i), lines.value(i + 1), lines.value(i + 2), lines.value(i + 3), lines.value(i + 4),
                      lines.value(i + 5)});
    }
    return rules;
}

QStringList linesOfRules(const QList<Rule> &rules)
{
    QStringList lines;
    lines.reserve(rules.size() * 6);
    for (const Rule &r : rules)
        lines << r.operation << r.text << r.position << r.condition << r.word << r.place;
    return lines;
}

std::optional<QList<Rule>> readRuleFile(const QString &path, QString *error)
{
    const auto refuse = [error](const QString &why) { return refused(why, error); };
    // A folder or a FIFO is no rule file, and reading a FIFO would wait for ever.
    const QFileInfo info(path);
    // A path that does not exist is left to open, which reports its own error.
    if (info.exists() && !info.isFile())
        return refuse(QStringLiteral("it is not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return refuse(file.errorString());
    // A NUL byte marks binary data, which no rule file written by writeRuleFile holds.
    if (bytes.contains('\0'))
        return refuse(QStringLiteral("it holds a NUL byte: it is not a rule file"));
    const QString text = fromWindows1252(bytes);
    // A rule file written on Linux without any CR has its lines ended by LF.
    QStringList lines;
    // Splitting at LF leaves an empty last entry after a final LF, which is dropped; text with any
    // CR, or with no line end at all, goes to splitLines.
    if (!text.contains(QLatin1Char('\r')) && text.contains(QLatin1Char('\n'))) {
        lines = text.split(QLatin1Char('\n'));
        if (lines.constLast().isEmpty())
            lines.removeLast();
    } else {
        lines = splitLines(text);
    }
    return rulesFromLines(lines, error);
}

bool writeRuleFile(const QString &path, const QList<Rule> &rules)
{
    return writeTextFile(path, linesOfRules(rules));
}

} // namespace orvala::transform
