#pragma once

// The one-pixel outlines and lines of the board's shapes. They are stroked with a pen one
// design pixel wide, which thickens with the painter's scale like everything else. Where design
// pixels fall on whole device pixels, the same pixels are filled as strips instead, several
// times cheaper than stroking (the pin marks alone are 41 outlined squares).

#include <QColor>
#include <QPen>
#include <QRectF>

class QPainter;

namespace orvex {

/// The pen of outlines and lines.
QPen outlinePen(const QColor& colour);

/// The outline of a box lies inside it, as a one-pixel border does: the rectangle to stroke.
inline QRectF inner(const QRectF& box)
{
    return box.adjusted(0.5, 0.5, -0.5, -0.5);
}

/// Whether design pixels fall on whole device pixels: a raster device (the screen, an image)
/// at a whole scale, with no rotation or shear and a whole-pixel offset.
bool onWholePixels(const QPainter& painter);

/// Whether fillOutline() gives the pixels of stroking inner(box): onWholePixels(), and `box`
/// (whole design pixels) at least two pixels each way. A thinner box strokes as a line of no
/// width, which has pixels of its own.
bool outlineFillable(const QPainter& painter, const QRectF& box);

/// The one-pixel ring just inside `box`, filled: where outlineFillable(), the pixels that
/// stroking inner(box) with outlinePen() covers.
void fillOutline(QPainter& painter, const QRectF& box, const QColor& colour);

/// Whether filling `box` gives the pixels of the straight line from the centre of its first
/// pixel to the centre of its last, stroked with outlinePen(): onWholePixels(), and `box` one
/// pixel across and longer than one.
bool lineFillable(const QPainter& painter, const QRectF& box);

} // namespace orvex
