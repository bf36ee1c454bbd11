/*
 * Draws status dots over a normally painted menu. setActionStatus() stores the state on the action
 * itself and lists the action here; paintEvent() walks that list and takes each dot's place from
 * the action's current row.
 */
#include <tessera/widgets/umenu.h>

#include <QPainter>

namespace {
const char* const kStatusShow = "StatusShow";
const char* const kStatusColor = "StatusColor";
const int kDotSize = 8;
const int kDotRightOffset = 18;
} // namespace

UMenu::UMenu(QWidget* parent)
    : QMenu(parent)
{
}

UMenu::UMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent)
{
}

UMenu::~UMenu() = default;

void UMenu::setActionStatus(QAction* action, bool show, const QColor& color)
{
    if (!action)
        return;
    // Actions deleted since drop out here rather than piling up.
    m_statusActions.removeAll(QPointer<QAction>());
    // A repeated call for a listed action only updates its properties, so the list holds no action
    // twice. Hiding a dot keeps the action listed with the show property false.
    if (!m_statusActions.contains(action))
        m_statusActions.append(action);
    action->setProperty(kStatusShow, show);
    action->setProperty(kStatusColor, color);
    update();
}

void UMenu::paintEvent(QPaintEvent* event)
{
    QMenu::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const QPointer<QAction>& action : qAsConst(m_statusActions)) {
        if (!action || !action->isVisible() || !action->property(kStatusShow).toBool())
            continue;
        const QRect g = actionGeometry(action);
        if (g.isEmpty())
            continue; // listed, but not (or no longer) one of this menu's rows
        painter.setOpacity(action->isEnabled() ? 1.0 : 0.3);
        const QVariant colorValue = action->property(kStatusColor);
        const QColor color = colorValue.canConvert<QColor>() ? colorValue.value<QColor>() : QColor();
        painter.setBrush(color);
        // In a row 200 wide and 30 high at the origin, the dot starts at x 200 - 18 = 182 and y
        // (30 - 8) / 2 = 11, leaving 10 px to its right.
        painter.drawEllipse(QRect(g.x() + g.width() - kDotRightOffset, g.y() + (g.height() - kDotSize) / 2,
                                  kDotSize, kDotSize));
    }
}
