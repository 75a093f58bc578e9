#include "printing.h"

#include "units.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <cups/cups.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace orvex {

namespace {

constexpr int kPrintResolution = 1200; // dots per inch of the page as drawn; PDF stays vector

QString cupsWords()
{
    return QString::fromUtf8(cupsLastErrorString());
}

bool succeeded(ipp_status_t status)
{
    // 0x0000 to 0x00FF: done, perhaps with an attribute ignored or substituted.
    return status < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

// A connection to the print service the user's settings name. A request that waits longer
// than `patience` for an answer is given up rather than left to libcups's own minute.
class Service
{
public:
    explicit Service(std::chrono::milliseconds patience)
    {
        // Never a password prompt on the program's terminal: a queue that asks for one
        // refuses the job, and the user is told why.
        cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*,
                              void*) -> const char* { return nullptr; },
                           nullptr);
        m_address = QString::fromUtf8(cupsServer());
        if (!m_address.startsWith(QLatin1Char('/'))) // else a local socket
            m_address += QLatin1Char(':') + QString::number(ippPort());
        const auto started = std::chrono::steady_clock::now();
        m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              int(patience.count()), nullptr);
        if (!m_http) {
            // Refused at once: nothing listens there. Still unanswered when patience ran out:
            // something is there, and silent.
            m_silent = std::chrono::steady_clock::now() - started >= patience;
            m_error = cupsWords();
            return;
        }
        httpSetTimeout(m_http, std::chrono::duration<double>(patience).count(), &Service::giveUp,
                       this);
    }
    ~Service()
    {
        if (m_http)
            httpClose(m_http);
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    http_t* http() const { return m_http; }
    /// The service did not answer in time, or broke the connection off.
    bool failed() const { return m_silent || (m_http && httpError(m_http) != 0); }
    /// Why there is no connection.
    QString error() const { return m_error; }
    /// The service the user's settings lead to (CUPS_SERVER, client.conf), by its address.
    QString address() const { return m_address; }

private:
    static int giveUp(http_t*, void* self)
    {
        static_cast<Service*>(self)->m_silent = true;
        return 0; // stop waiting
    }

    http_t* m_http = nullptr;
    bool m_silent = false;
    QString m_error;
    QString m_address;
};

struct FreeDest {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct FreeDestInfo {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Dest = std::unique_ptr<cups_dest_t, FreeDest>;
using DestInfo = std::unique_ptr<cups_dinfo_t, FreeDestInfo>;

// The paper a queue is loaded with by default, as it lies for the page: its size, the margins
// the printer cannot print on, and the orientation jobs get unless they ask for another.
QPageLayout defaultLayout(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, QString* media)
{
    QPageSize paper;
    QMarginsF margins; // millimetres, on the paper held upright
    cups_size_t size{};
    if (info && cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
        // In hundredths of a millimetre; a standard size is recognised as such (Letter, A4).
        paper = QPageSize(QSizeF(size.width, size.length) / 100.0, QPageSize::Millimeter);
        margins = QMarginsF(size.left, size.top, size.right, size.bottom) / 100.0;
        *media = QString::fromUtf8(size.media);
    } else {
        // A queue that names no paper: the paper of the user's country.
        paper =
            QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                 : QPageSize::A4);
    }
    ipp_attribute_t* orientation =
        info ? cupsFindDestDefault(http, dest, info, "orientation-requested") : nullptr;
    const int requested = orientation ? ippGetInteger(orientation, 0) : IPP_ORIENT_PORTRAIT;
    if (requested == IPP_ORIENT_LANDSCAPE || requested == IPP_ORIENT_REVERSE_LANDSCAPE) {
        // The page turned a quarter anticlockwise on the paper: its top lies along the
        // paper's left edge, its left along the paper's bottom.
        return QPageLayout(
            paper, QPageLayout::Landscape,
            QMarginsF(margins.bottom(), margins.left(), margins.top(), margins.right()),
            QPageLayout::Millimeter);
    }
    return QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

struct PrinterState {
    bool paused = false;
    QString message; ///< what the printer's administrator or driver says of it, if anything
};

struct FreeIpp {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};

PrinterState printerState(const Service& service, const QByteArray& queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-state", "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    const std::unique_ptr<ipp_t, FreeIpp> answer(cupsDoRequest(service.http(), request, "/"));
    if (!answer)
        return {};
    ipp_attribute_t* state = ippFindAttribute(answer.get(), "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t* message =
        ippFindAttribute(answer.get(), "printer-state-message", IPP_TAG_TEXT);
    return {state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED,
            message ? QString::fromUtf8(ippGetString(message, 0, nullptr)) : QString()};
}

// What the last request's failure means for a job, in the print service's own words.
Handover refusal(const Service& service, const QByteArray& queue)
{
    using Result = Handover::Result;
    const ipp_status_t status = cupsLastError();
    const QString words = cupsWords();
    if (service.failed() || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return {Result::NoAnswer, words, service.address()};
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return {Result::NotAccepting, printerState(service, queue).message, service.address()};
    return {Result::Refused, words, service.address()};
}

} // namespace

QTransform pictureOnPage(const QPageLayout& layout, int resolution)
{
    const QRectF area = layout.paintRectPixels(resolution);
    const double natural = resolution / 96.0;
    const double scale =
        std::min({natural, area.width() / kAreaWidth, area.height() / kAreaHeight});
    QTransform transform;
    transform.translate((area.width() - kAreaWidth * scale) / 2, 0);
    transform.scale(scale, scale);
    return transform;
}

QByteArray pagePdf(const QPageLayout& layout, const PaintPicture& paint, const QString& title)
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&document);
        pdf.setResolution(kPrintResolution);
        pdf.setTitle(title);
        pdf.setCreator(title);
        if (!pdf.setPageLayout(layout))
            return {};
        QPainter painter;
        if (!painter.begin(&pdf))
            return {};
        painter.setTransform(pictureOnPage(layout, pdf.resolution()));
        paint(painter);
        if (!painter.end())
            return {};
    }
    return document.data();
}

