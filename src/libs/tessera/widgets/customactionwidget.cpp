/*
 * Builds a row of icon and text and keeps a hidden tooltip window ready for it. The host's enter
 * call recolours the row, sets the pointer flag and starts a one-second timer; when the timer
 * fires, the flag decides whether the tooltip opens. The leave call restores the resting colour,
 * clears the flag and hides the tooltip. Choosing a row type picks an image, sizes it by that type
 * and then runs the leave path. Both tooltip texts share one width calculation.
 */
#include <tessera/widgets/customactionwidget.h>

#include "customactionwidget_p.h"

#include "tessera/private/bounds.h"

#include <zrwidgets/qssloader.h>

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The host's images, one per row type.
const QString kDeviceDisableIcon = QStringLiteral(":/brindle/resource/image/leftwidget/device_disable.png");
const QString kDeviceNormalIcon = QStringLiteral(":/brindle/resource/image/leftwidget/device_normal.png");
const QString kScreenOfflineIcon = QStringLiteral(":/brindle/resource/image/leftwidget/screen_offline.png");
const QString kScreenIcon = QStringLiteral(":/brindle/resource/image/leftwidget/screen.png");
const QString kLockIcon = QStringLiteral(":/brindle/resource/image/leftwidget/leftbar_icon_lock-disable.png");

const int kTooltipDelayMs = 1000;
// Covers the tooltip layout's left inset of 12 and leaves 8 over at the right of the longer text.
const int kTooltipMargin = 20;

} // namespace

ActionTooltip::ActionTooltip(QWidget* parent)
    : QWidget(parent, Qt::ToolTip)
    , m_title(new QLabel(this))
    , m_content(new QLabel(this))
{
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("ActionTooltipWidget"));
    m_title->setObjectName(QStringLiteral("ActionTooltipTitle"));
    m_content->setObjectName(QStringLiteral("ActionTooltipContent"));
    for (QLabel* label : {m_title, m_content}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setFixedHeight(17);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(1);
    layout->setContentsMargins(12, 6, 0, 6);
    layout->addWidget(m_title);
    layout->addWidget(m_content);
    setFixedHeight(24);
    setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css")));
}

ActionTooltip::~ActionTooltip() = default;

// The tooltip exists before the constructor returns, so the text setters can use it without a null
// check. The timer is a repeating one; its handler stops it after the first timeout.
CustomActionWidget::CustomActionWidget(QWidget* parent)
    : QWidget(parent)
    , m_delayTimer(new QTimer(this))
{
    buildUI();
    createTooltipWidget();
    m_delayTimer->setInterval(kTooltipDelayMs);
    connect(m_delayTimer, &QTimer::timeout, this, &CustomActionWidget::showDelayedTooltip);
}

CustomActionWidget::~CustomActionWidget() = default;

void CustomActionWidget::buildUI()
{
    m_leftBar = new QFrame(this);
    m_leftBar->setFixedWidth(3);
    m_iconLabel = new QLabel(this);
    m_spacer = new QFrame(this);
    m_spacer->setFixedWidth(2);
    m_textLabel = new QLabel(this);
    m_container = new QWidget(this);
    // Without tracking, a child gets move events only while a mouse button is held.
    for (QWidget* widget : {static_cast<QWidget*>(m_leftBar), static_cast<QWidget*>(m_iconLabel),
                            static_cast<QWidget*>(m_spacer), static_cast<QWidget*>(m_textLabel), m_container})
        widget->setMouseTracking(true);

    auto* iconLayout = new QHBoxLayout;
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->setSpacing(0);
    iconLayout->addWidget(m_leftBar);
    iconLayout->addWidget(m_iconLabel);
    iconLayout->addWidget(m_spacer);

    // Adding the parts to this layout makes them children of the container, so a sheet set on the
    // container also reaches the icon and the text.
    auto* containerLayout = new QHBoxLayout(m_container);
    containerLayout->setContentsMargins(8, 3, 0, 3);
    containerLayout->setSpacing(7);
    containerLayout->addLayout(iconLayout);
    containerLayout->addWidget(m_textLabel);

    auto* rowLayout = new QHBoxLayout(this);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(m_container);
}

void CustomActionWidget::createTooltipWidget()
{
    // The row owns the tooltip as its child, although the tooltip is a window of its own.
    m_tooltip = new ActionTooltip(this);
    m_tooltip->hide();
    m_tooltip->setFixedHeight(46);
}

