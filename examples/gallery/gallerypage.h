#pragma once

#include <QString>
#include <QVector>

#include <functional>

class QWidget;

// One page of the gallery. Pages register themselves from their own source
// file with GALLERY_PAGE, so adding a widget family touches no shared file.
struct GalleryPage {
    int order = 0;
    QString name;                             // file name of the screenshot, e.g. "buttons"
    QString title;                            // tab title
    std::function<QWidget*()> create;         // builds the page
    // Optional: extra screenshots (dialogs and other top-level windows) written
    // into the directory as "<name>-<what>.png".
    std::function<void(const QString& dir)> extraShots;
};

class GalleryRegistry
{
public:
    static bool add(GalleryPage page);
    static QVector<GalleryPage> pages(); // sorted by order
};

namespace Gallery {
// Writes the widget, rendered on its own, to dir/file.
bool saveShot(QWidget* widget, const QString& dir, const QString& file);
}

#define GALLERY_CONCAT_INNER(a, b) a##b
#define GALLERY_CONCAT(a, b) GALLERY_CONCAT_INNER(a, b)
#define GALLERY_PAGE(...) \
    static const bool GALLERY_CONCAT(galleryPageRegistered_, __LINE__) = GalleryRegistry::add(GalleryPage{__VA_ARGS__})
