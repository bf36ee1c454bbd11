#include <tessera/widgets/tableviewwithprogress.h>
#include <tessera/widgets/checkboxheaderview.h>
#include <tessera/widgets/headeritem_p.h>

#include "tessera/private/bounds.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <limits>

namespace {

const QColor kRunningColor(28, 255, 23, 76);
const QColor kPulseColor(28, 255, 23, 128);
const QColor kFailedEndColor(221, 86, 75, 76);
constexpr int kFadeDuration = 320;
constexpr int kPulseBackDuration = 1400;
constexpr int kFinishPeriod = 2000;
constexpr int kBarHeight = 29;
constexpr int kGateRole = Qt::UserRole + 100;
constexpr int kHeaderHeight = 43;
constexpr int kCheckBoxColumn = 1;

enum RowStatus { Status_None = 0, Status_Running = 1, Status_Failed = 2, Status_Succeeded = 3 };

QPropertyAnimation* colorAnimation(QObject* target, const QByteArray& property, const QColor& from,
                                   const QColor& to, int duration, QObject* parent)
{
    auto* animation = new QPropertyAnimation(target, property, parent);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(duration);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    return animation;
}

const QMap<int, Tessera::HeaderItem*>& emptyItemMap()
{
    static const QMap<int, Tessera::HeaderItem*> empty;
    return empty;
}

} // namespace

TableViewWithProgress::TableViewWithProgress(QWidget* parent)
    : QTableView(parent)
    , m_successColor(kRunningColor)
{
    Tessera::Internal::registerTableMetaTypes();

    m_failedAnimation = new QSequentialAnimationGroup(this);
    m_failedAnimation->addAnimation(
        colorAnimation(this, "failedColor", kRunningColor, kFailedEndColor, kFadeDuration, m_failedAnimation));

    m_successAnimation = new QSequentialAnimationGroup(this);
    m_successAnimation->addAnimation(
        colorAnimation(this, "successColor", kRunningColor, kPulseColor, kFadeDuration, m_successAnimation));
    m_successAnimation->addAnimation(
        colorAnimation(this, "successColor", kPulseColor, kRunningColor, kPulseBackDuration, m_successAnimation));

    setTextElideMode(Qt::ElideMiddle);
    ensureHeaderView();

    m_animationTimer = new QTimer(this);
    m_animationTimer->setSingleShot(true);
    m_animationTimer->setInterval(kFinishPeriod);
    connect(m_animationTimer, &QTimer::timeout, this, &TableViewWithProgress::slot_animationEnd);

    m_syncTimer = new QTimer(this);
    m_syncTimer->setSingleShot(true);
    m_syncTimer->setInterval(0);
    connect(m_syncTimer, &QTimer::timeout, this, [this] {
        trackModel();
        syncRecords();
    });
}

TableViewWithProgress::~TableViewWithProgress()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_modelConnections))
        disconnect(connection);
}

CheckBoxHeaderView* TableViewWithProgress::ensureHeaderView()
{
    if (!m_headerView) {
        // A host may have put its own header in and so deleted ours.
        m_headerView = new CheckBoxHeaderView(-1, QSize(16, 16), Qt::Horizontal, this);
        setHorizontalHeader(m_headerView);
        connect(m_headerView.data(), &CheckBoxHeaderView::signal_enter, this,
                [this] { emit signal_mouseMove(QModelIndex()); });
    }
    return m_headerView;
}

// ---------------------------------------------------------------------------
// Colours

QColor TableViewWithProgress::getFailedColor() const
{
    return m_failedColor;
}

void TableViewWithProgress::setFailedColor(QColor color)
{
    m_failedColor = color;
    viewport()->update();
}

QColor TableViewWithProgress::getSuccessColor() const
{
    return m_successColor;
}

void TableViewWithProgress::setSuccessColor(QColor color)
{
    m_successColor = color;
    viewport()->update();
}

// ---------------------------------------------------------------------------
// Header items

