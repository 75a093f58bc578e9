#pragma once

// The system colours of the drawing, kept readable under any colour scheme.
//
// Outlines, lines and some caption boxes and texts take their colour from the desktop's colour
// roles, on a fixed, pale board. Under a dark scheme white outlines would vanish on the pale
// board and a user could misread where a jumper cap goes. So each role follows the user's
// scheme only while everything drawn in it keeps a contrast of at least 3:1 (WCAG 2) against
// what it is drawn on; a role that would not read falls back to its colour under the standard
// scheme. Fixed colours never change.

#include "elements.h"

#include <QColor>
#include <QPalette>

#include <array>
#include <vector>

namespace orvex {

/// The least contrast a line, outline or caption keeps against what it is drawn on.
inline constexpr double kMinContrast = 3.0;

/// WCAG 2 contrast ratio of two opaque colours, from 1 (same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

/// One thing drawn on another: a caption on its box, an outline on the board around it.
struct ColourPair {
    Colour front;
    Colour back;
};

/// The pairs of colours the drawing puts side by side, from the element table: each caption on
/// its box or on whatever lies behind it, each outline and line on what lies behind it and
/// around its own fill, and the command buttons' captions on their white faces. `bounds` gives
/// each element's box in design pixels, in table order.
std::vector<ColourPair> colourPairs(const std::array<QRectF, kElementCount>& bounds);

/// The colours the drawing's system roles take under `palette`.
class RoleColours
{
public:
    RoleColours() = default;
    /// Follows `palette` where every pair (of colourPairs()) that reads under the standard
    /// scheme stays readable; a role of a pair that would not read falls back to its standard
    /// colour (the front of the pair first).
    RoleColours(const QPalette& palette, const std::vector<ColourPair>& pairs);

    /// The colour a drawn part takes; invalid for ColourRole::None.
    QColor resolve(const Colour& colour) const;

private:
    static std::size_t slot(ColourRole role);
    /// The pair's contrast in these colours is at least kMinContrast.
    bool reads(const ColourPair& pair) const;

    std::array<QColor, 4> m_colours{};
    std::array<bool, 4> m_follows{};
};

} // namespace orvex
