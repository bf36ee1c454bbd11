#pragma once

#include <tessera/tessera_global.h>

#include <QFrame>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;

namespace Tessera {

// A text label, an icon label and an optional drop-down arrow that behave as
// one button, styled by the global style sheet through the status ("normal",
// "hover", "pressed", "disabled") in the dynamic properties
// "SideTextButtonTextLabel" (text) and "menuMarkLabel" (arrow); the icon label
// carries the status in a property the host names with setIconObjectName().
class TESSERA_EXPORT SideTextButton : public QFrame
{
    Q_OBJECT
public:
    enum CombineDirection : int {
        TextIcon = 0,     // text label, then icon label
        IconTextMenu = 1, // icon label, text label, then the arrow label
    };
    Q_ENUM(CombineDirection)

    enum MenuDirection : int {
        MenuUp = 0,   // the menu opens above the button
        MenuDown = 1, // the menu opens below the button
    };
    Q_ENUM(MenuDirection)

    // The text is shown as the button's text.
    SideTextButton(const QString& text, CombineDirection direction, QFrame* parent = nullptr);
    explicit SideTextButton(QFrame* parent = nullptr);
    ~SideTextButton() override;

    void setText(const QString& text);
    QString text() const;

    // Names the icon label's status property and sets it to "normal".
    void setIconObjectName(const QString& name);
    void setIconSize(int w, int h);
    void setIconVisible(bool visible);
    void setWidgetSpacing(int spacing);

    // Another direction makes the icon and text labels change places.
    void setDirection(CombineDirection direction);

    void setEnable(bool enable);
    bool isEnable() const;

    void setCheckable(bool checkable);
    bool isCheckable() const;
    void setChecked(bool checked);
    bool isChecked() const;

    // With a menu, a left press opens it; the arrow label shows while it is on.
    void setIsHaveMenu(bool hasMenu);
    void addMenuAction(QAction* action);
    void setMenuDirection(MenuDirection direction);

    // When set, presses and releases on an enabled button stop here and do
    // not reach the parent.
    void setAcceptEvent(bool accept);

signals:
    void signal_frameClicked(bool isChecked = false);
    void signal_textChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void build();
    void setFrameStatus(const QString& status);

    int m_combineDirection = IconTextMenu;
    int m_menuDirection = MenuDown;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QHBoxLayout* m_layout = nullptr;
    QMenu* m_menu = nullptr;
    QLabel* m_arrowLabel = nullptr;
    QString m_iconPropertyName;
    bool m_enabled = true;
    bool m_checked = false;
    bool m_checkable = false;
    bool m_hasMenu = false;
    bool m_acceptEvent = false;
};

} // namespace Tessera
