/*
 * Turns drags and wheel notches on a painted roller into signed steps for the host. scrollUp and
 * scrollDown choose size and sign, and scroll moves the ribs and then emits at once, opens a
 * window on m_delayTimer, or adds to m_sum until onIdleTimeout finds a quiet spell. A non-zero
 * m_lastScrollTime marks a summed burst that still waits. A slot may delete the slider, so after
 * an emit members are touched only behind a QPointer check, and the timer handlers emit last.
 */
#include <tessera/brindleunits/scrollslider.h>

#include "tessera/private/tlog.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QWheelEvent>

#include <cstdlib>
#include <limits>

namespace brindleedge {

namespace {

const int kIdleInterval = 250;  // ms between two looks at a summed-up burst
const qint64 kQuietTime = 500;  // ms without a turn that end a burst
// Keeps the pitch above zero, since scroll() takes remainders by it and paintEvent() advances by
// it.
const int kRibPitchFallback = 1;
const qint64 kMaxConfigBytes = 1 << 20;

// Sums of turns stay ints; a host feeding extreme steps gets the largest
// value instead of a wrapped-around one.
int saturated(qint64 value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

qint64 nowMs()
{
    return QDateTime::currentDateTime().toMSecsSinceEpoch();
}

} // namespace

ScrollSlider::ScrollSlider(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
    , m_grooveRect(QRect(QPoint(0, 0), QSize(32, 115)))
{
    // Centres the groove in the widget: (48 - 32) / 2 = 8 and (125 - 115) / 2 = 5.
    m_grooveRect.translate((m_fixedSize.width() - m_grooveSize.width()) / 2,
                           (m_fixedSize.height() - m_grooveSize.height()) / 2);

    m_normalPixmap.load(QStringLiteral(":/image/widgets/adjustment_normal.png"));
    m_hoverPixmap.load(QStringLiteral(":/image/widgets/adjustment_hover.png"));
    m_pressedPixmap.load(QStringLiteral(":/image/widgets/adjustment_pressed.png"));
    m_disabledPixmap.load(QStringLiteral(":/image/widgets/adjustment_disable.png"));
    m_hoverBoldPixmap.load(QStringLiteral(":/image/widgets/slier_hoverbold_bg.png"));

    setFixedSize(m_fixedSize);

    m_delayTimer = new QTimer(this);
    connect(m_delayTimer, &QTimer::timeout, this, &ScrollSlider::onDelayTimeout);
    // The idle poll runs only while a summed burst waits to be sent.
    m_idleTimer = new QTimer(this);
    m_idleTimer->setInterval(kIdleInterval);
    connect(m_idleTimer, &QTimer::timeout, this, &ScrollSlider::onIdleTimeout);

    setFocusPolicy(Qt::NoFocus);
    initConfig();
    m_grooveRect.moveTo(8, 5);
}

ScrollSlider::~ScrollSlider() = default;

void ScrollSlider::initConfig()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString path = folder + QStringLiteral("/config/ScrollSliderConfig.ini");
    TLOG_INFO("ScrollSlider::initConfig applicationDirPath: {}", folder);

    // The file holds four numbers; one far larger than that is no
    // configuration of ours, and parsing it would only stall the widget.
    const QFileInfo info(path);
    if (info.exists() && info.size() > kMaxConfigBytes) {
        TLOG_WARN("ScrollSlider::initConfig ignoring {} of {} bytes", path, info.size());
        TLOG_INFO("ScrollSlider::initConfig m_mousePressStep {}, m_wheelEventMultiple {}, m_customMinStep {}, m_customMaxStep {}",
                  m_mousePressStep, m_wheelEventMultiple, m_customMinStep, m_customMaxStep);
        return;
    }
    const QSettings settings(path, QSettings::IniFormat);
    const auto read = [&settings](const char* key, int& member) {
        // A missing key and a text that is no integer both convert to 0, which is why 0 can't be
        // configured. Negative numbers are taken as they stand.
        const int value = settings.value(QLatin1String(key)).toInt();
        if (value != 0)
            member = value;
    };
    read("ScrollSlider/mousePressStep", m_mousePressStep);
    read("ScrollSlider/wheelEventMultiple", m_wheelEventMultiple);
    read("ScrollSlider/customMinStep", m_customMinStep);
    read("ScrollSlider/customMaxStep", m_customMaxStep);

    TLOG_INFO("ScrollSlider::initConfig m_mousePressStep {}, m_wheelEventMultiple {}, m_customMinStep {}, m_customMaxStep {}",
              m_mousePressStep, m_wheelEventMultiple, m_customMinStep, m_customMaxStep);
}

void ScrollSlider::setChecked(bool checked)
{
    // Besides the look, this opens the gate in scroll(), which drops turns while the slider is
    // neither checked nor hovered.
    m_isChecked = checked;
}

bool ScrollSlider::isChecked() const
{
    return m_isChecked;
}

void ScrollSlider::setHover(bool hover)
{
    m_isHover = hover;
    update();
}

void ScrollSlider::setFirstAdjust(bool firstAdjust)
{
    m_isFirstAdjust = firstAdjust;
}

void ScrollSlider::setIsCustom(bool isCustom)
{
    m_isCustom = isCustom;
}

void ScrollSlider::setSendingDirectly(bool sendingDirectly)
{
    m_sendingDirectly = sendingDirectly;
    // A burst summed up before sending directly was switched on waits for it
    // to be switched off again.
    if (!m_sendingDirectly && m_lastScrollTime != 0 && !m_idleTimer->isActive())
        m_idleTimer->start();
}

void ScrollSlider::setDelayTime(int ms)
{
    if (ms < 0)
        return;
    // Counts from the next turn; a window already running on m_delayTimer keeps its length.
    m_delayTime = ms;
}

void ScrollSlider::setSingleStep(int step)
{
    m_singleStep = step;
}

int ScrollSlider::singleStep() const
{
    return m_singleStep;
}

bool ScrollSlider::pointCheck() const
{
    // Asks for the cursor's present place rather than an event's, because hosts can call the
    // scroll slots with no mouse event at hand.
    const QPoint pos = mapFromGlobal(QCursor::pos());
    const QRect area = rect();
    return pos.x() >= 0 && pos.x() <= area.width() && pos.y() >= 0 && pos.y() <= area.height();
}

int ScrollSlider::stepFor(bool isMousePress) const
{
    // Outside custom mode drags and wheel turns share one step. In custom mode m_wheelStep is the
    // default 20, except while wheelEvent() handles a direct turn.
    if (!m_isCustom)
        return m_singleStep;
    return isMousePress ? m_mousePressStep : m_wheelStep;
}

void ScrollSlider::scrollUp(bool isMousePress, bool isNeedCheck, enScrollEventType eventType)
{
    if (isNeedCheck && !pointCheck())
        return;
    scroll(stepFor(isMousePress), eventType);
}

void ScrollSlider::scrollDown(bool isMousePress, bool isNeedCheck, enScrollEventType eventType)
{
    if (isNeedCheck && !pointCheck())
        return;
    // Widened before the sign changes, as the smallest int has no positive counterpart:
    // -2147483648 becomes 2147483647.
    scroll(saturated(-qint64(stepFor(isMousePress))), eventType);
}

void ScrollSlider::scroll(int value, enScrollEventType eventType)
{
    if (!isEnabled() || value == 0)
        return;
    // Holds for calls from the host too: without hover or a pressed button they neither move the
    // ribs nor report anything.
    if (!m_isChecked && !m_isHover)
        return;

    // The ribs move one pixel per ten units of the step (at least one), up for
    // a positive step, and wrap around after one rib pitch.
    const int pitch = qMax(m_ribHeight + m_ribGap, kRibPitchFallback);
    // Dividing before abs() keeps the smallest int in range. A step of 25 gives 2 pixels, 5 gives
    // 1, and 100 gives 10 % 9 = 1.
    const int k = qMax(std::abs(value / 10), 1) % pitch;
    const int s = value > 0 ? -1 : 1;
    // The remainder of a negative number is negative in C++, so the pitch is added and the
    // remainder taken again: from 0, one pixel up gives (-1 + 9) % 9 = 8.
    m_groovePosition = ((m_groovePosition + s * k) % pitch + pitch) % pitch;
    TLOG_WARN("m_groovePosition = {}", m_groovePosition);
    update();

    if (m_delayTime == 0) {
        emit scrolled(value);
        return;
    }
    if (m_sendingDirectly) {
        // Only the turn that opens the window is reported, when the window ends. Turns of 10, 20
        // and 10 within one window move the ribs three times but send a single 10.
        if (!m_delayTimer->isActive()) {
            m_sum = value;
            m_delayTimer->start(m_delayTime);
        }
        return;
    }
    m_sum = saturated(qint64(m_sum) + value);
    // Custom mode also sums each direction by itself, so that onIdleTimeout() can report the last
    // direction without the turns against it.
    if (m_isCustom) {
        if (value > 0) {
            m_upSum = saturated(qint64(m_upSum) + value);
            m_lastUp = true;
        } else {
            m_downSum = saturated(qint64(m_downSum) + value);
            m_lastUp = false;
        }
    }
    m_lastScrollTime = nowMs();
    m_lastEventType = eventType;
    if (!m_idleTimer->isActive())
        m_idleTimer->start();
}

void ScrollSlider::onDelayTimeout()
{
    // The timer repeats by default, so this stop makes it fire once per window. It comes before
    // the emit so that a turn made from the slot can open a new window.
    m_delayTimer->stop();
    emit scrolled(m_sum);
}

void ScrollSlider::onIdleTimeout()
{
    // Direct mode only parks a burst: its sums and time stay, and setSendingDirectly(false) starts
    // the poll again.
    if (m_sendingDirectly || m_lastScrollTime == 0) {
        m_idleTimer->stop();
        return;
    }
    const qint64 now = nowMs();
    const qint64 diff = now - m_lastScrollTime;
    // Each turn renews m_lastScrollTime, so a burst lasts as long as the user keeps turning. With
    // the 250 ms poll, the report comes roughly 500 to 750 ms after the last turn.
    if (diff <= kQuietTime)
        return;
    // After custom turns of +20, +20 and -20, a burst ending with the wheel reports -20 and one
    // ending with a drag reports the net 20. Turns that cancel out are still reported, as 0.
    int value = m_sum;
    if (m_isCustom && m_lastEventType == ScrollByWheel)
        value = m_lastUp ? m_upSum : m_downSum;
    const qint64 last = m_lastScrollTime;
    // Cleared before the emit, so a turn made from the slot starts a fresh burst.
    m_sum = 0;
    m_upSum = 0;
    m_downSum = 0;
    m_lastScrollTime = 0;
    m_idleTimer->stop();
    TLOG_INFO("ScrollSlider::ScrollSlider scrolled value {} curTime {} lastSrollTime {}, timeDiff {}", value, now, last,
              diff);
    emit scrolled(value);
}

void ScrollSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        m_lastPos = event->localPos();
        m_isChecked = true;
        update();
    }
    QFrame::mousePressEvent(event);
}

void ScrollSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_isChecked = false;
    update();
    QFrame::mouseReleaseEvent(event);
}

void ScrollSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        // Every move is one step, however far the mouse went. A host may
        // delete the slider from its scrolled() slot.
        const QPointer<ScrollSlider> alive(this);
        // y grows downwards, so a larger y is a turn down; a move that keeps its height counts as
        // down too.
        if (event->localPos().y() >= m_lastPos.y())
            scrollDown(true, false, ScrollByDrag);
        else
            scrollUp(true, false, ScrollByDrag);
        if (!alive)
            return;
        m_lastPos = event->localPos();
    }
    QFrame::mouseMoveEvent(event);
}

void ScrollSlider::wheelEvent(QWheelEvent* event)
{
    event->accept();
    // Deltas below a whole notch (high-resolution wheels, touch pads) wait
    // here until they add up to one.
    const qint64 delta = qint64(event->angleDelta().y()) + m_wheelRemainder;
    // A notch is 120 units. Three deltas of 50 add up to 150, which gives one notch and leaves 30.
    // Division truncates towards zero, so the remainder keeps its sign for downward turns.
    const qint64 notches = delta / 120;
    m_wheelRemainder = int(delta - 120 * notches);
    if (notches == 0)
        return;

    const int oldDelayTime = m_delayTime;
    if (m_isCustom && m_sendingDirectly) {
        // A custom wheel turn goes out at once, its step growing with the
        // notches of the event.
        m_delayTime = 0;
        // Only the size is worked out here; the sign comes from scrollUp or scrollDown below. With
        // the defaults 3 notches give 15, and 30 notches give 150, cut to 100.
        const qint64 step = (notches < 0 ? -notches : notches) * qint64(m_wheelEventMultiple);
        m_wheelStep = saturated(qMax(qint64(m_customMinStep), qMin(qint64(m_customMaxStep), step)));
    }
    // A host may delete the slider from its scrolled() slot.
    const QPointer<ScrollSlider> alive(this);
    // One call per event: outside custom mode, several notches in one event still make a single
    // step.
    if (notches > 0)
        scrollUp(false, false, ScrollByWheel);
    else
        scrollDown(false, false, ScrollByWheel);
    if (!alive)
        return;
    m_wheelStep = m_defaultWheelStep;
    m_delayTime = oldDelayTime;
    update();
}

