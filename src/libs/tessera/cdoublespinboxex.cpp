#include <tessera/cdoublespinboxex.h>

#include "tessera/cspinboxex_p.h"

template <class Box>
using Logic = TesseraPrivate::SpinBoxExLogic<Box>;

// ---------------------------------------------------------------------------
// CDoubleSpinBoxEx

CDoubleSpinBoxEx::CDoubleSpinBoxEx(QWidget* parent, bool loadStyleSheet)
    : VDoubleSpinBox(parent)
    , m_sendTimer(this)
    , m_inputCheckTimer(this)
{
    Logic<CDoubleSpinBoxEx>::construct(this, loadStyleSheet);
}

CDoubleSpinBoxEx::~CDoubleSpinBoxEx() = default;

void CDoubleSpinBoxEx::setCustomRange(double min, double max)
{
    Logic<CDoubleSpinBoxEx>::setCustomRange(this, min, max);
}

double CDoubleSpinBoxEx::customMinRange() const
{
    return m_customMin;
}

double CDoubleSpinBoxEx::customMaxRange() const
{
    return m_customMax;
}

void CDoubleSpinBoxEx::setRange(double min, double max)
{
    Logic<CDoubleSpinBoxEx>::setRange(this, min, max);
}

void CDoubleSpinBoxEx::setMinimum(double min)
{
    Logic<CDoubleSpinBoxEx>::setMinimum(this, min);
}

void CDoubleSpinBoxEx::setMaximum(double max)
{
    Logic<CDoubleSpinBoxEx>::setMaximum(this, max);
}

void CDoubleSpinBoxEx::setSingleStep(double step)
{
    Logic<CDoubleSpinBoxEx>::setSingleStep(this, step);
}

void CDoubleSpinBoxEx::setBoxValue(double value)
{
    Logic<CDoubleSpinBoxEx>::setBoxValue(this, value);
}

void CDoubleSpinBoxEx::setDefaultValue(double value)
{
    Logic<CDoubleSpinBoxEx>::setDefaultValue(this, value);
}

void CDoubleSpinBoxEx::restore()
{
    Logic<CDoubleSpinBoxEx>::restore(this);
}

void CDoubleSpinBoxEx::setIsAlarm(bool on)
{
    Logic<CDoubleSpinBoxEx>::setIsAlarm(this, on);
}

void CDoubleSpinBoxEx::setIgnoreMinusKeyInput(bool on)
{
    m_ignoreMinusKey = on;
}

void CDoubleSpinBoxEx::setTimeInterval(int interval)
{
    m_timeInterval = interval;
}

void CDoubleSpinBoxEx::changeEvent(QEvent* event)
{
    Logic<CDoubleSpinBoxEx>::change(this, event);
}

void CDoubleSpinBoxEx::setAcceptValue()
{
    setDefaultValue(m_customMax);
}

void CDoubleSpinBoxEx::setStaticValue(double value)
{
    Logic<CDoubleSpinBoxEx>::setStaticValue(this, value);
}

void CDoubleSpinBoxEx::setValue(double value)
{
    Logic<CDoubleSpinBoxEx>::setValue(this, value);
}

void CDoubleSpinBoxEx::wheelEvent(QWheelEvent* event)
{
    Logic<CDoubleSpinBoxEx>::wheel(this, event);
}

void CDoubleSpinBoxEx::keyPressEvent(QKeyEvent* event)
{
    Logic<CDoubleSpinBoxEx>::keyPress(this, event);
}

void CDoubleSpinBoxEx::keyReleaseEvent(QKeyEvent* event)
{
    Logic<CDoubleSpinBoxEx>::keyRelease(this, event);
}

void CDoubleSpinBoxEx::slot_immediateSend()
{
    Logic<CDoubleSpinBoxEx>::immediateSend(this);
}

void CDoubleSpinBoxEx::slot_valueChanged(double value)
{
    Logic<CDoubleSpinBoxEx>::valueChanged(this, value);
}

// ---------------------------------------------------------------------------
// CBrightnessDoubleSpinBoxEx

