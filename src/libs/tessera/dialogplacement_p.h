#pragma once

#include <QPoint>

class QShowEvent;
class QWidget;

namespace TesseraPrivate {

// Centres `dialog` over `parent` wherever that parent is (on any screen, even
// left of or above the primary one, and when it is smaller than the dialog),
// or over the primary screen without a parent, and keeps the dialog inside
// the available area of that screen. Without any screen to go by the dialog
// stays where it is, or goes over the parent unclamped.
void centreOverParent(QWidget* dialog, const QWidget* parent);

// Qt's own first-show placement of a dialog, taken over so a subclass can
// change the anchor: centres the dialog over the parent's window (offset by
// `anchor` in that window), or the screen, allowing for the desktop's window
// frame, and keeps it inside the screen's available area.
void adjustPosition(QWidget* dialog, QWidget* parent, const QPoint& anchor);

// On the first, non-spontaneous show of a dialog the caller did not move
// itself, places it with adjustPosition over its parent. The placement does
// not count as an explicit position of the caller's.
void placeOnFirstShow(QWidget* dialog, QShowEvent* event, const QPoint& anchor);

} // namespace TesseraPrivate
