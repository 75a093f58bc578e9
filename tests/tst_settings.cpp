// The processor list and the jumper settings, without a window.

#include "catalogue.h"
#include "jumpers.h"
#include "reader.h"
#include "reading.h"
#include "words.h"

#include "boardpoints.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

using namespace orvex;

// Checks the processor list, the conversion of tags to setting numbers, the 34 driven pin states,
// the words for each jumper state, pin clicks, identification of a board reading and the moves
// back to an entry, all without a window. The tests compare the library against `kList` and the
// `boardpoints` chart tables, which are kept apart from the code under test. Helpers in the
// anonymous namespace turn a chart row into words for each jumper. They also count by brute force
// how many jumpers differ from each entry, so `Identify` and `MovesTo` are checked against an
// independent answer. Each `_data` slot builds rows that its paired slot reads with `QFETCH`.
// `FakeView` stands in for the drawing and records every pin write.
Q_DECLARE_METATYPE(orvex::ShowResult)
Q_DECLARE_METATYPE(orvex::WhichOutcome)
Q_DECLARE_METATYPE(orvex::ReadLine::Outcome)

namespace {

// Builds a `QString` from a `string_view` so library strings can be compared with `QCOMPARE`.
QString qs(std::string_view s)
{
    // The explicit length is passed because a `string_view` need not end in a NUL. Latin-1 maps
    // each byte to one character, so lengths stay equal.
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// The processor list as the board's manual gives it: text (spaces and all), its length, tag.
struct ListRow {
    // Kept exactly as printed, leading and trailing spaces included, because the catalogue's text
    // must match it byte for byte.
    const char* text;
    // Stated apart from `text` so that `catalogue()` checks the size of the entry's text
    // independently of the string comparison.
    int length;
    // The setting is the tag divided by 100 (toward zero), so 702 gives setting 7. Positions 23
    // and 25 share tag 1802, and 22 and 24 share 1902.
    int tag;
};
// There are 31 rows, in the order of `CpuCatalogue`. The position of a row is its entry index
// everywhere below.
const ListRow kList[] = {
    {" INTEL PENTIUM 75 MHz (3.3v)", 28, 702},
    {" INTEL PENTIUM 90 MHz (3.3v)", 28, 902},
    {" INTEL PENTIUM 100 MHz (3.3v)", 29, 102},
    {" INTEL PENTIUM 120 MHz (3.3v)", 29, 202},
    {" INTEL PENTIUM 133 MHz (3.3v)", 29, 302},
    {" INTEL PENTIUM 150 MHz (3.3v)", 29, 502},
    {" INTEL PENTIUM 166 MHz (3.3v)", 29, 602},
    {" INTEL PENTIUM 200 MHz (3.3v)", 29, 802},
    {" INTEL MMX 166 MHz (2.8/3.3v)", 29, 2202},
    {" INTEL MMX 200 MHz (2.8/3.3v)", 29, 1302},
    {" INTEL MMX 233 MHz (2.8/3.3v)", 29, 2802},
    {" CYRIX 6x86  120+  100 MHz 3.52V ", 33, 402},
    {" CYRIX 6x86 133+   110 MHz 3.52V ", 33, 1002},
    {" CYRIX 6x86 150+  120 MHz 3.52V ", 32, 1102},
    {" CYRIX 6x86  166+  133 MHz   3.52V ", 35, 1202},
    {" CYRIX 6x86 150 MHz (200+)3.52V ", 32, 1502},
    {" CYRIX 6x86L 166+ 133MHz Dual Voltages(2.8/3.3V ) ", 50, 1402},
    {" CYRIX 6x86L 200+ 150 MHz Dual Voltages (2.8/3.3V)", 50, 1602},
    {" CYRIX 6x86 MX PR166 66MHz , 2.0 ratio (2.9/3.3V ) ", 51, 2502},
    {" CYRIX 6x86 MX PR200 66MHz, 2.5 ratio (2.9/3.3V) ", 49, 2602},
    {" CYRIX 6x86 MX PR200 75MHz, 2.0 ratio (2.9/3.3V)", 48, 2702},
    {" AMD K5 PR75 75 MHz (3.52v)", 27, 1702},
    {" AMD K5 PR90 90 MHz (3.52v)", 27, 1902},
    {" AMD K5 PR100 100 MHz (3.52v)", 29, 1802},
    {" AMD K5 PR120 90 MHz (3.52v)", 28, 1902},
    {" AMD K5 PR133 100 MHz (3.52v)", 29, 1802},
    {" AMD K5 PR150 120 MHz (3.52v)", 29, 2002},
    {" AMD K5 PR166 166 MHz (3.52v)", 29, 2102},
    {" AMD K6 MMX PR166 166 MHz (2.9/3.3v)", 36, 2302},
    {" AMD K6 MMX PR200 200MHz ( 2.9/3.3v)", 36, 2402},
    {" AMD K6 MMX PR233   233MHz ( 3.2v)", 34, 2902},
};

// A stand-in window: a list of tags, a selection, and every pin write in order.
struct FakeView : JumperView {
    // The entry tags in list order; `entryTag` answers from them.
    std::vector<std::int32_t> tags;
    // -1 means nothing is selected, and `ShowJumpers` must then report `NoEntry`.
    int selected = -1;
    // Each `setPinFill` call, in call order, duplicates kept. This lets tests check both the order
    // of writes and that each pin is written once.
    std::vector<std::pair<std::string, std::uint32_t>> writes;

    // Returns whatever a test stored in `selected`, with no range check; `entryTag` does the
    // bounds checking.
    int selectedIndex() const override { return selected; }
    std::optional<std::int32_t> entryTag(int index) const override
    {
        // An index below zero or past the end gives no tag. The "selection past the end" case
        // relies on this.
        if (index < 0 || index >= int(tags.size()))
            return std::nullopt;
        return tags[std::size_t(index)];
    }
    // Records the write instead of drawing it. `bgr` is kept unchanged so tests can compare raw
    // values.
    void setPinFill(std::string_view name, std::uint32_t bgr) override
    {
        writes.emplace_back(std::string(name), bgr);
    }
};

// A one-entry list with that entry selected, which is the minimal view `ShowJumpers` can act on.
FakeView viewWithTag(std::int32_t tag)
{
    FakeView view;
    view.tags = {tag};
    view.selected = 0;
    return view;
}

// Pin states of one setting spelled the way the board's manual gives them per jumper.
std::string threePin(const char* closed) // "1-2" or "2-3"
{
    // Any text but "1-2" is taken as 2-3. "CCO" means pins 1 and 2 closed and pin 3 open, in pin
    // order.
    return QByteArray(closed) == "1-2" ? "CCO" : "OCC";
}

// The chart's words for JP1 and JP9 as the tests' chart abbreviates them ("1 to 4", "B, C").
QString jp1Words(const char* pins)
{
    // For example, "1 to 4" becomes "pins 1 to 4 closed", matching what `CapsInWords` gives for
    // JP1.
    return QStringLiteral("pins %1 closed").arg(QLatin1String(pins));
}

// For example, "B, C" becomes "rows B, C closed" and "B" becomes "row B closed". Only a comma
// selects the plural.
QString jp9Words(const char* rows)
{
    const QString r = QString::fromLatin1(rows);
    // The comma test is the only thing that chooses between the singular and plural wording.
    return (r.contains(QLatin1Char(',')) ? QStringLiteral("rows %1 closed")
                                         : QStringLiteral("row %1 closed"))
        .arg(r);
}

// A setting jumper by jumper in the chart's words: {"JP6": "2-3", ...}, JP4 and JP11 too.
using WordsOf = QMap<QString, QString>;

// Takes a setting from 1 to 29, not an index. `at` throws for 0 or anything past the last row
// instead of reading outside the table.
WordsOf chartWords(int setting)
{
    // Chart rows are stored in setting order, so setting n sits at index n - 1; `words_data`
    // checks this for every entry.
    const boardpoints::ChartRow& c = boardpoints::kChart.at(std::size_t(setting - 1));
    // Keys are the jumper names, so the map iterates in `QString` order (JP1, JP10, JP11, JP2 …).
    // Code walking it must not assume JP1 to JP11 order.
    return {{"JP1", jp1Words(c.jp1)},
            {"JP2", c.jp2},
            {"JP3", c.jp3},
            {"JP4", boardpoints::kJp4Words},
            {"JP5", c.jp5},
            {"JP6", c.jp6},
            {"JP7", c.jp7},
            {"JP8", c.jp8},
            {"JP9", jp9Words(c.jp9)},
            {"JP10", c.jp10},
            {"JP11", boardpoints::kJp11Words}};
}

// How many of the driven jumpers in `words` the chart sets otherwise for entry `entry`.
int distance(const WordsOf& words, int entry)
{
    // Compares against the chart row of the entry's setting, so two entries with the same setting
    // always get the same distance.
    const WordsOf chart = chartWords(boardpoints::kEntrySetting.at(std::size_t(entry)));
    int differing = 0;
    // Only jumpers present in `words` are counted, so a partial reading is measured on what was
    // read. JP4 and JP11 never count because no entry's setting depends on them.
    for (auto it = words.begin(); it != words.end(); ++it)
        if (it.key() != QLatin1String("JP4") && it.key() != QLatin1String("JP11")
            && chart.value(it.key()) != it.value())
            ++differing;
    // For example, a reading differing from an entry's row only in JP7 gives 1.
    return differing;
}

// Tries every entry in ascending order, so the result can be compared directly with `Identify`'s
// lists in entry order.
QList<int> entriesAtDistance(const WordsOf& words, int d)
{
    QList<int> entries;
    // Bounded by the number of entries in `kEntrySetting`, which holds one setting per processor
    // entry.
    for (int e = 0; e < int(boardpoints::kEntrySetting.size()); ++e)
        if (distance(words, e) == d)
            entries << e;
    return entries;
}

QList<int> entriesWith(const WordsOf& words)
{
    // Distance zero means the entry's chart row agrees with every counted jumper given.
    return entriesAtDistance(words, 0);
}

// The board read from words, each jumper's words read as a person's would be.
BoardReading readingFromChart(const WordsOf& words)
{
    // Jumpers absent from `words` stay unread in the reading.
    BoardReading r;
    for (auto it = words.begin(); it != words.end(); ++it) {
        // An unknown jumper name aborts the run, so a typing mistake in a test table cannot pass
        // silently.
        const std::optional<Jumper> j = JumperNamed(it.key().toStdString());
        if (!j)
            qFatal("no jumper %s", qPrintable(it.key()));
        // Reads the words the way a person's typed words are read, not through a table. The
        // chart's wording itself is therefore also tested for readability.
        r[*j] = CapsFromWords(*j, it.value().toStdString());
        // Words that name no state abort at once rather than leave the jumper unread, which would
        // make identification tests meaningless.
        if (!r[*j])
            qFatal("%s: \"%s\" unreadable", qPrintable(it.key()), qPrintable(it.value()));
    }
    return r;
}

// Converts the library's `size_t` entry lists to `QList<int>` so they compare with the expected
// lists.
QList<int> indexes(const std::vector<std::size_t>& entries)
{
    QList<int> out;
    for (std::size_t e : entries)
        out << int(e);
    return out;
}

} // namespace

// QtTest runs these slots in declaration order. Each `foo_data` slot supplies the rows that the
// slot `foo` runs once per row.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void catalogueShape();
    void settingNumber_data();
    void settingNumber();
    void rows_data();
    void rows();
    void noRowForOtherNumbers_data();
    void noRowForOtherNumbers();
    void showJumpersWritesEveryPinOnce_data();
    void showJumpersWritesEveryPinOnce();
    void showJumpersWritesNothing_data();
    void showJumpersWritesNothing();
    void showJumpersReadsAfresh();
    void words_data();
    void words();
    void wordsAsWritten_data();
    void wordsAsWritten();
    void capsInWords_data();
    void capsInWords();
    void everyStateHasItsOwnWords_data();
    void everyStateHasItsOwnWords();
    void pinsNoCapLeaves_data();
    void pinsNoCapLeaves();
    void readingDrawn_data();
    void readingDrawn();
    void click_data();
    void click();
    void everyStateByClicks();
    void capsFromWords_data();
    void capsFromWords();
    void readJumperLine_data();
    void readJumperLine();
    void identifyEveryEntry_data();
    void identifyEveryEntry();
    void identifyMisread_data();
    void identifyMisread();
    void identifyPartial_data();
    void identifyPartial();
    void identifyInWords();
    void moves_data();
    void moves();
    void movesInWords_data();
    void movesInWords();
    void noWordsWithoutARow_data();
    void noWordsWithoutARow();
    void findProcessor_data();
    void findProcessor();
};

