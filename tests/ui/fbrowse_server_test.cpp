// The browser on a server that accepts connections but never answers them:
// its queries give up after the login timeout, and closing it does not wait.
#include "ui/fbrowse.h"

#include "app/settings_index.h"
#include "silent_server.h"
#include "ui_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace orvala;

namespace {

struct BrowserOnSilentServer : ::testing::Test {
    SilentServer server;
    UiFixture f;

    void SetUp() override
    {
        ASSERT_GT(server.port(), 0);
        f.values.CurrentConnectionString =
            QStringLiteral("Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=%1;Database=x;UID=u;PWD=p;")
                .arg(server.port());
    }
    void TearDown() override
    {
        server.stop();
        f.settings.write(settings::kLoginTimeout, QString::fromLatin1(settings::kLoginTimeout.defaultValue));
    }
    static void openTable(ui::fbrowse &browser)
    {
        auto *list = browser.findChild<QListWidget *>(QStringLiteral("t"));
        list->setCurrentRow(0);
        QTest::mouseClick(browser.findChild<QToolButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    }
};

} // namespace

TEST_F(BrowserOnSilentServer, QueriesGiveUpAfterTheLoginTimeout)
{
    ASSERT_TRUE(f.settings.write(settings::kLoginTimeout, QStringLiteral("2")));
    ui::fbrowse browser(f.context, {QStringLiteral("T")}, {});
    browser.show();
    openTable(browser);
    ASSERT_TRUE(browser.isBusy());
    // Far above the setting, far below the system's TCP timeout.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !browser.isBusy(); }, 60000))
        << "still waiting for the server a minute after a 2 s login timeout";
    EXPECT_FALSE(browser.findChild<QLabel *>(QStringLiteral("status"))->text().isEmpty());
}

TEST_F(BrowserOnSilentServer, ClosingDoesNotWaitForTheServer)
{
    // Long enough to tell a window that waited for it from one that did not.
    ASSERT_TRUE(f.settings.write(settings::kLoginTimeout, QStringLiteral("30")));
    QPointer<ui::fbrowse> browser = new ui::fbrowse(f.context, {QStringLiteral("T")}, {});
    browser->show();
    openTable(*browser);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.acceptWaiting(); }, 10000));
    delete browser.data();
    // Gone while the connections still wait for their answer, not after giving up on it.
    EXPECT_TRUE(browser.isNull());
    EXPECT_TRUE(server.clientsStillWaiting());
}
