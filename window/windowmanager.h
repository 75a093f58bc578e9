#pragma once

#include <QAbstractNativeEventFilter>
#include <QPoint>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QRect;
class QSize;
class QWidget;

namespace orvex {

/// The border and title bar a window manager draws round a top-level window, in the screen's
/// pixels.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

/// Where a window of `size` goes for it and its `frame` to lie centred on `screen`: the top-left
/// corner of the window inside the frame. `screen`, `size` and the result are in the window's
/// pixels, `ratio` screen pixels each; the frame is in the screen's. On a screen smaller than the
/// frame, the frame starts off the screen's top-left edge.
QPoint centredInFrame(const QRect& screen, const QSize& size, const FrameExtents& frame,
                      qreal ratio);

/// The X11 window manager as the window deals with it: told that the window moves and closes but
/// keeps its size, asked for the frame it will draw before the window shows, and watched for
/// that frame once the window shows. Made by attach(); nothing of it exists on other platforms.
class WindowManagerLink final : public QAbstractNativeEventFilter
{
public:
    /// On X11: creates `window`'s native window (its flags and fixed size set already), gives it
    /// the hints above and asks the window manager, if one runs that answers, for its frame.
    /// A null pointer on other platforms.
    static std::unique_ptr<WindowManagerLink> attach(QWidget& window);
    ~WindowManagerLink() override;
    WindowManagerLink(const WindowManagerLink&) = delete;
    WindowManagerLink& operator=(const WindowManagerLink&) = delete;

    /// The frame the window manager says it will draw, waited for until `patience` after
    /// attach() asked at most. Nothing when no window manager answers such a question, or none in
    /// time.
    std::optional<FrameExtents> promisedFrame(std::chrono::milliseconds patience);

    /// `framed` is called once, with the frame, as soon as the window manager has framed the
    /// shown window: when it publishes the frame's size, or, where it publishes none, when it
    /// has put the window into a frame window of its own. Not called when the window shows with
    /// no frame, nor when the frame comes later than a second after the window showed.
    void onFramed(std::function<void(const FrameExtents&)> framed);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct X;
    explicit WindowManagerLink(std::unique_ptr<X> x);
    void windowShown();
    void frameChanged();
    void report(const FrameExtents& frame);

    std::unique_ptr<X> m_x;
};

} // namespace orvex
