#pragma once

// Places on the board written out again from the board's chart, independently of the
// program's own element table, so the tests catch a wrong row there.

#include <QColor>
#include <QPointF>
#include <QString>

#include <array>

namespace boardpoints {

struct Mark {
    const char* name;
    int left, top, size; // twips
};

// All 41 jumper pin marks.
// clang-format off
inline constexpr std::array<Mark, 41> kMarks = {{
    {"v1jp1", 5760, 4710, 135},  {"v2jp1", 5760, 4560, 135},  {"v3jp1", 5880, 4710, 135},
    {"v4jp1", 5880, 4560, 135},  {"v5jp1", 6000, 4710, 135},  {"v6jp1", 6000, 4560, 135},
    {"v1jp2", 6540, 4680, 135},  {"v2jp2", 6540, 4560, 135},  {"v1jp3", 6360, 4680, 135},
    {"v2jp3", 6360, 4560, 135},  {"h1jp4", 360, 3720, 132},   {"h2jp4", 480, 3720, 132},
    {"h3jp4", 600, 3720, 132},   {"v1jp5", 4575, 3725, 135},  {"v2jp5", 4580, 3600, 132},
    {"v3jp5", 4580, 3480, 132},  {"v1jp6", 4770, 3720, 132},  {"v2jp6", 4770, 3600, 132},
    {"v3jp6", 4770, 3480, 132},  {"v1jp7", 4970, 3720, 132},  {"v2jp7", 4970, 3600, 132},
    {"v3jp7", 4970, 3480, 132},  {"v1jp8", 5160, 3720, 132},  {"v2jp8", 5160, 3600, 132},
    {"v3jp8", 5160, 3480, 132},  {"A1jp9", 4800, 4680, 135},  {"A2jp9", 4800, 4560, 135},
    {"B1jp9", 4950, 4680, 135},  {"b2jp9", 4950, 4560, 135},  {"c1jp9", 5100, 4680, 135},
    {"c2jp9", 5100, 4560, 135},  {"d1jp9", 5250, 4680, 135},  {"d2jp9", 5250, 4560, 135},
    {"e1jp9", 5400, 4680, 135},  {"e2jp9", 5400, 4560, 135},  {"Shape38", 5555, 4680, 135},
    {"Shape39", 5555, 4560, 135}, {"v1jp10", 6825, 1050, 135}, {"v2jp10", 6825, 945, 135},
    {"v1jp11", 6720, 4680, 135}, {"v2jp11", 6720, 4560, 135},
}};
// clang-format on

// The 34 marks the processor choice drives, in the order of the settings chart.
// clang-format off
inline constexpr std::array<const char*, 34> kDriven = {
    "v1jp6", "v2jp6", "v3jp6", "v1jp7", "v2jp7", "v3jp7", "v1jp8", "v2jp8", "v3jp8",
    "v1jp2", "v2jp2", "v1jp3", "v2jp3", "A1jp9", "A2jp9", "B1jp9", "b2jp9", "c1jp9",
    "c2jp9", "d1jp9", "d2jp9", "e1jp9", "e2jp9", "v1jp10", "v2jp10", "v1jp5", "v2jp5",
    "v3jp5", "v1jp1", "v2jp1", "v3jp1", "v4jp1", "v5jp1", "v6jp1",
};
// clang-format on

// The seven marks that never change, with their colour.
struct FixedMark {
    const char* name;
    QRgb colour;
};
// clang-format off
inline constexpr std::array<FixedMark, 7> kFixed = {{
    {"h1jp4", 0xFF808080}, {"h2jp4", 0xFF808080}, {"h3jp4", 0xFFFFFFFF}, {"v1jp11", 0xFFFFFFFF},
    {"v2jp11", 0xFFFFFFFF}, {"Shape38", 0xFFFFFFFF}, {"Shape39", 0xFFFFFFFF},
}};
// clang-format on

// The jumper chart: settings 1 to 29, one letter per mark of kDriven (C closed, O open); the
// spaces only separate JP6, JP7, JP8, JP2, JP3, JP9 (rows A to E), JP10, JP5 and JP1.
// clang-format off
inline constexpr std::array<const char*, 30> kSettingRows = {
    nullptr, // there is no setting 0
    "OCC CCO OCC OO OO OOCCCCOOCC OO CCO CCCCOO", //  1
    "OCC OCC CCO OO CC OOCCCCOOCC OO CCO CCCCOO", //  2
    "OCC CCO OCC OO CC OOCCCCOOCC OO CCO CCCCOO", //  3
    "OCC OCC OCC OO CC OOCCCCCCCC CC CCO CCCCOO", //  4
    "OCC OCC CCO CC CC OOCCCCOOCC OO CCO CCCCOO", //  5
    "OCC CCO OCC CC CC OOCCCCOOCC OO CCO CCCCOO", //  6
    "OCC OCC OCC OO OO OOCCCCOOCC OO CCO CCCCOO", //  7
    "OCC CCO OCC CC OO OOCCCCOOCC OO CCO CCCCOO", //  8
    "OCC OCC CCO OO OO OOCCCCOOCC OO CCO CCCCOO", //  9
    "CCO OCC OCC OO CC OOCCCCCCCC CC CCO CCCCOO", // 10
    "OCC OCC CCO OO CC OOCCCCCCCC CC CCO CCCCOO", // 11
    "OCC CCO OCC OO CC OOCCCCCCCC CC CCO CCCCOO", // 12
    "OCC CCO OCC CC OO OOCCOOOOOO OO CCO OOCCCC", // 13
    "OCC CCO OCC OO CC OOCCOOOOOO CC CCO OOCCCC", // 14
    "CCO OCC CCO OO CC OOCCCCCCCC CC OCC CCCCOO", // 15
    "CCO OCC CCO OO CC OOCCOOOOOO CC OCC OOCCCC", // 16
    "OCC OCC OCC OO OO OOCCCCCCCC OO CCO CCCCOO", // 17
    "OCC CCO OCC OO OO OOCCCCCCCC OO CCO CCCCOO", // 18
    "OCC OCC CCO OO OO OOCCCCCCCC OO CCO CCCCOO", // 19
    "OCC OCC CCO CC CC OOCCCCCCCC OO CCO CCCCOO", // 20
    "OCC CCO OCC CC CC OOCCCCCCCC OO CCO CCCCOO", // 21
    "OCC CCO OCC CC CC OOCCOOOOOO OO CCO OOCCCC", // 22
    "OCC CCO OCC CC CC OOCCOOOOCC OO CCO OOCCCC", // 23
    "OCC CCO OCC CC OO OOCCOOOOCC OO CCO OOCCCC", // 24
    "OCC CCO OCC OO CC OOCCOOOOCC CC CCO OOCCCC", // 25
    "OCC CCO OCC CC CC OOCCOOOOCC CC CCO OOCCCC", // 26
    "CCO OCC CCO OO CC OOCCOOOOCC CC OCC OOCCCC", // 27
    "OCC CCO OCC OO OO OOCCOOOOOO OO CCO OOCCCC", // 28
    "OCC CCO OCC OO OO OOCCCCOOOO OO CCO OOCCCC", // 29
};
// clang-format on

// The processor list, top to bottom: the jumper setting of each of its 31 entries.
// clang-format off
inline constexpr std::array<int, 31> kEntrySetting = {7,  9,  1,  2,  3,  5,  6,  8,  22, 13, 28,
                                                      4,  10, 11, 12, 15, 14, 16, 25, 26, 27, 17,
                                                      19, 18, 19, 18, 20, 21, 23, 24, 29};
// clang-format on
// The entry chosen when the window opens: " INTEL PENTIUM 133 MHz (3.3v)".
inline constexpr int kFirstEntry = 4;

// The same chart column by column, in its own words: JP6, JP7, JP8 and JP5 take their cap on
// "1-2" or "2-3"; JP2, JP3 and JP10 are "closed" or "open"; JP9 lists its rows (of A to E)
// with both pins closed; JP1 has pins "1 to 4" or "3 to 6" closed.
struct ChartRow {
    int setting;
    const char *jp6, *jp7, *jp8, *jp2, *jp3, *jp9, *jp10, *jp5, *jp1;
};
// clang-format off
inline constexpr std::array<ChartRow, 29> kChart = {{
    { 1, "2-3", "1-2", "2-3", "open",   "open",   "B, C, E",    "open",   "1-2", "1 to 4"},
    { 2, "2-3", "2-3", "1-2", "open",   "closed", "B, C, E",    "open",   "1-2", "1 to 4"},
    { 3, "2-3", "1-2", "2-3", "open",   "closed", "B, C, E",    "open",   "1-2", "1 to 4"},
    { 4, "2-3", "2-3", "2-3", "open",   "closed", "B, C, D, E", "closed", "1-2", "1 to 4"},
    { 5, "2-3", "2-3", "1-2", "closed", "closed", "B, C, E",    "open",   "1-2", "1 to 4"},
    { 6, "2-3", "1-2", "2-3", "closed", "closed", "B, C, E",    "open",   "1-2", "1 to 4"},
    { 7, "2-3", "2-3", "2-3", "open",   "open",   "B, C, E",    "open",   "1-2", "1 to 4"},
    { 8, "2-3", "1-2", "2-3", "closed", "open",   "B, C, E",    "open",   "1-2", "1 to 4"},
    { 9, "2-3", "2-3", "1-2", "open",   "open",   "B, C, E",    "open",   "1-2", "1 to 4"},
    {10, "1-2", "2-3", "2-3", "open",   "closed", "B, C, D, E", "closed", "1-2", "1 to 4"},
    {11, "2-3", "2-3", "1-2", "open",   "closed", "B, C, D, E", "closed", "1-2", "1 to 4"},
    {12, "2-3", "1-2", "2-3", "open",   "closed", "B, C, D, E", "closed", "1-2", "1 to 4"},
    {13, "2-3", "1-2", "2-3", "closed", "open",   "B",          "open",   "1-2", "3 to 6"},
    {14, "2-3", "1-2", "2-3", "open",   "closed", "B",          "closed", "1-2", "3 to 6"},
    {15, "1-2", "2-3", "1-2", "open",   "closed", "B, C, D, E", "closed", "2-3", "1 to 4"},
    {16, "1-2", "2-3", "1-2", "open",   "closed", "B",          "closed", "2-3", "3 to 6"},
    {17, "2-3", "2-3", "2-3", "open",   "open",   "B, C, D, E", "open",   "1-2", "1 to 4"},
    {18, "2-3", "1-2", "2-3", "open",   "open",   "B, C, D, E", "open",   "1-2", "1 to 4"},
    {19, "2-3", "2-3", "1-2", "open",   "open",   "B, C, D, E", "open",   "1-2", "1 to 4"},
    {20, "2-3", "2-3", "1-2", "closed", "closed", "B, C, D, E", "open",   "1-2", "1 to 4"},
    {21, "2-3", "1-2", "2-3", "closed", "closed", "B, C, D, E", "open",   "1-2", "1 to 4"},
    {22, "2-3", "1-2", "2-3", "closed", "closed", "B",          "open",   "1-2", "3 to 6"},
    {23, "2-3", "1-2", "2-3", "closed", "closed", "B, E",       "open",   "1-2", "3 to 6"},
    {24, "2-3", "1-2", "2-3", "closed", "open",   "B, E",       "open",   "1-2", "3 to 6"},
    {25, "2-3", "1-2", "2-3", "open",   "closed", "B, E",       "closed", "1-2", "3 to 6"},
    {26, "2-3", "1-2", "2-3", "closed", "closed", "B, E",       "closed", "1-2", "3 to 6"},
    {27, "1-2", "2-3", "1-2", "open",   "closed", "B, E",       "closed", "2-3", "3 to 6"},
    {28, "2-3", "1-2", "2-3", "open",   "open",   "B",          "open",   "1-2", "3 to 6"},
    {29, "2-3", "1-2", "2-3", "open",   "open",   "B, C",       "open",   "1-2", "3 to 6"},
}};
// clang-format on

// JP4 and JP11, which no setting moves, in the chart's words: JP4 keeps its cap on pins 1 and 2
// (moved to 2-3 only to clear the CMOS), JP11 has none.
inline constexpr const char* kJp4Words = "1-2";
inline constexpr const char* kJp11Words = "open";

inline QString settingRow(int setting)
{
    return QString::fromLatin1(kSettingRows.at(std::size_t(setting)));
}

/// The mark called `name`; a name the chart does not have is a mistake in the test itself.
inline const Mark& mark(const QString& name)
{
    for (const Mark& m : kMarks)
        if (name == QLatin1String(m.name))
            return m;
    qFatal("no pin mark %s on the board's chart", qPrintable(name));
}

/// Centre of a mark in pixels of the 96-dpi drawing (15 twips to the pixel).
inline QPointF centre(const Mark& m)
{
    return {(m.left + m.size / 2.0) / 15.0, (m.top + m.size / 2.0) / 15.0};
}

inline QPointF centre(const char* name)
{
    return centre(mark(QString::fromLatin1(name)));
}

/// A settings row as "OCC CCO ..." (spaces ignored) turned into the colour of each driven mark.
inline QRgb pinColour(const QString& row, int index)
{
    const QString letters = QString(row).remove(QLatin1Char(' '));
    return letters.at(index) == QLatin1Char('C') ? 0xFF808080 : 0xFFFFFFFF;
}

// Settings written out whole, as a reader would type them from the chart: the name as the
// list shows it, without the spaces at its ends, then one line for each of the eleven jumpers.
struct WrittenOut {
    int entry; // in the processor list, from 0
    const char* words;
};
// clang-format off
inline constexpr std::array<WrittenOut, 6> kWrittenOut = {{
    {4, // the one the window opens with
      "INTEL PENTIUM 133 MHz (3.3v)\n"
      "JP1   pins 1 to 4 closed\n"
      "JP2   open\n"
      "JP3   closed\n"
      "JP4   1-2\n"
      "JP5   1-2\n"
      "JP6   2-3\n"
      "JP7   1-2\n"
      "JP8   2-3\n"
      "JP9   rows B, C, E closed\n"
      "JP10  open\n"
      "JP11  open\n"},
    {9, // MMX 200: JP9 row B alone, JP1 3 to 6
      "INTEL MMX 200 MHz (2.8/3.3v)\n"
      "JP1   pins 3 to 6 closed\n"
      "JP2   closed\n"
      "JP3   open\n"
      "JP4   1-2\n"
      "JP5   1-2\n"
      "JP6   2-3\n"
      "JP7   1-2\n"
      "JP8   2-3\n"
      "JP9   row B closed\n"
      "JP10  open\n"
      "JP11  open\n"},
    {11, // Cyrix 120+: JP10 closed, four JP9 rows; doubled spaces inside the name kept
      "CYRIX 6x86  120+  100 MHz 3.52V\n"
      "JP1   pins 1 to 4 closed\n"
      "JP2   open\n"
      "JP3   closed\n"
      "JP4   1-2\n"
      "JP5   1-2\n"
      "JP6   2-3\n"
      "JP7   2-3\n"
      "JP8   2-3\n"
      "JP9   rows B, C, D, E closed\n"
      "JP10  closed\n"
      "JP11  open\n"},
    {17, // 6x86L 200+
      "CYRIX 6x86L 200+ 150 MHz Dual Voltages (2.8/3.3V)\n"
      "JP1   pins 3 to 6 closed\n"
      "JP2   open\n"
      "JP3   closed\n"
      "JP4   1-2\n"
      "JP5   2-3\n"
      "JP6   1-2\n"
      "JP7   2-3\n"
      "JP8   1-2\n"
      "JP9   row B closed\n"
      "JP10  closed\n"
      "JP11  open\n"},
    {20, // 6x86 MX PR200 75MHz: JP5 2-3
      "CYRIX 6x86 MX PR200 75MHz, 2.0 ratio (2.9/3.3V)\n"
      "JP1   pins 3 to 6 closed\n"
      "JP2   open\n"
      "JP3   closed\n"
      "JP4   1-2\n"
      "JP5   2-3\n"
      "JP6   1-2\n"
      "JP7   2-3\n"
      "JP8   1-2\n"
      "JP9   rows B, E closed\n"
      "JP10  closed\n"
      "JP11  open\n"},
    {30, // the list's last
      "AMD K6 MMX PR233   233MHz ( 3.2v)\n"
      "JP1   pins 3 to 6 closed\n"
      "JP2   open\n"
      "JP3   open\n"
      "JP4   1-2\n"
      "JP5   1-2\n"
      "JP6   2-3\n"
      "JP7   1-2\n"
      "JP8   2-3\n"
      "JP9   rows B, C closed\n"
      "JP10  open\n"
      "JP11  open\n"},
}};
// clang-format on

/// The setting of `entry` as kWrittenOut writes it; empty for an entry it does not hold.
inline QString writtenOut(int entry)
{
    for (const WrittenOut& w : kWrittenOut)
        if (w.entry == entry)
            return QString::fromLatin1(w.words);
    return {};
}

/// A caption of the board's chart: its box in twips.
struct Caption {
    int left, top, width, height;
};
/// The red "JP4" caption (Label7), whose help tells how to clear the CMOS.
inline constexpr Caption kJp4Caption{500, 3450, 330, 225};

/// Centre of a caption in pixels of the 96-dpi drawing (15 twips to the pixel).
inline QPointF captionCentre(const Caption& c)
{
    return {(c.left + c.width / 2.0) / 15.0, (c.top + c.height / 2.0) / 15.0};
}

/// The words of the program's own on the board, which it shows in the user's language: each
/// label's top-left corner, and the right edge (twips) that its caption must stay clear of.
struct ProgramWord {
    const char* element;
    const char* english;
    int left, top;
    int clearOf;       ///< the legend box's right edge (as drawn), or the list's left edge
    const char* state; ///< the jumper's state it names, as the program words it elsewhere
};
inline constexpr std::array<ProgramWord, 3> kProgramWords = {{
    {"Label33", "CLOSE", 840, 6120, 0, "closed"},    // within the legend's box
    {"Label37", "OPEN", 840, 6480, 0, "open"},       // within the legend's box
    {"Label24", "CPU Type", 90, 210, 1050, nullptr}, // left of the list, cbocpu
}};
/// The legend's box (Shape40), and the title line's left edge (Label43), which lies under the
/// maker's line of the background picture: the legend may grow to the right up to there.
inline constexpr Caption kLegendBox{120, 5895, 1335, 960};
inline constexpr int kTitleLineLeft = 2055;

} // namespace boardpoints
