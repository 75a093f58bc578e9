#!/usr/bin/python3
"""The board's serif face with TrueType outlines, made from Debian's TeX Gyre Bonum.

FreeType loads a glyph of CFF outlines (the OpenType files Debian ships) at about fifteen
times the cost of a glyph of TrueType outlines, and the window's first frame loads some two
hundred of them. The same outlines as quadratic curves (within a thousandth of the em) load
at the TrueType cost. The GUST Font License asks a modified font to carry another name: the
family is "ORVEX Bonum".

    /usr/bin/python3 tools/truetypefont/truetypefont.py assets/fonts

reads /usr/share/texmf/fonts/opentype/public/tex-gyre/texgyrebonum-{regular,bold}.otf
(Debian's fonts-texgyre) and writes orvexbonum-{regular,bold}.ttf into the folder given, the
same bytes for the same input (python3-fonttools).
"""

import os
import sys

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

SOURCE = "/usr/share/texmf/fonts/opentype/public/tex-gyre"
FAMILY = "ORVEX Bonum"
# The largest distance, in font units (1000 to the em), between a cubic curve and the
# quadratic ones that stand for it: a thousandth of the em, 0.011 pixel at the window's 11.
MAX_ERROR = 1.0


def truetype(font):
    """Replaces the CFF outlines of `font` with TrueType ones."""
    order = font.getGlyphOrder()
    glyphs = font.getGlyphSet()
    font["loca"] = newTable("loca")
    glyf = font["glyf"] = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = {}
    for name in order:
        pen = TTGlyphPen(glyphs)
        # TrueType winds outer contours clockwise, CFF anticlockwise.
        glyphs[name].draw(Cu2QuPen(pen, MAX_ERROR, reverse_direction=True))
        glyf[name] = pen.glyph()
    for table in ("CFF ", "VORG"):
        if table in font:
            del font[table]
    maxp = font["maxp"]
    maxp.tableVersion = 0x00010000
    maxp.maxZones = 1
    maxp.maxTwilightPoints = 0
    maxp.maxStorage = 0
    maxp.maxFunctionDefs = 0
    maxp.maxInstructionDefs = 0
    maxp.maxStackElements = 0
    maxp.maxSizeOfInstructions = 0
    maxp.maxComponentElements = max(
        (len(g.components) for g in glyf.glyphs.values() if hasattr(g, "components")),
        default=0)
    font["head"].glyphDataFormat = 0
    font["post"].formatType = 2.0
    font["post"].extraNames = []
    font["post"].mapping = {}
    font.sfntVersion = "\x00\x01\x00\x00"


def renamed(font, style):
    """Names the font ORVEX Bonum, as the licence asks of a modified font."""
    postscript = "ORVEXBonum-" + style
    full = FAMILY + ("" if style == "Regular" else " " + style)
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 3, 4, 6, 16, 17, 21, 22):
            names.removeNames(nameID=record.nameID)
    for name_id, text in ((1, FAMILY), (2, style), (3, postscript), (4, full), (6, postscript)):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    note = ("Made from TeX Gyre Bonum by converting its outlines to TrueType; renamed as the "
            "GUST Font License asks of a modified font.")
    names.setName(note, 5, 3, 1, 0x409)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: truetypefont.py OUTPUT_FOLDER")
    for style, source in (("Regular", "regular"), ("Bold", "bold")):
        font = TTFont(os.path.join(SOURCE, "texgyrebonum-%s.otf" % source),
                      recalcTimestamp=False)
        truetype(font)
        renamed(font, style)
        out = os.path.join(sys.argv[1], "orvexbonum-%s.ttf" % source)
        font.save(out)
        print(out)


if __name__ == "__main__":
    main()
