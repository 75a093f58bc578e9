// Printing: the window's picture on a page of each paper the printer may hold, and what a
// Print does when there is no printer, or a print service that takes the connection and then
// never answers.

#include "boardpoints.h"
#include "orvexwindow.h"
#include "pagegeometry.h"
#include "printjob.h"
#include "printservice.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QtPrintSupport/private/qcups_p.h>

#include <cmath>
#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace orvex;
using namespace boardpoints;

namespace {

constexpr int kDpi = 100; // resolution of the page image the test looks at
constexpr char kNoService[] = "/nonexistent/orvex-test-cups.sock"; // no print service at all
const QSizeF kDrawing(530 / 96.0, 459 / 96.0); // the window's picture at its own size, inches

QImage rasterise(const QString& pdf, const QString& outBase)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, outBase});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QImage(outBase + QStringLiteral(".png"));
}

// pdfinfo's "Pages" and "Page size" (points) of a PDF file.
struct PdfInfo {
    int pages = -1;
    QSizeF size;
};

PdfInfo pdfInfo(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    const QString info = QString::fromLatin1(p.readAllStandardOutput());
    PdfInfo result;
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    if (pages.hasMatch())
        result.pages = pages.captured(1).toInt();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    if (size.hasMatch())
        result.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return result;
}

bool writeFile(const QString& name, const QByteArray& data)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The box of everything drawn on a page image: the picture's ground is a pale mint, the paper
// white.
QRect drawnBox(const QImage& page)
{
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = line[x];
            if (std::min({qRed(c), qGreen(c), qBlue(c)}) < 248) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QPrintDialog* openDialog(QWidget& window)
{
    const auto dialogs = window.findChildren<QPrintDialog*>();
    for (QPrintDialog* dialog : dialogs)
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

int visibleMessages(QWidget& window)
{
    int n = 0;
    const auto boxes = window.findChildren<QMessageBox*>();
    for (QMessageBox* box : boxes)
        n += box->isVisible() ? 1 : 0;
    return n;
}

// A print service that takes every connection and never says a word: the kernel completes
// the connections to a listening socket that nobody reads from.
class SilentService
{
public:
    SilentService()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0
            || ::listen(m_socket, 16) != 0
            || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        qputenv("CUPS_SERVER", this->address().toLatin1());
    }
    ~SilentService()
    {
        close();
        qputenv("CUPS_SERVER", m_before);
    }
    bool listening() const { return m_port != 0; }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    /// Stops listening: the connections waiting to be taken are reset.
    void close()
    {
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
    }

private:
    int m_socket = -1;
    int m_port = 0;
    QByteArray m_before = qgetenv("CUPS_SERVER");
};

} // namespace

class TestPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void pageOnPaper_data();
    void pageOnPaper();
    void marginsFollowThePaper_data();
    void marginsFollowThePaper();
    void dialogChoicesAreSent();
    void noUsableDefaultOpensDialog();
    void dialogSavesThePageAsPdf();
    void silentServiceIsToldInTime();
    void windowAnswersWhileServiceIsSilent();

private:
    std::unique_ptr<OrvexWindow> m_window;
};

