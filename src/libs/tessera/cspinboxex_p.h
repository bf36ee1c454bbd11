#pragma once

// The send queue, clamping, input check, key, wheel and carry rules of the
// four throttled spin boxes, written once. Each box forwards its handlers
// here; what tells the boxes apart is their SpinBoxExTraits.

#include <tessera/cdoublespinboxex.h>
#include <tessera/cspinboxex.h>

#include "tessera/brindleunits/stateproperty_p.h"
#include "tessera/brindleunits/vspinbox_p.h"

#include <zrwidgets/qssloader.h>

#include <QKeyEvent>
#include <QMetaObject>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

#include <cmath>
#include <type_traits>

namespace TesseraPrivate {

template <class Box>
struct SpinBoxExTraits;

template <>
struct SpinBoxExTraits<CSpinBoxEx> {
    using Value = int;
    static constexpr bool isDouble = false;
    // A value equal to the one last set is queued all the same.
    static constexpr bool queueUnchanged = false;
    static constexpr bool alwaysIgnoreMinus = false;
    static constexpr bool dropDownStepsWithCarry = false;
};

template <>
struct SpinBoxExTraits<CBrightnessSpinBoxEx> {
    using Value = int;
    static constexpr bool isDouble = false;
    static constexpr bool queueUnchanged = true;
    static constexpr bool alwaysIgnoreMinus = true;
    static constexpr bool dropDownStepsWithCarry = true;
};

template <>
struct SpinBoxExTraits<CDoubleSpinBoxEx> {
    using Value = double;
    static constexpr bool isDouble = true;
    static constexpr bool queueUnchanged = false;
    static constexpr bool alwaysIgnoreMinus = false;
    static constexpr bool dropDownStepsWithCarry = false;
};

template <>
struct SpinBoxExTraits<CBrightnessDoubleSpinBoxEx> {
    using Value = double;
    static constexpr bool isDouble = true;
    static constexpr bool queueUnchanged = true;
    static constexpr bool alwaysIgnoreMinus = true;
    static constexpr bool dropDownStepsWithCarry = false;
};

// The window that collects a burst of changes into one report.
constexpr int kSendDelayMs = 100;
// How long a typed value below the custom minimum may stay before the
// minimum is forced.
constexpr int kInputCheckMs = 5000;

template <class Box>
struct SpinBoxExLogic {
    using Traits = SpinBoxExTraits<Box>;
    using V = typename Traits::Value;
    using VBase = std::conditional_t<Traits::isDouble, VDoubleSpinBox, VSpinBox>;
    using QBase = std::conditional_t<Traits::isDouble, QDoubleSpinBox, QSpinBox>;

    static void construct(Box* box, bool loadStyleSheet)
    {
        box->m_sendTimer.setSingleShot(true);
        box->m_inputCheckTimer.setSingleShot(true);
        if (loadStyleSheet) {
            // A spin box asks its style for hints while it is built, and a
            // style sheet that answers them before the box is polished is
            // thrown away and parsed again at the polish. Polished first,
            // the box parses its sheet once.
            box->ensurePolished();
            box->setStyleSheet(QssLoader::load(QStringLiteral(":/customwidgetex.css")));
        }
        QObject::connect(box, QOverload<V>::of(&QBase::valueChanged), box, &Box::slot_valueChanged);
        QObject::connect(&box->m_inputCheckTimer, &QTimer::timeout, box, [box] { CheckInput(box); });
        QObject::connect(&box->m_sendTimer, &QTimer::timeout, box, [box] { SendData(box); });
        QObject::connect(box, &QAbstractSpinBox::editingFinished, box, &Box::slot_immediateSend);
        interceptTyping(box);
    }

    // --- typed text -----------------------------------------------------------

    // Qt interprets every keystroke in a slot of its own and announces the
    // value at once, even one the box is about to clamp. That slot now runs
    // from here, in the same order as before (Qt's, then the Mixed-mode
    // hook), so that a text outside the custom range is taken in silently
    // and only the value the box keeps is announced.
    static void interceptTyping(Box* box)
    {
        QLineEdit* edit = box->lineEdit();
        if (!edit
            || !QObject::disconnect(edit, SIGNAL(textChanged(QString)), box,
                                    SLOT(_q_editorTextChanged(QString))))
            return;
        QObject::disconnect(edit, SIGNAL(textChanged(QString)), box, nullptr);
        QObject::connect(edit, &QLineEdit::textChanged, box, [box](const QString& text) { typed(box, text); });
    }

    static void interpretTyped(Box* box, const QString& text)
    {
        QMetaObject::invokeMethod(box, "_q_editorTextChanged", Qt::DirectConnection, Q_ARG(QString, text));
    }

