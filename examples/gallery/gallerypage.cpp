/*
 * Keeps the process-wide list of gallery pages and the running tally of screenshots. Pages are
 * appended while static objects are initialised and handed out later as a sorted copy. Shots are
 * rendered from a widget or passed in as an image, tested for blankness, saved and counted, with
 * problems collected as text. The list and the tally are shared state without locking, so the
 * results mean something only after the shots have been taken.
 */
#include "gallerypage.h"

#include <applicationtheme/uapplicationtheme.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {
// A function-local static is built on first use. add() runs from static initialisers in other
// source files, whose order against this file's is unspecified, so a namespace-scope vector might
// not be constructed yet.
QVector<GalleryPage>& registry()
{
    static QVector<GalleryPage> pages;
    return pages;
}

struct Tally {
    int written = 0;
    QStringList problems;
};

Tally& tally()
{
    static Tally t;
    return t;
}
} // namespace

bool GalleryRegistry::add(GalleryPage page)
{
    registry().append(std::move(page));
    // The value carries no outcome; it gives GALLERY_PAGE something to initialise its static bool
    // with, which is what makes the call run.
    return true;
}

QVector<GalleryPage> GalleryRegistry::pages()
{
    QVector<GalleryPage> pages = registry();
    // Registration follows the link order; the name makes ties independent of it.
    std::stable_sort(pages.begin(), pages.end(), [](const GalleryPage& a, const GalleryPage& b) {
        return a.order != b.order ? a.order < b.order : a.name < b.name;
    });
    return pages;
}

namespace Gallery {

QColor background()
{
    // The theme's filled-box colour, the darkest fill of the library's dark table.
    return UApplicationTheme::instance()->color(100);
}

bool saveShot(QWidget* widget, const QString& dir, const QString& file)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(background());
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return saveImage(image, dir, file);
}

bool saveImage(const QImage& image, const QString& dir, const QString& file)
{
    QDir().mkpath(dir);
    // A blank image is noted but still saved and counted; only a failed save returns false.
    if (isBlank(image))
        noteProblem(QStringLiteral("%1 is blank (every pixel one colour)").arg(file));
    if (!image.save(QDir(dir).filePath(file))) {
        noteProblem(QStringLiteral("%1 could not be written").arg(file));
        return false;
    }
    ++tally().written;
    return true;
}

bool isBlank(const QImage& image)
{
    if (image.isNull())
        return true;
    // The conversion guarantees 32-bit pixels, so the scan lines can be read as QRgb whatever
    // format came in.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (line[x] != first)
                return false;
        }
    }
    return true;
}

int shotsWritten()
{
    return tally().written;
}

QStringList shotProblems()
{
    return tally().problems;
}

void noteProblem(const QString& problem)
{
    tally().problems.append(problem);
}

} // namespace Gallery
