// Reading a board in the window, and the board's context menu: clicks on the drawing's pins put
// caps on and take them off as a hand would, the drawing shows them in the chart's grey and
// white, the answer names the processors set that way (or the nearest and what differs), one
// step shows an answer's processor in the list, and leaving returns to the list's choice. The
// menu's commands: the words and the picture on the clipboard, the picture saved as PNG and PDF,
// printing through the print dialog. Expected values come from the chart as the tests transcribed
// it (boardpoints.h).

#include "boardmenu.h"
#include "readingmode.h"
#include "sharing.h"
#include "shownwindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <sys/stat.h>

#include <cmath>
#include <optional>

using namespace orvex;
using namespace boardpoints;

namespace {

using Shown = ShownWindow;

// The chart's jumpers as the settings rows group them (JP6 JP7 JP8 JP2 JP3 JP9 JP10 JP5 JP1):
// how many of them differ between two rows.
int jumpersApart(const QString& a, const QString& b)
{
    const QStringList x = a.split(QLatin1Char(' '));
    const QStringList y = b.split(QLatin1Char(' '));
    int apart = 0;
    for (int i = 0; i < x.size(); ++i)
        apart += x[i] != y[i];
    return apart;
}

// What the answer must name for a board whose driven pins are `row`: the entries set exactly
// that way, or else every entry at the fewest differing jumpers; and that fewest.
struct Expected {
    QList<int> entries;
    int apart = 0;
};

Expected expectedFor(const QString& row)
{
    Expected e{{}, 99};
    for (const int setting : kEntrySetting)
        e.apart = std::min(e.apart, jumpersApart(row, settingRow(setting)));
    for (int entry = 0; entry < int(kEntrySetting.size()); ++entry)
        if (jumpersApart(row, settingRow(kEntrySetting[entry])) == e.apart)
            e.entries << entry;
    return e;
}

// The colour of a pin mark on the board's picture.
QRgb colourAt(const QImage& board, const char* mark)
{
    return board.pixel(centre(mark).toPoint());
}

// How many of the 41 pin marks differ in colour between two pictures of the board.
int differingPixelsOfPins(const QImage& a, const QImage& b)
{
    int n = 0;
    for (const Mark& m : kMarks)
        n += colourAt(a, m.name) != colourAt(b, m.name);
    return n;
}

// Pins whose colour is not the row's, one line each; empty when all 34 are right.
QStringList wrongPins(const QImage& board, const QString& row)
{
    QStringList wrong;
    for (int i = 0; i < int(kDriven.size()); ++i) {
        const QRgb want = pinColour(row, i);
        const QRgb got = colourAt(board, kDriven[std::size_t(i)]);
        if (got != want)
            wrong << QStringLiteral("%1 is #%2, want #%3")
                         .arg(QLatin1String(kDriven[std::size_t(i)]))
                         .arg(got & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                         .arg(want & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    }
    return wrong;
}

void clickPin(QWidget* board, const char* mark)
{
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, centre(mark).toPoint());
}

QString nameOf(const Shown& w, int entry)
{
    return w.list()->itemText(entry).trimmed();
}

ReadingPanel* panelOf(const Shown& w)
{
    return w.window->findChild<ReadingPanel*>(QStringLiteral("reading"));
}

// The processors the answer's rows name: each row's first line is a whole name (a nearest
// one's differences follow on lines of their own).
QList<int> namedEntries(const Shown& w, const QStringList& rows)
{
    QList<int> named;
    for (const QString& row : rows)
        for (int entry = 0; entry < w.list()->count(); ++entry)
            if (row.section(QLatin1Char('\n'), 0, 0) == nameOf(w, entry))
                named << entry;
    return named;
}

QImage windowPicture(const Shown& w)
{
    return w.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ by more than `tolerance` in a channel.
int differingPixels(const QImage& a, const QImage& b, int tolerance = 0)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance
                || std::abs(qGreen(p) - qGreen(q)) > tolerance
                || std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++n;
        }
    return n;
}

// Runs `then` on the modal dialog or message that opens next, once it shows.
template <typename Dialog, typename Then> void whenShown(Then then)
{
    QTimer::singleShot(0, [then] {
        Dialog* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) != nullptr, 5000);
        then(dialog);
    });
}

// A tool's output; empty when it failed.
std::optional<QString> run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromLatin1(p.readAllStandardOutput());
}

} // namespace

class TestReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clicksReadTheBoard_data();
    void clicksReadTheBoard();
    void showInListShowsTheProcessor_data();
    void showInListShowsTheProcessor();
    void showInListTakesTheFirst_data();
    void showInListTakesTheFirst();
    void leavingReturnsToTheChoice_data();
    void leavingReturnsToTheChoice();
    void choiceInListKeepsTheBoard_data();
    void choiceInListKeepsTheBoard();
    void movesForEveryPair();
    void suggestedNames_data();
    void suggestedNames();
    void movesOutlineStandsOut();
    void undoAndRedo();
    void fixedJumperOutOfPlace();
    void keyboardReadsTheBoard();
    void screenReaderReadsTheBoard();
    void menuCommands_data();
    void menuCommands();
    void menuOpens_data();
    void menuOpens();
    void copyWordsAndPicture_data();
    void copyWordsAndPicture();
    void copyWithListOpen();
    void copyWhileReading();
    void savePicture_data();
    void savePicture();
    void saveFailureSaysSoPlainly();
    void saveRefusesWhatIsNoFile_data();
    void saveRefusesWhatIsNoFile();
    void printAsksThroughDialog();
};

