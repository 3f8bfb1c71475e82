/*
 * Holds the fixed tables behind the CSS property window: the captions of the length, list and
 * colour labels, whose rewritten forms are the property names; the 107 option buttons, each a
 * property tag, a value caption and whether it starts selected; and the division of those buttons
 * into groups. Derived names and the silent-option flags are built once, on the first call, into
 * function-local statics and handed out by reference. The numbers in optionGroups are indices into
 * kOptions, so moving an entry in kOptions means renumbering the groups that refer to it.
 */
#include "tools/css/css_properties.h"

namespace orvala::tools::css {

// Makes the mixed designer captions uniform: "FONT-SIZE" becomes "Font-size", "Margin-top" stays
// "Margin-top", and "vertical-align" becomes "Vertical-align". An empty caption comes back as it
// is.
QString rewrittenCaption(const QString &designerCaption)
{
    if (designerCaption.isEmpty())
        return designerCaption;
    return designerCaption.left(1).toUpper() + designerCaption.mid(1).toLower();
}

// Index order is shared with lengthName and lengthScrollMaximum: index 0, "FONT-SIZE", is the one
// whose scroll bar stops at 100.
const std::array<const char *, kLengthCount> kLengthCaptions = {
    "FONT-SIZE",     "LEFT",           "HEIGHT",       "LETTER-SPACING", "LINE-HEIGHT", "Margin-top",
    "Margin-bottom", "Margin-left",    "Margin-right", "Padding-top",    "Padding-bottom",
    "Padding-left",  "Padding-right",  "Text-indent",  "WIDTH",          "TOP",
};

const std::array<const char *, kListCount> kListCaptions = {"Font-Family", "vertical-align"};

const std::array<const char *, kColourCount> kColourCaptions = {
    "Background-Color",  "Color",           "BORDER-TOP-COLOR", "BORDER-LEFT-COLOR",
    "BORDER-BOTTOM-COLOR", "BORDER-RIGHT-COLOR",
};

namespace {
// N is deduced from the array passed in, so one template serves all three caption tables; each
// caption is read as Latin-1 before rewriting.
template <std::size_t N>
std::array<QString, N> rewrittenCaptions(const std::array<const char *, N> &captions)
{
    std::array<QString, N> names;
    for (std::size_t i = 0; i < N; ++i)
        names[i] = rewrittenCaption(QString::fromLatin1(captions[i]));
    return names;
}
} // namespace

// The rewritten names are built on the first call only (a local static, initialised once even if
// several threads call at the same moment) and the returned reference stays valid until the
// program ends. i is not checked and must be 0 to 15.
const QString &lengthName(int i)
{
    static const auto names = rewrittenCaptions(kLengthCaptions);
    return names[i];
}

// Same scheme as lengthName; i must be 0 or 1.
const QString &listName(int i)
{
    static const auto names = rewrittenCaptions(kListCaptions);
    return names[i];
}

// Same scheme as lengthName; i must be 0 to 5.
const QString &colourName(int i)
{
    static const auto names = rewrittenCaptions(kColourCaptions);
    return names[i];
}

// Index 0, the font size, gets 100; every other length index gets 300.
int lengthScrollMaximum(int i)
{
    return i == 0 ? 100 : 300;
}

// The empty first entry of cb(1) is not part of this list; callers add it themselves.
QStringList verticalAlignEntries()
{
    return {QStringLiteral("auto"),   QStringLiteral("baseline"), QStringLiteral("bottom"),
            QStringLiteral("middle"), QStringLiteral("sub"),      QStringLiteral("super"),
            QStringLiteral("text-bottom"), QStringLiteral("text-top"), QStringLiteral("top")};
}

// The trailing numbers mark every fifth index. The four "None" widths at 103 to 106 sit at the
// end, so each width group lists them last. Every group of optionGroups has exactly one option
// that starts selected, except List-style-position and List-style-type, which have none here and
// carry their unindexed extra option instead.
const std::array<OptionButton, kOptionCount> kOptions = {{
    {"FONT-STYLE", "Normal", true},            // 0
    {"FONT-STYLE", "Italic", false},
    {"FONT-STYLE", "Oblique", false},
    {"FONT-VARIANT", "Normal", true},
    {"FONT-VARIANT", "SmallCaps", false},
    {"BORDER-TOP-WIDTH", "Thick", false},      // 5
    {"BORDER-TOP-WIDTH", "Medium", false},
    {"BORDER-TOP-WIDTH", "Thin", false},
    {"BORDER-TOP-STYLE", "Dashed", false},
    {"BORDER-TOP-STYLE", "Dotted", false},
    {"BORDER-TOP-STYLE", "None", true},        // 10
    {"BORDER-TOP-STYLE", "Hidden", false},
    {"BORDER-TOP-STYLE", "Solid", false},
    {"BORDER-TOP-STYLE", "Ridge", false},
    {"BORDER-TOP-STYLE", "Groove", false},
    {"BORDER-TOP-STYLE", "Double", false},     // 15
    {"BORDER-TOP-STYLE", "Inset", false},
    {"BORDER-TOP-STYLE", "Outset", false},
    {"BORDER-LEFT-STYLE", "Outset", false},
    {"BORDER-LEFT-STYLE", "Inset", false},
    {"BORDER-LEFT-STYLE", "Double", false},    // 20
    {"BORDER-LEFT-STYLE", "Groove", false},
    {"BORDER-LEFT-STYLE", "Ridge", false},
    {"BORDER-LEFT-STYLE", "Solid", false},
    {"BORDER-LEFT-STYLE", "Hidden", false},
    {"BORDER-LEFT-STYLE", "None", true},       // 25
    {"BORDER-LEFT-STYLE", "Dotted", false},
    {"BORDER-LEFT-STYLE", "Dashed", false},
    {"BORDER-LEFT-WIDTH", "Thin", false},
    {"BORDER-LEFT-WIDTH", "Medium", false},
    {"BORDER-LEFT-WIDTH", "Thick", false},     // 30
    {"BORDER-BOTTOM-STYLE", "Outset", false},
    {"BORDER-BOTTOM-STYLE", "Inset", false},
    {"BORDER-BOTTOM-STYLE", "Double", false},
    {"BORDER-BOTTOM-STYLE", "Groove", false},
    {"BORDER-BOTTOM-STYLE", "Ridge", false},   // 35
    {"BORDER-BOTTOM-STYLE", "Solid", false},
    {"BORDER-BOTTOM-STYLE", "Hidden", false},
    {"BORDER-BOTTOM-STYLE", "None", true},
    {"BORDER-BOTTOM-STYLE", "Dotted", false},
    {"BORDER-BOTTOM-STYLE", "Dashed", false},  // 40
    {"BORDER-BOTTOM-WIDTH", "Thin", false},
    {"BORDER-BOTTOM-WIDTH", "Medium", false},
    {"BORDER-BOTTOM-WIDTH", "Thick", false},
    {"BORDER-RIGHT-STYLE", "Dashed", false},
    {"BORDER-RIGHT-STYLE", "Dotted", false},   // 45
    {"BORDER-RIGHT-STYLE", "None", true},
    {"BORDER-RIGHT-STYLE", "Hidden", false},
    {"BORDER-RIGHT-STYLE", "Solid", false},
    {"BORDER-RIGHT-STYLE", "Ridge", false},
    {"BORDER-RIGHT-STYLE", "Groove", false},   // 50
    {"BORDER-RIGHT-STYLE", "Double", false},
    {"BORDER-RIGHT-STYLE", "Inset", false},
    {"BORDER-RIGHT-STYLE", "Outset", false},
    {"BORDER-RIGHT-WIDTH", "Thick", false},
    {"BORDER-RIGHT-WIDTH", "Medium", false},   // 55
    {"BORDER-RIGHT-WIDTH", "Thin", false},
    {"CLEAR", "Right", false},
    {"CLEAR", "Left", false},
    {"CLEAR", "None", true},
    {"CLEAR", "Both", false},                  // 60
    {"FLOAT", "Right", false},
    {"FLOAT", "None", true},
    {"FLOAT", "Left", false},
    {"DIRECTION", "inherit", false},
    {"DIRECTION", "rtl", false},               // 65
    {"DIRECTION", "ltr", true},
    {"DISPLAY", "block", false},
    {"DISPLAY", "list-item", false},
    {"DISPLAY", "inline", true},
    {"DISPLAY", "inline-block", false},        // 70
    {"DISPLAY", "table-header-group", false},
    {"DISPLAY", "table-footer-group", false},
    {"List-style-position", "Inside", false},
    {"List-style-position", "Outside", false},
    {"List-style-type", "disc", false},        // 75
    {"List-style-type", "circle", false},
    {"List-style-type", "square", false},
    {"List-style-type", "decimal", false},
    {"List-style-type", "lower-roman", false},
    {"List-style-type", "upper-roman", false}, // 80
    {"List-style-type", "lower-alpha", false},
    {"List-style-type", "upper-alpha", false},
    {"List-style-type", "none", false},
    {"Font-Weight", "bolder", false},
    {"Font-Weight", "normal", true},           // 85
    {"Font-Weight", "lighter", false},
    {"Font-Weight", "bold", false},
    {"text-align", "Center", false},
    {"text-align", "Justify", false},
    {"text-align", "Left", true},              // 90
    {"text-align", "Right", false},
    {"text-decoration", "underline", false},
    {"text-decoration", "overline", false},
    {"text-decoration", "none", true},
    {"text-decoration", "line-through", false}, // 95
    {"text-transform", "lowercase", false},
    {"text-transform", "none", true},
    {"text-transform", "uppercase", false},
    {"text-transform", "capitalize", false},
    {"position", "static", true},              // 100
    {"position", "absolute", false},
    {"position", "relative", false},
    {"BORDER-TOP-WIDTH", "None", true},
    {"BORDER-LEFT-WIDTH", "None", true},
    {"BORDER-BOTTOM-WIDTH", "None", true},     // 105
    {"BORDER-RIGHT-WIDTH", "None", true},
}};

// Decides by caption alone, ignoring case and startsSelected: option 0 "Normal", 10 "None", 83
// "none" and 85 "normal" are silent, while 66 "ltr" writes a value although it starts selected.
bool writesNothing(int k)
{
    static const std::array<bool, kOptionCount> silent = [] {
        // Value-initialised, so every flag starts false before the loop sets it.
        std::array<bool, kOptionCount> flags{};
        for (int i = 0; i < kOptionCount; ++i) {
            const QString caption = QString::fromLatin1(kOptions[i].caption).toLower();
            flags[i] = caption == QLatin1String("none") || caption == QLatin1String("normal");
        }
        return flags;
    }();
    // k is not checked and must be 0 to 106.
    return silent[k];
}

// Lists 21 groups, and every option index from 0 to 106 appears in exactly one of them, under the
// same tag as its kOptions entry. Members are in display order, not index order, e.g. {5, 6, 7,
// 103}. The first ten groups have no frame caption; only the two list-style groups have an extra
// option, named "lsp" and "lst", with the captions "None" and "No List".
const std::vector<OptionGroup> &optionGroups()
{
    static const std::vector<OptionGroup> groups = {
        {"FONT-STYLE", nullptr, {0, 1, 2}, nullptr, nullptr},
        {"FONT-VARIANT", nullptr, {3, 4}, nullptr, nullptr},
        {"BORDER-TOP-WIDTH", nullptr, {5, 6, 7, 103}, nullptr, nullptr},
        {"BORDER-TOP-STYLE", nullptr, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, nullptr, nullptr},
        {"BORDER-LEFT-STYLE", nullptr, {18, 19, 20, 21, 22, 23, 24, 25, 26, 27}, nullptr, nullptr},
        {"BORDER-LEFT-WIDTH", nullptr, {28, 29, 30, 104}, nullptr, nullptr},
        {"BORDER-BOTTOM-STYLE", nullptr, {31, 32, 33, 34, 35, 36, 37, 38, 39, 40}, nullptr, nullptr},
        {"BORDER-BOTTOM-WIDTH", nullptr, {41, 42, 43, 105}, nullptr, nullptr},
        {"BORDER-RIGHT-STYLE", nullptr, {44, 45, 46, 47, 48, 49, 50, 51, 52, 53}, nullptr, nullptr},
        {"BORDER-RIGHT-WIDTH", nullptr, {54, 55, 56, 106}, nullptr, nullptr},
        {"CLEAR", "Clear", {57, 58, 59, 60}, nullptr, nullptr},
        {"FLOAT", "Float", {61, 62, 63}, nullptr, nullptr},
        {"DIRECTION", "Direction", {64, 65, 66}, nullptr, nullptr},
        {"DISPLAY", "Display", {67, 68, 69, 70, 71, 72}, nullptr, nullptr},
        {"List-style-position", "List-style-position", {73, 74}, "lsp", "None"},
        {"List-style-type", "List-style-type", {75, 76, 77, 78, 79, 80, 81, 82, 83}, "lst", "No List"},
        {"Font-Weight", "Font-Weight", {84, 85, 86, 87}, nullptr, nullptr},
        {"text-align", "Text Align", {88, 89, 90, 91}, nullptr, nullptr},
        {"text-decoration", "Decoration", {92, 93, 94, 95}, nullptr, nullptr},
        {"text-transform", "Transform", {96, 97, 98, 99}, nullptr, nullptr},
        {"position", "Position", {100, 101, 102}, nullptr, nullptr},
    };
    // The vector is built on the first call and the same instance is returned every time after.
    return groups;
}

} // namespace orvala::tools::css
