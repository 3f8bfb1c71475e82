/*
 * A fixture for tests that drive the main window and its connection window over a scripted
 * FakeDatabase. SetUp points the program folder at a temporary folder and resets the password and
 * provider settings that the process's tests share. start wires the session so that every
 * connection it makes forwards to db, builds the menu window with its tool windows, runs startUp
 * and waits for the window to become active. Helpers reach connection-window controls by object
 * name, wait for a connect to end, and read and write the Velmora.ini list file in the program
 * folder. TearDown drops the menu, then restores the program folder and the working directory.
 */
#pragma once

// The main window with its connection window over a scripted database, driven
// as a user drives them.
#include "../fake_database.h"
#include "../session_helpers.h"
#include "app/program_paths.h"
#include "app/settings_index.h"
#include "app/text_file.h"
#include "ui/fconnect.h"
#include "ui/fmenu.h"
#include "ui/tool_windows.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace orvala::test {

struct ConnectWindowTest : ::testing::Test {
    QTemporaryDir programDir;
    UiFixture f;
    FakeDatabase db;
    std::unique_ptr<ui::fmenu> menu;
    // This is captured when the fixture is built, so TearDown can return to it after a test
    // changes the current directory.
    QString startFolder = QDir::currentPath();

    void SetUp() override
    {
        setProgramFolder(programDir.path());
        // Settings are shared by the tests of this process: start from the defaults.
        f.settings.write(settings::kOracleSavePassword, QStringLiteral("0"));
        f.settings.write(settings::kSqlServerSavePassword, QStringLiteral("0"));
        f.settings.write(settings::kSqlServerProvider, QString());
    }
    void TearDown() override
    {
        menu.reset();
        setProgramFolder(QStringLiteral(ORVALA_BINARY_DIR));
        QDir::setCurrent(startFolder);
    }

    // The list file lives in the temporary program folder, so a test starts without one unless it
    // calls writeList.
    QString listPath() const { return programDir.filePath(QStringLiteral("Velmora.ini")); }
    void writeList(const QStringList &lines) { ASSERT_TRUE(writeTextFile(listPath(), lines)); }
    QByteArray listBytes() const
    {
        QFile file(listPath());
        // The "(missing)" marker lets a comparison tell an absent file from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // A test may pass its own context; otherwise f.context is used. The connection factory is set
    // before the menu exists, so a connect that startUp begins already reaches db.
    void start(AppContext *context = nullptr)
    {
        f.session.setConnectionFactory(handlesTo(db));
        menu = std::make_unique<ui::fmenu>(context ? *context : f.context);
        ui::registerToolWindows(*menu);
        menu->show();
        menu->startUp();
        QApplication::setActiveWindow(menu.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    }
    // This returns null when the menu has no connection tool window open; waitForConnect counts
    // that as finished.
    ui::fconnect *window() const
    {
        return qobject_cast<ui::fconnect *>(menu->toolWindow(ui::ToolWindow::Connection));
    }
    data::SessionSnapshot session() const { return f.session.snapshot(); }
    // Waits, as a user does, until the connect started last is over.
    void waitForConnect()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window() || !window()->isConnecting(); }, 10000));
    }
    template <class T> T *child(const char *name) const
    {
        return window()->findChild<T *>(QString::fromLatin1(name));
    }
    QComboBox *list(const char *name) const { return child<QComboBox>(name); }
    QLineEdit *text(const char *name) const { return child<QLineEdit>(name); }
    void click(const char *name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    // Lets the closed windows go.
    void settle()
    {
        // Objects released with deleteLater are deleted by sending their deferred-delete events
        // explicitly before the ordinary events are processed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Types into the focused control, then presses a key.
    static void type(const QString &typed, Qt::Key then)
    {
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), then);
    }
    // The status bar is found by its object name, "st1".
    QString statusMessage() const { return menu->findChild<QStatusBar *>(QStringLiteral("st1"))->currentMessage(); }
};

} // namespace orvala::test
