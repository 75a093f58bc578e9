#include "printservice.h"

#include <QLibrary>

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
    decltype(&::cupsSetServer) cupsSetServer = nullptr;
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
        ORVEX_BIND(cupsSetServer);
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

QString cupsWords(const CupsCalls& cups)
{
    return QString::fromUtf8(cups.cupsLastErrorString());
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
    Service(const CupsCalls& cups, std::chrono::milliseconds patience, StopWaiting* stop)
        : m_cups(cups)
        , m_patience(patience)
        , m_stop(stop)
    {
        // Never a password prompt on the program's terminal: a queue that asks for one
        // refuses the job, and the user is told why.
        m_cups.cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*,
                                     void*) -> const char* { return nullptr; },
                                  nullptr);
        // libcups keeps the server it found for each thread; the calls run on pooled threads,
        // so find it anew from the user's settings (CUPS_SERVER, client.conf) as they are now.
        m_cups.cupsSetServer(nullptr);
        m_address = QString::fromUtf8(m_cups.cupsServer());
        if (!m_address.startsWith(QLatin1Char('/'))) // else a local socket
            m_address += QLatin1Char(':') + QString::number(m_cups.ippPort());
        if (m_stop->requested()) {
            m_stopped = true;
            return;
        }
        const auto started = std::chrono::steady_clock::now();
        m_http = m_cups.httpConnect2(m_cups.cupsServer(), m_cups.ippPort(), nullptr, AF_UNSPEC,
                                     m_cups.cupsEncryption(), 1, int(patience.count()),
                                     m_stop->connectFlag());
        if (!m_http) {
            // Stopped; or refused at once: nothing listens there; or still unanswered when
            // patience ran out: something is there, and silent.
            m_stopped = m_stop->requested();
            m_silent = !m_stopped && std::chrono::steady_clock::now() - started >= patience;
            m_error = cupsWords(m_cups);
            return;
        }
        m_cups.httpSetTimeout(m_http, std::chrono::duration<double>(kPoll).count(),
                              &Service::stillWaiting, this);
    }
    ~Service()
    {
        if (m_http)
            m_cups.httpClose(m_http);
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    const CupsCalls& cups() const { return m_cups; }
    http_t* http() const { return m_http; }
    /// The service did not answer, or stopped reading, for the whole patience; or it broke
    /// the connection off; or the wait was stopped.
    bool failed() const
    {
        return m_silent || m_stopped || (m_http && m_cups.httpError(m_http) != 0);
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

    const CupsCalls& m_cups;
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

// What libcups allocates, freed by the library that allocated it.
struct FreeDest {
    const CupsCalls* cups;
    void operator()(cups_dest_t* dest) const { cups->cupsFreeDests(1, dest); }
};
struct FreeDestInfo {
    const CupsCalls* cups;
    void operator()(cups_dinfo_t* info) const { cups->cupsFreeDestInfo(info); }
};
struct FreeIpp {
    const CupsCalls* cups;
    void operator()(ipp_t* ipp) const { cups->ippDelete(ipp); }
};
using Dest = std::unique_ptr<cups_dest_t, FreeDest>;
using DestInfo = std::unique_ptr<cups_dinfo_t, FreeDestInfo>;

// Paper by any of the names CUPS takes for it: PWG ("iso_a4_210x297mm"), PPD ("A4", "Letter",
// "Custom.100x150mm") or legacy ("na-letter"). A value may list a tray or a type after the
// size ("A4,Tray1"): the first name that is a size counts.
const pwg_media_t* paperNamed(const CupsCalls& cups, const QByteArray& value)
{
    for (const QByteArray& name : value.split(',')) {
        const QByteArray trimmed = name.trimmed();
        if (trimmed.isEmpty())
            continue;
        for (auto lookUp : {cups.pwgMediaForPWG, cups.pwgMediaForPPD, cups.pwgMediaForLegacy})
            if (const pwg_media_t* paper = lookUp(trimmed.constData()))
                return paper;
    }
    return nullptr;
}

// Paper of this size (hundredths of a millimetre) by its standard name, where it is within a
// millimetre or so of a standard size: PPDs round sizes to whole points (their A5 is 421 x 595
// points), and the print service then names the paper by its rounded size.
const pwg_media_t* paperSized(const CupsCalls& cups, int width, int length)
{
    const QPageSize near(QSizeF(width, length) / 100.0, QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    if (near.id() != QPageSize::Custom)
        if (const pwg_media_t* standard = cups.pwgMediaForPPD(near.key().toUtf8().constData()))
            return standard;
    return cups.pwgMediaForSize(width, length);
}

// A queue's paper: the user's choice for the queue (lpoptions media, or PageSize as a desktop's
// printer settings write it), else the printer's own default, else the user's country's; with
// the margins the printer keeps on it, and the way it turns the page.
PrinterQueue queueOf(const CupsCalls& cups, http_t* http, cups_dest_t* dest, cups_dinfo_t* info)
{
    PrinterQueue queue;
    queue.name = QString::fromUtf8(dest->name);
    const auto userChoice = [&](const char* option) {
        return QByteArray(cups.cupsGetOption(option, dest->num_options, dest->options));
    };
    const auto printerDefault = [&](const char* attribute) -> ipp_attribute_t* {
        return info ? cups.cupsFindDestDefault(http, dest, info, attribute) : nullptr;
    };

    const pwg_media_t* paper = paperNamed(cups, userChoice("media"));
    if (!paper)
        paper = paperNamed(cups, userChoice("PageSize"));
    // The printer's default: as a size (media-col), which every queue gives, or by name
    // (media), which a PPD queue leaves empty for a size its PPD names in its own words.
    if (!paper) {
        ipp_attribute_t* col = printerDefault("media-col");
        ipp_t* media = col ? cups.ippGetCollection(col, 0) : nullptr;
        ipp_attribute_t* sizeAttr =
            media ? cups.ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
        ipp_t* size = sizeAttr ? cups.ippGetCollection(sizeAttr, 0) : nullptr;
        ipp_attribute_t* x =
            size ? cups.ippFindAttribute(size, "x-dimension", IPP_TAG_INTEGER) : nullptr;
        ipp_attribute_t* y =
            size ? cups.ippFindAttribute(size, "y-dimension", IPP_TAG_INTEGER) : nullptr;
        if (x && y)
            paper = paperSized(cups, cups.ippGetInteger(x, 0), cups.ippGetInteger(y, 0));
    }
    if (!paper) {
        if (ipp_attribute_t* media = printerDefault("media"))
            paper = paperNamed(cups, QByteArray(cups.ippGetString(media, 0, nullptr)));
    }
    if (!paper)
        return {queue.name, countryPaperLayout(), {}};

    // Hundredths of a millimetre, as CUPS gives sizes and margins.
    const QSizeF size(paper->width / 100.0, paper->length / 100.0);
    queue.media = QString::fromUtf8(paper->pwg);
    QMarginsF margins;
    cups_size_t known{};
    if (info
        && (cups.cupsGetDestMediaByName(http, dest, info, paper->pwg, CUPS_MEDIA_FLAGS_DEFAULT,
                                        &known)
            || cups.cupsGetDestMediaBySize(http, dest, info, paper->width, paper->length,
                                           CUPS_MEDIA_FLAGS_DEFAULT, &known)))
        margins = QMarginsF(known.left, known.top, known.right, known.bottom) / 100.0;

    int turn = userChoice("orientation-requested").toInt();
    if (turn == 0) {
        ipp_attribute_t* orientation = printerDefault("orientation-requested");
        turn = orientation ? cups.ippGetInteger(orientation, 0) : 0;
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
    const CupsCalls& cups = service.cups();
    const char* uri = cups.cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    if (!uri)
        return {};
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-state", "printer-state-message"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       int(std::size(wanted)), nullptr, wanted);
    const std::unique_ptr<ipp_t, FreeIpp> answer(cups.cupsDoRequest(service.http(), request, "/"),
                                                 FreeIpp{&cups});
    if (!answer)
        return {};
    ipp_attribute_t* state = cups.ippFindAttribute(answer.get(), "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t* message =
        cups.ippFindAttribute(answer.get(), "printer-state-message", IPP_TAG_TEXT);
    return {state && cups.ippGetInteger(state, 0) == IPP_PSTATE_STOPPED,
            message ? QString::fromUtf8(cups.ippGetString(message, 0, nullptr)) : QString()};
}

// What the last request's failure means for a job, in the print service's own words.
Handover refusal(const Service& service, cups_dest_t* dest)
{
    using Result = Handover::Result;
    const CupsCalls& cups = service.cups();
    const ipp_status_t status = cups.cupsLastError();
    const QString words = cupsWords(cups);
    if (service.stopped())
        return {Result::Stopped, {}, service.address()};
    if (service.failed() || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return {Result::NoAnswer, words, service.address()};
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return {Result::NotAccepting, printerState(service, dest).message, service.address()};
    // A queue deleted since it was looked up: libcups words that as a missing file.
    if (status == IPP_STATUS_ERROR_NOT_FOUND
        || !Dest(cups.cupsGetNamedDest(service.http(), dest->name, nullptr), FreeDest{&cups}))
        return {Result::Gone, {}, service.address()};
    return {Result::Refused, words, service.address()};
}

} // namespace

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
    const CupsCalls* cups = loadCups(nullptr);
    if (!cups)
        return {};
    const QSizeF size = paper.size(QPageSize::Millimeter) * 100.0;
    const pwg_media_t* media =
        cups->pwgMediaForSize(int(std::lround(size.width())), int(std::lround(size.height())));
    return media ? QString::fromUtf8(media->pwg) : QString();
}

FoundPrinter findPrinter(const QString& name, std::chrono::milliseconds patience, StopWaiting* stop)
{
    using Result = FoundPrinter::Result;
    QString why;
    const CupsCalls* calls = loadCups(&why);
    if (!calls)
        return {Result::NoService, {}, why, {}};
    const CupsCalls& cups = *calls;
    const Service service(cups, patience, stop);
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
    const Dest dest(cups.cupsGetNamedDest(service.http(),
                                          name.isEmpty() ? nullptr : wanted.constData(), nullptr),
                    FreeDest{&cups});
    const auto unanswered = [&] {
        return FoundPrinter{service.stopped() ? Result::Stopped : Result::NoAnswer,
                            {},
                            cupsWords(cups),
                            service.address()};
    };
    if (!dest)
        return service.failed()
                   ? unanswered()
                   : FoundPrinter{Result::NoDefault, {}, cupsWords(cups), service.address()};
    const DestInfo info(cups.cupsCopyDestInfo(service.http(), dest.get()), FreeDestInfo{&cups});
    PrinterQueue queue = queueOf(cups, service.http(), dest.get(), info.get());
    if (service.failed())
        return unanswered();
    return {Result::Found, std::move(queue), {}, service.address()};
}

Handover handOver(const QString& queue, const QByteArray& pdf, const QString& title,
                  const JobOptions& options, std::chrono::milliseconds patience, StopWaiting* stop)
{
    using Result = Handover::Result;
    QString why;
    const CupsCalls* calls = loadCups(&why);
    if (!calls)
        return {Result::NoAnswer, why, {}};
    const CupsCalls& cups = *calls;
    const Service service(cups, patience, stop);
    if (service.stopped())
        return {Result::Stopped, {}, service.address()};
    if (!service.http())
        return {Result::NoAnswer, service.error(), service.address()};
    http_t* http = service.http();
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();

    // The queue as the service has it now, addressed by its own URI (a name may hold any
    // character). A queue deleted since the lookup is gone.
    const Dest dest(cups.cupsGetNamedDest(http, name.constData(), nullptr), FreeDest{&cups});
    if (!dest) {
        if (service.stopped())
            return {Result::Stopped, {}, service.address()};
        if (service.failed())
            return {Result::NoAnswer, cupsWords(cups), service.address()};
        return {Result::Gone, {}, service.address()};
    }
    const DestInfo info(cups.cupsCopyDestInfo(http, dest.get()), FreeDestInfo{&cups});

    cups_option_t* cupsOptions = nullptr;
    int optionCount = 0;
    for (const auto& [option, value] : options)
        optionCount =
            cups.cupsAddOption(option.constData(), value.constData(), optionCount, &cupsOptions);
    int job = 0;
    const ipp_status_t created = cups.cupsCreateDestJob(
        http, dest.get(), info.get(), &job, jobTitle.constData(), optionCount, cupsOptions);
    cups.cupsFreeOptions(optionCount, cupsOptions);
    if (!succeeded(created) || job == 0)
        return refusal(service, dest.get());

    // A service that stops reading half-way, or never confirms the document, has not got the
    // page: libcups may call such a document finished, so the connection's own state decides.
    const bool sent =
        cups.cupsStartDestDocument(http, dest.get(), info.get(), job, jobTitle.constData(),
                                   CUPS_FORMAT_PDF, 0, nullptr, 1)
            == HTTP_STATUS_CONTINUE
        && cups.cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size()))
               == HTTP_STATUS_CONTINUE
        && succeeded(cups.cupsFinishDestDocument(http, dest.get(), info.get()))
        && !service.failed();
    if (!sent) {
        Handover failure = refusal(service, dest.get());
        if (failure.result == Result::Stopped)
            return failure; // the program is ending: the service drops a job cut off half-way
        // The job waits for the rest of its document: cancel it, on a connection of its own
        // where this one is broken or stuck.
        if (!service.failed()) {
            cups.cupsCancelDestJob(http, dest.get(), job);
        } else {
            const Service fresh(cups, patience, stop);
            if (fresh.http())
                cups.cupsCancelDestJob(fresh.http(), dest.get(), job);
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
