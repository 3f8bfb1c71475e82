#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace orvala::ui {

// A push button with its control name and caption; the tip, when given, is shown on hover.
QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent, const QString &tip = {});

// A one-line text box with its control name; the tip, when given, is shown on hover.
QLineEdit *namedTextBox(const QString &name, QWidget *parent, const QString &tip = {});

} // namespace orvala::ui
