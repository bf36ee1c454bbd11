/*
 * Works out where a dialog belongs on the desktop and moves it there, held inside one screen's
 * available area. A show event enters through placeOnFirstShow, which hands over to
 * adjustPosition; that one centres on the parent's window and allows for a window frame.
 * centreOverParent is a separate path that centres on the parent widget itself and ignores frames.
 * Both use the dialog's current size, so it has to be sized before the call.
 */
#include "dialogplacement_p.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace TesseraPrivate {

namespace {

// The top-left position that keeps a rectangle of this size inside `area`.
// Right and bottom come first, so a rectangle larger than the area keeps its
// top-left corner (the dialog's title) inside it.
QPoint keepInside(const QPoint& wanted, const QSize& size, const QRect& area)
{
    // left + width is used because QRect::right() is one pixel less. In an area 0..1920 a 400 wide
    // dialog wanted at 1700 goes to 1520.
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
        // The offset is negative for a parent smaller than the dialog: 200 against 400 gives -100,
        // so the dialog sticks out equally on both sides.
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
    // Centred on the full screen but clamped to the available area, so a task bar shifts the
    // dialog only when they would overlap.
    const QRect area = screen->geometry();
    const QPoint wanted
        = area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    dialog->move(keepInside(wanted, size, screen->availableGeometry()));
}

void adjustPosition(QWidget* dialog, QWidget* parent, const QPoint& anchor)
{
    QWidget* w = parent ? parent->window() : nullptr;

    QScreen* screen = nullptr;
    if (w)
        screen = w->screen();
    else if (QGuiApplication::primaryScreen() && QGuiApplication::primaryScreen()->virtualSiblings().size() > 1)
        screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = dialog->screen();
    const QRect desk = screen ? screen->availableGeometry() : QRect();

    // The window frame of the desktop's decorated windows, so the whole
    // decorated dialog lands inside the screen.
    int extraw = 0;
    int extrah = 0;
    const QWidgetList toplevels = QApplication::topLevelWidgets();
    for (int i = 0; (extraw == 0 || extrah == 0) && i < toplevels.size(); ++i) {
        const QWidget* current = toplevels.at(i);
        if (current->isVisible()) {
            // geometry() excludes the window frame and x()/y() include it, so the differences are
            // the left border and the title bar height.
            extraw = qMax(extraw, current->geometry().x() - current->x());
            extrah = qMax(extrah, current->geometry().y() - current->y());
        }
    }
    // Both values are replaced together: 8 and 31 are kept, while 0 and 31 become 10 and 40.
    if (extraw == 0 || extrah == 0 || extraw >= 10 || extrah >= 40) {
        extraw = 10;
        extrah = 40;
    }

    QPoint p;
    if (w) {
        QPoint pp;
        const QWindow* handle = w->windowHandle();
        if (handle && handle->property("_q_embedded_native_parent_handle").value<WId>())
            pp = w->pos();
        else
            pp = w->mapToGlobal(anchor);
        p = QPoint(pp.x() + w->width() / 2, pp.y() + w->height() / 2);
    } else {
        p = desk.center();
    }

    // move() positions the frame's corner, hence the extra subtraction: centre 960, width 400 and
    // border 8 give 752, and the content starts at 760.
    p = QPoint(p.x() - dialog->width() / 2 - extraw, p.y() - dialog->height() / 2 - extrah);

    // Left and top are checked last and win for an oversized dialog. Without a screen `desk` is
    // empty and the result is (0, 0).
    if (p.x() + extraw + dialog->width() > desk.x() + desk.width())
        p.setX(desk.x() + desk.width() - dialog->width() - extraw);
    if (p.x() < desk.x())
        p.setX(desk.x());
    if (p.y() + extrah + dialog->height() > desk.y() + desk.height())
        p.setY(desk.y() + desk.height() - dialog->height() - extrah);
    if (p.y() < desk.y())
        p.setY(desk.y());

    if (screen && dialog->windowHandle())
        dialog->windowHandle()->setScreen(screen);
    dialog->move(p);
}

void placeOnFirstShow(QWidget* dialog, QShowEvent* event, const QPoint& anchor)
{
    if (event->spontaneous() || dialog->testAttribute(Qt::WA_Moved))
        return;
    const Qt::WindowStates state = dialog->windowState();
    adjustPosition(dialog, dialog->parentWidget(), anchor);
    // move() has set this flag; left on, it would make the next show skip the placement.
    dialog->setAttribute(Qt::WA_Moved, false);
    if (state != dialog->windowState())
        dialog->setWindowState(state);
}

} // namespace TesseraPrivate
