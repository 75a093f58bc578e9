// The real window, offscreen: start-up, choices, keys, tooltips and the drawn pin marks.

#include "announcements.h"
#include "shownwindow.h"

#include "jumpers.h"

#include <QAccessible>
#include <QComboBox>
#include <QHelpEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <memory>

using namespace orvex;
using namespace boardpoints;

namespace {

// Settings rows of the jumper chart for the entries the tests choose.
const QString kSetting3 = settingRow(3);
const QString kSetting29 = settingRow(29);
const QString kSetting7 = settingRow(7);
const QString kSetting13 = settingRow(13);
const QString kSetting1 = settingRow(1);

using Shown = ShownWindow;

QRgb colourAt(const QImage& image, QPointF p)
{
    return image.pixel(p.toPoint()) | 0xFF000000;
}

// Every driven mark shows `row`; returns an empty string or the first mismatch.
QString checkDriven(const QImage& image, const QString& row)
{
    for (int i = 0; i < int(kDriven.size()); ++i) {
        const QRgb want = pinColour(row, i);
        const QRgb got = colourAt(image, centre(kDriven[std::size_t(i)]));
        if (want != got)
            return QStringLiteral("%1: got #%2, want #%3")
                .arg(QLatin1String(kDriven[std::size_t(i)]))
                .arg(got & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                .arg(want & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    }
    return {};
}

QString checkFixed(const QImage& image)
{
    for (const FixedMark& f : kFixed)
        if (colourAt(image, centre(f.name)) != f.colour)
            return QLatin1String(f.name);
    return {};
}

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void startUp();
    void listHoldsTheCatalogue();
    void choiceRecoloursMarks_data();
    void choiceRecoloursMarks();
    void keyboardChoice();
    void fixedMarksNeverChange();
    void frontMarkCoversNeighbour();
    void focusOrder();
    void exitKeys_data();
    void exitKeys();
    void enterOnlyOnFocusedButton();
    void escapeClosesOpenListOnly();
    void overflowingTagWritesNothing();
    void accessibleJumpers_data();
    void accessibleJumpers();
    void accessibleCaptionsAndControls();
    void accessibilityUpdateOnChoice();
    void oneRepaintPerChoice();
};

void TestWindow::startUp()
{
    const JumperAnnouncements shown;
    Shown s;
    QCOMPARE(s.window->windowTitle(), QStringLiteral("ORVEX"));
    QCOMPARE(s.window->size(), QSize(530, 459));
    QCOMPARE(s.window->minimumSize(), s.window->maximumSize()); // not resizable
    QVERIFY(!(s.window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(s.window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(s.list()->currentIndex(), 4);
    QCOMPARE(s.list()->currentText(), QStringLiteral(" INTEL PENTIUM 133 MHz (3.3v)"));
    QCOMPARE(JumperAnnouncements::count, 1); // the jumpers were shown once, before the window
    // Centred on the screen, frame and all (offscreen, a thin frame of the same width all round).
    const QRect screen = s.window->screen()->geometry();
    const QRect frame = s.window->frameGeometry();
    QCOMPARE(frame.topLeft(), QPoint(screen.x() + (screen.width() - frame.width()) / 2,
                                     screen.y() + (screen.height() - frame.height()) / 2));
    QCOMPARE(QApplication::focusWidget(), s.list());
    const QImage image = s.picture();
    QCOMPARE(checkDriven(image, kSetting3), QString());
    QCOMPARE(checkFixed(image), QString());
    // Controls in their places (twips / 15).
    QCOMPARE(s.list()->geometry().topLeft(), QPoint(70, 8));
    QCOMPARE(s.button("cmdprint")->geometry(), QRect(416, 4, 49, 33));
    QCOMPARE(s.button("cmdexit")->geometry(), QRect(472, 4, 49, 33));
    QCOMPARE(s.button("cmdprint")->text(), QStringLiteral("&Print"));
    QCOMPARE(s.button("cmdexit")->text(), QStringLiteral("E&xit"));
    QVERIFY(s.button("cmdprint")->font().bold());
    QCOMPARE(s.list()->palette().color(QPalette::Text), QColor(0x80, 0x80, 0x00)); // olive
    QVERIFY(!s.list()->isEditable());
}

void TestWindow::listHoldsTheCatalogue()
{
    Shown s;
    QComboBox* list = s.list();
    QCOMPARE(list->count(), 31);
    // A few entries with their irregular spacing and tags, straight from the list.
    QCOMPARE(list->itemText(0), QStringLiteral(" INTEL PENTIUM 75 MHz (3.3v)"));
    QCOMPARE(list->itemData(0).toInt(), 702);
    QCOMPARE(list->itemText(11), QStringLiteral(" CYRIX 6x86  120+  100 MHz 3.52V "));
    QCOMPARE(list->itemText(14), QStringLiteral(" CYRIX 6x86  166+  133 MHz   3.52V "));
    QCOMPARE(list->itemText(30), QStringLiteral(" AMD K6 MMX PR233   233MHz ( 3.2v)"));
    QCOMPARE(list->itemData(30).toInt(), 2902);
    QCOMPARE(list->itemData(23).toInt(), 1802);
    QCOMPARE(list->itemData(25).toInt(), 1802);
}

void TestWindow::choiceRecoloursMarks_data()
{
    // Every entry of the list, each against its row of the chart.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("row");
    for (int entry = 0; entry < 31; ++entry) {
        const int setting = kEntrySetting[std::size_t(entry)];
        QTest::addRow("entry %d -> setting %d", entry, setting) << entry << settingRow(setting);
    }
}

void TestWindow::choiceRecoloursMarks()
{
    QFETCH(int, entry);
    QFETCH(QString, row);
    const JumperAnnouncements shown;
    Shown s;
    s.list()->setCurrentIndex(entry);
    // Shown at start-up, then once for the choice; the entry already chosen shows nothing anew.
    QCOMPARE(JumperAnnouncements::count, entry == kFirstEntry ? 1 : 2);
    const QImage image = s.picture();
    QCOMPARE(checkDriven(image, row), QString());
    QCOMPARE(checkFixed(image), QString());
}

void TestWindow::keyboardChoice()
{
    const JumperAnnouncements shown;
    Shown s;
    s.list()->setFocus();
    QTest::keyClick(s.list(), Qt::Key_End);
    QCOMPARE(s.list()->currentIndex(), 30);
    QCOMPARE(checkDriven(s.picture(), kSetting29), QString());
    QTest::keyClick(s.list(), Qt::Key_Home);
    QCOMPARE(s.list()->currentIndex(), 0);
    QCOMPARE(checkDriven(s.picture(), kSetting7), QString());
    QTest::keyClick(s.list(), Qt::Key_Down);
    QTest::keyClick(s.list(), Qt::Key_Down);
    QCOMPARE(s.list()->currentIndex(), 2);
    QCOMPARE(checkDriven(s.picture(), kSetting1), QString());
    QCOMPARE(JumperAnnouncements::count, 5);
}

void TestWindow::fixedMarksNeverChange()
{
    Shown s;
    for (int entry = 0; entry < 31; ++entry) {
        s.list()->setCurrentIndex(entry);
        QCOMPARE(checkFixed(s.picture()), QString());
    }
}

void TestWindow::frontMarkCoversNeighbour()
{
    // Setting 7: JP7 2-3, so pin 2 is grey and white pin 1 stands in front of it: the row
    // where pin 1's box starts (3720) shows pin 1's outline, not pin 2's grey.
    Shown s;
    s.list()->setCurrentIndex(0);
    const QImage image = s.picture();
    const QPointF p2 = centre("v2jp7");
    QCOMPARE(colourAt(image, p2), QRgb(0xFF808080));
    const int pin1Top = 3720 / 15;
    QCOMPARE(colourAt(image, QPointF(p2.x(), pin1Top + 1)), QRgb(0xFFFFFFFF));
    QCOMPARE_LT(qGray(colourAt(image, QPointF(p2.x(), pin1Top))), 0x60); // pin 1's outline
}

void TestWindow::focusOrder()
{
    Shown s;
    QCOMPARE(QApplication::focusWidget(), s.list());
    QTest::keyClick(s.window.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), s.button("cmdprint"));
    QTest::keyClick(s.window.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), s.button("cmdexit"));
    QTest::keyClick(s.window.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), s.list());
}

void TestWindow::exitKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Alt+X") << int(Qt::Key_X) << int(Qt::AltModifier);
}

void TestWindow::exitKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Shown s;
    QSignalSpy exits(s.button("cmdexit"), &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(exits.count(), 1); // an access key animates the press first
    QVERIFY(!s.window->isVisible());
}

void TestWindow::enterOnlyOnFocusedButton()
{
    Shown s;
    QSignalSpy exits(s.button("cmdexit"), &QPushButton::clicked);
    QSignalSpy prints(s.button("cmdprint"), &QPushButton::clicked);
    // Enter in the list presses nothing and leaves the choice alone.
    QTest::keyClick(s.list(), Qt::Key_Return);
    QTest::keyClick(s.list(), Qt::Key_Enter);
    QCOMPARE(exits.count() + prints.count(), 0);
    QCOMPARE(s.list()->currentIndex(), 4);
    QVERIFY(s.window->isVisible());
    // Enter on the focused Exit button presses it.
    s.button("cmdexit")->setFocus();
    QTest::keyClick(s.button("cmdexit"), Qt::Key_Return);
    QCOMPARE(exits.count(), 1);
    QCOMPARE(prints.count(), 0);
}

void TestWindow::escapeClosesOpenListOnly()
{
    Shown s;
    QSignalSpy exits(s.button("cmdexit"), &QPushButton::clicked);
    s.list()->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Exit was not pressed, not even as an access key's animated press that lands later.
    QVERIFY(!s.button("cmdexit")->isDown());
    QCOMPARE(exits.count(), 0);
    QVERIFY(s.window->isVisible());
    QCOMPARE(s.list()->currentIndex(), 4);
    // The next Esc, with the list closed, ends the program.
    QTest::keyClick(s.list(), Qt::Key_Escape);
    QCOMPARE(exits.count(), 1);
}

void TestWindow::overflowingTagWritesNothing()
{
    // A tag that does not fit in 16 bits is reported and leaves every mark alone.
    const JumperAnnouncements shown;
    Shown s;
    const QImage before = s.board()->grab().toImage();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("16 bits")));
    s.list()->addItem(QStringLiteral(" test entry"), 40002);
    s.list()->setCurrentIndex(31);
    QCOMPARE(JumperAnnouncements::count, 1); // only the showing at start-up
    QVERIFY(s.window->isVisible());
    QCOMPARE(checkDriven(s.picture(), kSetting3), QString());
    QCOMPARE(s.board()->grab().toImage(), before);
}

