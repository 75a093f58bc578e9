#pragma once

// The board's pictures and the window's icon, built into the program as raw pixels (the build
// bakes them from the pictures in assets/ with tools/bakepicture).

#include <QImage>

namespace orvex {

struct BoardPictures {
    QImage background; ///< 531 × 471, drawn at its own size from the top-left corner
    QImage socket;     ///< 299 × 288, stretched into the socket's frame
    QImage icon;       ///< 32 × 32, the window's icon
};

/// The pictures, read in place from the program's resources where the machine's byte order
/// and the data's alignment allow (no copy, no decoding), else copied once.
const BoardPictures& boardPictures();

} // namespace orvex
