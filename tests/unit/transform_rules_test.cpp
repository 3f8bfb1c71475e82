/*
 * Checks the transform rules: how a rule reads in the rule list, how numeric fields are read, and
 * the rule file of six CR LF lines per rule in Windows-1252, whose checks name the first bad line.
 * It also checks how a line condition is judged on the word's first occurrence and how replacement
 * works. FirstOccurrence and ReplaceStage are fed a line in pieces and must give exactly what
 * conditionHolds and replaceAll give for the whole line.
 */
#include "tools/transform/line_rules.h"
#include "tools/transform/streamed_line.h"
#include "tools/transform/rules.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvala::transform;

namespace {

// Builds a rule from its six fields in file order: operation, text, position, condition, word,
// place.
Rule rule(const char *op, const char *text, const char *position, const char *condition, const char *word,
          const char *place)
{
    return {QString::fromUtf8(op),        QString::fromUtf8(text), QString::fromUtf8(position),
            QString::fromUtf8(condition), QString::fromUtf8(word), QString::fromUtf8(place)};
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(TransformRules, ListLineOfEachOperation)
{
    // Operation 0 reads "Change", 1 "Add Line" with before/after taken from the position, 2
    // "Remove Line" and 3 "Count Lines". Condition 0 is "with"; place 0, 1 and 2 read "on left",
    // "inside" and "on right". Operation 7 drops the operation words but keeps the condition, and
    // -1 gives a single space.
    const struct {
        Rule rule;
        const char *line;
    } cases[] = {
        {rule("0", "Text1", "-1", "0", "txtName", "-1"), "Change 'Text1' by 'txtName'"},
        {rule("1", "DoEvents", "1", "0", "Next", "0"), "Add Line 'DoEvents' after line with 'Next' on left"},
        {rule("1", "x", "0", "1", "y", "2"), "Add Line 'x' before line without 'y' on right"},
        {rule("2", "ignored", "-1", "0", "Debug.Print", "1"), "Remove Line with 'Debug.Print' inside"},
        {rule("3", "", "-1", "1", "'", "0"), "Count Lines without ''' on left"},
        // Condition -1 reads as "without"; a place outside 0..2 gives no place word.
        {rule("3", "", "-1", "-1", "w", "-1"), "Count Lines without 'w' "},
        {rule("7", "", "", "", "w", "1"), " with 'w' inside"},
        {rule("-1", "a", "0", "0", "b", "0"), " "},
        {rule("", "a", "", "", "b", ""), "Change 'a' by 'b'"}, // no number reads as 0
    };
    for (const auto &c : cases)
        EXPECT_EQ(ruleListLine(c.rule), QString::fromUtf8(c.line)) << c.line;
}

TEST(TransformRules, NumericFieldsReadTheNumberTheyBeginWith)
{
    // Leading blanks are skipped and reading stops at the first non-digit. No digits give 0, and a
    // number too large for int is held at 2147483647.
    EXPECT_EQ(leadingNumber(QStringLiteral("-1")), -1);
    EXPECT_EQ(leadingNumber(QStringLiteral(" 2abc")), 2);
    EXPECT_EQ(leadingNumber(QStringLiteral("x3")), 0);
    EXPECT_EQ(leadingNumber(QString()), 0);
    EXPECT_EQ(leadingNumber(QStringLiteral("99999999999")), 2147483647);
}

TEST(TransformRules, RuleFileRoundTripsSixCrLfLinesPerRuleInWindows1252)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("transf.txt"));
    const QList<Rule> rules{rule("0", "Text1", "-1", "0", "txtName", "-1"),
                            rule("2", "Propriétés", "-1", "0", "Debug.Print", "1")};
    ASSERT_TRUE(writeRuleFile(path, rules));
    // Each field takes one CR LF line, and the é of "Propriétés" is stored as the single byte E9.
    EXPECT_EQ(bytesOf(path), QByteArray("0\r\nText1\r\n-1\r\n0\r\ntxtName\r\n-1\r\n"
                                        "2\r\nPropri\xE9t\xE9s\r\n-1\r\n0\r\nDebug.Print\r\n1\r\n"));
    EXPECT_EQ(readRuleFile(path), rules);

    // An empty rule list writes an empty file, which reads back as an empty list; only a missing
    // file gives nullopt.
    ASSERT_TRUE(writeRuleFile(path, {}));
    EXPECT_EQ(bytesOf(path), QByteArray());
    EXPECT_EQ(readRuleFile(path), QList<Rule>{});
    EXPECT_EQ(readRuleFile(dir.filePath(QStringLiteral("missing.txt"))), std::nullopt);
}

