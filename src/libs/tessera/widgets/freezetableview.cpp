#include <tessera/widgets/freezetableview.h>
#include <tessera/widgets/headeritem_p.h>
#include <tessera/widgets/tableviewwithprogress.h>

#include "tessera/private/bounds.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QWheelEvent>

namespace {

constexpr int kRightExtraWidth = 10;
constexpr int kSelectAllColumn = 1;
constexpr int kResizeDelay = 100;
constexpr int kFixedHeightDelay = 1000;

// The height a table gives its horizontal header, as QTableView lays it out.
int headerHeight(const QTableView* table)
{
    const QHeaderView* header = table->horizontalHeader();
    if (!header || header->isHidden())
        return 0;
    return qBound(header->minimumHeight(), header->sizeHint().height(), header->maximumHeight());
}

// Sets a fixed size only when it differs: an unchanged size must not ask
// the layout to run again.
void setFixedSizeIfChanged(QWidget* widget, const QSize& size)
{
    const QSize bounded = tessera::bounds::size(size);
    if (widget->minimumSize() != bounded || widget->maximumSize() != bounded)
        widget->setFixedSize(bounded);
}

} // namespace

FreezeTableView::FreezeTableView(QWidget* parent)
    : QFrame(parent)
{
    Tessera::Internal::registerTableMetaTypes();

    m_mainTable = new TableViewWithProgress(this);
    prepareTable(m_mainTable, true);
    m_leftTable = new LeftTableViewWithProgress(this);
    prepareTable(m_leftTable, false);
    m_rightTable = new TableViewWithProgress(this);
    prepareTable(m_rightTable, false);
    m_rightTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    shareRowHeader();
    // The parts' header, viewport and scroll bar cover them whole. Filled,
    // they are opaque to Qt, which then leaves out of the main table's paint
    // whatever lies under them: cells and header items nobody could see.
    m_leftTable->setAutoFillBackground(true);
    m_rightTable->setAutoFillBackground(true);

    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setSpacing(0);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout->addWidget(m_mainTable, 0, 0);
    m_gridLayout->addWidget(m_leftTable, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    m_gridLayout->addWidget(m_rightTable, 0, 0, Qt::AlignRight | Qt::AlignTop);

    connect(m_mainTable->horizontalHeader(), &QHeaderView::sectionResized, this,
            &FreezeTableView::slot_updateSectionWidth);
    connect(m_mainTable->verticalHeader(), &QHeaderView::sectionResized, this,
            &FreezeTableView::slot_updateSectionHeight);

    QScrollBar* mainBar = m_mainTable->verticalScrollBar();
    for (TableViewWithProgress* part : {static_cast<TableViewWithProgress*>(m_leftTable), m_rightTable}) {
        connect(part->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, part](int value) {
            if (m_followingRows)
                return;
            QScrollBar* lead = m_mainTable->verticalScrollBar();
            lead->setValue(value);
            // The main table leads: a part scrolled beyond its range comes
            // back, or the shared row header would stand where the main
            // table's pixels do not.
            if (lead->value() != value)
                part->verticalScrollBar()->setValue(lead->value());
        });
    }
    connect(mainBar, &QScrollBar::valueChanged, this, [this](int value) {
        m_followingRows = true;
        followRows(m_leftTable, value, m_leftOutOfStep);
        followRows(m_rightTable, value, m_rightOutOfStep);
        m_followingRows = false;
    });

    for (TableViewWithProgress* table : tables()) {
        connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, &FreezeTableView::signal_valueChange);
        // Whichever select-all box the user sees may take the click, so every
        // table's reaches the host; the boxes share their state.
        connect(table, &TableViewWithProgress::signal_headCheckBoxClicked, this,
                &FreezeTableView::signal_headCheckBoxClicked);
        connect(table, &QAbstractItemView::clicked, this, &FreezeTableView::clicked);
        connect(table, &TableViewWithProgress::signal_mouseMove, this, &FreezeTableView::hovered);
    }

    // No right part until the host gives a right freeze column.
    applyRightVisibility();
}

FreezeTableView::~FreezeTableView()
{
    // The frozen parts use the main table's row header: they go first, while
    // it still exists, and the main table no longer reaches them.
    disconnect(m_mainTable->verticalScrollBar(), nullptr, this, nullptr);
    delete m_rightTable;
    delete m_leftTable;
}

