#pragma once

// The board as the window shows it: the element table plus the pin marks' current fills.

#include "boardcolours.h"
#include "elements.h"
#include "fonts.h"
#include "units.h"

#include <QRectF>
#include <QRegion>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class QPainter;
class QPalette;

namespace orvex {

class Board
{
public:
    Board();
    ~Board();

    /// Paints the drawing, background picture first, into a painter whose unit is one pixel
    /// of the 96-dpi design (kAreaWidth × kAreaHeight for the drawing area). Only elements
    /// that reach into `exposed` are drawn; by default all of them.
    void paint(QPainter& painter, const QPalette& palette,
               const QRegion& exposed = QRegion(0, 0, kAreaWidth, kAreaHeight)) const;

    /// Box of an element in design pixels; labels have their auto-sized box.
    QRectF bounds(std::size_t index) const { return m_bounds[index]; }

    /// Front-most label or picture frame under `pos` (design pixels). Shapes and lines
    /// take no pointer, so a caption shows through them.
    std::optional<std::size_t> pointerTarget(QPointF pos) const;

    /// Help text under `pos`, empty where there is none; `box` receives the caption's box.
    std::string_view tooltipAt(QPointF pos, QRectF* box = nullptr) const;

    /// Table index of the element called `name`.
    std::optional<std::size_t> find(std::string_view name) const;

    /// Sets a shape's fill (0xBBGGRR); returns its box, or nothing for an unknown name.
    std::optional<QRectF> setFill(std::string_view name, std::uint32_t bgr);

    /// The colours the drawing's system roles take under `palette`, kept readable.
    RoleColours colours(const QPalette& palette) const { return RoleColours(palette, m_pairs); }

    /// Current fill of a shape (0xBBGGRR) as the drawing holds it.
    std::uint32_t fill(std::size_t index) const { return m_fills[index]; }

    /// The caption a label shows: the board's own, or the program's word in the user's language.
    const QString& caption(std::size_t index) const { return m_captions[index].text; }

private:
    void holdTranslatedCaptions();
    void paintElement(QPainter& painter, const RoleColours& colours, std::size_t index) const;

    std::array<QRectF, kElementCount> m_bounds;
    std::array<std::uint32_t, kElementCount> m_fills{};
    std::array<LaidOutCaption, kElementCount> m_captions; ///< laid out once, for labels only
    std::vector<ColourPair> m_pairs; ///< colours drawn side by side, to keep readable
};

} // namespace orvex