void TestReading::initTestCase()
{
    // No printer: the print dialog is what Print… opens.
    qputenv("CUPS_SERVER", "/nonexistent/orvex-test-cups.sock");
}

void TestReading::clicksReadTheBoard_data()
{
    QTest::addColumn<int>("start");          // the list's choice when reading starts
    QTest::addColumn<QStringList>("clicks"); // pin marks clicked, in order
    QTest::addColumn<QString>("row");        // the chart-style row the board then has

    // Rows written from the chart's columns and what each click does to a cap.
    QTest::newRow("entry 4 (setting 3), JP3's cap off -> setting 1")
        << 4 << QStringList{"v1jp3"} << "OCC CCO OCC OO OO OOCCCCOOCC OO CCO CCCCOO";
    QTest::newRow("entry 4, JP6's cap off by its pin 3: a bare three-pin jumper")
        << 4 << QStringList{"v3jp6"} << "OOO CCO OCC OO CC OOCCCCOOCC OO CCO CCCCOO";
    QTest::newRow("entry 4, JP7 moved from 1-2 to 2-3 by its pin 3 -> setting 2's JP7")
        << 4 << QStringList{"v3jp7"} << "OCC OCC OCC OO CC OOCCCCOOCC OO CCO CCCCOO";
    QTest::newRow("entry 21 (setting 17), JP8 to 1-2 -> setting 19, entries 22 and 24")
        << 21 << QStringList{"v1jp8"} << "OCC OCC CCO OO OO OOCCCCCCCC OO CCO CCCCOO";
    QTest::newRow("entry 4, JP9 row D capped and row A capped: rows the chart never uses")
        << 4 << QStringList{"d2jp9", "A1jp9"} << "OCC CCO OCC OO CC CCCCCCCCCC OO CCO CCCCOO";
    QTest::newRow("entry 4, JP1 bare: pairs 1-2 and 3-4 taken off")
        << 4 << QStringList{"v2jp1", "v3jp1"} << "OCC CCO OCC OO CC OOCCCCOOCC OO CCO OOOOOO";
    QTest::newRow("entry 4, JP1 moved to pins 3 to 6 -> JP1 alone from setting 3")
        << 4 << QStringList{"v1jp1", "v6jp1"} << "OCC CCO OCC OO CC OOCCCCOOCC OO CCO OOCCCC";
    QTest::newRow("entry 30 (setting 29), JP9 row C off, row E on, JP2 on -> setting 24")
        << 30 << QStringList{"c1jp9", "e2jp9", "v2jp2"}
        << "OCC CCO OCC CC OO OOCCOOOOCC OO CCO OOCCCC";
    QTest::newRow("entry 4, JP10 capped and JP1 bare: two jumpers from four entries")
        << 4 << QStringList{"v1jp10", "v2jp1", "v3jp1"}
        << "OCC CCO OCC OO CC OOCCCCOOCC CC CCO OOOOOO";
    QTest::newRow("entry 0 (setting 7), a pin clicked twice: as it was")
        << 0 << QStringList{"v1jp10", "v1jp10"} << settingRow(7);
}

void TestReading::clicksReadTheBoard()
{
    QFETCH(int, start);
    QFETCH(QStringList, clicks);
    QFETCH(QString, row);
    Shown w;
    w.list()->setCurrentIndex(start);
    for (const QString& mark : clicks)
        clickPin(w.board(), qPrintable(mark));

    // The drawing shows the caps clicked, in the chart's grey and white; JP4 and JP11 as ever.
    const QImage board = w.image();
    const QStringList wrong = wrongPins(board, row);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
    for (const FixedMark& f : kFixed)
        QCOMPARE(colourAt(board, f.name), f.colour);

    // The answer: the entries set exactly so, or the nearest with their differences.
    ReadingPanel* panel = panelOf(w);
    QVERIFY(panel && panel->isVisible());
    const Expected want = expectedFor(row);
    const QStringList rows = panel->rows();
    QCOMPARE(namedEntries(w, rows), want.entries);
    QCOMPARE(rows.size(), want.entries.size());
    if (want.apart == 0) {
        QVERIFY2(panel->heading().startsWith(QLatin1String("This board is set for")),
                 qPrintable(panel->heading()));
    } else {
        QVERIFY2(panel->heading().contains(QLatin1String("no processor")),
                 qPrintable(panel->heading()));
        for (const QString& r : rows)
            QCOMPARE(r.count(QLatin1Char('\n')), want.apart); // the name, a line per jumper apart
        // The first, chosen one: the jumpers it differs in outlined on the drawing.
        QStringList differing;
        for (const QString& line : rows.front().split(QLatin1Char('\n')).mid(1))
            differing << line.trimmed().section(QLatin1Char(':'), 0, 0);
        QStringList outlined;
        for (JumperControl* c : w.window->readingMode()->controls())
            if (c->differs())
                outlined << c->text();
        std::sort(differing.begin(), differing.end());
        std::sort(outlined.begin(), outlined.end());
        QCOMPARE(outlined, differing);
    }
    // The list keeps the choice it had.
    QCOMPARE(w.list()->currentIndex(), start);
}

