/*
 * Gives outlines and lines their pen and, on raster painters at a whole scale and whole-pixel
 * offset, fills strips in place of stroking them. fillOutline() gives the stroked pixels only
 * where outlineFillable() holds.
 */
#include "outlines.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace orvex {

QPen outlinePen(const QColor& colour)
{
    QPen pen(colour, 1.0);
    pen.setJoinStyle(Qt::MiterJoin);
    // The square cap stretches each end by half the pen, so a line between pixel centres also
    // covers both end pixels, as lineFillable() assumes.
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

bool onWholePixels(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    const QTransform t = painter.deviceTransform();
    const auto whole = [](qreal v) { return v == std::floor(v); };
    // A scale of 2 with offset (10, 4) qualifies; a scale of 1.5, unequal scales or any rotation
    // does not.
    return t.type() <= QTransform::TxScale && t.m11() == t.m22() && t.m11() >= 1 && whole(t.m11())
           && whole(t.dx()) && whole(t.dy());
}

bool outlineFillable(const QPainter& painter, const QRectF& box)
{
    return box.width() >= 2 && box.height() >= 2 && onWholePixels(painter);
}

bool lineFillable(const QPainter& painter, const QRectF& box)
{
    const bool across = box.height() == 1 && box.width() > 1;
    const bool down = box.width() == 1 && box.height() > 1;
    return (across || down) && onWholePixels(painter);
}

void fillOutline(QPainter& painter, const QRectF& box, const QColor& colour)
{
    const qreal x = box.x();
    const qreal y = box.y();
    const qreal w = box.width();
    const qreal h = box.height();
    // At least two pixels each way (outlineFillable): the sides only where rows lie between.
    painter.fillRect(QRectF(x, y, w, 1), colour);         // top
    painter.fillRect(QRectF(x, y + h - 1, w, 1), colour); // bottom
    // When h is 2, the top and bottom rows already cover the box, so no side strips are drawn.
    if (h > 2) {
        painter.fillRect(QRectF(x, y + 1, 1, h - 2), colour);         // left
        painter.fillRect(QRectF(x + w - 1, y + 1, 1, h - 2), colour); // right
    }
}

} // namespace orvex
