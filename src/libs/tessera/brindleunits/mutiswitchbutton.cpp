/*
 * Two segment rows share texts, index and highlight offset: the base slides its highlight by
 * animating the offset property, the tab variant sets the offset directly. A release is mapped to
 * an equal-width column and passed to the virtual setCheckedIndex(), so each class moves the
 * highlight its own way. Painting reads only the stored state, and the index changes before its
 * signal is emitted.
 */
#include <tessera/brindleunits/mutiswitchbutton.h>

#include <applicationtheme/uapplicationtheme.h>

#include "segmentedswitch_p.h"
#include "tessera/private/bounds.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>

namespace Tessera {

// ----------------------------------------------------------- MutiSwitchButton

MutiSwitchButton::MutiSwitchButton(QWidget* parent)
    : QWidget(parent)
{
}

MutiSwitchButton::~MutiSwitchButton() = default;

void MutiSwitchButton::setTextList(QStringList texts)
{
    m_textList = std::move(texts);
}

int MutiSwitchButton::currentIndex() const
{
    return m_currentIndex;
}

int MutiSwitchButton::offset()
{
    return m_offset;
}

void MutiSwitchButton::setOffset(int offset)
{
    // Bounded so that the gap plus the offset stays an int when painted.
    m_offset = tessera::bounds::offset(offset);
    update();
}

int MutiSwitchButton::columnWidth() const
{
    // Integer division leaves spare pixels at the right: 100 pixels over 3 texts gives columns of
    // 33, and the last pixel belongs to no segment.
    const int count = m_textList.size();
    return count > 0 ? width() / count : 0;
}

int MutiSwitchButton::highlightWidth() const
{
    const int count = m_textList.size();
    if (count <= 0)
        return 0;
    // For 300 pixels, 3 texts and a gap of 3 this is (300 - 16) / 3 = 94, a little less than the
    // 100-pixel column. A very narrow widget gives 0, not a negative width.
    return qMax(0, (width() - (2 * m_innerGap + 10)) / count);
}

bool MutiSwitchButton::isTextIndex(int index) const
{
    return index >= 0 && index < m_textList.size();
}

void MutiSwitchButton::setCheckedIndex(int index)
{
    // An index outside the texts names no segment: the selection stays.
    if (!isTextIndex(index))
        return;
    const int column = columnWidth();
    // Must be read before m_currentIndex is overwritten, or the slide would start where it ends.
    // With 100-pixel columns, going from segment 0 to 2 runs from 0 to 200.
    const int start = tessera::bounds::mul(column, m_currentIndex);
    m_currentIndex = index;
    const int end = column * index;

    // Each selection slides from the old segment's resting place; the
    // animation is a child, so deleting the widget mid-slide is safe.
    auto* animation = new QPropertyAnimation(this, "offset", this);
    animation->setStartValue(start);
    animation->setEndValue(end);
    animation->setDuration(300);
    // Each selection creates its own animation, so it deletes itself when done rather than piling
    // up under the widget.
    animation->start(QAbstractAnimation::DeleteWhenStopped);

    // Sent while the highlight is still on its way; currentIndex() already gives the new segment.
    emit signal_checkedIndexChanged(index);
}

void MutiSwitchButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The QWidget handler leaves the event ignored, so it goes on to the parent unless accept() is
    // called further down.
    QWidget::mouseReleaseEvent(event);
    if (m_textList.isEmpty())
        return;

    const int column = columnWidth();
    for (int i = 0; i < m_textList.size(); ++i) {
        // Columns don't overlap: at a width of 100, x = 99 is in the first and x = 100 in the
        // second.
        if (!QRect(i * column, 0, column, height()).contains(event->pos()))
            continue;
        // A slot on the index change may delete the widget; then the event
        // must not travel on to a parent through the dead widget.
        const QPointer<MutiSwitchButton> self(this);
        setCheckedIndex(i);
        if (!self) {
            event->accept();
            return;
        }
        // The click signal follows the index change signal, and also comes when the clicked
        // segment was already current.
        emit signal_btnCliked(i);
        if (!self)
            event->accept();
        return;
    }
}

