#include "printing.h"

#include "units.h"

#include <QBuffer>
#include <QLibrary>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <cmath>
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
    decltype(&::cupsCancelDestJob) cupsCancelDestJob = nullptr;
    decltype(&::cupsCopyDestInfo) cupsCopyDestInfo = nullptr;
    decltype(&::cupsCreateDestJob) cupsCreateDestJob = nullptr;
    decltype(&::cupsDoRequest) cupsDoRequest = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
    decltype(&::cupsFindDestDefault) cupsFindDestDefault = nullptr;
    decltype(&::cupsFinishDestDocument) cupsFinishDestDocument = nullptr;
    decltype(&::cupsFreeDestInfo) cupsFreeDestInfo = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsFreeOptions) cupsFreeOptions = nullptr;
    decltype(&::cupsGetDestMediaByName) cupsGetDestMediaByName = nullptr;
    decltype(&::cupsGetDestMediaBySize) cupsGetDestMediaBySize = nullptr;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsGetOption) cupsGetOption = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::cupsSetPasswordCB2) cupsSetPasswordCB2 = nullptr;
    decltype(&::cupsStartDestDocument) cupsStartDestDocument = nullptr;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpError) httpError = nullptr;
    decltype(&::httpSetTimeout) httpSetTimeout = nullptr;
    decltype(&::ippAddString) ippAddString = nullptr;
    decltype(&::ippAddStrings) ippAddStrings = nullptr;
    decltype(&::ippDelete) ippDelete = nullptr;
    decltype(&::ippFindAttribute) ippFindAttribute = nullptr;
    decltype(&::ippGetCollection) ippGetCollection = nullptr;
    decltype(&::ippGetInteger) ippGetInteger = nullptr;
    decltype(&::ippGetString) ippGetString = nullptr;
    decltype(&::ippNewRequest) ippNewRequest = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::pwgMediaForLegacy) pwgMediaForLegacy = nullptr;
    decltype(&::pwgMediaForPPD) pwgMediaForPPD = nullptr;
    decltype(&::pwgMediaForPWG) pwgMediaForPWG = nullptr;
    decltype(&::pwgMediaForSize) pwgMediaForSize = nullptr;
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
        ORVEX_BIND(cupsCancelDestJob);
        ORVEX_BIND(cupsCopyDestInfo);
        ORVEX_BIND(cupsCreateDestJob);
        ORVEX_BIND(cupsDoRequest);
        ORVEX_BIND(cupsEncryption);
        ORVEX_BIND(cupsFindDestDefault);
        ORVEX_BIND(cupsFinishDestDocument);
        ORVEX_BIND(cupsFreeDestInfo);
        ORVEX_BIND(cupsFreeDests);
        ORVEX_BIND(cupsFreeOptions);
        ORVEX_BIND(cupsGetDestMediaByName);
        ORVEX_BIND(cupsGetDestMediaBySize);
        ORVEX_BIND(cupsGetNamedDest);
        ORVEX_BIND(cupsGetOption);
        ORVEX_BIND(cupsLastError);
        ORVEX_BIND(cupsLastErrorString);
        ORVEX_BIND(cupsServer);
        ORVEX_BIND(cupsSetPasswordCB2);
        ORVEX_BIND(cupsStartDestDocument);
        ORVEX_BIND(cupsWriteRequestData);
        ORVEX_BIND(httpClose);
        ORVEX_BIND(httpConnect2);
        ORVEX_BIND(httpError);
        ORVEX_BIND(httpSetTimeout);
        ORVEX_BIND(ippAddString);
        ORVEX_BIND(ippAddStrings);
        ORVEX_BIND(ippDelete);
        ORVEX_BIND(ippFindAttribute);
        ORVEX_BIND(ippGetCollection);
        ORVEX_BIND(ippGetInteger);
        ORVEX_BIND(ippGetString);
        ORVEX_BIND(ippNewRequest);
        ORVEX_BIND(ippPort);
        ORVEX_BIND(pwgMediaForLegacy);
        ORVEX_BIND(pwgMediaForPPD);
        ORVEX_BIND(pwgMediaForPWG);
        ORVEX_BIND(pwgMediaForSize);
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
    // 0x0000 to 0x01FF: done, perhaps with an attribute ignored or substituted, or with a
    // warning (the informational codes of IPP).
    return status < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