void TestReading::showInListShowsTheProcessor_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("row"); // the answer's row taken to the list
    QTest::addColumn<int>("entry");

    QTest::newRow("exact: JP3 off from entry 4 -> entry 2 (setting 1)")
        << QStringList{"v1jp3"} << 0 << 2;
    QTest::newRow("nearest: JP10 capped, JP1 bare from entry 4, the second nearest row")
        << QStringList{"v1jp10", "v2jp1", "v3jp1"} << 1
        << expectedFor("OCC CCO OCC OO CC OOCCCCOOCC CC CCO OOOOOO").entries.at(1);
    QTest::newRow("unchanged: entry 4 itself") << QStringList{} << 0 << 4;
}

void TestReading::showInListShowsTheProcessor()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, row);
    QFETCH(int, entry);
    Shown w;
    w.window->boardMenu()->read->trigger();
    for (const QString& mark : clicks)
        clickPin(w.board(), qPrintable(mark));
    auto* answer = w.window->findChild<QListWidget*>(QStringLiteral("readingAnswer"));
    QVERIFY(answer);
    answer->setCurrentRow(row);
    auto* show = w.window->findChild<QPushButton*>(QStringLiteral("readingShow"));
    QVERIFY(show && show->isEnabled());
    QTest::mouseClick(show, Qt::LeftButton);

    // One step: the reading ends, the list chooses that entry, the board shows its setting.
    QVERIFY(!panelOf(w)->isVisible());
    QVERIFY(!w.window->readingMode()->active());
    QVERIFY(!w.window->boardMenu()->read->isChecked());
    QCOMPARE(w.list()->currentIndex(), entry);
    const QStringList wrong = wrongPins(w.image(), settingRow(kEntrySetting[std::size_t(entry)]));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.list()));
}

// With no row chosen, Show in List and Enter in the answer take the first, highlighted one.
void TestReading::showInListTakesTheFirst_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Show in List") << "button";
    QTest::newRow("Enter in the answer") << "enter";
}

void TestReading::showInListTakesTheFirst()
{
    QFETCH(QString, how);
    Shown w;
    // JP10 capped and JP1 bare from entry 4: several nearest, the first highlighted.
    for (const char* mark : {"v1jp10", "v2jp1", "v3jp1"})
        clickPin(w.board(), mark);
    const QList<int> want = expectedFor("OCC CCO OCC OO CC OOCCCCOOCC CC CCO OOOOOO").entries;
    QVERIFY(want.size() > 1);
    auto* answer = w.window->findChild<QListWidget*>(QStringLiteral("readingAnswer"));
    QVERIFY(answer);
    QVERIFY(answer->item(0)->isSelected());
    if (how == QLatin1String("button")) {
        QTest::mouseClick(w.window->findChild<QPushButton*>(QStringLiteral("readingShow")),
                          Qt::LeftButton);
    } else {
        answer->setFocus(Qt::TabFocusReason);
        QTest::keyClick(answer, Qt::Key_Return);
    }
    QVERIFY(!w.window->readingMode()->active());
    QCOMPARE(w.list()->currentIndex(), want.front());
}

void TestReading::leavingReturnsToTheChoice_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Done") << "done";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("the menu's Read My Board unchecked") << "menu";
}

void TestReading::leavingReturnsToTheChoice()
{
    QFETCH(QString, how);
    Shown w;
    w.list()->setCurrentIndex(30);
    // JP4 moved too (a fixed jumper): it returns to 1-2.
    for (const char* mark : {"v1jp3", "v3jp6", "c1jp9", "h3jp4"})
        clickPin(w.board(), mark);
    QVERIFY(w.window->readingMode()->active());
    if (how == QLatin1String("done"))
        QTest::mouseClick(w.window->findChild<QPushButton*>(QStringLiteral("readingDone")),
                          Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(w.window.get(), Qt::Key_Escape);
    else
        w.window->boardMenu()->read->trigger();

    QVERIFY(w.window->isVisible()); // Esc left the reading, not the program
    QVERIFY(!w.window->readingMode()->active());
    QVERIFY(!panelOf(w)->isVisible());
    QCOMPARE(w.list()->currentIndex(), 30);
    const QImage board = w.image();
    const QStringList wrong = wrongPins(board, settingRow(kEntrySetting[30]));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
    for (const FixedMark& f : kFixed)
        QCOMPARE(colourAt(board, f.name), f.colour);
    // And Esc, once the reading is over, ends the program again.
    QTest::keyClick(w.window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!w.window->isVisible());
}

// While a board is read, the list names the processor being fitted: a choice there, by the
// mouse's wheel, the keys or Esc closing the opened list, keeps the board read and changes the
// moves, which name each jumper the chart sets otherwise for that processor.
void TestReading::choiceInListKeepsTheBoard_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("set by code") << "code";
    QTest::newRow("wheel over the list") << "wheel";
    QTest::newRow("Down on the list") << "down";
    QTest::newRow("Esc closing the opened list") << "escape";
}

