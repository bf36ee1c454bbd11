/*
 * Turns a layout table into a small picture and shows it as the icon of a tool button. The table
 * operations check or clamp their input, change m_table and end in updateButton(), which has
 * renderToPixmap() draw the rectangles that computeCellRects() derives from the cells. Drawing
 * indexes the grid without further checks, so m_table.cells must hold rows × columns entries
 * before updateButton() runs. The delete button is a child widget whose visibility follows two
 * flags: whether it is offered and whether the pointer is over the button.
 */
#include <tessera/widgets/layoutbutton.h>

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace tessera {

namespace {

constexpr int kThumbWidth = 68;
constexpr int kThumbHeight = 40;
// The blocks are centred in the area one pixel inside the thumbnail.
constexpr double kDrawWidth = 66.0;
constexpr double kDrawHeight = 38.0;
// Fixed scale close to 1: tables near 66 × 38 layout units fill the thumbnail.
constexpr double kThumbScale = 380.0 / 377.0;
constexpr int kButtonWidth = 70;
constexpr int kButtonHeight = 42;
constexpr int kDeleteButtonSize = 14;
// Start of the bounding box search: the minima begin at plus this value and the maxima at minus
// it, so that the first drawn block replaces all four.
constexpr double kBoxStart = 1000000000.0;

const QColor kThumbBackground(12, 14, 21);
const QColor kCellFill(QStringLiteral("#1D2228"));
const QColor kOutline(64, 73, 90);

QColor outlineColor(CellType type)
{
    // Compared as a number because setTable() takes cell types unchecked; a value other than 0, 1
    // or 2 gets the dark gray outline.
    switch (int(type)) {
    case 0:
        return QColor(64, 73, 90);
    case 1:
        return QColor(QStringLiteral("#004ED3"));
    case 2:
        return QColor(QStringLiteral("#9841EF"));
    default:
        return QColor(Qt::darkGray);
    }
}

// Gives a new button something to show: 4 × 5 cells of 100 × 75 units whose two types alternate
// like a chessboard, (0, 0) primary and (0, 1) secondary.
Table defaultTable()
{
    Table table;
    table.rows = 4;
    table.columns = 5;
    table.width = 500;
    table.height = 300;
    table.cells.resize(table.rows);
    for (int r = 0; r < table.rows; ++r) {
        table.cells[r].resize(table.columns);
        for (int c = 0; c < table.columns; ++c)
            table.cells[r][c].type = (r + c) % 2 ? CellType_Secondary : CellType_Primary;
    }
    return table;
}

// The lower limit keeps the divisions in computeCellRects() away from zero, the upper one caps a
// grid at 256 × 256 cells.
bool validCount(int count)
{
    return count >= 1 && count <= LayoutButton::maxRowsOrColumns();
}

} // namespace

// The round delete button in a layout button's top-right corner.
class CloseCircleButton : public QToolButton
{
public:
    explicit CloseCircleButton(QWidget* parent)
        : QToolButton(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        // Qt 5.15 folds high-quality antialiasing into Antialiasing.
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const int w = width();
        const int h = height();
        // One pixel inside the widget, so the outline is not cut off at the edge.
        const QRectF circle(1, 1, w - 2, h - 2);

        // The order matters: a pressed button usually has the pointer over it too, so pressed is
        // tested before hovered, and disabled wins over both.
        int grey = 160;
        if (!isEnabled())
            grey = 100;
        else if (isDown())
            grey = 120;
        else if (underMouse())
            grey = 200;

        if (isEnabled() && isDown()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(60, 60, 60, 120));
            painter.drawEllipse(circle);
        }

        QPen pen(QColor(grey, grey, grey), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle);

        const QPointF centre(w / 2.0, h / 2.0);
        // With the 14 pixel button the cross runs from 3.5 to 10.5 in both directions. Its ends
        // lie about 4.9 pixels from the centre, inside the ring's radius of 6.
        constexpr double arm = 3.5;
        painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter.drawLine(centre + QPointF(arm, -arm), centre + QPointF(-arm, arm));
    }
};

LayoutButton::LayoutButton(QWidget* parent)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("LayoutButton"));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAutoRaise(true);
    buildDeleteButton();
    m_table = defaultTable();
    updateButton();
}

LayoutButton::~LayoutButton() = default;

void LayoutButton::buildDeleteButton()
{
    // Owned by this button as its child. It starts hidden, and the selector in its style sheet
    // must match the object name.
    m_deleteButton = new CloseCircleButton(this);
    m_deleteButton->setObjectName(QStringLiteral("DeleteTestPictureBtn"));
    m_deleteButton->setFixedSize(kDeleteButtonSize, kDeleteButtonSize);
    m_deleteButton->hide();
    m_deleteButton->setStyleSheet(
        QStringLiteral("QToolButton#DeleteTestPictureBtn { background: transparent; border: none; }"));
    connect(m_deleteButton, &QToolButton::clicked, this, &LayoutButton::onDeleteBtnClicked);
}

