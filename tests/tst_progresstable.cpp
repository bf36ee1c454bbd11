/*
 * Checks a table view that paints a progress bar across its rows, mostly by rendering the viewport
 * and comparing single pixels with a picture taken before any report. The fixture uses 30-px rows
 * and a full bar width of 400 px, so 1% is 4 px and each expected edge can be worked out by hand.
 * Reports go in through updateProgress() with a page, a row, a status and a value; only the
 * records of the current page are painted. A small model supplies the gate value that can suppress
 * a row's bar and counts how often it is read. The later tests cover the header, input, and
 * deletion while animations or signals are running.
 */
#include "support/pixels.h"
#include "support/objectprobes.h"
#include "support/testmain.h"

#include <tessera/widgets/headeritem.h>
#include <tessera/widgets/labelex.h>
#include <tessera/widgets/tableviewwithprogress.h>

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <limits>

namespace {

// The role under which the view asks the model whether a row may show its bar: 0 suppresses it,
// while the tests expect a bar for 1 and for 5.
constexpr int kGateRole = Qt::UserRole + 100;
// Both colours are translucent, with alpha 76 of 255, so the pixel on screen is a blend with the
// background. Compare through Fixture::expected(), not with these values directly.
const QColor kRunning(28, 255, 23, 76);
const QColor kFailed(221, 86, 75, 76);

// Rows carry an id (shown as text) and a gate value for role UserRole + 100;
// it counts the gate look-ups so tests can tell how many rows a paint read.
class GateModel : public QAbstractTableModel
{
public:
    explicit GateModel(int rows, int columns = 4)
        : m_columns(columns)
    {
        for (int r = 0; r < rows; ++r)
            m_rows.append({r, 1});
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A flat table has no rows or columns below a valid index, which is what Qt expects of a
        // non-tree model.
        return parent.isValid() ? 0 : m_rows.size();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_columns;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == kGateRole) {
            // Counted on every look-up, repeats for the same row included, so the number is an
            // upper bound for the rows visited.
            ++gateReads;
            return m_rows.at(index.row()).gate;
        }
        // Every other role, display text included, gets an empty value, so no text is drawn over
        // the sampled pixels.
        return {};
    }
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override
    {
        // The announced range is inclusive: removing 8 rows from 0 announces 0 to 7. The begin and
        // end calls have to enclose the change, because persistent indexes in a view are shifted
        // or invalidated by them.
        beginRemoveRows(parent, row, row + count - 1);
        m_rows.remove(row, count);
        endRemoveRows();
        return true;
    }
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override
    {
        beginInsertRows(parent, row, row + count - 1);
        // New rows get the id -1 and an open gate, so a missing bar on such a row is due to the
        // view and not to the model.
        for (int i = 0; i < count; ++i)
            m_rows.insert(row, {-1, 1});
        endInsertRows();
        return true;
    }
    void setGate(int row, int gate)
    {
        m_rows[row].gate = gate;
        // Covers the whole row, as the bar runs across all columns and not just the first.
        emit dataChanged(index(row, 0), index(row, m_columns - 1));
    }
    void resetWithRows(int rows)
    {
        // A reset invalidates every persistent index, so after it a view can find its records
        // again only by row number.
        beginResetModel();
        m_rows.clear();
        for (int r = 0; r < rows; ++r)
            m_rows.append({r, 1});
        endResetModel();
    }

    // Mutable because data() is const. Tests set it to zero right before the paint they want to
    // measure.
    mutable int gateReads = 0;

private:
    struct Row {
        int id;
        int gate;
    };
    QVector<Row> m_rows;
    int m_columns;
};

