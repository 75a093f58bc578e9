// The processor list and the jumper settings, without a window.

#include "catalogue.h"
#include "jumpers.h"
#include "words.h"

#include "boardpoints.h"

#include <QTest>

#include <map>
#include <string>
#include <vector>

using namespace orvex;

Q_DECLARE_METATYPE(orvex::ShowResult)
Q_DECLARE_METATYPE(orvex::WhichOutcome)

namespace {

QString qs(std::string_view s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// The processor list as the board's manual gives it: text (spaces and all), its length, tag.
struct ListRow {
    const char* text;
    int length;
    int tag;
};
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
    std::vector<std::int32_t> tags;
    int selected = -1;
    std::vector<std::pair<std::string, std::uint32_t>> writes;

    int selectedIndex() const override { return selected; }
    std::optional<std::int32_t> entryTag(int index) const override
    {
        if (index < 0 || index >= int(tags.size()))
            return std::nullopt;
        return tags[std::size_t(index)];
    }
    void setPinFill(std::string_view name, std::uint32_t bgr) override
    {
        writes.emplace_back(std::string(name), bgr);
    }
};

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
    return QByteArray(closed) == "1-2" ? "CCO" : "OCC";
}

} // namespace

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
    void jp9Rows_data();
    void jp9Rows();
    void unwordableStates_data();
    void unwordableStates();
    void noWordsWithoutARow_data();
    void noWordsWithoutARow();
    void findProcessor_data();
    void findProcessor();
};

void TestSettings::catalogue_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("tag");

    int position = 0;
    for (const ListRow& r : kList) {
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
    const CpuEntry& entry = CpuCatalogue.at(std::size_t(position));
    QCOMPARE(qs(entry.text), text);
    QCOMPARE(int(entry.text.size()), length); // the count of the manual, spaces included
    QCOMPARE(entry.tag, tag);
}

void TestSettings::catalogueShape()
{
    QCOMPARE(InitialCpuIndex, 4);
    QCOMPARE(qs(CpuCatalogue[InitialCpuIndex].text),
             QStringLiteral(" INTEL PENTIUM 133 MHz (3.3v)"));
    // Which entries share a setting: 23 and 25 (18), 22 and 24 (19), nobody else.
    std::map<int, std::vector<int>> bySetting;
    for (int i = 0; i < int(CpuCatalogue.size()); ++i)
        bySetting[*GetSettingNumber(CpuCatalogue[std::size_t(i)].tag)].push_back(i);
    QCOMPARE(int(bySetting.size()), 29);
    QCOMPARE(bySetting.begin()->first, 1);
    QCOMPARE(bySetting.rbegin()->first, 29);
    QCOMPARE(bySetting[18], (std::vector<int>{23, 25}));
    QCOMPARE(bySetting[19], (std::vector<int>{22, 24}));
    for (const auto& [setting, entries] : bySetting)
        if (setting != 18 && setting != 19)
            QCOMPARE(entries.size(), std::size_t(1));
}

void TestSettings::settingNumber_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("overflow");
    QTest::addColumn<int>("setting");

    QTest::newRow("302 -> 3") << 302 << false << 3;
    QTest::newRow("102, smallest tag -> 1") << 102 << false << 1;
    QTest::newRow("2902, largest tag -> 29") << 2902 << false << 29;
    QTest::newRow("1999 -> 19, not rounded up") << 1999 << false << 19;
    QTest::newRow("-199 -> -1, toward zero") << -199 << false << -1;
    QTest::newRow("-102 -> -1") << -102 << false << -1;
    QTest::newRow("99 -> 0") << 99 << false << 0;
    QTest::newRow("2 -> 0") << 2 << false << 0;
    QTest::newRow("0 -> 0") << 0 << false << 0;
    QTest::newRow("3002 -> 30") << 3002 << false << 30;
    QTest::newRow("32767, top of 16 bits -> 327") << 32767 << false << 327;
    QTest::newRow("-32768, bottom of 16 bits -> -327") << -32768 << false << -327;
    QTest::newRow("32768 overflows") << 32768 << true << 0;
    QTest::newRow("-32769 overflows") << -32769 << true << 0;
    QTest::newRow("65838 overflows, not wrapped to 302") << 65838 << true << 0;
    QTest::newRow("INT32_MAX overflows") << int(INT32_MAX) << true << 0;
}

void TestSettings::settingNumber()
{
    QFETCH(int, tag);
    QFETCH(bool, overflow);
    QFETCH(int, setting);
    const std::optional<int> result = GetSettingNumber(tag);
    QCOMPARE(!result.has_value(), overflow);
    if (result)
        QCOMPARE(*result, setting);
}

