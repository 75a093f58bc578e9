#pragma once

// A board as its owner finds it: where the caps sit on each of the eleven jumpers, in any
// place a cap can sit (not only the places the chart uses), the one set of words for them,
// what a click on a pin does to a cap, and which processors a board set that way is for.
//
// The words here are the only words for jumpers in the program: `--show`, the clipboard, the
// screen reader and `--identify` all take them from `CapsInWords` and `ReadingInWords`.

#include "jumpers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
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

/// A place one cap can sit on: the two pins it joins, named as in `PinMark::pin`.
struct CapPlace {
    std::string_view first;
    std::string_view second;
};

namespace detail {
inline constexpr std::array<CapPlace, 2> kThreePinPlaces = {{{"1", "2"}, {"2", "3"}}};
inline constexpr std::array<CapPlace, 1> kTwoPinPlaces = {{{"1", "2"}}};
inline constexpr std::array<CapPlace, 5> kRowPlaces = {
    {{"A1", "A2"}, {"B1", "B2"}, {"C1", "C2"}, {"D1", "D2"}, {"E1", "E2"}}};
inline constexpr std::array<CapPlace, 3> kPairPlaces = {{{"1", "2"}, {"3", "4"}, {"5", "6"}}};
} // namespace detail

/// The places a cap can sit on jumper `j`, place 0 first:
/// - three-pin: place 0 = pins 1-2, place 1 = pins 2-3;
/// - two-pin: place 0 = pins 1-2;
/// - JP9: places 0 to 4 = rows A to E (row F takes no cap on this board);
/// - JP1: places 0, 1, 2 = pins 1-2, 3-4, 5-6.
[[nodiscard]] constexpr std::span<const CapPlace> CapPlaces(Jumper j)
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

/// Whether a real jumper can have these caps: only its own places, and no two caps on one pin
/// (a three-pin jumper's 1-2 and 2-3 share pin 2).
[[nodiscard]] constexpr bool IsPossible(Jumper j, Caps c)
{
    const std::span<const CapPlace> places = CapPlaces(j);
    if (c.places >> places.size() != 0)
        return false;
    return !(KindOf(j) == JumperKind::ThreePin && c.places == 0b11);
}

/// Every state jumper `j` can be in, bare first, then in order of `Caps::places`: 3 for a
/// three-pin jumper, 2 for a two-pin one, 32 for JP9, 8 for JP1.
[[nodiscard]] std::vector<Caps> AllCaps(Jumper j);

/// The caps JP4 and JP11 always have on this board (JP4 on 1-2, JP11 bare); bare for others.
[[nodiscard]] constexpr Caps FixedCaps(Jumper j)
{
    return j == Jumper::JP4 ? kOn12 : kBare;
}

/// Whether pin `pin` of jumper `j` lies under one of the caps `c`.
[[nodiscard]] constexpr bool Covers(Jumper j, Caps c, std::string_view pin)
{
    const std::span<const CapPlace> places = CapPlaces(j);
    for (std::size_t i = 0; i < places.size(); ++i)
        if (c.has(i) && (places[i].first == pin || places[i].second == pin))
            return true;
    return false;
}

/// A board as read: each jumper's caps, or nothing where that jumper was not read (a partial
/// reading from the command line). Indexed by jumper.
struct BoardReading {
    std::array<std::optional<Caps>, kJumperCount> caps{};

    [[nodiscard]] constexpr std::optional<Caps>& operator[](Jumper j)
    {
        return caps[static_cast<std::size_t>(j)];
    }
    [[nodiscard]] constexpr const std::optional<Caps>& operator[](Jumper j) const
    {
        return caps[static_cast<std::size_t>(j)];
    }
    friend constexpr bool operator==(const BoardReading&, const BoardReading&) = default;
};

/// The pin state of every one of the 41 marks, in the order of `AllPinMarks` (the 34 driven
/// pins of `PinOrder`, then JP4, JP11 and JP9 row F).
using MarkStates = std::array<PinState, AllPinMarks.size()>;

