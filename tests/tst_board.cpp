// The whole board as drawn: fills, pictures, stacking, tooltips, colour schemes.

#include "board.h"
#include "boardview.h"
#include "fonts.h"
#include "outlines.h"
#include "pictures.h"
#include "shownwindow.h"
#include "units.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QPainter>
#include <QPicture>
#include <QResource>
#include <QTest>
#include <QTextLayout>
#include <QToolTip>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QMap>

#include <cmath>
#include <memory>

using namespace orvex;

namespace {

QPointF px(double xTwips, double yTwips)
{
    return {xTwips / 15.0, yTwips / 15.0};
}

// Centre of a box given in twips.
QPointF mid(int left, int top, int width, int height)
{
    return px(left + width / 2.0, top + height / 2.0);
}

// 0xBBGGRR as the board's chart writes it, to a QRgb, independently of the program.
QRgb chart(std::uint32_t bgr)
{
    return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

using Fixture = ShownWindow;

QRgb at(const QImage& image, QPointF p)
{
    return image.pixel(p.toPoint()) | 0xFF000000;
}

QString hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

int countNear(const QImage& image, const QRect& area, QRgb colour, int tolerance)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAbs(qRed(c) - qRed(colour)) <= tolerance
                && qAbs(qGreen(c) - qGreen(colour)) <= tolerance
                && qAbs(qBlue(c) - qBlue(colour)) <= tolerance)
                ++n;
        }
    return n;
}

const QString kCache = QStringLiteral(
    "It is a 256K Pipeline Burst Cache chip.  512K will be marked 64 x 32 on the chip.");

} // namespace

class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void filledRectangles_data();
    void filledRectangles();
    void builtInPicturesAreTheAssets_data();
    void builtInPicturesAreTheAssets();
    void backgroundPicture();
    void socketPicture();
    void icon();
    void sharedOutlines_data();
    void sharedOutlines();
    void biosCaptionBreaksChipOutline();
    void helpTooltips_data();
    void helpTooltips();
    void noTooltip_data();
    void noTooltip();
    void schemesStayReadable_data();
    void schemesStayReadable();
    void openListReads_data();
    void openListReads();
    void drawingUnchangedByChoices();
    void matchesReference();
    void matchesReferenceAtFractionalScale();
    void twipsRoundToNearestPixel_data();
    void twipsRoundToNearestPixel();
    void linesInPlace_data();
    void linesInPlace();
    void chipOutlinesInPlace_data();
    void chipOutlinesInPlace();
    void captionBoxesInPlace_data();
    void captionBoxesInPlace();
    void fonts_data();
    void fonts();
    void lookAlikesBuiltIn();
    void captionsAreLaidOutAsText_data();
    void captionsAreLaidOutAsText();
    void wholePixelOutlinesAreTheStrokes_data();
    void wholePixelOutlinesAreTheStrokes();
    void thinBoxesAreStroked_data();
    void thinBoxesAreStroked();
};

void TestBoard::filledRectangles_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<uint>("bgr");
    struct Row {
        const char* name;
        int left, top, width, height;
        std::uint32_t bgr;
    };
    const Row rows[] = {
        {"Shape18 DIMM", 840, 840, 3585, 150, 0xC0C0C0},
        {"Shape19 SIMM1", 1155, 1155, 2955, 120, 0xC0E0FF},
        {"Shape20 SIMM2", 1155, 1365, 2955, 120, 0xC0E0FF},
        {"Shape21 SIMM3", 1155, 1575, 2955, 120, 0xC0E0FF},
        {"Shape22 SIMM4", 1155, 1785, 2955, 120, 0xC0E0FF},
        {"Shape23 short slot", 1470, 2415, 2325, 255, 0xC0E0FF},
        {"Shape24 short slot", 1470, 2835, 2325, 255, 0xC0E0FF},
        {"Shape25 short slot", 1470, 3255, 2325, 255, 0xC0E0FF},
        {"Shape26 long slot", 945, 3780, 3375, 285, 0xC0C0C0},
        {"Shape27 long slot", 945, 4200, 3375, 285, 0xC0C0C0},
        {"Shape28 long slot", 945, 4620, 3375, 285, 0xC0C0C0},
        {"Shape29 long slot", 945, 5040, 3375, 285, 0xC0C0C0},
        {"Shape1 purple", 5040, 5145, 120, 120, 0x800080},
        {"Shape2 purple", 5145, 5145, 120, 120, 0x800080},
        {"Shape3 purple", 5250, 5145, 120, 120, 0x800080},
        {"Shape4 purple", 5355, 5145, 120, 120, 0x800080},
        {"Shape5 red", 5040, 5280, 120, 120, 0x0000FF},
        {"Shape6 red", 5145, 5280, 120, 120, 0x0000FF},
        {"Shape7 red", 5250, 5280, 120, 120, 0x0000FF},
        {"Shape8 yellow", 5500, 5145, 120, 120, 0x00FFFF},
        {"Shape9 yellow", 5500, 5250, 120, 120, 0x00FFFF},
        {"Shape10 cyan", 5640, 5145, 120, 120, 0xFFFF00},
        {"Shape11 cyan", 5640, 5250, 120, 120, 0xFFFF00},
        {"Shape12 orange", 5800, 5145, 120, 120, 0x0080FF},
        {"Shape13 orange", 5800, 5250, 120, 120, 0x0080FF},
        {"Shape16 navy", 5945, 5145, 120, 120, 0x800000},
        {"Shape17 navy", 5945, 5250, 120, 120, 0x800000},
        {"Shape14 green", 6090, 5145, 120, 120, 0x00FF00},
        {"Shape15 green", 6090, 5250, 120, 120, 0x00FF00},
        {"Shape40 legend box", 120, 5895, 1335, 960, 0xFFFFFF},
        {"Shape41 closed sample", 360, 6120, 135, 135, 0x404040},
        {"Shape42 closed sample", 360, 6240, 135, 135, 0x404040},
        {"Shape43 open sample", 360, 6480, 135, 135, 0xFFFFFF},
        {"Shape44 open sample", 360, 6600, 135, 135, 0xFFFFFF},
    };
    for (const Row& r : rows) {
        QPointF centre = mid(r.left, r.top, r.width, r.height);
        if (QByteArray(r.name).startsWith("Shape40"))
            centre = px(r.left + 120, r.top + 120); // clear of the legend's samples and words
        QTest::newRow(r.name) << centre << uint(r.bgr);
    }
}

