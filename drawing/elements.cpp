#include "elements.h"

#include "jumpers.h"

#include <QtGlobal>

namespace orvex {

namespace {

// Help texts of the red captions, exactly as the board's chart words them (spaces included).
// Both cache chips carry the same help text. The window shows them in the user's language:
// marked here for its translations, in the context it looks them up in.
constexpr std::string_view kCacheChipHelp = QT_TRANSLATE_NOOP(
    "orvex::BoardHelp",
    "It is a 256K Pipeline Burst Cache chip.  512K will be marked 64 x 32 on the chip.");
constexpr std::string_view kSimm4Help = QT_TRANSLATE_NOOP(
    "orvex::BoardHelp",
    "Not recommand to use DIMM /SIMM together as it will shorten the life cycle of  3.3V DIMM. ");
constexpr std::string_view kSimm3Help = QT_TRANSLATE_NOOP(
    "orvex::BoardHelp", "This motherboard will support DRAM size from 8MB to 512 MB .");
constexpr std::string_view kSimm2Help = QT_TRANSLATE_NOOP(
    "orvex::BoardHelp", "SIMM modules can be put on SIMM 1/2 or SIMM 3/4 or SIMM 1/2/3/4.");
constexpr std::string_view kSimm1Help =
    QT_TRANSLATE_NOOP("orvex::BoardHelp", "SIMM 1/2/3/4 are auto bank.");
constexpr std::string_view kDimm1Help = QT_TRANSLATE_NOOP(
    "orvex::BoardHelp", "SDRAM has to be 3.3V Non-buffer synchronize or 3.3V EDO.");
constexpr std::string_view kGreenLedHelp =
    QT_TRANSLATE_NOOP("orvex::BoardHelp", "An optional jumper for Green function.");
constexpr std::string_view kExtSmiHelp =
    QT_TRANSLATE_NOOP("orvex::BoardHelp", "An optional jumper for Green feature. ");
constexpr std::string_view kJp10Help =
    QT_TRANSLATE_NOOP("orvex::BoardHelp", "Use for Cyrix CPU only.");
constexpr std::string_view kBiosHelp =
    QT_TRANSLATE_NOOP("orvex::BoardHelp", "AWARD BIOS REV. 4.51PG. BREVANE BIOS REV. 3.01.");
constexpr std::string_view kJp4Help = QT_TRANSLATE_NOOP(
    "orvex::BoardHelp", "To clear CMOS , move the jumper to 2-3, power on for about "
                        "7 Sec. then off, put the jumper back to 1-2.");

// Row builders: each makes one element from the numbers of its row in the board's chart
// (places and sizes in twips, colours 0xBBGGRR or a system colour).

constexpr Element box(std::string_view name, ElementKind kind, int left, int top, int width,
                      int height)
{
    Element e;
    e.name = name;
    e.kind = kind;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    return e;
}

constexpr Element square(std::string_view name, int left, int top, int width, int height,
                         Colour outline, Colour fill)
{
    Element e = box(name, ElementKind::Square, left, top, width, height);
    e.outline = outline;
    e.fill = fill;
    return e;
}

constexpr Element rectangle(std::string_view name, int left, int top, int width, int height,
                            Colour outline, Colour fill)
{
    Element e = square(name, left, top, width, height, outline, fill);
    e.kind = ElementKind::Rectangle;
    return e;
}

constexpr Element roundedRectangle(std::string_view name, int left, int top, int width, int height,
                                   Colour outline, Colour fill)
{
    Element e = square(name, left, top, width, height, outline, fill);
    e.kind = ElementKind::RoundedRectangle;
    return e;
}

// Every line of the board is one pixel wide in the window-text colour.
constexpr Element line(std::string_view name, int x1, int y1, int x2, int y2)
{
    Element e = box(name, ElementKind::Line, 0, 0, 0, 0);
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.outline = kWindowText;
    return e;
}

// `background` is the label's box colour, or kNoColour for a transparent label.
constexpr Element label(std::string_view name, int left, int top, int width, int height,
                        std::string_view caption, FontId font, Align align, Colour text,
                        Colour background)
{
    Element e = box(name, ElementKind::Label, left, top, width, height);
    e.fill = background;
    e.caption = caption;
    e.font = font;
    e.align = align;
    e.text = text;
    return e;
}

// A caption with a help tooltip: its text is red, and only such captions are.
constexpr Element helpCaption(std::string_view name, int left, int top, int width, int height,
                              std::string_view caption, FontId font, Align align, Colour background,
                              std::string_view help)
{
    Element e =
        label(name, left, top, width, height, caption, font, align, fixed(0x0000FF), background);
    e.tooltip = help;
    return e;
}

// A caption of the program's own, shown in the user's language: marked here for the
// translations, in the context the drawing looks it up in.
constexpr Element translated(Element e)
{
    e.translated = true;
    return e;
}

constexpr Element picture(std::string_view name, int left, int top, int width, int height,
                          Colour border, PictureId shows)
{
    Element e = box(name, ElementKind::Picture, left, top, width, height);
    e.outline = border;
    e.picture = shows;
    return e;
}

} // namespace

// Front-most first: paint from the back, hit-test from the front. One row per element, as the
// board's chart lists it.
// clang-format off
constexpr std::array<Element, kElementCount> kElements = {
    // Legend: captions, equals strokes, samples and the box behind them.
    //: The legend: the word beside the two white pins (no cap on them), the word for open of the jumper's states. The legend's box grows for a word wider than the English; keep it within 70 pixels in the board's 11-pixel serif (OPEN takes 33).
    translated(label("Label37", 840, 6480, 510, 225, QT_TRANSLATE_NOOP("orvex::BoardCaptions", "OPEN"), FontId::Window, Align::Left, kButtonText, kTitleBarText)),
    //: The legend: the word beside the two dark grey pins (a cap on them), the word for closed of the jumper's states. The legend's box grows for a word wider than the English; keep it within 70 pixels in the board's 11-pixel serif (CLOSE takes 39).
    translated(label("Label33", 840, 6120, 585, 225, QT_TRANSLATE_NOOP("orvex::BoardCaptions", "CLOSE"), FontId::Window, Align::Left, kButtonText, kTitleBarText)),
    line("Line10", 600, 6635, 720, 6635),
    line("Line9", 600, 6554, 720, 6554),
    line("Line8", 600, 6250, 720, 6250),
    line("Line7", 600, 6179, 720, 6179),
    rectangle("Shape44", 360, 6600, 135, 135, kWindowText, fixed(0xFFFFFF)),
    rectangle("Shape43", 360, 6480, 135, 135, kWindowText, fixed(0xFFFFFF)),
    rectangle("Shape42", 360, 6240, 135, 135, kWindowText, fixed(0x404040)),
    rectangle("Shape41", 360, 6120, 135, 135, kWindowText, fixed(0x404040)),
    roundedRectangle("Shape40", 120, 5895, 1335, 960, kWindowText, fixed(0xFFFFFF)),

    // JP9 row F: never recoloured, always open.
    rectangle("Shape39", 5555, 4560, 135, 135, kWindowText, fixed(0xFFFFFF)),
    rectangle("Shape38", 5555, 4680, 135, 135, kWindowText, fixed(0xFFFFFF)),

    // JP1 pin numbers.
    label("Label32", 6145, 4680, 60, 150, "5", FontId::SmallSerif, Align::Left, kButtonText, kHighlightedText),
    label("Label28", 5650, 4760, 75, 150, "1", FontId::SmallSerif, Align::Left, kButtonText, kHighlightedText),
    label("Label9", 6145, 4440, 75, 150, "6", FontId::SmallSerif, Align::Left, kButtonText, kHighlightedText),
    label("Label27", 5760, 4365, 75, 150, "2", FontId::SmallSerif, Align::Left, kButtonText, kHighlightedText),

    // Memory socket captions, with help.
    helpCaption("Label31", 360, 1700, 570, 225, "SIMM4", FontId::Window, Align::Centre, kHighlightedText, kSimm4Help),
    helpCaption("Label30", 360, 1490, 570, 225, "SIMM3", FontId::Window, Align::Centre, kHighlightedText, kSimm3Help),
    helpCaption("Label29", 360, 1280, 570, 225, "SIMM2", FontId::Window, Align::Centre, kHighlightedText, kSimm2Help),
    helpCaption("Label26", 360, 1050, 570, 225, "SIMM1", FontId::Window, Align::Centre, kHighlightedText, kSimm1Help),
    helpCaption("Label22", 120, 800, 600, 225, "DIMM1", FontId::Window, Align::Centre, kHighlightedText, kDimm1Help),

    // Optional front-panel jumpers, with help.
    helpCaption("Label25", 6240, 5160, 930, 225, "Green LED", FontId::Window, Align::Centre, kHighlightedText, kGreenLedHelp),
    helpCaption("Label23", 4850, 4850, 705, 225, "Ext_SMI", FontId::Window, Align::Centre, kHighlightedText, kExtSmiHelp),

    // Cache chip markings, JP10, BIOS and JP4 captions, with help.
    helpCaption("Label14", 5900, 2000, 645, 225, "32Kx32", FontId::Window, Align::Centre, kHighlightedText, kCacheChipHelp),
    helpCaption("Label12", 5890, 1440, 675, 225, "32Kx32", FontId::Window, Align::Centre, kHighlightedText, kCacheChipHelp),
    helpCaption("Label10", 6660, 1250, 435, 225, "JP10", FontId::Window, Align::Centre, kHighlightedText, kJp10Help),
    helpCaption("Label8", 300, 4560, 420, 225, "BIOS", FontId::Window, Align::Centre, kHighlightedText, kBiosHelp),
    helpCaption("Label7", 500, 3450, 330, 225, "JP4", FontId::Window, Align::Centre, kHighlightedText, kJp4Help),

    // Jumper captions.
    label("Label5", 4200, 3480, 330, 225, "JP5", FontId::Window, Align::Centre, fixed(0x000000), kHighlightedText),
    label("Label3", 6045, 4850, 855, 225, "JP3/2/11", FontId::Window, Align::Left, kButtonText, kTitleBarText),

    // JP11 (never recoloured) and the right-hand column of JP1.
    rectangle("v2jp11", 6720, 4560, 135, 135, kWindowText, fixed(0xFFFFFF)),
    rectangle("v1jp11", 6720, 4680, 135, 135, kWindowText, fixed(0xFFFFFF)),
    rectangle("v6jp1", 6000, 4560, 135, 135, kWindowText, fixed(0xFFFFFF)),
    rectangle("v5jp1", 6000, 4710, 135, 135, kWindowText, fixed(0xFFFFFF)),

    // Leader line of the Ext_SMI pair.
    line("Line5", 5760, 5160, 5400, 5040),

    // Board outline: a border only.
    picture("Image1", 0, 630, 7275, 5175, kWindowText, PictureId::None),

    // JP9 rows A to E, with the row names above them.
    label("Label4", 4710, 4335, 1005, 195, "A/B/C/D/E/F", FontId::SansSerif, Align::Left, kButtonText, kTitleBarText),
    rectangle("e2jp9", 5400, 4560, 135, 135, kWindowText, fixed(0xFFFFFF)),
    rectangle("e1jp9", 5400, 4680, 135, 135, kWindowText, fixed(0xFFFFFF)),
    rectangle("d2jp9", 5250, 4560, 135, 135, kWindowText, fixed(0xFFFFFF)),
    rectangle("d1jp9", 5250, 4680, 135, 135, kWindowText, fixed(0xFFFFFF)),
    rectangle("c2jp9", 5100, 4560, 135, 135, kWindowText, fixed(0xFFFFFF)),
    rectangle("c1jp9", 5100, 4680, 135, 135, kWindowText, fixed(0xFFFFFF)),
    rectangle("b2jp9", 4950, 4560, 135, 135, kWindowText, fixed(0xFFFFFF)),
    rectangle("B1jp9", 4950, 4680, 135, 135, kWindowText, fixed(0xFFFFFF)),
    rectangle("A2jp9", 4800, 4560, 135, 135, kWindowText, fixed(0xFFFFFF)),
    rectangle("A1jp9", 4800, 4680, 135, 135, kWindowText, fixed(0xFFFFFF)),

    // Chip outlines, unfilled: BIOS, cache, VT chips, SMC.
    rectangle("Shape37", 315, 4200, 400, 1065, kWindowText, kNoColour),
    rectangle("Shape36", 5880, 1890, 700, 435, kWindowText, kNoColour),
    rectangle("Shape35", 5880, 1365, 700, 435, kWindowText, kNoColour),
    rectangle("Shape34", 5145, 1890, 645, 435, kWindowText, kNoColour),
    rectangle("Shape33", 5145, 1365, 645, 435, kWindowText, kNoColour),
    rectangle("Shape32", 5340, 2415, 975, 645, kWindowText, kNoColour),
    rectangle("Shape31", 4070, 2600, 855, 645, kWindowText, kNoColour),
    rectangle("Shape30", 315, 2520, 645, 645, kWindowText, kNoColour),

    // Expansion slots: four long ones, then three short ones.
    rectangle("Shape29", 945, 5040, 3375, 285, kWindowText, fixed(0xC0C0C0)),
    rectangle("Shape28", 945, 4620, 3375, 285, kWindowText, fixed(0xC0C0C0)),
    rectangle("Shape27", 945, 4200, 3375, 285, kWindowText, fixed(0xC0C0C0)),
    rectangle("Shape26", 945, 3780, 3375, 285, kWindowText, fixed(0xC0C0C0)),
    rectangle("Shape25", 1470, 3255, 2325, 255, kWindowText, fixed(0xC0E0FF)),
    rectangle("Shape24", 1470, 2835, 2325, 255, kWindowText, fixed(0xC0E0FF)),
    rectangle("Shape23", 1470, 2415, 2325, 255, kWindowText, fixed(0xC0E0FF)),

    // Memory sockets: SIMM4 to SIMM1, then the DIMM socket.
    rectangle("Shape22", 1155, 1785, 2955, 120, kWindowText, fixed(0xC0E0FF)),
    rectangle("Shape21", 1155, 1575, 2955, 120, kWindowText, fixed(0xC0E0FF)),
    rectangle("Shape20", 1155, 1365, 2955, 120, kWindowText, fixed(0xC0E0FF)),
    rectangle("Shape19", 1155, 1155, 2955, 120, kWindowText, fixed(0xC0E0FF)),
    rectangle("Shape18", 840, 840, 3585, 150, kWindowText, fixed(0xC0C0C0)),

    // Title line under the board.
    label("Label43", 2055, 6480, 4200, 240, "Jumpers setting program Ver. 1.01    12/15/97", FontId::Title, Align::Centre, fixed(0x000040), kTitleBarText),

    // Visible pin-1 number of JP4.
    label("Label41", 210, 3570, 90, 195, "1", FontId::SansSerif, Align::Centre, kButtonText, kTitleBarText),

    // Front-panel connector: Reset pair, leader lines and captions.
    line("Line6", 5985, 5355, 6615, 5565),
    rectangle("Shape17", 5945, 5250, 120, 120, kWindowText, fixed(0x800000)),
    rectangle("Shape16", 5945, 5145, 120, 120, kWindowText, fixed(0x800000)),
    line("Line4", 5880, 5355, 5775, 5460),
    line("Line3", 5565, 5355, 5565, 5670),
    label("Label40", 6510, 5565, 420, 195, "Reset", FontId::SansSerif, Align::Left, kButtonText, kHighlightedText),
    label("Label38", 5595, 5400, 720, 195, "HDD LED", FontId::SansSerif, Align::Centre, kButtonText, kHighlightedText),
    label("Label36", 5460, 5565, 780, 195, "Turbo LED", FontId::SansSerif, Align::Centre, kButtonText, kTitleBarText),
    line("Line2", 5145, 5355, 5145, 5460),
    label("Label35", 4725, 5460, 600, 195, "Speaker", FontId::SansSerif, Align::Left, kButtonText, kTitleBarText),
    line("Line1", 5040, 5145, 4305, 5460),
    label("Label34", 2850, 5475, 1605, 195, "Power LED /Key Lock", FontId::SansSerif, Align::Left, kButtonText, kTitleBarText),

    // Front-panel connector pins: green, orange, cyan and yellow pairs, red and purple rows.
    rectangle("Shape15", 6090, 5250, 120, 120, kWindowText, fixed(0x00FF00)),
    rectangle("Shape14", 6090, 5145, 120, 120, kWindowText, fixed(0x00FF00)),
    rectangle("Shape13", 5800, 5250, 120, 120, kWindowText, fixed(0x0080FF)),
    rectangle("Shape12", 5800, 5145, 120, 120, kWindowText, fixed(0x0080FF)),
    rectangle("Shape11", 5640, 5250, 120, 120, kWindowText, fixed(0xFFFF00)),
    rectangle("Shape10", 5640, 5145, 120, 120, kWindowText, fixed(0xFFFF00)),
    rectangle("Shape9", 5500, 5250, 120, 120, kWindowText, fixed(0x00FFFF)),
    rectangle("Shape8", 5500, 5145, 120, 120, kWindowText, fixed(0x00FFFF)),
    rectangle("Shape7", 5250, 5280, 120, 120, kWindowText, fixed(0x0000FF)),
    rectangle("Shape6", 5145, 5280, 120, 120, kWindowText, fixed(0x0000FF)),
    rectangle("Shape5", 5040, 5280, 120, 120, kWindowText, fixed(0x0000FF)),
    rectangle("Shape4", 5355, 5145, 120, 120, kWindowText, fixed(0x800080)),
    rectangle("Shape3", 5250, 5145, 120, 120, kWindowText, fixed(0x800080)),
    rectangle("Shape2", 5145, 5145, 120, 120, kWindowText, fixed(0x800080)),
    rectangle("Shape1", 5040, 5145, 120, 120, kWindowText, fixed(0x800080)),

    // Processor socket picture, borderless.
    picture("Image2", 5520, 3240, 1065, 1035, kNoColour, PictureId::Socket),

    // Pin-1 numbers of the JP5 to JP8 block and of JP4 (the white one has no box).
    label("Label2", 4635, 3960, 105, 195, "1", FontId::SansSerif, Align::Centre, fixed(0x000000), fixed(0xFFFFFF)),
    label("Label1", 315, 3900, 105, 195, "1", FontId::SansSerif, Align::Centre, fixed(0xFFFFFF), kNoColour),

    // JP10.
    square("v1jp10", 6825, 1050, 135, 135, fixed(0x404040), fixed(0xFFFFFF)),
    square("v2jp10", 6825, 945, 135, 135, fixed(0x404040), fixed(0xFFFFFF)),

    // Name of the processor list.
    //: The name of the list of processors, left of it. At most 62 pixels wide in the board's 11-pixel bold serif (CPU Type takes 56): the list begins there.
    translated(label("Label24", 90, 210, 870, 210, QT_TRANSLATE_NOOP("orvex::BoardCaptions", "CPU Type"), FontId::WindowBold, Align::Centre, fixed(0x000000), fixed(0xFFFFFF))),

    // Black-on-white chip markings.
    label("Label21", 5355, 1995, 225, 195, "VT", FontId::SansSerif, Align::Centre, fixed(0x000000), fixed(0xFFFFFF)),
    label("Label20", 5355, 1470, 225, 195, "VT", FontId::SansSerif, Align::Centre, fixed(0x000000), fixed(0xFFFFFF)),
    label("Label19", 5415, 2730, 900, 210, "82C585VPX", FontId::TimesRoman, Align::Centre, fixed(0x000000), fixed(0xFFFFFF)),
    label("Label18", 5775, 2520, 225, 195, "VT", FontId::SansSerif, Align::Centre, fixed(0x000000), fixed(0xFFFFFF)),
    label("Label17", 4170, 2940, 690, 210, "82C586A", FontId::TimesRoman, Align::Centre, fixed(0x000000), fixed(0xFFFFFF)),
    label("Label16", 4410, 2730, 225, 195, "VT", FontId::SansSerif, Align::Centre, fixed(0x000000), fixed(0xFFFFFF)),
    label("Label15", 495, 2760, 345, 180, "SMC", FontId::TimesRoman, Align::Centre, fixed(0x000000), fixed(0xFFFFFF)),

    // Black-on-white jumper captions.
    label("Label13", 4500, 3240, 870, 195, "JP 6 /7 /8", FontId::SansSerif, Align::Centre, fixed(0x000000), fixed(0xFFFFFF)),
    label("Label11", 4410, 4620, 330, 195, "JP 9", FontId::SansSerif, Align::Centre, fixed(0x000000), fixed(0xFFFFFF)),
    label("Label6", 5640, 4870, 330, 195, "JP 1", FontId::SansSerif, Align::Centre, fixed(0x000000), fixed(0xFFFFFF)),

    // JP4: cap on pins 1 and 2, never recoloured.
    square("h3jp4", 600, 3720, 132, 132, fixed(0x404040), fixed(0xFFFFFF)),
    square("h2jp4", 480, 3720, 132, 132, fixed(0x404040), fixed(0x808080)),
    square("h1jp4", 360, 3720, 132, 132, fixed(0x404040), fixed(0x808080)),

    // JP8.
    square("v1jp8", 5160, 3720, 132, 132, fixed(0x404040), fixed(0xFFFFFF)),
    square("v2jp8", 5160, 3600, 132, 132, fixed(0x404040), fixed(0xFFFFFF)),
    square("v3jp8", 5160, 3480, 132, 132, fixed(0x404040), fixed(0xFFFFFF)),

    // JP5: pin 1 sits slightly left and low.
    square("v1jp5", 4575, 3725, 135, 135, fixed(0x404040), fixed(0xFFFFFF)),
    square("v2jp5", 4580, 3600, 132, 132, fixed(0x404040), fixed(0xFFFFFF)),
    square("v3jp5", 4580, 3480, 132, 132, fixed(0x404040), fixed(0xFFFFFF)),

    // JP6.
    square("v1jp6", 4770, 3720, 132, 132, fixed(0x404040), fixed(0xFFFFFF)),
    square("v2jp6", 4770, 3600, 132, 132, fixed(0x404040), fixed(0xFFFFFF)),
    square("v3jp6", 4770, 3480, 132, 132, fixed(0x404040), fixed(0xFFFFFF)),

    // JP7.
    square("v1jp7", 4970, 3720, 132, 132, fixed(0x404040), fixed(0xFFFFFF)),
    square("v2jp7", 4970, 3600, 132, 132, fixed(0x404040), fixed(0xFFFFFF)),
    square("v3jp7", 4970, 3480, 132, 132, fixed(0x404040), fixed(0xFFFFFF)),

    // JP3 and JP2.
    square("v1jp3", 6360, 4680, 135, 135, fixed(0x404040), fixed(0xFFFFFF)),
    square("v2jp3", 6360, 4560, 135, 135, fixed(0x404040), fixed(0xFFFFFF)),
    square("v1jp2", 6540, 4680, 135, 135, fixed(0x404040), fixed(0xFFFFFF)),
    square("v2jp2", 6540, 4560, 135, 135, fixed(0x404040), fixed(0xFFFFFF)),

    // JP1, left and middle columns.
    square("v3jp1", 5880, 4710, 135, 135, fixed(0x404040), fixed(0xFFFFFF)),
    square("v4jp1", 5880, 4560, 135, 135, fixed(0x404040), fixed(0xFFFFFF)),
    square("v2jp1", 5760, 4560, 135, 135, fixed(0x404040), fixed(0xFFFFFF)),
    square("v1jp1", 5760, 4710, 135, 135, fixed(0x404040), fixed(0xFFFFFF)),
};
// clang-format on

// ---------------------------------------------------------------------------
// Compile-time checks of the table's shape.

namespace {

constexpr bool sameColour(Colour a, Colour b)
{
    return a.role == b.role && (a.role != ColourRole::Fixed || a.bgr == b.bgr);
}

constexpr bool isShape(ElementKind k)
{
    return k == ElementKind::Square || k == ElementKind::Rectangle
           || k == ElementKind::RoundedRectangle;
}

constexpr std::size_t indexOf(std::string_view name)
{
    for (std::size_t i = 0; i < kElements.size(); ++i)
        if (kElements[i].name == name)
            return i;
    return kElements.size();
}

constexpr bool inFrontOf(std::string_view front, std::string_view back)
{
    const std::size_t f = indexOf(front);
    const std::size_t b = indexOf(back);
    return f < kElements.size() && b < kElements.size() && f < b;
}

constexpr std::size_t countKind(ElementKind kind)
{
    std::size_t n = 0;
    for (const Element& e : kElements)
        n += e.kind == kind ? 1 : 0;
    return n;
}

constexpr bool namesUnique()
{
    for (std::size_t i = 0; i < kElements.size(); ++i) {
        if (kElements[i].name.empty())
            return false;
        for (std::size_t j = i + 1; j < kElements.size(); ++j)
            if (kElements[i].name == kElements[j].name)
                return false;
    }
    return true;
}

// Labels have a caption, a font colour and a box; nothing else has text.
constexpr bool textOnlyOnLabels()
{
    for (const Element& e : kElements) {
        const bool label = e.kind == ElementKind::Label;
        if (label != !e.caption.empty())
            return false;
        if (label != (e.text.role != ColourRole::None))
            return false;
        if (!label && !e.tooltip.empty())
            return false;
        if (label && e.outline.role != ColourRole::None)
            return false;
    }
    return true;
}

constexpr std::size_t countTooltips()
{
    std::size_t n = 0;
    for (const Element& e : kElements)
        n += e.tooltip.empty() ? 0 : 1;
    return n;
}

// Red text and a help tooltip go together.
constexpr bool tooltipsExactlyOnRedText()
{
    for (const Element& e : kElements)
        if (e.tooltip.empty() == sameColour(e.text, fixed(0x0000FF)))
            return false;
    return true;
}

constexpr bool onlyLabel1Transparent()
{
    for (const Element& e : kElements)
        if (e.kind == ElementKind::Label
            && (e.fill.role == ColourRole::None) != (e.name == "Label1"))
            return false;
    return true;
}

// Lines use their end points only; everything else uses its box only.
constexpr bool geometryFitsKind()
{
    for (const Element& e : kElements) {
        const bool hasBox = e.width > 0 && e.height > 0;
        const bool hasEnds = e.x1 != 0 || e.y1 != 0 || e.x2 != 0 || e.y2 != 0;
        if (e.kind == ElementKind::Line) {
            if (!hasEnds || e.left != 0 || e.top != 0 || e.width != 0 || e.height != 0)
                return false;
            if (!sameColour(e.outline, kWindowText) || e.fill.role != ColourRole::None)
                return false;
        } else if (!hasBox || hasEnds) {
            return false;
        }
    }
    return true;
}

constexpr bool insideDrawingArea()
{
    for (const Element& e : kElements) {
        if (e.kind == ElementKind::Line) {
            if (e.x1 < 0 || e.x2 < 0 || e.y1 < 0 || e.y2 < 0 || e.x1 > kAreaWidthTwips
                || e.x2 > kAreaWidthTwips || e.y1 > kAreaHeightTwips || e.y2 > kAreaHeightTwips)
                return false;
        } else if (e.left < 0 || e.top < 0 || e.left + e.width > kAreaWidthTwips
                   || e.top + e.height > kAreaHeightTwips) {
            return false;
        }
    }
    return true;
}

// Every shape has an outline; only the eight chip outlines are unfilled.
constexpr bool shapesOutlined()
{
    std::size_t unfilled = 0;
    for (const Element& e : kElements) {
        if (!isShape(e.kind))
            continue;
        if (e.outline.role == ColourRole::None)
            return false;
        if (e.fill.role == ColourRole::None)
            ++unfilled;
    }
    return unfilled == 8;
}

constexpr bool isPinMark(const Element& e)
{
    for (const PinMark& p : AllPinMarks)
        if (p.name == e.name)
            return true;
    return false;
}

// Every pin mark the jumper settings know is drawn, as a square shape.
constexpr bool drawsEveryPinMark()
{
    for (const PinMark& p : AllPinMarks) {
        const std::size_t i = indexOf(p.name);
        if (i == kElements.size()
            || (kElements[i].kind != ElementKind::Square
                && kElements[i].kind != ElementKind::Rectangle))
            return false;
    }
    return true;
}

// Pin marks: square boxes, an open or closed fill, and only the JP4 cap starts closed.
constexpr bool pinMarksWellFormed()
{
    std::size_t marks = 0;
    std::size_t closed = 0;
    for (const Element& e : kElements) {
        if (!isPinMark(e))
            continue;
        ++marks;
        if (e.kind != ElementKind::Square && e.kind != ElementKind::Rectangle)
            return false;
        if (e.width != e.height)
            return false;
        if (e.kind == ElementKind::Square && !sameColour(e.outline, fixed(0x404040)))
            return false;
        if (e.kind == ElementKind::Rectangle && !sameColour(e.outline, kWindowText))
            return false;
        if (sameColour(e.fill, fixed(kClosedColour)))
            ++closed;
        else if (!sameColour(e.fill, fixed(kOpenColour)))
            return false;
    }
    return marks == AllPinMarks.size() && closed == 2
           && sameColour(kElements[indexOf("h1jp4")].fill, fixed(kClosedColour))
           && sameColour(kElements[indexOf("h2jp4")].fill, fixed(kClosedColour));
}

constexpr bool picturesWellFormed()
{
    std::size_t sockets = 0;
    for (const Element& e : kElements) {
        if (e.kind != ElementKind::Picture)
            continue;
        if (e.picture == PictureId::Socket)
            ++sockets;
    }
    return sockets == 1 && kElements[indexOf("Image2")].picture == PictureId::Socket
           && kElements[indexOf("Image2")].outline.role == ColourRole::None
           && sameColour(kElements[indexOf("Image1")].outline, kWindowText);
}

static_assert(kElements.size() == 136);
static_assert(namesUnique());
static_assert(countKind(ElementKind::Square) == 25);
static_assert(countKind(ElementKind::Rectangle)
              == 57); // 16 pin marks, 37 board shapes, 4 legend samples
static_assert(countKind(ElementKind::RoundedRectangle) == 1);
static_assert(countKind(ElementKind::Line) == 10);
static_assert(countKind(ElementKind::Label) == 41);
static_assert(countKind(ElementKind::Picture) == 2);
static_assert(textOnlyOnLabels());
static_assert(countTooltips() == 12);
static_assert(tooltipsExactlyOnRedText());
static_assert(onlyLabel1Transparent());
static_assert(geometryFitsKind());
static_assert(insideDrawingArea());
static_assert(shapesOutlined());
static_assert(drawsEveryPinMark(), "a pin mark of the jumper settings is missing from the drawing");
static_assert(pinMarksWellFormed());
static_assert(picturesWellFormed());
static_assert(kElements[indexOf("Label12")].tooltip == kElements[indexOf("Label14")].tooltip);

// Overlaps that the drawing relies on.
static_assert(inFrontOf("Shape38", "Label28") && inFrontOf("Label28", "Label6"));
static_assert(inFrontOf("Shape39", "Shape38") && inFrontOf("v2jp11", "v1jp11"));
static_assert(inFrontOf("v1jp5", "v2jp5") && inFrontOf("v2jp5", "v3jp5"));
static_assert(inFrontOf("v5jp1", "v3jp1") && inFrontOf("v3jp1", "v1jp1"));
static_assert(inFrontOf("h3jp4", "h2jp4") && inFrontOf("h2jp4", "h1jp4"));
static_assert(inFrontOf("Shape42", "Shape41") && inFrontOf("Shape44", "Shape43"));
static_assert(inFrontOf("Shape41", "Shape40") && inFrontOf("Label33", "Shape40"));
static_assert(inFrontOf("Label8", "Shape37") && inFrontOf("Shape31", "Label13"));
static_assert(inFrontOf("Label12", "Shape35") && inFrontOf("Label14", "Shape36"));
static_assert(inFrontOf("Label31", "Label30") && inFrontOf("Label30", "Label29"));
static_assert(inFrontOf("Label23", "Line5") && inFrontOf("Label38", "Label36"));
static_assert(inFrontOf("Line6", "Label40") && inFrontOf("Line4", "Label38")
              && inFrontOf("Line3", "Label36"));
static_assert(inFrontOf("Shape4", "Shape3") && inFrontOf("Shape9", "Shape8"));

} // namespace

} // namespace orvex
