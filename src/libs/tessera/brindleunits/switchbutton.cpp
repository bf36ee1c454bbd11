/*
 * Paints and animates a sliding on/off switch, and wraps it in a frame beside a loading indicator.
 * The check state is kept apart from QAbstractButton's checked flag. With followToggled a click
 * flips the flag, toggled calls setCheckState, and stateChanged runs onStateChanged, which slides
 * the thumb and copies the state back into the flag with signals blocked, so the loop ends there.
 * The slide writes the offset property, and each write schedules a repaint. A setChecked made
 * under blocked signals skips that route and is picked up by checkStateSet.
 */
#include "tessera/brindleunits/switchbutton.h"

#include "tessera/ntoolbutton.h"
#include "tessera/private/bounds.h"

#include <applicationtheme/uapplicationtheme.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>
#include <cmath>

class SwitchButtonPrivate
{
public:
    explicit SwitchButtonPrivate(SwitchButton* q)
        : q_ptr(q)
        , checkedBackground(UApplicationTheme::instance()->color(12))
        , nocheckedBackground(UApplicationTheme::instance()->color(114))
    {
    }

    SwitchButton* q_ptr;
    int offset = 0;
    double margin = 2.0;
    double dashLength = 7.0;
    QColor thumbColor = Qt::white;
    QColor checkedBackground;
    QColor nocheckedBackground;
    int state = Qt::Unchecked;
    int previousState = Qt::Unchecked;
};

SwitchButton::SwitchButton(QWidget* parent, bool followToggled)
    : QAbstractButton(parent)
    , m_d(new SwitchButtonPrivate(this))
{
    setCheckable(true);
    setMouseTracking(true);
    setForegroundRole(QPalette::WindowText);
    setAttribute(Qt::WA_MacShowFocusRect, true);
    if (followToggled) {
        connect(this, &QAbstractButton::toggled, this,
                [this](bool checked) { setCheckState(checked ? Qt::Checked : Qt::Unchecked); });
    }
    connect(this, &SwitchButton::stateChanged, this, &SwitchButton::onStateChanged);
    setFixedSize(28, 16);
}

// Defaulted here because unique_ptr needs the complete SwitchButtonPrivate to delete it.
SwitchButton::~SwitchButton() = default;

SwitchButtonPrivate* SwitchButton::d_func()
{
    return m_d.get();
}

const SwitchButtonPrivate* SwitchButton::d_func() const
{
    return m_d.get();
}

Qt::CheckState SwitchButton::checkState() const
{
    return Qt::CheckState(d_func()->state);
}

void SwitchButton::setCheckState(Qt::CheckState state)
{
    // Anything but the three check states is ignored; the switch keeps its state.
    if (state != Qt::Unchecked && state != Qt::PartiallyChecked && state != Qt::Checked)
        return;
    SwitchButtonPrivate* d = d_func();
    if (d->state != state) {
        // Both fields are set before the signal, since onStateChanged runs inside the emit and
        // relies on them.
        d->previousState = d->state;
        d->state = state;
        // A host slot on stateChanged may delete the switch.
        const QPointer<SwitchButton> self(this);
        emit stateChanged(state);
        if (!self)
            return;
    }
    update();
}

QColor SwitchButton::checkedBackground() const
{
    return d_func()->checkedBackground;
}

void SwitchButton::setCheckedBackground(const QColor& color)
{
    d_func()->checkedBackground = color;
    update();
}

QColor SwitchButton::nocheckedBackground() const
{
    return d_func()->nocheckedBackground;
}

void SwitchButton::setNocheckedBackground(const QColor& color)
{
    d_func()->nocheckedBackground = color;
    update();
}

double SwitchButton::margin() const
{
    return d_func()->margin;
}

void SwitchButton::setMargin(double margin)
{
    // A negative or non-finite gap would turn the thumb inside out; a huge one
    // is as good as the largest spacing.
    if (!std::isfinite(margin) || margin < 0.0)
        return;
    d_func()->margin = std::min(margin, double(tessera::bounds::kMaxSpacing));
    update();
}

