#pragma once

#include <QProxyStyle>
#include <QString>

class QWidget;

namespace orvala::ui {

// A control's Tag: labels with a tag keep their own colours when a window is restyled.
QString tagOf(const QWidget *w);
void setTag(QWidget *w, const QString &tag);

// Marks a widget as the data control of its window (styled like list boxes).
void markDataControl(QWidget *w);

// The colour scheme every tool window applies to itself when it loads.
void RestyleForm(QWidget *window);

// Gives a control the flat framed look (a thin sunken edge), drawn by FlatFrameStyle.
void FlatBorder(QWidget *control);

// Application style that draws buttons marked by FlatBorder flat, filled with
// their background and edged with a thin sunken frame.
class FlatFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

} // namespace orvala::ui
