#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace orvala::tools::css {

inline constexpr int kLengthCount = 16;
inline constexpr int kListCount = 2;
inline constexpr int kColourCount = 6;
inline constexpr int kOptionCount = 107;

// A label caption as the window shows it: first character upper-case, the rest lower-case.
QString rewrittenCaption(const QString &designerCaption);

// Captions of the property labels as the window is designed; the names written
// into the sheet are these captions rewritten.
extern const std::array<const char *, kLengthCount> kLengthCaptions; // l_pr(i)
extern const std::array<const char *, kListCount> kListCaptions;     // lcb(i)
extern const std::array<const char *, kColourCount> kColourCaptions; // lc(i)

const QString &lengthName(int i);
const QString &listName(int i);
const QString &colourName(int i);

// The maximum of the length scroll bar h_pr(i); every minimum is 1.
int lengthScrollMaximum(int i);

// The vertical-align keywords of cb(1), after its empty entry.
QStringList verticalAlignEntries();

// One option button ob(k): the property name (its tag) and the value (its caption),
// written exactly so, case included.
struct OptionButton {
    const char *tag;
    const char *caption;
    bool startsSelected;
};
extern const std::array<OptionButton, kOptionCount> kOptions;

// Options whose caption, lower-cased, is "none" or "normal" mean "not set".
bool writesNothing(int k);

// A group of mutually exclusive options, in the order the window shows them.
struct OptionGroup {
    const char *tag;
    const char *frameCaption;  // nullptr: the group sits in an uncaptioned panel
    std::vector<int> members;  // option indices in display order
    const char *extraName;     // lsp / lst: an unindexed option of the group, or nullptr
    const char *extraCaption;
};
const std::vector<OptionGroup> &optionGroups();

} // namespace orvala::tools::css
