#include <tessera/csliderex.h>

#include "tessera/csliderex_p.h"

template <class Slider>
using Logic = TesseraPrivate::SliderExLogic<Slider>;

// ---------------------------------------------------------------------------
// CustomQSliderStyle

CustomQSliderStyle::CustomQSliderStyle()
    : QProxyStyle(nullptr)
{
}

CustomQSliderStyle::~CustomQSliderStyle() = default;

int CustomQSliderStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                  QStyleHintReturn* returnData) const
{
    if (hint == QStyle::SH_Slider_AbsoluteSetButtons)
        return int(Qt::LeftButton | Qt::MiddleButton);
    if (hint == QStyle::SH_Slider_PageSetButtons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// ---------------------------------------------------------------------------
// CSliderEx

CSliderEx::CSliderEx(QWidget* parent)
    : QSlider(parent)
    , m_completeTimer(this)
{
    Logic<CSliderEx>::construct(this);
}

CSliderEx::~CSliderEx() = default;

void CSliderEx::setStaticValue(int value)
{
    Logic<CSliderEx>::setStaticValue(this, value);
}

void CSliderEx::setDefaultValue(int value)
{
    Logic<CSliderEx>::setDefaultValue(this, value);
}

void CSliderEx::restore()
{
    Logic<CSliderEx>::restore(this);
}

void CSliderEx::setRange(int min, int max)
{
    Logic<CSliderEx>::silently(this, [&] { QSlider::setRange(min, max); });
}

void CSliderEx::setMinimum(int min)
{
    Logic<CSliderEx>::silently(this, [&] { QSlider::setMinimum(min); });
}

void CSliderEx::setMaximum(int max)
{
    Logic<CSliderEx>::silently(this, [&] { QSlider::setMaximum(max); });
}

void CSliderEx::setSingleStep(int step)
{
    Logic<CSliderEx>::silently(this, [&] { QSlider::setSingleStep(step); });
}

void CSliderEx::setPageStep(int step)
{
    Logic<CSliderEx>::silently(this, [&] { QSlider::setPageStep(step); });
}

void CSliderEx::setIsMix(bool on)
{
    Logic<CSliderEx>::setIsMix(this, on);
}

bool CSliderEx::isMix() const
{
    return m_isMix;
}

void CSliderEx::setAcceptMix(bool on)
{
    m_acceptMix = on;
}

void CSliderEx::setPropertyName(const std::string& name)
{
    m_propertyName = name;
}

void CSliderEx::setCustomStyle(const QString& style)
{
    m_customStyle = style;
}

void CSliderEx::setTickValue(int value)
{
    m_tickValues = {value};
}

void CSliderEx::setTickValue(QList<int> values)
{
    m_tickValues = values;
}

void CSliderEx::setTickVisible(bool visible)
{
    m_tickVisible = visible;
}

void CSliderEx::setPainTickType(EnumPainTickPosType type)
{
    m_paintTickType = type;
}

void CSliderEx::setSpace(int space)
{
    m_space = space;
}

void CSliderEx::setCusHandleWidth(int width)
{
    m_handleWidth = width;
}

void CSliderEx::setAdsorbentRange(int range)
{
    m_adsorbentRange = range;
}

void CSliderEx::setKeyAdjust(bool on)
{
    m_keyAdjust = on;
}

void CSliderEx::setNeedWheel(bool on)
{
    m_needWheel = on;
}

void CSliderEx::setTimeInterval(int interval)
{
    // A negative interval would leave the timer dead; keep the last good one.
    if (interval >= 0)
        m_timeInterval = interval;
}

void CSliderEx::mousePressEvent(QMouseEvent* event)
{
    Logic<CSliderEx>::mousePress(this, event);
}

void CSliderEx::mouseMoveEvent(QMouseEvent* event)
{
    Logic<CSliderEx>::mouseMove(this, event);
}

void CSliderEx::wheelEvent(QWheelEvent* event)
{
    Logic<CSliderEx>::wheel(this, event);
}

void CSliderEx::keyPressEvent(QKeyEvent* event)
{
    Logic<CSliderEx>::keyPress(this, event);
}

void CSliderEx::keyReleaseEvent(QKeyEvent* event)
{
    Logic<CSliderEx>::keyRelease(this, event);
}

void CSliderEx::enterEvent(QEvent* event)
{
    Logic<CSliderEx>::enter(this, event);
}

void CSliderEx::leaveEvent(QEvent* event)
{
    Logic<CSliderEx>::leave(this, event);
}

void CSliderEx::paintEvent(QPaintEvent* event)
{
    Logic<CSliderEx>::paint(this, event);
}

// ---------------------------------------------------------------------------
// CBrightnessSliderEx

CBrightnessSliderEx::CBrightnessSliderEx(QWidget* parent)
    : QSlider(parent)
    , m_completeTimer(this)
{
    Logic<CBrightnessSliderEx>::construct(this);
}

CBrightnessSliderEx::~CBrightnessSliderEx() = default;

void CBrightnessSliderEx::setStaticValue(int value)
{
    Logic<CBrightnessSliderEx>::setStaticValue(this, value);
}

void CBrightnessSliderEx::setDefaultValue(int value)
{
    Logic<CBrightnessSliderEx>::setDefaultValue(this, value);
}

void CBrightnessSliderEx::restore()
{
    Logic<CBrightnessSliderEx>::restore(this);
}

void CBrightnessSliderEx::setRange(int min, int max)
{
    Logic<CBrightnessSliderEx>::silently(this, [&] { QSlider::setRange(min, max); });
}

void CBrightnessSliderEx::setMinimum(int min)
{
    Logic<CBrightnessSliderEx>::silently(this, [&] { QSlider::setMinimum(min); });
}

void CBrightnessSliderEx::setMaximum(int max)
{
    Logic<CBrightnessSliderEx>::silently(this, [&] { QSlider::setMaximum(max); });
}

void CBrightnessSliderEx::setSingleStep(int step)
{
    Logic<CBrightnessSliderEx>::silently(this, [&] { QSlider::setSingleStep(step); });
}

void CBrightnessSliderEx::setPageStep(int step)
{
    Logic<CBrightnessSliderEx>::silently(this, [&] { QSlider::setPageStep(step); });
}

void CBrightnessSliderEx::setIsMix(bool on)
{
    Logic<CBrightnessSliderEx>::setIsMix(this, on);
}

bool CBrightnessSliderEx::isMix() const
{
    return m_isMix;
}

void CBrightnessSliderEx::setAcceptMix(bool on)
{
    m_acceptMix = on;
}

void CBrightnessSliderEx::setPropertyName(const std::string& name)
{
    m_propertyName = name;
}

void CBrightnessSliderEx::setCustomStyle(const QString& style)
{
    m_customStyle = style;
}

void CBrightnessSliderEx::setTickValue(int value)
{
    m_tickValues = {value};
}

void CBrightnessSliderEx::setTickValue(QList<int> values)
{
    m_tickValues = values;
}

void CBrightnessSliderEx::setTickVisible(bool visible)
{
    m_tickVisible = visible;
}

void CBrightnessSliderEx::setPainTickType(EnumPainTickPosType type)
{
    m_paintTickType = type;
}

void CBrightnessSliderEx::setSpace(int space)
{
    m_space = space;
}

void CBrightnessSliderEx::setCusHandleWidth(int width)
{
    m_handleWidth = width;
}

void CBrightnessSliderEx::setAdsorbentRange(int range)
{
    m_adsorbentRange = range;
}

void CBrightnessSliderEx::setKeyAdjust(bool on)
{
    m_keyAdjust = on;
}

void CBrightnessSliderEx::setNeedWheel(bool on)
{
    m_needWheel = on;
}

void CBrightnessSliderEx::setTimeInterval(int interval)
{
    // A negative interval would leave the timer dead; keep the last good one.
    if (interval >= 0)
        m_timeInterval = interval;
}

void CBrightnessSliderEx::mousePressEvent(QMouseEvent* event)
{
    Logic<CBrightnessSliderEx>::mousePress(this, event);
}

void CBrightnessSliderEx::mouseMoveEvent(QMouseEvent* event)
{
    Logic<CBrightnessSliderEx>::mouseMove(this, event);
}

void CBrightnessSliderEx::wheelEvent(QWheelEvent* event)
{
    Logic<CBrightnessSliderEx>::wheel(this, event);
}

void CBrightnessSliderEx::keyPressEvent(QKeyEvent* event)
{
    Logic<CBrightnessSliderEx>::keyPress(this, event);
}

void CBrightnessSliderEx::keyReleaseEvent(QKeyEvent* event)
{
    Logic<CBrightnessSliderEx>::keyRelease(this, event);
}

void CBrightnessSliderEx::enterEvent(QEvent* event)
{
    Logic<CBrightnessSliderEx>::enter(this, event);
}

void CBrightnessSliderEx::leaveEvent(QEvent* event)
{
    Logic<CBrightnessSliderEx>::leave(this, event);
}

void CBrightnessSliderEx::paintEvent(QPaintEvent* event)
{
    Logic<CBrightnessSliderEx>::paint(this, event);
}

// ---------------------------------------------------------------------------
// CSliderLogEx

CSliderLogEx::CSliderLogEx(QWidget* parent)
    : QSlider(parent)
    , m_completeTimer(this)
{
    Logic<CSliderLogEx>::construct(this);
}

CSliderLogEx::~CSliderLogEx() = default;

void CSliderLogEx::setStaticValue(int value)
{
    Logic<CSliderLogEx>::setStaticValue(this, value);
}

void CSliderLogEx::setDefaultValue(int value)
{
    Logic<CSliderLogEx>::setDefaultValue(this, value);
}

void CSliderLogEx::restore()
{
    Logic<CSliderLogEx>::restore(this);
}

void CSliderLogEx::setRange(int min, int max)
{
    Logic<CSliderLogEx>::silently(this, [&] { QSlider::setRange(min, max); });
}

void CSliderLogEx::setMinimum(int min)
{
    Logic<CSliderLogEx>::silently(this, [&] { QSlider::setMinimum(min); });
}

void CSliderLogEx::setMaximum(int max)
{
    Logic<CSliderLogEx>::silently(this, [&] { QSlider::setMaximum(max); });
}

void CSliderLogEx::setSingleStep(int step)
{
    Logic<CSliderLogEx>::silently(this, [&] { QSlider::setSingleStep(step); });
}

void CSliderLogEx::setPageStep(int step)
{
    Logic<CSliderLogEx>::silently(this, [&] { QSlider::setPageStep(step); });
}

void CSliderLogEx::setIsMix(bool on)
{
    Logic<CSliderLogEx>::setIsMix(this, on);
}

bool CSliderLogEx::isMix() const
{
    return m_isMix;
}

void CSliderLogEx::setAcceptMix(bool on)
{
    m_acceptMix = on;
}

void CSliderLogEx::setPropertyName(const std::string& name)
{
    m_propertyName = name;
}

void CSliderLogEx::setCustomStyle(const QString& style)
{
    m_customStyle = style;
}

void CSliderLogEx::setTickValue(int value)
{
    m_tickValues = {value};
}

void CSliderLogEx::setTickValue(QList<int> values)
{
    m_tickValues = values;
}

void CSliderLogEx::setTickVisible(bool visible)
{
    m_tickVisible = visible;
}

void CSliderLogEx::setPainTickType(EnumPainTickPosType type)
{
    m_paintTickType = type;
}

void CSliderLogEx::setSpace(int space)
{
    m_space = space;
}

void CSliderLogEx::setCusHandleWidth(int width)
{
    m_handleWidth = width;
}

void CSliderLogEx::setAdsorbentRange(int range)
{
    m_adsorbentRange = range;
}

void CSliderLogEx::setKeyAdjust(bool on)
{
    m_keyAdjust = on;
}

void CSliderLogEx::setNeedWheel(bool on)
{
    m_needWheel = on;
}

void CSliderLogEx::setTimeInterval(int interval)
{
    // A negative interval would leave the timer dead; keep the last good one.
    if (interval >= 0)
        m_timeInterval = interval;
}

void CSliderLogEx::mousePressEvent(QMouseEvent* event)
{
    Logic<CSliderLogEx>::mousePress(this, event);
}

void CSliderLogEx::mouseMoveEvent(QMouseEvent* event)
{
    Logic<CSliderLogEx>::mouseMove(this, event);
}

void CSliderLogEx::wheelEvent(QWheelEvent* event)
{
    Logic<CSliderLogEx>::wheel(this, event);
}

void CSliderLogEx::keyPressEvent(QKeyEvent* event)
{
    Logic<CSliderLogEx>::keyPress(this, event);
}

void CSliderLogEx::keyReleaseEvent(QKeyEvent* event)
{
    Logic<CSliderLogEx>::keyRelease(this, event);
}

void CSliderLogEx::enterEvent(QEvent* event)
{
    Logic<CSliderLogEx>::enter(this, event);
}

void CSliderLogEx::leaveEvent(QEvent* event)
{
    Logic<CSliderLogEx>::leave(this, event);
}

void CSliderLogEx::paintEvent(QPaintEvent* event)
{
    Logic<CSliderLogEx>::paint(this, event);
}

// ---------------------------------------------------------------------------
// CSliderOpenUpEx

CSliderOpenUpEx::CSliderOpenUpEx(QWidget* parent)
    : CSliderEx(parent)
{
    Logic<CSliderEx>::installStyle(this);
}

CSliderOpenUpEx::~CSliderOpenUpEx() = default;

void CSliderOpenUpEx::setNeedWheel(bool on)
{
    m_needWheel = on;
}

void CSliderOpenUpEx::mousePressEvent(QMouseEvent* event)
{
    QSlider::mousePressEvent(event);
}

void CSliderOpenUpEx::wheelEvent(QWheelEvent* event)
{
    if (m_needWheel)
        QAbstractSlider::wheelEvent(event);
}
