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

// Sends one wheel event at the widget's centre and says whether the widget
// accepted it.
bool sendWheel(QWidget* widget, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace TestSupport
