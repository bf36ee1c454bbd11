#include <tessera/cspinboxex.h>

#include "tessera/cspinboxex_p.h"
#include "tessera/private/tlog.h"

template <class Box>
using Logic = TesseraPrivate::SpinBoxExLogic<Box>;

// ---------------------------------------------------------------------------
// CSpinBoxEx

CSpinBoxEx::CSpinBoxEx(QWidget* parent, bool loadStyleSheet)
    : VSpinBox(parent)
    , m_sendTimer(this)
    , m_inputCheckTimer(this)
{
    Logic<CSpinBoxEx>::construct(this, loadStyleSheet);
}

CSpinBoxEx::~CSpinBoxEx() = default;

void CSpinBoxEx::setCustomRange(int min, int max)
{
    Logic<CSpinBoxEx>::setCustomRange(this, min, max);
}

int CSpinBoxEx::customRangeMin() const
{
    return m_customMin;
}

int CSpinBoxEx::customRangeMax() const
{
    return m_customMax;
}

void CSpinBoxEx::setRange(int min, int max)
{
    Logic<CSpinBoxEx>::setRange(this, min, max);
}

void CSpinBoxEx::setMinimum(int min)
{
    Logic<CSpinBoxEx>::setMinimum(this, min);
}

void CSpinBoxEx::setMaximum(int max)
{
    Logic<CSpinBoxEx>::setMaximum(this, max);
}

void CSpinBoxEx::setSingleStep(int step)
{
    Logic<CSpinBoxEx>::setSingleStep(this, step);
}

void CSpinBoxEx::setBoxValue(int value)
{
    Logic<CSpinBoxEx>::setBoxValue(this, value);
}

void CSpinBoxEx::setDefaultValue(int value)
{
    Logic<CSpinBoxEx>::setDefaultValue(this, value);
}

void CSpinBoxEx::restore()
{
    Logic<CSpinBoxEx>::restore(this);
}

void CSpinBoxEx::setIsAlarm(bool on)
{
    Logic<CSpinBoxEx>::setIsAlarm(this, on);
}

void CSpinBoxEx::setMulti(bool on)
{
    Logic<CSpinBoxEx>::setMulti(this, on);
}

void CSpinBoxEx::setCarryBit(bool on)
{
    m_carryBit = on;
}

void CSpinBoxEx::setIgnoreMinusKeyInput(bool on)
{
    m_ignoreMinusKey = on;
}

void CSpinBoxEx::isPrintInput(bool on)
{
    m_isPrintInput = on;
}

void CSpinBoxEx::setTimeInterval(int interval)
{
    m_timeInterval = interval;
}

void CSpinBoxEx::setAcceptValue()
{
    setDefaultValue(m_customMax);
}

void CSpinBoxEx::setStaticValue(int value)
{
    Logic<CSpinBoxEx>::setStaticValue(this, value);
}

void CSpinBoxEx::setValue(int value)
{
    Logic<CSpinBoxEx>::setValue(this, value);
}

int CSpinBoxEx::staticValue()
{
    return m_staticValue;
}

void CSpinBoxEx::wheelEvent(QWheelEvent* event)
{
    Logic<CSpinBoxEx>::wheel(this, event);
}

void CSpinBoxEx::keyPressEvent(QKeyEvent* event)
{
    Logic<CSpinBoxEx>::keyPress(this, event);
}

void CSpinBoxEx::keyReleaseEvent(QKeyEvent* event)
{
    Logic<CSpinBoxEx>::keyRelease(this, event);
}

QValidator::State CSpinBoxEx::validate(QString& input, int& pos) const
{
    if (m_isPrintInput)
        TLOG_INFO("VSpinBox input: ({}), ", input);
    return VSpinBox::validate(input, pos);
}

void CSpinBoxEx::stepBy(int steps)
{
    Logic<CSpinBoxEx>::stepBy(this, steps);
}

void CSpinBoxEx::slot_immediateSend()
{
    Logic<CSpinBoxEx>::immediateSend(this);
}