void TestPrint::initTestCase()
{
    for (const char* tool : {"pdftoppm", "pdfinfo"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL("pdftoppm and pdfinfo (poppler-utils) are needed to look at the printed page");
}

void TestPrint::cleanup()
{
    m_window.reset();
}

void TestPrint::pageOnPaper_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QMarginsF>("margins"); // millimetres: left, top, right, bottom

    const QMarginsF usual(4.23, 4.23, 4.23, 4.23); // a sixth of an inch, as many printers have
    const auto portrait = QPageLayout::Portrait;
    const auto landscape = QPageLayout::Landscape;
    QTest::newRow("A4 portrait") << QPageSize::A4 << portrait << usual;
    QTest::newRow("A4 landscape") << QPageSize::A4 << landscape << usual;
    QTest::newRow("A4 portrait, wide left margin: centred in the printable width")
        << QPageSize::A4 << portrait << QMarginsF(40, 10, 5, 5);
    QTest::newRow("Letter portrait") << QPageSize::Letter << portrait << usual;
    QTest::newRow("Letter portrait, borderless") << QPageSize::Letter << portrait << QMarginsF();
    QTest::newRow("Letter landscape") << QPageSize::Letter << landscape << usual;
    QTest::newRow("Legal portrait") << QPageSize::Legal << portrait << usual;
    QTest::newRow("Legal landscape") << QPageSize::Legal << landscape << usual;
    QTest::newRow("A5 portrait, a little too narrow: scaled down")
        << QPageSize::A5 << portrait << usual;
    QTest::newRow("A5 landscape") << QPageSize::A5 << landscape << usual;
    QTest::newRow("A6 portrait, too narrow: scaled down") << QPageSize::A6 << portrait << usual;
    QTest::newRow("A6 landscape, too short: scaled down to the height")
        << QPageSize::A6 << landscape << usual;
}

void TestPrint::pageOnPaper()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QMarginsF, margins);
    if (!m_window) {
        m_window = std::make_unique<OrvexWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    m_window->findChild<QComboBox*>(QStringLiteral("cbocpu"))->setCurrentIndex(30); // setting 29

    const QPageLayout layout(QPageSize(paper), orientation, margins, QPageLayout::Millimeter);
    const QByteArray pdf = pagePdf(
        layout, [&](QPainter& painter) { m_window->paintPicture(painter); },
        QStringLiteral("ORVEX"));
    QVERIFY(!pdf.isEmpty());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.pdf"));
    QVERIFY(writeFile(file, pdf));

    // One page of the paper and orientation asked for.
    const PdfInfo info = pdfInfo(file);
    QCOMPARE(info.pages, 1);
    const QSizeF paperSize = layout.fullRect(QPageLayout::Point).size();
    QVERIFY2(
        qAbs(info.size.width() - paperSize.width()) < 1
            && qAbs(info.size.height() - paperSize.height()) < 1,
        qPrintable(QStringLiteral("%1 x %2 pt").arg(info.size.width()).arg(info.size.height())));

    const QImage page = rasterise(file, dir.filePath(QStringLiteral("page")));
    QVERIFY(!page.isNull());
    // The picture lies at the top of the printable area, centred across it, at its own size
    // unless the area is narrower or shorter.
    const QRectF printable = layout.paintRect(QPageLayout::Inch);
    const double fit = std::min(
        {1.0, printable.width() / kDrawing.width(), printable.height() / kDrawing.height()});
    const QPointF origin(printable.left() + (printable.width() - kDrawing.width() * fit) / 2,
                         printable.top());
    const QRectF expected(origin * kDpi, kDrawing * fit * kDpi);
    const QRect drawn = drawnBox(page);
    const auto near = [](double a, double b) { return qAbs(a - b) <= 2; };
    QVERIFY2(near(drawn.left(), expected.left()) && near(drawn.top(), expected.top())
                 && near(drawn.right() + 1, expected.right())
                 && near(drawn.bottom() + 1, expected.bottom()),
             qPrintable(QStringLiteral("drawn at %1,%2 %3x%4, want %5,%6 %7x%8 (page pixels)")
                            .arg(drawn.left())
                            .arg(drawn.top())
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(expected.left())
                            .arg(expected.top())
                            .arg(expected.width())
                            .arg(expected.height())));

    const double scale = kDpi / 96.0 * fit; // page pixels per design pixel
    const auto at = [&](QPointF designPx) {
        const QPointF p = origin * kDpi + designPx * scale;
        return page.pixel(int(std::floor(p.x())), int(std::floor(p.y()))) | 0xFF000000;
    };
    const QString row = settingRow(kEntrySetting[30]);
    for (int i = 0; i < int(kDriven.size()); ++i) {
        const QRgb got = at(centre(kDriven[std::size_t(i)]));
        const QRgb want = pinColour(row, i);
        QVERIFY2(qAbs(qGray(got) - qGray(want)) < 12 && qAbs(qRed(got) - qBlue(got)) < 12,
                 kDriven[std::size_t(i)]);
    }
    for (const FixedMark& f : kFixed)
        QVERIFY2(qAbs(qGray(at(centre(f.name))) - qGray(f.colour)) < 12, f.name);
    // The buttons are on the page too: Print's white face (not the style's light grey, #efefef)
    // at its centre, inside its frame.
    const QRgb face = at(QPointF((6240 + 735 / 2.0) / 15.0, (60 + 100) / 15.0));
    QVERIFY2(qRed(face) >= 246 && qGreen(face) >= 246 && qBlue(face) >= 246,
             qPrintable(QString::number(face & 0xFFFFFF, 16)));
}

