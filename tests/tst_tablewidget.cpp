/*
 * Checks the table's fixed set-up, the black line it paints along its left edge, and the ordering
 * of isVariantLessThan. The ordering is tested twice: directly, with one data row per case, and
 * through VariantItem, whose operator< hands it to QTableWidget's own sort. An invalid value ranks
 * after valid ones in both tests.
 */
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/widgets/tablewidget.h>

#include <QHeaderView>
#include <QScrollBar>

// The lessThan table has a column of this enum, and QtTest stores column values by meta type. The
// macro has to stand at global scope, before the first use.
Q_DECLARE_METATYPE(Qt::CaseSensitivity)

namespace {

// Sorts by isVariantLessThan, the way a host plugs the ordering into its rows.
class VariantItem : public QTableWidgetItem
{
public:
    explicit VariantItem(const QVariant& value)
    {
        setData(Qt::DisplayRole, value);
    }
    // sortItems compares items through this virtual operator, so the variants themselves are
    // compared, not displayed text.
    bool operator<(const QTableWidgetItem& other) const override
    {
        return isVariantLessThan(data(Qt::DisplayRole), other.data(Qt::DisplayRole), false, Qt::CaseSensitive);
    }
};

QVariantList columnValues(const QTableWidget& table)
{
    QVariantList values;
    // item() returns null for an unset cell, so column 0 must be filled in each row.
    for (int row = 0; row < table.rowCount(); ++row)
        values << table.item(row, 0)->data(Qt::DisplayRole);
    return values;
}

} // namespace

class TestTableWidget : public QObject
{
    Q_OBJECT
private slots:
    void setUp();
    void leftLine_data();
    void leftLine();
    void lessThan_data();
    void lessThan();
    void sorting();
};

