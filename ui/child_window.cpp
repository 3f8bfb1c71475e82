/*
 * Helpers for windows that may sit inside a QMdiSubWindow of the frame. Closing goes through the
 * sub window when there is one, and placement converts twips to pixels and applies only to the sub
 * window.
 */
#include "ui/child_window.h"

#include "app/twips.h"

#include <QMdiSubWindow>

namespace orvala::ui {

void closeChildWindow(QWidget *window)
{
    // When the window has a hosting sub window, that sub window is closed, so the frame child goes
    // with it.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

bool placeAtFrameTopLeft(QWidget *window, int widthTwips, int heightTwips)
{
    return placeInFrame(window, 0, 0, widthTwips, heightTwips);
}

bool placeInFrame(QWidget *window, int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    // A window that is not hosted in the frame is left where it is, and the call reports false.
    if (!sub)
        return false;
    sub->move(twipsToPixels(leftTwips), twipsToPixels(topTwips));
    // Never smaller than its controls need: a squeezed layout cuts them.
    sub->resize(QSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips)).expandedTo(sub->minimumSizeHint()));
    return true;
}

} // namespace orvala::ui
