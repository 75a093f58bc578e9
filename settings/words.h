#pragma once

// A processor and its jumper settings in the words of the board's chart ("JP6 2-3, JP9 rows
// B, C, E closed", the words of reading.h), as people write them in notes and forum posts,
// and the choice of a processor by its number or by words of its name.

#include "catalogue.h"
#include "jumpers.h"
#include "reading.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// A processor's name as people write it: the list's text without the spaces at either end
/// (the spaces inside, doubled or not, are kept).
[[nodiscard]] std::string_view ProcessorName(std::string_view listText);

/// The processor and its jumpers in words, one line each, each line ending in a newline:
/// the name, then "JP1   pins 1 to 4 closed" and so on down to JP11, the fixed JP4 and JP11
/// too (`ReadingAsLines`). Empty when the tag selects no setting.
[[nodiscard]] std::optional<std::string> SettingInWords(std::string_view listText, std::int32_t tag,
                                                        const Vocabulary& v = EnglishWords());

/// The same for entry `index` (from 0) of the processor list.
[[nodiscard]] std::string ProcessorInWords(std::size_t index, const Vocabulary& v = EnglishWords());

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
