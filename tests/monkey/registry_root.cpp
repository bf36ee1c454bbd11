// One registry entry per exported class of this family: how to build it and
// how to feed each of its public setters the extreme values.
#include "registry.h"
#include "values.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSlider>

#include <tessera/basedialog.h>
#include <tessera/breatbutton.h>
#include <tessera/cdoublespinboxex.h>
#include <tessera/clineeditex.h>
#include <tessera/commondialog.h>
#include <tessera/csliderex.h>
#include <tessera/cspinboxex.h>
#include <tessera/custommessagebox.h>
#include <tessera/ipbutton.h>
#include <tessera/loadingdialog.h>
#include <tessera/loadingwindow.h>
#include <tessera/modeldialog.h>
#include <tessera/ncheckbox.h>
#include <tessera/nradiobutton.h>
#include <tessera/nstylebutton.h>
#include <tessera/ntoolbutton.h>
#include <tessera/progressbardialog.h>
#include <tessera/promptwigets.h>
#include <tessera/pushbuttonex.h>
#include <tessera/textcontentitem.h>
#include <tessera/tipsdialog.h>
#include <tessera/toast.h>
#include <tessera/toasthintbox.h>
#include <tessera/tooltipsbutton.h>
#include <tessera/upgradeprogressbardialog.h>
#include <tessera/vdialog.h>
#include <tessera/vdialogviewborder.h>
#include <tessera/vmessagebox.h>
#include <tessera/watermarkdialog.h>
#include <tessera/watermarkwidget.h>

#include <type_traits>

