#pragma once

// The jumper settings in the words of the board's chart ("JP6 2-3, JP9 rows B, C, E closed"),
// as people write them in notes and forum posts, and the choice of a processor by its number
// or by words of its name.

#include "catalogue.h"
#include "jumpers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// One driven jumper and its setting in the chart's words: {"JP9", "rows B, C, E closed"}.
struct JumperInWords {
    std::string_view jumper;
    std::string_view words;
};

/// The nine driven jumpers in the order the words list them.
inline constexpr std::size_t kWordedJumpers = 9;
using SettingWords = std::array<JumperInWords, kWordedJumpers>;

namespace detail {

// Where a pin lies in the pin order; kPinCount for a pin the order does not hold.
constexpr std::size_t pinIndex(std::string_view jumper, std::string_view pin)
{
    for (std::size_t i = 0; i < kPinCount; ++i)
        if (PinOrder[i].jumper == jumper && PinOrder[i].pin == pin)
            return i;
    return kPinCount;
}

// The pins' states as C and O, e.g. "CCO" for pins 1, 2 and 3 of JP6 with a cap on 1-2.
template <std::size_t N>
constexpr std::array<char, N> statesOf(const PinStates& states, std::string_view jumper,
                                       const std::array<std::string_view, N>& pins)
{
    std::array<char, N> letters{};
    for (std::size_t i = 0; i < N; ++i)
        letters[i] = states.at(pinIndex(jumper, pins[i])) == PinState::Closed ? 'C' : 'O';
    return letters;
}

template <std::size_t N>
constexpr bool is(const std::array<char, N>& letters, std::string_view want)
{
    return std::string_view(letters.data(), N) == want;
}

// A three-pin jumper takes its cap on 1-2 or on 2-3.
constexpr std::optional<std::string_view> threePin(const PinStates& s, std::string_view jumper)
{
    const auto pins = statesOf<3>(s, jumper, {"1", "2", "3"});
    if (is(pins, "CCO"))
        return "1-2";
    if (is(pins, "OCC"))
        return "2-3";
    return std::nullopt;
}

// A two-pin jumper is capped (both pins) or bare (neither).
constexpr std::optional<std::string_view> twoPin(const PinStates& s, std::string_view jumper)
{
    const auto pins = statesOf<2>(s, jumper, {"1", "2"});
    if (is(pins, "CC"))
        return "closed";
    if (is(pins, "OO"))
        return "open";
    return std::nullopt;
}

// JP9: row A always bare, row B always capped; rows C, D and E each capped or bare. The phrase
// for each choice of C, D and E, indexed by C = 1, D = 2, E = 4.
inline constexpr std::array<std::string_view, 8> kJp9Phrases = {
    "row B closed",     "rows B, C closed",    "rows B, D closed",    "rows B, C, D closed",
    "rows B, E closed", "rows B, C, E closed", "rows B, D, E closed", "rows B, C, D, E closed",
};

constexpr std::optional<std::string_view> jp9(const PinStates& s)
{
    const auto rows =
        statesOf<10>(s, "JP9", {"A1", "A2", "B1", "B2", "C1", "C2", "D1", "D2", "E1", "E2"});
    if (!is(std::array<char, 2>{rows[0], rows[1]}, "OO")
        || !is(std::array<char, 2>{rows[2], rows[3]}, "CC"))
        return std::nullopt;
    std::size_t capped = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        const char one = rows[4 + 2 * row];
        const char two = rows[5 + 2 * row];
        if (one != two)
            return std::nullopt; // half a cap
        if (one == 'C')
            capped |= std::size_t{1} << row;
    }
    return kJp9Phrases[capped];
}

// JP1: two caps side by side, on pins 1 to 4 or on pins 3 to 6.
constexpr std::optional<std::string_view> jp1(const PinStates& s)
{
    const auto pins = statesOf<6>(s, "JP1", {"1", "2", "3", "4", "5", "6"});
    if (is(pins, "CCCCOO"))
        return "pins 1 to 4 closed";
    if (is(pins, "OOCCCC"))
        return "pins 3 to 6 closed";
    return std::nullopt;
}

} // namespace detail

/// The nine driven jumpers of a setting in the chart's words, JP1 to JP10 (JP4 and JP11 are
/// never set by the processor). Empty when a jumper's pins are in no state the chart words:
/// half a cap, a three-pin jumper bare or capped whole, JP9 row A capped.
[[nodiscard]] constexpr std::optional<SettingWords> DescribePins(const PinStates& s)
{
    const auto jp1 = detail::jp1(s);
    const auto jp2 = detail::twoPin(s, "JP2");
    const auto jp3 = detail::twoPin(s, "JP3");
    const auto jp5 = detail::threePin(s, "JP5");
    const auto jp6 = detail::threePin(s, "JP6");
    const auto jp7 = detail::threePin(s, "JP7");
    const auto jp8 = detail::threePin(s, "JP8");
    const auto jp9 = detail::jp9(s);
    const auto jp10 = detail::twoPin(s, "JP10");
    if (!jp1 || !jp2 || !jp3 || !jp5 || !jp6 || !jp7 || !jp8 || !jp9 || !jp10)
        return std::nullopt;
    return SettingWords{{{"JP1", *jp1},
                         {"JP2", *jp2},
                         {"JP3", *jp3},
                         {"JP5", *jp5},
                         {"JP6", *jp6},
                         {"JP7", *jp7},
                         {"JP8", *jp8},
                         {"JP9", *jp9},
                         {"JP10", *jp10}}};
}

namespace detail {

constexpr bool everySettingHasWords()
{
    for (int setting = 1; setting <= kSettingCount; ++setting)
        if (!DescribePins(*GetPinStates(setting)))
            return false;
    return true;
}

} // namespace detail

static_assert(detail::everySettingHasWords(),
              "every settings row must read as the chart words it: a cap on 1-2 or 2-3, "
              "two-pin jumpers capped or bare, JP9 row A bare and B capped, JP1 1 to 4 or 3 to 6");

/// A processor's name as people write it: the list's text without the spaces at either end
/// (the spaces inside, doubled or not, are kept).
[[nodiscard]] std::string_view ProcessorName(std::string_view listText);

/// The processor and its jumpers in words, one line each, each line ending in a newline:
/// the name, then "JP1   pins 1 to 4 closed" and so on down to JP10. Empty when the tag
/// selects no setting.
[[nodiscard]] std::optional<std::string> SettingInWords(std::string_view listText,
                                                        std::int32_t tag);

/// The same for entry `index` (from 0) of the processor list.
[[nodiscard]] std::string ProcessorInWords(std::size_t index);

/// What a `--show` argument picked out of the processor list.
enum class WhichOutcome : std::uint8_t {
    Found,     ///< exactly one processor
    BadNumber, ///< all digits, but not a number from 1 to 31
    NoMatch,   ///< words that no processor's name holds
    Several,   ///< words that more than one processor's name holds
    Nothing,   ///< no number and no words at all
};

struct WhichResult {
    WhichOutcome outcome;
    std::vector<std::size_t> entries; ///< list indexes (from 0): the one found, or every match
};

/// Picks a processor by its number in the list (1 to 31, all digits), or by words that each
/// appear inside a word of its name, ignoring case ("K6 PR233", "6x86l 200").
[[nodiscard]] WhichResult FindProcessor(std::string_view which);

} // namespace orvex
