#pragma once

#include <tessera/tessera_global.h>

#include <QList>
#include <QMenu>
#include <QPointer>

// Menu that can mark any of its actions with a small coloured status dot at
// the right end of the action's row. The dot's state travels with the action
// as the dynamic properties "StatusShow" (bool) and "StatusColor" (QColor).
class TESSERA_EXPORT UMenu : public QMenu
{
    Q_OBJECT
public:
    explicit UMenu(QWidget* parent = nullptr);
    UMenu(const QString& title, QWidget* parent);
    ~UMenu() override;

    // Ignored for a null action. The menu does not take ownership; an
    // action deleted later simply drops out of the status list.
    void setActionStatus(QAction* action, bool show, const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Guarded: the menu does not own the actions, and painting reads them all.
    QList<QPointer<QAction>> m_statusActions;
};
