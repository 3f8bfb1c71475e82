#include "ui/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace orvala::ui {

namespace {

// Room a window manager's title bar takes besides the title: the icon and the
// minimise, maximise and close buttons.
constexpr int kTitleBarButtons = 160;

// A box over the window the user works in (a tool window of its own, such as
// the CSS builder, is not hidden behind the main window), wide enough for its
// whole title.
void showBox(QMessageBox::Icon icon, const QString &text, const QString &details, QWidget *fallbackParent)
{
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    if (!parent)
        parent = fallbackParent;
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    if (!details.isEmpty())
        box.setDetailedText(details);
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
    box.exec();
}

} // namespace

void MessageBoxMessages::info(const QString &text)
{
    info(text, QString());
}

void MessageBoxMessages::info(const QString &text, const QString &details)
{
    showBox(QMessageBox::NoIcon, text, details, parent_);
}

void MessageBoxMessages::warning(const QString &text)
{
    showBox(QMessageBox::Warning, text, QString(), parent_);
}

} // namespace orvala::ui
