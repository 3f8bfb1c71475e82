#pragma once

#include <QSize>
#include <QString>
#include <QStyle>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QWidget;

namespace orvala::ui {

// A push button with its control name and caption; the tip, when given, is shown on hover.
QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent, const QString &tip = {});

// A one-line text box with its control name; the tip, when given, is shown on hover.
QLineEdit *namedTextBox(const QString &name, QWidget *parent, const QString &tip = {});

// A button showing one of the style's standard pictures, with its control name;
// the tip is shown on hover and read out by screen readers.
template <class Button>
Button *pictureButton(const QString &name, QStyle::StandardPixmap picture, const QString &tip, QWidget *parent,
                      int pictureSize = 24)
{
    auto *button = new Button(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setIconSize(QSize(pictureSize, pictureSize));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

} // namespace orvala::ui
