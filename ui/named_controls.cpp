/*
 * Creates buttons and one-line text boxes with an object name, which restyling requires to treat
 * them as controls, and an optional hover tip. The parent owns each widget.
 */
#include "ui/named_controls.h"

#include <QLineEdit>
#include <QPushButton>

namespace orvala::ui {

QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent, const QString &tip)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    if (!tip.isEmpty())
        button->setToolTip(tip);
    return button;
}

QLineEdit *namedTextBox(const QString &name, QWidget *parent, const QString &tip)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    if (!tip.isEmpty())
        box->setToolTip(tip);
    return box;
}

} // namespace orvala::ui