void TestSettings::catalogue_data()
{
    // Position is the catalogue index that the row is compared at.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("tag");

    int position = 0;
    // Rows are numbered by their place in `kList`, so `kList` order must stay the same as the
    // catalogue order.
    for (const ListRow& r : kList) {
        // The row name carries position, text and tag, so a failure names the entry.
        QTest::addRow("entry %d,%s -> tag %d", position, r.text, r.tag)
            << position << QString::fromLatin1(r.text) << r.length << r.tag;
        ++position;
    }
}

void TestSettings::catalogue()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(int, tag);
    // `at` makes a catalogue shorter than `kList` fail with an exception instead of reading past
    // the end.
    const CpuEntry& entry = CpuCatalogue.at(std::size_t(position));
    QCOMPARE(qs(entry.text), text);
    // Catches trimmed or padded spaces even if a string comparison were loosened.
    QCOMPARE(int(entry.text.size()), length); // the count of the manual, spaces included
    QCOMPARE(entry.tag, tag);
}

void TestSettings::catalogueShape()
{
    // The entry shown first is position 4, the Pentium 133.
    QCOMPARE(InitialCpuIndex, 4);
    QCOMPARE(qs(CpuCatalogue[InitialCpuIndex].text),
             QStringLiteral(" INTEL PENTIUM 133 MHz (3.3v)"));
    // Which entries share a setting: 23 and 25 (18), 22 and 24 (19), nobody else.
    std::map<int, std::vector<int>> bySetting;
    // Groups entry indices by setting. Dereferencing the optional assumes no catalogue tag
    // overflows, which `settingNumber` checks separately.
    for (int i = 0; i < int(CpuCatalogue.size()); ++i)
        bySetting[*GetSettingNumber(CpuCatalogue[std::size_t(i)].tag)].push_back(i);
    // Every one of the 29 settings is used by at least one entry, and no other setting number
    // appears.
    QCOMPARE(int(bySetting.size()), 29);
    // `std::map` is ordered, so first and last are the smallest and largest settings.
    QCOMPARE(bySetting.begin()->first, 1);
    QCOMPARE(bySetting.rbegin()->first, 29);
    // Entries 23 and 25 have tag 1802, giving setting 18.
    QCOMPARE(bySetting[18], (std::vector<int>{23, 25}));
    QCOMPARE(bySetting[19], (std::vector<int>{22, 24}));
    // Every setting other than 18 and 19 belongs to exactly one entry.
    for (const auto& [setting, entries] : bySetting)
        if (setting != 18 && setting != 19)
            QCOMPARE(entries.size(), std::size_t(1));
}

void TestSettings::settingNumber_data()
{
    // `overflow` set means `GetSettingNumber` must give no value and `setting` is ignored.
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("overflow");
    QTest::addColumn<int>("setting");

    // Tags map by dividing by 100 and truncating, so 302 gives 3.
    QTest::newRow("302 -> 3") << 302 << false << 3;
    QTest::newRow("102, smallest tag -> 1") << 102 << false << 1;
    QTest::newRow("2902, largest tag -> 29") << 2902 << false << 29;
    // Truncation, not rounding: 1999 gives 19.
    QTest::newRow("1999 -> 19, not rounded up") << 1999 << false << 19;
    // Division truncates toward zero, so -199 gives -1 rather than -2.
    QTest::newRow("-199 -> -1, toward zero") << -199 << false << -1;
    QTest::newRow("-102 -> -1") << -102 << false << -1;
    QTest::newRow("99 -> 0") << 99 << false << 0;
    QTest::newRow("2 -> 0") << 2 << false << 0;
    QTest::newRow("0 -> 0") << 0 << false << 0;
    QTest::newRow("3002 -> 30") << 3002 << false << 30;
    // The accepted range is that of a signed 16-bit value. 32767 / 100 gives 327, just inside.
    QTest::newRow("32767, top of 16 bits -> 327") << 32767 << false << 327;
    QTest::newRow("-32768, bottom of 16 bits -> -327") << -32768 << false << -327;
    QTest::newRow("32768 overflows") << 32768 << true << 0;
    QTest::newRow("-32769 overflows") << -32769 << true << 0;
    // 65838 would become 302 if wrapped to 16 bits, so this row shows the value is rejected, not
    // truncated.
    QTest::newRow("65838 overflows, not wrapped to 302") << 65838 << true << 0;
    QTest::newRow("INT32_MAX overflows") << int(INT32_MAX) << true << 0;
}

void TestSettings::settingNumber()
{
    QFETCH(int, tag);
    QFETCH(bool, overflow);
    QFETCH(int, setting);
    const std::optional<int> result = GetSettingNumber(tag);
    // The result must be empty exactly when overflow is expected.
    QCOMPARE(!result.has_value(), overflow);
    // The value is only compared when one is present.
    if (result)
        QCOMPARE(*result, setting);
}

