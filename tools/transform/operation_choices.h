#pragma once

#include <QStringList>

namespace orvala::transform {

// What the rule editor offers once an operation is chosen: the entries of the
// three other choosers (an empty list hides its chooser) and which of the two
// text boxes the operation reads.
struct OperationChoices {
    QStringList position;  // before / after line
    QStringList condition; // "by", or with / without
    QStringList place;     // on left / inside / on right
    bool usesText = false; // the text to change or the line to add
    bool usesWord = false; // the replacement or the word looked for
};

OperationChoices operationChoices(int operation);

} // namespace orvala::transform
