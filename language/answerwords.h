#pragma once

// The answer to a board read, in words: what `--identify` prints and what Copy puts on the
// clipboard while a board is read, in the user's language.

#include "reading.h"
#include "words.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

/// "5  INTEL PENTIUM 133 MHz (3.3v)": the number `--show` takes, `gap`, and the name.
[[nodiscard]] std::string listLine(std::size_t entry, std::string_view gap = "  ");

/// The answer for board `r` (found as `found`), a line each, each ending in a newline: a
/// warning for JP4 or JP11 out of place, then the processors set that way as `--list` prints
/// them, or a line saying none is and the nearest, each with the jumpers that differ
/// indented beneath; then, for the processor `fitted` (a list entry), the moves.
[[nodiscard]] QString answerInWords(const BoardReading& r, const Identification& found,
                                    std::optional<std::size_t> fitted, const Vocabulary& v);

} // namespace orvex