    // Whether Qt would take the text in as a value outside the custom range.
    static bool typedOutsideCustomRange(Box* box, const QString& text)
    {
        const QLineEdit* edit = box->lineEdit();
        QString copy = text;
        int pos = edit ? edit->cursorPosition() : 0;
        if (box->VBase::validate(copy, pos) != QValidator::Acceptable)
            return false;
        const V raw = box->valueFromText(copy);
        if (!isNumber(raw))
            return false;
        const V bounded = qBound(box->minimum(), raw, box->maximum());
        return bounded > box->m_customMax || bounded < box->m_customMin;
    }

    static void typed(Box* box, const QString& text)
    {
        if (!box->keyboardTracking() || box->isAcceptCustomText() || !typedOutsideCustomRange(box, text)) {
            const QPointer<Box> alive(box);
            interpretTyped(box, text);
            if (alive)
                VSpinBoxLogic<VBase>::mixedTyping(box, text);
            return;
        }
        const V before = box->value();
        {
            const QSignalBlocker blocker(box);
            interpretTyped(box, text);
        }
        if (box->value() == before)
            return;
        if (!box->m_holdsUnannounced) {
            box->m_announcedValue = before;
            box->m_holdsUnannounced = true;
        }
        classify(box, box->value());
    }

    // Tells the host the value the box now keeps, as Qt would have.
    static bool announce(Box* box)
    {
        const QPointer<Box> alive(box);
        const V value = box->value();
        if (const QLineEdit* edit = box->lineEdit()) {
            const QString text = edit->displayText();
#if QT_DEPRECATED_SINCE(5, 14)
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            emit box->QBase::valueChanged(text);
            QT_WARNING_POP
            if (!alive)
                return false;
#endif
            emit box->QBase::textChanged(text);
            if (!alive)
                return false;
            // A host that set another value from the text signals has
            // announced that one through Qt already.
            if (box->value() != value)
                return true;
        }
        // The box's own slot comes first on this signal and takes the flag
        // down: only this one emission is skipped there.
        box->m_announcing = true;
        emit box->QBase::valueChanged(value);
        if (!alive)
            return false;
        box->m_announcing = false;
        return true;
    }

    static V clampToCustom(const Box* box, V value)
    {
        if (value > box->m_customMax)
            return box->m_customMax;
        if (value < box->m_customMin)
            return box->m_customMin;
        return value;
    }

    // --- the send queue ---------------------------------------------------

    static void startTimer(Box* box, int interval)
    {
        // The first change of a burst opens the window; later ones do not
        // move its end.
        if (!box->m_sendTimer.isActive())
            box->m_sendTimer.start(interval);
    }

    static void stopTimer(Box* box) { box->m_sendTimer.stop(); }

    // Returns false when a host deleted the box from valueChanged.
    static bool pushToSendQueue(Box* box, V value, bool setBox = true)
    {
        const V old = box->m_lastSetValue;
        if (setBox) {
            const V shown = box->m_holdsUnannounced ? box->m_announcedValue : box->value();
            {
                const QSignalBlocker blocker(box);
                box->setValue(value);
            }
            box->m_holdsUnannounced = false;
            if (!(box->value() == shown) && !announce(box))
                return false;
        } else {
            // The line edit keeps the user's text.
            box->m_lastSetValue = value;
            box->m_currentValue = value;
        }
        // A NaN never equals the old value, so it is always queued.
        if (Traits::queueUnchanged || old != value) {
            box->m_sendQueue.append(value);
            startTimer(box, kSendDelayMs);
        }
        return true;
    }

    static void SendData(Box* box)
    {
        if (box->m_sendQueue.isEmpty())
            return;
        box->m_staticValue = box->m_sendQueue.last();
        box->m_sendQueue.clear();
        stopTimer(box);
        emit box->sigValueChangedComplete(box->m_staticValue, true, box->m_isEditingFinished);
    }

    // --- the five-second input check -------------------------------------

    // Toggles: a second too-small value within the five seconds stops the
    // countdown, the next one starts it again.
    static void resetInputCheckTimer(Box* box)
    {
        if (box->m_inputCheckTimer.isActive())
            box->m_inputCheckTimer.stop();
        else
            box->m_inputCheckTimer.start(kInputCheckMs);
    }

    static void stopInputCheckTimer(Box* box) { box->m_inputCheckTimer.stop(); }

    static void CheckInput(Box* box)
    {
        if (box->m_isInputChanging)
            return;
        if (pushToSendQueue(box, box->m_customMin))
            stopInputCheckTimer(box);
    }

