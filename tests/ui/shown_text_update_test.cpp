/*
 * Checks that updateShownText turns a QPlainTextEdit's text from the old version into the new one.
 * The box must end holding exactly the new text in every kind of edit. A cursor placed before the
 * changed part must keep its position.
 */
#include "ui/shown_text_update.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace orvala::ui;

TEST(ShownTextUpdate, BoxEndsWithTheNewTextWhateverChanged)
{
    // Each case gives the text loaded into the box, which is also passed as the old text, and the
    // text the box must hold afterwards.
    const struct {
        const char *before, *after;
    } cases[] = {
        {"a {\n}\n", "a {\n}\nb {\n}\n"},                      // appended
        {"a {\n}\nb {\n}\n", "b {\n}\n"},                      // removed at the start
        {"a {\n color: red;\n}\n", "a {\n color: blue;\n}\n"}, // changed inside
        {"aaa", "aa"},                                         // a run shortened: common start and end overlap
        {"abc", "xyz"},                                        // nothing in common
        {"", "a"},
        {"a", ""},
        {"same", "same"},
    };
    for (const auto &c : cases) {
        QPlainTextEdit box;
        box.setPlainText(QString::fromUtf8(c.before));
        updateShownText(&box, QString::fromUtf8(c.before), QString::fromUtf8(c.after));
        EXPECT_EQ(box.toPlainText(), QString::fromUtf8(c.after)) << c.before << " -> " << c.after;
    }
}

TEST(ShownTextUpdate, ReplacesOnlyTheChangedSpanSoTheReaderKeepsItsPlace)
{
    QPlainTextEdit box;
    const QString before = QStringLiteral("first {\n}\nsecond {\n width: 1px;\n}\n");
    box.setPlainText(before);
    QTextCursor place(box.document());
    // Position 3 lies before the only change, 1px to 20px. Replacing just that span leaves the
    // cursor at 3.
    place.setPosition(3); // inside "first"
    box.setTextCursor(place);

    updateShownText(&box, before, QStringLiteral("first {\n}\nsecond {\n width: 20px;\n}\n"));
    EXPECT_EQ(box.textCursor().position(), 3);
}
