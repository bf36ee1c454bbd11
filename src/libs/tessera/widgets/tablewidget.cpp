/*
 * Gives a QTableWidget one fixed look and adds the one border line its grid does not draw; a free
 * function beside it orders variants for sorting. Both constructors pass through setUp(), so the
 * look does not depend on how the table is created. The painting code keeps no state: it reads
 * visible rows, items and header geometry afresh at each paint. The comparison function touches no
 * widget and depends only on its arguments.
 */
#include <tessera/widgets/tablewidget.h>

#include <QDate>
#include <QDateTime>
#include <QHeaderView>
#include <QPainter>
#include <QTime>

TableWidget::TableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    setUp();
}

TableWidget::TableWidget(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent)
{
    setUp();
}

TableWidget::~TableWidget() = default;

void TableWidget::setUp()
{
    setStyleSheet(QStringLiteral(
        "QTableWidget{background:transparent;border:0px solid #000000;gridline-color:#000000;}"
        "QHeaderView::section {font-size: 14px;font-family: 'Lexend Deca,Microsoft YaHei';font-weight: 600;"
        "background-color: #000000;color: white;}"));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    // The last column takes the width the other columns leave over, so the table fills its view
    // without a gap on the right.
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(38);
    verticalHeader()->setHidden(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TableWidget::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the border line ends up on top of the cells.
    QTableWidget::paintEvent(event);

    const int rows = rowCount();
    int first = 0;
    // With every row hidden this ends at rows, and the check below returns. Of five rows with 0
    // and 4 hidden, first becomes 1 and last becomes 3.
    while (first < rows && isRowHidden(first))
        ++first;
    int last = rows - 1;
    // Stopping at first keeps a single visible row as both ends of the line.
    while (last > first && isRowHidden(last))
        --last;
    if (first >= rows || columnCount() == 0)
        return;

    // Default rectangles are empty, so an end without an item stays empty and is caught before
    // drawing.
    QRect top;
    QRect bottom;
    if (verticalHeader()->isHidden()) {
        // The grid draws the right and bottom edge of every cell; the left
        // edge of the first column is ours.
        if (const QTableWidgetItem* firstItem = item(first, 0))
            top = visualItemRect(firstItem);
        if (const QTableWidgetItem* lastItem = item(last, 0))
            bottom = visualItemRect(lastItem);
    } else {
        // Header items are not cells, so their rows' geometry is taken from
        // the header while the line stays at the first column's left edge.
        const int x = columnViewportPosition(0);
        if (verticalHeaderItem(first))
            top = QRect(x, rowViewportPosition(first), 1, rowHeight(first));
        // The rectangle is one pixel wide only so that it does not count as empty; a 38 px row at
        // y 38 gives a line ending at y 75.
        if (verticalHeaderItem(last))
            bottom = QRect(x, rowViewportPosition(last), 1, rowHeight(last));
    }
    // Without items to anchor it there is no line to draw.
    if (top.isEmpty() || bottom.isEmpty())
        return;

    // The cells live on the viewport, and this paint event belongs to it, so the painter must open
    // on the viewport and not on the table itself.
    QPainter painter(viewport());
    painter.setPen(QColor(QStringLiteral("#000000")));
    painter.drawLine(top.topLeft(), bottom.bottomLeft());
}

bool isVariantLessThan(const QVariant& left, const QVariant& right, bool isLocaleAware, Qt::CaseSensitivity cs)
{
    // This check comes before the one on the right side, so two invalid values are not less than
    // each other in either direction and count as equal.
    if (left.userType() == QMetaType::UnknownType)
        return false;
    if (right.userType() == QMetaType::UnknownType)
        return true;

    // A right value that cannot be converted reads as zero for the numeric types: int -1 is less
    // than the text "abc", int 5 is not.
    switch (left.userType()) {
    case QMetaType::Int:
        return left.toInt() < right.toInt();
    case QMetaType::UInt:
        return left.toUInt() < right.toUInt();
    case QMetaType::LongLong:
        return left.toLongLong() < right.toLongLong();
    case QMetaType::ULongLong:
        return left.toULongLong() < right.toULongLong();
    // The narrower and platform-sized integral types compare by value too; in
    // 64 bits nothing of either side is cut off.
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::Char:
    case QMetaType::SChar:
        return left.toLongLong() < right.toLongLong();
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::UChar:
        return left.toULongLong() < right.toULongLong();
    case QMetaType::Double:
        return left.toDouble() < right.toDouble();
    case QMetaType::Float:
        return left.toFloat() < right.toFloat();
    case QMetaType::QChar:
        // Code units put "Z" (90) before "a" (97), whatever the case sensitivity asked for.
        return left.toChar().unicode() < right.toChar().unicode();
    case QMetaType::QDate:
        return left.toDate() < right.toDate();
    case QMetaType::QTime:
        return left.toTime() < right.toTime();
    case QMetaType::QDateTime:
        return left.toDateTime() < right.toDateTime();
    default:
        break;
    }
    if (isLocaleAware)
        return left.toString().localeAwareCompare(right.toString()) < 0;
    // Texts compare character by character, so "10" comes before "9". The case sensitivity counts
    // only here; the locale-aware branch ignores it.
    return left.toString().compare(right.toString(), cs) < 0;
}