    // --- classifying a change ---------------------------------------------

    static bool isStepChange(Box* box)
    {
        if (box->m_keyStep || box->m_wheelStep || box->m_arrowPressed) {
            box->m_wheelStep = false;
            return true;
        }
        return false;
    }

    static void stepChange(Box* box, V value) { pushToSendQueue(box, clampToCustom(box, value)); }

    static void inputChange(Box* box, V value)
    {
        box->m_isInputChanging = true;
        if (value > box->m_customMax) {
            stopInputCheckTimer(box);
            pushToSendQueue(box, box->m_customMax);
        } else if (value >= box->m_customMin) {
            stopInputCheckTimer(box);
            pushToSendQueue(box, value, !Traits::isDouble);
        } else {
            // Perhaps the first digit of a larger number: wait.
            resetInputCheckTimer(box);
            box->m_isInputChanging = false;
        }
    }

    static void valueChanged(Box* box, V value)
    {
        if (box->m_announcing) {
            box->m_announcing = false;
            return;
        }
        box->m_holdsUnannounced = false;
        classify(box, value);
    }

    static void classify(Box* box, V value)
    {
        box->m_isEditingFinished = false;
        box->m_currentValue = value;
        if (box->isAcceptCustomText()) {
            if constexpr (Traits::isDouble)
                box->setDefaultValue(box->m_customMax);
            return;
        }
        if (isStepChange(box))
            stepChange(box, value);
        else
            inputChange(box, value);
    }

    static void immediateSend(Box* box)
    {
        box->m_isEditingFinished = true;
        stopInputCheckTimer(box);
        pushToSendQueue(box, clampToCustom(box, box->m_currentValue));
    }

    // --- setters ------------------------------------------------------------

    // A value that is no number makes no sense anywhere in a spin box;
    // the setters keep what they had.
    static bool isNumber(V value)
    {
        if constexpr (Traits::isDouble)
            return !std::isnan(value);
        else
            return true;
    }

    static void setCustomRange(Box* box, V min, V max)
    {
        if (!isNumber(min) || !isNumber(max))
            return;
        box->m_customMin = min;
        box->m_customMax = max;
    }

    // Runs a Qt range setter silently, then brings the cached values in line
    // with what the box now holds, so that a later change back to the value
    // before the clamp is still seen as a change.
    template <class Setter>
    static void silently(Box* box, Setter&& setter)
    {
        {
            const QSignalBlocker blocker(box);
            setter();
        }
        box->m_lastSetValue = box->value();
        box->m_currentValue = box->value();
    }

    static void setRange(Box* box, V min, V max)
    {
        if (!isNumber(min) || !isNumber(max))
            return;
        silently(box, [&] { box->QBase::setRange(min, max); });
    }
    static void setMinimum(Box* box, V min)
    {
        if (!isNumber(min))
            return;
        silently(box, [&] { box->QBase::setMinimum(min); });
    }
    static void setMaximum(Box* box, V max)
    {
        if (!isNumber(max))
            return;
        silently(box, [&] { box->QBase::setMaximum(max); });
    }
    static void setSingleStep(Box* box, V step)
    {
        if (!isNumber(step))
            return;
        silently(box, [&] { box->QBase::setSingleStep(step); });
    }

    static void setValue(Box* box, V value)
    {
        if (!isNumber(value))
            return;
        // A value the host sets is its own: nothing typed is held back any more.
        box->m_holdsUnannounced = false;
        box->m_lastSetValue = value;
        box->m_currentValue = value;
        box->QBase::setValue(value);
    }

    static void setStaticValue(Box* box, V value)
    {
        if (!isNumber(value))
            return;
        value = qBound(box->minimum(), value, box->maximum());
        box->m_staticValue = value;
        box->setValue(value);
    }

    static void setBoxValue(Box* box, V value)
    {
        if (!isNumber(value))
            return;
        const V lo = qMax(box->m_customMin, box->minimum());
        const V hi = qMin(box->m_customMax, box->maximum());
        if (value < lo)
            value = lo;
        else if (value > hi)
            value = hi;
        box->m_staticValue = value;
        // Not through setValue: the cached last value stays, so a changed
        // value goes through the queue and is reported.
        box->QBase::setValue(value);
    }

    static void setDefaultValue(Box* box, V value)
    {
        if (!isNumber(value))
            return;
        box->m_staticValue = value;
        // A host may delete the box from the value signals.
        const QPointer<Box> alive(box);
        box->setValue(value);
        if (!alive)
            return;
        box->m_defaultValue = value;
    }

