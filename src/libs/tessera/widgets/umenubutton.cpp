/*
 * Turns a tree of standard items into a push button with a drop-down menu, where choosing an entry
 * makes its text and icon the button's own. The model owns the items, the menus own the actions,
 * and a record links each leaf action to its item. Adding goes through addItem() or addItems(),
 * which fill the model and the menu together; changes made to the model directly do not reach the
 * menu. A choice runs from the menu's triggered() through updateButtonContent(), which looks up
 * the item and emits the button's own signal.
 */
#include <tessera/widgets/umenubutton.h>

#include "cachedpicture_p.h"

#include "umenubutton_p.h"

#include <zrwidgets/qssloader.h>

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSet>
#include <QStandardItemModel>
#include <QStyleOptionButton>

namespace {

const char* const kStyleSheet = ":/style/global_style.css";
const char* const kArrowDisabled = ":/brindle/resource/image/combbox/combBox_disabled.png";
const char* const kArrowDown = ":/brindle/resource/image/combbox/combBox_down.png";
const char* const kArrowNormal = ":/brindle/resource/image/combbox/combBox_normal.png";
const int kContentLeft = 10;
const int kIconSide = 20;
const int kIconGap = 9;

// Whether `item` is still held by the model. The host may remove or replace
// items at any time, so a recorded pointer is checked before it is used.
bool holdsItem(const QStandardItem* parent, const QStandardItem* item)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        for (int column = 0; column < parent->columnCount(); ++column) {
            // Empty cells give null here. The searched item is compared by address only and not
            // read, since it may already be deleted.
            const QStandardItem* child = parent->child(row, column);
            if (child && (child == item || holdsItem(child, item)))
                return true;
        }
    }
    return false;
}

} // namespace

// The menu has no parent, so the destructor has to dispose of it, while the model is a child of
// the button and goes with it.
UMenuButtonPrivate::UMenuButtonPrivate(UMenuButton* button)
    : q_ptr(button)
    , menu(new QMenu)
    , model(new QStandardItemModel(button))
{
    menu->setObjectName(QStringLiteral("ButtonMenu"));
    menu->setStyleSheet(QssLoader::load(QString::fromLatin1(kStyleSheet)));
}

UMenuButtonPrivate::~UMenuButtonPrivate()
{
    // A host may delete the button from a slot of triggered(), while the
    // menu is still inside its own triggered() emission and goes on using
    // itself afterwards: then it may only go once control is back in the
    // event loop.
    if (menuSignalDepth > 0) {
        // The menu outlives the button in this case, so its signals must no longer reach the
        // button.
        menu->disconnect(q_ptr);
        menu->hide();
        menu->deleteLater();
    } else {
        // Deleting the menu destroys its actions, whose destroyed() handlers still edit
        // actionItems; that works because members are destroyed only after this body.
        delete menu;
    }
}

// Walks the item tree depth first. An item with children becomes a submenu and a leaf becomes an
// action, so "A" with children "B" and "C" gives a submenu with two entries. Only leaves are
// recorded, which means that "A" itself cannot become the button's content.
void UMenuButtonPrivate::buildMenu(QStandardItem* item, QMenu* target)
{
    if (!item || !target)
        return;
    if (item->hasChildren()) {
        QMenu* subMenu = target->addMenu(item->icon(), item->text());
        subMenu->setObjectName(QStringLiteral("ButtonMenu"));
        // The children of a disabled item are not built at all; its submenu stays empty.
        if (!item->isEnabled()) {
            subMenu->setEnabled(false);
            return;
        }
        // Only column 0 of the children is shown. Rows without an item there pass null and are
        // dropped by the check at the top.
        for (int row = 0; row < item->rowCount(); ++row)
            buildMenu(item->child(row, 0), subMenu);
        return;
    }
    // The target menu is the action's parent, so clearing or deleting that menu deletes the action
    // too.
    auto* action = new QAction(item->icon(), item->text(), target);
    action->setToolTip(item->toolTip());
    if (!item->isEnabled())
        action->setEnabled(false);
    target->addAction(action);
    recordAction(action, item);
}

