// The real program's command line, run as a person runs it from a shell, with no display:
// what it prints, on which stream, and its exit status, for every option and every wrong use.

#include "boardpoints.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the path of the program under test from ORVEX_PROGRAM on every call; an unset variable
// gives an empty path, which initTestCase rejects before any case runs.
QString program()
{
    return qEnvironmentVariable("ORVEX_PROGRAM");
}

// The result of one run, whether it finished or was abandoned. status stays -1 when the process
// never ended on its own. crashed is set both for an abnormal exit and for the timeout. out and
// err hold the two streams decoded from the local 8-bit encoding.
struct Run {
    int status = -1;
    bool crashed = false;
    QString out, err;
    // Drops empty pieces, so the trailing newline adds no line: "orvex: x\n" counts as one line,
    // and blank lines in between vanish too.
    QStringList errLines() const { return err.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// Runs the program with `arguments`. The environment is this test's, without any display
// (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM unset) and with an empty runtime folder, then
// changed by `env`: "NAME=value" sets a variable, "-NAME" removes it.
Run run(const QStringList& arguments, const QStringList& env = {},
        const QString& stdoutFile = QString(), const QByteArray& input = QByteArray())
{
    // Static, so one empty folder serves every run in this test process and is removed when the
    // process ends; each run's XDG_RUNTIME_DIR points at it instead of the session's own.
    static QTemporaryDir runtime;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        e.remove(QString::fromLatin1(name));
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Applied after the display variables are removed, so a row can put DISPLAY back. section()
    // with no end keeps everything after the first '=': "A=b=c" sets A to "b=c", and "DISPLAY="
    // sets an empty value, which is not the same as unset.
    for (const QString& change : env) {
        if (change.startsWith(QLatin1Char('-')))
            e.remove(change.mid(1));
        else
            e.insert(change.section(QLatin1Char('='), 0, 0), change.section(QLatin1Char('='), 1));
    }
    QProcess p;
    p.setProcessEnvironment(e);
    // Only stdout goes to the file; stderr is still read back below, which the /dev/full case
    // relies on.
    if (!stdoutFile.isEmpty())
        p.setStandardOutputFile(stdoutFile);
    p.start(program(), arguments);
    // QProcess buffers data written before the process has started; a null or empty array writes
    // nothing at all.
    if (!input.isNull())
        p.write(input);
    // Closing the write channel delivers end of input once the buffer is drained; without it,
    // "--identify -" would keep waiting on stdin until the timeout.
    p.closeWriteChannel();
    Run r;
    // A generous bound: every case ends at once, and one that hangs must not hang the suite.
    if (!p.waitForFinished(15000)) {
        // Killed and waited for so no child outlives the case; status stays -1, and the text put
        // in err is what the callers' QVERIFY2 prints.
        p.kill();
        p.waitForFinished();
        r.crashed = true;
        r.err = QStringLiteral("(still running after 15 s)");
        return r;
    }
    // Read only after the process has ended; a nonzero status from a normal exit is not counted as
    // a crash.
    r.crashed = p.exitStatus() != QProcess::NormalExit;
    r.status = p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Settings as the board's chart words them (the tests' oracle).
const QString kEntry4Words = boardpoints::writtenOut(4);
// Each argument is one less than the number --show takes, as the prints rows pair them: "--show 5"
// expects kEntry4Words, "--show 31" expects kEntry30Words.
const QString kEntry30Words = boardpoints::writtenOut(30);
const QString kEntry17Words = boardpoints::writtenOut(17);

} // namespace

// Every slot with a _data twin runs once per row the twin adds, and fetches that row's columns by
// name with QFETCH.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void prints_data();
    void prints();
    void wrongUse_data();
    void wrongUse();
    void noDisplay_data();
    void noDisplay();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();
    void longWordsEchoedShort_data();
    void longWordsEchoedShort();
    void showThenIdentify_data();
    void showThenIdentify();
    void identify_data();
    void identify();
    void identifyUnreadable_data();
    void identifyUnreadable();
    void fit_data();
    void fit();
    void fitRefused_data();
    void fitRefused();
    void languageInCLocale_data();
    void languageInCLocale();
    void identifyInLanguage_data();
    void identifyInLanguage();
    void identifyFlood_data();
    void identifyFlood();
};

// Runs once before every case, so a wrong or missing ORVEX_PROGRAM fails here with one clear
// message rather than as a failed start in every row.
void TestCommandLine::initTestCase()
{
    QVERIFY2(QFileInfo(program()).isExecutable(), "ORVEX_PROGRAM must name the built program");
}

