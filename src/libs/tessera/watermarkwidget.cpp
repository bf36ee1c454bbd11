#include <tessera/watermarkwidget.h>

#include "tessera/private/bounds.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Tiles start this far outside the rectangle on every side so that the
// rotated tiling still covers the corners.
constexpr int kOverscan = 500;
constexpr int kRowStep = 140;
constexpr int kColumnGap = 160;
// Odd rows are shifted left by the gap, giving a brick pattern.
constexpr int kOddRowShift = 160;
constexpr int kSecondLineOffset = 22;
constexpr int kRotation = 340;

const QColor kPen(255, 255, 255, 25);

// The face in the widget's own font for everything the face does not set,
// with every attribute marked as set so that a painter on another device
// (the kept picture) resolves nothing differently.
QFont watermarkFont(const QWidget* widget)
{
    QFont font(QStringLiteral("微软雅黑"));
    font.setPointSize(12);
    font = font.resolve(widget->font());
    font.resolve(QFont::AllPropertiesResolved);
    return font;
}

// Draws the tiles with the painter's font and pen, turned about the centre
// of `area`. With `damage` set (in the painter's coordinates before the turn)
// only the tiles whose ink can reach it are drawn; the rest would be clipped
// away in any case. Rows and columns are computed, not walked, so the cost
// follows the damage, not the widget's size.
void drawTiling(QPainter& painter, const QRect& area, const QString& lineOne, const QString& lineTwo,
                const QRect* damage)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int advance = tessera::bounds::add(metrics.horizontalAdvance(lineOne), kColumnGap);

    painter.save();
    const QPointF centre = QRectF(area).center();
    painter.translate(centre);
    painter.rotate(kRotation);
    painter.translate(-centre);

    const qint64 top = qint64(area.top()) - kOverscan;
    const qint64 bottom = qint64(area.top()) + area.height() + kOverscan;
    const qint64 left = qint64(area.left()) - kOverscan;
    const qint64 right = qint64(area.left()) + area.width() + kOverscan;
    qint64 firstRow = 0;
    qint64 lastRow = (bottom - top - 1) / kRowStep;
    const qint64 lastColumn = (right - left - 1) / advance;

    QRectF reach;
    qreal slack = 0;
    qreal wide = 0;
    if (damage) {
        reach = painter.transform().inverted().mapRect(QRectF(*damage));
        // A tile's ink lies within a line height around its two pen
        // positions and within the wider line's advance.
        slack = metrics.height() + 2;
        wide = std::max(metrics.horizontalAdvance(lineOne), metrics.horizontalAdvance(lineTwo));
        firstRow = std::max<qint64>(
            firstRow, qint64(std::ceil((reach.top() - kSecondLineOffset - slack - qreal(top)) / kRowStep)));
        lastRow = std::min<qint64>(lastRow, qint64(std::floor((reach.bottom() + slack - qreal(top)) / kRowStep)));
    }
    for (qint64 row = firstRow; row <= lastRow; ++row) {
        const int y = int(top + row * kRowStep);
        const int shift = (row % 2 == 1) ? kOddRowShift : 0;
        qint64 firstColumn = 0;
        qint64 last = lastColumn;
        if (damage) {
            firstColumn = std::max<qint64>(
                0, qint64(std::ceil((reach.left() - wide - slack + shift - qreal(left)) / advance)));
            last = std::min<qint64>(last, qint64(std::floor((reach.right() + slack + shift - qreal(left)) / advance)));
        }
        for (qint64 column = firstColumn; column <= last; ++column) {
            const int drawX = int(left + column * advance - shift);
            painter.drawText(drawX, y, lineOne);
            painter.drawText(drawX, y + kSecondLineOffset, lineTwo);
        }
    }
    painter.restore();
}

} // namespace

struct WatermarkWidget::Tiling {
    QString lineOne;
    QString lineTwo;
    QFont font;
    QSize size;
    qreal pixelRatio = 0;
    int dpiX = 0;
    int dpiY = 0;
    QImage picture;
};

WatermarkWidgetInstance::WatermarkWidgetInstance(QObject* parent)
    : QObject(parent)
{
}

WatermarkWidgetInstance::~WatermarkWidgetInstance() = default;

WatermarkWidgetInstance* WatermarkWidgetInstance::Instance()
{
    // Function-local static: built once, thread-safely, destroyed at exit.
    static WatermarkWidgetInstance instance;
    return &instance;
}

