#pragma once

#include "app/messages.h"

class QWidget;

namespace orvala::ui {

// The program's messages as a message box with one OK button.
class MessageBoxMessages : public Messages {
public:
    explicit MessageBoxMessages(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }
    void info(const QString &text) override;
    void info(const QString &text, const QString &details) override;
    void warning(const QString &text) override;

private:
    QWidget *parent_;
};

} // namespace orvala::ui