void TableViewWithProgress::initHeaderView(QMap<int, headProperty>& props)
{
    if (!model())
        return;
    CheckBoxHeaderView* header = ensureHeaderView();
    const int columns = model()->columnCount(rootIndex());
    for (int col = 0; col < columns; ++col) {
        auto it = props.find(col);
        if (it != props.end())
            createHeaderItem(col, it.value());
    }
    setHorizontalHeader(header);
    header->setStretchLastSection(true);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsMovable(false);
    header->setFixedHeight(kHeaderHeight);
}

void TableViewWithProgress::createHeaderItem(int col, headProperty& p)
{
    CheckBoxHeaderView* header = ensureHeaderView();
    if (Tessera::HeaderItem* existing = header->headerItemMap().value(col)) {
        // Building the header again refreshes the items instead of piling
        // unused ones up in the header.
        existing->setAlignment(p.alignment);
        existing->setName(p.name);
        existing->setItemProperty(p.sortable, p.filterable, p.searchable);
        return;
    }

    auto* item = new Tessera::HeaderItem(col == kCheckBoxColumn, header);
    item->hide();
    item->setAlignment(p.alignment);
    item->setName(p.name);
    item->setProperty("painterWidthShow", true);
    item->setItemProperty(p.sortable, p.filterable, p.searchable);
    if (col == kCheckBoxColumn) {
        connect(item, &Tessera::HeaderItem::signal_checkBoxClicked, this,
                &TableViewWithProgress::signal_headCheckBoxClicked);
    } else {
        connect(item, &Tessera::HeaderItem::signal_filterBtnClicked, this,
                [this, col](QToolButton* button) { emit signal_filterBtnClicked(col, button); });
        connect(item, &Tessera::HeaderItem::signal_sort, this,
                [this, col](EnumSortType type) { emit signal_sort(col, type); });
        connect(item, &Tessera::HeaderItem::signal_searchBtnClicked, this,
                [this, col](QToolButton* button) { emit signal_searchBtnClicked(col, button); });
    }
    header->setIndexWidget(col, item);
}

void TableViewWithProgress::updateLanguage(QMap<int, headProperty>& props)
{
    const QMap<int, Tessera::HeaderItem*>& items = headerItemMap();
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        auto prop = props.constFind(it.key());
        if (it.value() && prop != props.cend())
            it.value()->setName(prop->name);
    }
}

const QMap<int, Tessera::HeaderItem*>& TableViewWithProgress::headerItemMap() const
{
    return m_headerView ? m_headerView->headerItemMap() : emptyItemMap();
}

void TableViewWithProgress::setColumSortType(int col, EnumSortType type)
{
    if (Tessera::HeaderItem* item = headerItemMap().value(col))
        item->setSortType(type);
}

// ---------------------------------------------------------------------------
// Progress records

void TableViewWithProgress::updateProgress(int page, int row, int status, int value, bool flag)
{
    Q_UNUSED(flag)
    if (status == Status_None || !model() || row < 0)
        return;
    trackModel();
    syncRecords();

    PageRows& rows = m_progress[page];
    auto it = rows.find(row);
    if (it == rows.end()) {
        ProgressRow record;
        // The model holds the shown page's rows only: a row of another page
        // keeps its number and binds when its page is shown.
        if (page == m_currentPage) {
            const QModelIndex index = model()->index(row, 0, rootIndex());
            if (index.isValid()) {
                record.anchor = index;
                record.binding = m_modelGeneration;
            } else {
                // Not a row of the model: it goes at the next check.
                scheduleSync();
            }
        }
        it = rows.insert(row, record);
    }
    ProgressRow& record = it.value();
    if (record.value == value && record.status == status)
        return;
    record.value = value;
    record.status = status;

    if (status == Status_Succeeded && m_successAnimation->state() != QAbstractAnimation::Running)
        m_successAnimation->start();
    else if (status == Status_Failed && m_failedAnimation->state() != QAbstractAnimation::Running)
        m_failedAnimation->start();
    viewport()->update();

    if (value > 0 && (status == Status_Failed || status == Status_Succeeded) && !m_animationTimer->isActive())
        m_animationTimer->start(kFinishPeriod);
}

