#include <tessera/widgets/menubutton.h>

#include "cachedpicture_p.h"

#include <tessera/widgets/customwidgetaction.h>

#include <zrwidgets/qssloader.h>

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSet>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyleOptionButton>
#include <QWidgetAction>

namespace {

const char* const kArrowDown = ":/brindle/resource/image/combbox/combBox_down.png";
const char* const kArrowNormal = ":/brindle/resource/image/combbox/combBox_normal.png";
const int kTextLeft = 18;
const int kIconSide = 20;
const int kIconGap = 9;

// Every item the model holds right now. The model is the host's to change
// (it may remove or replace rows), so a recorded item is only used while it
// is still among these.
void collectItems(const QStandardItem* parent, QSet<const QStandardItem*>& items)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        for (int column = 0; column < parent->columnCount(); ++column) {
            if (const QStandardItem* child = parent->child(row, column)) {
                items.insert(child);
                collectItems(child, items);
            }
        }
    }
}

QSet<const QStandardItem*> liveItems(const QStandardItemModel* model)
{
    QSet<const QStandardItem*> items;
    collectItems(model->invisibleRootItem(), items);
    return items;
}

QString iconPathOf(const QStandardItem* item)
{
    // An unset path role reads as role 0, the display text.
    return item->data(item->data(MenuButton::ItemIconPathRoleRole).toInt()).toString();
}

} // namespace

MenuButton::MenuButton(QWidget* parent)
    : QPushButton(parent)
    , m_menu(new QMenu)
    , m_model(new QStandardItemModel(this))
{
    setMenu(m_menu);
    initStyleSheet();
    connect(m_menu, &QMenu::triggered, this, &MenuButton::slot_menuTrigger);
}

MenuButton::~MenuButton()
{
    // The menu has no parent so that it is a window of its own; the button
    // owns it. A host may delete the button from a slot of
    // signal_currentGroupIdChanged, while the menu is still inside its own
    // triggered() emission and goes on using itself afterwards: then it may
    // only go once control is back in the event loop.
    if (m_menuSignalDepth > 0) {
        m_menu->disconnect(this);
        m_menu->hide();
        m_menu->deleteLater();
    } else {
        delete m_menu;
    }
}

void MenuButton::initStyleSheet()
{
    m_menu->setObjectName(QStringLiteral("ButtonMenu"));
    m_menu->setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css")));
}

void MenuButton::addItem(QStandardItem* item)
{
    if (!item)
        return;
    m_model->appendRow(item);
    creatMenu(item);
    copyFirstItemToButton();
}

void MenuButton::addItems(QList<QStandardItem*> items)
{
    items.removeAll(nullptr);
    if (items.isEmpty())
        return;
    m_model->appendRow(items);
    for (QStandardItem* item : qAsConst(items))
        creatMenu(item);
    copyFirstItemToButton();
}

void MenuButton::clear()
{
    QList<QMenu*> subMenus;
    const QList<QAction*> actions = m_menu->actions();
    for (QAction* action : actions) {
        if (QMenu* subMenu = action->menu())
            subMenus.append(subMenu);
    }
    for (QMenu* subMenu : qAsConst(subMenus))
        subMenu->clear();
    m_menu->clear();
    // QMenu::clear() keeps submenus alive as hidden children of the menu;
    // without this every rebuild would leave its submenus behind. Deferred,
    // because clear() may run from a slot of one of these menus.
    for (QMenu* subMenu : qAsConst(subMenus)) {
        if (subMenu->parent() == m_menu)
            subMenu->deleteLater();
    }
    m_model->clear();
    m_actionItems.clear();
}

QStandardItemModel* MenuButton::model() const
{
    return m_model;
}

QMenu* MenuButton::buttonMenu() const
{
    return m_menu;
}

QStandardItem* MenuButton::actionItem(QWidgetAction* action)
{
    if (!action)
        return nullptr;
    const auto it = m_actionItems.constFind(action);
    if (it == m_actionItems.constEnd())
        return nullptr;
    if (!liveItems(m_model).contains(it.value())) {
        // The host removed or replaced the item in the model.
        m_actionItems.remove(action);
        return nullptr;
    }
    return it.value();
}

void MenuButton::setDefaultText(const QString& text)
{
    setText(text);
}

void MenuButton::setIsNoSource(bool noSource)
{
    m_noSource = noSource;
}

void MenuButton::setIsForceMix(bool forceMix)
{
    m_forceMix = forceMix;
}

void MenuButton::setIconEnable(bool enable)
{
    m_iconEnabled = enable;
}

void MenuButton::setTextFullEnable(bool enable)
{
    m_textFull = enable;
}

