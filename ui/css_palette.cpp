/*
 * Implements a hidden pop-up frame of clickable colour boxes built from the tools::css palette
 * tables. openFor places and shows it, stores in the frame's tag which colour box asked, and marks
 * the current colour by taking away its border. A click on a box goes through pick, which hides
 * the frame and emits picked with the stored box number and the box's tag text. Escape and the x
 * button only hide it.
 */
#include "ui/css_palette.h"

#include "app/twips.h"
#include "ui/clickable_label.h"
#include "ui/restyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace orvala::ui {

namespace css = tools::css;

namespace {

// Boxes are 15 twips wider than their pitch, so neighbouring boxes overlap by 15 twips.
constexpr int kBoxTwips = 195;
constexpr int kPitchTwips = 180;
constexpr int kColumns = 18;

QColor colourOfNumber(unsigned number)
{
    // The low byte is red, the next byte green and the third byte blue.
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

void setBordered(QLabel *box, bool bordered)
{
    box->setFrameShape(bordered ? QFrame::Box : QFrame::NoFrame);
}

} // namespace

ColourPalette::ColourPalette(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pclr"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setFixedSize(twipsToPixels(3315), twipsToPixels(4215));

    auto *safeLabel = new QLabel(QStringLiteral("Safe Colors"), this);
    safeLabel->setObjectName(QStringLiteral("safeColorsLabel"));
    safeLabel->move(twipsToPixels(60), 0);
    auto *namedLabel = new QLabel(QStringLiteral("Named Colors"), this);
    namedLabel->setObjectName(QStringLiteral("namedColorsLabel"));
    namedLabel->move(twipsToPixels(60), twipsToPixels(2460));

    closeButton_ = new QPushButton(QStringLiteral("x"), this);
    closeButton_->setObjectName(QStringLiteral("Command5"));
    closeButton_->setFixedSize(twipsToPixels(255), twipsToPixels(225));
    // Sits at the top right corner; width() is already fixed at this point.
    closeButton_->move(width() - closeButton_->width(), 0);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::hide);

    const int side = twipsToPixels(kBoxTwips);
    for (int k = 0; k < css::kPaletteBoxCount; ++k) {
        auto *box = new ClickableLabel(QString(), this);
        box->setObjectName(QStringLiteral("clr(%1)").arg(k));
        box->setFixedSize(side, side);
        box->setLineWidth(1);
        setBordered(box, true);
        box->setAutoFillBackground(true);
        QPalette p = box->palette();
        p.setColor(QPalette::Window, colourOfNumber(css::colourNumber(css::paletteHex(k))));
        box->setPalette(p);
        const QString tag = css::paletteTag(k);
        setTag(box, tag);
        box->setToolTip(tag);
        // Safe colours fill 18 per row, left to right, from 240 twips down; k = 19 sits at 180,
        // 420 twips. Named colours fill right to left from x = 3060, starting 2700 twips down.
        if (k < css::kSafeColourCount) {
            box->move(twipsToPixels(kPitchTwips * (k % kColumns)), twipsToPixels(240 + kPitchTwips * (k / kColumns)));
        } else {
            const int j = k - css::kSafeColourCount;
            box->move(twipsToPixels(3060 - kPitchTwips * (j % kColumns)),
                      twipsToPixels(2700 + kPitchTwips * (j / kColumns)));
        }
        connect(box, &ClickableLabel::clicked, this, [this, k] { pick(k); });
        colourBoxes_[k] = box;
    }
    // Raised after the boxes so that none of them covers it.
    closeButton_->raise();
    // The palette starts hidden until openFor shows it.
    hide();
}

int ColourPalette::colourBoxIndex() const
{
    bool ok = false;
    // A tag that does not parse as a number gives -1.
    const int index = tagOf(this).toInt(&ok);
    return ok ? index : -1;
}

bool ColourPalette::hasBorder(int k) const
{
    return colourBoxes_[k]->frameShape() != QFrame::NoFrame;
}

void ColourPalette::openFor(int colourBox, const QRect &boxGeometry, const QString &currentText)
{
    // Under the box, but always wholly inside the window.
    QPoint at(boxGeometry.left(), boxGeometry.top() + boxGeometry.height());
    if (const QWidget *window = parentWidget()) {
        // The max with 0 keeps the clamp bounds in order when the palette is larger than its
        // parent, and the palette then sits at 0.
        at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - width())));
        at.setY(std::clamp(at.y(), 0, std::max(0, window->height() - height())));
    }
    move(at);
    show();
    raise();
    setTag(this, QString::number(colourBox));
    const QString current = currentText.trimmed();
    // An empty text leaves the borders as the last opening set them.
    if (!current.isEmpty()) {
        for (ClickableLabel *box : colourBoxes_)
            setBordered(box, tagOf(box).compare(current, Qt::CaseInsensitive) != 0);
    }
    // Box 0 takes the focus so that Escape, Enter and Space work at once.
    colourBoxes_[0]->setFocus(Qt::PopupFocusReason);
}

void ColourPalette::pick(int k)
{
    // The asking box is read from the tag, and the palette is hidden before picked goes out.
    const int colourBox = colourBoxIndex();
    hide();
    emit picked(colourBox, tagOf(colourBoxes_[k]));
}

void ColourPalette::keyPressEvent(QKeyEvent *event)
{
    // Escape hides the palette without emitting picked; other keys go on to QFrame.
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace orvala::ui
