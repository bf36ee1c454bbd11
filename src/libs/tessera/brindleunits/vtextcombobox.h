#pragma once

#include <tessera/tessera_global.h>

#include <QComboBox>
#include <QString>

class CDoubleSpinBoxEx;
class QLabel;

// Combo box of preset rates whose face is an editable number followed by a
// faint label with the matching period ("16.667ms" for 60: 1000 divided by
// the number) and a grey "|" before the arrow.
//
// Picked presets are announced with sigSpinBoxChanged, completed typed values
// with sigSpinBoxValueChangedComplete. A host may instead drive it silently
// with "speed" and "angle" values, hide the period label, or replace the
// label's text and look. Its "Mixed" display is the spin box's own Mixed
// state; the combo keeps only the flag.
class TESSERA_EXPORT VTextComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit VTextComboBox(QWidget* parent = nullptr);
    ~VTextComboBox() override;

    // Sets the number through the spin box's normal path: its delayed
    // complete signal later updates the label and announces it as a typed
    // value would be (a number equal to the last one is not announced).
    void setValue(double v);
    // Shows a speed silently: the label gets its period but stays hidden.
    // A speed of 0 (or the number already shown) changes nothing.
    void setSpeedCustomText(double v);
    // Shows an angle silently; the period label is left as it is.
    void setAngleCustomText(double a);

    void setRange(double min, double max);
    void setSpinboxCustomRange(double min, double max);
    void setSpinboxSingStep(double step);
    void setDecimals(int decimals);
    void setSuffix(const QString& suffix);

    void setLabelText(const QString& text);
    void setLabelStyleSheet(const QString& styleSheet);
    // Hides QWidget::setHidden on purpose: it hides or shows the period
    // label only, and the wish is kept for later picks.
    void setHidden(bool hide);

    // The last number taken over.
    double getSpinBox() const;
    // The last period computed for the label, in ms.
    double getSpinboxLabel() const;

    // The "Mixed" display: the spin box shows its Mixed text and the period
    // label is hidden; picking a preset ends the spin box's Mixed state.
    void setIsShowCustomText(bool on);
    bool isShowCustomText() const;
    // Stores the flag only.
    void setCustomText(bool on);

signals:
    void sigSpinBoxValueChangedComplete(double value, bool isComplete);
    void sigSpinBoxChanged(double value, bool isComplete);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slot_textValueChanged(int value);
    void slot_textSpinBoxValueChanged(double value, bool isComplete = true);

private:
    QString periodText(double value) const;

    bool m_isShowCustomText = false;
    CDoubleSpinBoxEx* m_spinBox = nullptr;
    double m_value = 0.0;
    QString m_suffix;
    QLabel* m_periodLabel = nullptr;
    double m_labelValue = 0.0;
    bool m_isHideLabel = false;
    QLabel* m_separator = nullptr;
    int m_periodNumerator = 1000;
    // Whether the period label was hidden when the Mixed display went on,
    // so leaving the display restores it.
    bool m_labelHiddenBeforeMixed = false;
};
