#pragma once

// Internal helper shared by the value-entry widgets.

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace TesseraPrivate {

// Writes a dynamic property that style sheets match and re-polishes the widget,
// but only when the value really changes: re-polishing re-evaluates every rule
// of the sheet, which is too costly to do on every keystroke.
inline bool setStyleProperty(QWidget* widget, const char* name, const QVariant& value)
{
    if (widget->property(name) == value)
        return false;
    widget->setProperty(name, value);
    QStyle* style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
    return true;
}

} // namespace TesseraPrivate
