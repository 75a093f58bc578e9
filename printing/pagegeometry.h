#pragma once

// The window's picture on paper: where it lies on a page, the page as a PDF document, the page
// on a printer's paper as the printer turns it, and the paper of the user's country. Printing
// and saving as PDF both lay the page out here.

#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QTransform>

#include <functional>

class QPainter;

namespace orvex {

/// Paints the picture into a painter whose unit is one design pixel.
using PaintPicture = std::function<void(QPainter&)>;

/// From design pixels to the device pixels (at `resolution` dots per inch) of the printable
/// area of `layout`, measured from that area's top-left corner: the picture (kAreaWidth x
/// kAreaHeight design pixels) at its own size, 96 design pixels to the inch, scaled down only
/// where the area is too narrow or too short for it; centred across the area, at its top.
QTransform pictureOnPage(const QPageLayout& layout, int resolution);

/// The picture on one page of `layout`, as a PDF document titled `title`, drawn at 1200 dots
/// per inch; empty if it could not be made.
QByteArray pagePdf(const QPageLayout& layout, const PaintPicture& paint, const QString& title);

/// How the printer turns the page on its paper (IPP's orientation-requested).
enum class PaperTurn {
    Portrait = 3,
    Landscape = 4,        ///< a quarter turn anticlockwise: the page's top on the paper's left
    ReverseLandscape = 5, ///< a quarter turn clockwise: the page's top on the paper's right
    ReversePortrait = 6,  ///< upside down
};

/// The page as it lies on `paper` held upright, whose edges the printer cannot print within
/// `margins` (millimetres: left, top, right, bottom of the upright paper), turned by `turn`:
/// the margins follow the paper's edges round to the page's.
QPageLayout layoutOnPaper(const QPageSize& paper, const QMarginsF& margins, PaperTurn turn);

/// The paper of the user's country, upright, with no margins: US Letter where the locale
/// measures in US units, else A4.
QPageLayout countryPaperLayout();

} // namespace orvex