// Only passes the click on; the table and the button stay as they are.
void LayoutButton::onDeleteBtnClicked()
{
    emit signal_deleteButtonClicked();
}

void LayoutButton::updateButton()
{
    const QPixmap thumbnail = renderToPixmap();
    setIcon(QIcon(thumbnail));
    setIconSize(thumbnail.size());
    // The size is fixed before the delete button is placed, because its position is taken from
    // width(): 70 - 14 - 4 puts it at x = 52, y = 4.
    setFixedSize(kButtonWidth, kButtonHeight);
    if (m_deleteButton)
        m_deleteButton->move(width() - m_deleteButton->width() - m_deleteButtonMargin, m_deleteButtonMargin);
}

void LayoutButton::setIsShowDeleteBtn(bool show)
{
    if (show == m_showDeleteButton)
        return;
    m_showDeleteButton = show;
    // Takes effect at once when the pointer is already over the button; otherwise enterEvent()
    // shows it later.
    if (m_deleteButton)
        m_deleteButton->setVisible(show && m_hovered);
}

void LayoutButton::setTableSize(int rows, int columns)
{
    if (!validCount(rows) || !validCount(columns))
        return;
    m_table.rows = rows;
    m_table.columns = columns;
    // Spans that reach past a shrunken grid stay stored and are clipped by computeCellRects().
    m_table.cells.resize(rows);
    for (auto& row : m_table.cells) {
        row.resize(columns);
        for (auto& cell : row)
            cell.type = CellType_Primary;
    }
    updateButton();
}

void LayoutButton::setTableDimensions(int width, int height)
{
    m_table.width = qMax(0, width);
    m_table.height = qMax(0, height);
    updateButton();
}

void LayoutButton::setCellType(int row, int column, CellType type)
{
    if (row < 0 || row >= m_table.rows || column < 0 || column >= m_table.columns)
        return;
    // A covered cell keeps its type but is not drawn; the colour of a block is that of its anchor.
    m_table.cells[row][column].type = type;
    updateButton();
}

CellType LayoutButton::getCellType(int row, int column) const
{
    if (row < 0 || row >= m_table.rows || column < 0 || column >= m_table.columns)
        return CellType_Primary;
    return m_table.cells[row][column].type;
}

void LayoutButton::mergeCells(int row, int column, int rowSpan, int columnSpan)
{
    if (row < 0 || row >= m_table.rows || column < 0 || column >= m_table.columns)
        return;
    TableCell& anchor = m_table.cells[row][column];
    // A block covers at least its anchor and never reaches past the grid.
    anchor.rowSpan = qBound(1, rowSpan, m_table.rows - row);
    // In a 4 × 5 grid, merging 5 × 5 cells from (2, 3) gives a 2 × 2 block and covers (2, 4), (3,
    // 3) and (3, 4).
    anchor.columnSpan = qBound(1, columnSpan, m_table.columns - column);
    for (int r = row; r < row + anchor.rowSpan; ++r) {
        for (int c = column; c < column + anchor.columnSpan; ++c) {
            if (r != row || c != column)
                m_table.cells[r][c].covered = true;
        }
    }
    updateButton();
}

void LayoutButton::setTable(const Table& table)
{
    if (!validCount(table.rows) || !validCount(table.columns))
        return;
    Table fitted = table;
    fitted.width = qMax(0, table.width);
    fitted.height = qMax(0, table.height);
    fitted.cells.resize(fitted.rows);
    for (auto& row : fitted.cells) {
        row.resize(fitted.columns);
        for (auto& cell : row) {
            // A span below 1 would give a block without width or height. Spans that are too large
            // are left for computeCellRects() to clip.
            cell.rowSpan = qMax(1, cell.rowSpan);
            cell.columnSpan = qMax(1, cell.columnSpan);
        }
    }
    m_table = fitted;
    updateButton();
}

Table LayoutButton::getTable() const
{
    return m_table;
}

// The result has the shape of the grid, so both share their indexes. Covered cells keep a null
// rectangle, by which renderToPixmap() skips them.
QVector<QVector<QRect>> LayoutButton::computeCellRects() const
{
    QVector<QVector<QRect>> rects(m_table.rows);
    if (m_table.rows <= 0 || m_table.columns <= 0)
        return rects;
    // Whole units only, so all columns are equally wide and a remainder is left over at the right:
    // 500 units in 3 columns give 166 each and leave 2.
    const int cellWidth = m_table.width / m_table.columns;
    const int cellHeight = m_table.height / m_table.rows;
    for (int r = 0; r < m_table.rows; ++r) {
        rects[r].resize(m_table.columns);
        for (int c = 0; c < m_table.columns; ++c) {
            const TableCell& cell = m_table.cells[r][c];
            if (cell.covered)
                continue;
            const int spanColumns = std::min(m_table.columns - c, cell.columnSpan);
            const int spanRows = std::min(m_table.rows - r, cell.rowSpan);
            rects[r][c] = QRect(c * cellWidth, r * cellHeight, spanColumns * cellWidth, spanRows * cellHeight);
        }
    }
    return rects;
}

