#include <applicationtheme/uapplicationtheme.h>

namespace {

// The dark theme: the accent blue, the greys of fills and outlines and the
// text tones the widgets paint with.
QHash<int, QColor> darkTable()
{
    return {
        {12, QColor(47, 84, 235)},            // accent
        {100, QColor(38, 38, 43)},            // filled box
        {103, QColor(67, 67, 75)},            // control fill / highlight
        {104, QColor(82, 82, 96)},            // control fill, hovered
        {107, QColor(255, 255, 255, 166)},    // secondary text
        {108, QColor(255, 255, 255, 245)},    // primary text
        {111, QColor(67, 67, 75)},            // outline
        {114, QColor(91, 91, 102)},           // off track
    };
}

} // namespace

UApplicationTheme::UApplicationTheme()
    : m_colors(darkTable())
{
}

UApplicationTheme* UApplicationTheme::instance()
{
    static UApplicationTheme theme;
    return &theme;
}

QColor UApplicationTheme::color(int index) const
{
    return m_colors.value(index, fallbackColor());
}

void UApplicationTheme::setColor(int index, const QColor& color)
{
    m_colors.insert(index, color);
}

void UApplicationTheme::reset()
{
    m_colors = darkTable();
}

QColor UApplicationTheme::fallbackColor()
{
    return QColor(128, 128, 128);
}
