#pragma once

#include <tessera/tessera_global.h>

#include <QList>
#include <QProxyStyle>
#include <QSlider>
#include <QTimer>

#include <string>

namespace TesseraPrivate {
template <class Slider>
struct SliderExLogic;

// A complete report made while Qt's own mouse handling runs; it is sent once
// that handling has returned, so that a host may delete the slider from it.
struct SliderExReport {
    int value;
    bool isComplete;
    bool isTimeoutTrigger;
};
}

// Proxy style of the extended sliders: a left or middle click puts the handle
// where the mouse is instead of paging towards it.
class TESSERA_EXPORT CustomQSliderStyle : public QProxyStyle
{
public:
    // The base style is the application style.
    CustomQSliderStyle();
    ~CustomQSliderStyle() override;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// Slider that reports every move at once and, at most every 100 ms, a
// "complete" value: sigValueChangedComplete(value, isComplete,
// isTimeoutTrigger). Its state ("Normal", "Hover", "Mixed" or a custom value)
// is a dynamic property, by default "SliderState", for the style sheets. It
// can paint tick marks and snap to a single tick, step by arrow keys, and
// turns the wheel into a step request for the host (sigStepChangedComplete)
// instead of moving itself.
class TESSERA_EXPORT CSliderEx : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(int _value READ value WRITE setStaticValue)
public:
    enum EnumPainTickPosType { TickBoth = 0, TickTop = 1, TickBottom = 2 };

    explicit CSliderEx(QWidget* parent = nullptr);
    ~CSliderEx() override;

    // Neither reports a complete value.
    void setDefaultValue(int value);
    void restore();

    // Hide the QAbstractSlider setters: they run silently.
    void setRange(int min, int max);
    void setMinimum(int min);
    void setMaximum(int max);
    void setSingleStep(int step);
    void setPageStep(int step);

    // "Mixed" puts the handle at the minimum; a left press ends the state
    // unless setAcceptMix(true).
    void setIsMix(bool on);
    bool isMix() const;
    void setAcceptMix(bool on);

    void setPropertyName(const std::string& name);
    void setCustomStyle(const QString& style);

    void setTickValue(int value);
    void setTickValue(QList<int> values);
    void setTickVisible(bool visible);
    void setPainTickType(EnumPainTickPosType type);
    void setSpace(int space);
    void setCusHandleWidth(int width);
    void setAdsorbentRange(int range);

    void setKeyAdjust(bool on);
    void setNeedWheel(bool on);
    void setTimeInterval(int interval);

public slots:
    // Moves the handle without a complete signal.
    void setStaticValue(int value);

signals:
    void sigValueChangedComplete(int value, bool isComplete, bool isTimeoutTrigger);
    void sigStepChangedComplete(bool isAdd, bool isSendData);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend struct TesseraPrivate::SliderExLogic<CSliderEx>;

    int m_value = 0;
    bool m_holdReports = false;
    QList<TesseraPrivate::SliderExReport> m_heldReports;
    QTimer m_completeTimer;
    int m_defaultValue = 0;
    bool m_timerIdle = true;
    bool m_tickVisible = false;
    QList<int> m_tickValues;
    int m_grooveWidth = 4;
    double m_space = 2.5;
    QString m_customStyle;
    int m_handleWidth = 18;
    int m_timeInterval = 100;
    bool m_needWheel = true;
    EnumPainTickPosType m_paintTickType = TickBoth;
    bool m_isHover = false;
    bool m_isMix = false;
    bool m_keyAdjust = false;
    int m_adsorbentRange = 8;
    bool m_acceptMix = false;
    std::string m_propertyName = "SliderState";
};

// CSliderEx for brightness values: every release (of the mouse or of an
// adjusting arrow key) reports a complete value at once, with
// isTimeoutTrigger false, even when the value did not change since the last
// report.
class TESSERA_EXPORT CBrightnessSliderEx : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(int _value READ value WRITE setStaticValue)
public:
    enum EnumPainTickPosType { TickBoth = 0, TickTop = 1, TickBottom = 2 };

    explicit CBrightnessSliderEx(QWidget* parent = nullptr);
    ~CBrightnessSliderEx() override;

    void setDefaultValue(int value);
    void restore();

    void setRange(int min, int max);
    void setMinimum(int min);
    void setMaximum(int max);
    void setSingleStep(int step);
    void setPageStep(int step);

    void setIsMix(bool on);
    bool isMix() const;
    void setAcceptMix(bool on);

    void setPropertyName(const std::string& name);
    void setCustomStyle(const QString& style);

    void setTickValue(int value);
    void setTickValue(QList<int> values);
    void setTickVisible(bool visible);
    void setPainTickType(EnumPainTickPosType type);
    void setSpace(int space);
    void setCusHandleWidth(int width);
    void setAdsorbentRange(int range);

    void setKeyAdjust(bool on);
    void setNeedWheel(bool on);
    void setTimeInterval(int interval);

