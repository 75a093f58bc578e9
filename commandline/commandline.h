#pragma once

// The program's own command line, read once into a request, and answered without a display:
// --help, --version, --list, --show and --identify print and end; a wrong command line, or no
// display for the window, ends with a one-line message.

#include "exitstatus.h"
#include "qtoptions.h"
#include "translations.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orvex {

/// What is wrong with a command line; worded in the user's language when it is answered.
struct Refusal {
    enum class Kind {
        UnknownOption,      ///< `words`: every option nobody knows, as the parser names them
        MissingValue,       ///< `words`: the option, as typed, that ends the command line
        UnexpectedValue,    ///< `words`: the switch, as typed, that was given a value
        UnexpectedArgument, ///< `words`: the first argument that belongs to no option
        CommandsTogether,   ///< more than one of --list, --show and --identify
        FitAlone,           ///< --fit without --identify
        FitTwice,           ///< `count`: how many times --fit was given
        ShowTwice,          ///< `count`: how many times --show was given
    };
    Kind kind;
    QStringList words;
    int count = 0;
};

/// A command line, read: which command, its arguments, and Qt's options for the window.
struct Request {
    enum class Command { Window, Help, HelpAll, Version, List, Show, Identify };
    Command command = Command::Window;
    QString which;              ///< --show's processor
    QStringList jumpers;        ///< --identify's arguments
    std::optional<QString> fit; ///< --identify --fit's processor
    std::optional<Refusal> refusal;
    SplitArguments arguments; ///< the program's own and Qt's

    /// Only the window is asked for, and there is a display to open it on.
    [[nodiscard]] bool opensWindow() const;
};

/// Reads `arguments` (the program's name first). Needs no application.
[[nodiscard]] Request readCommandLine(const QStringList& arguments);

/// Answers a request that does not open the window, in the language of the application's
/// installed translation, on standard output or (what is wrong) standard error; returns the
/// exit status. `translations` words the displays named where there is none.
[[nodiscard]] int answerCommandLine(const Request& request, const Translations& translations);

} // namespace orvex