void WatermarkWidgetInstance::setWatermarkText(QStringList& list)
{
    m_watermarkList = list;
    emit signal_watermarkList(m_watermarkList);
}

QStringList& WatermarkWidgetInstance::getWatermakText()
{
    return m_watermarkList;
}

WatermarkWidget::WatermarkWidget(QWidget* parent)
    : QFrame(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The context object ends the connection when this widget goes away.
    connect(WatermarkWidgetInstance::Instance(), &WatermarkWidgetInstance::signal_watermarkList, this,
            [this](QStringList& list) { setWatermarkText(list); });
}

WatermarkWidget::~WatermarkWidget() = default;

void WatermarkWidget::setWatermarkText(QStringList& list)
{
    if (list == m_watermarkList)
        return;
    m_watermarkList = list;
    update();
}

QStringList& WatermarkWidget::getWatermakText()
{
    return m_watermarkList;
}

const WatermarkWidget::Tiling* WatermarkWidget::tiling(const QFont& font, const QString& lineOne,
                                                       const QString& lineTwo)
{
    // A picture larger than this in device pixels is not kept; such an
    // overlay draws its damaged tiles directly.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (pixels.isEmpty() || pixels.width() > tessera::bounds::kMaxPictureEdge
        || pixels.height() > tessera::bounds::kMaxPictureEdge) {
        m_tiling.reset();
        return nullptr;
    }
    if (m_tiling && m_tiling->size == size() && m_tiling->pixelRatio == ratio && m_tiling->dpiX == logicalDpiX()
        && m_tiling->dpiY == logicalDpiY() && m_tiling->font == font && m_tiling->lineOne == lineOne
        && m_tiling->lineTwo == lineTwo)
        return m_tiling.get();

    auto made = std::make_unique<Tiling>();
    made->lineOne = lineOne;
    made->lineTwo = lineTwo;
    made->font = font;
    made->size = size();
    made->pixelRatio = ratio;
    made->dpiX = logicalDpiX();
    made->dpiY = logicalDpiY();
    made->picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    if (made->picture.isNull()) {
        m_tiling.reset();
        return nullptr;
    }
    made->picture.setDevicePixelRatio(ratio);
    // The point size becomes the same pixel size as on the widget.
    made->picture.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    made->picture.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    made->picture.fill(Qt::transparent);
    {
        QPainter painter(&made->picture);
        painter.setFont(font);
        painter.setPen(kPen);
        const QRect area = rect();
        drawTiling(painter, area, lineOne, lineTwo, &area);
    }
    m_tiling = std::move(made);
    return m_tiling.get();
}

void WatermarkWidget::hideEvent(QHideEvent* event)
{
    // The picture can take up to 64 MiB; a hidden overlay does not keep it.
    m_tiling.reset();
    QWidget::hideEvent(event);
}

void WatermarkWidget::paintEvent(QPaintEvent* event)
{
    const QString lineOne = m_watermarkList.value(0);
    const QString lineTwo = m_watermarkList.value(1);
    // Empty texts leave every pixel as it is, and need no picture.
    if (lineOne.isEmpty() && lineTwo.isEmpty()) {
        m_tiling.reset();
        return;
    }

    QPainter painter(this);
    const QFont font = watermarkFont(this);
    const QRegion& region = event->region();

    // On screen and into images the tiling is kept as a picture and only the
    // damaged rectangles are copied; a repaint under the overlay then costs
    // what its area costs. Other devices (printers, PDF, pictures) get the
    // text itself, so that it stays text.
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster) {
        if (const Tiling* kept = tiling(font, lineOne, lineTwo)) {
            const qreal ratio = kept->pixelRatio;
            for (const QRect& rect : region) {
                const QRectF source(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio);
                painter.drawImage(QPointF(rect.topLeft()), kept->picture, source);
            }
            return;
        }
    }

    painter.setFont(font);
    painter.setPen(kPen);
    const QRect area = rect();
    const QRect damage = region.boundingRect();
    // A whole repaint of an overlay small enough to keep draws every tile
    // (also those turned out of sight); anything else only what is damaged.
    const bool whole = (QRegion(area) - region).isEmpty();
    const bool small = width() <= tessera::bounds::kMaxPictureEdge && height() <= tessera::bounds::kMaxPictureEdge;
    drawTiling(painter, area, lineOne, lineTwo, whole && small ? nullptr : &damage);
}
