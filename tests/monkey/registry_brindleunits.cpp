// One registry entry per exported class of this family: how to build it and
// how to feed each of its public setters the extreme values.
#include "registry.h"
#include "values.h"

#include <QAbstractItemView>
#include <QDialog>

#include <tessera/brindleunits/cinematitleswitchbutton.h>
#include <tessera/brindleunits/circletemperaturewidget.h>
#include <tessera/brindleunits/colorbuttonex.h>
#include <tessera/brindleunits/colorluminancepicker.h>
#include <tessera/brindleunits/colorpickerdialog.h>
#include <tessera/brindleunits/colorpickerui.h>
#include <tessera/brindleunits/colortoolbutton.h>
#include <tessera/brindleunits/customswitchbutton.h>
#include <tessera/brindleunits/labellineedit.h>
#include <tessera/brindleunits/lineeditex.h>
#include <tessera/brindleunits/mutiswitchbutton.h>
#include <tessera/brindleunits/numericlineedit.h>
#include <tessera/brindleunits/remarkedit.h>
#include <tessera/brindleunits/scrollslider.h>
#include <tessera/brindleunits/switchbutton.h>
#include <tessera/brindleunits/vcombobox.h>
#include <tessera/brindleunits/vcomboboxdelegate.h>
#include <tessera/brindleunits/vlineedit.h>
#include <tessera/brindleunits/vspinbox.h>
#include <tessera/brindleunits/vspincombobox.h>
#include <tessera/brindleunits/vstringcombobox.h>
#include <tessera/brindleunits/vtextcombobox.h>

