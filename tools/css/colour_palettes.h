#pragma once

#include <QString>

#include <array>

namespace orvala::tools::css {

inline constexpr int kSafeColourCount = 216;
inline constexpr int kNamedColourCount = 144;
inline constexpr int kPaletteBoxCount = kSafeColourCount + kNamedColourCount;

// The text of safe colour box k: "#" and a pair from 00 33 66 99 CC FF for red,
// green and blue, blue changing fastest.
QString safeColour(int k);

struct NamedColour {
    const char *name; // written into the colour box when picked
    const char *hex;  // only colours the palette box
};
extern const std::array<NamedColour, kNamedColourCount> kNamedColours;

// The tag of palette box k (0 to 359): the safe colour text, then the colour names.
QString paletteTag(int k);
// The "#RRGGBB" text that colours palette box k.
QString paletteHex(int k);

// The colour number of a hexadecimal text: the first character dropped, the rest
// padded to six digits on the left, read as red, green and blue pairs, given as
// red + 256 * green + 65536 * blue. Digits that do not read count as 0.
unsigned colourNumber(const QString &hexText);

} // namespace orvala::tools::css
