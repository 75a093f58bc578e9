// The real program's command line, run as a person runs it from a shell, with no display:
// what it prints, on which stream, and its exit status, for every option and every wrong use.

#include "boardpoints.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString program()
{
    return qEnvironmentVariable("ORVEX_PROGRAM");
}

struct Run {
    int status = -1;
    bool crashed = false;
    QString out, err;
    QStringList errLines() const { return err.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// Runs the program with `arguments`. The environment is this test's, without any display
// (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM unset) and with an empty runtime folder, then
// changed by `env`: "NAME=value" sets a variable, "-NAME" removes it.
Run run(const QStringList& arguments, const QStringList& env = {},
        const QString& stdoutFile = QString())
{
    static QTemporaryDir runtime;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        e.remove(QString::fromLatin1(name));
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString& change : env) {
        if (change.startsWith(QLatin1Char('-')))
            e.remove(change.mid(1));
        else
            e.insert(change.section(QLatin1Char('='), 0, 0), change.section(QLatin1Char('='), 1));
    }
    QProcess p;
    p.setProcessEnvironment(e);
    if (!stdoutFile.isEmpty())
        p.setStandardOutputFile(stdoutFile);
    p.start(program(), arguments);
    Run r;
    // A generous bound: every case ends at once, and one that hangs must not hang the suite.
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished();
        r.crashed = true;
        r.err = QStringLiteral("(still running after 15 s)");
        return r;
    }
    r.crashed = p.exitStatus() != QProcess::NormalExit;
    r.status = p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Settings as the board's chart words them (the tests' oracle).
