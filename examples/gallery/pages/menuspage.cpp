#include "gallerypage.h"

#include <tessera/tessera.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QStandardItem>
#include <QVBoxLayout>

#include <zrwidgets/qssloader.h>

namespace {

const int kIconPathRole = Qt::UserRole + 2000;
const QString kInfoIcon = QStringLiteral(":/image/messagebox/icon_info_14.png");

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150);"));
    return label;
}

QStandardItem* sourceRow(const QString& label, int groupId, bool chosen)
{
    auto* item = new QStandardItem(label);
    item->setData(chosen, MenuButton::ItemCheckedRole);
    item->setData(label, MenuButton::ItemButtonTextRole);
    item->setData(groupId, MenuButton::ItemGroupIdRole);
    item->setData(kIconPathRole, MenuButton::ItemIconPathRoleRole);
    item->setData(kInfoIcon, kIconPathRole);
    return item;
}

// A source menu: two inputs in a group, a disabled group and a plain row.
MenuButton* sourceButton(QWidget* parent, bool mixed)
{
    auto* button = new MenuButton(parent);
    button->setFixedSize(170, 30);
    auto* inputs = new QStandardItem(QStringLiteral("HDMI inputs"));
    inputs->appendRow(sourceRow(QStringLiteral("HDMI 1"), 1, true));
    inputs->appendRow(sourceRow(QStringLiteral("HDMI 2"), 2, mixed));
    button->addItem(inputs);
    auto* locked = new QStandardItem(QStringLiteral("SDI inputs"));
    locked->appendRow(sourceRow(QStringLiteral("SDI 1"), 3, false));
    locked->setEnabled(false);
    button->addItem(locked);
    button->addItem(sourceRow(QStringLiteral("DisplayPort with a rather long name"), 4, false));
    button->currentSelectSourceCheck();
    return button;
}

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

template <typename Button>
void showState(Button* button, const QString& state)
{
    if (state == QLatin1String("hover")) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
    } else if (state == QLatin1String("pressed")) {
        button->setDown(true);
    } else if (state == QLatin1String("disabled")) {
        button->setEnabled(false);
    }
}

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

QWidget* createMenusPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const QStringList states = {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed"),
                                QStringLiteral("disabled")};
    int row = 0;
    for (int column = 0; column < states.size(); ++column)
        grid->addWidget(caption(states[column]), row, column + 1);
    ++row;

    grid->addWidget(caption(QStringLiteral("MenuButton")), row, 0);
    for (int column = 0; column < states.size(); ++column) {
        MenuButton* button = sourceButton(page, false);
        showState(button, states[column]);
        grid->addWidget(button, row, column + 1);
    }
    ++row;
    grid->addWidget(caption(QStringLiteral("Mixed, icon,\nno source, long")), row, 0);
    grid->addWidget(sourceButton(page, true), row, 1);
    auto* withIcon = sourceButton(page, false);
    withIcon->setIcon(QIcon(kInfoIcon));
    grid->addWidget(withIcon, row, 2);
    auto* noSource = sourceButton(page, false);
    noSource->setIsNoSource(true);
    noSource->currentSelectSourceCheck();
    grid->addWidget(noSource, row, 3);
    auto* longText = sourceButton(page, false);
    longText->setDefaultText(QStringLiteral("A source name too long for the button"));
    grid->addWidget(longText, row, 4);
    ++row;

    grid->addWidget(caption(QStringLiteral("UMenuButton")), row, 0);
    for (int column = 0; column < states.size(); ++column) {
        UMenuButton* button = modeButton(page, QStringLiteral("Mode %1").arg(column + 1));
        showState(button, states[column]);
        grid->addWidget(button, row, column + 1);
    }
    ++row;
    grid->addWidget(caption(QStringLiteral("icon, long text")), row, 0);
    auto* iconMode = modeButton(page, QStringLiteral("Information"));
    iconMode->setIcon(QIcon(kInfoIcon));
    grid->addWidget(iconMode, row, 1);
    grid->addWidget(modeButton(page, QStringLiteral("Beginning of a long mode name and its end")), row, 2);
    ++row;

    grid->addWidget(caption(QStringLiteral("CustomActionWidget\n(2nd hovered,\nlast disabled)")),
                    row, 0);
    const struct {
        CustomActionWidget::CustomActionWidgetType type;
        QString text;
    } rows[] = {{CustomActionWidget::DeviceDisable, QStringLiteral("Device (disabled)")},
                {CustomActionWidget::DeviceNormal, QStringLiteral("Device")},
                {CustomActionWidget::ScreenOffline, QStringLiteral("Screen (offline)")},
                {CustomActionWidget::Screen, QStringLiteral("Screen")},
                {CustomActionWidget::Lock, QStringLiteral("Locked")}};
    auto* list = new QWidget(page);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    for (int i = 0; i < 5; ++i) {
        auto* actionRow = new CustomActionWidget(list);
        actionRow->setFixedSize(200, 32);
        actionRow->setActionText(rows[i].text);
        actionRow->setToolTipTitleText(rows[i].text);
        actionRow->setToolTipContentText(QStringLiteral("Rest the pointer here for a second"));
        actionRow->setActionWidgetType(rows[i].type);
        if (i == 1)
            actionRow->mouseEnterEvent(nullptr);
        if (i == 4) {
            actionRow->setEnabled(false);
            actionRow->mouseLeaveEvent(nullptr);
        }
        listLayout->addWidget(actionRow);
    }
    grid->addWidget(list, row, 1, 1, 2);

    auto* menuBox = new QWidget(page);
    auto* menuLayout = new QVBoxLayout(menuBox);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    menuLayout->addWidget(caption(QStringLiteral("UMenu with status dots")));
    // Shown in place, as a plain child, so the page itself shows the dots.
    UMenu* menu = statusMenu(page);
    menu->setWindowFlags(Qt::Widget);
    menu->setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css")));
    menuLayout->addWidget(menu);
    menuLayout->addStretch(1);
    grid->addWidget(menuBox, row, 3, 1, 2);
    ++row;

    grid->setRowStretch(row, 1);
    grid->setColumnStretch(5, 1);
    return page;
}

// The real drop-down menus, open.
void openMenuShots(const QString& dir)
{
    QWidget host;
    host.setGeometry(100, 100, 220, 60);
    auto* source = sourceButton(&host, true);
    source->move(10, 10);
    host.show();
    QApplication::processEvents();
    QMenu* menu = source->buttonMenu();
    menu->popup(source->mapToGlobal(QPoint(0, source->height())));
    QApplication::processEvents();
    QMenu* inputs = menu->actions().first()->menu();
    inputs->popup(menu->mapToGlobal(menu->actionGeometry(menu->actions().first()).topRight()));
    QApplication::processEvents();
    Gallery::saveShot(menu, dir, QStringLiteral("menus-menubutton.png"));
    Gallery::saveShot(inputs, dir, QStringLiteral("menus-menubutton-submenu.png"));
    inputs->hide();
    menu->hide();

    auto* mode = modeButton(&host, QStringLiteral("Mode 1"));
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
}

} // namespace

GALLERY_PAGE(16, QStringLiteral("menus"), QStringLiteral("Menus"), createMenusPage, openMenuShots);
