#pragma once

#include <tessera/tessera_global.h>
#include <tessera/widgets/layouttable.h>

#include <QRect>
#include <QToolButton>

namespace tessera {

class CloseCircleButton;

// A 70 × 42 tool button whose icon is a thumbnail of a layout table: every
// block drawn as a small rounded rectangle outlined in the colour of its
// type. A button can offer a small round delete button in its top-right
// corner, shown while the pointer is over it.
//
// Every table operation re-renders the thumbnail. Rows and columns count from
// 0; a table has 1 to maxRowsOrColumns() rows and columns.
class TESSERA_EXPORT LayoutButton : public QToolButton
{
    Q_OBJECT
public:
    explicit LayoutButton(QWidget* parent = nullptr);
    ~LayoutButton() override;

    // Renders the thumbnail and sets it as the icon; fixes the size to 70 × 42.
    void updateButton();

    void setIsShowDeleteBtn(bool show);

    // Resizes the grid (existing cells keep their spans and covered flags)
    // and sets every cell's type to 1. Counts below 1 or above
    // maxRowsOrColumns() are ignored.
    void setTableSize(int rows, int columns);
    // Negative values count as 0.
    void setTableDimensions(int width, int height);
    // Positions outside the grid are ignored (get returns type 1 for them).
    void setCellType(int row, int column, CellType type);
    CellType getCellType(int row, int column) const;
    // Makes (row, column) the anchor of a block of rowSpan × columnSpan cells,
    // clamped to the grid (and to at least 1 × 1), and marks the other cells
    // of the block covered. A position outside the grid changes nothing.
    void mergeCells(int row, int column, int rowSpan, int columnSpan);
    // A table whose row or column count is out of range is ignored; a grid
    // that does not hold rows × columns cells is fitted to it.
    void setTable(const Table& table);
    Table getTable() const;

    static constexpr int maxRowsOrColumns() { return 256; }

signals:
    void signal_deleteButtonClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildDeleteButton();
    void onDeleteBtnClicked();
    QPixmap renderToPixmap() const;
    QVector<QVector<QRect>> computeCellRects() const;

    // The unit tests read the block rectangles directly.
    friend class LayoutButtonInspector;

    Table m_table;
    int m_cellOutlineWidth = 1;
    double m_cellInset = 1.0;
    CloseCircleButton* m_deleteButton = nullptr;
    bool m_showDeleteButton = false;
    bool m_hovered = false;
    int m_deleteButtonMargin = 4;
};

} // namespace tessera
