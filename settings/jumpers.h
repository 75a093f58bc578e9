#pragma once

// The board's eleven jumpers, their pins and the places a cap can sit on, and which pins carry
// a cap for every setting the processors need.
//
// A jumper's pins are bits of a small set (pin 1 is bit 0; JP9's A1, A2, B1 ... F2 are bits 0
// to 11), a place for a cap is the set of the two pins it joins, and a jumper's caps are the
// set of its places that hold one.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// The eleven jumpers of the board, JP1 to JP11; the value is the jumper's number less one.
enum class Jumper : std::uint8_t { JP1, JP2, JP3, JP4, JP5, JP6, JP7, JP8, JP9, JP10, JP11 };

inline constexpr std::size_t kJumperCount = 11;

/// All eleven, JP1 first: the order in which the words list them.
inline constexpr std::array<Jumper, kJumperCount> AllJumpers = {
    Jumper::JP1, Jumper::JP2, Jumper::JP3, Jumper::JP4,  Jumper::JP5, Jumper::JP6,
    Jumper::JP7, Jumper::JP8, Jumper::JP9, Jumper::JP10, Jumper::JP11};

/// "JP1" to "JP11".
[[nodiscard]] constexpr std::string_view JumperName(Jumper j)
{
    constexpr std::array<std::string_view, kJumperCount> names = {
        "JP1", "JP2", "JP3", "JP4", "JP5", "JP6", "JP7", "JP8", "JP9", "JP10", "JP11"};
    return names[static_cast<std::size_t>(j)];
}

/// The jumper called `name` exactly as `JumperName` writes it ("JP7"); empty for any other.
[[nodiscard]] constexpr std::optional<Jumper> JumperNamed(std::string_view name)
{
    for (Jumper j : AllJumpers)
        if (JumperName(j) == name)
            return j;
    return std::nullopt;
}

/// The jumper numbered `number` (1 to 11); empty for any other number.
[[nodiscard]] constexpr std::optional<Jumper> JumperNumbered(int number)
{
    if (number < 1 || number > static_cast<int>(kJumperCount))
        return std::nullopt;
    return static_cast<Jumper>(number - 1);
}

/// How a jumper takes its caps.
enum class JumperKind : std::uint8_t {
    ThreePin, ///< JP4 to JP8: pins 1, 2, 3; one cap, on 1-2 or on 2-3
    TwoPin,   ///< JP2, JP3, JP10, JP11: pins 1, 2; capped ("closed") or bare ("open")
    Rows,     ///< JP9: rows A to E of two pins, each row capped or bare (row F is always bare)
    Pairs,    ///< JP1: three pairs side by side, pins 1-2, 3-4 and 5-6, each capped or bare
};

[[nodiscard]] constexpr JumperKind KindOf(Jumper j)
{
    switch (j) {
    case Jumper::JP1:
        return JumperKind::Pairs;
    case Jumper::JP9:
        return JumperKind::Rows;
    case Jumper::JP4:
    case Jumper::JP5:
    case Jumper::JP6:
    case Jumper::JP7:
    case Jumper::JP8:
        return JumperKind::ThreePin;
    default:
        return JumperKind::TwoPin;
    }
}

/// JP4 and JP11: no processor setting moves their caps (JP4 stays on 1-2, JP11 stays open).
[[nodiscard]] constexpr bool IsFixed(Jumper j)
{
    return j == Jumper::JP4 || j == Jumper::JP11;
}

/// Pins of one jumper: bit i is its pin i + 1, or on JP9 row i / 2, pin i % 2 + 1.
using PinSet = std::uint16_t;

/// How many pins jumper `j` has: 3, 2, 12 (JP9's rows A to F) or 6.
[[nodiscard]] constexpr std::size_t PinCount(Jumper j)
{
    constexpr std::array<std::size_t, 4> counts = {3, 2, 12, 6};
    return counts[static_cast<std::size_t>(KindOf(j))];
}

/// The places a cap can sit on jumper `j`, each the pins it joins, place 0 first:
/// - three-pin: pins 1-2, pins 2-3;
/// - two-pin: pins 1-2;
/// - JP9: rows A to E (row F takes no cap on this board);
/// - JP1: pins 1-2, 3-4, 5-6.
[[nodiscard]] constexpr std::span<const PinSet> CapPlaces(Jumper j);

namespace detail {
inline constexpr std::array<PinSet, 2> kThreePinPlaces = {0b011, 0b110};
inline constexpr std::array<PinSet, 1> kTwoPinPlaces = {0b11};
inline constexpr std::array<PinSet, 5> kRowPlaces = {0b11, 0b11 << 2, 0b11 << 4, 0b11 << 6,
                                                     0b11 << 8};
inline constexpr std::array<PinSet, 3> kPairPlaces = {0b11, 0b11 << 2, 0b11 << 4};
} // namespace detail

