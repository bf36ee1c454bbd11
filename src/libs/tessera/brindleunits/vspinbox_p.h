#pragma once

// The rules VSpinBox and VDoubleSpinBox share, written once for both. Each
// box forwards its handlers here; the few points where the two differ are
// the `isDouble` branches.

#include <tessera/brindleunits/vspinbox.h>

#include "tessera/brindleunits/spinboxstyle_p.h"
#include "tessera/brindleunits/stateproperty_p.h"
#include "tessera/private/bounds.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegExp>
#include <QSignalBlocker>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QWheelEvent>

#include <type_traits>

namespace TesseraPrivate {

// One notch of a standard mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

// The delta of the wheel event's dominant axis and whether that axis is the
// horizontal one (what QWheelEvent::delta() and orientation() used to say).
inline int wheelAxisDelta(const QWheelEvent* event, bool* horizontal = nullptr)
{
    const QPoint angle = event->angleDelta();
    // magnitude(): a device may report INT_MIN, whose qAbs overflows.
    const bool isHorizontal = tessera::bounds::magnitude(angle.x()) > tessera::bounds::magnitude(angle.y());
    if (horizontal)
        *horizontal = isHorizontal;
    return isHorizontal ? angle.x() : angle.y();
}

inline bool isReturnKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

template <class Box>
struct VSpinBoxLogic {
    static constexpr bool isDouble = std::is_same<Box, VDoubleSpinBox>::value;
    using Base = std::conditional_t<isDouble, QDoubleSpinBox, QSpinBox>;

    // The double box can have its arrows switched off for good.
    static bool arrowsAllowed(const Box* box)
    {
        if constexpr (isDouble)
            return box->m_upDownVisible;
        else
            return true;
    }

    static void showArrowsIfAllowed(Box* box)
    {
        if (arrowsAllowed(box))
            box->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    }

    static void construct(Box* box)
    {
        box->m_customText = Box::mixedText();
        box->setFocusPolicy(Qt::StrongFocus);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        // The style is a child of the box, so it lives exactly as long.
        auto* style = new SpinBoxStyle(nullptr);
        style->setParent(box);
        box->setStyle(style);
        QObject::connect(box->lineEdit(), &QLineEdit::textChanged, box,
                         [box](const QString& text) { mixedTyping(box, text); });
    }

    static void setMixedProperty(Box* box, bool on)
    {
        setStyleProperty(box, "Mixed", on);
    }

    // Prefix and suffix as the base class shows them.
    static void applyAffixes(Box* box, const QString& prefix, const QString& suffix)
    {
        box->Base::setPrefix(prefix);
        box->Base::setSuffix(suffix);
    }

    static void setAcceptLineText(Box* box, bool on)
    {
        if (on == box->m_isAcceptCustomText)
            return;
        box->m_isAcceptCustomText = on;
        if (on) {
            box->setButtonSymbols(QAbstractSpinBox::NoButtons);
            // Also redraws the line edit, now with the custom text.
            applyAffixes(box, QString(), QString());
            box->setAcceptValue();
        } else {
            if constexpr (isDouble) {
                showArrowsIfAllowed(box);
            } else {
                const bool textShown = box->m_showButtonText && !box->m_buttonText.isEmpty();
                box->setButtonSymbols(textShown ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
            }
            applyAffixes(box, box->m_prefix, box->m_suffix);
        }
        setMixedProperty(box, on);
    }

    static void setLineText(Box* box, const QString& text)
    {
        box->m_customText = text;
        // Setting the special-value text makes the base class redraw the
        // line edit from textFromValue().
        if (box->m_isAcceptCustomText)
            box->setSpecialValueText(box->specialValueText());
    }

    static void updateUI(Box* box)
    {
        if (box->m_isAcceptCustomText)
            setLineText(box, Box::mixedText());
    }

    static void setPrefix(Box* box, const QString& prefix)
    {
        box->m_prefix = prefix;
        if (isDouble || !box->m_isAcceptCustomText)
            box->Base::setPrefix(prefix);
    }

    static void setSuffix(Box* box, const QString& suffix)
    {
        box->m_suffix = suffix;
        if (isDouble || !box->m_isAcceptCustomText)
            box->Base::setSuffix(suffix);
    }

    static void setButtonText(Box* box, const QString& text)
    {
        box->m_buttonText = text;
        if (!text.isEmpty())
            box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        else if (isDouble)
            showArrowsIfAllowed(box);
        else
            box->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        box->update();
    }

    // Typing in Mixed mode: a plain number ends the mode, anything else keeps it.
    static void mixedTyping(Box* box, const QString& text)
    {
        if (!box->m_isAcceptCustomText)
            return;
        const QRegExp digits(isDouble ? QStringLiteral("^\\d+$") : QStringLiteral("^-?\\d+$"));
        if (text.indexOf(digits) == -1) {
            setMixedProperty(box, true);
            return;
        }
        box->m_isAcceptCustomText = false;
        applyAffixes(box, box->m_prefix, box->m_suffix);
        showArrowsIfAllowed(box);
        setMixedProperty(box, false);
        // Applying prefix and suffix has redrawn the edit from the value;
        // the user's keystrokes come back.
        box->lineEdit()->setText(text);
    }

    static void resetEditSelection(Box* box)
    {
        if (QLineEdit* edit = box->lineEdit()) {
            edit->selectAll();
            edit->deselect();
            edit->setCursorPosition(0);
        }
    }

    // Back to the Mixed display after the user typed something that is not a
    // number and left the box (integer box only).
    static void restoreMixedDisplay(Box* box)
    {
        if (!box->property("Mixed").toBool())
            return;
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        applyAffixes(box, QString(), QString());
        box->setAcceptValue();
    }

    static void enter(Box* box, QEvent* event)
    {
        if (box->isEnabled() && !box->m_buttonText.isEmpty() && !box->m_isAcceptCustomText) {
            box->m_showButtonText = false;
            showArrowsIfAllowed(box);
            box->update();
        }
        box->Base::enterEvent(event);
    }

    static void leave(Box* box, QEvent* event)
    {
        if (box->isEnabled() && !box->m_buttonText.isEmpty()) {
            box->m_showButtonText = true;
            box->setButtonSymbols(QAbstractSpinBox::NoButtons);
            box->update();
        }
        box->Base::leaveEvent(event);
    }

    static void paint(Box* box, QPaintEvent* event)
    {
        // Nothing shows at an empty size, and the base style would paint its
        // frame into an empty (null) cache pixmap.
        if (box->width() <= 0 || box->height() <= 0)
            return;
        box->Base::paintEvent(event);
        if (!box->m_showButtonText || box->m_buttonText.isEmpty() || box->m_isAcceptCustomText)
            return;
        QPainter painter(box);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(107, 107, 107, 255));
        const QRect contents = box->contentsRect();
        const QRectF strip(contents.x() + contents.width() - box->m_buttonTextWidth, contents.y(),
                           box->m_buttonTextWidth, box->height());
        painter.drawText(strip, Qt::AlignHCenter | Qt::AlignVCenter, box->m_buttonText);
    }

