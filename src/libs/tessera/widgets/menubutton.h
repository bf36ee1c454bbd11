#pragma once

#include <tessera/tessera_global.h>

#include <QList>
#include <QMap>
#include <QPushButton>

class QMenu;
class QStandardItem;
class QStandardItemModel;
class QWidgetAction;

// Push button that drops down a styled menu built from a tree of
// QStandardItems. Every leaf item becomes one painted row
// (CustomWidgetAction); an item with children becomes a submenu whose
// children are its rows (one level only). Choosing a row puts the row's
// button text on the button and emits the row's group id.
//
// The host keeps the choice in the items (ItemRole) and calls
// currentSelectSourceCheck() to show it: one source shows its text, several
// differing sources show the translated "Mixed".
class TESSERA_EXPORT MenuButton : public QPushButton
{
    Q_OBJECT
public:
    // Item roles the button reads from the host's items.
    enum ItemRole {
        ItemCheckedRole = Qt::UserRole + 1000,  // 1256, bool: the row is chosen, its check mark shows
        ItemButtonTextRole = Qt::UserRole + 1001, // 1257, string: the button's text for this row
        ItemGroupIdRole = Qt::UserRole + 1002,  // 1258, int: the id emitted when the row is triggered
        ItemIconPathRoleRole = Qt::UserRole + 1023 // 1279, int: the role that holds the row's icon path
    };

    explicit MenuButton(QWidget* parent = nullptr);
    ~MenuButton() override;

    void initStyleSheet();

    // The model takes ownership of the items.
    void addItem(QStandardItem* item);
    // The items form one model row (one column each); each gets its own entry.
    void addItems(QList<QStandardItem*> items);
    void clear();

    QStandardItemModel* model() const;
    QMenu* buttonMenu() const;
    QStandardItem* actionItem(QWidgetAction* action);

    void setDefaultText(const QString& text);
    void setIsNoSource(bool noSource);
    void setIsForceMix(bool forceMix);
    // The two row flags reach only rows built afterwards.
    void setIconEnable(bool enable);
    void setTextFullEnable(bool enable);

    // Brings the rows' check marks and the button text into line with the
    // items' checked role.
    void currentSelectSourceCheck();

signals:
    void signal_currentGroupIdChanged(int groupId);

public slots:
    void slot_menuTrigger(QAction* action);
    void updateButtonContent(QAction* action);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void creatMenu(QStandardItem* item);
    QWidgetAction* creatWidgetAction(const QStandardItem* item, QMenu* menu);
    void updateToolTip(const QString& toolTip);
    void recordAction(QWidgetAction* action, QStandardItem* item);
    void copyFirstItemToButton();

    QMenu* m_menu = nullptr;
    QStandardItemModel* m_model = nullptr;
    QMap<QWidgetAction*, QStandardItem*> m_actionItems;
    bool m_noSource = false;
    bool m_forceMix = false;
    bool m_iconEnabled = true;
    bool m_textFull = true;
    bool m_hovered = false;
    int m_menuSignalDepth = 0; // inside the menu's triggered() emission
};
