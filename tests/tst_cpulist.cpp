// Typing in the processor list: letters choose the entry whose name they begin, past the
// space that every entry's text starts with, in the closed list and in the open one.

#include "announcements.h"
#include "shownwindow.h"

#include "catalogue.h"
#include "units.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

using namespace orvex;

class TestCpuList : public QObject
{
    Q_OBJECT

private slots:
    // What is typed within this time searches on; a pause longer than it starts a new search.
    // Short, so that the cases with a pause take little time.
    void initTestCase() { QApplication::setKeyboardInputInterval(100); }
    void typedLetters_data();
    void typedLetters();
    void exactLookupsKeepTheText();
};

void TestCpuList::typedLetters_data()
{
    // The list, from the board's catalogue: 0-7 INTEL PENTIUM, 8-10 INTEL MMX, 11-15 CYRIX 6x86,
    // 16-17 CYRIX 6x86L, 18-20 CYRIX 6x86 MX, 21-27 AMD K5, 28-30 AMD K6.
    QTest::addColumn<int>("from");
    QTest::addColumn<QStringList>("typed"); // each typed at once; a pause between them
    QTest::addColumn<bool>("open");         // typed in the open list, then Enter
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("changes"); // how often the selection changed on the way

    QTest::newRow("A from entry 4 -> first AMD, 21") << 4 << QStringList{"A"} << false << 21 << 1;
    QTest::newRow("A, A again -> next AMD, 22") << 4 << QStringList{"A", "A"} << false << 22 << 2;
    QTest::newRow("AA quickly -> next AMD, 22") << 4 << QStringList{"AA"} << false << 22 << 2;
    QTest::newRow("AAA quickly -> third AMD, 23") << 4 << QStringList{"AAA"} << false << 23 << 3;
    QTest::newRow("AMD K6 quickly -> first K6, 28")
        << 4 << QStringList{"AMD K6"} << false << 28 << 2;
    QTest::newRow("amd k6 in small letters -> 28")
        << 4 << QStringList{"amd k6"} << false << 28 << 2;
    QTest::newRow("AMD K6, A again -> 29") << 4 << QStringList{"AMD K6", "A"} << false << 29 << 3;
    QTest::newRow("AMD K5 PR12 -> 24, past PR100")
        << 4 << QStringList{"AMD K5 PR12"} << false << 24 << 3;
    QTest::newRow("C from entry 4 -> first Cyrix, 11") << 4 << QStringList{"C"} << false << 11 << 1;
    QTest::newRow("CYRIX 6X86L -> 16") << 4 << QStringList{"CYRIX 6X86L"} << false << 16 << 2;
    QTest::newRow("CYRIX 6x86 MX -> 18") << 4 << QStringList{"CYRIX 6x86 MX"} << false << 18 << 2;
    QTest::newRow("I from entry 4 -> next Intel, 5") << 4 << QStringList{"I"} << false << 5 << 1;
    QTest::newRow("INTEL M -> first MMX, 8") << 4 << QStringList{"INTEL M"} << false << 8 << 2;
    QTest::newRow("I from 10, last Intel, wraps to 0") << 10 << QStringList{"I"} << false << 0 << 1;
    QTest::newRow("A from 30, the last, wraps to 21") << 30 << QStringList{"A"} << false << 21 << 1;
    QTest::newRow("x matches nothing -> unchanged") << 4 << QStringList{"x"} << false << 4 << 0;
    QTest::newRow("AMX: X matches nothing -> stays 21")
        << 4 << QStringList{"AMX"} << false << 21 << 1;

    QTest::newRow("open: A -> 21") << 4 << QStringList{"A"} << true << 21 << 1;
    QTest::newRow("open: A, A again -> 22") << 4 << QStringList{"A", "A"} << true << 22 << 1;
    QTest::newRow("open: AA quickly -> 22") << 4 << QStringList{"AA"} << true << 22 << 1;
    QTest::newRow("open: AMD K6 quickly -> 28") << 4 << QStringList{"AMD K6"} << true << 28 << 1;
    QTest::newRow("open: C -> 11") << 4 << QStringList{"C"} << true << 11 << 1;
    QTest::newRow("open: I from 10 wraps to 0") << 10 << QStringList{"I"} << true << 0 << 1;
    QTest::newRow("open: x -> unchanged") << 4 << QStringList{"x"} << true << 4 << 0;
}

void TestCpuList::typedLetters()
{
    QFETCH(int, from);
    QFETCH(QStringList, typed);
    QFETCH(bool, open);
    QFETCH(int, chosen);
    QFETCH(int, changes);

    const JumperAnnouncements shown;
    ShownWindow s;
    QComboBox* list = s.list();
    list->setCurrentIndex(from);
    QCOMPARE(list->currentIndex(), from);
    const int runsBefore = JumperAnnouncements::count;

    QWidget* target = list;
    if (open) {
        list->showPopup();
        QVERIFY(QApplication::activePopupWidget());
        target = list->view();
    }
    for (int i = 0; i < typed.size(); ++i) {
        if (i > 0) // long enough for the list to forget what was typed before
            QTest::qWait(QApplication::keyboardInputInterval() + 20);
        QTest::keyClicks(target, typed.at(i));
    }
    // A space in the middle of a name did not open the closed list.
    QCOMPARE(QApplication::activePopupWidget() != nullptr, open);
    if (open) {
        QTest::keyClick(target, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    QCOMPARE(list->currentIndex(), chosen);
    // Every change of selection showed its jumpers, once.
    QCOMPARE(JumperAnnouncements::count - runsBefore, changes);
    // The entry's text is shown as the catalogue has it, leading space and all.
    const CpuEntry& entry = CpuCatalogue[std::size_t(chosen)];
    QCOMPARE(list->currentText(), toQString(entry.text));
    QVERIFY(list->currentText().startsWith(QLatin1Char(' ')));
}

void TestCpuList::exactLookupsKeepTheText()
{
    // Looking an entry up by its whole text still needs the text as it is.
    ShownWindow s;
    QComboBox* list = s.list();
    QCOMPARE(list->findText(QStringLiteral(" AMD K6 MMX PR166 166 MHz (2.9/3.3v)")), 28);
    QCOMPARE(list->findText(QStringLiteral("AMD K6 MMX PR166 166 MHz (2.9/3.3v)")), -1);
    QCOMPARE(list->findText(QStringLiteral(" amd k6 mmx pr166 166 mhz (2.9/3.3v)")), -1);
    // And by tag: 2902 is the last entry's.
    QCOMPARE(list->findData(2902), 30);
}

QTEST_MAIN(TestCpuList)
#include "tst_cpulist.moc"
