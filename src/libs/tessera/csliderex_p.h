#pragma once

// The rules of the three extended sliders, written once. The sliders differ
// only in their release handler and in the log records of CSliderLogEx,
// which SliderExTraits tells apart.

#include <tessera/csliderex.h>

#include "tessera/brindleunits/stateproperty_p.h"
#include "tessera/private/bounds.h"
#include "tessera/private/tlog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>

namespace TesseraPrivate {

template <class Slider>
struct SliderExTraits {
    // A release reports even when the value was reported already.
    static constexpr bool alwaysReportRelease = false;
    // Every complete signal is preceded by an info record.
    static constexpr bool logsReports = false;
};

template <>
struct SliderExTraits<CBrightnessSliderEx> {
    static constexpr bool alwaysReportRelease = true;
    static constexpr bool logsReports = false;
};

template <>
struct SliderExTraits<CSliderLogEx> {
    static constexpr bool alwaysReportRelease = false;
    static constexpr bool logsReports = true;
};

template <class Slider>
struct SliderExLogic {
    using Traits = SliderExTraits<Slider>;

    static void construct(Slider* slider)
    {
        slider->m_completeTimer.setSingleShot(true);
        QObject::connect(
            slider, &QAbstractSlider::valueChanged, slider, [slider](int value) { moved(slider, value); },
            Qt::DirectConnection);
        QObject::connect(
            slider, &QAbstractSlider::sliderReleased, slider, [slider] { released(slider); }, Qt::DirectConnection);
        QObject::connect(
            &slider->m_completeTimer, &QTimer::timeout, slider, [slider] { timedOut(slider); },
            Qt::DirectConnection);
        slider->setFixedHeight(20);
        installStyle(slider);
        writeState(slider, QStringLiteral("Normal"));
    }

    // The style is a child of the slider, so it lives exactly as long.
    static void installStyle(QSlider* slider)
    {
        auto* style = new CustomQSliderStyle;
        style->setParent(slider);
        slider->setStyle(style);
    }

    static void writeState(Slider* slider, const QString& state)
    {
        setStyleProperty(slider, slider->m_propertyName.c_str(), state);
    }

    // The state a slider falls back to when it is not "Mixed".
    static QString restingState(const Slider* slider, bool hover)
    {
        if (!slider->m_customStyle.isEmpty())
            return slider->m_customStyle;
        return hover ? QStringLiteral("Hover") : QStringLiteral("Normal");
    }

    // --- reports ------------------------------------------------------------

    static void moved(Slider* slider, int value)
    {
        if (value == slider->m_value)
            return;
        // The first move of a burst opens the window; later moves do not
        // push its end.
        if (slider->m_timerIdle) {
            slider->m_completeTimer.start(slider->m_timeInterval);
            slider->m_timerIdle = false;
        }
        slider->m_value = value;
        if constexpr (Traits::logsReports)
            TLOG_INFO("CSliderLogEx::valueChanged sigValueChangedComplete value:{}", value);
        report(slider, {value, false, false});
    }

    // Qt's mouse and wheel handlers go on touching the slider after the
    // value or release signals this report answers; a report made inside
    // them waits until they have returned.
    static void report(Slider* slider, const SliderExReport& r)
    {
        if (slider->m_holdReports)
            slider->m_heldReports.append(r);
        else
            emit slider->sigValueChangedComplete(r.value, r.isComplete, r.isTimeoutTrigger);
    }

    // Runs one of Qt's own handlers with the reports held, then sends them.
    // Returns false once the slider is gone.
    template <class Handler>
    static bool holdingReports(Slider* slider, Handler&& handler)
    {
        const QPointer<Slider> alive(slider);
        const bool outer = !slider->m_holdReports;
        slider->m_holdReports = true;
        handler();
        if (!alive)
            return false;
        if (!outer)
            return true;
        slider->m_holdReports = false;
        while (!slider->m_heldReports.isEmpty()) {
            const SliderExReport r = slider->m_heldReports.takeFirst();
            emit slider->sigValueChangedComplete(r.value, r.isComplete, r.isTimeoutTrigger);
            if (!alive)
                return false;
        }
        return true;
    }

