/*
 * Two widgets, one in Tessera and one global, draw a row of text segments and let a left click
 * choose one. Texts and index feed the paint, which hands the segment rectangles back in m_rects;
 * a later release is tested against those same rectangles, so hit areas follow what was last
 * drawn. A hit stores the index, emits the signal and repaints. Drawing, hit testing and default
 * colours come from SegmentedSwitch.
 */
#include "tessera/brindleunits/customswitchbutton.h"

#include "segmentedswitch_p.h"

#include "tessera/private/bounds.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace Tessera {

CustomSwitchButton::CustomSwitchButton(QWidget* parent)
    : SwitchButton(parent)
    , m_background(SegmentedSwitch::backgroundColor())
    , m_highlight(SegmentedSwitch::highlightColor())
    , m_gap(SegmentedSwitch::kInnerGap)
{
}

CustomSwitchButton::~CustomSwitchButton() = default;

void CustomSwitchButton::setText(const QVector<QString>& texts)
{
    m_texts = texts;
    // The chosen index is kept, and m_rects is refreshed by the paint this requests, not here.
    update();
}

void CustomSwitchButton::setIndex(const int& index)
{
    // An index outside the texts names no segment: the selection stays.
    if (index < 0 || index >= m_texts.size())
        return;
    m_index = index;
    update();
}

int CustomSwitchButton::getIndex() const
{
    return m_index;
}

void CustomSwitchButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The base release is skipped: segments, not the checked flag, answer
        // a click. Only the pressed look is undone.
        setDown(false);
        // A negative result means the release hit no segment; the selection then stays and no
        // signal goes out.
        const int index = SegmentedSwitch::segmentAt(m_rects, event->pos());
        if (index >= 0) {
            // Stored before the signal, so a slot that calls getIndex() already sees the new
            // segment. Clicking the current segment emits again.
            m_index = index;
            QPointer<CustomSwitchButton> guard(this);
            emit signal_btnCliked(index);
            if (!guard) // a slot may have deleted the switch
                return;
        }
    }
    update();
}

void CustomSwitchButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    SegmentedSwitch::paintSegments(painter, this, m_background, m_highlight, m_gap, m_texts, m_rects, m_index);
}

} // namespace Tessera

CustomSwitchButton::CustomSwitchButton(QWidget* parent)
    : QFrame(parent)
    , m_background(SegmentedSwitch::backgroundColor())
    , m_highlight(SegmentedSwitch::highlightColor())
    , m_gap(SegmentedSwitch::kInnerGap)
{
}

CustomSwitchButton::~CustomSwitchButton() = default;

void CustomSwitchButton::setText(const QVector<QString>& texts)
{
    m_texts = texts;
    update();
}

void CustomSwitchButton::setIndex(int index)
{
    if (index < 0 || index >= m_texts.size())
        return;
    m_index = index;
    update();
}

void CustomSwitchButton::setIndex(const QString& text)
{
    // The loop doesn't stop at a match: with texts A, B, A, asking for A selects 0 and then 2.
    for (int i = 0; i < m_texts.size(); ++i) {
        if (m_texts.at(i) == text)
            setIndex(i);
    }
}

int CustomSwitchButton::getIndex() const
{
    return m_index;
}

void CustomSwitchButton::setBackgroudColor(const QColor& color)
{
    if (color == m_background)
        return;
    m_background = color;
    update();
}

QSize CustomSwitchButton::sizeHint() const
{
    // Each text takes its own advance plus 16 pixels: texts 20 and 30 wide give 36 + 46 = 82.
    // Without texts the hint is 0 by 22.
    const QFontMetrics metrics = fontMetrics();
    int width = 0;
    for (const QString& text : m_texts)
        width = tessera::bounds::add(width, tessera::bounds::add(metrics.horizontalAdvance(text), 16));
    return QSize(width, 22);
}

void CustomSwitchButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Other buttons select nothing and only reach the repaint at the end.
    if (event->button() == Qt::LeftButton) {
        const int index = SegmentedSwitch::segmentAt(m_rects, event->pos());
        if (index >= 0) {
            m_index = index;
            QPointer<CustomSwitchButton> guard(this);
            emit signal_btnCliked(index);
            if (!guard)
                return;
        }
    }
    update();
}

void CustomSwitchButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    SegmentedSwitch::paintSegments(painter, this, m_background, m_highlight, m_gap, m_texts, m_rects, m_index);
}
