/*
 * Replaces in a plain text box only the span that differs between the shown and the new text,
 * found from their common start and common end; when they share neither, the whole text is set.
 */
#include "ui/shown_text_update.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace orvala::ui {

void updateShownText(QPlainTextEdit *box, const QString &shown, const QString &text)
{
    const qsizetype oldSize = shown.size();
    const qsizetype newSize = text.size();
    const qsizetype shortest = std::min(oldSize, newSize);
    qsizetype prefix = 0;
    while (prefix < shortest && shown.at(prefix) == text.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // The bound shortest - prefix keeps the two ends from overlapping: "abcd" to "abXd" gives
    // prefix 2 and suffix 1, so "c" is replaced by "X".
    while (suffix < shortest - prefix && shown.at(oldSize - 1 - suffix) == text.at(newSize - 1 - suffix))
        ++suffix;
    if (prefix == oldSize && prefix == newSize)
        return;
    if (prefix == 0 && suffix == 0) {
        box->setPlainText(text);
        return;
    }
    QTextCursor cursor(box->document());
    cursor.setPosition(static_cast<int>(prefix));
    cursor.setPosition(static_cast<int>(oldSize - suffix), QTextCursor::KeepAnchor);
    cursor.insertText(text.mid(prefix, newSize - suffix - prefix));
    // A character the box keeps differently would shift every later edit.
    if (box->document()->characterCount() != newSize + 1)
        box->setPlainText(text);
}

} // namespace orvala::ui
