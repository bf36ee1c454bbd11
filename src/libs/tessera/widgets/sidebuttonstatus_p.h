#pragma once

#include <QByteArray>
#include <QString>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace tessera {
namespace detail {

// Sets a status property that style sheets match. Only a changed value
// re-polishes: polishing re-resolves the whole sheet for the widget, which is
// too costly for every mouse move that repeats the same status.
inline void setStatusProperty(QWidget* widget, const QByteArray& name, const QString& value)
{
    if (!widget || name.isEmpty())
        return;
    const QVariant current = widget->property(name.constData());
    if (current.isValid() && current.toString() == value)
        return;
    widget->setProperty(name.constData(), value);
    QStyle* style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

// Re-resolves the sheet after an object name change, which Qt does not notice.
inline void repolish(QWidget* widget)
{
    QStyle* style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

} // namespace detail
} // namespace tessera
