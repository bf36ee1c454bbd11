#include <tessera/widgets/shadowtextwidget.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "tessera/private/bounds.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {
constexpr int kMaxBlurRadius = 20;
} // namespace

ShadowTextWidget::ShadowTextWidget(QWidget* parent)
    : QFrame(parent)
    , m_text(QStringLiteral("hello world"))
    , m_blurRadius(5)
    , m_offsetX(3)
    , m_offsetY(3)
    // Until setFont is called the text is painted in the widget's own font,
    // so the painted text matches the size the widget asks for.
    , m_fontPixelSize(QFontInfo(font()).pixelSize())
    , m_fontWeight(font().weight())
    , m_shadowColor(Qt::gray)
{
    adjustSize();
}

ShadowTextWidget::~ShadowTextWidget() = default;

void ShadowTextWidget::setText(const QString& text)
{
    m_text = text;
    setFixedSize(calculateTextSize());
    updateGeometry();
    adjustSize();
}

void ShadowTextWidget::setFont(int pixelSize, const QColor& fontColor, int weight, const QStringList& families)
{
    m_fontPixelSize = pixelSize;
    m_fontColor = fontColor;
    m_fontWeight = weight;
    m_fontFamilies = families;
}

void ShadowTextWidget::setFontColor(const QColor& color)
{
    m_fontColor = color;
}

void ShadowTextWidget::setShadowColor(const QColor& color)
{
    m_shadowColor = color;
    update();
}

void ShadowTextWidget::setBlurRadius(int radius)
{
    m_blurRadius = std::clamp(radius, 0, kMaxBlurRadius);
    update();
}

void ShadowTextWidget::setOffset(int x, int y)
{
    // Bounded so that moving the shadow's rectangle stays within int.
    m_offsetX = tessera::bounds::offset(x);
    m_offsetY = tessera::bounds::offset(y);
    update();
}

QSize ShadowTextWidget::sizeHint() const
{
    return calculateTextSize();
}

QSize ShadowTextWidget::calculateTextSize() const
{
    // Deliberately the widget's font, not the painting font: hosts size the
    // widget through its font and style sheet.
    // A text wider than any picture is clipped at that edge: the widget is
    // fixed to this size, and a larger one would only grow the host's window
    // and the shadow's images.
    const QFontMetrics metrics(QWidget::font());
    return tessera::bounds::pictureSize(
        QSize(tessera::bounds::add(metrics.horizontalAdvance(m_text), 16), tessera::bounds::add(metrics.height(), 8)));
}

void ShadowTextWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The damaged rectangle: the shadow is made for it alone, so its cost
    // follows what is repainted, not the whole (possibly very wide) text.
    painter.setClipRect(event->rect());

    QFont font;
    // Out-of-range sizes and weights would only make QFont complain; the
    // default font's value stands in for them.
    if (m_fontPixelSize > 0)
        font.setPixelSize(tessera::bounds::pictureEdge(m_fontPixelSize));
    font.setFamilies(m_fontFamilies);
    font.setWeight(tessera::bounds::fontWeight(m_fontWeight));
    painter.setFont(font);

    drawTextShadow(painter, m_text, rect(), m_blurRadius, m_offsetX, m_offsetY, m_shadowColor);

    // No colour given yet: the palette's text colour rather than black.
    painter.setPen(m_fontColor.isValid() ? m_fontColor : palette().color(foregroundRole()));
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

