#pragma once

#include <tessera/tessera_global.h>

#include <QList>
#include <QPushButton>

class QMenu;
class QStandardItem;
class QStandardItemModel;
class UMenuButtonPrivate;

// Push button with a drop-down menu built from a tree of QStandardItems as
// plain QActions: leaf items become actions, items with children become
// submenus, to any depth. Choosing an action whose text differs from the
// button's puts that text and icon on the button and emits triggered().
class TESSERA_EXPORT UMenuButton : public QPushButton
{
    Q_OBJECT
public:
    explicit UMenuButton(QWidget* parent = nullptr);
    ~UMenuButton() override;

    // The model takes ownership of the items.
    void addItem(QStandardItem* item);
    // The items form one model row (one column each); each gets its entries.
    void addItems(QList<QStandardItem*> items);
    void clear();

    QStandardItemModel* model() const;
    QMenu* buttonMenu() const;
    bool isHovered() const;
    QStandardItem* actionItem(QAction* action);

signals:
    void triggered(QAction* action);

public slots:
    void updateButtonContent(QAction* action);

protected:
    QSize sizeHint() const override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Q_DECLARE_PRIVATE_D(m_d, UMenuButton)
    bool m_hovered = false;
    UMenuButtonPrivate* m_d = nullptr;
};
