#pragma once

#include <cstddef>

#include <tessera/tessera_global.h>
#include <tessera/widgets/headeritem.h>

#include <QFrame>
#include <QHeaderView>
#include <QMap>
#include <QList>
#include <QModelIndex>
#include <QPointer>

class LeftTableViewWithProgress;
class QAbstractItemModel;
class QAbstractListModel;
class QCheckBox;
class QGridLayout;
class QStandardItemModel;
class QStyledItemDelegate;
class TableViewWithProgress;

// One model shown in three stacked progress tables, so that columns at the
// left and at the right stay in place while the middle scrolls sideways: the
// main table fills the frame; the left table, as wide as the columns up to the
// left freeze column, lies over its left edge; the right table, showing the
// columns from the right freeze column on, lies over its right edge. The frame
// keeps the three in step (model, column widths, row heights, vertical
// scrolling, sort states, the select-all box, progress, header items, pages)
// and merges their signals into one set.
//
// The right part shows only while the right freeze column is greater than
// the left one and is a column of the model; by default both are 0, so there
// is none. All three tables carry the select-all box of column 1 in one
// state, and a click on whichever of them the user sees reaches the host.
class TESSERA_EXPORT FreezeTableView : public QFrame
{
    Q_OBJECT
public:
    explicit FreezeTableView(QWidget* parent = nullptr);
    ~FreezeTableView() override;

    // Reach all three tables.
    void setModel(QAbstractListModel* model);
    void setModel(QStandardItemModel* model);
    void setModel(QAbstractItemModel* model);
    // Detaches the model; keeps a bare nullptr from being ambiguous between
    // the overloads above.
    void setModel(std::nullptr_t) { setModel(static_cast<QAbstractItemModel*>(nullptr)); }
    void setDelegate(QStyledItemDelegate* delegate);
    void setTableObjectName(const QString& name);
    void setCurrentPage(int page);
    void setMoveEnabled(bool enabled);
    void clearProgress();
    void clearProgress(int page, int row);
    void initHeaderView(QMap<int, headProperty>& props);
    void updateLanguage(QMap<int, headProperty>& props);
    void setColumnWidth(int col, int width);
    // Silent: no signal_sort.
    void setColumSortType(int col, EnumSortType type);
    void setRowHeight(int row, int height);

    // The main table only.
    void setResizeMode(QHeaderView::ResizeMode mode);
    void setResizeMode(int col, QHeaderView::ResizeMode mode);
    void setStretchLastSection(bool stretch);
    void setColFixWidth(int col, int width);
    int columnWidth(int col) const;
    void setHorScroolBarValue(int value);
    int horScrollBarValue() const;
    int viewPortWidth() const;
    void setEmptyFrame(QWidget* frame);
    void setContentWidgetVisible(bool visible);
    void setIndexWidget(const QModelIndex& index, QWidget* widget);

    void setLeftIndexWidget(const QModelIndex& index, QWidget* widget);
    void setRightIndexWidget(const QModelIndex& index, QWidget* widget);
    // The left table's index widget; null without a model.
    QWidget* indexWidget(int row, int col);
    // 0 the left table's items, 1 the main table's, any other the right table's.
    const QMap<int, Tessera::HeaderItem*>& headerItemMap(int which) const;

    void setLeftFreezeCol(int col);
    void setRightFreezeCol(int col);
    void setFreeze(bool on);
    void setRightFreezeVisible(bool on);
    // Columns the model does not have are ignored.
    void setColumnHidden(int col, bool hide);
    // A size of 0 or less is ignored.
    void resizeSection(int col, int size);
    void setTableFixedHeight(int height);
    void setScrollBarVisible(bool on);
    void setContentMargin(int left, int top, int right, int bottom);
    QPoint getRightTablePoint();

    using QFrame::update;
    // Repaints the three tables.
    void update();
    void updateProgress(int page, int row, int status, int value, bool flag = false);
    void updateFrozenTableSize();

signals:
    void signal_valueChange(int value);
    void signal_sectionResized(int logicalIndex, int oldSize, int newSize);
    void signal_mousePress();
    void signal_filterBtnClicked(int col, QToolButton* button);
    void signal_searchBtnClicked(int col, QToolButton* button);
    void signal_sort(int col, EnumSortType type);
    void signal_headCheckBoxClicked(bool checked);
    void clicked(const QModelIndex& index);
    void hovered(const QModelIndex& index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The wheel that the left part leaves to the frame scrolls the main table.
    void wheelEvent(QWheelEvent* event) override;

private slots:
    void slot_updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    void slot_updateSectionHeight(int logicalIndex, int oldSize, int newSize);

private:
    void prepareTable(TableViewWithProgress* table, bool isMain);
    void applyModel(QAbstractItemModel* model);
    void linkSelectAllBoxes();
    void applyRightVisibility();
    void shareRowHeader();
    void followRows(TableViewWithProgress* part, int value, bool& outOfStep);
    QList<TableViewWithProgress*> tables() const;

    TableViewWithProgress* m_mainTable = nullptr;
    LeftTableViewWithProgress* m_leftTable = nullptr;
    TableViewWithProgress* m_rightTable = nullptr;
    bool m_rightFreezeVisible = true;
    QGridLayout* m_gridLayout = nullptr;
    int m_leftFreezeCol = 0;
    int m_rightFreezeCol = 0;
    bool m_freezeOn = true;
    bool m_rightHiddenByColumn = false;
    QList<QPointer<QCheckBox>> m_selectAllBoxes;
    bool m_syncingSelectAll = false;
    bool m_forwardingWheel = false;
    bool m_leftOutOfStep = false;
    bool m_rightOutOfStep = false;
    // Set while the parts follow the main table, so that a part whose bar
    // clamps the value does not pull the main table back.
    bool m_followingRows = false;
};
