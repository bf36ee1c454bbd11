#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QImage;
class QWidget;

// One page of the gallery. Pages register themselves from their own source
// file with GALLERY_PAGE, so adding a widget family touches no shared file.
struct GalleryPage {
    int order = 0;
    QString name;                             // file name of the screenshot, e.g. "buttons"
    QString title;                            // title in the page list
    std::function<QWidget*()> create;         // builds the page
    // Optional: extra screenshots (dialogs and other top-level windows) written
    // into the directory as "<name>-<what>.png".
    std::function<void(const QString& dir)> extraShots;
};

class GalleryRegistry
{
public:
    static bool add(GalleryPage page);
    static QVector<GalleryPage> pages(); // sorted by order, then by name
};

namespace Gallery {
// The window background of the gallery: the library theme's dark fill.
QColor background();

// Writes the widget, rendered on its own over the gallery's background, to dir/file.
bool saveShot(QWidget* widget, const QString& dir, const QString& file);
// Writes an image to dir/file. Every shot is counted, and a shot whose pixels
// are all of one colour is noted as blank: a page or dialog that drew nothing.
bool saveImage(const QImage& image, const QString& dir, const QString& file);
// True when every pixel of the image has the same colour (or it has none).
bool isBlank(const QImage& image);

// What the shots of this run came to.
int shotsWritten();
QStringList shotProblems(); // one line per shot that is blank or could not be written
void noteProblem(const QString& problem);
} // namespace Gallery

#define GALLERY_CONCAT_INNER(a, b) a##b
#define GALLERY_CONCAT(a, b) GALLERY_CONCAT_INNER(a, b)
#define GALLERY_PAGE(...) \
    static const bool GALLERY_CONCAT(galleryPageRegistered_, __LINE__) = GalleryRegistry::add(GalleryPage{__VA_ARGS__})
