#include "pictures.h"

#include <QResource>
#include <QtEndian>

#include <cstdint>

namespace orvex {
namespace {

// A baked picture (tools/bakepicture): width and height, then the pixels, all 32-bit
// little-endian, the pixels 0xffRRGGBB as QImage::Format_RGB32 keeps them in memory.
QImage baked(const char* path)
{
    const QResource resource(QString::fromLatin1(path));
    const uchar* data = resource.data();
    constexpr qsizetype kHeader = 8;
    if (!data || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() < kHeader)
        return {};
    const int width = int(qFromLittleEndian<quint32>(data));
    const int height = int(qFromLittleEndian<quint32>(data + 4));
    const uchar* pixels = data + kHeader;
    if (resource.size() != kHeader + qsizetype(width) * height * 4)
        return {};
    // Read in place where the memory already holds Format_RGB32: the resource lives as long as
    // the program, and QImage neither copies nor frees it.
    const bool aligned = reinterpret_cast<std::uintptr_t>(pixels) % alignof(quint32) == 0;
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian && aligned)
        return {pixels, width, height, qsizetype(width) * 4, QImage::Format_RGB32};
    QImage copy(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qFromLittleEndian<quint32>(pixels + (qsizetype(y) * width + x) * 4);
    }
    return copy;
}

} // namespace

const BoardPictures& boardPictures()
{
    static const BoardPictures pictures{
        baked(":/pictures/background.pixels"),
        baked(":/pictures/socket.pixels"),
        baked(":/pictures/icon.pixels"),
    };
    return pictures;
}

} // namespace orvex
