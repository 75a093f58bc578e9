#pragma once

#include "elements.h"

#include <QFont>
#include <QGlyphRun>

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

/// A caption laid out as glyphs, for the two sizes that only captions use (the title line's
/// 9 points and the pin numbers' 6 points). They are made from the font engine of the same
/// family at the size already in use, instead of asking the font configuration for a match of
/// their own, which is a good part of the cost of starting. The glyphs stand where a text
/// layout would put them: top-left corner at (0, 0), baseline at the font's ascent. Nothing
/// for the other sizes, which are drawn as text.
std::optional<QGlyphRun> captionGlyphs(FontId id, const QString& caption);

} // namespace orvex
