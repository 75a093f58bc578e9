#pragma once

// The program's exit statuses besides 0 (done, or a processor found).

namespace orvex {

/// `--identify`: no processor in the chart is set as the jumpers read.
inline constexpr int kNoMatch = 1;
/// No display to open the window on.
inline constexpr int kNoDisplay = 1;
/// A command line the program cannot follow (unknown option, missing value, no such processor,
/// more than one, a jumper's setting `--identify` cannot read).
inline constexpr int kBadCommandLine = 2;

} // namespace orvex