void CSpinBoxEx::slot_valueChanged(int value)
{
    Logic<CSpinBoxEx>::valueChanged(this, value);
}

// ---------------------------------------------------------------------------
// CBrightnessSpinBoxEx

CBrightnessSpinBoxEx::CBrightnessSpinBoxEx(QWidget* parent)
    : VSpinBox(parent)
    , m_sendTimer(this)
    , m_inputCheckTimer(this)
{
    Logic<CBrightnessSpinBoxEx>::construct(this, false);
}

CBrightnessSpinBoxEx::~CBrightnessSpinBoxEx() = default;

void CBrightnessSpinBoxEx::setCustomRange(int min, int max)
{
    Logic<CBrightnessSpinBoxEx>::setCustomRange(this, min, max);
}

int CBrightnessSpinBoxEx::customRangeMin() const
{
    return m_customMin;
}

int CBrightnessSpinBoxEx::customRangeMax() const
{
    return m_customMax;
}

void CBrightnessSpinBoxEx::setRange(int min, int max)
{
    Logic<CBrightnessSpinBoxEx>::setRange(this, min, max);
}

void CBrightnessSpinBoxEx::setMinimum(int min)
{
    Logic<CBrightnessSpinBoxEx>::setMinimum(this, min);
}

void CBrightnessSpinBoxEx::setMaximum(int max)
{
    Logic<CBrightnessSpinBoxEx>::setMaximum(this, max);
}

void CBrightnessSpinBoxEx::setSingleStep(int step)
{
    Logic<CBrightnessSpinBoxEx>::setSingleStep(this, step);
}

void CBrightnessSpinBoxEx::setBoxValue(int value)
{
    Logic<CBrightnessSpinBoxEx>::setBoxValue(this, value);
}

void CBrightnessSpinBoxEx::setDefaultValue(int value)
{
    Logic<CBrightnessSpinBoxEx>::setDefaultValue(this, value);
}

void CBrightnessSpinBoxEx::restore()
{
    Logic<CBrightnessSpinBoxEx>::restore(this);
}

void CBrightnessSpinBoxEx::setIsAlarm(bool on)
{
    Logic<CBrightnessSpinBoxEx>::setIsAlarm(this, on);
}

void CBrightnessSpinBoxEx::setMulti(bool on)
{
    Logic<CBrightnessSpinBoxEx>::setMulti(this, on);
}

void CBrightnessSpinBoxEx::setCarryBit(bool on)
{
    m_carryBit = on;
}

void CBrightnessSpinBoxEx::setTimeInterval(int interval)
{
    m_timeInterval = interval;
}

void CBrightnessSpinBoxEx::setAcceptValue()
{
    setDefaultValue(m_customMax);
}

void CBrightnessSpinBoxEx::setStaticValue(int value)
{
    Logic<CBrightnessSpinBoxEx>::setStaticValue(this, value);
}

void CBrightnessSpinBoxEx::setValue(int value)
{
    Logic<CBrightnessSpinBoxEx>::setValue(this, value);
}

int CBrightnessSpinBoxEx::staticValue()
{
    return m_staticValue;
}

void CBrightnessSpinBoxEx::wheelEvent(QWheelEvent* event)
{
    Logic<CBrightnessSpinBoxEx>::wheel(this, event);
}

void CBrightnessSpinBoxEx::keyPressEvent(QKeyEvent* event)
{
    Logic<CBrightnessSpinBoxEx>::keyPress(this, event);
}

void CBrightnessSpinBoxEx::keyReleaseEvent(QKeyEvent* event)
{
    Logic<CBrightnessSpinBoxEx>::keyRelease(this, event);
}

void CBrightnessSpinBoxEx::stepBy(int steps)
{
    Logic<CBrightnessSpinBoxEx>::stepBy(this, steps);
}

void CBrightnessSpinBoxEx::slot_immediateSend()
{
    Logic<CBrightnessSpinBoxEx>::immediateSend(this);
}

void CBrightnessSpinBoxEx::slot_valueChanged(int value)
{
    Logic<CBrightnessSpinBoxEx>::valueChanged(this, value);
}
