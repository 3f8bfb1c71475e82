#include "ui/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace orvala::ui {

void MessageBoxMessages::info(const QString &text)
{
    info(text, QString());
}

void MessageBoxMessages::info(const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent_);
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
}

void MessageBoxMessages::warning(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent_);
    box.exec();
}

} // namespace orvala::ui
