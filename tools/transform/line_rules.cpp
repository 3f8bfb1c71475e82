/*
 * Tests and edits lines as raw bytes: where a word's first occurrence stands, replacement of every
 * occurrence of a text, trimming of spaces, and sorting of the rule table into per-pass lists.
 * compile encodes each rule's texts once for one file encoding and flags texts that the encoding
 * cannot hold. The condition and replacement helpers can then work on bytes alone.
 */
#include "tools/transform/line_rules.h"

#include "app/code_page.h"

namespace orvala::transform {

namespace {

// One-based position of the first occurrence of w in line, 0 when absent; an
// empty w stands at 1 in a non-empty line.
size_t firstPosition(std::string_view line, std::string_view w)
{
    // An empty line gives 0 even for an empty word, so an empty word stands nowhere in an empty
    // line.
    if (line.empty())
        return 0;
    const size_t p = line.find(w);
    return p == std::string_view::npos ? 0 : p + 1;
}

} // namespace

bool conditionHolds(std::string_view line, const LineCondition &c)
{
    // A word flagged absent skips the search; both paths end in conditionHoldsAt.
    return conditionHoldsAt(c.wordAbsent ? 0 : static_cast<long long>(firstPosition(line, c.word)),
                            static_cast<long long>(line.size()), c);
}

bool conditionHoldsAt(long long pos, long long lineLength, const LineCondition &c)
{
    if (c.wordAbsent)
        pos = 0;
    // The word ends the line when its start plus its length is one past the line: "end" (length 3)
    // at 8 in a 10-byte line gives 8 + 3 = 11. An empty word stands at 1 in a non-empty line, so
    // it is never on right.
    const bool atEnd = pos != 0 && pos + static_cast<long long>(c.word.size()) == lineLength + 1;
    bool with;
    switch (c.place) {
    case 0: with = pos == 1; break;
    case 1: with = pos != 0; break;
    case 2: with = atEnd; break;
    default: return false;
    }
    // A place outside 0 to 2 has already returned false, so such a rule fails for "with" and
    // "without" alike.
    return c.condition == 0 ? with : !with;
}

bool replaceAll(std::string &line, std::string_view x, std::string_view y)
{
    // x equal to y would leave the line as it was, so this is reported as no change.
    if (x.empty() || x == y)
        return false;
    const std::string_view whole(line);
    size_t occurrence = whole.find(x);
    if (occurrence == std::string_view::npos)
        return false;
    // Built left to right so that a long line with many occurrences stays linear.
    std::string out;
    // The extra room covers eight occurrences when y is longer than x; more only makes the string
    // grow.
    out.reserve(line.size() + (y.size() > x.size() ? 8 * (y.size() - x.size()) : 0));
    size_t restStart = 0;      // first byte of the original line not yet copied
    size_t prev = occurrence;  // position of the last replaced occurrence in the new line
    for (;;) {
        out.append(whole.substr(restStart, occurrence - restStart));
        out.append(y);
        restStart = occurrence + x.size();
        const size_t next = whole.find(x, restStart);
        if (next == std::string_view::npos)
            break;
        // This is where the next occurrence would start in the new line. It can equal prev only
        // when y is empty and the next occurrence directly follows the removed one: "aaaa" with x
        // "aa" removes 0..1, finds the next at 2, computes position 0, stops, and keeps "aa".
        const size_t position = out.size() + (next - restStart);
        if (position == prev)
            break;
        prev = position;
        occurrence = next;
    }
    out.append(whole.substr(restStart));
    // The line is only replaced once at least one occurrence was replaced.
    line.swap(out);
    return true;
}

std::string_view trimLeftSpaces(std::string_view s)
{
    const size_t p = s.find_first_not_of(' ');
    // A string of spaces only gives an empty view.
    return p == std::string_view::npos ? std::string_view() : s.substr(p);
}

std::string_view trimRightSpaces(std::string_view s)
{
    const size_t p = s.find_last_not_of(' ');
    return p == std::string_view::npos ? std::string_view() : s.substr(0, p + 1);
}

RulePasses RulePasses::compile(const QList<Rule> &rules, Encoding encoding)
{
    auto bytes = [encoding](const QString &s) {
        const QByteArray b = encoding == Encoding::Utf8 ? s.toUtf8() : toWindows1252(s);
        return std::string(b.constData(), static_cast<size_t>(b.size()));
    };
    // Characters outside Windows-1252 encode as '?': such a text must not match a real '?'.
    auto representable = [encoding](const QString &s) {
        // A text survives the Windows-1252 round trip only when every character has a byte in it;
        // otherwise it is flagged absent.
        return encoding == Encoding::Utf8 || fromWindows1252(toWindows1252(s)) == s;
    };
    RulePasses passes;
    for (qsizetype i = 0; i < rules.size(); ++i) {
        const Rule &r = rules[i];
        LineRule lr;
        lr.index = static_cast<int>(i);
        lr.operation = leadingNumber(r.operation);
        lr.position = leadingNumber(r.position);
        lr.text = bytes(r.text);
        lr.word = bytes(r.word);
        lr.textAbsent = !representable(r.text);
        lr.test = {leadingNumber(r.condition), leadingNumber(r.place), lr.word, !representable(r.word)};
        // Change rules form their own pass. Remove Line and Count Lines rules, and Add Line rules
        // with position 0, are tested on the line as read. Add Line rules with position 1 are
        // tested on the changed line.
        if (lr.operation == Change)
            passes.changes.push_back(lr);
        else if (lr.operation > AddLine || lr.position == 0)
            passes.beforeLine.push_back(lr);
        if (lr.operation == AddLine && lr.position == 1)
            passes.afterLine.push_back(lr);
    }
    return passes;
}

} // namespace orvala::transform