constexpr std::span<const PinSet> CapPlaces(Jumper j)
{
    switch (KindOf(j)) {
    case JumperKind::ThreePin:
        return detail::kThreePinPlaces;
    case JumperKind::TwoPin:
        return detail::kTwoPinPlaces;
    case JumperKind::Rows:
        return detail::kRowPlaces;
    case JumperKind::Pairs:
        return detail::kPairPlaces;
    }
    return {};
}

/// Where the caps sit on one jumper: bit i set when place i of `CapPlaces` holds a cap.
/// Zero is a bare jumper.
struct Caps {
    std::uint8_t places = 0;

    [[nodiscard]] constexpr bool has(std::size_t place) const { return (places >> place) & 1U; }
    friend constexpr bool operator==(Caps, Caps) = default;
};

/// Named caps for the common cases.
inline constexpr Caps kBare{0};
inline constexpr Caps kOn12{0b01};      ///< three-pin: cap on 1-2
inline constexpr Caps kOn23{0b10};      ///< three-pin: cap on 2-3
inline constexpr Caps kClosed{0b1};     ///< two-pin: capped
inline constexpr Caps kPins1To4{0b011}; ///< JP1: pins 1 to 4 closed
inline constexpr Caps kPins3To6{0b110}; ///< JP1: pins 3 to 6 closed

/// The pins under the caps `c` of jumper `j`.
[[nodiscard]] constexpr PinSet CoveredPins(Jumper j, Caps c)
{
    const std::span<const PinSet> places = CapPlaces(j);
    PinSet pins = 0;
    for (std::size_t i = 0; i < places.size(); ++i)
        if (c.has(i))
            pins |= places[i];
    return pins;
}

/// Whether a real jumper can have these caps: only its own places, and no two caps on one pin
/// (a three-pin jumper's 1-2 and 2-3 share pin 2).
[[nodiscard]] constexpr bool IsPossible(Jumper j, Caps c)
{
    const std::span<const PinSet> places = CapPlaces(j);
    if (c.places >> places.size() != 0)
        return false;
    int pins = 0;
    for (std::size_t i = 0; i < places.size(); ++i)
        if (c.has(i))
            pins += std::popcount(places[i]);
    return pins == std::popcount(CoveredPins(j, c));
}

/// The caps that cover exactly the pins `pins`; empty when no caps leave pins that way (half a
/// cap, all three pins of a three-pin jumper).
[[nodiscard]] constexpr std::optional<Caps> CapsCovering(Jumper j, PinSet pins)
{
    // Every place wholly among the pins holds a cap: on this board's jumpers no other caps
    // could cover them exactly when these cannot.
    const std::span<const PinSet> places = CapPlaces(j);
    unsigned capped = 0;
    for (std::size_t i = 0; i < places.size(); ++i)
        if ((places[i] & pins) == places[i])
            capped |= 1U << i;
    const Caps c{static_cast<std::uint8_t>(capped)};
    if (!IsPossible(j, c) || CoveredPins(j, c) != pins)
        return std::nullopt;
    return c;
}

/// Every state jumper `j` can be in, bare first, then in order of `Caps::places`: 3 for a
/// three-pin jumper, 2 for a two-pin one, 32 for JP9, 8 for JP1.
[[nodiscard]] std::vector<Caps> AllCaps(Jumper j);

/// The caps JP4 and JP11 always have on this board (JP4 on 1-2, JP11 bare); bare for others.
[[nodiscard]] constexpr Caps FixedCaps(Jumper j)
{
    return j == Jumper::JP4 ? kOn12 : kBare;
}

/// What the hand does: the caps of jumper `j` after a click on its pin `pin` (a bit of `PinSet`).
/// - A click on a pin under a cap takes that cap off.
/// - A click on a bare pin puts a cap on the first place that holds it, and takes off any cap
///   the new one would overlap: a three-pin jumper's cap moves from 1-2 to 2-3 by a click on
///   pin 3 and back by a click on pin 1; on a bare three-pin jumper pin 2 puts the cap on 1-2.
/// - A pin no cap can sit on (JP9's row F), or one the jumper does not have: no change.
/// Every state of `AllCaps` is reached by clicks alone.
[[nodiscard]] constexpr Caps CapsAfterClick(Jumper j, Caps now, std::size_t pin)
{
    const PinSet clicked = pin < 16 ? static_cast<PinSet>(1U << pin) : 0;
    const std::span<const PinSet> places = CapPlaces(j);
    for (std::size_t i = 0; i < places.size(); ++i)
        if (now.has(i) && (places[i] & clicked))
            return Caps{static_cast<std::uint8_t>(now.places & ~(1U << i))};
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!(places[i] & clicked))
            continue;
        unsigned next = now.places | (1U << i);
        for (std::size_t k = 0; k < places.size(); ++k)
            if (k != i && (places[k] & places[i]))
                next &= ~(1U << k);
        return Caps{static_cast<std::uint8_t>(next)};
    }
    return now;
}

