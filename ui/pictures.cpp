/*
 * Paints the program's pictures with QPainter onto transparent pixmaps at sizes the caller
 * chooses. A table of eight captions and accent colours drives the menu buttons. Each button gets
 * a square glyph at the left, sized by the picture's height, and its caption to the right. The
 * help, exit and banner pictures are drawn directly, and the application icon reuses glyph 0 at
 * three sizes.
 */
#include "ui/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace orvala::ui {

namespace {

struct ButtonLook {
    const char *caption;
    QColor accent;
};

// Indexed by menu button number; menuButtonPicture returns a blank picture for indexes outside
// 0..7 before reading it.
const ButtonLook kButtons[8] = {
    {"Connection", QColor(0, 110, 160)},
    {"VB.NET / VB6", QColor(0, 120, 60)},
    {"ASPX Pages", QColor(150, 70, 0)},
    {"DB Browser", QColor(90, 40, 140)},
    {"CSS Builder", QColor(170, 20, 90)},
    {"Transform", QColor(40, 80, 150)},
    {"File Dates", QColor(110, 90, 20)},
    {"Schema", QColor(20, 110, 110)},
};

// Places every shape by fractions of the box's width and height, so the glyph scales with the box;
// outlines use c and fills a lightened c. Index 7 and any other unmatched index draw the default
// tree.
void drawGlyph(QPainter &p, int index, const QRectF &box, const QColor &c)
{
    p.setPen(QPen(c, 1.6));
    p.setBrush(c.lighter(170));
    const QPointF o = box.topLeft();
    const qreal w = box.width(), h = box.height();
    switch (index) {
    case 0: { // a database cylinder with a plug
        QRectF body(o.x() + w * 0.15, o.y() + h * 0.15, w * 0.55, h * 0.7);
        // The body is shrunk by a tenth of the height at top and bottom so the two ellipses cap
        // it; the last line is the plug, from the body's right edge to the box's right edge at
        // mid-height.
        p.drawRect(body.adjusted(0, h * 0.1, 0, -h * 0.1));
        p.drawEllipse(QRectF(body.left(), body.top(), body.width(), h * 0.2));
        p.drawEllipse(QRectF(body.left(), body.bottom() - h * 0.2, body.width(), h * 0.2));
        p.drawLine(QPointF(body.right(), o.y() + h * 0.5), QPointF(o.x() + w, o.y() + h * 0.5));
        break;
    }
    case 1:
    case 2: { // a page with code brackets
        QRectF page(o.x() + w * 0.15, o.y() + h * 0.05, w * 0.7, h * 0.9);
        p.drawRect(page);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(int(h * 0.45));
        p.setFont(f);
        // Indexes 1 and 2 share the page and differ only in its text.
        p.drawText(page, Qt::AlignCenter, index == 1 ? QStringLiteral("vb") : QStringLiteral("<%"));
        break;
    }
    case 3: { // a grid
        QRectF g(o.x() + w * 0.1, o.y() + h * 0.15, w * 0.8, h * 0.7);
        p.drawRect(g);
        for (int i = 1; i < 3; ++i)
            p.drawLine(QPointF(g.left(), g.top() + g.height() * i / 3), QPointF(g.right(), g.top() + g.height() * i / 3));
        p.drawLine(QPointF(g.center().x(), g.top()), QPointF(g.center().x(), g.bottom()));
        break;
    }
    case 4: { // a brush stroke of colours
        const QColor colours[3] = {QColor(220, 40, 40), QColor(40, 160, 40), QColor(40, 80, 220)};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(colours[i]);
            // Each circle starts 0.28 of the width after the last but is 0.35 wide, so they
            // overlap; the brush changes each time, so the accent only draws outlines.
            p.drawEllipse(QRectF(o.x() + w * (0.05 + 0.28 * i), o.y() + h * 0.3, w * 0.35, h * 0.4));
        }
        break;
    }
    case 5: { // two arrows: text in, text out
        QPainterPath path;
        path.moveTo(o.x() + w * 0.1, o.y() + h * 0.35);
        path.lineTo(o.x() + w * 0.8, o.y() + h * 0.35);
        path.moveTo(o.x() + w * 0.9, o.y() + h * 0.65);
        path.lineTo(o.x() + w * 0.2, o.y() + h * 0.65);
        // Clearing the brush keeps the open path of the arrows from being filled with the tint.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.drawLine(QPointF(o.x() + w * 0.8, o.y() + h * 0.35), QPointF(o.x() + w * 0.65, o.y() + h * 0.2));
        p.drawLine(QPointF(o.x() + w * 0.2, o.y() + h * 0.65), QPointF(o.x() + w * 0.35, o.y() + h * 0.8));
        break;
    }
    case 6: { // a clock
        // Both sides use the height, so the face stays round in a box wider than it is tall.
        QRectF face(o.x() + w * 0.15, o.y() + h * 0.1, h * 0.8, h * 0.8);
        p.drawEllipse(face);
        p.drawLine(face.center(), QPointF(face.center().x(), face.top() + h * 0.15));
        p.drawLine(face.center(), QPointF(face.right() - h * 0.15, face.center().y()));
        break;
    }
    default: { // a tree of rowsets
        p.drawRect(QRectF(o.x() + w * 0.1, o.y() + h * 0.1, w * 0.3, h * 0.25));
        p.drawRect(QRectF(o.x() + w * 0.55, o.y() + h * 0.4, w * 0.3, h * 0.2));
        p.drawRect(QRectF(o.x() + w * 0.55, o.y() + h * 0.7, w * 0.3, h * 0.2));
        p.drawLine(QPointF(o.x() + w * 0.25, o.y() + h * 0.35), QPointF(o.x() + w * 0.25, o.y() + h * 0.8));
        p.drawLine(QPointF(o.x() + w * 0.25, o.y() + h * 0.5), QPointF(o.x() + w * 0.55, o.y() + h * 0.5));
        p.drawLine(QPointF(o.x() + w * 0.25, o.y() + h * 0.8), QPointF(o.x() + w * 0.55, o.y() + h * 0.8));
        break;
    }
    }
}

