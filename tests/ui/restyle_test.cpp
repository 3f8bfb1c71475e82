#include "ui/restyle.h"

#include "ui/system_colours.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace orvala::ui;

namespace {

template <typename W>
W *add(QWidget *form, const char *name)
{
    auto *w = new W(form);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

TEST(RestyleForm, AppliesEachColourRule)
{
    QWidget form;
    setBackground(&form, Qt::white);

    auto *plain = add<QLabel>(&form, "plain");
    setBackground(plain, QColor(10, 20, 30));
    setForeground(plain, QColor(255, 255, 192));
    auto *navy = add<QLabel>(&form, "heading");
    setTag(navy, QStringLiteral("n"));
    setBackground(navy, QColor(128, 0, 0));
    setForeground(navy, QColor(255, 255, 192));
    auto *green = add<QLabel>(&form, "generate");
    setTag(green, QStringLiteral("t"));
    setBackground(green, QColor(0, 128, 0));
    auto *keeps = add<QLabel>(&form, "keeps");
    setTag(keeps, QStringLiteral("1"));
    setBackground(keeps, QColor(1, 2, 3));

    auto *bordered = add<QLineEdit>(&form, "bordered");
    auto *borderless = add<QLineEdit>(&form, "borderless");
    borderless->setFrame(false);
    auto *memo = add<QTextEdit>(&form, "memo");
    auto *list = add<QListWidget>(&form, "list");
    auto *combo = add<QComboBox>(&form, "combo");
    auto *tagged = add<QComboBox>(&form, "taggedCombo");
    setTag(tagged, QStringLiteral("x"));
    auto *button = add<QPushButton>(&form, "button");
    setBackground(button, Qt::red);
    auto *grid = add<QTableView>(&form, "data");
    markDataControl(grid);

    RestyleForm(&form);

    const QColor paleCyan(218, 254, 253);
    EXPECT_EQ(backgroundOf(&form), buttonFace());
    EXPECT_EQ(backgroundOf(plain), buttonFace());
    EXPECT_FALSE(plain->autoFillBackground()); // transparent
    EXPECT_EQ(foregroundOf(plain), windowText());
    EXPECT_EQ(backgroundOf(navy), QColor(0, 0, 128));
    EXPECT_EQ(foregroundOf(navy), QColor(255, 255, 192)); // tagged labels keep their text colour
    EXPECT_EQ(backgroundOf(green), QColor(0, 0, 255));
    EXPECT_EQ(backgroundOf(keeps), QColor(1, 2, 3));
    EXPECT_EQ(backgroundOf(bordered), paleCyan);
    EXPECT_EQ(backgroundOf(borderless), buttonFace());
    EXPECT_EQ(backgroundOf(memo), paleCyan);
    EXPECT_EQ(backgroundOf(list), paleCyan);
    EXPECT_EQ(backgroundOf(combo), QColor(255, 224, 192));
    EXPECT_EQ(backgroundOf(tagged), buttonFace());
    EXPECT_EQ(backgroundOf(button), buttonFace());
    EXPECT_TRUE(button->property("flatBorder").toBool());
    EXPECT_EQ(backgroundOf(grid), paleCyan);
}

TEST(RestyleForm, SurvivesAControlClosedWhileEventsRun)
{
    QWidget form;
    auto *first = add<QLineEdit>(&form, "first");
    auto *doomed = add<QLineEdit>(&form, "doomed");
    Q_UNUSED(first);
    // Deleted by a handler that runs when the restyle lets pending events run.
    QTimer::singleShot(0, doomed, [doomed] { delete doomed; });
    RestyleForm(&form);
    EXPECT_EQ(form.findChild<QLineEdit *>(QStringLiteral("doomed")), nullptr);
}
