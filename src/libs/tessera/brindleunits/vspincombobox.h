#pragma once

#include <tessera/tessera_global.h>

#include <QComboBox>
#include <QString>

class CDoubleSpinBoxEx;

// Combo box of preset numbers whose face is an editable number.
//
// A borderless CDoubleSpinBoxEx fills the face, followed by a grey "|" and
// room for the arrow. The user types a number or picks a preset (an item
// text such as "16.67ms": the number with the spin box's suffix); the spin
// box then shows that number, clamped to its custom range. When the number
// equals a preset (written with two decimals and the suffix) that preset is
// current, otherwise the combo has no current item. The "Mixed" display is
// the spin box's own Mixed state; the combo carries the dynamic property
// "Mixed" for the style sheets. Wheel, arrow and paging keys never change
// the current item.
class TESSERA_EXPORT VSpinComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit VSpinComboBox(QWidget* parent = nullptr);
    ~VSpinComboBox() override;

    // Sets v, clamped to the custom range, without any signal and without
    // changing the current item.
    void setValue(double v);
    double currentValue() const;

    // The range typed and picked values are clamped to; the current value is
    // moved inside it silently.
    void setCustomRange(double min, double max);

    void setRange(double min, double max);
    void setDecimals(int decimals);
    void setSingleStep(double step);
    void setSuffix(const QString& suffix);
    void setPrefix(const QString& prefix);
    void setKeyboardTracking(bool on);

    // Read-only disables the number editor but keeps its number near-white.
    void setReadOnly(bool readOnly);

    // Selects the preset that equals the current number, or no item.
    void updateText();

    // The "Mixed" display: on clears the current index and shows the spin
    // box's Mixed text until the user picks a preset.
    void setIsShowCustomText(bool on);
    bool isShowCustomText() const;
    // The text of the "Mixed" display, tr("Mixed") by default; handed to the
    // spin box, which shows it.
    void setCustomText(const QString& text);
    // Re-applies the translated "Mixed" text (a host-set text is lost).
    void updateLanguage();
    // The same, only while the "Mixed" display is on.
    void updateUI();

    void changeEvent(QEvent* event) override;

public slots:
    // Hide the QComboBox slots: the spin box follows the new item.
    void setCurrentIndex(int index);
    void setCurrentText(const QString& text);

signals:
    // The spin box finished editing and no longer has the focus.
    void editingFinished();
    // A completed value of the spin box (typed, stepped or clamped).
    void sigValueChangedComplete(double value, bool isComplete);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slot_activatedChanged();
    void slot_valueChanged(const QString& text);

private:
    bool m_isShowCustomText = false;
    QString m_customText;
    CDoubleSpinBoxEx* m_spinBox = nullptr;
    // The suffix last given to setSuffix(); the spin box hides its own
    // while it shows the Mixed text.
    QString m_suffix;
};
