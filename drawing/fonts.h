#pragma once

#include "elements.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QSizeF>
#include <QString>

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

/// A caption laid out: its runs of glyphs (one per face) and the box a text layout gives it.
struct LaidOutCaption {
    QString text;
    QList<QGlyphRun> runs;
    QSizeF size;
};

/// Lays out the board's captions as runs of glyphs, once, in the 96-dpi design: top-left corner
/// at (0, 0), baseline at the font's ascent, each glyph at the sum of the advances before it,
/// in the box a text layout gives them. A caption in the user's language may hold letters the
/// board's face has not (Cyrillic, Japanese): Qt's text layout lays that one out, with the
/// faces the machine has for them. They are the one way the board draws a caption, on
/// screen at any scale and on paper: the painter's scale places the glyphs. Every glyph's
/// advance is measured once per face, and the two sizes that only captions use (the title
/// line's 9 points and the pin numbers' 6 points) are made from the engine of their family at
/// the size already in use rather than matched anew. Use it while laying out, then let it go;
/// the runs keep what they need.
class CaptionLayout
{
public:
    LaidOutCaption layout(FontId id, const QString& caption);

private:
    struct Face {
        QRawFont font;
        QHash<quint32, qreal> advances; ///< measured so far, by glyph
    };
    Face& face(FontId id);

    std::array<std::optional<Face>, 6> m_faces;
};

} // namespace orvex
