/*
 * Sets up editable drop-downs whose item list changes only through code, plus a subclass that
 * stores texts on request and drops an item when Delete is pressed in its popup.
 * appendKeepingText, used by both, stops newly added items from replacing text the user has typed.
 * The popup's event filter is the box itself.
 */
#include "ui/remembered_list.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

namespace orvala::ui {

void makeTypedList(QComboBox *box)
{
    box->setEditable(true);
    // NoInsert keeps Enter from adding the typed text as an item.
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
    // Only an editable box with no current item is restored: adding to it selects the first new
    // item and would replace the typed text.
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
    // The trimmed text is written back so the box shows what was stored, e.g. " abc " becomes
    // "abc"; matching is exact and case-sensitive, so "ABC" would be a separate entry.
    const QString text = currentText().trimmed();
    setEditText(text);
    if (text.isEmpty() || findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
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

bool RememberedList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && view()->currentIndex().isValid()) {
        const QString text = currentText();
        const int row = view()->currentIndex().row();
        const QString removed = itemText(row);
        removeItem(row);
        // The forgotten entry leaves the box too: connecting again would remember it.
        setEditText(text == removed ? QString() : text);
        // Returning true keeps the popup from handling Delete itself.
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace orvala::ui
