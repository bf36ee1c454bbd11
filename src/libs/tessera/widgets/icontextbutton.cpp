/*
 * Mouse, enter and leave events, setChecked() and setButtonEnable() all end in setFrameStatus(),
 * which gives the frame and both labels the same status word so that they change together.
 * m_enabled decides whether events have an effect, m_checkable whether a left release toggles
 * m_checked, and a set m_checked keeps hovering from replacing the pressed look. A click is
 * reported on release, after state and look are updated, so slots read the new state.
 */
#include <tessera/widgets/icontextbutton.h>

#include "sidebuttonstatus_p.h"
#include "labelbounds_p.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace tessera {

namespace {
const QString kNormal = QStringLiteral("normal");
const QString kHover = QStringLiteral("hover");
const QString kPressed = QStringLiteral("pressed");
const QString kDisabled = QStringLiteral("disabled");
const QByteArray kStatusProperty = QByteArrayLiteral("IconTextButton");
} // namespace

IconTextButton::IconTextButton(QWidget* parent)
    : QFrame(parent)
    , m_iconLabel(new QLabel(this))
    , m_textLabel(new QLabel(this))
    , m_layout(new QHBoxLayout(this))
{
    bounds::boundTextLabel(m_textLabel);
    // The stretches at both ends share the spare width, which keeps icon and text together in the
    // middle.
    m_layout->addStretch();
    m_layout->addWidget(m_iconLabel, 0, Qt::AlignVCenter);
    m_layout->addWidget(m_textLabel, 0, Qt::AlignVCenter);
    m_layout->addStretch();
}

IconTextButton::~IconTextButton() = default;

void IconTextButton::setButtonObjectName(const QString& name)
{
    // Each rename emits objectNameChanged, whose slot may delete the button.
    const QPointer<IconTextButton> self(this);
    setObjectName(name + QStringLiteral("Frame"));
    if (!self)
        return;
    m_iconLabel->setObjectName(name + QStringLiteral("Icon"));
    if (!self)
        return;
    m_textLabel->setObjectName(name + QStringLiteral("Text"));
    if (!self)
        return;
    // New names select other rules even when the status stays the same.
    detail::repolish(this);
    detail::repolish(m_iconLabel);
    detail::repolish(m_textLabel);
    setFrameStatus(kNormal);
}

void IconTextButton::setText(const QString& text)
{
    m_textLabel->setText(text);
}

void IconTextButton::setIconSize(const QSize& size)
{
    // An icon larger than any picture the sheet can paint would only grow
    // the window's backing store.
    m_iconLabel->setFixedSize(bounds::pictureSize(size));
}

void IconTextButton::setSpacing(int spacing)
{
    m_layout->setSpacing(bounds::layoutSpacing(spacing));
}

void IconTextButton::setMargins(int left, int top, int right, int bottom)
{
    m_layout->setContentsMargins(bounds::spacing(left), bounds::spacing(top), bounds::spacing(right),
                                 bounds::spacing(bottom));
}

void IconTextButton::setButtonEnable(bool enable)
{
    // This flag is separate from the widget's own enabled state: the frame stays enabled and still
    // receives mouse and enter events, and the handlers test the flag.
    m_enabled = enable;
    if (!enable) {
        setFrameStatus(kDisabled);
        m_iconLabel->setEnabled(false);
        return;
    }
    m_iconLabel->setEnabled(true);
    // The look is rebuilt from the flags, because the disabled status overwrote it: pressed needs
    // both checkable and checked.
    setFrameStatus(m_checkable && m_checked ? kPressed : kNormal);
}

bool IconTextButton::isButtonEnable() const
{
    return m_enabled;
}

void IconTextButton::setCheckable(bool checkable)
{
    m_checkable = checkable;
}

bool IconTextButton::isCheckable() const
{
    return m_checkable;
}

void IconTextButton::setChecked(bool checked)
{
    m_checked = checked;
    setFrameStatus(checked ? kPressed : kNormal);
}

bool IconTextButton::isChecked() const
{
    return m_checked;
}

void IconTextButton::mousePressEvent(QMouseEvent* event)
{
    if (m_enabled && event->button() == Qt::LeftButton)
        setFrameStatus(kPressed);
    QFrame::mousePressEvent(event);
}

void IconTextButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_enabled && event->button() == Qt::LeftButton) {
        // The toggle comes before the signals, so the flag passed to signal_frameClicked is the
        // new one: an unchecked checkable button reports true on its first click.
        if (m_checkable)
            setChecked(!m_checked);
        else
            setFrameStatus(kNormal);
        // A slot may delete the button (a host closing the page it sits on).
        QPointer<IconTextButton> self(this);
        emit signal_frameClicked(m_checked);
        if (self)
            emit signal_buttonClicked();
        if (!self) {
            // The base handler would run on a destroyed object here, so the event is finished
            // without it.
            event->accept();
            return;
        }
    }
    QFrame::mouseReleaseEvent(event);
}

void IconTextButton::enterEvent(QEvent* event)
{
    // A checked button keeps its pressed look under the pointer; leaveEvent() has the same
    // condition, so it does not reset that look either.
    if (m_enabled && !m_checked)
        setFrameStatus(kHover);
    QFrame::enterEvent(event);
}

void IconTextButton::leaveEvent(QEvent* event)
{
    if (m_enabled && !m_checked)
        setFrameStatus(kNormal);
    QFrame::leaveEvent(event);
}

void IconTextButton::setFrameStatus(const QString& status)
{
    detail::setStatusProperty(this, kStatusProperty, status);
    detail::setStatusProperty(m_iconLabel, kStatusProperty, status);
    detail::setStatusProperty(m_textLabel, kStatusProperty, status);
}

} // namespace tessera
