#pragma once

#include <applicationtheme/applicationtheme_global.h>

#include <QColor>
#include <QHash>

// Application-wide table of theme colours addressed by index.
class APPLICATIONTHEME_EXPORT UApplicationTheme
{
public:
    static UApplicationTheme* instance();

    // The colour for an index; an index the table does not hold gives the
    // fallback colour, so painting never meets an invalid colour.
    QColor color(int index) const;
    void setColor(int index, const QColor& color);
    // Drops every colour set through setColor and restores the dark table.
    void reset();

    static QColor fallbackColor();

private:
    UApplicationTheme();
    UApplicationTheme(const UApplicationTheme&) = delete;
    UApplicationTheme& operator=(const UApplicationTheme&) = delete;

    QHash<int, QColor> m_colors;
};