void UMenuButtonPrivate::recordAction(QAction* action, QStandardItem* item)
{
    actionItems.insert(action, item);
    // The host may empty the menu itself; a deleted action must not stay in
    // the record.
    QObject::connect(action, &QObject::destroyed, q_ptr, [this, action] { actionItems.remove(action); });
}

UMenuButton::UMenuButton(QWidget* parent)
    : QPushButton(parent)
    , m_d(new UMenuButtonPrivate(this))
{
    Q_D(UMenuButton);
    // setMenu() does not take ownership; the private object keeps it.
    setMenu(d->menu);
    setStyleSheet(QssLoader::load(QString::fromLatin1(kStyleSheet)));
    // The top menu also emits triggered() for actions chosen in its submenus, so this one
    // connection covers the whole tree.
    connect(d->menu, &QMenu::triggered, this, [this](QAction* action) {
        m_hovered = false;
        update();
        const QPointer<UMenuButton> alive(this);
        // Tells the private destructor that the menu is still emitting. It is a count and not a
        // flag, so that a choice made inside another is handled too.
        ++d_func()->menuSignalDepth;
        // This can run host slots that delete the button, so the count is lowered only if the
        // button still exists.
        updateButtonContent(action);
        if (alive)
            --d_func()->menuSignalDepth;
    });
}

UMenuButton::~UMenuButton()
{
    delete m_d;
    m_d = nullptr;
}

void UMenuButton::addItem(QStandardItem* item)
{
    Q_D(UMenuButton);
    if (!item)
        return;
    // The model takes ownership of the item here.
    d->model->appendRow(item);
    d->buildMenu(item, d->menu);
    // The button shows the first item of the model after each addition, so adding items also
    // replaces the content of an earlier choice.
    if (const QStandardItem* first = d->model->item(0, 0)) {
        setIcon(first->icon());
        setText(first->text());
    }
}

void UMenuButton::addItems(QList<QStandardItem*> items)
{
    Q_D(UMenuButton);
    // Null entries are removed from the local copy first, so a list of nothing but nulls leaves
    // the model and the button unchanged.
    items.removeAll(nullptr);
    if (items.isEmpty())
        return;
    // Given a list, appendRow() puts the items side by side in one row: three items fill columns 0
    // to 2. Searching for an item therefore has to cover every column.
    d->model->appendRow(items);
    for (QStandardItem* item : qAsConst(items))
        d->buildMenu(item, d->menu);
    if (const QStandardItem* first = d->model->item(0, 0)) {
        setIcon(first->icon());
        setText(first->text());
    }
}

void UMenuButton::clear()
{
    Q_D(UMenuButton);
    QList<QMenu*> subMenus;
    // The submenus are collected before the menu is cleared, because they can be reached only
    // through its actions.
    const QList<QAction*> actions = d->menu->actions();
    for (QAction* action : actions) {
        if (QMenu* subMenu = action->menu())
            subMenus.append(subMenu);
    }
    d->menu->clear();
    // QMenu::clear() keeps submenus alive as hidden children of the menu;
    // without this every rebuild would leave its submenus (and their
    // actions) behind. Deferred, because clear() may run from a slot of one
    // of these menus.
    for (QMenu* subMenu : qAsConst(subMenus)) {
        // Menus the host created under another parent are left to their owner.
        if (subMenu->parent() == d->menu)
            subMenu->deleteLater();
    }
    // This deletes the items, so the record of pointers to them is emptied right after. The button
    // keeps its current text and icon.
    d->model->clear();
    d->actionItems.clear();
}

QStandardItemModel* UMenuButton::model() const
{
    Q_D(const UMenuButton);
    return d->model;
}

QMenu* UMenuButton::buttonMenu() const
{
    Q_D(const UMenuButton);
    return d->menu;
}

