#pragma once

#include <QMetaType>
#include <QVector>

namespace tessera {

// The type of a layout block; LayoutButton outlines each type in its own
// colour (0 grey, 1 blue, 2 purple, any other value dark grey).
enum CellType : int {
    CellType_Idle = 0,
    CellType_Primary = 1,
    CellType_Secondary = 2,
};

// One cell of a layout grid.
struct TableCell {
    CellType type = CellType_Primary;
    // Rows and columns that the block starting at this cell covers.
    int rowSpan = 1;
    int columnSpan = 1;
    // True when the cell lies inside a block that starts at another cell.
    bool covered = false;
};

// A layout: a width × height rectangle in layout units divided into a grid of
// rows × columns cells, which merging joins into larger blocks. cells holds
// one inner vector per row, each with one cell per column.
struct Table {
    int rows = 0;
    int columns = 0;
    int width = 0;
    int height = 0;
    QVector<QVector<TableCell>> cells;
};

} // namespace tessera

Q_DECLARE_METATYPE(tessera::Table)
