/*
 * Builds a gallery page of drop-down buttons, a menu with status dots and device rows, and takes
 * screenshots of the same widgets with their pop-ups open. Both createMenusPage and openMenuShots
 * draw on the small factories above them, so a change to a factory shows in the page and in the
 * shots. Hover and pressed looks are put on by sending events, calling handlers or setting flags,
 * so no real pointer is needed. The page's widgets end up owned by the returned page, while those
 * of the shots hang on a host that lives on the stack and takes them along when the function ends.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStandardItem>
#include <QTimer>
#include <QVBoxLayout>

#include <zrwidgets/qssloader.h>

namespace {

using Gallery::cellRow;
using Gallery::heading;
using Gallery::stateCell;

// Holds an item's icon path. It must differ from the MenuButton roles set on the same item, or one
// setData call would overwrite the other.
const int kIconPathRole = Qt::UserRole + 2000;
const QString kInfoIcon = QStringLiteral(":/image/messagebox/icon_info_14.png");

// The host tells a device row when the pointer enters and leaves it.
class RowHover : public QObject
{
public:
    // The row is also this object's parent, so the filter is deleted with the row and the caller
    // need not keep the pointer.
    explicit RowHover(CustomActionWidget* row)
        : QObject(row)
        , m_row(row)
    {
        row->installEventFilter(this);
    }

protected:
    // mouseEnterEvent and mouseLeaveEvent are not among QWidget's own virtual handlers, so the
    // filter calls them by hand when Qt reports Enter or Leave.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_row && event->type() == QEvent::Enter)
            m_row->mouseEnterEvent(event);
        else if (watched == m_row && event->type() == QEvent::Leave)
            m_row->mouseLeaveEvent(event);
        // The base version returns false, so the event is not swallowed and still reaches the row.
        return QObject::eventFilter(watched, event);
    }

private:
    // Not owned: the row owns this filter, not the other way round.
    CustomActionWidget* m_row;
};

// The host's look for the device rows' tooltip, which the library leaves to it.
const char* const kTooltipSheet = R"(
QWidget#ActionTooltipWidget { background: rgb(56, 56, 62); border: 1px solid rgb(80, 80, 88); border-radius: 3px; }
QLabel#ActionTooltipTitle { color: rgb(240, 240, 240); font-weight: bold; font-size: 12px; }
QLabel#ActionTooltipContent { color: rgb(180, 180, 186); font-size: 12px; }
)";

// Makes one selectable row. The item has no owner yet; appendRow hands it to its parent item. The
// label is stored twice, as the row's own text and under the role for the button's text.
QStandardItem* sourceRow(const QString& label, int groupId, bool chosen)
{
    auto* item = new QStandardItem(label);
    item->setData(chosen, MenuButton::ItemCheckedRole);
    item->setData(label, MenuButton::ItemButtonTextRole);
    item->setData(groupId, MenuButton::ItemGroupIdRole);
    // The icon is found in two steps: this role holds the number of another role, and the path
    // itself is stored under that one. Both calls are needed, and both must use kIconPathRole.
    item->setData(kIconPathRole, MenuButton::ItemIconPathRoleRole);
    item->setData(kInfoIcon, kIconPathRole);
    return item;
}

// A source menu: two inputs in a group, a disabled group and a plain row.
MenuButton* sourceButton(QWidget* parent, bool mixed)
{
    auto* button = new MenuButton(parent);
    // Only a default: createMenusPage replaces it with its own 160 x 30, while openMenuShots keeps
    // it.
    button->setFixedSize(170, 30);
    auto* inputs = new QStandardItem(QStringLiteral("HDMI inputs"));
    inputs->appendRow(sourceRow(QStringLiteral("HDMI 1"), 1, true));
    // HDMI 1 is checked in every case. With `mixed` true, HDMI 2 is checked as well, under group
    // id 2 instead of 1, which gives the button two chosen sources at once.
    inputs->appendRow(sourceRow(QStringLiteral("HDMI 2"), 2, mixed));
    button->addItem(inputs);
    auto* locked = new QStandardItem(QStringLiteral("SDI inputs"));
    locked->appendRow(sourceRow(QStringLiteral("SDI 1"), 3, false));
    // Disables the parent row only; the item for SDI 1 below it keeps its own enabled flag.
    locked->setEnabled(false);
    button->addItem(locked);
    button->addItem(sourceRow(QStringLiteral("DisplayPort with a rather long name"), 4, false));
    // Comes after the last addItem, so the checked rows are all in place when the button looks at
    // its selection.
    button->currentSelectSourceCheck();
    return button;
}

// Gives the button three rows: a plain one named `first`, one with a nested row that becomes a
// submenu, and a disabled one. Nothing here is marked as checked.
UMenuButton* modeButton(QWidget* parent, const QString& first)
{
    auto* button = new UMenuButton(parent);
    button->setFixedSize(170, 30);
    button->addItem(new QStandardItem(first));
    auto* more = new QStandardItem(QStringLiteral("More modes"));
    more->appendRow(new QStandardItem(QStringLiteral("Nested mode")));
    button->addItem(more);
    auto* off = new QStandardItem(QStringLiteral("Unavailable"));
    off->setEnabled(false);
    button->addItem(off);
    return button;
}

// A template because it serves both MenuButton and UMenuButton. "normal", like any other text not
// tested for here, leaves the button as it is.
template <typename Button>
void showState(Button* button, const QString& state)
{
    if (state == QLatin1String("hover")) {
        Gallery::sendEnter(button);
    } else if (state == QLatin1String("pressed")) {
        // Qt's buttons emit neither pressed nor clicked when setDown is called from code, so this
        // gives the look without acting as a click.
        button->setDown(true);
    } else if (state == QLatin1String("disabled")) {
        button->setEnabled(false);
    }
}

// Status dots belong to single actions, so the QAction pointers are kept until setActionStatus has
// been called. The fourth row gets no such call and serves as the contrast, and the "Disabled" row
// shows a dot on an action that can't be chosen.
UMenu* statusMenu(QWidget* parent)
{
    auto* menu = new UMenu(QStringLiteral("Devices"), parent);
    menu->setObjectName(QStringLiteral("ButtonMenu"));
    QAction* online = menu->addAction(QStringLiteral("Online"));
    QAction* warning = menu->addAction(QStringLiteral("Warning"));
    QAction* offline = menu->addAction(QStringLiteral("Disabled"));
    menu->addAction(QStringLiteral("No dot"));
    offline->setEnabled(false);
    menu->setActionStatus(online, true, QColor(82, 196, 26));
    menu->setActionStatus(warning, true, QColor(250, 173, 20));
    menu->setActionStatus(offline, true, QColor(245, 34, 45));
    return menu;
}

CustomActionWidget* deviceRow(QWidget* parent, CustomActionWidget::CustomActionWidgetType type, const QString& text)
{
    auto* row = new CustomActionWidget(parent);
    row->setFixedSize(220, 32);
    row->setActionText(text);
    row->setToolTipTitleText(text);
    row->setToolTipContentText(QStringLiteral("Rest the pointer here for a second"));
    row->setActionWidgetType(type);
    // The pointer is dropped on purpose: the filter has made itself a child of the row.
    new RowHover(row);
    return row;
}

// Fills the page from top to bottom and returns it without a parent, so the caller has to take
// ownership.
QWidget* createMenusPage()
{
    auto* page = new QWidget;
    // A style sheet set on the page also applies to its descendants, which is how a tooltip
    // created inside a row gets these colours.
    page->setStyleSheet(QString::fromLatin1(kTooltipSheet));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(6);
    const QStringList states = {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed"),
                                QStringLiteral("disabled")};
    const QSize buttonSize(160, 30);

    layout->addWidget(heading(QStringLiteral("MenuButton: a source menu with an icon per row, a check mark on the "
                                             "chosen rows"), false));
    {
        QHBoxLayout* row = cellRow(layout, 14);
        for (const QString& state : states) {
            MenuButton* button = sourceButton(page, false);
            button->setFixedSize(buttonSize);
            showState(button, state);
            row->addWidget(stateCell(button, state));
        }
    }
    {
        QHBoxLayout* row = cellRow(layout, 14);
        MenuButton* mixed = sourceButton(page, true);
        auto* withIcon = sourceButton(page, false);
        withIcon->setIcon(QIcon(kInfoIcon));
        auto* noSource = sourceButton(page, false);
        noSource->setIsNoSource(true);
        // sourceButton has already run this check once, before the no-source flag was set, so it
        // has to run again for the flag to count.
        noSource->currentSelectSourceCheck();
        auto* longText = sourceButton(page, false);
        longText->setDefaultText(QStringLiteral("A source name too long for the button"));
        const std::pair<MenuButton*, QString> looks[] = {{mixed, QStringLiteral("two sources: Mixed")},
                                                         {withIcon, QStringLiteral("with an icon")},
                                                         {noSource, QStringLiteral("no source")},
                                                         {longText, QStringLiteral("long text")}};
        for (const auto& look : looks) {
            look.first->setFixedSize(buttonSize);
            row->addWidget(stateCell(look.first, look.second));
        }
    }
    layout->addSpacing(6);

    layout->addWidget(heading(QStringLiteral("UMenuButton: a plain menu with a submenu and a disabled row"), false));
    {
        QHBoxLayout* row = cellRow(layout, 14);
        for (int column = 0; column < states.size(); ++column) {
            // The name follows the column, from "Mode 1" for normal to "Mode 4" for disabled.
            UMenuButton* button = modeButton(page, QStringLiteral("Mode %1").arg(column + 1));
            button->setFixedSize(buttonSize);
            showState(button, states[column]);
            row->addWidget(stateCell(button, states[column]));
        }
    }
    {
        QHBoxLayout* row = cellRow(layout, 14);
        auto* iconMode = modeButton(page, QStringLiteral("Information"));
        iconMode->setIcon(QIcon(kInfoIcon));
        iconMode->setFixedSize(buttonSize);
        row->addWidget(stateCell(iconMode, QStringLiteral("with an icon")));
        auto* longMode = modeButton(page, QStringLiteral("Beginning of a long mode name and its end"));
        longMode->setFixedSize(buttonSize);
        row->addWidget(stateCell(longMode, QStringLiteral("long text, elided in the middle")));
    }
    layout->addSpacing(6);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(40);
    // Keeps the two columns together at the top left instead of spreading them over the page's
    // width.
    bottom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(bottom);
    {
        auto* box = new QVBoxLayout;
        box->setSpacing(6);
        box->addWidget(heading(QStringLiteral("CustomActionWidget: device rows"), false));
        // The host's device list: a panel the rows sit on.
        auto* list = new QFrame(page);
        list->setObjectName(QStringLiteral("GalleryDeviceList"));
        // The object name limits the background to this frame. A rule for plain QFrame would also
        // reach frames inside the rows.
        list->setStyleSheet(QStringLiteral("QFrame#GalleryDeviceList { background: rgb(48, 48, 48); }"));
        auto* listLayout = new QVBoxLayout(list);
        listLayout->setContentsMargins(0, 0, 0, 0);
        listLayout->setSpacing(0);
        // Each entry pairs a row type with its text; the loop below gives DeviceNormal and Lock
        // extra treatment by type, not by position.
        const struct {
            CustomActionWidget::CustomActionWidgetType type;
            const char* text;
        } rows[] = {{CustomActionWidget::DeviceDisable, "Device off"},
                    {CustomActionWidget::DeviceNormal, "Device (hovered)"},
                    {CustomActionWidget::ScreenOffline, "Screen offline"},
                    {CustomActionWidget::Screen, "Screen"},
                    {CustomActionWidget::Lock, "Locked (disabled)"}};
        for (const auto& entry : rows) {
            CustomActionWidget* row = deviceRow(list, entry.type, QString::fromLatin1(entry.text));
            if (entry.type == CustomActionWidget::DeviceNormal) {
                // The hover look without its tooltip: the page is not under the pointer.
                row->mouseEnterEvent(nullptr);
                // Works for any number of timers the row owns directly; timers deeper inside the
                // row are left running.
                for (QTimer* timer : row->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
                    timer->stop();
            } else if (entry.type == CustomActionWidget::Lock) {
                row->setEnabled(false);
                row->mouseLeaveEvent(nullptr);
            }
            listLayout->addWidget(row);
        }
        box->addWidget(list, 0, Qt::AlignLeft);
        auto* hint = new QLabel(QStringLiteral("Rest the pointer on a row for its tooltip."));
        hint->setStyleSheet(QStringLiteral("color: rgb(150, 150, 156);"));
        box->addWidget(hint);
        bottom->addLayout(box);
    }
    {
        auto* box = new QVBoxLayout;
        box->setSpacing(6);
        box->addWidget(heading(QStringLiteral("UMenu: status dots"), false));
        // Shown in place, as a plain child, so the page itself shows the dots.
        UMenu* menu = statusMenu(page);
        // A QMenu is a pop-up window by default. As a plain widget it can be placed by the layout
        // like any other child.
        menu->setWindowFlags(Qt::Widget);
        // The page's own sheet has only tooltip rules, so the menu needs the library's sheet set
        // on it directly.
        menu->setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css")));
        menu->setFixedWidth(220);
        box->addWidget(menu, 0, Qt::AlignLeft);
        box->addStretch(1);
        bottom->addLayout(box);
    }

    layout->addStretch(1);
    return page;
}

// The real drop-down menus, open.
void openMenuShots(const QString& dir)
{
    // Owns the widgets made below through their parent pointers, so nothing needs deleting by
    // hand.
    QWidget host;
    host.setGeometry(100, 100, 220, 60);
    auto* source = sourceButton(&host, true);
    source->move(10, 10);
    host.show();
    // Lets the window be laid out and shown first, because the menu's position is worked out from
    // the button's place on the screen.
    QApplication::processEvents();
    QMenu* menu = source->buttonMenu();
    // popup returns at once, unlike exec, so the code can go on to open the submenu and take the
    // pictures.
    menu->popup(source->mapToGlobal(QPoint(0, source->height())));
    QApplication::processEvents();
    // Relies on sourceButton adding "HDMI inputs" first: menu() is null for an action without a
    // submenu, so a plain row in first place would break the next line.
    QMenu* inputs = menu->actions().first()->menu();
    // Opens the submenu at the top right corner of its row, converted from menu to screen
    // coordinates.
    inputs->popup(menu->mapToGlobal(menu->actionGeometry(menu->actions().first()).topRight()));
    QApplication::processEvents();
    Gallery::saveShot(menu, dir, QStringLiteral("menus-menubutton.png"));
    Gallery::saveShot(inputs, dir, QStringLiteral("menus-menubutton-submenu.png"));
    inputs->hide();
    menu->hide();

    auto* mode = modeButton(&host, QStringLiteral("Mode 1"));
    // Covers the source button, which sits at the same place in the host and isn't needed any
    // more.
    mode->setGeometry(10, 10, 170, 30);
    mode->show(); // its resize reaches the menu, which takes the button's width
    QApplication::processEvents();
    mode->buttonMenu()->popup(QPoint(100, 200));
    QApplication::processEvents();
    Gallery::saveShot(mode->buttonMenu(), dir, QStringLiteral("menus-umenubutton.png"));
    mode->buttonMenu()->hide();

    UMenu* status = statusMenu(&host);
    status->setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css")));
    status->popup(QPoint(100, 200));
    QApplication::processEvents();
    Gallery::saveShot(status, dir, QStringLiteral("menus-umenu.png"));
    status->hide();

    // A device row's tooltip, a second after the pointer came to rest.
    host.setStyleSheet(QString::fromLatin1(kTooltipSheet));
    CustomActionWidget* row = deviceRow(&host, CustomActionWidget::Screen, QStringLiteral("Screen"));
    row->show();
    // No event object is passed, so this handler must not read its argument.
    row->mouseEnterEvent(nullptr);
    QEventLoop loop;
    // 1100 ms leaves a margin of 100 ms over the tooltip's delay of a second. The local loop keeps
    // events running meanwhile, so the row's timer can fire; a plain sleep would block it.
    QTimer::singleShot(1100, &loop, &QEventLoop::quit);
    loop.exec();
    auto* tooltip = row->findChild<QWidget*>(QStringLiteral("ActionTooltipWidget"));
    // If the tooltip is not there or not yet visible, this one picture is skipped and the others
    // stand.
    if (tooltip && tooltip->isVisible())
        Gallery::saveShot(tooltip, dir, QStringLiteral("menus-actiontooltip.png"));
    row->mouseLeaveEvent(nullptr);
}

} // namespace

GALLERY_PAGE(16, QStringLiteral("menus"), QStringLiteral("Menus"), createMenusPage, openMenuShots);
