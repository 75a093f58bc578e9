#pragma once

// The conversions of the drawing, each in one place: twips to design pixels (with the drawing
// area's size in pixels that follows from it), 0xBBGGRR to QColor, and the tables' text to
// QString.

#include "elements.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string_view>

namespace orvex {

/// Twips per pixel of the 96-dpi design.
inline constexpr double kTwipsPerPixel = 15.0;

/// Size of the drawing area in design pixels (530 x 459): a whole number of pixels.
inline constexpr int kAreaWidth = int(kAreaWidthTwips / kTwipsPerPixel);
inline constexpr int kAreaHeight = int(kAreaHeightTwips / kTwipsPerPixel);
static_assert(kAreaWidth * kTwipsPerPixel == kAreaWidthTwips);
static_assert(kAreaHeight * kTwipsPerPixel == kAreaHeightTwips);

/// The design pixel a twips coordinate falls on, rounded to the nearest: the one place twips
/// become pixels. Rounding each edge (not the width) keeps neighbours that share an outline
/// sharing one pixel.
constexpr int twipsToPixel(int twips)
{
    return twips >= 0 ? (2 * twips + int(kTwipsPerPixel)) / (2 * int(kTwipsPerPixel))
                      : -twipsToPixel(-twips);
}

/// A box given in twips (left, top, width, height) in whole design pixels.
inline QRect twipsBox(int left, int top, int width, int height)
{
    const int x = twipsToPixel(left);
    const int y = twipsToPixel(top);
    return QRect(x, y, twipsToPixel(left + width) - x, twipsToPixel(top + height) - y);
}

/// 0xBBGGRR: red in the low byte, so 0x0000FF is red and 0x008080 olive.
constexpr QColor fromBgr(std::uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

/// Text of the board's tables (names, captions, help texts, the processor list): Latin-1.
inline QString toQString(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace orvex
