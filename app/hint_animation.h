#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace orvala {

// One 10 ms tick of the hint panel shown after a connection: first the arrow
// walks left (the counter falls by 2, the arrow stands floor(counter / 30)
// blanks from the left), then the panel narrows by 10 twips a tick down to 0.
struct HintTick {
    std::optional<QString> arrowCaption; // set while the arrow walks
    int widthTwips = 0;
};

inline constexpr qint16 kHintCountdownStart = 1000;
inline constexpr int kHintPanelWidthTwips = 2730;

HintTick hintPanelTick(qint16 &countdown, int widthTwips);

} // namespace orvala
