// Compares every PNG of a reference folder with the PNG of the same name in a
// second folder, pixel by pixel, and prints one line per picture:
//   <name>: max <largest channel difference> pixels <count that differ> [of <total>]
// A picture whose size differs or that is missing is reported as such. The exit
// code is 1 when any picture differs by more than the tolerance (default 0), so
// the tool can gate a script; --diff writes a picture of the differing pixels.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>

namespace {

struct Difference {
    int maxChannel = 0;
    qint64 pixels = 0;
};

Difference compare(const QImage &a, const QImage &b, QImage *mask)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (ra[x] == rb[x])
                continue;
            const int m = std::max({std::abs(qRed(ra[x]) - qRed(rb[x])), std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                                    std::abs(qBlue(ra[x]) - qBlue(rb[x])), std::abs(qAlpha(ra[x]) - qAlpha(rb[x]))});
            d.maxChannel = std::max(d.maxChannel, m);
            ++d.pixels;
            if (mask)
                mask->setPixel(x, y, qRgb(255, std::max(0, 255 - 4 * m), 0));
        }
    }
    return d;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int tolerance = 0;
    QString diffDir;
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--tolerance") && i + 1 < args.size()) {
            tolerance = args.at(i + 1).toInt();
            args.removeAt(i + 1);
            args.removeAt(i);
            --i;
        } else if (args.at(i) == QLatin1String("--diff") && i + 1 < args.size()) {
            diffDir = args.at(i + 1);
            args.removeAt(i + 1);
            args.removeAt(i);
            --i;
        }
    }
    QTextStream out(stdout);
    if (args.size() != 2) {
        out << "usage: shotdiff REFERENCE_DIR NEW_DIR [--tolerance N] [--diff OUT_DIR]\n";
        return 2;
    }
    const QDir ref(args.at(0));
    const QDir now(args.at(1));
    if (!diffDir.isEmpty())
        QDir().mkpath(diffDir);

    bool beyond = false;
    int worst = 0;
    const QStringList names = ref.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QImage a = QImage(ref.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(now.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        if (b.isNull()) {
            out << name << ": missing\n";
            beyond = true;
            continue;
        }
        if (a.size() != b.size()) {
            out << name << ": size " << a.width() << 'x' << a.height() << " -> " << b.width() << 'x' << b.height()
                << '\n';
            beyond = true;
            continue;
        }
        QImage mask;
        if (!diffDir.isEmpty()) {
            mask = a.convertToFormat(QImage::Format_RGB32);
            // Dim the picture so that the marked pixels stand out.
            for (int y = 0; y < mask.height(); ++y) {
                QRgb *row = reinterpret_cast<QRgb *>(mask.scanLine(y));
                for (int x = 0; x < mask.width(); ++x)
                    row[x] = qRgb(qGray(row[x]) / 4, qGray(row[x]) / 4, qGray(row[x]) / 4);
            }
        }
        const Difference d = compare(a, b, diffDir.isEmpty() ? nullptr : &mask);
        out << name << ": max " << d.maxChannel << " pixels " << d.pixels << " of "
            << qint64(a.width()) * a.height() << '\n';
        worst = std::max(worst, d.maxChannel);
        if (d.maxChannel > tolerance)
            beyond = true;
        if (d.pixels > 0 && !diffDir.isEmpty())
            mask.save(QDir(diffDir).filePath(name));
    }
    const QStringList extra = now.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString &name : extra)
        if (!names.contains(name))
            out << name << ": new\n";
    out << "largest difference: " << worst << '\n';
    return beyond ? 1 : 0;
}