// An ordinary test in spite of its name: QtTest's per-test hook is init, so this runs once.
void TestTableWidget::setUp()
{
    TableWidget table(3, 2, nullptr);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.columnCount(), 2);
    // Compared as one whole string: the adjacent literals join, so even a changed space in the
    // widget's style sheet shows up here.
    QCOMPARE(table.styleSheet(),
             QStringLiteral("QTableWidget{background:transparent;border:0px solid #000000;gridline-color:#000000;}"
                            "QHeaderView::section {font-size: 14px;font-family: 'Lexend Deca,Microsoft YaHei';"
                            "font-weight: 600;background-color: #000000;color: white;}"));
    QCOMPARE(table.selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(table.editTriggers(), QAbstractItemView::EditTriggers(QAbstractItemView::NoEditTriggers));
    QVERIFY(table.showGrid());
    QCOMPARE(table.focusPolicy(), Qt::NoFocus);
    QCOMPARE(table.frameShape(), QFrame::NoFrame);
    QVERIFY(table.horizontalHeader()->stretchLastSection());
    QCOMPARE(table.verticalHeader()->defaultSectionSize(), 38);
    // isHidden and not isVisible, because the table is never shown and isVisible would be false
    // regardless.
    QVERIFY(table.verticalHeader()->isHidden());
    QCOMPARE(table.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    TableWidget empty;
    QCOMPARE(empty.rowCount(), 0);
    QCOMPARE(empty.selectionMode(), QAbstractItemView::NoSelection);
}

void TestTableWidget::leftLine_data()
{
    QTest::addColumn<bool>("withItems");
    QTest::addColumn<int>("visibleRows"); // rows after these are hidden
    QTest::newRow("all rows") << true << 5;
    QTest::newRow("hidden trailing rows") << true << 3;
    QTest::newRow("no items") << false << 5;
}

void TestTableWidget::leftLine()
{
    QFETCH(bool, withItems);
    QFETCH(int, visibleRows);

    TableWidget table(5, 2, nullptr);
    // Five rows of 38 pixels take 190, so a height of 400 leaves empty space under them for the
    // last probe.
    table.resize(240, 400);
    for (int row = 0; row < table.rowCount(); ++row) {
        if (withItems)
            table.setItem(row, 0, new QTableWidgetItem(QString::number(row)));
        table.setRowHidden(row, row >= visibleRows);
    }
    const QImage image = TestSupport::render(&table);
    // Row positions count from the viewport, image pixels from the table; this adds the header's
    // height between them.
    const int top = table.viewport()->y();
    const QColor black(0, 0, 0);

    // Middle of each visible row at the table's left edge, then the empty
    // space below the last visible row.
    for (int row = 0; row < visibleRows; ++row) {
        const QPoint probe(0, top + table.rowViewportPosition(row) + table.rowHeight(row) / 2);
        // Expects black exactly when the cells hold items, so the case without items fails if a
        // line is drawn.
        QCOMPARE(TestSupport::near(TestSupport::pixel(image, probe), black), withItems);
    }
    // With three visible rows of 38 this is top + 2 * 38 + 38 + 10 = top + 124, where the hidden
    // fourth row would otherwise lie. The line must not run on into it.
    const QPoint below(0, top + table.rowViewportPosition(visibleRows - 1) + table.rowHeight(visibleRows - 1) + 10);
    QCOMPARE(TestSupport::pixel(image, below).alpha(), 0);
}

void TestTableWidget::lessThan_data()
{
    QTest::addColumn<QVariant>("left");
    QTest::addColumn<QVariant>("right");
    QTest::addColumn<bool>("localeAware");
    QTest::addColumn<Qt::CaseSensitivity>("cs");
    QTest::addColumn<bool>("less");

    const auto cs = Qt::CaseSensitive;
    const QVariant invalid;
    // Invalid counts as greater than a valid value, and two invalid values as equal. Returning
    // true for both orders would break the strict weak ordering that sorting relies on.
    QTest::newRow("invalid left") << invalid << QVariant(1) << false << cs << false;
    QTest::newRow("invalid right") << QVariant(1) << invalid << false << cs << true;
    QTest::newRow("both invalid") << invalid << invalid << false << cs << false;

    // Every integral type by value: as texts, "10" would sort before "9".
    QTest::newRow("int") << QVariant(9) << QVariant(10) << false << cs << true;
    QTest::newRow("uint") << QVariant(10u) << QVariant(9u) << false << cs << false;
    QTest::newRow("long long") << QVariant(qlonglong(-10)) << QVariant(qlonglong(9)) << false << cs << true;
    QTest::newRow("unsigned long long") << QVariant(qulonglong(9)) << QVariant(qulonglong(10)) << false << cs << true;
    // QVariant has no constructor for short and would store an int, so fromValue is needed to keep
    // the narrow type.
    QTest::newRow("short") << QVariant::fromValue<short>(9) << QVariant::fromValue<short>(10) << false << cs << true;
    QTest::newRow("short negative") << QVariant::fromValue<short>(-10) << QVariant::fromValue<short>(-9) << false
                                    << cs << true;
    QTest::newRow("unsigned short") << QVariant::fromValue<ushort>(10) << QVariant::fromValue<ushort>(9) << false
                                    << cs << false;
    QTest::newRow("long") << QVariant::fromValue<long>(9) << QVariant::fromValue<long>(10) << false << cs << true;
    QTest::newRow("unsigned long") << QVariant::fromValue<ulong>(9) << QVariant::fromValue<ulong>(10) << false << cs
                                   << true;
    QTest::newRow("char") << QVariant::fromValue<char>(9) << QVariant::fromValue<char>(10) << false << cs << true;
    QTest::newRow("signed char") << QVariant::fromValue<signed char>(-10) << QVariant::fromValue<signed char>(9)
                                 << false << cs << true;
    // Read as a signed byte 200 would be -56, and as text "200" precedes "30"; both mistakes would
    // give true.
    QTest::newRow("unsigned char") << QVariant::fromValue<uchar>(200) << QVariant::fromValue<uchar>(30) << false
                                   << cs << false;
    QTest::newRow("double") << QVariant(2.5) << QVariant(10.0) << false << cs << true;
    QTest::newRow("float") << QVariant(10.5f) << QVariant(2.5f) << false << cs << false;
    QTest::newRow("equal ints") << QVariant(4) << QVariant(4) << false << cs << false;

    // Mixed types: the left value's type decides.
    QTest::newRow("int vs string") << QVariant(2) << QVariant(QStringLiteral("10")) << false << cs << true;
    // The text on the left turns the comparison into "10" against "2", so 10 comes first, the
    // reverse of the numeric order.
    QTest::newRow("string vs int") << QVariant(QStringLiteral("10")) << QVariant(2) << false << cs << true;
    // The right value must not be narrowed to the left type: 100000 cut to 16 bits is -31072 and
    // 256 cut to 8 bits is 0, and either would turn the result to false.
    QTest::newRow("short vs int") << QVariant::fromValue<short>(2) << QVariant(100000) << false << cs << true;
    QTest::newRow("uchar vs ushort") << QVariant::fromValue<uchar>(255) << QVariant::fromValue<ushort>(256) << false
                                     << cs << true;
    QTest::newRow("double vs int") << QVariant(2.5) << QVariant(3) << false << cs << true;

    QTest::newRow("qchar") << QVariant(QChar(u'a')) << QVariant(QChar(u'b')) << false << cs << true;
    // Compared as "false" and "true", where f precedes t.
    QTest::newRow("bool as text") << QVariant(false) << QVariant(true) << false << cs << true;
    QTest::newRow("bool as text, reversed") << QVariant(true) << QVariant(false) << false << cs << false;

    QTest::newRow("strings") << QVariant(QStringLiteral("apple")) << QVariant(QStringLiteral("banana")) << false << cs
                             << true;
    // By code unit B is 0x42 and a is 0x61, so B comes first; ignoring case it is b against a and
    // comes second.
    QTest::newRow("case sensitive") << QVariant(QStringLiteral("B")) << QVariant(QStringLiteral("a")) << false << cs
                                    << true;
    QTest::newRow("case insensitive") << QVariant(QStringLiteral("B")) << QVariant(QStringLiteral("a")) << false
                                      << Qt::CaseInsensitive << false;
    QTest::newRow("only case differs") << QVariant(QStringLiteral("abc")) << QVariant(QStringLiteral("ABC")) << false
                                       << Qt::CaseInsensitive << false;
    QTest::newRow("locale aware") << QVariant(QStringLiteral("apple")) << QVariant(QStringLiteral("banana")) << true
                                  << cs << true;

    QTest::newRow("dates") << QVariant(QDate(2024, 1, 31)) << QVariant(QDate(2024, 2, 1)) << false << cs << true;
    QTest::newRow("date vs text") << QVariant(QDate(2024, 3, 1)) << QVariant(QStringLiteral("2024-02-01")) << false
                                  << cs << false;
    QTest::newRow("times") << QVariant(QTime(9, 0)) << QVariant(QTime(10, 0)) << false << cs << true;
    // The time of day alone, 23:00 against 1:00, would give the opposite answer. UTC keeps the
    // result independent of the machine's time zone.
    QTest::newRow("date-times") << QVariant(QDateTime(QDate(2024, 1, 1), QTime(23, 0), Qt::UTC))
                                << QVariant(QDateTime(QDate(2024, 1, 2), QTime(1, 0), Qt::UTC)) << false << cs << true;
}

void TestTableWidget::lessThan()
{
    QFETCH(QVariant, left);
    QFETCH(QVariant, right);
    QFETCH(bool, localeAware);
    QFETCH(Qt::CaseSensitivity, cs);
    QFETCH(bool, less);
    QCOMPARE(isVariantLessThan(left, right, localeAware, cs), less);
}

void TestTableWidget::sorting()
{
    TableWidget table(5, 1, nullptr);
    // As texts 10 and 100 would come before 9, so the expected order appears only if the shorts
    // compare by value. The blank variant checks where an invalid value lands.
    const QVariantList values = {QVariant::fromValue<short>(10), QVariant(), QVariant::fromValue<short>(9),
                                 QVariant::fromValue<short>(-3), QVariant::fromValue<short>(100)};
    for (int row = 0; row < values.size(); ++row)
        table.setItem(row, 0, new VariantItem(values[row]));

    table.sortItems(0, Qt::AscendingOrder);
    QCOMPARE(columnValues(table),
             (QVariantList{QVariant::fromValue<short>(-3), QVariant::fromValue<short>(9),
                           QVariant::fromValue<short>(10), QVariant::fromValue<short>(100), QVariant()}));

    // Descending order swaps the operands, so the invalid value, last before, now comes first.
    table.sortItems(0, Qt::DescendingOrder);
    QCOMPARE(columnValues(table),
             (QVariantList{QVariant(), QVariant::fromValue<short>(100), QVariant::fromValue<short>(10),
                           QVariant::fromValue<short>(9), QVariant::fromValue<short>(-3)}));
    // Still read-only after sorting.
    QCOMPARE(table.editTriggers(), QAbstractItemView::EditTriggers(QAbstractItemView::NoEditTriggers));
}

TESSERA_TEST_MAIN(TestTableWidget)
#include "tst_tablewidget.moc"