void TestPrint::marginsFollowThePaper_data()
{
    QTest::addColumn<PaperTurn>("turn");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QMarginsF>("page"); // the page's left, top, right, bottom, millimetres

    // The printer keeps off the upright paper's left edge by 10 mm, its top by 20, its right
    // by 30 and its bottom by 40. Turned a quarter anticlockwise (landscape), the page's top
    // runs along the paper's left edge and its left along the paper's bottom; a quarter
    // clockwise (reverse landscape), its top along the paper's right edge and its left along
    // the paper's top; upside down, each edge on the opposite one.
    QTest::newRow("portrait") << PaperTurn::Portrait << QPageLayout::Portrait
                              << QMarginsF(10, 20, 30, 40);
    QTest::newRow("landscape") << PaperTurn::Landscape << QPageLayout::Landscape
                               << QMarginsF(40, 10, 20, 30);
    QTest::newRow("reverse landscape")
        << PaperTurn::ReverseLandscape << QPageLayout::Landscape << QMarginsF(20, 30, 40, 10);
    QTest::newRow("reverse portrait")
        << PaperTurn::ReversePortrait << QPageLayout::Portrait << QMarginsF(30, 40, 10, 20);
}

void TestPrint::marginsFollowThePaper()
{
    QFETCH(PaperTurn, turn);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QMarginsF, page);
    const QPageLayout layout =
        layoutOnPaper(QPageSize(QPageSize::A4), QMarginsF(10, 20, 30, 40), turn);
    QCOMPARE(layout.pageSize().id(), QPageSize::A4);
    QCOMPARE(layout.orientation(), orientation);
    const QMarginsF got = layout.margins(QPageLayout::Millimeter);
    const auto near = [](qreal a, qreal b) { return qAbs(a - b) < 0.01; };
    QVERIFY2(near(got.left(), page.left()) && near(got.top(), page.top())
                 && near(got.right(), page.right()) && near(got.bottom(), page.bottom()),
             qPrintable(QStringLiteral("margins %1, %2, %3, %4")
                            .arg(got.left())
                            .arg(got.top())
                            .arg(got.right())
                            .arg(got.bottom())));
}

void TestPrint::dialogChoicesAreSent()
{
    // What a user sets in the print dialog for a printer that prints both sides: Legal paper,
    // three uncollated copies, both sides bound on the short edge, grey, four pages to a sheet.
    // Each is in the job's options. Qt keeps these only for a real printer queue: this runs
    // where a print service of the test's own has one (e2e_print_dialog_choices).
    const QPrinterInfo queue = QPrinterInfo::defaultPrinter();
    if (queue.isNull())
        QSKIP("needs a print service with a default printer that prints both sides");
    QPrinter printer(queue, QPrinter::HighResolution);
    QVERIFY(queue.supportedDuplexModes().contains(QPrinter::DuplexShortSide));
    printer.setPageSize(QPageSize(QPageSize::Legal));
    printer.setCopyCount(3);
    printer.setCollateCopies(false);
    printer.setDuplex(QPrinter::DuplexShortSide);
    printer.setColorMode(QPrinter::GrayScale);
    QCUPSSupport::setPagesPerSheetLayout(&printer, QCUPSSupport::FourPagesPerSheet,
                                         QCUPSSupport::LeftToRightTopToBottom);
    const JobOptions options = dialogChoices(printer);
    const auto value = [&](const char* name) {
        for (const auto& [option, v] : options)
            if (option == name)
                return QString::fromUtf8(v);
        return QStringLiteral("(not sent)");
    };
    QCOMPARE(value("media"), QStringLiteral("na_legal_8.5x14in"));
    QCOMPARE(value("copies"), QStringLiteral("3"));
    QCOMPARE(value("multiple-document-handling"),
             QStringLiteral("separate-documents-uncollated-copies"));
    QCOMPARE(value("sides"), QStringLiteral("two-sided-short-edge"));
    QCOMPARE(value("print-color-mode"), QStringLiteral("monochrome"));
    QCOMPARE(value("number-up"), QStringLiteral("4"));
}

