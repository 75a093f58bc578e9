#include "windowmanager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>
#endif

namespace orvex {

QPoint centredInFrame(const QRect& screen, const QSize& size, const FrameExtents& frame,
                      qreal ratio)
{
    // Worked in the screen's pixels, in which the window manager measures its frame.
    const auto onScreen = [ratio](int v) { return qRound(v * ratio); };
    const int outerWidth = onScreen(size.width()) + frame.left + frame.right;
    const int outerHeight = onScreen(size.height()) + frame.top + frame.bottom;
    const int x = onScreen(screen.x()) + (onScreen(screen.width()) - outerWidth) / 2 + frame.left;
    const int y = onScreen(screen.y()) + (onScreen(screen.height()) - outerHeight) / 2 + frame.top;
    return {qRound(x / ratio), qRound(y / ratio)};
}

#if QT_CONFIG(xcb)
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Once shown, the window is centred again only while it starts: a frame told later may come
// after the user has moved the window.
constexpr auto kStartingTime = 1s;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// An answer, or null. An error (a window gone meanwhile) is dropped here rather than left for
// the toolkit to report: `ask` is called with the place for it.
template <typename T, typename Ask> Reply<T> answer(Ask ask)
{
    xcb_generic_error_t* error = nullptr;
    Reply<T> reply(ask(&error));
    std::free(error);
    return reply;
}

enum class AtomId {
    SupportingWmCheck,
    Supported,
    WmName,
    Utf8String,
    RequestFrameExtents,
    FrameExtents,
    MotifWmHints,
    Count
};
constexpr std::array<std::string_view, std::size_t(AtomId::Count)> kAtomNames{
    "_NET_SUPPORTING_WM_CHECK",   "_NET_SUPPORTED",     "_NET_WM_NAME",    "UTF8_STRING",
    "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_MOTIF_WM_HINTS",
};

struct Atoms {
    std::array<xcb_atom_t, std::size_t(AtomId::Count)> ids{};
    xcb_atom_t operator[](AtomId id) const { return ids[std::size_t(id)]; }
};

// All the names in one round trip: the requests go out together, then the answers are read.
std::optional<Atoms> internAtoms(xcb_connection_t* c)
{
    std::array<xcb_intern_atom_cookie_t, kAtomNames.size()> cookies{};
    for (std::size_t i = 0; i < kAtomNames.size(); ++i)
        cookies[i] =
            xcb_intern_atom(c, 0, std::uint16_t(kAtomNames[i].size()), kAtomNames[i].data());
    Atoms atoms;
    bool complete = true;
    for (std::size_t i = 0; i < kAtomNames.size(); ++i) {
        const auto reply = answer<xcb_intern_atom_reply_t>(
            [&](xcb_generic_error_t** e) { return xcb_intern_atom_reply(c, cookies[i], e); });
        if (reply)
            atoms.ids[i] = reply->atom;
        else
            complete = false; // every reply is still read, so that none is left queued
    }
    if (!complete)
        return std::nullopt;
    return atoms;
}

// A property of 32-bit items; empty when the window or the property is missing or of another type.
std::vector<std::uint32_t> property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type, std::uint32_t maxItems)
{
    const auto cookie = xcb_get_property(c, 0, window, name, type, 0, maxItems);
    const auto reply = answer<xcb_get_property_reply_t>(
        [&](xcb_generic_error_t** e) { return xcb_get_property_reply(c, cookie, e); });
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {items, items + reply->value_len};
}

// The running window manager as it names itself, and what it says it supports of the EWMH;
// nothing when none runs that speaks it. A window manager that has ended may leave its check
// window named on the root: only a live one's check window names itself.
struct Manager {
    std::string name;
    std::vector<std::uint32_t> supported;
};

std::optional<Manager> runningManager(xcb_connection_t* c, xcb_window_t root, const Atoms& atoms)
{
    const auto check = property32(c, root, atoms[AtomId::SupportingWmCheck], XCB_ATOM_WINDOW, 1);
    if (check.size() != 1
        || property32(c, check[0], atoms[AtomId::SupportingWmCheck], XCB_ATOM_WINDOW, 1) != check)
        return std::nullopt;
    Manager manager{{}, property32(c, root, atoms[AtomId::Supported], XCB_ATOM_ATOM, 1024)};
    const xcb_atom_t utf8 = atoms[AtomId::Utf8String];
    const auto cookie = xcb_get_property(c, 0, check[0], atoms[AtomId::WmName], utf8, 0, 64);
    if (const auto name = answer<xcb_get_property_reply_t>(
            [&](xcb_generic_error_t** e) { return xcb_get_property_reply(c, cookie, e); });
        name && name->type == utf8 && name->format == 8)
        manager.name.assign(static_cast<const char*>(xcb_get_property_value(name.get())),
                            std::size_t(xcb_get_property_value_length(name.get())));
    return manager;
}

