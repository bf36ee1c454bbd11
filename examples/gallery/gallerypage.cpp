#include "gallerypage.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {
QVector<GalleryPage>& registry()
{
    static QVector<GalleryPage> pages;
    return pages;
}
} // namespace

bool GalleryRegistry::add(GalleryPage page)
{
    registry().append(std::move(page));
    return true;
}

QVector<GalleryPage> GalleryRegistry::pages()
{
    QVector<GalleryPage> pages = registry();
    std::stable_sort(pages.begin(), pages.end(),
                     [](const GalleryPage& a, const GalleryPage& b) { return a.order < b.order; });
    return pages;
}

namespace Gallery {

bool saveShot(QWidget* widget, const QString& dir, const QString& file)
{
    QDir().mkpath(dir);
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(30, 30, 34));
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image.save(QDir(dir).filePath(file));
}

} // namespace Gallery