namespace detail {

constexpr std::optional<Jumper> jumperOfMark(const PinMark& m)
{
    return JumperNamed(m.jumper);
}

// The caps whose pins are exactly the closed ones; empty when no caps leave pins that way
// (half a cap, all three pins of a three-pin jumper).
template <typename IsClosed> constexpr std::optional<Caps> capsOfPins(Jumper j, IsClosed isClosed)
{
    for (unsigned v = 0; v < (1U << CapPlaces(j).size()); ++v) {
        const Caps c{static_cast<std::uint8_t>(v)};
        if (!IsPossible(j, c))
            continue;
        bool same = true;
        for (const PinMark& m : AllPinMarks)
            if (m.jumper == JumperName(j) && Covers(j, c, m.pin) != isClosed(m))
                same = false;
        if (same)
            return c;
    }
    return std::nullopt;
}

} // namespace detail

/// The 34 driven pins of a reading, for the window to draw: a pin is closed when one of its
/// jumper's caps covers it; a jumper not read is drawn bare.
[[nodiscard]] constexpr PinStates PinsOf(const BoardReading& r)
{
    PinStates pins{};
    for (std::size_t i = 0; i < kPinCount; ++i) {
        const Jumper j = *detail::jumperOfMark(PinOrder[i]);
        pins[i] = r[j] && Covers(j, *r[j], PinOrder[i].pin) ? PinState::Closed : PinState::Open;
    }
    return pins;
}

/// All 41 marks of a reading, fixed jumpers included (a jumper not read is drawn bare; JP9
/// row F is always bare).
[[nodiscard]] constexpr MarkStates MarksOf(const BoardReading& r)
{
    MarkStates marks{};
    for (std::size_t i = 0; i < AllPinMarks.size(); ++i) {
        const Jumper j = *detail::jumperOfMark(AllPinMarks[i]);
        marks[i] = r[j] && Covers(j, *r[j], AllPinMarks[i].pin) ? PinState::Closed : PinState::Open;
    }
    return marks;
}

/// The reading of the 34 driven pins, with JP4 and JP11 at their fixed caps. A driven jumper
/// whose pins no caps can leave that way (half a cap) is not read.
[[nodiscard]] constexpr BoardReading ReadingOfPins(const PinStates& pins)
{
    BoardReading r;
    for (Jumper j : AllJumpers) {
        if (IsFixed(j)) {
            r[j] = FixedCaps(j);
            continue;
        }
        r[j] = detail::capsOfPins(j, [&](const PinMark& m) {
            for (std::size_t i = 0; i < kPinCount; ++i)
                if (PinOrder[i].name == m.name)
                    return pins[i] == PinState::Closed;
            return false;
        });
    }
    return r;
}

/// The reading of all 41 marks, as the drawing shows them (what the screen reader reads).
[[nodiscard]] constexpr BoardReading ReadingOfMarks(const MarkStates& marks)
{
    BoardReading r;
    for (Jumper j : AllJumpers)
        r[j] = detail::capsOfPins(j, [&](const PinMark& m) {
            for (std::size_t i = 0; i < AllPinMarks.size(); ++i)
                if (AllPinMarks[i].name == m.name)
                    return marks[i] == PinState::Closed;
            return false;
        });
    return r;
}

/// The board as the chart sets it for setting 1 to 29: every jumper read, JP4 and JP11 at
/// their fixed caps. Empty for a number without a row.
[[nodiscard]] constexpr std::optional<BoardReading> ReadingOfSetting(int setting)
{
    const std::optional<PinStates> pins = GetPinStates(setting);
    if (!pins)
        return std::nullopt;
    return ReadingOfPins(*pins);
}

/// The board as the chart sets it for entry `index` (from 0) of the processor list.
[[nodiscard]] BoardReading ReadingOfEntry(std::size_t index);

