/*
 * Builds a row of focusable labels that act as tabs and handles all their events in one event
 * filter on the row widget. The constructor tags each label so restyling keeps its colours.
 * showChosen repaints the backgrounds from the two stored colours. The filter frames the hovered
 * label and emits chosen on a click or on Space, Return or Enter. Emitting does not recolour
 * anything, so the receiver must call showChosen itself.
 */
#include "ui/label_tabs.h"

#include "ui/restyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace orvala::ui {

LabelTabs::LabelTabs(const QStringList &captions, const QString &namePattern, const QColor &colour,
                     const QColor &chosenColour, QWidget *parent)
    : QWidget(parent), colour_(colour), chosenColour_(chosenColour)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (const QString &caption : captions) {
        auto *tab = new QLabel(caption, this);
        // The name is taken before the push, so numbering starts at 0: a pattern "tab%1" gives
        // "tab0", "tab1" and so on.
        tab->setObjectName(namePattern.arg(tabs_.size()));
        // Without auto-fill a label paints no Window background, so the colours set by showChosen
        // would not show.
        tab->setAutoFillBackground(true);
        tab->setAlignment(Qt::AlignCenter);
        // Strong focus lets Tab reach each label, which the key branch of eventFilter needs.
        tab->setFocusPolicy(Qt::StrongFocus);
        tab->setCursor(Qt::PointingHandCursor);
        tab->setMargin(3);
        // Tagged labels keep their colours when the window is restyled.
        setTag(tab, QStringLiteral("tab"));
        tab->installEventFilter(this);
        tabs_.push_back(tab);
        row->addWidget(tab);
    }
    row->addStretch(1);
}

void LabelTabs::showChosen(int index)
{
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        QPalette p = tabs_[i]->palette();
        // An index outside the tabs, such as -1, colours every tab as not chosen.
        p.setColor(QPalette::Window, static_cast<int>(i) == index ? chosenColour_ : colour_);
        tabs_[i]->setPalette(p);
    }
}

bool LabelTabs::eventFilter(QObject *watched, QEvent *event)
{
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (watched != tabs_[i])
            continue;
        // Entering a label frames it and unframes all the others; leaving changes nothing, so the
        // frame stays until another tab is entered.
        if (event->type() == QEvent::Enter) {
            for (QLabel *tab : tabs_)
                tab->setFrameShape(tab == tabs_[i] ? QFrame::Box : QFrame::NoFrame);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            emit chosen(static_cast<int>(i));
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
                emit chosen(static_cast<int>(i));
        }
    }
    // Nothing is consumed: after a signal the label still receives the event.
    return QWidget::eventFilter(watched, event);
}

} // namespace orvala::ui
