#pragma once

// Helpers shared by the hints, toasts and result boxes.

#include <QFontMetrics>
#include <QString>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace TesseraPrivate {

// The style-sheet value of a hint level: 0, 1 and 3 are named, every other
// number is the success look.
inline QString hintLevelName(int level)
{
    switch (level) {
    case 0:
        return QStringLiteral("Information");
    case 1:
        return QStringLiteral("Error");
    case 3:
        return QStringLiteral("Warning");
    default:
        return QStringLiteral("Right");
    }
}

// Width of a hint text: the character count is the length of the text's
// local 8-bit encoding, which is the text's own length for the texts the
// hosts show. It never goes past the text itself, so a multi-byte encoding
// measures the whole text and nothing beyond it.
inline int hintTextWidth(const QFontMetrics& metrics, const QString& text)
{
    const int count = qMin(text.toLocal8Bit().size(), text.size());
    if (count <= 0)
        return 0;
    return metrics.horizontalAdvance(text, count);
}

// Sets a state property that a sheet matches and re-polishes the widget only
// when the value changed.
inline void setStateProperty(QWidget* widget, const char* name, const QVariant& value)
{
    if (!widget || widget->property(name) == value)
        return;
    widget->setProperty(name, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace TesseraPrivate
