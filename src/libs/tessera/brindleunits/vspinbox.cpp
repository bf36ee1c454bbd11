/*
 * Forwards the events and setters of both spin boxes to VSpinBoxLogic, instantiated once per
 * class, which reads and writes their private fields as a friend. The link back is
 * m_isAcceptCustomText: the logic switches it, and validate() and textFromValue() here obey it
 * whenever the Qt base class checks or redraws the text. Stepping around a default value exists in
 * the integer box alone and is written out in its stepBy().
 */
#include <tessera/brindleunits/vspinbox.h>

#include "tessera/brindleunits/vspinbox_p.h"

using IntLogic = TesseraPrivate::VSpinBoxLogic<VSpinBox>;
using DoubleLogic = TesseraPrivate::VSpinBoxLogic<VDoubleSpinBox>;

// ---------------------------------------------------------------------------
// VSpinBox

VSpinBox::VSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    // The base constructor has already created the line edit whose textChanged signal construct()
    // connects to.
    IntLogic::construct(this);
}

VSpinBox::~VSpinBox() = default;

QString VSpinBox::mixedText()
{
    // Translated on each call, so a call after a language change returns the new wording.
    return tr("Mixed");
}

void VSpinBox::setAcceptLineText(bool on)
{
    IntLogic::setAcceptLineText(this, on);
}

bool VSpinBox::isAcceptCustomText() const
{
    return m_isAcceptCustomText;
}

void VSpinBox::setLineText(const QString& text)
{
    IntLogic::setLineText(this, text);
}

void VSpinBox::updateUI()
{
    IntLogic::updateUI(this);
}

void VSpinBox::updateLanguage()
{
    // Runs on a LanguageChange event, in or out of Mixed mode, and replaces a text set through
    // setLineText(); a host with its own text switches this off.
    if (m_isUpdateLanguage)
        setLineText(mixedText());
}

void VSpinBox::setIsUpdateLanguage(bool on)
{
    m_isUpdateLanguage = on;
}

void VSpinBox::setPrefix(const QString& prefix)
{
    // QSpinBox::setPrefix() is not virtual: a call through a QSpinBox pointer bypasses this one
    // and leaves m_prefix stale, and m_prefix is what comes back when Mixed mode ends. The suffix
    // follows the same rule.
    IntLogic::setPrefix(this, prefix);
}

void VSpinBox::setSuffix(const QString& suffix)
{
    IntLogic::setSuffix(this, suffix);
}

void VSpinBox::setButtonText(const QString& text)
{
    IntLogic::setButtonText(this, text);
}

QLineEdit* VSpinBox::lineEdit() const
{
    return QAbstractSpinBox::lineEdit();
}

void VSpinBox::initStyleOption(QStyleOptionSpinBox* option) const
{
    // Protected in the base class and public here; the shared mousePress() fills its option with
    // it to find the arrow under the cursor.
    QAbstractSpinBox::initStyleOption(option);
}

void VSpinBox::changeEvent(QEvent* event)
{
    IntLogic::change(this, event);
}

void VSpinBox::setAcceptValue() {}

void VSpinBox::mousePressEvent(QMouseEvent* event)
{
    // The arrow flag is set before the base handler runs, so code reached from a step can already
    // read it.
    IntLogic::mousePress(this, event);
}

void VSpinBox::mouseReleaseEvent(QMouseEvent* event)
{
    IntLogic::mouseRelease(this, event);
}

void VSpinBox::wheelEvent(QWheelEvent* event)
{
    // Partial notches add up: two deltas of 60 make one step, and a delta of 300 makes two and
    // keeps 60 for the next event.
    IntLogic::wheel(this, event);
}

void VSpinBox::keyPressEvent(QKeyEvent* event)
{
    // Return clears the focus and finishes the edit, and a slot may delete the box meanwhile.
    // Nothing that touches the box may follow this call, nor those in keyReleaseEvent() and
    // focusOutEvent().
    IntLogic::keyPress(this, event);
}

void VSpinBox::keyReleaseEvent(QKeyEvent* event)
{
    IntLogic::keyRelease(this, event);
}

void VSpinBox::focusInEvent(QFocusEvent* event)
{
    IntLogic::focusIn(this, event);
}

void VSpinBox::focusOutEvent(QFocusEvent* event)
{
    IntLogic::focusOut(this, event);
}

void VSpinBox::enterEvent(QEvent* event)
{
    IntLogic::enter(this, event);
}

void VSpinBox::leaveEvent(QEvent* event)
{
    IntLogic::leave(this, event);
}

void VSpinBox::paintEvent(QPaintEvent* event)
{
    IntLogic::paint(this, event);
}

QValidator::State VSpinBox::validate(QString& input, int& pos) const
{
    // Any text has to pass here, or letters would be refused before mixedTyping() sees the change
    // and decides whether the mode ends.
    if (m_isAcceptCustomText)
        return QValidator::Acceptable;
    return QSpinBox::validate(input, pos);
}

