/*
 * Builds a check box with a fixed dark-theme look and a strict notion of "checked". Both
 * constructors pass their font size to initStyleSheet, which puts it into one shared style
 * template and sets the result on the widget. isChecked and setChecked go through Qt's
 * three-valued check state, so a partially checked box does not count as checked.
 */
#include <tessera/ncheckbox.h>

#include <algorithm>

namespace {

// Font sizes outside this range make no sense for a check box and would only
// reach the style-sheet parser as out-of-range numbers.
constexpr unsigned long long kMinFontSize = 1;
constexpr unsigned long long kMaxFontSize = 1024;

// %1 is the only placeholder; another % followed by a digit would also be taken as one by arg().
// At equal specificity the later rule wins, so each :pressed image must stay after its :hover
// image to show under the pointer.
const char* const kStyleTemplate = R"(QCheckBox
{
    spacing: 8px;
    outline: none;
    color: rgba(232, 232, 232, 0.97);
    border: none;
    font-family: "Lexend Deca", "Microsoft YaHei";
    font-size: %1px;
}
QCheckBox:hover, QCheckBox:pressed
{
    color: rgb(255, 255, 255);
}
QCheckBox:disabled
{
    color: rgba(255, 255, 255, 0.3);
}
QCheckBox::indicator
{
    width: 16px;
    height: 16px;
}
QCheckBox::indicator:unchecked
{
    border-image: url(:/image/checkbox/Light/Checkbox_notselected_normal.png);
}
QCheckBox::indicator:unchecked:hover
{
    border-image: url(:/image/checkbox/Light/Checkbox_notselected_hover.png);
}
QCheckBox::indicator:unchecked:pressed
{
    border-image: url(:/image/checkbox/Light/Checkbox_notselected_pressed.png);
}
QCheckBox::indicator:unchecked:disabled
{
    border-image: url(:/image/checkbox/Light/Checkbox_notselected_disable.png);
}
QCheckBox::indicator:checked
{
    border-image: url(:/image/checkbox/Light/Checkbox_selected_normal.png);
}
QCheckBox::indicator:checked:hover
{
    border-image: url(:/image/checkbox/Light/Checkbox_selected_hover.png);
}
QCheckBox::indicator:checked:pressed
{
    border-image: url(:/image/checkbox/Light/Checkbox_selected_pressed.png);
}
QCheckBox::indicator:checked:disabled
{
    border-image: url(:/image/checkbox/Light/Checkbox_selected_disable.png);
}
QCheckBox::indicator:indeterminate
{
    border-image: url(:/image/checkbox/Light/Checkbox_mix_normal.png);
}
QCheckBox::indicator:indeterminate:hover
{
    border-image: url(:/image/checkbox/Light/Checkbox_mix_hover.png);
}
QCheckBox::indicator:indeterminate:pressed
{
    border-image: url(:/image/checkbox/Light/Checkbox_mix_pressed.png);
}
QCheckBox::indicator:indeterminate:disabled
{
    border-image: url(:/image/checkbox/Light/Checkbox_mix_disable.png);
}
)";

} // namespace

NCheckBox::NCheckBox(QWidget* parent, unsigned long long fontSize)
    : QCheckBox(parent)
{
    initStyleSheet(fontSize);
}

NCheckBox::NCheckBox(const QString& text, QWidget* parent, unsigned long long fontSize)
    : QCheckBox(text, parent)
{
    initStyleSheet(fontSize);
}

NCheckBox::~NCheckBox() = default;

// False for Qt::PartiallyChecked, where Qt's own isChecked() returns true. That one is not
// virtual, so a call through a QCheckBox pointer still gets Qt's answer.
bool NCheckBox::isChecked() const
{
    return checkState() == Qt::Checked;
}

void NCheckBox::setChecked(bool checked)
{
    setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void NCheckBox::initStyleSheet(unsigned long long fontSize)
{
    // 0 becomes 1 and 5000 becomes 1024, giving "font-size: 1024px".
    const unsigned long long size = std::clamp(fontSize, kMinFontSize, kMaxFontSize);
    setStyleSheet(QString::fromLatin1(kStyleTemplate).arg(size));
}