CBrightnessDoubleSpinBoxEx::CBrightnessDoubleSpinBoxEx(QWidget* parent)
    : VDoubleSpinBox(parent)
    , m_sendTimer(this)
    , m_inputCheckTimer(this)
{
    Logic<CBrightnessDoubleSpinBoxEx>::construct(this, false);
}

CBrightnessDoubleSpinBoxEx::~CBrightnessDoubleSpinBoxEx() = default;

void CBrightnessDoubleSpinBoxEx::setCustomRange(double min, double max)
{
    Logic<CBrightnessDoubleSpinBoxEx>::setCustomRange(this, min, max);
}

double CBrightnessDoubleSpinBoxEx::customMinRange() const
{
    return m_customMin;
}

double CBrightnessDoubleSpinBoxEx::customMaxRange() const
{
    return m_customMax;
}

void CBrightnessDoubleSpinBoxEx::setRange(double min, double max)
{
    Logic<CBrightnessDoubleSpinBoxEx>::setRange(this, min, max);
}

void CBrightnessDoubleSpinBoxEx::setMinimum(double min)
{
    Logic<CBrightnessDoubleSpinBoxEx>::setMinimum(this, min);
}

void CBrightnessDoubleSpinBoxEx::setMaximum(double max)
{
    Logic<CBrightnessDoubleSpinBoxEx>::setMaximum(this, max);
}

void CBrightnessDoubleSpinBoxEx::setSingleStep(double step)
{
    Logic<CBrightnessDoubleSpinBoxEx>::setSingleStep(this, step);
}

void CBrightnessDoubleSpinBoxEx::setBoxValue(double value)
{
    Logic<CBrightnessDoubleSpinBoxEx>::setBoxValue(this, value);
}

void CBrightnessDoubleSpinBoxEx::setDefaultValue(double value)
{
    Logic<CBrightnessDoubleSpinBoxEx>::setDefaultValue(this, value);
}

void CBrightnessDoubleSpinBoxEx::restore()
{
    Logic<CBrightnessDoubleSpinBoxEx>::restore(this);
}

void CBrightnessDoubleSpinBoxEx::setIsAlarm(bool on)
{
    Logic<CBrightnessDoubleSpinBoxEx>::setIsAlarm(this, on);
}

void CBrightnessDoubleSpinBoxEx::setTimeInterval(int interval)
{
    m_timeInterval = interval;
}

void CBrightnessDoubleSpinBoxEx::changeEvent(QEvent* event)
{
    Logic<CBrightnessDoubleSpinBoxEx>::change(this, event);
}

void CBrightnessDoubleSpinBoxEx::setAcceptValue()
{
    setDefaultValue(m_customMax);
}

void CBrightnessDoubleSpinBoxEx::setStaticValue(double value)
{
    Logic<CBrightnessDoubleSpinBoxEx>::setStaticValue(this, value);
}

void CBrightnessDoubleSpinBoxEx::setValue(double value)
{
    Logic<CBrightnessDoubleSpinBoxEx>::setValue(this, value);
}

void CBrightnessDoubleSpinBoxEx::wheelEvent(QWheelEvent* event)
{
    Logic<CBrightnessDoubleSpinBoxEx>::wheel(this, event);
}

void CBrightnessDoubleSpinBoxEx::keyPressEvent(QKeyEvent* event)
{
    Logic<CBrightnessDoubleSpinBoxEx>::keyPress(this, event);
}

void CBrightnessDoubleSpinBoxEx::keyReleaseEvent(QKeyEvent* event)
{
    Logic<CBrightnessDoubleSpinBoxEx>::keyRelease(this, event);
}

void CBrightnessDoubleSpinBoxEx::slot_immediateSend()
{
    Logic<CBrightnessDoubleSpinBoxEx>::immediateSend(this);
}

void CBrightnessDoubleSpinBoxEx::slot_valueChanged(double value)
{
    Logic<CBrightnessDoubleSpinBoxEx>::valueChanged(this, value);
}
