/*
 * Opens the file-times tool from the menu's left panel on a temporary folder of three empty files,
 * then checks its lists, boxes and buttons against the times on disk. The fixture fixes the time
 * zone to Europe/Paris for its whole life, so expected texts and UTC values hold on any machine:
 * winter is UTC+1 and summer UTC+2. SetUp stores the folder and the pattern in settings before the
 * menu exists, so the window opens on them. open() clicks the menu button and fetches the window
 * through toolWindow(6). Helpers click list rows at their visual centre so selections go through
 * real mouse events.
 */
#include "ui/fdate.h"

#include "app/program_paths.h"
#include "app/settings_store.h"
#include "fake_database.h"
#include "fixed_time_zone.h"
#include "tools/filedates/file_times.h"
#include "tools/filedates/typed_time.h"
#include "ui/fmenu.h"
#include "ui/system_colours.h"
#include "ui/tool_windows.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace orvala;
using namespace orvala::ui;

namespace {

// Builds a moment in UTC, apart from the fixed zone, to compare with the times the files hold.
std::time_t utc(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC).toSecsSinceEpoch();
}

struct FileTimesWindowTest : ::testing::Test {
    // Declared first, so the zone holds before the window is created and until after it is
    // destroyed, members going in reverse order.
    test::FixedTimeZone paris{"Europe/Paris"};
    QTemporaryDir dir;
    UiFixture f;
    FakeDatabase db;
    // Held by pointer so TearDown can destroy the menu and its windows before the other members
    // go.
    std::unique_ptr<fmenu> menu;

    void SetUp() override
    {
        // .hidden checks that "*.*" leaves out names starting with a dot: only one.txt and two.log
        // are listed.
        for (const char *name : {"one.txt", "two.log", ".hidden"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(f.settings.write(settings::kFileDatesFolder, dir.path()));
        ASSERT_TRUE(f.settings.write(settings::kFileDatesPattern, QStringLiteral("*.*")));
        menu = std::make_unique<fmenu>(f.context);
        registerToolWindows(*menu, db);
        menu->show();
        QApplication::setActiveWindow(menu.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    }
    void TearDown() override
    {
        // The screenshot is taken only on failure, while the window still exists; reset() then
        // destroys it.
        if (HasFailure() && window())
            saveScreenshot(window(), QStringLiteral("fdate-failure"));
        menu.reset();
    }

    fdate *open()
    {
        QTest::mouseClick(menu->findChild<QPushButton *>(QStringLiteral("Command(6)")), Qt::LeftButton);
        auto *w = window();
        // Null when the click made no window; callers ASSERT on it.
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return w;
    }
    // Looked up through the menu each time, so it gives null once the menu is gone.
    fdate *window() const { return menu ? qobject_cast<fdate *>(menu->toolWindow(6)) : nullptr; }
    template <class T> T *child(const char *name) const { return window()->findChild<T *>(QString::fromLatin1(name)); }
    QLineEdit *box(const char *name) const { return child<QLineEdit>(name); }
    QListWidget *files() const { return child<QListWidget>("File1"); }
    void click(const char *name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < files()->count(); ++i)
            names.append(files()->item(i)->text());
        return names;
    }
    void pick(const QString &name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Requires exactly one row of that name and scrolls it into view so its rectangle is on
        // screen; Ctrl as the modifier adds to the selection.
        const auto found = files()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        files()->scrollToItem(found.front());
        QTest::mouseClick(files()->viewport(), Qt::LeftButton, modifiers,
                          files()->visualItemRect(found.front()).center());
    }
};

} // namespace

TEST_F(FileTimesWindowTest, OpensWhereItLeftOffWithItsLook)
{
    fdate *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Change Files Date and Hour"));
    EXPECT_EQ(backgroundOf(menu->findChild<QPushButton *>(QStringLiteral("Command(6)"))), QColor(0, 255, 255));
    const QMdiSubWindow *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    // Its MDI frame is expected at a fixed place and size.
    EXPECT_EQ(sub->geometry(), QRect(33, 33, 560, 300));
    EXPECT_EQ(w->folder(), dir.path());
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("one.txt"), QStringLiteral("two.log")}));
    for (const char *list : {"File1", "Dir1", "Drive1"})
        EXPECT_EQ(backgroundOf(child<QWidget>(list)), QColor(128, 128, 255)) << list;
    for (const char *name : {"txtCreationTime", "txtAcces", "txtModif"})
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;

    // The pattern takes several masks and is remembered.
    auto *pattern = box("pt");
    pattern->clear();
    // Several masks separated by a semicolon and a space.
    QTest::keyClicks(pattern, QStringLiteral("*.log; *.csv"));
    click("Command1");
    EXPECT_EQ(listed(), QStringList{QStringLiteral("two.log")});
    EXPECT_EQ(f.settings.read(settings::kFileDatesPattern), QStringLiteral("*.log; *.csv"));

    // Init Path goes to the program folder and remembers it.
    QTemporaryDir program;
    QFile log(program.filePath(QStringLiteral("x.log")));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    // Restored right after the click, before any check, so a failing check cannot leave the
    // program folder pointing at a folder about to be deleted.
    setProgramFolder(program.path());
    click("Command2");
    setProgramFolder(QStringLiteral(ORVALA_BINARY_DIR));
    EXPECT_EQ(w->folder(), program.path());
    EXPECT_EQ(f.settings.read(settings::kFileDatesFolder), program.path());
    EXPECT_EQ(listed(), QStringList{QStringLiteral("x.log")});
    EXPECT_TRUE(f.messages.texts.isEmpty()) << f.messages.texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(FileTimesWindowTest, PickShiftAndChangeAFile)
{
    const QString one = dir.filePath(QStringLiteral("one.txt"));
    // 5 March 2004 09:07:02 in Paris (winter time).
    ASSERT_EQ(filedates::setFileTimes(one, utc(2004, 3, 5, 8, 7, 2), utc(2004, 3, 5, 8, 7, 2)),
              filedates::SetStatus::Done);
    // Whether the system reports birth times decides what the creation box and the messages should
    // show.
    const bool birthTimes = filedates::readFileTimes(one)->created.has_value();
    fdate *w = open();
    ASSERT_NE(w, nullptr);

    pick(QStringLiteral("one.txt"));
    // Boxes show day/month/year and the time without leading zeros, with two spaces between.
    EXPECT_EQ(box("txtAcces")->text(), QStringLiteral("5/3/2004  9:7:2"));
    EXPECT_EQ(box("txtModif")->text(), QStringLiteral("5/3/2004  9:7:2"));
    EXPECT_EQ(box("txtCreationTime")->text().isEmpty(), !birthTimes);

    // Leaving a box writes it in full.
    box("txtModif")->setFocus();
    QTest::keyClick(box("txtModif"), Qt::Key_Tab);
    EXPECT_EQ(box("txtModif")->text(), QStringLiteral("05/03/2004  09:07:02"));

    // Each date keeps its own offset: 30 March 2004 is summer time, 6 March winter time.
    box("txtAcces")->setText(QStringLiteral("29/03/2004  10:00:00"));
    // chgt1(1) moves each box one day on and sets its time to midnight.
    click("chgt1(1)");
    EXPECT_EQ(box("txtAcces")->text(), QStringLiteral("30/3/2004  00:00:00"));
    EXPECT_EQ(box("txtModif")->text(), QStringLiteral("6/3/2004  00:00:00"));

    click("cmdChanger");
    auto times = filedates::readFileTimes(one);
    // Midnight on 30 March in summer time is 22:00 UTC on the 29th, and midnight on 6 March in
    // winter time is 23:00 UTC on the 5th.
    EXPECT_EQ(times->accessed, utc(2004, 3, 29, 22, 0, 0));
    EXPECT_EQ(times->modified, utc(2004, 3, 5, 23, 0, 0));
    EXPECT_EQ(f.settings.read(settings::kFileDatesFolder), dir.path());
    // The creation box moved a day too, which this system cannot write.
    const QStringList expected = birthTimes ? QStringList{QString::fromLatin1(filedates::kCreationTimeMessage)}
                                            : QStringList{};
    EXPECT_EQ(f.messages.texts, expected);
}