const QString kEntry4Words = boardpoints::writtenOut(4);
const QString kEntry30Words = boardpoints::writtenOut(30);
const QString kEntry17Words = boardpoints::writtenOut(17);

} // namespace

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
    void outputThatCannotBeWritten();
};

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
    const QString any;
    const QStringList help = {QStringLiteral("Usage: "), QStringLiteral("--list"),
                              QStringLiteral("--show <which>"), QStringLiteral("--version")};

    QTest::newRow("--help") << QStringList{"--help"} << any << help;
    QTest::newRow("-h") << QStringList{"-h"} << any << help;
    QTest::newRow("--help with -platform")
        << QStringList{"-platform", "xcb", "--help"} << any << help;
    QTest::newRow("--help-all lists Qt's window options too")
        << QStringList{"--help-all"} << any << help + QStringList{"--platform <name", "--style"};
    QTest::newRow("--version") << QStringList{"--version"}
                               << QStringLiteral("orvex " ORVEX_EXPECTED_VERSION "\n")
                               << QStringList();
    QTest::newRow("-v") << QStringList{"-v"} << QStringLiteral("orvex " ORVEX_EXPECTED_VERSION "\n")
                        << QStringList();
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
    QTest::newRow("--show 5") << QStringList{"--show", "5"} << kEntry4Words << QStringList();
    QTest::newRow("--show=5") << QStringList{"--show=5"} << kEntry4Words << QStringList();
    QTest::newRow("-show 005") << QStringList{"-show", "005"} << kEntry4Words << QStringList();
    QTest::newRow("--show 31") << QStringList{"--show", "31"} << kEntry30Words << QStringList();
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
    QVERIFY2(!r.crashed, qPrintable(r.err));
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    if (!out.isNull())
        QCOMPARE(r.out, out);
    for (const QString& piece : outHas)
        QVERIFY2(r.out.contains(piece), qPrintable(piece + QStringLiteral(" not in:\n") + r.out));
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
    const QStringList none;

    QTest::newRow("unknown option --bogus")
        << QStringList{"--bogus"} << none << QStringList{"orvex: ", "bogus"};
    QTest::newRow("unknown option -x") << QStringList{"-x"} << none << QStringList{"'x'"};
    QTest::newRow("unknown option, a display at hand")
        << QStringList{"--bogus"} << QStringList{"DISPLAY=:0", "QT_QPA_PLATFORM=offscreen"}
        << QStringList{"bogus"};
    QTest::newRow("--show without its value")
        << QStringList{"--show"} << none << QStringList{"--show"};
    QTest::newRow("--list with a value")
        << QStringList{"--list=5"} << none << QStringList{"--list"};
    QTest::newRow("a stray argument") << QStringList{"pentium"} << none << QStringList{"'pentium'"};
    QTest::newRow("--show 0") << QStringList{"--show", "0"} << none << QStringList{"0", "1 to 31"};
    QTest::newRow("--show 32, one past the end")
        << QStringList{"--show", "32"} << none << QStringList{"32", "1 to 31"};
    QTest::newRow("--show with a number past any integer")
        << QStringList{"--show", "99999999999999999999999"} << none << QStringList{"1 to 31"};
    QTest::newRow("--show -1") << QStringList{"--show", "-1"} << none << QStringList{"\"-1\""};
    QTest::newRow("--show \"pentium 300\": no such processor")
        << QStringList{"--show", "pentium 300"} << none << QStringList{"\"pentium 300\""};
    QTest::newRow("--show PENTIUM: eight of them, listed")
        << QStringList{"--show", "PENTIUM"} << none
        << QStringList{"8 processors", "1 INTEL PENTIUM 75 MHz (3.3v)",
                       "5 INTEL PENTIUM 133 MHz (3.3v)", "8 INTEL PENTIUM 200 MHz (3.3v)"};
    QTest::newRow("--show \"MX PR200\": three, the K6 by its MMX")
        << QStringList{"--show", "MX PR200"} << none
        << QStringList{"3 processors", "20 CYRIX 6x86 MX PR200 66MHz", "21 CYRIX", "30 AMD K6"};
    QTest::newRow("--show \"\"") << QStringList{"--show", ""} << none << QStringList{"--show"};
    QTest::newRow("--show of spaces")
        << QStringList{"--show", "   "} << none << QStringList{"--show"};
    QTest::newRow("--list and --show")
        << QStringList{"--list", "--show", "3"} << none << QStringList{"--list", "--show"};
    QTest::newRow("--show twice") << QStringList{"--show", "3", "--show", "4"} << none
                                  << QStringList{"--show"};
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
    QCOMPARE(r.errLines().size(), 1);
    QVERIFY2(r.err.startsWith(QLatin1String("orvex: ")), qPrintable(r.err));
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
    const QStringList allUnset = {"DISPLAY not set", "WAYLAND_DISPLAY not set",
                                  "QT_QPA_PLATFORM not set"};

    QTest::newRow("nothing set") << QStringList() << QStringList() << true << allUnset;
    QTest::newRow("DISPLAY set empty")
        << QStringList() << QStringList{"DISPLAY="} << true
        << QStringList{"DISPLAY set empty", "WAYLAND_DISPLAY not set", "QT_QPA_PLATFORM not set"};
    // A display that is named but does not answer: Qt tries, and would abort.
    QTest::newRow("DISPLAY names no X server")
        << QStringList() << QStringList{"DISPLAY=:9873"} << false
        << QStringList{"cannot open the window", "DISPLAY=:9873", "QT_QPA_PLATFORM not set"};
    QTest::newRow("QT_QPA_PLATFORM=xcb, no DISPLAY")
        << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb"} << false
        << QStringList{"cannot open the window", "DISPLAY not set", "QT_QPA_PLATFORM=xcb"};
    QTest::newRow("-platform xcb, no DISPLAY")
        << QStringList{"-platform", "xcb"} << QStringList() << false
        << QStringList{"cannot open the window", "DISPLAY not set"};
    QTest::newRow("WAYLAND_DISPLAY names no compositor")
        << QStringList() << QStringList{"WAYLAND_DISPLAY=no-such-compositor"} << false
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
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    const QStringList lines = r.errLines();
    QVERIFY(!lines.isEmpty());
    if (oneLine)
        QCOMPARE(lines.size(), 1);
    const QString last = lines.constLast();
    QVERIFY2(last.startsWith(QLatin1String("orvex: ")), qPrintable(r.err));
    for (const QString& piece : lastLineHas)
        QVERIFY2(last.contains(piece), qPrintable(piece + QStringLiteral(" not in: ") + last));
    QVERIFY2(!r.err.contains(QLatin1String("Reinstalling")), qPrintable(r.err));
}

// A full disk: the list cannot be written, and the program says so rather than succeed.
void TestCommandLine::outputThatCannotBeWritten()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    const Run r = run({QStringLiteral("--list")}, {}, QStringLiteral("/dev/full"));
    QVERIFY2(!r.crashed, qPrintable(r.err));
    QCOMPARE(r.status, 1);
    QCOMPARE(r.errLines().size(), 1);
    QVERIFY2(r.err.contains(QLatin1String("could not write")), qPrintable(r.err));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