void TestBoard::filledRectangles()
{
    QFETCH(QPointF, centre);
    QFETCH(uint, bgr);
    Fixture f;
    QCOMPARE(hex(at(f.image(), centre)), hex(chart(bgr)));
}

void TestBoard::builtInPicturesAreTheAssets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QImage>("builtIn");
    const BoardPictures& pictures = boardPictures();
    QTest::newRow("background") << QStringLiteral("background.png") << pictures.background;
    QTest::newRow("socket") << QStringLiteral("socket.png") << pictures.socket;
    QTest::newRow("icon") << QStringLiteral("icon.png") << pictures.icon;
}

void TestBoard::builtInPicturesAreTheAssets()
{
    // The build bakes the pictures of assets/ into the program's pixels: every pixel the same.
    QFETCH(QString, file);
    QFETCH(QImage, builtIn);
    const QImage asset(QStringLiteral(ORVEX_ASSETS_DIR "/") + file);
    QVERIFY(!asset.isNull());
    QCOMPARE(builtIn.size(), asset.size());
    QCOMPARE(builtIn.convertToFormat(QImage::Format_RGB32),
             asset.convertToFormat(QImage::Format_RGB32));
}

void TestBoard::backgroundPicture()
{
    Fixture f;
    const QImage image = f.image();
    // Mint ground between the memory sockets and the first slot, and right of the board.
    QCOMPARE(hex(at(image, px(3000, 2100))), hex(chart(0xF2F9F0)));
    QCOMPARE(hex(at(image, QPointF(500, 40))), hex(chart(0xF2F9F0)));
    // The top and left lines of the picture's frame show along the drawing area's edges.
    QCOMPARE(hex(at(image, QPointF(200, 0))), hex(qRgb(0, 0, 0)));
    QCOMPARE(hex(at(image, QPointF(0, 300))), hex(qRgb(0, 0, 0)));
    // "ORVEX" in orchid down the right edge, the maker's line in deep pink at the bottom.
    const QRgb orchid = chart(0xBC7CD5);
    const QRgb pink = chart(0x8513CE);
    QVERIFY(countNear(image, QRect(QPoint(492, 68), QPoint(518, 328)), orchid, 0) > 500);
    QCOMPARE(countNear(image, QRect(QPoint(460, 68), QPoint(491, 328)), orchid, 40), 0);
    QVERIFY(countNear(image, QRect(QPoint(136, 397), QPoint(506, 420)), pink, 0) > 500);
    QCOMPARE(countNear(image, QRect(QPoint(136, 380), QPoint(506, 396)), pink, 40), 0);
}

void TestBoard::socketPicture()
{
    // Image2 at 5520, 3240, 1065 x 1035: mostly the cream socket body.
    Fixture f;
    const QRect frame(368, 216, 71, 69);
    const int cream = countNear(f.image(), frame.adjusted(4, 4, -4, -4), chart(0xE1F9F8), 6);
    QVERIFY2(cream > frame.width() * frame.height() / 5, qPrintable(QString::number(cream)));
}

void TestBoard::icon()
{
    Fixture f;
    const QIcon icon = f.window->windowIcon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(32, 32).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(hex(image.pixel(0, 0)), hex(qRgb(0, 0, 0))); // black square around the disc
    int red = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            red += qRed(image.pixel(x, y)) >= 0x80 && qGreen(image.pixel(x, y)) == 0;
    QVERIFY(red > 300);
}

void TestBoard::sharedOutlines_data()
{
    // Neighbours 105 twips apart with 120-twip squares share their one outline line.
    QTest::addColumn<QPoint>("outline");
    QTest::addColumn<QPoint>("step"); // from the outline into each square
    QTest::addColumn<uint>("bgr");
    QTest::newRow("purple row, Shape1|Shape2")
        << QPoint(5145 / 15, 5205 / 15) << QPoint(1, 0) << 0x800080u;
    QTest::newRow("red row, Shape6|Shape7")
        << QPoint(5250 / 15, 5340 / 15) << QPoint(1, 0) << 0x0000FFu;
    QTest::newRow("yellow pair, Shape8/Shape9")
        << QPoint(5560 / 15, 5250 / 15) << QPoint(0, 1) << 0x00FFFFu;
    QTest::newRow("navy pair, Shape16/Shape17")
        << QPoint(6005 / 15, 5250 / 15) << QPoint(0, 1) << 0x800000u;
}

void TestBoard::sharedOutlines()
{
    QFETCH(QPoint, outline);
    QFETCH(QPoint, step);
    QFETCH(uint, bgr);
    Fixture f;
    const QImage image = f.image();
    QCOMPARE(hex(image.pixel(outline)), hex(qRgb(0, 0, 0)));
    QCOMPARE(hex(image.pixel(outline - step)), hex(chart(bgr)));
    QCOMPARE(hex(image.pixel(outline + step)), hex(chart(bgr)));
}