DefaultPrinter findDefaultPrinter(std::chrono::milliseconds patience)
{
    using Result = DefaultPrinter::Result;
    const Service service(patience);
    if (!service.http())
        return {service.failed() ? Result::NoAnswer : Result::NoService,
                {},
                service.error(),
                service.address()};
    // The user's own choice first (PRINTER, LPDEST, lpoptions), else the service's default.
    const Dest dest(cupsGetNamedDest(service.http(), nullptr, nullptr));
    if (!dest)
        return {service.failed() ? Result::NoAnswer : Result::NoDefault,
                {},
                cupsWords(),
                service.address()};
    const DestInfo info(cupsCopyDestInfo(service.http(), dest.get()));
    PrinterQueue queue;
    queue.name = QString::fromUtf8(dest->name);
    queue.layout = defaultLayout(service.http(), dest.get(), info.get(), &queue.media);
    if (service.failed())
        return {Result::NoAnswer, {}, cupsWords(), service.address()};
    return {Result::Found, queue, {}, service.address()};
}

Handover handOver(const QString& queue, const QByteArray& pdf, const QString& title,
                  const QString& media, int copies, std::chrono::milliseconds patience)
{
    using Result = Handover::Result;
    const Service service(patience);
    if (!service.http())
        return {Result::NoAnswer, service.error(), service.address()};
    http_t* http = service.http();
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();

    cups_option_t* options = nullptr;
    int optionCount = 0;
    if (!media.isEmpty())
        optionCount = cupsAddOption("media", media.toUtf8().constData(), optionCount, &options);
    if (copies > 1)
        optionCount =
            cupsAddOption("copies", QByteArray::number(copies).constData(), optionCount, &options);
    const int job =
        cupsCreateJob(http, name.constData(), jobTitle.constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job == 0)
        return refusal(service, name);

    const bool sent =
        cupsStartDocument(http, name.constData(), job, jobTitle.constData(), CUPS_FORMAT_PDF, 1)
            == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE
        && succeeded(cupsFinishDocument(http, name.constData()));
    if (!sent) {
        Handover failure = refusal(service, name);
        if (!service.failed())
            cupsCancelJob2(http, name.constData(), job, 0);
        return failure;
    }
    // The job is in the queue; a paused printer keeps it there until it is resumed.
    const PrinterState state = printerState(service, name);
    if (state.paused)
        return {Result::Paused, state.message, service.address()};
    return {Result::Queued, {}, service.address()};
}

} // namespace orvex