    static void focusIn(Box* box, QFocusEvent* event)
    {
        box->Base::focusInEvent(event);
        // Select once the click that gave the focus has placed its cursor.
        QTimer::singleShot(0, box, &QAbstractSpinBox::selectAll);
    }

    // Clears the box's own focus. Qt's clearFocus() goes on with the widget
    // after it has delivered the focus-out, and the focus-out ends in
    // editingFinished, from which a host may delete the box: so the
    // focus-out is held back and finished here, once clearFocus() has
    // returned. False when the box is gone.
    static bool clearFocusThenFinish(Box* box)
    {
        const QPointer<Box> alive(box);
        box->m_holdFocusOut = true;
        box->m_focusOutHeld = false;
        box->clearFocus();
        if (!alive)
            return false;
        box->m_holdFocusOut = false;
        if (box->m_focusOutHeld) {
            box->m_focusOutHeld = false;
            // The reason clearFocus() gives.
            QFocusEvent held(QEvent::FocusOut, Qt::OtherFocusReason);
            finishFocusOut(box, &held);
        }
        return !alive.isNull();
    }

    static void focusOut(Box* box, QFocusEvent* event)
    {
        if (box->m_holdFocusOut) {
            box->m_focusOutHeld = true;
            event->accept();
            return;
        }
        // A focus-out while the box still holds the focus (a window that
        // lost it): the focus-out that clearFocus() delivers is this one.
        const QPointer<Box> alive(box);
        box->m_holdFocusOut = true;
        box->clearFocus();
        if (!alive)
            return;
        box->m_holdFocusOut = false;
        box->m_focusOutHeld = false;
        finishFocusOut(box, event);
    }

    static void finishFocusOut(Box* box, QFocusEvent* event)
    {
        resetEditSelection(box);
        if (!box->m_isAcceptCustomText) {
            bool finishedByReturn = false;
            if constexpr (!isDouble)
                finishedByReturn = box->m_returnFinished;
            if (finishedByReturn) {
                // Return has interpreted the text and emitted editingFinished
                // already; the base handler would emit it again.
                const QSignalBlocker blocker(box);
                box->QAbstractSpinBox::focusOutEvent(event);
            } else {
                box->QAbstractSpinBox::focusOutEvent(event);
            }
            return;
        }
        // Mixed mode: the text is not interpreted, but the inner edit still
        // learns that the focus went away, so its cursor stops blinking.
        if (QLineEdit* edit = box->lineEdit())
            QCoreApplication::sendEvent(edit, event);
        box->update();
        if constexpr (!isDouble)
            restoreMixedDisplay(box);
        event->accept();
    }