namespace monkey {
namespace {

// ColorPickerUI is not a QObject, so a holder parented to the dialog keeps it alive and deletes it
// along with the dialog. The holder's constructor sets the object name by which
// set_ColorPickerUI() finds it again.
QWidget* uiHost(QWidget* parent)
{
    auto* dialog = new QDialog(parent);
    auto* holder = new UiHolder<ColorPickerUI>(dialog);
    holder->ui->setupUi(dialog);
    return dialog;
}

} // namespace

// Defined further down, but already called by the setter walks of the switch buttons that come
// before it.
void set_SwitchButton(QObject* o, Steps& c);
void set_Tessera_MutiSwitchButton(QObject* o, Steps& c);

// SET uses the names w and c from the surrounding function and declares p itself, so each walk
// must call its typed pointer w and its runner c. The static_cast is unchecked: it holds because
// the entry that names this function creates exactly this class.
void set_CinemaTitleSwitchButton(QObject* o, Steps& c)
{
    auto* w = static_cast<CinemaTitleSwitchButton*>(o);
    set_SwitchButton(o, c); // the setters it inherits
    // The second argument of the mk helpers is the position of the parameter being fed, here 0 for
    // the first text and 1 for the second.
    SET(setText, mk::s(p, 0), mk::s(p, 1));
}

void set_ItemSwitchButton(QObject* o, Steps& c)
{
    auto* w = static_cast<ItemSwitchButton*>(o);
    // The inherited walk runs first on the same object, so the setters below start from the check
    // state, colours and margin that its last profile left.
    set_SwitchButton(o, c); // the setters it inherits
    SET(setText, mk::s(p, 0), mk::s(p, 1));
    SET(setCheckButton, mk::b(p, 0));
}

void set_DisplayAdjust_CircleTemperatureWidget(QObject* o, Steps& c)
{
    auto* w = static_cast<DisplayAdjust::CircleTemperatureWidget*>(o);
    SET(setHueSaturation, mk::i(p, 0), mk::i(p, 1));
}

void set_CommonDisplay_ColorButtonEx(QObject* o, Steps& c)
{
    auto* w = static_cast<CommonDisplay::ColorButtonEx*>(o);
    SET(setColor, mk::c(p, 0));
    SET(setRadius, mk::i(p, 0));
    // The known faults list this setter for the descending profile, so step() refuses that one
    // call while the other profiles still run.
    SET(setContentSize, mk::sz(p, 0));
    SET(setMulti, mk::b(p, 0));
}

void set_DisplayAdjust_ColorPickerDialog(QObject* o, Steps& c)
{
    auto* w = static_cast<DisplayAdjust::ColorPickerDialog*>(o);
    SET(setColor, mk::c(p, 0));
    SET(setTitleBarVisible, mk::b(p, 0));
    SET(setColorPickerCursorPos, mk::b(p, 0));
}

// The widget tree lives on the dialog it is built on; the host dialog keeps
// the tree object as a child so both go together.
void set_ColorPickerUI(QObject* o, Steps& c)
{
    // The holder is looked up by name as a plain QObject, because a class template cannot carry
    // Q_OBJECT and so findChild() cannot search for its type. The object passed in must therefore
    // come from uiHost(); on any other object the lookup gives null.
    auto* w = static_cast<UiHolder<ColorPickerUI>*>(o->findChild<QObject*>(UiHolderName))->ui.get();
    // No profile value goes in here: the same call with a null dialog is repeated for each
    // profile, whereas uiHost() has already run setupUi() on a real dialog.
    SET(setupUi, static_cast<QDialog*>(nullptr));
    SET(retranslateUi, static_cast<QDialog*>(nullptr));
}

void set_Tessera_ColorToolButton(QObject* o, Steps& c)
{
    auto* w = static_cast<Tessera::ColorToolButton*>(o);
    SET(setColorStyleSheet, mk::e<Tessera::ShowColor>(p, 0));
}

// Not the same class as the global CustomSwitchButton below. This one is walked as a SwitchButton
// too; the other is not, so the two functions cannot be merged.
void set_Tessera_CustomSwitchButton(QObject* o, Steps& c)
{
    auto* w = static_cast<Tessera::CustomSwitchButton*>(o);
    set_SwitchButton(o, c); // the setters it inherits
    SET(setText, mk::vs(p, 0));
    SET(setIndex, mk::i(p, 0));
}

void set_CustomSwitchButton(QObject* o, Steps& c)
{
    auto* w = static_cast<CustomSwitchButton*>(o);
    SET(setText, mk::vs(p, 0));
    SET(setIndex, mk::i(p, 0));
    // The overload that takes a string. SET builds the step name from the method name alone, so
    // both overloads are reported as setIndex, and a known-fault row for setIndex covers both.
    SET(setIndex, mk::s(p, 0));
    SET(setBackgroudColor, mk::c(p, 0));
}

void set_LabelLineEdit(QObject* o, Steps& c)
{
    auto* w = static_cast<LabelLineEdit*>(o);
    SET(setIcon, mk::icon(p, 0), mk::sz(p, 1));
}

void set_LineEditEx(QObject* o, Steps& c)
{
    auto* w = static_cast<LineEditEx*>(o);
    SET(setElideMode, mk::e<Qt::TextElideMode>(p, 0));
}

void set_Tessera_MutiSwitchButton(QObject* o, Steps& c)
{
    auto* w = static_cast<Tessera::MutiSwitchButton*>(o);
    // The list goes in first, so the offset and the checked index are tried against whatever list
    // the last profile left behind.
    SET(setTextList, mk::sl(p, 0));
    SET(setOffset, mk::i(p, 0));
    SET(setCheckedIndex, mk::i(p, 0));
}

void set_Tessera_TabSwitchButton(QObject* o, Steps& c)
{
    auto* w = static_cast<Tessera::TabSwitchButton*>(o);
    set_Tessera_MutiSwitchButton(o, c); // the setters it inherits
    SET(setRadius, mk::i(p, 0), mk::i(p, 1));
    // Already walked through the base pointer above. Calling it again through a TabSwitchButton
    // pointer reaches the subclass's own version, if it declares one, even where the method is not
    // virtual.
    SET(setCheckedIndex, mk::i(p, 0));
}

void set_NumericLineEdit(QObject* o, Steps& c)
{
    auto* w = static_cast<NumericLineEdit*>(o);
    // The setters share one object, so state carries over: the limits left by the last profiles of
    // the three range setters are in force when setDecimals(), setValue() and setText() run.
    // Reordering these lines changes what is being tested.
    SET(setRange, mk::d(p, 0), mk::d(p, 1));
    SET(setMinRange, mk::d(p, 0));
    SET(setMaxRange, mk::d(p, 0));
    SET(setDecimals, mk::i(p, 0));
    SET(setSuffix, mk::s(p, 0));
    SET(setValue, mk::d(p, 0));
    SET(setText, mk::s(p, 0));
}

void set_ReMarkEdit(QObject* o, Steps& c)
{
    auto* w = static_cast<ReMarkEdit*>(o);
    SET(setRemark, mk::s(p, 0));
}

void set_brindleedge_ScrollSlider(QObject* o, Steps& c)
{
    auto* w = static_cast<brindleedge::ScrollSlider*>(o);
    SET(setChecked, mk::b(p, 0));
    SET(setHover, mk::b(p, 0));
    SET(setFirstAdjust, mk::b(p, 0));
    SET(setIsCustom, mk::b(p, 0));
    SET(setSendingDirectly, mk::b(p, 0));
    // The flags above are walked first, so the delay and the step are tried with the flags as
    // their last profile left them.
    SET(setDelayTime, mk::i(p, 0));
    SET(setSingleStep, mk::i(p, 0));
}

// Also called by the walks of CinemaTitleSwitchButton, ItemSwitchButton and
// Tessera::CustomSwitchButton, so a setter added here is tried on those classes as well. The
// object must derive from SwitchButton, as the cast is not checked.
void set_SwitchButton(QObject* o, Steps& c)
{
    auto* w = static_cast<SwitchButton*>(o);
    SET(setCheckState, mk::e<Qt::CheckState>(p, 0));
    SET(setCheckedBackground, mk::c(p, 0));
    SET(setNocheckedBackground, mk::c(p, 0));
    SET(setMargin, mk::d(p, 0));
}

void set_LoadingSwitchBtn(QObject* o, Steps& c)
{
    auto* w = static_cast<LoadingSwitchBtn*>(o);
    SET(setLoadingStart, mk::b(p, 0));
    // Walked here directly, since this function does not call set_SwitchButton(); the colours and
    // the margin are not tried on this class.
    SET(setCheckState, mk::e<Qt::CheckState>(p, 0));
}

void set_VComboBox(QObject* o, Steps& c)
{
    auto* w = static_cast<VComboBox*>(o);
    SET(setIsShowCustomText, mk::b(p, 0));
    SET(setCustomText, mk::s(p, 0));
    SET(setCustomEditText, mk::s(p, 0));
    SET(setPlaceholderText, mk::s(p, 0));
    SET(setAbnormal, mk::b(p, 0));
    SET(setEarlyStopWrite, mk::b(p, 0));
    SET(setShowPopupProperty, mk::b(p, 0));
    SET(setPopupX, mk::i(p, 0));
}

// The object is the list view made by delegateHost(), not the delegate. The setter being walked is
// therefore the view's own setItemDelegate().
void set_VComboBoxDelegate(QObject* o, Steps& c)
{
    auto* w = qobject_cast<QAbstractItemView*>(o);
    // Hands the view the delegate it already has, once per profile. findChild() finds it only
    // because delegateHost() made it a child of the view.
    SET(setItemDelegate, o->findChild<VComboBoxDelegate*>());
}

void set_VComboBoxBackupDelegate(QObject* o, Steps& c)
{
    auto* w = qobject_cast<QAbstractItemView*>(o);
    SET(setItemDelegate, o->findChild<VComboBoxBackupDelegate*>());
}

void set_ProcessLatencyDelegate(QObject* o, Steps& c)
{
    auto* w = qobject_cast<QAbstractItemView*>(o);
    // Searching by type picks out this delegate even if the view has other children.
    SET(setItemDelegate, o->findChild<ProcessLatencyDelegate*>());
}

void set_VSpinBox(QObject* o, Steps& c)
{
    auto* w = static_cast<VSpinBox*>(o);
    SET(setAcceptLineText, mk::b(p, 0));
    SET(setLineText, mk::s(p, 0));
    SET(setIsUpdateLanguage, mk::b(p, 0));
    SET(setPrefix, mk::s(p, 0));
    SET(setSuffix, mk::s(p, 0));
    SET(setButtonText, mk::s(p, 0));
    // Takes no value, yet SET still calls it once for each profile that step() allows. It runs
    // last, after the texts have been set to their extremes.
    SET(setAcceptValue);
}

void set_VDoubleSpinBox(QObject* o, Steps& c)
{
    auto* w = static_cast<VDoubleSpinBox*>(o);
    SET(setAcceptLineText, mk::b(p, 0));
    SET(setLineText, mk::s(p, 0));
    SET(setPrefix, mk::s(p, 0));
    SET(setSuffix, mk::s(p, 0));
    SET(setButtonText, mk::s(p, 0));
    SET(setUpDownVisible, mk::b(p, 0));
    SET(setAcceptValue);
}

void set_VSpinComboBox(QObject* o, Steps& c)
{
    auto* w = static_cast<VSpinComboBox*>(o);
    // Comes before both range setters, so it meets the range the widget was built with, unlike in
    // set_NumericLineEdit(), where the range is changed first.
    SET(setValue, mk::d(p, 0));
    SET(setCustomRange, mk::d(p, 0), mk::d(p, 1));
    SET(setRange, mk::d(p, 0), mk::d(p, 1));
    SET(setDecimals, mk::i(p, 0));
    SET(setSingleStep, mk::d(p, 0));
    SET(setSuffix, mk::s(p, 0));
    SET(setPrefix, mk::s(p, 0));
    SET(setKeyboardTracking, mk::b(p, 0));
    SET(setReadOnly, mk::b(p, 0));
    SET(setIsShowCustomText, mk::b(p, 0));
    SET(setCustomText, mk::s(p, 0));
    SET(setCurrentIndex, mk::i(p, 0));
    SET(setCurrentText, mk::s(p, 0));
}

void set_VStringComboBox(QObject* o, Steps& c)
{
    auto* w = static_cast<VStringComboBox*>(o);
    SET(setCustomEditText, mk::s(p, 0));
    SET(setLineVisible, mk::b(p, 0));
    SET(setCustomText, mk::s(p, 0));
    SET(setCurrentIndex, mk::i(p, 0));
    SET(setCurrentText, mk::s(p, 0));
}

void set_VTextComboBox(QObject* o, Steps& c)
{
    auto* w = static_cast<VTextComboBox*>(o);
    SET(setValue, mk::d(p, 0));
    SET(setSpeedCustomText, mk::d(p, 0));
    SET(setAngleCustomText, mk::d(p, 0));
    SET(setRange, mk::d(p, 0), mk::d(p, 1));
    SET(setSpinboxCustomRange, mk::d(p, 0), mk::d(p, 1));
    SET(setSpinboxSingStep, mk::d(p, 0));
    SET(setDecimals, mk::i(p, 0));
    SET(setSuffix, mk::s(p, 0));
    SET(setLabelText, mk::s(p, 0));
    SET(setLabelStyleSheet, mk::s(p, 0));
    // The visibility left by the last profile stays in force for the setters below.
    SET(setHidden, mk::b(p, 0));
    SET(setIsShowCustomText, mk::b(p, 0));
    // Fed a bool here, while the setters of the same name on the other combo boxes take a string.
    SET(setCustomText, mk::b(p, 0));
}


// Called once from registry(), and the order of the lines is the order of the entries. The lambdas
// capture nothing, so they convert to the plain function pointers of Entry. Their explicit
// QObject* return type is needed: without it each would return its own class's pointer and no
// longer match. To add a class, write its set_ function above and append a line here with the name
// spelled as in its header.
void add_brindleunits(QVector<Entry>& r)
{
    // The constructor needs an int as well as a parent; it gets the normal value, so the extremes
    // are left to the setters.
    r.append({"CinemaTitleSwitchButton", "brindleunits", [](QWidget* parent) -> QObject* { return new CinemaTitleSwitchButton(mk::i(mk::Normal, 0), parent); }, set_CinemaTitleSwitchButton});
    r.append({"ItemSwitchButton", "brindleunits", [](QWidget* parent) -> QObject* { return new ItemSwitchButton(parent); }, set_ItemSwitchButton});
    r.append({"DisplayAdjust::CircleTemperatureWidget", "brindleunits", [](QWidget* parent) -> QObject* { return new DisplayAdjust::CircleTemperatureWidget(parent); }, set_DisplayAdjust_CircleTemperatureWidget});
    r.append({"CommonDisplay::ColorButtonEx", "brindleunits", [](QWidget* parent) -> QObject* { return new CommonDisplay::ColorButtonEx(parent); }, set_CommonDisplay_ColorButtonEx});
    // No public setter of its own, so the walk is empty, but the class is still created.
    r.append({"DisplayAdjust::ColorLuminancePicker", "brindleunits", [](QWidget* parent) -> QObject* { return new DisplayAdjust::ColorLuminancePicker(parent); }, noSetters});
    r.append({"DisplayAdjust::ColorPickerDialog", "brindleunits", [](QWidget* parent) -> QObject* { return new DisplayAdjust::ColorPickerDialog(mk::c(mk::Normal, 0), parent); }, set_DisplayAdjust_ColorPickerDialog});
    // Returns the host dialog, as ColorPickerUI itself cannot be returned as a QObject.
    r.append({"ColorPickerUI", "brindleunits", [](QWidget* parent) -> QObject* { return uiHost(parent); }, set_ColorPickerUI});
    r.append({"Tessera::ColorToolButton", "brindleunits", [](QWidget* parent) -> QObject* { return new Tessera::ColorToolButton(parent); }, set_Tessera_ColorToolButton});
    r.append({"Tessera::CustomSwitchButton", "brindleunits", [](QWidget* parent) -> QObject* { return new Tessera::CustomSwitchButton(parent); }, set_Tessera_CustomSwitchButton});
    r.append({"CustomSwitchButton", "brindleunits", [](QWidget* parent) -> QObject* { return new CustomSwitchButton(parent); }, set_CustomSwitchButton});
    r.append({"LabelLineEdit", "brindleunits", [](QWidget* parent) -> QObject* { return new LabelLineEdit(parent); }, set_LabelLineEdit});
    r.append({"LineEditEx", "brindleunits", [](QWidget* parent) -> QObject* { return new LineEditEx(parent); }, set_LineEditEx});
    r.append({"Tessera::MutiSwitchButton", "brindleunits", [](QWidget* parent) -> QObject* { return new Tessera::MutiSwitchButton(parent); }, set_Tessera_MutiSwitchButton});
    // Only the filled type is built here, so other types are not covered by this entry.
    r.append({"Tessera::TabSwitchButton", "brindleunits", [](QWidget* parent) -> QObject* { return new Tessera::TabSwitchButton(Tessera::TabSwitchButton::Type_Filled, parent); }, set_Tessera_TabSwitchButton});
    r.append({"NumericLineEdit", "brindleunits", [](QWidget* parent) -> QObject* { return new NumericLineEdit(parent); }, set_NumericLineEdit});
    r.append({"ReMarkEdit", "brindleunits", [](QWidget* parent) -> QObject* { return new ReMarkEdit(parent); }, set_ReMarkEdit});
    r.append({"brindleedge::ScrollSlider", "brindleunits", [](QWidget* parent) -> QObject* { return new brindleedge::ScrollSlider(parent); }, set_brindleedge_ScrollSlider});
    r.append({"SwitchButton", "brindleunits", [](QWidget* parent) -> QObject* { return new SwitchButton(parent); }, set_SwitchButton});
    r.append({"LoadingSwitchBtn", "brindleunits", [](QWidget* parent) -> QObject* { return new LoadingSwitchBtn(parent); }, set_LoadingSwitchBtn});
    r.append({"VComboBox", "brindleunits", [](QWidget* parent) -> QObject* { return new VComboBox(parent); }, set_VComboBox});
    // The delegate is created without a parent and handed straight to delegateHost(), which ties
    // its lifetime to the view. The entry's object is that view, which is what
    // set_VComboBoxDelegate() expects.
    r.append({"VComboBoxDelegate", "brindleunits", [](QWidget* parent) -> QObject* { return delegateHost(new VComboBoxDelegate, parent); }, set_VComboBoxDelegate});
    r.append({"VComboBoxBackupDelegate", "brindleunits", [](QWidget* parent) -> QObject* { return delegateHost(new VComboBoxBackupDelegate, parent); }, set_VComboBoxBackupDelegate});
    r.append({"ProcessLatencyDelegate", "brindleunits", [](QWidget* parent) -> QObject* { return delegateHost(new ProcessLatencyDelegate, parent); }, set_ProcessLatencyDelegate});
    r.append({"VLineEdit", "brindleunits", [](QWidget* parent) -> QObject* { return new VLineEdit(parent); }, noSetters});
    r.append({"VSpinBox", "brindleunits", [](QWidget* parent) -> QObject* { return new VSpinBox(parent); }, set_VSpinBox});
    r.append({"VDoubleSpinBox", "brindleunits", [](QWidget* parent) -> QObject* { return new VDoubleSpinBox(parent); }, set_VDoubleSpinBox});
    r.append({"VSpinComboBox", "brindleunits", [](QWidget* parent) -> QObject* { return new VSpinComboBox(parent); }, set_VSpinComboBox});
    r.append({"VStringComboBox", "brindleunits", [](QWidget* parent) -> QObject* { return new VStringComboBox(parent); }, set_VStringComboBox});
    r.append({"VTextComboBox", "brindleunits", [](QWidget* parent) -> QObject* { return new VTextComboBox(parent); }, set_VTextComboBox});
}

} // namespace monkey