QPixmap LayoutButton::renderToPixmap() const
{
    const QVector<QVector<QRect>> rects = computeCellRects();
    // Used for measuring and for painting, so the box encloses exactly the blocks that are
    // painted.
    auto drawn = [&](int r, int c) { return !rects[r][c].isNull() && !m_table.cells[r][c].covered; };

    double minX = kBoxStart;
    double minY = kBoxStart;
    double maxX = -kBoxStart;
    double maxY = -kBoxStart;
    bool any = false;
    for (int r = 0; r < rects.size(); ++r) {
        for (int c = 0; c < rects[r].size(); ++c) {
            if (!drawn(r, c))
                continue;
            const QRect& rect = rects[r][c];
            minX = std::min(minX, double(rect.left()));
            minY = std::min(minY, double(rect.top()));
            maxX = std::max(maxX, double(rect.right()));
            maxY = std::max(maxY, double(rect.bottom()));
            any = true;
        }
    }
    // With no block to draw, the box falls back to the table's own size and the pixmap shows only
    // its background.
    if (!any) {
        minX = 0;
        minY = 0;
        maxX = m_table.width;
        maxY = m_table.height;
    }
    const double boxWidth = maxX - minX;
    const double boxHeight = maxY - minY;

    QPixmap pixmap(kThumbWidth, kThumbHeight);
    pixmap.setDevicePixelRatio(1.0);
    pixmap.fill(kThumbBackground);

    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(-minX, -minY);
    painter.scale(kThumbScale, kThumbScale);
    // The painter is already scaled here, so the pixel offset is divided by the scale. A box 59
    // units wide becomes about 59.5 pixels and starts near (66 - 59.5) / 2 + 1 = 4.3. A box larger
    // than the drawing area gets a negative offset: its middle shows and its edges are cut off.
    painter.translate(((kDrawWidth - boxWidth * kThumbScale) / 2 + 1) / kThumbScale,
                      ((kDrawHeight - boxHeight * kThumbScale) / 2 + 1) / kThumbScale);

    for (int r = 0; r < rects.size(); ++r) {
        for (int c = 0; c < rects[r].size(); ++c) {
            if (!drawn(r, c))
                continue;
            // The inset on every side leaves a gap of two units between neighbouring blocks, which
            // keeps their outlines apart.
            const QRectF block = QRectF(rects[r][c]).adjusted(m_cellInset, m_cellInset, -m_cellInset, -m_cellInset);
            QPen pen(outlineColor(m_table.cells[r][c].type), m_cellOutlineWidth, Qt::SolidLine, Qt::RoundCap,
                     Qt::RoundJoin);
            painter.setPen(pen);
            painter.setBrush(kCellFill);
            painter.drawRoundedRect(block, 1.0, 1.0, Qt::AbsoluteSize);
        }
    }
    return pixmap;
}

void LayoutButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
}

void LayoutButton::mouseReleaseEvent(QMouseEvent* event)
{
    QToolButton::mouseReleaseEvent(event);
}

void LayoutButton::enterEvent(QEvent* event)
{
    // Recorded even when no delete button is offered, because setIsShowDeleteBtn() relies on it.
    m_hovered = true;
    if (m_showDeleteButton && m_deleteButton)
        m_deleteButton->show();
    QToolButton::enterEvent(event);
}

void LayoutButton::leaveEvent(QEvent* event)
{
    // Moving onto the delete button does not lead here, since Qt sends a parent no leave event
    // when the pointer enters its child; the button therefore stays clickable.
    m_hovered = false;
    if (m_deleteButton)
        m_deleteButton->hide();
    QToolButton::leaveEvent(event);
}

void LayoutButton::paintEvent(QPaintEvent* event)
{
    // The base class paints the icon first, so the outline lies on top of it.
    QToolButton::paintEvent(event);

    QPainter painter(this);
    // Qt 5.15 folds high-quality antialiasing into Antialiasing.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kOutline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Half a pixel inwards centres the one pixel line on the outermost pixels. With
    // Qt::RelativeSize the radii are percentages of half the side, so 2.0 rounds the corners by
    // less than a pixel.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0, Qt::RelativeSize);
}

} // namespace tessera