void TableViewWithProgress::clearProgress(int page, int row)
{
    trackModel();
    syncRecords();
    auto pageIt = m_progress.find(page);
    if (pageIt != m_progress.end()) {
        pageIt->remove(row);
        if (pageIt->isEmpty())
            m_progress.erase(pageIt);
    }
    viewport()->update();
}

void TableViewWithProgress::clearProgress()
{
    m_progress.clear();
    viewport()->update();
}

void TableViewWithProgress::slot_animationEnd()
{
    for (auto pageIt = m_progress.begin(); pageIt != m_progress.end();) {
        PageRows& rows = pageIt.value();
        for (auto it = rows.begin(); it != rows.end();) {
            if (it->status == Status_Failed || it->status == Status_Succeeded)
                it = rows.erase(it);
            else
                ++it;
        }
        if (rows.isEmpty())
            pageIt = m_progress.erase(pageIt);
        else
            ++pageIt;
    }
    viewport()->update();
}

void TableViewWithProgress::setCurrentPage(int page)
{
    if (page == m_currentPage)
        return;
    unbindPage(m_currentPage);
    m_currentPage = page;
    // The page's records bind to the rows now in the model.
    scheduleSync();
}

// A page that is left keeps its records by their row numbers, unbound from
// the model: the host fills the model with the next page's rows, by a reset
// or by removing and inserting rows, and that must not count as the left
// page's rows going away.
void TableViewWithProgress::unbindPage(int page)
{
    auto pageIt = m_progress.find(page);
    if (pageIt == m_progress.end())
        return;
    const QAbstractItemModel* current = model();
    PageRows unbound;
    // Rows still in the model take their current numbers first; rows the
    // model lost keep their last numbers where those are free.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto it = pageIt->cbegin(); it != pageIt->cend(); ++it) {
            ProgressRow record = it.value();
            const bool bound = current && record.anchor.isValid() && record.anchor.model() == current;
            if (bound != (pass == 0))
                continue;
            const int row = bound ? record.anchor.row() : it.key();
            if (unbound.contains(row))
                continue;
            record.anchor = QPersistentModelIndex();
            record.binding = 0;
            unbound.insert(row, record);
        }
    }
    pageIt.value() = unbound;
}

void TableViewWithProgress::setTotalWidth(int width)
{
    m_totalWidth = width;
}

void TableViewWithProgress::setTopLeft(int topLeft)
{
    m_topLeft = topLeft;
}

void TableViewWithProgress::setFreezeColumn(int column)
{
    m_freezeColumn = column;
}

void TableViewWithProgress::setMoveEnabled(bool enabled)
{
    m_moveEnabled = enabled;
}

int TableViewWithProgress::totalWidth() const
{
    return topLeft(std::numeric_limits<int>::max());
}

int TableViewWithProgress::topLeft(int column) const
{
    if (!model() || model()->rowCount(rootIndex()) == 0)
        return 0;
    const int columns = qMin(column, model()->columnCount(rootIndex()));
    int width = 0;
    for (int col = 0; col < columns; ++col) {
        if (!isColumnHidden(col))
            width = tessera::bounds::add(width, columnWidth(col));
    }
    return width;
}