std::optional<FrameExtents> publishedExtents(xcb_connection_t* c, xcb_window_t window,
                                             const Atoms& atoms)
{
    const auto e = property32(c, window, atoms[AtomId::FrameExtents], XCB_ATOM_CARDINAL, 4);
    if (e.size() != 4) // left, right, top, bottom
        return std::nullopt;
    return FrameExtents{int(e[0]), int(e[1]), int(e[2]), int(e[3])};
}

// The frame as the window manager's top-level window holding ours shows it (the child of the
// root that is our window's ancestor), border included. Nothing when our window is itself a
// child of the root: no window manager has framed it.
std::optional<FrameExtents> enclosingFrame(xcb_connection_t* c, xcb_window_t window)
{
    xcb_window_t top = window;
    xcb_window_t root = XCB_WINDOW_NONE;
    for (;;) {
        const auto cookie = xcb_query_tree(c, top);
        const auto tree = answer<xcb_query_tree_reply_t>(
            [&](xcb_generic_error_t** e) { return xcb_query_tree_reply(c, cookie, e); });
        if (!tree)
            return std::nullopt;
        root = tree->root;
        if (tree->parent == root || tree->parent == XCB_WINDOW_NONE)
            break;
        top = tree->parent;
    }
    if (top == window)
        return std::nullopt;
    const auto frameGeometry = xcb_get_geometry(c, top);
    const auto ownGeometry = xcb_get_geometry(c, window);
    const auto where = xcb_translate_coordinates(c, window, root, 0, 0);
    const auto frame = answer<xcb_get_geometry_reply_t>(
        [&](xcb_generic_error_t** e) { return xcb_get_geometry_reply(c, frameGeometry, e); });
    const auto own = answer<xcb_get_geometry_reply_t>(
        [&](xcb_generic_error_t** e) { return xcb_get_geometry_reply(c, ownGeometry, e); });
    const auto at = answer<xcb_translate_coordinates_reply_t>(
        [&](xcb_generic_error_t** e) { return xcb_translate_coordinates_reply(c, where, e); });
    if (!frame || !own || !at)
        return std::nullopt;
    // A window's x and y are those of the outer corner of its border; its size is inside it.
    const int border = 2 * frame->border_width;
    const int left = at->dst_x - frame->x;
    const int top_ = at->dst_y - frame->y;
    return FrameExtents{left, frame->width + border - own->width - left, top_,
                        frame->height + border - own->height - top_};
}

// The Motif window manager hints, which most window managers read for what they offer the user
// and what they decorate the window with: five 32-bit fields.
namespace motif {
constexpr std::uint32_t kFunctionsGiven = 1U << 0;
constexpr std::uint32_t kDecorationsGiven = 1U << 1;
constexpr std::uint32_t kMove = 1U << 2;
constexpr std::uint32_t kClose = 1U << 5;
constexpr std::uint32_t kBorder = 1U << 1;
constexpr std::uint32_t kTitle = 1U << 3;
constexpr std::uint32_t kMenu = 1U << 4;
} // namespace motif

} // namespace

struct WindowManagerLink::X {
    xcb_connection_t* c = nullptr;
    xcb_window_t window = XCB_WINDOW_NONE;
    Atoms atoms;
    bool publishesExtents = false; ///< the window manager tells frames' sizes
    bool asked = false;            ///< for the frame, before the window shows
    Clock::time_point askedAt;
    std::optional<Clock::time_point> shownAt;
    std::function<void(const FrameExtents&)> framed;
    bool done = false; ///< the frame was reported, or will not be
};

