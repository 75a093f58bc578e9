#pragma once

// Qt's own options for the window (-platform, -display, -style...), read from the command line
// once and as Qt reads them, so that the program and Qt never disagree on which display or
// platform the user named: "-name value" or "--name value", and "-name=value" only for the
// options Qt takes that way (-style, -stylesheet, -qmljsdebugger). "--display=:1" is no option
// of Qt's, and the program's own parser refuses it as unknown.

#include "translations.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace orvex {

struct QtOption {
    const char* name;        ///< without its dash: "platform"
    const char* value;       ///< the value's name in the help, or nullptr for a switch
    const char* description; ///< for --help-all, marked for translation
    bool joined = false;     ///< Qt takes "-name=value" too
};

/// Qt's options for the window, as its documentation for QGuiApplication and QApplication lists
/// them for X11 and Wayland.
[[nodiscard]] std::span<const QtOption> qtOptions();

/// A command line split into Qt's options and the program's own arguments.
struct SplitArguments {
    QStringList own; ///< the program's name as started, then its own arguments, in order
    std::vector<std::pair<QString, QString>> qt; ///< Qt's options given: name, value

    /// The value given to Qt's option `name`, the last one where given twice.
    [[nodiscard]] std::optional<QString> qtValue(const char* name) const;
};

/// Splits `arguments` (the program's name first) as Qt reads them.
[[nodiscard]] SplitArguments splitArguments(const QStringList& arguments);

/// Whether Qt has a display to open the window on: one named in the environment, or by Qt's
/// -display or -platform (which Qt then answers for).
[[nodiscard]] bool displayAtHand(const SplitArguments& arguments);

/// The displays the program was told of, for the messages that say why no window could open:
/// "DISPLAY=:0, WAYLAND_DISPLAY not set, QT_QPA_PLATFORM not set". Qt's -display and
/// -platform, where given, stand for the variables they override: "-display :277". In the
/// language of `words`, which needs no application.
[[nodiscard]] QString displaysNamed(const SplitArguments& arguments, const Translations& words);

} // namespace orvex