// A 400-px-wide progress table over 30-px rows.
struct Fixture {
    explicit Fixture(int rows = 8, int columns = 4)
        : model(rows, columns)
    {
        view.setModel(&model);
        view.verticalHeader()->hide();
        view.verticalHeader()->setDefaultSectionSize(30);
        for (int c = 0; c < columns; ++c)
            view.setColumnWidth(c, 100);
        view.setShowGrid(false);
        // Matches the four default columns of 100 px. The view is 420 px wide, so a full bar still
        // ends before the right edge of the widget.
        view.setTotalWidth(400);
        view.resize(420, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    QImage image()
    {
        return TestSupport::render(view.viewport());
    }
    // The colour on screen at x in the middle of the row, or an invalid colour
    // when nothing but the table's own background is there.
    QColor barAt(const QImage& shot, int row, int x) const
    {
        // Samples the middle of the row: row 2 is read at y = 2 * 30 + 15 = 75. This needs
        // takeBlank() to have been called earlier and the view not to be scrolled.
        const QColor base = TestSupport::pixel(blank, QPoint(x, row * 30 + 15));
        const QColor seen = TestSupport::pixel(shot, QPoint(x, row * 30 + 15));
        // A difference of up to 2 per channel counts as background, which absorbs rounding in the
        // blend.
        return TestSupport::near(base, seen, 2) ? QColor() : seen;
    }
    void takeBlank()
    {
        // Has to be taken before the first report; otherwise a bar would become part of the
        // background and be invisible to barAt().
        blank = image();
    }
    // The bar colour composited on the blank table.
    QColor expected(const QColor& bar, int row, int x) const
    {
        return composite(bar, TestSupport::pixel(blank, QPoint(x, row * 30 + 15)));
    }
    static QColor composite(const QColor& top, const QColor& base)
    {
        // Ordinary blending over an opaque base. For the red of kRunning on white: 28 * 76/255 +
        // 255 * 179/255 is about 187.
        const double a = top.alphaF();
        return QColor(qRound(top.red() * a + base.red() * (1 - a)), qRound(top.green() * a + base.green() * (1 - a)),
                      qRound(top.blue() * a + base.blue() * (1 - a)));
    }

    // The model is declared before the view, so it is built first and destroyed last and the view
    // never outlives it within the fixture.
    GateModel model;
    TableViewWithProgress view;
    QImage blank;
};

// Picks the timer by its traits, single-shot with an interval of 2000 ms, because it is not looked
// up by name. It is found whether or not it is running.
QTimer* finishTimer(TableViewWithProgress& view)
{
    for (QTimer* timer : view.findChildren<QTimer*>()) {
        if (timer->isSingleShot() && timer->interval() == 2000)
            return timer;
    }
    return nullptr;
}

} // namespace

class TestProgressTable : public QObject
{
    Q_OBJECT
private slots:
    void barPainted_data();
    void barPainted();
    void gatedRowKeepsProgress();
    void identicalReportRepaintsOnce();
    void failureFadesAndSuccessPulses();
    void finishTimerRemovesFinishedRows();
    void finishedRowGoneAfterTwoSeconds();
    void recordsFollowModelRows();
    void resetAndPagesBindByRowNumber();
    void pagesSurviveRefill_data();
    void pagesSurviveRefill();
    void clearProgress();
    void paintReadsOnlyVisibleRows();
    void widths();
    void anchorColumnAndOffset();
    void headerItems();
    void input();
    void emptyFrame();
    void deletedWhileAnimating();
    void deletedFromOwnSignal_data();
    void deletedFromOwnSignal();
    void extremeValues();
};

void TestProgressTable::barPainted_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("gate");
    QTest::addColumn<int>("width"); // expected bar width, 0 for none
    // 40% of the full 400 px is 160 px; the next row's 75% gives 300 px.
    QTest::newRow("running 40%") << 1 << 40 << 1 << 160;
    QTest::newRow("running 75%, gate 5") << 1 << 75 << 5 << 300;
    QTest::newRow("gated off") << 1 << 40 << 0 << 0;
    QTest::newRow("status 0 records nothing") << 0 << 50 << 1 << 0;
    // 250% would be 1000 px, but the bar ends at 400.
    QTest::newRow("over 100% stops at the full width") << 1 << 250 << 1 << 400;
    QTest::newRow("negative value") << 1 << -20 << 1 << 0;
    QTest::newRow("value 0") << 1 << 0 << 1 << 0;
}

void TestProgressTable::barPainted()
{
    QFETCH(int, status);
    QFETCH(int, value);
    QFETCH(int, gate);
    QFETCH(int, width);
    Fixture f;
    f.takeBlank();
    // The gate is set before the report, so that the first paint of the record already sees it.
    f.model.setGate(2, gate);
    f.view.updateProgress(1, 2, status, value, false);
    const QImage shot = f.image();
    if (width == 0) {
        // Comparing the whole picture proves that no row, not just row 2, got a bar.
        QCOMPARE(shot, f.blank);
        return;
    }
    QVERIFY(TestSupport::near(f.barAt(shot, 2, 1), f.expected(kRunning, 2, 1), 3));
    // The bar covers x from 0 to width - 1, so the last covered pixel and the first bare one are
    // checked side by side.
    QVERIFY(f.barAt(shot, 2, width - 1).isValid());
    QCOMPARE(f.barAt(shot, 2, width), QColor());
    // 29 px high from the row's top, other rows untouched.
    QVERIFY(f.barAt(shot, 2, 10).isValid());
    // Row 2 starts at y = 60. The bar reaches y = 88, and y = 89 shows the background again, which
    // leaves a one-pixel gap before the next row.
    QVERIFY(TestSupport::near(TestSupport::pixel(shot, QPoint(10, 60 + 28)), TestSupport::pixel(shot, QPoint(10, 61)), 2));
    QVERIFY(TestSupport::near(TestSupport::pixel(shot, QPoint(10, 60 + 29)), TestSupport::pixel(f.blank, QPoint(10, 89)), 2));
    QCOMPARE(f.barAt(shot, 1, 10), QColor());
    QCOMPARE(f.barAt(shot, 3, 10), QColor());
}

