/*
 * Checks the grid behind LayoutButton: how merges, resizes, cell types and whole replaced tables
 * change it, and which requests leave it alone. Each test drives a fresh button through its public
 * setters, then reads the outcome back in up to three ways: a table copied from getTable(), the
 * block rectangles from computeCellRects(), and the icon's cache key. The key tells a request that
 * was carried out, and so rendered the thumbnail again, from one that was ignored. No state passes
 * between tests, so their order does not matter.
 */
#include "support/testmain.h"

#include <tessera/widgets/layoutbutton.h>

using tessera::CellType;
using tessera::LayoutButton;
using tessera::Table;

namespace tessera {
// Reads the block rectangles that the thumbnail is drawn from.
class LayoutButtonInspector
{
public:
    // The outer index is the row and the inner one the column; a covered cell still has its entry,
    // a null rectangle.
    static QVector<QVector<QRect>> rects(const LayoutButton& button) { return button.computeCellRects(); }
};
} // namespace tessera

namespace {

QVector<QVector<QRect>> rects(const LayoutButton& button)
{
    return tessera::LayoutButtonInspector::rects(button);
}

// Whether the thumbnail was rendered again since `key`.
qint64 iconKey(const LayoutButton& button)
{
    // Copies of one QIcon share this key and a newly built icon gets another, so callers take the
    // key before a call and compare it afterwards.
    return button.icon().cacheKey();
}

struct Span {
    int rowSpan, columnSpan;
    bool covered;
};

// Leaves out the type and checks no range: r and c must lie inside the table.
Span spanAt(const Table& table, int r, int c)
{
    const auto& cell = table.cells[r][c];
    return {cell.rowSpan, cell.columnSpan, cell.covered};
}

// A failing QCOMPARE returns from this helper only. The test is recorded as failed, but the
// calling slot runs on.
void checkGrid(const Table& table)
{
    QCOMPARE(table.cells.size(), table.rows);
    for (const auto& row : table.cells)
        QCOMPARE(row.size(), table.columns);
}

} // namespace

// Qt Test calls the slot with the _data suffix first, then runs the slot of the same name once for
// each row it added.
class TestLayoutModel : public QObject
{
    Q_OBJECT
private slots:
    void defaultTable();
    void mergeClamps_data();
    void mergeClamps();
    void mergeOutsideIgnored_data();
    void mergeOutsideIgnored();
    void mergeKeepsCoveredFlags();
    void cellTypes();
    void tableSizeKeepsSpans();
    void tableSizeOutOfRange_data();
    void tableSizeOutOfRange();
    void remainderOutsideBlocks();
    void tinyDimensionsGiveNullRects();
    void setTableFitsGrid();
};

void TestLayoutModel::defaultTable()
{
    LayoutButton button;
    const Table table = button.getTable();
    QCOMPARE(table.rows, 4);
    QCOMPARE(table.columns, 5);
    QCOMPARE(table.width, 500);
    QCOMPARE(table.height, 300);
    checkGrid(table);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            const auto& cell = table.cells[r][c];
            // Types alternate like a chessboard: cell (1, 2) has the odd sum 3 and gets type 2,
            // cell (2, 2) has 4 and gets type 1.
            QCOMPARE(int(cell.type), (r + c) % 2 ? 2 : 1);
            QCOMPARE(cell.rowSpan, 1);
            QCOMPARE(cell.columnSpan, 1);
            QVERIFY(!cell.covered);
            // 500 / 5 columns gives 100 and 300 / 4 rows gives 75, so cell (3, 4) starts at (400,
            // 225).
            QCOMPARE(rects(button)[r][c], QRect(c * 100, r * 75, 100, 75));
        }
    }
}

void TestLayoutModel::mergeClamps_data()
{
    QTest::addColumn<QPoint>("anchor"); // (column, row)
    QTest::addColumn<QSize>("asked");   // (columns, rows)
    QTest::addColumn<QRect>("block");
    QTest::addColumn<int>("covered");
    // The covered count leaves out the anchor: 2 × 2 cells less one is 3.
    QTest::newRow("2x2 at origin") << QPoint(0, 0) << QSize(2, 2) << QRect(0, 0, 200, 150) << 3;
    QTest::newRow("past the corner") << QPoint(4, 3) << QSize(5, 5) << QRect(400, 225, 100, 75) << 0;
    // From (1, 1) only 4 columns and 3 rows remain, so 10 × 10 shrinks to 400 × 225 units: 12
    // cells, 11 of them covered.
    QTest::newRow("past the edges") << QPoint(1, 1) << QSize(10, 10) << QRect(100, 75, 400, 225) << 11;
    // Spans below 1 are raised to 1, which leaves the anchor as a block of its own.
    QTest::newRow("zero spans") << QPoint(2, 2) << QSize(0, -3) << QRect(200, 150, 100, 75) << 0;
}

