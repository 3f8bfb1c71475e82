// The program's message boxes, as the application shows them: over the window
// the user works in, and wide enough for their whole title.
#include "ui/message_box.h"

#include "../fake_database.h"
#include "app/program_paths.h"
#include "ui/fcss.h"
#include "ui/fmenu.h"
#include "ui/tool_windows.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::ui;

namespace {

// What a message box showed, read while it was open; it is then closed.
struct ShownBox {
    QPointer<QWidget> parent;
    QString title;
    QString text;
    int width = 0;
};

// Runs `action`, which is to open one message box, and closes that box.
ShownBox whileBoxOpen(const std::function<void()> &action)
{
    ShownBox shown;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        shown = {box->parentWidget(), box->windowTitle(), box->text(), box->width()};
        box->accept();
    });
    action();
    return shown;
}

// The width a window manager's title bar needs for this title: the bold title
// and the icon and buttons beside it.
int titleBarWidth(const QString &title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 120;
}

} // namespace

TEST(MessageBoxes, ShowTheirWholeTitle)
{
    QWidget frame;
    frame.show();
    MessageBoxMessages messages(&frame);
    const ShownBox shown = whileBoxOpen([&] { messages.info(QStringLiteral("Excel cannot be open")); });
    EXPECT_EQ(shown.title, QCoreApplication::applicationName());
    EXPECT_EQ(shown.text, QStringLiteral("Excel cannot be open"));
    EXPECT_GE(shown.width, titleBarWidth(shown.title));
    const ShownBox warning = whileBoxOpen([&] { messages.warning(QStringLiteral("x")); });
    EXPECT_GE(warning.width, titleBarWidth(warning.title));
}

// The CSS builder is a window of its own: its message comes over it, and does
// not bring the main window to the front.
TEST(MessageBoxes, ComeOverTheWindowTheUserWorksIn)
{
    QTemporaryDir programDir;
    setProgramFolder(programDir.path());
    UiFixture f;
    MessageBoxMessages messages;
    AppContext context{f.values, f.settings, f.keyring, messages};
    FakeDatabase db;
    fmenu menu(context);
    messages.setParent(&menu);
    registerToolWindows(menu, db);
    menu.show();
    menu.leftPanelClick(kCssToolIndex);
    QPointer<QWidget> builder = menu.toolWindow(kCssToolIndex);
    ASSERT_TRUE(builder);
    builder->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(builder));

    // Saving into a folder's name fails, with a message.
    ASSERT_TRUE(QDir(programDir.path()).mkdir(QStringLiteral("folder.css")));
    auto *fileBox = builder->findChild<QLineEdit *>(QStringLiteral("fn"));
    fileBox->setText(QDir(programDir.path()).filePath(QStringLiteral("folder.css")));
    const ShownBox shown = whileBoxOpen([&] {
        QTest::mouseClick(builder->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
    });
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("The file "))) << shown.text.toStdString();
    EXPECT_EQ(shown.parent.data(), builder.data());
    delete builder.data();
    setProgramFolder(QStringLiteral(ORVALA_BINARY_DIR));
}
