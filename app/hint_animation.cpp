#include "app/hint_animation.h"

#include <cmath>

namespace orvala {

HintTick hintPanelTick(qint16 &countdown, int widthTwips)
{
    HintTick tick;
    tick.widthTwips = widthTwips;
    if (countdown >= 0) {
        countdown = static_cast<qint16>(countdown - 2);
        const int n = static_cast<int>(std::floor(countdown / 30.0));
        tick.arrowCaption = n < 0 ? QString() : QString(n, QLatin1Char(' ')) + QLatin1Char('<');
        return tick;
    }
    // A negative width is refused: the panel keeps its width.
    if (widthTwips - 10 >= 0)
        tick.widthTwips = widthTwips - 10;
    return tick;
}

} // namespace orvala
