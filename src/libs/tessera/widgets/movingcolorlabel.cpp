/*
 * Keeps one colour for the property system; each write requests a repaint, though painting stays
 * QLabel's own.
 */
#include <tessera/widgets/movingcolorlabel.h>

MovingColorLabel::MovingColorLabel(QWidget* parent)
    : QLabel(parent)
{
}

MovingColorLabel::~MovingColorLabel() = default;

QColor MovingColorLabel::textColor() const
{
    return m_textColor;
}

void MovingColorLabel::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}
