#include <tessera/widgets/checkboxheaderview.h>
#include <tessera/widgets/headeritem.h>
#include <tessera/widgets/headeritem_p.h>

#include "tessera/private/bounds.h"

#include <zrwidgets/qssloader.h>

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QTreeView>

namespace {

constexpr int kDefaultIndentation = 24;

} // namespace

CheckBoxHeaderView::CheckBoxHeaderView(int checkColumn, QSize size, Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
    , m_styleBox(new QCheckBox)
    , m_checkColumn(checkColumn)
    // The style paints the box at this size: no negative edge, nothing
    // beyond what a picture may take.
    , m_boxSize(tessera::bounds::pictureSize(size))
{
    Tessera::Internal::registerTableMetaTypes();
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QHeaderView::sectionResized, this, &CheckBoxHeaderView::slots_sectionResized);
    setStyleSheet(QStringLiteral("QHeaderView::section    {        border: none;        height: 24px;        "
                                 "font-size: 14px;        font-family: 'Lexend Deca,Microsoft YaHei';        "
                                 "font:bold;        background: #161616;    }"));
    // Never shown: it only carries the host's check-box sheet to the style
    // when the header paints its check box.
    m_styleBox->setStyleSheet(QssLoader::load(QStringLiteral(":/resource/style/preset.css")));
}

CheckBoxHeaderView::~CheckBoxHeaderView()
{
    // The items die with the header's children, after the map: they must not
    // reach it then.
    for (Tessera::HeaderItem* item : qAsConst(m_headerItems)) {
        if (item)
            disconnect(item, nullptr, this, nullptr);
    }
    delete m_styleBox;
}

void CheckBoxHeaderView::setCheckState(Qt::CheckState state)
{
    // Not one of the three states: the last good one stays.
    if (state != Qt::Unchecked && state != Qt::PartiallyChecked && state != Qt::Checked)
        return;
    m_checkState = state;
    // A host may delete the header from any of these signals.
    const QPointer<CheckBoxHeaderView> self(this);
    if (state == Qt::Unchecked) {
        m_isOn = false;
        emit checkStatusChange(false);
    } else if (state == Qt::Checked) {
        m_isOn = true;
        emit checkStatusChange(true);
    }
    if (!self)
        return;
    emit statusChange(state);
    if (!self)
        return;
    // Show the new state now rather than at whatever paint comes next.
    if (m_checkColumn >= 0 && m_checkColumn < count())
        updateSection(m_checkColumn);
}

Qt::CheckState CheckBoxHeaderView::checkState() const
{
    return m_checkState;
}

void CheckBoxHeaderView::setCheckColumnIndex(int column)
{
    if (column == m_checkColumn)
        return;
    m_checkColumn = column;
    // Both the old and the new check section change their looks.
    viewport()->update();
}

void CheckBoxHeaderView::setIndexWidget(int column, Tessera::HeaderItem* item)
{
    if (!item || m_headerItems.contains(column))
        return;
    if (item->parentWidget() != this)
        item->setParent(this);
    m_headerItems.insert(column, item);
    connect(item, &QObject::destroyed, this, [this, column, item] {
        // Only the entry of this item: a later item for the column is another.
        if (m_headerItems.value(column) == item)
            m_headerItems.remove(column);
    });
}

const QMap<int, Tessera::HeaderItem*>& CheckBoxHeaderView::headerItemMap() const
{
    return m_headerItems;
}

void CheckBoxHeaderView::updateHeaderViewSection(int logicalIndex)
{
    updateSection(logicalIndex);
}

void CheckBoxHeaderView::setBackGroudColor(const QColor& color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    update();
}

void CheckBoxHeaderView::slots_sectionResized(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    if (Tessera::HeaderItem* item = m_headerItems.value(logicalIndex))
        item->setFixedWidth(qMax(0, newSize));
}

bool CheckBoxHeaderView::hitsCheckSection(const QPoint& pos) const
{
    // Column -1, or a column the model does not have, is no check section:
    // without this a press beside the last section (index -1) would toggle.
    if (m_checkColumn < 0 || m_checkColumn >= count())
        return false;
    const int position = orientation() == Qt::Horizontal ? pos.x() : pos.y();
    return logicalIndexAt(position) == m_checkColumn;
}

bool CheckBoxHeaderView::toggle()
{
    m_isPressed = true;
    m_isOn = !m_isOn;
    m_checkState = m_isOn ? Qt::Checked : Qt::Unchecked;
    updateSection(m_checkColumn);
    const QPointer<CheckBoxHeaderView> self(this);
    emit checkStatusChange(m_isOn);
    if (!self)
        return false;
    emit statusChange(m_checkState);
    return !self.isNull();
}