    static void timedOut(Slider* slider)
    {
        slider->m_completeTimer.stop();
        slider->m_timerIdle = true;
        if constexpr (Traits::logsReports)
            TLOG_INFO("CSliderLogEx::timeout sigValueChangedComplete value:{}", slider->m_value);
        emit slider->sigValueChangedComplete(slider->m_value, true, true);
    }

    static void released(Slider* slider)
    {
        // A slider that does not track, or whose value changed silently,
        // has not reported its value yet.
        if (!Traits::alwaysReportRelease && slider->value() == slider->m_value)
            return;
        slider->m_completeTimer.stop();
        slider->m_timerIdle = true;
        slider->m_value = slider->value();
        if constexpr (Traits::logsReports)
            TLOG_INFO("CSliderLogEx::sliderReleased sigValueChangedComplete value:{}", slider->m_value);
        report(slider, {slider->m_value, true, false});
    }

    // --- values -------------------------------------------------------------

    static int bounded(const Slider* slider, int value)
    {
        return qBound(slider->minimum(), value, slider->maximum());
    }

    static void setStaticValue(Slider* slider, int value)
    {
        value = bounded(slider, value);
        slider->m_value = value;
        slider->QAbstractSlider::setValue(value);
    }

    // m_value takes the value the slider will really hold, so that even an
    // out-of-range default moves the handle without a report.
    static void setDefaultValue(Slider* slider, int value)
    {
        // Stored first: a host may delete the slider from valueChanged.
        slider->m_defaultValue = value;
        slider->m_value = bounded(slider, value);
        slider->setValue(value);
    }

    static void restore(Slider* slider)
    {
        slider->m_value = bounded(slider, slider->m_defaultValue);
        slider->setValue(slider->m_defaultValue);
    }

    // Runs a Qt setter silently. The reported value is left alone on
    // purpose: a clamp made here is reported at the next release.
    template <class Setter>
    static void silently(Slider* slider, Setter&& setter)
    {
        const QSignalBlocker blocker(slider);
        setter();
    }

    // --- state --------------------------------------------------------------

    static void setIsMix(Slider* slider, bool on)
    {
        slider->m_isMix = on;
        if (on) {
            writeState(slider, QStringLiteral("Mixed"));
            setStaticValue(slider, slider->minimum());
        } else {
            writeState(slider, restingState(slider, slider->m_isHover));
        }
    }

    static void enter(Slider* slider, QEvent* event)
    {
        slider->m_isHover = true;
        if (!slider->m_isMix && slider->isEnabled())
            writeState(slider, restingState(slider, true));
        slider->QSlider::enterEvent(event);
    }

    static void leave(Slider* slider, QEvent* event)
    {
        slider->m_isHover = false;
        if (!slider->m_isMix)
            writeState(slider, restingState(slider, false));
        slider->QSlider::leaveEvent(event);
    }

    static void mousePress(Slider* slider, QMouseEvent* event)
    {
        // A press that jumps the handle reports the move.
        const bool alive = holdingReports(slider, [&] { slider->QSlider::mousePressEvent(event); });
        if (alive && event->button() == Qt::LeftButton && !slider->m_acceptMix && slider->m_isMix) {
            writeState(slider, restingState(slider, false));
            setIsMix(slider, false);
        }
    }

    // The centre of the handle, along a groove of `length` pixels, when the
    // slider holds `value`.
    static int tickPosition(const Slider* slider, int value, int length)
    {
        return QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value,
                                               length - slider->m_handleWidth, false)
            + slider->m_handleWidth / 2;
    }