public slots:
    void setStaticValue(int value);

signals:
    void sigValueChangedComplete(int value, bool isComplete, bool isTimeoutTrigger);
    void sigStepChangedComplete(bool isAdd, bool isSendData);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend struct TesseraPrivate::SliderExLogic<CBrightnessSliderEx>;

    int m_value = 0;
    bool m_holdReports = false;
    QList<TesseraPrivate::SliderExReport> m_heldReports;
    QTimer m_completeTimer;
    int m_defaultValue = 0;
    bool m_timerIdle = true;
    bool m_tickVisible = false;
    QList<int> m_tickValues;
    int m_grooveWidth = 4;
    double m_space = 2.5;
    QString m_customStyle;
    int m_handleWidth = 18;
    int m_timeInterval = 100;
    bool m_needWheel = true;
    EnumPainTickPosType m_paintTickType = TickBoth;
    bool m_isHover = false;
    bool m_isMix = false;
    bool m_keyAdjust = false;
    int m_adsorbentRange = 8;
    bool m_acceptMix = false;
    std::string m_propertyName = "SliderState";
};

// CSliderEx that writes an info record to the suite logger before each
// complete signal.
class TESSERA_EXPORT CSliderLogEx : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(int _value READ value WRITE setStaticValue)
public:
    enum EnumPainTickPosType { TickBoth = 0, TickTop = 1, TickBottom = 2 };

    explicit CSliderLogEx(QWidget* parent = nullptr);
    ~CSliderLogEx() override;

    void setDefaultValue(int value);
    void restore();

    void setRange(int min, int max);
    void setMinimum(int min);
    void setMaximum(int max);
    void setSingleStep(int step);
    void setPageStep(int step);

    void setIsMix(bool on);
    bool isMix() const;
    void setAcceptMix(bool on);

    void setPropertyName(const std::string& name);
    void setCustomStyle(const QString& style);

    void setTickValue(int value);
    void setTickValue(QList<int> values);
    void setTickVisible(bool visible);
    void setPainTickType(EnumPainTickPosType type);
    void setSpace(int space);
    void setCusHandleWidth(int width);
    void setAdsorbentRange(int range);

    void setKeyAdjust(bool on);
    void setNeedWheel(bool on);
    void setTimeInterval(int interval);

public slots:
    void setStaticValue(int value);

signals:
    void sigValueChangedComplete(int value, bool isComplete, bool isTimeoutTrigger);
    void sigStepChangedComplete(bool isAdd, bool isSendData);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend struct TesseraPrivate::SliderExLogic<CSliderLogEx>;

    int m_value = 0;
    bool m_holdReports = false;
    QList<TesseraPrivate::SliderExReport> m_heldReports;
    QTimer m_completeTimer;
    int m_defaultValue = 0;
    bool m_timerIdle = true;
    bool m_tickVisible = false;
    QList<int> m_tickValues;
    int m_grooveWidth = 4;
    double m_space = 2.5;
    QString m_customStyle;
    int m_handleWidth = 18;
    int m_timeInterval = 100;
    bool m_needWheel = true;
    EnumPainTickPosType m_paintTickType = TickBoth;
    bool m_isHover = false;
    bool m_isMix = false;
    bool m_keyAdjust = false;
    int m_adsorbentRange = 8;
    bool m_acceptMix = false;
    std::string m_propertyName = "SliderState";
};

// CSliderEx that leaves press and wheel to QSlider: a press never ends the
// "Mixed" state, and the wheel does nothing until setNeedWheel(true), after
// which it steps the value the ordinary way (never asking the host through
// sigStepChangedComplete). It has no meta-object data of its own.
class TESSERA_EXPORT CSliderOpenUpEx : public CSliderEx
{
public:
    explicit CSliderOpenUpEx(QWidget* parent = nullptr);
    ~CSliderOpenUpEx() override;

    // Hides CSliderEx::setNeedWheel.
    void setNeedWheel(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_needWheel = false;
};
