#pragma once

// One Print, from the press to the print service's answer, without ever holding up the window:
// every call to the print service runs beside it (QtConcurrent), and its answer comes back to
// the window's thread. One job at a time: a press while one is on its way does
// nothing, and so does a burst of presses after one that sent a page, each within the
// double-click interval of the one before (a page sent is not announced, and a double click
// should not print twice). Ten quick presses give one page and at most one message.

#include "printservice.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <chrono>

class QPrinter;
class QWidget;

namespace orvex {

/// What became of a Print, told in words for the user.
struct PrintOutcome {
    enum class Kind {
        Printed,   ///< the page is with the print service (or in the chosen file)
        Cancelled, ///< the user cancelled the print dialog
        Waiting,   ///< the page waits in the queue of a paused printer
        Failed,    ///< nothing was printed
    };
    Kind kind = Kind::Printed;
    QString message; ///< what the user is told, as plain text; empty where nothing needs saying
    /// Words from outside the program (a printer's name, the print service's reason) that the
    /// message had to shorten to fit the screen, in full; empty where none was shortened.
    QString details;
};

/// Every choice made in the print dialog into `printer`, as the job's options: the paper, the
/// copies and their collation, one or two sides, colour, and the CUPS options Qt's dialog keeps
/// of its own (pages per sheet and their order, page set, banner pages, priority, hold).
JobOptions dialogChoices(QPrinter& printer);

/// Prints the window's picture on the default printer, on that printer's own paper; with no
/// usable default printer, or when asked to, on the printer or PDF file the user picks in the
/// print dialog, with every choice made there.
class PrintJob : public QObject
{
    Q_OBJECT

public:
    /// How long a print service may take to answer one request before it counts as silent.
    static constexpr std::chrono::milliseconds kPatience{10000};

    /// `window` is the parent of the print dialog.
    explicit PrintJob(QWidget* window, std::chrono::milliseconds patience = kPatience);
    /// Stops a call to the print service in progress and waits for it (a fraction of a second).
    ~PrintJob() override;

    /// A press of Print: starts printing the picture that `capture` takes then, unless a job
    /// is on its way or the press is part of a burst after one that sent a page. Returns
    /// whether it started a job.
    bool press(const std::function<PaintPicture()>& capture);
    /// The same through the print dialog, whatever the default printer.
    bool pressWithDialog(const std::function<PaintPicture()>& capture);
    /// A job is on its way: the printer is being looked up, chosen or handed the page.
    bool busy() const { return m_stage != Stage::Idle; }

signals:
    /// Every job ends with one outcome, in the window's thread.
    void finished(const orvex::PrintOutcome& outcome);

private:
    enum class Stage { Idle, FindingPrinter, Choosing, HandingOver };

    template <typename Work, typename Then> void runAside(Work work, Then then);
    bool start(const std::function<PaintPicture()>& capture);
    void printerFound(const FoundPrinter& found);
    void chooseInDialog();
    void handOverTo(const QString& queue, const QPageLayout& layout, const JobOptions& options);
    void saveAsPdf(const QString& fileName, const QPageLayout& layout);
    void finish(const PrintOutcome& outcome);

    QWidget* m_window;
    std::chrono::milliseconds m_patience;
    Stage m_stage = Stage::Idle;
    std::chrono::steady_clock::time_point m_lastPress; ///< whether it started a job or not
    bool m_lastSent = false;                           ///< the last job sent its page
    PaintPicture m_picture; ///< the window's picture as it was when Print was pressed
    QFuture<void> m_aside;  ///< the call to the print service (or the file) in progress
    StopWaiting m_stop;     ///< asked for when the program ends
};

} // namespace orvex