// What works without a display: status 0, the output on stdout, nothing on stderr.
void TestCommandLine::prints_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");        // the whole output, when given
    QTest::addColumn<QStringList>("outHas"); // or pieces of it
    // A null string: prints skips the whole-output comparison for such rows and checks only the
    // outHas pieces.
    const QString any;
    const QStringList help = {QStringLiteral("Usage: "), QStringLiteral("--list"),
                              QStringLiteral("--show <which>"), QStringLiteral("--identify"),
                              QStringLiteral("--version")};

    QTest::newRow("--help") << QStringList{"--help"} << any << help;
    QTest::newRow("-h") << QStringList{"-h"} << any << help;
    QTest::newRow("--help with -platform")
        << QStringList{"-platform", "xcb", "--help"} << any << help;
    // --help-all must hold every piece of --help plus Qt's own options, such as --platform and
    // --style.
    QTest::newRow("--help-all lists Qt's window options too")
        << QStringList{"--help-all"} << any << help + QStringList{"--platform <name", "--style"};
    // ORVEX_EXPECTED_VERSION is a string literal pasted into the expected text by the compiler, so
    // the whole of stdout must be exactly one line: "orvex ", the version, a newline.
    QTest::newRow("--version") << QStringList{"--version"}
                               << QStringLiteral("orvex " ORVEX_EXPECTED_VERSION "\n")
                               << QStringList();
    QTest::newRow("-v") << QStringList{"-v"} << QStringLiteral("orvex " ORVEX_EXPECTED_VERSION "\n")
                        << QStringList();
    // Each piece spans several lines, so it checks neighbours as well as names; a piece opening
    // with "\n5  " matches only where entry 5 starts a line, never inside "15  ".
    const QStringList listLines = {
        "1  INTEL PENTIUM 75 MHz (3.3v)\n2  INTEL PENTIUM 90 MHz (3.3v)\n",
        "\n5  INTEL PENTIUM 133 MHz (3.3v)\n",
        "\n12  CYRIX 6x86  120+  100 MHz 3.52V\n", // doubled spaces kept, the last one not
        "\n30  AMD K6 MMX PR200 200MHz ( 2.9/3.3v)\n31  AMD K6 MMX PR233   233MHz ( 3.2v)\n",
    };
    QTest::newRow("--list") << QStringList{"--list"} << any << listLines;
    QTest::newRow("-list, one dash") << QStringList{"-list"} << any << listLines;
    QTest::newRow("--list beside Qt's options")
        << QStringList{"-platform", "offscreen", "--list", "-style=fusion", "-reverse"} << any
        << listLines;
    // The number may come as a separate argument or after '=', and leading zeros are ignored:
    // "005" picks the same entry as 5.
    QTest::newRow("--show 5") << QStringList{"--show", "5"} << kEntry4Words << QStringList();
    QTest::newRow("--show=5") << QStringList{"--show=5"} << kEntry4Words << QStringList();
    QTest::newRow("-show 005") << QStringList{"-show", "005"} << kEntry4Words << QStringList();
    QTest::newRow("--show 31") << QStringList{"--show", "31"} << kEntry30Words << QStringList();
    // Words need not be adjacent in the name: "K6 PR233" picks "AMD K6 MMX PR233   233MHz (
    // 3.2v)".
    QTest::newRow("--show \"K6 PR233\"")
        << QStringList{"--show", "K6 PR233"} << kEntry30Words << QStringList();
    QTest::newRow("--show \"6x86L 200\"")
        << QStringList{"--show", "6x86L 200"} << kEntry17Words << QStringList();
    QTest::newRow("--show \"pentium 133\", any case")
        << QStringList{"--show", "pentium 133"} << kEntry4Words << QStringList();
}

void TestCommandLine::prints()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QStringList, outHas);
    const Run r = run(arguments);
    // A crash, or the timeout text set by run, becomes the failure message.
    QVERIFY2(!r.crashed, qPrintable(r.err));
    // stderr is compared before the status, so an unexpected message shows up in the failure
    // output.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    if (!out.isNull())
        QCOMPARE(r.out, out);
    for (const QString& piece : outHas)
        QVERIFY2(r.out.contains(piece), qPrintable(piece + QStringLiteral(" not in:\n") + r.out));
    // --list prints one line per entry, 31 in all, matching the range 1 to 31 that --show accepts.
    if (arguments.contains(QStringLiteral("--list")) || arguments.contains(QStringLiteral("-list")))
        QCOMPARE(r.out.count(QLatin1Char('\n')), 31);
}

// A command line the program cannot follow: status 2, one line on stderr, nothing on stdout,
// no window (with a display at hand, too).
void TestCommandLine::wrongUse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<QStringList>("errHas");
    // An empty list: run makes no change beyond removing the display variables and setting the
    // runtime folder.
    const QStringList none;

    QTest::newRow("unknown option --bogus")
        << QStringList{"--bogus"} << none << QStringList{"orvex: ", "bogus"};
    QTest::newRow("unknown option -x") << QStringList{"-x"} << none << QStringList{"'x'"};
    // With DISPLAY and an offscreen platform set, a window could be opened; the refusal must still
    // come, with status 2 and a single line.
    QTest::newRow("unknown option, a display at hand")
        << QStringList{"--bogus"} << QStringList{"DISPLAY=:0", "QT_QPA_PLATFORM=offscreen"}
        << QStringList{"bogus"};
    QTest::newRow("--show without its value")
        << QStringList{"--show"} << none << QStringList{"--show needs a value"};
    // "-fit" with one dash, placed after the words that --identify takes, is still read as the
    // option and not as one more jumper word.
    QTest::newRow("-fit without its value, after --identify's jumper")
        << QStringList{"--identify", "JP6 2-3", "-fit"} << none
        << QStringList{"-fit needs a value"};
    QTest::newRow("--list with a value")
        << QStringList{"--list=5"} << none << QStringList{"--list takes no value"};
    // Qt takes its display and platform as "-display :1" or "--display :1", never joined by
    // "=": the program refuses what Qt would not read, rather than name a display Qt never
    // tried, with a display at hand or not.
    QTest::newRow("--display=:277, which Qt does not read")
        << QStringList{"--display=:277"} << none << QStringList{"Unknown option 'display'"};
    QTest::newRow("-platform=offscreen, which Qt does not read")
        << QStringList{"-platform=offscreen"} << QStringList{"DISPLAY=:0"}
        << QStringList{"Unknown option 'platform'"};
    QTest::newRow("-display at the end, with no value")
        << QStringList{"-display"} << none << QStringList{"Unknown option 'display'"};
    QTest::newRow("a stray argument") << QStringList{"pentium"} << none << QStringList{"'pentium'"};
    QTest::newRow("--show 0") << QStringList{"--show", "0"} << none << QStringList{"0", "1 to 31"};
    QTest::newRow("--show 32, one past the end")
        << QStringList{"--show", "32"} << none << QStringList{"32", "1 to 31"};
    // A number too large for any integer type is reported as out of range, not read as a name.
    QTest::newRow("--show with a number past any integer")
        << QStringList{"--show", "99999999999999999999999"} << none << QStringList{"1 to 31"};
    QTest::newRow("--show -1") << QStringList{"--show", "-1"} << none << QStringList{"\"-1\""};
    QTest::newRow("--show \"pentium 300\": no such processor")
        << QStringList{"--show", "pentium 300"} << none << QStringList{"\"pentium 300\""};
    // An ambiguous name lists every candidate, numbered as --list numbers them, yet all on the
    // single line that wrongUse demands.
    QTest::newRow("--show PENTIUM: eight of them, listed")
        << QStringList{"--show", "PENTIUM"} << none
        << QStringList{"8 processors", "1 INTEL PENTIUM 75 MHz (3.3v)",
                       "5 INTEL PENTIUM 133 MHz (3.3v)", "8 INTEL PENTIUM 200 MHz (3.3v)"};
    QTest::newRow("--show \"MX PR200\": three, the K6 by its MMX")
        << QStringList{"--show", "MX PR200"} << none
        << QStringList{"3 processors", "20 CYRIX 6x86 MX PR200 66MHz", "21 CYRIX", "30 AMD K6"};
    // An empty value, or one of spaces only, names nothing and is refused as a bad --show value.
    QTest::newRow("--show \"\"") << QStringList{"--show", ""} << none << QStringList{"--show"};
    QTest::newRow("--show of spaces")
        << QStringList{"--show", "   "} << none << QStringList{"--show"};
    // Two actions at once are refused, and the message names both options.
    QTest::newRow("--list and --show")
        << QStringList{"--list", "--show", "3"} << none << QStringList{"--list", "--show"};
    QTest::newRow("--list and --identify") << QStringList{"--list", "--identify", "JP6 2-3"} << none
                                           << QStringList{"--list", "--identify"};
    QTest::newRow("a stray argument with --show")
        << QStringList{"--show", "3", "JP6"} << none << QStringList{"'JP6'"};
    // A repeated option is refused even when both of its values are valid.
    QTest::newRow("--show twice") << QStringList{"--show", "3", "--show", "4"} << none
                                  << QStringList{"--show"};
    // Qt's own -platform with no value also ends with the program's prefix and status 2, not with
    // Qt's own handling.
    QTest::newRow("-platform without its value")
        << QStringList{"-platform"} << none << QStringList{"platform"};
}

