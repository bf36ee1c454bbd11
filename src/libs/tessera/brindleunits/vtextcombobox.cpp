#include <tessera/brindleunits/vtextcombobox.h>

#include <tessera/cdoublespinboxex.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include <cmath>

namespace {

// Below this a number counts as 0, which has no period.
constexpr double kZero = 1e-12;

bool hasPeriod(double value)
{
    return std::abs(value) > kZero;
}

const char* const kSpinBoxSheet = "QDoubleSpinBox {background: #282828; border: none;}"
                                  "                               "
                                  "QDoubleSpinBox:disabled{background: #212125; color: rgba(255, 255, 255, 0.3);}";

} // namespace

VTextComboBox::VTextComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setView(new QListView);

    m_spinBox = new CDoubleSpinBoxEx(this, false);
    m_spinBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_spinBox->installEventFilter(this);
    m_spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_spinBox->setUpDownVisible(false);
    m_spinBox->setFrame(false);
    m_spinBox->setStaticValue(0.0);
    m_spinBox->setDecimals(1);
    m_spinBox->setKeyboardTracking(false);
    m_spinBox->setTimeInterval(300);
    m_spinBox->setStyleSheet(QString::fromUtf8(kSpinBoxSheet));

    m_periodLabel = new QLabel(this);
    m_periodLabel->setStyleSheet(QStringLiteral("background-color: transparent; color: rgba(255, 255, 255, 0.3)"));
    m_separator = new QLabel(QStringLiteral("|"), this);
    m_separator->setStyleSheet(QStringLiteral("color:#5E5E71;"));
    m_separator->setMargin(0);

    auto* layout = new QHBoxLayout(this);
    // The 20 px on the right are the drop-down arrow's room.
    layout->setContentsMargins(1, 1, 20, 1);
    layout->addWidget(m_spinBox);
    layout->addWidget(m_periodLabel);
    layout->addStretch();
    layout->addWidget(m_separator);

    connect(this, QOverload<int>::of(&QComboBox::activated), this, &VTextComboBox::slot_textValueChanged);
    connect(m_spinBox, &CDoubleSpinBoxEx::sigValueChangedComplete, this,
            [this](double value, bool isComplete, bool) { slot_textSpinBoxValueChanged(value, isComplete); });
    if (auto* edit = m_spinBox->findChild<QLineEdit*>()) {
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            if (!m_isHideLabel)
                m_periodLabel->show();
            slot_textSpinBoxValueChanged(m_spinBox->value(), true);
        });
    }
}

VTextComboBox::~VTextComboBox()
{
    // The base destructor hides the combo, which takes the focus from a
    // number being typed; what the box reports then must not reach this
    // half-destroyed combo.
    m_spinBox->removeEventFilter(this);
    disconnect(m_spinBox, nullptr, this, nullptr);
    if (auto* edit = m_spinBox->findChild<QLineEdit*>())
        disconnect(edit, nullptr, this, nullptr);
}

QString VTextComboBox::periodText(double value) const
{
    return QStringLiteral("%1ms").arg(m_periodNumerator / value, 0, 'f', 3);
}

void VTextComboBox::setValue(double v)
{
    m_value = v;
    // Through the box's own change path, the way a typed value goes: a new
    // number is clamped to the custom range, queued, and its completion
    // updates the label and is announced. (The box's setValue() marks the
    // number as already sent, so nothing would follow it.)
    m_spinBox->setBoxValue(v);
}

void VTextComboBox::setSpeedCustomText(double v)
{
    if (qFuzzyCompare(v, m_value) || !hasPeriod(v))
        return;
    m_value = v;
    m_periodLabel->setText(periodText(v));
    m_periodLabel->hide();
    {
        const QSignalBlocker blocker(m_spinBox);
        m_spinBox->setValue(v);
    }
    update();
}

void VTextComboBox::setAngleCustomText(double a)
{
    if (qFuzzyCompare(a, m_value))
        return;
    m_value = a;
    {
        const QSignalBlocker blocker(m_spinBox);
        m_spinBox->setValue(a);
    }
    update();
}