    static void keyPress(Box* box, QKeyEvent* event)
    {
        const int key = event->key();
        if (box->m_isAcceptCustomText && isReturnKey(key)) {
            if (!clearFocusThenFinish(box))
                return;
            resetEditSelection(box);
            if constexpr (!isDouble)
                restoreMixedDisplay(box);
            event->accept();
            return;
        }
        if constexpr (isDouble) {
            if (box->m_isAcceptCustomText) {
                box->QAbstractSpinBox::keyPressEvent(event);
                return;
            }
            // The comma is a typing slip unless the locale writes decimals with it.
            if (key == Qt::Key_Comma && box->locale().decimalPoint() != QLatin1Char(',')) {
                event->ignore();
                return;
            }
            if (isReturnKey(key)) {
                // The focus-out finishes the edit.
                clearFocusThenFinish(box);
                return;
            }
            box->QAbstractSpinBox::keyPressEvent(event);
        } else {
            if (key == Qt::Key_Comma) {
                event->ignore();
                return;
            }
            // A step emits signals, and a host may delete the box from them.
            const QPointer<Box> alive(box);
            box->QAbstractSpinBox::keyPressEvent(event);
            if (!alive)
                return;
            if (!box->m_isAcceptCustomText && isReturnKey(key)) {
                box->m_returnFinished = true;
                if (!clearFocusThenFinish(box))
                    return;
                box->m_returnFinished = false;
            }
        }
    }

    static void keyRelease(Box* box, QKeyEvent* event)
    {
        if (isReturnKey(event->key()) && !clearFocusThenFinish(box))
            return;
        box->QAbstractSpinBox::keyReleaseEvent(event);
    }

    static void wheel(Box* box, QWheelEvent* event)
    {
        // Without the focus the wheel belongs to the parent (a scroll area).
        if (!box->hasFocus() || box->m_isAcceptCustomText) {
            event->ignore();
            return;
        }
        const Qt::KeyboardModifiers stepModifier(
            QFlag(box->style()->styleHint(QStyle::SH_SpinBox_StepModifier, nullptr, box)));
        bool horizontal = false;
        const qint64 delta = qint64(box->m_wheelRemainder) + wheelAxisDelta(event, &horizontal);
        int steps = int(delta / kWheelNotch); // truncated toward zero
        box->m_wheelRemainder = int(delta - qint64(kWheelNotch) * steps);
        const QAbstractSpinBox::StepEnabled enabled = box->stepEnabled();
        // Less than a notch so far: it waits in the remainder, no step.
        if ((steps > 0 && (enabled & QAbstractSpinBox::StepUpEnabled))
            || (steps < 0 && (enabled & QAbstractSpinBox::StepDownEnabled))) {
            if ((stepModifier & Qt::ShiftModifier) && horizontal)
                steps *= 10;
            box->stepBy(steps);
        }
        event->accept();
    }

    static void mousePress(Box* box, QMouseEvent* event)
    {
        QStyleOptionSpinBox option;
        box->initStyleOption(&option);
        const QStyle::SubControl control =
            box->style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, event->pos(), box);
        if (control == QStyle::SC_SpinBoxUp || control == QStyle::SC_SpinBoxDown)
            box->m_arrowPressed = true;
        box->Base::mousePressEvent(event);
    }

    static void mouseRelease(Box* box, QMouseEvent* event)
    {
        box->m_arrowPressed = false;
        box->Base::mouseReleaseEvent(event);
    }

    static void change(Box* box, QEvent* event)
    {
        if (event->type() == QEvent::LanguageChange)
            box->updateLanguage();
        if (event->type() == QEvent::StyleChange && deferStyleChange(box))
            return;
        box->QAbstractSpinBox::changeEvent(event);
    }

    // A style sheet set before the box is polished: QAbstractSpinBox reads
    // its style hints at once, which makes the sheet style parse the sheet
    // for this box, and polishing then throws that parse away and parses
    // again. The hints are read once the box is polished instead (when its
    // line edit, polished right after it, gets there), from the rules the
    // polish computed.
    static bool deferStyleChange(Box* box)
    {
        if (box->testAttribute(Qt::WA_WState_Polished) || box->styleSheet().isEmpty())
            return false;
        QLineEdit* edit = box->lineEdit();
        if (!edit || edit->testAttribute(Qt::WA_WState_Polished))
            return false;
        if (!box->template findChild<QObject*>(replayName(), Qt::FindDirectChildrenOnly))
            new StyleChangeReplay(box, edit);
        return true;
    }

    static QString replayName() { return QStringLiteral("tessera_styleChangeReplay"); }

    static void replayStyleChange(Box* box)
    {
        box->ensurePolished();
        QEvent change(QEvent::StyleChange);
        box->QAbstractSpinBox::changeEvent(&change);
    }

    class StyleChangeReplay : public QObject
    {
    public:
        StyleChangeReplay(Box* box, QLineEdit* edit)
            : QObject(box)
            , m_box(box)
        {
            setObjectName(replayName());
            edit->installEventFilter(this);
        }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Polish) {
                watched->removeEventFilter(this);
                replayStyleChange(m_box);
                deleteLater();
            }
            return false;
        }

    private:
        Box* m_box;
    };
};

} // namespace TesseraPrivate
