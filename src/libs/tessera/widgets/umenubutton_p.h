#pragma once

#include <QMap>

class QAction;
class QMenu;
class QStandardItem;
class QStandardItemModel;
class UMenuButton;

class UMenuButtonPrivate
{
public:
    explicit UMenuButtonPrivate(UMenuButton* button);
    ~UMenuButtonPrivate();

    // Builds the entries of one item into `menu`, recursively.
    void buildMenu(QStandardItem* item, QMenu* menu);
    void recordAction(QAction* action, QStandardItem* item);

    UMenuButton* q_ptr = nullptr;
    QMenu* menu = nullptr; // no parent: a window of its own, owned here
    QStandardItemModel* model = nullptr;
    QMap<QAction*, QStandardItem*> actionItems;
    int menuSignalDepth = 0; // inside the menu's triggered() emission
};