void VTextComboBox::setRange(double min, double max)
{
    const QSignalBlocker blocker(this);
    m_spinBox->setRange(min, max);
}

void VTextComboBox::setSpinboxCustomRange(double min, double max)
{
    m_spinBox->setCustomRange(min, max);
}

void VTextComboBox::setSpinboxSingStep(double step)
{
    m_spinBox->setSingleStep(step);
}

void VTextComboBox::setDecimals(int decimals)
{
    m_spinBox->setDecimals(decimals);
}

void VTextComboBox::setSuffix(const QString& suffix)
{
    m_suffix = suffix;
    m_spinBox->VDoubleSpinBox::setSuffix(suffix);
}

void VTextComboBox::setLabelText(const QString& text)
{
    m_periodLabel->setText(text);
}

void VTextComboBox::setLabelStyleSheet(const QString& styleSheet)
{
    m_periodLabel->setStyleSheet(styleSheet);
}

void VTextComboBox::setHidden(bool hide)
{
    m_isHideLabel = hide;
    m_periodLabel->setVisible(!hide);
}

double VTextComboBox::getSpinBox() const
{
    return m_value;
}

double VTextComboBox::getSpinboxLabel() const
{
    return m_labelValue;
}

void VTextComboBox::setIsShowCustomText(bool on)
{
    if (on && !m_isShowCustomText)
        m_labelHiddenBeforeMixed = m_periodLabel->isHidden();
    if (on)
        m_periodLabel->hide();
    else if (m_isShowCustomText && !m_labelHiddenBeforeMixed && !m_isHideLabel)
        // The display hid the label, so leaving it shows the label again;
        // one hidden before (a speed value) or by the host stays hidden.
        m_periodLabel->show();
    m_isShowCustomText = on;
    {
        const QSignalBlocker blocker(m_spinBox);
        m_spinBox->setAcceptLineText(on);
    }
    m_value = m_spinBox->value();
    update();
}

bool VTextComboBox::isShowCustomText() const
{
    return m_isShowCustomText;
}

void VTextComboBox::setCustomText(bool on)
{
    m_isShowCustomText = on;
}

bool VTextComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_spinBox && event->type() == QEvent::KeyPress) {
        // Typing must never bring back per-keystroke reports or the arrows.
        m_spinBox->setKeyboardTracking(false);
        m_spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
    return QComboBox::eventFilter(watched, event);
}

void VTextComboBox::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

void VTextComboBox::wheelEvent(QWheelEvent* event)
{
    // The wheel scrolls whatever holds the combo, never the presets.
    event->ignore();
}

void VTextComboBox::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    // Nothing shows at an empty size, and the style would paint into a
    // null cache pixmap.
    if (rect().isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (m_isShowCustomText)
        option.currentText.clear();
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
}

void VTextComboBox::slot_textValueChanged(int value)
{
    Q_UNUSED(value)
    // A preset that is no number (or 0, which has no period) changes
    // nothing: the shown number, the Mixed state and getSpinBox() stay.
    const double picked = currentText().toDouble();
    if (!hasPeriod(picked))
        return;
    {
        const QSignalBlocker blocker(m_spinBox);
        m_spinBox->setAcceptLineText(false);
    }
    m_value = picked;
    {
        const QSignalBlocker blocker(m_spinBox);
        m_spinBox->setValue(m_value);
    }
    if (!m_isHideLabel) {
        m_periodLabel->show();
        m_labelValue = m_periodNumerator / m_value;
        m_periodLabel->setText(periodText(m_value));
    }
    emit sigSpinBoxChanged(m_value, true);
}

void VTextComboBox::slot_textSpinBoxValueChanged(double value, bool isComplete)
{
    if (!m_periodLabel->isHidden()) {
        // 0 has no period: nothing changes.
        if (!hasPeriod(value))
            return;
        m_labelValue = m_periodNumerator / value;
        m_periodLabel->setText(periodText(value));
    }
    m_value = value;
    if (isComplete)
        emit sigSpinBoxValueChangedComplete(value, true);
}
