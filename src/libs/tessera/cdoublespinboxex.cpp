/*
 * Gives the two floating-point spin boxes their member bodies, nearly all of which pass the box
 * itself to a static function of one shared rule template. The rules keep nothing of their own
 * between calls: range, default value, send queue, timers and flags are fields of the box, which
 * the template reaches as a friend. Setters, key and wheel events and the two private slots
 * therefore all work on the same per-box state. Each constructor first builds the base and the
 * timers and then lets the rules finish the setup.
 */
#include <tessera/cdoublespinboxex.h>

#include "tessera/cspinboxex_p.h"

// Each box type gets its own instantiation, and the friend line in its class names exactly that
// one. Another box type would need the same friend line and the fields the rules use, or the calls
// below would not compile.
template <class Box>
using Logic = TesseraPrivate::SpinBoxExLogic<Box>;

// The plain and the brightness box are separate classes, each with its own
// meta-object; the members they share only hand over to the shared rules,
// so that hand-over is written once here.
#define TESSERA_DEFINE_DOUBLE_SPIN_BOX_EX(Box) \
Box::~Box() = default;                            \
                                                  \
void Box::setCustomRange(double min, double max)  \
{                                                 \
    Logic<Box>::setCustomRange(this, min, max);   \
}                                                 \
                                                  \
double Box::customMinRange() const                \
{                                                 \
    return m_customMin;                           \
}                                                 \
                                                  \
double Box::customMaxRange() const                \
{                                                 \
    return m_customMax;                           \
}                                                 \
                                                  \
void Box::setRange(double min, double max)        \
{                                                 \
    Logic<Box>::setRange(this, min, max);         \
}                                                 \
                                                  \
void Box::setMinimum(double min)                  \
{                                                 \
    Logic<Box>::setMinimum(this, min);            \
}                                                 \
                                                  \
void Box::setMaximum(double max)                  \
{                                                 \
    Logic<Box>::setMaximum(this, max);            \
}                                                 \
                                                  \
void Box::setSingleStep(double step)              \
{                                                 \
    Logic<Box>::setSingleStep(this, step);        \
}                                                 \
                                                  \
void Box::setBoxValue(double value)               \
{                                                 \
    Logic<Box>::setBoxValue(this, value);         \
}                                                 \
                                                  \
void Box::setDefaultValue(double value)           \
{                                                 \
    Logic<Box>::setDefaultValue(this, value);     \
}                                                 \
                                                  \
void Box::restore()                               \
{                                                 \
    Logic<Box>::restore(this);                    \
}                                                 \
                                                  \
void Box::setIsAlarm(bool on)                     \
{                                                 \
    Logic<Box>::setIsAlarm(this, on);             \
}                                                 \
                                                  \
void Box::setTimeInterval(int interval)           \
{                                                 \
    m_timeInterval = interval;                    \
}                                                 \
                                                  \
void Box::changeEvent(QEvent* event)              \
{                                                 \
    Logic<Box>::change(this, event);              \
}                                                 \
                                                  \
void Box::setAcceptValue()                        \
{                                                 \
    setDefaultValue(m_customMax);                 \
}                                                 \
                                                  \
void Box::setStaticValue(double value)            \
{                                                 \
    Logic<Box>::setStaticValue(this, value);      \
}                                                 \
                                                  \
void Box::setValue(double value)                  \
{                                                 \
    Logic<Box>::setValue(this, value);            \
}                                                 \
                                                  \
void Box::wheelEvent(QWheelEvent* event)          \
{                                                 \
    Logic<Box>::wheel(this, event);               \
}                                                 \
                                                  \
void Box::stepBy(int steps)                       \
{                                                 \
    Logic<Box>::stepBy(this, steps);              \
}                                                 \
                                                  \
void Box::keyPressEvent(QKeyEvent* event)         \
{                                                 \
    Logic<Box>::keyPress(this, event);            \
}                                                 \
                                                  \
void Box::keyReleaseEvent(QKeyEvent* event)       \
{                                                 \
    Logic<Box>::keyRelease(this, event);          \
}                                                 \
                                                  \
void Box::slot_immediateSend()                    \
{                                                 \
    Logic<Box>::immediateSend(this);              \
}                                                 \
                                                  \
void Box::slot_valueChanged(double value)         \
{                                                 \
    Logic<Box>::valueChanged(this, value);        \
}                                                

// ---------------------------------------------------------------------------
// CDoubleSpinBoxEx

CDoubleSpinBoxEx::CDoubleSpinBoxEx(QWidget* parent, bool loadStyleSheet)
    : VDoubleSpinBox(parent)
    , m_sendTimer(this)
    , m_inputCheckTimer(this)
{
    // Runs in the body, when the base, both timers and the fields' default values (such as the
    // custom range 0 to 100) are already in place. Virtual calls made from here reach this class's
    // overrides, not those of a subclass. The timers are members that also have the box as parent;
    // they are destroyed before the QObject base deletes its children, so they are not deleted
    // twice.
    Logic<CDoubleSpinBoxEx>::construct(this, loadStyleSheet);
}

// Kept out of the shared macro because the brightness box has no m_ignoreMinusKey field, so the
// same body would not compile there.
void CDoubleSpinBoxEx::setIgnoreMinusKeyInput(bool on)
{
    // Only the flag changes; a number already in the box stays, even a negative one.
    m_ignoreMinusKey = on;
}

// The class must declare every member defined here with the same signature. Some bodies do their
// work without the rules: setTimeInterval(300) just replaces the default 100 and does not touch a
// timer already running, and setAcceptValue() passes the custom maximum, 100 unless changed, to
// setDefaultValue(). Setters such as setRange() and setValue() are not virtual in QDoubleSpinBox,
// so a call through a pointer to that base skips these bodies. The debugger sees the whole
// expansion as this one line.
TESSERA_DEFINE_DOUBLE_SPIN_BOX_EX(CDoubleSpinBoxEx)

// ---------------------------------------------------------------------------
// CBrightnessDoubleSpinBoxEx

CBrightnessDoubleSpinBoxEx::CBrightnessDoubleSpinBoxEx(QWidget* parent)
    : VDoubleSpinBox(parent)
    , m_sendTimer(this)
    , m_inputCheckTimer(this)
{
    // The style sheet choice is fixed to false, as this constructor offers no parameter for it.
    Logic<CBrightnessDoubleSpinBoxEx>::construct(this, false);
}

// Both classes get the same text, so an edit to the macro changes both boxes, and a difference
// between them has to come from the rule template or from a member written outside the macro, like
// setIgnoreMinusKeyInput().
TESSERA_DEFINE_DOUBLE_SPIN_BOX_EX(CBrightnessDoubleSpinBoxEx)
#undef TESSERA_DEFINE_DOUBLE_SPIN_BOX_EX
