/*
 * Reads Qt's window options out of a command line the way Qt reads them, and tells which displays
 * the program was told of. splitArguments walks the arguments once against the kQtOptions table
 * through qtOptionNamed. It puts each Qt option and its value into `qt`, and everything else into
 * `own` for the program's parser, and qtValue answers from `qt`. displayAtHand and displaysNamed
 * read that split together with the DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM variables.
 */
#include "qtoptions.h"

#include "echoed.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstring>

namespace orvex {

namespace {

// A nullptr value marks a switch that takes no value; joined is true only for style, stylesheet
// and qmljsdebugger, so only these three are split as "-name=value".
constexpr std::array kQtOptions = {
    QtOption{"platform", "name[:options]",
             QT_TRANSLATE_NOOP("orvex::CommandLine",
                               "Qt: the platform to open the window on (xcb, wayland).")},
    QtOption{"platformpluginpath", "path",
             QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: where to look for platform plugins.")},
    QtOption{"platformtheme", "name",
             QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the platform theme.")},
    QtOption{"plugin", "plugin",
             QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: an extra plugin to load.")},
    QtOption{"display", "name",
             QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the X11 display to open the window on.")},
    QtOption{"geometry", "geometry",
             QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the window's place on an X11 screen.")},
    QtOption{"qwindowgeometry", "geometry",
             QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the window's place.")},
    QtOption{"qwindowicon", "icon",
             QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the window's icon.")},
    QtOption{"qwindowtitle", "title",
             QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the window's title.")},
    QtOption{"style", "style", QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the widget style."),
             true},
    QtOption{"stylesheet", "file",
             QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: a style sheet for the widgets."), true},
    QtOption{"session", "session",
             QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the session to restore.")},
    QtOption{"qmljsdebugger", "port",
             QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the QML debugger's port."), true},
    QtOption{"reverse", nullptr,
             QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: lay the controls out right to left.")},
    QtOption{"widgetcount", nullptr,
             QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: count the widgets left at the end.")},
};

// An exact, case-sensitive search; a word that still holds its "=value", such as "style=fusion",
// misses here and returns nullptr.
const QtOption* qtOptionNamed(QStringView name)
{
    const auto found =
        std::find_if(kQtOptions.begin(), kQtOptions.end(),
                     [name](const QtOption& o) { return name == QLatin1String(o.name); });
    return found == kQtOptions.end() ? nullptr : &*found;
}

// Words said while no application is there to hold the translation (the display not found).
const char* const kNotSet = QT_TRANSLATE_NOOP("orvex::CommandLine", "%1 not set");
// Chosen over kNotSet when getenv returns a value that is an empty string rather than null.
const char* const kSetEmpty = QT_TRANSLATE_NOOP("orvex::CommandLine", "%1 set empty");

} // namespace

std::span<const QtOption> qtOptions()
{
    return kQtOptions;
}

std::optional<QString> SplitArguments::qtValue(const char* name) const
{
    std::optional<QString> given;
    // "-style a -style b" gives "b"; a switch that was given yields an empty QString rather than
    // nullopt.
    for (const auto& [option, value] : qt)
        if (option == QLatin1String(name))
            given = value; // the last one given counts, as with Qt
    return given;
}

SplitArguments splitArguments(const QStringList& arguments)
{
    SplitArguments split;
    // value(0) gives an empty string for an empty list, so own always starts with exactly one
    // entry.
    split.own << arguments.value(0);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" and any word without a leading dash belong to the program.
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2) {
            split.own << argument;
            continue;
        }
        // Qt drops one dash of two: "--platform" is "-platform".
        const QStringView word = QStringView(argument).mid(argument.startsWith(u"--") ? 2 : 1);
        // Both "--platform" and "-platform" reach this lookup as "platform".
        if (const QtOption* option = qtOptionNamed(word)) {
            if (!option->value) {
                split.qt.emplace_back(word.toString(), QString());
                continue;
            }
            // A valued option swallows the next argument even if it starts with a dash: "-display
            // -style" gives display the value "-style". As the last argument it falls through and
            // ends up in own, where the program's parser refuses it.
            if (i + 1 < arguments.size()) { // the next argument, whatever it is
                split.qt.emplace_back(word.toString(), arguments[++i]);
                continue;
            }
        }
        // Requiring equals > 0 keeps a word that starts with "=" out. "-style=fusion" gives style
        // the value "fusion"; "--display=:1" finds display, but display is not joined, so the word
        // stays the program's.
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        if (equals > 0) {
            const QtOption* option = qtOptionNamed(word.left(equals));
            if (option && option->value && option->joined) {
                split.qt.emplace_back(QString::fromLatin1(option->name),
                                      word.mid(equals + 1).toString());
                continue;
            }
        }
        split.own << argument; // the program's own, or nobody's: its parser tells
    }
    return split;
}

bool displayAtHand(const SplitArguments& arguments)
{
    // A variable that is set and not empty counts, whether or not anything answers on it.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    // A given -platform or -display counts even with an empty value, because the optional is still
    // engaged.
    return arguments.qtValue("platform") || arguments.qtValue("display");
}

QString displaysNamed(const SplitArguments& arguments, const Translations& words)
{
    QStringList named;
    // WAYLAND_DISPLAY has no Qt option standing for it, so its part always comes from the
    // environment.
    const std::pair<const char*, const char*> sources[] = {
        {"DISPLAY", "display"}, {"WAYLAND_DISPLAY", nullptr}, {"QT_QPA_PLATFORM", "platform"}};
    for (const auto& [variable, option] : sources) {
        if (option) {
            // A given option replaces its variable in the message, e.g. "-display :1" in place of
            // "DISPLAY=:0".
            if (const std::optional<QString> given = arguments.qtValue(option)) {
                named << QLatin1Char('-') + QLatin1String(option) + QLatin1Char(' ')
                             + echoed(*given);
                continue;
            }
        }
        const char* value = std::getenv(variable);
        // An unset variable and one set to the empty string are worded apart.
        if (!value || *value == '\0')
            named << words.translate("orvex::CommandLine", value ? kSetEmpty : kNotSet)
                         .arg(QLatin1String(variable));
        else
            named << QLatin1String(variable) + QLatin1Char('=') + echoed(std::string_view(value));
    }
    return named.join(QLatin1String(", "));
}

} // namespace orvex
