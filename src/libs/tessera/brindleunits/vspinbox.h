#pragma once

#include <tessera/tessera_global.h>

#include <QDoubleSpinBox>
#include <QSpinBox>

class QLineEdit;
class QStyleOptionSpinBox;

namespace TesseraPrivate {
template <class Box>
struct VSpinBoxLogic;
}

// Integer spin box of the value-entry family.
//
// Besides QSpinBox it offers the "Mixed" display: a box that stands for
// several differing values shows a custom text (by default the translated
// "Mixed") instead of a number, accepts any text while it does, carries the
// dynamic property "Mixed" for the style sheets and leaves the mode as soon as
// the user types a plain number. It also paints a short button text (a unit)
// in the arrow column while the mouse is outside, selects its text on
// focus-in, gives up the focus on Return, ignores the comma key and reacts to
// the wheel only while it has the keyboard focus, so that scrolling a page
// never changes a value by accident.
class TESSERA_EXPORT VSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit VSpinBox(QWidget* parent = nullptr);
    ~VSpinBox() override;

    // Enters or leaves the Mixed mode; entering calls setAcceptValue().
    void setAcceptLineText(bool on);
    bool isAcceptCustomText() const;
    // The text shown in Mixed mode; shown at once while the mode is on.
    void setLineText(const QString& text);
    // Re-applies the translated "Mixed" text while in Mixed mode.
    void updateUI();
    // Re-applies the translated "Mixed" text (unless switched off below).
    void updateLanguage();
    void setIsUpdateLanguage(bool on);

    // Hide the QSpinBox setters: the texts are kept aside while the box is
    // in Mixed mode, which shows neither, and applied when it leaves it.
    void setPrefix(const QString& prefix);
    void setSuffix(const QString& suffix);

    // A short text painted in the arrow column while the mouse is outside;
    // the arrows appear instead when the mouse enters.
    void setButtonText(const QString& text);

    QLineEdit* lineEdit() const;
    void initStyleOption(QStyleOptionSpinBox* option) const;

    void changeEvent(QEvent* event) override;

    // Called when the Mixed mode starts (and when a Mixed box loses the
    // focus or takes Return); subclasses put a value of their choice behind
    // the Mixed text. Empty here.
    virtual void setAcceptValue();

signals:
    // For hosts that step the box themselves; the box never emits it.
    void signal_stepValue(int steps);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void stepBy(int steps) override;
    QString textFromValue(int value) const override;

    // A mouse button went down on the up or down arrow and has not been
    // released; subclasses tell steps from typed input by it.
    bool m_arrowPressed = false;

    // Default-value stepping, off unless a subclass switches it on: while in
    // the default state the box shows the value without prefix and suffix,
    // and the first upward step starts from m_stepDefaultValue.
    bool m_isUseStepDefault = false;
    int m_stepDefaultValue = 0;
    bool m_isStepDefaultState = false;

private:
    friend struct TesseraPrivate::VSpinBoxLogic<VSpinBox>;
    static QString mixedText();

    QString m_buttonText;
    bool m_showButtonText = true;
    int m_buttonTextWidth = 18;
    QString m_customText;
    bool m_isAcceptCustomText = false;
    QString m_prefix;
    QString m_suffix;
    bool m_isUpdateLanguage = true;
    int m_wheelRemainder = 0;
    // Return has already finished the edit; the focus-out it causes must not
    // report it a second time.
    bool m_returnFinished = false;
    // While the box clears its own focus, the focus-out that clearFocus()
    // delivers is held back and finished after clearFocus() has returned.
    bool m_holdFocusOut = false;
    bool m_focusOutHeld = false;
};

// Floating-point spin box with the same Mixed display, button text, focus,
// key and wheel rules as VSpinBox, with these differences: prefix and suffix
// stay visible in Mixed mode, only unsigned digits end the mode, the arrows
// can be switched off for good (setUpDownVisible), and the comma passes when
// it is the locale's decimal separator.
class TESSERA_EXPORT VDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit VDoubleSpinBox(QWidget* parent = nullptr);
    ~VDoubleSpinBox() override;

    void setAcceptLineText(bool on);
    bool isAcceptCustomText() const;
    void setLineText(const QString& text);
    void updateUI();
    void updateLanguage();

    void setPrefix(const QString& prefix);
    void setSuffix(const QString& suffix);
    void setButtonText(const QString& text);
    // Whether the arrows may be shown at all; takes effect the next time the
    // box chooses its button symbols.
    void setUpDownVisible(bool visible);

    QLineEdit* lineEdit() const;

    void changeEvent(QEvent* event) override;

    virtual void setAcceptValue();

signals:
    void signal_stepValue(double steps);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void stepBy(int steps) override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;

    bool m_arrowPressed = false;

private:
    friend struct TesseraPrivate::VSpinBoxLogic<VDoubleSpinBox>;
    static QString mixedText();

    QString m_buttonText;
    bool m_showButtonText = true;
    int m_buttonTextWidth = 18;
    QString m_customText;
    bool m_isAcceptCustomText = false;
    QString m_prefix;
    QString m_suffix;
    bool m_upDownVisible = true;
    int m_wheelRemainder = 0;
    // While the box clears its own focus, the focus-out that clearFocus()
    // delivers is held back and finished after clearFocus() has returned.
    bool m_holdFocusOut = false;
    bool m_focusOutHeld = false;
};
