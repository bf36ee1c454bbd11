#pragma once

#include <QEvent>
#include <QPoint>

class QWidget;

namespace TestSupport {

// Sends one mouse event straight to the widget, with an explicit global
// position so drags do not depend on where the window really is. A release
// carries no buttons; a press or move carries `button`.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& local, const QPoint& global,
               Qt::MouseButton button = Qt::LeftButton);

} // namespace TestSupport
