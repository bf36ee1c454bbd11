#include <tessera/widgets/shadowtextwidget.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kMaxBlurRadius = 20;
// QFont accepts weights on its own 0..99 scale only.
constexpr int kMaxFontWeight = 99;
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
    m_offsetX = x;
    m_offsetY = y;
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
    const QFontMetrics metrics(QWidget::font());
    return QSize(metrics.horizontalAdvance(m_text) + 16, metrics.height() + 8);
}

void ShadowTextWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QFont font;
    // Out-of-range sizes and weights would only make QFont complain; the
    // default font's value stands in for them.
    if (m_fontPixelSize > 0)
        font.setPixelSize(m_fontPixelSize);
    font.setFamilies(m_fontFamilies);
    font.setWeight(std::clamp(m_fontWeight, 0, kMaxFontWeight));
    painter.setFont(font);

    drawTextShadow(painter, m_text, rect(), m_blurRadius, m_offsetX, m_offsetY, m_shadowColor);

    // No colour given yet: the palette's text colour rather than black.
    painter.setPen(m_fontColor.isValid() ? m_fontColor : palette().color(foregroundRole()));
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

void ShadowTextWidget::drawTextShadow(QPainter& painter, const QString& text, const QRect& rect, int radius, int dx,
                                      int dy, const QColor& color)
{
    if (radius > 0) {
        if (rect.isEmpty())
            return;
        QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter imagePainter(&image);
            imagePainter.setCompositionMode(QPainter::CompositionMode_Source);
            imagePainter.setFont(painter.font());
            imagePainter.setPen(color);
            imagePainter.drawText(QRect(QPoint(0, 0), rect.size()), Qt::AlignCenter, text);
        }
        const QImage blurred = applySimpleBlur(image, radius);
        painter.drawImage(rect.topLeft() + QPoint(dx, dy), blurred);
    } else {
        painter.save();
        painter.setPen(color);
        painter.drawText(rect.translated(dx, dy), Qt::AlignCenter, text);
        painter.restore();
    }
}

QImage ShadowTextWidget::applySimpleBlur(const QImage& image, int radius)
{
    if (radius < 1)
        return image.copy();
    QImage result = image;
    for (int pass = 0; pass < radius; ++pass)
        result = applyBoxBlur(result, 1);
    return result;
}

QImage ShadowTextWidget::applyBoxBlur(const QImage& image, int radius)
{
    if (radius < 1)
        return image.copy();
    QImage result(image.size(), image.format());
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = calculatePixelAverage(radius, x, y, image);
    }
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