// Records keep up with the model through persistent indexes; this is where
// their keys follow the rows' new numbers, records of removed rows go, and
// records taken before a reset (or of a page not shown until now) bind again
// by their row numbers.
void TableViewWithProgress::trackModel()
{
    QAbstractItemModel* current = model();
    if (current == m_trackedModel.data())
        return;
    for (const QMetaObject::Connection& connection : qAsConst(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    m_trackedModel = current;
    ++m_modelGeneration;
    m_syncPending = true;
    if (!current)
        return;

    auto later = [this] { scheduleSync(); };
    auto rebind = [this] {
        ++m_modelGeneration;
        scheduleSync();
    };
    m_modelConnections << connect(current, &QAbstractItemModel::rowsInserted, this, later)
                       << connect(current, &QAbstractItemModel::rowsRemoved, this, later)
                       << connect(current, &QAbstractItemModel::rowsMoved, this, later)
                       << connect(current, &QAbstractItemModel::layoutChanged, this, later)
                       << connect(current, &QAbstractItemModel::modelReset, this, rebind)
                       << connect(current, &QObject::destroyed, this, rebind)
                       << connect(current, &QAbstractItemModel::columnsAboutToBeRemoved, this,
                                  [this](const QModelIndex&, int first, int) {
                                      if (first != 0)
                                          return;
                                      // The anchors sit in column 0: settle the
                                      // keys now and bind by them afterwards.
                                      m_syncPending = true;
                                      syncRecords();
                                      ++m_modelGeneration;
                                      scheduleSync();
                                  });
}

void TableViewWithProgress::scheduleSync()
{
    m_syncPending = true;
    if (!m_syncTimer->isActive())
        m_syncTimer->start();
}

void TableViewWithProgress::syncRecords()
{
    QAbstractItemModel* current = model();
    if (!m_syncPending || !current)
        return;
    m_syncPending = false;
    m_syncTimer->stop();

    // Only the shown page's records are bound to the model; the others keep
    // their row numbers until their page is shown.
    const auto pageIt = m_progress.find(m_currentPage);
    if (pageIt == m_progress.end())
        return;
    const QModelIndex root = rootIndex();
    const int rowCount = current->rowCount(root);
    const PageRows& rows = pageIt.value();
    PageRows kept;
    bool changed = false;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        ProgressRow record = it.value();
        if (record.anchor.isValid() && record.anchor.model() == current) {
            const int row = record.anchor.row();
            changed |= row != it.key();
            kept.insert(row, record);
        } else if (record.binding != m_modelGeneration && it.key() < rowCount) {
            record.anchor = current->index(it.key(), 0, root);
            record.binding = m_modelGeneration;
            kept.insert(it.key(), record);
            changed = true;
        } else {
            changed = true; // the row was removed, or the model has no such row
        }
    }
    if (!changed)
        return;
    if (kept.isEmpty())
        m_progress.erase(pageIt);
    else
        pageIt.value() = kept;
    viewport()->update();
}

// ---------------------------------------------------------------------------
// Painting

void TableViewWithProgress::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    QAbstractItemModel* current = model();
    if (!current)
        return;
    if (current != m_trackedModel.data())
        scheduleSync();
    const auto pageIt = m_progress.constFind(m_currentPage);
    if (pageIt == m_progress.cend() || pageIt->isEmpty())
        return;
    const PageRows& rows = pageIt.value();

    const QModelIndex root = rootIndex();
    const int rowCount = current->rowCount(root);
    const int columnCount = current->columnCount(root);
    if (m_freezeColumn < 0 || m_freezeColumn >= columnCount || rowCount == 0)
        return;

    // Only the records of rows that can reach the repainted area: a bar is
    // taller than a short row, so rows starting a little above count too.
    int firstRow = 0;
    int lastRow = std::numeric_limits<int>::max();
    if (!verticalHeader()->sectionsMoved()) {
        const QRect area = event->rect();
        const int top = qMax(area.top() - (kBarHeight - 1), -verticalOffset());
        firstRow = rowAt(top);
        // Only the blank below the last row: no bar reaches it, and walking
        // every record to find that out would cost a read per record.
        if (firstRow < 0)
            return;
        const int bottom = rowAt(area.bottom());
        if (bottom >= 0)
            lastRow = bottom;
    }

    // Host-given widths and offsets: the bar is computed in 64 bits and cut
    // to what a widget can show, so no sum leaves int.
    const qint64 totalWidth = qMax(0, m_totalWidth);
    const qint64 maxEdge = tessera::bounds::kMaxWidgetEdge;
    const int left = int(qBound(-maxEdge, qint64(columnViewportPosition(m_freezeColumn)) - m_topLeft, maxEdge));
    const QColor failed = m_failedColor.isValid() ? m_failedColor : kRunningColor;
    const bool trusted = current == m_trackedModel.data();

    QPainter painter(viewport());
    painter.setPen(Qt::NoPen);
    for (auto it = rows.lowerBound(firstRow); it != rows.cend() && it.key() <= lastRow; ++it) {
        const ProgressRow& record = it.value();
        // Read only: the records are brought in step outside painting.
        int row = -1;
        if (record.anchor.isValid() && record.anchor.model() == current)
            row = record.anchor.row();
        else if (!trusted || record.binding != m_modelGeneration)
            row = it.key() < rowCount ? it.key() : -1;
        if (row < 0 || isRowHidden(row))
            continue;
        // A row the host gates off shows no bar; its progress stays.
        if (current->index(row, m_freezeColumn, root).data(kGateRole).toInt() < 1)
            continue;
        const int width = int(qMin(totalWidth * qBound(0, record.value, 100) / 100, maxEdge));
        if (width <= 0)
            continue;
        painter.setBrush(record.status == Status_Failed ? failed : m_successColor);
        painter.drawRect(QRect(left, rowViewportPosition(row), width, kBarHeight));
    }
}

