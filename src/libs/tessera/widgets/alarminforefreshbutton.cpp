#include <tessera/widgets/alarminforefreshbutton.h>

#include "tessera/private/tlog.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>

#include <limits>

namespace {

constexpr int kBaseWidth = 62;   // margins, icon and gaps around the caption
constexpr int kBadgeStep = 22;   // each badge overlaps the previous one by 8
constexpr int kBadgeSize = 30;
constexpr int kBadgeTop = 3;
constexpr int kFirstBadgeX = 4;
constexpr int kIconSize = 20;
constexpr int kContentTop = 8;
constexpr qreal kRadius = 18.0;

const QColor kFaultColor(223, 53, 53);
const QColor kAlarmColor(251, 137, 80);
const QColor kRecoveredColor(49, 194, 124);
const QColor kTextColor(255, 255, 255);

// One step of a count. Returns false when the step would leave the count
// below 0; the count is then 0. A count at the top of int stays there.
bool stepCount(int& count, bool increase)
{
    if (increase) {
        if (count < std::numeric_limits<int>::max())
            ++count;
        return true;
    }
    --count;
    if (count < 0) {
        count = 0;
        return false;
    }
    return true;
}

} // namespace

AlarmInfoRefreshButton::AlarmInfoRefreshButton(QWidget* parent)
    : QPushButton(parent)
{
    initStyleSheet();
}

AlarmInfoRefreshButton::~AlarmInfoRefreshButton() = default;

void AlarmInfoRefreshButton::initStyleSheet()
{
    setObjectName(QStringLiteral("AlarmInfoRefreshButton"));
}

void AlarmInfoRefreshButton::setFaultNum(int num)
{
    // A count is never negative; a negative one would also hide the badge
    // while the next step up still left nothing to show.
    m_faultNum = qMax(0, num);
}

void AlarmInfoRefreshButton::setAlarmNum(int num)
{
    // A count is never negative; a negative one would also hide the badge
    // while the next step up still left nothing to show.
    m_alarmNum = qMax(0, num);
}

void AlarmInfoRefreshButton::setRecoveredNum(int num)
{
    // A count is never negative; a negative one would also hide the badge
    // while the next step up still left nothing to show.
    m_recoveredNum = qMax(0, num);
}

void AlarmInfoRefreshButton::reset()
{
    m_faultNum = 0;
    m_alarmNum = 0;
    m_recoveredNum = 0;
}

void AlarmInfoRefreshButton::updateFaultNum(bool increase)
{
    if (!stepCount(m_faultNum, increase))
        TLOG_ERROR("updateFaultNum fail, m_faultNum < 0");
    update();
}

void AlarmInfoRefreshButton::updateAlarmNum(bool increase)
{
    if (!stepCount(m_alarmNum, increase))
        TLOG_ERROR("updateAlarmNum fail, m_alarmNum < 0");
    update();
}

void AlarmInfoRefreshButton::updateRecoveredNum(bool increase)
{
    if (!stepCount(m_recoveredNum, increase))
        TLOG_ERROR("updateRecoveredNum fail, m_recoveredNum < 0");
    update();
}

bool AlarmInfoRefreshButton::isHasAlarmInfoToUpdate()
{
    TLOG_INFO("faultNum is {}, alarmNum is {}, recoveredNum is {}", m_faultNum, m_alarmNum, m_recoveredNum);
    return m_faultNum > 0 || m_alarmNum > 0 || m_recoveredNum > 0;
}

void AlarmInfoRefreshButton::setRefreshLabStr(const QString& text)
{
    m_refreshLabStr = text;
    update();
}

void AlarmInfoRefreshButton::paintEvent(QPaintEvent* event)
{
    // The push button's own bevel is not wanted; QWidget draws nothing.
    QWidget::paintEvent(event);

    QStyleOptionButton option;
    initStyleOption(&option);

    const int textWidth = fontMetrics().horizontalAdvance(m_refreshLabStr);
    const int badges = int(m_faultNum > 0) + int(m_alarmNum > 0) + int(m_recoveredNum > 0);
    setFixedWidth(kBaseWidth + textWidth + kBadgeStep * badges);

    QColor background(60, 60, 70);
    QString iconPath = QStringLiteral(":/monitor/resource/alarminfo/refresh_normal.png");
    if (option.state & QStyle::State_Sunken) {
        background = QColor(52, 52, 66);
        iconPath = QStringLiteral(":/monitor/resource/alarminfo/refresh_pressed.png");
    } else if (option.state & QStyle::State_MouseOver) {
        background = QColor(92, 92, 109);
        iconPath = QStringLiteral(":/monitor/resource/alarminfo/refresh_hover.png");
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRect(0, 0, width(), height()), kRadius, kRadius);

    int x = kFirstBadgeX;
    const struct {
        int count;
        const QColor& color;
    } badgeList[] = {{m_faultNum, kFaultColor}, {m_alarmNum, kAlarmColor}, {m_recoveredNum, kRecoveredColor}};
    for (const auto& badge : badgeList) {
        if (badge.count <= 0)
            continue;
        const QRect square(x, kBadgeTop, kBadgeSize, kBadgeSize);
        painter.setPen(Qt::NoPen);
        painter.setBrush(badge.color);
        painter.drawEllipse(square);
        drawRoundNumStr(&painter, square, kTextColor, badge.count);
        x += kBadgeStep;
    }

    const QPixmap icon = QPixmap(iconPath).scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!icon.isNull())
        painter.drawPixmap(x + 19, kContentTop, icon);

    painter.setPen(kTextColor);
    painter.drawText(QRect(x + 45, kContentTop, textWidth, kIconSize), Qt::AlignLeft | Qt::AlignVCenter,
                     m_refreshLabStr);
}

void AlarmInfoRefreshButton::drawRoundNumStr(QPainter* painter, const QRect& rect, const QColor& color, int num)
{
    if (!painter)
        return;
    painter->setPen(QPen(color, 1, Qt::SolidLine));
    painter->drawText(rect, Qt::AlignCenter, num > 99 ? QStringLiteral("99+") : QString::number(num));
}
