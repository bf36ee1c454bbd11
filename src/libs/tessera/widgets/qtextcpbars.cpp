/*
 * Draws the bars of a chart in place of the base class's drawing, so that each bar's value can be
 * printed next to it. The draw method walks the visible data segment by segment, paints a bar and
 * passes its pixel rectangle to drawValueText, which places the text by the side the key axis is
 * on.
 */
#include <tessera/widgets/qtextcpbars.h>

#include <QDebug>
#include <QFontMetricsF>

#include <cmath>

namespace Tessera {

QTextCPBars::QTextCPBars(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPBars(keyAxis, valueAxis)
{
    m_font.setFamily(QStringLiteral("Lexend Deca,Microsoft YaHei"));
    m_font.setPointSize(12);
}

QTextCPBars::~QTextCPBars() = default;

void QTextCPBars::setSpacing(double spacing)
{
    // A rejected value leaves the old spacing in force. Negative spacing is accepted and moves the
    // text back over the bar.
    if (!std::isfinite(spacing) || std::fabs(spacing) > 1e6)
        return;
    m_spacing = spacing;
}

void QTextCPBars::draw(QCPPainter* painter)
{
    if (!mKeyAxis || !mValueAxis) {
        qDebug() << Q_FUNC_INFO << "invalid key or value axis";
        return;
    }
    if (mDataContainer->isEmpty())
        return;

    QCPBarsDataContainer::const_iterator visibleBegin;
    QCPBarsDataContainer::const_iterator visibleEnd;
    getVisibleDataBounds(visibleBegin, visibleEnd);

    QList<QCPDataRange> selectedSegments;
    QList<QCPDataRange> unselectedSegments;
    getDataSegments(selectedSegments, unselectedSegments);
    // Unselected segments come first, so selected bars are painted over them; the index alone then
    // tells the two kinds apart.
    const QList<QCPDataRange> allSegments = unselectedSegments + selectedSegments;

    for (int i = 0; i < allSegments.size(); ++i) {
        const bool isSelectedSegment = i >= unselectedSegments.size();
        QCPBarsDataContainer::const_iterator begin = visibleBegin;
        QCPBarsDataContainer::const_iterator end = visibleEnd;
        mDataContainer->limitIteratorsToDataRange(begin, end, allSegments.at(i));
        for (QCPBarsDataContainer::const_iterator it = begin; it != end; ++it) {
            // The pen set here also colours the value text, since drawValueText changes just the
            // font.
            if (isSelectedSegment && mSelectionDecorator) {
                mSelectionDecorator->applyBrush(painter);
                mSelectionDecorator->applyPen(painter);
            } else {
                painter->setBrush(mBrush);
                painter->setPen(mPen);
            }
            applyDefaultAntialiasingHint(painter);
            // A bar without a finite key or value has no place on the chart.
            if (!std::isfinite(it->key) || !std::isfinite(it->value))
                continue;
            const QRectF barRect = getBarRect(it->key, it->value);
            painter->drawPolygon(barRect);
            if (m_showBarValue)
                drawValueText(painter, barRect, it->value);
        }
    }

    if (mSelectionDecorator)
        mSelectionDecorator->drawDecoration(painter, selection());
}

// Relies on draw having checked the key axis.
void QTextCPBars::drawValueText(QCPPainter* painter, const QRectF& bar, double value) const
{
    // Reversed axes could hand over a flipped rectangle; its edges must name
    // the screen sides.
    const QRectF barRect = bar.normalized();
    painter->setFont(m_font);
    // Two significant digits: 0.456 prints as 0.46 and 123 as 1.2e+02.
    const QString text = QString::number(value, 'g', 2);
    const int flags = int(m_textAlignment | Qt::TextDontClip);
    QRectF textRect = painter->fontMetrics().boundingRect(QRect(0, 0, 0, 0), flags, text);

    // The side follows from the key axis's position, not from the value's sign. With the axis at
    // the bottom, a bar top at y = 50, spacing 5 and text 16 high, the text spans y = 29 to 45.
    if (mKeyAxis->orientation() == Qt::Horizontal) {
        if (mKeyAxis->axisType() == QCPAxis::atTop)
            textRect.moveTopLeft(barRect.bottomLeft() + QPointF(0, m_spacing));
        else
            textRect.moveBottomLeft(barRect.topLeft() - QPointF(0, m_spacing));
        // Takes the bar's width, so the alignment works across the bar; TextDontClip lets longer
        // text run past it.
        textRect.setWidth(barRect.width());
    } else {
        if (mKeyAxis->axisType() == QCPAxis::atLeft)
            textRect.moveTopLeft(barRect.topRight() + QPointF(m_spacing, 0));
        else
            textRect.moveTopRight(barRect.topLeft() - QPointF(m_spacing, 0));
        textRect.setHeight(barRect.height());
    }
    painter->drawText(textRect, flags, text);
}

} // namespace Tessera