void TestReading::choiceInListKeepsTheBoard()
{
    QFETCH(QString, how);
    Shown w;
    clickPin(w.board(), "v1jp3"); // entry 4 with JP3 open: setting 2's caps, entry 2's
    const QImage before = w.image();
    const QString row = settingRow(kEntrySetting[kFirstEntry])
                            .replace(QLatin1String("OO CC OO"), QLatin1String("OO OO OO"));
    if (how == QLatin1String("code")) {
        w.list()->setCurrentIndex(9);
    } else if (how == QLatin1String("wheel")) {
        QWheelEvent wheel(QPointF(20, 10), w.list()->mapToGlobal(QPointF(20, 10)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.list(), &wheel);
    } else if (how == QLatin1String("down")) {
        w.list()->setFocus();
        QTest::keyClick(w.list(), Qt::Key_Down);
    } else {
        w.list()->showPopup();
        QTRY_VERIFY(w.list()->view()->isVisible());
        QTest::keyClick(w.list()->view(), Qt::Key_Down);
        QTest::keyClick(w.list()->view(), Qt::Key_Escape);
        QTRY_VERIFY(!w.list()->view()->isVisible());
    }
    QVERIFY(w.window->readingMode()->active());
    QVERIFY(panelOf(w)->isVisible());
    QCOMPARE(differingPixelsOfPins(w.image(), before), 0);
    const int fitted = w.list()->currentIndex();
    QCOMPARE(w.window->readingMode()->fitted(), std::optional<std::size_t>(fitted));
    // The moves: one line a jumper the chart sets otherwise for the processor fitted.
    const QString target = settingRow(kEntrySetting[std::size_t(fitted)]);
    QCOMPARE(panelOf(w)->moves().size(), jumpersApart(row, target));
    if (jumpersApart(row, target) == 0)
        QVERIFY2(panelOf(w)->movesHeading().contains(QLatin1String("nothing to move")),
                 qPrintable(panelOf(w)->movesHeading()));
    else
        QCOMPARE(panelOf(w)->movesHeading(),
                 QStringLiteral("To set this board for %1:").arg(nameOf(w, fitted)));
    // Each jumper to move is marked on the drawing, and only those.
    QStringList marked;
    for (JumperControl* c : w.window->readingMode()->controls())
        if (c->marked())
            marked << c->text();
    QStringList moved;
    for (const QString& m : panelOf(w)->moves())
        moved << m.section(QLatin1Char(':'), 0, 0);
    QCOMPARE(marked, moved);
}

// The moves in the window, from a board set as the chart sets every setting to every processor
// chosen in the list: a line for each jumper the chart sets otherwise, each outlined.
void TestReading::movesForEveryPair()
{
    Shown w;
    w.window->boardMenu()->read->trigger();
    ReadingMode* mode = w.window->readingMode();
    int pairs = 0;
    for (int setting = 1; setting <= 29; ++setting) {
        mode->change(*ReadingOfSetting(setting), QString());
        for (int entry = 0; entry < w.list()->count(); ++entry) {
            w.list()->setCurrentIndex(entry);
            QVERIFY(mode->active());
            const int apart =
                jumpersApart(settingRow(setting), settingRow(kEntrySetting[std::size_t(entry)]));
            const QStringList moves = panelOf(w)->moves();
            QCOMPARE(moves.size(), apart);
            int marked = 0;
            for (JumperControl* c : mode->controls())
                marked += c->marked();
            QCOMPARE(marked, apart);
            QCOMPARE(panelOf(w)->movesHeading().contains(QLatin1String("nothing to move")),
                     apart == 0);
            ++pairs;
        }
    }
    QCOMPARE(pairs, 29 * 31);
}

// A jumper to move is outlined in a colour that stands out at 3:1 or better (WCAG 2) from the
// board beside it and from the pins within, whether they are capped or bare.
void TestReading::movesOutlineStandsOut()
{
    const auto contrast = [](QRgb a, QRgb b) {
        const auto lum = [](QRgb c) {
            const auto lin = [](int v) {
                const double s = v / 255.0;
                return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
        };
        const double la = lum(a), lb = lum(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    Shown w;
    clickPin(w.board(), "v1jp3"); // JP3 bare: a move for entry 4, the processor fitted
    JumperControl* jp3 = nullptr;
    for (JumperControl* c : w.window->readingMode()->controls())
        if (c->text() == QLatin1String("JP3"))
            jp3 = c;
    QVERIFY(jp3 && jp3->marked());
    const QImage image = windowPicture(w);
    const QRect box = jp3->geometry();
    const int y = box.center().y();
    const QRgb outline = image.pixel(box.left() + 1, y) | 0xFF000000;
    const QRgb beside = image.pixel(box.left() - 2, y) | 0xFF000000;
    QVERIFY2(contrast(outline, beside) >= 3.0,
             qPrintable(QString::number(contrast(outline, beside))));
    for (QRgb pin : {QRgb(0xFF808080), QRgb(0xFFFFFFFF)})
        QVERIFY2(contrast(outline, pin) >= 3.0,
                 qPrintable(QString::number(contrast(outline, pin))));
}

// The name suggested for a saved picture keeps the letters of every script, drops what a file
// system or a shell minds.
void TestReading::suggestedNames_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("name");
    QTest::newRow("a processor") << " AMD K6 MMX PR233   233MHz ( 3.2v)"
                                 << "orvex-amd-k6-mmx-pr233-233mhz-3-2v";
    QTest::newRow("Polish") << QStringLiteral("moja płyta") << QStringLiteral("orvex-moja-płyta");
    QTest::newRow("Russian") << QStringLiteral("моя плата") << QStringLiteral("orvex-моя-плата");
    QTest::newRow("Japanese") << QStringLiteral("自分のボード")
                              << QStringLiteral("orvex-自分のボード");
    QTest::newRow("German, decomposed ü composed")
        << QStringLiteral("meine Platine u\u0308ber") << QStringLiteral("orvex-meine-platine-über");
    QTest::newRow("slashes and dots") << "a/b..c"
                                      << "orvex-a-b-c";
}

void TestReading::suggestedNames()
{
    QFETCH(QString, shown);
    QFETCH(QString, name);
    QCOMPARE(suggestedFileName(shown), name);
}

// Every change of the caps is undone by Ctrl+Z and done again by Ctrl+Shift+Z, and the menu
// names the jumper; leaving the reading forgets them.
void TestReading::undoAndRedo()
{
    Shown w;
    const QImage chart = w.image();
    clickPin(w.board(), "v1jp3");
    clickPin(w.board(), "v3jp7");
    const QImage twoClicks = w.image();
    auto* undo = w.window->findChild<QAction*>(QStringLiteral("undo"));
    auto* redo = w.window->findChild<QAction*>(QStringLiteral("redo"));
    QVERIFY(undo && redo);
    QCOMPARE(undo->text(), QStringLiteral("&Undo JP7"));
    QTest::keySequence(w.window.get(), QKeySequence::Undo);
    QTest::keySequence(w.window.get(), QKeySequence::Undo);
    QCOMPARE(differingPixelsOfPins(w.image(), chart), 0);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("Re&do JP3"));
    QTest::keySequence(w.window.get(), QKeySequence::Redo);
    QTest::keySequence(w.window.get(), QKeySequence::Redo);
    QCOMPARE(differingPixelsOfPins(w.image(), twoClicks), 0);
    QVERIFY(w.window->readingMode()->active());
    panelOf(w)->done();
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
}

void TestReading::fixedJumperOutOfPlace()
{
    // JP4 on 2-3 (clearing the CMOS) is said apart: it never decides the match.
    Shown w;
    clickPin(w.board(), "h3jp4");
    QCOMPARE(colourAt(w.image(), "h1jp4"), 0xFFFFFFFF);
    QCOMPARE(colourAt(w.image(), "h3jp4"), 0xFF808080);
    // A warning apart, as the board's hint for JP4 says, not an entry of the answer.
    QCOMPARE(panelOf(w)->rows(), QStringList{nameOf(w, kFirstEntry)});
    QCOMPARE(panelOf(w)->warnings(),
             QStringLiteral("Warning: JP4 on 2-3 clears the CMOS settings; put its cap back on "
                            "1-2 before the board is started."));
    // And putting it back is a move.
    QCOMPARE(panelOf(w)->moves(), QStringList{"JP4: move the cap from 2-3 to 1-2"});
}

void TestReading::keyboardReadsTheBoard()
{
    Shown w;
    w.window->boardMenu()->read->trigger();
    const auto focused = [] { return qobject_cast<JumperControl*>(QApplication::focusWidget()); };
    QTRY_VERIFY(focused());
    QCOMPARE(focused()->objectName(), QStringLiteral("JP1"));
    // Right five times: JP6. Its pin 1 typed puts the cap on 1-2 (from 2-3).
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(focused()->objectName(), QStringLiteral("JP6"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    QCOMPARE(colourAt(w.image(), "v1jp6"), 0xFF808080);
    QCOMPARE(colourAt(w.image(), "v3jp6"), 0xFFFFFFFF);
    // Space: the next state after 1-2 is 2-3 (bare, 1-2, 2-3 in turn), then bare.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(colourAt(w.image(), "v1jp6"), 0xFFFFFFFF);
    QCOMPARE(colourAt(w.image(), "v3jp6"), 0xFF808080);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    for (const char* pin : {"v1jp6", "v2jp6", "v3jp6"})
        QCOMPARE(colourAt(w.image(), pin), 0xFFFFFFFF);
    // To JP9 (Right three times: JP7, JP8, JP9) and row D by its letter.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(focused()->objectName(), QStringLiteral("JP9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
    QCOMPARE(colourAt(w.image(), "d1jp9"), 0xFF808080);
    QCOMPARE(colourAt(w.image(), "d2jp9"), 0xFF808080);
    // Left from JP1 wraps round to JP11.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(focused()->objectName(), QStringLiteral("JP11"));
    // JP6 bare and JP9 with row D: no processor.
    QVERIFY2(panelOf(w)->heading().contains(QLatin1String("no processor")),
             qPrintable(panelOf(w)->heading()));
}

void TestReading::screenReaderReadsTheBoard()
{
    Shown w;
    w.list()->setCurrentIndex(9); // MMX 200: JP1 pins 3 to 6, JP9 row B
    w.window->boardMenu()->read->trigger();
    QHash<QString, QAccessibleInterface*> jumpers;
    for (JumperControl* c : w.window->findChildren<JumperControl*>())
        jumpers.insert(c->objectName(), QAccessible::queryAccessibleInterface(c));
    QCOMPARE(jumpers.size(), 11);
    // Each jumper one button, named by the jumper with its caps in the chart's words; its
    // description the answer, so that a change is heard while the focus stays on the jumper.
    const ChartRow& chart = kChart[std::size_t(kEntrySetting[9] - 1)];
    const QList<QPair<QString, QString>> want = {
        {"JP1", QStringLiteral("pins %1 closed").arg(QLatin1String(chart.jp1))},
        {"JP2", QLatin1String(chart.jp2)},
        {"JP4", QLatin1String(kJp4Words)},
        {"JP6", QLatin1String(chart.jp6)},
        {"JP9", QStringLiteral("row %1 closed").arg(QLatin1String(chart.jp9))},
        {"JP11", QLatin1String(kJp11Words)},
    };
    for (const auto& [name, words] : want) {
        QAccessibleInterface* a = jumpers.value(name);
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), name + QStringLiteral(": ") + words);
        QCOMPARE(a->text(QAccessible::Description),
                 QStringLiteral("This board is set for: ") + nameOf(w, 9));
        QVERIFY(a->state().focusable);
    }
    // The picture does not list them again while they are buttons, and says it is read.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w.board());
    QCOMPARE(board->childCount(), 12); // the red help captions alone
    for (int i = 0; i < board->childCount(); ++i)
        QCOMPARE(board->child(i)->role(), QAccessible::StaticText); // no jumper's picture
    QVERIFY2(board->text(QAccessible::Description).contains(QLatin1String("read")),
             qPrintable(board->text(QAccessible::Description)));
    // The answer is a panel.
    QCOMPARE(QAccessible::queryAccessibleInterface(panelOf(w))->role(), QAccessible::Pane);
    // Its press action gives the jumper its next state: JP2 closed -> open.
    QAccessibleInterface* jp2 = jumpers.value("JP2");
    QVERIFY(jp2);
    QAccessibleActionInterface* press = jp2->actionInterface();
    QVERIFY(press);
    press->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(jumpers.value("JP2")->text(QAccessible::Name), QStringLiteral("JP2: open"));
    // The new answer, told on the jumper that keeps the focus: JP2 open is entry 10's setting.
    QCOMPARE(jumpers.value("JP2")->text(QAccessible::Description),
             QStringLiteral("This board is set for: ") + nameOf(w, 10));
    QCOMPARE(colourAt(w.image(), "v1jp2"), 0xFFFFFFFF);
    // Outside the reading, no jumper control is there to reach.
    w.window->boardMenu()->read->trigger();
    for (JumperControl* c : w.window->findChildren<JumperControl*>())
        QVERIFY(!c->isVisible());
    // And the picture's jumpers are back, in the list's choice.
    QCOMPARE(board->childCount(), 11 + 12);
}

void TestReading::menuCommands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("standardKey"); // a QKeySequence::StandardKey, or -1 for none
    QTest::newRow("copy") << "copy" << int(QKeySequence::Copy);
    QTest::newRow("save") << "savePicture" << int(QKeySequence::Save);
    QTest::newRow("print") << "printWithDialog" << int(QKeySequence::Print);
    QTest::newRow("read") << "readBoard" << -1;
}

void TestReading::menuCommands()
{
    // Each command of the board's menu is chosen by its access key while the menu is open;
    // copy, save and print also by the desktop's standard keys, from the list that has the
    // focus, outside the menu.
    QFETCH(QString, name);
    QFETCH(int, standardKey);
    Shown w;
    QMenu* menu = w.window->boardMenu();
    QAction* action = nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == name)
            action = a;
    QVERIFY(action);
    QSignalSpy triggered(action, &QAction::triggered);
    // Whatever dialog a command opens (the file dialog, the print dialog) is closed as soon
    // as it shows.
    QTimer closer;
    closer.callOnTimeout([] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    closer.start(20);

    const QKeySequence key = QKeySequence::mnemonic(action->text());
    QVERIFY2(!key.isEmpty(), qPrintable(action->text()));
    menu->popup(w.board()->mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, key[0].key()); // in an open menu, the letter alone
    QTRY_COMPARE(triggered.size(), 1);
    QTRY_VERIFY(!QApplication::activeModalWidget() && !menu->isVisible());

    if (standardKey >= 0) {
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        const QKeySequence standard(static_cast<QKeySequence::StandardKey>(standardKey));
        QTest::keyClick(w.list(), standard[0].key(), standard[0].keyboardModifiers());
        QTRY_COMPARE(triggered.size(), 2);
    }
}

void TestReading::menuOpens_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right button on the board") << "mouse";
    QTest::newRow("Menu key, focus in the list") << "menu key";
    QTest::newRow("Shift+F10, focus in the list") << "shift+f10";
}

