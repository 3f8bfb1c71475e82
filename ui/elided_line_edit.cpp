/*
 * Paints a line edit's text cut off with a trailing ellipsis when it does not fit, as long as the
 * box is neither focused nor in a masked echo mode; otherwise QLineEdit paints as usual. The tool
 * tip follows every text change, so the whole value can still be read.
 */
#include "ui/elided_line_edit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace orvala::ui {

namespace {
// QLineEdit's own blank between its frame and its text.
constexpr int kHorizontalMargin = 2;
} // namespace

ElidedLineEdit::ElidedLineEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { setToolTip(text); });
}

QRect ElidedLineEdit::textRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // The same side inset QLineEdit uses, so the shortened text lines up with the normal text.
    return r.marginsRemoved(textMargins()).adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
}

QString ElidedLineEdit::shownText() const
{
    // While the box is being edited, or its text is masked, the full text is shown.
    if (hasFocus() || echoMode() != Normal)
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRect().width());
}

void ElidedLineEdit::paintEvent(QPaintEvent *event)
{
    const QString shown = shownText();
    // When the text is unchanged, QLineEdit's own painting is kept, cursor and selection included.
    if (shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

} // namespace orvala::ui