void TestCommandLine::wrongUse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, env);
    QFETCH(QStringList, errHas);
    const Run r = run(arguments, env);
    QVERIFY2(!r.crashed, qPrintable(r.err));
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    // Exactly one non-empty line on stderr, whatever the case.
    QCOMPARE(r.errLines().size(), 1);
    QVERIFY2(r.err.startsWith(QLatin1String("orvex: ")), qPrintable(r.err));
    // errLines drops empty pieces and so cannot see a missing final newline; this check does.
    QVERIFY(r.err.endsWith(QLatin1Char('\n')));
    for (const QString& piece : errHas)
        QVERIFY2(r.err.contains(piece), qPrintable(piece + QStringLiteral(" not in: ") + r.err));
}

// No option, so the window, but no display for it: status 1, not Qt's abort; the last line
// says so and names the display variables as the program found them.
void TestCommandLine::noDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<bool>("oneLine"); // said before Qt looks for a display: nothing else
    QTest::addColumn<QStringList>("lastLineHas");
    // The message names each of the three variables whether set or not, giving "not set" or the
    // value.
    const QStringList allUnset = {"DISPLAY not set", "WAYLAND_DISPLAY not set",
                                  "QT_QPA_PLATFORM not set"};

    QTest::newRow("nothing set") << QStringList() << QStringList() << true << allUnset;
    // "DISPLAY=" sets the variable to an empty value, which the message must tell apart from
    // unset.
    QTest::newRow("DISPLAY set empty")
        << QStringList() << QStringList{"DISPLAY="} << true
        << QStringList{"DISPLAY set empty", "WAYLAND_DISPLAY not set", "QT_QPA_PLATFORM not set"};
    // A display that is named but does not answer: Qt tries, and would abort.
    // A display that is named but does not answer: Qt tries, says so in pieces, and would
    // abort; the program says it once.
    QTest::newRow("DISPLAY names no X server")
        << QStringList() << QStringList{"DISPLAY=:9873"} << true
        << QStringList{"cannot open the window", "DISPLAY=:9873", "QT_QPA_PLATFORM not set"};
    // A display given on the command line is named in its "-display" form, whichever spelling was
    // typed, even beside a DISPLAY variable.
    QTest::newRow("-display names no X server")
        << QStringList{"-display", ":277"} << QStringList() << true
        << QStringList{"cannot open the window", "-display :277"};
    QTest::newRow("--display :277 beside a DISPLAY that would answer nothing either")
        << QStringList{"--display", ":277"} << QStringList{"DISPLAY=:9873"} << true
        << QStringList{"cannot open the window", "-display :277"};
    QTest::newRow("QT_QPA_PLATFORM=xcb, no DISPLAY")
        << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb"} << true
        << QStringList{"cannot open the window", "DISPLAY not set", "QT_QPA_PLATFORM=xcb"};
    QTest::newRow("-platform xcb, no DISPLAY")
        << QStringList{"-platform", "xcb"} << QStringList() << true
        << QStringList{"cannot open the window", "DISPLAY not set", "-platform xcb"};
    QTest::newRow("WAYLAND_DISPLAY names no compositor")
        << QStringList() << QStringList{"WAYLAND_DISPLAY=no-such-compositor"} << true
        << QStringList{"cannot open the window", "WAYLAND_DISPLAY=no-such-compositor"};
}

void TestCommandLine::noDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, env);
    QFETCH(bool, oneLine);
    QFETCH(QStringList, lastLineHas);
    const Run r = run(arguments, env);
    QVERIFY2(!r.crashed, qPrintable(r.err)); // no abort, no core
    // Status 1 for a window that cannot open, against 2 for a command line the program cannot
    // follow.
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    const QStringList lines = r.errLines();
    QVERIFY(!lines.isEmpty());
    // When a row passes false, lines before the program's own are allowed and only the last line
    // is checked.
    if (oneLine)
        QCOMPARE(lines.size(), 1);
    const QString& last = lines.constLast();
    QVERIFY2(last.startsWith(QLatin1String("orvex: ")), qPrintable(r.err));
    for (const QString& piece : lastLineHas)
        QVERIFY2(last.contains(piece), qPrintable(piece + QStringLiteral(" not in: ") + last));
    // Neither text may appear anywhere on stderr, not only on the last line.
    QVERIFY2(!r.err.contains(QLatin1String("Reinstalling")), qPrintable(r.err));
    // Wayland is tried only where a compositor is named; what it said would be on a line of its
    // own (checked above), so look for it anywhere.
    QVERIFY2(!r.err.contains(QLatin1String("wl_display")), qPrintable(r.err));
}

