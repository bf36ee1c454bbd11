/*
 * Builds two integer spin boxes that gather a burst of changes into one report, with nearly all
 * behaviour delegated to a shared template working on each box's own fields. A constructor creates
 * the base and both timers, then wires the signals; after that, key, wheel and step handlers pass
 * through the template to the base class. The resulting valueChanged comes back through
 * slot_valueChanged, which clamps and queues the value, and the send timer emits the last one
 * queued. Setters and handlers share the cached last-set value, and that cache decides whether a
 * change counts as new.
 */
#include <tessera/cspinboxex.h>

#include "tessera/cspinboxex_p.h"
#include "tessera/private/tlog.h"

// Calls inside the template resolve at compile time against Box itself, so box->setValue() there
// finds the hiding version that updates the cached last value. A host calling setValue through a
// QSpinBox pointer skips that cache, and its change is queued like a typed one.
template <class Box>
using Logic = TesseraPrivate::SpinBoxExLogic<Box>;

// The plain and the brightness box are separate classes, each with its own
// meta-object; the members they share only hand over to the shared rules,
// so that hand-over is written once here.
#define TESSERA_DEFINE_SPIN_BOX_EX(Box) \
Box::~Box() = default;                           \
                                                 \
void Box::setCustomRange(int min, int max)       \
{                                                \
    Logic<Box>::setCustomRange(this, min, max);  \
}                                                \
                                                 \
int Box::customRangeMin() const                  \
{                                                \
    return m_customMin;                          \
}                                                \
                                                 \
int Box::customRangeMax() const                  \
{                                                \
    return m_customMax;                          \
}                                                \
                                                 \
void Box::setRange(int min, int max)             \
{                                                \
    Logic<Box>::setRange(this, min, max);        \
}                                                \
                                                 \
void Box::setMinimum(int min)                    \
{                                                \
    Logic<Box>::setMinimum(this, min);           \
}                                                \
                                                 \
void Box::setMaximum(int max)                    \
{                                                \
    Logic<Box>::setMaximum(this, max);           \
}                                                \
                                                 \
void Box::setSingleStep(int step)                \
{                                                \
    Logic<Box>::setSingleStep(this, step);       \
}                                                \
                                                 \
void Box::setBoxValue(int value)                 \
{                                                \
    Logic<Box>::setBoxValue(this, value);        \
}                                                \
                                                 \
void Box::setDefaultValue(int value)             \
{                                                \
    Logic<Box>::setDefaultValue(this, value);    \
}                                                \
                                                 \
void Box::restore()                              \
{                                                \
    Logic<Box>::restore(this);                   \
}                                                \
                                                 \
void Box::setIsAlarm(bool on)                    \
{                                                \
    Logic<Box>::setIsAlarm(this, on);            \
}                                                \
                                                 \
void Box::setMulti(bool on)                      \
{                                                \
    Logic<Box>::setMulti(this, on);              \
}                                                \
                                                 \
void Box::setCarryBit(bool on)                   \
{                                                \
    m_carryBit = on;                             \
}                                                \
                                                 \
void Box::setTimeInterval(int interval)          \
{                                                \
    m_timeInterval = interval;                   \
}                                                \
                                                 \
void Box::setAcceptValue()                       \
{                                                \
    setDefaultValue(m_customMax);                \
}                                                \
                                                 \
void Box::setStaticValue(int value)              \
{                                                \
    Logic<Box>::setStaticValue(this, value);     \
}                                                \
                                                 \
void Box::setValue(int value)                    \
{                                                \
    Logic<Box>::setValue(this, value);           \
}                                                \
                                                 \
int Box::staticValue()                           \
{                                                \
    return m_staticValue;                        \
}                                                \
                                                 \
void Box::wheelEvent(QWheelEvent* event)         \
{                                                \
    Logic<Box>::wheel(this, event);              \
}                                                \
                                                 \
void Box::keyPressEvent(QKeyEvent* event)        \
{                                                \
    Logic<Box>::keyPress(this, event);           \
}                                                \
                                                 \
void Box::keyReleaseEvent(QKeyEvent* event)      \
{                                                \
    Logic<Box>::keyRelease(this, event);         \
}                                                \
                                                 \
void Box::stepBy(int steps)                      \
{                                                \
    Logic<Box>::stepBy(this, steps);             \
}                                                \
                                                 \
void Box::slot_immediateSend()                   \
{                                                \
    Logic<Box>::immediateSend(this);             \
}                                                \
                                                 \
void Box::slot_valueChanged(int value)           \
{                                                \
    Logic<Box>::valueChanged(this, value);       \
}                                               

// ---------------------------------------------------------------------------
// CSpinBoxEx

CSpinBoxEx::CSpinBoxEx(QWidget* parent, bool loadStyleSheet)
    : VSpinBox(parent)
    , m_sendTimer(this)
    , m_inputCheckTimer(this)
{
    // Runs in the body because it needs the finished timers and the line edit of the base. It
    // connects slot_valueChanged before a host can connect to the box, and Qt calls slots in
    // connection order. The announcing flag depends on this: the box's slot must clear it first,
    // so that a value set from a host's slot is still classified.
    Logic<CSpinBoxEx>::construct(this, loadStyleSheet);
}

// Takes effect from the next key event, on press and release alike, and leaves text already in the
// box alone. Only the key itself is swallowed; a pasted minus still reaches validation.
void CSpinBoxEx::setIgnoreMinusKeyInput(bool on)
{
    m_ignoreMinusKey = on;
}

void CSpinBoxEx::isPrintInput(bool on)
{
    m_isPrintInput = on;
}

// Adds no check against the custom range, so with a custom minimum of 10 a typed "3" can stay long
// enough to become "30". The typing logic calls the base validate directly when it probes a text,
// so those probes are not logged.
QValidator::State CSpinBoxEx::validate(QString& input, int& pos) const
{
    // Logged before the base call, which receives the text by reference and may alter it; rejected
    // texts therefore appear too.
    if (m_isPrintInput)
        TLOG_INFO("VSpinBox input: ({}), ", input);
    return VSpinBox::validate(input, pos);
}

// Both classes must declare every member in the macro with the same signature. With a custom and
// Qt range of 0 to 100 and 20 last set, setBoxValue(120) stores 100; as 100 differs from 20 it is
// queued and reported. With the carry bit, a step up from 100 calls setValue(0), which caches 0
// first, so the wrap itself is not queued and the host hears sigNeedScaler().
TESSERA_DEFINE_SPIN_BOX_EX(CSpinBoxEx)

// ---------------------------------------------------------------------------
// CBrightnessSpinBoxEx

CBrightnessSpinBoxEx::CBrightnessSpinBoxEx(QWidget* parent)
    : VSpinBox(parent)
    , m_sendTimer(this)
    , m_inputCheckTimer(this)
{
    Logic<CBrightnessSpinBoxEx>::construct(this, false);
}

// The same members act differently here because the traits queue unchanged values. A setValue()
// that alters the shown number is therefore reported as well, unless isAcceptCustomText() holds,
// and ending an edit on an already reported 50 reports 50 again, now with isEditingFinished true.
TESSERA_DEFINE_SPIN_BOX_EX(CBrightnessSpinBoxEx)
#undef TESSERA_DEFINE_SPIN_BOX_EX
