#include "frameextents.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>
#endif

namespace orvex {

#if QT_CONFIG(xcb)
namespace {

using namespace std::chrono_literals;

// The xcb calls used here, taken from the xcb library that the toolkit has loaded for its own
// connection rather than linked: a library the program names itself comes ahead of libc and the
// C++ runtime in the search list, and each of the toolkit's thousands of symbol look-ups at
// start would pass over it.
#define ORVEX_XCB_CALLS(X)                                                                         \
    X(xcb_flush)                                                                                   \
    X(xcb_get_property)                                                                            \
    X(xcb_get_property_reply)                                                                      \
    X(xcb_get_property_value)                                                                      \
    X(xcb_intern_atom)                                                                             \
    X(xcb_intern_atom_reply)                                                                       \
    X(xcb_query_tree)                                                                              \
    X(xcb_query_tree_reply)                                                                        \
    X(xcb_send_event)

struct Xcb {
// NOLINTNEXTLINE(bugprone-macro-parentheses): `name` names the member, no expression
#define ORVEX_XCB_POINTER(name) decltype(&::name) name = nullptr;
    ORVEX_XCB_CALLS(ORVEX_XCB_POINTER)
#undef ORVEX_XCB_POINTER

    // Null if the xcb library is not loaded, or lacks a call.
    static const Xcb* loaded()
    {
        static const std::optional<Xcb> calls = []() -> std::optional<Xcb> {
            Xcb x;
            bool all = true;
#define ORVEX_XCB_LOOKUP(name)                                                                     \
    x.name = reinterpret_cast<decltype(&::name)>(dlsym(RTLD_DEFAULT, #name));                      \
    all = all && x.name;
            ORVEX_XCB_CALLS(ORVEX_XCB_LOOKUP)
#undef ORVEX_XCB_LOOKUP
            return all ? std::optional<Xcb>(x) : std::nullopt;
        }();
        return calls ? &*calls : nullptr;
    }
};
#undef ORVEX_XCB_CALLS

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

enum class AtomId { SupportingWmCheck, Supported, RequestFrameExtents, FrameExtents, Count };
constexpr std::array<std::string_view, std::size_t(AtomId::Count)> kAtomNames{
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_SUPPORTED",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS",
};

struct Atoms {
    std::array<xcb_atom_t, std::size_t(AtomId::Count)> ids{};
    xcb_atom_t operator[](AtomId id) const { return ids[std::size_t(id)]; }
};

// All the names in one round trip: the requests go out together, then the answers are read.
std::optional<Atoms> internAtoms(const Xcb& x, xcb_connection_t* c)
{
    std::array<xcb_intern_atom_cookie_t, kAtomNames.size()> cookies{};
    for (std::size_t i = 0; i < kAtomNames.size(); ++i)
        cookies[i] =
            x.xcb_intern_atom(c, 0, std::uint16_t(kAtomNames[i].size()), kAtomNames[i].data());
    Atoms atoms;
    bool complete = true;
    for (std::size_t i = 0; i < kAtomNames.size(); ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(x.xcb_intern_atom_reply(c, cookies[i], nullptr));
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
std::vector<std::uint32_t> property32(const Xcb& x, xcb_connection_t* c, xcb_window_t window,
                                      xcb_atom_t name, xcb_atom_t type, std::uint32_t maxItems)
{
    xcb_generic_error_t* error = nullptr;
    const Reply<xcb_get_property_reply_t> reply(x.xcb_get_property_reply(
        c, x.xcb_get_property(c, 0, window, name, type, 0, maxItems), &error));
    std::free(error);
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* items = static_cast<const std::uint32_t*>(x.xcb_get_property_value(reply.get()));
    return {items, items + reply->value_len};
}

// True when a window manager runs that will tell a window's frame before the window is shown.
// A window manager that has ended may leave its check window named on the root: only a live
// one's check window names itself.
bool managerAnswersFrameRequests(const Xcb& x, xcb_connection_t* c, xcb_window_t root,
                                 const Atoms& atoms)
{
    const auto check = property32(x, c, root, atoms[AtomId::SupportingWmCheck], XCB_ATOM_WINDOW, 1);
    if (check.size() != 1
        || property32(x, c, check[0], atoms[AtomId::SupportingWmCheck], XCB_ATOM_WINDOW, 1)
               != check)
        return false;
    const auto supported = property32(x, c, root, atoms[AtomId::Supported], XCB_ATOM_ATOM, 1024);
    const auto has = [&](AtomId id) {
        return std::find(supported.begin(), supported.end(), atoms[id]) != supported.end();
    };
    return has(AtomId::RequestFrameExtents) && has(AtomId::FrameExtents);
}

} // namespace

std::optional<FrameExtents> askFrameExtents(QWidget& window, std::chrono::milliseconds patience)
{
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* const c = x11 ? x11->connection() : nullptr;
    const Xcb* const calls = c ? Xcb::loaded() : nullptr;
    if (!calls)
        return std::nullopt;
    const Xcb& x = *calls;
    const auto id = xcb_window_t(window.winId());

    const Reply<xcb_query_tree_reply_t> tree(
        x.xcb_query_tree_reply(c, x.xcb_query_tree(c, id), nullptr));
    const std::optional<Atoms> atoms = internAtoms(x, c);
    if (!tree || !atoms || !managerAnswersFrameRequests(x, c, tree->root, *atoms))
        return std::nullopt;

    // The request goes to the root window, as every message to the window manager does; the
    // answer is a property on our own window.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = (*atoms)[AtomId::RequestFrameExtents];
    x.xcb_send_event(c, 0, tree->root,
                     XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                     reinterpret_cast<const char*>(&request));
    x.xcb_flush(c);

    // Polled rather than waited for as an event: the toolkit reads this connection's events.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const auto e = property32(x, c, id, (*atoms)[AtomId::FrameExtents], XCB_ATOM_CARDINAL, 4);
        if (e.size() == 4) // left, right, top, bottom
            return FrameExtents{int(e[0]), int(e[1]), int(e[2]), int(e[3])};
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(1ms);
    }
}

#else

std::optional<FrameExtents> askFrameExtents(QWidget&, std::chrono::milliseconds)
{
    return std::nullopt;
}

#endif

} // namespace orvex