// The three tables show the same rows at the same heights and scroll in step,
// so they lay their rows out once, in one row header (hidden in all three).
// A header of its own for each part would hold an entry per row of the model
// and walk all of them for every row-height change, three times the work of
// the main table for the same result; a shared one also keeps hidden rows and
// heights in step by construction.
void FreezeTableView::shareRowHeader()
{
    QHeaderView* rows = m_mainTable->verticalHeader();
    m_leftTable->setVerticalHeader(rows);
    m_rightTable->setVerticalHeader(rows);
    // setVerticalHeader makes the header a child of the part; the main table
    // owns it, and the parts are deleted before it (see the destructor).
    rows->setParent(m_mainTable);
    rows->hide();
}

QList<TableViewWithProgress*> FreezeTableView::tables() const
{
    return {m_mainTable, m_leftTable, m_rightTable};
}

void FreezeTableView::prepareTable(TableViewWithProgress* table, bool isMain)
{
    connect(table, &TableViewWithProgress::signal_mousePress, this, &FreezeTableView::signal_mousePress);
    connect(table, &TableViewWithProgress::signal_filterBtnClicked, this, &FreezeTableView::signal_filterBtnClicked);
    connect(table, &TableViewWithProgress::signal_searchBtnClicked, this, &FreezeTableView::signal_searchBtnClicked);
    connect(table, &TableViewWithProgress::signal_sort, this, [this, table](int col, EnumSortType type) {
        // The same column's sort button in the other two tables shows the new
        // state too, so it is right whichever part shows the column later.
        for (TableViewWithProgress* other : tables()) {
            if (other != table)
                other->setColumSortType(col, type);
        }
        emit signal_sort(col, type);
    });

    table->verticalHeader()->hide();
    table->setFocusPolicy(Qt::NoFocus);
    table->setFrameShape(QFrame::NoFrame);
    table->setShowGrid(false);
    table->viewport()->setAttribute(Qt::WA_Hover);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    const Qt::ScrollBarPolicy policy = isMain ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    table->setHorizontalScrollBarPolicy(policy);
    table->setVerticalScrollBarPolicy(policy);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setMouseTracking(true);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->horizontalHeader()->setMinimumSectionSize(0);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// ---------------------------------------------------------------------------
// All three tables

void FreezeTableView::setModel(QAbstractListModel* model)
{
    applyModel(model);
}

void FreezeTableView::setModel(QStandardItemModel* model)
{
    applyModel(model);
}

void FreezeTableView::setModel(QAbstractItemModel* model)
{
    applyModel(model);
}

void FreezeTableView::applyModel(QAbstractItemModel* model)
{
    for (TableViewWithProgress* table : tables())
        table->setModel(model);
    updateFrozenTableSize();
}

void FreezeTableView::setDelegate(QStyledItemDelegate* delegate)
{
    // A view without a delegate cannot paint its cells.
    if (!delegate)
        return;
    for (TableViewWithProgress* table : tables())
        table->setItemDelegate(delegate);
}

void FreezeTableView::setTableObjectName(const QString& name)
{
    for (TableViewWithProgress* table : tables())
        table->setObjectName(name);
}

void FreezeTableView::setCurrentPage(int page)
{
    for (TableViewWithProgress* table : tables())
        table->setCurrentPage(page);
}

void FreezeTableView::setMoveEnabled(bool enabled)
{
    for (TableViewWithProgress* table : tables())
        table->setMoveEnabled(enabled);
}

void FreezeTableView::clearProgress()
{
    for (TableViewWithProgress* table : tables())
        table->clearProgress();
}

void FreezeTableView::clearProgress(int page, int row)
{
    for (TableViewWithProgress* table : tables())
        table->clearProgress(page, row);
}

void FreezeTableView::initHeaderView(QMap<int, headProperty>& props)
{
    for (TableViewWithProgress* table : tables())
        table->initHeaderView(props);
    linkSelectAllBoxes();
    updateFrozenTableSize();
}

void FreezeTableView::linkSelectAllBoxes()
{
    for (TableViewWithProgress* table : tables()) {
        Tessera::HeaderItem* item = table->headerItemMap().value(kSelectAllColumn);
        QCheckBox* box = item ? item->findChild<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!box || m_selectAllBoxes.contains(box))
            continue;
        m_selectAllBoxes.append(box);
        connect(box, &QCheckBox::stateChanged, this, [this, box](int state) {
            if (m_syncingSelectAll)
                return;
            m_syncingSelectAll = true;
            for (const QPointer<QCheckBox>& other : qAsConst(m_selectAllBoxes)) {
                if (other && other != box)
                    other->setCheckState(Qt::CheckState(state));
            }
            m_syncingSelectAll = false;
        });
    }
}

