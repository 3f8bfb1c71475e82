#pragma once

// The main window and its tool windows over a real ODBC connection, driven as a
// user drives them.
#include "app/program_paths.h"
#include "integration/database_fixture.h"
#include "data/odbc_database.h"
#include "ui/fconnect.h"
#include "ui/fmenu.h"
#include "ui/tool_windows.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace orvala::test {

struct DbWindowTest : ::testing::Test {
    QTemporaryDir programDir;
    UiFixture f;
    std::unique_ptr<ui::fmenu> menu;
    QString startFolder = QDir::currentPath();

    void SetUp() override
    {
        ASSERT_TRUE(programDir.isValid());
        setProgramFolder(programDir.path());
        // As the program makes its connections.
        f.session.setConnectionFactory([] { return std::make_unique<data::OdbcDatabase>(); });
        menu = std::make_unique<ui::fmenu>(f.context);
        ui::registerToolWindows(*menu);
        menu->show();
        menu->startUp(); // opens the connection window
        QApplication::setActiveWindow(menu.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    }
    void TearDown() override
    {
        menu.reset();
        f.session.close();
        setProgramFolder(QStringLiteral(ORVALA_BINARY_DIR));
        QDir::setCurrent(startFolder);
    }

    ui::fconnect *window() const { return qobject_cast<ui::fconnect *>(menu->toolWindow(ui::ToolWindow::Connection)); }
    template <class T> T *child(const char *name) const { return window()->findChild<T *>(QString::fromLatin1(name)); }
    QComboBox *list(const char *name) const { return child<QComboBox>(name); }
    QLineEdit *text(const char *name) const { return child<QLineEdit>(name); }
    void click(const char *name) { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton); }
    void openConnectWindow() { menu->leftPanelClick(ui::ToolWindow::Connection); }
    data::SessionSnapshot session() const { return f.session.snapshot(); }
    // Waits, as a user does, until the connect started last is over.
    void waitForConnect()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window() || !window()->isConnecting(); }, 30000));
    }

    // Replaces the text of a list box by typing, as a user selects it all and types.
    void typeInto(const char *box, const QString &typed)
    {
        QComboBox *b = list(box);
        b->setFocus();
        b->lineEdit()->selectAll();
        QTest::keyClick(b->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(b->lineEdit(), typed);
    }
    // Lets the closed windows go.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QStringList tables() const { return itemsOf(menu->tablesList()); }
    QString listFile() const
    {
        QFile file(programDir.filePath(QStringLiteral("Velmora.ini")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QStringLiteral("(missing)");
    }

    // Every file in the program, settings and data folders; none may hold the secret.
    void expectSecretInNoFile(const QByteArray &secret) const
    {
        int scanned = 0;
        for (const QString &folder : {programDir.path(), qEnvironmentVariable("XDG_CONFIG_HOME"),
                                      qEnvironmentVariable("XDG_DATA_HOME")}) {
            QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
                EXPECT_FALSE(file.readAll().contains(secret)) << file.fileName().toStdString();
                ++scanned;
            }
        }
        EXPECT_GE(scanned, 2) << "the list file and the settings file at least";
    }
};

} // namespace orvala::test