bool UMenuButton::isHovered() const
{
    return m_hovered;
}

// Looks the action up in the record and then confirms that the model still holds the item. An
// entry whose item is gone is removed and null is returned, so callers must expect null even for
// an action that is in the menu.
QStandardItem* UMenuButton::actionItem(QAction* action)
{
    Q_D(UMenuButton);
    if (!action)
        return nullptr;
    const auto it = d->actionItems.constFind(action);
    if (it == d->actionItems.constEnd())
        return nullptr;
    QStandardItem* item = it.value();
    if (!holdsItem(d->model->invisibleRootItem(), item)) {
        d->actionItems.remove(action);
        return nullptr;
    }
    return item;
}

// Does nothing when the chosen item has the text already shown. Choosing the current entry again
// therefore emits no signal, and neither does another item with the same text, whose icon is not
// taken over either.
void UMenuButton::updateButtonContent(QAction* action)
{
    const QStandardItem* item = actionItem(action);
    if (!item || text() == item->text())
        return;
    setText(item->text());
    setIcon(item->icon());
    // Emitted last, because a slot may delete the button and no member may be used after that.
    emit triggered(action);
}

QSize UMenuButton::sizeHint() const
{
    return QSize(QPushButton::sizeHint().width(), 30);
}

void UMenuButton::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    m_hovered = true;
    update();
}

void UMenuButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    m_hovered = false;
    update();
}

void UMenuButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect content = option.rect.adjusted(1, 1, -1, -1);
    // Only the left edge moves. A button 120 wide has its content end at x 118, which leaves 109
    // px for text without an icon.
    content.setLeft(kContentLeft);
    const bool enabled = isEnabled();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.addRoundedRect(QRectF(rect().adjusted(0, 0, -1, -1)), 2.0, 2.0);
    painter.fillPath(body, QColor(QStringLiteral("#39393F")));

    if (menu()) {
        // Scaled once per size, not at every paint.
        const char* arrowPath = !enabled ? kArrowDisabled : (isDown() ? kArrowDown : kArrowNormal);
        tessera::detail::drawScaledPicture(painter, QString::fromLatin1(arrowPath),
                                           QRect(width() - 14, (height() - 4) / 2, 13, 6));
    }

    if (!icon().isNull()) {
        // Disabled takes precedence over focus, so a disabled button does not show the active
        // icon.
        QIcon::Mode mode = QIcon::Normal;
        if (!(option.state & QStyle::State_Enabled))
            mode = QIcon::Disabled;
        else if (option.state & QStyle::State_HasFocus)
            mode = QIcon::Active;
        icon().paint(&painter, QRect(content.x(), (height() - kIconSide) / 2, kIconSide, kIconSide), Qt::AlignCenter,
                     mode, QIcon::Off);
        // Text beside an icon starts at 10 + 20 + 9 = 39, which leaves 80 px on a button 120 wide.
        content.setLeft(content.left() + kIconSide + kIconGap);
    }

    painter.setPen(enabled ? QColor(255, 255, 255, 245) : QColor(255, 255, 255, 76));
    painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, qMax(0, content.width())));

    // The border colour follows a fixed precedence: pressed, then disabled, then hovered, then the
    // default. A disabled button under the mouse keeps the faded border.
    QColor border(QStringLiteral("#43434B"));
    if (isDown())
        border = QColor(QStringLiteral("#2F54EB"));
    else if (!enabled)
        border = QColor(67, 67, 75, 76);
    else if (m_hovered)
        border = QColor(QStringLiteral("#C5DDFE"));
    painter.setPen(QPen(border, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect().adjusted(1, 1, -1, -1)), 1.0, 1.0);
}

void UMenuButton::resizeEvent(QResizeEvent* event)
{
    Q_D(UMenuButton);
    // Keeps the drop-down as wide as the button; submenus are not touched and size themselves.
    d->menu->setFixedWidth(width());
    QPushButton::resizeEvent(event);
}
