/*
 * Checks the path picker dialog. It opens at the folder in SharedValues::ProjectPath and writes a
 * new one back only when OK (Command9) is clicked, then hides; Cancel (Command17) leaves the value
 * as it was. Other tests cover the static drive helpers and the fall-back to the root for a path
 * that does not exist. They also cover backslash paths, the colours of the drive list and folder
 * tree, and opening scrolled to the chosen folder.
 */
#include "ui/frep.h"

#include "app/shared_values.h"
#include "ui/system_colours.h"
#include "ui_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::ui;

TEST(PathPicker, OkTakesTheChosenFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("web/projects")));
    SharedValues values;
    values.ProjectPath = dir.path() + QStringLiteral("/web/");

    frep picker(values);
    picker.show();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Select Path..."));
    // The trailing slash of the stored path is dropped in the selected folder.
    EXPECT_EQ(picker.selectedFolder(), dir.path() + QStringLiteral("/web"));

    picker.selectFolder(dir.path() + QStringLiteral("/web/projects"));
    bool accepted = false;
    // finished carries whether the dialog was accepted, and connecting before the click catches
    // it.
    QObject::connect(&picker, &frep::finished, [&](bool ok) { accepted = ok; });
    QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("Command9")), Qt::LeftButton);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(values.ProjectPath, dir.path() + QStringLiteral("/web/projects"));
    EXPECT_FALSE(picker.isVisible());
}

TEST(PathPicker, CancelKeepsTheOpeningPath)
{
    QTemporaryDir dir;
    SharedValues values;
    values.ProjectPath = dir.path() + QStringLiteral("/");
    frep picker(values);
    picker.show();
    picker.selectFolder(QStringLiteral("/"));
    QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("Command17")), Qt::LeftButton);
    // The stored path keeps even its trailing slash, so it was not rewritten at all.
    EXPECT_EQ(values.ProjectPath, dir.path() + QStringLiteral("/"));
}

TEST(PathPicker, DrivesAndUnknownPaths)
{
    const QStringList drives = frep::driveList();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.front(), QStringLiteral("/"));
    // driveOf matches whole path components: /mnt/data/x lies under /mnt/data, but /mnt/database
    // does not and falls back to /.
    EXPECT_EQ(frep::driveOf(QStringLiteral("/mnt/data/x"), {QStringLiteral("/"), QStringLiteral("/mnt/data")}),
              QStringLiteral("/mnt/data"));
    EXPECT_EQ(frep::driveOf(QStringLiteral("/mnt/database"), {QStringLiteral("/"), QStringLiteral("/mnt/data")}),
              QStringLiteral("/"));

    // A path that names nothing leaves the lists at their defaults; the drive root stays choosable.
    SharedValues values;
    values.ProjectPath = QStringLiteral("/no/such/folder/");
    frep picker(values);
    EXPECT_EQ(picker.findChild<QComboBox *>(QStringLiteral("Drive1"))->currentText(), QStringLiteral("/"));
    EXPECT_EQ(picker.selectedFolder(), QStringLiteral("/"));

    // Backslashes typed in the path are accepted.
    QTemporaryDir dir;
    // Every separator is turned into a backslash, yet the picker still resolves it to the
    // forward-slash path.
    values.ProjectPath = QDir::toNativeSeparators(dir.path()).replace(QLatin1Char('/'), QLatin1Char('\\'));
    frep second(values);
    EXPECT_EQ(second.selectedFolder(), dir.path());
}

TEST(PathPicker, ListsKeepTheirColoursWithReadableText)
{
    SharedValues values;
    frep picker(values);
    for (const char *name : {"Drive1", "Dir1"}) {
        auto *w = picker.findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        const QPalette p = w->palette();
        EXPECT_EQ(p.color(QPalette::Base), QColor(128, 128, 255)) << name;
        EXPECT_GE(contrastRatio(p.color(QPalette::Text), p.color(QPalette::Base)), kReadableContrast) << name;
        const QColor text = p.color(QPalette::Text);
        // The text colour keeps red above green above blue, while its contrast with the base
        // colour must reach kReadableContrast.
        EXPECT_TRUE(text.red() > text.green() && text.green() > text.blue()) << name << ": still orange, "
                                                                            << text.name().toStdString();
    }
}

// Opening shows the folder of the path box, not the top of the tree, also once
// the folders around it have been listed (which moves it down).
TEST(PathPicker, OpensScrolledToTheChosenFolder)
{
    QTemporaryDir dir;
    const QDir parent(dir.path());
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(parent.mkdir(QStringLiteral("d%1").arg(i, 3, 10, QLatin1Char('0'))));
    SharedValues values;
    values.ProjectPath = parent.filePath(QStringLiteral("d299"));

    frep picker(values);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    auto *tree = picker.findChild<QTreeView *>(QStringLiteral("Dir1"));
    // This is true only once all 300 siblings are listed and the current row lies wholly inside
    // the viewport, since rows arriving later push the chosen folder down.
    const auto chosenInView = [&] {
        const QRect row = tree->visualRect(tree->currentIndex());
        return tree->model()->rowCount(tree->currentIndex().parent()) == 300 && row.isValid()
               && tree->viewport()->rect().contains(row);
    };
    EXPECT_TRUE(QTest::qWaitFor(chosenInView, 10000)) << tree->visualRect(tree->currentIndex()).y();
    EXPECT_EQ(picker.selectedFolder(), values.ProjectPath);
}
