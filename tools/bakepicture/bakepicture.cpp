// Turns a picture of assets/ into raw pixels at build time, so that the program decodes nothing
// when it starts. The file holds the width and the height (two 32-bit little-endian integers),
// then the rows of pixels, each a 32-bit little-endian 0xffRRGGBB, one row after another: what
// drawing/pictures.cpp reads, on a machine of either byte order.
//
//   bakepicture PICTURE.png OUT.pixels

#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

namespace {

bool writeLittleEndian(QFile& out, quint32 value)
{
    uchar bytes[4];
    qToLittleEndian(value, bytes);
    return out.write(reinterpret_cast<const char*>(bytes), sizeof bytes) == sizeof bytes;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bakepicture PICTURE.png OUT.pixels\n");
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "bakepicture: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "bakepicture: cannot write %s\n", argv[2]);
        return 1;
    }
    bool written = writeLittleEndian(out, quint32(image.width()))
                   && writeLittleEndian(out, quint32(image.height()));
    for (int y = 0; written && y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; written && x < image.width(); ++x)
            written = writeLittleEndian(out, row[x]);
    }
    return written && out.flush() ? 0 : 1;
}
