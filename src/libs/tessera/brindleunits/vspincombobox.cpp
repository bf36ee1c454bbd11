#include <tessera/brindleunits/vspincombobox.h>

#include "tessera/brindleunits/vcombobox_p.h"

#include <tessera/cdoublespinboxex.h>

#include <QAbstractItemView>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include <cmath>

namespace {

const char* const kSpinBoxSheet =
    "QDoubleSpinBox {font-family:\"Lexend Deca\", \"Microsoft YaHei\";background-color: transparent; border: none; }"
    "                               QDoubleSpinBox:disabled{color: rgba(255, 255, 255, 0.3);}";

// Read-only keeps the number legible: near-white instead of faded.
const char* const kReadOnlySheet =
    "QDoubleSpinBox {font-family:\"Lexend Deca\", \"Microsoft YaHei\";background-color: transparent; border: none;}"
    "                               QDoubleSpinBox:disabled{color: rgba(255, 255, 255, 0.96);}";

// The spin box's minimum size grows with the whole width of its prefix and
// suffix, and through the layout the combo's with it: a very long affix
// would make the combo (and each of its repaints) as wide. The box asks for
// at most this much; its line edit scrolls the rest. Measured once per
// change of an affix.
constexpr int kMaxEditorMinimumWidth = 1024;

void boundEditorWidth(QWidget* editor)
{
    editor->setMinimumWidth(0);
    if (editor->minimumSizeHint().width() > kMaxEditorMinimumWidth)
        editor->setMinimumWidth(kMaxEditorMinimumWidth);
}

} // namespace

VSpinComboBox::VSpinComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_customText(tr("Mixed"))
{
    setFocusPolicy(Qt::StrongFocus);
    setView(new QListView);

    m_spinBox = new CDoubleSpinBoxEx(this, false);
    m_spinBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_spinBox->installEventFilter(this);
    m_spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_spinBox->setUpDownVisible(false);
    m_spinBox->setFrame(false);
    m_spinBox->setKeyboardTracking(false);
    m_spinBox->setRange(0, 2147483647.0);
    m_spinBox->setDecimals(2);
    m_spinBox->setSingleStep(1.0);
    m_spinBox->setStyleSheet(QString::fromUtf8(kSpinBoxSheet));

    auto* separator = new QLabel(QStringLiteral("|"), this);
    separator->setStyleSheet(QStringLiteral("background-color: transparent; color:#5E5E71;"));
    separator->setMargin(0);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_spinBox);
    layout->addWidget(separator);
    // The drop-down arrow's room.
    layout->addSpacing(20);

    // While the open list scrolls under a resting mouse, the highlight
    // follows the cursor.
    QPointer<QAbstractItemView> listView = view();
    connect(listView->verticalScrollBar(), &QScrollBar::valueChanged, this, [listView](int) {
        if (!listView)
            return;
        const QModelIndex index = listView->indexAt(listView->viewport()->mapFromGlobal(QCursor::pos()));
        if (index.isValid())
            listView->setCurrentIndex(index);
    });
    // Emitted right after activated(int), so leaving the Mixed display comes
    // first and the picked preset is applied last.
    connect(this, &QComboBox::textActivated, this, &VSpinComboBox::slot_valueChanged);
    connect(m_spinBox, &QAbstractSpinBox::editingFinished, this, [this] {
        // Return inside the box ends an edit while the user may go on typing;
        // only an edit the box has left is final.
        if (m_spinBox->hasFocus())
            return;
        updateText();
        emit editingFinished();
    });
    connect(m_spinBox, &CDoubleSpinBoxEx::sigValueChangedComplete, this,
            [this](double value, bool isComplete, bool) { emit sigValueChangedComplete(value, isComplete); });
}

VSpinComboBox::~VSpinComboBox()
{
    // The base destructor hides the combo, which takes the focus from a
    // number being typed; the edit it finishes then must not reach this
    // half-destroyed combo.
    disconnect(m_spinBox, nullptr, this, nullptr);
}

void VSpinComboBox::setValue(double v)
{
    // Not a number: nothing to clamp, the value stays.
    if (std::isnan(v))
        return;
    const QSignalBlocker blocker(m_spinBox);
    const double clamped = v < m_spinBox->customMinRange() ? m_spinBox->customMinRange()
                                                           : qMin(v, m_spinBox->customMaxRange());
    m_spinBox->setStaticValue(clamped);
}

double VSpinComboBox::currentValue() const
{
    return m_spinBox->value();
}

void VSpinComboBox::setCustomRange(double min, double max)
{
    const QSignalBlocker blocker(m_spinBox);
    m_spinBox->setCustomRange(min, max);
    const double value = m_spinBox->value();
    if (value < min)
        m_spinBox->setStaticValue(min);
    else if (value > max)
        m_spinBox->setStaticValue(max);
}

