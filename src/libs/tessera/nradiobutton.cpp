/*
 * Draws a radio button entirely by hand, with no call to the platform style for its look. Setters
 * write into a private object that the button creates in its constructor and deletes in its
 * destructor, and painting reads from it. Checked, enabled and hover state still come from Qt's
 * own button classes, so painting combines stored colours and sizes with live widget state.
 */
#include <tessera/nradiobutton.h>

#include "tessera/private/bounds.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>

class NRadioButtonPrivate
{
public:
    explicit NRadioButtonPrivate(NRadioButton* button)
        : q(button)
    {
    }

    // Back pointer to the owning button; it is not deleted from here.
    NRadioButton* q;
    int spacing = 7;
    double thickness = 1.15;
    QColor externalCircleLineColor = QColor(88, 89, 95);
    QColor externalCircleFillColor = QColor(0, 0, 0, 0);
    QColor internalCircleFillColor = QColor(183, 186, 194);
    QColor textColor = QColor(232, 232, 233);
};

NRadioButton::NRadioButton(QWidget* parent)
    : QRadioButton(parent)
    , m_d(new NRadioButtonPrivate(this))
    , m_acceptKey(true)
{
    // Repaint on enter and leave so the ring follows the mouse.
    setAttribute(Qt::WA_Hover);
}

NRadioButton::NRadioButton(const QString& text, QWidget* parent)
    : NRadioButton(parent)
{
    setText(text);
}

NRadioButton::~NRadioButton()
{
    delete m_d;
}

NRadioButtonPrivate* NRadioButton::d_func()
{
    return m_d;
}

const NRadioButtonPrivate* NRadioButton::d_func() const
{
    return m_d;
}

void NRadioButton::setSpacing(const int& spacing)
{
    // Bounded so that the text's left edge (height + spacing) stays an int;
    // a negative gap still pulls the text towards the ring.
    d_func()->spacing = tessera::bounds::offset(spacing);
}

void NRadioButton::setThickness(const int& thickness)
{
    // A negative pen width has no meaning: the ring keeps its thickness.
    if (thickness < 0)
        return;
    // Clamped to at most 1024. Zero is accepted, and Qt draws a zero-width pen as a one-pixel
    // cosmetic line, so the ring stays visible.
    d_func()->thickness = tessera::bounds::spacing(thickness);
}

void NRadioButton::setExternalCircleLineColor(const QColor& color)
{
    d_func()->externalCircleLineColor = color;
}

void NRadioButton::setExternalCircleFillColor(const QColor& color)
{
    d_func()->externalCircleFillColor = color;
}

void NRadioButton::setInternalCircleFillColor(const QColor& color)
{
    d_func()->internalCircleFillColor = color;
}

void NRadioButton::setTextColor(const QColor& color)
{
    d_func()->textColor = color;
}

void NRadioButton::setIsAcceptKey(bool accept)
{
    m_acceptKey = accept;
}

void NRadioButton::keyPressEvent(QKeyEvent* event)
{
    // The base handler covers both Space and arrow-key movement between buttons, so refusing keys
    // turns off both.
    if (m_acceptKey)
        QAbstractButton::keyPressEvent(event);
    else
        event->ignore();
}

void NRadioButton::paintEvent(QPaintEvent*)
{
    const NRadioButtonPrivate* d = d_func();
    // The smaller side sets the circle, which sits against the top left corner.
    const double radius = std::min(width(), height()) / 2.0;
    const double t = d->thickness;
    const QPointF centre(radius, radius);

    {
        // This painter must end with the block, because a widget allows one active painter at a
        // time and the text opens its own.
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setOpacity(isEnabled() ? 1.0 : 0.4);

        const QColor line = testAttribute(Qt::WA_UnderMouse) ? d->externalCircleLineColor.lighter(300)
                                                             : d->externalCircleLineColor;
        painter.setPen(QPen(line, t, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(d->externalCircleFillColor);
        // Pulling the radius in by a full pen width keeps the stroke inside the widget: at height
        // 20 and thickness 1.15 it is 8.85, with the outer edge at 9.425 of 10.
        const double ring = radius - t;
        if (ring > 0)
            painter.drawEllipse(centre, ring, ring);

        if (isChecked()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(d->internalCircleFillColor);
            // Seventy percent of the radius less the pen width: 10 - 3 - 1.15 = 5.85. A tiny
            // button or thick pen makes it negative, and no dot is drawn.
            const double dot = radius - 0.3 * radius - t;
            if (dot > 0)
                painter.drawEllipse(centre, dot, dot);
        }
    }

    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    // The text fades with the ring and dot, so a disabled button reads as one.
    painter.setOpacity(isEnabled() ? 1.0 : 0.4);
    painter.setPen(d->textColor);
    QFont font = this->font();
    font.setFamily(QStringLiteral("Lexend Deca,Microsoft YaHei"));
    font.setPixelSize(12);
    painter.setFont(font);
    // Truncated to whole pixels: 20 + 7 - 1.15 = 25.85 gives 25.
    const int left = int(height() + d->spacing - t);
    painter.drawText(rect().adjusted(left, 0, 0, 0), Qt::AlignVCenter, option.text);
}
