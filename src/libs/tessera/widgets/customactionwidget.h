#pragma once

#include <tessera/tessera_global.h>

#include <QFontMetrics>
#include <QWidget>

class ActionTooltip;
class QEvent;
class QFrame;
class QLabel;
class QTimer;

// One row of a device list: a small type icon followed by a text, on a
// background that turns to the accent colour while the pointer is over the
// row. When the pointer rests on the row for a second, a tooltip window with
// a title line and a content line opens at the pointer.
//
// The row has no event handlers of its own: the host tells it when the
// pointer enters and leaves through mouseEnterEvent() / mouseLeaveEvent().
class TESSERA_EXPORT CustomActionWidget : public QWidget
{
    Q_OBJECT
public:
    // A fixed underlying type, so any value a host passes is well defined.
    enum CustomActionWidgetType : int {
        DeviceDisable = 0,
        DeviceNormal = 1,
        ScreenOffline = 2,
        Screen = 3,
        Lock = 4
    };

    explicit CustomActionWidget(QWidget* parent = nullptr);
    ~CustomActionWidget() override;

    // Shows the type's icon (a value outside the enumeration keeps the icon)
    // and puts the row into its resting look.
    void setActionWidgetType(CustomActionWidgetType type);
    // Nothing changes when the image cannot be loaded.
    void setActionIcon(const QString& path);
    void setActionText(const QString& text);
    // The tooltip's width is the longer of its two texts plus 20.
    void setToolTipTitleText(const QString& text);
    void setToolTipContentText(const QString& text);
    QFontMetrics getActionTextFontMetr();

    // Not event overrides: the host calls them. The event may be null.
    void mouseEnterEvent(const QEvent* event);
    void mouseLeaveEvent(const QEvent* event);

private:
    void buildUI();
    void createTooltipWidget();
    void showDelayedTooltip();
    void fitTooltipWidth();
    void setContainerSheet(const QString& sheet);

    QFrame* m_leftBar = nullptr;
    QLabel* m_iconLabel = nullptr;
    QFrame* m_spacer = nullptr;
    QLabel* m_textLabel = nullptr;
    QWidget* m_container = nullptr;
    QTimer* m_delayTimer = nullptr;
    ActionTooltip* m_tooltip = nullptr;
    CustomActionWidgetType m_type = DeviceNormal;
    bool m_pointerInside = false;
};