void TestPrint::noUsableDefaultOpensDialog()
{
    // No print service (CUPS_SERVER leads nowhere): Print offers the print dialog instead of
    // a message, and its Cancel prints nothing and says nothing.
    OrvexWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* list = window.findChild<QComboBox*>(QStringLiteral("cbocpu"));
    auto* print = window.findChild<QPushButton*>(QStringLiteral("cmdprint"));
    list->setCurrentIndex(12);
    const QImage before = window.grab().toImage();

    // Ten quick presses: one dialog. While it is open the job is on its way, and a press
    // starts nothing.
    for (int i = 0; i < 10; ++i)
        print->click();
    QTRY_VERIFY_WITH_TIMEOUT(openDialog(window), 5000);
    auto* job = window.findChild<PrintJob*>();
    QVERIFY(job);
    QVERIFY(job->busy());
    QVERIFY(!job->press([] { return PaintPicture([](QPainter&) {}); }));
    for (int i = 0; i < 10; ++i)
        print->click();
    QCOMPARE(window.findChildren<QPrintDialog*>().size(), 1);
    QCOMPARE(visibleMessages(window), 0);

    // Cancelled: the job ends there and then, saying nothing.
    openDialog(window)->reject();
    QTRY_VERIFY(window.findChildren<QPrintDialog*>().isEmpty());
    QVERIFY(!job->busy());
    QCOMPARE(visibleMessages(window), 0);
    QCOMPARE(list->currentIndex(), 12);
    QTRY_COMPARE(window.grab().toImage(), before);

    // Done with: the next press offers the dialog again.
    print->click();
    QTRY_VERIFY_WITH_TIMEOUT(openDialog(window), 5000);
    openDialog(window)->reject();
    QTRY_VERIFY(window.findChildren<QPrintDialog*>().isEmpty());
}

void TestPrint::dialogSavesThePageAsPdf()
{
    // With no printer the dialog's one choice is a PDF file, which holds the page as a
    // printer would get it.
    OrvexWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QComboBox*>(QStringLiteral("cbocpu"))->setCurrentIndex(30);
    window.findChild<QPushButton*>(QStringLiteral("cmdprint"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(openDialog(window), 5000);
    QPrintDialog* dialog = openDialog(window);
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("board.pdf"));
    // The file name, typed where the dialog asks for it (its one field for text).
    QList<QLineEdit*> fields;
    for (QLineEdit* field : dialog->findChildren<QLineEdit*>())
        if (field->isVisibleTo(dialog) && field->isEnabled() && !field->isReadOnly())
            fields.append(field);
    QCOMPARE(fields.size(), 1);
    fields.front()->setText(chosen);
    const QPageLayout layout = dialog->printer()->pageLayout();
    dialog->accept();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(chosen).size() > 0, 5000);
    QTRY_VERIFY(window.findChildren<QPrintDialog*>().isEmpty());
    QCOMPARE(visibleMessages(window), 0);
    QCOMPARE(pdfInfo(chosen).pages, 1);

    // The same page as the one a printer on that paper is sent.
    const QString paper = dir.filePath(QStringLiteral("paper.pdf"));
    QVERIFY(writeFile(paper, pagePdf(
                                 layout, [&](QPainter& painter) { window.paintPicture(painter); },
                                 QStringLiteral("ORVEX"))));
    const QImage saved = rasterise(chosen, dir.filePath(QStringLiteral("saved")));
    const QImage printed = rasterise(paper, dir.filePath(QStringLiteral("printed")));
    QVERIFY(!saved.isNull());
    QCOMPARE(saved, printed);
    QVERIFY(drawnBox(saved).isValid());
}