void VSpinBox::stepBy(int steps)
{
    if (!m_isUseStepDefault) {
        QAbstractSpinBox::stepBy(steps);
        return;
    }
    if (m_isStepDefaultState) {
        // Leaving the default state: the first upward step counts from the
        // default value; a downward one has nowhere to go.
        if (steps < 0)
            return;
        m_isStepDefaultState = false;
        // A host may delete the box from the value signals.
        const QPointer<VSpinBox> alive(this);
        // The sum is made in 64 bits and then clamped, so a large step cannot overflow: default 0
        // plus 3 gives 3, and plus 200 with a maximum of 99 gives 99.
        setValue(int(qBound<qint64>(minimum(), qint64(m_stepDefaultValue) + steps, maximum())));
        if (!alive)
            return;
        // The base setters are called directly, which leaves m_prefix and m_suffix untouched; they
        // keep the texts while the default state hides them.
        QSpinBox::setPrefix(m_prefix);
        QSpinBox::setSuffix(m_suffix);
        return;
    }
    const qint64 result = qint64(value()) + qint64(steps) * singleStep();
    // Landing exactly on a default that is not negative enters the default state: from 10 with a
    // single step of 5, two steps down reach a default of 0.
    if (result == m_stepDefaultValue && result >= 0) {
        m_isStepDefaultState = true;
        const QPointer<VSpinBox> alive(this);
        setValue(m_stepDefaultValue);
        if (!alive)
            return;
        QSpinBox::setPrefix(QString());
        QSpinBox::setSuffix(QString());
        return;
    }
    QAbstractSpinBox::stepBy(steps);
}

QString VSpinBox::textFromValue(int value) const
{
    // While the mode is on, each redraw yields the custom text whatever the value, so
    // setAcceptValue() can change the number behind it unseen.
    if (m_isAcceptCustomText)
        return m_customText;
    return QSpinBox::textFromValue(value);
}

// ---------------------------------------------------------------------------
// VDoubleSpinBox

VDoubleSpinBox::VDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    DoubleLogic::construct(this);
}

VDoubleSpinBox::~VDoubleSpinBox() = default;

QString VDoubleSpinBox::mixedText()
{
    return tr("Mixed");
}

void VDoubleSpinBox::setAcceptLineText(bool on)
{
    DoubleLogic::setAcceptLineText(this, on);
}

bool VDoubleSpinBox::isAcceptCustomText() const
{
    return m_isAcceptCustomText;
}

void VDoubleSpinBox::setLineText(const QString& text)
{
    DoubleLogic::setLineText(this, text);
}

void VDoubleSpinBox::updateUI()
{
    DoubleLogic::updateUI(this);
}

void VDoubleSpinBox::updateLanguage()
{
    // Unlike the integer box there is no switch: each language change replaces a text set by
    // setLineText().
    setLineText(mixedText());
}

void VDoubleSpinBox::setPrefix(const QString& prefix)
{
    DoubleLogic::setPrefix(this, prefix);
}

void VDoubleSpinBox::setSuffix(const QString& suffix)
{
    DoubleLogic::setSuffix(this, suffix);
}

void VDoubleSpinBox::setButtonText(const QString& text)
{
    DoubleLogic::setButtonText(this, text);
}

void VDoubleSpinBox::setUpDownVisible(bool visible)
{
    // Consulted when the pointer enters, the button text is cleared or Mixed mode ends, the
    // moments at which the arrows would be turned on.
    m_upDownVisible = visible;
}

QLineEdit* VDoubleSpinBox::lineEdit() const
{
    return QAbstractSpinBox::lineEdit();
}

void VDoubleSpinBox::changeEvent(QEvent* event)
{
    DoubleLogic::change(this, event);
}

void VDoubleSpinBox::setAcceptValue() {}

void VDoubleSpinBox::mousePressEvent(QMouseEvent* event)
{
    DoubleLogic::mousePress(this, event);
}

void VDoubleSpinBox::mouseReleaseEvent(QMouseEvent* event)
{
    DoubleLogic::mouseRelease(this, event);
}

void VDoubleSpinBox::wheelEvent(QWheelEvent* event)
{
    DoubleLogic::wheel(this, event);
}

void VDoubleSpinBox::keyPressEvent(QKeyEvent* event)
{
    // Return does not reach the base key handler outside Mixed mode; the focus-out it causes
    // finishes the edit.
    DoubleLogic::keyPress(this, event);
}

void VDoubleSpinBox::keyReleaseEvent(QKeyEvent* event)
{
    DoubleLogic::keyRelease(this, event);
}

void VDoubleSpinBox::focusInEvent(QFocusEvent* event)
{
    DoubleLogic::focusIn(this, event);
}

void VDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    DoubleLogic::focusOut(this, event);
}

void VDoubleSpinBox::enterEvent(QEvent* event)
{
    DoubleLogic::enter(this, event);
}

void VDoubleSpinBox::leaveEvent(QEvent* event)
{
    DoubleLogic::leave(this, event);
}

void VDoubleSpinBox::paintEvent(QPaintEvent* event)
{
    DoubleLogic::paint(this, event);
}

QValidator::State VDoubleSpinBox::validate(QString& input, int& pos) const
{
    // Lets any text through to mixedTyping(), where a run of digits such as 12 ends the mode and
    // -3 does not.
    if (m_isAcceptCustomText)
        return QValidator::Acceptable;
    return QDoubleSpinBox::validate(input, pos);
}

void VDoubleSpinBox::stepBy(int steps)
{
    QAbstractSpinBox::stepBy(steps);
}

double VDoubleSpinBox::valueFromText(const QString& text) const
{
    return QDoubleSpinBox::valueFromText(text);
}

QString VDoubleSpinBox::textFromValue(double value) const
{
    // The value and the shown text are independent in Mixed mode, so value() may return a number
    // the user does not see.
    if (m_isAcceptCustomText)
        return m_customText;
    return QDoubleSpinBox::textFromValue(value);
}
