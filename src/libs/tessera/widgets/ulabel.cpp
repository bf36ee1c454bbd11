/*
 * Implements a label that draws its images and plain text itself and turns left-button events into
 * signals. The setters store their values in the private object or the widget's font and request a
 * repaint where needed; paintEvent() combines them in a fixed order: pixmap, icon, vector image,
 * text. The vector image is parsed when its path changes and kept as a rendered pixmap between
 * paints. Mouse handlers emit before calling the base class, so they must allow for slots that
 * delete the label.
 */
#include <tessera/widgets/ulabel.h>

#include "tessera/private/bounds.h"

#include "ulabel_p.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTextDocument>

ULabel::ULabel(QWidget* parent)
    : QLabel(parent)
    , d_ptr(new ULabelPrivate(this))
{
    // QLabel's default indent is -1, and paintEvent() uses the indent directly as the text's left
    // edge, so it needs a real starting value.
    setIndent(0);
}

ULabel::ULabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
    , d_ptr(new ULabelPrivate(this))
{
    setIndent(0);
}

ULabel::~ULabel()
{
    delete d_ptr;
}

ULabelPrivate* ULabel::d_func()
{
    return d_ptr;
}

const ULabelPrivate* ULabel::d_func() const
{
    return d_ptr;
}

void ULabel::setFontFamily(const QString& family)
{
    // Changing a copy of the current font keeps its other attributes, such as size and weight.
    QFont f = font();
    f.setFamily(family);
    setFont(f);
}

void ULabel::setFontWeight(int weight)
{
    QFont f = font();
    // QFont knows weights 0..99 only.
    f.setWeight(tessera::bounds::fontWeight(weight));
    setFont(f);
}

void ULabel::setTextSize(int pixelSize)
{
    // QFont warns and ignores sizes below one pixel; keep the font as it is.
    if (pixelSize <= 0)
        return;
    QFont f = font();
    // Glyphs taller than any picture would only cost huge glyph images.
    f.setPixelSize(tessera::bounds::pictureEdge(pixelSize));
    setFont(f);
}

void ULabel::setFontColor(const QColor& color)
{
    ULabelPrivate* d = d_func();
    if (d->fontColor == color)
        return;
    d->fontColor = color;
    update();
}

QColor ULabel::fontColor() const
{
    return d_func()->fontColor;
}

void ULabel::setLabelPixmap(const QPixmap& pixmap)
{
    ULabelPrivate* d = d_func();
    // Copies of one pixmap share a cache key, so setting the same one again costs nothing. The
    // same picture loaded separately may have another key and is then taken as new.
    if (d->pixmap.cacheKey() == pixmap.cacheKey())
        return;
    d->pixmap = pixmap;
    update();
}

QPixmap ULabel::labelPixmap() const
{
    return d_func()->pixmap;
}

void ULabel::setIcon(const QIcon& icon)
{
    // QIcon has no equality operator, so each call repaints, unlike the other image setters.
    d_func()->icon = icon;
    update();
}

QIcon ULabel::icon() const
{
    return d_func()->icon;
}

void ULabel::setSvgPicture(const QString& path)
{
    ULabelPrivate* d = d_func();
    if (d->svgPath == path)
        return;
    d->svgPath = path;
    // Parsed once per picture, not at every paint.
    d->svgRenderer.load(path);
    // The mode applies to the document just loaded, so it has to be set after load() and again for
    // each new picture.
    d->svgRenderer.setAspectRatioMode(Qt::KeepAspectRatio);
    // paintEvent() checks only the size of this cached pixmap, so without the reset a new picture
    // of the same size would still show the old one.
    d->svgPixmap = QPixmap();
    update();
}

void ULabel::setElideMode(Qt::TextElideMode mode)
{
    ULabelPrivate* d = d_func();
    if (d->elideMode == mode)
        return;
    d->elideMode = mode;
    update();
}

void ULabel::setRadius(int radius)
{
    ULabelPrivate* d = d_func();
    if (d->radius == radius)
        return;
    d->radius = radius;
    update();
}

void ULabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A slot may delete the label; then nothing of it may be touched.
        const QPointer<ULabel> alive(this);
        emit pressed();
        if (!alive)
            return;
    }
    QLabel::mousePressEvent(event);
}

void ULabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPointer<ULabel> alive(this);
        emit released();
        if (!alive)
            return;
        // A release counts as a click wherever the mouse is.
        emit clicked();
        // Checked a second time because a slot of clicked() can delete the label just as one of
        // released() can.
        if (!alive)
            return;
    }
    QLabel::mouseReleaseEvent(event);
}

void ULabel::paintEvent(QPaintEvent* event)
{
    ULabelPrivate* d = d_func();
    QRect r = rect();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The opacity holds for all that this painter draws, so a disabled label fades its images and
    // its plain text alike.
    painter.setOpacity(isEnabled() ? 1.0 : 0.4);
    painter.setPen(d->fontColor.isValid() ? d->fontColor : palette().color(QPalette::WindowText));

    // Each call replaces the previous clip instead of narrowing it, so every image is clipped to
    // its own area. A radius of 0 gives a plain rectangle.
    const auto roundedClip = [&painter, d](const QRect& area) {
        QPainterPath path;
        path.addRoundedRect(area, d->radius, d->radius);
        painter.setClipPath(path);
    };

    if (!d->pixmap.isNull()) {
        roundedClip(r);
        // The pixmap is stretched over the whole label, whatever its proportions.
        painter.drawPixmap(r, d->pixmap);
    }
    if (!d->icon.isNull()) {
        roundedClip(r);
        d->icon.paint(&painter, r, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    }
    if (!d->svgPath.isEmpty()) {
        // Width and height are limited separately: a 200x100 image in a 100x100 label gets a
        // 100x100 target, and the renderer's aspect ratio mode then draws it 100x50 inside.
        const QSize size = d->svgRenderer.defaultSize().boundedTo(r.size());
        // Centres the image: 24x24 in a 100x40 label lands at x 50 - 12 = 38 and y 20 - 12 = 8.
        const QRect target(r.width() / 2 - size.width() / 2, r.height() / 2 - size.height() / 2, size.width(),
                           size.height());
        roundedClip(target);
        if (painter.opacity() < 1.0 || !d->svgRenderer.isValid() || target.isEmpty()) {
            // Faded, the image's overlapping parts must blend with the label
            // one by one, as the vector image paints them.
            d->svgRenderer.render(&painter, target);
        } else {
            const qreal ratio = devicePixelRatioF();
            // The cache is kept in device pixels to stay sharp on scaled screens: at ratio 1.5 a
            // 24x24 target needs 36x36 pixels. A changed label size or ratio shows up as a
            // different size and renders anew.
            const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
            if (d->svgPixmap.size() != pixels) {
                d->svgPixmap = QPixmap(pixels);
                // A new pixmap has undefined contents, so it must be cleared before the image is
                // blended onto it.
                d->svgPixmap.fill(Qt::transparent);
                QPainter picture(&d->svgPixmap);
                d->svgRenderer.render(&picture, QRectF(QPointF(0, 0), QSizeF(pixels)));
                picture.end();
                // Set only after rendering, so that the painter above works in raw pixels; from
                // here the 36x36 pixmap draws as 24x24.
                d->svgPixmap.setDevicePixelRatio(ratio);
            }
            painter.drawPixmap(target.topLeft(), d->svgPixmap);
        }
    }

    const QString content = text();
    if (Qt::mightBeRichText(content)) {
        // Only one painter may work on the widget at a time.
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    if (content.isEmpty())
        return;
    painter.setFont(font());
    // Moves only the left edge and keeps the right one, so an indent of 8 leaves 92 px of a 100 px
    // label for text and eliding.
    r.setLeft(indent());
    if (!wordWrap()) {
        const QString shown = QFontMetrics(font()).elidedText(content, d->elideMode, r.width());
        painter.drawText(r, int(alignment()) | Qt::TextSingleLine, shown);
    } else {
        painter.drawText(r, int(alignment()) | Qt::TextWordWrap, content);
    }
}