void FreezeTableView::updateLanguage(QMap<int, headProperty>& props)
{
    for (TableViewWithProgress* table : tables())
        table->updateLanguage(props);
}

void FreezeTableView::setColumnWidth(int col, int width)
{
    // The main table's resize reaches the host through signal_sectionResized,
    // and the host may delete the frame there.
    const QPointer<FreezeTableView> self(this);
    for (TableViewWithProgress* table : tables()) {
        table->setColumnWidth(col, width);
        if (!self)
            return;
    }
}

void FreezeTableView::setColumSortType(int col, EnumSortType type)
{
    for (TableViewWithProgress* table : tables())
        table->setColumSortType(col, type);
}

void FreezeTableView::setRowHeight(int row, int height)
{
    // The parts share the main table's row header: setting the height there
    // sets it for all three, and a change reaches updateFrozenTableSize()
    // through the header's sectionResized.
    m_mainTable->setRowHeight(row, height);
}

// ---------------------------------------------------------------------------
// The main table

void FreezeTableView::setResizeMode(QHeaderView::ResizeMode mode)
{
    m_mainTable->horizontalHeader()->setSectionResizeMode(mode);
}

void FreezeTableView::setResizeMode(int col, QHeaderView::ResizeMode mode)
{
    QHeaderView* header = m_mainTable->horizontalHeader();
    if (col >= 0 && col < header->count())
        header->setSectionResizeMode(col, mode);
}

void FreezeTableView::setStretchLastSection(bool stretch)
{
    m_mainTable->horizontalHeader()->setStretchLastSection(stretch);
}

void FreezeTableView::setColFixWidth(int col, int width)
{
    m_mainTable->horizontalHeader()->resizeSection(col, width);
}

int FreezeTableView::columnWidth(int col) const
{
    return m_mainTable->columnWidth(col);
}

void FreezeTableView::setHorScroolBarValue(int value)
{
    m_mainTable->horizontalScrollBar()->setValue(value);
}

int FreezeTableView::horScrollBarValue() const
{
    return m_mainTable->horizontalScrollBar()->value();
}

int FreezeTableView::viewPortWidth() const
{
    return m_mainTable->viewport()->width();
}

void FreezeTableView::setEmptyFrame(QWidget* frame)
{
    m_mainTable->setEmptyFrame(frame);
}

void FreezeTableView::setContentWidgetVisible(bool visible)
{
    m_mainTable->setContentWidgetVisible(visible);
}

void FreezeTableView::setIndexWidget(const QModelIndex& index, QWidget* widget)
{
    if (widget)
        m_mainTable->setIndexWidget(index, widget);
}

void FreezeTableView::setLeftIndexWidget(const QModelIndex& index, QWidget* widget)
{
    if (widget)
        m_leftTable->setIndexWidget(index, widget);
}

void FreezeTableView::setRightIndexWidget(const QModelIndex& index, QWidget* widget)
{
    if (widget)
        m_rightTable->setIndexWidget(index, widget);
}

QWidget* FreezeTableView::indexWidget(int row, int col)
{
    QAbstractItemModel* model = m_leftTable->model();
    if (!model)
        return nullptr;
    return m_leftTable->indexWidget(model->index(row, col, m_leftTable->rootIndex()));
}

const QMap<int, Tessera::HeaderItem*>& FreezeTableView::headerItemMap(int which) const
{
    if (which == 0)
        return m_leftTable->headerItemMap();
    if (which == 1)
        return m_mainTable->headerItemMap();
    return m_rightTable->headerItemMap();
}

// ---------------------------------------------------------------------------
// Frozen parts

void FreezeTableView::setLeftFreezeCol(int col)
{
    m_leftFreezeCol = col;
    updateFrozenTableSize();
}

