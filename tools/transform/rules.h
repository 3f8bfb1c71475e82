#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvala::transform {

inline constexpr int kMaxRules = 2000;

// Operation codes as the operation chooser lists them.
enum Operation { Change = 0, AddLine = 1, RemoveLine = 2, CountLines = 3 };

// One rule: six text fields, kept exactly as they are written to and read from a
// rule file. The numeric fields hold a chooser index ("-1" for none).
struct Rule {
    QString operation;
    QString text;     // Change: text to replace; Add Line: the line to insert
    QString position; // Add Line: 0 before, 1 after
    QString condition;
    QString word;     // Change: the replacement; others: the word the condition looks for
    QString place;    // 0 on left, 1 inside, 2 on right

    bool operator==(const Rule &) const = default;
};

// The number a field's text begins with (leading blanks skipped, optional sign);
// 0 when it begins with none.
int leadingNumber(const QString &field);

// Entries of the operation chooser, in code order.
const QStringList &operationNames();

// The one-line description of a rule shown in the rule list.
QString ruleListLine(const Rule &rule);

// Rule file lines, six per rule; an incomplete last group still makes a rule,
// its missing fields empty. Lines that are not rules (an operation, position,
// condition or place that is not one of the chooser's numbers) or more than
// kMaxRules rules give nullopt, with the reason naming the line in *error.
std::optional<QList<Rule>> rulesFromLines(const QStringList &lines, QString *error = nullptr);
QStringList linesOfRules(const QList<Rule> &rules);

// Reads a rule file (Windows-1252; lines end at CR or CR LF, or at LF in a file
// holding no CR); nullopt, with the reason in *error, when it cannot be read or
// does not hold rules.
std::optional<QList<Rule>> readRuleFile(const QString &path, QString *error = nullptr);
// Writes a rule file (Windows-1252, CR LF); false when it could not be written.
bool writeRuleFile(const QString &path, const QList<Rule> &rules);

} // namespace orvala::transform
