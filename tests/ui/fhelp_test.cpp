/*
 * Drives the main frame's help button and checks the help viewer it opens. The viewer should be an
 * MDI child at the frame's top-left corner, sized from twips, with a web view 100 twips narrower
 * than the viewer and just as tall, both at first and after a resize. The test also checks that
 * the local help page named by the shared values exists, finishes loading and gets a title
 * containing the product name.
 */
#include "ui/fhelp.h"

#include "app/shared_values.h"
#include "app/twips.h"
#include "ui/fmenu.h"
#include "ui_fixture.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::ui;

TEST(HelpViewer, OpensTheHelpPageFromTheFrame)
{
    UiFixture f;
    fmenu window(f.context);
    window.show();
    window.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QUrl url = fhelp::helpPageUrl(f.values);
    // Checking for the file first tells a missing help page apart from a failed load further down.
    ASSERT_TRUE(QFileInfo(url.toLocalFile()).isFile()) << url.toLocalFile().toStdString();

    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Command16")), Qt::LeftButton);
    auto *help = window.findChild<fhelp *>(QStringLiteral("fhelp"));
    ASSERT_TRUE(help);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
    auto *sub = qobject_cast<QMdiSubWindow *>(help->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_EQ(sub->size(), QSize(twipsToPixels(11250), twipsToPixels(8000)));
    EXPECT_EQ(help->browser()->width(), help->width() - twipsToPixels(100));
    EXPECT_EQ(help->browser()->height(), help->height());

    QSignalSpy loaded(help->browser(), &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(30000));
    // The first argument of loadFinished is its success flag.
    EXPECT_TRUE(loaded.first().first().toBool());
    EXPECT_EQ(help->browser()->url(), url);
    EXPECT_TRUE(QTest::qWaitFor([&] { return help->browser()->title().contains(QStringLiteral("Orvala")); }, 10000))
        << help->browser()->title().toStdString();

    sub->resize(500, 400);
    EXPECT_EQ(help->browser()->width(), help->width() - twipsToPixels(100));
    EXPECT_EQ(help->browser()->height(), help->height());
}
