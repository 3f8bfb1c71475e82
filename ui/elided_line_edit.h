#pragma once

#include <QLineEdit>

namespace orvala::ui {

// A line edit that, while it is not being edited, shows the start of a text too
// long for it with an ellipsis at the end; its tool tip holds the whole text.
class ElidedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ElidedLineEdit(QWidget *parent = nullptr);

    // What the box shows while it does not have the focus.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
};

} // namespace orvala::ui
