#pragma once

// The print service's client: finding a printer queue and its paper, and handing a document
// to it (CUPS), with the service's own answers.
//
// The calls to the print service wait for its answers: a service that accepts the connection
// and then stays silent holds them for `patience`, counted from the last sign of life. They are
// meant for a thread of their own (printjob.h), never for the window's, and another thread can
// stop them at any time (StopWaiting).

#include "pagegeometry.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <atomic>

#include <chrono>
#include <utility>
#include <vector>

namespace orvex {

/// Lets another thread stop the calls below while they wait for the print service: they then
/// return within a fraction of a second, as if the service had not answered. It must outlive
/// the calls it is given to.
class StopWaiting
{
public:
    /// From any thread: stop waiting, now and for every call given this from now on.
    void request();
    bool requested() const;
    /// libcups's own flag, which it polls while it connects.
    int* connectFlag() { return &m_flag; }

private:
    /// Read and written only atomically (std::atomic_ref) by this program.
    alignas(std::atomic_ref<int>::required_alignment) int m_flag = 0;
};

/// A printer queue of the print service, with the paper it prints on unless told otherwise.
struct PrinterQueue {
    QString name;
    QPageLayout layout; ///< the queue's paper and orientation, with its margins
    QString media;      ///< the print service's (PWG) name for that paper, for the job's "media"
};

/// A printer queue looked up at the print service.
struct FoundPrinter {
    enum class Result {
        Found,     ///< `queue` is the printer
        NoService, ///< no print service to talk to (none running, or none installed)
        NoDefault, ///< the service runs, but names no default printer, or one that is gone
        NoAnswer,  ///< the service took the connection but did not answer in time, or broke it
        Stopped,   ///< StopWaiting was requested
    };
    Result result = Result::NoService;
    PrinterQueue queue;
    QString detail;  ///< the print service's own words, where it gave any
    QString service; ///< the print service asked, by its address
};

/// Asks the print service for a printer queue and the paper it prints on by default: the
/// queue `name`, or with an empty name the default printer as the print service and the
/// user's own settings name it (PRINTER, lpoptions). The paper is the user's own choice for
/// that queue (lpoptions media or PageSize, in any name CUPS takes: PWG, PPD, legacy, Custom),
/// else the printer's own default, else the paper of the user's country. Blocks while the
/// service answers: a few times `patience` at most.
FoundPrinter findPrinter(const QString& name, std::chrono::milliseconds patience,
                         StopWaiting* stop);

/// The print service's (PWG) name for paper of this size, as the job's "media" asks for it.
QString mediaName(const QPageSize& paper);

/// A job's options as IPP attributes or CUPS options: name and value, e.g. {"sides",
/// "two-sided-long-edge"}.
using JobOptions = std::vector<std::pair<QByteArray, QByteArray>>;

/// What became of a document handed to a printer queue.
struct Handover {
    enum class Result {
        Queued,       ///< the print service has the job
        Paused,       ///< the print service has the job, but the printer is paused: it waits
        NotAccepting, ///< the printer does not accept jobs; nothing was queued
        Gone,         ///< the print service no longer has that queue; nothing was queued
        Refused,      ///< the print service refused the job for another reason; nothing queued
        NoAnswer,     ///< the service could not be reached, or stopped answering or reading:
                      ///< the page did not reach the printer (a half-sent job is cancelled)
        Stopped,      ///< StopWaiting was requested; a half-sent job is left to the service
    };
    Result result = Result::NoAnswer;
    QString reason;  ///< the print service's own words: why it refused, or what it says of
                     ///< the printer (its state message)
    QString service; ///< the print service asked, by its address
};

/// Hands the PDF document `pdf` to the printer queue `queue` as one job titled `title`, with
/// `options` (the queue's defaults for the rest). Blocks while the service answers. A job that
/// fails half-way is cancelled, so that nothing half-sent prints.
Handover handOver(const QString& queue, const QByteArray& pdf, const QString& title,
                  const JobOptions& options, std::chrono::milliseconds patience, StopWaiting* stop);

} // namespace orvex