void TestReading::menuOpens()
{
    QFETCH(QString, how);
    Shown w;
    QVERIFY(!QApplication::activePopupWidget());
    if (how == QLatin1String("mouse")) {
        const QPoint at = centre("v1jp6").toPoint();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, w.board()->mapToGlobal(at));
        QApplication::sendEvent(w.board(), &e);
    } else if (how == QLatin1String("menu key")) {
        // As the platform sends it: to the focused list, which has no menu of its own.
        QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            w.list()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w.list(), &e);
    } else {
        QTest::keyClick(w.list(), Qt::Key_F10, Qt::ShiftModifier);
    }
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(w.window->boardMenu()));
    w.window->boardMenu()->close();
    QCOMPARE(w.list()->currentIndex(), kFirstEntry); // nothing else happened
}

void TestReading::copyWordsAndPicture_data()
{
    QTest::addColumn<int>("entry");
    for (const WrittenOut& o : kWrittenOut)
        QTest::addRow("entry %d", o.entry) << o.entry;
}

void TestReading::copyWordsAndPicture()
{
    QFETCH(int, entry);
    Shown w;
    w.list()->setCurrentIndex(entry);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(w.list(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->text(), writtenOut(entry));
    // The picture: the window as it shows, pixel for pixel.
    QVERIFY(data->hasImage());
    const QImage picture =
        qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(differingPixels(picture, windowPicture(w)), 0);
    QCOMPARE(w.list()->currentIndex(), entry);
}

void TestReading::copyWithListOpen()
{
    // The open list highlights another entry than the board shows: Ctrl+C copies the board's.
    Shown w;
    w.list()->showPopup();
    QAbstractItemView* view = w.list()->view();
    QTRY_VERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), kFirstEntry + 2);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), writtenOut(kFirstEntry));
    QVERIFY(view->isVisible()); // the list stays open
    w.list()->hidePopup();
}