void ShadowTextWidget::drawTextShadow(QPainter& painter, const QString& text, const QRect& rect, int radius, int dx,
                                      int dy, const QColor& color)
{
    radius = std::min(radius, kMaxBlurRadius);
    dx = tessera::bounds::offset(dx);
    dy = tessera::bounds::offset(dy);
    if (radius > 0) {
        if (rect.isEmpty())
            return;
        // The blur spreads the text by `radius` pixels at most, so there is
        // no shadow farther from the text than that: only the text's area,
        // widened by the blur's reach and a line's height of slack for glyphs
        // that reach past their advance (italics, antialiasing), is made.
        // Pixels of the area next to the widget's edge average only in-image
        // neighbours, as they would in one widget-sized image; along the
        // area's other edges all is transparent, before and after the blur.
        const ShadowSource source{painter.font(), text, rect.size(), radius, color.rgba()};
        if (!m_shadowCache.isNull() && source == m_shadowSource) {
            painter.drawImage(m_shadowArea.topLeft() + rect.topLeft() + QPoint(dx, dy), m_shadowCache);
            return;
        }
        const QFontMetrics metrics = painter.fontMetrics();
        const int reach = radius + metrics.height();
        const QRect shadowArea =
            metrics.boundingRect(rect, Qt::AlignCenter, text).adjusted(-reach, -reach, reach, reach) & rect;
        if (shadowArea.isEmpty())
            return;
        // An area of picture size keeps its shadow between repaints.
        if (shadowArea.width() <= tessera::bounds::kMaxPictureEdge
            && shadowArea.height() <= tessera::bounds::kMaxPictureEdge) {
            m_shadowCache = makeShadow(painter.font(), text, rect, shadowArea, radius, color);
            m_shadowSource = source;
            m_shadowArea = shadowArea.translated(-rect.topLeft());
            painter.drawImage(shadowArea.topLeft() + QPoint(dx, dy), m_shadowCache);
            return;
        }
        // A larger area is made in tiles of bounded size, only where they
        // land in the painter's clip, each widened by the blur's reach.
        m_shadowCache = QImage();
        m_shadowSource = ShadowSource();
        QRect target = shadowArea;
        if (painter.hasClipping())
            target &= painter.clipBoundingRect().toAlignedRect().translated(-dx, -dy);
        const int step = tessera::bounds::kMaxPictureEdge - 2 * radius;
        for (int y = target.top(); y <= target.bottom(); y += step) {
            for (int x = target.left(); x <= target.right(); x += step) {
                const QRect core(x, y, std::min(step, target.right() - x + 1), std::min(step, target.bottom() - y + 1));
                const QRect area = core.adjusted(-radius, -radius, radius, radius) & rect;
                const QImage blurred = makeShadow(painter.font(), text, rect, area, radius, color);
                painter.drawImage(core.topLeft() + QPoint(dx, dy), blurred, core.translated(-area.topLeft()));
            }
        }
    } else {
        painter.save();
        painter.setPen(color);
        painter.drawText(rect.translated(dx, dy), Qt::AlignCenter, text);
        painter.restore();
    }
}

QImage ShadowTextWidget::makeShadow(const QFont& font, const QString& text, const QRect& rect, const QRect& area,
                                    int radius, const QColor& color)
{
    // The text laid out in the whole rectangle, rendered for `area` alone.
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter imagePainter(&image);
        imagePainter.setCompositionMode(QPainter::CompositionMode_Source);
        imagePainter.setFont(font);
        imagePainter.setPen(color);
        imagePainter.drawText(rect.translated(-area.topLeft()), Qt::AlignCenter, text);
    }
    return applySimpleBlur(image, radius);
}

QImage ShadowTextWidget::applySimpleBlur(const QImage& image, int radius)
{
    if (radius < 1)
        return image.copy();
    QImage result = image;
    for (int pass = 0; pass < std::min(radius, kMaxBlurRadius); ++pass)
        result = applyBoxBlur(result, 1);
    return result;
}