void TestBoard::biosCaptionBreaksChipOutline()
{
    // Shape37's left side (x 315) is black above "BIOS" (Top 4560) and hidden behind it.
    Fixture f;
    const QImage image = f.image();
    const int x = 315 / 15;
    QCOMPARE(hex(image.pixel(x, 4400 / 15)), hex(qRgb(0, 0, 0)));
    QCOMPARE(hex(image.pixel(x, 4580 / 15)), hex(qRgb(255, 255, 255))); // caption's white box
    QCOMPARE(hex(image.pixel(x, 5000 / 15)), hex(qRgb(0, 0, 0)));
}

void TestBoard::helpTooltips_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QString>("text");
    const auto in = [](int left, int top) { return px(left + 30, top + 45); };
    QTest::newRow("DIMM1") << in(120, 800)
                           << "SDRAM has to be 3.3V Non-buffer synchronize or 3.3V EDO.";
    QTest::newRow("SIMM1") << in(360, 1050) << "SIMM 1/2/3/4 are auto bank.";
    QTest::newRow("SIMM2") << in(360, 1280)
                           << "SIMM modules can be put on SIMM 1/2 or SIMM 3/4 or SIMM 1/2/3/4.";
    QTest::newRow("SIMM3") << in(360, 1490)
                           << "This motherboard will support DRAM size from 8MB to 512 MB .";
    QTest::newRow("SIMM4") << in(360, 1700)
                           << "Not recommand to use DIMM /SIMM together as it will shorten the "
                              "life cycle of  3.3V DIMM. ";
    QTest::newRow("SIMM4 over the foot of SIMM3")
        << px(400, 1710)
        << "Not recommand to use DIMM /SIMM together as it will shorten the "
           "life cycle of  3.3V DIMM. ";
    QTest::newRow("32Kx32 upper") << in(5890, 1440) << kCache;
    QTest::newRow("32Kx32 lower") << in(5900, 2000) << kCache;
    QTest::newRow("BIOS") << in(300, 4560) << "AWARD BIOS REV. 4.51PG. BREVANE BIOS REV. 3.01.";
    QTest::newRow("Ext_SMI") << in(4850, 4850) << "An optional jumper for Green feature. ";
    QTest::newRow("Green LED") << in(6240, 5160) << "An optional jumper for Green function.";
    QTest::newRow("JP4") << in(500, 3450)
                         << "To clear CMOS , move the jumper to 2-3, power on for about 7 Sec. "
                            "then off, put the jumper back to 1-2.";
    QTest::newRow("JP10") << in(6660, 1250) << "Use for Cyrix CPU only.";
}

void TestBoard::helpTooltips()
{
    QFETCH(QPointF, pos);
    QFETCH(QString, text);
    Fixture f;
    QCOMPARE(tooltipAt(f.board(), pos), text);
}

void TestBoard::noTooltip_data()
{
    QTest::addColumn<QPointF>("pos");
    const auto in = [](int left, int top) { return px(left + 30, top + 45); };
    QTest::newRow("SMC marking") << in(495, 2760);
    QTest::newRow("VT marking") << in(4410, 2730);
    QTest::newRow("82C586A marking") << in(4170, 2940);
    QTest::newRow("82C585VPX marking") << in(5415, 2730);
    QTest::newRow("Power LED /Key Lock") << in(2850, 5475);
    QTest::newRow("Speaker") << in(4725, 5460);
    QTest::newRow("Turbo LED") << in(5460, 5600);
    QTest::newRow("HDD LED") << in(5595, 5400);
    QTest::newRow("Reset") << in(6510, 5565);
    QTest::newRow("title line") << in(2055, 6480);
    QTest::newRow("slot Shape26") << mid(945, 3780, 3375, 285);
    QTest::newRow("chip outline Shape30, inside") << px(400, 2600);
    QTest::newRow("line Line1, middle") << px((5040 + 4305) / 2.0, (5145 + 5460) / 2.0);
    QTest::newRow("socket picture Image2") << mid(5520, 3240, 1065, 1035);
    QTest::newRow("pin mark v1jp1") << mid(5760, 4710, 135, 135);
    QTest::newRow("front-panel square Shape10") << mid(5640, 5145, 120, 120);
    QTest::newRow("mint ground") << px(3000, 2100);
    QTest::newRow("pin mark v2jp7") << boardpoints::centre("v2jp7");
    QTest::newRow("pin mark h1jp4") << boardpoints::centre("h1jp4");
    QTest::newRow("caption JP5") << in(4200, 3480);
    QTest::newRow("caption JP 9") << in(4410, 4620);
    QTest::newRow("legend box") << in(150, 5930);
    QTest::newRow("CPU Type") << in(90, 210);
}

void TestBoard::noTooltip()
{
    QFETCH(QPointF, pos);
    Fixture f;
    QCOMPARE(tooltipAt(f.board(), pos), QString());
}