void TestReading::copyWhileReading()
{
    // The caps read, in the same words, one line per jumper: what `--identify -` reads back;
    // then the answer and the moves, as `--identify - --fit` prints them.
    Shown w;
    clickPin(w.board(), "v1jp3");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(w.window.get(), Qt::Key_C, Qt::ControlModifier);
    const QString words = QGuiApplication::clipboard()->text();
    // Entry 4's words without its name, JP3 open: entry 2's words without its name.
    QString want = writtenOut(kFirstEntry);
    want = want.mid(want.indexOf(QLatin1Char('\n')) + 1);
    want.replace(QLatin1String("JP3   closed"), QLatin1String("JP3   open"));
    want += QStringLiteral("3  %1\nTo set this board for %2:\nJP3: put a cap on\n")
                .arg(nameOf(w, 2), nameOf(w, kFirstEntry));
    QCOMPARE(words, want);
    const QImage picture =
        qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData())
            .convertToFormat(QImage::Format_RGB32);
    // The window with the answer, but without the list: the board is not set for the
    // processor it names until the moves are made.
    const QRect list = w.list()->geometry();
    QImage window = windowPicture(w);
    QVERIFY(differingPixels(picture.copy(list), window.copy(list)) > 0);
    QPainter blank(&window);
    blank.drawImage(list.topLeft(), picture.copy(list));
    blank.end();
    QCOMPARE(differingPixels(picture, window), 0);
    // Once the board is set for it, the list is in the picture again.
    clickPin(w.board(), "v1jp3");
    QTest::keyClick(w.window.get(), Qt::Key_C, Qt::ControlModifier);
    const QImage setFor =
        qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData())
            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(differingPixels(setFor, windowPicture(w)), 0);
}

