/*
 * Lays the design-pixel picture out on paper. `pictureOnPage` gives the transform, and `pagePdf`
 * draws through it into a PDF held in memory, asking it with the writer's own resolution so the
 * scale fits the device painted. `layoutOnPaper` turns the printer's unprintable margins into the
 * page's frame for each turn. `countryPaperLayout` picks Letter or A4 from the locale.
 */
#include "pagegeometry.h"

#include "units.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace orvex {

namespace {

constexpr int kPrintResolution = 1200; // dots per inch of the page as drawn; PDF stays vector

} // namespace

QTransform pictureOnPage(const QPageLayout& layout, int resolution)
{
    const QRectF area = layout.paintRectPixels(resolution);
    // At 1200 dpi this is 12.5 device pixels per design pixel; the minimum with the area's ratios
    // shrinks the picture to fit but never enlarges it.
    const double natural = resolution / 96.0;
    const double scale =
        std::min({natural, area.width() / kAreaWidth, area.height() / kAreaHeight});
    QTransform transform;
    // Translated before scaling, so the offset is in device pixels; only the horizontal direction
    // is centred, and the top stays at zero.
    transform.translate((area.width() - kAreaWidth * scale) / 2, 0);
    transform.scale(scale, scale);
    return transform;
}

QByteArray pagePdf(const QPageLayout& layout, const PaintPicture& paint, const QString& title)
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&document);
        pdf.setResolution(kPrintResolution);
        pdf.setTitle(title);
        pdf.setCreator(title);
        if (!pdf.setPageLayout(layout))
            return {};
        QPainter painter;
        if (!painter.begin(&pdf))
            return {};
        painter.setTransform(pictureOnPage(layout, pdf.resolution()));
        paint(painter);
        if (!painter.end())
            return {};
    }
    return document.data();
}

QPageLayout layoutOnPaper(const QPageSize& paper, const QMarginsF& margins, PaperTurn turn)
{
    const qreal left = margins.left(), top = margins.top(), right = margins.right(),
                bottom = margins.bottom();
    const auto layout = [&](QPageLayout::Orientation orientation, QMarginsF page) {
        return QPageLayout(paper, orientation, page, QPageLayout::Millimeter);
    };
    switch (turn) {
    case PaperTurn::Portrait:
        break;
    case PaperTurn::Landscape: // the page's top on the paper's left edge, its left on the bottom
        // Example: margins left 5, top 3, right 5, bottom 10 become page margins 10, 5, 3, 5.
        return layout(QPageLayout::Landscape, {bottom, left, top, right});
    case PaperTurn::ReverseLandscape: // the page's top on the paper's right edge, its left on top
        return layout(QPageLayout::Landscape, {top, right, bottom, left});
    case PaperTurn::ReversePortrait: // upside down
        return layout(QPageLayout::Portrait, {right, bottom, left, top});
    }
    // Portrait breaks out of the switch to reach this line, keeping the margins as given.
    return layout(QPageLayout::Portrait, margins);
}

QPageLayout countryPaperLayout()
{
    const bool us = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(us ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF());
}

} // namespace orvex