namespace {

// Counts the turns of the event loop of the thread it is made on: a timer ticking every 20 ms
// ticks only while that thread is free to run its events.
struct EventLoopTicks {
    static constexpr int kEvery = 20; // milliseconds
    int count = 0;
    QTimer timer;
    EventLoopTicks()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { ++count; });
        timer.start(kEvery);
    }
};

} // namespace

void TestPrint::silentServiceIsToldInTime()
{
    // A service that takes the connection and stays silent: the job gives up after its
    // patience and says so, and the thread it was started from keeps running all along.
    SilentService service;
    QVERIFY(service.listening());
    QWidget host;
    PrintJob job(&host, std::chrono::milliseconds(300));
    QSignalSpy finished(&job, &PrintJob::finished);
    const EventLoopTicks ticks;

    QElapsedTimer clock;
    clock.start();
    const auto blank = [] { return PaintPicture([](QPainter&) {}); };
    QVERIFY(job.press(blank));
    QVERIFY(job.busy());
    QVERIFY(!job.press(blank)); // one at a time
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    const qint64 took = clock.elapsed();
    const auto outcome = finished.front().front().value<PrintOutcome>();
    QCOMPARE(outcome.kind, PrintOutcome::Kind::Failed);
    QVERIFY2(outcome.message.contains(QStringLiteral("does not answer"))
                 && outcome.message.contains(service.address()),
             qPrintable(outcome.message));
    QVERIFY(!job.busy());
    QVERIFY2(took < 3000, qPrintable(QString::number(took)));
    // The event loop ran throughout: about one tick per 20 ms.
    QVERIFY2(ticks.count >= took / EventLoopTicks::kEvery / 2,
             qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks.count).arg(took)));
}

void TestPrint::windowAnswersWhileServiceIsSilent()
{
    // The window with its own patience: while the service is silent the window follows a new
    // choice; once the service breaks the connection off, the user is told.
    auto service = std::make_unique<SilentService>();
    OrvexWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* list = window.findChild<QComboBox*>(QStringLiteral("cbocpu"));
    const EventLoopTicks ticks;
    QElapsedTimer clock;
    clock.start();
    window.findChild<QPushButton*>(QStringLiteral("cmdprint"))->click();
    QVERIFY2(clock.elapsed() < 1000,
             qPrintable(QString::number(clock.elapsed()))); // returns at once
    list->setCurrentIndex(30);
    // The event loop runs meanwhile, and the board shows the new choice's jumpers.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count >= 10, 2000);
    const QImage shown = window.grab().toImage();
    const QString row = settingRow(kEntrySetting[30]);
    for (int i = 0; i < int(kDriven.size()); ++i) {
        const QPointF at = centre(kDriven[std::size_t(i)]);
        QCOMPARE(shown.pixel(int(at.x()), int(at.y())) | 0xFF000000, pinColour(row, i));
    }
    QCOMPARE(visibleMessages(window), 0);

    service->close(); // the waiting connection is reset
    QTRY_COMPARE_WITH_TIMEOUT(visibleMessages(window), 1, 5000);
    auto* box = window.findChild<QMessageBox*>(QStringLiteral("printFailure"));
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("ORVEX - Print"));
    QVERIFY2(box->text().contains(QStringLiteral("does not answer")), qPrintable(box->text()));
    QVERIFY(box->text().contains(QStringLiteral("Nothing was printed.")));
    box->accept();
}

int main(int argc, char* argv[])
{
    // No print service, unless a test run gives one of its own.
    if (qEnvironmentVariableIsEmpty("ORVEX_TEST_PRINT_SERVICE"))
        qputenv("CUPS_SERVER", kNoService);
    QApplication app(argc, argv);
    qRegisterMetaType<PrintOutcome>();
    TestPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_print.moc"
