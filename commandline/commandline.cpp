#include "commandline.h"

#include "answerwords.h"
#include "catalogue.h"
#include "echoed.h"
#include "exitstatus.h"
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

namespace orvex {
namespace {

constexpr char kProgram[] = "orvex";
// The context of the command line's words among the program's translations.
constexpr char kContext[] = "orvex::CommandLine";

QString say(const char* source)
{
    return QCoreApplication::translate(kContext, source);
}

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
    // Qt's options are Qt's to read (qtoptions.h): the parser only lists them, in --help-all.
    if (showQtOptions)
        for (const QtOption& q : qtOptions())
            parser.addOption(
                QCommandLineOption(QString::fromLatin1(q.name), say(q.description),
                                   q.value ? QString::fromLatin1(q.value) : QString()));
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

// What is wrong with a command line, in the user's language.
QString refusalInWords(const Refusal& refusal)
{
    const QString first = echoed(refusal.words.value(0));
    switch (refusal.kind) {
    case Refusal::Kind::UnknownOption: {
        const int more = int(refusal.words.size()) - 1;
        //: After an unknown option: how many other options are not known either.
        const QString others =
            QCoreApplication::translate("orvex::CommandLine", " (%n more unknown)", nullptr, more);
        return QCoreApplication::translate("orvex::CommandLine",
                                           "Unknown option '%1'.%2 See --help.")
            .arg(first, more > 0 ? others : QString());
    }
    case Refusal::Kind::MissingValue:
        //: %1: the option as typed, such as --show.
        return QCoreApplication::translate("orvex::CommandLine", "%1 needs a value. See --help.")
            .arg(first);
    case Refusal::Kind::UnexpectedValue:
        //: %1: the option as typed, such as --list.
        return QCoreApplication::translate("orvex::CommandLine", "%1 takes no value. See --help.")
            .arg(first);
    case Refusal::Kind::UnexpectedArgument:
        return QCoreApplication::translate("orvex::CommandLine",
                                           "unexpected argument '%1'. See --help.")
            .arg(first);
    case Refusal::Kind::CommandsTogether:
        return QCoreApplication::translate("orvex::CommandLine",
                                           "--list, --show and --identify do not go together");
    case Refusal::Kind::FitAlone:
        return QCoreApplication::translate("orvex::CommandLine",
                                           "--fit goes with --identify: the board's jumpers, "
                                           "then the processor to be fitted");
    case Refusal::Kind::FitTwice:
        return QCoreApplication::translate("orvex::CommandLine",
                                           "--fit takes one processor, given %1 times")
            .arg(refusal.count);
    case Refusal::Kind::ShowTwice:
        return QCoreApplication::translate("orvex::CommandLine",
                                           "--show takes one processor, given %1 times")
            .arg(refusal.count);
    }
    return {};
}

// Where the parser failed on options it knows: one that wants a value ends the command line
// (the parser takes whatever follows as its value), or a switch was given one ("--list=3").
Refusal valueRefusal(const Options& options, const QStringList& own)
{
    // Every option named is known here (the parser found none unknown): those that are not
    // the program's two that take a value are switches.
    const auto takesValue = [&options](const QString& name) {
        return options.show.names().contains(name) || options.fit.names().contains(name);
    };
    for (qsizetype i = 1; i < own.size(); ++i) {
        const QString& argument = own[i];
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
            continue;
        const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? word : word.left(equals);
        if (takesValue(name) && equals < 0 && i + 1 == own.size())
            return {Refusal::Kind::MissingValue, {argument}, 0};
        if (!takesValue(name) && equals >= 0)
            return {Refusal::Kind::UnexpectedValue, {argument.left(argument.indexOf('='))}, 0};
    }
    return {Refusal::Kind::UnexpectedValue, {own.value(1)}, 0};
}

} // namespace

Request readCommandLine(const QStringList& arguments)
{
    Request request;
    request.arguments = splitArguments(arguments);
    const QStringList& own = request.arguments.own;
    QCommandLineParser parser;
    Options options;
    setUp(parser, options, false);
    if (!parser.parse(own)) {
        // Qt's message repeats an unknown option whole, however long: it is named shortened.
        const QStringList unknown = parser.unknownOptionNames();
        request.refusal = unknown.isEmpty() ? valueRefusal(options, own)
                                            : Refusal{Refusal::Kind::UnknownOption, unknown, 0};
        return request;
    }
    using Command = Request::Command;
    const bool identifying = parser.isSet(options.identify);
    if (!identifying && !parser.positionalArguments().isEmpty()) {
        request.refusal = {
            Refusal::Kind::UnexpectedArgument, {parser.positionalArguments().constFirst()}, 0};
        return request;
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        request.command = Command::HelpAll;
        return request;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        request.command = Command::Help;
        return request;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        request.command = Command::Version;
        return request;
    }
    const bool list = parser.isSet(options.list);
    const QStringList shows = parser.values(options.show);
    const QStringList fits = parser.values(options.fit);
    if (int(list) + int(!shows.isEmpty()) + int(identifying) > 1)
        request.refusal = {Refusal::Kind::CommandsTogether, {}, 0};
    else if (!fits.isEmpty() && !identifying)
        request.refusal = {Refusal::Kind::FitAlone, {}, 0};
    else if (fits.size() > 1)
        request.refusal = {Refusal::Kind::FitTwice, {}, int(fits.size())};
    else if (shows.size() > 1)
        request.refusal = {Refusal::Kind::ShowTwice, {}, int(shows.size())};
    else if (identifying) {
        request.command = Command::Identify;
        request.jumpers = parser.positionalArguments();
        if (!fits.isEmpty())
            request.fit = fits.constFirst();
    } else if (list) {
        request.command = Command::List;
    } else if (!shows.isEmpty()) {
        request.command = Command::Show;
        request.which = shows.constFirst();
    }
    return request;
}

bool Request::opensWindow() const
{
    return command == Command::Window && !refusal && displayAtHand(arguments);
}

int answerCommandLine(const Request& request, const Translations& translations)
{
    if (request.refusal)
        return badCommandLine(refusalInWords(*request.refusal));
    using Command = Request::Command;
    switch (request.command) {
    case Command::Help:
    case Command::HelpAll: {
        // The usage line names the program as it was started, which Qt reads from the
        // application object.
        QCommandLineParser parser;
        Options options;
        setUp(parser, options, request.command == Command::HelpAll);
        writeOut(fittedToColumns(parser.helpText()));
        return finishOutput();
    }
    case Command::Version:
        // As QCommandLineParser::showVersion() words it; written here so that output that
        // cannot be written ends in failure rather than showVersion()'s exit status 0.
        writeOut(QStringLiteral("%1 %2\n").arg(QString::fromLatin1(kProgram),
                                               QCoreApplication::applicationVersion()));
        return finishOutput();
    case Command::List:
        for (std::size_t i = 0; i < kCpuCount; ++i)
            writeOut(listLine(i) + '\n');
        return finishOutput();
    case Command::Show:
        return show(request.which, JumperWords());
    case Command::Identify:
        return identify(request.jumpers, request.fit);
    case Command::Window:
        break;
    }
    // No option of the program's own, and no display: Qt would abort opening the window.
    std::fprintf(stderr, "%s: %s\n", kProgram,
                 QCoreApplication::translate("orvex::CommandLine",
                                             "no display to open the window on (%1); --help "
                                             "lists what works without one")
                     .arg(displaysNamed(request.arguments, translations))
                     .toLocal8Bit()
                     .constData());
    return kNoDisplay;
}

} // namespace orvex
