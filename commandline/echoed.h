#pragma once

// Words from outside the program (an argument, a line read, a variable) as a message repeats
// them: data, shown as typed but on one line and never longer than a screen line.

#include <QString>

#include <string_view>

namespace orvex {

/// `words` on one line, control and format characters shown as escapes (\n, \t, \x1b,
/// \u202e), and at most 60 characters, the rest cut to an ellipsis.
[[nodiscard]] QString echoed(const QString& words);
/// The same for bytes in the locale's encoding (an environment variable).
[[nodiscard]] QString echoed(std::string_view words);

} // namespace orvex