namespace {

// WCAG 2 contrast ratio, written out here from the definition rather than taken from the program.
double wcagContrast(QRgb a, QRgb b)
{
    const auto lum = [](QRgb c) {
        const auto lin = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of `area` have: a caption's box, a button's face.
QRgb commonest(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> count;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++count[image.pixel(x, y) | 0xFF000000];
    QRgb best = 0;
    int most = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    return best;
}

// How well the text of a caption reads on its box: the contrast of the pixel that stands out
// most from the box (a letter's core) against the box.
double captionContrast(const QImage& image, const QRect& area)
{
    const QRgb box = commonest(image, area);
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, wcagContrast(image.pixel(x, y) | 0xFF000000, box));
    return best;
}

// A caption's box in pixels: from its Left and Top in twips, the part its text surely covers.
QRect captionArea(int left, int top, int width = 30, int height = 10)
{
    return QRect(qRound(left / 15.0), qRound(top / 15.0), width, height);
}

struct Scheme {
    QColor windowText, buttonText, base, highlightedText, highlight;
};

QPalette paletteOf(const Scheme& s)
{
    QPalette pal = QApplication::palette();
    const auto set = [&](QPalette::ColorRole role, const QColor& c) {
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            pal.setColor(g, role, c);
    };
    set(QPalette::WindowText, s.windowText);
    set(QPalette::Text, s.windowText);
    set(QPalette::ButtonText, s.buttonText);
    set(QPalette::Base, s.base);
    set(QPalette::Window, s.base);
    set(QPalette::Button, s.base);
    set(QPalette::HighlightedText, s.highlightedText);
    set(QPalette::Highlight, s.highlight);
    return pal;
}

// Sets the application's colour scheme for one test and puts the old one back after it.
struct SchemeGuard {
    QPalette old = QApplication::palette();
    explicit SchemeGuard(const QPalette& pal)
    {
        QApplication::setPalette(pal);
        QCoreApplication::processEvents(); // the scheme reaches the widgets through posted events
    }
    ~SchemeGuard() { QApplication::setPalette(old); }
};

} // namespace

void TestBoard::schemesStayReadable_data()
{
    QTest::addColumn<Scheme>("scheme");
    QTest::addColumn<bool>("followed"); // every role drawn as the scheme gives it
    QTest::newRow("standard") << Scheme{Qt::black, Qt::black, Qt::white, Qt::white,
                                        QColor(0x30, 0x8C, 0xC6)}
                              << true;
    // qt6ct's "darker": white text, near-black bases.
    QTest::newRow("dark (qt6ct darker)")
        << Scheme{Qt::white, Qt::white, QColor(0x3D, 0x3D, 0x3D), QColor(0xF9, 0xF9, 0xF9),
                  QColor(0x12, 0x60, 0x8A)}
        << false;
    QTest::newRow("light, followed")
        << Scheme{QColor(0x1A, 0x23, 0x7E), QColor(0x3E, 0x27, 0x23), QColor(0xFF, 0xFD, 0xE7),
                  QColor(0xFF, 0xF8, 0xF0), QColor(0x00, 0x57, 0x9B)}
        << true;
    QTest::newRow("high contrast, black on white")
        << Scheme{Qt::black, Qt::black, Qt::white, Qt::white, Qt::black} << true;
    QTest::newRow("high contrast, white on black")
        << Scheme{Qt::white, Qt::white, Qt::black, Qt::black, Qt::cyan} << false;
}

void TestBoard::schemesStayReadable()
{
    QFETCH(Scheme, scheme);
    QFETCH(bool, followed);
    Fixture f;
    const SchemeGuard guard(paletteOf(scheme));
    const QImage image = f.image();

    // Outlines and lines against the board beside them (x, y of a pixel of the outline, and
    // of the board next to it, in pixels from the board's chart).
    struct Edge {
        const char* what;
        QPoint on, off;
    };
    const Edge edges[] = {
        {"board outline, top side", {100, 42}, {100, 39}},
        {"SMC chip, top side", {30, 168}, {30, 165}},
        {"JP9 row F pin 2, top side (open)", {375, 304}, {375, 301}},
        {"JP9 row F pin 2, inside its outline", {375, 304}, {375, 306}},
        {"JP11 pin 2, top side (open)", {452, 304}, {452, 301}},
        {"JP1 pin 6, top side", {404, 304}, {404, 301}},
        {"legend, open sample's outline", {28, 440}, {28, 442}},
        {"legend box, left side", {8, 420}, {5, 420}},
    };
    for (const Edge& e : edges) {
        const double c =
            wcagContrast(image.pixel(e.on) | 0xFF000000, image.pixel(e.off) | 0xFF000000);
        QVERIFY2(c >= 3.0,
                 qPrintable(QStringLiteral("%1: contrast %2").arg(QLatin1String(e.what)).arg(c)));
    }
    // A leader line: Line6 from (5985, 5355) to (6615, 5565) crosses the board; near its middle
    // some pixel of the line must stand out from the board's mint.
    double line = 1.0;
    for (int dy = -2; dy <= 2; ++dy)
        line =
            std::max(line, wcagContrast(image.pixel(420, 364 + dy) | 0xFF000000, chart(0xF2F9F0)));
    QVERIFY2(line >= 3.0, qPrintable(QStringLiteral("Line6: contrast %1").arg(line)));

    // Captions on their boxes.
    struct Caption {
        const char* what;
        QRect area;
    };
    const Caption captions[] = {
        {"HDD LED", captionArea(5595, 5400)},
        {"Reset", captionArea(6510, 5565)},
        {"title line", captionArea(2055, 6480, 60, 12)},
        {"SIMM1 (red)", captionArea(360, 1050)},
        {"JP3/2/11", captionArea(6045, 4850)},
        {"OPEN", captionArea(840, 6480)},
        {"CLOSE", captionArea(840, 6120)},
        {"CPU Type", captionArea(90, 210)},
        {"JP1 pin number 6", captionArea(6145, 4440, 4, 10)},
    };
    for (const Caption& c : captions) {
        const double contrast = captionContrast(image, c.area);
        QVERIFY2(
            contrast >= 3.0,
            qPrintable(QStringLiteral("%1: contrast %2").arg(QLatin1String(c.what)).arg(contrast)));
    }
    // Print and Exit: their captions on their white faces.
    for (const char* name : {"cmdprint", "cmdexit"}) {
        const QImage button = f.button(name)->grab().toImage();
        // White, give or take the style's faint shading.
        const QRgb face = commonest(button, button.rect().adjusted(3, 3, -3, -3));
        QVERIFY2(qRed(face) >= 245 && qGreen(face) >= 245 && qBlue(face) >= 245,
                 qPrintable(hex(face)));
        const double contrast = captionContrast(button, button.rect().adjusted(3, 3, -3, -3));
        QVERIFY2(
            contrast >= 3.0,
            qPrintable(QStringLiteral("%1: contrast %2").arg(QLatin1String(name)).arg(contrast)));
    }

    // Fixed colours stay: marking boxes white, fills, pin marks, the background picture.
    QCOMPARE(hex(at(image, px(495, 2760))), hex(qRgb(255, 255, 255))); // SMC box
    QCOMPARE(hex(at(image, mid(840, 840, 3585, 150))), hex(chart(0xC0C0C0)));
    QCOMPARE(hex(at(image, mid(5040, 5145, 120, 120))), hex(chart(0x800080)));
    QCOMPARE(hex(at(image, boardpoints::centre("h1jp4"))), hex(qRgb(0x80, 0x80, 0x80)));
    QCOMPARE(hex(at(image, px(3000, 2100))), hex(chart(0xF2F9F0)));

    if (followed) {
        // A scheme that reads is drawn exactly as it is: boxes, outlines and caption text.
        QCOMPARE(hex(at(image, px(120, 800))), hex(scheme.highlightedText.rgb()));  // DIMM1 box
        QCOMPARE(hex(at(image, px(500, 3450))), hex(scheme.highlightedText.rgb())); // JP4 box
        QCOMPARE(hex(at(image, px(6045, 4850))), hex(scheme.base.rgb()));           // JP3/2/11 box
        QCOMPARE(hex(at(image, px(2055, 6480))), hex(scheme.base.rgb()));   // title line box
        QCOMPARE(hex(image.pixel(100, 42)), hex(scheme.windowText.rgb()));  // board outline
        QCOMPARE(hex(image.pixel(30, 168)), hex(scheme.windowText.rgb()));  // SMC chip
        QCOMPARE(hex(image.pixel(375, 304)), hex(scheme.windowText.rgb())); // JP9 F2
        const QImage print = f.button("cmdprint")->grab().toImage();
        QVERIFY(countNear(print, print.rect(), scheme.buttonText.rgb(), 8) > 10);
    }
}

void TestBoard::openListReads_data()
{
    schemesStayReadable_data();
}

void TestBoard::openListReads()
{
    // The opened list shows its entries in the list's olive on white, like the closed list,
    // with a selection highlight that reads.
    QFETCH(Scheme, scheme);
    Fixture f;
    const SchemeGuard guard(paletteOf(scheme));
    f.list()->showPopup();
    QAbstractItemView* view = f.list()->view();
    QTRY_VERIFY(view->isVisible());
    const QImage image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    f.list()->hidePopup();
    const QRect selected = view->visualRect(view->model()->index(4, 0)) & image.rect();
    const QRect other = view->visualRect(view->model()->index(0, 0)) & image.rect();
    QVERIFY(selected.isValid() && other.isValid());
    QCOMPARE(hex(commonest(image, other)), hex(qRgb(255, 255, 255)));
    QVERIFY2(countNear(image, other, chart(0x008080), 10) > 20, "no olive text in the first entry");
    const double entry = captionContrast(image, other);
    QVERIFY2(entry >= 3.0, qPrintable(QStringLiteral("entry text: contrast %1").arg(entry)));
    const QRgb highlight = commonest(image, selected);
    QVERIFY2(wcagContrast(highlight, qRgb(255, 255, 255)) >= 1.5, qPrintable(hex(highlight)));
    const double chosen = captionContrast(image, selected);
    QVERIFY2(chosen >= 3.0, qPrintable(QStringLiteral("selected entry: contrast %1").arg(chosen)));
}

void TestBoard::drawingUnchangedByChoices()
{
    // Apart from the 34 driven pin marks, not one pixel of the board moves or changes.
    Fixture f;
    const QImage start = withoutDrivenMarks(f.image());
    for (int entry = 0; entry < 31; ++entry) {
        f.list()->setCurrentIndex(entry);
        QVERIFY2(withoutDrivenMarks(f.image()) == start,
                 qPrintable(QStringLiteral("entry %1").arg(entry)));
    }
}

namespace {

// The drawn element that shows at `pixel` of a picture drawn at `scale`: the front-most whose
// box holds it, or a control of the window, or the background picture.
QString elementAt(const Board& board, const QWidget* window, QPoint pixel, qreal scale)
{
    const QPointF design = (QPointF(pixel) + QPointF(0.5, 0.5)) / scale;
    if (window)
        for (const char* control : {"cbocpu", "cmdprint", "cmdexit"})
            if (const QWidget* w = window->findChild<QWidget*>(QLatin1String(control));
                w && QRectF(w->geometry()).contains(design))
                return QLatin1String(control);
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (board.bounds(i).adjusted(-1, -1, 1, 1).contains(design))
            return toQString(kElements[i].name);
    return QStringLiteral("the background picture");
}

// Compares a picture drawn now with its reviewed reference in tests/reference/. Small
// differences of shading are allowed (a font rasteriser's update), not a moved or changed
// stroke. On a difference the message names the elements where it lies, and the picture drawn
// is kept beside the temporary files; after a deliberate change of the drawing, look at the
// new picture and redraw the references with
//   ORVEX_REDRAW_REFERENCE=1 ctest --test-dir build -R tst_board_builtin_fonts
void compareWithReference(const QImage& drawn, const QString& name, const Board& board,
                          const QWidget* window, qreal scale)
{
    const QImage got = drawn.convertToFormat(QImage::Format_RGB32);
    const QString path = QStringLiteral(ORVEX_REFERENCE_DIR "/") + name;
    if (qEnvironmentVariableIsSet("ORVEX_REDRAW_REFERENCE")) {
        QVERIFY(got.save(path));
        QSKIP("reference redrawn; look at it before committing it");
    }
    const QImage want = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!want.isNull(), qPrintable(QStringLiteral("no reference picture at ") + path));
    QCOMPARE(got.size(), want.size());
    int differing = 0;
    QMap<QString, int> where; // element -> differing pixels in it
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            const QRgb a = got.pixel(x, y), b = want.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > 24 || qAbs(qGreen(a) - qGreen(b)) > 24
                || qAbs(qBlue(a) - qBlue(b)) > 24) {
                ++differing;
                ++where[elementAt(board, window, QPoint(x, y), scale)];
            }
        }
    if (differing > 8) {
        const QString kept = QDir::temp().filePath(QStringLiteral("orvex-differs-") + name);
        got.save(kept);
        QStringList elements;
        for (auto it = where.cbegin(); it != where.cend(); ++it)
            elements << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ from %2, in %3; the picture drawn is %4")
                             .arg(differing)
                             .arg(name, elements.join(QStringLiteral(", ")), kept)));
    }
}