/// What the hand does: the caps of jumper `j` after a click on its pin `pin` ("2", "C1").
/// - A click on a pin under a cap takes that cap off.
/// - A click on a bare pin puts a cap on the place that holds it, and takes off any cap the new
///   one would overlap: a three-pin jumper's cap moves from 1-2 to 2-3 by a click on pin 3 and
///   back by a click on pin 1; on a bare three-pin jumper pin 2 puts the cap on 1-2.
/// - JP9: a click on either pin of a row caps or bares that row; row F takes no cap (no
///   change). JP1: a click on either pin of a pair caps or bares that pair. Two-pin: toggles.
/// Every state of `AllCaps` is reached by clicks alone. A pin the jumper does not have leaves
/// it as it is.
[[nodiscard]] constexpr Caps CapsAfterClick(Jumper j, Caps now, std::string_view pin)
{
    const std::span<const CapPlace> places = CapPlaces(j);
    // Under a cap: take it off.
    for (std::size_t i = 0; i < places.size(); ++i)
        if (now.has(i) && (places[i].first == pin || places[i].second == pin))
            return Caps{static_cast<std::uint8_t>(now.places & ~(1U << i))};
    // Bare: the first place holding the pin takes a cap; an overlapping cap comes off.
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (places[i].first != pin && places[i].second != pin)
            continue;
        std::uint8_t next = static_cast<std::uint8_t>(now.places | (1U << i));
        for (std::size_t k = 0; k < places.size(); ++k)
            if (k != i
                && (places[k].first == places[i].first || places[k].first == places[i].second
                    || places[k].second == places[i].first || places[k].second == places[i].second))
                next = static_cast<std::uint8_t>(next & ~(1U << k));
        return Caps{next};
    }
    return now;
}

/// A click on the pin mark called `markName` ("v3jp7", "c1jp9", "Shape38"): the reading with
/// that jumper's caps as `CapsAfterClick` leaves them (a jumper not read counts as bare). A
/// name that is no pin mark leaves the reading as it is.
[[nodiscard]] BoardReading ClickMark(const BoardReading& r, std::string_view markName);

// ---- Words -------------------------------------------------------------------------------

/// The words and phrase patterns the jumpers are put into, in one language. The defaults are
/// the chart's English; the window and the command line fill one from their translations.
/// Patterns take `%1`, `%2`... for the parts put in (`FillPattern`).
struct Vocabulary {
    std::string open{"open"};                 ///< any jumper with no cap
    std::string closed{"closed"};             ///< a two-pin jumper capped
    std::string rowClosed{"row %1 closed"};   ///< JP9, one row capped: %1 its letter
    std::string rowsClosed{"rows %1 closed"}; ///< JP9, rows capped: %1 their letters
    std::string pinsClosed{"pins %1 closed"}; ///< JP1: %1 its runs of capped pairs
    std::string pinRun{"%1 to %2"};           ///< JP1, neighbouring pairs capped: pins %1 to %2
    std::string listSeparator{", "};          ///< between rows and between runs of pins
    std::string notRead{"not read"};          ///< a jumper not read
    /// A jumper that differs: %1 the jumper, %2 its caps on the board, %3 the entry's, %4 the
    /// processor.
    std::string difference{"%1: %2 on this board, %3 for %4"};
    /// A fixed jumper that differs: %1 the jumper, %2 its caps on the board, %3 its fixed caps.
    std::string fixedDifference{"%1: %2 on this board, %3 for every processor"};
    /// What `CapsFromWords` takes, for an error message, by the jumper's kind.
    std::string expectedThreePin{"1-2, 2-3 or open"};
    std::string expectedTwoPin{"closed or open"};
    std::string expectedRows{"the rows of A to E that are closed (\"rows B, C closed\"), or open"};
    std::string expectedPairs{"pins 1 to 4 closed, pins 3 to 6 closed, other pins of 1-2, 3-4 and "
                              "5-6 closed, or open"};
};

/// The chart's own English words: what every function here uses unless given others.
[[nodiscard]] const Vocabulary& EnglishWords();

/// `pattern` with `%1`, `%2`... replaced by `parts` in one pass (a part's own "%2" stays).
[[nodiscard]] std::string FillPattern(std::string_view pattern,
                                      std::initializer_list<std::string_view> parts);

/// The caps of one jumper in the chart's words:
/// - three-pin: "1-2", "2-3", "open";
/// - two-pin: "closed", "open";
/// - JP9: "row B closed", "rows B, C, E closed", "open";
/// - JP1: "pins 1 to 4 closed", "pins 3 to 6 closed", "pins 1-2 closed", "pins 1-2, 5-6 closed",
///   "pins 1 to 6 closed", "open".
/// Caps `IsPossible` does not allow come out as "?".
[[nodiscard]] std::string CapsInWords(Jumper j, Caps c, const Vocabulary& v = EnglishWords());