TEST_F(FileTimesWindowTest, TodayCopyAndRefusals)
{
    const QString one = dir.filePath(QStringLiteral("one.txt"));
    const QString two = dir.filePath(QStringLiteral("two.log"));
    ASSERT_EQ(filedates::setFileTimes(two, utc(2004, 1, 1, 0, 0, 0), utc(2004, 1, 1, 0, 0, 0)),
              filedates::SetStatus::Done);
    fdate *w = open();
    ASSERT_NE(w, nullptr);

    click("cmdNow");
    // Command cmdNow writes today at midnight into all three boxes, day and month without padding.
    const QString today = QStringLiteral("%1/%2/%3  00:00:00")
                              .arg(QDate::currentDate().day())
                              .arg(QDate::currentDate().month())
                              .arg(QDate::currentDate().year());
    for (const char *name : {"txtCreationTime", "txtAcces", "txtModif"})
        EXPECT_EQ(box(name)->text(), today) << name;

    // A double click copies the creation time into the access or modification box, never the other way.
    box("txtCreationTime")->setText(QStringLiteral("1/2/2003  04:05:06"));
    QTest::mouseDClick(box("txtAcces"), Qt::LeftButton);
    EXPECT_EQ(box("txtAcces")->text(), QStringLiteral("1/2/2003  04:05:06"));
    box("txtModif")->setText(QStringLiteral("2/2/2003  04:05:06"));
    QTest::mouseDClick(box("txtCreationTime"), Qt::LeftButton);
    EXPECT_EQ(box("txtCreationTime")->text(), QStringLiteral("1/2/2003  04:05:06"));

    // Both files selected; every bad box says so and no file is touched.
    pick(QStringLiteral("one.txt"));
    pick(QStringLiteral("two.log"), Qt::ControlModifier);
    ASSERT_EQ(files()->selectedItems().size(), 2);
    const auto before = filedates::readFileTimes(one);
    // One bad box each: 31 February does not exist, a single space stands where two belong, and
    // 02:30 falls in the spring gap of 28 March 2004; the messages come in box order.
    box("txtCreationTime")->setText(QStringLiteral("31/02/2004  10:00:00"));
    box("txtAcces")->setText(QStringLiteral("05/03/2004 09:07:02"));
    box("txtModif")->setText(QStringLiteral("28/03/2004  02:30:00"));
    f.messages.texts.clear();
    click("cmdChanger");
    EXPECT_EQ(f.messages.texts,
              (QStringList{QStringLiteral("Created: \"31/02/2004  10:00:00\" is not a valid date and time."),
                           QStringLiteral("Format : dd/mm/aaaa  hh:mm:ss !"),
                           QStringLiteral("Modified: \"28/03/2004  02:30:00\" does not exist in local time: the "
                                          "clocks skip it.")}))
        << f.messages.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(filedates::readFileTimes(one)->modified, before->modified);
    EXPECT_EQ(filedates::readFileTimes(two)->modified, utc(2004, 1, 1, 0, 0, 0));

    // A read-only file first in the list stops the run there, untouched.
    ASSERT_EQ(chmod(QFile::encodeName(one).constData(), 0444), 0);
    box("txtCreationTime")->clear();
    // With the creation box empty, only the access box is refused, and the run stops before any
    // file.
    box("txtAcces")->setText(QStringLiteral("28/03/2004  02:30:00"));
    box("txtModif")->setText(QStringLiteral("10/10/2010  10:10:10"));
    f.messages.texts.clear();
    click("cmdChanger");
    EXPECT_EQ(f.messages.texts,
              (QStringList{QStringLiteral("Accessed: \"28/03/2004  02:30:00\" does not exist in local time: the clocks skip it.")}));
    // Once every box is valid, the run stops on the read-only one.txt, and two.log is reported as
    // left alone.
    box("txtAcces")->setText(QStringLiteral("10/10/2010  10:10:10"));
    f.messages.texts.clear();
    click("cmdChanger");
    EXPECT_EQ(f.messages.texts, QStringList{QStringLiteral("Error on / Erreur sur : ") + one +
                                            QStringLiteral("\nread-only file\nNo file was changed.\n"
                                                           "Left as they were: two.log")});
    EXPECT_EQ(filedates::readFileTimes(one)->modified, before->modified);
    EXPECT_EQ(filedates::readFileTimes(two)->modified, utc(2004, 1, 1, 0, 0, 0));
}

