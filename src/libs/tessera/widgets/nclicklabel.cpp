/*
 * Implements a clickable label that paints its whole content itself instead of leaving it to
 * QLabel. The setters store state or request a repaint; paintEvent() then layers the pixmap, the
 * vector images, the text and the corner triangle, in that order, so later layers cover earlier
 * ones. Left presses and releases become signals before QLabel sees the event. Since a slot may
 * delete the label, the handlers check after each signal whether it still exists.
 */
#include <tessera/widgets/nclicklabel.h>

#include "tessera/private/bounds.h"

#include "cachedpicture_p.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSvgRenderer>

NClickLabel::NClickLabel(QWidget* parent)
    : QLabel(parent)
    , m_svgRenderer(new QSvgRenderer(this))
    , m_fontColor(255, 255, 255, 219)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setFontFamily(QStringLiteral("Lexend Deca,Microsoft YaHei"));
}

NClickLabel::NClickLabel(const QString& text, QWidget* parent)
    : NClickLabel(parent)
{
    QLabel::setText(text);
}

NClickLabel::NClickLabel(NClickLabel* other, const QString& text, QWidget* parent)
    : NClickLabel(text, parent)
{
    // Runs after the delegated constructors have set the default font, alignment and colour, so
    // the other label's style wins; a null label leaves the defaults.
    copyFontStyleFrom(other);
}

NClickLabel::~NClickLabel() = default;

void NClickLabel::copyFontStyleFrom(const NClickLabel* other)
{
    if (!other)
        return;
    setFont(other->font());
    setAlignment(other->alignment());
    setFontColor(other->fontColor());
}

void NClickLabel::setFontFamily(const QString& family)
{
    // font() returns a copy: changing one attribute and setting the copy back keeps the size,
    // weight and other attributes.
    QFont f = font();
    f.setFamily(family);
    setFont(f);
}

void NClickLabel::setFontWeight(int weight)
{
    QFont f = font();
    // QFont knows weights 0..99 only.
    f.setWeight(tessera::bounds::fontWeight(weight));
    setFont(f);
}

void NClickLabel::setTextSize(int pixelSize)
{
    // QFont warns and ignores sizes below one pixel; keep the font as it is.
    if (pixelSize <= 0)
        return;
    QFont f = font();
    // Glyphs taller than any picture would only cost huge glyph images.
    f.setPixelSize(tessera::bounds::pictureEdge(pixelSize));
    setFont(f);
}

void NClickLabel::setFontColor(const QColor& color)
{
    if (m_fontColor == color)
        return;
    m_fontColor = color;
    update();
}

QColor NClickLabel::fontColor() const
{
    return m_fontColor;
}

void NClickLabel::setLabelPixmap(const QPixmap& pixmap)
{
    // Copies of one pixmap share its cache key: setting the same image again
    // costs no repaint.
    if (m_labelPixmap.cacheKey() == pixmap.cacheKey())
        return;
    m_labelPixmap = pixmap;
    update();
}

QPixmap NClickLabel::labelPixmap() const
{
    return m_labelPixmap;
}

void NClickLabel::iconPath(const QString& path)
{
    m_iconPath = path;
    update();
}

void NClickLabel::iconPath(const QVector<QString>& paths)
{
    m_iconPaths = paths;
    update();
}

void NClickLabel::setRightCornerLabels(bool on)
{
    if (m_rightCornerLabels == on)
        return;
    m_rightCornerLabels = on;
    update();
}

bool NClickLabel::rightCornerLabels() const
{
    return m_rightCornerLabels;
}

void NClickLabel::setEnabelTakeEffect(bool on)
{
    m_enableTakeEffect = on;
    update();
}

void NClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A slot may delete the label; then nothing of it may be touched.
        const QPointer<NClickLabel> alive(this);
        emit signal_pressed();
        if (!alive)
            return;
    }
    QLabel::mousePressEvent(event);
}

void NClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPointer<NClickLabel> alive(this);
        emit signal_released();
        if (!alive)
            return;
        // A release counts as a click wherever the mouse is.
        emit signal_clicked();
        if (!alive)
            return;
    }
    QLabel::mouseReleaseEvent(event);
}

void NClickLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const QRect r = rect();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The fade applies to everything painted below, text and triangle included.
    painter.setOpacity(m_enableTakeEffect && !isEnabled() ? 0.3 : 1.0);
    painter.setPen(m_fontColor);

    if (!m_labelPixmap.isNull())
        painter.drawPixmap(r, m_labelPixmap);

    // Each image is parsed and rasterised once per size; only a faded label
    // renders the vector images themselves (one renderer loading each in turn).
    const auto drawSvg = [this, &painter](const QString& path, const QRect& target, Qt::AspectRatioMode mode) {
        if (tessera::detail::drawCachedSvg(painter, path, target, mode))
            return;
        // The mode is set after load() because it applies to the document just loaded.
        m_svgRenderer->load(path);
        m_svgRenderer->setAspectRatioMode(mode);
        m_svgRenderer->render(&painter, target);
    };
    // Exactly three paths take precedence over the single path; with any other count the single
    // path is drawn, if there is one. The outer targets are fixed pixels: the right one ends at 53
    // + 18 = 71, so both side margins are 15 only on a label 86 wide.
    if (m_iconPaths.size() == 3) {
        drawSvg(m_iconPaths.at(0), QRect(15, 14, 18, 22), Qt::IgnoreAspectRatio);
        drawSvg(m_iconPaths.at(1), r, Qt::IgnoreAspectRatio);
        drawSvg(m_iconPaths.at(2), QRect(53, 14, 18, 22), Qt::IgnoreAspectRatio);
    } else if (!m_iconPath.isEmpty()) {
        drawSvg(m_iconPath, r, Qt::KeepAspectRatio);
    }

    QPen pen = painter.pen();
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setFont(font());
    // drawText() paints plain text, so markup in the text shows as typed; wrapping has to be
    // passed on as a flag.
    int flags = int(alignment());
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    painter.drawText(r, flags, text());

    if (m_rightCornerLabels) {
        const int w = width();
        // The triangle's legs follow the width alone. At a width of 100, s = int(28.57) = 28,
        // giving the corners (72, 0), (100, 0) and (100, 28).
        const int s = int(w / 3.5);
        QPainterPath triangle;
        triangle.moveTo(r.left() + w - s, r.top());
        triangle.lineTo(r.left() + w, r.top());
        triangle.lineTo(r.left() + w, r.top() + s);
        triangle.closeSubpath();
        painter.fillPath(triangle, QColor(QStringLiteral("#EBC232")));
    }
}