void CustomActionWidget::setActionWidgetType(CustomActionWidgetType type)
{
    // Stored before the icon is set, because setActionIcon() reads it to choose the size and the
    // side pieces.
    m_type = type;
    QString path;
    switch (type) {
    case DeviceDisable: path = kDeviceDisableIcon; break;
    case DeviceNormal: path = kDeviceNormalIcon; break;
    case ScreenOffline: path = kScreenOfflineIcon; break;
    case Screen: path = kScreenIcon; break;
    case Lock: path = kLockIcon; break;
    }
    // A value outside the enumeration leaves the path empty, and setActionIcon() then returns at
    // once.
    setActionIcon(path);
    // Null is fine here, since the handler ignores its event. A timeout still pending then finds
    // the flag clear and opens nothing.
    mouseLeaveEvent(nullptr);
}

void CustomActionWidget::setActionIcon(const QString& path)
{
    QPixmap image;
    if (path.isEmpty() || !image.load(path))
        return;
    const bool lock = m_type == Lock;
    // Hidden widgets take no room in the layout, so a Lock icon column is 3 + 20 + 2 = 25 wide and
    // the others are 22.
    m_leftBar->setVisible(lock);
    m_spacer->setVisible(lock);
    const QSize size = lock ? QSize(20, 19) : QSize(22, 22);
    m_iconLabel->setPixmap(image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    m_iconLabel->setFixedSize(size);
}

void CustomActionWidget::setActionText(const QString& text)
{
    m_textLabel->setText(text);
}

void CustomActionWidget::setToolTipTitleText(const QString& text)
{
    m_tooltip->titleLabel()->setText(text);
    fitTooltipWidth();
}

void CustomActionWidget::setToolTipContentText(const QString& text)
{
    m_tooltip->contentLabel()->setText(text);
    fitTooltipWidth();
}

void CustomActionWidget::fitTooltipWidth()
{
    // Room for the longer of the two texts plus the margin. The width
    // follows the texts alone, so setting a text again leaves it as it is
    // and a shorter text gives back the room a longer one took.
    const QLabel* title = m_tooltip->titleLabel();
    const QLabel* content = m_tooltip->contentLabel();
    // With texts 80 and 120 wide this gives 120, so a width of 140 is requested.
    const int longer = qMax(title->fontMetrics().horizontalAdvance(title->text()),
                            content->fontMetrics().horizontalAdvance(content->text()));
    // A window, so it is bounded like a picture: wider than any screen it
    // would only cost a huge backing store.
    m_tooltip->setFixedWidth(tessera::bounds::pictureEdge(tessera::bounds::add(longer, kTooltipMargin)));
}

QFontMetrics CustomActionWidget::getActionTextFontMetr()
{
    return QFontMetrics(m_textLabel->font());
}

// The enabled state is read at the time of the call; a later change shows only after the next
// enter or leave call.
void CustomActionWidget::mouseEnterEvent(const QEvent* event)
{
    Q_UNUSED(event)
    setContainerSheet(isEnabled() ? QStringLiteral("background-color: rgb(47, 84, 235);")
                                  : QStringLiteral("color: rgba(255, 255, 255, 0.3);"));
    m_pointerInside = true;
    // Starting a running timer restarts it, so leaving and re-entering within the second begins a
    // full new delay.
    m_delayTimer->start();
}

void CustomActionWidget::mouseLeaveEvent(const QEvent* event)
{
    Q_UNUSED(event)
    setContainerSheet(isEnabled() ? QStringLiteral("background-color: rgb(48, 48, 48);")
                                  : QStringLiteral("color: rgba(255, 255, 255, 0.3);"));
    // The timer keeps running; this flag is what keeps a late timeout from showing the tooltip.
    m_pointerInside = false;
    m_tooltip->hide();
}

void CustomActionWidget::showDelayedTooltip()
{
    if (m_pointerInside) {
        // The position is taken when the delay ends, so the tooltip opens where the pointer is
        // now, not where it entered.
        m_tooltip->move(QCursor::pos());
        m_tooltip->show();
    }
    m_delayTimer->stop();
}

void CustomActionWidget::setContainerSheet(const QString& sheet)
{
    // The host's row look is the container's own sheet; re-applying an
    // unchanged sheet would only re-style the whole row for nothing.
    if (m_container->styleSheet() != sheet)
        m_container->setStyleSheet(sheet);
}
