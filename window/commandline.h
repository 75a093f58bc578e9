#pragma once

// The program's own command line, answered before any display is needed: --help, --version,
// --list, --show and --identify print and end; a wrong command line, or no display for the
// window, ends with a one-line message.

#include <QString>

#include "translations.h"

#include <optional>

namespace orvex {

/// Exit status of a command line the program cannot follow (unknown option, missing value,
/// no such processor, more than one, a jumper's setting `--identify` cannot read).
inline constexpr int kBadCommandLine = 2;
/// Exit status of `--identify` when no processor in the chart is set as the jumpers read.
inline constexpr int kNoMatch = 1;
/// Exit status when there is no display to open the window on.
inline constexpr int kNoDisplay = 1;

/// Reads the command line. Answers the program's own options on standard output, or says on
/// standard error what is wrong with it, and returns the exit status. Returns nothing when the
/// window is to open: no option of the program's own was given (Qt's options for the window,
/// such as -platform or -style, are left to the application) and there is a display to open
/// it on.
/// What it says is in the language of `translations`, which it installs in an application of its
/// own for that.
[[nodiscard]] std::optional<int> runCommandLine(int argc, char* argv[], Translations& translations);

/// While it lives, a failure of the application to reach its display (which Qt reports with
/// an abort) ends the program instead with one line naming the display that was tried (from
/// the variables it started with, or Qt's -display and -platform in `argv`), and the status
/// `kNoDisplay`; Qt's own messages on the way are held back, and passed on once the display
/// answers. Make it before the application, and end it once the application stands.
class DisplayFailureReport
{
public:
    DisplayFailureReport(int argc, char* argv[], const Translations& translations);
    ~DisplayFailureReport();
    DisplayFailureReport(const DisplayFailureReport&) = delete;
    DisplayFailureReport& operator=(const DisplayFailureReport&) = delete;

    /// The application has its display: messages go where they went before.
    void connected();

private:
    bool m_installed = false;
};

} // namespace orvex