// A connection to the print service the user's settings name. A request that hears nothing
// from the service for `patience` is given up rather than left to libcups's own minute, and
// so is every request once StopWaiting is asked for.
class Service
{
public:
    Service(std::chrono::milliseconds patience, StopWaiting* stop)
        : m_patience(patience)
        , m_stop(stop)
    {
        // Never a password prompt on the program's terminal: a queue that asks for one
        // refuses the job, and the user is told why.
        cupsLib().cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*,
                                        void*) -> const char* { return nullptr; },
                                     nullptr);
        m_address = QString::fromUtf8(cupsLib().cupsServer());
        if (!m_address.startsWith(QLatin1Char('/'))) // else a local socket
            m_address += QLatin1Char(':') + QString::number(cupsLib().ippPort());
        if (m_stop->requested()) {
            m_stopped = true;
            return;
        }
        const auto started = std::chrono::steady_clock::now();
        m_http = cupsLib().httpConnect2(cupsLib().cupsServer(), cupsLib().ippPort(), nullptr,
                                        AF_UNSPEC, cupsLib().cupsEncryption(), 1,
                                        int(patience.count()), m_stop->connectFlag());
        if (!m_http) {
            // Stopped; or refused at once: nothing listens there; or still unanswered when
            // patience ran out: something is there, and silent.
            m_stopped = m_stop->requested();
            m_silent = !m_stopped && std::chrono::steady_clock::now() - started >= patience;
            m_error = cupsWords();
            return;
        }
        cupsLib().httpSetTimeout(m_http, std::chrono::duration<double>(kPoll).count(),
                                 &Service::stillWaiting, this);
    }
    ~Service()
    {
        if (m_http)
            cupsLib().httpClose(m_http);
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    http_t* http() const { return m_http; }
    /// The service did not answer, or stopped reading, for the whole patience; or it broke
    /// the connection off; or the wait was stopped.
    bool failed() const
    {
        return m_silent || m_stopped || (m_http && cupsLib().httpError(m_http) != 0);
    }
    /// StopWaiting was asked for while this connection waited.
    bool stopped() const { return m_stopped; }
    /// Why there is no connection.
    QString error() const { return m_error; }
    /// The service the user's settings lead to (CUPS_SERVER, client.conf), by its address.
    QString address() const { return m_address; }

private:
    // How often a wait looks up from the service to see whether it is to stop.
    static constexpr std::chrono::milliseconds kPoll{100};

    // libcups calls this each time the service has been silent (no answer, or not reading
    // what is sent) for kPoll; 0 stops the wait.
    static int stillWaiting(http_t*, void* self) { return static_cast<Service*>(self)->wait(); }
    int wait()
    {
        if (m_stop->requested()) {
            m_stopped = true;
            return 0;
        }
        const auto now = std::chrono::steady_clock::now();
        // Called again a poll later: the same silence goes on. Called after a longer gap: the
        // service spoke or read meanwhile, and a new silence began a poll ago.
        if (now - m_lastSilentPoll > 3 * kPoll)
            m_silentSince = now - kPoll;
        m_lastSilentPoll = now;
        if (now - m_silentSince >= m_patience) {
            m_silent = true;
            return 0;
        }
        return 1;
    }

    std::chrono::milliseconds m_patience;
    StopWaiting* m_stop;
    http_t* m_http = nullptr;
    bool m_silent = false;
    bool m_stopped = false;
    std::chrono::steady_clock::time_point m_silentSince;
    std::chrono::steady_clock::time_point m_lastSilentPoll;
    QString m_error;
    QString m_address;
};

struct FreeDest {
    void operator()(cups_dest_t* dest) const { cupsLib().cupsFreeDests(1, dest); }
};
struct FreeDestInfo {
    void operator()(cups_dinfo_t* info) const { cupsLib().cupsFreeDestInfo(info); }
};
struct FreeIpp {
    void operator()(ipp_t* ipp) const { cupsLib().ippDelete(ipp); }
};
using Dest = std::unique_ptr<cups_dest_t, FreeDest>;
using DestInfo = std::unique_ptr<cups_dinfo_t, FreeDestInfo>;