namespace monkey {
namespace {

// Builds the test object for CustomQSliderStyle. A style is not a widget and cannot be shown by
// itself, so a plain QSlider wears it, and set_CustomQSliderStyle drives that slider.
QWidget* styledSlider(QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    auto* style = new CustomQSliderStyle;
    // QWidget::setStyle does not take ownership of the style. Making the slider the parent ties
    // their lifetimes together, so deleting the slider deletes the style too; without this line
    // each slider built would leave a style behind.
    style->setParent(slider);
    slider->setStyle(style);
    return slider;
}

// Gives TextContentItem, a graphics item rather than a widget, something that can be shown: a view
// with a scene holding that one item. set_TextContentItem takes the same path back, from view to
// scene to item.
QWidget* textItemHost(QWidget* parent)
{
    auto* view = new QGraphicsView(parent);
    // QGraphicsView::setScene does not take ownership, so the scene is made a child of the view.
    // The scene in turn owns the item added to it, and deleting the view therefore frees all
    // three.
    auto* scene = new QGraphicsScene(view);
    scene->addItem(new TextContentItem(QStringLiteral("text")));
    view->setScene(scene);
    return view;
}

} // namespace

// Declared ahead because some setter functions call others that are defined further down, as
// set_CommonDialog does with set_VDialog. They sit outside the unnamed namespace, so they have
// external linkage, and a changed signature must be changed at the definition as well.
void set_BaseDialog(QObject* o, Steps& c);
void set_CSliderEx(QObject* o, Steps& c);
void set_CustomMessageBox(QObject* o, Steps& c);
void set_VDialog(QObject* o, Steps& c);
void set_VDoubleSpinBox(QObject* o, Steps& c);
void set_VSpinBox(QObject* o, Steps& c);

// End of the chain for the dialogs: set_VDialog, set_CustomMessageBox and others pass their object
// here for the inherited part. It takes a QObject so that an object of a derived class can be
// passed on unchanged.
void set_BaseDialog(QObject* o, Steps& c)
{
    // The downcast is unchecked. It holds because add_root pairs each builder with the function
    // that casts to the built class or to one of its bases; the setter functions below rely on the
    // same pairing.
    auto* w = static_cast<BaseDialog*>(o);
    // The argument does not depend on p, so a null layout is the one value sent here and no
    // ownership of a layout ever changes hands.
    SET(setMainLayout, static_cast<QLayout*>(nullptr));
}

void set_BreatButton(QObject* o, Steps& c)
{
    auto* w = static_cast<BreatButton*>(o);
    SET(setBreath, mk::b(p, 0));
}

void set_CutBreatButton(QObject* o, Steps& c)
{
    auto* w = static_cast<CutBreatButton*>(o);
    SET(setIsOpenBreath, mk::b(p, 0));
}

// Runs the longest chain of the dialogs: set_VDialog first goes to set_BaseDialog, then through
// the titled frame setters, and after that come the three setters below. They thus meet a dialog
// whose titles, sizes and buttons have already been changed.
void set_CommonDialog(QObject* o, Steps& c)
{
    auto* w = static_cast<CommonDialog*>(o);
    set_VDialog(o, c); // the setters it inherits
    SET(setContentWidget, static_cast<QWidget*>(nullptr));
    SET(setDialogSize, mk::i(p, 0), mk::i(p, 1));
    SET(setTitleLabel, mk::s(p, 0));
}

// The object is the QSlider from styledSlider, not the style. The style has no setter called here;
// it is exercised indirectly, when the slider asks it for geometry and painting after its range,
// value or orientation changes.
void set_CustomQSliderStyle(QObject* o, Steps& c)
{
    auto* w = static_cast<QSlider*>(o);
    // The range goes first because QSlider clamps a value to its current range, so the setValue
    // steps work inside whatever the last setRange left. A maximum below the minimum is raised to
    // the minimum: setRange(10, 5) leaves 10 as the one legal value.
    SET(setRange, mk::i(p, 0), mk::i(p, 1));
    SET(setValue, mk::i(p, 0));
    // Vertical is used for mk::Normal alone and the other values of p give horizontal, which is
    // also how styledSlider creates the slider.
    SET(setOrientation, p == mk::Normal ? Qt::Vertical : Qt::Horizontal);
}

// The setters the slider family shares.
template <class Slider>
void setSliderFamily(QObject* o, Steps& c)
{
    // The cast to the template argument makes each call below resolve against that class, so a
    // setter redeclared in a derived slider is the one that runs, even if it is not virtual. A
    // class used here must offer every name in this list, or the instantiation does not compile.
    auto* w = static_cast<Slider*>(o);
    SET(setDefaultValue, mk::i(p, 0));
    SET(setRange, mk::i(p, 0), mk::i(p, 1));
    // After the paired setRange, the bounds are also sent one at a time, so a new minimum meets
    // the maximum left by the earlier steps rather than one chosen to go with it.
    SET(setMinimum, mk::i(p, 0));
    SET(setMaximum, mk::i(p, 0));
    SET(setSingleStep, mk::i(p, 0));
    SET(setPageStep, mk::i(p, 0));
    SET(setIsMix, mk::b(p, 0));
    SET(setAcceptMix, mk::b(p, 0));
    SET(setPropertyName, mk::str(p, 0));
    SET(setCustomStyle, mk::s(p, 0));
    SET(setTickValue, mk::i(p, 0));
    // Same setter name as the line above with another form of argument; the argument's type
    // decides which overload is called.
    SET(setTickValue, mk::li(p, 0));
    SET(setTickVisible, mk::b(p, 0));
    // The enum is taken from the slider class itself, so each class is fed its own tick positions.
    // The typename is required because the enum's name depends on the template parameter.
    SET(setPainTickType, mk::e<typename Slider::EnumPainTickPosType>(p, 0));
    SET(setSpace, mk::i(p, 0));
    SET(setCusHandleWidth, mk::i(p, 0));
    SET(setAdsorbentRange, mk::i(p, 0));
    SET(setKeyAdjust, mk::b(p, 0));
    SET(setNeedWheel, mk::b(p, 0));
    SET(setTimeInterval, mk::i(p, 0));
    SET(setStaticValue, mk::i(p, 0));
}

// Also called by set_CSliderOpenUpEx for its inherited part, which is why it is a function of its
// own and not just an instantiation named in add_root.
void set_CSliderEx(QObject* o, Steps& c)
{
    setSliderFamily<CSliderEx>(o, c);
}

// Instantiates the family with its own class instead of calling set_CSliderEx, so both the cast
// and the tick enum come from CBrightnessSliderEx.
void set_CBrightnessSliderEx(QObject* o, Steps& c)
{
    setSliderFamily<CBrightnessSliderEx>(o, c);
}

void set_CSliderLogEx(QObject* o, Steps& c)
{
    setSliderFamily<CSliderLogEx>(o, c);
}

// The inherited steps run through a CSliderEx pointer, then setNeedWheel runs a second time
// through the derived type. If the derived class redeclares a non-virtual setNeedWheel, the second
// call is the one that reaches it.
void set_CSliderOpenUpEx(QObject* o, Steps& c)
{
    auto* w = static_cast<CSliderOpenUpEx*>(o);
    set_CSliderEx(o, c); // the setters it inherits
    SET(setNeedWheel, mk::b(p, 0));
}

// The setters the spin boxes of the family share, integer and double; only
// CSpinBoxEx and CDoubleSpinBoxEx can ignore the minus key, only the integer
// boxes carry and step in multiples.
template <class Box>
void setSpinBoxExFamily(QObject* o, Steps& c)
{
    // Decides at compile time which half of the family is being driven. A box derived from
    // VSpinBox takes the integer route; anything else is treated as a double box, so a new integer
    // box must derive from VSpinBox to be fed correctly.
    constexpr bool integral = std::is_base_of_v<VSpinBox, Box>;
    // Lets the calls below be written once for both number kinds: v(p, 0) becomes mk::i(p, 0) for
    // an integer box and mk::d(p, 0) for a double box. With if constexpr the discarded return
    // plays no part in deducing the lambda's return type; a plain if would have to reconcile both.
    const auto v = [](int p, int a) {
        if constexpr (integral)
            return mk::i(p, a);
        else
            return mk::d(p, a);
    };
    auto* w = static_cast<Box*>(o);
    // Both functions take a plain QObject, so the compiler would not notice a box sent to the
    // wrong one; the integral test is what keeps them apart.
    if constexpr (integral)
        set_VSpinBox(o, c); // the setters it inherits
    else
        set_VDoubleSpinBox(o, c);
    SET(setCustomRange, v(p, 0), v(p, 1));
    SET(setRange, v(p, 0), v(p, 1));
    SET(setMinimum, v(p, 0));
    SET(setMaximum, v(p, 0));
    SET(setSingleStep, v(p, 0));
    SET(setBoxValue, v(p, 0));
    SET(setDefaultValue, v(p, 0));
    SET(setIsAlarm, mk::b(p, 0));
    // The discarded branch is not instantiated, so the double boxes need not have these two
    // members. An ordinary if would still have to compile the calls for them and would fail.
    if constexpr (integral) {
        SET(setMulti, mk::b(p, 0));
        SET(setCarryBit, mk::b(p, 0));
    }
    // An exact type match, not a test for a base class: the two brightness boxes are left out even
    // if they derive from the boxes named here. Without braces the condition covers just the one
    // SET that follows, and setTimeInterval runs for all four boxes.
    if constexpr (std::is_same_v<Box, CSpinBoxEx> || std::is_same_v<Box, CDoubleSpinBoxEx>)
        SET(setIgnoreMinusKeyInput, mk::b(p, 0));
    SET(setTimeInterval, mk::i(p, 0));
    SET(setAcceptValue);
    SET(setStaticValue, v(p, 0));
    // Comes last, so the value steps meet the limits, step size and flags left behind by
    // everything above.
    SET(setValue, v(p, 0));
}

void set_CSpinBoxEx(QObject* o, Steps& c)
{
    setSpinBoxExFamily<CSpinBoxEx>(o, c);
}

// Takes the integer route through the template: set_VSpinBox for the inherited part, then setMulti
// and setCarryBit, but no setIgnoreMinusKeyInput.
void set_CBrightnessSpinBoxEx(QObject* o, Steps& c)
{
    setSpinBoxExFamily<CBrightnessSpinBoxEx>(o, c);
}

void set_CDoubleSpinBoxEx(QObject* o, Steps& c)
{
    setSpinBoxExFamily<CDoubleSpinBoxEx>(o, c);
}

// Takes the double route with the fewest steps: set_VDoubleSpinBox first, then the shared setters,
// with none of the three conditional ones.
void set_CBrightnessDoubleSpinBoxEx(QObject* o, Steps& c)
{
    setSpinBoxExFamily<CBrightnessDoubleSpinBoxEx>(o, c);
}

// Adds no setter of its own, yet it is a separate link in the chain: set_ProgressBarDialog calls
// it, so a setter added here reaches that dialog as well.
void set_CustomMessageBox(QObject* o, Steps& c)
{
    set_BaseDialog(o, c); // the setters it inherits
}

// Goes straight to set_BaseDialog and not through set_CustomMessageBox, so a setter added to the
// latter does not reach this class.
void set_CustomModelMessageBox(QObject* o, Steps& c)
{
    auto* w = static_cast<CustomModelMessageBox*>(o);
    set_BaseDialog(o, c); // the setters it inherits
    // The second number in each pair is the argument's position, counted from 0. Here 0 and 1 are
    // texts, 2 is the pixmap, 3 to 6 are the four flags and 7 to 9 are texts again. Keep the
    // numbering in step when the parameter list changes.
    SET(setBoxInformation, mk::s(p, 0), mk::s(p, 1), mk::pix(p, 2), mk::b(p, 3), mk::b(p, 4), mk::b(p, 5), mk::b(p, 6), mk::s(p, 7), mk::s(p, 8), mk::s(p, 9));
    SET(setLinefeedInformation, mk::s(p, 0), mk::s(p, 1), mk::pix(p, 2), mk::b(p, 3), mk::b(p, 4), mk::b(p, 5), mk::b(p, 6), mk::s(p, 7), mk::s(p, 8), mk::s(p, 9));
    SET(setNoteText, mk::s(p, 0));
    SET(setOkBtnSize, mk::i(p, 0), mk::i(p, 1));
    SET(setCancleBtnSize, mk::i(p, 0), mk::i(p, 1));
    SET(setAppltBtnSize, mk::i(p, 0), mk::i(p, 1));
    SET(setCloseBtnIsVisible, mk::b(p, 0));
}

void set_IPButton(QObject* o, Steps& c)
{
    auto* w = static_cast<IPButton*>(o);
    SET(setIP, mk::s(p, 0));
    // Fed from mk::i like a margin, not from an enum as in set_NStyleButton, so the status is not
    // limited to a list of named states.
    SET(setStatus, mk::i(p, 0));
    SET(setTextVisible, mk::b(p, 0));
    SET(setLeftMargin, mk::i(p, 0));
    SET(setIsPaintCheckedBorder, mk::b(p, 0));
}

// Repeats the five calls of set_IPButton through its own type instead of calling that function,
// then adds the shadow text. A setter added to one list has to be added to the other by hand.
void set_ShadowIPButton(QObject* o, Steps& c)
{
    auto* w = static_cast<ShadowIPButton*>(o);
    SET(setIP, mk::s(p, 0));
    SET(setStatus, mk::i(p, 0));
    SET(setTextVisible, mk::b(p, 0));
    SET(setLeftMargin, mk::i(p, 0));
    SET(setIsPaintCheckedBorder, mk::b(p, 0));
    SET(setShadowText, mk::s(p, 0));
}

void set_LoadingDialog(QObject* o, Steps& c)
{
    auto* w = static_cast<LoadingDialog*>(o);
    SET(setTextLabelValue, mk::s(p, 0));
    SET(setResult, mk::b(p, 0), mk::s(p, 1));
    SET(setShowResult, mk::b(p, 0), mk::s(p, 1));
}

void set_LoadingWindow(QObject* o, Steps& c)
{
    auto* w = static_cast<LoadingWindow*>(o);
    SET(setStartTime, mk::i(p, 0));
    SET(setToolBtnTextVisible, mk::b(p, 0));
    SET(setToolBtnVisible, mk::b(p, 0));
}

void set_ModelDialogUI(QObject* o, Steps& c)
{
    auto* w = static_cast<ModelDialogUI*>(o);
    set_BaseDialog(o, c); // the setters it inherits
    // Twelve arguments numbered by position: texts at 0 to 2, five flags at 3 to 7 and texts at 8
    // to 11. Neighbours of the same kind are easy to swap without a compile error, so the numbers
    // are the guide.
    SET(setDialogInformation, mk::s(p, 0), mk::s(p, 1), mk::s(p, 2), mk::b(p, 3), mk::b(p, 4), mk::b(p, 5), mk::b(p, 6), mk::b(p, 7), mk::s(p, 8), mk::s(p, 9), mk::s(p, 10), mk::s(p, 11));
    SET(setInfoToolTips, mk::s(p, 0));
}

// Static functions only: each one runs modally and the runner's modal driver
// closes it (by a button, a key or a rejection).
void set_ModelDialog(QObject* o, Steps& c)
{
    // ModelDialog is never built. Its entry supplies a bare QWidget, which serves here as a
    // possible parent for the message boxes.
    auto* host = static_cast<QWidget*>(o);
    QWidget* parent = nullptr;
    struct Any {
        // Covers both kinds of parent: for mk::Normal the box belongs to the host, and for the
        // other values it is opened with no parent at all.
        static QWidget* parentFor(int p, QWidget* host) { return p == mk::Normal ? host : nullptr; }
    };
    auto* w = &c; // SET needs a `w`; the calls below do not use it
    Q_UNUSED(w)
    for (int p : mk::order) {
        parent = Any::parentFor(p, host);
        // The pattern for the calls below: step() is asked first and a false answer skips the
        // call. done() is reached only once the call has returned, which for a modal box means
        // after it has been closed.
        if (c.step("errorMessageBox", p)) { ModelDialog::errorMessageBox(parent, mk::s(p, 0), mk::s(p, 1), mk::s(p, 2), mk::b(p, 3)); c.done(); }
        // Same function name as above, but the fourth value is a text instead of a flag, which
        // selects another overload. The step labels carry suffixes such as 2, 3 or 4 to tell the
        // overloads apart, as C++ gives them one name.
        if (c.step("errorMessageBox2", p)) { ModelDialog::errorMessageBox(parent, mk::s(p, 0), mk::s(p, 1), mk::s(p, 2), mk::s(p, 3)); c.done(); }
        if (c.step("informationMessageBox", p)) { ModelDialog::informationMessageBox(parent, mk::s(p, 0), mk::s(p, 1), mk::s(p, 2)); c.done(); }
        if (c.step("questionMessageBox", p)) { ModelDialog::questionMessageBox(parent, mk::s(p, 0), mk::s(p, 1), mk::s(p, 2), mk::s(p, 3)); c.done(); }
        if (c.step("questionMessageBox3", p)) { ModelDialog::questionMessageBox(parent, mk::s(p, 0), mk::s(p, 1), mk::b(p, 2), mk::s(p, 3), mk::s(p, 4), mk::s(p, 5)); c.done(); }
        if (c.step("questionMessageBox4", p)) { ModelDialog::questionMessageBox(parent, mk::s(p, 0), mk::s(p, 1), mk::b(p, 2), mk::b(p, 3), mk::s(p, 4), mk::s(p, 5), mk::s(p, 6), mk::s(p, 7)); c.done(); }
        if (c.step("questionMessageBoxWithCheck", p)) { ModelDialog::questionMessageBoxWithCheck(parent, mk::s(p, 0), mk::s(p, 1), mk::s(p, 2), mk::s(p, 3), mk::s(p, 4)); c.done(); }
        if (c.step("successMessageBox", p)) { ModelDialog::successMessageBox(parent, mk::s(p, 0), mk::s(p, 1), mk::s(p, 2), mk::s(p, 3)); c.done(); }
        // The last argument is a fixed false instead of a value that varies with p. The separate
        // label keeps this variant distinct from the successMessageBox step above.
        if (c.step("successMessageBoxModeless", p)) { ModelDialog::successMessageBox(parent, mk::s(p, 0), mk::s(p, 1), mk::s(p, 2), false); c.done(); }
        if (c.step("warningMessageBox", p)) { ModelDialog::warningMessageBox(parent, mk::s(p, 0), mk::s(p, 1), mk::s(p, 2), mk::s(p, 3)); c.done(); }
        // One text fewer than the call above, so the shorter form of warningMessageBox is
        // exercised too.
        if (c.step("warningMessageBox1", p)) { ModelDialog::warningMessageBox(parent, mk::s(p, 0), mk::s(p, 1), mk::s(p, 2)); c.done(); }
    }
}

void set_NCheckBox(QObject* o, Steps& c)
{
    auto* w = static_cast<NCheckBox*>(o);
    SET(setChecked, mk::b(p, 0));
}

void set_NRadioButton(QObject* o, Steps& c)
{
    auto* w = static_cast<NRadioButton*>(o);
    SET(setSpacing, mk::i(p, 0));
    SET(setThickness, mk::i(p, 0));
    SET(setExternalCircleLineColor, mk::c(p, 0));
    SET(setExternalCircleFillColor, mk::c(p, 0));
    SET(setInternalCircleFillColor, mk::c(p, 0));
    SET(setTextColor, mk::c(p, 0));
    SET(setIsAcceptKey, mk::b(p, 0));
}

void set_NStyleButton(QObject* o, Steps& c)
{
    auto* w = static_cast<NStyleButton*>(o);
    SET(setClassicStyle, mk::e<NStyleButton::ClassicStyle>(p, 0));
    // Colours and icon paths are set per button state, with the state as the second argument.
    // These steps run after setClassicStyle and so act on top of whichever preset it applied last.
    SET(setBackgroundColor, mk::c(p, 0), mk::e<NStyleButton::StyleStatusType>(p, 1));
    SET(setBorderColor, mk::c(p, 0), mk::e<NStyleButton::StyleStatusType>(p, 1));
    SET(setTextColor, mk::c(p, 0), mk::e<NStyleButton::StyleStatusType>(p, 1));
    SET(setStyleIconPath, mk::s(p, 0), mk::e<NStyleButton::StyleStatusType>(p, 1));
    SET(setRadius, mk::d(p, 0));
    SET(setBorderWidth, mk::d(p, 0));
    SET(setPadding, mk::i(p, 0));
    SET(setFontFamily, mk::s(p, 0));
    SET(setStyleButtonIconSize, mk::sz(p, 0));
}

void set_NToolButton(QObject* o, Steps& c)
{
    auto* w = static_cast<NToolButton*>(o);
    SET(setPixmap, mk::s(p, 0), mk::b(p, 1));
    // Start and stop take no arguments, and the stop steps come after the start steps, so the
    // sequence ends with a stop call.
    SET(setTimerStart);
    SET(setTimerStop);
}

// Reaches the base setters in two hops, set_CustomMessageBox and then set_BaseDialog, before
// touching its own texts and progress.
void set_ProgressBarDialog(QObject* o, Steps& c)
{
    auto* w = static_cast<ProgressBarDialog*>(o);
    set_CustomMessageBox(o, c); // the setters it inherits
    SET(setTileName, mk::s(p, 0));
    SET(setProgressName, mk::s(p, 0));
    SET(setCancelBtn, mk::s(p, 0));
    SET(setProgressValue, mk::d(p, 0));
    SET(setBlockMode);
    SET(setCancel, mk::b(p, 0));
}

void set_EditAreaHint(QObject* o, Steps& c)
{
    auto* w = static_cast<EditAreaHint*>(o);
    SET(setText, mk::s(p, 0), mk::e<eToastHintLevel>(p, 1), mk::b(p, 2), mk::b(p, 3));
    SET(setNormalBackgroud);
    SET(setHorizontalMargin, mk::i(p, 0));
    SET(setMinHeight, mk::i(p, 0));
    SET(setMinWidth, mk::i(p, 0));
    SET(setTimerOut, mk::i(p, 0));
    SET(setAutoWidth, mk::b(p, 0));
    SET(setWordWrap, mk::b(p, 0));
    SET(setTextTip, mk::s(p, 0));
    SET(setUUID, mk::lv(mk::s(p, 0)), mk::e<Model::DeviceTipsType>(p, 1));
}

// Shares the argument pattern of setText with EditAreaHint but feeds a much shorter list, through
// its own type and without calling set_EditAreaHint.
void set_ToolTipAreaHint(QObject* o, Steps& c)
{
    auto* w = static_cast<ToolTipAreaHint*>(o);
    SET(setText, mk::s(p, 0), mk::e<eToastHintLevel>(p, 1), mk::b(p, 2), mk::b(p, 3));
    SET(setWordWrap, mk::b(p, 0));
    SET(setTextTip, mk::s(p, 0));
}

void set_PushButtonEx(QObject* o, Steps& c)
{
    auto* w = static_cast<PushButtonEx*>(o);
    SET(setText, mk::s(p, 0));
}

void set_TextContentItem(QObject* o, Steps& c)
{
    auto* view = static_cast<QGraphicsView*>(o);
    // The scene lists its items in descending stacking order, and textItemHost adds a single one,
    // so the first entry is taken as the text item. The cast is unchecked: another item stacked
    // above it would be taken in its place. On an empty list value(0) yields null instead of
    // asserting.
    auto* w = static_cast<TextContentItem*>(view->scene()->items().value(0));
    SET(setHasBorder, mk::b(p, 0));
    SET(setMoveEnable, mk::b(p, 0));
    SET(setSelect, mk::b(p, 0));
    SET(setPlainText, mk::s(p, 0));
    SET(setTextWidth, mk::d(p, 0));
    SET(setPos, mk::d(p, 0), mk::d(p, 1));
}

void set_TipsDialog(QObject* o, Steps& c)
{
    auto* w = static_cast<TipsDialog*>(o);
    set_BaseDialog(o, c); // the setters it inherits
    SET(setShowResult, mk::b(p, 0), mk::s(p, 1));
}

// The toast is one shared object; the host is what the runner shows and deletes.
void set_Toast(QObject* o, Steps& c)
{
    auto* host = static_cast<QWidget*>(o);
    // Written out by hand because the target is the shared instance rather than an object held in
    // w. What one pass sets on the toast is still there when the next pass begins.
    for (int p : mk::order)
        if (c.step("setText", p)) {
            // Argument position 2 is the parent, which is why the numbers jump from 1 to 3. The
            // host is passed for mk::Normal only; otherwise the toast gets a null parent.
            Toast::instance()->setText(mk::pt(p, 0), mk::s(p, 1), p == mk::Normal ? host : nullptr,
                                       mk::e<eHintLevel>(p, 3), mk::b(p, 4));
            c.done();
        }
}

void set_ToastHintBox(QObject* o, Steps& c)
{
    auto* w = static_cast<ToastHintBox*>(o);
    set_BaseDialog(o, c); // the setters it inherits
    // Uses eToastHintLevel, like the two hint areas, whereas set_Toast uses eHintLevel; the two
    // enums are separate types and not interchangeable.
    SET(setText, mk::s(p, 0), mk::e<eToastHintLevel>(p, 1));
}

void set_ToolTipsButton(QObject* o, Steps& c)
{
    auto* w = static_cast<ToolTipsButton*>(o);
    SET(setIcon, mk::icon(p, 0));
    SET(setIconSize, mk::sz(p, 0));
    SET(setText, mk::s(p, 0));
    SET(setTextVisible, mk::b(p, 0));
    SET(setSpacing, mk::i(p, 0));
    SET(setIconObjectName, mk::s(p, 0));
    SET(setLabelStyle, mk::s(p, 0));
    SET(setMovie, mk::s(p, 0));
    SET(setStartTime, mk::i(p, 0));
}

// Passes through set_VDialog, and from there set_BaseDialog, before its own setters, so the
// progress steps run on a frame that has already been resized and retitled.
void set_UpgradeProgressBarDialog(QObject* o, Steps& c)
{
    auto* w = static_cast<UpgradeProgressBarDialog*>(o);
    set_VDialog(o, c); // the setters it inherits
    SET(setTitle, mk::s(p, 0));
    SET(setProgressTitle, mk::s(p, 0));
    // Values are sent before the maximum, so they meet the limit the dialog already had, and the
    // maximum then changes underneath a value that is already set.
    SET(setProgressValue, mk::i(p, 0));
    SET(setProgressMaximum, mk::i(p, 0));
    SET(setProgressVisible, mk::b(p, 0));
    SET(setCancelBtnEnable, mk::b(p, 0));
    SET(setCloseBtnVisible, mk::b(p, 0));
    SET(setCloseBtnDisable);
    SET(setCancel, mk::b(p, 0));
}

// The setters of the titled frame that VDialog and WatermarkDialog share.
template <class Dialog>
void setTitledFrame(QObject* o, Steps& c)
{
    // QWidget's setWindowTitle, setLayout and setFixedSize are not virtual, so the pointer must
    // have the dialog's own type for any version it declares itself to be called.
    auto* w = static_cast<Dialog*>(o);
    SET(setWindowTitle, mk::s(p, 0));
    SET(setLayout, static_cast<QLayout*>(nullptr));
    // Both forms of setFixedSize are followed by width and height alone. The size left by the last
    // of these stays in force while the button and title steps below run.
    SET(setFixedSize, mk::i(p, 0), mk::i(p, 1));
    SET(setFixedSize, mk::sz(p, 0));
    SET(setFixedWidth, mk::i(p, 0));
    SET(setFixedHeight, mk::i(p, 0));
    SET(setOKBtnTitle, mk::s(p, 0));
    SET(setCancelTitle, mk::s(p, 0));
    SET(setOKEnabled, mk::b(p, 0));
    SET(setCancelEnabled, mk::b(p, 0));
    SET(setOKBtnVisible, mk::b(p, 0));
    SET(setCancelVisible, mk::b(p, 0));
    SET(setCloseEnabled);
    SET(setTitleVisible, mk::b(p, 0));
    SET(setTitleLineVisible, mk::b(p, 0));
    SET(setButtonBoxVisible, mk::b(p, 0));
    SET(setButtomLineVisible, mk::b(p, 0));
}

// Shared by set_CommonDialog and set_UpgradeProgressBarDialog, so a setter added to this function
// or to the frame template reaches those dialogs as well.
void set_VDialog(QObject* o, Steps& c)
{
    set_BaseDialog(o, c); // the setters it inherits
    setTitledFrame<VDialog>(o, c);
}

void set_VDialogViewBorder(QObject* o, Steps& c)
{
    auto* w = static_cast<VDialogViewBorder*>(o);
    SET(setBorder, static_cast<QWidget*>(nullptr));
}

void set_WatermarkDialog(QObject* o, Steps& c)
{
    // Runs the frame setters through WatermarkDialog itself, without set_VDialog or
    // set_BaseDialog, so setMainLayout is not part of this entry.
    setTitledFrame<WatermarkDialog>(o, c);
    auto* w = static_cast<WatermarkDialog*>(o);
    SET(setWatermark, mk::b(p, 0));
}

// The object passed in is ignored: the entry builds a WatermarkWidget to show, while the setter is
// called on the shared instance.
void set_WatermarkWidgetInstance(QObject*, Steps& c)
{
    auto* w = WatermarkWidgetInstance::Instance();
    SET(setWatermarkText, mk::lv(mk::sl(p, 0)));
    // Resets the shared instance once the steps are over. It outlives this entry, so without the
    // reset the last text sent would carry over into whatever is tested next. The call stands
    // outside SET and runs even if the steps were skipped.
    QStringList empty;
    w->setWatermarkText(empty);
}

// Drives the widget that was built, unlike the function above, whose entry builds the same class
// but leaves it untouched.
void set_WatermarkWidget(QObject* o, Steps& c)
{
    auto* w = static_cast<WatermarkWidget*>(o);
    SET(setWatermarkText, mk::lv(mk::sl(p, 0)));
}


// Appends one entry per class: its name, the group, a builder and the function that feeds it. The
// builders spell out QObject* as return type because each new expression would otherwise deduce a
// different pointer type. When adding an entry, the built class must match the cast in its setter
// function.
void add_root(QVector<Entry>& r)
{
    r.append({"BaseDialog", "root", [](QWidget* parent) -> QObject* { return new BaseDialog(parent); }, set_BaseDialog});
    r.append({"BreatButton", "root", [](QWidget* parent) -> QObject* { return new BreatButton(parent); }, set_BreatButton});
    r.append({"CutBreatButton", "root", [](QWidget* parent) -> QObject* { return new CutBreatButton(parent); }, set_CutBreatButton});
    r.append({"CDoubleSpinBoxEx", "root", [](QWidget* parent) -> QObject* { return new CDoubleSpinBoxEx(parent); }, set_CDoubleSpinBoxEx});
    r.append({"CBrightnessDoubleSpinBoxEx", "root", [](QWidget* parent) -> QObject* { return new CBrightnessDoubleSpinBoxEx(parent); }, set_CBrightnessDoubleSpinBoxEx});
    // noSetters fills the slot for classes that have no setter to feed here, so the entry still
    // builds the object.
    r.append({"CLineEditEx", "root", [](QWidget* parent) -> QObject* { return new CLineEditEx(parent); }, noSetters});
    r.append({"CommonDialog", "root", [](QWidget* parent) -> QObject* { return new CommonDialog(parent); }, set_CommonDialog});
    r.append({"CustomQSliderStyle", "root", [](QWidget* parent) -> QObject* { return styledSlider(parent); }, set_CustomQSliderStyle});
    r.append({"CSliderEx", "root", [](QWidget* parent) -> QObject* { return new CSliderEx(parent); }, set_CSliderEx});
    r.append({"CBrightnessSliderEx", "root", [](QWidget* parent) -> QObject* { return new CBrightnessSliderEx(parent); }, set_CBrightnessSliderEx});
    r.append({"CSliderLogEx", "root", [](QWidget* parent) -> QObject* { return new CSliderLogEx(parent); }, set_CSliderLogEx});
    r.append({"CSliderOpenUpEx", "root", [](QWidget* parent) -> QObject* { return new CSliderOpenUpEx(parent); }, set_CSliderOpenUpEx});
    r.append({"CSpinBoxEx", "root", [](QWidget* parent) -> QObject* { return new CSpinBoxEx(parent); }, set_CSpinBoxEx});
    r.append({"CBrightnessSpinBoxEx", "root", [](QWidget* parent) -> QObject* { return new CBrightnessSpinBoxEx(parent); }, set_CBrightnessSpinBoxEx});
    // The constructor needs a text before the parent, so the ordinary value is used; the extremes
    // are left to the setter steps.
    r.append({"CustomMessageBox", "root", [](QWidget* parent) -> QObject* { return new CustomMessageBox(mk::s(mk::Normal, 0), parent); }, set_CustomMessageBox});
    r.append({"CustomModelMessageBox", "root", [](QWidget* parent) -> QObject* { return new CustomModelMessageBox(true, parent); }, set_CustomModelMessageBox});
    r.append({"IPButton", "root", [](QWidget* parent) -> QObject* { return new IPButton(parent); }, set_IPButton});
    r.append({"ShadowIPButton", "root", [](QWidget* parent) -> QObject* { return new ShadowIPButton(parent); }, set_ShadowIPButton});
    r.append({"Tessera::MoveLabel", "root", [](QWidget* parent) -> QObject* { return new Tessera::MoveLabel(parent); }, noSetters});
    r.append({"LoadingDialog", "root", [](QWidget* parent) -> QObject* { return new LoadingDialog(parent); }, set_LoadingDialog});
    r.append({"LoadingWindow", "root", [](QWidget* parent) -> QObject* { return new LoadingWindow(parent); }, set_LoadingWindow});
    r.append({"ModelDialogUI", "root", [](QWidget* parent) -> QObject* { return new ModelDialogUI(parent); }, set_ModelDialogUI});
    // The built object is only a host widget, as for Toast below; the name in the entry refers to
    // the class whose static functions are called.
    r.append({"ModelDialog", "root", [](QWidget* parent) -> QObject* { return new QWidget(parent); }, set_ModelDialog});
    r.append({"NCheckBox", "root", [](QWidget* parent) -> QObject* { return new NCheckBox(parent); }, set_NCheckBox});
    r.append({"NRadioButton", "root", [](QWidget* parent) -> QObject* { return new NRadioButton(parent); }, set_NRadioButton});
    r.append({"NStyleButton", "root", [](QWidget* parent) -> QObject* { return new NStyleButton(parent); }, set_NStyleButton});
    r.append({"NToolButton", "root", [](QWidget* parent) -> QObject* { return new NToolButton(parent); }, set_NToolButton});
    r.append({"ProgressBarDialog", "root", [](QWidget* parent) -> QObject* { return new ProgressBarDialog(parent); }, set_ProgressBarDialog});
    r.append({"EditAreaHint", "root", [](QWidget* parent) -> QObject* { return new EditAreaHint(parent); }, set_EditAreaHint});
    r.append({"ToolTipAreaHint", "root", [](QWidget* parent) -> QObject* { return new ToolTipAreaHint(parent); }, set_ToolTipAreaHint});
    r.append({"PushButtonEx", "root", [](QWidget* parent) -> QObject* { return new PushButtonEx(parent); }, set_PushButtonEx});
    r.append({"SynButton", "root", [](QWidget* parent) -> QObject* { return new SynButton(parent); }, noSetters});
    r.append({"TextContentItem", "root", [](QWidget* parent) -> QObject* { return textItemHost(parent); }, set_TextContentItem});
    r.append({"TipsDialog", "root", [](QWidget* parent) -> QObject* { return new TipsDialog(parent); }, set_TipsDialog});
    r.append({"Toast", "root", [](QWidget* parent) -> QObject* { return new QWidget(parent); }, set_Toast});
    r.append({"ToastHintBox", "root", [](QWidget* parent) -> QObject* { return new ToastHintBox(parent); }, set_ToastHintBox});
    r.append({"ToolTipsButton", "root", [](QWidget* parent) -> QObject* { return new ToolTipsButton(parent); }, set_ToolTipsButton});
    r.append({"UpgradeProgressBarDialog", "root", [](QWidget* parent) -> QObject* { return new UpgradeProgressBarDialog(parent); }, set_UpgradeProgressBarDialog});
    r.append({"VDialog", "root", [](QWidget* parent) -> QObject* { return new VDialog(parent); }, set_VDialog});
    r.append({"VDialogViewBorder", "root", [](QWidget* parent) -> QObject* { return new VDialogViewBorder(parent); }, set_VDialogViewBorder});
    r.append({"VMessageBox", "root", [](QWidget* parent) -> QObject* { return new VMessageBox(parent); }, noSetters});
    r.append({"WatermarkDialog", "root", [](QWidget* parent) -> QObject* { return new WatermarkDialog(parent); }, set_WatermarkDialog});
    r.append({"WatermarkWidgetInstance", "root", [](QWidget* parent) -> QObject* { return new WatermarkWidget(parent); }, set_WatermarkWidgetInstance});
    r.append({"WatermarkWidget", "root", [](QWidget* parent) -> QObject* { return new WatermarkWidget(parent); }, set_WatermarkWidget});
}

} // namespace monkey