void VSpinComboBox::setRange(double min, double max)
{
    m_spinBox->setRange(min, max);
}

void VSpinComboBox::setDecimals(int decimals)
{
    m_spinBox->setDecimals(decimals);
}

void VSpinComboBox::setSingleStep(double step)
{
    m_spinBox->setSingleStep(step);
}

void VSpinComboBox::setSuffix(const QString& suffix)
{
    m_suffix = suffix;
    m_spinBox->VDoubleSpinBox::setSuffix(suffix);
    boundEditorWidth(m_spinBox);
}

void VSpinComboBox::setPrefix(const QString& prefix)
{
    m_spinBox->VDoubleSpinBox::setPrefix(prefix);
    boundEditorWidth(m_spinBox);
}

void VSpinComboBox::setKeyboardTracking(bool on)
{
    m_spinBox->setKeyboardTracking(on);
}

void VSpinComboBox::setReadOnly(bool readOnly)
{
    m_spinBox->setEnabled(!readOnly);
    m_spinBox->setStyleSheet(QString::fromUtf8(kReadOnlySheet));
}

void VSpinComboBox::setCurrentIndex(int index)
{
    QComboBox::setCurrentIndex(index);
    slot_valueChanged(currentText());
}

void VSpinComboBox::setCurrentText(const QString& text)
{
    QComboBox::setCurrentText(text);
    slot_valueChanged(text);
}

void VSpinComboBox::updateText()
{
    const QString text = QString::number(m_spinBox->value(), 'f', 2) + m_suffix;
    const QSignalBlocker blocker(this);
    if (findText(text) >= 0)
        QComboBox::setCurrentText(text);
    else
        QComboBox::setCurrentIndex(-1);
}

void VSpinComboBox::setIsShowCustomText(bool on)
{
    {
        const QSignalBlocker blocker(m_spinBox);
        m_spinBox->setAcceptLineText(on);
    }
    m_isShowCustomText = on;
    if (on) {
        // The number behind the Mixed text comes from the empty text.
        setCurrentIndex(-1);
        // Only a pick from the list ends the display.
        connect(this, QOverload<int>::of(&QComboBox::activated), this, &VSpinComboBox::slot_activatedChanged,
                Qt::UniqueConnection);
    } else {
        slot_valueChanged(currentText());
    }
    const bool changed = property("Mixed").toBool() != on || !property("Mixed").isValid();
    setProperty("Mixed", on);
    if (changed) {
        style()->unpolish(this);
        style()->polish(this);
    }
    update();
}

bool VSpinComboBox::isShowCustomText() const
{
    return m_isShowCustomText;
}

void VSpinComboBox::setCustomText(const QString& text)
{
    if (text == m_customText)
        return;
    m_customText = text;
    // The spin box draws the Mixed text, so it gets the combo's.
    m_spinBox->setLineText(text);
    update();
}

void VSpinComboBox::updateLanguage()
{
    setCustomText(tr("Mixed"));
    m_spinBox->style()->unpolish(m_spinBox);
    m_spinBox->style()->polish(m_spinBox);
    update();
}

void VSpinComboBox::updateUI()
{
    if (m_isShowCustomText)
        setCustomText(tr("Mixed"));
}

void VSpinComboBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        updateLanguage();
    QComboBox::changeEvent(event);
}

void VSpinComboBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void VSpinComboBox::wheelEvent(QWheelEvent* event)
{
    // The wheel scrolls whatever holds the combo, never the presets.
    event->ignore();
}

void VSpinComboBox::keyPressEvent(QKeyEvent* event)
{
    if (VComboInternal::swallowNavigationKey(event))
        return;
    QComboBox::keyPressEvent(event);
}

void VSpinComboBox::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    // Nothing shows at an empty size, and the style would paint into a
    // null cache pixmap.
    if (rect().isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(QFont(QStringLiteral("Lexend Deca, Microsoft YaHei")));
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Frame and arrow only: the spin box shows the number.
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
}

void VSpinComboBox::slot_activatedChanged()
{
    setIsShowCustomText(false);
    disconnect(this, QOverload<int>::of(&QComboBox::activated), this, &VSpinComboBox::slot_activatedChanged);
}

void VSpinComboBox::slot_valueChanged(const QString& text)
{
    const int at = m_suffix.isEmpty() ? -1 : text.indexOf(m_suffix);
    const QString number = at < 0 ? text : text.left(at);
    // No number reads as 0.0, which the custom range may raise.
    setValue(number.toDouble());
    updateText();
}
