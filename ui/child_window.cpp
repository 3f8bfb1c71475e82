#include "ui/child_window.h"

#include <QMdiSubWindow>

namespace orvala::ui {

void closeChildWindow(QWidget *window)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

} // namespace orvala::ui
