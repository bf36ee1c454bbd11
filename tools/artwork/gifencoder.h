#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

// Minimal GIF89a writer for small looping animations. Qt reads GIF but
// cannot write it, so the loading animation is encoded here: one global
// 256-entry palette shared by all frames, index 0 reserved as the
// transparent colour, a NETSCAPE2.0 block that loops forever, and plain
// variable-width LZW for the pixel data.
class GifEncoder
{
public:
    // All frames must share one size. Pixels with alpha below the cut-off
    // become transparent; the rest keep their (un-premultiplied) colour.
    static QByteArray encode(const QVector<QImage> &frames, int delayCentiseconds, int alphaCutoff = 110);

private:
    static QVector<QRgb> buildPalette(const QVector<QImage> &frames, int alphaCutoff);
    static QByteArray lzw(const QByteArray &indices, int minCodeSize);
};