// A full disk: what was asked for cannot be written, and the program says so rather than
// succeed.
void TestCommandLine::outputThatCannotBeWritten_data()
{
    QTest::addColumn<QStringList>("arguments");
    // One row per action that writes its answer to stdout.
    QTest::newRow("--list") << QStringList{"--list"};
    QTest::newRow("--version") << QStringList{"--version"};
    QTest::newRow("--show 5") << QStringList{"--show", "5"};
    QTest::newRow("--identify") << QStringList{"--identify", "JP10 closed"};
}

void TestCommandLine::outputThatCannotBeWritten()
{
    QFETCH(QStringList, arguments);
    // Every write to /dev/full fails with "no space left on device"; systems without it skip the
    // case.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    const Run r = run(arguments, {}, QStringLiteral("/dev/full"));
    QVERIFY2(!r.crashed, qPrintable(r.err));
    // Status 1: the command line was valid, so not 2, but the answer never reached its file, so
    // not 0.
    QCOMPARE(r.status, 1);
    QCOMPARE(r.errLines().size(), 1);
    QVERIFY2(r.err.contains(QLatin1String("could not write")), qPrintable(r.err));
}

// Words from the command line repeated in a message: one line, however long or strange the
// words, shortened, control characters shown rather than sent to the terminal.
void TestCommandLine::longWordsEchoedShort_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("errHas");
    // 120 × 1024 = 122880 characters, computed in qsizetype, far past the 400-character bound that
    // longWordsEchoedShort puts on the whole message.
    const QString big = QString(qsizetype(120) * 1024, QLatin1Char('x'));
    QTest::newRow("--show with 120 KB of words")
        << QStringList{"--show", big} << QStringLiteral("\"xxxxxxxxxx");
    // The echo starts with the x's, so the option's two dashes are not part of the quoted word.
    QTest::newRow("an unknown option of 120 KB")
        << QStringList{QStringLiteral("--") + big} << QStringLiteral("'xxxxxxxxxx");
    QTest::newRow("a stray argument of 120 KB")
        << QStringList{big} << QStringLiteral("'xxxxxxxxxx");
    // Newline, escape and carriage return come back as their backslash forms inside the quotes, so
    // the echo stays on one line and carries no terminal control sequence.
    QTest::newRow("--show with newlines and an escape")
        << QStringList{"--show", "pentium\n\x1b[31m300\r\nmore"}
        << QStringLiteral("\"pentium\\n\\x1b[31m300\\r\\nmore\"");
    // The rejected reading is quoted from its start, jumper name included.
    QTest::newRow("--identify with 120 KB")
        << QStringList{"--identify", QStringLiteral("JP6 ") + big}
        << QStringLiteral("\"JP6 xxxxxx");
}

void TestCommandLine::longWordsEchoedShort()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, errHas);
    const Run r = run(arguments);
    // Only the start of stderr is printed, so a failure does not flood the log with 120 KB.
    QVERIFY2(!r.crashed, qPrintable(r.err.left(300)));
    QCOMPARE(r.status, 2);
    QCOMPARE(r.errLines().size(), 1);
    // The whole message, prefix and echo together, stays under 400 characters however long the
    // argument was.
    QVERIFY2(r.err.size() < 400, qPrintable(r.err.left(400)));
    QVERIFY2(r.err.contains(errHas), qPrintable(r.err));
    QVERIFY(!r.err.contains(QLatin1Char('\x1b')));
    // The joined length of all arguments decides: "--show" plus 122880 x's is far over 1000 and
    // must show U+2026 where it was cut, while the short escape row need not be cut.
    if (arguments.join(QString()).size() > 1000)
        QVERIFY2(r.err.contains(QChar(0x2026)), qPrintable(r.err)); // an ellipsis where cut
}

namespace {

// The lines --list prints for the entries (from 0) given, in list order.
QString listLines(const QList<int>& entries)
{
    // Static: --list runs once, on first use, and later calls reuse its lines. value() gives an
    // empty string for an index out of range, so such an entry adds a bare newline.
    static const QStringList all =
        run({QStringLiteral("--list")}).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString out;
    // Entries count from 0, so entry 0 is the line numbered 1.
    for (int e : entries)
        out += all.value(e) + QLatin1Char('\n');
    return out;
}

// The entries the chart gives the same setting as entry `entry`: itself, and its twin for
// settings 18 and 19.
QList<int> sameSetting(int entry)
{
    // Scans every entry and keeps those whose setting equals that of entry, so the result always
    // holds entry itself and stays in list order.
    QList<int> entries;
    for (int e = 0; e < int(boardpoints::kEntrySetting.size()); ++e)
        if (boardpoints::kEntrySetting[std::size_t(e)]
            == boardpoints::kEntrySetting[std::size_t(entry)])
            entries << e;
    return entries;
}

} // namespace

// `orvex --show N | orvex --identify -` names entry N again, for every entry: the real
// program at both ends of a pipe.
void TestCommandLine::showThenIdentify_data()
{
    QTest::addColumn<int>("entry");
    // One row per entry, named with the 1-based number passed to --show and the setting that
    // kEntrySetting gives that entry.
    for (int e = 0; e < int(boardpoints::kEntrySetting.size()); ++e)
        QTest::addRow("--show %d, setting %d", e + 1, boardpoints::kEntrySetting[std::size_t(e)])
            << e;
}

void TestCommandLine::showThenIdentify()
{
    QFETCH(int, entry);
    QProcess show;
    QProcess identify;
    // show's stdout feeds identify's stdin directly, and identify sees end of input once show
    // exits and its end of the pipe closes.
    show.setStandardOutputProcess(&identify);
    // Without the display variables, as in run, but here the runtime folder is inherited
    // unchanged.
    const QProcessEnvironment env = [] {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            e.remove(QString::fromLatin1(name));
        return e;
    }();
    show.setProcessEnvironment(env);
    identify.setProcessEnvironment(env);
    // Both are started before either is waited on, so identify is already reading while show
    // writes.
    show.start(program(), {QStringLiteral("--show"), QString::number(entry + 1)});
    identify.start(program(), {QStringLiteral("--identify"), QStringLiteral("-")});
    QVERIFY(show.waitForFinished(15000));
    QVERIFY(identify.waitForFinished(15000));
    QCOMPARE(show.exitCode(), 0);
    // stderr is compared before the status, so any message from identify appears in the failure
    // output.
    QCOMPARE(QString::fromLocal8Bit(identify.readAllStandardError()), QString());
    QCOMPARE(identify.exitCode(), 0);
    // identify prints every entry that shares the setting, so twins appear together, and entry
    // itself must be one of them.
    const QList<int> expected = sameSetting(entry);
    QVERIFY(expected.contains(entry));
    QCOMPARE(QString::fromLocal8Bit(identify.readAllStandardOutput()), listLines(expected));
}

