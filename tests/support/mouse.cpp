/*
 * Builds mouse and wheel events by hand and delivers them synchronously with sendEvent, so their
 * effects are in place when the helpers return.
 */
#include "support/mouse.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace TestSupport {

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& local, const QPoint& global,
               Qt::MouseButton button)
{
    // Qt's buttons() holds what is still down after the event: a left press gives LeftButton, a
    // left release gives NoButton.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

bool sendWheel(QWidget* widget, QPoint angle, Qt::KeyboardModifiers modifiers)
{
    const QPointF pos(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(pos, QPointF(widget->mapToGlobal(pos.toPoint())), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

} // namespace TestSupport
