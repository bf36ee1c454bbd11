#include "gifencoder.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <limits>

namespace {

void putShort(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

// Packs variable-width codes least-significant bit first, as GIF wants.
class BitWriter
{
public:
    void write(int code, int width)
    {
        m_acc |= quint32(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.append(char(m_acc & 0xff));
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray finish()
    {
        if (m_bits > 0)
            m_bytes.append(char(m_acc & 0xff));
        m_acc = 0;
        m_bits = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_acc = 0;
    int m_bits = 0;
};

int colourDistance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

} // namespace

QVector<QRgb> GifEncoder::buildPalette(const QVector<QImage> &frames, int alphaCutoff)
{
    // Count the opaque colours; antialiasing on a transparent ground only
    // changes alpha, so an animation of a few flat colours stays small.
    QHash<QRgb, int> counts;
    for (const QImage &frame : frames) {
        for (int y = 0; y < frame.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                if (qAlpha(line[x]) >= alphaCutoff)
                    counts[line[x] | 0xff000000u] += 1;
            }
        }
    }

    QVector<QRgb> palette;
    palette.reserve(256);
    palette.append(qRgb(0, 0, 0)); // index 0: transparent
    if (counts.size() <= 255) {
        QVector<QRgb> colours = counts.keys().toVector();
        std::sort(colours.begin(), colours.end());
        palette += colours;
    } else {
        // Too many shades: keep the most frequent colour of each 4-bit cell.
        QMap<int, QPair<int, QRgb>> cells; // cell -> (pixel count, best colour)
        QHash<int, int> cellTotals;
        for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
            const QRgb c = it.key();
            const int cell = ((qRed(c) >> 4) << 8) | ((qGreen(c) >> 4) << 4) | (qBlue(c) >> 4);
            cellTotals[cell] += it.value();
            auto found = cells.find(cell);
            // Ties go to the smaller colour value, so the output does not
            // depend on the hash's iteration order.
            if (found == cells.end() || found->first < it.value()
                || (found->first == it.value() && c < found->second))
                cells[cell] = qMakePair(it.value(), c);
        }
        QVector<QPair<int, QRgb>> ranked;
        for (auto it = cells.constBegin(); it != cells.constEnd(); ++it)
            ranked.append(qMakePair(cellTotals.value(it.key()), it.value().second));
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const QPair<int, QRgb> &a, const QPair<int, QRgb> &b) { return a.first > b.first; });
        for (int i = 0; i < ranked.size() && palette.size() < 256; ++i)
            palette.append(ranked.at(i).second);
    }
    while (palette.size() < 256)
        palette.append(qRgb(0, 0, 0));
    return palette;
}

QByteArray GifEncoder::lzw(const QByteArray &indices, int minCodeSize)
{
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    const int maxCodes = 4096;

    BitWriter bits;
    QHash<int, int> dictionary; // (prefix code << 8 | byte) -> code
    int codeSize = minCodeSize + 1;
    int lastCode = endCode; // the most recently assigned code

    bits.write(clearCode, codeSize);
    if (indices.isEmpty()) {
        bits.write(endCode, codeSize);
        return bits.finish();
    }

    // The decoder learns each new code one step after the encoder, and
    // widens its codes when the next free code reaches the current width,
    // so the encoder widens as soon as it has assigned a code that needs it.
    auto assignNext = [&](int key, bool insert) {
        ++lastCode;
        if (insert)
            dictionary.insert(key, lastCode);
        if (lastCode >= (1 << codeSize) && codeSize < 12)
            ++codeSize;
    };

    int prefix = quint8(indices.at(0));
    for (int i = 1; i < indices.size(); ++i) {
        const int byte = quint8(indices.at(i));
        const int key = (prefix << 8) | byte;
        const auto found = dictionary.constFind(key);
        if (found != dictionary.constEnd()) {
            prefix = found.value();
            continue;
        }
        bits.write(prefix, codeSize);
        assignNext(key, true);
        if (lastCode >= maxCodes - 1) {
            // Table full: start a fresh one.
            bits.write(clearCode, codeSize);
            dictionary.clear();
            codeSize = minCodeSize + 1;
            lastCode = endCode;
        }
        prefix = byte;
    }
    bits.write(prefix, codeSize);
    // The decoder still adds one entry after reading the last code; keep in
    // step so that the end code has the width it expects.
    if (lastCode < maxCodes - 1)
        assignNext(0, false);
    bits.write(endCode, codeSize);
    return bits.finish();
}

QByteArray GifEncoder::encode(const QVector<QImage> &frames, int delayCentiseconds, int alphaCutoff)
{
    if (frames.isEmpty())
        return QByteArray();

    QVector<QImage> argb;
    argb.reserve(frames.size());
    for (const QImage &f : frames)
        argb.append(f.convertToFormat(QImage::Format_ARGB32));
    const int width = argb.first().width();
    const int height = argb.first().height();

    const QVector<QRgb> palette = buildPalette(argb, alphaCutoff);
    QHash<QRgb, int> exact;
    for (int i = 1; i < palette.size(); ++i)
        exact.insert(palette.at(i) | 0xff000000u, exact.value(palette.at(i) | 0xff000000u, i));

    QByteArray out;
    out.append("GIF89a", 6);
    putShort(out, width);
    putShort(out, height);
    out.append(char(0xf7)); // global table, 8 bits per channel, 256 entries
    out.append(char(0));    // background index: transparent
    out.append(char(0));    // square pixels
    for (QRgb c : palette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }

    // Loop forever.
    out.append(char(0x21));
    out.append(char(0xff));
    out.append(char(11));
    out.append("NETSCAPE2.0", 11);
    out.append(char(3));
    out.append(char(1));
    putShort(out, 0);
    out.append(char(0));

    for (const QImage &frame : argb) {
        // Graphic control: restore to background after each frame, index 0
        // is transparent.
        out.append(char(0x21));
        out.append(char(0xf9));
        out.append(char(4));
        out.append(char((2 << 2) | 1));
        putShort(out, delayCentiseconds);
        out.append(char(0));
        out.append(char(0));

        out.append(char(0x2c));
        putShort(out, 0);
        putShort(out, 0);
        putShort(out, width);
        putShort(out, height);
        out.append(char(0)); // no local table, not interlaced

        QByteArray indices;
        indices.reserve(width * height);
        for (int y = 0; y < height; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                const QRgb c = line[x];
                if (qAlpha(c) < alphaCutoff) {
                    indices.append(char(0));
                    continue;
                }
                int index = exact.value(c | 0xff000000u, -1);
                if (index < 0) {
                    int best = std::numeric_limits<int>::max();
                    for (int i = 1; i < palette.size(); ++i) {
                        const int d = colourDistance(c, palette.at(i));
                        if (d < best) {
                            best = d;
                            index = i;
                        }
                    }
                }
                indices.append(char(index));
            }
        }

        const int minCodeSize = 8;
        out.append(char(minCodeSize));
        const QByteArray data = lzw(indices, minCodeSize);
        for (int pos = 0; pos < data.size(); pos += 255) {
            const int n = qMin(255, data.size() - pos);
            out.append(char(n));
            out.append(data.constData() + pos, n);
        }
        out.append(char(0));
    }

    out.append(char(0x3b));
    return out;
}
