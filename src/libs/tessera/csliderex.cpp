/*
 * Drives several QSlider subclasses from one set of rules: the members generated here pass their
 * slider to SliderExLogic, which works on that slider's own fields. A value change comes back from
 * Qt through valueChanged; the logic reports it at once, or queues it while a Qt mouse or wheel
 * handler is still running, and starts a single-shot timer whose expiry sends the complete value.
 * Range and step setters stay off that path by blocking signals. CSliderOpenUpEx builds on the
 * first slider, replacing its press and wheel handling but using the same queue and timer.
 */
#include <tessera/csliderex.h>

#include "tessera/csliderex_p.h"
#include "tessera/private/bounds.h"

// The type argument matters twice: it selects SliderExTraits, and each slider befriends just the
// logic instantiated for itself. CSliderOpenUpEx therefore uses Logic<CSliderEx>, as an
// instantiation for the derived type could not reach the private fields. Inside the logic, m_value
// is compared with every valueChanged, and an equal value is not reported. Quiet setters depend on
// this and write m_value before moving the handle: setDefaultValue(150) on a 0 to 100 slider
// stores 100 in m_value, Qt clamps the handle to 100, and no report follows. Reversing those two
// steps would send one.
template <class Slider>
using Logic = TesseraPrivate::SliderExLogic<Slider>;

// ---------------------------------------------------------------------------
// CustomQSliderStyle

CustomQSliderStyle::CustomQSliderStyle()
    : QProxyStyle(nullptr)
{
}

CustomQSliderStyle::~CustomQSliderStyle() = default;