// Each setting as the board's jumper chart gives it, column by column.
void TestSettings::rows_data()
{
    // The expected string has one 'C' or 'O' per driven pin, in the order `GetPinStates` returns
    // them.
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("expected");

    // Two-pin jumpers: "closed" gives both pins closed, any other text both open.
    const auto twoPin = [](const char* words) {
        return std::string(words) == "closed" ? "CC" : "OO";
    };
    // One row per chart line, so all 29 settings are covered.
    for (const boardpoints::ChartRow& c : boardpoints::kChart) {
        // The order built here is JP6, JP7, JP8 (3 pins each), JP2, JP3 (2 each), JP9 rows A to E
        // (2 each), JP10 (2), JP5 (3), then JP1 (6). That is 9 + 4 + 10 + 2 + 3 + 6 = 34 pins.
        std::string pins = threePin(c.jp6) + threePin(c.jp7) + threePin(c.jp8);
        pins += twoPin(c.jp2);
        pins += twoPin(c.jp3);
        // A row letter is closed when it appears anywhere in the chart's JP9 text, so "B, C, E"
        // closes B, C and E.
        for (char row : std::string("ABCDE"))
            pins += std::string(c.jp9).find(row) != std::string::npos ? "CC" : "OO";
        pins += twoPin(c.jp10);
        pins += threePin(c.jp5);
        // JP1 has only two chart states: "1 to 4" closes pins 1 to 4, anything else closes pins 3
        // to 6.
        pins += std::string(c.jp1) == "1 to 4" ? "CCCCOO" : "OOCCCC";
        QTest::addRow("setting %d", c.setting) << c.setting << QString::fromStdString(pins);
    }
}

void TestSettings::rows()
{
    QFETCH(int, setting);
    QFETCH(QString, expected);
    // Every chart setting must have a row.
    const std::optional<PinStates> states = GetPinStates(setting);
    QVERIFY(states.has_value());
    QString got;
    // Any state other than `Closed` is written as 'O'.
    for (PinState s : *states)
        got += s == PinState::Closed ? QLatin1Char('C') : QLatin1Char('O');
    QCOMPARE(got, expected);
}

void TestSettings::noRowForOtherNumbers_data()
{
    QTest::addColumn<int>("setting");
    // These cover zero, negative, one past the last setting, the 16-bit extremes and an arbitrary
    // large value. None has a row.
    for (int n : {0, -1, 30, 327, -327, 100})
        QTest::addRow("setting %d", n) << n;
}

void TestSettings::noRowForOtherNumbers()
{
    QFETCH(int, setting);
    QVERIFY(!GetPinStates(setting).has_value());
}

void TestSettings::showJumpersWritesEveryPinOnce_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("expected");
    // Setting 3 read in the order above: JP6 2-3, JP7 1-2, JP8 2-3, JP2 open, JP3 closed, JP9 rows
    // B, C, E, JP10 open, JP5 1-2, JP1 pins 1 to 4.
    QTest::newRow("entry 4, tag 302 -> setting 3") << 302 << "OCCCCOOCCOOCCOOCCCCOOCCOOCCOCCCCOO";
    QTest::newRow("entry 30, AMD K6 PR233 -> setting 29")
        << 2902 << "OCCCCOOCCOOOOOOCCCCOOOOOOCCOOOCCCC";
    // Tag 1999 is not in the list but still gives setting 19 by truncation, and the pins are
    // drawn.
    QTest::newRow("tag 1999 -> setting 19") << 1999 << "OCCOCCCCOOOOOOOCCCCCCCCOOCCOCCCCOO";
}

void TestSettings::showJumpersWritesEveryPinOnce()
{
    QFETCH(int, tag);
    QFETCH(QString, expected);
    FakeView view = viewWithTag(tag);
    QCOMPARE(ShowJumpers(view), ShowResult::Shown);
    // Exactly one write per driven pin, with no repeats and no extra marks.
    QCOMPARE(view.writes.size(), kPinCount);
    QString got;
    for (std::size_t i = 0; i < view.writes.size(); ++i) {
        const auto& [name, colour] = view.writes[i];
        // The i-th write must name the i-th driven pin, so both order and names are checked.
        QCOMPARE(qs(name), QLatin1String(boardpoints::kDriven[i])); // in pin order, each once
        // Only these two values may be written; the loop below maps 0x808080 to closed.
        QVERIFY2(colour == 0x808080 || colour == 0xFFFFFF, name.c_str());
        got += colour == 0x808080 ? QLatin1Char('C') : QLatin1Char('O');
    }
    QCOMPARE(got, expected);
}

void TestSettings::showJumpersWritesNothing_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("selected");
    QTest::addColumn<ShowResult>("result");
    // A tag whose setting has no row writes nothing and reports `NoRow`.
    QTest::newRow("tag 99: setting 0 has no row") << 99 << 0 << ShowResult::NoRow;
    QTest::newRow("tag 3002: setting 30 has no row") << 3002 << 0 << ShowResult::NoRow;
    QTest::newRow("tag -102: setting -1 has no row") << -102 << 0 << ShowResult::NoRow;
    QTest::newRow("tag 32767: setting 327 has no row") << 32767 << 0 << ShowResult::NoRow;
    // An overflowing tag is reported apart from a missing row.
    QTest::newRow("tag 32768 overflows") << 32768 << 0 << ShowResult::TagOverflow;
    QTest::newRow("tag -32769 overflows") << -32769 << 0 << ShowResult::TagOverflow;
    QTest::newRow("nothing selected") << 302 << -1 << ShowResult::NoEntry;
    // The view holds one tag, so index 1 is past the end and `entryTag` gives nothing.
    QTest::newRow("selection past the end") << 302 << 1 << ShowResult::NoEntry;
}

void TestSettings::showJumpersWritesNothing()
{
    QFETCH(int, tag);
    QFETCH(int, selected);
    QFETCH(ShowResult, result);
    FakeView view = viewWithTag(tag);
    // Overrides the selection that `viewWithTag` made, so the empty and out-of-range cases are
    // reached.
    view.selected = selected;
    QCOMPARE(ShowJumpers(view), result);
    // No pin is touched on any failure, so the drawing keeps its previous state.
    QVERIFY(view.writes.empty());
}

void TestSettings::showJumpersReadsAfresh()
{
    // From JP1 3-to-6 (setting 13) to 1-to-4 (setting 1): all six JP1 pins are rewritten.
    FakeView view;
    // Entry 0 has tag 1302 (setting 13) and entry 1 has tag 102 (setting 1), so the two differ in
    // JP1.
    view.tags = {1302, 102};
    view.selected = 0;
    QCOMPARE(ShowJumpers(view), ShowResult::Shown);
    view.selected = 1;
    // Only the second drawing is inspected, so any pin it failed to write would be missing from
    // the map below.
    view.writes.clear();
    QCOMPARE(ShowJumpers(view), ShowResult::Shown);
    // Builds a map from the log; with repeated names the first write would be kept, but the
    // earlier check on write counts rules that out.
    std::map<std::string, std::uint32_t> last(view.writes.begin(), view.writes.end());
    QCOMPARE(last["v1jp1"], 0x808080u);
    QCOMPARE(last["v2jp1"], 0x808080u);
    QCOMPARE(last["v5jp1"], 0xFFFFFFu);
    QCOMPARE(last["v6jp1"], 0xFFFFFFu);
    // The same entry twice writes the same 34 colours again.
    const auto first = view.writes;
    view.writes.clear();
    QCOMPARE(ShowJumpers(view), ShowResult::Shown);
    // Drawing the same entry again must repeat the same names and values in the same order.
    QCOMPARE(view.writes, first);
}

// The words the chart row of a setting reads as, for the processor called `name`: all eleven
// jumpers, JP4 and JP11 as they always are.
QString chartInWords(const QString& name, const boardpoints::ChartRow& c)
{
    // A negative field width left-aligns, so "JP1" is padded to six characters before the words,
    // for example "JP1   pins 1 to 4 closed".
    const auto line = [](const char* jumper, const QString& words) {
        return QStringLiteral("%1%2\n").arg(QLatin1String(jumper), -6).arg(words);
    };
    // The processor name comes first, then JP1 to JP11 in numeric order, each line ending in a
    // newline.
    return name + QLatin1Char('\n') + line("JP1", jp1Words(c.jp1)) + line("JP2", c.jp2)
           + line("JP3", c.jp3) + line("JP4", boardpoints::kJp4Words) + line("JP5", c.jp5)
           + line("JP6", c.jp6) + line("JP7", c.jp7) + line("JP8", c.jp8)
           + line("JP9", jp9Words(c.jp9)) + line("JP10", c.jp10)
           + line("JP11", boardpoints::kJp11Words);
}

// Every processor of the list in words, against the chart: name, then JP1 to JP11.
void TestSettings::words_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("expected");
    for (int entry = 0; entry < int(std::size(kList)); ++entry) {
        // The setting the tests assign to this entry, independent of the catalogue's tag.
        const int setting = boardpoints::kEntrySetting.at(std::size_t(entry));
        const boardpoints::ChartRow& chart = boardpoints::kChart.at(std::size_t(setting - 1));
        // A mismatch here means the chart table is not in setting order, and `chartWords` would
        // read the wrong row.
        QVERIFY(chart.setting == setting);
        // The list text is trimmed, so the words start with the name without its padding spaces.
        const QString name = QString::fromLatin1(kList[entry].text).trimmed();
        QTest::addRow("entry %d, %s -> setting %d", entry, qPrintable(name), setting)
            << entry << chartInWords(name, chart);
    }
}

