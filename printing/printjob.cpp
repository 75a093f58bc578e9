#include "printjob.h"

#include "programtitle.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScreen>
#include <QStyleHints>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <QtPrintSupport/private/qcups_p.h>

#include <memory>

namespace orvex {

namespace {

// Words from outside the program (a printer's name, the print service's reason, a file name)
// fitted into a message: shown as given, but a run of characters with no space to wrap at that
// is wider than a message may be (half the screen, as message boxes keep to) is cut short in
// its middle. `shortened` is set when one was.
QString fitted(const QString& words, bool* shortened)
{
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int limit = std::min(screen ? screen->availableGeometry().width() / 2 : 640, 500);
    QStringList runs = words.split(QLatin1Char(' '));
    for (QString& run : runs) {
        if (metrics.horizontalAdvance(run) <= limit)
            continue;
        run = metrics.elidedText(run, Qt::ElideMiddle, limit);
        *shortened = true;
    }
    return runs.join(QLatin1Char(' '));
}

// A message about a printer, with the print service's words in it: both fitted.
struct Message {
    QString printer;
    QString reason;
    QString details;
};

Message fittedWords(const QString& printer, const QString& reason)
{
    bool shortened = false;
    Message m{fitted(printer, &shortened), fitted(reason, &shortened), {}};
    if (shortened) {
        m.details = PrintJob::tr("Printer: %1").arg(printer);
        if (!reason.isEmpty())
            m.details += QLatin1Char('\n') + PrintJob::tr("The print service says: %1").arg(reason);
    }
    return m;
}

PrintOutcome failed(const QString& why, const QString& details = {})
{
    return {PrintOutcome::Kind::Failed,
            why + QLatin1Char('\n') + PrintJob::tr("Nothing was printed."), details};
}

// What the print service says of the printer, where it says anything.
QString printerSays(const QString& words)
{
    return words.isEmpty()
               ? QString()
               : QLatin1Char(' ') + PrintJob::tr("The print service says: \"%1\".").arg(words);
}

PrintOutcome outcomeOf(const QString& queue, const Handover& handover)
{
    using Result = Handover::Result;
    const Message m = fittedWords(queue, handover.reason);
    switch (handover.result) {
    case Result::Queued:
        return {};
    case Result::Stopped:
        return {PrintOutcome::Kind::Cancelled, {}, {}};
    case Result::Paused:
        return {PrintOutcome::Kind::Waiting,
                PrintJob::tr("The printer \"%1\" is paused. The page waits in its queue and prints "
                             "once the printer is resumed.")
                        .arg(m.printer)
                    + printerSays(m.reason),
                m.details};
    case Result::NotAccepting:
        return failed(PrintJob::tr("The printer \"%1\" is not accepting jobs.").arg(m.printer)
                          + printerSays(m.reason),
                      m.details);
    case Result::Gone:
        return failed(PrintJob::tr("The printer \"%1\" is no longer there: the print service at %2 "
                                   "does not have it any more.")
                          .arg(m.printer, handover.service),
                      m.details);
    case Result::Refused:
        return failed(
            PrintJob::tr("The printer \"%1\" refused the page: %2").arg(m.printer, m.reason),
            m.details);
    case Result::NoAnswer:
        break;
    }
    return failed(PrintJob::tr("The page did not reach the printer \"%1\": the print service at %2 "
                               "cannot be reached or does not answer.")
                      .arg(m.printer, handover.service),
                  m.details);
}

} // namespace

JobOptions dialogChoices(QPrinter& printer)
{
    JobOptions options;
    const QString media = mediaName(printer.pageLayout().pageSize());
    if (!media.isEmpty())
        options.emplace_back("media", media.toUtf8());
    options.emplace_back("copies", QByteArray::number(std::max(1, printer.copyCount())));
    options.emplace_back("multiple-document-handling",
                         printer.collateCopies() ? "separate-documents-collated-copies"
                                                 : "separate-documents-uncollated-copies");
    const bool turned = printer.pageLayout().orientation() == QPageLayout::Landscape;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        options.emplace_back("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto: // bound along the page's long edge, as people read it
        options.emplace_back("sides", turned ? "two-sided-short-edge" : "two-sided-long-edge");
        break;
    case QPrinter::DuplexLongSide:
        options.emplace_back("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        options.emplace_back("sides", "two-sided-short-edge");
        break;
    }
    options.emplace_back("print-color-mode",
                         printer.colorMode() == QPrinter::Color ? "color" : "monochrome");
    // Names and values, in turn.
    const QStringList cups = printer.printEngine()->property(PPK_CupsOptions).toStringList();
    for (qsizetype i = 0; i + 1 < cups.size(); i += 2)
        options.emplace_back(cups[i].toUtf8(), cups[i + 1].toUtf8());
    return options;
}

PrintJob::PrintJob(QWidget* window, std::chrono::milliseconds patience)
    : QObject(window)
    , m_window(window)
    , m_patience(patience)
{
    // Exit, Esc and the close box end the program at once, even while a print service holds
    // a request of ours: the request stops waiting (within a tenth of a second) and the
    // program ends the normal way. A job cut off half-way is dropped by the print service.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_stop.request(); });
}

PrintJob::~PrintJob()
{
    m_stop.request();
    m_aside.waitForFinished();
}

// Runs `work` beside the window; `then` gets its answer on this object's thread, unless the
// object is gone by then.
template <typename Work, typename Then> void PrintJob::runAside(Work work, Then then)
{
    auto future = QtConcurrent::run(std::move(work));
    m_aside = future;
    future.then(this, std::move(then));
}

bool PrintJob::start(const std::function<PaintPicture()>& capture)
{
    const auto now = std::chrono::steady_clock::now();
    const auto sincePrevious = now - m_lastPress;
    m_lastPress = now;
    const std::chrono::milliseconds doubleClick(
        QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (busy() || (m_lastSent && sincePrevious < doubleClick))
        return false;
    m_picture = capture();
    return true;
}

bool PrintJob::press(const std::function<PaintPicture()>& capture)
{
    if (!start(capture))
        return false;
    m_stage = Stage::FindingPrinter;
    runAside([patience = m_patience, stop = &m_stop] { return findPrinter({}, patience, stop); },
             [this](const FoundPrinter& found) { printerFound(found); });
    return true;
}

bool PrintJob::pressWithDialog(const std::function<PaintPicture()>& capture)
{
    if (!start(capture))
        return false;
    chooseInDialog();
    return true;
}

void PrintJob::printerFound(const FoundPrinter& found)
{
    using Result = FoundPrinter::Result;
    switch (found.result) {
    case Result::Found:
        handOverTo(found.queue.name, found.queue.layout,
                   found.queue.media.isEmpty() ? JobOptions{}
                                               : JobOptions{{"media", found.queue.media.toUtf8()}});
        return;
    case Result::NoService:
    case Result::NoDefault:
        chooseInDialog();
        return;
    case Result::Stopped:
        finish({PrintOutcome::Kind::Cancelled, {}, {}});
        return;
    case Result::NoAnswer:
        break;
    }
    finish(failed(tr("The print service at %1 does not answer.").arg(found.service)));
}

void PrintJob::chooseInDialog()
{
    m_stage = Stage::Choosing;
    // The dialog writes the user's choices into the printer, which must outlive it.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(programTitle());
    auto* dialog = new QPrintDialog(printer.get(), m_window);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // One page: no page range to choose.
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    connect(dialog, &QDialog::finished, this, [this, printer](int result) {
        if (result != QDialog::Accepted) {
            finish({PrintOutcome::Kind::Cancelled, {}, {}});
            return;
        }
        const QPageLayout layout = printer->pageLayout();
        if (printer->outputFormat() == QPrinter::PdfFormat) {
            saveAsPdf(printer->outputFileName(), layout);
            return;
        }
        const QString queue = printer->printerName();
        const JobOptions options = dialogChoices(*printer);
        // The dialog offers the queue's paper as libcups finds its PPD: for a print service on
        // a local socket, the machine's own file of that name, whichever service answers there.
        // A paper the user picked is sent as picked; the one the dialog began with is taken
        // from the print service the page goes to.
        if (!QPrinterInfo(*printer).defaultPageSize().isEquivalentTo(layout.pageSize())) {
            handOverTo(queue, layout, options);
            return;
        }
        m_stage = Stage::FindingPrinter;
        runAside([queue, patience = m_patience,
                  stop = &m_stop] { return findPrinter(queue, patience, stop); },
                 [this, queue, layout, options](const FoundPrinter& found) {
                     if (found.result != FoundPrinter::Result::Found) {
                         handOverTo(queue, layout, options);
                         return;
                     }
                     QPageLayout paper = found.queue.layout;
                     paper.setOrientation(layout.orientation());
                     JobOptions withPaper = options;
                     std::erase_if(withPaper, [](const auto& o) { return o.first == "media"; });
                     if (!found.queue.media.isEmpty())
                         withPaper.emplace_back("media", found.queue.media.toUtf8());
                     handOverTo(queue, paper, withPaper);
                 });
    });
    dialog->open();
}

void PrintJob::handOverTo(const QString& queue, const QPageLayout& layout,
                          const JobOptions& options)
{
    // Drawn here, on the window's thread, which the picture's fonts belong to.
    const QByteArray pdf = pagePdf(layout, m_picture, programTitle());
    if (pdf.isEmpty()) {
        const Message m = fittedWords(queue, {});
        finish(failed(tr("The page for the printer \"%1\" could not be made.").arg(m.printer),
                      m.details));
        return;
    }
    m_stage = Stage::HandingOver;
    runAside(
        [=, patience = m_patience, stop = &m_stop, title = programTitle()] {
            return handOver(queue, pdf, title, options, patience, stop);
        },
        [this, queue](const Handover& handover) { finish(outcomeOf(queue, handover)); });
}

void PrintJob::saveAsPdf(const QString& fileName, const QPageLayout& layout)
{
    const QByteArray pdf = pagePdf(layout, m_picture, programTitle());
    if (pdf.isEmpty()) {
        finish(failed(tr("The page could not be made.")));
        return;
    }
    m_stage = Stage::HandingOver;
    runAside(
        [fileName, pdf] {
            QSaveFile file(fileName);
            if (file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit())
                return QString();
            return file.errorString();
        },
        [this, fileName](const QString& error) {
            if (error.isEmpty()) {
                finish({});
                return;
            }
            bool shortened = false;
            const QString name = fitted(QDir::toNativeSeparators(fileName), &shortened);
            finish(failed(tr("The file \"%1\" could not be written: %2").arg(name, error),
                          shortened ? QDir::toNativeSeparators(fileName) : QString()));
        });
}

void PrintJob::finish(const PrintOutcome& outcome)
{
    m_stage = Stage::Idle;
    m_lastSent = outcome.kind == PrintOutcome::Kind::Printed;
    m_picture = nullptr;
    emit finished(outcome);
}

} // namespace orvex
