#include "ui/system_colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace orvala::ui {

QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }
QColor windowText() { return QApplication::palette().color(QPalette::WindowText); }
QColor applicationWorkspace() { return QApplication::palette().color(QPalette::Dark); }

void setBackground(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QColor backgroundOf(const QWidget *w)
{
    return w->palette().color(w->backgroundRole());
}

void setForeground(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, colour);
    w->setPalette(p);
}

QColor foregroundOf(const QWidget *w)
{
    return w->palette().color(w->foregroundRole());
}

} // namespace orvala::ui
