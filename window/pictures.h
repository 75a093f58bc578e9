#pragma once

// The board's pictures and the window's icon, built into the program as pixels ready to draw
// (the build bakes them from the pictures in assets/).

#include <QImage>

namespace orvex {

struct BoardPictures {
    QImage background; ///< 531 × 471, drawn at its own size from the top-left corner
    QImage socket;     ///< 299 × 288, stretched into the socket's frame
    QImage icon;       ///< 32 × 32, the window's icon
};

/// The pictures, read in place: nothing is decoded or copied.
const BoardPictures& boardPictures();

} // namespace orvex
