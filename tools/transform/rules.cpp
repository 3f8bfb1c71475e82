#include "tools/transform/rules.h"

#include "app/code_page.h"
#include "app/text_file.h"

#include <QFile>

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
    return (leadingNumber(rule.condition) != 0 ? QStringLiteral("without '") : QStringLiteral("with '")) + rule.word +
           QStringLiteral("' ") + places.value(leadingNumber(rule.place));
}

} // namespace

QString ruleListLine(const Rule &rule)
{
    const int op = leadingNumber(rule.operation);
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

QList<Rule> rulesFromLines(const QStringList &lines)
{
    QList<Rule> rules;
    for (qsizetype i = 0; i < lines.size() && rules.size() < kMaxRules; i += 6) {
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    const QString text = fromWindows1252(file.readAll());
    // A rule file written on Linux without any CR has its lines ended by LF.
    QStringList lines;
    if (!text.contains(QLatin1Char('\r')) && text.contains(QLatin1Char('\n'))) {
        lines = text.split(QLatin1Char('\n'));
        if (lines.constLast().isEmpty())
            lines.removeLast();
    } else {
        lines = splitLines(text);
    }
    return rulesFromLines(lines);
}

bool writeRuleFile(const QString &path, const QList<Rule> &rules)
{
    return writeTextFile(path, linesOfRules(rules));
}

} // namespace orvala::transform