bool withBuiltInFontsOnly()
{
    return qEnvironmentVariable("FONTCONFIG_FILE").endsWith(QLatin1String("no-system-fonts.conf"));
}

} // namespace

void TestBoard::matchesReference()
{
    // The window as drawn with the built-in fonts, against the reviewed picture of it: catches
    // captions misspelt, moved or set in another font, and any other change of the drawing
    // that the measured checks miss.
    if (!withBuiltInFontsOnly())
        QSKIP("compared only with the built-in fonts (tst_board_builtin_fonts)");
    Fixture f;
    const auto* view = f.window->findChild<BoardView*>(QStringLiteral("board"));
    QVERIFY(view);
    compareWithReference(f.picture(), QStringLiteral("window.png"), view->board(), f.window.get(),
                         1.0);
}

void TestBoard::matchesReferenceAtFractionalScale()
{
    // The board on a screen scaled by 1.5, where no design pixel falls on a whole device
    // pixel: captions, outlines and pictures as reviewed at that scale.
    if (!withBuiltInFontsOnly())
        QSKIP("compared only with the built-in fonts (tst_board_builtin_fonts)");
    const Board board;
    constexpr qreal kScale = 1.5;
    QImage image(QSize(kAreaWidth, kAreaHeight) * kScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(kScale);
    {
        QPainter painter(&image);
        board.paint(painter, QApplication::palette());
    }
    image.setDevicePixelRatio(1.0);
    compareWithReference(image, QStringLiteral("board-1.5.png"), board, nullptr, kScale);
}

namespace {

// A twips coordinate on the pixel grid: 15 twips to the pixel, to the nearest pixel.
int onGrid(double twips)
{
    return int(std::floor(twips / 15.0 + 0.5));
}

bool isInk(QRgb c) // the outline and line colour under the standard scheme: black
{
    return qGray(c) < 40;
}

} // namespace

void TestBoard::twipsRoundToNearestPixel_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixel");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("7, under half a pixel") << 7 << 0;
    QTest::newRow("8, over half a pixel") << 8 << 1;
    QTest::newRow("5555, JP9 row F's left, 370.33") << 5555 << 370;
    QTest::newRow("6145, pin number 5's left, 409.67") << 6145 << 410;
    QTest::newRow("6179, legend stroke, 411.93") << 6179 << 412;
    QTest::newRow("7950, the drawing's width") << 7950 << 530;
    QTest::newRow("-8, left of the window") << -8 << -1;
}