namespace {

QAccessibleInterface* accessibleChild(QWidget* board, const QString& name)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(board);
    if (!iface)
        return nullptr;
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* c = iface->child(i); c && c->text(QAccessible::Name) == name)
            return c;
    return nullptr;
}

} // namespace

void TestWindow::accessibleJumpers_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("jumper");
    QTest::addColumn<QString>("state");
    // Entry 4 shows setting 3, entry 30 setting 29.
    QTest::newRow("entry 4: JP6") << 4 << "JP6"
                                  << "2-3";
    QTest::newRow("entry 4: JP7") << 4 << "JP7"
                                  << "1-2";
    QTest::newRow("entry 4: JP1") << 4 << "JP1"
                                  << "pins 1 to 4 closed";
    QTest::newRow("entry 4: JP9") << 4 << "JP9"
                                  << "rows B, C, E closed";
    QTest::newRow("entry 4: JP3") << 4 << "JP3"
                                  << "closed";
    QTest::newRow("entry 4: JP2") << 4 << "JP2"
                                  << "open";
    QTest::newRow("entry 4: JP4, fixed") << 4 << "JP4"
                                         << "1-2";
    QTest::newRow("entry 4: JP11, fixed") << 4 << "JP11"
                                          << "open";
    QTest::newRow("entry 30: JP1") << 30 << "JP1"
                                   << "pins 3 to 6 closed";
    QTest::newRow("entry 30: JP9") << 30 << "JP9"
                                   << "rows B, C closed";
    QTest::newRow("entry 30: JP3") << 30 << "JP3"
                                   << "open";
    QTest::newRow("entry 15: JP5") << 15 << "JP5"
                                   << "2-3";
    QTest::newRow("entry 11: JP10") << 11 << "JP10"
                                    << "closed";
}

