#include "board.h"

#include "fonts.h"
#include "outlines.h"
#include "pictures.h"
#include "units.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <string>

namespace orvex {

namespace {

// Corner radius of the legend box, in design pixels.
constexpr double kRoundedCorner = 8.0;

// Room kept between a caption in the user's language and the right edge of the box that holds
// it, where the box has to grow for it, in design pixels.
constexpr double kGrownBoxPadding = 6.0;

} // namespace

Board::Board()
{
    CaptionLayout captions;
    for (std::size_t i = 0; i < kElementCount; ++i) {
        const Element& e = kElements[i];
        m_fills[i] = e.fill.bgr;
        switch (e.kind) {
        case ElementKind::Line:
            m_bounds[i] = QRectF(QPointF(twipsToPixel(e.x1), twipsToPixel(e.y1)),
                                 QPointF(twipsToPixel(e.x2), twipsToPixel(e.y2)))
                              .normalized()
                              .adjusted(0, 0, 1, 1);
            break;
        case ElementKind::Label: {
            // Auto-size: the box takes what the caption needs in its font, keeping left and
            // top. The caption is laid out here once and drawn from that layout ever after.
            // The program's own words in the user's language, looked up where they are marked.
            const QString text = e.translated ? QCoreApplication::translate(
                                     "orvex::BoardCaptions", std::string(e.caption).c_str())
                                              : toQString(e.caption);
            m_captions[i] = captions.layout(e.font, text);
            const QSizeF size = m_captions[i].size;
            m_bounds[i] = QRectF(twipsToPixel(e.left), twipsToPixel(e.top), std::ceil(size.width()),
                                 std::ceil(size.height()));
            break;
        }
        default:
            m_bounds[i] = twipsBox(e.left, e.top, e.width, e.height);
            break;
        }
    }
    holdTranslatedCaptions();
    m_pairs = colourPairs(m_bounds);
}

void Board::holdTranslatedCaptions()
{
    // The legend's words in the user's language may be wider than the chart's. Its box then
    // grows to the right, over the bare board before the maker's line, so that it still holds
    // them; with the chart's words it keeps the chart's size.
    for (std::size_t box = 0; box < kElementCount; ++box) {
        if (kElements[box].kind != ElementKind::RoundedRectangle)
            continue;
        QRectF& bounds = m_bounds[box];
        double right = bounds.right();
        for (std::size_t i = 0; i < kElementCount; ++i) {
            const QRectF caption = m_bounds[i];
            // A caption is held by the box when it starts inside it; it fits when it leaves the
            // outline's pixel and one more clear.
            if (kElements[i].translated && bounds.contains(caption.topLeft())
                && caption.right() > bounds.right() - 2)
                right = std::max(right, caption.right() + kGrownBoxPadding);
        }
        bounds.setRight(right);
    }
}

Board::~Board() = default;

std::optional<std::size_t> Board::find(std::string_view name) const
{
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (kElements[i].name == name)
            return i;
    return std::nullopt;
}

std::optional<QRectF> Board::setFill(std::string_view name, std::uint32_t bgr)
{
    const std::optional<std::size_t> index = find(name);
    const bool filled = index
                        && (kElements[*index].kind == ElementKind::Square
                            || kElements[*index].kind == ElementKind::Rectangle);
    // Only the jumper settings set fills, by the names they share with the drawing (checked
    // when the program is compiled), so a name that misses is a programming error.
    Q_ASSERT_X(filled, "Board::setFill", "no filled shape of that name on the board");
    if (!filled)
        return std::nullopt;
    m_fills[*index] = bgr;
    return m_bounds[*index];
}

std::optional<std::size_t> Board::pointerTarget(QPointF pos) const
{
    for (std::size_t i = 0; i < kElementCount; ++i) {
        const ElementKind kind = kElements[i].kind;
        if (kind != ElementKind::Label && kind != ElementKind::Picture)
            continue;
        if (m_bounds[i].contains(pos))
            return i;
    }
    return std::nullopt;
}

std::string_view Board::tooltipAt(QPointF pos, QRectF* box) const
{
    const std::optional<std::size_t> target = pointerTarget(pos);
    if (!target || kElements[*target].tooltip.empty())
        return {};
    if (box)
        *box = m_bounds[*target];
    return kElements[*target].tooltip;
}

void Board::paint(QPainter& painter, const QPalette& palette, const QRegion& exposed) const
{
    painter.save();
    const RoleColours roles = colours(palette);
    // The window's white shows only where the background picture does not reach.
    const QImage& background = boardPictures().background;
    for (const QRect& rect : exposed) {
        painter.fillRect(rect, Qt::white);
        const QRect picture = rect & background.rect();
        painter.drawImage(picture, background, picture);
    }
    for (std::size_t i = kElementCount; i-- > 0;) {
        // A margin for glyphs that overhang their box and for the width of outlines.
        if (exposed.intersects(m_bounds[i].adjusted(-2, -2, 2, 2).toAlignedRect()))
            paintElement(painter, roles, i);
    }
    painter.restore();
}

void Board::paintElement(QPainter& painter, const RoleColours& roles, std::size_t index) const
{
    const Element& e = kElements[index];
    const QRectF box = m_bounds[index];
    const QColor outline = roles.resolve(e.outline);
    switch (e.kind) {
    case ElementKind::Square:
    case ElementKind::Rectangle:
    case ElementKind::RoundedRectangle: {
        const bool rounded = e.kind == ElementKind::RoundedRectangle;
        painter.setRenderHint(QPainter::Antialiasing, rounded);
        painter.setPen(outline.isValid() ? outlinePen(outline) : QPen(Qt::NoPen));
        if (e.fill.role == ColourRole::None)
            painter.setBrush(Qt::NoBrush);
        else if (e.fill.role == ColourRole::Fixed)
            painter.setBrush(fromBgr(m_fills[index]));
        else
            painter.setBrush(roles.resolve(e.fill));
        if (rounded) {
            painter.drawRoundedRect(inner(box), kRoundedCorner, kRoundedCorner);
        } else if (outlineFillable(painter, box)) {
            if (e.fill.role != ColourRole::None)
                painter.fillRect(inner(box), painter.brush());
            if (outline.isValid())
                fillOutline(painter, box, outline);
        } else {
            painter.drawRect(inner(box));
        }
        break;
    }
    case ElementKind::Line:
        painter.setRenderHint(QPainter::Antialiasing, false);
        if ((e.x1 == e.x2 || e.y1 == e.y2) && lineFillable(painter, box)) {
            painter.fillRect(box, outline); // square caps: the end pixels too
            break;
        }
        painter.setPen(outlinePen(outline));
        painter.drawLine(QPointF(twipsToPixel(e.x1) + 0.5, twipsToPixel(e.y1) + 0.5),
                         QPointF(twipsToPixel(e.x2) + 0.5, twipsToPixel(e.y2) + 0.5));
        break;
    case ElementKind::Label: {
        if (e.fill.role != ColourRole::None)
            painter.fillRect(box, roles.resolve(e.fill));
        painter.setPen(roles.resolve(e.text));
        const LaidOutCaption& caption = m_captions[index];
        const double indent =
            e.align == Align::Centre ? (box.width() - caption.size.width()) / 2 : 0.0;
        for (const QGlyphRun& run : caption.runs)
            painter.drawGlyphRun(box.topLeft() + QPointF(indent, 0), run);
        break;
    }
    case ElementKind::Picture:
        if (e.picture == PictureId::Socket) {
            const QImage& socket = boardPictures().socket;
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawImage(box, socket, QRectF(socket.rect()));
        }
        if (outline.isValid()) {
            painter.setRenderHint(QPainter::Antialiasing, false);
            if (outlineFillable(painter, box)) {
                fillOutline(painter, box, outline);
            } else {
                painter.setPen(outlinePen(outline));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(inner(box));
            }
        }
        break;
    }
}

} // namespace orvex
