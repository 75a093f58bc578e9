#pragma once

#include "elements.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>

#include <array>
#include <optional>

namespace orvex {

/// Starts reading the machine's font configuration on a second thread; the first use of the
/// board's fonts waits for it. Call it before the application object is made.
void readFontConfigurationAhead();

/// The font of a drawn label or control, sized in pixels of the 96-dpi design so that it
/// scales with the painter (screen, high-DPI screen or printer) like the rest of the board.
/// Uses the board's own family where the machine has it, else a free look-alike built into
/// the program, so the board looks the same on every machine.
QFont boardFont(FontId id);

/// The advances of a face read from its horizontal metrics table and scaled as the font engine
/// scales an unhinted glyph: the same advances that QRawFont::advancesForGlyphIndexes()
/// measures, without loading each glyph to measure it. Loading a glyph of CFF outlines (the
/// board's Bookman look-alike) runs its charstring, many times the cost of a TrueType glyph.
class TableAdvances
{
public:
    /// Empty for a face this does not hold for: one without the table (bitmap fonts), variable
    /// fonts, and a bold face the engine would embolden itself (`bold` asked for but the face
    /// lighter), which widens every glyph.
    static std::optional<TableAdvances> read(const QRawFont& font, bool bold);

    int glyphCount() const { return m_glyphCount; }
    /// The advance of `glyph` in pixels at the font's size, in 64ths as the engine keeps it.
    qreal advance(quint32 glyph) const;

private:
    QByteArray m_hmtx;
    int m_longMetrics = 0; ///< glyphs with an advance of their own; the rest repeat the last
    int m_glyphCount = 0;
    qint64 m_scale = 0; ///< font units to 26.6 pixels, in 16.16
};

/// Lays out the board's captions as runs of glyphs, exactly where a text layout puts them
/// (top-left corner at (0, 0), baseline at the font's ascent) and with the box a text layout
/// gives them; drawn with QPainter::drawGlyphRun they look the same. Cheaper than laying out
/// each caption as text: every glyph's advance is measured once per font, not once per caption,
/// and the two sizes that only captions use (the title line's 9 points and the pin numbers'
/// 6 points) are made from the engine of their family at the size already in use, instead of
/// asking the font configuration for a match of their own. Use it while laying out, then let
/// it go; the runs keep what they need.
class CaptionLayout
{
public:
    QGlyphRun layout(FontId id, const QString& caption);

private:
    struct Face {
        QRawFont font;
        std::optional<TableAdvances> table; ///< where the advances need no measuring
        QHash<quint32, qreal> advances;     ///< measured so far, by glyph
    };
    Face& face(FontId id);

    std::array<std::optional<Face>, 6> m_faces;
};

} // namespace orvex
