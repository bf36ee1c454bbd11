#include <tessera/widgets/alarminforefreshbutton.h>

#include "tessera/private/bounds.h"
#include "tessera/private/eventhook.h"
#include "tessera/private/tlog.h"

#include <QEvent>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionButton>

#include <array>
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
constexpr int kCountPadding = 2;      // free pixels left and right of a count
constexpr int kMinCountPixelSize = 7; // smallest count font that stays legible

const QColor kFaultColor(223, 53, 53);
const QColor kAlarmColor(251, 137, 80);
const QColor kRecoveredColor(49, 194, 124);
const QColor kTextColor(255, 255, 255);

// The refresh icon of a state, scaled once per process. An image missing
// from the host's bundle costs a look-up in the resource tree per paint, not
// a decode, so an image the host registers later still appears.
QPixmap stateIcon(int state)
{
    static const std::array<QString, 3> paths = {
        QStringLiteral(":/monitor/resource/alarminfo/refresh_normal.png"),
        QStringLiteral(":/monitor/resource/alarminfo/refresh_hover.png"),
        QStringLiteral(":/monitor/resource/alarminfo/refresh_pressed.png"),
    };
    const QString& path = paths[size_t(state)];
    const QString key = QStringLiteral("tessera-alarminfo-") + path;
    QPixmap icon;
    if (QPixmapCache::find(key, &icon))
        return icon;
    if (!QFile::exists(path))
        return QPixmap();
    const QPixmap image(path);
    if (image.isNull())
        return QPixmap();
    icon = image.scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmapCache::insert(key, icon);
    return icon;
}

} // namespace

namespace {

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
    // The width follows the font, and is fitted once the sheets have been
    // applied, right before the first paint.
    TesseraPrivate::EventHook::install(this, {QEvent::Polish, QEvent::FontChange},
                                       [this](QEvent* event) { fitWidth(event->type() == QEvent::Polish); });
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
    fitWidth();
}

void AlarmInfoRefreshButton::setAlarmNum(int num)
{
    // A count is never negative; a negative one would also hide the badge
    // while the next step up still left nothing to show.
    m_alarmNum = qMax(0, num);
    fitWidth();
}

void AlarmInfoRefreshButton::setRecoveredNum(int num)
{
    // A count is never negative; a negative one would also hide the badge
    // while the next step up still left nothing to show.
    m_recoveredNum = qMax(0, num);
    fitWidth();
}

void AlarmInfoRefreshButton::reset()
{
    m_faultNum = 0;
    m_alarmNum = 0;
    m_recoveredNum = 0;
    fitWidth();
}

void AlarmInfoRefreshButton::updateFaultNum(bool increase)
{
    if (!stepCount(m_faultNum, increase))
        TLOG_ERROR("updateFaultNum fail, m_faultNum < 0");
    fitWidth();
    update();
}

void AlarmInfoRefreshButton::updateAlarmNum(bool increase)
{
    if (!stepCount(m_alarmNum, increase))
        TLOG_ERROR("updateAlarmNum fail, m_alarmNum < 0");
    fitWidth();
    update();
}

void AlarmInfoRefreshButton::updateRecoveredNum(bool increase)
{
    if (!stepCount(m_recoveredNum, increase))
        TLOG_ERROR("updateRecoveredNum fail, m_recoveredNum < 0");
    fitWidth();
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
    fitWidth();
    update();
}

void AlarmInfoRefreshButton::fitWidth(bool polishing)
{
    // Before its polish the button is only being set up; the width follows
    // from the polish that comes before the first paint.
    if (!polishing && !testAttribute(Qt::WA_WState_Polished))
        return;
    const int textWidth = fontMetrics().horizontalAdvance(m_refreshLabStr);
    const int badges = int(m_faultNum > 0) + int(m_alarmNum > 0) + int(m_recoveredNum > 0);
    // A caption wider than any picture is clipped at the button's edge
    // instead of growing the host's window and its backing store.
    const int width = qMin(tessera::bounds::add(kBaseWidth + kBadgeStep * badges, textWidth),
                           tessera::bounds::kMaxPictureEdge);
    if (minimumWidth() != width || maximumWidth() != width)
        setFixedWidth(width);
}

void AlarmInfoRefreshButton::paintEvent(QPaintEvent* event)
{
    // The push button's own bevel is not wanted; QWidget draws nothing.
    QWidget::paintEvent(event);

    QStyleOptionButton option;
    initStyleOption(&option);

    const int textWidth = fontMetrics().horizontalAdvance(m_refreshLabStr);

    QColor background(60, 60, 70);
    int state = 0;
    if (option.state & QStyle::State_Sunken) {
        background = QColor(52, 52, 66);
        state = 2;
    } else if (option.state & QStyle::State_MouseOver) {
        background = QColor(92, 92, 109);
        state = 1;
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
    int shown = 0;
    const int badges = int(m_faultNum > 0) + int(m_alarmNum > 0) + int(m_recoveredNum > 0);
    for (const auto& badge : badgeList) {
        if (badge.count <= 0)
            continue;
        const QRect square(x, kBadgeTop, kBadgeSize, kBadgeSize);
        painter.setPen(Qt::NoPen);
        painter.setBrush(badge.color);
        painter.drawEllipse(square);
        // The next badge covers this one's right part: its count stands in
        // the part that stays visible.
        const bool covered = ++shown < badges;
        drawRoundNumStr(&painter, covered ? QRect(x, kBadgeTop, kBadgeStep, kBadgeSize) : square, kTextColor,
                        badge.count);
        x += kBadgeStep;
    }

    const QPixmap icon = stateIcon(state);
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
    const QString text = num > 99 ? QStringLiteral("99+") : QString::number(num);
    // A count wider than its badge ("99+" in a large font) is set smaller
    // instead of running under the next badge or off the circle.
    const int room = rect.width() - 2 * kCountPadding;
    const QFont baseFont = painter->font();
    QFont countFont = baseFont;
    int advance = QFontMetrics(countFont).horizontalAdvance(text);
    if (advance > room && room > 0) {
        const int pixelSize = QFontInfo(countFont).pixelSize();
        for (int size = pixelSize - 1; size >= kMinCountPixelSize && advance > room; --size) {
            countFont.setPixelSize(size);
            advance = QFontMetrics(countFont).horizontalAdvance(text);
        }
        painter->setFont(countFont);
    }
    painter->drawText(rect, Qt::AlignCenter, text);
    painter->setFont(baseFont);
}