void TestReading::savePicture_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("filter"); // the type chosen in the dialog; "" keeps the first
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("paper"); // pdfinfo's page size; empty for an image
    QTest::newRow("board.png") << "board.png"
                               << ""
                               << "en_GB"
                               << "";
    QTest::newRow("no ending, PNG chosen") << "board"
                                           << ""
                                           << "en_GB"
                                           << "";
    QTest::newRow("board.pdf, British: A4") << "board.pdf"
                                            << ""
                                            << "en_GB"
                                            << "595 x 842 pts (A4)";
    QTest::newRow("BOARD.PDF in capitals: the page") << "BOARD.PDF"
                                                     << ""
                                                     << "en_GB"
                                                     << "595 x 842 pts (A4)";
    QTest::newRow("no ending, PDF chosen, American: Letter") << "board"
                                                             << "PDF"
                                                             << "en_US"
                                                             << "612 x 792 pts (letter)";
}

void TestReading::savePicture()
{
    QFETCH(QString, fileName);
    QFETCH(QString, filter);
    QFETCH(QString, locale);
    QFETCH(QString, paper);
    QLocale::setDefault(QLocale(locale));
    QTemporaryDir dir;
    Shown w;
    w.list()->setCurrentIndex(30);
    const QString path = dir.filePath(fileName);
    QString suggested;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        suggested = dialog->selectedFiles().value(0);
        if (!filter.isEmpty())
            for (const QString& f : dialog->nameFilters())
                if (f.startsWith(filter))
                    dialog->selectNameFilter(f), emit dialog->filterSelected(f);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::keyClick(w.list(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(!suggested.isEmpty());
    QLocale::setDefault(QLocale::c());
    QVERIFY2(QFileInfo(suggested).fileName().startsWith(QLatin1String("orvex-amd-k6-mmx-pr233")),
             qPrintable(suggested));

    const QString saved = paper.isEmpty()
                              ? (fileName.contains(QLatin1Char('.')) ? path : path + ".png")
                              : (fileName.contains(QLatin1Char('.')) ? path : path + ".pdf");
    QTRY_VERIFY2(QFileInfo::exists(saved), qPrintable(saved));
    if (paper.isEmpty()) {
        // The window as it shows, pixel for pixel, in a real PNG file.
        QFile f(saved);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        const QImage image = QImage(saved).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(differingPixels(image, windowPicture(w)), 0);
        return;
    }
    // The printed page: one page of the country's paper, the picture at its top, centred, with
    // entry 30's pins.
    const QString info = run(QStringLiteral("pdfinfo"), {saved}).value_or(QString());
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Page size:       ") + paper + QLatin1Char('\n')),
             qPrintable(info));
    QVERIFY(run(QStringLiteral("pdftoppm"),
                {"-r", "96", "-png", "-singlefile", saved, dir.filePath("page")}));
    const QImage page(dir.filePath("page.png"));
    QVERIFY(!page.isNull());
    const int left = (page.width() - 530) / 2;
    QImage picture = page.copy(left, 0, 530, 459).convertToFormat(QImage::Format_RGB32);
    const QString row = settingRow(kEntrySetting[30]);
    for (int i = 0; i < int(kDriven.size()); ++i) {
        const QRgb got = colourAt(picture, kDriven[std::size_t(i)]);
        const QRgb want = pinColour(row, i);
        QVERIFY2(std::abs(qRed(got) - qRed(want)) <= 8, kDriven[std::size_t(i)]);
    }
}

void TestReading::saveFailureSaysSoPlainly()
{
    // A folder that is not there: the message names the file as typed, as plain text, and no
    // file appears.
    QTemporaryDir dir;
    Shown w;
    const QString path = dir.filePath(QStringLiteral("<b>missing</b>/board.png"));
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        // The dialog itself refuses a missing folder: hand the name on as accepted.
        emit dialog->fileSelected(path);
        dialog->reject();
    });
    QTest::keyClick(w.list(), Qt::Key_S, Qt::ControlModifier);
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = w.window->findChild<QMessageBox*>(QStringLiteral("saveFailure")))
                != nullptr);
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QVERIFY2(box->text().contains(path), qPrintable(box->text()));
    QVERIFY(!QFileInfo::exists(path));
    box->close();
}