void TestWindow::accessibleJumpers()
{
    QFETCH(int, entry);
    QFETCH(QString, jumper);
    QFETCH(QString, state);
    Shown s;
    s.list()->setCurrentIndex(entry);
    QAccessibleInterface* child = accessibleChild(s.board(), jumper);
    QVERIFY(child);
    QCOMPARE(child->text(QAccessible::Description), state);
    // On screen for a screen reader, which skips what is hidden or off screen.
    QVERIFY(!child->state().invisible);
    QVERIFY(!child->state().offscreen);
    QVERIFY(s.board()->rect().contains(s.board()->mapFromGlobal(child->rect().center())));
}

void TestWindow::accessibleCaptionsAndControls()
{
    Shown s;
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(s.board());
    QVERIFY(board);
    QCOMPARE(board->childCount(), 11 + 12); // jumpers JP1 to JP11, red help captions
    QAccessibleInterface* simm4 = accessibleChild(s.board(), QStringLiteral("SIMM4"));
    QVERIFY(simm4);
    QCOMPARE(simm4->text(QAccessible::Description),
             QStringLiteral("Not recommand to use DIMM /SIMM together as it will shorten the "
                            "life cycle of  3.3V DIMM. "));
    QCOMPARE(simm4->parent(), board);
    QCOMPARE_GE(board->indexOfChild(simm4), 0);
    QAccessibleInterface* jp10 = accessibleChild(s.board(), QStringLiteral("JP10"));
    QVERIFY(jp10);
    QCOMPARE(jp10->role(), QAccessible::Graphic);
    // On Linux a combo box's accessible name is its current text; its purpose is its description.
    QCOMPARE(QAccessible::queryAccessibleInterface(s.list())->text(QAccessible::Name),
             s.list()->currentText());
    QVERIFY(QAccessible::queryAccessibleInterface(s.list())
                ->text(QAccessible::Description)
                .contains(QStringLiteral("processor")));
    QCOMPARE(QAccessible::queryAccessibleInterface(s.button("cmdprint"))->text(QAccessible::Name),
             QStringLiteral("Print"));
    QCOMPARE(QAccessible::queryAccessibleInterface(s.button("cmdexit"))->text(QAccessible::Name),
             QStringLiteral("Exit"));
}

