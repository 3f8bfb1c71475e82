/*
 * Tests the style builder's colour and preview helpers. The palette's first 216 entries are hex
 * texts and the rest are named colours, and colourNumber turns a hex text into a number. Reload
 * requests are folded together while one reload runs. The preview page and rule files are written
 * into the program folder, which setProgramFolder points at a temporary folder and clears
 * afterwards.
 */
#include "app/program_paths.h"
#include "tools/css/colour_palettes.h"
#include "tools/css/preview_files.h"
#include "tools/css/reload_coalescer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::tools::css;

TEST(CssPalettes, SafeAndNamedBoxesCarryTheirTexts)
{
    // The first 216 entries step each channel through six levels, 00 to FF in steps of 33: red is
    // k/36, green (k/6)%6 and blue k%6. So 11 gives green 1 and blue 5, which is #0033FF. From 216
    // on, the entries are names.
    const std::pair<int, const char *> tags[] = {
        {0, "#000000"},    {1, "#000033"},          {5, "#0000FF"},     {6, "#003300"},
        {11, "#0033FF"},   {36, "#330000"},         {215, "#FFFFFF"},   {216, "black"},
        {230, "aqua"},     {231, "cyan"},           {355, "white"},     {356, "navyblue"},
        {357, "lightslateblue"}, {358, "violetred"}, {359, "lightgoldenrod"},
    };
    for (const auto &[k, tag] : tags)
        EXPECT_EQ(paletteTag(k), QString::fromLatin1(tag)) << k;
    // aqua and cyan are separate entries sharing one hex value.
    EXPECT_EQ(paletteHex(230), paletteHex(231));
    EXPECT_EQ(paletteHex(359), QStringLiteral("#EEDD82"));

    // The list runs by ascending value but for its four late entries.
    for (int j = 1; j < kNamedColourCount - 4; ++j) {
        // Upper-case six-digit hex texts compare as text in the same order as their numbers.
        EXPECT_LE(QString::fromLatin1(kNamedColours[j - 1].hex), QString::fromLatin1(kNamedColours[j].hex))
            << kNamedColours[j].name;
    }
}

TEST(CssPalettes, ColourNumberIsRedPlusGreenAndBlueShifted)
{
    // Red sits in the low byte, so #0033FF gives 0 + 0x33*256 + 0xFF*65536 = 16724736, and #FF0000
    // gives 255.
    const std::pair<const char *, unsigned> cases[] = {
        {"#0033FF", 16724736u},
        {"#000000", 0u},
        {"#FFFFFF", 16777215u},
        {"#FF0000", 255u},
        {"#abc", 0x0Au * 256u + 0xBCu * 65536u}, // padded on the left: "000abc"
        {"#zz8000", 0x80u * 256u},               // digits that do not read count as 0
    };
    for (const auto &[text, number] : cases)
        EXPECT_EQ(colourNumber(QString::fromLatin1(text)), number) << text;
}

TEST(CssPreview, ReloadsFoldIntoOneWhileOneRuns)
{
    int started = 0;
    ReloadCoalescer reloads([&] { ++started; });
    // An idle coalescer starts a reload at once; any requests made while it runs only mark one
    // reload as pending.
    reloads.request();
    EXPECT_EQ(started, 1);
    for (int i = 0; i < 5; ++i)
        reloads.request();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(reloads.pending());
    reloads.finished(); // the waiting request starts now, with the latest state
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(reloads.pending());
    // With nothing pending, finished leaves it idle, so the next request starts at once again.
    reloads.finished();
    EXPECT_FALSE(reloads.running());
    EXPECT_EQ(started, 2);
    reloads.request();
    EXPECT_EQ(started, 3);
}

TEST(CssPreview, PageAndRuleFilesLieTogetherInCodePageWithCrLf)
{
    QTemporaryDir dir;
    setProgramFolder(dir.path());
    ASSERT_TRUE(writePreviewPage());
    ASSERT_TRUE(writePreviewRule(emptyPreviewRule()));
    // Cleared so that later code does not write into the temporary folder, which is removed when
    // dir goes out of scope.
    setProgramFolder(QString());

    QFile page(dir.filePath(QStringLiteral("style.htm")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray paragraph =
        "<P class=\"try\">Look at this style! Look at this style! <BR>Look at this style! Look at this style!</P>\r\n";
    // The page imports css_builder.css, the rule file checked below, and every line ends in CR LF.
    EXPECT_EQ(page.readAll(), QByteArray("<HTML>\r\n<HEAD>\r\n<STYLE type=text/css>@import url(\"css_builder.css\");\r\n"
                                         "</STYLE>\r\n</HEAD>\r\n<BODY>\r\n") +
                                  paragraph + paragraph + "</BODY>\r\n</HTML>\r\n");
    QFile rule(dir.filePath(QStringLiteral("css_builder.css")));
    ASSERT_TRUE(rule.open(QIODevice::ReadOnly));
    EXPECT_EQ(rule.readAll(), QByteArray(".try\r\n{\r\n}\r\n"));
}
