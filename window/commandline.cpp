#include "commandline.h"

#include "answerwords.h"
#include "catalogue.h"
#include "reading.h"
#include "translations.h"
#include "words.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#ifndef ORVEX_VERSION
#error "ORVEX_VERSION must name the program's version (set by the build)"
#endif

namespace orvex {
namespace {

constexpr char kProgram[] = "orvex";
// The context of the command line's words among the program's translations.
constexpr char kContext[] = "orvex::CommandLine";

QString say(const char* source)
{
    return QCoreApplication::translate(kContext, source);
}

// Words said while no application is there to hold the translation (the display not found).
const char* const kNotSet = QT_TRANSLATE_NOOP("orvex::CommandLine", "%1 not set");
const char* const kSetEmpty = QT_TRANSLATE_NOOP("orvex::CommandLine", "%1 set empty");
const char* const kNoDisplayAnswered =
    QT_TRANSLATE_NOOP("orvex::CommandLine", "cannot open the window: no display answered (%1)");

// Longest stretch of a user's words a message repeats: a whole screen line with the rest of it.
constexpr qsizetype kMostEchoed = 60;

// Words from outside (an argument, a line read, a variable) as a message repeats them: on one
// line, control and format characters shown as escapes (\n, \t, \x1b, \u202e), and at most
// kMostEchoed characters, the rest cut to an ellipsis.
QString echoed(const QString& words)
{
    QString out;
    qsizetype shown = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QChar c = words.at(i);
        QString piece;
        if (c == QLatin1Char('\n'))
            piece = QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            piece = QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            piece = QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            piece = QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            piece = QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else if (c.isHighSurrogate() && i + 1 < words.size())
            piece = words.mid(i++, 2); // one character in two halves: never cut between them
        else
            piece = c;
        if (shown + 1 > kMostEchoed) {
            out += QChar(0x2026);
            break;
        }
        out += piece;
        ++shown;
    }
    return out;
}

QString echoed(std::string_view words)
{
    return echoed(QString::fromLocal8Bit(words.data(), qsizetype(words.size())));
}

// The value given to Qt's option `name` ("-display :1", "--platform=xcb"), if any.
std::optional<std::string> qtOptionValue(int argc, char* argv[], std::string_view name)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.rfind("--", 0) == 0)
            arg.remove_prefix(2);
        else if (arg.rfind('-', 0) == 0)
            arg.remove_prefix(1);
        else
            continue;
        if (arg == name && i + 1 < argc)
            return std::string(argv[i + 1]);
        if (arg.size() > name.size() && arg.substr(0, name.size()) == name
            && arg[name.size()] == '=')
            return std::string(arg.substr(name.size() + 1));
    }
    return std::nullopt;
}

