#pragma once

// Printing the window's picture: where it lies on a page, the page as a PDF document, and
// handing that document to the print service (CUPS) with the service's own answers.
//
// The calls to the print service wait for its answers: a service that accepts the connection
// and then stays silent holds them for `patience` at each step. They are meant for a thread of
// their own (printjob.h), never for the window's.

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QTransform>

#include <chrono>
#include <functional>

class QPainter;

namespace orvex {

/// Paints the picture into a painter whose unit is one design pixel.
using PaintPicture = std::function<void(QPainter&)>;

/// From design pixels to the device pixels (at `resolution` dots per inch) of the printable
/// area of `layout`, measured from that area's top-left corner: the picture (kAreaWidth x
/// kAreaHeight design pixels) at its own size, 96 design pixels to the inch, scaled down only
/// where the area is too narrow or too short for it; centred across the area, at its top.
QTransform pictureOnPage(const QPageLayout& layout, int resolution);

/// The picture on one page of `layout`, as a PDF document titled `title`, drawn at 1200 dots
/// per inch; empty if it could not be made.
QByteArray pagePdf(const QPageLayout& layout, const PaintPicture& paint, const QString& title);

/// A printer queue of the print service, with the paper it is loaded with by default.
struct PrinterQueue {
    QString name;
    QPageLayout layout; ///< the queue's default paper and orientation, with its margins
    QString media;      ///< the print service's name for that paper (for the job's "media")
};

/// The default printer as the print service and the user's own settings (PRINTER, lpoptions)
/// name it.
struct DefaultPrinter {
    enum class Result {
        Found,     ///< `queue` is the default printer
        NoService, ///< no print service to talk to (none running, or none installed)
        NoDefault, ///< the service runs, but names no default printer, or one that is gone
        NoAnswer,  ///< the service took the connection but did not answer in time, or broke it
    };
    Result result = Result::NoService;
    PrinterQueue queue;
    QString detail;  ///< the print service's own words, where it gave any
    QString service; ///< the print service asked, by its address
};

/// Asks the print service for the default printer and its paper. Blocks while the service
/// answers: a few times `patience` at most.
DefaultPrinter findDefaultPrinter(std::chrono::milliseconds patience);

/// What became of a document handed to a printer queue.
struct Handover {
    enum class Result {
        Queued,       ///< the print service has the job
        Paused,       ///< the print service has the job, but the printer is paused: it waits
        NotAccepting, ///< the printer does not accept jobs; nothing was queued
        Refused,      ///< the print service refused the job for another reason; nothing queued
        NoAnswer,     ///< the print service could not be reached or did not answer
    };
    Result result = Result::NoAnswer;
    QString reason;  ///< the print service's own words: why it refused, or what it says of
                     ///< the printer (its state message)
    QString service; ///< the print service asked, by its address
};

/// Hands the PDF document `pdf` to the printer queue `queue` as one job titled `title`, on
/// the paper `media` (the queue's default if empty), `copies` times. Blocks while the service
/// answers. A job that fails half-way is cancelled, so that nothing half-sent prints.
Handover handOver(const QString& queue, const QByteArray& pdf, const QString& title,
                  const QString& media, int copies, std::chrono::milliseconds patience);

} // namespace orvex
