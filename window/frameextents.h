#pragma once

#include <chrono>
#include <optional>

class QWidget;

namespace orvex {

/// The border a window manager draws around a top-level window, in the screen's pixels.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

/// Asks the X11 window manager how wide a frame it will draw around `window`, a top-level that
/// is not shown yet, waiting at most `patience` for the answer; on X11 this creates the native
/// window. Nothing when the platform is not X11, when no window manager runs that answers such
/// a question, or when it does not answer in time.
std::optional<FrameExtents> askFrameExtents(QWidget& window, std::chrono::milliseconds patience);

} // namespace orvex