void TestSettings::words()
{
    QFETCH(int, entry);
    QFETCH(QString, expected);
    // The catalogue's own entry gives the expected words.
    QCOMPARE(QString::fromStdString(ProcessorInWords(std::size_t(entry))), expected);
    // The list's own text and tag give the same words.
    const std::optional<std::string> fromList = SettingInWords(kList[entry].text, kList[entry].tag);
    // Every list tag has a setting row, so these words must exist.
    QVERIFY(fromList.has_value());
    QCOMPARE(QString::fromStdString(*fromList), expected);
    // And so does the board read as the chart sets it for that entry.
    QCOMPARE(QString::fromLatin1(kList[entry].text).trimmed() + QLatin1Char('\n')
                 + QString::fromStdString(ReadingAsLines(ReadingOfEntry(std::size_t(entry)))),
             expected);
}

// A few settings written out whole, as a reader would type them from the chart.
void TestSettings::wordsAsWritten_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("expected");
    for (const boardpoints::WrittenOut& w : boardpoints::kWrittenOut)
        QTest::addRow("entry %d", w.entry) << w.entry << QString::fromLatin1(w.words);
}

void TestSettings::wordsAsWritten()
{
    QFETCH(int, entry);
    QFETCH(QString, expected);
    // Checks the exact layout, spacing included, not only the jumper states.
    QCOMPARE(QString::fromStdString(ProcessorInWords(std::size_t(entry))), expected);
}

// Every state a jumper can be in on a real board, the chart's and the others, in words.
void TestSettings::capsInWords_data()
{
    QTest::addColumn<QString>("jumper");
    // Pin names as `PinName` gives them; an empty string means the jumper is bare.
    QTest::addColumn<QString>("pins"); // the closed pins of the jumper, e.g. "23" or "B1 B2"
    QTest::addColumn<QString>("expected");
    // Each row names the jumper, the closed pins and the words expected for the resulting caps.
    const auto add = [](const char* jumper, const char* pins, const char* words) {
        QTest::addRow("%s %s", jumper, words) << jumper << pins << words;
    };
    add("JP6", "1 2", "1-2");
    add("JP6", "2 3", "2-3");
    add("JP6", "", "open");
    add("JP5", "2 3", "2-3");
    // JP4 on 2-3 is a state the board can have even though no chart row uses it.
    add("JP4", "2 3", "2-3"); // clearing the CMOS
    add("JP2", "1 2", "closed");
    add("JP2", "", "open");
    add("JP11", "1 2", "closed");
    add("JP10", "", "open");
    add("JP9", "B1 B2", "row B closed");
    // Rows are listed in letter order with commas, whatever order the pins come in.
    add("JP9", "B1 B2 C1 C2 E1 E2", "rows B, C, E closed");
    add("JP9", "A1 A2", "row A closed");
    add("JP9", "A1 A2 B1 B2 C1 C2 D1 D2 E1 E2", "rows A, B, C, D, E closed");
    add("JP9", "C1 C2 D1 D2", "rows C, D closed");
    add("JP9", "", "open");
    add("JP1", "1 2 3 4", "pins 1 to 4 closed");
    add("JP1", "3 4 5 6", "pins 3 to 6 closed");
    add("JP1", "1 2 3 4 5 6", "pins 1 to 6 closed");
    add("JP1", "1 2", "pins 1-2 closed");
    add("JP1", "3 4", "pins 3-4 closed");
    add("JP1", "5 6", "pins 5-6 closed");
    // Two pairs that are not adjacent are listed separately, not as a range.
    add("JP1", "1 2 5 6", "pins 1-2, 5-6 closed");
    add("JP1", "", "open");
}

void TestSettings::capsInWords()
{
    QFETCH(QString, jumper);
    QFETCH(QString, pins);
    QFETCH(QString, expected);
    // The jumper named in the data row must exist.
    const std::optional<Jumper> j = JumperNamed(jumper.toStdString());
    QVERIFY(j);
    // The caps whose pins are the closed ones given, through the drawing's marks.
    MarkStates marks{};
    // `SkipEmptyParts` makes an empty string give no closed pins.
    const QStringList closed = pins.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Every mark on the board is set. Marks of other jumpers, including fixed ones, are left open.
    for (std::size_t i = 0; i < AllPinMarks.size(); ++i)
        marks[i] = qs(JumperName(AllPinMarks[i].jumper)) == jumper
                           && closed.contains(QString::fromStdString(PinName(AllPinMarks[i])))
                       ? PinState::Closed
                       : PinState::Open;
    // Reads the whole board from the marks and takes only this jumper. The marks must amount to a
    // real cap arrangement or the value would be empty.
    const std::optional<Caps> caps = ReadingOfMarks(marks)[*j];
    QVERIFY(caps);
    QCOMPARE(QString::fromStdString(CapsInWords(*j, *caps)), expected);
    // The words read back as the same caps, and the caps draw the same pins.
    QCOMPARE(CapsFromWords(*j, expected.toStdString()), caps);
    // Only this jumper is read in this reading.
    BoardReading r;
    r[*j] = caps;
    // The result must equal `marks`, which has every other mark open. So an unread jumper must
    // draw as all open.
    QCOMPARE(MarksOf(r), marks);
}

// Every state of every jumper: its words read back as it, no two states share words, and the
// count of states is what the jumper's pins allow (three-pin: bare, 1-2, 2-3; JP9: any of
// rows A to E; JP1: any of its three pairs).
void TestSettings::everyStateHasItsOwnWords_data()
{
    QTest::addColumn<int>("jumper");
    QTest::addColumn<int>("states");
    // Indexed JP1 to JP11. JP1 has 2³ = 8 combinations of three pairs, and JP9 has 2⁵ = 32 of five
    // rows. The three-pin jumpers have bare, 1-2 and 2-3, and the two-pin jumpers open and closed.
    const int counts[] = {8, 2, 2, 3, 3, 3, 3, 3, 32, 2, 2};
    for (int j = 0; j < 11; ++j)
        QTest::addRow("JP%d", j + 1) << j << counts[j];
}

void TestSettings::everyStateHasItsOwnWords()
{
    QFETCH(int, jumper);
    QFETCH(int, states);
    // `AllJumpers` is assumed to list JP1 to JP11 in that order, matching `counts`.
    const Jumper j = AllJumpers.at(std::size_t(jumper));
    const std::vector<Caps> all = AllCaps(j);
    QCOMPARE(int(all.size()), states);
    QSet<QString> seen;
    // Checks every state of the jumper in turn.
    for (Caps c : all) {
        const std::string words = CapsInWords(j, c);
        // Two states with the same words could not be told apart when read back.
        QVERIFY2(!seen.contains(QString::fromStdString(words)), words.c_str());
        seen.insert(QString::fromStdString(words));
        // The words must read back as this state and no other.
        QCOMPARE(CapsFromWords(j, words), std::optional<Caps>(c));
        // Upper case, and the words a screen reader used to say, read the same.
        std::string upper = words;
        for (char& ch : upper)
            ch = char(std::toupper(static_cast<unsigned char>(ch)));
        QCOMPARE(CapsFromWords(j, upper), std::optional<Caps>(c));
    }
}

// Pins no caps can leave that way: the jumper is not read at all rather than misread.
void TestSettings::pinsNoCapLeaves_data()
{
    // Names of driven pins whose state is inverted from setting 3.
    QTest::addColumn<QStringList>("flipped");
    QTest::addColumn<QString>("jumper");
    const auto add = [](const char* what, std::initializer_list<const char*> pins,
                        const char* jumper) {
        QStringList names;
        for (const char* p : pins)
            names << QString::fromLatin1(p);
        QTest::newRow(what) << names << jumper;
    };
    // Setting 3 has JP2 open, so closing pin 1 alone leaves a half-capped jumper.
    add("JP2 half capped", {"v1jp2"}, "JP2");
    add("JP3 half capped", {"v2jp3"}, "JP3");
    add("JP10 half capped", {"v2jp10"}, "JP10");
    // JP7 is on 1-2 in setting 3, so closing pin 3 as well closes all three pins.
    add("JP7 all three pins (was 1-2)", {"v3jp7"}, "JP7");
    add("JP5 on 1 and 3 only", {"v2jp5", "v3jp5"}, "JP5");
    add("JP8 on pin 2 alone", {"v3jp8"}, "JP8");
    add("JP9 row C half capped", {"c2jp9"}, "JP9");
    add("JP9 row D half capped", {"d1jp9"}, "JP9");
    // JP1 is on pins 1 to 4, so opening pin 4 leaves pins 1 to 3 closed, which no set of pair caps
    // gives.
    add("JP1 pins 1 to 3", {"v4jp1"}, "JP1");
    add("JP1 pin 5 alone more", {"v5jp1"}, "JP1");
}

void TestSettings::pinsNoCapLeaves()
{
    QFETCH(QStringList, flipped);
    QFETCH(QString, jumper);
    // Setting 3 is the starting board, so each flip in the data is relative to its pins.
    PinStates states = *GetPinStates(3);
    for (const QString& name : flipped) {
        // A flipped name must be one of the 34 driven pins; its index in `kDriven` is its index in
        // `states`.
        const auto at = std::find_if(boardpoints::kDriven.begin(), boardpoints::kDriven.end(),
                                     [&](const char* d) { return name == QLatin1String(d); });
        QVERIFY(at != boardpoints::kDriven.end());
        PinState& s = states.at(std::size_t(at - boardpoints::kDriven.begin()));
        // Inverts the pin, so the same table serves for adding or removing a pin.
        s = s == PinState::Closed ? PinState::Open : PinState::Closed;
    }
    // Reads the whole board, so flips in one jumper must not affect how the others are read.
    const BoardReading r = ReadingOfPins(states);
    for (Jumper j : AllJumpers) {
        if (qs(JumperName(j)) == jumper) {
            QVERIFY(!r[j].has_value());
            // A jumper that cannot be read is described as "not read" rather than as a state.
            QCOMPARE(QString::fromStdString(CapsInWords(j, r[j])), QStringLiteral("not read"));
        } else {
            // Every other jumper still reads, so one bad jumper does not discard the reading.
            QVERIFY2(r[j].has_value(), JumperName(j).data());
        }
    }
}

