#include "boardcolours.h"

#include "units.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace orvex {

namespace {

// The command buttons' faces: white, whatever the scheme.
constexpr Colour kButtonFace = fixed(0xFFFFFF);

// sRGB channel (0 to 255) to linear light, as WCAG 2 defines it; looked up, as the drawing
// checks its colour pairs (about two hundred) each time it is painted.
double linear(int channel)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (std::size_t i = 0; i < t.size(); ++i) {
            const double c = double(i) / 255.0;
            t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table[std::size_t(channel) & 0xFF];
}

double luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

bool isSystem(const Colour& c)
{
    return c.role != ColourRole::None && c.role != ColourRole::Fixed;
}

// What lies behind `point` below element `index`: the box of the front-most filled shape or
// opaque caption further back in the table, or else the board's ground.
Colour backdrop(std::size_t index, QPointF point, const std::array<QRectF, kElementCount>& bounds)
{
    for (std::size_t j = index + 1; j < kElementCount; ++j) {
        const Element& e = kElements[j];
        const bool boxed = e.kind != ElementKind::Line && e.kind != ElementKind::Picture;
        if (boxed && e.fill.role != ColourRole::None && bounds[j].contains(point))
            return e.fill;
    }
    return kBoardGround;
}

// The palette role that stands for each system colour of the drawing. Qt has no title-bar
// role: Base is white under the standard scheme, like the title-bar text these boxes were
// designed with.
QPalette::ColorRole paletteRole(ColourRole role)
{
    switch (role) {
    case ColourRole::WindowText:
        return QPalette::WindowText;
    case ColourRole::ButtonText:
        return QPalette::ButtonText;
    case ColourRole::TitleBarText:
        return QPalette::Base;
    case ColourRole::HighlightedText:
        return QPalette::HighlightedText;
    case ColourRole::None:
    case ColourRole::Fixed:
        break;
    }
    return QPalette::NoRole;
}

// What a system colour is under the standard scheme: window and button text black,
// title-bar and highlighted text white.
QColor standardColour(ColourRole role)
{
    switch (role) {
    case ColourRole::WindowText:
    case ColourRole::ButtonText:
        return Qt::black;
    case ColourRole::TitleBarText:
    case ColourRole::HighlightedText:
        return Qt::white;
    case ColourRole::None:
    case ColourRole::Fixed:
        break;
    }
    return {};
}

constexpr std::array<ColourRole, 4> kSystemRoles{ColourRole::WindowText, ColourRole::ButtonText,
                                                 ColourRole::TitleBarText,
                                                 ColourRole::HighlightedText};

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<ColourPair> colourPairs(const std::array<QRectF, kElementCount>& bounds)
{
    std::vector<ColourPair> pairs;
    for (std::size_t i = 0; i < kElementCount; ++i) {
        const Element& e = kElements[i];
        const QRectF box = bounds[i];
        switch (e.kind) {
        case ElementKind::Label:
            pairs.push_back({e.text, e.fill.role != ColourRole::None
                                         ? e.fill
                                         : backdrop(i, box.center(), bounds)});
            break;
        case ElementKind::Line:
            pairs.push_back({e.outline, backdrop(i, box.center(), bounds)});
            break;
        case ElementKind::Square:
        case ElementKind::Rectangle:
        case ElementKind::RoundedRectangle:
        case ElementKind::Picture:
            if (e.outline.role == ColourRole::None)
                break;
            // An outline runs between the shape's own fill and what lies around it.
            pairs.push_back({e.outline, backdrop(i, box.center(), bounds)});
            if (e.fill.role != ColourRole::None && e.kind != ElementKind::Picture)
                pairs.push_back({e.outline, e.fill});
            break;
        }
    }
    pairs.push_back({kButtonText, kButtonFace});
    return pairs;
}

RoleColours::RoleColours(const QPalette& palette, const std::vector<ColourPair>& pairs)
{
    for (ColourRole role : kSystemRoles) {
        m_colours[slot(role)] = palette.color(QPalette::Active, paletteRole(role));
        m_follows[slot(role)] = true;
    }
    const auto fallBack = [&](const Colour& c) {
        if (!isSystem(c) || !m_follows[slot(c.role)])
            return false;
        m_colours[slot(c.role)] = standardColour(c.role);
        m_follows[slot(c.role)] = false;
        return true;
    };
    // Only pairs with a system colour in them that read under the standard scheme decide: the
    // rest are fixed, or kept below the least contrast by the design itself.
    const auto decides = [](const ColourPair& p) {
        const auto standard = [](const Colour& c) {
            return c.role == ColourRole::Fixed ? fromBgr(c.bgr) : standardColour(c.role);
        };
        return (isSystem(p.front) || isSystem(p.back))
               && contrastRatio(standard(p.front), standard(p.back)) >= kMinContrast;
    };
    // Each round falls back at least one role, and with all four standard every deciding pair
    // reads, so this ends within four rounds.
    for (bool changed = true; changed;) {
        changed = false;
        for (const ColourPair& p : pairs) {
            if (!decides(p) || reads(p))
                continue;
            changed = fallBack(p.front) || fallBack(p.back);
            if (changed)
                break; // the next round sees the new colour in every pair
        }
    }
}

bool RoleColours::reads(const ColourPair& pair) const
{
    return contrastRatio(resolve(pair.front), resolve(pair.back)) >= kMinContrast;
}

std::size_t RoleColours::slot(ColourRole role)
{
    return std::size_t(role) - std::size_t(ColourRole::WindowText);
}

QColor RoleColours::resolve(const Colour& colour) const
{
    if (colour.role == ColourRole::Fixed)
        return fromBgr(colour.bgr);
    if (colour.role == ColourRole::None)
        return {};
    return m_colours[slot(colour.role)];
}

} // namespace orvex