void TestLayoutModel::mergeClamps()
{
    QFETCH(QPoint, anchor);
    QFETCH(QSize, asked);
    QFETCH(QRect, block);
    QFETCH(int, covered);
    LayoutButton button;
    const qint64 before = iconKey(button);
    // The points and sizes hold columns in x and width, while mergeCells takes the row and the row
    // span first, hence the swapped order.
    button.mergeCells(anchor.y(), anchor.x(), asked.height(), asked.width());
    // This holds for the rows that end up as 1 × 1 too: a valid anchor is enough to render again.
    QVERIFY(iconKey(button) != before);

    const Table table = button.getTable();
    const auto all = rects(button);
    QCOMPARE(all[anchor.y()][anchor.x()], block);
    QVERIFY(!table.cells[anchor.y()][anchor.x()].covered);
    int coveredCount = 0;
    for (int r = 0; r < table.rows; ++r) {
        for (int c = 0; c < table.columns; ++c) {
            // A cell belongs to the block if its top-left corner does. QRect leaves out its far
            // edge, so a block 200 wide from 0 does not contain the corner at x = 200.
            const bool inside = block.contains(QPoint(c * 100, r * 75)) && !(r == anchor.y() && c == anchor.x());
            QCOMPARE(table.cells[r][c].covered, inside);
            QCOMPARE(all[r][c].isNull(), inside);
            coveredCount += inside;
        }
    }
    QCOMPARE(coveredCount, covered);
}

void TestLayoutModel::mergeOutsideIgnored_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("negative row") << -1 << 0;
    QTest::newRow("row = rows") << 4 << 0;
    QTest::newRow("column = columns") << 0 << 5;
    QTest::newRow("negative column") << 2 << -7;
}

void TestLayoutModel::mergeOutsideIgnored()
{
    QFETCH(int, row);
    QFETCH(int, column);
    LayoutButton button;
    const qint64 before = iconKey(button);
    button.mergeCells(row, column, 2, 2);
    QCOMPARE(iconKey(button), before); // not even re-rendered
    const Table table = button.getTable();
    for (const auto& cells : table.cells)
        for (const auto& cell : cells)
            QVERIFY(cell.rowSpan == 1 && cell.columnSpan == 1 && !cell.covered);
}

void TestLayoutModel::mergeKeepsCoveredFlags()
{
    LayoutButton button;
    button.mergeCells(0, 0, 3, 3);
    button.mergeCells(0, 0, 1, 1); // smaller: the anchor shrinks, the flags stay
    const Table table = button.getTable();
    QCOMPARE(spanAt(table, 0, 0).rowSpan, 1);
    QCOMPARE(spanAt(table, 0, 0).columnSpan, 1);
    // No span reaches (2, 2) any more, yet it stays covered and so has no rectangle. Covered cells
    // therefore need not lie inside a block.
    QVERIFY(spanAt(table, 2, 2).covered);
    QVERIFY(rects(button)[2][2].isNull());
    QCOMPARE(rects(button)[0][0], QRect(0, 0, 100, 75));
}

void TestLayoutModel::cellTypes()
{
    LayoutButton button;
    // Reading outside the 4 × 5 grid answers 1 instead of failing, for indexes too large and
    // negative ones alike.
    QCOMPARE(int(button.getCellType(10, 10)), 1);
    QCOMPARE(int(button.getCellType(-1, 0)), 1);
    QCOMPARE(int(button.getCellType(0, 1)), 2);
    const qint64 before = iconKey(button);
    button.setCellType(10, 10, CellType(2));
    button.setCellType(0, -1, CellType(0));
    QCOMPARE(iconKey(button), before);
    button.setCellType(3, 4, CellType(0));
    QCOMPARE(int(button.getCellType(3, 4)), 0);
    QVERIFY(iconKey(button) != before);
    button.setCellType(3, 3, CellType(7)); // any int is kept
    QCOMPARE(int(button.getCellType(3, 3)), 7);
}

void TestLayoutModel::tableSizeKeepsSpans()
{
    LayoutButton button;
    button.mergeCells(0, 0, 2, 2);
    button.setTableSize(2, 2);
    Table table = button.getTable();
    QCOMPARE(table.rows, 2);
    QCOMPARE(table.columns, 2);
    checkGrid(table);
    QCOMPARE(spanAt(table, 0, 0).rowSpan, 2);
    QCOMPARE(spanAt(table, 0, 0).columnSpan, 2);
    QVERIFY(spanAt(table, 0, 1).covered && spanAt(table, 1, 0).covered && spanAt(table, 1, 1).covered);
    // All four cells are of type 1 by now, although (0, 1) and (1, 0) start as type 2 in a new
    // button.
    for (const auto& cells : table.cells)
        for (const auto& cell : cells)
            QCOMPARE(int(cell.type), 1);
    // Resizing the grid keeps the 500 × 300 units: the cells grow to 250 × 150 and the 2 × 2 block
    // fills the table.
    QCOMPARE(rects(button)[0][0], QRect(0, 0, 500, 300));

    // Growing adds default cells.
    button.setTableSize(3, 6);
    // The table is a copy, so it has to be fetched again after each change to the button.
    table = button.getTable();
    checkGrid(table);
    QVERIFY(!spanAt(table, 2, 5).covered);
    QCOMPARE(spanAt(table, 2, 5).rowSpan, 1);
    QVERIFY(spanAt(table, 1, 1).covered);
}

