/*
 * Unit tests for the CSS sheet tool. They cover the option catalogue and caption rewriting, how
 * ruleText renders one CssStyle, and StyleTable's add, remove and copy bookkeeping. They also
 * cover the line reader that rebuilds styles from sheet text and the save-and-read-back round trip
 * through a real file. Helpers build a style as the window starts, select one option of a group
 * the way a radio group would, and split produced text on CR LF after checking the text ends with
 * one. Most tests loop over tables of cases, and each case starts from a fresh style or table so
 * no case sees another's edits.
 */
#include "app/code_page.h"
#include "tools/css/css_properties.h"
#include "tools/css/sheet_file.h"
#include "tools/css/style_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace orvala;
using namespace orvala::tools::css;

namespace {

// The controls as the window starts: every starred option selected.
CssStyle startingStyle()
{
    CssStyle s;
    // Every flag is written, selected or not, so the result does not depend on the flags a default
    // CssStyle starts with.
    for (int k = 0; k < kOptionCount; ++k)
        s.OptionFlags[k] = kOptions[k].startsSelected ? kSelectedFlag : kUnselectedFlag;
    return s;
}

// Behaves like a radio group: every option carrying the same tag as option k is cleared, then k is
// set, so exactly one member of that group ends selected. Tags are compared as strings rather than
// as pointers, so equal tags match even when they are separate literals.
void select(CssStyle &s, int k)
{
    const QString tag = QString::fromLatin1(kOptions[k].tag);
    for (int other = 0; other < kOptionCount; ++other) {
        if (QString::fromLatin1(kOptions[other].tag) == tag)
            s.OptionFlags[other] = kUnselectedFlag;
    }
    // Set only after the loop, because the loop also clears k itself.
    s.OptionFlags[k] = kSelectedFlag;
}

QStringList lines(const QString &text)
{
    // Splitting text that ends in CR LF leaves one empty piece at the end: "a\r\nb\r\n" gives a, b
    // and "". Taking that piece off checks the terminator and leaves only the real lines.
    QStringList out = text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(out.takeLast(), QString()) << "text does not end with CR LF";
    return out;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // An unopenable file gives a marker instead of empty bytes, so a byte comparison fails visibly
    // rather than matching an expected empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(CssCatalogue, CaptionsAreRewrittenToOneCapital)
{
    // The expected rule is first character upper case and every other character lower case, with
    // spaces, hyphens and colons kept; the empty caption stays empty.
    const std::pair<const char *, const char *> cases[] = {
        {"FONT-SIZE", "Font-size"},           {"vertical-align", "Vertical-align"},
        {"Font-Family", "Font-family"},       {"BORDER-TOP-COLOR", "Border-top-color"},
        {"Your Css File:", "Your css file:"}, {"Safe Colors", "Safe colors"},
        {"", ""},
    };
    for (const auto &[designer, shown] : cases)
        EXPECT_EQ(rewrittenCaption(QString::fromLatin1(designer)), QString::fromLatin1(shown)) << designer;
    // The name lookups return captions already in that form, indexed from 0 within their own list:
    // length 3 is Letter-spacing and length 15 is Top, while colour 0 is Background-color.
    EXPECT_EQ(lengthName(3), QStringLiteral("Letter-spacing"));
    EXPECT_EQ(lengthName(15), QStringLiteral("Top"));
    EXPECT_EQ(listName(0), QStringLiteral("Font-family"));
    EXPECT_EQ(colourName(0), QStringLiteral("Background-color"));
    EXPECT_EQ(colourName(5), QStringLiteral("Border-right-color"));
}

TEST(CssCatalogue, EveryOptionBelongsToOneGroupWithOneStartingChoice)
{
    std::set<int> seen;
    for (const OptionGroup &group : optionGroups()) {
        int starred = 0;
        for (int k : group.members) {
            // insert returns false for an index already seen, which catches an option listed in
            // two groups.
            EXPECT_TRUE(seen.insert(k).second) << "option " << k << " in two groups";
            EXPECT_STREQ(kOptions[k].tag, group.tag) << "option " << k;
            starred += kOptions[k].startsSelected ? 1 : 0;
        }
        // Groups with an unindexed "None" / "No List" start on that one instead.
        EXPECT_EQ(starred, group.extraName ? 0 : 1) << group.tag;
    }
    // Since no index was seen twice, this count check requires the groups to name exactly
    // kOptionCount distinct options.
    EXPECT_EQ(seen.size(), std::size_t(kOptionCount));
    // These are options the rule-text test below expects to produce no declaration line when
    // selected.
    EXPECT_TRUE(writesNothing(10));  // "None"
    EXPECT_TRUE(writesNothing(83));  // "none"
    EXPECT_TRUE(writesNothing(85));  // "normal"
    EXPECT_FALSE(writesNothing(1));  // "Italic"
}

TEST(CssRuleText, WritesSetValuesAndSelectedOptionsInIndexOrder)
{
    struct Case {
        const char *what;
        std::function<void(CssStyle &)> edit;
        QStringList body; // between "{" and "}"
    };
    // The starred starting options produce these four lines, in index order, after any length,
    // list or colour lines.
    const QStringList starting = {QStringLiteral("DIRECTION: ltr;"), QStringLiteral("DISPLAY: inline;"),
                                  QStringLiteral("text-align: Left;"), QStringLiteral("position: static;")};
    const Case cases[] = {
        {"window start", [](CssStyle &s) { s.LengthValues[0] = QStringLiteral("18"); },
         QStringList{QStringLiteral("Font-size: 18px;")} + starting},
        {"length written unchanged, number or not",
         [](CssStyle &s) {
             // A length is emitted exactly as typed with px appended, with no check that it is a
             // number, so "1.5em" becomes "1.5empx". Lengths come out by index, 0 before 1,
             // whatever order they were set in.
             s.LengthValues[1] = QStringLiteral("abc");
             s.LengthValues[0] = QStringLiteral("1.5em");
         },
         QStringList{QStringLiteral("Font-size: 1.5empx;"), QStringLiteral("Left: abcpx;")} + starting},
        {"italic, then back to normal",
         [](CssStyle &s) { select(s, 1); },
         QStringList{QStringLiteral("FONT-STYLE: Italic;")} + starting},
        {"none and normal write nothing",
         [](CssStyle &s) {
             // Each of these selections adds no line and leaves the four starting lines unchanged.
             select(s, 0);
             select(s, 83);
             select(s, 85);
             select(s, 106);
         },
         starting},
        {"lengths, lists, colours, then options by index, not by group",
         [](CssStyle &s) {
             // Set out of index order, yet the expected body lists lengths, then lists, then
             // colours, each by index, and then selected options by index. So DIRECTION: inherit
             // (64) precedes the starting DISPLAY line and position: relative (102) comes last.
             select(s, 102); // position: relative
             select(s, 5);   // BORDER-TOP-WIDTH: Thick
             select(s, 64);  // DIRECTION: inherit
             s.ColorValues[4] = QStringLiteral("navy");
             s.ColorValues[1] = QStringLiteral("#FF0000");
             s.ListValues[1] = QStringLiteral("sub");
             s.LengthValues[15] = QStringLiteral("3");
         },
         {QStringLiteral("Top: 3px;"), QStringLiteral("Vertical-align: sub;"), QStringLiteral("Color: #FF0000;"),
          QStringLiteral("Border-bottom-color: navy;"), QStringLiteral("BORDER-TOP-WIDTH: Thick;"),
          QStringLiteral("DIRECTION: inherit;"), QStringLiteral("DISPLAY: inline;"),
          QStringLiteral("text-align: Left;"), QStringLiteral("position: relative;")}},
    };
    for (const Case &c : cases) {
        // Each case starts from the window's starting style, so edits from earlier cases never
        // carry over.
        CssStyle s = startingStyle();
        c.edit(s);
        // The rule is the selector line, a "{" line, the body, then a "}" line.
        const QStringList expected = QStringList{QStringLiteral(".try"), QStringLiteral("{")} + c.body + QStringList{"}"};
        EXPECT_EQ(lines(ruleText(s, u".try")), expected) << c.what;
    }
    // Flags count by their numeric value; empty and "0" are unset.
    CssStyle s;
    // A literal "1" selects option 1, while "abc" has no numeric value and leaves option 5
    // unwritten. The default style's starting options are not set, so nothing else appears.
    s.OptionFlags[1] = QStringLiteral("1");
    s.OptionFlags[5] = QStringLiteral("abc");
    EXPECT_EQ(lines(ruleText(s, u"p")),
              (QStringList{QStringLiteral("p"), QStringLiteral("{"), QStringLiteral("FONT-STYLE: Italic;"),
                           QStringLiteral("}")}));
}

TEST(CssStyleTable, AddDeleteAndCopyKeepTheSheetInOrder)
{
    StyleTable table;
    // An empty table renders as an empty string, not as an empty rule.
    EXPECT_EQ(table.sheetText(), QString());

    EXPECT_EQ(table.add(QStringLiteral(".title")), StyleTable::AddResult::Added);
    // Names are trimmed before the duplicate and empty checks, so " .title " collides with
    // ".title" and blanks are refused.
    EXPECT_EQ(table.add(QStringLiteral(" .title ")), StyleTable::AddResult::Duplicate);
    EXPECT_EQ(table.add(QStringLiteral("   ")), StyleTable::AddResult::EmptyName);
    EXPECT_EQ(table.add(QStringLiteral(" .Title\t")), StyleTable::AddResult::Added); // case matters
    EXPECT_EQ(table.style(2).Name, QStringLiteral(".Title"));
    EXPECT_EQ(table.add(QStringLiteral("h1")), StyleTable::AddResult::Added);
    // Slots are 1-based: StyleCount counts them, and CurrentStyle follows the newest add.
    EXPECT_EQ(table.StyleCount, 3);
    EXPECT_EQ(table.CurrentStyle, 3);
    table.style(1).LengthValues[0] = QStringLiteral("10");
    table.style(3).ColorValues[1] = QStringLiteral("red");
    table.style(3).OptionFlags[1] = kSelectedFlag;

    // Styles render in slot order, and a style with no values (.Title) still gets its braces.
    EXPECT_EQ(lines(table.sheetText()),
              (QStringList{".title", "{", "Font-size: 10px;", "}", ".Title", "{", "}", "h1", "{", "Color: red;",
                           "FONT-STYLE: Italic;", "}"}));

    // The middle style goes; the last moves down and its old slot is emptied.
    EXPECT_EQ(table.find(QStringLiteral(" .Title ")), 1);
    // find trims its argument and returns a zero-based position, -1 when absent; slot 2 (.Title)
    // is position 1, and remove takes that same position.
    table.remove(1);
    EXPECT_EQ(table.StyleCount, 2);
    EXPECT_EQ(table.style(2).Name, QStringLiteral("h1"));
    EXPECT_EQ(table.style(2).ColorValues[1], QStringLiteral("red"));
    EXPECT_EQ(table.style(3).Name, QString());
    EXPECT_EQ(table.style(3).ColorValues[1], QString());
    EXPECT_EQ(table.find(QStringLiteral(".Title")), -1);

    // Copy from style 1 into the last style: its properties, not its name.
    table.copyIntoLast(1);
    // The copy replaces every property of the last slot, so h1's red colour and italic flag are
    // gone, and CurrentStyle moves to that slot.
    EXPECT_EQ(table.CurrentStyle, 2);
    EXPECT_EQ(table.style(2).Name, QStringLiteral("h1"));
    EXPECT_EQ(table.style(2).LengthValues[0], QStringLiteral("10"));
    EXPECT_EQ(table.style(2).ColorValues[1], QString());
    EXPECT_FALSE(table.style(2).optionSelected(1));
}

TEST(CssStyleTable, RefusesTheStyleAfterTheLastSlot)
{
    StyleTable table;
    // kMaxStyles successful adds fill every slot.
    for (int i = 1; i <= StyleTable::kMaxStyles; ++i)
        ASSERT_EQ(table.add(QStringLiteral(".s%1").arg(i)), StyleTable::AddResult::Added);
    // The extra add reports Full and changes neither the count nor the current slot.
    EXPECT_EQ(table.add(QStringLiteral(".one-more")), StyleTable::AddResult::Full);
    EXPECT_EQ(table.StyleCount, StyleTable::kMaxStyles);
    EXPECT_EQ(table.CurrentStyle, StyleTable::kMaxStyles);
}

TEST(CssSheetReader, TakesNoneOutOfEveryLine)
{
    // Only the four letters go; the spaces around them stay, so "a none b none" keeps a double
    // space and a trailing one. "no one" has a space inside and is not a match.
    const std::pair<const char *, const char *> cases[] = {
        {"text-decoration: none;", "text-decoration: ;"},
        {".nonefound", ".found"},
        {"a none b none", "a  b "},
        // A "none" that closes up where the last one was taken out stays.
        {"nonenone", "none"},
        {"nononee", "noe"},
        {"no one", "no one"},
    };
    for (const auto &[line, expected] : cases)
        EXPECT_EQ(removeNone(QString::fromLatin1(line)), QString::fromLatin1(expected)) << line;
}

TEST(CssSheetReader, ReadsStylesAndTheirDeclarations)
{
    struct Case {
        const char *what;
        QStringList file;
        std::function<void(const StyleTable &)> check;
    };
    const Case cases[] = {
        {"names and values lower-cased, px and none dropped",
         {".Title", "{", "\tCOLOR: Navy;", "FONT-SIZE: 12px;", "text-decoration: none;", "}"},
         [](const StyleTable &t) {
             // The selector and values come back lower-cased, px is cut from the length, and the
             // "none" left by removeNone selects no option.
             ASSERT_EQ(t.StyleCount, 1);
             EXPECT_EQ(t.style(1).Name, QStringLiteral(".title"));
             EXPECT_EQ(t.style(1).ColorValues[1], QStringLiteral("navy"));
             EXPECT_EQ(t.style(1).LengthValues[0], QStringLiteral("12"));
             for (int k : {92, 93, 94, 95})
                 EXPECT_FALSE(t.style(1).optionSelected(k)) << k;
         }},
        {"options by tag and caption, blank lines passed over",
         {"h1", "", "{", "  font-style: ITALIC;", "border-top-width: thick ;", "Font-Family: Arial", "   ", "}"},
         [](const StyleTable &t) {
             // Options match by property tag and option caption regardless of case and of spaces
             // before the semicolon (" thick "). A line with no semicolon still reads, and a blank
             // line inside the braces is passed over.
             ASSERT_EQ(t.StyleCount, 1);
             EXPECT_TRUE(t.style(1).optionSelected(1));
             EXPECT_TRUE(t.style(1).optionSelected(5));
             EXPECT_FALSE(t.style(1).optionSelected(0));
             EXPECT_EQ(t.style(1).ListValues[0], QStringLiteral("arial"));
         }},
        {"selector on the brace line: properties go to the style before",
         {".a", "{", "}", ".title {", "color: red;", "}"},
         [](const StyleTable &t) {
             // A line holding both a selector and "{" adds no style, so ".title {" is not stored
             // and "color: red" goes to .a, the last style named.
             ASSERT_EQ(t.StyleCount, 1);
             EXPECT_EQ(t.style(1).Name, QStringLiteral(".a"));
             EXPECT_EQ(t.style(1).ColorValues[1], QStringLiteral("red"));
         }},
        {"selector on the brace line with no style before: the scratch style",
         {".title {", "color: red;", "}"},
         [](const StyleTable &t) {
             // With no style named yet, declarations go to slot 0, a scratch slot outside the
             // counted range 1..StyleCount.
             EXPECT_EQ(t.StyleCount, 0);
             EXPECT_EQ(t.style(0).ColorValues[1], QStringLiteral("red"));
         }},
        {"two declarations on one line stay one value",
         {".x", "{", "color: red; font-size: 12px;", "}"},
         [](const StyleTable &t) {
             ASSERT_EQ(t.StyleCount, 1);
             // The value is everything after the first colon, with px and the final semicolon
             // removed, so the second declaration never reaches Font-size.
             EXPECT_EQ(t.style(1).ColorValues[1], QStringLiteral("red; font-size: 12"));
             EXPECT_EQ(t.style(1).LengthValues[0], QString());
         }},
        {"none inside a selector", {".nonefound", "{", "}"},
         [](const StyleTable &t) {
             ASSERT_EQ(t.StyleCount, 1);
             // removeNone is applied to selector lines as well as declarations.
             EXPECT_EQ(t.style(1).Name, QStringLiteral(".found"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        StyleTable table;
        // None of these inputs exceeds the table, so each read reports complete.
        EXPECT_TRUE(readSheetLines(c.file, table).complete);
        c.check(table);
    }
}

TEST(CssSheetReader, StopsAtTheTableCapacity)
{
    QStringList file;
    // kMaxStyles + 2 rules, each with a colour, so reading must run past the table's capacity.
    for (int i = 1; i <= StyleTable::kMaxStyles + 2; ++i)
        file << QStringLiteral(".s%1").arg(i) << QStringLiteral("{") << QStringLiteral("color: red;")
             << QStringLiteral("}");
    StyleTable table;
    // The rules past the last slot are dropped and the read reports it is not complete.
    EXPECT_FALSE(readSheetLines(file, table).complete);
    EXPECT_EQ(table.StyleCount, StyleTable::kMaxStyles);
    // Style i lands in slot i, so .s1000 in the last slot means kMaxStyles is 1000 here, and that
    // rule's colour was still read.
    EXPECT_EQ(table.style(StyleTable::kMaxStyles).Name, QStringLiteral(".s1000"));
    EXPECT_EQ(table.style(StyleTable::kMaxStyles).ColorValues[1], QStringLiteral("red"));
}

TEST(CssSheetFile, SavedSheetReadsBackIntoTheSameStyles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.css"));
    StyleTable table;
    table.add(QStringLiteral(".a"));
    // Only .a gets the starting options; .B keeps whatever add leaves, so only .a writes the four
    // starting lines.
    table.style(1) = startingStyle();
    table.style(1).Name = QStringLiteral(".a");
    table.style(1).LengthValues[0] = QStringLiteral("10");
    table.add(QStringLiteral(".B"));
    table.style(2).ColorValues[1] = QStringLiteral("Red");
    table.style(2).ColorValues[0] = QStringLiteral("lemonchiffon");
    table.style(2).ListValues[0] = QStringLiteral("Liberation Serif");
    select(table.style(2), 8);   // BORDER-TOP-STYLE: Dashed
    select(table.style(2), 103); // None: written as nothing
    // A non-ASCII length: é is written as the single byte E9, its Latin-1 code, and must read back
    // as é.
    table.style(2).LengthValues[13] = QStringLiteral("é1");

    ASSERT_TRUE(writeSheetFile(path, table).ok);
    // In .B, Text-indent (length 13) precedes Font-family (list 0), which precedes the colours,
    // background (0) before color (1), and then the dashed border option.
    EXPECT_EQ(fileBytes(path), QByteArray(".a\r\n{\r\nFont-size: 10px;\r\nDIRECTION: ltr;\r\nDISPLAY: inline;\r\n"
                                          "text-align: Left;\r\nposition: static;\r\n}\r\n"
                                          ".B\r\n{\r\nText-indent: \xE9" "1px;\r\nFont-family: Liberation Serif;\r\n"
                                          "Background-color: lemonchiffon;\r\nColor: Red;\r\n"
                                          "BORDER-TOP-STYLE: Dashed;\r\n}\r\n"));

    StyleTable back;
    // A style already in the table shows that reading replaces its contents and resets
    // CurrentStyle to 0.
    back.add(QStringLiteral(".old"));
    const SheetFileResult read = readSheetFile(path, back);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    ASSERT_EQ(back.StyleCount, 2);
    EXPECT_EQ(back.CurrentStyle, 0);
    EXPECT_EQ(back.style(1).Name, QStringLiteral(".a"));
    EXPECT_EQ(back.style(1).LengthValues[0], QStringLiteral("10"));
    for (int k = 0; k < kOptionCount; ++k) {
        // Options written come back; the unwritten starting ones stay unset.
        const bool written = k == 66 || k == 69 || k == 90 || k == 100;
        EXPECT_EQ(back.style(1).optionSelected(k), written) << k;
    }
    // Names and values are lower-cased on reading, while é1 keeps its accented character.
    EXPECT_EQ(back.style(2).Name, QStringLiteral(".b"));
    EXPECT_EQ(back.style(2).ColorValues[1], QStringLiteral("red"));
    EXPECT_EQ(back.style(2).ColorValues[0], QStringLiteral("lemonchiffon"));
    EXPECT_EQ(back.style(2).ListValues[0], QStringLiteral("liberation serif"));
    EXPECT_EQ(back.style(2).LengthValues[13], QStringLiteral("é1"));
    EXPECT_TRUE(back.style(2).optionSelected(8));
    // Option 103 left no line, so it reads back unset.
    EXPECT_FALSE(back.style(2).optionSelected(103));

    // Writing it again gives the same file, but for the names and values in lower case.
    const QString again = dir.filePath(QStringLiteral("again.css"));
    ASSERT_TRUE(writeSheetFile(again, back).ok);
    // The second file differs only where reading lower-cased text. The unrestored starting options
    // write nothing, so no line is missing.
    EXPECT_EQ(fileBytes(again),
              fileBytes(path).replace(".B", ".b").replace("Red", "red").replace("Liberation Serif", "liberation serif"));
}

TEST(CssSheetFile, FailuresReportTheSystemError)
{
    QTemporaryDir dir;
    StyleTable table;
    table.add(QStringLiteral(".a"));

    const SheetFileResult missing = readSheetFile(dir.filePath(QStringLiteral("no-such.css")), table);
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.isEmpty());
    // The failed read still empties the table and reports the system's message.
    EXPECT_EQ(table.StyleCount, 0);

    // A folder in the way: neither the rename nor a write can succeed.
    const QString blocked = dir.filePath(QStringLiteral("blocked.css"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("blocked.css")));
    table.add(QStringLiteral(".a"));
    const SheetFileResult write = writeSheetFile(blocked, table);
    EXPECT_FALSE(write.ok);
    EXPECT_FALSE(write.error.isEmpty());
    // The failed write leaves the folder in place.
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    // A path whose parent folder does not exist fails the same way, with a message.
    const SheetFileResult noFolder = writeSheetFile(dir.filePath(QStringLiteral("none/x.css")), table);
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(noFolder.error.isEmpty());
}