// ---- The pin marks of the drawing ----------------------------------------------------------

enum class PinState : std::uint8_t { Open, Closed };

/// One jumper pin as the board draws it: a square mark that shows whether it takes a cap.
struct PinMark {
    std::string_view name; ///< the mark's name on the drawing (`v2jp7`, `c1jp9`, `Shape38`)
    Jumper jumper;
    std::uint8_t pin; ///< its bit in the jumper's `PinSet`
};

/// The pin's name as the board prints it: "2", or "C1" for a JP9 row.
[[nodiscard]] std::string PinName(const PinMark& m);

inline constexpr std::size_t kPinCount = 34;
inline constexpr int kSettingCount = 29;

/// Fill of a capped pin and of a bare pin, 0xBBGGRR.
inline constexpr std::uint32_t kClosedColour = 0x808080;
inline constexpr std::uint32_t kOpenColour = 0xFFFFFF;

/// The 34 driven pin marks, in the order every settings row lists them and they are written.
// clang-format off
inline constexpr std::array<PinMark, kPinCount> PinOrder = {{
    {"v1jp6", Jumper::JP6, 0},  {"v2jp6", Jumper::JP6, 1},  {"v3jp6", Jumper::JP6, 2},
    {"v1jp7", Jumper::JP7, 0},  {"v2jp7", Jumper::JP7, 1},  {"v3jp7", Jumper::JP7, 2},
    {"v1jp8", Jumper::JP8, 0},  {"v2jp8", Jumper::JP8, 1},  {"v3jp8", Jumper::JP8, 2},
    {"v1jp2", Jumper::JP2, 0},  {"v2jp2", Jumper::JP2, 1},
    {"v1jp3", Jumper::JP3, 0},  {"v2jp3", Jumper::JP3, 1},
    // JP9 rows A to E; the row letters keep the mixed case of the drawing
    {"A1jp9", Jumper::JP9, 0},  {"A2jp9", Jumper::JP9, 1},
    {"B1jp9", Jumper::JP9, 2},  {"b2jp9", Jumper::JP9, 3},
    {"c1jp9", Jumper::JP9, 4},  {"c2jp9", Jumper::JP9, 5},
    {"d1jp9", Jumper::JP9, 6},  {"d2jp9", Jumper::JP9, 7},
    {"e1jp9", Jumper::JP9, 8},  {"e2jp9", Jumper::JP9, 9},
    {"v1jp10", Jumper::JP10, 0}, {"v2jp10", Jumper::JP10, 1},
    {"v1jp5", Jumper::JP5, 0},  {"v2jp5", Jumper::JP5, 1},  {"v3jp5", Jumper::JP5, 2},
    {"v1jp1", Jumper::JP1, 0},  {"v2jp1", Jumper::JP1, 1},  {"v3jp1", Jumper::JP1, 2},
    {"v4jp1", Jumper::JP1, 3},  {"v5jp1", Jumper::JP1, 4},  {"v6jp1", Jumper::JP1, 5},
}};
// clang-format on

/// The 7 pin marks that no setting changes: JP4 (capped on 1-2 for good), JP11 and row F of
/// JP9 (always bare). The drawing gives their fills.
// clang-format off
inline constexpr std::array<PinMark, 7> FixedPins = {{
    {"h1jp4", Jumper::JP4, 0}, {"h2jp4", Jumper::JP4, 1}, {"h3jp4", Jumper::JP4, 2},
    {"v1jp11", Jumper::JP11, 0}, {"v2jp11", Jumper::JP11, 1},
    // JP9 row F: its marks were never given jumper names on the drawing
    {"Shape38", Jumper::JP9, 10}, {"Shape39", Jumper::JP9, 11},
}};
// clang-format on

/// Every pin mark of the board, driven and fixed: the 34 of `PinOrder`, then the 7 fixed ones.
inline constexpr std::array<PinMark, kPinCount + FixedPins.size()> AllPinMarks = [] {
    std::array<PinMark, kPinCount + FixedPins.size()> all{};
    std::size_t i = 0;
    for (const PinMark& p : PinOrder)
        all[i++] = p;
    for (const PinMark& p : FixedPins)
        all[i++] = p;
    return all;
}();