namespace {
QList<QAccessible::Event> g_events;
QList<int> g_eventChildren;
void recordEvent(QAccessibleEvent* event)
{
    g_events << event->type();
    g_eventChildren << event->child();
}
} // namespace

void TestWindow::accessibilityUpdateOnChoice()
{
    Shown s;
    // As if a screen reader were listening.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(recordEvent);
    g_events.clear();
    g_eventChildren.clear();
    s.list()->setCurrentIndex(30);
    QAccessible::installUpdateHandler(nullptr);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    QVERIFY(g_events.count(QAccessible::DescriptionChanged) >= 11);
    // Every jumper child is announced.
    for (int child = 0; child < 11; ++child)
        QVERIFY(g_eventChildren.contains(child));
}

namespace {
struct PaintCounter : QObject {
    QList<QRegion> paints;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paints << static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};
} // namespace

void TestWindow::oneRepaintPerChoice()
{
    // A choice rewrites 34 marks but the board repaints them in one go, and only them. (The
    // list repaints its new text too; the board shows through its corners, so the board also
    // paints the list's box, on its own.)
    Shown s;
    PaintCounter counter;
    s.board()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints.clear();
    s.list()->setCurrentIndex(30);
    QTRY_VERIFY(!counter.paints.isEmpty());
    QTest::qWait(50);
    const QRegion listBox(s.list()->geometry());
    int jumperPaints = 0;
    for (const QRegion& region : std::as_const(counter.paints)) {
        if ((region - listBox).isEmpty())
            continue;
        ++jumperPaints;
        QVERIFY(region.contains(centre("v1jp1").toPoint()));
        QVERIFY(region.contains(centre("v1jp10").toPoint()));
        QVERIFY(!region.contains(QPoint(3000 / 15, 2100 / 15))); // the memory area is not redrawn
    }
    QCOMPARE(jumperPaints, 1);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
