#pragma once

#include <tessera/brindleunits/vspinbox.h>
#include <tessera/tessera_global.h>

#include <QList>
#include <QTimer>

namespace TesseraPrivate {
template <class Box>
struct SpinBoxExLogic;
}

// Integer spin box that reports a finished change instead of every
// intermediate value.
//
// Every change (typing, arrow keys, wheel, arrow buttons, end of an edit) is
// clamped to a custom range that is kept apart from the Qt range, put into
// the box silently and queued; 100 ms after the first change of a burst the
// last queued value is emitted once as sigValueChangedComplete(value, true,
// isEditingFinished). A typed value below the custom minimum is given five
// seconds to grow (the user may still be typing "3" on the way to "30")
// before the minimum is forced. With the carry bit, stepping up from the
// custom maximum wraps to the custom minimum and asks the host to rescale
// through sigNeedScaler(). The property "Alarm" marks the box for the style
// sheet ":/customwidgetex.css", which the box applies itself when asked to.
class TESSERA_EXPORT CSpinBoxEx : public VSpinBox
{
    Q_OBJECT
public:
    explicit CSpinBoxEx(QWidget* parent = nullptr, bool loadStyleSheet = false);
    ~CSpinBoxEx() override;

    // The range changes are clamped to; nothing is clamped at once.
    void setCustomRange(int min, int max);
    int customRangeMin() const;
    int customRangeMax() const;

    // Hide the QSpinBox setters: they run silently, so a clamp they cause
    // never reaches the queue.
    void setRange(int min, int max);
    void setMinimum(int min);
    void setMaximum(int max);
    void setSingleStep(int step);

    // Clamped to the custom range and to the Qt range; a changed value is
    // queued and reported.
    void setBoxValue(int value);
    void setDefaultValue(int value);
    void restore();

    void setIsAlarm(bool on);
    // Off shows the value with a "%" suffix; on shows it bare.
    void setMulti(bool on);
    void setCarryBit(bool on);
    void setIgnoreMinusKeyInput(bool on);
    // Logs every validated text (a setter despite its name).
    void isPrintInput(bool on);
    // Stored only: the send queue always waits 100 ms.
    void setTimeInterval(int interval);

    // Puts the custom maximum behind the Mixed text.
    void setAcceptValue() override;

public slots:
    // Clamped to the Qt range and remembered as the static value; silent
    // unless it has to be clamped into the custom range.
    void setStaticValue(int value);
    // Silent for a value inside the custom range.
    void setValue(int value);
    int staticValue();

signals:
    void sigValueChangedComplete(int value, bool isComplete, bool isEditingFinished);
    void sigNeedScaler();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void stepBy(int steps) override;

private slots:
    void slot_immediateSend();
    void slot_valueChanged(int value);

private:
    friend struct TesseraPrivate::SpinBoxExLogic<CSpinBoxEx>;

    int m_staticValue = 0;
    QTimer m_sendTimer;
    QTimer m_inputCheckTimer;
    int m_defaultValue = 0;
    int m_timeInterval = 300;
    int m_customMax = 100;
    int m_customMin = 0;
    bool m_isMulti = false;
    bool m_carryBit = false;
    bool m_keyStep = false;
    bool m_wheelStep = false;
    int m_lastSetValue = 0;
    bool m_isInputChanging = false;
    int m_currentValue = 0;
    QList<int> m_sendQueue;
    bool m_isEditingFinished = false;
    // A typed value outside the custom range is held without being
    // announced; valueChanged then carries only the value the box keeps.
    bool m_holdsUnannounced = false;
    int m_announcedValue = 0;
    bool m_announcing = false;
    bool m_ignoreMinusKey = false;
    bool m_isPrintInput = false;
};

// CSpinBoxEx for brightness values: every change is reported, even one that
// ends on the value last set, the minus key is always swallowed, and while
// the carry bit is set downward steps are dropped. It neither loads the
// style sheet nor logs its input.
class TESSERA_EXPORT CBrightnessSpinBoxEx : public VSpinBox
{
    Q_OBJECT
public:
    explicit CBrightnessSpinBoxEx(QWidget* parent = nullptr);
    ~CBrightnessSpinBoxEx() override;

    void setCustomRange(int min, int max);
    int customRangeMin() const;
    int customRangeMax() const;

    void setRange(int min, int max);
    void setMinimum(int min);
    void setMaximum(int max);
    void setSingleStep(int step);

    void setBoxValue(int value);
    void setDefaultValue(int value);
    void restore();

    void setIsAlarm(bool on);
    void setMulti(bool on);
    void setCarryBit(bool on);
    void setTimeInterval(int interval);

    void setAcceptValue() override;

public slots:
    void setStaticValue(int value);
    void setValue(int value);
    int staticValue();

signals:
    void sigValueChangedComplete(int value, bool isComplete, bool isEditingFinished);
    void sigNeedScaler();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void stepBy(int steps) override;

private slots:
    void slot_immediateSend();
    void slot_valueChanged(int value);

private:
    friend struct TesseraPrivate::SpinBoxExLogic<CBrightnessSpinBoxEx>;

    int m_staticValue = 0;
    QTimer m_sendTimer;
    QTimer m_inputCheckTimer;
    int m_defaultValue = 0;
    int m_timeInterval = 300;
    int m_customMax = 100;
    int m_customMin = 0;
    bool m_isMulti = false;
    bool m_carryBit = false;
    bool m_keyStep = false;
    bool m_wheelStep = false;
    int m_lastSetValue = 0;
    bool m_isInputChanging = false;
    int m_currentValue = 0;
    QList<int> m_sendQueue;
    bool m_isEditingFinished = false;
    // A typed value outside the custom range is held without being
    // announced; valueChanged then carries only the value the box keeps.
    bool m_holdsUnannounced = false;
    int m_announcedValue = 0;
    bool m_announcing = false;
};