void MenuButton::currentSelectSourceCheck()
{
    const QSet<const QStandardItem*> items = liveItems(m_model);
    QSet<QString> sourceTexts;
    // A copy: the record may lose entries while we walk it.
    const QMap<QWidgetAction*, QStandardItem*> record = m_actionItems;
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        QWidgetAction* action = it.key();
        const QStandardItem* item = it.value();
        if (!items.contains(item))
            continue;
        auto* row = qobject_cast<CustomWidgetAction*>(action->defaultWidget());
        if (!row)
            continue;
        if (!item->data(ItemCheckedRole).toBool()) {
            // A row the host no longer marks as chosen loses its mark.
            row->setPitchLabelState(false);
            continue;
        }
        row->setIconLabel(iconPathOf(item));
        row->setPitchLabelState(true);
        {
            const QSignalBlocker blocker(this);
            updateButtonContent(action);
        }
        sourceTexts.insert(item->data(ItemButtonTextRole).toString());
    }

    if (m_noSource)
        setText(QString());
    else if (sourceTexts.size() >= 2)
        setText(tr("Mixed"));
    if (m_forceMix)
        setText(tr("Mixed"));

    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::ButtonText, QColor(255, 255, 255, 244));
    setPalette(pal);
}

void MenuButton::slot_menuTrigger(QAction* action)
{
    m_hovered = false;
    update();
    const QPointer<MenuButton> alive(this);
    ++m_menuSignalDepth;
    updateButtonContent(action);
    if (alive)
        --m_menuSignalDepth;
}

void MenuButton::updateButtonContent(QAction* action)
{
    const QStandardItem* item = actionItem(qobject_cast<QWidgetAction*>(action));
    if (!item)
        return;
    setText(item->data(ItemButtonTextRole).toString());
    emit signal_currentGroupIdChanged(item->data(ItemGroupIdRole).toInt());
}

void MenuButton::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    m_hovered = true;
    update();
}

void MenuButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    m_hovered = false;
    update();
}

void MenuButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect textRect = option.rect;
    textRect.setLeft(kTextLeft);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect().adjusted(0, 0, -1, -1)), 2.0, 2.0);
    painter.fillPath(shape, QColor(QStringLiteral("#282828")));

    if (menu()) {
        // Scaled once per size, not at every paint.
        tessera::detail::drawScaledPicture(painter, QString::fromLatin1(isDown() ? kArrowDown : kArrowNormal),
                                           QRect(width() - 14, (height() - 4) / 2, 13, 6));
    }

    if (!icon().isNull()) {
        QIcon::Mode mode = QIcon::Normal;
        if (!(option.state & QStyle::State_Enabled))
            mode = QIcon::Disabled;
        else if (option.state & QStyle::State_HasFocus)
            mode = QIcon::Active;
        const QIcon::State state = (option.state & QStyle::State_On) ? QIcon::On : QIcon::Off;
        icon().paint(&painter, QRect(kTextLeft, (height() - kIconSide) / 2, kIconSide, kIconSide), Qt::AlignCenter,
                     mode, state);
        textRect.setLeft(kTextLeft + kIconSide + kIconGap);
    }

    const QFontMetrics metrics = fontMetrics();
    const int available = qMax(0, textRect.width() - 18);
    const QString fullText = text();
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(fullText, Qt::ElideRight, available));
    updateToolTip(metrics.horizontalAdvance(fullText) > available ? fullText : QString());

    if (!isEnabled()) {
        painter.fillPath(shape, QColor(QStringLiteral("#4D39393F")));
        return;
    }
    QColor outline;
    if (isDown())
        outline = QColor(QStringLiteral("#004ED3"));
    else if (m_hovered)
        outline = QColor(QStringLiteral("#3A3A3A"));
    if (outline.isValid()) {
        painter.setPen(QPen(outline, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect().adjusted(1, 1, -1, -1)), 1.0, 1.0);
    }
}

void MenuButton::creatMenu(QStandardItem* item)
{
    if (!item)
        return;
    if (item->hasChildren()) {
        QMenu* subMenu = m_menu->addMenu(item->icon(), item->text());
        subMenu->setObjectName(QStringLiteral("ButtonMenu"));
        if (!item->isEnabled()) {
            subMenu->setEnabled(false);
            return;
        }
        // One level only: a child's own children are not shown.
        for (int row = 0; row < item->rowCount(); ++row) {
            if (QStandardItem* child = item->child(row, 0))
                recordAction(creatWidgetAction(child, subMenu), child);
        }
        return;
    }
    recordAction(creatWidgetAction(item, m_menu), item);
}

QWidgetAction* MenuButton::creatWidgetAction(const QStandardItem* item, QMenu* menu)
{
    auto* row = new CustomWidgetAction(menu);
    row->setTextLabel(item->text());
    row->setPitchLabelState(item->data(ItemCheckedRole).toBool());
    row->setIconEnable(m_iconEnabled);
    row->setTextFullEnable(m_textFull);
    row->setIconLabel(iconPathOf(item));

    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(row);
    menu->addAction(action);
    return action;
}

void MenuButton::recordAction(QWidgetAction* action, QStandardItem* item)
{
    m_actionItems.insert(action, item);
    // The host may empty the menu itself; a deleted action must not stay in
    // the record.
    connect(action, &QObject::destroyed, this, [this, action] { m_actionItems.remove(action); });
}

void MenuButton::copyFirstItemToButton()
{
    if (const QStandardItem* first = m_model->item(0, 0)) {
        setIcon(first->icon());
        setText(first->text());
    }
}

void MenuButton::updateToolTip(const QString& toolTip)
{
    if (toolTip != this->toolTip())
        setToolTip(toolTip);
}