void TestBoard::twipsRoundToNearestPixel()
{
    QFETCH(int, twips);
    QFETCH(int, pixel);
    QCOMPARE(twipsToPixel(twips), pixel);
}

void TestBoard::linesInPlace_data()
{
    QTest::addColumn<QLine>("twips"); // the chart's X1, Y1, X2, Y2
    QTest::newRow("Line1") << QLine(5040, 5145, 4305, 5460);
    QTest::newRow("Line2") << QLine(5145, 5355, 5145, 5460);
    QTest::newRow("Line3") << QLine(5565, 5355, 5565, 5670);
    QTest::newRow("Line4") << QLine(5880, 5355, 5775, 5460);
    QTest::newRow("Line5") << QLine(5760, 5160, 5400, 5040);
    QTest::newRow("Line6") << QLine(5985, 5355, 6615, 5565);
    QTest::newRow("Line7, closed row's upper stroke") << QLine(600, 6179, 720, 6179);
    QTest::newRow("Line8, closed row's lower stroke") << QLine(600, 6250, 720, 6250);
    QTest::newRow("Line9, open row's upper stroke") << QLine(600, 6554, 720, 6554);
    QTest::newRow("Line10, open row's lower stroke") << QLine(600, 6635, 720, 6635);
}

void TestBoard::linesInPlace()
{
    // Along the line, each point lies on the pixel its twips round to, or on one next to it
    // where the line runs slanted; a horizontal stroke lies on exactly that pixel row.
    QFETCH(QLine, twips);
    Fixture f;
    const QImage image = f.image();
    const bool flat = twips.y1() == twips.y2();
    for (double t : {0.2, 0.5, 0.8}) {
        const int x = onGrid(twips.x1() + t * (twips.x2() - twips.x1()));
        const int y = onGrid(twips.y1() + t * (twips.y2() - twips.y1()));
        bool found = false;
        const int reach = flat ? 0 : 1;
        for (int dy = -reach; dy <= reach && !found; ++dy)
            for (int dx = -reach; dx <= reach && !found; ++dx)
                found = isInk(image.pixel(x + dx, y + dy));
        QVERIFY2(found,
                 qPrintable(QStringLiteral("no line at (%1,%2), t %3").arg(x).arg(y).arg(t)));
        if (flat) {
            QVERIFY2(!isInk(image.pixel(x, y - 1)) && !isInk(image.pixel(x, y + 1)),
                     qPrintable(QStringLiteral("the stroke at row %1 is not one pixel").arg(y)));
        }
    }
}

