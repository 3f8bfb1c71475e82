/*
 * Reads the system colours from the application palette and computes readable text colours from
 * relative luminance and contrast ratio in the sRGB manner. setBackground uses readableOn so that
 * a control's disabled text stays legible on whatever background it is given; the getters read
 * back whichever palette role the widget's kind paints with.
 */
#include "ui/system_colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace orvala::ui {

QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }
QColor windowText() { return QApplication::palette().color(QPalette::WindowText); }
// Taken from the palette's Dark role.
QColor applicationWorkspace() { return QApplication::palette().color(QPalette::Dark); }

namespace {

double relativeLuminance(const QColor &c)
{
    // Undoes the sRGB gamma on one channel from 0 to 1, so that the luminance weights below apply
    // to linear light.
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The 0.05 offset keeps the ratio finite for black: black on white gives (1 + 0.05) / (0 +
    // 0.05) = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &text, const QColor &background)
{
    if (contrastRatio(text, background) >= kReadableContrast)
        return text;
    // Towards black on a light background, towards white on a dark one.
    const bool darken = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background);
    const QColor rgb = text.toRgb();
    QColor candidate = darken ? QColor(Qt::black) : QColor(Qt::white);
    // Mixes in one more percent of black or white per step and stops at the first mix that reaches
    // the threshold; if even step 100 falls short, candidate stays plain black or white.
    for (int step = 1; step <= 100; ++step) {
        const double t = step / 100.0; // share of black or white mixed in
        const double target = darken ? 0.0 : 1.0;
        const QColor mixed = QColor::fromRgbF(float(rgb.redF() + (target - rgb.redF()) * t),
                                              float(rgb.greenF() + (target - rgb.greenF()) * t),
                                              float(rgb.blueF() + (target - rgb.blueF()) * t));
        if (contrastRatio(mixed, background) >= kReadableContrast) {
            candidate = mixed;
            break;
        }
    }
    return candidate;
}

void setBackground(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, colour);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, readableOn(p.color(QPalette::Disabled, role), colour));
    w->setPalette(p);
    // Without auto-fill a child widget does not paint its background role, so the new colour would
    // not show.
    w->setAutoFillBackground(true);
}

QColor backgroundOf(const QWidget *w)
{
    // Reads the role this kind of widget paints with, which is one of the roles setBackground
    // sets.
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