TEST_F(FileTimesWindowTest, ChangeWithoutAChosenFileSaysSo)
{
    fdate *w = open();
    ASSERT_NE(w, nullptr);
    click("cmdNow");
    // No row selected, so the refusal comes before any box is read.
    ASSERT_TRUE(files()->selectedItems().isEmpty());
    click("cmdChanger");
    EXPECT_EQ(f.messages.texts, QStringList{QStringLiteral("Select the files to change in the list first.")});
}

// A failure after other files were changed says why, and which files were changed and which were not.
TEST_F(FileTimesWindowTest, AFailureTellsWhyAndWhatWasChanged)
{
    // Three files, all dated 1 January 2004 UTC.
    for (const char *name : {"a.txt", "b.txt", "c.txt"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ASSERT_EQ(filedates::setFileTimes(path, utc(2004, 1, 1, 0, 0, 0), utc(2004, 1, 1, 0, 0, 0)),
                  filedates::SetStatus::Done);
    }
    const QString b = dir.filePath(QStringLiteral("b.txt"));
    // Read-only b.txt sits in the middle of the selection, so the run changes a.txt and then
    // stops.
    ASSERT_EQ(chmod(QFile::encodeName(b).constData(), 0444), 0);
    fdate *w = open();
    ASSERT_NE(w, nullptr);
    pick(QStringLiteral("a.txt"));
    pick(QStringLiteral("b.txt"), Qt::ControlModifier);
    pick(QStringLiteral("c.txt"), Qt::ControlModifier);
    box("txtCreationTime")->clear();
    box("txtAcces")->setText(QStringLiteral("10/10/2010  10:10:10"));
    box("txtModif")->setText(QStringLiteral("10/10/2010  10:10:10"));
    f.messages.texts.clear();
    click("cmdChanger");
    EXPECT_EQ(f.messages.texts, QStringList{QStringLiteral("Error on / Erreur sur : ") + b +
                                            QStringLiteral("\nread-only file\nChanged before it: a.txt\n"
                                                           "Left as they were: c.txt")});
    // 10:10:10 on 10 October 2010 in Paris is summer time, so 08:10:10 UTC.
    EXPECT_EQ(filedates::readFileTimes(dir.filePath(QStringLiteral("a.txt")))->modified, utc(2010, 10, 10, 8, 10, 10));
    EXPECT_EQ(filedates::readFileTimes(b)->modified, utc(2004, 1, 1, 0, 0, 0));
    EXPECT_EQ(filedates::readFileTimes(dir.filePath(QStringLiteral("c.txt")))->modified, utc(2004, 1, 1, 0, 0, 0));
}