void TestLayoutModel::tableSizeOutOfRange_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("no rows") << 0 << 5;
    QTest::newRow("no columns") << 4 << 0;
    QTest::newRow("negative") << -3 << -3;
    // The columns have an upper limit as well; this row shows that it exists, not where it lies.
    QTest::newRow("huge") << 1 << 100000000;
}

void TestLayoutModel::tableSizeOutOfRange()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    LayoutButton button;
    // The merge leaves a mark at (2, 2), so a refused size that still reset the cells would be
    // noticed.
    button.mergeCells(1, 1, 2, 2);
    const qint64 before = iconKey(button);
    button.setTableSize(rows, columns);
    QCOMPARE(iconKey(button), before);
    const Table table = button.getTable();
    QCOMPARE(table.rows, 4);
    QCOMPARE(table.columns, 5);
    checkGrid(table);
    QVERIFY(spanAt(table, 2, 2).covered);

    // The cells remain a full 4 × 5 grid here; the row and column counts alone make setTable
    // refuse the table.
    Table empty = table;
    empty.rows = rows;
    empty.columns = columns;
    button.setTable(empty);
    QCOMPARE(button.getTable().rows, 4);
    QCOMPARE(button.getTable().columns, 5);
}

void TestLayoutModel::remainderOutsideBlocks()
{
    LayoutButton button;
    button.setTableDimensions(503, 301);
    QCOMPARE(button.getTable().width, 503);
    const auto all = rects(button);
    // 503 / 5 and 301 / 4 are rounded down to 100 and 75.
    QCOMPARE(all[0][0], QRect(0, 0, 100, 75));
    QCOMPARE(all[3][4], QRect(400, 225, 100, 75));
    // The 3 units at the right and 1 at the bottom lie outside every block.
    QCOMPARE(all[3][4].right(), 499);
    // QRect::bottom() is top + height - 1, so 225 + 75 ends at 299; right() works the same way.
    QCOMPARE(all[3][4].bottom(), 299);

    button.setTableDimensions(-10, -1); // counts as 0 × 0
    QCOMPARE(button.getTable().width, 0);
    QCOMPARE(button.getTable().height, 0);
}

void TestLayoutModel::tinyDimensionsGiveNullRects()
{
    LayoutButton button;
    // Whole-number division gives 4 / 5 = 0 and 3 / 4 = 0. Both have to be zero, because
    // QRect::isNull() is false when only one side is.
    button.setTableDimensions(4, 3); // fewer units than columns and rows
    const auto all = rects(button);
    for (const auto& row : all)
        for (const QRect& rect : row)
            QVERIFY(rect.isNull());
}

void TestLayoutModel::setTableFitsGrid()
{
    LayoutButton button;
    Table table;
    table.rows = 2;
    table.columns = 3;
    table.width = 90;
    table.height = 40;
    table.cells.resize(2);
    table.cells[0].resize(3);
    table.cells[0][0].rowSpan = 2;
    table.cells[0][0].columnSpan = 2;
    table.cells[0][1].covered = true;
    table.cells[0][2].type = CellType(0);
    table.cells[0][2].rowSpan = 0; // no block can be smaller than its anchor
    // Row 1 comes without cells: it is filled with default ones.
    button.setTable(table);

    Table got = button.getTable();
    QCOMPARE(got.rows, 2);
    QCOMPARE(got.columns, 3);
    QCOMPARE(got.width, 90);
    QCOMPARE(got.height, 40);
    checkGrid(got);
    QCOMPARE(int(got.cells[0][2].type), 0);
    QCOMPARE(got.cells[0][2].rowSpan, 1);
    QVERIFY(got.cells[0][1].covered);
    // The 2 × 2 span at (0, 0) reaches (1, 1), but setTable does not derive covered flags from
    // spans; the caller has to set them.
    QVERIFY(!got.cells[1][1].covered); // setTable replaces the flags as given
    const auto all = rects(button);
    // Cells are 90 / 3 = 30 wide and 40 / 2 = 20 high, so the 2 × 2 block measures 60 × 40 and the
    // third column starts at 60.
    QCOMPARE(all[0][0], QRect(0, 0, 60, 40));
    QVERIFY(all[0][1].isNull());
    QCOMPARE(all[0][2], QRect(60, 0, 30, 20));

    // Too many cells are dropped.
    table.cells.resize(5);
    for (auto& row : table.cells)
        row.resize(7);
    // The counts still say 2 × 3 while the cells are 5 × 7: the counts decide the grid.
    button.setTable(table);
    checkGrid(button.getTable());
}

TESSERA_TEST_MAIN(TestLayoutModel)
#include "tst_layoutmodel.moc"