// ---------------------------------------------------------------------------
// Input

void TableViewWithProgress::mousePressEvent(QMouseEvent* event)
{
    // A host may delete the view from its slot; the press then ends here.
    const QPointer<TableViewWithProgress> self(this);
    emit signal_mousePress();
    if (!self)
        return;
    QTableView::mousePressEvent(event);
}

void TableViewWithProgress::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    // Last: a host may delete the view from its slot.
    emit signal_mouseMove(indexAt(event->pos()));
}

void TableViewWithProgress::leaveEvent(QEvent* event)
{
    const QPointer<TableViewWithProgress> self(this);
    emit signal_mouseMove(QModelIndex());
    if (!self)
        return;
    QWidget::leaveEvent(event);
}

void TableViewWithProgress::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TableViewWithProgress::wheelEvent(QWheelEvent* event)
{
    // Alt turns the wheel sideways; these tables never scroll that way by wheel.
    if (event->modifiers() & Qt::AltModifier) {
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

bool TableViewWithProgress::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Every press asks for an edit with NoEditTriggers first; answering that it
    // was handled keeps the current index where it is.
    if (!m_moveEnabled && trigger == QAbstractItemView::NoEditTriggers)
        return true;
    return QTableView::edit(index, trigger, event);
}

// ---------------------------------------------------------------------------
// Placeholder

void TableViewWithProgress::setEmptyFrame(QWidget* frame)
{
    QLayout* frameLayout = layout();
    if (!frameLayout) {
        frameLayout = new QVBoxLayout;
        setLayout(frameLayout);
    }
    if (!frame)
        return;
    if (m_emptyFrame && m_emptyFrame != frame) {
        frameLayout->removeWidget(m_emptyFrame);
        m_emptyFrame->hide();
    }
    frameLayout->addWidget(frame);
    frameLayout->setAlignment(frame, Qt::AlignCenter);
    frame->hide();
    m_emptyFrame = frame;
}

void TableViewWithProgress::setContentWidgetVisible(bool visible)
{
    if (m_emptyFrame)
        m_emptyFrame->setVisible(visible);
}

// ---------------------------------------------------------------------------

LeftTableViewWithProgress::LeftTableViewWithProgress(QWidget* parent)
    : TableViewWithProgress(parent)
{
}

LeftTableViewWithProgress::~LeftTableViewWithProgress() = default;

void LeftTableViewWithProgress::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
