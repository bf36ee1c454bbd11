#include <tessera/watermarkwidget.h>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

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
} // namespace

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

void WatermarkWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QFont font(QStringLiteral("微软雅黑"));
    font.setPointSize(12);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 25));

    const QRect area = rect();
    const QString lineOne = m_watermarkList.value(0);
    const QString lineTwo = m_watermarkList.value(1);
    // The advance comes from the painter's font as the device resolves it.
    const int advance = painter.fontMetrics().horizontalAdvance(lineOne) + kColumnGap;

    painter.save();
    const QPointF centre = QRectF(area).center();
    painter.translate(centre);
    painter.rotate(kRotation);
    painter.translate(-centre);

    int row = 0;
    for (int y = area.top() - kOverscan; y < area.top() + area.height() + kOverscan; y += kRowStep, ++row) {
        for (int x = area.left() - kOverscan; x < area.left() + area.width() + kOverscan; x += advance) {
            const int drawX = (row % 2 == 1) ? x - kOddRowShift : x;
            painter.drawText(drawX, y, lineOne);
            painter.drawText(drawX, y + kSecondLineOffset, lineTwo);
        }
    }
    painter.restore();
}