void ScrollSlider::enterEvent(QEvent* event)
{
    // Set before the signal, so a slot that scrolls the slider already passes the hover gate.
    setHover(true);
    // A host may delete the slider from its slot.
    const QPointer<ScrollSlider> alive(this);
    emit signal_enter();
    if (!alive)
        return;
    QFrame::enterEvent(event);
}

void ScrollSlider::leaveEvent(QEvent* event)
{
    // Holds back signal_leave() along with the change of hover state.
    if (!m_isFirstAdjust) {
        setHover(false);
        const QPointer<ScrollSlider> alive(this);
        emit signal_leave();
        if (!alive)
            return;
    }
    QFrame::leaveEvent(event);
}

void ScrollSlider::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

    const QPixmap* background = &m_normalPixmap;
    if (!isEnabled())
        background = &m_disabledPixmap;
    else if (m_isChecked)
        background = &m_pressedPixmap;
    else if (m_isHover)
        background = &m_hoverPixmap;
    painter.drawPixmap(m_grooveRect, *background);

    // Ribs brighten towards the middle, hold there for three ribs and darken
    // again, which shades the roller like a cylinder.
    const QColor base = m_isChecked ? m_ribPressedColor : m_ribColor;
    const int alpha = isEnabled() ? 255 : 76;
    const int pitch = qMax(m_ribHeight + m_ribGap, kRibPitchFallback);
    // The factor climbs 0.55, 0.60 and so on to 0.80 at the sixth rib, stays for the seventh and
    // eighth while hold runs out, then falls, reaching 0.55 again at a thirteenth rib.
    double factor = m_shadeStart;
    int hold = 2;
    painter.setPen(Qt::NoPen);
    // Offsets 0 and 1 draw alike, which keeps the first rib off the groove's top edge. The upper
    // bound of 112 keeps the last rib whole inside the groove.
    for (int y = m_groovePosition == 0 ? 1 : m_groovePosition; y < m_grooveHeight - m_ribHeight; y += pitch) {
        const QRectF rib = QRectF(6, y, m_ribWidth, m_ribHeight).translated(m_grooveRect.topLeft());
        const QColor color(int(base.red() * factor), int(base.green() * factor), int(base.blue() * factor), alpha);
        QPainterPath path;
        path.addRoundedRect(rib, 1.5, 1.5);
        painter.fillPath(path, color);
        // Compared fuzzily because repeated additions of 0.05 need not hit 0.8 exactly, and a
        // missed peak would let the factor go on rising.
        if (qFuzzyCompare(factor, m_shadeMax) && hold > 0)
            --hold;
        else if (hold > 0)
            factor += m_shadeStep;
        else
            factor -= m_shadeStep;
    }

    // Drawn last so that it lies over the ribs, and only when neither the disabled nor the pressed
    // picture took precedence.
    if (background == &m_hoverPixmap)
        painter.drawPixmap(m_grooveRect, m_hoverBoldPixmap);
}

} // namespace brindleedge
