/*
 * Checks RestyleForm's colour rules and the readability helpers contrastRatio and readableOn. Each
 * test builds plain, tagged and marked widgets on a stack form, sets starting colours, restyles,
 * and reads back palette colours. The contrast tests require readableOn to land between the
 * readable threshold and half a step above it, and to keep the order of the colour channels.
 */
#include "ui/restyle.h"

#include "ui/system_colours.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace orvala::ui;

namespace {

// Creates a W parented to form, so the form deletes it, and names it so that failures can be
// traced.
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
    // The form's own white becomes the button face colour.
    setBackground(&form, Qt::white);

    auto *plain = add<QLabel>(&form, "plain");
    setBackground(plain, QColor(10, 20, 30));
    setForeground(plain, QColor(255, 255, 192));
    auto *navy = add<QLabel>(&form, "heading");
    // Tag "n" turns the dark red into navy (0,0,128) and keeps the text colour. Tag "t" turns the
    // green into full blue, and tag "1" keeps the given colour.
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
    // Without a frame a line edit gets the button face instead of the pale cyan of a bordered one.
    borderless->setFrame(false);
    auto *memo = add<QTextEdit>(&form, "memo");
    auto *list = add<QListWidget>(&form, "list");
    auto *combo = add<QComboBox>(&form, "combo");
    auto *tagged = add<QComboBox>(&form, "taggedCombo");
    // The tag "x" gives this combo the button face instead of the light orange of a plain combo.
    setTag(tagged, QStringLiteral("x"));
    auto *button = add<QPushButton>(&form, "button");
    setBackground(button, Qt::red);
    auto *grid = add<QTableView>(&form, "data");
    // Marking the grid as a data control makes it pale cyan, like the editable boxes.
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

TEST(RestyleForm, GreyedOutTextIsReadableOnItsBackground)
{
    // The ratio runs from 1 for equal colours to 21 for black on white.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(218, 254, 253), QColor(218, 254, 253)), 1.0, 1e-9);

    QWidget form;
    auto *box = add<QLineEdit>(&form, "box");
    auto *label = add<QLabel>(&form, "label");
    box->setText(QStringLiteral("Data Source=shop"));
    label->setText(QStringLiteral("SHOP_Classes.vb"));
    box->setEnabled(false);
    label->setEnabled(false);
    RestyleForm(&form);

    EXPECT_EQ(backgroundOf(box), QColor(218, 254, 253)) << "the colour scheme stays";
    struct Case {
        QWidget *w;
        QPalette::ColorRole text;
        QPalette::ColorRole background;
    };
    // Each widget pairs its text role with its background role, both from the Disabled group: Text
    // on Base for the box, WindowText on Window for the label.
    for (const Case &c : {Case{box, QPalette::Text, QPalette::Base}, Case{label, QPalette::WindowText, QPalette::Window}}) {
        const QPalette p = c.w->palette();
        const QColor greyed = p.color(QPalette::Disabled, c.text);
        EXPECT_GE(contrastRatio(greyed, p.color(QPalette::Disabled, c.background)), kReadableContrast)
            << c.w->objectName().toStdString();
        // Passing the contrast test is not enough: the disabled colour must still differ from the
        // active one.
        EXPECT_NE(greyed, p.color(QPalette::Active, c.text)) << "still looks greyed out";
    }
}

TEST(ReadableColours, KeepTheHueAndChangeOnlyWhatIsNeeded)
{
    struct Case {
        QColor text;
        QColor background;
    };
    const Case cases[] = {
        {QColor(255, 224, 192), QColor(128, 128, 255)}, // light orange on purple
        {QColor(160, 160, 160), QColor(218, 254, 253)}, // grey on pale cyan
        {QColor(0, 0, 128), QColor(0, 0, 64)},          // dark blue on darker blue: lightened
        {QColor(0, 0, 0), QColor(255, 255, 255)},       // already readable: unchanged
    };
    for (const Case &c : cases) {
        const QColor readable = readableOn(c.text, c.background);
        EXPECT_GE(contrastRatio(readable, c.background), kReadableContrast) << c.text.name().toStdString();
        // Text that is already readable comes back unchanged. Otherwise the result must stay below
        // the threshold plus 0.5, so it is moved no further than needed.
        if (contrastRatio(c.text, c.background) >= kReadableContrast) {
            EXPECT_EQ(readable, c.text);
        } else {
            EXPECT_LT(contrastRatio(readable, c.background), kReadableContrast + 0.5) << "no more change than needed";
        }
        // The order of the red, green and blue parts is kept.
        EXPECT_EQ(readable.red() >= readable.green(), c.text.red() >= c.text.green()) << c.text.name().toStdString();
        EXPECT_EQ(readable.green() >= readable.blue(), c.text.green() >= c.text.blue()) << c.text.name().toStdString();
    }
}
