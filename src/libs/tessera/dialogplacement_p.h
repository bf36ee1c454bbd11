#pragma once

class QWidget;

namespace TesseraPrivate {

// Centres `dialog` over `parent` wherever that parent is (on any screen, even
// left of or above the primary one, and when it is smaller than the dialog),
// or over the primary screen without a parent, and keeps the dialog inside
// the available area of that screen. Without any screen to go by the dialog
// stays where it is, or goes over the parent unclamped.
void centreOverParent(QWidget* dialog, const QWidget* parent);

} // namespace TesseraPrivate
