#include "commandline.h"

#include "catalogue.h"
#include "words.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#ifndef ORVEX_VERSION
#error "ORVEX_VERSION must name the program's version (set by the build)"
#endif

namespace orvex {
namespace {

constexpr char kProgram[] = "orvex";

// The display variables as the program found them, for the messages that say why no window
// could open: "DISPLAY=:0, WAYLAND_DISPLAY not set, QT_QPA_PLATFORM not set".
std::string displayVariables()
{
    std::string text;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!text.empty())
            text += ", ";
        text += name;
        const char* value = std::getenv(name);
        if (value == nullptr)
            text += " not set";
        else if (*value == '\0')
            text += " set empty";
        else
            (text += '=') += value;
    }
    return text;
}

// Qt's own options for the window, as its documentation for QGuiApplication and QApplication
// lists them for X11 and Wayland. The parser must know them, and which take a value, to tell
// them from options it does not know; the application reads them again itself.
struct QtOption {
    const char* name;
    const char* value; ///< the value's name, or nullptr for a switch
    const char* description;
};
constexpr QtOption kQtOptions[] = {
    {"platform", "name[:options]", "Qt: the platform to open the window on (xcb, wayland)."},
    {"platformpluginpath", "path", "Qt: where to look for platform plugins."},
    {"platformtheme", "name", "Qt: the platform theme."},
    {"plugin", "plugin", "Qt: an extra plugin to load."},
    {"display", "name", "Qt: the X11 display to open the window on."},
    {"geometry", "geometry", "Qt: the window's place on an X11 screen."},
    {"qwindowgeometry", "geometry", "Qt: the window's place."},
    {"qwindowicon", "icon", "Qt: the window's icon."},
    {"qwindowtitle", "title", "Qt: the window's title."},
    {"style", "style", "Qt: the widget style."},
    {"stylesheet", "file", "Qt: a style sheet for the widgets."},
    {"session", "session", "Qt: the session to restore."},
    {"qmljsdebugger", "port", "Qt: the QML debugger's port."},
    {"reverse", nullptr, "Qt: lay the controls out right to left."},
    {"widgetcount", nullptr, "Qt: count the widgets left at the end."},
};

struct Options {
    QCommandLineOption list{QStringLiteral("list"),
                            QStringLiteral("Lists the 31 processors, numbered from 1.")};
    QCommandLineOption show{
        QStringLiteral("show"),
        QStringLiteral("Prints the jumper settings for one processor: its number from --list, "
                       "or words from its name (\"K6 PR233\")."),
        QStringLiteral("which")};
};

// The parser for the program's options and Qt's. Qt's are listed in the help only when asked
// for with --help-all. Qt's options are single-dash words (-platform xcb), so every single-dash
// word is read as a long option: -list works as --list does.
void setUp(QCommandLineParser& parser, Options& options, bool showQtOptions)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Shows how to set the jumpers of the ORVEX Socket 7 board for the processor you fit.\n"
        "With no option it opens the window, where Ctrl+C copies the setting shown."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(options.list);
    parser.addOption(options.show);
    for (const QtOption& q : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(q.name), QString::fromLatin1(q.description),
                                  q.value != nullptr ? QString::fromLatin1(q.value) : QString());
        if (!showQtOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void writeOut(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void writeOut(const QString& text)
{
    writeOut(std::string_view(text.toLocal8Bit().toStdString()));
}

// Everything printed reached its reader: a full disk or a closed pipe is a failure, not a
// success with nothing to show for it.
int finishOutput()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        const int error = errno;
        std::fprintf(stderr, "%s: could not write the output: %s\n", kProgram,
                     error != 0 ? std::strerror(error) : "write error");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int badCommandLine(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, message.toLocal8Bit().constData());
    return kBadCommandLine;
}

// "5  INTEL PENTIUM 133 MHz (3.3v)": the number --show takes, and the name.
std::string listLine(std::size_t index, std::string_view gap = "  ")
{
    return std::to_string(index + 1) + std::string(gap)
           + std::string(ProcessorName(CpuCatalogue[index].text));
}

int show(const QString& which)
{
    const std::string query = which.toStdString();
    const WhichResult found = FindProcessor(query);
    const QString quoted = QLatin1Char('"') + which + QLatin1Char('"');
    switch (found.outcome) {
    case WhichOutcome::Found:
        writeOut(ProcessorInWords(found.entries.front()));
        return finishOutput();
    case WhichOutcome::BadNumber:
        return badCommandLine(QStringLiteral("--show %1: no processor has that number; the list "
                                             "runs from 1 to %2 (see --list)")
                                  .arg(which)
                                  .arg(kCpuCount));
    case WhichOutcome::NoMatch:
        return badCommandLine(
            QStringLiteral("--show %1: no processor's name holds those words (see --list)")
                .arg(quoted));
    case WhichOutcome::Several: {
        QStringList matches;
        for (std::size_t index : found.entries)
            matches << QString::fromStdString(listLine(index, " "));
        return badCommandLine(QStringLiteral("--show %1 fits %2 processors: %3; give more of "
                                             "the name, or the number")
                                  .arg(quoted)
                                  .arg(found.entries.size())
                                  .arg(matches.join(QLatin1String("; "))));
    }
    case WhichOutcome::Nothing:
        break;
    }
    return badCommandLine(QStringLiteral("--show needs a processor: its number from 1 to %1, or "
                                         "words from its name")
                              .arg(kCpuCount));
}

// Whether Qt has a display to open the window on: one named in the environment, or a platform
// the user chose (which Qt then answers for).
bool displayAtHand(const QCommandLineParser& parser)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return parser.isSet(QStringLiteral("platform")) || parser.isSet(QStringLiteral("display"));
}