void TestProgressTable::gatedRowKeepsProgress()
{
    Fixture f;
    f.takeBlank();
    f.view.updateProgress(1, 0, 1, 50);
    QVERIFY(f.barAt(f.image(), 0, 150).isValid());
    f.model.setGate(0, 0);
    QCOMPARE(f.barAt(f.image(), 0, 150), QColor());
    // Painting did not wipe the progress: the bar comes back with the gate,
    // and the same report is still a repeat.
    f.model.setGate(0, 1);
    const QImage back = f.image();
    QVERIFY(f.barAt(back, 0, 150).isValid());
    // 50% ends at x = 200, so x = 150 is covered and x = 210 is bare: the bar came back at its old
    // length.
    QCOMPARE(f.barAt(back, 0, 210), QColor());
}

void TestProgressTable::identicalReportRepaintsOnce()
{
    Fixture f;
    PaintCounter counter;
    f.view.viewport()->installEventFilter(&counter);
    // Lets the paints caused by showing the view finish, so they are not taken for a reaction to
    // the report.
    QTest::qWait(20);
    f.view.updateProgress(1, 3, 1, 30);
    QTRY_VERIFY(counter.paints > 0);
    // Waits again before the count is taken, in case the first report causes more than one paint.
    QTest::qWait(20);
    const int paints = counter.paints;
    f.view.updateProgress(1, 3, 1, 30);
    QTest::qWait(40);
    QCOMPARE(counter.paints, paints);
    // A change of a single percent is no longer a repeat and must repaint.
    f.view.updateProgress(1, 3, 1, 31);
    QTRY_VERIFY(counter.paints > paints);
}

void TestProgressTable::failureFadesAndSuccessPulses()
{
    Fixture f;
    f.takeBlank();
    // The animated colour is readable as a property, and it stays invalid until the first failure
    // starts the fade.
    QVERIFY(!f.view.property("failedColor").value<QColor>().isValid());
    // Status 2 is a failure. The fade starts inside the call, so its first colour can be read
    // without waiting.
    f.view.updateProgress(1, 1, 2, 0);
    // The fade starts from the running green.
    QCOMPARE(f.view.property("failedColor").value<QColor>(), kRunning);
    QTRY_COMPARE(f.view.property("failedColor").value<QColor>(), kFailed);
    // Value 0: no bar, and no finish timer for it.
    QVERIFY(!finishTimer(f.view)->isActive());
    // Another failure fades the failed bars from green to red again.
    f.view.updateProgress(1, 1, 2, 60);
    QTRY_COMPARE(f.view.property("failedColor").value<QColor>(), kFailed);
    const QImage red = f.image();
    QVERIFY(TestSupport::near(f.barAt(red, 1, 100), f.expected(kFailed, 1, 100), 3));
    QVERIFY(finishTimer(f.view)->isActive());

    // A success pulses every bar that is not failed: up to alpha 128, back to 76.
    f.view.updateProgress(1, 4, 1, 50);
    // Status 3 is a success. Row 4 is still running and is expected to pulse along with it.
    f.view.updateProgress(1, 5, 3, 100);
    // The test asks for more than 120 rather than for the peak of 128, because polling may miss
    // the exact top of the animation.
    QTRY_VERIFY(f.view.property("successColor").value<QColor>().alpha() > 120);
    const QImage pulse = f.image();
    // A stronger alpha pulls the red channel closer to 28. On white it falls from about 187 at
    // alpha 76 to about 141 at alpha 128, so a margin of 10 is easily met.
    QVERIFY(f.barAt(pulse, 4, 100).red() < f.expected(kRunning, 4, 100).red() - 10);
    QTRY_COMPARE(f.view.property("successColor").value<QColor>(), kRunning);
}

void TestProgressTable::finishTimerRemovesFinishedRows()
{
    Fixture f;
    f.takeBlank();
    f.view.setCurrentPage(2);
    f.view.updateProgress(2, 0, 1, 50);
    f.view.updateProgress(2, 1, 3, 100);
    f.view.updateProgress(2, 2, 2, 70);
    f.view.updateProgress(1, 3, 3, 100); // another page
    QTimer* timer = finishTimer(f.view);
    QVERIFY(timer->isActive());
    // Calls the slot by name instead of waiting two seconds for the timer. The string has to match
    // the slot's name, or invokeMethod() returns false.
    QVERIFY(QMetaObject::invokeMethod(&f.view, "slot_animationEnd"));
    const QImage after = f.image();
    // Only the running record stays. Statuses 2 and 3 are both finished, so rows 1 and 2 lose
    // their bars.
    QVERIFY(f.barAt(after, 0, 100).isValid());
    QCOMPARE(f.barAt(after, 1, 100), QColor());
    QCOMPARE(f.barAt(after, 2, 100), QColor());
    f.view.setCurrentPage(1);
    // Page 1 was not on display when the slot ran, yet its finished record is gone too: the
    // clean-up covers all pages.
    QCOMPARE(f.barAt(f.image(), 3, 100), QColor());
    // The removed rows are new again: a report brings them back.
    f.view.setCurrentPage(2);
    f.view.updateProgress(2, 1, 3, 100);
    QVERIFY(f.barAt(f.image(), 1, 100).isValid());
}

