/*
 * Builds a button from an icon, a text and an arrow label in one row and shows its state through
 * dynamic properties that style sheets can match. Mouse handlers and setters choose a status
 * string, and setFrameStatus hands it to the labels. A left press can run the drop-down menu,
 * while a left release toggles a checkable button and emits the click signal. Both can end with
 * the button deleted by the host, so they check that it still exists before touching it again.
 */
#include <tessera/widgets/sidetextbutton.h>

#include "tessera/private/eventhook.h"

#include "sidebuttonstatus_p.h"
#include "labelbounds_p.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace Tessera {

namespace {

// These values and the property names below are what style sheet selectors compare against, so
// changing one silently stops the matching rules from applying.
const QString kNormal = QStringLiteral("normal");
const QString kHover = QStringLiteral("hover");
const QString kPressed = QStringLiteral("pressed");
const QString kDisabled = QStringLiteral("disabled");
const QByteArray kTextProperty = QByteArrayLiteral("SideTextButtonTextLabel");
const QByteArray kArrowProperty = QByteArrayLiteral("menuMarkLabel");
constexpr int kArrowSize = 16;
constexpr int kSpacing = 7;
// Gap between a menu that opens upwards and the button.
constexpr int kMenuUpGap = 8;

// In the text-then-icon order the arrow label is not one of the layout's
// items. While it shows it sits at the right edge, vertically centred, in room
// the layout leaves free for it.
void placeLooseArrow(QFrame* frame, QLabel* arrow, QHBoxLayout* layout)
{
    // An arrow that is a layout item gets its position and room from the layout.
    if (layout->indexOf(arrow) >= 0)
        return;
    QMargins margins = layout->contentsMargins();
    // With the default spacing a shown arrow reserves 16 + 7 = 23 pixels. isHidden() reports the
    // arrow's own flag, so room is reserved even before the button itself is on screen.
    const int right = arrow->isHidden() ? 0 : kArrowSize + qMax(0, layout->spacing());
    // Setting margins invalidates the layout, and this function runs on every resize, so they are
    // written only when they differ.
    if (margins.right() != right) {
        margins.setRight(right);
        layout->setContentsMargins(margins);
    }
    // In a frame of 100 x 40 the arrow lands at (84, 12).
    arrow->move(frame->width() - kArrowSize, (frame->height() - kArrowSize) / 2);
    arrow->raise();
}

} // namespace

SideTextButton::SideTextButton(const QString& text, CombineDirection direction, QFrame* parent)
    : QFrame(parent)
    , m_combineDirection(direction)
{
    // The direction must already be stored, because build() picks the order of the labels from it.
    build();
    m_textLabel->setText(text);
}

SideTextButton::SideTextButton(QFrame* parent)
    : QFrame(parent)
    , m_combineDirection(IconTextMenu)
{
    build();
}

SideTextButton::~SideTextButton() = default;

void SideTextButton::build()
{
    m_iconLabel = new QLabel(this);
    m_textLabel = new QLabel(this);
    tessera::bounds::boundTextLabel(m_textLabel);
    m_arrowLabel = new QLabel(this);
    m_arrowLabel->setFixedSize(kArrowSize, kArrowSize);
    m_menu = new QMenu(this);
    // The labels must exist by now. The icon has no property name yet, so this call leaves it
    // alone until setIconObjectName supplies one.
    setFrameStatus(kNormal);

    m_layout = new QHBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(kSpacing);
    if (m_combineDirection == TextIcon) {
        m_layout->addWidget(m_textLabel);
        m_layout->addWidget(m_iconLabel);
    } else if (m_combineDirection == IconTextMenu) {
        m_layout->addWidget(m_iconLabel);
        m_layout->addWidget(m_textLabel);
        m_layout->addWidget(m_arrowLabel);
    }
    // Stays hidden, taking no room in the row, until setIsHaveMenu shows it.
    m_arrowLabel->hide();
    setLayout(m_layout);
    // A loose arrow keeps to the right edge as the button is resized.
    TesseraPrivate::EventHook::install(this, {QEvent::Resize}, [this](QEvent*) {
        if (m_arrowLabel && m_layout)
            placeLooseArrow(this, m_arrowLabel, m_layout);
    });
}

void SideTextButton::setText(const QString& text)
{
    m_textLabel->setText(text);
    emit signal_textChanged();
}

QString SideTextButton::text() const
{
    return m_textLabel->text();
}

void SideTextButton::setIconObjectName(const QString& name)
{
    // The name is used as a dynamic property on the icon label, not as its QObject name. An empty
    // one makes later status changes skip the icon.
    m_iconPropertyName = name;
    if (!name.isEmpty())
        m_iconLabel->setProperty(name.toLatin1().constData(), kNormal);
}

void SideTextButton::setIconSize(int w, int h)
{
    m_iconLabel->setFixedSize(tessera::bounds::pictureSize(QSize(w, h)));
}

void SideTextButton::setIconVisible(bool visible)
{
    m_iconLabel->setVisible(visible);
}

void SideTextButton::setWidgetSpacing(int spacing)
{
    // Bounded so that the layout's sums (and the arrow's room) stay within int.
    m_layout->setSpacing(tessera::bounds::layoutSpacing(spacing));
    placeLooseArrow(this, m_arrowLabel, m_layout);
}

