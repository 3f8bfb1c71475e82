/*
 * Builds a unified diff from a record of what each line read became. add stores each old line
 * either as unchanged or as a removal followed by its replacement lines. text walks that record,
 * groups changes into hunks with three lines of context, and tracks the old and new line numbers
 * from one hunk to the next. Nothing is produced when no line changed.
 */
#include "tools/transform/line_diff.h"

namespace orvala::transform {

namespace {

constexpr size_t kContext = 3;

// The line keeps its own ending after the kind character. A line not ending in LF gets one, and
// the no-newline marker is added only when the line does not end in CR either, so a CR-ended line
// is not marked.
void appendLine(QByteArray &out, char kind, const std::string &line)
{
    out.append(kind);
    out.append(line.data(), static_cast<qsizetype>(line.size()));
    if (line.empty() || line.back() != '\n') {
        out.append('\n');
        if (line.empty() || line.back() != '\r')
            out.append("\\ No newline at end of file\n");
    }
}

} // namespace

void LineDiff::add(std::string_view oldLine, const std::vector<std::string> &newLines)
{
    // A line counts as unchanged only when it maps to exactly one identical line; an empty
    // newLines records a pure removal.
    if (newLines.size() == 1 && newLines.front() == oldLine) {
        ops_.push_back({' ', std::string(oldLine)});
        return;
    }
    changed_ = true;
    ops_.push_back({'-', std::string(oldLine)});
    for (const std::string &n : newLines)
        ops_.push_back({'+', n});
}

QByteArray LineDiff::text(const QByteArray &name) const
{
    QByteArray out;
    if (!changed_)
        return out;
    out += "--- a/" + name + "\n+++ b/" + name + "\n";
    size_t i = 0;
    size_t oldLine = 0, newLine = 0; // lines before ops_[i]
    while (i < ops_.size()) {
        // Find the next change; the hunk starts up to three lines before it.
        size_t change = i;
        size_t oldAt = oldLine, newAt = newLine;
        while (change < ops_.size() && ops_[change].kind == ' ') {
            ++change;
            ++oldAt;
            ++newAt;
        }
        if (change == ops_.size())
            break;
        // Context before a change never reaches back into the previous hunk: with the change at op
        // 10 and i at 9, lead is 1 and the hunk starts at op 9.
        const size_t lead = std::min(kContext, change - i);
        size_t start = change - lead;
        oldAt -= lead;
        newAt -= lead;
        // The hunk ends three lines after a change that no other change follows within six lines.
        size_t end = change;
        size_t quiet = 0;
        for (size_t k = change; k < ops_.size(); ++k) {
            if (ops_[k].kind != ' ') {
                quiet = 0;
                end = k + 1;
            } else if (++quiet > 2 * kContext) {
                break;
            }
        }
        end = std::min(ops_.size(), end + kContext);
        size_t oldCount = 0, newCount = 0;
        QByteArray body;
        for (size_t k = start; k < end; ++k) {
            oldCount += ops_[k].kind != '+';
            newCount += ops_[k].kind != '-';
            appendLine(body, ops_[k].kind, ops_[k].line);
        }
        // A side with no lines names the line before the hunk, so no 1 is added when its count is
        // 0.
        out += "@@ -" + QByteArray::number(qulonglong(oldCount ? oldAt + 1 : oldAt)) + "," +
               QByteArray::number(qulonglong(oldCount)) + " +" +
               QByteArray::number(qulonglong(newCount ? newAt + 1 : newAt)) + "," +
               QByteArray::number(qulonglong(newCount)) + " @@\n" + body;
        // Each counter moves past this hunk's lines, so the next hunk's scan starts from the right
        // line numbers.
        oldLine = oldAt + oldCount;
        newLine = newAt + newCount;
        i = end;
    }
    return out;
}

} // namespace orvala::transform