    static void restore(Box* box)
    {
        box->m_staticValue = box->m_defaultValue;
        box->setValue(box->m_defaultValue);
    }

    static void setIsAlarm(Box* box, bool on)
    {
        setStyleProperty(box, "Alarm", on);
        box->update();
    }

    static void setMulti(Box* box, bool on)
    {
        if (on == box->m_isMulti)
            return;
        box->m_isMulti = on;
        box->VSpinBox::setSuffix(on ? QString() : QStringLiteral("%"));
        box->setValue(box->value());
    }

    // --- events -------------------------------------------------------------

    static bool swallowsMinus(const Box* box)
    {
        if constexpr (Traits::alwaysIgnoreMinus)
            return true;
        else
            return box->m_ignoreMinusKey;
    }

    static void keyPress(Box* box, QKeyEvent* event)
    {
        const int key = event->key();
        if (key == Qt::Key_Minus && swallowsMinus(box)) {
            event->accept();
            return;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            box->m_keyStep = true;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The edit ends on the release.
            event->accept();
            return;
        }
        box->VBase::keyPressEvent(event);
    }

    static void keyRelease(Box* box, QKeyEvent* event)
    {
        if (event->key() == Qt::Key_Minus && swallowsMinus(box)) {
            event->accept();
            return;
        }
        box->m_keyStep = false;
        box->VBase::keyReleaseEvent(event);
    }

    static void wheel(Box* box, QWheelEvent* event)
    {
        box->m_wheelStep = true;
        // A step emits signals, and a host may delete the box from them.
        const QPointer<Box> alive(box);
        box->VBase::wheelEvent(event);
        if (!alive)
            return;
        // A wheel event that changed nothing must not make the next typed
        // value count as a step.
        box->m_wheelStep = false;
    }

    // A step that would leave the custom range lands on its end, and one
    // that has nowhere to go does nothing, so valueChanged only carries
    // values the box keeps (before, a Down key at the custom minimum went
    // out as the value below it and came straight back). Returns false
    // when the ordinary step applies.
    static bool stepWithinCustomRange(Box* box, int steps)
    {
        if (steps == 0 || box->isAcceptCustomText() || box->wrapping())
            return false;
        if constexpr (Traits::isDouble) {
            if (box->stepType() != QAbstractSpinBox::DefaultStepType)
                return false;
        } else {
            if (box->m_isUseStepDefault)
                return false;
        }
        // A typed text not interpreted yet: the base class reads it first. A
        // too-small typed value held back is interpreted already, though its
        // text may be written otherwise ("3" for 3.00).
        const QLineEdit* edit = box->lineEdit();
        if (!edit)
            return false;
        if (!box->m_holdsUnannounced
            && edit->displayText() != box->prefix() + box->textFromValue(box->value()) + box->suffix())
            return false;
        const V current = box->value();
        V target;
        if constexpr (Traits::isDouble) {
            const double raw = current + double(steps) * box->singleStep();
            if (!std::isfinite(raw))
                return false;
            target = qBound(box->minimum(), raw, box->maximum());
        } else {
            const qint64 raw = qint64(current) + qint64(steps) * qint64(box->singleStep());
            target = int(qBound<qint64>(box->minimum(), raw, box->maximum()));
        }
        const V kept = qBound(box->minimum(), clampToCustom(box, target), box->maximum());
        if (kept == target)
            return false;
        if (kept != current) {
            // A host may delete the box from the value signals.
            const QPointer<Box> alive(box);
            box->QBase::setValue(kept);
            if (!alive)
                return true;
        }
        box->selectAll();
        return true;
    }

    static void stepBy(Box* box, int steps)
    {
        if constexpr (Traits::isDouble) {
            if (!stepWithinCustomRange(box, steps))
                box->VDoubleSpinBox::stepBy(steps);
            return;
        } else {
            stepByInt(box, steps);
        }
    }

    static void stepByInt(Box* box, int steps)
    {
        if (box->m_carryBit) {
            if (steps > 0 && box->value() == box->m_customMax) {
                const QPointer<Box> alive(box);
                box->setValue(box->m_customMin);
                if (!alive)
                    return;
                emit box->sigNeedScaler();
                return;
            }
            if (Traits::dropDownStepsWithCarry && steps < 0)
                return;
        }
        if (!stepWithinCustomRange(box, steps))
            box->VSpinBox::stepBy(steps);
    }

    static void change(Box* box, QEvent* event)
    {
        if (event->type() == QEvent::LanguageChange)
            box->updateLanguage();
        box->VDoubleSpinBox::changeEvent(event);
    }
};

} // namespace TesseraPrivate
