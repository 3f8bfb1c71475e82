#include "ui/remembered_list.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace orvala::ui {

void makeTypedList(QComboBox *box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    box->setMinimumContentsLength(14);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void appendKeepingText(QComboBox *box, const QStringList &names)
{
    const QString text = box->currentText();
    const int index = box->currentIndex();
    box->addItems(names);
    if (box->isEditable() && index < 0) {
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
}

RememberedList::RememberedList(QWidget *parent) : QComboBox(parent)
{
    makeTypedList(this);
    view()->installEventFilter(this);
}

void RememberedList::remember()
{
    const QString text = currentText().trimmed();
    setEditText(text);
    if (findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    if (text.isEmpty() && !keepsEmptyText_)
        return;
    appendKeepingText(this, {text});
}

QStringList RememberedList::entries() const
{
    QStringList items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void RememberedList::focusOutEvent(QFocusEvent *event)
{
    // Opening the drop-down takes the focus too, without leaving the box.
    if (event->reason() != Qt::PopupFocusReason)
        remember();
    QComboBox::focusOutEvent(event);
}

bool RememberedList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && view()->currentIndex().isValid()) {
        const QString text = currentText();
        const int row = view()->currentIndex().row();
        const QString removed = itemText(row);
        removeItem(row);
        // A text left in the box would be remembered again when the box is left.
        setEditText(text == removed ? QString() : text);
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace orvala::ui