void SideTextButton::setDirection(CombineDirection direction)
{
    // Without this return, a repeated call would swap the labels back.
    if (direction == m_combineDirection)
        return;
    // Exchange the two layout slots rather than the geometries, so that the
    // next layout pass keeps the new order.
    const int iconIndex = m_layout->indexOf(m_iconLabel);
    const int textIndex = m_layout->indexOf(m_textLabel);
    if (iconIndex >= 0 && textIndex >= 0) {
        const int first = qMin(iconIndex, textIndex);
        const int second = qMax(iconIndex, textIndex);
        QWidget* firstWidget = m_layout->itemAt(first)->widget();
        QWidget* secondWidget = m_layout->itemAt(second)->widget();
        // Both widgets are taken out first, then inserted in ascending order so that each index is
        // valid: icon 0 and text 1 become text 0 and icon 1. The arrow is not moved, so whether it
        // is a layout item stays as build() decided.
        m_layout->removeWidget(secondWidget);
        m_layout->removeWidget(firstWidget);
        m_layout->insertWidget(first, secondWidget);
        m_layout->insertWidget(second, firstWidget);
    }
    m_combineDirection = direction;
}

void SideTextButton::setEnable(bool enable)
{
    // This is the button's own flag, tested by the mouse handlers; QWidget's enabled state is not
    // changed.
    m_enabled = enable;
    // Enabling again restores the pressed look only for a button that is both checkable and
    // checked.
    if (!enable)
        setFrameStatus(kDisabled);
    else
        setFrameStatus(m_checkable && m_checked ? kPressed : kNormal);
}

bool SideTextButton::isEnable() const
{
    return m_enabled;
}

void SideTextButton::setCheckable(bool checkable)
{
    m_checkable = checkable;
}

bool SideTextButton::isCheckable() const
{
    return m_checkable;
}

void SideTextButton::setChecked(bool checked)
{
    // Does not depend on m_checkable: mousePressEvent also uses the checked state to mark an open
    // menu.
    m_checked = checked;
    setFrameStatus(checked ? kPressed : kNormal);
}

bool SideTextButton::isChecked() const
{
    return m_checked;
}

void SideTextButton::setIsHaveMenu(bool hasMenu)
{
    m_hasMenu = hasMenu;
    // An arrow without a menu behind it would promise a drop-down that never opens.
    m_arrowLabel->setVisible(hasMenu);
    placeLooseArrow(this, m_arrowLabel, m_layout);
}

void SideTextButton::addMenuAction(QAction* action)
{
    // QMenu does not take ownership of an action added this way, so the caller keeps it.
    if (action)
        m_menu->addAction(action);
}

void SideTextButton::setMenuDirection(MenuDirection direction)
{
    m_menuDirection = direction;
}

void SideTextButton::setAcceptEvent(bool accept)
{
    m_acceptEvent = accept;
}

void SideTextButton::mousePressEvent(QMouseEvent* event)
{
    if (m_enabled && event->button() == Qt::LeftButton) {
        setFrameStatus(kPressed);
        // An empty menu would open as a bare popup with nothing to pick.
        if (m_hasMenu && !m_menu->actions().isEmpty()) {
            // Being checked keeps enterEvent and leaveEvent from replacing the pressed look while
            // the menu is open.
            setChecked(true);
            // A menu 100 pixels high that opens upwards starts at y = -108, so its bottom edge is
            // 8 pixels above the button; otherwise it starts at the button's lower edge.
            const int y = m_menuDirection == MenuUp ? -kMenuUpGap - m_menu->sizeHint().height() : height();
            // The menu runs its own event loop, in which the host may delete
            // the button (and the menu with it).
            QPointer<SideTextButton> self(this);
            m_menu->exec(mapToGlobal(QPoint(0, y)));
            // From here no member may be used, nor the base class handler called; only the event
            // is still valid.
            if (!self) {
                event->accept();
                return;
            }
            setChecked(false);
        }
    }
    // Accepting keeps the press from propagating to the parent widget; otherwise the base class
    // decides.
    if (m_enabled && m_acceptEvent) {
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void SideTextButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_enabled && event->button() == Qt::LeftButton) {
        // The toggle comes before the signal, so receivers get the new state: an unchecked
        // checkable button emits true.
        if (m_checkable)
            setChecked(!m_checked);
        else
            setFrameStatus(kNormal);
        // A slot connected to the click may delete the button, for example by closing its window.
        QPointer<SideTextButton> self(this);
        emit signal_frameClicked(m_checked);
        if (!self) {
            event->accept();
            return;
        }
    }
    if (m_enabled && m_acceptEvent) {
        event->accept();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void SideTextButton::enterEvent(QEvent* event)
{
    // Hover gives way to the checked and disabled looks, which must survive the pointer passing
    // over.
    if (m_enabled && !m_checked)
        setFrameStatus(kHover);
    QFrame::enterEvent(event);
}

void SideTextButton::leaveEvent(QEvent* event)
{
    if (m_enabled && !m_checked)
        setFrameStatus(kNormal);
    QFrame::leaveEvent(event);
}

void SideTextButton::setFrameStatus(const QString& status)
{
    // Each label has its own property name, so a sheet can style text, icon and arrow separately
    // for the same status.
    tessera::detail::setStatusProperty(m_textLabel, kTextProperty, status);
    tessera::detail::setStatusProperty(m_iconLabel, m_iconPropertyName.toLatin1(), status);
    tessera::detail::setStatusProperty(m_arrowLabel, kArrowProperty, status);
}

} // namespace Tessera