// Readings as people type them: the answer in full, and its status.
void TestCommandLine::identify_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // A null array: run writes nothing to stdin and only closes it.
    const QByteArray noInput;
    const QStringList fromInput = {"--identify", "-"};

    // Each row's out is the whole of stdout, built from --list's own lines; entry 12, counted from
    // 0, is the line numbered 13.
    QTest::newRow("two jumpers as arguments: the Cyrix 133+ alone")
        << QStringList{"--identify", "JP6 1-2", "JP5 1-2"} << noInput << 0 << listLines({12})
        << QString();
    // Words split over many arguments are joined back into readings, so "JP9 rows B, C closed" and
    // "jp1 pins 3 to 6 closed" are read from a dozen arguments, lower case included.
    QTest::newRow("typed unquoted, words split over arguments")
        << QStringList{"--identify", "JP9",  "rows", "B,", "C", "closed",
                       "jp1",        "pins", "3",    "to", "6", "closed"}
        << noInput << 0 << listLines({30}) << QString();
    // One jumper leaves three candidates, and all of them are printed, in list order.
    QTest::newRow("lines with odd spacing, case, blank lines and CR LF")
        << fromInput << QByteArray("jp10 CLOSED\r\n\r\n   JP5    2-3   \r\n") << 0
        << listLines({15, 17, 20}) << QString();
    // The UTF-8 byte-order mark, a '#' line, the "- " and "* " marks, and "jumpered" for closed
    // all give the same answer as the previous row.
    QTest::newRow("a Windows editor's file: byte-order mark, CR LF, list marks, a comment")
        << fromInput << QByteArray("\xEF\xBB\xBF# my board\r\n- JP5 2-3\r\n* JP10 jumpered\r\n")
        << 0 << listLines({15, 17, 20}) << QString();
    QTest::newRow("old Mac line ends (CR)")
        << fromInput << QByteArray("JP6 1-2\rJP5 1-2\r") << 0 << listLines({12}) << QString();
    QTest::newRow("two jumpers on one line, forum words")
        << QStringList{"--identify", "JP6 jumper on pins 1 and 2, JP5 shorted 1-2"} << noInput << 0
        << listLines({12}) << QString();
    QTest::newRow("no last newline")
        << fromInput << QByteArray("JP5 2-3") << 0 << listLines({15, 17, 20}) << QString();
    // The JP4 warning is printed on stdout before the match, and the status stays 0; the
    // processor's name on the first line is accepted as part of the reading.
    QTest::newRow("JP4 found on 2-3: said apart, the processor still named")
        << fromInput
        << QByteArray("INTEL PENTIUM 133 MHz (3.3v)\nJP1   pins 1 to 4 closed\nJP2   open\n"
                      "JP3   closed\nJP4   2-3\nJP5   1-2\nJP6   2-3\nJP7   1-2\nJP8   2-3\n"
                      "JP9   rows B, C, E closed\nJP10  open\nJP11  open\n")
        << 0
        << QStringLiteral("Warning: JP4 on 2-3 clears the CMOS settings; put its cap back on 1-2 "
                          "before the board is started.\n")
               + listLines({4})
        << QString();
    // No match gives status 1, not 2, and lists the entries one jumper away, each with the jumper
    // that differs, this board's setting first.
    QTest::newRow("none: all three of JP6 to JP8 on 1-2")
        << QStringList{"--identify", "JP6", "1-2", "JP7", "1-2", "JP8", "1-2"} << noInput << 1
        << QStringLiteral("No processor in the chart is set this way. The nearest, 1 jumper away:\n"
                          "16  CYRIX 6x86 150 MHz (200+)3.52V\n"
                          "    JP7: 1-2 on this board, 2-3 for CYRIX 6x86 150 MHz (200+)3.52V\n"
                          "18  CYRIX 6x86L 200+ 150 MHz Dual Voltages (2.8/3.3V)\n"
                          "    JP7: 1-2 on this board, 2-3 for CYRIX 6x86L 200+ 150 MHz Dual "
                          "Voltages (2.8/3.3V)\n"
                          "21  CYRIX 6x86 MX PR200 75MHz, 2.0 ratio (2.9/3.3V)\n"
                          "    JP7: 1-2 on this board, 2-3 for CYRIX 6x86 MX PR200 75MHz, 2.0 "
                          "ratio (2.9/3.3V)\n")
        << QString();
    // --show's own layout read back: three entries tie at one jumper away and are all listed, in
    // list order: 3, 11, 31.
    QTest::newRow("none: the Pentium 100 with JP1 misread, as --show would print it")
        << fromInput
        << QByteArray("INTEL PENTIUM 100 MHz (3.3v)\nJP1   pins 3 to 6 closed\nJP2   open\n"
                      "JP3   open\nJP4   1-2\nJP5   1-2\nJP6   2-3\nJP7   1-2\nJP8   2-3\n"
                      "JP9   rows B, C, E closed\nJP10  open\nJP11  open\n")
        << 1
        << QStringLiteral("No processor in the chart is set this way. The nearest, 1 jumper away:\n"
                          "3  INTEL PENTIUM 100 MHz (3.3v)\n"
                          "    JP1: pins 3 to 6 closed on this board, pins 1 to 4 closed for "
                          "INTEL PENTIUM 100 MHz (3.3v)\n"
                          "11  INTEL MMX 233 MHz (2.8/3.3v)\n"
                          "    JP9: rows B, C, E closed on this board, row B closed for INTEL "
                          "MMX 233 MHz (2.8/3.3v)\n"
                          "31  AMD K6 MMX PR233   233MHz ( 3.2v)\n"
                          "    JP9: rows B, C, E closed on this board, rows B, C closed for AMD "
                          "K6 MMX PR233   233MHz ( 3.2v)\n")
        << QString();
}

