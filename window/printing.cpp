#include "printing.h"

#include "units.h"

#include <QBuffer>
#include <QLibrary>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <cups/cups.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>

namespace orvex {

namespace {

// libcups, loaded at the first Print rather than linked: it brings some eighteen libraries of
// its own (TLS, Kerberos, service discovery), and linking it cost every start of the program
// about 10 M instructions (5 ms) for a command most runs never use. Each call keeps the type
// <cups/cups.h> gives it.
struct CupsCalls {
    decltype(&::cupsAddOption) cupsAddOption = nullptr;
    decltype(&::cupsCancelJob2) cupsCancelJob2 = nullptr;
    decltype(&::cupsCopyDestInfo) cupsCopyDestInfo = nullptr;
    decltype(&::cupsCreateJob) cupsCreateJob = nullptr;
    decltype(&::cupsDoRequest) cupsDoRequest = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
    decltype(&::cupsFindDestDefault) cupsFindDestDefault = nullptr;
    decltype(&::cupsFinishDocument) cupsFinishDocument = nullptr;
    decltype(&::cupsFreeDestInfo) cupsFreeDestInfo = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsFreeOptions) cupsFreeOptions = nullptr;
    decltype(&::cupsGetDestMediaDefault) cupsGetDestMediaDefault = nullptr;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::cupsSetPasswordCB2) cupsSetPasswordCB2 = nullptr;
    decltype(&::cupsStartDocument) cupsStartDocument = nullptr;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData = nullptr;
    decltype(&::httpAssembleURIf) httpAssembleURIf = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpError) httpError = nullptr;
    decltype(&::httpSetTimeout) httpSetTimeout = nullptr;
    decltype(&::ippAddString) ippAddString = nullptr;
    decltype(&::ippAddStrings) ippAddStrings = nullptr;
    decltype(&::ippDelete) ippDelete = nullptr;
    decltype(&::ippFindAttribute) ippFindAttribute = nullptr;
    decltype(&::ippGetInteger) ippGetInteger = nullptr;
    decltype(&::ippGetString) ippGetString = nullptr;
    decltype(&::ippNewRequest) ippNewRequest = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
};

// The calls, once the library is loaded; null, with `why` set, where it cannot be (not
// installed, or lacking a call).
const CupsCalls* loadCups(QString* why)
{
    static QString error;
    static const std::optional<CupsCalls> calls = []() -> std::optional<CupsCalls> {
        QLibrary library(QStringLiteral("cups"), 2); // libcups.so.2, as the package depends on
        CupsCalls c;
        bool all = true;
        const auto bind = [&](auto& call, const char* name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(library.resolve(name));
            all = all && call;
        };
#define ORVEX_BIND(name) bind(c.name, #name)
        ORVEX_BIND(cupsAddOption);
        ORVEX_BIND(cupsCancelJob2);
        ORVEX_BIND(cupsCopyDestInfo);
        ORVEX_BIND(cupsCreateJob);
        ORVEX_BIND(cupsDoRequest);
        ORVEX_BIND(cupsEncryption);
        ORVEX_BIND(cupsFindDestDefault);
        ORVEX_BIND(cupsFinishDocument);
        ORVEX_BIND(cupsFreeDestInfo);
        ORVEX_BIND(cupsFreeDests);
        ORVEX_BIND(cupsFreeOptions);
        ORVEX_BIND(cupsGetDestMediaDefault);
        ORVEX_BIND(cupsGetNamedDest);
        ORVEX_BIND(cupsLastError);
        ORVEX_BIND(cupsLastErrorString);
        ORVEX_BIND(cupsServer);
        ORVEX_BIND(cupsSetPasswordCB2);
        ORVEX_BIND(cupsStartDocument);
        ORVEX_BIND(cupsWriteRequestData);
        ORVEX_BIND(httpAssembleURIf);
        ORVEX_BIND(httpClose);
        ORVEX_BIND(httpConnect2);
        ORVEX_BIND(httpError);
        ORVEX_BIND(httpSetTimeout);
        ORVEX_BIND(ippAddString);
        ORVEX_BIND(ippAddStrings);
        ORVEX_BIND(ippDelete);
        ORVEX_BIND(ippFindAttribute);
        ORVEX_BIND(ippGetInteger);
        ORVEX_BIND(ippGetString);
        ORVEX_BIND(ippNewRequest);
        ORVEX_BIND(ippPort);
#undef ORVEX_BIND
        if (!all) {
            error = library.errorString();
            return std::nullopt;
        }
        return c; // the library stays loaded for the rest of the run
    }();
    if (!calls && why)
        *why = error;
    return calls ? &*calls : nullptr;
}

// The calls, where the entry points below have loaded them.
const CupsCalls& cupsLib()
{
    return *loadCups(nullptr);
}

constexpr int kPrintResolution = 1200; // dots per inch of the page as drawn; PDF stays vector

