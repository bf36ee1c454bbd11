/*
 * Accepts Left and Right presses without scrolling, which also keeps them from travelling on to
 * the parent widget; other keys reach QAbstractScrollArea.
 */
#include <tessera/widgets/basescrollarea.h>

#include <QKeyEvent>

namespace Tessera {

BaseScrollArea::BaseScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
}

BaseScrollArea::~BaseScrollArea() = default;

void BaseScrollArea::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

} // namespace Tessera