void TestCommandLine::identify()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // An expected empty err means nothing at all on stderr, so even the JP4 warning must go to
    // stdout.
    const Run r = run(arguments, {}, QString(), input);
    QVERIFY2(!r.crashed, qPrintable(r.err));
    QCOMPARE(r.err, err);
    QCOMPARE(r.out, out);
    QCOMPARE(r.status, status);
}

// A reading that cannot be read: status 2, one line naming the line (or argument) and what
// was expected there, nothing on standard output.
void TestCommandLine::identifyUnreadable_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("errHas");
    const QByteArray noInput;
    const QStringList fromInput = {"--identify", "-"};

    // Readings from stdin are blamed by line number, with the reading quoted and the settings that
    // jumper accepts.
    QTest::newRow("a three-pin jumper on pins it does not have")
        << fromInput << QByteArray("JP6 2-3\nJP7 4-5\n")
        << QStringList{"line 2", "\"JP7 4-5\"", "JP7", "1-2, 2-3 or open"};
    QTest::newRow("a line that is no jumper") << fromInput << QByteArray("JP6 2-3\n\nhello\n")
                                              << QStringList{"line 3", "\"hello\"", "JP1 to JP11"};
    QTest::newRow("a processor's name misspelt is no processor's name")
        << fromInput << QByteArray("INTEL PENTIUM 134 MHz (3.3v)\nJP6 2-3\n")
        << QStringList{"line 1", "JP1 to JP11"};
    QTest::newRow("JP9 row F, which takes no cap")
        << fromInput << QByteArray("JP9 rows B, F closed\n")
        << QStringList{"line 1", "JP9", "A to E"};
    QTest::newRow("a pin pair that does not exist, blamed")
        << fromInput << QByteArray("JP6 2-3\nJP7 2-4\n")
        << QStringList{"line 2", "\"JP7 2-4\"", "1-2, 2-3 or open", "\"2-4\""};
    // Readings from arguments are blamed as "argument N" and quote only the word at fault.
    QTest::newRow("a row that does not exist, blamed")
        << QStringList{"--identify", "JP9 rows B, G closed"} << noInput
        << QStringList{"argument 1", "\"G\""};
    QTest::newRow("either of two: never a guess")
        << QStringList{"--identify", "JP6 1-2 or 2-3"} << noInput
        << QStringList{"argument 1", "\"or\"", "two ways"};
    QTest::newRow("closed and open at once")
        << QStringList{"--identify", "JP10 closed open"} << noInput
        << QStringList{"argument 1", "\"open\"", "two ways"};
    QTest::newRow("two jumpers on a line, the second to blame")
        << fromInput << QByteArray("JP7 2-3 JP8 4-5\n") << QStringList{"line 1", "JP8", "\"4-5\""};
    QTest::newRow("JP12") << QStringList{"--identify", "JP12 open"} << noInput
                          << QStringList{"argument 1", "\"JP12 open\"", "JP1 to JP11"};
    // Words with no jumper of their own join the jumper before them: "JP7", "1-2" and "2-3" become
    // argument 2, "JP7 1-2 2-3", which holds two settings.
    QTest::newRow("a setting without its jumper")
        << QStringList{"--identify", "JP6 2-3", "JP7", "1-2", "2-3"} << noInput
        << QStringList{"argument 2", "\"JP7 1-2 2-3\"", "1-2, 2-3 or open"};
    QTest::newRow("words before any jumper") << QStringList{"--identify", "2-3", "JP6 2-3"}
                                             << noInput << QStringList{"argument 1", "\"2-3\""};
    // A jumper given twice with different settings blames the later line and cites the earlier
    // one.
    QTest::newRow("one jumper read two ways")
        << fromInput << QByteArray("JP6 2-3\nJP7 1-2\njp6 1-2\n")
        << QStringList{"line 3", "JP6", "2-3", "line 1"};
    // An empty but not null array: nothing is written and stdin closes at once.
    QTest::newRow("nothing on standard input")
        << fromInput << QByteArray("") << QStringList{"standard input", "no jumper"};
    QTest::newRow("a processor's name alone")
        << fromInput << QByteArray("INTEL PENTIUM 133 MHz (3.3v)\n")
        << QStringList{"standard input", "no jumper"};
    QTest::newRow("no words at all")
        << QStringList{"--identify"} << noInput << QStringList{"--identify", "standard input"};
    // Reading stdin and reading words from arguments exclude each other.
    QTest::newRow("both - and words") << QStringList{"--identify", "-", "JP6 2-3"} << noInput
                                      << QStringList{"standard input", "not both"};
    QTest::newRow("a line longer than any setting")
        << fromInput << QByteArray("JP6 2-3\n" + QByteArray(5000, 'x') + "\n")
        << QStringList{"line 2", "longer than"};
    // The literal is split after \x7f because a hex escape would otherwise swallow the following
    // 'E', itself a hex digit; the explicit size 11 keeps the three NUL bytes, at which the
    // size-less constructor would stop.
    QTest::newRow("a binary file piped in") << fromInput
                                            << QByteArray("\x7f"
                                                          "ELF\x02\x01\x01\x00\x00\x00\n",
                                                          11)
                                            << QStringList{"line 1", R"(\x7fELF\x02\x01\x01\x00)"};
}

void TestCommandLine::identifyUnreadable()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, errHas);
    const Run r = run(arguments, {}, QString(), input);
    QVERIFY2(!r.crashed, qPrintable(r.err));
    // The same contract as wrongUse, status 2 and one prefixed line, with nothing on stdout.
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.errLines().size(), 1);
    QVERIFY2(r.err.startsWith(QLatin1String("orvex: ")), qPrintable(r.err));
    for (const QString& piece : errHas)
        QVERIFY2(r.err.contains(piece), qPrintable(piece + QStringLiteral(" not in: ") + r.err));
}