// The displays the program was told of, for the messages that say why no window could open:
// "DISPLAY=:0, WAYLAND_DISPLAY not set, QT_QPA_PLATFORM not set". Qt's -display and
// -platform, where given, stand for the variables they override: "-display :277".
std::string displayVariables(int argc, char* argv[], const Translations& words)
{
    std::string text;
    const std::pair<const char*, const char*> sources[] = {
        {"DISPLAY", "display"}, {"WAYLAND_DISPLAY", nullptr}, {"QT_QPA_PLATFORM", "platform"}};
    for (const auto& [name, option] : sources) {
        if (!text.empty())
            text += ", ";
        if (option != nullptr) {
            if (const std::optional<std::string> given = qtOptionValue(argc, argv, option)) {
                ((text += '-') += option) += ' ';
                text += echoed(*given).toLocal8Bit().toStdString();
                continue;
            }
        }
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0')
            text += words.translate(kContext, value == nullptr ? kNotSet : kSetEmpty)
                        .arg(QString::fromLatin1(name))
                        .toLocal8Bit()
                        .toStdString();
        else
            ((text += name) += '=') += echoed(std::string_view(value)).toLocal8Bit().toStdString();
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
    {"platform", "name[:options]",
     QT_TRANSLATE_NOOP("orvex::CommandLine",
                       "Qt: the platform to open the window on (xcb, wayland).")},
    {"platformpluginpath", "path",
     QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: where to look for platform plugins.")},
    {"platformtheme", "name", QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the platform theme.")},
    {"plugin", "plugin", QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: an extra plugin to load.")},
    {"display", "name",
     QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the X11 display to open the window on.")},
    {"geometry", "geometry",
     QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the window's place on an X11 screen.")},
    {"qwindowgeometry", "geometry",
     QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the window's place.")},
    {"qwindowicon", "icon", QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the window's icon.")},
    {"qwindowtitle", "title", QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the window's title.")},
    {"style", "style", QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the widget style.")},
    {"stylesheet", "file",
     QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: a style sheet for the widgets.")},
    {"session", "session", QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the session to restore.")},
    {"qmljsdebugger", "port",
     QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: the QML debugger's port.")},
    {"reverse", nullptr,
     QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: lay the controls out right to left.")},
    {"widgetcount", nullptr,
     QT_TRANSLATE_NOOP("orvex::CommandLine", "Qt: count the widgets left at the end.")},
};

struct Options {
    QCommandLineOption list{QStringLiteral("list"),
                            QCoreApplication::translate(
                                "orvex::CommandLine", "Lists the 31 processors, numbered from 1.")};
    QCommandLineOption show{
        QStringLiteral("show"),
        QCoreApplication::translate("orvex::CommandLine",
                                    "Prints the jumper settings for one processor: its number "
                                    "from --list, or words from its name (\"K6 PR233\")."),
        //: The value --show takes, in the help: a processor's number or words of its name.
        QCoreApplication::translate("orvex::CommandLine", "which")};
    QCommandLineOption identify{
        QStringLiteral("identify"),
        //: The examples in quotes must be written as --show writes them in this language.
        QCoreApplication::translate(
            "orvex::CommandLine",
            "Names the processors a board is set for, from its jumpers as --show prints them, "
            "one to an argument (\"JP6 2-3\" \"JP9 rows B, C closed\"), or with - one to a line "
            "of standard input; any of the jumpers, in any order. With no processor set that "
            "way, lists the nearest and the jumpers that differ. Status 0 when one is found, 1 "
            "when none is, 2 when a setting cannot be read.")};
    QCommandLineOption fit{
        QStringLiteral("fit"),
        QCoreApplication::translate("orvex::CommandLine",
                                    "With --identify: the processor to be fitted (as --show "
                                    "takes it); prints the moves that set the board for it."),
        //: The value --fit takes, in the help: a processor's number or words of its name.
        QCoreApplication::translate("orvex::CommandLine", "which")};
};

// The parser for the program's options and Qt's. Qt's are listed in the help only when asked
// for with --help-all. Qt's options are single-dash words (-platform xcb), so every single-dash
// word is read as a long option: -list works as --list does.
void setUp(QCommandLineParser& parser, Options& options, bool showQtOptions)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "orvex::CommandLine",
        "Shows how to set the jumpers of the ORVEX Socket 7 board for the processor you fit.\n"
        "With no option it opens the window, where Ctrl+C copies the setting shown.\n"
        "orvex --show N | orvex --identify - names processor N again."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(options.list);
    parser.addOption(options.show);
    parser.addOption(options.identify);
    parser.addOption(options.fit);
    parser.addPositionalArgument(
        //: The arguments of --identify, in the help; the same word as in "[jumpers...|-]".
        QCoreApplication::translate("orvex::CommandLine", "jumpers"),
        QCoreApplication::translate("orvex::CommandLine",
                                    "With --identify: the board's jumpers, or - for standard "
                                    "input."),
        QCoreApplication::translate("orvex::CommandLine", "[jumpers...|-]"));
    for (const QtOption& q : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(q.name), say(q.description),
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
        std::fprintf(
            stderr, "%s: %s\n", kProgram,
            QCoreApplication::translate("orvex::CommandLine", "could not write the output: %1")
                .arg(error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                                : QCoreApplication::translate("orvex::CommandLine", "write error"))
                .toLocal8Bit()
                .constData());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int badCommandLine(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, message.toLocal8Bit().constData());
    return kBadCommandLine;
}

// The processor an option names by its number or by words of its name ("--show 5",
// "--fit K6 PR233"): its list index, or the status of the message that says why there is none.
std::variant<std::size_t, int> processorNamed(const QString& option, const QString& which)
{
    const WhichResult found = FindProcessor(which.toStdString());
    const QString quoted = QLatin1Char('"') + echoed(which) + QLatin1Char('"');
    switch (found.outcome) {
    case WhichOutcome::Found:
        return found.entries.front();
    case WhichOutcome::BadNumber:
        //: %1 the option (--show, --fit), %2 the number given, %3 the list's last number.
        return badCommandLine(QCoreApplication::translate("orvex::CommandLine",
                                                          "%1 %2: no processor has that "
                                                          "number; the list runs from 1 to %3 "
                                                          "(see --list)")
                                  .arg(option, echoed(which))
                                  .arg(kCpuCount));
    case WhichOutcome::NoMatch:
        return badCommandLine(
            QCoreApplication::translate("orvex::CommandLine",
                                        "%1 %2: no processor's name holds those words (see "
                                        "--list)")
                .arg(option, quoted));
    case WhichOutcome::Several: {
        QStringList matches;
        for (std::size_t index : found.entries)
            matches << QString::fromStdString(listLine(index, " "));
        return badCommandLine(QCoreApplication::translate("orvex::CommandLine",
                                                          "%1 %2 fits %n processors: %3; give "
                                                          "more of the name, or the number",
                                                          nullptr, int(found.entries.size()))
                                  .arg(option, quoted, matches.join(QLatin1String("; "))));
    }
    case WhichOutcome::Nothing:
        break;
    }
    return badCommandLine(QCoreApplication::translate("orvex::CommandLine",
                                                      "%1 needs a processor: its number from "
                                                      "1 to %2, or words from its name")
                              .arg(option)
                              .arg(kCpuCount));
}

// ---- Help within the terminal's 80 columns ----

constexpr int kColumns = 80;

// Screen columns a character takes: two for the wide ones of Chinese, Japanese and Korean
// (wcwidth, in the user's locale), one for others.
int columnsOf(char32_t c)
{
    const int width = ::wcwidth(static_cast<wchar_t>(c));
    return width < 1 ? 1 : width;
}

int columnsOf(const QString& text)
{
    int columns = 0;
    for (const char32_t c : text.toUcs4())
        columns += columnsOf(c);
    return columns;
}

// Pieces a line may break between: words apart by spaces, and each wide character on its
// own (Japanese runs on without spaces); a closing mark stays with what it closes.
struct Piece {
    QString text;
    bool spaceBefore;
};
std::vector<Piece> piecesOf(const QString& text)
{
    std::vector<Piece> pieces;
    bool space = false;
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (c == U' ') {
            space = true;
            continue;
        }
        const bool wide = columnsOf(c) == 2;
        // Marks that never begin a line: closing ones, commas, full stops, the long vowel.
        const bool closes = QChar::category(c) == QChar::Punctuation_Close || c == U'、'
                            || c == U'。' || c == U'，' || c == U'：' || c == U')' || c == U','
                            || c == U'ー' || c == U'.';
        const bool joins = !pieces.empty() && !space
                           && (closes
                               || (!wide && columnsOf(pieces.back().text.back().unicode()) == 1
                                   && !pieces.back().text.back().isHighSurrogate()));
        if (joins)
            pieces.back().text += one;
        else
            pieces.push_back({one, space});
        space = false;
    }
    return pieces;
}

// `text` in lines of at most `width` columns, each after `indent` spaces but the first.
QString wrapped(const QString& text, int width, int indent)
{
    QString out;
    int used = 0;
    for (const Piece& p : piecesOf(text)) {
        const int needs = columnsOf(p.text) + (p.spaceBefore && used > 0 ? 1 : 0);
        if (used > 0 && used + needs > width) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            used = columnsOf(p.text);
        } else {
            if (p.spaceBefore && used > 0)
                out += QLatin1Char(' ');
            used += needs;
        }
        out += p.text;
    }
    return out;
}

// The character widths of Unicode for the time it lives, whatever the user's locale (which
// may be C, or one not installed): wcwidth reads them from LC_CTYPE.
class UnicodeWidths
{
public:
    UnicodeWidths()
        : m_utf8(::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr)))
        , m_before(m_utf8 ? ::uselocale(m_utf8) : locale_t(nullptr))
    {}
    ~UnicodeWidths()
    {
        if (m_utf8) {
            ::uselocale(m_before);
            ::freelocale(m_utf8);
        }
    }
    UnicodeWidths(const UnicodeWidths&) = delete;
    UnicodeWidths& operator=(const UnicodeWidths&) = delete;

private:
    locale_t m_utf8;
    locale_t m_before;
};

// Qt's help text laid out again by screen columns, which Qt counts as characters: an option
// and its description in two columns, every line within 80 columns of the terminal.
QString fittedToColumns(const QString& help)
{
    const UnicodeWidths widths;
    // Entries: "  -h, --help  Displays ..." begins one, a deeper indented line carries it on.
    struct Entry {
        QString name, description;
    };
    QStringList blocks; // plain lines, and "\x01" where a block of entries goes
    std::vector<std::vector<Entry>> entries;
    const auto joined = [](const QString& a, const QString& b) {
        const bool wideJoin = !a.isEmpty() && !b.isEmpty() && columnsOf(a.back().unicode()) == 2
                              && columnsOf(b.front().unicode()) == 2;
        return a.isEmpty() ? b : a + (wideJoin ? QString() : QStringLiteral(" ")) + b;
    };
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        const bool starts =
            line.startsWith(QLatin1String("  ")) && line.size() > 2 && line[2] != QLatin1Char(' ');
        const bool carries = line.startsWith(QLatin1String("   ")) && !entries.empty()
                             && blocks.constLast() == QLatin1String("\x01");
        if (starts) {
            if (blocks.isEmpty() || blocks.constLast() != QLatin1String("\x01")) {
                blocks << QStringLiteral("\x01");
                entries.emplace_back();
            }
            const QString body = line.mid(2);
            const qsizetype gap = body.indexOf(QLatin1String("  "));
            entries.back().push_back(gap < 0 ? Entry{body, {}}
                                             : Entry{body.left(gap), body.mid(gap).trimmed()});
        } else if (carries) {
            Entry& e = entries.back().back();
            e.description = joined(e.description, line.trimmed());
        } else {
            blocks << line;
        }
    }
    QString out;
    std::size_t block = 0;
    for (const QString& line : blocks) {
        if (line != QLatin1String("\x01")) {
            out += wrapped(line, kColumns, 0) + QLatin1Char('\n');
            continue;
        }
        int nameColumns = 0;
        for (const Entry& e : entries[block])
            nameColumns = std::max(nameColumns, columnsOf(e.name));
        // A name too long for one column leaves its description to the next line.
        const int column = 2 + std::min(nameColumns, 28) + 2;
        for (const Entry& e : entries[block]) {
            out += QStringLiteral("  ") + e.name;
            const int after = 2 + columnsOf(e.name);
            if (e.description.isEmpty()) {
                out += QLatin1Char('\n');
                continue;
            }
            if (after + 2 > column)
                out += QLatin1Char('\n') + QString(column, QLatin1Char(' '));
            else
                out += QString(column - after, QLatin1Char(' '));
            out += wrapped(e.description, kColumns - column, column) + QLatin1Char('\n');
        }
        ++block;
    }
    // Qt's text ends in one newline: so does this.
    while (out.endsWith(QLatin1String("\n\n")))
        out.chop(1);
    return out;
}

// "orvex --show": a processor's jumpers in words.
int show(const QString& which, const Vocabulary& words)
{
    const auto entry = processorNamed(QStringLiteral("--show"), which);
    if (const int* status = std::get_if<int>(&entry))
        return *status;
    writeOut(ProcessorInWords(std::get<std::size_t>(entry), words));
    return finishOutput();
}

// One line of a board read, as given: where it came from ("argument 2", "line 3"), its words
// as typed, and as the reader takes them.
struct GivenLine {
    QString where;
    QString typed;
    std::string folded;
};

// The most `--identify -` reads: a board's eleven jumpers take a few hundred bytes, a note
// with comments a few kilobytes. Anything longer is no board, and is not read on.
constexpr qsizetype kMostInput = qsizetype(64) * 1024;
// The longest line it takes: far more than any jumper's words.
constexpr qsizetype kLongestLine = 4096;

QString lineName(qsizetype number)
{
    return QCoreApplication::translate("orvex::CommandLine", "line %1").arg(number);
}

// Standard input as lines (LF, CR LF or CR), a byte-order mark at its start passed over. An
// error message instead when there is more than any board's jumpers, or a line longer than any.
std::variant<std::vector<GivenLine>, QString> readLines()
{
    QByteArray input(kMostInput + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < input.size()) {
        const std::size_t got =
            std::fread(input.data() + size, 1, std::size_t(input.size() - size), stdin);
        if (got == 0)
            break;
        size += qsizetype(got);
    }
    if (size > kMostInput)
        return QCoreApplication::translate("orvex::CommandLine",
                                           "--identify: standard input holds more than %1 KB: no "
                                           "board's jumpers take that much; nothing was read")
            .arg(kMostInput / 1024);
    input.truncate(size);
    if (input.startsWith("\xEF\xBB\xBF"))
        input.remove(0, 3);
    std::vector<GivenLine> lines;
    qsizetype number = 1;
    for (qsizetype at = 0; at < input.size(); ++number) {
        qsizetype end = at;
        while (end < input.size() && input[end] != '\n' && input[end] != '\r')
            ++end;
        if (end - at > kLongestLine)
            return QCoreApplication::translate("orvex::CommandLine",
                                               "--identify: %1 is longer than %2 characters: no "
                                               "jumper's setting is that long")
                .arg(lineName(number))
                .arg(kLongestLine);
        const QString typed = QString::fromUtf8(input.constData() + at, end - at);
        lines.push_back({lineName(number), typed, FoldedForReading(typed)});
        at = end + (end + 1 < input.size() && input[end] == '\r' && input[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

// Arguments as lines: one that starts with a jumper's name starts a line, any other carries on
// the one before, so that `--identify JP6 2-3 JP9 rows B, C closed` reads as typed, unquoted.
std::vector<GivenLine> argumentLines(const QStringList& words)
{
    std::vector<GivenLine> lines;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const std::string folded = FoldedForReading(words[i]);
        const bool startsJumper = QString::fromStdString(folded).trimmed().startsWith(
            QLatin1String("jp"), Qt::CaseInsensitive);
        if (lines.empty() || startsJumper) {
            lines.push_back(
                {QCoreApplication::translate("orvex::CommandLine", "argument %1").arg(i + 1),
                 words[i], folded});
        } else {
            (lines.back().typed += QLatin1Char(' ')) += words[i];
            (lines.back().folded += ' ') += folded;
        }
    }
    return lines;
}

// What is wrong with a jumper's words, naming the part to blame.
QString problemInWords(const ReadLine& read)
{
    const QString blamed =
        QLatin1Char('"') + echoed(QString::fromStdString(read.blamed)) + QLatin1Char('"');
    const QString jumper = QString::fromLatin1(JumperName(read.jumper));
    switch (read.problem) {
    case Problem::UnknownWord:
        //: %1: a word of the user's, in quotes, that the program does not read.
        return QCoreApplication::translate("orvex::CommandLine",
                                           "%1 is no word for a jumper's caps")
            .arg(blamed);
    case Problem::NoPlace:
        //: %1: a jumper ("JP7"); %2: the user's pins or rows in quotes ("2-4", "G").
        return QCoreApplication::translate("orvex::CommandLine", "no cap of %1 sits on %2")
            .arg(jumper, blamed);
    case Problem::TwoMeanings:
        //: %1: the user's words, in quotes, that leave two readings ("or", "2-3" after "1-2").
        return QCoreApplication::translate("orvex::CommandLine", "%1 could be read two ways")
            .arg(blamed);
    case Problem::NoState:
        break;
    }
    return {};
}

// "orvex --identify": the processors a board with these caps is set for; with `fit`, the moves
// that set it for that processor.
int identify(const QStringList& words, const std::optional<QString>& fit)
{
    std::optional<std::size_t> fitted;
    if (fit) {
        const auto entry = processorNamed(QStringLiteral("--fit"), *fit);
        if (const int* status = std::get_if<int>(&entry))
            return *status;
        fitted = std::get<std::size_t>(entry);
    }
    std::vector<GivenLine> lines;
    const bool fromInput = words.contains(QStringLiteral("-"));
    if (fromInput && words.size() > 1)
        return badCommandLine(QCoreApplication::translate(
            "orvex::CommandLine", "--identify - reads the jumpers from standard input alone; "
                                  "give them there or as arguments, not both"));
    if (words.isEmpty())
        return badCommandLine(QCoreApplication::translate(
            "orvex::CommandLine",
            "--identify needs the board's jumpers as --show prints them (\"JP6 2-3\"), one to "
            "an argument, or - to read them from standard input"));
    if (fromInput) {
        auto read = readLines();
        if (const QString* error = std::get_if<QString>(&read))
            return badCommandLine(*error);
        lines = std::move(std::get<std::vector<GivenLine>>(read));
    } else {
        lines = argumentLines(words);
    }

    const Vocabulary vocabulary = JumperWords();
    const Lexicon lexicon = ReaderLexicon();
    BoardReading reading;
    std::array<QString, kJumperCount> readWhere;
    for (const GivenLine& line : lines) {
        const ReadLine read = ReadJumperLine(line.folded, lexicon);
        const QString quoted = QLatin1Char('"') + echoed(line.typed) + QLatin1Char('"');
        switch (read.outcome) {
        case ReadLine::Outcome::Blank:
        case ReadLine::Outcome::Processor: // --show's first line: the jumpers alone decide
            continue;
        case ReadLine::Outcome::NoJumper:
            return badCommandLine(QCoreApplication::translate("orvex::CommandLine",
                                                              "--identify: %1, %2: expected a "
                                                              "jumper, JP1 to JP11, and its "
                                                              "setting, such as \"JP6 2-3\"")
                                      .arg(line.where, quoted));
        case ReadLine::Outcome::BadWords: {
            const QString expected =
                QCoreApplication::translate("orvex::CommandLine",
                                            "--identify: %1, %2: expected for %3: %4")
                    .arg(line.where, quoted, QString::fromLatin1(JumperName(read.jumper)),
                         QString::fromStdString(ExpectedWords(read.jumper, vocabulary)));
            const QString problem = problemInWords(read);
            return badCommandLine(problem.isEmpty()
                                      ? expected
                                      //: %1: the line and what was expected for its jumper;
                                      //: %2: what is wrong with it.
                                      : QCoreApplication::translate("orvex::CommandLine", "%1 (%2)")
                                            .arg(expected, problem));
        }
        case ReadLine::Outcome::Setting:
            break;
        }
        for (const JumperSetting& setting : read.settings) {
            std::optional<Caps>& caps = reading[setting.jumper];
            const auto j = static_cast<std::size_t>(setting.jumper);
            if (caps && *caps != setting.caps)
                return badCommandLine(
                    QCoreApplication::translate("orvex::CommandLine",
                                                "--identify: %1, %2: %3 was read as %4 on %5 "
                                                "already")
                        .arg(line.where, quoted, QString::fromLatin1(JumperName(setting.jumper)),
                             QString::fromStdString(CapsInWords(setting.jumper, *caps, vocabulary)),
                             readWhere[j]));
            caps = setting.caps;
            readWhere[j] = line.where;
        }
    }
    if (std::none_of(reading.caps.begin(), reading.caps.end(),
                     [](const std::optional<Caps>& c) { return c.has_value(); }))
        return badCommandLine(
            QCoreApplication::translate("orvex::CommandLine",
                                        "--identify: %1 held no jumper's setting (such as \"JP6 "
                                        "2-3\")")
                .arg(fromInput
                         ? QCoreApplication::translate("orvex::CommandLine", "standard input")
                         : QCoreApplication::translate("orvex::CommandLine", "the arguments")));

    const Identification found = Identify(reading);
    writeOut(answerInWords(reading, found, fitted, vocabulary));
    const int written = finishOutput();
    return written == EXIT_SUCCESS && found.matches.empty() ? kNoMatch : written;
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
std::string g_noDisplayMessage; // said in the user's language, made before the application

// A message Qt gave while it looked for the display, held until the outcome is known.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString message;
};
std::vector<HeldMessage> g_held;

void pass(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_previousHandler != nullptr)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void messageWhileConnecting(QtMsgType type, const QMessageLogContext& context,
                            const QString& message)
{
    if (type == QtFatalMsg) {
        // Qt gives up when no platform could be opened; it would abort (and dump core). What
        // it said on the way (each platform it tried, each plugin it could not load) is the
        // same failure in pieces: one line says it, naming the display that was tried.
        std::fprintf(stderr, "%s: %s\n", kProgram, g_noDisplayMessage.c_str());
        std::fflush(stderr);
        std::_Exit(kNoDisplay);
    }
    const auto text = [](const char* s) { return std::string(s != nullptr ? s : ""); };
    g_held.push_back({type, text(context.file), text(context.function), text(context.category),
                      context.line, message});
}

// Whether the command line only opens the window: no option of the program's own, nothing
// wrong with it, and a display to open the window on.
bool opensWindow(const QStringList& arguments)
{
    QCommandLineParser parser;
    Options options;
    setUp(parser, options, false);
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty())
        return false;
    for (const char* name : {"help", "help-all", "version", "list", "show", "identify"})
        if (parser.isSet(QString::fromLatin1(name)))
            return false;
    return displayAtHand(parser);
}

// Everything the command line says, in the user's language (the application holds it).
int answer(int argc, char* argv[], const QStringList& arguments, const Translations& translations)
{
    QCommandLineParser parser;
    Options options;
    setUp(parser, options, false);
    if (!parser.parse(arguments)) {
        // Qt's message repeats an unknown option whole, however long: name it shortened.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const int more = int(unknown.size()) - 1;
            //: After an unknown option: how many other options are not known either.
            const QString others = QCoreApplication::translate("orvex::CommandLine",
                                                               " (%n more unknown)", nullptr, more);
            return badCommandLine(
                QCoreApplication::translate("orvex::CommandLine",
                                            "Unknown option '%1'.%2 See --help.")
                    .arg(echoed(unknown.constFirst()), more > 0 ? others : QString()));
        }
        return badCommandLine(parser.errorText()
                              + QCoreApplication::translate("orvex::CommandLine", " See --help."));
    }
    const bool identifying = parser.isSet(options.identify);
    if (!identifying && !parser.positionalArguments().isEmpty())
        return badCommandLine(QCoreApplication::translate("orvex::CommandLine",
                                                          "unexpected argument '%1'. See --help.")
                                  .arg(echoed(parser.positionalArguments().constFirst())));

    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (parser.isSet(QStringLiteral("help")) || helpAll) {
        // The usage line names the program as it was started, which Qt reads from the
        // application object.
        if (helpAll) {
            QCommandLineParser all;
            Options allOptions;
            setUp(all, allOptions, true);
            writeOut(fittedToColumns(all.helpText()));
        } else {
            writeOut(fittedToColumns(parser.helpText()));
        }
        return finishOutput();
    }
    if (parser.isSet(QStringLiteral("version"))) {
        // As QCommandLineParser::showVersion() words it; written here so that output that
        // cannot be written ends in failure rather than showVersion()'s exit status 0.
        writeOut(QStringLiteral("%1 %2\n").arg(QString::fromLatin1(kProgram),
                                               QCoreApplication::applicationVersion()));
        return finishOutput();
    }

    const Vocabulary words = JumperWords();
    const bool list = parser.isSet(options.list);
    const QStringList shows = parser.values(options.show);
    if (int(list) + int(!shows.isEmpty()) + int(identifying) > 1)
        return badCommandLine(QCoreApplication::translate(
            "orvex::CommandLine", "--list, --show and --identify do not go together"));
    if (parser.isSet(options.fit) && !identifying)
        return badCommandLine(QCoreApplication::translate(
            "orvex::CommandLine", "--fit goes with --identify: the board's jumpers, then the "
                                  "processor to be fitted"));
    if (parser.values(options.fit).size() > 1)
        return badCommandLine(QCoreApplication::translate("orvex::CommandLine",
                                                          "--fit takes one processor, given %1 "
                                                          "times")
                                  .arg(parser.values(options.fit).size()));
    if (identifying)
        return identify(parser.positionalArguments(), parser.isSet(options.fit)
                                                          ? std::optional(parser.value(options.fit))
                                                          : std::nullopt);
    if (shows.size() > 1)
        return badCommandLine(QCoreApplication::translate("orvex::CommandLine",
                                                          "--show takes one processor, given %1 "
                                                          "times")
                                  .arg(shows.size()));
    if (list) {
        for (std::size_t i = 0; i < kCpuCount; ++i)
            writeOut(listLine(i) + '\n');
        return finishOutput();
    }
    if (!shows.isEmpty())
        return show(shows.constFirst(), words);

    // No option of the program's own, and no display: Qt would abort opening the window.
    std::fprintf(stderr, "%s: %s\n", kProgram,
                 QCoreApplication::translate("orvex::CommandLine",
                                             "no display to open the window on (%1); --help "
                                             "lists what works without one")
                     .arg(QString::fromLocal8Bit(displayVariables(argc, argv, translations)))
                     .toLocal8Bit()
                     .constData());
    return kNoDisplay;
}

} // namespace

std::optional<int> runCommandLine(int argc, char* argv[], Translations& translations)
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.isEmpty())
        arguments << QString::fromLatin1(kProgram);

    // The one place the version is held at run time; --version and the window read it there.
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVEX_VERSION));
    if (opensWindow(arguments))
        return std::nullopt;
    // Answered in words: an application of its own holds the user's language (and gives the
    // help's usage line the program's name as started); it needs no display.
    QCoreApplication app(argc, argv);
    translations.install();
    return answer(argc, argv, arguments, translations);
}

DisplayFailureReport::DisplayFailureReport(int argc, char* argv[], const Translations& translations)
{
    g_noDisplayMessage =
        translations.translate(kContext, kNoDisplayAnswered)
            .arg(QString::fromLocal8Bit(displayVariables(argc, argv, translations)))
            .toLocal8Bit()
            .toStdString();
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
    // The display answered: what Qt said meanwhile goes where it would have gone.
    for (const HeldMessage& m : g_held)
        pass(m.type,
             QMessageLogContext(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str()),
             m.message);
    g_held.clear();
}

} // namespace orvex