void MutiSwitchButton::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    update();
    QWidget::enterEvent(event);
}

void MutiSwitchButton::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    update();
    QWidget::leaveEvent(event);
}

void MutiSwitchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A disabled widget fades as a whole: box, highlight and texts.
    painter.setOpacity(isEnabled() ? 1.0 : 0.4);
    painter.setPen(Qt::NoPen);

    SegmentedSwitch::drawRoundedFace(painter, rect(), 6.0, m_backgroundColor);

    if (m_textList.isEmpty())
        return;

    const int gap = m_innerGap;
    // With the numbers above, segment 2 puts the highlight at 3 + 200 = 203, and its 94 pixels end
    // at 297, leaving the same 3-pixel gap on the right.
    SegmentedSwitch::drawRoundedFace(painter, QRect(gap + m_offset, gap, highlightWidth(), height() - 2 * gap), 4.0,
                                     m_highlightColor);

    const int column = columnWidth();
    painter.setFont(font());
    for (int i = 0; i < m_textList.size(); ++i)
        SegmentedSwitch::drawFadedText(painter, QRect(i * column, 0, column, height()), Qt::AlignCenter,
                                       m_textList.at(i), QColor(233, 233, 233));
}

// ------------------------------------------------------------ TabSwitchButton

TabSwitchButton::TabSwitchButton(TabSwitchType style, QWidget* parent)
    : MutiSwitchButton(parent)
    , m_style(style)
{
}

TabSwitchButton::~TabSwitchButton() = default;

void TabSwitchButton::setRadius(int outer, int highlight)
{
    m_outerRadius = tessera::bounds::spacing(outer);
    m_highlightRadius = tessera::bounds::spacing(highlight);
    update();
}

void TabSwitchButton::setCheckedIndex(int index)
{
    if (!isTextIndex(index))
        return;
    // No animation here: index and offset change together, so the next paint shows the highlight
    // in its final place.
    m_currentIndex = index;
    m_offset = columnWidth() * index;
    update();
    emit signal_checkedIndexChanged(index);
}

// Tabs keep whatever cursor their host gave them.
void TabSwitchButton::enterEvent(QEvent*) {}

// Left empty so that the base class doesn't set its arrow cursor.
void TabSwitchButton::leaveEvent(QEvent*) {}

void TabSwitchButton::paintEvent(QPaintEvent*)
{
    // Must come before highlightWidth(), which subtracts this gap; the literal 4 and 8 in the
    // rectangle below match it.
    m_innerGap = 4;
    UApplicationTheme* theme = UApplicationTheme::instance();
    const int w = width();
    const int h = height();
    const int highlight = highlightWidth();
    const QRect highlightRect(4 + m_offset, 4, highlight, h - 8);
    const bool underline = m_style == Type_UnderLine;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.4);

    if (underline) {
        // The square cap carries the 2-pixel line one pixel past each end of the highlight width.
        painter.setPen(QPen(theme->color(12), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        if (!m_textList.isEmpty())
            painter.drawLine(QPointF(4 + m_offset, h - 4), QPointF(4 + m_offset + highlight, h - 4));
    } else {
        const QColor line = theme->color(111);
        // The box is drawn one pixel in from each edge, which leaves room for its outline.
        SegmentedSwitch::drawRoundedFace(painter, QRect(0, 0, w, h).adjusted(1, 1, -1, -1), m_outerRadius,
                                         theme->color(100), line, 1.0);
        if (!m_textList.isEmpty())
            SegmentedSwitch::drawRoundedFace(painter, highlightRect, m_highlightRadius, theme->color(103), line, 1.0);
    }

    // In the underline style the current text takes the same theme colour as the line beneath it.
    const QColor currentText = theme->color(underline ? 12 : 108);
    const QColor otherText = theme->color(107);
    const int column = columnWidth();
    painter.setFont(font());
    for (int i = 0; i < m_textList.size(); ++i)
        SegmentedSwitch::drawFadedText(painter, QRect(i * column, 0, column, h), Qt::AlignCenter, m_textList.at(i),
                                       i == m_currentIndex ? currentText : otherText);
}

} // namespace Tessera