// The board as the chart sets it for every entry, drawn: the 34 driven pins as the chart's
// row, the fixed marks as the drawing has them.
void TestSettings::readingDrawn_data()
{
    QTest::addColumn<int>("entry");
    // One row per catalogue entry.
    for (int entry = 0; entry < int(kCpuCount); ++entry)
        QTest::addRow("entry %d -> setting %d", entry,
                      boardpoints::kEntrySetting[std::size_t(entry)])
            << entry;
}

void TestSettings::readingDrawn()
{
    QFETCH(int, entry);
    // The reading the library builds for the entry, compared with the chart row that `boardpoints`
    // draws for its setting.
    const BoardReading r = ReadingOfEntry(std::size_t(entry));
    const QString row = boardpoints::settingRow(boardpoints::kEntrySetting[std::size_t(entry)]);
    const PinStates pins = PinsOf(r);
    const MarkStates marks = MarksOf(r);
    // The first `kPinCount` entries of `PinOrder` and `AllPinMarks` are the driven pins, in
    // `kDriven` order.
    for (std::size_t i = 0; i < kPinCount; ++i) {
        QCOMPARE(qs(PinOrder[i].name), QLatin1String(boardpoints::kDriven[i]));
        // The chart drawing marks a closed pin with 0xFF808080. Both the pin states and the
        // drawing's marks must agree with it.
        const bool closed = boardpoints::pinColour(row, int(i)) == 0xFF808080;
        QCOMPARE(pins[i] == PinState::Closed, closed);
        QCOMPARE(marks[i] == PinState::Closed, closed);
    }
    // Marks after the driven pins are fixed. Each must appear in `kFixed` and be closed exactly
    // when its colour there is 0xFF808080.
    for (std::size_t i = kPinCount; i < AllPinMarks.size(); ++i) {
        const auto fixed = std::find_if(
            boardpoints::kFixed.begin(), boardpoints::kFixed.end(),
            [&](const auto& f) { return qs(AllPinMarks[i].name) == QLatin1String(f.name); });
        QVERIFY(fixed != boardpoints::kFixed.end());
        QCOMPARE(marks[i] == PinState::Closed, fixed->colour == 0xFF808080);
    }
    // Reading back the marks or the pins must give the same reading, so drawing and reading are
    // inverses for every entry.
    QCOMPARE(ReadingOfMarks(marks), r);
    QCOMPARE(ReadingOfPins(pins), r);
}

// What the hand does: a click on a pin moves the cap there or takes it off.
void TestSettings::click_data()
{
    // The name of the clicked mark; `before` and `after` are the jumper's words.
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const auto add = [](const char* what, const char* mark, const char* before, const char* after) {
        QTest::newRow(what) << mark << before << after;
    };
    add("JP7 bare, pin 1: cap on 1-2", "v1jp7", "open", "1-2");
    add("JP7 bare, pin 2: cap on 1-2", "v2jp7", "open", "1-2");
    add("JP7 bare, pin 3: cap on 2-3", "v3jp7", "open", "2-3");
    // A click on the free pin of a three-pin jumper moves the cap rather than adding a second one.
    add("JP7 on 1-2, pin 3: moves to 2-3", "v3jp7", "1-2", "2-3");
    add("JP7 on 2-3, pin 1: moves to 1-2", "v1jp7", "2-3", "1-2");
    // A click on any pin under the cap removes it.
    add("JP7 on 1-2, pin 1: off", "v1jp7", "1-2", "open");
    add("JP7 on 1-2, pin 2: off", "v2jp7", "1-2", "open");
    add("JP7 on 2-3, pin 2: off", "v2jp7", "2-3", "open");
    add("JP5 on 2-3, pin 3: off", "v3jp5", "2-3", "open");
    add("JP2 open, pin 1: closed", "v1jp2", "open", "closed");
    add("JP2 closed, pin 2: open", "v2jp2", "closed", "open");
    add("JP10 open, pin 2: closed", "v2jp10", "open", "closed");
    add("JP9 row C added", "c1jp9", "rows B, E closed", "rows B, C, E closed");
    // A click on either pin of a closed JP9 row takes that row's cap off; other rows stay.
    add("JP9 row B taken off by pin 2", "b2jp9", "rows B, E closed", "row E closed");
    add("JP9 row A added", "A2jp9", "row B closed", "rows A, B closed");
    add("JP9 last row off", "B1jp9", "row B closed", "open");
    // Row F has marks but takes no cap, so its clicks leave JP9 as it was.
    add("JP9 row F takes no cap", "Shape38", "row B closed", "row B closed");
    add("JP9 row F pin 2 neither", "Shape39", "open", "open");
    add("JP1 pair 5-6 added", "v6jp1", "pins 1 to 4 closed", "pins 1 to 6 closed");
    // JP1 pairs change one at a time; taking pair 1-2 off "1 to 4" leaves pair 3-4.
    add("JP1 pair 1-2 off", "v1jp1", "pins 1 to 4 closed", "pins 3-4 closed");
    add("JP1 pair 3-4 off", "v4jp1", "pins 1 to 6 closed", "pins 1-2, 5-6 closed");
    add("JP1 bare, pin 5", "v5jp1", "open", "pins 5-6 closed");
    // Fixed jumpers also respond to clicks, so a board can be drawn with JP4 moved.
    add("JP4 to clear the CMOS", "h3jp4", "1-2", "2-3");
    add("JP11 capped", "v1jp11", "open", "closed");
}

void TestSettings::click()
{
    QFETCH(QString, mark);
    QFETCH(QString, before);
    QFETCH(QString, after);
    // Finds the mark by name among all marks, fixed ones included.
    const auto at = std::find_if(AllPinMarks.begin(), AllPinMarks.end(),
                                 [&](const PinMark& m) { return qs(m.name) == mark; });
    QVERIFY(at != AllPinMarks.end());
    const Jumper j = at->jumper;
    // Starts from entry 4's board, then overrides the clicked jumper with `before`.
    BoardReading r = ReadingOfEntry(4);
    r[j] = CapsFromWords(j, before.toStdString());
    // The `before` words must be readable, or the click would start from an unread jumper.
    QVERIFY(r[j]);
    // Returns a new reading; `r` is kept to compare the other jumpers.
    const BoardReading next = ClickMark(r, *at);
    QCOMPARE(QString::fromStdString(CapsInWords(j, next[j])), after);
    // Only that jumper changes.
    for (Jumper other : AllJumpers)
        if (other != j)
            QCOMPARE(next[other], r[other]);
}

// Every state of every jumper is reached from a bare jumper by clicks alone, and every click
// leaves a state a real jumper can have.
void TestSettings::everyStateByClicks()
{
    for (Jumper j : AllJumpers) {
        // A search from the bare state. `reached` grows while it is walked by index, so each newly
        // found state is also clicked from.
        std::vector<Caps> reached = {kBare};
        for (std::size_t next = 0; next < reached.size(); ++next)
            for (const PinMark& m : AllPinMarks) {
                if (m.jumper != j)
                    continue;
                const Caps c = CapsAfterClick(j, reached[next], m.pin);
                // No click may produce an arrangement the jumper cannot physically have.
                QVERIFY(IsPossible(j, c));
                // Only new states are appended, so the search stops once no click finds another.
                if (std::find(reached.begin(), reached.end(), c) == reached.end())
                    reached.push_back(c);
            }
        // Every state in `AllCaps` must be reachable. Since each reached state is possible, equal
        // sizes mean the two sets match.
        QVERIFY2(reached.size() == AllCaps(j).size(), JumperName(j).data());
    }
    // A jumper not read counts as bare; a name that is no mark changes nothing.
    const BoardReading none;
    // With nothing read, JP6 starts bare, so a click on pin 3 puts the cap on 2-3.
    QCOMPARE(ClickMark(none, *FindPinMark("v3jp6"))[Jumper::JP6], std::optional<Caps>(kOn23));
    // A name that is not a mark gives no mark.
    QVERIFY(!FindPinMark("Label7"));
    // A row F click on an empty reading changes nothing, so the whole reading compares equal.
    QCOMPARE(ClickMark(none, *FindPinMark("Shape38")), none);
}