// Saving refuses a target that is no regular file, or a link to one, in words, and leaves it
// as it was; over a regular file it writes the picture whole.
void TestReading::saveRefusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << "fifo";
    QTest::newRow("a link to a pipe") << "link to fifo";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a regular file, replaced") << "file";
}

void TestReading::saveRefusesWhatIsNoFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QString target = fifo;
    if (kind == QLatin1String("link to fifo")) {
        target = dir.filePath(QStringLiteral("link.png"));
        QVERIFY(QFile::link(fifo, target));
    } else if (kind == QLatin1String("folder")) {
        target = dir.filePath(QStringLiteral("folder.png"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    } else if (kind == QLatin1String("file")) {
        target = dir.filePath(QStringLiteral("old.png"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    }
    Shown w;
    const QString error = orvex::savePicture(
        target, [&](QPainter& p) { w.window->paintPicture(p); }, 1.0, QPageLayout(),
        QStringLiteral("ORVEX"));
    if (kind == QLatin1String("file")) {
        QCOMPARE(error, QString());
        QCOMPARE(QImage(target).size(), QSize(530, 459));
        return;
    }
    QVERIFY2(error.contains(QLatin1String("no regular file")), qPrintable(error));
    // The pipe is still a pipe, the folder a folder.
    struct stat st {
    };
    QVERIFY(::stat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    if (kind == QLatin1String("folder"))
        QVERIFY(QFileInfo(target).isDir());
}

void TestReading::printAsksThroughDialog()
{
    // Ctrl+P prints through the print dialog (here with no printer at all); cancelled, nothing
    // else happens.
    Shown w;
    bool asked = false;
    whenShown<QPrintDialog>([&](QPrintDialog* dialog) {
        asked = true;
        dialog->reject();
    });
    QTest::keyClick(w.list(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(asked);
    QVERIFY(w.window->isVisible());
    QCOMPARE(w.list()->currentIndex(), kFirstEntry);
}

QTEST_MAIN(TestReading)
#include "tst_reading.moc"