/// The pin mark called `name` on the drawing; null for any other name (where a name comes in).
[[nodiscard]] const PinMark* FindPinMark(std::string_view name);

/// Settings 1 to 29, one letter per pin in pin order (C closed, O open), a space between
/// jumpers: JP6 JP7 JP8 JP2 JP3 JP9(A-E) JP10 JP5 JP1.
// clang-format off
inline constexpr std::array<std::string_view, kSettingCount> SettingRows = {{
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
}};
// clang-format on

using PinStates = std::array<PinState, kPinCount>;

/// The setting number of a list tag: the tag narrowed to 16 bits, divided by 100 toward zero.
/// Empty when the tag does not fit in 16 bits (an overflow the caller must handle).
[[nodiscard]] constexpr std::optional<int> GetSettingNumber(std::int32_t tag)
{
    if (tag < INT16_MIN || tag > INT16_MAX)
        return std::nullopt;
    return static_cast<std::int16_t>(tag) / 100; // C++ division truncates toward zero
}

/// The 34 pin states of a setting, in pin order; empty for a number without a row.
[[nodiscard]] constexpr std::optional<PinStates> GetPinStates(int setting)
{
    if (setting < 1 || setting > kSettingCount)
        return std::nullopt;
    PinStates states{};
    std::size_t pin = 0;
    for (char c : SettingRows[static_cast<std::size_t>(setting - 1)]) {
        if (c == ' ')
            continue;
        states[pin++] = c == 'C' ? PinState::Closed : PinState::Open;
    }
    return states;
}

namespace detail {

// Each row: nine jumpers of the widths of pin order, C or O for each pin, a space between.
constexpr bool rowsHaveShape()
{
    constexpr std::array<std::size_t, 9> widths = {3, 3, 3, 2, 2, 10, 2, 3, 6};
    for (std::string_view row : SettingRows) {
        std::size_t pos = 0;
        for (std::size_t g = 0; g < widths.size(); ++g) {
            if (g > 0 && (pos >= row.size() || row[pos++] != ' '))
                return false;
            for (std::size_t i = 0; i < widths[g]; ++i, ++pos)
                if (pos >= row.size() || (row[pos] != 'C' && row[pos] != 'O'))
                    return false;
        }
        if (pos != row.size())
            return false;
    }
    return true;
}

constexpr bool rowsAreDistinct()
{
    for (std::size_t i = 0; i < SettingRows.size(); ++i)
        for (std::size_t j = i + 1; j < SettingRows.size(); ++j)
            if (SettingRows[i] == SettingRows[j])
                return false;
    return true;
}

// One mark per pin of every jumper, each name once, and every pin one the jumper has.
constexpr bool pinsAreDistinct()
{
    for (std::size_t i = 0; i < AllPinMarks.size(); ++i) {
        if (AllPinMarks[i].pin >= PinCount(AllPinMarks[i].jumper))
            return false;
        for (std::size_t j = i + 1; j < AllPinMarks.size(); ++j)
            if (AllPinMarks[i].name == AllPinMarks[j].name
                || (AllPinMarks[i].jumper == AllPinMarks[j].jumper
                    && AllPinMarks[i].pin == AllPinMarks[j].pin))
                return false;
    }
    std::size_t pins = 0;
    for (Jumper j : AllJumpers)
        pins += PinCount(j);
    return pins == AllPinMarks.size();
}

} // namespace detail

static_assert(detail::rowsHaveShape(), "every settings row holds 34 pins in nine jumpers");
static_assert(detail::rowsAreDistinct(), "no two settings are alike");
static_assert(detail::pinsAreDistinct(), "one mark per pin, each name once");

/// What the jumper display needs from the window: the processor list and the pin marks.
class JumperView
{
public:
    virtual ~JumperView() = default;
    /// Index of the selected processor in the list (`ListIndex`), -1 when none is.
    virtual int selectedIndex() const = 0;
    /// Tag stored with the list entry at `index` (`ItemData`); empty when there is no such entry.
    virtual std::optional<std::int32_t> entryTag(int index) const = 0;
    /// Fill the pin mark called `name` with `bgr` (0xBBGGRR).
    virtual void setPinFill(std::string_view name, std::uint32_t bgr) = 0;
};

enum class ShowResult : std::uint8_t {
    Shown,       ///< all 34 driven pin marks written
    NoRow,       ///< the setting number has no row: nothing written
    NoEntry,     ///< nothing selected: nothing written
    TagOverflow, ///< the tag does not fit in 16 bits: nothing written
};

/// Colours the 34 driven pin marks for the processor selected in the list.
ShowResult ShowJumpers(JumperView& view);

} // namespace orvex