void TestProgressTable::finishedRowGoneAfterTwoSeconds()
{
    Fixture f;
    f.takeBlank();
    f.view.updateProgress(1, 0, 3, 100);
    // At 100% but still with status 1. The status decides whether a row is finished, not the
    // value.
    f.view.updateProgress(1, 1, 1, 100);
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(1500);
    QVERIFY(f.barAt(f.image(), 0, 100).isValid());
    QTRY_COMPARE_WITH_TIMEOUT(f.barAt(f.image(), 0, 100), QColor(), 2000);
    // The bound is 1900 and not 2000 because a coarse Qt timer may fire up to 5% early, here 100
    // ms.
    QVERIFY(clock.elapsed() >= 1900);
    QVERIFY(f.barAt(f.image(), 1, 100).isValid());
}

void TestProgressTable::recordsFollowModelRows()
{
    Fixture f;
    f.takeBlank();
    f.view.updateProgress(1, 2, 1, 20);
    f.view.updateProgress(1, 5, 1, 60);
    // Removing row 0 moves the records from rows 2 and 5 to rows 1 and 4.
    f.model.removeRows(0, 1);
    // The bars stay with their rows, now rows 1 and 4.
    QImage shot = f.image();
    QVERIFY(f.barAt(shot, 1, 50).isValid());
    // 20% is 80 px, so x = 50 is covered and x = 100 is bare. The 60% bar reaches 240 px and
    // covers x = 200.
    QCOMPARE(f.barAt(shot, 1, 100), QColor());
    QVERIFY(f.barAt(shot, 4, 200).isValid());
    QCOMPARE(f.barAt(shot, 5, 50), QColor());
    QCOMPARE(f.barAt(shot, 2, 50), QColor());

    // Reports address rows by their current numbers.
    f.view.updateProgress(1, 4, 1, 90);
    shot = f.image();
    QVERIFY(f.barAt(shot, 4, 350).isValid());
    QCOMPARE(f.barAt(shot, 5, 50), QColor());

    // A removed row loses its record: the row moving into its place has none.
    f.model.removeRows(1, 1);
    shot = f.image();
    QCOMPARE(f.barAt(shot, 1, 50), QColor());
    QVERIFY(f.barAt(shot, 3, 350).isValid());
    QTest::qWait(10);
    // Two rows inserted at the top push the record from row 3 to row 5 and leave the new row 3
    // without one.
    f.model.insertRows(0, 2);
    shot = f.image();
    QVERIFY(f.barAt(shot, 5, 350).isValid());
    QCOMPARE(f.barAt(shot, 3, 50), QColor());
}

void TestProgressTable::resetAndPagesBindByRowNumber()
{
    Fixture f;
    f.takeBlank();
    f.view.updateProgress(1, 1, 1, 50);
    f.view.updateProgress(2, 6, 1, 80); // page 2 is not shown
    // The row objects are replaced but the numbers stay, so page 1's record is found on row 1
    // again.
    f.model.resetWithRows(8);
    QImage shot = f.image();
    QVERIFY(f.barAt(shot, 1, 150).isValid());
    QCOMPARE(f.barAt(shot, 6, 150), QColor());

    // Page 2 in a model of 4 rows: row 6 does not exist and its record goes
    // when the page is shown.
    f.view.setCurrentPage(2);
    f.model.resetWithRows(4);
    QCoreApplication::processEvents();
    shot = f.image();
    // Two renders in a row must agree, which shows that dropping the record has settled and
    // painting changes nothing further.
    QCOMPARE(shot, TestSupport::render(f.view.viewport())); // steady
    for (int row = 0; row < 4; ++row)
        QCOMPARE(f.barAt(shot, row, 150), QColor());

    // Row 6 exists again, but its record was dropped while the page had four rows. At 80% it would
    // reach 320 px and cover x = 150 if it had survived.
    f.model.resetWithRows(8);
    f.view.setCurrentPage(1);
    shot = f.image();
    QVERIFY(f.barAt(shot, 1, 150).isValid());
    f.view.setCurrentPage(2);
    QCOMPARE(f.barAt(f.image(), 6, 150), QColor());

    // A model set later binds page 1's records by row number as well.
    f.view.setCurrentPage(1);
    GateModel other(8);
    f.view.setModel(&other);
    QVERIFY(f.barAt(f.image(), 1, 150).isValid());
    // Puts the fixture's model back before the local one goes out of scope at the end of this
    // function.
    f.view.setModel(&f.model);
}

void TestProgressTable::pagesSurviveRefill_data()
{
    QTest::addColumn<bool>("reset");       // refilled by a reset, else by removing and inserting rows
    QTest::addColumn<bool>("switchFirst"); // the page is switched before the model is refilled
    QTest::newRow("reset, then switch") << true << false;
    QTest::newRow("switch, then reset") << true << true;
    QTest::newRow("remove and insert, then switch") << false << false;
    QTest::newRow("switch, then remove and insert") << false << true;
}