std::unique_ptr<WindowManagerLink> WindowManagerLink::attach(QWidget& window)
{
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* const c = x11 ? x11->connection() : nullptr;
    if (!c)
        return nullptr;
    auto x = std::make_unique<X>();
    x->c = c;
    x->window = xcb_window_t(window.winId());
    const auto tree = xcb_query_tree(c, x->window);
    const std::optional<Atoms> atoms = internAtoms(c);
    const auto treeReply = answer<xcb_query_tree_reply_t>(
        [&](xcb_generic_error_t** e) { return xcb_query_tree_reply(c, tree, e); });
    if (!atoms || !treeReply)
        return nullptr;
    x->atoms = *atoms;

    // It moves and closes, and has a title bar with a window menu and a border; nothing else.
    // The toolkit's own hints offer resizing even for a window of one size, and some window
    // managers then offer it too. Window managers read these as the window is mapped.
    const std::array<std::uint32_t, 5> hints{motif::kFunctionsGiven | motif::kDecorationsGiven,
                                             motif::kMove | motif::kClose,
                                             motif::kBorder | motif::kTitle | motif::kMenu, 0, 0};
    const xcb_atom_t motifHints = x->atoms[AtomId::MotifWmHints];
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, x->window, motifHints, motifHints, 32,
                        std::uint32_t(hints.size()), hints.data());

    const std::optional<Manager> manager = runningManager(c, treeReply->root, x->atoms);
    const auto supports = [&](AtomId id) {
        return manager
               && std::find(manager->supported.begin(), manager->supported.end(), x->atoms[id])
                      != manager->supported.end();
    };
    x->publishesExtents = supports(AtomId::FrameExtents);
    // Fluxbox (1.3) lists the request but answers it only for the windows it manages already,
    // which ours is not until it shows: asked, it would be waited for in vain.
    if (x->publishesExtents && supports(AtomId::RequestFrameExtents)
        && manager->name != "Fluxbox") {
        // The request goes to the root window, as every message to the window manager does;
        // the answer is a property on our own window.
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = x->window;
        request.type = x->atoms[AtomId::RequestFrameExtents];
        xcb_send_event(c, 0, treeReply->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
        x->asked = true;
        x->askedAt = Clock::now();
    }
    xcb_flush(c);

    std::unique_ptr<WindowManagerLink> link(new WindowManagerLink(std::move(x)));
    QCoreApplication::instance()->installNativeEventFilter(link.get());
    return link;
}

WindowManagerLink::WindowManagerLink(std::unique_ptr<X> x)
    : m_x(std::move(x))
{}

WindowManagerLink::~WindowManagerLink()
{
    if (auto* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

std::optional<FrameExtents> WindowManagerLink::promisedFrame(std::chrono::milliseconds patience)
{
    if (!m_x->asked)
        return std::nullopt;
    // Polled rather than waited for as an event: the toolkit reads this connection's events.
    const auto deadline = m_x->askedAt + patience;
    for (;;) {
        if (auto frame = publishedExtents(m_x->c, m_x->window, m_x->atoms))
            return frame;
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(500us);
    }
}

void WindowManagerLink::onFramed(std::function<void(const FrameExtents&)> framed)
{
    m_x->framed = std::move(framed);
}

bool WindowManagerLink::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (m_x->done || !m_x->framed || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_MAP_NOTIFY:
        if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == m_x->window)
            windowShown();
        break;
    case XCB_PROPERTY_NOTIFY: {
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->window == m_x->window && change->atom == m_x->atoms[AtomId::FrameExtents]
            && m_x->shownAt)
            frameChanged();
        break;
    }
    default:
        break;
    }
    return false; // the toolkit handles every event as usual
}

void WindowManagerLink::windowShown()
{
    if (!m_x->shownAt)
        m_x->shownAt = Clock::now();
    frameChanged();
}

void WindowManagerLink::frameChanged()
{
    if (Clock::now() - *m_x->shownAt > kStartingTime) {
        m_x->done = true;
        return;
    }
    if (m_x->publishesExtents) {
        // Published as the window manager frames the window, before or after it shows.
        if (const auto frame = publishedExtents(m_x->c, m_x->window, m_x->atoms))
            report(*frame);
        return;
    }
    // Framed before it is shown, if at all.
    const auto frame = enclosingFrame(m_x->c, m_x->window);
    if (frame)
        report(*frame);
    else
        m_x->done = true;
}

void WindowManagerLink::report(const FrameExtents& frame)
{
    m_x->done = true;
    m_x->framed(frame);
}

#else

struct WindowManagerLink::X {
};

std::unique_ptr<WindowManagerLink> WindowManagerLink::attach(QWidget&)
{
    return nullptr;
}

WindowManagerLink::WindowManagerLink(std::unique_ptr<X> x)
    : m_x(std::move(x))
{}
WindowManagerLink::~WindowManagerLink() = default;

std::optional<FrameExtents> WindowManagerLink::promisedFrame(std::chrono::milliseconds)
{
    return std::nullopt;
}

void WindowManagerLink::onFramed(std::function<void(const FrameExtents&)>)
{}

bool WindowManagerLink::nativeEventFilter(const QByteArray&, void*, qintptr*)
{
    return false;
}

void WindowManagerLink::windowShown()
{}
void WindowManagerLink::frameChanged()
{}
void WindowManagerLink::report(const FrameExtents&)
{}

#endif

} // namespace orvex