/// The same for a jumper that may not have been read: "not read" then.
[[nodiscard]] std::string CapsInWords(Jumper j, const std::optional<Caps>& c,
                                      const Vocabulary& v = EnglishWords());

/// One line of a setting in words: {JP9, "rows B, C, E closed"}.
struct JumperInWords {
    Jumper jumper;
    std::string words;
};

/// The jumpers read, JP1 to JP11, each in its words (jumpers not read are left out).
[[nodiscard]] std::vector<JumperInWords> ReadingInWords(const BoardReading& r,
                                                        const Vocabulary& v = EnglishWords());

/// The lines `--show` and the clipboard print for a reading: "JP1   pins 1 to 4 closed\n",
/// the jumper's name padded to one column, one line per jumper read.
[[nodiscard]] std::string ReadingAsLines(const BoardReading& r,
                                         const Vocabulary& v = EnglishWords());

/// The caps that words typed by a person name for jumper `j`: the words `CapsInWords` writes,
/// in any case and spacing, with the usual variations ("pins 2-3", "2 - 3 closed",
/// "rows B, C and E closed", "B C E", "pins 1-4 closed", "off", "on"). Empty when they name
/// no state of that jumper. Words in another vocabulary `v` are taken too, as `CapsInWords`
/// writes them in it (in any case, spacing and punctuation), and the English ones still.
[[nodiscard]] std::optional<Caps> CapsFromWords(Jumper j, std::string_view words,
                                                const Vocabulary& v = EnglishWords());

/// What `CapsFromWords` takes for jumper `j`, for an error message: "1-2, 2-3 or open".
[[nodiscard]] std::string_view ExpectedWords(Jumper j, const Vocabulary& v = EnglishWords());

/// One line of a reading typed by a person: "JP6 2-3", "jp9: rows b, c closed", "JP 9 B C".
struct ReadLine {
    enum class Outcome : std::uint8_t {
        Setting,   ///< `jumper` and `caps` read
        Blank,     ///< nothing but spaces
        Processor, ///< a processor's name as `--show` prints it: nothing to read
        NoJumper,  ///< does not start with a jumper's name JP1 to JP11
        BadWords,  ///< a jumper, but words that name none of its states (`ExpectedWords`)
    };
    Outcome outcome;
    Jumper jumper{};
    Caps caps{};
};
/// The words are read as `CapsFromWords` reads them in `v`.
[[nodiscard]] ReadLine ReadJumperLine(std::string_view line, const Vocabulary& v = EnglishWords());

// ---- Identification ---------------------------------------------------------------------

/// A jumper whose caps differ from an entry's: as read on the board, and as the entry wants.
struct Difference {
    Jumper jumper;
    Caps onBoard;
    Caps forEntry;
};

/// One catalogue entry and the jumpers read that differ from its setting.
struct Candidate {
    std::size_t entry; ///< list index, from 0
    std::vector<Difference> differences;
};

struct Identification {
    /// Every entry whose setting has exactly the caps read (only the jumpers read count; JP4
    /// and JP11 never do). Both entries of settings 18 and 19 come together.
    std::vector<std::size_t> matches;
    /// When nothing matches: every entry at the smallest number of differing jumpers, in list
    /// order, with its differences in jumper order. Empty when something matches.
    std::vector<Candidate> nearest;
    /// JP4 or JP11 read with other caps than they always have (JP4 on 2-3 clears the CMOS).
    /// Reported apart: no processor setting moves them, so they never decide a match.
    std::vector<Difference> fixedDifferences;
};

/// The processors a board read this way is set for. With no driven jumper read, every entry
/// matches.
[[nodiscard]] Identification Identify(const BoardReading& r);

/// "JP3: closed on this board, open for INTEL PENTIUM 100 MHz (3.3v)" (the processor's name
/// as `ProcessorName` gives it).
[[nodiscard]] std::string DifferenceInWords(const Difference& d, std::size_t entry,
                                            const Vocabulary& v = EnglishWords());

/// A fixed jumper's difference: "JP4: 2-3 on this board, 1-2 for every processor".
[[nodiscard]] std::string FixedDifferenceInWords(const Difference& d,
                                                 const Vocabulary& v = EnglishWords());

} // namespace orvex