// Paper by any of the names CUPS takes for it: PWG ("iso_a4_210x297mm"), PPD ("A4", "Letter",
// "Custom.100x150mm") or legacy ("na-letter"). A value may list a tray or a type after the
// size ("A4,Tray1"): the first name that is a size counts.
const pwg_media_t* paperNamed(const QByteArray& value)
{
    for (const QByteArray& name : value.split(',')) {
        const QByteArray trimmed = name.trimmed();
        if (trimmed.isEmpty())
            continue;
        for (auto lookUp : {cupsLib().pwgMediaForPWG, cupsLib().pwgMediaForPPD,
                            cupsLib().pwgMediaForLegacy})
            if (const pwg_media_t* paper = lookUp(trimmed.constData()))
                return paper;
    }
    return nullptr;
}

// Paper of this size (hundredths of a millimetre) by its standard name, where it is within a
// millimetre or so of a standard size: PPDs round sizes to whole points (their A5 is 421 x 595
// points), and the print service then names the paper by its rounded size.
const pwg_media_t* paperSized(int width, int length)
{
    const QPageSize near(QSizeF(width, length) / 100.0, QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    if (near.id() != QPageSize::Custom)
        if (const pwg_media_t* standard = cupsLib().pwgMediaForPPD(near.key().toUtf8().constData()))
            return standard;
    return cupsLib().pwgMediaForSize(width, length);
}

// A queue's paper: the user's choice for the queue (lpoptions media, or PageSize as a desktop's
// printer settings write it), else the printer's own default, else the user's country's; with
// the margins the printer keeps on it, and the way it turns the page.
PrinterQueue queueOf(http_t* http, cups_dest_t* dest, cups_dinfo_t* info)
{
    PrinterQueue queue;
    queue.name = QString::fromUtf8(dest->name);
    const auto userChoice = [&](const char* option) {
        return QByteArray(cupsLib().cupsGetOption(option, dest->num_options, dest->options));
    };
    const auto printerDefault = [&](const char* attribute) -> ipp_attribute_t* {
        return info ? cupsLib().cupsFindDestDefault(http, dest, info, attribute) : nullptr;
    };

    const pwg_media_t* paper = paperNamed(userChoice("media"));
    if (!paper)
        paper = paperNamed(userChoice("PageSize"));
    // The printer's default: as a size (media-col), which every queue gives, or by name
    // (media), which a PPD queue leaves empty for a size its PPD names in its own words.
    if (!paper) {
        ipp_attribute_t* col = printerDefault("media-col");
        ipp_t* media = col ? cupsLib().ippGetCollection(col, 0) : nullptr;
        ipp_attribute_t* sizeAttr =
            media ? cupsLib().ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION)
                  : nullptr;
        ipp_t* size = sizeAttr ? cupsLib().ippGetCollection(sizeAttr, 0) : nullptr;
        ipp_attribute_t* x =
            size ? cupsLib().ippFindAttribute(size, "x-dimension", IPP_TAG_INTEGER) : nullptr;
        ipp_attribute_t* y =
            size ? cupsLib().ippFindAttribute(size, "y-dimension", IPP_TAG_INTEGER) : nullptr;
        if (x && y)
            paper = paperSized(cupsLib().ippGetInteger(x, 0), cupsLib().ippGetInteger(y, 0));
    }
    if (!paper) {
        if (ipp_attribute_t* media = printerDefault("media"))
            paper = paperNamed(QByteArray(cupsLib().ippGetString(media, 0, nullptr)));
    }
    if (!paper)
        return {queue.name, countryPaperLayout(), {}};

    // Hundredths of a millimetre, as CUPS gives sizes and margins.
    const QSizeF size(paper->width / 100.0, paper->length / 100.0);
    queue.media = QString::fromUtf8(paper->pwg);
    QMarginsF margins;
    cups_size_t known{};
    if (info
        && (cupsLib().cupsGetDestMediaByName(http, dest, info, paper->pwg,
                                             CUPS_MEDIA_FLAGS_DEFAULT, &known)
            || cupsLib().cupsGetDestMediaBySize(http, dest, info, paper->width, paper->length,
                                                CUPS_MEDIA_FLAGS_DEFAULT, &known)))
        margins = QMarginsF(known.left, known.top, known.right, known.bottom) / 100.0;

    int turn = userChoice("orientation-requested").toInt();
    if (turn == 0) {
        ipp_attribute_t* orientation = printerDefault("orientation-requested");
        turn = orientation ? cupsLib().ippGetInteger(orientation, 0) : 0;
    }
    if (turn < int(PaperTurn::Portrait) || turn > int(PaperTurn::ReversePortrait))
        turn = int(PaperTurn::Portrait);
    queue.layout = layoutOnPaper(QPageSize(size, QPageSize::Millimeter), margins, PaperTurn(turn));
    return queue;
}