// The chart's setting `setting` as the jumpers' lines of --show, from the tests' chart.
QByteArray chartLines(int setting)
{
    // Settings count from 1 here, so setting 1 reads kChart's first row; JP4 and JP11 are left out
    // of the text.
    const boardpoints::ChartRow& c = boardpoints::kChart.at(std::size_t(setting - 1));
    // The word before the rows follows --show's wording: jp9 "B, C" gives "JP9 rows B, C closed",
    // "B" gives "JP9 row B closed".
    const QString rows = QString::fromLatin1(c.jp9);
    // The first arg() fills %1 to %9 and leaves %10, which the second call fills as the lowest
    // placeholder remaining.
    return QStringLiteral("JP1 pins %1 closed\nJP2 %2\nJP3 %3\nJP5 %4\nJP6 %5\nJP7 %6\n"
                          "JP8 %7\nJP9 %8 %9 closed\nJP10 %10\n")
        .arg(QLatin1String(c.jp1), QLatin1String(c.jp2), QLatin1String(c.jp3), QLatin1String(c.jp5),
             QLatin1String(c.jp6), QLatin1String(c.jp7), QLatin1String(c.jp8),
             rows.contains(QLatin1Char(',')) ? QStringLiteral("rows") : QStringLiteral("row"), rows)
        .arg(QLatin1String(c.jp10))
        .toUtf8();
}

// The jumpers the chart sets otherwise for two settings, JP1 first.
QStringList differing(int a, int b)
{
    // The same nine jumpers as names, in the same order, JP4 and JP11 left out as in chartLines;
    // they are compared as bytes, so only exactly equal wording counts as equal.
    const auto words = [](int setting) {
        const boardpoints::ChartRow& c = boardpoints::kChart.at(std::size_t(setting - 1));
        return QList<const char*>{c.jp1, c.jp2, c.jp3, c.jp5, c.jp6, c.jp7, c.jp8, c.jp9, c.jp10};
    };
    const QStringList names = {"JP1", "JP2", "JP3", "JP5", "JP6", "JP7", "JP8", "JP9", "JP10"};
    QStringList out;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (QByteArray(words(a)[i]) != QByteArray(words(b)[i]))
            out << names[i];
    return out;
}

// --identify - --fit, for a board set as the chart sets every setting and every processor to
// fit: the answer, then a line naming the processor and one move for each jumper the chart
// sets otherwise, nothing else beginning with a jumper's name; or the line saying there is
// nothing to move.
void TestCommandLine::fit_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("entry");
    // Every starting setting from 1 to 29, crossed with every entry in kEntrySetting, one row
    // each.
    for (int from = 1; from <= 29; ++from)
        for (int entry = 0; entry < int(boardpoints::kEntrySetting.size()); ++entry)
            QTest::addRow("setting %d, fit entry %d", from, entry + 1) << from << entry;
}

void TestCommandLine::fit()
{
    QFETCH(int, from);
    QFETCH(int, entry);
    // The setting the chart gives the target entry, which the moves must reach.
    const int to = boardpoints::kEntrySetting[std::size_t(entry)];
    const Run r = run({QStringLiteral("--identify"), QStringLiteral("-"), QStringLiteral("--fit"),
                       QString::number(entry + 1)},
                      {}, QString(), chartLines(from));
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    // Lines beginning with "JP" are moves, and the text before ':' is the jumper's name; together
    // they must equal differing(from, to), in order, with no extra or missing jumper.
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList moved;
    for (const QString& line : lines)
        if (line.startsWith(QLatin1String("JP")))
            moved << line.section(QLatin1Char(':'), 0, 0);
    QCOMPARE(moved, differing(from, to));
    // A --list line such as "31  AMD K6 MMX PR233   233MHz ( 3.2v)" is split at double spaces;
    // section 1 onward is rejoined, so the name's inner doubled spaces survive, and trimmed()
    // drops the newline.
    const QString name = listLines({entry}).section(QLatin1String("  "), 1).trimmed();
    // When the board already matches, differing is empty and the output must end with the closing
    // sentence; otherwise the heading must be followed at once by the first move.
    if (from == to)
        QVERIFY2(r.out.endsWith(QStringLiteral("This board is set for %1 already: nothing to "
                                               "move.\n")
                                    .arg(name)),
                 qPrintable(r.out));
    else
        QVERIFY2(r.out.contains(QStringLiteral("\nTo set this board for %1:\nJP").arg(name)),
                 qPrintable(r.out));
}

void TestCommandLine::fitRefused_data()
{
    // --fit needs --identify, and its value is checked as --show's is: a number from 1 to 31, or
    // words naming exactly one processor.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("errHas");
    QTest::newRow("--fit without --identify")
        << QStringList{"--fit", "5"} << QStringList{"--fit", "--identify"};
    QTest::newRow("no such number") << QStringList{"--identify", "JP6 1-2", "--fit", "32"}
                                    << QStringList{"--fit 32", "1 to 31"};
    QTest::newRow("words of several processors")
        << QStringList{"--identify", "JP6 1-2", "--fit", "K5"}
        << QStringList{"--fit \"K5\"", "7 processors"};
    QTest::newRow("words of none")
        << QStringList{"--identify", "JP6 1-2", "--fit", "K7"} << QStringList{"--fit \"K7\""};
    // A second --fit is refused even with a valid value, and that value is quoted in the message.
    QTest::newRow("twice") << QStringList{"--identify", "JP6 1-2", "--fit", "1", "--fit", "2"}
                           << QStringList{"--fit", "2"};
}

void TestCommandLine::fitRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, errHas);
    const Run r = run(arguments);
    // The same contract as wrongUse: status 2, nothing on stdout, one line on stderr.
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.errLines().size(), 1);
    for (const QString& piece : errHas)
        QVERIFY2(r.err.contains(piece), qPrintable(piece + QStringLiteral(" not in: ") + r.err));
}