void TestBoard::chipOutlinesInPlace_data()
{
    QTest::addColumn<QRect>("twips"); // the chart's Left, Top, Width, Height
    QTest::newRow("Shape30, SMC") << QRect(315, 2520, 645, 645);
    QTest::newRow("Shape31, VT 82C586A") << QRect(4070, 2600, 855, 645);
    QTest::newRow("Shape32, VT 82C585VPX") << QRect(5340, 2415, 975, 645);
    QTest::newRow("Shape33, VT upper") << QRect(5145, 1365, 645, 435);
    QTest::newRow("Shape34, VT lower") << QRect(5145, 1890, 645, 435);
    QTest::newRow("Shape35, cache upper") << QRect(5880, 1365, 700, 435);
    QTest::newRow("Shape36, cache lower") << QRect(5880, 1890, 700, 435);
    QTest::newRow("Shape37, BIOS") << QRect(315, 4200, 400, 1065);
}

void TestBoard::chipOutlinesInPlace()
{
    // Each side of the outline lies on the pixel row or column its twips round to (the right
    // and bottom sides one pixel inside the box's far edge), and the board shows on either side.
    QFETCH(QRect, twips);
    Fixture f;
    const QImage image = f.image();
    const int left = onGrid(twips.left()), top = onGrid(twips.top());
    const int right = onGrid(twips.left() + twips.width()) - 1;
    const int bottom = onGrid(twips.top() + twips.height()) - 1;
    const int x = onGrid(twips.left() + twips.width() / 5.0); // clear of the centred markings
    const int y = onGrid(twips.top() + twips.height() / 8.0);
    struct Side {
        const char* name;
        QPoint on, outside;
    };
    const Side sides[] = {
        {"top", {x, top}, {x, top - 2}},
        {"bottom", {x, bottom}, {x, bottom + 2}},
        {"left", {left, y}, {left - 2, y}},
        {"right", {right, y}, {right + 2, y}},
    };
    for (const Side& side : sides) {
        QVERIFY2(isInk(image.pixel(side.on)), qPrintable(QStringLiteral("%1 side not at (%2,%3)")
                                                             .arg(QLatin1String(side.name))
                                                             .arg(side.on.x())
                                                             .arg(side.on.y())));
        QVERIFY2(
            !isInk(image.pixel(side.outside)),
            qPrintable(
                QStringLiteral("%1 side drawn outside its place").arg(QLatin1String(side.name))));
    }
}

void TestBoard::captionBoxesInPlace_data()
{
    QTest::addColumn<QPoint>("twips"); // the chart's Left and Top
    QTest::addColumn<QRgb>("box");
    const QRgb white = qRgb(255, 255, 255);
    QTest::newRow("Label24 \"CPU Type\"") << QPoint(90, 210) << white;
    QTest::newRow("Label22 \"DIMM1\"") << QPoint(120, 800) << white;
    QTest::newRow("Label26 \"SIMM1\"") << QPoint(360, 1050) << white;
    QTest::newRow("Label31 \"SIMM4\"") << QPoint(360, 1700) << white;
    QTest::newRow("Label43, the title line") << QPoint(2055, 6480) << white;
    QTest::newRow("Label3 \"JP3/2/11\"") << QPoint(6045, 4850) << white;
    QTest::newRow("Label40 \"Reset\"") << QPoint(6510, 5565 + 15) << white; // Line6 ends on its top
}

void TestBoard::captionBoxesInPlace()
{
    // A caption's box starts on the pixel its Left and Top round to: its corner pixel is the
    // box's colour, and the board shows just left of it.
    QFETCH(QPoint, twips);
    QFETCH(QRgb, box);
    Fixture f;
    const QImage image = f.picture();
    const QPoint corner(onGrid(twips.x()), onGrid(twips.y()));
    QCOMPARE(hex(image.pixel(corner)), hex(box));
    QCOMPARE(hex(image.pixel(corner - QPoint(1, 0))), hex(chart(0xF2F9F0)));
}

