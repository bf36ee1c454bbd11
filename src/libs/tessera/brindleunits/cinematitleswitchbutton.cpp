#include "tessera/brindleunits/cinematitleswitchbutton.h"

#include "segmentedswitch_p.h"

#include "tessera/private/bounds.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

// Box, highlight at x and the two texts; s is the segment width.
void paintTwoSegments(QPainter& painter, const QWidget* widget, const QColor& background, const QColor& highlight,
                      int gap, int x, int segment, const QString& left, const QString& right)
{
    SegmentedSwitch::paintBox(painter, widget, background);
    const int h = widget->height();
    SegmentedSwitch::paintHighlight(painter, QRect(x, gap, segment, h - 2 * gap), highlight);
    const QRect leftRect(gap, 0, segment, h);
    SegmentedSwitch::paintText(painter, leftRect, left);
    SegmentedSwitch::paintText(painter, QRect(leftRect.right(), 0, segment, h), right);
}

int segmentWidth(const QWidget* widget, int gap)
{
    return qMax(0, (widget->width() - 2 * gap) / 2);
}

} // namespace

CinemaTitleSwitchButton::CinemaTitleSwitchButton(int width, QWidget* parent)
    : SwitchButton(parent)
    , m_background(SegmentedSwitch::backgroundColor())
    , m_highlight(SegmentedSwitch::highlightColor())
    , m_gap(SegmentedSwitch::kInnerGap)
{
    // Any width a widget can take; INT_MIN and the like give no segment.
    m_thumbDiameter = qMax(0, (tessera::bounds::edge(width) - 2 * m_gap) / 2);
    // A host's silent setChecked ends on the segment, like the animated path.
    setSilentPathToCheckedOffset(true);
}

CinemaTitleSwitchButton::~CinemaTitleSwitchButton() = default;

void CinemaTitleSwitchButton::setText(const QString& left, const QString& right)
{
    m_leftText = left;
    m_rightText = right;
    update();
}

double CinemaTitleSwitchButton::margin() const
{
    return m_gap;
}

void CinemaTitleSwitchButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The base release is skipped on purpose: a click never toggles the
    // checked flag directly. Only the pressed look is undone.
    setDown(false);
    const bool right = event->pos().x() > width() / 2;
    if (right == m_right)
        return;
    m_right = right;
    QPointer<CinemaTitleSwitchButton> guard(this);
    emit signal_btnCliked(right);
    if (guard) // a slot may have deleted the switch
        setCheckState(right ? Qt::Checked : Qt::Unchecked);
}

void CinemaTitleSwitchButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const int segment = segmentWidth(this, m_gap);
    paintTwoSegments(painter, this, m_background, m_highlight, m_gap, offset() + m_gap, segment, m_leftText,
                     m_rightText);
}

void CinemaTitleSwitchButton::checkStateSet()
{
    SwitchButton::checkStateSet();
    m_right = isChecked();
}

ItemSwitchButton::ItemSwitchButton(QWidget* parent)
    : SwitchButton(parent)
    , m_background(SegmentedSwitch::backgroundColor())
    , m_highlight(SegmentedSwitch::highlightColor())
    , m_gap(SegmentedSwitch::kInnerGap)
{
    setSilentPathToCheckedOffset(true);
    // Keep the side in step with the check state whatever changed it (a key
    // press, the host's setCheckState), so a click on the other side always
    // switches.
    connect(this, &SwitchButton::stateChanged, this, [this](int state) { m_right = state != Qt::Unchecked; });
}

ItemSwitchButton::~ItemSwitchButton() = default;

void ItemSwitchButton::setText(const QString& left, const QString& right)
{
    m_leftText = left;
    m_rightText = right;
    update();
}

void ItemSwitchButton::setCheckButton(bool right)
{
    m_right = right;
    const QPointer<ItemSwitchButton> guard(this);
    setCheckState(right ? Qt::Checked : Qt::Unchecked);
    if (!guard) // a slot on stateChanged may have deleted the switch
        return;
    update();
    emit signal_btnCliked(right);
}

double ItemSwitchButton::margin() const
{
    return m_gap;
}

void ItemSwitchButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setDown(false);
    const bool right = event->pos().x() > width() / 2;
    if (right == m_right)
        return;
    m_right = right;
    const QPointer<ItemSwitchButton> guard(this);
    setCheckState(right ? Qt::Checked : Qt::Unchecked);
    if (guard)
        emit signal_btnCliked(right);
}

void ItemSwitchButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const int segment = segmentWidth(this, m_gap);
    m_thumbDiameter = segment;
    // Clamped so the highlight stays in the box even before the first paint
    // has set the segment width as the thumb diameter.
    const int x = qBound(m_gap, offset() + m_gap, m_gap + segment);
    paintTwoSegments(painter, this, m_background, m_highlight, m_gap, x, segment, m_leftText, m_rightText);
}
