/*
 * Recolours a window and its named controls with one background and fixed colours for each kind of
 * control, and flattens command buttons. Dynamic properties steer it. A tag keeps a label's own
 * colours. A data-control flag gives the text-box colour. The flat-border flag is read back by
 * FlatFrameStyle when it paints a push button's bevel.
 */
#include "ui/restyle.h"

#include "ui/system_colours.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOption>
#include <QTextEdit>
#include <QToolButton>
#include <qdrawutil.h>

namespace orvala::ui {

namespace {

const char kTagProperty[] = "tag";
const char kDataControlProperty[] = "adoDataControl";
const char kFlatBorderProperty[] = "flatBorder";

// The controls of a window are its named widgets; the unnamed or qt_ parts of
// composite widgets (viewports, scroll bars, inner editors) are not controls.
bool isControl(const QWidget *w)
{
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

bool isCommandButton(const QWidget *w)
{
    return qobject_cast<const QPushButton *>(w) || qobject_cast<const QToolButton *>(w);
}

bool isSingleBorderTextBox(const QWidget *w)
{
    if (auto *line = qobject_cast<const QLineEdit *>(w))
        return line->hasFrame();
    if (auto *frame = qobject_cast<const QFrame *>(w);
        frame && (qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)))
        return frame->frameShape() != QFrame::NoFrame;
    return false;
}

bool isListBox(const QWidget *w)
{
    return qobject_cast<const QListView *>(w) != nullptr;
}

} // namespace

QString tagOf(const QWidget *w) { return w->property(kTagProperty).toString(); }
void setTag(QWidget *w, const QString &tag) { w->setProperty(kTagProperty, tag); }
void markDataControl(QWidget *w) { w->setProperty(kDataControlProperty, true); }

void RestyleForm(QWidget *window)
{
    setBackground(window, buttonFace());
    // The search is recursive, so controls inside nested containers are included; unnamed parts
    // are skipped.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!isControl(control))
            continue;
        auto *label = qobject_cast<QLabel *>(control);
        const bool tagged = !tagOf(control).isEmpty();

        // Tagged labels keep their colours; every other control gets the button face, and a pale
        // yellow text colour becomes the window text colour.
        if (!(label && tagged)) {
            setBackground(control, buttonFace());
            if (foregroundOf(control) == QColor(255, 255, 192))
                setForeground(control, windowText());
        }
        if (isCommandButton(control)) {
            FlatBorder(control);
            setBackground(control, buttonFace());
        }
        // These colours override the button face set above: framed text boxes, list views and
        // marked data controls turn pale cyan, and combo boxes light orange.
        if (!tagged) {
            if (label)
                label->setAutoFillBackground(false); // transparent background
            if (isSingleBorderTextBox(control) || isListBox(control)
                || control->property(kDataControlProperty).toBool())
                setBackground(control, QColor(218, 254, 253));
            else if (qobject_cast<QComboBox *>(control))
                setBackground(control, QColor(255, 224, 192));
        }
        // This runs for tagged labels as well, so a maroon or dark green background becomes navy
        // or blue.
        if (label) {
            const QColor bg = backgroundOf(label);
            if (bg == QColor(128, 0, 0))
                setBackground(label, QColor(0, 0, 128));
            else if (bg == QColor(0, 128, 0))
                setBackground(label, QColor(0, 0, 255));
        }
    }
}

void FlatBorder(QWidget *control)
{
    control->setProperty(kFlatBorderProperty, true);
    // A tool button has no flat setting, so only the property marks it.
    if (auto *button = qobject_cast<QPushButton *>(control))
        button->setFlat(true);
    control->update();
}

void FlatFrameStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    // Only push-button bevels flagged by FlatBorder are painted here; every other element goes to
    // the base style.
    if (element == CE_PushButtonBevel && widget && widget->property(kFlatBorderProperty).toBool()) {
        const bool down = option->state & (State_Sunken | State_On);
        painter->fillRect(option->rect, option->palette.button());
        // A one-pixel panel, raised when up and sunken when pressed or checked.
        qDrawShadePanel(painter, option->rect, option->palette, !down ? true : false, 1);
        if (option->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*option);
            // The focus rectangle sits 3 pixels inside the bevel.
            focus.rect = option->rect.adjusted(3, 3, -3, -3);
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace orvala::ui