struct PrinterState {
    bool paused = false;
    QString message; ///< what the printer's administrator or driver says of it, if anything
};

PrinterState printerState(const Service& service, cups_dest_t* dest)
{
    const char* uri =
        cupsLib().cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    if (!uri)
        return {};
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
Handover refusal(const Service& service, cups_dest_t* dest)
{
    using Result = Handover::Result;
    const ipp_status_t status = cupsLib().cupsLastError();
    const QString words = cupsWords();
    if (service.stopped())
        return {Result::Stopped, {}, service.address()};
    if (service.failed() || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return {Result::NoAnswer, words, service.address()};
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return {Result::NotAccepting, printerState(service, dest).message, service.address()};
    // A queue deleted since it was looked up: libcups words that as a missing file.
    if (status == IPP_STATUS_ERROR_NOT_FOUND
        || !Dest(cupsLib().cupsGetNamedDest(service.http(), dest->name, nullptr)))
        return {Result::Gone, {}, service.address()};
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

QPageLayout layoutOnPaper(const QPageSize& paper, const QMarginsF& margins, PaperTurn turn)
{
    const qreal left = margins.left(), top = margins.top(), right = margins.right(),
                bottom = margins.bottom();
    const auto layout = [&](QPageLayout::Orientation orientation, QMarginsF page) {
        return QPageLayout(paper, orientation, page, QPageLayout::Millimeter);
    };
    switch (turn) {
    case PaperTurn::Portrait:
        break;
    case PaperTurn::Landscape: // the page's top on the paper's left edge, its left on the bottom
        return layout(QPageLayout::Landscape, {bottom, left, top, right});
    case PaperTurn::ReverseLandscape: // the page's top on the paper's right edge, its left on top
        return layout(QPageLayout::Landscape, {top, right, bottom, left});
    case PaperTurn::ReversePortrait: // upside down
        return layout(QPageLayout::Portrait, {right, bottom, left, top});
    }
    return layout(QPageLayout::Portrait, margins);
}

QPageLayout countryPaperLayout()
{
    const bool us = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(us ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF());
}

void StopWaiting::request()
{
    std::atomic_ref<int>(m_flag).store(1);
}

bool StopWaiting::requested() const
{
    return std::atomic_ref<int>(const_cast<int&>(m_flag)).load() != 0;
}

QString mediaName(const QPageSize& paper)
{
    if (!loadCups(nullptr))
        return {};
    const QSizeF size = paper.size(QPageSize::Millimeter) * 100.0;
    const pwg_media_t* media =
        cupsLib().pwgMediaForSize(int(std::lround(size.width())), int(std::lround(size.height())));
    return media ? QString::fromUtf8(media->pwg) : QString();
}

FoundPrinter findPrinter(const QString& name, std::chrono::milliseconds patience,
                         StopWaiting* stop)
{
    using Result = FoundPrinter::Result;
    QString why;
    if (!loadCups(&why))
        return {Result::NoService, {}, why, {}};
    const Service service(patience, stop);
    if (service.stopped())
        return {Result::Stopped, {}, {}, service.address()};
    if (!service.http())
        return {service.failed() ? Result::NoAnswer : Result::NoService,
                {},
                service.error(),
                service.address()};
    // With no name, the user's own choice first (PRINTER, LPDEST, lpoptions), else the
    // service's default. With the user's options for that queue (lpoptions) either way.
    const QByteArray wanted = name.toUtf8();
    const Dest dest(cupsLib().cupsGetNamedDest(service.http(),
                                               name.isEmpty() ? nullptr : wanted.constData(),
                                               nullptr));
    const auto unanswered = [&] {
        return FoundPrinter{service.stopped() ? Result::Stopped : Result::NoAnswer,
                            {},
                            cupsWords(),
                            service.address()};
    };
    if (!dest)
        return service.failed() ? unanswered()
                                : FoundPrinter{Result::NoDefault, {}, cupsWords(), service.address()};
    const DestInfo info(cupsLib().cupsCopyDestInfo(service.http(), dest.get()));
    PrinterQueue queue = queueOf(service.http(), dest.get(), info.get());
    if (service.failed())
        return unanswered();
    return {Result::Found, std::move(queue), {}, service.address()};
}

Handover handOver(const QString& queue, const QByteArray& pdf, const QString& title,
                  const JobOptions& options, std::chrono::milliseconds patience,
                  StopWaiting* stop)
{
    using Result = Handover::Result;
    QString why;
    if (!loadCups(&why))
        return {Result::NoAnswer, why, {}};
    const Service service(patience, stop);
    if (service.stopped())
        return {Result::Stopped, {}, service.address()};
    if (!service.http())
        return {Result::NoAnswer, service.error(), service.address()};
    http_t* http = service.http();
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();

    // The queue as the service has it now, addressed by its own URI (a name may hold any
    // character). A queue deleted since the lookup is gone.
    const Dest dest(cupsLib().cupsGetNamedDest(http, name.constData(), nullptr));
    if (!dest) {
        if (service.stopped())
            return {Result::Stopped, {}, service.address()};
        if (service.failed())
            return {Result::NoAnswer, cupsWords(), service.address()};
        return {Result::Gone, {}, service.address()};
    }
    const DestInfo info(cupsLib().cupsCopyDestInfo(http, dest.get()));

    cups_option_t* cupsOptions = nullptr;
    int optionCount = 0;
    for (const auto& [option, value] : options)
        optionCount = cupsLib().cupsAddOption(option.constData(), value.constData(), optionCount,
                                              &cupsOptions);
    int job = 0;
    const ipp_status_t created = cupsLib().cupsCreateDestJob(
        http, dest.get(), info.get(), &job, jobTitle.constData(), optionCount, cupsOptions);
    cupsLib().cupsFreeOptions(optionCount, cupsOptions);
    if (!succeeded(created) || job == 0)
        return refusal(service, dest.get());

    // A service that stops reading half-way, or never confirms the document, has not got the
    // page: libcups may call such a document finished, so the connection's own state decides.
    const bool sent =
        cupsLib().cupsStartDestDocument(http, dest.get(), info.get(), job, jobTitle.constData(),
                                        CUPS_FORMAT_PDF, 0, nullptr, 1)
            == HTTP_STATUS_CONTINUE
        && cupsLib().cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size()))
               == HTTP_STATUS_CONTINUE
        && succeeded(cupsLib().cupsFinishDestDocument(http, dest.get(), info.get()))
        && !service.failed();
    if (!sent) {
        Handover failure = refusal(service, dest.get());
        if (failure.result == Result::Stopped)
            return failure; // the program is ending: the service drops a job cut off half-way
        // The job waits for the rest of its document: cancel it, on a connection of its own
        // where this one is broken or stuck.
        if (!service.failed()) {
            cupsLib().cupsCancelDestJob(http, dest.get(), job);
        } else {
            const Service fresh(patience, stop);
            if (fresh.http())
                cupsLib().cupsCancelDestJob(fresh.http(), dest.get(), job);
        }
        return failure;
    }
    // The job is in the queue; a paused printer keeps it there until it is resumed.
    const PrinterState state = printerState(service, dest.get());
    if (state.paused)
        return {Result::Paused, state.message, service.address()};
    return {Result::Queued, {}, service.address()};
}

} // namespace orvex