void TestBoard::fonts_data()
{
    // The board's own family where the machine has it, else the built-in look-alike; the
    // window's serif always the program's own copy (TrueType outlines), whatever is installed.
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    const QStringList bookman{QStringLiteral("ORVEX Bonum")};
    const QStringList sans{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")};
    const QStringList serif{QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")};
    QTest::newRow("window font, 8.25 pt") << int(FontId::Window) << bookman << 11 << false;
    QTest::newRow("window font bold") << int(FontId::WindowBold) << bookman << 11 << true;
    QTest::newRow("title line, 9 pt") << int(FontId::Title) << bookman << 12 << false;
    QTest::newRow("MS Sans Serif 8.25 pt") << int(FontId::SansSerif) << sans << 11 << false;
    QTest::newRow("Times New Roman 8.25 pt") << int(FontId::TimesRoman) << serif << 11 << false;
    QTest::newRow("MS Serif 6 pt") << int(FontId::SmallSerif) << serif << 8 << false;
}

void TestBoard::fonts()
{
    QFETCH(int, id);
    QFETCH(QStringList, families);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    const QFont font = boardFont(FontId(id));
    const QFontInfo info(font);
    QVERIFY2(std::any_of(families.begin(), families.end(),
                         [&](const QString& f) { return info.family().startsWith(f); }),
             qPrintable(info.family()));
    QCOMPARE(info.pixelSize(), pixels);
    QCOMPARE(info.bold(), bold);
}

void TestBoard::lookAlikesBuiltIn()
{
    // The look-alikes are built in, stored uncompressed so they are used in place.
    for (const char* file :
         {":/fonts/orvexbonum-regular.ttf", ":/fonts/orvexbonum-bold.ttf",
          ":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSerif-Regular.ttf"}) {
        const QResource resource(QString::fromLatin1(file));
        QVERIFY2(resource.isValid() && resource.size() > 50000, file);
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    }
}

void TestBoard::captionsAreLaidOutAsText_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (kElements[i].kind == ElementKind::Label)
            QTest::addRow("%.*s \"%.*s\"", int(kElements[i].name.size()), kElements[i].name.data(),
                          int(kElements[i].caption.size()), kElements[i].caption.data())
                << int(i);
}

void TestBoard::captionsAreLaidOutAsText()
{
    // Every caption is drawn as a run of glyphs laid out once: each glyph where Qt's own text
    // layout puts it in the caption's font, and the same box. A glyph measured wrongly, or a
    // caption-only size made from the wrong face, would shift the captions.
    QFETCH(int, index);
    const Element& e = kElements[std::size_t(index)];
    const QString text = toQString(e.caption);
    CaptionLayout captions;
    const LaidOutCaption laidOut = captions.layout(e.font, text);
    QCOMPARE(laidOut.runs.size(), 1);
    const QGlyphRun& run = laidOut.runs[0];

    QTextLayout layout(text, boardFont(e.font));
    QTextOption option;
    option.setUseDesignMetrics(false);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true); // a caption's box is as high as its line and the leading
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QList<QGlyphRun> want = layout.glyphRuns();
    QCOMPARE(want.size(), 1);
    QCOMPARE(run.glyphIndexes(), want[0].glyphIndexes());
    const QList<QPointF> got = run.positions();
    const QList<QPointF> expected = want[0].positions();
    QCOMPARE(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        QVERIFY2(qAbs(got[i].x() - expected[i].x()) < 1e-3
                     && qAbs(got[i].y() - expected[i].y()) < 1e-3,
                 qPrintable(QStringLiteral("glyph %1 at %2,%3, the text layout's at %4,%5")
                                .arg(i)
                                .arg(got[i].x())
                                .arg(got[i].y())
                                .arg(expected[i].x())
                                .arg(expected[i].y())));
    QCOMPARE(std::ceil(laidOut.size.width()), std::ceil(line.naturalTextWidth()));
    QCOMPARE(std::ceil(laidOut.size.height()), std::ceil(line.height()));
    QCOMPARE(run.rawFont().pixelSize(), qreal(boardFont(e.font).pixelSize()));
}

void TestBoard::wholePixelOutlinesAreTheStrokes_data()
{
    // On whole device pixels the board fills its outlines, lines and boxes as strips instead
    // of stroking them. The whole board, drawn both ways, must give the same pixels at every
    // whole scale: once straight onto the screen's kind of surface (strips), once recorded as
    // vector commands and played back there (strokes, as on paper).
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2, 3})
        QTest::addRow("scale %d", scale) << scale;
}

void TestBoard::wholePixelOutlinesAreTheStrokes()
{
    QFETCH(int, scale);
    const Board board;
    const QSize size = QSize(kAreaWidth, kAreaHeight) * scale;
    const auto surface = [&] {
        QImage image(size, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        return image;
    };
    QImage filled = surface();
    {
        QPainter painter(&filled);
        QVERIFY(onWholePixels(painter));
        board.paint(painter, QApplication::palette());
    }
    QPicture recorded;
    {
        QPainter painter(&recorded);
        QVERIFY(!onWholePixels(painter));
        board.paint(painter, QApplication::palette());
    }
    QImage stroked = surface();
    {
        QPainter painter(&stroked);
        painter.drawPicture(0, 0, recorded);
    }
    // Captions come out of a recording as text of their own, and the legend's rounded outline
    // is smoothed either way: neither is what is compared.
    const auto device = [&](const QRectF& design) {
        return QRect((design.topLeft() * scale).toPoint(), (design.size() * scale).toSize());
    };
    QRegion captions;
    for (std::size_t i = 0; i < kElementCount; ++i) {
        const QRectF box = board.bounds(i);
        if (kElements[i].kind == ElementKind::Label)
            captions += device(box.adjusted(-2, -2, 2, 2));
        else if (kElements[i].kind == ElementKind::RoundedRectangle)
            captions += QRegion(device(box.adjusted(-2, -2, 2, 2)))
                        - QRegion(device(box.adjusted(3, 3, -3, -3)));
    }
    int differing = 0;
    QString first;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (!captions.contains(QPoint(x, y)) && filled.pixel(x, y) != stroked.pixel(x, y)
                && ++differing == 1)
                first = QStringLiteral("first at %1,%2: #%3 filled, #%4 stroked")
                            .arg(x)
                            .arg(y)
                            .arg(filled.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                            .arg(stroked.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 pixels differ; ").arg(differing) + first));
}

void TestBoard::thinBoxesAreStroked_data()
{
    // A box thinner than two pixels strokes as a line of no width, which has pixels of its
    // own: such boxes and one-pixel lines are stroked, not filled.
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<bool>("line");
    QTest::addColumn<bool>("fillable");
    QTest::newRow("pin mark") << QRectF(318, 248, 9, 9) << false << true;
    QTest::newRow("two pixels") << QRectF(5, 5, 2, 2) << false << true;
    QTest::newRow("one pixel") << QRectF(5, 5, 1, 1) << false << false;
    QTest::newRow("thin, tall") << QRectF(5, 5, 1, 30) << false << false;
    QTest::newRow("thin, wide") << QRectF(5, 5, 30, 1) << false << false;
    QTest::newRow("line across") << QRectF(12, 40, 150, 1) << true << true;
    QTest::newRow("line of two") << QRectF(40, 12, 2, 1) << true << true;
    QTest::newRow("line of one pixel") << QRectF(40, 12, 1, 1) << true << false;
}

void TestBoard::thinBoxesAreStroked()
{
    QFETCH(QRectF, box);
    QFETCH(bool, line);
    QFETCH(bool, fillable);
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    QCOMPARE(line ? lineFillable(painter, box) : outlineFillable(painter, box), fillable);
    // Never on a fractional scale.
    QImage fractional(10, 10, QImage::Format_RGB32);
    fractional.setDevicePixelRatio(1.5);
    QPainter other(&fractional);
    QVERIFY(!onWholePixels(other));
}

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