// Words as people type them, for one jumper; an empty expectation is words that name no state.
void TestSettings::capsFromWords_data()
{
    QTest::addColumn<QString>("jumper");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("expected"); // the words the state reads as; empty: unreadable
    const auto add = [](const char* jumper, const char* words, const char* expected) {
        QTest::addRow("%s \"%s\"", jumper, words) << jumper << words << expected;
    };
    add("JP6", "2-3", "2-3");
    // Spaces around and inside the pin pair are ignored.
    add("JP6", " 2 - 3 ", "2-3");
    add("JP6", "pins 2-3 closed", "2-3");
    add("JP6", "cap on 1-2", "1-2");
    add("JP6", "1 to 2", "1-2");
    add("JP6", "OFF", "open");
    add("JP6", "open", "open");
    // 1-3 is not a pair of adjacent pins, so it names no state.
    add("JP6", "1-3", "");
    add("JP6", "3-4", "");
    // "closed" alone does not say which pair on a three-pin jumper, so it is unreadable.
    add("JP6", "closed", "");
    // A repeated pair is rejected rather than taken once.
    add("JP6", "2-3 2-3", "");
    add("JP6", "", "");
    add("JP2", "CLOSED", "closed");
    add("JP2", "on", "closed");
    add("JP2", "pins 1-2 closed", "closed");
    add("JP2", "no cap", "open");
    add("JP2", "2-3", "");
    add("JP2", "half", "");
    add("JP9", "rows B, C, E closed", "rows B, C, E closed");
    // "and" is accepted as a separator, and the answer is given in the canonical wording.
    add("JP9", "rows B, C and E closed", "rows B, C, E closed");
    add("JP9", "rows b,c,e closed", "rows B, C, E closed");
    add("JP9", "B C E", "rows B, C, E closed");
    // Row letters may be repeated with "row" and given in any order; the answer is sorted.
    add("JP9", "row e, row b", "rows B, E closed");
    // There is no cap on row F, so the whole text is unreadable.
    add("JP9", "rows B, F closed", "");
    add("JP9", "rows", "");
    add("JP9", "1-2", "");
    add("JP1", "pins 1 to 4 closed", "pins 1 to 4 closed");
    add("JP1", "PINS 3 TO 6 CLOSED", "pins 3 to 6 closed");
    add("JP1", "1-4", "pins 1 to 4 closed");
    // Adjacent pairs given separately read as the range they form.
    add("JP1", "pins 1-2 and 3-4", "pins 1 to 4 closed");
    add("JP1", "pins 1-2, 5-6 closed", "pins 1-2, 5-6 closed");
    add("JP1", "open", "open");
    // Pins 2 to 5 do not begin on a pair, so the text is unreadable.
    add("JP1", "pins 2 to 5 closed", "");
    add("JP1", "pins 1 to 7 closed", "");
    // A range written backwards is rejected.
    add("JP1", "pins 4 to 1 closed", "");
    add("JP1", "pins closed", "");
}

void TestSettings::capsFromWords()
{
    QFETCH(QString, jumper);
    QFETCH(QString, words);
    QFETCH(QString, expected);
    // Every jumper name in these rows exists, so the optional is dereferenced without a check.
    const Jumper j = *JumperNamed(jumper.toStdString());
    // Passed as UTF-8 bytes, the form a typed line arrives in.
    const std::optional<Caps> caps = CapsFromWords(j, words.toUtf8().toStdString());
    if (expected.isEmpty()) {
        // On failure the message shows the state the words were wrongly read as.
        QVERIFY2(!caps, CapsInWords(j, caps).c_str());
        return;
    }
    QVERIFY(caps);
    // A readable text is compared through its canonical words, so different spellings of one state
    // share one expected value.
    QCOMPARE(QString::fromStdString(CapsInWords(j, *caps)), expected);
}

// One line of a reading: a jumper and its words, a processor's name to pass over, or neither.
void TestSettings::readJumperLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<ReadLine::Outcome>("outcome");
    QTest::addColumn<QString>("jumper");
    // The jumper's words as `CapsInWords` gives them back, or empty when there is no setting.
    QTest::addColumn<QString>("words"); // as the state reads back
    using O = ReadLine::Outcome;
    const auto add = [](const char* line, O outcome, const char* jumper, const char* words) {
        QTest::addRow("\"%s\"", line) << line << outcome << jumper << words;
    };
    add("JP6 2-3", O::Setting, "JP6", "2-3");
    add("JP6   2-3", O::Setting, "JP6", "2-3");
    // Leading spaces, lower-case names, a colon and a trailing carriage return are all tolerated.
    add("  jp6: 2-3\r", O::Setting, "JP6", "2-3");
    // A space is allowed between "JP" and the number, and "=" can separate the name from the
    // words.
    add("JP 9 rows B, C closed", O::Setting, "JP9", "rows B, C closed");
    add("JP9=B,C", O::Setting, "JP9", "rows B, C closed");
    add("JP10  closed", O::Setting, "JP10", "closed");
    add("JP1 pins 3 to 6 closed", O::Setting, "JP1", "pins 3 to 6 closed");
    add("JP4   1-2", O::Setting, "JP4", "1-2");
    add("JP11  open", O::Setting, "JP11", "open");
    add("", O::Blank, "", "");
    add(" \t ", O::Blank, "", "");
    // A processor name, matched with spacing and case ignored, is passed over rather than
    // rejected.
    add("INTEL PENTIUM 133 MHz (3.3v)", O::Processor, "", "");
    add("CYRIX 6x86  120+  100 MHz 3.52V", O::Processor, "", "");
    add("cyrix 6x86 120+ 100 mhz 3.52v", O::Processor, "", "");
    // A name close to a processor but not in the list is not a processor line, and no jumper is
    // named.
    add("INTEL PENTIUM 134 MHz (3.3v)", O::NoJumper, "", "");
    add("JP12 open", O::NoJumper, "", "");
    add("JP0 open", O::NoJumper, "", "");
    // Without a separator the digits "62" are taken as one jumper number, which does not exist.
    add("JP62-3", O::NoJumper, "", "");
    add("JP", O::NoJumper, "", "");
    add("6 2-3", O::NoJumper, "", "");
    // A known jumper with missing or unreadable words gives `BadWords` and still names the jumper.
    add("JP6", O::BadWords, "JP6", "");
    add("JP6 4-5", O::BadWords, "JP6", "");
    add("JP9 rows B, F closed", O::BadWords, "JP9", "");
    add("JP2 1-3", O::BadWords, "JP2", "");
}

void TestSettings::readJumperLine()
{
    QFETCH(QString, line);
    QFETCH(ReadLine::Outcome, outcome);
    QFETCH(QString, jumper);
    QFETCH(QString, words);
    const ReadLine read = ReadJumperLine(line.toStdString());
    // The outcome must match before the settings are looked at.
    QCOMPARE(read.outcome, outcome);
    if (outcome == ReadLine::Outcome::Setting) {
        // A single line gives exactly one jumper setting.
        QCOMPARE(read.settings.size(), 1U);
        QCOMPARE(qs(JumperName(read.settings.front().jumper)), jumper);
        QCOMPARE(QString::fromStdString(
                     CapsInWords(read.settings.front().jumper, read.settings.front().caps)),
                 words);
    } else {
        // No settings come from any other outcome. Only `BadWords` rows name a jumper, and that is
        // checked against `read.jumper`.
        QVERIFY(read.settings.empty());
        if (!jumper.isEmpty())
            QCOMPARE(qs(JumperName(read.jumper)), jumper);
    }
}

// The identification, against the chart as the tests transcribe it.
// Each entry's own setting, read whole, names that entry, and its twin for settings 18 and 19.
void TestSettings::identifyEveryEntry_data()
{
    QTest::addColumn<int>("entry");
    for (int entry = 0; entry < int(kCpuCount); ++entry)
        QTest::addRow("entry %d, setting %d", entry, boardpoints::kEntrySetting[std::size_t(entry)])
            << entry;
}

void TestSettings::identifyEveryEntry()
{
    QFETCH(int, entry);
    // Setting 18 or 19 gives two entries, and the reading must identify both.
    const int setting = boardpoints::kEntrySetting[std::size_t(entry)];
    // Built from the chart words, so this also checks the chart against `ReadingOfEntry`.
    const BoardReading r = readingFromChart(chartWords(setting));
    QCOMPARE(r, ReadingOfEntry(std::size_t(entry)));
    const Identification id = Identify(r);
    // Must equal the brute-force list of entries at distance zero.
    QCOMPARE(indexes(id.matches), entriesWith(chartWords(setting)));
    QVERIFY(indexes(id.matches).contains(entry));
    // Settings 18 and 19 are shared by two entries; every other setting belongs to exactly one.
    QCOMPARE(id.matches.size(), setting == 18 || setting == 19 ? 2U : 1U);
    // With a match, no near candidates and no fixed-jumper warnings are given.
    QVERIFY(id.nearest.empty());
    QVERIFY(id.fixedDifferences.empty());
}

// One jumper misread: every setting, every driven jumper turned to each of its other states.
// Either another setting matches (the chart's neighbour in that jumper) or none does, and then
// the nearest entries are those one jumper away, the true ones among them.
void TestSettings::identifyMisread_data()
{
    QTest::addColumn<int>("setting");
    // One row per setting; each row tries every misreading of that setting.
    for (int setting = 1; setting <= kSettingCount; ++setting)
        QTest::addRow("setting %d", setting) << setting;
}

