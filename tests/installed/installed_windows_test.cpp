// The windows of an installed program write only into the user's folders:
// the settings under ~/.config/Orvala/, the connection lists, the CSS builder's
// preview files and a sheet saved under a relative name under
// ~/.local/share/Orvala/, a grid export in the documents folder, and nothing
// into the installed program folder.
#include "app/program_paths.h"
#include "data/odbc_database.h"
#include "tools/browser/grid_model.h"
#include "ui/fbrowse.h"
#include "ui/fcss.h"
#include "ui/fmenu.h"
#include "ui/fvbgen.h"
#include "ui/tool_windows.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace orvala::test {
namespace {


QString home()
{
    return QDir::homePath();
}

QString userData()
{
    return home() + QStringLiteral("/.local/share/Orvala/Orvala Generator");
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Every file under the home folder, relative to it.
QStringList filesUnderHome()
{
    QStringList files;
    QDirIterator it(home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(home()).relativeFilePath(it.next()));
    files.sort();
    return files;
}

template <class T> T *childOf(QWidget *window, const char *name)
{
    T *w = window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    EXPECT_TRUE(w) << name;
    return w;
}

void retype(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST(InstalledReadOnly, WindowsWriteOnlyIntoTheUsersFolders)
{
    const QString installRoot = qEnvironmentVariable("ORVALA_TEST_INSTALL_ROOT");
    const QString sample = qEnvironmentVariable("ORVALA_TEST_SAMPLE_DB");
    ASSERT_FALSE(installRoot.isEmpty());
    ASSERT_TRUE(QFile::exists(sample)) << sample.toStdString();

    // The program folder is the installed data folder, found from this helper's
    // folder; files that belong in it go to the user's data folder instead.
    EXPECT_EQ(programFolder().toStdString(), QDir::cleanPath(installRoot + QStringLiteral("/usr/share/orvala")).toStdString());
    EXPECT_EQ(programWriteFolder().toStdString(), userData().toStdString());

    UiFixture f;
    f.session.setConnectionFactory([&f] { return std::make_unique<data::OdbcDatabase>(f.settings); });
    auto menu = std::make_unique<ui::fmenu>(f.context);
    ui::registerToolWindows(*menu);
    menu->show();
    menu->startUp(); // opens the connection window
    QApplication::setActiveWindow(menu.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));

    // Connect through "Other Connections"; the window closes and saves its lists.
    QWidget *connectWindow = menu->toolWindow(ui::ToolWindow::Connection);
    auto *other = childOf<QComboBox>(connectWindow, "ocnx");
    ASSERT_TRUE(other);
    const QString connection = QStringLiteral("Driver=SQLite3;Database=") + sample + QLatin1Char(';');
    retype(other->lineEdit(), connection);
    QTest::mouseClick(childOf<QWidget>(connectWindow, "Command13"), Qt::LeftButton);
    // The connection opens in the background.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->tablesList()->count() > 0 || !f.messages.texts.isEmpty(); }, 20000));
    EXPECT_TRUE(f.messages.texts.isEmpty()) << f.messages.details.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(menu->tablesList()->count(), 8);
    settle();
    EXPECT_EQ(fileBytes(userData() + QStringLiteral("/Velmora.ini")).toStdString(),
              ("2" + connection + "\r\n").toStdString());

    // The generator proposes the user's folder as the output path.
    menu->leftPanelClick(ui::ToolWindow::Builder);
    auto *path = childOf<QLineEdit>(menu->toolWindow(ui::ToolWindow::Builder), "pn");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->text().toStdString(), (userData() + QLatin1Char('/')).toStdString());

    // The CSS builder: its preview files, and a sheet saved under a relative name.
    menu->leftPanelClick(ui::ToolWindow::CssBuilder);
    QWidget *builder = menu->toolWindow(ui::ToolWindow::CssBuilder);
    ASSERT_TRUE(qobject_cast<ui::fcss *>(builder));
    auto *styleName = childOf<QComboBox>(builder, "sn");
    ASSERT_TRUE(styleName);
    retype(styleName->lineEdit(), QStringLiteral(".title"));
    QTest::mouseClick(childOf<QPushButton>(builder, "Command1"), Qt::LeftButton);
    retype(childOf<QLineEdit>(builder, "v_pr(2)"), QStringLiteral("40"));
    retype(childOf<QLineEdit>(builder, "fn"), QStringLiteral("site.css"));
    QTest::mouseClick(childOf<QPushButton>(builder, "Command4"), Qt::LeftButton);
    EXPECT_TRUE(f.messages.texts.isEmpty()) << f.messages.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(fileBytes(userData() + QStringLiteral("/site.css")).startsWith(".title\r\n{\r\n"));
    EXPECT_TRUE(fileBytes(userData() + QStringLiteral("/style.htm")).startsWith("<HTML>"));
    EXPECT_TRUE(QFile::exists(userData() + QStringLiteral("/css_builder.css")));

    // The database browser exports to the documents folder.
    menu->leftPanelClick(ui::ToolWindow::Browser);
    auto *browser = qobject_cast<ui::fbrowse *>(menu->toolWindow(ui::ToolWindow::Browser));
    ASSERT_TRUE(browser);
    QString opened;
    browser->setFileOpener([&](const QString &file) { opened = file; });
    auto *tableList = childOf<QListWidget>(browser, "t");
    ASSERT_TRUE(tableList);
    const auto items = tableList->findItems(QStringLiteral("ORDER_LINES"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    tableList->setCurrentItem(items.first());
    QTest::mouseClick(childOf<QWidget>(browser, "Command2"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !browser->isBusy(); }, 20000));
    QTest::mouseClick(childOf<QWidget>(browser, "Command4"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 20000))
        << childOf<QLabel>(browser, "status")->text().toStdString();
    EXPECT_EQ(opened.toStdString(), (home() + QStringLiteral("/Documents/ORDER_LINES.xlsx")).toStdString());

    // Closing the main window closes every tool window normally (settings saved).
    menu->close();
    settle();
    menu.reset();
    f.session.close();

    // Everything written lies in the user's folders; the sample is the input.
    const QStringList files = filesUnderHome();
    EXPECT_TRUE(files.contains(QStringLiteral(".local/share/Orvala/Orvala Generator/Velmora.ini")));
    EXPECT_TRUE(files.contains(QStringLiteral("Documents/ORDER_LINES.xlsx")));
    bool settingsWritten = false;
    for (const QString &file : files) {
        settingsWritten = settingsWritten || file.startsWith(QLatin1String(".config/Orvala/"));
        const bool expected = file.startsWith(QLatin1String(".config/Orvala/")) ||
                              file.startsWith(QLatin1String(".local/share/Orvala/")) ||
                              file.startsWith(QLatin1String("Documents/")) ||
                              file.startsWith(QLatin1String(".cache/")) || // the web view's cache
                              file.startsWith(QLatin1String("input/"));
        EXPECT_TRUE(expected) << "written outside the user's folders: " << file.toStdString();
    }
    EXPECT_TRUE(settingsWritten) << files.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace orvala::test