void CheckBoxHeaderView::mousePressEvent(QMouseEvent* event)
{
    // A host may delete the header from its slots; the press then ends there.
    const QPointer<CheckBoxHeaderView> self(this);
    emit signal_mousePressed();
    if (!self)
        return;
    if (event->button() == Qt::LeftButton && hitsCheckSection(event->pos()) && !toggle())
        return;
    QHeaderView::mousePressEvent(event);
}

void CheckBoxHeaderView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click arrives here instead of as a press;
    // toggling again makes every physical click count.
    if (event->button() == Qt::LeftButton && hitsCheckSection(event->pos()) && !toggle())
        return;
    QHeaderView::mouseDoubleClickEvent(event);
}

void CheckBoxHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    m_isPressed = false;
    if (m_checkColumn >= 0 && m_checkColumn < count())
        updateSection(m_checkColumn);
    QHeaderView::mouseReleaseEvent(event);
}

void CheckBoxHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    const bool hit = hitsCheckSection(event->pos());
    if (event->buttons() & Qt::LeftButton)
        m_isPressed = hit;
    else
        m_isHover = hit;
    if (m_checkColumn >= 0 && m_checkColumn < count())
        updateSection(m_checkColumn);
    QHeaderView::mouseMoveEvent(event);
}

void CheckBoxHeaderView::enterEvent(QEvent* event)
{
    Q_UNUSED(event)
    // Last: a host may delete the header from its slot.
    emit signal_enter();
}

void CheckBoxHeaderView::leaveEvent(QEvent* event)
{
    Q_UNUSED(event)
    m_isHover = false;
}

void CheckBoxHeaderView::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(viewport());
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_backgroundColor);
        painter.drawRect(rect());
    }
    // Scrolling moves the painted sections but not the items, which are
    // children of the header rather than of its viewport, and repaints only
    // the uncovered strip. Paint everything once more so every visible item
    // follows its section.
    if (offset() != m_paintedOffset) {
        m_paintedOffset = offset();
        if (!event->rect().contains(viewport()->rect()))
            viewport()->update();
    }
    QHeaderView::paintEvent(event);
}

void CheckBoxHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    int indentation = kDefaultIndentation;
    if (auto* tree = qobject_cast<const QTreeView*>(parentWidget()))
        indentation = tree->indentation();

    QRect sectionRect = rect;
    if (logicalIndex == 0) {
        painter->fillRect(rect, m_backgroundColor);
        sectionRect.setLeft(rect.left() + indentation);
    }

    Tessera::HeaderItem* item = logicalIndex != m_checkColumn ? m_headerItems.value(logicalIndex) : nullptr;
    if (item) {
        // The item stands in for the title: paint the section without the
        // model's text, which would show through the transparent item.
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = sectionRect;
        option.section = logicalIndex;
        style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    } else {
        QHeaderView::paintSection(painter, sectionRect, logicalIndex);
    }
    painter->restore();

    if (logicalIndex != m_checkColumn) {
        if (item) {
            const QRect placed = sectionRect.translated(viewport()->pos());
            item->setFixedSize(qMax(0, placed.width()), qMax(0, placed.height()));
            item->move(placed.topLeft());
            if (item->property("painterWidthShow").toBool())
                item->show();
        }

        // Items of sections scrolled out of sight are not painted over, so
        // hide them here.
        const QRect visible = viewport()->rect().translated(dirtyRegionOffset());
        const bool horizontal = orientation() == Qt::Horizontal;
        const int first = visualIndexAt(horizontal ? visible.left() : visible.top());
        int last = visualIndexAt(horizontal ? visible.right() : visible.bottom());
        if (first >= 0 && last < 0)
            last = count() - 1; // the view is wider than all sections
        if (first >= 0 && last >= 0) {
            for (auto it = m_headerItems.cbegin(); it != m_headerItems.cend(); ++it) {
                const int column = it.key();
                if (column < 0 || column >= count() || !it.value())
                    continue;
                const int visual = visualIndex(column);
                if (visual < first || visual > last || isSectionHidden(column))
                    it.value()->hide();
            }
        }
        return;
    }

    QStyleOptionButton option;
    const int dx = (sectionRect.width() - m_boxSize.width()) / 2;
    const int dy = (sectionRect.height() - m_boxSize.height()) / 2;
    option.rect = sectionRect.adjusted(dx, dy, -dx, -dy);
    option.iconSize = m_boxSize;
    option.state = isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
    switch (m_checkState) {
    case Qt::PartiallyChecked:
        option.state |= QStyle::State_NoChange;
        break;
    case Qt::Checked:
        option.state |= QStyle::State_On;
        break;
    default:
        option.state |= QStyle::State_Off;
        break;
    }
    if (m_isPressed)
        option.state |= QStyle::State_Sunken;
    else if (m_isHover)
        option.state |= QStyle::State_MouseOver;
    style()->drawControl(QStyle::CE_CheckBox, &option, painter, m_styleBox);
}