TEST(TransformRules, IncompleteLastGroupAndLfFilesAndTheTableLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("3\n\n-1\n1\n'\n0\n0\nold\n"); // LF only: one whole rule and two fields of the next
    f.close();
    const auto rules = readRuleFile(path);
    ASSERT_TRUE(rules);
    // LF alone also ends a line. The unfinished second group becomes a rule whose missing fields
    // are empty.
    EXPECT_EQ(*rules, (QList<Rule>{rule("3", "", "-1", "1", "'", "0"), rule("0", "old", "", "", "", "")}));

    // A full table reads back; one rule more is refused, not cut off.
    QStringList lines = linesOfRules(QList<Rule>(kMaxRules, rule("0", "a", "-1", "0", "b", "-1")));
    const auto full = rulesFromLines(lines);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->size(), kMaxRules);
    // kMaxRules rules fill 6 × 2000 = 12000 lines, so this line, 12001, would begin rule 2001, and
    // the whole read is refused.
    lines << QStringLiteral("3");
    QString error;
    EXPECT_EQ(rulesFromLines(lines, &error), std::nullopt);
    EXPECT_EQ(error, QStringLiteral("line 12001: more than 2000 rules"));
}

TEST(TransformRules, AFileThatHoldsNoRulesIsRefusedNamingTheLine)
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        QByteArray bytes;
        const char *error;
    } cases[] = {
        {"a VB6 form", "VERSION 5.00\r\nBegin VB.Form Form1\r\n   Caption = \"Form1\"\r\nEnd\r\n",
         "line 1: \"VERSION 5.00\" is not a rule's operation (a number from -1 to 3)"},
        {"an operation out of range", "4\r\nx\r\n-1\r\n0\r\ny\r\n-1\r\n",
         "line 1: \"4\" is not a rule's operation (a number from -1 to 3)"},
        {"a position that is no number", "0\r\nx\r\n-1\r\n0\r\ny\r\n-1\r\n1\r\nx\r\nafter\r\n",
         "line 9: \"after\" is not a rule's position (a number from -1 to 1)"},
        {"a condition with trailing text", "2\r\n\r\n-1\r\n0x\r\nDebug\r\n1\r\n",
         "line 4: \"0x\" is not a rule's condition (a number from -1 to 1)"},
        {"a place out of range", "3\r\n\r\n-1\r\n0\r\n'\r\n3\r\n",
         "line 6: \"3\" is not a rule's place (a number from -1 to 2)"},
        {"a blank line at the end", "0\r\nx\r\n-1\r\n0\r\ny\r\n-1\r\n\r\n",
         "line 7: \"\" is not a rule's operation (a number from -1 to 3)"},
        {"random bytes", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "it holds a NUL byte: it is not a rule file"},
    };
    // Each error names the first bad line and the field's range: operation -1..3, position -1..1,
    // condition -1..1, place -1..2. Unlike leadingNumber, a field with text after its number is
    // refused. A blank line where a rule would begin fails as its operation, and a NUL byte
    // refuses the file.
    for (const auto &c : cases) {
        const QString path = dir.filePath(QStringLiteral("rules.txt"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        QString error;
        EXPECT_EQ(readRuleFile(path, &error), std::nullopt) << c.name;
        EXPECT_EQ(error, QString::fromUtf8(c.error)) << c.name;
    }
    // Blanks around a number, as a hand-edited file may have them, are fine.
    const auto spaced = rulesFromLines({QStringLiteral(" 0 "), QStringLiteral("x"), QStringLiteral("-1"),
                                        QStringLiteral("+0"), QStringLiteral("y"), QStringLiteral("-1")});
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->size(), 1);
    QString error;
    // A folder path is refused too, with its own message.
    EXPECT_EQ(readRuleFile(dir.path(), &error), std::nullopt);
    EXPECT_EQ(error, QStringLiteral("it is not a regular file"));
}

