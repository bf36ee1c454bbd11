#include "support/mouse.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace TestSupport {

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& local, const QPoint& global,
               Qt::MouseButton button)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace TestSupport