namespace {

// The square average of calculatePixelAverage for every pixel at once. The
// sum over a square is the sum of its rows' sums, so a running sum along each
// row and another down the columns give the same sums, and with the count of
// in-image positions the same truncated averages, at a cost per pixel that
// does not depend on the radius.
template <typename Sum>
void boxAverage(const QImage& image, QImage& result, int rx, int ry)
{
    const int w = image.width();
    const int h = image.height();
    // Rows of horizontal sums kept: the window's rows and the one leaving it.
    const int ring = 2 * ry + 2;
    std::vector<quint32> rows(size_t(ring) * size_t(w) * 4);
    std::vector<Sum> columns(size_t(w) * 4, 0);

    const auto rowSums = [&](int y) -> const quint32* {
        quint32* out = rows.data() + size_t(y % ring) * size_t(w) * 4;
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        quint32 a = 0, r = 0, g = 0, b = 0;
        const auto add = [&](QRgb v, int sign) {
            a += quint32(sign * int((v >> 24) & 0xff));
            r += quint32(sign * int((v >> 16) & 0xff));
            g += quint32(sign * int((v >> 8) & 0xff));
            b += quint32(sign * int(v & 0xff));
        };
        for (int c = 0; c <= std::min(rx, w - 1); ++c)
            add(line[c], 1);
        for (int x = 0; x < w; ++x) {
            out[4 * x] = a;
            out[4 * x + 1] = r;
            out[4 * x + 2] = g;
            out[4 * x + 3] = b;
            if (x + rx + 1 < w)
                add(line[x + rx + 1], 1);
            if (x - rx >= 0)
                add(line[x - rx], -1);
        }
        return out;
    };
    const auto addRow = [&](const quint32* sums) {
        for (size_t i = 0; i < columns.size(); ++i)
            columns[i] += sums[i];
    };
    const auto removeRow = [&](const quint32* sums) {
        for (size_t i = 0; i < columns.size(); ++i)
            columns[i] -= sums[i];
    };

    for (int y = 0; y <= std::min(ry, h - 1); ++y)
        addRow(rowSums(y));
    for (int y = 0; y < h; ++y) {
        const int countY = std::min(h - 1, y + ry) - std::max(0, y - ry) + 1;
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int countX = std::min(w - 1, x + rx) - std::max(0, x - rx) + 1;
            const Sum count = Sum(countX) * Sum(countY);
            const Sum* sum = columns.data() + 4 * x;
            out[x] = QRgb((quint32(sum[0] / count) << 24) | (quint32(sum[1] / count) << 16)
                          | (quint32(sum[2] / count) << 8) | quint32(sum[3] / count));
        }
        if (y + ry + 1 < h)
            addRow(rowSums(y + ry + 1));
        if (y - ry >= 0)
            removeRow(rows.data() + size_t((y - ry) % ring) * size_t(w) * 4);
    }
}

} // namespace

QImage ShadowTextWidget::applyBoxBlur(const QImage& image, int radius)
{
    if (radius < 1)
        return image.copy();
    QImage result(image.size(), image.format());
    if (image.isNull())
        return result;
    if (image.depth() != 32) {
        // The channels are read as 32-bit pixels; other formats are averaged
        // in the premultiplied form the shadow uses.
        const QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return applyBoxBlur(converted, radius);
    }
    // A window wider than the image covers all of it; a larger one changes nothing.
    const int rx = std::min(radius, image.width());
    const int ry = std::min(radius, image.height());
    const qint64 window = qint64(2 * rx + 1) * (2 * ry + 1);
    if (window * 255 <= qint64(std::numeric_limits<quint32>::max()))
        boxAverage<quint32>(image, result, rx, ry);
    else
        boxAverage<quint64>(image, result, rx, ry);
    return result;
}

unsigned int ShadowTextWidget::calculatePixelAverage(int radius, int x, int y, const QImage& image)
{
    // Channels are averaged as stored (premultiplied), which keeps the
    // result a valid premultiplied pixel.
    unsigned int alpha = 0;
    unsigned int red = 0;
    unsigned int green = 0;
    unsigned int blue = 0;
    unsigned int count = 0;
    const int top = std::max(0, y - radius);
    const int bottom = std::min(image.height() - 1, y + radius);
    const int left = std::max(0, x - radius);
    const int right = std::min(image.width() - 1, x + radius);
    for (int row = top; row <= bottom; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int column = left; column <= right; ++column) {
            const QRgb value = line[column];
            alpha += (value >> 24) & 0xff;
            red += (value >> 16) & 0xff;
            green += (value >> 8) & 0xff;
            blue += value & 0xff;
            ++count;
        }
    }
    if (count == 0) {
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
            return 0;
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    }
    return ((alpha / count) << 24) | ((red / count) << 16) | ((green / count) << 8) | (blue / count);
}