// Each setting as the board's jumper chart gives it, column by column.
void TestSettings::rows_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("expected");

    const auto twoPin = [](const char* words) {
        return std::string(words) == "closed" ? "CC" : "OO";
    };
    for (const boardpoints::ChartRow& c : boardpoints::kChart) {
        std::string pins = threePin(c.jp6) + threePin(c.jp7) + threePin(c.jp8);
        pins += twoPin(c.jp2);
        pins += twoPin(c.jp3);
        for (char row : std::string("ABCDE"))
            pins += std::string(c.jp9).find(row) != std::string::npos ? "CC" : "OO";
        pins += twoPin(c.jp10);
        pins += threePin(c.jp5);
        pins += std::string(c.jp1) == "1 to 4" ? "CCCCOO" : "OOCCCC";
        QTest::addRow("setting %d", c.setting) << c.setting << QString::fromStdString(pins);
    }
}

void TestSettings::rows()
{
    QFETCH(int, setting);
    QFETCH(QString, expected);
    const std::optional<PinStates> states = GetPinStates(setting);
    QVERIFY(states.has_value());
    QString got;
    for (PinState s : *states)
        got += s == PinState::Closed ? QLatin1Char('C') : QLatin1Char('O');
    QCOMPARE(got, expected);
}

void TestSettings::noRowForOtherNumbers_data()
{
    QTest::addColumn<int>("setting");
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
    QTest::newRow("entry 4, tag 302 -> setting 3") << 302 << "OCCCCOOCCOOCCOOCCCCOOCCOOCCOCCCCOO";
    QTest::newRow("entry 30, AMD K6 PR233 -> setting 29")
        << 2902 << "OCCCCOOCCOOOOOOCCCCOOOOOOCCOOOCCCC";
    QTest::newRow("tag 1999 -> setting 19") << 1999 << "OCCOCCCCOOOOOOOCCCCCCCCOOCCOCCCCOO";
}

void TestSettings::showJumpersWritesEveryPinOnce()
{
    QFETCH(int, tag);
    QFETCH(QString, expected);
    FakeView view = viewWithTag(tag);
    QCOMPARE(ShowJumpers(view), ShowResult::Shown);
    QCOMPARE(view.writes.size(), kPinCount);
    QString got;
    for (std::size_t i = 0; i < view.writes.size(); ++i) {
        const auto& [name, colour] = view.writes[i];
        QCOMPARE(qs(name), QLatin1String(boardpoints::kDriven[i])); // in pin order, each once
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
    QTest::newRow("tag 99: setting 0 has no row") << 99 << 0 << ShowResult::NoRow;
    QTest::newRow("tag 3002: setting 30 has no row") << 3002 << 0 << ShowResult::NoRow;
    QTest::newRow("tag -102: setting -1 has no row") << -102 << 0 << ShowResult::NoRow;
    QTest::newRow("tag 32767: setting 327 has no row") << 32767 << 0 << ShowResult::NoRow;
    QTest::newRow("tag 32768 overflows") << 32768 << 0 << ShowResult::TagOverflow;
    QTest::newRow("tag -32769 overflows") << -32769 << 0 << ShowResult::TagOverflow;
    QTest::newRow("nothing selected") << 302 << -1 << ShowResult::NoEntry;
    QTest::newRow("selection past the end") << 302 << 1 << ShowResult::NoEntry;
}

void TestSettings::showJumpersWritesNothing()
{
    QFETCH(int, tag);
    QFETCH(int, selected);
    QFETCH(ShowResult, result);
    FakeView view = viewWithTag(tag);
    view.selected = selected;
    QCOMPARE(ShowJumpers(view), result);
    QVERIFY(view.writes.empty());
}

void TestSettings::showJumpersReadsAfresh()
{
    // From JP1 3-to-6 (setting 13) to 1-to-4 (setting 1): all six JP1 pins are rewritten.
    FakeView view;
    view.tags = {1302, 102};
    view.selected = 0;
    QCOMPARE(ShowJumpers(view), ShowResult::Shown);
    view.selected = 1;
    view.writes.clear();
    QCOMPARE(ShowJumpers(view), ShowResult::Shown);
    std::map<std::string, std::uint32_t> last(view.writes.begin(), view.writes.end());
    QCOMPARE(last["v1jp1"], 0x808080u);
    QCOMPARE(last["v2jp1"], 0x808080u);
    QCOMPARE(last["v5jp1"], 0xFFFFFFu);
    QCOMPARE(last["v6jp1"], 0xFFFFFFu);
    // The same entry twice writes the same 34 colours again.
    const auto first = view.writes;
    view.writes.clear();
    QCOMPARE(ShowJumpers(view), ShowResult::Shown);
    QCOMPARE(view.writes, first);
}

// The words the chart row of a setting reads as, for the processor called `name`.
QString chartInWords(const QString& name, const boardpoints::ChartRow& c)
{
    const auto line = [](const char* jumper, const QString& words) {
        return QStringLiteral("%1%2\n").arg(QLatin1String(jumper), -6).arg(words);
    };
    const QString jp9 = QString::fromLatin1(c.jp9);
    return name + QLatin1Char('\n') + line("JP1", QStringLiteral("pins %1 closed").arg(c.jp1))
           + line("JP2", c.jp2) + line("JP3", c.jp3) + line("JP5", c.jp5) + line("JP6", c.jp6)
           + line("JP7", c.jp7) + line("JP8", c.jp8)
           + line("JP9", (jp9.contains(QLatin1Char(',')) ? QStringLiteral("rows %1 closed")
                                                         : QStringLiteral("row %1 closed"))
                             .arg(jp9))
           + line("JP10", c.jp10);
}

// Every processor of the list in words, against the chart: name, then JP1 to JP10.
void TestSettings::words_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("expected");
    for (int entry = 0; entry < int(std::size(kList)); ++entry) {
        const int setting = boardpoints::kEntrySetting.at(std::size_t(entry));
        const boardpoints::ChartRow& chart = boardpoints::kChart.at(std::size_t(setting - 1));
        QVERIFY(chart.setting == setting);
        const QString name = QString::fromLatin1(kList[entry].text).trimmed();
        QTest::addRow("entry %d, %s -> setting %d", entry, qPrintable(name), setting)
            << entry << chartInWords(name, chart);
    }
}