void FreezeTableView::setRightFreezeCol(int col)
{
    m_rightFreezeCol = col;
    updateFrozenTableSize();
}

void FreezeTableView::setFreeze(bool on)
{
    m_freezeOn = on;
    m_leftTable->setVisible(on);
    applyRightVisibility();
}

void FreezeTableView::setRightFreezeVisible(bool on)
{
    m_rightFreezeVisible = on;
    applyRightVisibility();
}

void FreezeTableView::applyRightVisibility()
{
    const QAbstractItemModel* model = m_mainTable->model();
    const int columns = model ? model->columnCount(m_mainTable->rootIndex()) : 0;
    // A right part that does not lie right of the left part would cover the
    // middle with a second copy of its columns.
    const bool hasRightPart = m_rightFreezeCol > m_leftFreezeCol && m_rightFreezeCol < columns;
    m_rightTable->setVisible(m_freezeOn && m_rightFreezeVisible && !m_rightHiddenByColumn && hasRightPart);
}

void FreezeTableView::setColumnHidden(int col, bool hide)
{
    // A column the model does not have must not take the right part away.
    const QAbstractItemModel* model = m_mainTable->model();
    if (!model || col < 0 || col >= model->columnCount(m_mainTable->rootIndex()))
        return;
    if (col >= m_rightFreezeCol && m_rightFreezeCol > m_leftFreezeCol && m_rightFreezeVisible) {
        m_rightHiddenByColumn = hide;
        applyRightVisibility();
    }
    // Hiding or showing resizes the section, which reaches the host.
    const QPointer<FreezeTableView> self(this);
    m_mainTable->setColumnHidden(col, hide);
    if (!self)
        return;
    if (Tessera::HeaderItem* item = m_mainTable->headerItemMap().value(col))
        item->setHidden(hide);
    // The frozen parts show the column as wide as the main table does (0 when
    // hidden), whether or not the header reported the change.
    const int width = m_mainTable->columnWidth(col);
    m_leftTable->setColumnWidth(col, width);
    m_rightTable->setColumnWidth(col, width);
    updateFrozenTableSize();
}

void FreezeTableView::resizeSection(int col, int size)
{
    if (size <= 0)
        return;
    const QPointer<FreezeTableView> self(this);
    m_mainTable->horizontalHeader()->resizeSection(col, size);
    if (!self)
        return;
    m_leftTable->horizontalHeader()->resizeSection(col, size);
    if (col >= m_rightFreezeCol)
        m_rightTable->horizontalHeader()->resizeSection(col, size);
    updateFrozenTableSize();
}

void FreezeTableView::setTableFixedHeight(int height)
{
    m_mainTable->setFixedHeight(tessera::bounds::edge(height));
    QTimer::singleShot(kFixedHeightDelay, this, &FreezeTableView::updateFrozenTableSize);
}

void FreezeTableView::setScrollBarVisible(bool on)
{
    const Qt::ScrollBarPolicy policy = on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    for (TableViewWithProgress* table : tables()) {
        table->setHorizontalScrollBarPolicy(policy);
        table->setVerticalScrollBarPolicy(policy);
    }
}

void FreezeTableView::setContentMargin(int left, int top, int right, int bottom)
{
    using tessera::bounds::spacing;
    m_gridLayout->setContentsMargins(spacing(left), spacing(top), spacing(right), spacing(bottom));
}

QPoint FreezeTableView::getRightTablePoint()
{
    return m_rightTable->mapToGlobal(QPoint(0, 0));
}

void FreezeTableView::update()
{
    m_mainTable->update();
    for (TableViewWithProgress* table : tables())
        table->viewport()->update();
}

void FreezeTableView::updateProgress(int page, int row, int status, int value, bool flag)
{
    const QAbstractItemModel* model = m_mainTable->model();
    if (!model)
        return;
    const int width = m_mainTable->totalWidth();
    for (TableViewWithProgress* table : tables())
        table->setTotalWidth(width);
    // The right part's bar starts left of its first column by as much as the
    // main table's bar starts left of the second-last column, so that its
    // visible tail lines up with the main table's bar.
    const int columns = model->columnCount(m_mainTable->rootIndex());
    m_rightTable->setTopLeft(m_mainTable->topLeft(columns - 2));
    m_rightTable->setFreezeColumn(m_rightFreezeCol);
    for (TableViewWithProgress* table : tables())
        table->updateProgress(page, row, status, value, flag);
}

