/*
 * Holds the styles of a sheet in fixed slots and turns them into CSS text. Slot 0 is scratch, and
 * slots 1 to StyleCount hold the sheet in order; add, remove and copyIntoLast keep that run
 * unbroken and move CurrentStyle. The positions used by find and remove are one below the slot
 * numbers. appendRuleText writes each non-empty property and each selected option, and sheetText
 * applies it to every style in turn.
 */
#include "tools/css/style_table.h"

namespace orvala::tools::css {

bool CssStyle::optionSelected(int k) const
{
    const QString &flag = OptionFlags[k];
    if (flag == kSelectedFlag)
        return true;
    if (flag.isEmpty() || flag == kUnselectedFlag)
        return false;
    // Any other text counts by its numeric value; text that is not a number is 0.
    return flag.trimmed().toDouble() != 0;
}

void CssStyle::copyPropertiesFrom(const CssStyle &source)
{
    LengthValues = source.LengthValues;
    ListValues = source.ListValues;
    ColorValues = source.ColorValues;
    OptionFlags = source.OptionFlags;
}

void appendRuleText(QString &out, const CssStyle &style, QStringView selector, QStringView lineEnd)
{
    out += selector;
    out += lineEnd;
    out += QLatin1Char('{');
    out += lineEnd;
    // Lengths get "px;" added here to match the chop in rempl, so "12" is written as "12px;".
    for (int i = 0; i < kLengthCount; ++i) {
        if (style.LengthValues[i].isEmpty())
            continue;
        out += lengthName(i);
        out += QLatin1String(": ");
        out += style.LengthValues[i];
        out += QLatin1String("px;");
        out += lineEnd;
    }
    for (int i = 0; i < kListCount; ++i) {
        if (style.ListValues[i].isEmpty())
            continue;
        out += listName(i);
        out += QLatin1String(": ");
        out += style.ListValues[i];
        out += QLatin1Char(';');
        out += lineEnd;
    }
    for (int i = 0; i < kColourCount; ++i) {
        if (style.ColorValues[i].isEmpty())
            continue;
        out += colourName(i);
        out += QLatin1String(": ");
        out += style.ColorValues[i];
        out += QLatin1Char(';');
        out += lineEnd;
    }
    for (int k = 0; k < kOptionCount; ++k) {
        if (!style.optionSelected(k) || writesNothing(k))
            continue;
        out += QLatin1String(kOptions[k].tag);
        out += QLatin1String(": ");
        out += QLatin1String(kOptions[k].caption);
        out += QLatin1Char(';');
        out += lineEnd;
    }
    out += QLatin1Char('}');
    out += lineEnd;
}

QString ruleText(const CssStyle &style, QStringView selector)
{
    QString out;
    appendRuleText(out, style, selector);
    return out;
}

StyleTable::StyleTable() : slots_(kMaxStyles + 1) {}

void StyleTable::clear()
{
    // Every one of the 1001 slots is reset, the scratch slot 0 included.
    std::fill(slots_.begin(), slots_.end(), CssStyle{});
    StyleCount = 0;
    CurrentStyle = 0;
}

QString StyleTable::sheetText(QStringView lineEnd) const
{
    QString out;
    // One growing buffer: the text is rebuilt on every keystroke.
    out.reserve(StyleCount * 256);
    for (int n = 1; n <= StyleCount; ++n)
        appendRuleText(out, slots_[n], slots_[n].Name, lineEnd);
    return out;
}

int StyleTable::find(const QString &typedName) const
{
    const QString name = typedName.trimmed();
    for (int n = 1; n <= StyleCount; ++n) {
        // Stored names are compared trimmed as well, so case matters but surrounding spaces do
        // not.
        if (slots_[n].Name.trimmed() == name)
            return n - 1;
    }
    return -1;
}

StyleTable::AddResult StyleTable::add(const QString &typedName)
{
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return AddResult::EmptyName;
    // Empty and duplicate names are checked before fullness, so a full table still reports
    // Duplicate for a known name.
    if (find(name) >= 0)
        return AddResult::Duplicate;
    if (StyleCount >= kMaxStyles)
        return AddResult::Full;
    ++StyleCount;
    // The slot is reset so nothing left in it carries over into the new style.
    slots_[StyleCount] = CssStyle{};
    slots_[StyleCount].Name = name;
    CurrentStyle = StyleCount;
    return AddResult::Added;
}

void StyleTable::remove(int position)
{
    const int n = position + 1;
    if (n < 1 || n > StyleCount)
        return;
    // With 3 styles, remove(0) moves slots 2 and 3 down to 1 and 2, empties slot 3 and leaves a
    // count of 2. CurrentStyle is not changed here.
    for (int i = n; i < StyleCount; ++i)
        slots_[i] = std::move(slots_[i + 1]);
    slots_[StyleCount] = CssStyle{};
    --StyleCount;
}

void StyleTable::copyIntoLast(int source)
{
    // CurrentStyle moves to the last style even when nothing is copied. Source 0 is allowed, so
    // properties set in the scratch slot pass to the new style.
    CurrentStyle = StyleCount;
    if (source < 0 || source > kMaxStyles || source == StyleCount)
        return;
    slots_[StyleCount].copyPropertiesFrom(slots_[source]);
}

} // namespace orvala::tools::css