TEST(TransformConditions, FirstOccurrenceDecides)
{
    // Condition 0 means the word stands at the place; any other condition means it does not. Place
    // 0 is the line's start, 1 inside and 2 its end, judged on the word's first occurrence only.
    // In "ab ab" the first "ab" begins the line, so "with ab on right" fails. Matching is
    // case-sensitive.
    const struct {
        const char *line;
        int condition, place;
        const char *word;
        bool holds;
    } cases[] = {
        {"Sub Main()", 0, 0, "Sub", true},
        {"End Sub", 0, 0, "Sub", false},
        {"End Sub", 0, 2, "Sub", true},
        {"ab ab", 0, 2, "ab", false}, // only the first occurrence counts
        {"ab ab", 1, 2, "ab", true},
        {"End", 0, 2, "Then", false}, // one shorter than the word, word absent
        {"End", 1, 2, "Then", true},
        {"x = 1", 0, 1, "=", true},
        {"x = 1", 1, 1, "=", false},
        {"' note", 1, 0, "'", false},
        {"code", 1, 0, "'", true},
        {"debug", 0, 1, "Debug", false}, // case matters
        {"abc", 0, 0, "", true},          // an empty word stands at 1 of a non-empty line
        {"", 0, 1, "", false},            // and nowhere in an empty line
        {"", 1, 0, "", true},
        {"abc", -1, 1, "b", false},       // any condition but 0 is "without"
        {"abc", 0, 3, "b", false},        // an unknown place never holds
        {"abc", 1, -1, "z", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(conditionHolds(c.line, {c.condition, c.place, c.word}), c.holds)
            << c.line << " / " << c.condition << " / " << c.place << " / " << c.word;
    }
}

TEST(TransformReplace, EveryOccurrenceLeftToRightAndTheStoppingRule)
{
    // Replacement is case-sensitive and works left to right, resuming after the inserted text, so
    // "e" into "ee" doubles each e once. In "aaaa", removing the first "aa" leaves an "aa" that
    // stays.
    const struct {
        const char *line, *x, *y, *result;
    } cases[] = {
        {"Text1.Text = Text11", "Text1", "txtName", "txtName.Text = txtName1"},
        {"text1", "Text1", "txtName", "text1"},
        {"hello there", "e", "ee", "heello theeree"}, // the inserted text is not searched again
        {"aaaa", "aa", "", "aa"},                     // stops when an occurrence forms in place
        {"xaxa", "a", "", "xx"},
        {"abcabc", "abc", "abc", "abcabc"},
        {"abc", "", "z", "abc"}, // an empty text changes nothing
        {"aaa", "a", "b", "bbb"},
        {"a.b.c", ".", "::", "a::b::c"},
    };
    for (const auto &c : cases) {
        std::string line = c.line;
        replaceAll(line, c.x, c.y);
        EXPECT_EQ(line, c.result) << c.line << " / " << c.x << " / " << c.y;
    }
}

// A line too long to hold comes in pieces: every cut of every line must give
// what the whole line gives.
TEST(TransformReplace, PiecesGiveWhatTheWholeLineGives)
{
    const char *const lines[] = {"aaaa", "baab", "xaxa", "aaaaa", "abcabcab", "Text1.Text = Text11", "", "ab ab",
                                 "aabaab", "a"};
    const char *const texts[] = {"a", "aa", "ab", "abc", "aab", "Text1", "b", "zz"};
    const char *const replacements[] = {"", "e", "ee", "abc", "txtName"};
    for (const char *line : lines) {
        for (const char *x : texts) {
            const std::string_view whole(line);
            // Cuts run from one byte up to the whole line. The empty line still runs once, with no
            // piece fed at all.
            for (size_t cut = 1; cut <= std::max<size_t>(whole.size(), 1); ++cut) {
                // Cut into pieces of `cut` bytes.
                const auto inPieces = [&](auto &&feed) {
                    for (size_t at = 0; at < whole.size(); at += cut)
                        feed(whole.substr(at, cut));
                };
                // Fed the pieces in order, FirstOccurrence must give, through conditionHoldsAt,
                // the verdict that conditionHolds gives for the whole line at every place.
                FirstOccurrence first(x);
                inPieces([&](std::string_view p) { first.feed(p); });
                for (const int place : {0, 1, 2}) {
                    const LineCondition c{0, place, x};
                    EXPECT_EQ(conditionHoldsAt(first.position(), first.length(), c), conditionHolds(whole, c))
                        << line << " / " << x << " / place " << place << " / pieces of " << cut;
                }
                for (const char *y : replacements) {
                    std::string expected(whole);
                    replaceAll(expected, x, y);
                    std::string streamed;
                    // ReplaceStage hands its output to the sink as it goes. The output is compared
                    // only after finish(), once every piece has been fed.
                    ReplaceStage stage(x, y, [&](std::string_view p) { streamed.append(p); });
                    inPieces([&](std::string_view p) { stage.feed(p); });
                    stage.finish();
                    EXPECT_EQ(streamed, expected) << line << " / " << x << " / " << y << " / pieces of " << cut;
                }
            }
        }
    }
}

TEST(TransformReplace, TrimsSpacesOnlyNotTabs)
{
    // Only the space character is trimmed: a tab stops the trim, and a line of spaces becomes
    // empty.
    EXPECT_EQ(trimLeftSpaces("  x = 1  "), "x = 1  ");
    EXPECT_EQ(trimRightSpaces("  x = 1  "), "  x = 1");
    EXPECT_EQ(trimLeftSpaces("\t x"), "\t x");
    EXPECT_EQ(trimRightSpaces("   "), "");
}