void TestSettings::words()
{
    QFETCH(int, entry);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(ProcessorInWords(std::size_t(entry))), expected);
    // The list's own text and tag give the same words.
    const std::optional<std::string> fromList = SettingInWords(kList[entry].text, kList[entry].tag);
    QVERIFY(fromList.has_value());
    QCOMPARE(QString::fromStdString(*fromList), expected);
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
    QCOMPARE(QString::fromStdString(ProcessorInWords(std::size_t(entry))), expected);
}

// Every choice of rows C, D and E on JP9 (row B always capped), the ones no setting uses too.
void TestSettings::jp9Rows_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("expected");
    QTest::newRow("B") << "B"
                       << "row B closed";
    QTest::newRow("B, C") << "BC"
                          << "rows B, C closed";
    QTest::newRow("B, D") << "BD"
                          << "rows B, D closed";
    QTest::newRow("B, E") << "BE"
                          << "rows B, E closed";
    QTest::newRow("B, C, D") << "BCD"
                             << "rows B, C, D closed";
    QTest::newRow("B, C, E") << "BCE"
                             << "rows B, C, E closed";
    QTest::newRow("B, D, E") << "BDE"
                             << "rows B, D, E closed";
    QTest::newRow("B, C, D, E") << "BCDE"
                                << "rows B, C, D, E closed";
}

void TestSettings::jp9Rows()
{
    QFETCH(QString, rows);
    QFETCH(QString, expected);
    PinStates states = *GetPinStates(3);
    for (std::size_t i = 0; i < boardpoints::kDriven.size(); ++i) {
        const QString name = QLatin1String(boardpoints::kDriven[i]);
        if (name.endsWith(QLatin1String("jp9")))
            states[i] = rows.contains(name.at(0).toUpper()) ? PinState::Closed : PinState::Open;
    }
    const std::optional<SettingWords> words = DescribePins(states);
    QVERIFY(words.has_value());
    QCOMPARE(qs((*words)[7].jumper), QStringLiteral("JP9"));
    QCOMPARE(qs((*words)[7].words), expected);
}

// Pin states the chart has no words for: one pin of setting 3 turned over, or a few.
void TestSettings::unwordableStates_data()
{
    QTest::addColumn<QStringList>("flipped");
    const auto add = [](const char* what, std::initializer_list<const char*> pins) {
        QStringList names;
        for (const char* p : pins)
            names << QString::fromLatin1(p);
        QTest::newRow(what) << names;
    };
    add("JP2 half capped", {"v1jp2"});
    add("JP3 half capped", {"v2jp3"});
    add("JP10 half capped", {"v2jp10"});
    add("JP6 bare (was 2-3)", {"v2jp6", "v3jp6"});
    add("JP7 capped whole (was 1-2)", {"v3jp7"});
    add("JP5 on 1 and 3 only", {"v2jp5", "v3jp5"});
    add("JP8 on pin 2 alone", {"v3jp8"});
    add("JP9 row A capped", {"A1jp9", "A2jp9"});
    add("JP9 row B bare", {"B1jp9", "b2jp9"});
    add("JP9 row C half capped", {"c2jp9"});
    add("JP9 row D half capped", {"d1jp9"});
    add("JP1 all six capped", {"v5jp1", "v6jp1"});
    add("JP1 1, 2, 5, 6", {"v3jp1", "v4jp1", "v5jp1", "v6jp1"});
    add("JP1 pins 1 to 3", {"v4jp1"});
}

