#include "pictures.h"

#include <cstdint>

// Defined by the assembler files that the build bakes from assets/ (tools/bakepicture): each
// picture's width and height, then its rows of 32-bit pixels.
extern "C" {
extern const std::int32_t orvex_background_size[2];
extern const unsigned char orvex_background_pixels[];
extern const std::int32_t orvex_socket_size[2];
extern const unsigned char orvex_socket_pixels[];
extern const std::int32_t orvex_icon_size[2];
extern const unsigned char orvex_icon_pixels[];
}

namespace orvex {
namespace {

// A read-only image over the built-in pixels: QImage neither copies nor frees them.
QImage inPlace(const std::int32_t* size, const unsigned char* pixels)
{
    return {pixels, size[0], size[1], qsizetype(size[0]) * 4, QImage::Format_RGB32};
}

} // namespace

const BoardPictures& boardPictures()
{
    static const BoardPictures pictures{
        inPlace(orvex_background_size, orvex_background_pixels),
        inPlace(orvex_socket_size, orvex_socket_pixels),
        inPlace(orvex_icon_size, orvex_icon_pixels),
    };
    return pictures;
}

} // namespace orvex