QString cupsWords()
{
    return QString::fromUtf8(cupsLib().cupsLastErrorString());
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
        cupsLib().cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*,
                                        void*) -> const char* { return nullptr; },
                                     nullptr);
        m_address = QString::fromUtf8(cupsLib().cupsServer());
        if (!m_address.startsWith(QLatin1Char('/'))) // else a local socket
            m_address += QLatin1Char(':') + QString::number(cupsLib().ippPort());
        const auto started = std::chrono::steady_clock::now();
        m_http =
            cupsLib().httpConnect2(cupsLib().cupsServer(), cupsLib().ippPort(), nullptr, AF_UNSPEC,
                                   cupsLib().cupsEncryption(), 1, int(patience.count()), nullptr);
        if (!m_http) {
            // Refused at once: nothing listens there. Still unanswered when patience ran out:
            // something is there, and silent.
            m_silent = std::chrono::steady_clock::now() - started >= patience;
            m_error = cupsWords();
            return;
        }
        cupsLib().httpSetTimeout(m_http, std::chrono::duration<double>(patience).count(),
                                 &Service::giveUp, this);
    }
    ~Service()
    {
        if (m_http)
            cupsLib().httpClose(m_http);
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    http_t* http() const { return m_http; }
    /// The service did not answer in time, or broke the connection off.
    bool failed() const { return m_silent || (m_http && cupsLib().httpError(m_http) != 0); }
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
    void operator()(cups_dest_t* dest) const { cupsLib().cupsFreeDests(1, dest); }
};
struct FreeDestInfo {
    void operator()(cups_dinfo_t* info) const { cupsLib().cupsFreeDestInfo(info); }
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
    if (info
        && cupsLib().cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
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
        info ? cupsLib().cupsFindDestDefault(http, dest, info, "orientation-requested") : nullptr;
    const int requested =
        orientation ? cupsLib().ippGetInteger(orientation, 0) : IPP_ORIENT_PORTRAIT;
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
    void operator()(ipp_t* ipp) const { cupsLib().ippDelete(ipp); }
};

PrinterState printerState(const Service& service, const QByteArray& queue)
{
    char uri[HTTP_MAX_URI];
    cupsLib().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                               cupsLib().ippPort(), "/printers/%s", queue.constData());
    ipp_t* request = cupsLib().ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cupsLib().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-state", "printer-state-message"};
    cupsLib().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                            int(std::size(wanted)), nullptr, wanted);
    const std::unique_ptr<ipp_t, FreeIpp> answer(
        cupsLib().cupsDoRequest(service.http(), request, "/"));
    if (!answer)
        return {};
    ipp_attribute_t* state =
        cupsLib().ippFindAttribute(answer.get(), "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t* message =
        cupsLib().ippFindAttribute(answer.get(), "printer-state-message", IPP_TAG_TEXT);
    return {state && cupsLib().ippGetInteger(state, 0) == IPP_PSTATE_STOPPED,
            message ? QString::fromUtf8(cupsLib().ippGetString(message, 0, nullptr)) : QString()};
}

// What the last request's failure means for a job, in the print service's own words.
Handover refusal(const Service& service, const QByteArray& queue)
{
    using Result = Handover::Result;
    const ipp_status_t status = cupsLib().cupsLastError();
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
    QString why;
    if (!loadCups(&why))
        return {Result::NoService, {}, why, {}};
    const Service service(patience);
    if (!service.http())
        return {service.failed() ? Result::NoAnswer : Result::NoService,
                {},
                service.error(),
                service.address()};
    // The user's own choice first (PRINTER, LPDEST, lpoptions), else the service's default.
    const Dest dest(cupsLib().cupsGetNamedDest(service.http(), nullptr, nullptr));
    if (!dest)
        return {service.failed() ? Result::NoAnswer : Result::NoDefault,
                {},
                cupsWords(),
                service.address()};
    const DestInfo info(cupsLib().cupsCopyDestInfo(service.http(), dest.get()));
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
    QString why;
    if (!loadCups(&why))
        return {Result::NoAnswer, why, {}};
    const Service service(patience);
    if (!service.http())
        return {Result::NoAnswer, service.error(), service.address()};
    http_t* http = service.http();
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();

    cups_option_t* options = nullptr;
    int optionCount = 0;
    if (!media.isEmpty())
        optionCount =
            cupsLib().cupsAddOption("media", media.toUtf8().constData(), optionCount, &options);
    if (copies > 1)
        optionCount = cupsLib().cupsAddOption("copies", QByteArray::number(copies).constData(),
                                              optionCount, &options);
    const int job =
        cupsLib().cupsCreateJob(http, name.constData(), jobTitle.constData(), optionCount, options);
    cupsLib().cupsFreeOptions(optionCount, options);
    if (job == 0)
        return refusal(service, name);

    const bool sent = cupsLib().cupsStartDocument(http, name.constData(), job, jobTitle.constData(),
                                                  CUPS_FORMAT_PDF, 1)
                          == HTTP_STATUS_CONTINUE
                      && cupsLib().cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size()))
                             == HTTP_STATUS_CONTINUE
                      && succeeded(cupsLib().cupsFinishDocument(http, name.constData()));
    if (!sent) {
        Handover failure = refusal(service, name);
        if (!service.failed())
            cupsLib().cupsCancelJob2(http, name.constData(), job, 0);
        return failure;
    }
    // The job is in the queue; a paused printer keeps it there until it is resumed.
    const PrinterState state = printerState(service, name);
    if (state.paused)
        return {Result::Paused, state.message, service.address()};
    return {Result::Queued, {}, service.address()};
}

} // namespace orvex
