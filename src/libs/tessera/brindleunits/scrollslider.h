#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QFrame>
#include <QMetaType>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QSize>

class QTimer;

namespace brindleedge {

// What caused a scroll.
enum enScrollEventType {
    ScrollByWheel = 0,
    ScrollByDrag = 1,
    ScrollByOther = 2
};

// Jog wheel: a fixed 48 x 125 px roller whose ribs move while the user drags
// over it or turns the mouse wheel on it. It has no value of its own; every
// turn is reported as a signed step through scrolled(), for the host to add to
// whatever it adjusts. Reports go out at once (no delay, the default), as the
// first value of each delay window (a delay and sending directly), or summed
// up until the user has stopped for half a second (a delay, not sending
// directly).
//
// Custom mode takes its drag and wheel steps from
// <application folder>/config/ScrollSliderConfig.ini, group "ScrollSlider",
// keys "mousePressStep", "wheelEventMultiple", "customMinStep" and
// "customMaxStep"; a missing file or key, a text that is no integer and 0
// keep the defaults 20, 5, 5 and 100. The file is read by every new slider
// and never written.
class TESSERA_EXPORT ScrollSlider : public QFrame
{
    Q_OBJECT
public:
    explicit ScrollSlider(QWidget* parent = nullptr);
    ~ScrollSlider() override;

    // A left button is down on the roller (no repaint).
    void setChecked(bool checked);
    bool isChecked() const;
    void setHover(bool hover);
    // While set, leaving the widget keeps the hover state.
    void setFirstAdjust(bool firstAdjust);
    void setIsCustom(bool isCustom);
    void setSendingDirectly(bool sendingDirectly);
    // 0 sends every turn at once; negative values are ignored.
    void setDelayTime(int ms);
    void setSingleStep(int step);
    int singleStep() const;

public slots:
    void scroll(int value, brindleedge::enScrollEventType eventType = ScrollByOther);
    void scrollUp(bool isMousePress = false, bool isNeedCheck = false,
                  brindleedge::enScrollEventType eventType = ScrollByOther);
    void scrollDown(bool isMousePress = false, bool isNeedCheck = false,
                    brindleedge::enScrollEventType eventType = ScrollByOther);

signals:
    void scrolled(int step);
    void signal_enter();
    void signal_leave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initConfig();
    bool pointCheck() const;
    int stepFor(bool isMousePress) const;
    void onDelayTimeout();
    void onIdleTimeout();

    QSize m_fixedSize{48, 125};
    QSize m_grooveSize{32, 115};
    int m_grooveHeight = 115;
    QRect m_grooveRect;
    int m_ribHeight = 3;
    int m_ribWidth = 20;
    int m_ribGap = 6;
    double m_shadeStart = 0.55;
    double m_shadeStep = 0.05;
    double m_shadeMax = 0.8;
    QPixmap m_normalPixmap;
    QPixmap m_hoverPixmap;
    QPixmap m_pressedPixmap;
    QPixmap m_disabledPixmap;
    QPixmap m_hoverBoldPixmap;
    int m_groovePosition = 6;
    int m_singleStep = 10;
    bool m_isChecked = false;
    QTimer* m_delayTimer = nullptr;
    QTimer* m_idleTimer = nullptr;
    int m_delayTime = 0;
    int m_sum = 0;
    int m_upSum = 0;
    int m_downSum = 0;
    bool m_lastUp = true;
    QPointF m_lastPos;
    bool m_isHover = false;
    bool m_isFirstAdjust = false;
    QColor m_ribColor{196, 196, 196, 255};
    QColor m_ribPressedColor{255, 255, 255, 255};
    bool m_isCustom = false;
    int m_wheelRemainder = 0;
    int m_mousePressStep = 20;
    int m_wheelEventMultiple = 5;
    int m_defaultWheelStep = 20;
    int m_wheelStep = 20;
    int m_customMinStep = 5;
    int m_customMaxStep = 100;
    bool m_sendingDirectly = true;
    qint64 m_lastScrollTime = 0;
    enScrollEventType m_lastEventType = ScrollByOther;
};

} // namespace brindleedge

Q_DECLARE_METATYPE(brindleedge::enScrollEventType)
