#include "tools/transform/operation_choices.h"

#include "tools/transform/rules.h"

namespace orvala::transform {

OperationChoices operationChoices(int operation)
{
    const QStringList withWithout{QStringLiteral("with"), QStringLiteral("without")};
    const QStringList places{QStringLiteral("on left"), QStringLiteral("inside"), QStringLiteral("on right")};
    OperationChoices choices;
    if (operation == Change) {
        choices.condition = {QStringLiteral("by")};
    } else if (operation == AddLine) {
        choices.position = {QStringLiteral("before line"), QStringLiteral("after line")};
        choices.condition = withWithout;
        choices.place = places;
    } else if (operation == RemoveLine || operation == CountLines) {
        choices.condition = withWithout;
        choices.place = places;
    }
    choices.usesText = operation == Change || operation == AddLine;
    choices.usesWord = operation >= Change && operation <= CountLines;
    return choices;
}

} // namespace orvala::transform
