#pragma once

#include <QComboBox>
#include <QStringList>

namespace orvala::ui {

// Makes a drop-down one that is typed into: entries are added by the code, not on
// Enter (Enter runs the window's command), and completion respects case.
void makeTypedList(QComboBox *box);

// Adds names without moving the box's text (a new first item would become its text).
void appendKeepingText(QComboBox *box, const QStringList &names);

// A typed drop-down whose entries are the texts that served (the window calls
// remember() once its text has connected), and which forgets the highlighted
// entry when Delete is pressed on its open list.
class RememberedList : public QComboBox {
    Q_OBJECT
public:
    explicit RememberedList(QWidget *parent = nullptr);

    // Trims the text and adds it to the entries when it is neither empty nor one of them yet.
    void remember();
    QStringList entries() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace orvala::ui
