#pragma once

#include <QString>

class QPlainTextEdit;

namespace orvala::ui {

// Makes `box`, which shows `shown`, show `text` by replacing only the span
// between their common start and common end: a small change to a long text
// costs little and keeps the reader's place.
void updateShownText(QPlainTextEdit *box, const QString &shown, const QString &text);

} // namespace orvala::ui
