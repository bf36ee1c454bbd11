#pragma once

#include <tessera/brindleunits/vspinbox.h>
#include <tessera/tessera_global.h>

#include <QList>
#include <QTimer>

namespace TesseraPrivate {
template <class Box>
struct SpinBoxExLogic;
}

// Floating-point counterpart of CSpinBoxEx: the same custom range, 100 ms
// send queue, five-second input check and "Alarm" property, without carry
// bit, "%" suffix or input logging. A typed value inside the custom range is
// queued without rewriting the line edit, so the user's own text (trailing
// zeros, a lone decimal point) stays while the edit goes on. A value change
// that arrives in Mixed mode puts the custom maximum behind the Mixed text.
class TESSERA_EXPORT CDoubleSpinBoxEx : public VDoubleSpinBox
{
    Q_OBJECT
public:
    explicit CDoubleSpinBoxEx(QWidget* parent = nullptr, bool loadStyleSheet = false);
    ~CDoubleSpinBoxEx() override;

    void setCustomRange(double min, double max);
    double customMinRange() const;
    double customMaxRange() const;

    // Hide the QDoubleSpinBox setters: they run silently.
    void setRange(double min, double max);
    void setMinimum(double min);
    void setMaximum(double max);
    void setSingleStep(double step);

    void setBoxValue(double value);
    void setDefaultValue(double value);
    void restore();

    void setIsAlarm(bool on);
    void setIgnoreMinusKeyInput(bool on);
    void setTimeInterval(int interval);

    void changeEvent(QEvent* event) override;
    void setAcceptValue() override;

public slots:
    void setStaticValue(double value);
    void setValue(double value);

signals:
    void sigValueChangedComplete(double value, bool isComplete, bool isEditingFinished);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void stepBy(int steps) override;

private slots:
    void slot_immediateSend();
    void slot_valueChanged(double value);

private:
    friend struct TesseraPrivate::SpinBoxExLogic<CDoubleSpinBoxEx>;

    double m_staticValue = 0.0;
    QTimer m_sendTimer;
    QTimer m_inputCheckTimer;
    double m_defaultValue = 0.0;
    int m_timeInterval = 100;
    double m_customMax = 100.0;
    double m_customMin = 0.0;
    bool m_keyStep = false;
    bool m_wheelStep = false;
    double m_lastSetValue = 0.0;
    bool m_isInputChanging = false;
    double m_currentValue = 0.0;
    QList<double> m_sendQueue;
    bool m_isEditingFinished = false;
    // A typed value outside the custom range is held without being
    // announced; valueChanged then carries only the value the box keeps.
    bool m_holdsUnannounced = false;
    double m_announcedValue = 0.0;
    bool m_announcing = false;
    bool m_ignoreMinusKey = false;
};

// CDoubleSpinBoxEx for brightness values: every change is reported, even one
// that ends on the value last set, and the minus key is always swallowed. It
// does not load the style sheet.
class TESSERA_EXPORT CBrightnessDoubleSpinBoxEx : public VDoubleSpinBox
{
    Q_OBJECT
public:
    explicit CBrightnessDoubleSpinBoxEx(QWidget* parent = nullptr);
    ~CBrightnessDoubleSpinBoxEx() override;

    void setCustomRange(double min, double max);
    double customMinRange() const;
    double customMaxRange() const;

    void setRange(double min, double max);
    void setMinimum(double min);
    void setMaximum(double max);
    void setSingleStep(double step);

    void setBoxValue(double value);
    void setDefaultValue(double value);
    void restore();

    void setIsAlarm(bool on);
    void setTimeInterval(int interval);

    void changeEvent(QEvent* event) override;
    void setAcceptValue() override;

public slots:
    void setStaticValue(double value);
    void setValue(double value);

signals:
    void sigValueChangedComplete(double value, bool isComplete, bool isEditingFinished);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void stepBy(int steps) override;

private slots:
    void slot_immediateSend();
    void slot_valueChanged(double value);

private:
    friend struct TesseraPrivate::SpinBoxExLogic<CBrightnessDoubleSpinBoxEx>;

    double m_staticValue = 0.0;
    QTimer m_sendTimer;
    QTimer m_inputCheckTimer;
    double m_defaultValue = 0.0;
    int m_timeInterval = 100;
    double m_customMax = 100.0;
    double m_customMin = 0.0;
    bool m_keyStep = false;
    bool m_wheelStep = false;
    double m_lastSetValue = 0.0;
    bool m_isInputChanging = false;
    double m_currentValue = 0.0;
    QList<double> m_sendQueue;
    bool m_isEditingFinished = false;
    // A typed value outside the custom range is held without being
    // announced; valueChanged then carries only the value the box keeps.
    bool m_holdsUnannounced = false;
    double m_announcedValue = 0.0;
    bool m_announcing = false;
};