void TestSettings::unwordableStates()
{
    QFETCH(QStringList, flipped);
    PinStates states = *GetPinStates(3);
    QVERIFY(DescribePins(states).has_value());
    for (const QString& name : flipped) {
        const auto at = std::find_if(boardpoints::kDriven.begin(), boardpoints::kDriven.end(),
                                     [&](const char* d) { return name == QLatin1String(d); });
        QVERIFY(at != boardpoints::kDriven.end());
        PinState& s = states.at(std::size_t(at - boardpoints::kDriven.begin()));
        s = s == PinState::Closed ? PinState::Open : PinState::Closed;
    }
    QVERIFY(!DescribePins(states).has_value());
}

void TestSettings::noWordsWithoutARow_data()
{
    QTest::addColumn<int>("tag");
    QTest::newRow("tag 99: setting 0") << 99;
    QTest::newRow("tag 3002: setting 30") << 3002;
    QTest::newRow("tag -102: setting -1") << -102;
    QTest::newRow("tag 32768 overflows") << 32768;
}

void TestSettings::noWordsWithoutARow()
{
    QFETCH(int, tag);
    QVERIFY(!SettingInWords(" INTEL PENTIUM 133 MHz (3.3v)", tag).has_value());
}

void TestSettings::findProcessor_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<WhichOutcome>("outcome");
    QTest::addColumn<QList<int>>("entries");
    using O = WhichOutcome;
    QTest::newRow("number 1: the first entry") << "1" << O::Found << QList<int>{0};
    QTest::newRow("number 5: Pentium 133") << "5" << O::Found << QList<int>{4};
    QTest::newRow("number 31: the last entry") << "31" << O::Found << QList<int>{30};
    QTest::newRow("number 05, leading zero") << "05" << O::Found << QList<int>{4};
    QTest::newRow("number with spaces round it") << " 7 " << O::Found << QList<int>{6};
    QTest::newRow("number 0") << "0" << O::BadNumber << QList<int>{};
    QTest::newRow("number 32, one past the end") << "32" << O::BadNumber << QList<int>{};
    QTest::newRow("number too big for any integer")
        << "184467440737095516170" << O::BadNumber << QList<int>{};
    QTest::newRow("K6 PR233") << "K6 PR233" << O::Found << QList<int>{30};
    QTest::newRow("6x86L 200: part of 200+") << "6x86L 200" << O::Found << QList<int>{17};
    QTest::newRow("case ignored") << "k6 pr233" << O::Found << QList<int>{30};
    QTest::newRow("spaces and tabs between words")
        << "\tpentium   133 " << O::Found << QList<int>{4};
    QTest::newRow("75MHz lies in one word of entry 20 only")
        << "75MHz" << O::Found << QList<int>{20};
    QTest::newRow("words in any order") << "PR233 K6" << O::Found << QList<int>{30};
    QTest::newRow("PENTIUM: all eight")
        << "PENTIUM" << O::Several << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("MX PR200: two Cyrix, and the K6 by its MMX")
        << "MX PR200" << O::Several << QList<int>{19, 20, 29};
    QTest::newRow("K5 PR1: five entries")
        << "K5 PR1" << O::Several << QList<int>{23, 24, 25, 26, 27};
    QTest::newRow("pentium 300: none") << "pentium 300" << O::NoMatch << QList<int>{};
    QTest::newRow("one word fits, the other not") << "K6 PR300" << O::NoMatch << QList<int>{};
    QTest::newRow("133MHz: not the entries with 133 MHz apart")
        << "133MHz" << O::Found << QList<int>{16};
    QTest::newRow("-1: not a number, and in no name") << "-1" << O::NoMatch << QList<int>{};
    QTest::newRow("empty") << "" << O::Nothing << QList<int>{};
    QTest::newRow("only spaces") << "   " << O::Nothing << QList<int>{};
}

void TestSettings::findProcessor()
{
    QFETCH(QString, which);
    QFETCH(WhichOutcome, outcome);
    QFETCH(QList<int>, entries);
    const std::string text = which.toStdString();
    const WhichResult result = FindProcessor(text);
    QCOMPARE(result.outcome, outcome);
    QList<int> got;
    for (std::size_t e : result.entries)
        got << int(e);
    QCOMPARE(got, entries);
}

QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settings.moc"