void FreezeTableView::updateFrozenTableSize()
{
    using tessera::bounds::add;
    // The parts reach down to the bottom of the main table's cells: its
    // viewport and the header above it, at the height the main table really
    // gives its header (43 once initHeaderView has run). A guessed header
    // height would make the parts taller than the main table, the frame's
    // layout would grow to hold them, and each growth would start the next.
    const int height = add(m_mainTable->viewport()->height(), headerHeight(m_mainTable));
    const QAbstractItemModel* model = m_mainTable->model();
    const int columns = model ? model->columnCount(m_mainTable->rootIndex()) : 0;

    int leftWidth = 0;
    for (int col = 0; col <= m_leftFreezeCol && col < columns; ++col)
        leftWidth = add(leftWidth, m_mainTable->columnWidth(col));
    setFixedSizeIfChanged(m_leftTable, QSize(leftWidth, height));

    int rightWidth = 0;
    for (int col = 0; col < columns; ++col) {
        const bool inRightPart = col >= m_rightFreezeCol;
        if (inRightPart)
            rightWidth = add(rightWidth, m_mainTable->columnWidth(col));
        // Columns come back when the right freeze column moves left again.
        if (m_rightTable->isColumnHidden(col) == inRightPart)
            m_rightTable->setColumnHidden(col, !inRightPart);
    }
    setFixedSizeIfChanged(m_rightTable, QSize(add(rightWidth, kRightExtraWidth), height));
    applyRightVisibility();
}

// A part paints its rows where the shared row header has them, at the main
// table's offset, but moves its pixels by its own scroll bar's steps. While
// its bar cannot reach the main table's value (its size follows the main
// table's a little later) the two differ: it is then painted whole.
void FreezeTableView::followRows(TableViewWithProgress* part, int value, bool& outOfStep)
{
    QScrollBar* bar = part->verticalScrollBar();
    bar->setValue(value);
    const bool wasOutOfStep = outOfStep;
    outOfStep = bar->value() != value;
    if (outOfStep || wasOutOfStep)
        part->viewport()->update();
}

void FreezeTableView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size() == event->oldSize())
        return;
    // Each table paints the rows down to the height of the shared row
    // header, which the last table to lay itself out gave it. Until the
    // parts have their new size that may be another table's: none of them
    // shows more of its rows than the frame's height.
    m_mainTable->verticalHeader()->setMinimumHeight(tessera::bounds::edge(height()));
    // The main table's viewport has its new height once the layout has run.
    QTimer::singleShot(kResizeDelay, this, &FreezeTableView::updateFrozenTableSize);
}

void FreezeTableView::wheelEvent(QWheelEvent* event)
{
    // The left part does not scroll by itself; without this the wheel would
    // do nothing over the frozen columns. The main table applies its own
    // rules (no sideways scrolling with Alt) and the other parts follow it.
    // What it leaves, at the end of its range, goes on to the frame's parents.
    if (m_forwardingWheel) {
        event->ignore();
        return;
    }
    QWidget* target = m_mainTable->viewport();
    QWheelEvent forwarded(target->mapFrom(this, event->position().toPoint()), event->globalPosition(),
                          event->pixelDelta(), event->angleDelta(), event->buttons(), event->modifiers(),
                          event->phase(), event->inverted(), event->source());
    m_forwardingWheel = true;
    QCoreApplication::sendEvent(target, &forwarded);
    m_forwardingWheel = false;
    event->setAccepted(forwarded.isAccepted());
}

void FreezeTableView::slot_updateSectionWidth(int logicalIndex, int oldSize, int newSize)
{
    m_leftTable->setColumnWidth(logicalIndex, newSize);
    m_rightTable->setColumnWidth(logicalIndex, newSize);
    // A frozen column that changes width changes the frozen part's width.
    updateFrozenTableSize();
    emit signal_sectionResized(logicalIndex, oldSize, newSize);
}

void FreezeTableView::slot_updateSectionHeight(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(logicalIndex)
    Q_UNUSED(oldSize)
    Q_UNUSED(newSize)
    // The parts share the main table's row header, so their rows already
    // have the new height.
    updateFrozenTableSize();
}