void TestProgressTable::pagesSurviveRefill()
{
    QFETCH(bool, reset);
    QFETCH(bool, switchFirst);
    Fixture f;
    f.takeBlank();
    // A paged host fills the one model with the rows of the page it shows.
    auto showPage = [&](int page) {
        if (switchFirst)
            f.view.setCurrentPage(page);
        if (reset) {
            f.model.resetWithRows(8);
        } else {
            // Removing rows normally drops their records, as recordsFollowModelRows shows.
            // Emptying the whole model to refill it must not lose the records of a page in that
            // way.
            f.model.removeRows(0, 8);
            f.model.insertRows(0, 8);
        }
        if (!switchFirst)
            f.view.setCurrentPage(page);
        // Both steps are done before events run, so the checks see the settled state whichever
        // step came first.
        QCoreApplication::processEvents();
    };
    f.view.updateProgress(1, 2, 1, 50);
    f.view.updateProgress(2, 5, 1, 25); // reported while page 1 is shown
    showPage(2);
    QImage shot = f.image();
    QCOMPARE(f.barAt(shot, 2, 50), QColor());
    // Page 2's 25% bar is 100 px long: x = 50 is covered and x = 150 is bare, so it cannot be
    // mistaken for page 1's 200 px bar.
    QVERIFY(f.barAt(shot, 5, 50).isValid());
    QCOMPARE(f.barAt(shot, 5, 150), QColor());
    showPage(1);
    shot = f.image();
    QVERIFY(f.barAt(shot, 2, 150).isValid());
    QCOMPARE(f.barAt(shot, 5, 50), QColor());
}

void TestProgressTable::clearProgress()
{
    Fixture f;
    f.takeBlank();
    f.view.updateProgress(1, 0, 1, 50);
    f.view.updateProgress(1, 1, 1, 50);
    f.view.updateProgress(2, 1, 1, 50);
    // With a page and a row, only that one record goes; row 1 of the same page keeps its bar.
    f.view.clearProgress(1, 0);
    f.view.clearProgress(7, 7); // nothing there
    QImage shot = f.image();
    QCOMPARE(f.barAt(shot, 0, 100), QColor());
    QVERIFY(f.barAt(shot, 1, 100).isValid());
    // Without arguments every page is cleared, including page 2, whose record was never on display
    // until the check below.
    f.view.clearProgress();
    QCOMPARE(f.image(), f.blank);
    f.view.setCurrentPage(2);
    QCOMPARE(f.image(), f.blank);
}

