#pragma once

#include "tools/transform/rules.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvala::transform {

// Where a rule's word must stand, and whether it must be there or not.
struct LineCondition {
    int condition = 0; // 0 "with", any other value "without"
    int place = -1;    // 0 on left, 1 inside, 2 on right; anything else never holds
    std::string word;
    bool wordAbsent = false; // the word has no bytes in the file's encoding: it occurs nowhere
};

// Whether a line meets a condition. Only the first occurrence of the word counts;
// "with ... on right" needs the word to occur and to end the line.
bool conditionHolds(std::string_view line, const LineCondition &c);
// The same from the one-based position of the word's first occurrence (0 when
// absent; an empty word stands at 1 in a non-empty line) and the line's length.
bool conditionHoldsAt(long long position, long long lineLength, const LineCondition &c);

// Replaces every occurrence of x in line by y, left to right; the replaced text is
// never searched again, and with an empty y the replacing stops once an
// occurrence forms where the removed one stood ("aaaa", "aa" -> "aa"). An empty
// x changes nothing. Returns false when nothing changed.
bool replaceAll(std::string &line, std::string_view x, std::string_view y);

// Space characters (not tabs) removed from one end.
std::string_view trimLeftSpaces(std::string_view s);
std::string_view trimRightSpaces(std::string_view s);

// A rule with its numeric fields read and its texts in the bytes of one file encoding.
struct LineRule {
    int index = 0; // zero-based place in the rule table
    int operation = -1;
    int position = -1;
    std::string text;
    std::string word;
    bool textAbsent = false; // a text to find that the file's encoding cannot hold is never found
    LineCondition test;
};

// The live rules split by the pass they act in, texts encoded for one file kind.
struct RulePasses {
    std::vector<LineRule> beforeLine; // tested on the line as read
    std::vector<LineRule> changes;
    std::vector<LineRule> afterLine;  // tested on the changed line

    enum class Encoding { Windows1252, Utf8 };
    static RulePasses compile(const QList<Rule> &rules, Encoding encoding);
};

} // namespace orvala::transform