void TestSettings::identifyMisread()
{
    QFETCH(int, setting);
    const WordsOf truth = chartWords(setting);
    // Settings 18 and 19 give two true entries here.
    const QList<int> trueEntries = entriesWith(truth);
    QVERIFY(!trueEntries.isEmpty());
    int misreads = 0;
    for (Jumper j : AllJumpers) {
        // JP4 and JP11 do not decide a setting, so misreading them is not tested here.
        if (IsFixed(j))
            continue;
        const QString name = qs(JumperName(j));
        for (Caps other : AllCaps(j)) {
            const QString words = QString::fromStdString(CapsInWords(j, other));
            // The true state is skipped, so only misreadings are counted.
            if (words == truth.value(name))
                continue;
            ++misreads;
            WordsOf misread = truth;
            misread[name] = words;
            const QByteArray what = (name + QLatin1Char(' ') + words).toUtf8();
            // The misread words go through the same word reader as the chart.
            const Identification id = Identify(readingFromChart(misread));
            // Whether or not another setting matches, `Identify` must agree with the brute-force
            // count.
            QCOMPARE(indexes(id.matches), entriesWith(misread));
            // No entry of the true setting can match a reading that differs from it in a driven
            // jumper.
            for (int e : trueEntries)
                QVERIFY2(!indexes(id.matches).contains(e), what.constData());
            if (!id.matches.empty()) {
                // When some entry matches exactly, no nearest entries are reported.
                QVERIFY(id.nearest.empty());
                continue;
            }
            QList<int> nearest;
            for (const Candidate& c : id.nearest) {
                nearest << int(c.entry);
                // With no match, one changed jumper means each nearest entry differs in exactly
                // one jumper.
                QCOMPARE(c.differences.size(), 1U);
            }
            // The nearest list is exactly the entries at distance 1, in entry order.
            QCOMPARE(nearest, entriesAtDistance(misread, 1));
            for (int e : trueEntries) {
                const auto at = std::find_if(id.nearest.begin(), id.nearest.end(),
                                             [&](const Candidate& c) { return int(c.entry) == e; });
                QVERIFY2(at != id.nearest.end(), what.constData());
                // For a true entry, the one difference is the misread jumper. It shows the board's
                // state and the true state.
                QCOMPARE(at->differences.front().jumper, j);
                QCOMPARE(at->differences.front().onBoard, other);
                QCOMPARE(QString::fromStdString(CapsInWords(j, at->differences.front().forEntry)),
                         truth.value(name));
            }
        }
    }
    // Three-pin jumpers 2 other states each, two-pin 1, JP9 31, JP1 7.
    QCOMPARE(misreads, 4 * 2 + 3 * 1 + 31 + 7);
}

// Some jumpers read, the others not: every entry that agrees on those, or the nearest.
void TestSettings::identifyPartial_data()
{
    QTest::addColumn<QStringList>("lines");
    // The expected exact matches, then the expected nearest entries when there is none.
    QTest::addColumn<QList<int>>("matches");
    QTest::addColumn<QList<int>>("nearest");
    // The number of differences each nearest entry must have.
    QTest::addColumn<int>("distance");
    const QList<int> none;
    QTest::newRow("JP10 closed: the Cyrix and K5 entries that need it")
        << QStringList{"JP10 closed"} << QList<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20} << none
        << 0;
    QTest::newRow("JP5 2-3") << QStringList{"JP5 2-3"} << QList<int>{15, 17, 20} << none << 0;
    QTest::newRow("JP1 3 to 6 and JP9 B, C: the K6 PR233 alone")
        << QStringList{"JP9 rows B, C closed", "JP1 pins 3 to 6 closed"} << QList<int>{30} << none
        << 0;
    QTest::newRow("JP2 closed, JP3 open")
        << QStringList{"JP3 open", "JP2 closed"} << QList<int>{7, 9, 29} << none << 0;
    QTest::newRow("JP7 and JP8 on 2-3")
        << QStringList{"JP7 2-3", "JP8 2-3"} << QList<int>{0, 11, 12, 21} << none << 0;
    QTest::newRow("JP6, JP5 on 1-2: the Cyrix 166+ alone")
        << QStringList{"JP6 1-2", "JP5 1-2"} << QList<int>{12} << none << 0;
    // No entry has all three on 1-2. Entries 15, 17 and 20 differ only in one of them.
    QTest::newRow("JP6, JP7, JP8 all on 1-2: none, three one jumper away")
        << QStringList{"JP6 1-2", "JP7 1-2", "JP8 1-2"} << none << QList<int>{15, 17, 20} << 1;
    // Closing D alone is in no setting, so every entry is exactly one jumper away in JP9.
    QTest::newRow("JP9 rows B, C, D: no setting, every entry one jumper away")
        << QStringList{"JP9 rows B, C, D closed"} << none
        << QList<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                      16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}
        << 1;
    QTest::newRow("JP1 1 to 4 with JP9 B alone: none")
        << QStringList{"JP1 pins 1 to 4 closed", "JP9 row B closed"} << none
        << QList<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                      13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27}
        << 1;
    QTest::newRow("JP4 and JP11 alone decide nothing: every entry")
        << QStringList{"JP4 1-2", "JP11 open"}
        << QList<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                      16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}
        << none << 0;
}

void TestSettings::identifyPartial()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, matches);
    QFETCH(QList<int>, nearest);
    QFETCH(int, distance);
    BoardReading r;
    for (const QString& line : lines) {
        // Lines are read as a person's typed lines would be, so the line reader is exercised too.
        const ReadLine read = ReadJumperLine(line.toStdString());
        QCOMPARE(read.outcome, ReadLine::Outcome::Setting);
        // Later lines overwrite earlier ones for the same jumper.
        for (const JumperSetting& s : read.settings)
            r[s.jumper] = s.caps;
    }
    const Identification id = Identify(r);
    QCOMPARE(indexes(id.matches), matches);
    QList<int> got;
    for (const Candidate& c : id.nearest) {
        got << int(c.entry);
        // Every nearest entry must be the same number of jumpers away.
        QCOMPARE(int(c.differences.size()), distance);
    }
    QCOMPARE(got, nearest);
}

// The answer in words, and JP4 or JP11 found moved: said apart, never deciding the match.
void TestSettings::identifyInWords()
{
    // The format is the jumper, the board's words, then the entry's words and its trimmed name.
    // Entry 2 is the Pentium 100.
    QCOMPARE(DifferenceInWords({Jumper::JP3, kClosed, kBare}, 2),
             std::string("JP3: closed on this board, open for INTEL PENTIUM 100 MHz (3.3v)"));
    // Bit i of JP9's caps is row A + i: 0b01110 gives rows B, C, D and 0b10110 gives rows B, C, E.
    QCOMPARE(DifferenceInWords({Jumper::JP9, Caps{0b01110}, Caps{0b10110}}, 30),
             std::string("JP9: rows B, C, D closed on this board, rows B, C, E closed for AMD "
                         "K6 MMX PR233   233MHz ( 3.2v)"));

    // A reading with only JP6, JP7 and JP8 set, as in the `identifyPartial` case.
    BoardReading r;
    r[Jumper::JP6] = kOn12;
    r[Jumper::JP7] = kOn12;
    r[Jumper::JP8] = kOn12;
    const Identification id = Identify(r);
    QCOMPARE(id.nearest.size(), 3U);
    // The second of entries 15, 17 and 20 is entry 17, which needs JP7 on 2-3.
    QCOMPARE(DifferenceInWords(id.nearest[1].differences.front(), id.nearest[1].entry),
             std::string("JP7: 1-2 on this board, 2-3 for CYRIX 6x86L 200+ 150 MHz Dual Voltages "
                         "(2.8/3.3V)"));

    // Entry 4's board with both fixed jumpers moved.
    BoardReading clearing = ReadingOfEntry(4);
    clearing[Jumper::JP4] = kOn23;
    clearing[Jumper::JP11] = kClosed;
    const Identification moved = Identify(clearing);
    // Moved fixed jumpers do not stop the match; entry 4 is still the only one.
    QCOMPARE(indexes(moved.matches), QList<int>{4});
    // They are reported separately, JP4 first, then JP11.
    QCOMPARE(moved.fixedDifferences.size(), 2U);
    QCOMPARE(FixedDifferenceInWords(moved.fixedDifferences[0]),
             std::string("Warning: JP4 on 2-3 clears the CMOS settings; put its cap back on 1-2 "
                         "before the board is started."));
    QCOMPARE(FixedDifferenceInWords(moved.fixedDifferences[1]),
             std::string("Warning: JP11 is closed on this board, but open for every processor."));
    // The moves put both back.
    const std::vector<Move> back = MovesTo(clearing, 4);
    QCOMPARE(back.size(), 2U);
    QCOMPARE(MoveInWords(back[0]), std::string("JP4: move the cap from 2-3 to 1-2"));
    QCOMPARE(MoveInWords(back[1]), std::string("JP11: take the cap off"));
}

// The moves from a board set as the chart sets one setting to the entry of another, for every
// pair of the 29: exactly the jumpers the chart sets otherwise, each from the one's words to
// the other's, and the board then set for that entry.
void TestSettings::moves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // All 29 × 29 ordered pairs, including each setting to itself.
    for (int from = 1; from <= kSettingCount; ++from)
        for (int to = 1; to <= kSettingCount; ++to)
            QTest::addRow("setting %d to setting %d", from, to) << from << to;
}