void TestProgressTable::paintReadsOnlyVisibleRows()
{
    GateModel model(100000, 10);
    TableViewWithProgress view;
    view.setModel(&model);
    view.verticalHeader()->setDefaultSectionSize(30);
    view.setTotalWidth(500);
    view.resize(600, 330);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Every row gets a record, so a paint that walked all records instead of the visible rows
    // would read the gate far more often than allowed below.
    for (int row = 0; row < 100000; ++row)
        view.updateProgress(1, row, 1, 50);
    view.scrollTo(model.index(50000, 0), QAbstractItemView::PositionAtTop);
    // Reset after scrolling, so that only the look-ups of the next render are counted.
    model.gateReads = 0;
    QImage shot = TestSupport::render(view.viewport());
    QVERIFY(model.gateReads > 5);
    // At 30 px a row, the 330-px view holds 11 rows at most. The limit of 40 leaves room for
    // several reads per row but not for a walk over the model.
    QVERIFY2(model.gateReads < 40, qPrintable(QString::number(model.gateReads)));
    const int y = view.rowViewportPosition(50000) + 15;
    // 50% of 500 px ends at x = 250, so a pixel near the left edge has the bar and one near the
    // right edge does not.
    QVERIFY(TestSupport::pixel(shot, QPoint(10, y)) != TestSupport::pixel(shot, QPoint(shot.width() - 5, y)));

    // An area below the last row reaches no bar and reads no row.
    Fixture f(4);
    for (int row = 0; row < 4; ++row)
        f.view.updateProgress(1, row, 1, 50);
    // Four rows end at y = 120, and the rectangle starts 60 px lower, at y = 180.
    const QRect below(0, 4 * 30 + 60, f.view.viewport()->width(), 40);
    QVERIFY(below.bottom() < f.view.viewport()->height());
    f.model.gateReads = 0;
    QImage part(f.view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    // The region limits the paint to that strip, which must be enough for the view to skip every
    // row.
    f.view.viewport()->render(&part, QPoint(), QRegion(below));
    QCOMPARE(f.model.gateReads, 0);
}

void TestProgressTable::widths()
{
    TableViewWithProgress empty;
    QCOMPARE(empty.totalWidth(), 0);
    QCOMPARE(empty.topLeft(2), 0);
    Fixture f(3, 5);
    f.view.setColumnWidth(1, 60);
    // The sum of the columns, 4 * 100 + 60, and not the 400 the fixture passed to setTotalWidth().
    QCOMPARE(f.view.totalWidth(), 460);
    // The left edge of column 2 is the width of the columns before it: 100 + 60.
    QCOMPARE(f.view.topLeft(2), 160);
    QCOMPARE(f.view.topLeft(0), 0);
    QCOMPARE(f.view.topLeft(-1), 0);
    f.view.setColumnHidden(0, true);
    // A hidden column counts as zero wide, so both results shrink by the 100 px of column 0.
    QCOMPARE(f.view.totalWidth(), 360);
    QCOMPARE(f.view.topLeft(2), 60);
}

void TestProgressTable::anchorColumnAndOffset()
{
    Fixture f;
    f.takeBlank();
    f.view.setFreezeColumn(2);
    // The offset is subtracted from the left edge of the anchor column: 200 - 50 = 150. With 50%
    // the bar then covers 150 to 350, which the four samples check on both sides of each edge.
    f.view.setTopLeft(50);
    f.view.updateProgress(1, 0, 1, 50); // 200 px from x = 200 - 50
    QImage shot = f.image();
    QCOMPARE(f.barAt(shot, 0, 140), QColor());
    QVERIFY(f.barAt(shot, 0, 160).isValid());
    QVERIFY(f.barAt(shot, 0, 345).isValid());
    QCOMPARE(f.barAt(shot, 0, 355), QColor());
    // A hidden anchor column keeps the bar on its row, where the column
    // would start.
    f.view.setColumnHidden(2, true);
    shot = f.image();
    QCOMPARE(f.barAt(shot, 0, 140), QColor());
    QVERIFY(f.barAt(shot, 0, 160).isValid());
    QCOMPARE(f.barAt(shot, 1, 160), QColor());
    f.view.setFreezeColumn(9); // no such column: no bar
    QCOMPARE(f.image(), f.blank);
}

void TestProgressTable::headerItems()
{
    Fixture f(4, 4);
    QMap<int, headProperty> props;
    for (int c = 0; c < 4; ++c) {
        headProperty p;
        p.name = QStringLiteral("Column %1").arg(c);
        p.sortable = c == 2;
        p.filterable = c == 3;
        p.searchable = c == 3;
        props.insert(c, p);
    }
    // The model has columns 0 to 3, so this entry must be passed over and get no header item.
    props.insert(9, headProperty()); // not a column of the model
    f.view.initHeaderView(props);

    const QMap<int, Tessera::HeaderItem*>& items = f.view.headerItemMap();
    QCOMPARE(items.keys(), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(f.view.horizontalHeader()->height(), 43);
    QVERIFY(f.view.horizontalHeader()->stretchLastSection());
    QCOMPARE(f.view.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QVERIFY(items[1]->findChild<QCheckBox*>());
    QVERIFY(!items[2]->findChild<QCheckBox*>());
    QVERIFY(items[2]->isSortable());
    QVERIFY(items[3]->isFilterable() && items[3]->isSearchable());
    QCOMPARE(items[2]->property("painterWidthShow"), QVariant(true));
    QTRY_VERIFY(items[2]->isVisible());
    // The item lies exactly over its section: two columns of 100 px before it, then 100 px wide
    // and 43 px high.
    QCOMPARE(items[2]->geometry(), QRect(200, 0, 100, 43));

    QSignalSpy sort(&f.view, &TableViewWithProgress::signal_sort);
    QSignalSpy filter(&f.view, &TableViewWithProgress::signal_filterBtnClicked);
    QSignalSpy search(&f.view, &TableViewWithProgress::signal_searchBtnClicked);
    QSignalSpy check(&f.view, &TableViewWithProgress::signal_headCheckBoxClicked);
    QVERIFY(sort.isValid());
    items[2]->setSortClicked();
    QCOMPARE(sort.count(), 1);
    QCOMPARE(sort.at(0).at(0).toInt(), 2);
    QCOMPARE(sort.at(0).at(1).value<EnumSortType>(), SortType_Positive);
    // Emits the item's own signals directly. The view has to pass them on with the item's column
    // number, here 3.
    emit items[3]->signal_filterBtnClicked(nullptr);
    emit items[3]->signal_searchBtnClicked(nullptr);
    QCOMPARE(filter.count(), 1);
    QCOMPARE(filter.at(0).at(0).toInt(), 3);
    QCOMPARE(search.count(), 1);
    QCOMPARE(search.at(0).at(0).toInt(), 3);
    QTest::mouseClick(items[1]->findChild<QCheckBox*>(), Qt::LeftButton);
    QCOMPARE(check.count(), 1);
    QCOMPARE(check.at(0).at(0).toBool(), true);

    f.view.setColumSortType(2, SortType_Inverted);
    f.view.setColumSortType(7, SortType_Inverted);
    QCOMPARE(items[2]->sortType(), 2);
    // Still one: setting the sort type from code does not emit signal_sort, and the unknown column
    // 7 is ignored.
    QCOMPARE(sort.count(), 1);

    QMap<int, headProperty> renamed;
    // Only column 2 is in the map, so the other captions must stay. Its other fields have their
    // defaults and must not be applied.
    renamed[2].name = QStringLiteral("Renamed");
    f.view.updateLanguage(renamed);
    QCOMPARE(items[2]->findChild<Tessera::LabelEx*>()->text(), QStringLiteral("Renamed"));
    QCOMPARE(items[0]->findChild<Tessera::LabelEx*>()->text(), QStringLiteral("Column 0"));
    QVERIFY(items[2]->isSortable()); // only the name changes

    // Building again refreshes the items in place.
    props[2].sortable = false;
    f.view.initHeaderView(props);
    QCOMPARE(f.view.headerItemMap().value(2), items.value(2));
    QVERIFY(!items[2]->isSortable());
    // One item per column after two builds; a higher number would mean that the second build had
    // added new ones.
    QCOMPARE(f.view.horizontalHeader()->findChildren<Tessera::HeaderItem*>().size(), 4);

    TableViewWithProgress noModel;
    noModel.initHeaderView(props);
    // Without a model there are no columns, so no items are made although the map has entries.
    QVERIFY(noModel.headerItemMap().isEmpty());
}

void TestProgressTable::input()
{
    // 40 rows and 8 columns exceed the view in both directions, so a scroll bar that stays at 0
    // really means that the wheel was ignored.
    Fixture f(40, 8);
    f.view.setCurrentIndex(f.model.index(3, 3));
    QSignalSpy press(&f.view, &TableViewWithProgress::signal_mousePress);
    QSignalSpy move(&f.view, &TableViewWithProgress::signal_mouseMove);

    QTest::keyClick(&f.view, Qt::Key_Right);
    QTest::keyClick(&f.view, Qt::Key_Left);
    QCOMPARE(f.view.currentIndex(), f.model.index(3, 3));
    QTest::keyClick(&f.view, Qt::Key_Down);
    QCOMPARE(f.view.currentIndex().row(), 4);

    auto wheel = [&](Qt::KeyboardModifiers modifiers) {
        const QPoint pos(50, 50);
        // An angle delta of -120 is one notch of a common mouse wheel, turned towards the user.
        QWheelEvent event(pos, f.view.viewport()->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.view.viewport(), &event);
    };
    wheel(Qt::AltModifier);
    QCOMPARE(f.view.horizontalScrollBar()->value(), 0);
    QCOMPARE(f.view.verticalScrollBar()->value(), 0);
    wheel(Qt::NoModifier);
    QVERIFY(f.view.verticalScrollBar()->value() > 0);

    // Presses move the current index only while moving is enabled.
    f.view.verticalScrollBar()->setValue(0);
    const QPoint cell = f.view.visualRect(f.model.index(1, 1)).center();
    f.view.setMoveEnabled(false);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QCOMPARE(f.view.currentIndex().row(), 4);
    // The signal is emitted even when the press is not allowed to move the current index.
    QCOMPARE(press.count(), 1);
    f.view.setMoveEnabled(true);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QCOMPARE(f.view.currentIndex(), f.model.index(1, 1));
    QCOMPARE(press.count(), 2);

    // Without mouse tracking, Qt delivers move events only while a button is held.
    f.view.setMouseTracking(true);
    QMouseEvent hover(QEvent::MouseMove, cell, f.view.viewport()->mapToGlobal(cell), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(f.view.viewport(), &hover);
    QVERIFY(!move.isEmpty());
    QCOMPARE(move.last().at(0).value<QModelIndex>(), f.model.index(1, 1));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&f.view, &leave);
    // Leaving the view reports an invalid index, which tells listeners that no cell is hovered any
    // more.
    QVERIFY(!move.last().at(0).value<QModelIndex>().isValid());
    const int moves = move.count();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.view.horizontalHeader(), &enter);
    QCOMPARE(move.count(), moves + 1);
    // Entering the header does the same, as the pointer is then no longer over a cell.
    QVERIFY(!move.last().at(0).value<QModelIndex>().isValid());

    // The left frozen part leaves the wheel to its parent.
    QWidget parent;
    // Owned by the parent widget, which is declared after the fixture and so goes away before the
    // fixture's model.
    auto* left = new LeftTableViewWithProgress(&parent);
    left->setModel(&f.model);
    parent.resize(300, 200);
    left->resize(300, 200);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QWheelEvent event(QPointF(50, 50), left->viewport()->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(left->viewport(), &event);
    QCOMPARE(left->verticalScrollBar()->value(), 0);
}

void TestProgressTable::emptyFrame()
{
    Fixture f;
    auto* frame = new QLabel(QStringLiteral("No devices"));
    f.view.setEmptyFrame(frame);
    // The view becomes the parent of the frame and with that its owner.
    QCOMPARE(frame->parentWidget(), &f.view);
    QVERIFY(frame->isHidden());
    f.view.setContentWidgetVisible(true);
    QVERIFY(frame->isVisible());
    // Polled, because the position may be settled only after the frame has been shown.
    QTRY_VERIFY(qAbs(frame->geometry().center().x() - f.view.rect().center().x()) <= 1);
    f.view.setContentWidgetVisible(false);
    QVERIFY(frame->isHidden());
    // The host may delete the frame itself. The view has to notice, as the next call would
    // otherwise reach a dead widget.
    delete frame;
    f.view.setContentWidgetVisible(true); // the frame is gone: nothing happens
    f.view.setEmptyFrame(nullptr);
}

void TestProgressTable::deletedWhileAnimating()
{
    auto* model = new GateModel(4);
    auto* view = new TableViewWithProgress;
    view->setModel(model);
    view->show();
    // A success and a failure start both animations, and 50 ms later the view is deleted while
    // they run.
    view->updateProgress(1, 0, 3, 100);
    view->updateProgress(1, 1, 2, 100);
    QTest::qWait(50);
    delete view;
    // Gives a left-over timer or queued event the chance to fire after the deletion.
    QTest::qWait(50);
    // And a model deleted under a view with records.
    TableViewWithProgress other;
    other.setModel(model);
    other.updateProgress(1, 1, 1, 30);
    delete model;
    other.show();
    QTest::qWait(20);
    // A report that arrives when the model is gone must be handled without one.
    other.updateProgress(1, 1, 1, 40);
    QCOMPARE(TestSupport::render(other.viewport()).isNull(), false);
}

void TestProgressTable::deletedFromOwnSignal_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("action");
    // SIGNAL() yields the string form that the text-based connect() takes, so the signal can be a
    // column of the data table.
    QTest::newRow("signal_mousePress") << QByteArray(SIGNAL(signal_mousePress())) << 0;
    QTest::newRow("signal_mouseMove, move") << QByteArray(SIGNAL(signal_mouseMove(QModelIndex))) << 1;
    QTest::newRow("signal_mouseMove, leave") << QByteArray(SIGNAL(signal_mouseMove(QModelIndex))) << 2;
    QTest::newRow("signal_mouseMove, header entered") << QByteArray(SIGNAL(signal_mouseMove(QModelIndex))) << 3;
}

void TestProgressTable::deletedFromOwnSignal()
{
    QFETCH(QByteArray, signal);
    QFETCH(int, action);
    GateModel model(10);
    QPointer<TableViewWithProgress> view = new TableViewWithProgress;
    view->setModel(&model);
    view->setMouseTracking(true);
    view->resize(400, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    view->updateProgress(1, 1, 3, 100); // the pulse and the finish timer run

    Deleter deleter;
    deleter.target = view;
    QVERIFY(connect(view, signal.constData(), &deleter, SLOT(deleteTarget())));
    // The viewport and the cell are fetched up front, since the view may no longer exist once an
    // event has been sent.
    QWidget* viewport = view->viewport();
    const QPoint cell = view->visualRect(model.index(1, 1)).center();
    switch (action) {
    case 0:
        // Only a press and no full click: the view is destroyed during the press, so there is
        // nothing left to send a release to.
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, cell);
        break;
    case 1: {
        QMouseEvent move(QEvent::MouseMove, cell, viewport->mapToGlobal(cell), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        break;
    }
    case 2: {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(view, &leave);
        break;
    }
    case 3: {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(view->horizontalHeader(), &enter);
        break;
    }
    }
    // The signal must have reached the deleter exactly once. More calls would mean that it was
    // emitted again after the first deletion.
    QCOMPARE(deleter.calls, 1);
    QVERIFY(view.isNull());
    QTest::qWait(50);
}

void TestProgressTable::extremeValues()
{
    Fixture f;
    f.takeBlank();
    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    // The one ordinary record. It has to come through all the following calls unchanged.
    f.view.updateProgress(1, 0, 1, 100);
    f.view.updateProgress(big, big, big, big);
    f.view.updateProgress(small, small, small, small);
    f.view.updateProgress(1, 1, 2, big);
    f.view.updateProgress(1, 2, 1, small);
    // Pairs of width and offset that leave the int range when multiplied or subtracted. The last
    // pair restores the fixture's 400 px and no offset for the final check.
    const QList<QPair<int, int>> widthsAndOffsets = {{big, small}, {big, big}, {small, big}, {big, 0}, {400, 0}};
    for (const auto& wo : widthsAndOffsets) {
        f.view.setTotalWidth(wo.first);
        f.view.setTopLeft(wo.second);
        QVERIFY(!f.image().isNull());
    }
    // Ends with column 0, so the bar starts at the left edge again for the samples below.
    for (int column : {small, -1, big, 0}) {
        f.view.setFreezeColumn(column);
        QVERIFY(!f.image().isNull());
    }
    f.view.setCurrentPage(small);
    QVERIFY(!f.image().isNull());
    f.view.setCurrentPage(1);
    // The sane state paints as before: a full bar in row 0, none in row 2.
    const QImage shot = f.image();
    QVERIFY(f.barAt(shot, 0, 390).isValid());
    QVERIFY(!f.barAt(shot, 2, 20).isValid());
    QCOMPARE(f.view.topLeft(small), 0);
    // A column number beyond the last one gives the right edge of all columns, which is the total
    // width.
    QCOMPARE(f.view.totalWidth(), f.view.topLeft(big));
}

// The macro supplies the program's entry point for this test class.
TESSERA_TEST_MAIN(TestProgressTable)
#include "tst_progresstable.moc"
