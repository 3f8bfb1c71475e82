#pragma once

#include <QComboBox>
#include <QStringList>

namespace orvala::ui {

// Makes a drop-down one that is typed into: entries are added by the code, not on
// Enter (Enter runs the window's command), and completion respects case.
void makeTypedList(QComboBox *box);

// Adds names without moving the box's text (a new first item would become its text).
void appendKeepingText(QComboBox *box, const QStringList &names);

// A typed drop-down that remembers its text among its entries when it is left, and
// forgets the highlighted entry when Delete is pressed on its open list.
class RememberedList : public QComboBox {
    Q_OBJECT
public:
    explicit RememberedList(QWidget *parent = nullptr);

    // An empty text is remembered too, unless this is turned off.
    void setKeepsEmptyText(bool keeps) { keepsEmptyText_ = keeps; }
    // Trims the text and adds it to the entries when it is not one of them yet.
    void remember();
    QStringList entries() const;

protected:
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keepsEmptyText_ = true;
};

} // namespace orvala::ui
