#pragma once

#include "tools/css/css_properties.h"

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace orvala::tools::css {

// One named style (a CSS rule); every field is text, empty meaning "not set".
struct CssStyle {
    QString Name;
    std::array<QString, kLengthCount> LengthValues;
    std::array<QString, kListCount> ListValues;
    std::array<QString, kColourCount> ColorValues;
    std::array<QString, kOptionCount> OptionFlags; // "-1" selected, "0" or empty not

    // True when option k is selected: the flag's numeric value is not 0.
    bool optionSelected(int k) const;
    // Copies every property, not the name.
    void copyPropertiesFrom(const CssStyle &source);
};

inline const QString kSelectedFlag = QStringLiteral("-1");
inline const QString kUnselectedFlag = QStringLiteral("0");

// Appends the rule text of a style under the given selector, every line ended by
// CR LF (or by the given line end, for showing it).
void appendRuleText(QString &out, const CssStyle &style, QStringView selector, QStringView lineEnd = u"\r\n");
QString ruleText(const CssStyle &style, QStringView selector);

// Slots 0 to 1000: styles 1 to StyleCount form the sheet in order; slot 0 is the
// scratch style that receives the controls while no style is chosen.
class StyleTable {
public:
    static constexpr int kMaxStyles = 1000;

    StyleTable();

    // Empties every slot; count and current style go back to 0.
    void clear();

    CssStyle &style(int n) { return slots_[n]; }
    const CssStyle &style(int n) const { return slots_[n]; }
    CssStyle &current() { return slots_[CurrentStyle]; }

    // The sheet text: the rules of styles 1 to StyleCount, each under its name.
    QString sheetText(QStringView lineEnd = u"\r\n") const;

    enum class AddResult { Added, Duplicate, EmptyName, Full };
    // Appends an empty style with the trimmed name and makes it current, unless the
    // name is empty, already a style's (exact, case matters), or the table is full.
    AddResult add(const QString &typedName);

    // Position (0-based) of the style whose name equals the trimmed text, or -1.
    int find(const QString &typedName) const;

    // Removes the style at list position p (style p + 1); later styles move down
    // one slot and the freed slot is emptied.
    void remove(int position);

    // The last style receives copies of the properties of style `source` and becomes current.
    void copyIntoLast(int source);

    int StyleCount = 0;
    int CurrentStyle = 0;

private:
    std::vector<CssStyle> slots_;
};

} // namespace orvala::tools::css
