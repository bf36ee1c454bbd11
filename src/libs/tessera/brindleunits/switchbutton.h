#pragma once

#include <tessera/tessera_global.h>

#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QVariant>

#include <memory>

class NToolButton;
class SwitchButtonPrivate;

// Animated on/off switch: a rounded track with a round thumb that slides
// between the left end (off) and the right end (on). It keeps its own
// Qt::CheckState beside the checked flag (partially checked shows the thumb
// at the right end with a short dash) and mirrors the state into the flag.
// The thumb position is the animated property "offset".
class TESSERA_EXPORT SwitchButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(int offset READ offset WRITE setOffset)
public:
    // `followToggled`: the switch's own toggled(bool) drives its check state
    // (so a click switches it); when false only setCheckState does.
    explicit SwitchButton(QWidget* parent = nullptr, bool followToggled = true);
    ~SwitchButton() override;

    Qt::CheckState checkState() const;
    void setCheckState(Qt::CheckState state);

    QColor checkedBackground() const;
    void setCheckedBackground(const QColor& color);
    QColor nocheckedBackground() const;
    void setNocheckedBackground(const QColor& color);

    // Gap between the track's edge and the thumb.
    virtual double margin() const;
    void setMargin(double margin);

    // Animates "offset" from `startValue` to `endValue`.
    void startPropertyAnimation(const QVariant& startValue, const QVariant& endValue);

signals:
    void stateChanged(int state);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void checkStateSet() override;

    int offset() const;
    void setOffset(int offset);

    // The thumb's resting offset at the right end when it is thumbDiameter
    // wide: width() - thumbDiameter - 2 * margin().
    double checkedOffset() const;
    // The silent setChecked path (signals blocked) moves the thumb to
    // checkedOffset() instead of width() - height(); the segmented switches
    // set this so both paths end on the same segment.
    void setSilentPathToCheckedOffset(bool on);

    SwitchButtonPrivate* d_func();
    const SwitchButtonPrivate* d_func() const;

    double m_thumbDiameter = 12.0;
    int m_duration = 120; // ms

private:
    void onStateChanged(int state);

    std::unique_ptr<SwitchButtonPrivate> m_d;
    bool m_silentToCheckedOffset = false;
};

// A small frame with a switch at its right edge and a spinning loading
// indicator at its left edge, hidden until loading starts.
class TESSERA_EXPORT LoadingSwitchBtn : public QFrame
{
    Q_OBJECT
public:
    explicit LoadingSwitchBtn(QWidget* parent = nullptr);
    ~LoadingSwitchBtn() override;

    void setLoadingStart(bool start);
    // True only for Qt::Checked (not for partially checked).
    bool isChecked() const;
    void setCheckState(Qt::CheckState state);

signals:
    void clicked(bool checked);

private:
    QPointer<NToolButton> m_loading;
    QPointer<SwitchButton> m_switch;
};
