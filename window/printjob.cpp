#include "printjob.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStyleHints>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace orvex {

namespace {

// The job's title, which the print queue and the PDF document carry.
QString jobTitle()
{
    return QStringLiteral("ORVEX");
}

PrintOutcome failed(const QString& why)
{
    return {PrintOutcome::Kind::Failed,
            why + QLatin1Char('\n') + PrintJob::tr("Nothing was printed.")};
}

// What the print service says of the printer, where it says anything.
QString printerSays(const QString& words)
{
    return words.isEmpty()
               ? QString()
               : QLatin1Char(' ') + PrintJob::tr("The print service says: \"%1\".").arg(words);
}

PrintOutcome outcomeOf(const QString& printer, const Handover& handover)
{
    using Result = Handover::Result;
    switch (handover.result) {
    case Result::Queued:
        return {};
    case Result::Paused:
        return {PrintOutcome::Kind::Waiting,
                PrintJob::tr("The printer \"%1\" is paused. The page waits in its queue and prints "
                             "once the printer is resumed.")
                        .arg(printer)
                    + printerSays(handover.reason)};
    case Result::NotAccepting:
        return failed(PrintJob::tr("The printer \"%1\" is not accepting jobs.").arg(printer)
                      + printerSays(handover.reason));
    case Result::Refused:
        return failed(
            PrintJob::tr("The printer \"%1\" refused the page: %2").arg(printer, handover.reason));
    case Result::NoAnswer:
        break;
    }
    return failed(PrintJob::tr("The page did not reach the printer \"%1\": the print service at %2 "
                               "cannot be reached or does not answer.")
                      .arg(printer, handover.service));
}

} // namespace

PrintJob::PrintJob(QWidget* window, std::chrono::milliseconds patience)
    : QObject(window)
    , m_window(window)
    , m_patience(patience)
{
    // Exit, Esc and the close box end the program at once, even while a print service holds
    // a request of ours. That call cannot be interrupted, and its thread must not outlive what
    // it uses, which the normal end of the program would take down around it. So a program
    // ending with a request out ends there and then (_Exit ends every thread of the process,
    // and runs no clean-up that could wait). Nothing is kept between runs, so nothing is lost;
    // the print service drops a job whose connection breaks off.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        if (m_aside.joinable()) {
            std::fflush(nullptr);
            std::_Exit(EXIT_SUCCESS);
        }
    });
}

PrintJob::~PrintJob()
{
    if (m_aside.joinable())
        m_aside.join();
}

// Runs `work` on a thread of its own; `then` gets its answer on this object's thread.
template <typename Work, typename Then> void PrintJob::runAside(Work work, Then then)
{
    m_aside = std::thread([this, work = std::move(work), then = std::move(then)]() mutable {
        auto answer = work();
        QMetaObject::invokeMethod(
            this,
            [this, answer = std::move(answer), then = std::move(then)]() mutable {
                m_aside.join(); // its work is done: it is returning
                then(answer);
            },
            Qt::QueuedConnection);
    });
}

bool PrintJob::press(const std::function<PaintPicture()>& capture)
{
    const auto now = std::chrono::steady_clock::now();
    const auto sincePrevious = now - m_lastPress;
    m_lastPress = now;
    const std::chrono::milliseconds doubleClick(
        QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (busy() || (m_lastSent && sincePrevious < doubleClick))
        return false;
    m_picture = capture();
    m_stage = Stage::FindingPrinter;
    runAside([patience = m_patience] { return findDefaultPrinter(patience); },
             [this](const DefaultPrinter& found) { printerFound(found); });
    return true;
}

void PrintJob::printerFound(const DefaultPrinter& found)
{
    using Result = DefaultPrinter::Result;
    switch (found.result) {
    case Result::Found:
        handOverTo(found.queue.name, found.queue.layout, found.queue.media, 1);
        return;
    case Result::NoService:
    case Result::NoDefault:
        chooseInDialog();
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
    printer->setDocName(jobTitle());
    auto* dialog = new QPrintDialog(printer.get(), m_window);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // One page: no page range to choose.
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    connect(dialog, &QDialog::finished, this, [this, printer](int result) {
        if (result != QDialog::Accepted) {
            finish({PrintOutcome::Kind::Cancelled, {}});
            return;
        }
        const QPageLayout layout = printer->pageLayout();
        if (printer->outputFormat() == QPrinter::PdfFormat)
            saveAsPdf(printer->outputFileName(), layout);
        else
            handOverTo(printer->printerName(), layout, layout.pageSize().key(),
                       printer->copyCount());
    });
    dialog->open();
}

void PrintJob::handOverTo(const QString& queue, const QPageLayout& layout, const QString& media,
                          int copies)
{
    // Drawn here, on the window's thread, which the picture's fonts belong to.
    const QByteArray pdf = pagePdf(layout, m_picture, jobTitle());
    if (pdf.isEmpty()) {
        finish(failed(tr("The page for the printer \"%1\" could not be made.").arg(queue)));
        return;
    }
    m_stage = Stage::HandingOver;
    runAside([=, patience = m_patience,
              title = jobTitle()] { return handOver(queue, pdf, title, media, copies, patience); },
             [this, queue](const Handover& handover) { finish(outcomeOf(queue, handover)); });
}

void PrintJob::saveAsPdf(const QString& fileName, const QPageLayout& layout)
{
    const QByteArray pdf = pagePdf(layout, m_picture, jobTitle());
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
            if (error.isEmpty())
                finish({});
            else
                finish(failed(tr("The file \"%1\" could not be written: %2")
                                  .arg(QDir::toNativeSeparators(fileName), error)));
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