void SwitchButton::startPropertyAnimation(const QVariant& startValue, const QVariant& endValue)
{
    // The switch owns the animation, so deleting the switch mid-slide is safe.
    auto* animation = new QPropertyAnimation(this, "offset", this);
    animation->setStartValue(startValue);
    animation->setEndValue(endValue);
    animation->setDuration(m_duration);
    // Starting a slide stops one still running on the same property, and the stopped one deletes
    // itself, so two slides never fight over the thumb.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

int SwitchButton::offset() const
{
    return d_func()->offset;
}

void SwitchButton::setOffset(int offset)
{
    // Bounded so that offset plus margin and thumb stays an int when painted.
    d_func()->offset = tessera::bounds::offset(offset);
    update();
}

double SwitchButton::checkedOffset() const
{
    // With the defaults this is 28 - 12 - 4 = 12. The diameter is the one the last paintEvent
    // stored, or 12 before the first.
    const double end = width() - m_thumbDiameter - 2.0 * margin();
    // The animation hands this to the int property: keep it within range.
    const double limit = tessera::bounds::kMaxSpacing;
    // clamp would pass NaN through, and an overridden margin() may yield one, so a non-finite end
    // falls back to 0.
    return std::isfinite(end) ? std::clamp(end, -limit, limit) : 0.0;
}

void SwitchButton::setSilentPathToCheckedOffset(bool on)
{
    m_silentToCheckedOffset = on;
}

void SwitchButton::onStateChanged(int state)
{
    const SwitchButtonPrivate* d = d_func();
    if (state == Qt::PartiallyChecked || state == Qt::Checked) {
        // Between checked and partially checked the thumb already belongs at the right end, so no
        // slide starts; the repaint adds or drops the dash.
        if (d->previousState == Qt::Unchecked)
            startPropertyAnimation(0, checkedOffset());
        // Mirror into the checked flag without toggled/clicked.
        const bool wasBlocked = blockSignals(true);
        // setChecked calls checkStateSet even with signals blocked; that finds the state already
        // stored and does nothing.
        setChecked(true);
        blockSignals(wasBlocked);
    } else {
        // Starts from the present position, so switching off in mid-slide, say at 5, runs from 5
        // to 0 without a jump.
        startPropertyAnimation(d->offset, 0);
        const bool wasBlocked = blockSignals(true);
        setChecked(false);
        blockSignals(wasBlocked);
    }
}

void SwitchButton::checkStateSet()
{
    // Only a host's silent setChecked (signals blocked) lands here with
    // something to do; the normal path goes through toggled and setCheckState.
    SwitchButtonPrivate* d = d_func();
    // The checked flag cannot express the partial state. Without this return, the setChecked(true)
    // in onStateChanged would find a set flag beside a partial state and turn that state into
    // Qt::Checked.
    if (!signalsBlocked() || d->state == Qt::PartiallyChecked || d->previousState == Qt::PartiallyChecked)
        return;
    // Both ends are 12 at the default size (28 - 12 - 4 and 28 - 16); they differ once the thumb
    // is not height minus two margins wide.
    const QVariant rightEnd = m_silentToCheckedOffset ? QVariant(checkedOffset()) : QVariant(width() - height());
    if (isChecked() && d->state != Qt::Checked) {
        d->state = Qt::Checked;
        startPropertyAnimation(0, rightEnd);
    } else if (!isChecked() && d->state != Qt::Unchecked) {
        d->state = Qt::Unchecked;
        startPropertyAnimation(rightEnd, 0);
    }
}

void SwitchButton::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    update();
    QAbstractButton::enterEvent(event);
}

void SwitchButton::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    update();
    QAbstractButton::leaveEvent(event);
}

void SwitchButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    SwitchButtonPrivate* d = d_func();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setOpacity(isEnabled() ? 1.0 : 0.4);

    painter.setBrush(d->state != Qt::Unchecked ? d->checkedBackground : d->nocheckedBackground);
    const int trackRadius = height() / 2;
    painter.drawRoundedRect(QRect(0, 0, width(), height()), trackRadius, trackRadius, Qt::AbsoluteSize);

    // A margin above half the height gives radius 0 and no thumb: height 16 and margin 10 would
    // otherwise give -2.
    const double radius = qMax(0.0, (height() - 2.0 * d->margin) * 0.5);
    m_thumbDiameter = 2.0 * radius;
    // Fully on by default, 12 + 2 + 6 puts the centre at 20 and the thumb's right edge at 26, one
    // margin short of 28.
    const QPointF centre(d->offset + d->margin + radius, height() / 2);
    painter.setBrush(d->thumbColor);
    painter.drawEllipse(centre, radius, radius);

    if (d->state == Qt::PartiallyChecked) {
        // Back to full opacity: the disabled dash is dimmed by its own alpha of 180, not by the
        // 0.4 used for track and thumb.
        painter.setOpacity(1.0);
        painter.setPen(QColor(0, 0, 0, isEnabled() ? 255 : 180));
        const double half = d->dashLength / 2.0;
        painter.drawLine(QPointF(centre.x() - half, centre.y()), QPointF(centre.x() + half, centre.y()));
    }
}

LoadingSwitchBtn::LoadingSwitchBtn(QWidget* parent)
    : QFrame(parent)
{
    m_loading = new NToolButton(this);
    m_loading->setPixmap(QStringLiteral(":/image/messagebox/loading.png"), true);
    m_loading->hide();
    // Not turning until loading starts; setLoadingStart(true) restarts the turn.
    m_loading->setTimerStop();

    m_switch = new SwitchButton(this, true);

    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(0);
    layout->addWidget(m_loading, 0, Qt::AlignLeft);
    layout->addStretch();
    layout->addWidget(m_switch, 0, Qt::AlignRight);
    setLayout(layout);

    // clicked comes after the state change, so a host slot can already read the new isChecked().
    // setCheckState called from code does not emit it.
    connect(m_switch, &QAbstractButton::clicked, this, &LoadingSwitchBtn::clicked);

    setFixedWidth(52);
    setStyleSheet(QStringLiteral("QFrame{background:transparent}"));
}

LoadingSwitchBtn::~LoadingSwitchBtn() = default;

void LoadingSwitchBtn::setLoadingStart(bool start)
{
    // The QPointer turns null if the indicator is deleted from outside; the call then does
    // nothing.
    if (!m_loading)
        return;
    if (start) {
        m_loading->show();
        m_loading->setTimerStart();
    } else {
        m_loading->hide();
        m_loading->setTimerStop();
    }
}

bool LoadingSwitchBtn::isChecked() const
{
    // Reads as off once the switch is gone.
    return m_switch && m_switch->checkState() == Qt::Checked;
}

void LoadingSwitchBtn::setCheckState(Qt::CheckState state)
{
    if (m_switch)
        m_switch->setCheckState(state);
}
