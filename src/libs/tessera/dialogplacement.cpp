#include "dialogplacement_p.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace TesseraPrivate {

namespace {

// The top-left position that keeps a rectangle of this size inside `area`.
// Right and bottom come first, so a rectangle larger than the area keeps its
// top-left corner (the dialog's title) inside it.
QPoint keepInside(const QPoint& wanted, const QSize& size, const QRect& area)
{
    const int x = std::max(area.left(), std::min(wanted.x(), area.left() + area.width() - size.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.top() + area.height() - size.height()));
    return QPoint(x, y);
}

} // namespace

void centreOverParent(QWidget* dialog, const QWidget* parent)
{
    const QSize size = dialog->size();
    if (parent) {
        const QPoint origin = parent->mapToGlobal(QPoint(0, 0));
        const QPoint wanted
            = origin + QPoint((parent->width() - size.width()) / 2, (parent->height() - size.height()) / 2);
        // The screen under the parent's centre, wherever the parent's window
        // lies on the desktop.
        QScreen* screen = QGuiApplication::screenAt(origin + QPoint(parent->width() / 2, parent->height() / 2));
        if (!screen)
            screen = parent->screen();
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        dialog->move(screen ? keepInside(wanted, size, screen->availableGeometry()) : wanted);
        return;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QPoint wanted
        = area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    dialog->move(keepInside(wanted, size, screen->availableGeometry()));
}

} // namespace TesseraPrivate