void TestSettings::moves()
{
    QFETCH(int, from);
    QFETCH(int, to);
    const WordsOf before = chartWords(from);
    const WordsOf after = chartWords(to);
    // The first entry with setting `to`. For 18 that is entry 23, and for 19 entry 22.
    const auto entry = std::size_t(
        std::find(boardpoints::kEntrySetting.begin(), boardpoints::kEntrySetting.end(), to)
        - boardpoints::kEntrySetting.begin());
    // The starting board, read from the `from` chart words.
    BoardReading board = readingFromChart(before);
    const std::vector<Move> moves = MovesTo(board, entry);
    QStringList moved;
    for (const Move& m : moves) {
        const QString name = qs(JumperName(m.jumper));
        moved << name;
        // Every jumper is read on this board, so every move has a known starting state.
        QVERIFY(m.from);
        QCOMPARE(QString::fromStdString(CapsInWords(m.jumper, *m.from)), before.value(name));
        QCOMPARE(QString::fromStdString(CapsInWords(m.jumper, m.to)), after.value(name));
        // Each move is applied to the board so it can be identified afterwards.
        board[m.jumper] = m.to;
    }
    QStringList differing;
    // Both maps have all eleven jumpers, so this lists every jumper whose words differ, JP4 and
    // JP11 included.
    for (auto it = before.begin(); it != before.end(); ++it)
        if (after.value(it.key()) != it.value())
            differing << it.key();
    // Moves may come in any order, so both lists are sorted before comparing.
    std::sort(moved.begin(), moved.end());
    std::sort(differing.begin(), differing.end());
    QCOMPARE(moved, differing);
    // After the moves the board matches the target entry, and asking again gives no moves.
    QVERIFY(indexes(Identify(board).matches).contains(int(entry)));
    QCOMPARE(MovesTo(board, entry), std::vector<Move>());
    const std::string words = MovesInWords(readingFromChart(before), entry);
    // The text has one line more than there are moves; with no moves it is a single line.
    QCOMPARE(QString::fromStdString(words).count(QLatin1Char('\n')),
             from == to ? 1 : int(moves.size()) + 1);
}

// Each kind of move in the chart's notation, a line per jumper.
void TestSettings::movesInWords_data()
{
    QTest::addColumn<QString>("jumper");
    // Empty means the jumper was not read, so the move starts from no known state.
    QTest::addColumn<QString>("from"); // empty: not read
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("expected");
    const auto add = [](const char* jumper, const char* from, const char* to, const char* words) {
        QTest::addRow("%s %s -> %s", jumper, from, to) << jumper << from << to << words;
    };
    add("JP7", "1-2", "2-3", "JP7: move the cap from 1-2 to 2-3");
    add("JP6", "open", "2-3", "JP6: put a cap on 2-3");
    add("JP5", "1-2", "open", "JP5: take the cap off");
    add("JP4", "2-3", "1-2", "JP4: move the cap from 2-3 to 1-2");
    add("JP3", "closed", "open", "JP3: take the cap off");
    add("JP10", "open", "closed", "JP10: put a cap on");
    // JP9 moves name the rows to close, then the rows to open.
    add("JP9", "rows B, C, E closed", "rows B, C, D closed", "JP9: close row D, open row E");
    add("JP9", "open", "rows B, C closed", "JP9: close rows B, C");
    add("JP9", "rows A, B, C, E closed", "row B closed", "JP9: open rows A, C, E");
    // JP1 moves name pairs rather than ranges, adding before removing.
    add("JP1", "pins 1 to 4 closed", "pins 3 to 6 closed",
        "JP1: put a cap on pins 5-6, take the cap off pins 1-2");
    add("JP1", "pins 1-2, 5-6 closed", "open", "JP1: take the caps off pins 1-2, 5-6");
    add("JP1", "open", "pins 1 to 6 closed", "JP1: put caps on pins 1-2, 3-4, 5-6");
    // An unread jumper gets a move that states only the target state.
    add("JP5", "", "1-2", "JP5: not read; set it to 1-2");
}

void TestSettings::movesInWords()
{
    QFETCH(QString, jumper);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, expected);
    const Jumper j = *JumperNamed(jumper.toStdString());
    // Empty `from` becomes no caps instead of being read as words.
    const std::optional<Caps> before =
        from.isEmpty() ? std::nullopt : CapsFromWords(j, from.toStdString());
    const std::optional<Caps> after = CapsFromWords(j, to.toStdString());
    // Both given states must be readable for the move to be meaningful.
    QVERIFY(after && (from.isEmpty() || before));
    // Builds the move directly, so the wording is tested apart from `MovesTo`.
    QCOMPARE(QString::fromStdString(MoveInWords({j, before, *after})), expected);
}

void TestSettings::noWordsWithoutARow_data()
{
    QTest::addColumn<int>("tag");
    QTest::newRow("tag 99: setting 0") << 99;
    QTest::newRow("tag 3002: setting 30") << 3002;
    QTest::newRow("tag -102: setting -1") << -102;
    // An overflowing tag, like a tag without a row, gives no words.
    QTest::newRow("tag 32768 overflows") << 32768;
}

void TestSettings::noWordsWithoutARow()
{
    QFETCH(int, tag);
    // The name is the same each time, so only the tag decides.
    QVERIFY(!SettingInWords(" INTEL PENTIUM 133 MHz (3.3v)", tag).has_value());
}

void TestSettings::findProcessor_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<WhichOutcome>("outcome");
    QTest::addColumn<QList<int>>("entries");
    using O = WhichOutcome;
    // Numbers are 1-based positions in the list: "1" is entry 0.
    QTest::newRow("number 1: the first entry") << "1" << O::Found << QList<int>{0};
    QTest::newRow("number 5: Pentium 133") << "5" << O::Found << QList<int>{4};
    QTest::newRow("number 31: the last entry") << "31" << O::Found << QList<int>{30};
    QTest::newRow("number 05, leading zero") << "05" << O::Found << QList<int>{4};
    QTest::newRow("number with spaces round it") << " 7 " << O::Found << QList<int>{6};
    // 0 is below the first position and gives `BadNumber`, not a name search.
    QTest::newRow("number 0") << "0" << O::BadNumber << QList<int>{};
    QTest::newRow("number 32, one past the end") << "32" << O::BadNumber << QList<int>{};
    // A number too large for any integer type still counts as a number, out of range.
    QTest::newRow("number too big for any integer")
        << "184467440737095516170" << O::BadNumber << QList<int>{};
    QTest::newRow("K6 PR233") << "K6 PR233" << O::Found << QList<int>{30};
    // Each search word only has to lie inside one word of the name: "200" lies in "200+".
    QTest::newRow("6x86L 200: part of 200+") << "6x86L 200" << O::Found << QList<int>{17};
    QTest::newRow("case ignored") << "k6 pr233" << O::Found << QList<int>{30};
    QTest::newRow("spaces and tabs between words")
        << "\tpentium   133 " << O::Found << QList<int>{4};
    QTest::newRow("75MHz lies in one word of entry 20 only")
        << "75MHz" << O::Found << QList<int>{20};
    QTest::newRow("words in any order") << "PR233 K6" << O::Found << QList<int>{30};
    QTest::newRow("PENTIUM: all eight")
        << "PENTIUM" << O::Several << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    // "MX" lies inside "MMX", so the K6 PR200 matches too.
    QTest::newRow("MX PR200: two Cyrix, and the K6 by its MMX")
        << "MX PR200" << O::Several << QList<int>{19, 20, 29};
    QTest::newRow("K5 PR1: five entries")
        << "K5 PR1" << O::Several << QList<int>{23, 24, 25, 26, 27};
    QTest::newRow("pentium 300: none") << "pentium 300" << O::NoMatch << QList<int>{};
    QTest::newRow("one word fits, the other not") << "K6 PR300" << O::NoMatch << QList<int>{};
    // "133MHz" must lie inside one word, so names that write "133 MHz" with a space do not match.
    QTest::newRow("133MHz: not the entries with 133 MHz apart")
        << "133MHz" << O::Found << QList<int>{16};
    // A leading minus is not read as a number, so the text is searched as a name and found
    // nowhere.
    QTest::newRow("-1: not a number, and in no name") << "-1" << O::NoMatch << QList<int>{};
    // Empty or blank input gives `Nothing`, apart from `NoMatch`.
    QTest::newRow("empty") << "" << O::Nothing << QList<int>{};
    QTest::newRow("only spaces") << "   " << O::Nothing << QList<int>{};
}

void TestSettings::findProcessor()
{
    QFETCH(QString, which);
    QFETCH(WhichOutcome, outcome);
    QFETCH(QList<int>, entries);
    const std::string text = which.toStdString();
    // Entries come back in list order, as the expected lists are written.
    const WhichResult result = FindProcessor(text);
    QCOMPARE(result.outcome, outcome);
    QList<int> got;
    for (std::size_t e : result.entries)
        got << int(e);
    QCOMPARE(got, entries);
}

// Runs the tests without creating a Qt application object, which no test here needs.
QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settings.moc"