// LANGUAGE is passed over where the messages' locale is C or POSIX, as GNU gettext passes it
// over (scripts set LC_ALL=C for English); anywhere else it leads.
void TestCommandLine::languageInCLocale_data()
{
    // Each row sets or removes LANGUAGE, LC_ALL, LC_MESSAGES and LANG explicitly, a leading '-'
    // removing one, so nothing inherited from the machine running the tests decides the outcome.
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<QString>("jp2"); // --show 5's JP2 line
    const QString english = QStringLiteral("JP2   open");
    const QString german = QStringLiteral("JP2   offen");
    QTest::newRow("LC_ALL=C") << QStringList{"LANGUAGE=de", "LC_ALL=C", "LANG=de_DE.UTF-8"}
                              << english;
    QTest::newRow("LC_MESSAGES=POSIX")
        << QStringList{"LANGUAGE=de", "-LC_ALL", "LC_MESSAGES=POSIX"} << english;
    QTest::newRow("LANG=C alone") << QStringList{"LANGUAGE=de", "-LC_ALL", "-LC_MESSAGES", "LANG=C"}
                                  << english;
    // C.UTF-8 is not taken for C, so LANGUAGE=de still leads and the answer is German.
    QTest::newRow("LANG=C.UTF-8: not C, LANGUAGE leads")
        << QStringList{"LANGUAGE=de", "-LC_ALL", "-LC_MESSAGES", "LANG=C.UTF-8"} << german;
    QTest::newRow("LANG=en_GB.UTF-8: LANGUAGE leads")
        << QStringList{"LANGUAGE=de", "-LC_ALL", "-LC_MESSAGES", "LANG=en_GB.UTF-8"} << german;
    // No LANGUAGE: the region's language, as a desktop session sets LANG alone.
    QTest::newRow("LANG=de_AT.UTF-8 alone")
        << QStringList{"-LANGUAGE", "-LC_ALL", "-LC_MESSAGES", "LANG=de_AT.UTF-8"} << german;
    QTest::newRow("LANG=fr_CA.UTF-8 alone")
        << QStringList{"-LANGUAGE", "-LC_ALL", "-LC_MESSAGES", "LANG=fr_CA.UTF-8"}
        << QStringLiteral("JP2   ouvert");
    // With LANGUAGE and LC_ALL removed, LC_MESSAGES outranks LANG, so Polish rather than German.
    QTest::newRow("LC_MESSAGES=pl_PL.UTF-8 over LANG=de_DE.UTF-8")
        << QStringList{"-LANGUAGE", "-LC_ALL", "LC_MESSAGES=pl_PL.UTF-8", "LANG=de_DE.UTF-8"}
        << QStringLiteral("JP2   rozwarta");
}

void TestCommandLine::languageInCLocale()
{
    QFETCH(QStringList, env);
    QFETCH(QString, jp2);
    const Run r = run({QStringLiteral("--show"), QStringLiteral("5")}, env);
    QCOMPARE(r.status, 0);
    // After splitting, index 2 is --show 5's third line, the JP2 line; value() gives an empty
    // string if there are fewer lines, and the comparison then fails.
    QCOMPARE(r.out.split(QLatin1Char('\n')).value(2), jp2);
}

// A board typed in the user's language, as its speakers write it, and in English beside it.
void TestCommandLine::identifyInLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::newRow("German: rows and pins the German way")
        << "de"
        << QStringList{"--identify", "JP9 Reihen B und C geschlossen", "JP1 Pins 3-6 geschlossen"}
        << listLines({30});
    QTest::newRow("French without its accent, and English")
        << "fr" << QStringList{"--identify", "JP6 1-2, JP5 ferme 1 et 2"} << listLines({12});
    // Full-width letters, digits and hyphen, and the ideographic space, as a Japanese input method
    // types them, are read like their ASCII forms.
    QTest::newRow("Japanese as an input method types it")
        << "ja" << QStringList{"--identify", "ＪＰ６　１－２", "ＪＰ５　ピン１と２をショート"}
        << listLines({12});
}

void TestCommandLine::identifyInLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    // LANG=C.UTF-8 with LC_ALL removed lets LANGUAGE choose, as languageInCLocale shows; the
    // German and French rows also mix in English forms such as "JP6 1-2".
    const Run r = run(arguments, {QStringLiteral("LANGUAGE=") + language,
                                  QStringLiteral("LANG=C.UTF-8"), QStringLiteral("-LC_ALL")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, out);
    QCOMPARE(r.status, 0);
}

// Standard input without end, or far more than any board's jumpers: the program stops reading
// at once, says so, and ends with status 2, within a memory limit set here (virtual memory,
// `ulimit -v`: most of it is the program's libraries, mapped, not the input).
void TestCommandLine::identifyFlood_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("yes '': empty lines without end") << QStringLiteral("yes ''");
    // A finite input of 50 000 000 bytes, still far past the 64 KB the program reads.
    QTest::newRow("50 MB of empty lines") << QStringLiteral("yes '' | head -c 50000000");
    QTest::newRow("jumpers without end") << QStringLiteral("yes 'JP6 2-3'");
}

void TestCommandLine::identifyFlood()
{
    QFETCH(QString, source);
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        e.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(e);
#ifdef ORVEX_SANITIZED
    // Built with AddressSanitizer, whose shadow memory no limit of address space leaves room
    // for: the flood is stopped all the same, without the limit.
    const QString limit;
#else
    // ulimit -v counts in units of 1024 bytes, so 150000 allows about 153.6 million bytes of
    // address space.
    const QString limit = QStringLiteral("ulimit -v 150000; ");
#endif
    // The program's path is passed as $0 rather than pasted into the script, so it needs no
    // quoting; exec makes it the subshell's own process, so the limit set in that subshell binds
    // the program and not yes or head.
    p.start(QStringLiteral("sh"),
            {QStringLiteral("-c"),
             source + QStringLiteral(" | (") + limit + QStringLiteral("exec \"$0\" --identify -)"),
             program()});
    // The shell's status is that of the pipeline's last stage, the program; once the program
    // exits, the writer on the other end gets a broken pipe and ends, so the shell finishes too.
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QCOMPARE(p.exitCode(), 2);
    QVERIFY2(
        err.startsWith(QLatin1String("orvex: --identify: standard input holds more than 64 KB")),
        qPrintable(err));
    // Raw bytes are compared, so even a stray newline on stdout fails the case.
    QCOMPARE(p.readAllStandardOutput(), QByteArray());
}

// A main built on QCoreApplication: the tests themselves need no display, only the program they
// run.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