QtMessageHandler g_previousHandler = nullptr;
std::string g_startingVariables;

void messageWhileConnecting(QtMsgType type, const QMessageLogContext& context,
                            const QString& message)
{
    if (type == QtFatalMsg) {
        // Qt gives up when no platform could be opened; it would abort (and dump core).
        std::fprintf(stderr, "%s: cannot open the window: no display answered (%s)\n", kProgram,
                     g_startingVariables.c_str());
        std::fflush(stderr);
        std::_Exit(kNoDisplay);
    }
    if (g_previousHandler != nullptr)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

std::optional<int> runCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.isEmpty())
        arguments << QString::fromLatin1(kProgram);

    QCommandLineParser parser;
    Options options;
    setUp(parser, options, false);
    if (!parser.parse(arguments))
        return badCommandLine(parser.errorText() + QStringLiteral(" See --help."));
    if (!parser.positionalArguments().isEmpty())
        return badCommandLine(QStringLiteral("unexpected argument '%1'. See --help.")
                                  .arg(parser.positionalArguments().constFirst()));

    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (parser.isSet(QStringLiteral("help")) || helpAll) {
        // The usage line names the program as it was started, which Qt reads from the
        // application object; this one needs no display.
        QCoreApplication app(argc, argv);
        if (helpAll) {
            QCommandLineParser all;
            Options allOptions;
            setUp(all, allOptions, true);
            writeOut(all.helpText());
        } else {
            writeOut(parser.helpText());
        }
        return finishOutput();
    }
    if (parser.isSet(QStringLiteral("version"))) {
        writeOut(std::string_view(kProgram));
        writeOut(std::string_view(" " ORVEX_VERSION "\n"));
        return finishOutput();
    }

    const bool list = parser.isSet(options.list);
    const QStringList shows = parser.values(options.show);
    if (list && !shows.isEmpty())
        return badCommandLine(QStringLiteral("--list and --show do not go together"));
    if (shows.size() > 1)
        return badCommandLine(
            QStringLiteral("--show takes one processor, given %1 times").arg(shows.size()));
    if (list) {
        for (std::size_t i = 0; i < kCpuCount; ++i)
            writeOut(listLine(i) + '\n');
        return finishOutput();
    }
    if (!shows.isEmpty())
        return show(shows.constFirst());

    // The window, then; Qt would abort without a display to open it on.
    if (!displayAtHand(parser)) {
        std::fprintf(stderr,
                     "%s: no display to open the window on (%s); --help lists what works "
                     "without one\n",
                     kProgram, displayVariables().c_str());
        return kNoDisplay;
    }
    return std::nullopt;
}

DisplayFailureReport::DisplayFailureReport()
{
    g_startingVariables = displayVariables();
    g_previousHandler = qInstallMessageHandler(messageWhileConnecting);
    m_installed = true;
}

DisplayFailureReport::~DisplayFailureReport()
{
    connected();
}

void DisplayFailureReport::connected()
{
    if (!m_installed)
        return;
    qInstallMessageHandler(g_previousHandler);
    m_installed = false;
}

} // namespace orvex
