#pragma once

// A board as its owner finds it: where the caps sit on each of the eleven jumpers, in any
// place a cap can sit (not only the places the chart uses), what a click on a pin does to it,
// and which processors a board set that way is for.

#include "jumpers.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace orvex {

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

// The states of the first N marks of `AllPinMarks`.
template <std::size_t N> constexpr std::array<PinState, N> statesOf(const BoardReading& r)
{
    std::array<PinState, N> states{};
    for (std::size_t i = 0; i < N; ++i) {
        const PinMark& m = AllPinMarks[i];
        const bool capped = r[m.jumper] && (CoveredPins(m.jumper, *r[m.jumper]) >> m.pin) & 1U;
        states[i] = capped ? PinState::Closed : PinState::Open;
    }
    return states;
}

// Each jumper's caps from the first N marks' states: a jumper whose closed pins no caps leave
// (half a cap) is not read.
template <std::size_t N> constexpr BoardReading readingOf(const std::array<PinState, N>& states)
{
    std::array<PinSet, kJumperCount> closed{};
    for (std::size_t i = 0; i < N; ++i)
        if (states[i] == PinState::Closed)
            closed[static_cast<std::size_t>(AllPinMarks[i].jumper)] |=
                static_cast<PinSet>(1U << AllPinMarks[i].pin);
    BoardReading r;
    for (Jumper j : AllJumpers)
        r[j] = CapsCovering(j, closed[static_cast<std::size_t>(j)]);
    return r;
}

} // namespace detail

/// The 34 driven pins of a reading, for the window to draw: a pin is closed when one of its
/// jumper's caps covers it; a jumper not read is drawn bare.
[[nodiscard]] constexpr PinStates PinsOf(const BoardReading& r)
{
    return detail::statesOf<kPinCount>(r);
}

/// All 41 marks of a reading, fixed jumpers included (a jumper not read is drawn bare; JP9
/// row F is always bare).
[[nodiscard]] constexpr MarkStates MarksOf(const BoardReading& r)
{
    return detail::statesOf<AllPinMarks.size()>(r);
}

/// The reading of the 34 driven pins, with JP4 and JP11 at their fixed caps. A driven jumper
/// whose pins no caps can leave that way (half a cap) is not read.
[[nodiscard]] constexpr BoardReading ReadingOfPins(const PinStates& pins)
{
    BoardReading r = detail::readingOf(pins);
    for (Jumper j : AllJumpers)
        if (IsFixed(j))
            r[j] = FixedCaps(j);
    return r;
}

/// The reading of all 41 marks, as the drawing shows them.
[[nodiscard]] constexpr BoardReading ReadingOfMarks(const MarkStates& marks)
{
    return detail::readingOf(marks);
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

/// A click on pin mark `m`: the reading with that jumper's caps as `CapsAfterClick` leaves
/// them (a jumper not read counts as bare). A pin no cap can sit on changes nothing.
[[nodiscard]] constexpr BoardReading ClickMark(const BoardReading& r, const PinMark& m)
{
    const auto everyPlace = static_cast<std::uint8_t>((1U << CapPlaces(m.jumper).size()) - 1);
    if (!((CoveredPins(m.jumper, Caps{everyPlace}) >> m.pin) & 1U))
        return r; // JP9 row F: no cap goes there
    BoardReading next = r;
    next[m.jumper] = CapsAfterClick(m.jumper, r[m.jumper].value_or(kBare), m.pin);
    return next;
}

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

/// One jumper to change on a board read: its caps now (empty where it was not read) and the
/// caps it must have.
struct Move {
    Jumper jumper;
    std::optional<Caps> from;
    Caps to;
    friend bool operator==(const Move&, const Move&) = default;
};

/// What to change so that board `r` is set as the chart sets entry `entry` (from 0): every
/// driven jumper whose caps differ or were not read, and JP4 or JP11 read out of its place,
/// in jumper order. Empty when the board is set for it already.
[[nodiscard]] std::vector<Move> MovesTo(const BoardReading& r, std::size_t entry);

} // namespace orvex