QPixmap blank(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

QPixmap menuButtonPicture(int index, QSize size)
{
    QPixmap pm = blank(size);
    if (index < 0 || index > 7)
        return pm;
    const ButtonLook &look = kButtons[index];
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A square of the height less a 2-pixel margin on each side: a 160x40 picture gives a 36x36
    // box at (2,2).
    const QRectF glyphBox(2, 2, size.height() - 4, size.height() - 4);
    drawGlyph(p, index, glyphBox, look.accent);
    QFont f = p.font();
    f.setBold(true);
    // Two fifths of the height, but at least 9 pixels: a height of 40 gives 16, and 20 gives 8,
    // raised to 9.
    f.setPixelSize(qMax(9, size.height() * 2 / 5));
    p.setFont(f);
    p.setPen(look.accent.darker(130));
    // The caption starts 6 pixels after the glyph and ends 2 short of the right edge: for 160x40
    // the glyph ends at 38, so the text spans x 44 to 158.
    p.drawText(QRectF(glyphBox.right() + 6, 0, size.width() - glyphBox.right() - 8, size.height()),
               Qt::AlignVCenter | Qt::AlignLeft, QString::fromLatin1(look.caption));
    return pm;
}

QPixmap helpButtonPicture(QSize size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1-pixel inset keeps the 2-pixel pen inside the pixmap.
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    p.setPen(QPen(QColor(0, 70, 150), 2));
    p.setBrush(QColor(210, 230, 255));
    p.drawEllipse(r);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(int(size.height() * 0.6));
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

QPixmap exitButtonPicture(QSize size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    p.setPen(QPen(QColor(150, 0, 0), 2));
    p.setBrush(QColor(255, 215, 215));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(QColor(150, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    // The cross fills the middle 40% of the square, 30% in from each side.
    const QRectF in = r.adjusted(r.width() * 0.3, r.height() * 0.3, -r.width() * 0.3, -r.height() * 0.3);
    p.drawLine(in.topLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomLeft());
    return pm;
}

QPixmap bannerPicture(int index, QSize size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), 0);
    // Banner 0 is a green gradient with left-aligned text; any other index is blue with
    // right-aligned text, italic only for index 1.
    g.setColorAt(0, index == 0 ? QColor(0, 64, 0) : QColor(0, 0, 128));
    g.setColorAt(1, index == 0 ? QColor(120, 190, 120) : QColor(120, 150, 220));
    p.fillRect(pm.rect(), g);
    QFont f = p.font();
    f.setBold(true);
    f.setItalic(index == 1);
    // Two fifths of the height for banner 0 and a third for the others, at least 10 pixels: a
    // 60-pixel banner gives 24 or 20.
    f.setPixelSize(qMax(10, size.height() * (index == 0 ? 2 : 1) / (index == 0 ? 5 : 3)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect().adjusted(8, 0, -8, 0), Qt::AlignVCenter | (index == 0 ? Qt::AlignLeft : Qt::AlignRight),
               index == 0 ? QStringLiteral("Orvala Generator") : QStringLiteral("database code builders"));
    return pm;
}

QIcon applicationIcon()
{
    QIcon icon;
    // Several sizes let QIcon pick the closest one wherever it is shown.
    for (int s : {16, 32, 64}) {
        QPixmap pm = blank(QSize(s, s));
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // Here the glyph fills the whole square, without the 2-pixel margin used by
        // menuButtonPicture.
        drawGlyph(p, 0, QRectF(0, 0, s, s), QColor(0, 110, 160));
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace orvala::ui