// QSlider asks its style for these button sets while it handles a press, so answering two hints is
// enough to change how clicks behave, with no event code in the sliders. The widget and option are
// not looked at for them, so the answer is the same in whatever state the slider is.
int CustomQSliderStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                  QStyleHintReturn* returnData) const
{
    // The answer is a button mask passed as an int: left is 1 and middle is 4, which gives 5.
    // QSlider compares the pressed button with it, so a left press (1) matches and a right press
    // (2) does not. On a 0 to 100 slider, a left press at the point for 70 sets 70 directly, and
    // valueChanged then starts the usual report.
    if (hint == QStyle::SH_Slider_AbsoluteSetButtons)
        return int(Qt::LeftButton | Qt::MiddleButton);
    // An empty mask leaves no button for paging. Without this case the base style would answer,
    // and a button it names beyond the two above would still move the handle by page steps.
    if (hint == QStyle::SH_Slider_PageSetButtons)
        return 0;
    // The remaining hints must reach the base style, or the slider would lose the platform's other
    // settings.
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// The three sliders are separate QSlider subclasses, each with its own
// meta-object; their members only hand over to the shared rules, so the
// hand-over is written once here.
#define TESSERA_DEFINE_SLIDER_EX(Slider) \
                                                                                   \
Slider::Slider(QWidget* parent)                                                    \
    : QSlider(parent)                                                              \
    , m_completeTimer(this)                                                        \
{                                                                                  \
    Logic<Slider>::construct(this);                                                \
}                                                                                  \
                                                                                   \
Slider::~Slider() = default;                                                       \
                                                                                   \
void Slider::setStaticValue(int value)                                             \
{                                                                                  \
    Logic<Slider>::setStaticValue(this, value);                                    \
}                                                                                  \
                                                                                   \
void Slider::setDefaultValue(int value)                                            \
{                                                                                  \
    Logic<Slider>::setDefaultValue(this, value);                                   \
}                                                                                  \
                                                                                   \
void Slider::restore()                                                             \
{                                                                                  \
    Logic<Slider>::restore(this);                                                  \
}                                                                                  \
                                                                                   \
void Slider::setRange(int min, int max)                                            \
{                                                                                  \
    Logic<Slider>::silently(this, [&] { QSlider::setRange(min, max); });           \
}                                                                                  \
                                                                                   \
void Slider::setMinimum(int min)                                                   \
{                                                                                  \
    Logic<Slider>::silently(this, [&] { QSlider::setMinimum(min); });              \
}                                                                                  \
                                                                                   \
void Slider::setMaximum(int max)                                                   \
{                                                                                  \
    Logic<Slider>::silently(this, [&] { QSlider::setMaximum(max); });              \
}                                                                                  \
                                                                                   \
void Slider::setSingleStep(int step)                                               \
{                                                                                  \
    Logic<Slider>::silently(this, [&] { QSlider::setSingleStep(step); });          \
}                                                                                  \
                                                                                   \
void Slider::setPageStep(int step)                                                 \
{                                                                                  \
    Logic<Slider>::silently(this, [&] { QSlider::setPageStep(step); });            \
}                                                                                  \
                                                                                   \
void Slider::setIsMix(bool on)                                                     \
{                                                                                  \
    Logic<Slider>::setIsMix(this, on);                                             \
}                                                                                  \
                                                                                   \
bool Slider::isMix() const                                                         \
{                                                                                  \
    return m_isMix;                                                                \
}                                                                                  \
                                                                                   \
void Slider::setAcceptMix(bool on)                                                 \
{                                                                                  \
    m_acceptMix = on;                                                              \
}                                                                                  \
                                                                                   \
void Slider::setPropertyName(const std::string& name)                              \
{                                                                                  \
    m_propertyName = name;                                                         \
}                                                                                  \
                                                                                   \
void Slider::setCustomStyle(const QString& style)                                  \
{                                                                                  \
    m_customStyle = style;                                                         \
}                                                                                  \
                                                                                   \
void Slider::setTickValue(int value)                                               \
{                                                                                  \
    m_tickValues = {value};                                                        \
}                                                                                  \
                                                                                   \
void Slider::setTickValue(QList<int> values)                                       \
{                                                                                  \
    m_tickValues = values;                                                         \
}                                                                                  \
                                                                                   \
void Slider::setTickVisible(bool visible)                                          \
{                                                                                  \
    m_tickVisible = visible;                                                       \
}                                                                                  \
                                                                                   \
void Slider::setPainTickType(EnumPainTickPosType type)                             \
{                                                                                  \
    m_paintTickType = type;                                                        \
}                                                                                  \
                                                                                   \
void Slider::setSpace(int space)                                                   \
{                                                                                  \
    m_space = space;                                                               \
}                                                                                  \
                                                                                   \
void Slider::setCusHandleWidth(int width)                                          \
{                                                                                  \
    m_handleWidth = tessera::bounds::edge(width);                                  \
}                                                                                  \
                                                                                   \
void Slider::setAdsorbentRange(int range)                                          \
{                                                                                  \
    m_adsorbentRange = tessera::bounds::spacing(range);                            \
}                                                                                  \
                                                                                   \
void Slider::setKeyAdjust(bool on)                                                 \
{                                                                                  \
    m_keyAdjust = on;                                                              \
}                                                                                  \
                                                                                   \
void Slider::setNeedWheel(bool on)                                                 \
{                                                                                  \
    m_needWheel = on;                                                              \
}                                                                                  \
                                                                                   \
void Slider::setTimeInterval(int interval)                                         \
{                                                                                  \
    /* A negative interval would leave the timer dead; keep the last good one. */  \
    if (interval >= 0)                                                             \
        m_timeInterval = interval;                                                 \
}                                                                                  \
                                                                                   \
void Slider::mousePressEvent(QMouseEvent* event)                                   \
{                                                                                  \
    Logic<Slider>::mousePress(this, event);                                        \
}                                                                                  \
                                                                                   \
void Slider::mouseMoveEvent(QMouseEvent* event)                                    \
{                                                                                  \
    Logic<Slider>::mouseMove(this, event);                                         \
}                                                                                  \
                                                                                   \
void Slider::mouseReleaseEvent(QMouseEvent* event)                                 \
{                                                                                  \
    Logic<Slider>::mouseRelease(this, event);                                      \
}                                                                                  \
                                                                                   \
void Slider::wheelEvent(QWheelEvent* event)                                        \
{                                                                                  \
    Logic<Slider>::wheel(this, event);                                             \
}                                                                                  \
                                                                                   \
void Slider::keyPressEvent(QKeyEvent* event)                                       \
{                                                                                  \
    Logic<Slider>::keyPress(this, event);                                          \
}                                                                                  \
                                                                                   \
void Slider::keyReleaseEvent(QKeyEvent* event)                                     \
{                                                                                  \
    Logic<Slider>::keyRelease(this, event);                                        \
}                                                                                  \
                                                                                   \
void Slider::enterEvent(QEvent* event)                                             \
{                                                                                  \
    Logic<Slider>::enter(this, event);                                             \
}                                                                                  \
                                                                                   \
void Slider::leaveEvent(QEvent* event)                                             \
{                                                                                  \
    Logic<Slider>::leave(this, event);                                             \
}                                                                                  \
                                                                                   \
void Slider::paintEvent(QPaintEvent* event)                                        \
{                                                                                  \
    Logic<Slider>::paint(this, event);                                             \
}                                                                                 

// The macro body names fields, the tick enum and the logic's friendship directly, so a class
// listed here must declare them just as the others do; a new field used by the logic has to be
// added to each. The range and step setters call through QSlider:: because the class hides those
// names, and an unqualified call would recurse without end. They also silence valueChanged for
// outside listeners. For example, with the value at 80, setMaximum(50) moves the handle to 50
// while m_value stays 80, so the next release finds a difference and reports 50 as complete.
TESSERA_DEFINE_SLIDER_EX(CSliderEx)
TESSERA_DEFINE_SLIDER_EX(CBrightnessSliderEx)
TESSERA_DEFINE_SLIDER_EX(CSliderLogEx)
#undef TESSERA_DEFINE_SLIDER_EX

// ---------------------------------------------------------------------------
// CSliderOpenUpEx

CSliderOpenUpEx::CSliderOpenUpEx(QWidget* parent)
    : CSliderEx(parent)
{
    // By now the CSliderEx constructor has made the signal and timer connections, fixed the height
    // at 20 and written the "Normal" state. Running construct again would connect everything
    // twice, so just the style step is used. QWidget::setStyle does not take ownership; the style
    // is freed because installStyle makes it a child of the slider.
    Logic<CSliderEx>::installStyle(this);
}

// Nothing has to be released by hand. The timer has the slider as its parent but is also a member
// of CSliderEx, so it is destroyed first and removes itself from the child list before QObject
// deletes the remaining children.
CSliderOpenUpEx::~CSliderOpenUpEx() = default;

// The function is not virtual, so a call through a CSliderEx pointer or reference runs the base
// version. That one sets the base class's own m_needWheel, which starts as true and is not read by
// the wheelEvent below. Call it on the CSliderOpenUpEx type for it to have an effect here.
void CSliderOpenUpEx::setNeedWheel(bool on)
{
    m_needWheel = on;
}

// Calls QSlider directly and so skips the step in the shared mousePress that clears m_isMix after
// a left press. The handle still moves: pressing at 40 on a mixed slider resting at 0 reports 40,
// while isMix() stays true until setIsMix(false) is called.
void CSliderOpenUpEx::mousePressEvent(QMouseEvent* event)
{
    // A jump from 10 to 40 starts the timer and queues the report of 40, which goes out after
    // QSlider's handler has returned. The receiver may delete the slider at that point, so no
    // member may be touched after this call unless its returned bool is true.
    Logic<CSliderEx>::holdingReports(this, [&] { QSlider::mousePressEvent(event); });
}

void CSliderOpenUpEx::wheelEvent(QWheelEvent* event)
{
    // When off, the event is left as it came, neither accepted nor ignored here. When on, Qt works
    // out the step itself: with three scroll lines per notch, a single step of 1 and a page step
    // of 10, one notch takes 50 to 53. The report of 53 is sent after the handler returns. No
    // release follows a wheel turn, so the complete value comes from the timer; a second notch
    // within the 100 ms window gives one complete report of 56.
    if (m_needWheel)
        Logic<CSliderEx>::holdingReports(this, [&] { QAbstractSlider::wheelEvent(event); });
}
