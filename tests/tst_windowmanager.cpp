// Where the window goes for its window manager's frame to be centred, and how it answers a window
// manager that maximises it or makes it fill the screen (offscreen; the real window managers are
// the end-to-end test window_manager.sh).

#include "shownwindow.h"
#include "windowmanager.h"

#include <QScreen>
#include <QTest>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <cmath>

using namespace orvex;

Q_DECLARE_METATYPE(orvex::FrameExtents)

namespace {

// What the toolkit hears when a window manager maximises the window or makes it fill the
// screen: the window's new size and place, then its new state.
void imposeState(QWidget& window, Qt::WindowStates state)
{
    QWindow* const handle = window.windowHandle();
    const QRect screen = handle->screen()->geometry();
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        handle, state & Qt::WindowFullScreen ? screen : screen.adjusted(0, 20, 0, -20));
    QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
        handle, state);
}

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void centredInFrame_data();
    void centredInFrame();
    void forcedStateRefused_data();
    void forcedStateRefused();
    void insistentManagerLetBe();
};

void TestWindowManager::centredInFrame_data()
{
    QTest::addColumn<QRect>("screen");       // in the window's pixels
    QTest::addColumn<qreal>("ratio");        // screen pixels to one of the window's
    QTest::addColumn<FrameExtents>("frame"); // left, right, top, bottom; screen pixels
    QTest::addColumn<QPoint>("want");        // the window's top-left corner; its pixels

    const QRect screen(0, 0, 1280, 1024);
    // The window is 530 x 459.
    QTest::newRow("no window manager") << screen << 1.0 << FrameExtents{} << QPoint(375, 282);
    QTest::newRow("openbox, 1 1 20 1")
        << screen << 1.0 << FrameExtents{1, 1, 20, 1} << QPoint(375, 292);
    QTest::newRow("KWin, a title bar alone")
        << screen << 1.0 << FrameExtents{0, 0, 41, 0} << QPoint(375, 303);
    QTest::newRow("twm's frame with its border")
        << screen << 1.0 << FrameExtents{4, 0, 23, 0} << QPoint(377, 294);
    QTest::newRow("a frame as high as the screen")
        << QRect(0, 0, 640, 480) << 1.0 << FrameExtents{1, 1, 20, 1} << QPoint(55, 20);
    QTest::newRow("a screen smaller than the frame: it starts off the top-left edge")
        << QRect(0, 0, 320, 240) << 1.0 << FrameExtents{1, 1, 20, 1} << QPoint(-105, -100);
    QTest::newRow("the right of two screens")
        << QRect(1280, 0, 1920, 1080) << 1.0 << FrameExtents{1, 1, 20, 1} << QPoint(1975, 320);
    // Scaled: the window's pixels are larger than the screen's, in which the frame is counted.
    QTest::newRow("scaled by 2") << QRect(0, 0, 640, 512) << 2.0 << FrameExtents{1, 1, 20, 1}
                                 << QPoint(55, 31);
    QTest::newRow("scaled by 1.5")
        << QRect(0, 0, 800, 600) << 1.5 << FrameExtents{1, 1, 20, 1} << QPoint(135, 77);
}

void TestWindowManager::centredInFrame()
{
    QFETCH(QRect, screen);
    QFETCH(qreal, ratio);
    QFETCH(FrameExtents, frame);
    QFETCH(QPoint, want);
    const QSize size(530, 459);
    const QPoint got = orvex::centredInFrame(screen, size, frame, ratio);
    QCOMPARE(got, want);
    // What counts: the frame's outer box, in the screen's pixels, lies within a pixel of the
    // screen's middle on both axes (within half a window pixel more when those are larger).
    const double slack = 1.0 + (ratio - 1.0) / 2;
    const double frameLeft = got.x() * ratio - frame.left;
    const double frameTop = got.y() * ratio - frame.top;
    const double outerWidth = size.width() * ratio + frame.left + frame.right;
    const double outerHeight = size.height() * ratio + frame.top + frame.bottom;
    QVERIFY2(std::abs(frameLeft - (screen.x() * ratio + (screen.width() * ratio - outerWidth) / 2))
                 <= slack,
             qPrintable(QStringLiteral("frame's left edge at %1").arg(frameLeft)));
    QVERIFY2(std::abs(frameTop - (screen.y() * ratio + (screen.height() * ratio - outerHeight) / 2))
                 <= slack,
             qPrintable(QStringLiteral("frame's top edge at %1").arg(frameTop)));
}

void TestWindowManager::forcedStateRefused_data()
{
    QTest::addColumn<Qt::WindowStates>("state");
    QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized);
    QTest::newRow("full screen") << Qt::WindowStates(Qt::WindowFullScreen);
    QTest::newRow("maximised and full screen") << (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void TestWindowManager::forcedStateRefused()
{
    QFETCH(Qt::WindowStates, state);
    ShownWindow s;
    const QRect placed = s.window->geometry();
    imposeState(*s.window, state);
    QCOMPARE(s.window->windowState(), state); // the window manager had its way, for a moment
    QTRY_COMPARE(s.window->windowState(), Qt::WindowNoState);
    QTRY_COMPARE(s.window->geometry(), placed);
    QCOMPARE(s.window->windowHandle()->windowStates(), Qt::WindowNoState);
    // Shown, with the board whole.
    QVERIFY(s.window->isVisible());
    QCOMPARE(s.picture().size(), QSize(530, 459));
}

void TestWindowManager::insistentManagerLetBe()
{
    // A window manager that imposes full screen again as soon as the window leaves it: the
    // window stops refusing after a few rounds instead of trading places with it for ever.
    ShownWindow s;
    for (int round = 0; round < 6; ++round) {
        imposeState(*s.window, Qt::WindowFullScreen);
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QCOMPARE(s.window->windowState(), Qt::WindowFullScreen);
}

QTEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