    static void mouseMove(Slider* slider, QMouseEvent* event)
    {
        // The move reports itself; a host may delete the slider from that slot.
        const bool alive = holdingReports(slider, [&] { slider->QSlider::mouseMoveEvent(event); });
        if (!alive || !slider->m_tickVisible || slider->m_tickValues.size() != 1)
            return;
        const int tick = slider->m_tickValues.first();
        const int x = tickPosition(slider, tick, slider->width());
        if (qAbs(qint64(event->pos().x()) - x) <= slider->m_adsorbentRange)
            slider->setValue(tick);
    }

    static void mouseRelease(Slider* slider, QMouseEvent* event)
    {
        holdingReports(slider, [&] { slider->QSlider::mouseReleaseEvent(event); });
    }

    static void keyPress(Slider* slider, QKeyEvent* event)
    {
        // No key reaches QSlider: paging and Home/End would bypass the host.
        event->accept();
        if (!slider->m_keyAdjust)
            return;
        const int key = event->key();
        int direction = 0;
        if (slider->orientation() == Qt::Horizontal) {
            if (key == Qt::Key_Right)
                direction = 1;
            else if (key == Qt::Key_Left)
                direction = -1;
        } else {
            if (key == Qt::Key_Up)
                direction = 1;
            else if (key == Qt::Key_Down)
                direction = -1;
        }
        if (direction == 0)
            return;
        const qint64 target = qint64(slider->value()) + qint64(direction) * slider->singleStep();
        slider->setValue(int(qBound<qint64>(slider->minimum(), target, slider->maximum())));
    }

    static bool isAdjustKey(const Slider* slider, int key)
    {
        if (slider->orientation() == Qt::Horizontal)
            return key == Qt::Key_Left || key == Qt::Key_Right;
        return key == Qt::Key_Up || key == Qt::Key_Down;
    }

    static void keyRelease(Slider* slider, QKeyEvent* event)
    {
        event->accept();
        if (slider->m_keyAdjust && !event->isAutoRepeat() && isAdjustKey(slider, event->key()))
            emit slider->sliderReleased();
    }

    static void wheel(Slider* slider, QWheelEvent* event)
    {
        // The host decides what a notch means; the slider never moves itself.
        event->accept();
        if (!slider->m_needWheel)
            return;
        const QPoint angle = event->angleDelta();
        // magnitude(): a device may report INT_MIN, whose qAbs overflows.
        const int delta =
            tessera::bounds::magnitude(angle.x()) > tessera::bounds::magnitude(angle.y()) ? angle.x() : angle.y();
        if (delta == 0)
            return;
        emit slider->sigStepChangedComplete(delta > 0, true);
    }

    static void paint(Slider* slider, QPaintEvent* event)
    {
        if (slider->m_tickVisible)
            paintTicks(slider);
        slider->QSlider::paintEvent(event);
    }

    static void paintTicks(Slider* slider)
    {
        // Ended before QSlider draws groove and handle over the ticks.
        QPainter painter(slider);
        if (!slider->isEnabled())
            painter.setOpacity(0.3);
        painter.setPen(QColor(125, 133, 145, 255));
        const bool horizontal = slider->orientation() == Qt::Horizontal;
        const int along = horizontal ? slider->width() : slider->height();
        const int across = horizontal ? slider->height() : slider->width();
        // In 64 bits: a huge space must not overflow the int the tick
        // length is drawn with; such a tick just lies outside the widget.
        const qint64 rawLength = (qint64(across) - qint64(2 * slider->m_space) - slider->m_grooveWidth) / 2;
        const int length = int(qBound<qint64>(-across, rawLength, across));
        for (int tick : qAsConst(slider->m_tickValues)) {
            const int p = tickPosition(slider, tick, along);
            if (horizontal) {
                const auto type = slider->m_paintTickType;
                if (type == Slider::TickBoth || type == Slider::TickTop)
                    painter.drawLine(p, 0, p, length);
                if (type == Slider::TickBoth || type == Slider::TickBottom)
                    painter.drawLine(p, across - length, p, across);
            } else {
                painter.drawLine(0, p, length, p);
                painter.drawLine(across - length, p, across, p);
            }
        }
    }
};

} // namespace TesseraPrivate
