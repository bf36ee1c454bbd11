/*
 * Checks a table split into a main view and two frozen views, left and right, which share one
 * model and must look like a single table. Tests change one part, or call the frame, and then
 * expect sizes, scroll position, sort state, check boxes and progress bars to agree in all three,
 * with the host hearing of each change once. Some of the frame's size updates are delayed, so
 * tests wait or poll where they depend on them. Later tests cover ignored input, deletion during
 * signals or pending updates, and values at the limits of int.
 */
#include "support/pixels.h"
#include "support/objectprobes.h"
#include "support/testmain.h"

#include <tessera/widgets/freezetableview.h>
#include <tessera/widgets/headeritem.h>
#include <tessera/widgets/tableviewwithprogress.h>

#include <QCheckBox>
#include <QLayout>
#include <QPointer>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <limits>

namespace {

constexpr int kGateRole = Qt::UserRole + 100;

// A 60-row, six-column model in a shown 700 x 400 frame, columns 120, 80,
// 100, 100, 100, 100 px wide, with header items on every column.
struct Fixture {
    // The model is filled and set before the headers and sizes, because rows and columns must
    // exist before they can be sized.
    Fixture()
        : model(60, 6)
    {
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = 0; c < model.columnCount(); ++c) {
                auto* item = new QStandardItem(QStringLiteral("%1:%2").arg(r).arg(c));
                item->setData(1, kGateRole);
                model.setItem(r, c, item);
            }
        }
        frame.resize(700, 400);
        frame.setModel(&model);
        for (int c = 0; c < 6; ++c) {
            headProperty p;
            p.name = QStringLiteral("Column %1").arg(c);
            p.sortable = true;
            props.insert(c, p);
        }
        frame.initHeaderView(props);
        // Fixed sections without a stretched last one keep the widths exactly as set, which the
        // pixel sums in the tests depend on. The columns add up to 600 px in a 700 px frame.
        frame.setResizeMode(QHeaderView::Fixed);
        frame.setStretchLastSection(false);
        const int widths[] = {120, 80, 100, 100, 100, 100};
        for (int c = 0; c < 6; ++c)
            frame.setColFixWidth(c, widths[c]);
        for (int r = 0; r < model.rowCount(); ++r)
            frame.setRowHeight(r, 30);
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame))
            qWarning("frame not exposed");
        QTest::qWait(120); // the delayed size update after showing

        // The parts are told apart by their position in this list, so the order of the frame's
        // children matters. value() gives null if one is lacking, and construction() checks for
        // that.
        const QList<TableViewWithProgress*> children = frame.findChildren<TableViewWithProgress*>();
        main = children.value(0);
        left = children.value(1);
        right = children.value(2);
    }
    // Index 0 is main, 1 left and 2 right. The "which" and "seen" columns of the data functions
    // use these numbers.
    QList<TableViewWithProgress*> tables() const
    {
        return {main, left, right};
    }
    // Column 1 is the one whose header item holds the select-all box. The result is null when the
    // table has no such item or the item has no box.
    QCheckBox* selectAll(TableViewWithProgress* table) const
    {
        Tessera::HeaderItem* item = table->headerItemMap().value(1);
        return item ? item->findChild<QCheckBox*>() : nullptr;
    }

    // Members are destroyed in reverse order, so with the model declared first the frame and its
    // views go before the model they display.
    QStandardItemModel model;
    FreezeTableView frame;
    QMap<int, headProperty> props;
    TableViewWithProgress* main = nullptr;
    TableViewWithProgress* left = nullptr;
    TableViewWithProgress* right = nullptr;
};

} // namespace

// Test functions build their own frame and model, so no freeze column, scroll position or sort
// state carries over from one to the next.
class TestFreezeTableView : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void frozenPartSizes();
    void noRightPartUnlessRightOfLeft_data();
    void noRightPartUnlessRightOfLeft();
    void columnResizeKeptInStep();
    void verticalScrollKeptInStep_data();
    void verticalScrollKeptInStep();
    void partScrolledPastMainComesBack_data();
    void partScrolledPastMainComesBack();
    void wheelScrollsAllParts_data();
    void wheelScrollsAllParts();
    void sortTypesKeptInStep();
    void hiddenColumnsKeptInStep();
    void selectAllBoxReachesHost_data();
    void selectAllBoxReachesHost();
    void signalsMerged();
    void progressInAllParts();
    void ignoredInput();
    void deletedWithPendingUpdates();
    void sizeStableWithoutHeaderItems();
    void deletedFromOwnSignal_data();
    void deletedFromOwnSignal();
    void extremeValues();
};

void TestFreezeTableView::construction()
{
    Fixture f;
    QVERIFY(f.main && f.left && f.right);
    QVERIFY(dynamic_cast<LeftTableViewWithProgress*>(f.left));
    // The three views must behave alike, or the seams would show: a focus frame, selection or grid
    // in one part would not continue in the next. Scrolling by pixel lets them share one scroll
    // value.
    for (TableViewWithProgress* table : f.tables()) {
        QVERIFY(table->verticalHeader()->isHidden());
        QCOMPARE(table->focusPolicy(), Qt::NoFocus);
        QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!table->showGrid());
        QCOMPARE(table->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QCOMPARE(table->model(), &f.model);
        QCOMPARE(table->horizontalHeader()->height(), 43);
        QCOMPARE(table->headerItemMap().size(), 6);
    }
    QCOMPARE(f.main->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(f.left->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(f.right->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(f.right->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Comparing addresses shows that the frame hands out the part's own map and not a copy. The
    // numbering differs from tables(): 0 is left, 1 is main, and 7 leads to the right part.
    QCOMPARE(&f.frame.headerItemMap(0), &f.left->headerItemMap());
    QCOMPARE(&f.frame.headerItemMap(1), &f.main->headerItemMap());
    QCOMPARE(&f.frame.headerItemMap(7), &f.right->headerItemMap());
    f.frame.setTableObjectName(QStringLiteral("devices"));
    QCOMPARE(f.right->objectName(), QStringLiteral("devices"));
    f.frame.setScrollBarVisible(false);
    QCOMPARE(f.main->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestFreezeTableView::frozenPartSizes()
{
    Fixture f;
    f.frame.setLeftFreezeCol(1);
    f.frame.setRightFreezeCol(4);
    // A frozen part covers the header, 43 px high, plus the visible cells of the main table. The
    // main viewport leaves out a horizontal scroll bar, so the parts end above one.
    const int height = f.main->viewport()->height() + 43;
    // The left freeze column is included: columns 0 and 1 give 120 + 80 = 200.
    QCOMPARE(f.left->size(), QSize(200, height));
    QVERIFY(f.right->isVisible());
    // The right part runs from its freeze column to the last one, plus 10 px: 100 + 100 + 10 =
    // 210.
    QCOMPARE(f.right->size(), QSize(210, height));
    for (int c = 0; c < 6; ++c)
        QCOMPARE(f.right->isColumnHidden(c), c < 4);
    // The right part sits on the right edge, the left on the left edge.
    QTRY_COMPARE(f.right->geometry().right(), f.frame.contentsRect().right());
    QCOMPARE(f.left->pos(), QPoint(0, 0));

    // Widening a frozen column widens its part.
    f.frame.setColFixWidth(0, 150);
    // Column 0 is now 150 px wide, so the part is 150 + 80 = 230.
    QCOMPARE(f.left->width(), 230);
    f.frame.resizeSection(5, 130);
    // 100 + 130 + 10 = 240. The part must follow at once, without waiting for the delayed update.
    QCOMPARE(f.right->width(), 240);
    QCOMPARE(f.right->columnWidth(5), 130);
    // A width of 0 is ignored and does not hide the column, so the 130 px stay.
    f.frame.resizeSection(5, 0);
    QCOMPARE(f.main->columnWidth(5), 130);

    // Moving the right freeze column left shows its columns again.
    f.frame.setRightFreezeCol(3);
    QVERIFY(!f.right->isColumnHidden(3));
    // Column 3 joins the part again, so its 100 px come on top of columns 4 and 5 and the extra
    // 10.
    QCOMPARE(f.right->width(), 100 + 100 + 130 + 10);

    // -1 freezes no column at all, which leaves the left part with no width.
    f.frame.setLeftFreezeCol(-1);
    QCOMPARE(f.left->width(), 0);
}

void TestFreezeTableView::noRightPartUnlessRightOfLeft_data()
{
    QTest::addColumn<int>("leftCol");
    QTest::addColumn<int>("rightCol");
    QTest::addColumn<bool>("shown");
    QTest::newRow("default") << 0 << 0 << false;
    QTest::newRow("right left of left") << 3 << 2 << false;
    QTest::newRow("right equal to left") << 2 << 2 << false;
    // The model has columns 0 to 5, so 6 is the first index past the end.
    QTest::newRow("beyond the columns") << 0 << 6 << false;
    QTest::newRow("right of left") << 1 << 4 << true;
}

// The right part appears only for left < right < column count. Once it qualifies,
// setRightFreezeVisible switches it alone, while setFreeze hides both parts and brings both back.
void TestFreezeTableView::noRightPartUnlessRightOfLeft()
{
    QFETCH(int, leftCol);
    QFETCH(int, rightCol);
    QFETCH(bool, shown);
    Fixture f;
    QVERIFY(!f.right->isVisible()); // nothing until the host says so
    f.frame.setLeftFreezeCol(leftCol);
    f.frame.setRightFreezeCol(rightCol);
    QCOMPARE(f.right->isVisible(), shown);
    if (!shown)
        return;
    f.frame.setRightFreezeVisible(false);
    QVERIFY(!f.right->isVisible());
    f.frame.setRightFreezeVisible(true);
    QVERIFY(f.right->isVisible());
    f.frame.setFreeze(false);
    QVERIFY(!f.right->isVisible());
    QVERIFY(!f.left->isVisible());
    f.frame.setFreeze(true);
    QVERIFY(f.right->isVisible());
    QVERIFY(f.left->isVisible());
}

void TestFreezeTableView::columnResizeKeptInStep()
{
    Fixture f;
    QSignalSpy resized(&f.frame, &FreezeTableView::signal_sectionResized);
    // Resizing the main view directly takes the path of a header change, not of a frame setter.
    // Passing the width on to the other parts must not echo back, hence exactly one signal.
    f.main->setColumnWidth(2, 140);
    QCOMPARE(resized.count(), 1);
    // The arguments are the column, the old width and the new width.
    QCOMPARE(resized.at(0), (QList<QVariant>{2, 100, 140}));
    QCOMPARE(f.left->columnWidth(2), 140);
    QCOMPARE(f.right->columnWidth(2), 140);
    QCOMPARE(f.frame.columnWidth(2), 140);

    f.frame.setColumnWidth(3, 90);
    for (TableViewWithProgress* table : f.tables())
        QCOMPARE(table->columnWidth(3), 90);

    f.frame.setRowHeight(4, 50);
    for (TableViewWithProgress* table : f.tables())
        QCOMPARE(table->rowHeight(4), 50);
    // A row height set on the main view alone must reach the frozen parts too, as it does through
    // the frame's setter above.
    f.main->setRowHeight(5, 44);
    QCOMPARE(f.left->rowHeight(5), 44);
    QCOMPARE(f.right->rowHeight(5), 44);
    // The rows below follow in every part.
    for (TableViewWithProgress* table : f.tables())
        QCOMPARE(table->rowViewportPosition(10), f.main->rowViewportPosition(10));
    // Row 6 starts at 4 * 30 + 50 + 44 = 214, so y = 215 must fall in row 6 of the left part as
    // well.
    QCOMPARE(f.left->rowAt(f.main->rowViewportPosition(6) + 1), 6);
}

void TestFreezeTableView::verticalScrollKeptInStep_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("main") << 0;
    QTest::newRow("left") << 1;
    QTest::newRow("right") << 2;
}

void TestFreezeTableView::verticalScrollKeptInStep()
{
    QFETCH(int, which);
    Fixture f;
    f.frame.setLeftFreezeCol(1);
    f.frame.setRightFreezeCol(4);
    QTest::qWait(120);
    // Checks the range first: a scroll bar clamps setValue to its maximum, and a shorter range
    // would make the comparison with 300 fail for an unrelated reason.
    for (TableViewWithProgress* table : f.tables())
        QVERIFY(table->verticalScrollBar()->maximum() > 300);
    // Whichever part is moved, the other two must follow to the same pixel.
    f.tables().at(which)->verticalScrollBar()->setValue(300);
    for (TableViewWithProgress* table : f.tables())
        QCOMPARE(table->verticalScrollBar()->value(), 300);

    QSignalSpy horizontal(&f.frame, &FreezeTableView::signal_valueChange);
    // Column 2 at 400 px brings the columns to 900 px, more than the 700 px frame, so a horizontal
    // range appears. That happens through layout, so the test polls for it.
    f.frame.setColFixWidth(2, 400);
    QTRY_VERIFY(f.main->horizontalScrollBar()->maximum() >= 1);
    f.frame.setHorScroolBarValue(1);
    QCOMPARE(f.frame.horScrollBarValue(), 1);
    // One step gives one signal, although three views are being kept in step.
    QCOMPARE(horizontal.count(), 1);
    QCOMPARE(horizontal.at(0).at(0).toInt(), 1);
}

void TestFreezeTableView::partScrolledPastMainComesBack_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("left") << 1;
    QTest::newRow("right") << 2;
}

void TestFreezeTableView::partScrolledPastMainComesBack()
{
    QFETCH(int, which);
    Fixture f;
    f.frame.setLeftFreezeCol(1);
    f.frame.setRightFreezeCol(4);
    QTest::qWait(120);
    // Taller: the main table lays itself out at once, the parts keep their
    // height (and so a longer scroll range) until the delayed size update.
    f.frame.resize(700, 600);
    // Lets the layout handle the new height without waiting long enough for the delayed update of
    // the frozen parts.
    QCoreApplication::processEvents();
    QScrollBar* part = f.tables().at(which)->verticalScrollBar();
    const int mainMaximum = f.main->verticalScrollBar()->maximum();
    // Confirms the situation the test needs: for a moment the part can scroll further than the
    // main table.
    QVERIFY(part->maximum() > mainMaximum);
    // The main table at its end does not move on; the part must not either.
    f.main->verticalScrollBar()->setValue(mainMaximum);
    part->setValue(part->maximum());
    for (TableViewWithProgress* table : f.tables())
        QCOMPARE(table->verticalScrollBar()->value(), mainMaximum);
    // Equal scroll values could still hide a shift, so the row found at the same height is
    // compared as well.
    QCOMPARE(f.left->rowAt(10), f.main->rowAt(10));
    // The delayed update gives the part its new height, and with it the same range as the main
    // table.
    QTRY_COMPARE(part->maximum(), mainMaximum);
}

void TestFreezeTableView::wheelScrollsAllParts_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("over the main part") << 0 << false << true;
    QTest::newRow("over the left part") << 1 << false << true;
    QTest::newRow("over the right part") << 2 << false << true;
    QTest::newRow("with Alt over the left part") << 1 << true << false;
}

void TestFreezeTableView::wheelScrollsAllParts()
{
    QFETCH(int, which);
    QFETCH(bool, alt);
    QFETCH(bool, scrolls);
    Fixture f;
    f.frame.setLeftFreezeCol(1);
    f.frame.setRightFreezeCol(4);
    QTest::qWait(120);
    // Item views receive wheel and mouse events on their viewport, so that is the target and not
    // the table itself.
    QWidget* target = f.tables().at(which)->viewport();
    const QPoint pos(20, 40);
    // A vertical angle delta of -120 is one notch of a common wheel, turned towards the user, and
    // scrolls down.
    QWheelEvent wheel(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                      alt ? Qt::AltModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
    // As from the window system (sendEvent would make it non-spontaneous),
    // so that a wheel a part leaves goes on to its parents.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
    // The vertical bars must move together or, with Alt, stay at 0 together. The horizontal check
    // covers both cases: no part may slide sideways.
    for (TableViewWithProgress* table : f.tables()) {
        QCOMPARE(table->verticalScrollBar()->value() > 0, scrolls);
        QCOMPARE(table->horizontalScrollBar()->value(), 0);
    }
}

void TestFreezeTableView::sortTypesKeptInStep()
{
    Fixture f;
    QSignalSpy sort(&f.frame, &FreezeTableView::signal_sort);
    // An invalid spy would count nothing, and the check for 0 signals below would then pass
    // without testing anything.
    QVERIFY(sort.isValid());
    f.frame.setColumSortType(2, SortType_Positive);
    // A sort type set by the host updates the headers without being reported back to it, so only
    // user clicks emit signal_sort.
    QCOMPARE(sort.count(), 0);
    for (TableViewWithProgress* table : f.tables())
        QCOMPARE(table->headerItemMap().value(2)->sortType(), 1);

    // A click in any part shows the new state in all three and reaches the
    // host once.
    f.left->headerItemMap().value(0)->setSortClicked();
    QCOMPARE(sort.count(), 1);
    QCOMPARE(sort.at(0).at(0).toInt(), 0);
    QCOMPARE(sort.at(0).at(1).value<EnumSortType>(), SortType_Positive);
    for (TableViewWithProgress* table : f.tables())
        QCOMPARE(table->headerItemMap().value(0)->sortType(), 1);
    // Column 2 was already set to SortType_Positive, so this click takes it to SortType_Inverted,
    // sort type 2. Column 0 started unsorted and went to 1 on its first click.
    f.main->headerItemMap().value(2)->setSortClicked();
    QCOMPARE(sort.count(), 2);
    QCOMPARE(sort.at(1).at(1).value<EnumSortType>(), SortType_Inverted);
    QCOMPARE(f.right->headerItemMap().value(2)->sortType(), 2);
}

void TestFreezeTableView::hiddenColumnsKeptInStep()
{
    Fixture f;
    f.frame.setLeftFreezeCol(1);
    f.frame.setRightFreezeCol(4);
    f.frame.setColumnHidden(1, true);
    QVERIFY(f.main->isColumnHidden(1));
    QVERIFY(f.main->headerItemMap().value(1)->isHidden());
    // A hidden column reports width 0, and the left part shrinks by its 80 px, from 200 to 120.
    QCOMPARE(f.left->columnWidth(1), 0);
    QCOMPARE(f.left->width(), 120);
    QVERIFY(f.right->isVisible());

    // Hiding a column of the right part takes the right part away; a column
    // the model does not have changes nothing.
    f.frame.setColumnHidden(9, true);
    QVERIFY(f.right->isVisible());
    f.frame.setColumnHidden(4, true);
    QVERIFY(!f.right->isVisible());
    QCOMPARE(f.right->columnWidth(4), 0);
    f.frame.setColumnHidden(4, false);
    QVERIFY(f.right->isVisible());
    // The width from before hiding must come back, not a default one.
    QCOMPARE(f.right->columnWidth(4), 100);

    f.frame.setColumnHidden(1, false);
    QVERIFY(!f.main->isColumnHidden(1));
    QCOMPARE(f.left->columnWidth(1), 80);
    QCOMPARE(f.left->width(), 200);
    // isVisibleTo asks whether the item would show if the frame did. The header item may come back
    // a little later than the column, hence the polling.
    QTRY_VERIFY(f.main->headerItemMap().value(1)->isVisibleTo(&f.frame));
}

void TestFreezeTableView::selectAllBoxReachesHost_data()
{
    QTest::addColumn<int>("leftCol");
    QTest::addColumn<int>("seen"); // the table whose box the user sees
    // With left freeze column 0, column 1 is not frozen and its box shows in the main table. With
    // 1, the left part covers that place and its own box is the one on top.
    QTest::newRow("column 1 in the main part") << 0 << 0;
    QTest::newRow("column 1 in the left part") << 1 << 1;
}

void TestFreezeTableView::selectAllBoxReachesHost()
{
    QFETCH(int, leftCol);
    QFETCH(int, seen);
    Fixture f;
    f.frame.setLeftFreezeCol(leftCol);
    QTest::qWait(50);
    TableViewWithProgress* shown = f.tables().at(seen);
    QCheckBox* box = f.selectAll(shown);
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    // The box under the mouse is the one the user sees.
    const QPoint centre = box->mapTo(&f.frame, box->rect().center());
    // childAt takes frame coordinates and returns the topmost visible child there, so a part lying
    // over the box would be found instead of it.
    QWidget* hit = f.frame.childAt(centre);
    QCOMPARE(hit, box);

    QSignalSpy clicked(&f.frame, &FreezeTableView::signal_headCheckBoxClicked);
    QTest::mouseClick(box, Qt::LeftButton);
    // One click changes three boxes, but the host must hear of it once.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), true);
    for (TableViewWithProgress* table : f.tables())
        QCOMPARE(f.selectAll(table)->checkState(), Qt::Checked);

    // A state the host sets on any part shows in the others.
    f.frame.headerItemMap(0).value(1)->setChecked(Qt::PartiallyChecked);
    for (TableViewWithProgress* table : f.tables())
        QCOMPARE(table->headerItemMap().value(1)->getCheckState(), Qt::PartiallyChecked);
    // The count is unchanged: setting the state from code spreads it to the other parts without
    // reporting a click.
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
    // Clicking a partially checked box checks it fully, in the main table too.
    QCOMPARE(f.selectAll(f.main)->checkState(), Qt::Checked);
}

void TestFreezeTableView::signalsMerged()
{
    Fixture f;
    f.frame.setLeftFreezeCol(1);
    f.frame.setRightFreezeCol(4);
    QSignalSpy clicked(&f.frame, &FreezeTableView::clicked);
    QSignalSpy hovered(&f.frame, &FreezeTableView::hovered);
    QSignalSpy pressed(&f.frame, &FreezeTableView::signal_mousePress);
    QSignalSpy filter(&f.frame, &FreezeTableView::signal_filterBtnClicked);

    // visualRect is in viewport coordinates, which suits a click sent to that viewport.
    const QPoint leftCell = f.left->visualRect(f.model.index(2, 0)).center();
    QTest::mouseClick(f.left->viewport(), Qt::LeftButton, Qt::NoModifier, leftCell);
    const QPoint rightCell = f.right->visualRect(f.model.index(3, 5)).center();
    QTest::mouseClick(f.right->viewport(), Qt::LeftButton, Qt::NoModifier, rightCell);
    // Both clicks arrive through the frame's single signal and in order. The indexes belong to the
    // shared model, so the host need not know which part was hit.
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).value<QModelIndex>(), f.model.index(2, 0));
    QCOMPARE(clicked.at(1).at(0).value<QModelIndex>(), f.model.index(3, 5));
    QCOMPARE(pressed.count(), 2);

    // A move without a button pressed is what hovering looks like. It is sent directly, so the
    // test does not depend on the real pointer.
    QMouseEvent move(QEvent::MouseMove, leftCell, f.left->viewport()->mapToGlobal(leftCell), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.left->viewport(), &move);
    QCOMPARE(hovered.count(), 1);
    QCOMPARE(hovered.at(0).at(0).value<QModelIndex>(), f.model.index(2, 0));

    emit f.right->headerItemMap().value(5)->signal_filterBtnClicked(nullptr);
    QCOMPARE(filter.count(), 1);
    // The item's signal carries no column, so the frame has to add the one the item belongs to.
    QCOMPARE(filter.at(0).at(0).toInt(), 5);

    auto* widget = new QWidget;
    // An item view takes ownership of a widget set on an index, so the test does not delete it.
    f.frame.setLeftIndexWidget(f.model.index(0, 0), widget);
    QCOMPARE(f.frame.indexWidget(0, 0), widget);
    f.frame.setLeftIndexWidget(f.model.index(1, 0), nullptr);
    QCOMPARE(f.frame.indexWidget(1, 0), nullptr);
    // Without a model there is no index to look up, and the answer must be null.
    FreezeTableView bare;
    QCOMPARE(bare.indexWidget(0, 0), nullptr);
}

void TestFreezeTableView::progressInAllParts()
{
    Fixture f;
    f.frame.setLeftFreezeCol(1);
    f.frame.setRightFreezeCol(4);
    QTest::qWait(50);
    // Serves as the reference image: the tests below look for changes against it, so no exact bar
    // colour has to be known.
    const QImage blank = TestSupport::render(&f.frame);
    f.frame.updateProgress(1, 0, 1, 100);
    const QImage shot = TestSupport::render(&f.frame);
    // The middle of row 0: 43 px of header plus half of the 30 px row.
    const int y = 43 + 15;
    // A full bar crosses the left part, the middle and the right part.
    for (int x : {10, 300, f.right->geometry().left() + 20})
        QVERIFY2(TestSupport::pixel(shot, QPoint(x, y)) != TestSupport::pixel(blank, QPoint(x, y)),
                 qPrintable(QString::number(x)));
    // 30 px further down lies row 1, which must be untouched by progress set on row 0.
    QCOMPARE(TestSupport::pixel(shot, QPoint(10, y + 30)), TestSupport::pixel(blank, QPoint(10, y + 30)));

    // Half way: the bar ends in the middle; the right part stays clear.
    f.frame.updateProgress(1, 0, 1, 50);
    const QImage half = TestSupport::render(&f.frame);
    // Half of the 600 px of columns is 300, so x = 250 still lies inside the bar.
    QVERIFY(TestSupport::pixel(half, QPoint(250, y)) != TestSupport::pixel(blank, QPoint(250, y)));
    // On the right edge the 210 px part starts at 490, so the sample is at 510, well past the
    // half-way point. A bar scaled to each part separately would show up here.
    const int rightX = f.right->geometry().left() + 20;
    QCOMPARE(TestSupport::pixel(half, QPoint(rightX, y)), TestSupport::pixel(blank, QPoint(rightX, y)));

    f.frame.clearProgress(1, 0);
    // Clearing must restore the whole picture pixel for pixel, without leaving traces in any part.
    QCOMPARE(TestSupport::render(&f.frame), blank);
}

void TestFreezeTableView::ignoredInput()
{
    // These calls come before a model is set, so they must cope with having no rows, no columns
    // and no valid index.
    FreezeTableView bare;
    bare.updateProgress(1, 0, 1, 50); // no model: nothing happens
    bare.setDelegate(nullptr);
    bare.setIndexWidget(QModelIndex(), nullptr);
    bare.setResizeMode(7, QHeaderView::Stretch);
    bare.resizeSection(0, 0);
    bare.updateFrozenTableSize();
    QStandardItemModel model(3, 3);
    bare.setModel(&model);
    bare.resize(300, 200);
    bare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare));
    const QList<TableViewWithProgress*> tables = bare.findChildren<TableViewWithProgress*>();
    const QImage before = TestSupport::render(tables.value(0)->viewport());
    bare.updateProgress(1, 9, 1, 50); // not a row of the model
    QCOMPARE(TestSupport::render(tables.value(0)->viewport()), before);
    // The null delegate passed earlier must not have replaced the view's own, since painting cells
    // needs one.
    QVERIFY(tables.value(0)->itemDelegate());

    // A bare nullptr detaches the model from every part, and painting survives it.
    bare.setModel(nullptr);
    // The list was taken before detaching and stays valid, because removing the model leaves the
    // three views alive.
    for (TableViewWithProgress* table : tables)
        QCOMPARE(table->model(), nullptr);
    bare.updateProgress(1, 0, 1, 50);
    // Nothing is compared here: the rendering only has to complete with no model behind the views.
    TestSupport::render(&bare);
}

void TestFreezeTableView::deletedWithPendingUpdates()
{
    auto* frame = new FreezeTableView;
    // Item views do not own their model. This one lives on the stack and outlives the frame, which
    // is deleted inside the function.
    QStandardItemModel model(5, 4);
    frame->setModel(&model);
    frame->resize(400, 300);
    frame->show();
    frame->setTableFixedHeight(200);
    frame->resize(420, 300);
    frame->updateProgress(1, 0, 3, 100);
    // Short enough that updates started by showing and resizing can still be pending when the
    // frame is deleted.
    QTest::qWait(10);
    delete frame;
    // Keeps the event loop running past those delays, so a timer still holding the deleted frame
    // would fire within the test.
    QTest::qWait(150);
}

void TestFreezeTableView::sizeStableWithoutHeaderItems()
{
    // Without initHeaderView the header keeps its own height: the parts must
    // still end where the main table's cells end, or the frame's layout grows
    // to hold them and every growth starts the next.
    QStandardItemModel model(30, 4);
    // initHeaderView is deliberately not called on this frame, so the 43 px header height of the
    // other tests does not apply.
    FreezeTableView frame;
    frame.setModel(&model);
    frame.setLeftFreezeCol(0);
    frame.resize(500, 300);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QTest::qWait(250); // the delayed size update after showing
    const QList<TableViewWithProgress*> tables = frame.findChildren<TableViewWithProgress*>();
    TableViewWithProgress* main = tables.value(0);
    TableViewWithProgress* left = tables.value(1);
    QVERIFY(main && left);
    // QRect::bottom() is the last pixel inside, top + height - 1, so adding 1 gives the height
    // down to the end of the cells.
    QCOMPARE(left->height(), main->viewport()->geometry().bottom() + 1);

    const QSize leftSize = left->size();
    // A loop of growing sizes needs several rounds to show, so the sizes are compared again after
    // a further wait.
    QTest::qWait(350);
    QCOMPARE(frame.size(), QSize(500, 300));
    QCOMPARE(left->size(), leftSize);
    QCOMPARE(main->size(), QSize(500, 300));
}

void TestFreezeTableView::deletedFromOwnSignal_data()
{
    // Holds the text made by SIGNAL(), including the marker character Qt puts in front, so the
    // test can hand it to connect unchanged.
    QTest::addColumn<QByteArray>("signal");
    // Selects the case in the test's switch that makes the named signal fire.
    QTest::addColumn<int>("action");
    QTest::newRow("signal_sectionResized, resizeSection") << QByteArray(SIGNAL(signal_sectionResized(int, int, int))) << 0;
    QTest::newRow("signal_sectionResized, setColumnWidth") << QByteArray(SIGNAL(signal_sectionResized(int, int, int))) << 1;
    QTest::newRow("signal_mousePress") << QByteArray(SIGNAL(signal_mousePress())) << 3;
    QTest::newRow("hovered, mouse move") << QByteArray(SIGNAL(hovered(QModelIndex))) << 4;
    QTest::newRow("hovered, leave") << QByteArray(SIGNAL(hovered(QModelIndex))) << 5;
    QTest::newRow("signal_sort") << QByteArray(SIGNAL(signal_sort(int, EnumSortType))) << 7;
    QTest::newRow("signal_headCheckBoxClicked") << QByteArray(SIGNAL(signal_headCheckBoxClicked(bool))) << 8;
    QTest::newRow("signal_valueChange") << QByteArray(SIGNAL(signal_valueChange(int))) << 9;
}

void TestFreezeTableView::deletedFromOwnSignal()
{
    QFETCH(QByteArray, signal);
    QFETCH(int, action);
    QStandardItemModel model(20, 6);
    QMap<int, headProperty> props;
    for (int c = 0; c < 6; ++c) {
        headProperty p;
        p.name = QStringLiteral("Column %1").arg(c);
        p.sortable = true;
        props.insert(c, p);
    }
    // QPointer becomes null once the slot deletes the frame, so the test can check for that
    // without touching freed memory. The plain table pointers below get no such notice.
    QPointer<FreezeTableView> frame = new FreezeTableView;
    frame->setModel(&model);
    frame->initHeaderView(props);
    frame->setStretchLastSection(false);
    frame->setLeftFreezeCol(1);
    frame->setRightFreezeCol(4);
    frame->resize(400, 300);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QTest::qWait(120);
    const QList<TableViewWithProgress*> tables = frame->findChildren<TableViewWithProgress*>();
    TableViewWithProgress* main = tables.value(0);
    TableViewWithProgress* left = tables.value(1);

    Deleter deleter;
    deleter.target = frame;
    // String connections are checked at run time and fail with a mere warning, so the result has
    // to be tested.
    QVERIFY(connect(frame, signal.constData(), &deleter, SLOT(deleteTarget())));
    // Worked out before the action, while the left table still exists.
    const QPoint cell = left->visualRect(model.index(2, 0)).center();
    switch (action) {
    case 0:
        frame->resizeSection(2, 130);
        break;
    case 1:
        frame->setColumnWidth(2, 130);
        break;
    case 2:
        frame->setColumnHidden(2, true);
        break;
    case 3:
        // Just a press: the signal comes with it, and the viewport that would receive a release is
        // gone by then.
        QTest::mousePress(left->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        break;
    case 4: {
        QMouseEvent move(QEvent::MouseMove, cell, left->viewport()->mapToGlobal(cell), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(left->viewport(), &move);
        break;
    }
    case 5: {
        QEvent leave(QEvent::Leave);
        // The event goes to the main table itself, not to its viewport as the mouse move does.
        QApplication::sendEvent(main, &leave);
        break;
    }
    case 7:
        left->headerItemMap().value(0)->setSortClicked();
        break;
    case 8: {
        QCheckBox* box = left->headerItemMap().value(1)->findChild<QCheckBox*>();
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton);
        break;
    }
    case 9:
        frame->setColFixWidth(2, 600);
        // A scroll bar without a range would clamp 20 to 0 and emit nothing, so the widened column
        // must have taken effect first.
        QTRY_VERIFY(main->horizontalScrollBar()->maximum() > 0);
        frame->setHorScroolBarValue(20);
        break;
    }
    // One call shows that the signal came exactly once and that nothing emitted it again on the
    // way out.
    QCOMPARE(deleter.calls, 1);
    QVERIFY(frame.isNull());
    QTest::qWait(150); // the frame's delayed updates are gone with it
}

void TestFreezeTableView::extremeValues()
{
    Fixture f;
    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    // The steps run in this order on one frame, so each meets the state left by those before it:
    // the right freeze column is set to its maximum while the left one is still at an extreme.
    const QList<std::function<void()>> actions = {
        [&] { f.frame.setLeftFreezeCol(big); },
        [&] { f.frame.setRightFreezeCol(small); },
        [&] { f.frame.setRightFreezeCol(big); },
        [&] { f.frame.setLeftFreezeCol(small); },
        [&] { f.frame.setColumnWidth(0, big); },
        [&] { f.frame.resizeSection(1, big); },
        [&] { f.frame.setColFixWidth(2, small); },
        [&] { f.frame.setRowHeight(0, big); },
        [&] { f.frame.setRowHeight(1, small); },
        [&] { f.frame.setRowHeight(big, 40); },
        [&] { f.frame.setColumnHidden(small, true); },
        [&] { f.frame.setResizeMode(big, QHeaderView::Stretch); },
        [&] { f.frame.setHorScroolBarValue(small); },
        [&] { f.frame.setCurrentPage(small); },
        [&] { f.frame.updateProgress(big, big, big, big); },
        [&] { f.frame.updateProgress(1, 0, 1, small); },
        [&] { f.frame.updateProgress(1, 1, 1, big); },
        [&] { f.frame.setCurrentPage(1); },
        [&] { f.frame.clearProgress(small, small); },
    };
    for (int i = 0; i < actions.size(); ++i) {
        actions.at(i)();
        // Applies the sizes straight away instead of waiting for the delayed update, so a bad
        // result can be pinned on the step just run.
        f.frame.updateFrozenTableSize();
        // Rendering makes the painting code work with the extreme value. The index in the message
        // tells which step failed.
        QVERIFY2(!TestSupport::render(&f.frame).isNull(), qPrintable(QString::number(i)));
        for (TableViewWithProgress* table : f.tables()) {
            // Qt does not accept widgets larger than QWIDGETSIZE_MAX in either direction.
            QVERIFY(table->width() <= QWIDGETSIZE_MAX);
            QVERIFY(table->height() <= QWIDGETSIZE_MAX);
        }
    }
    // The oversized row height and the negative column width were dropped, not clamped, so the
    // fixture's 30 and 100 remain.
    QCOMPARE(f.main->rowHeight(0), 30);
    QCOMPARE(f.main->columnWidth(2), 100);

    // Sizes and margins, on a frame not shown (a shown one would take them on
    // screen): bounded where they come in.
    FreezeTableView bare;
    QStandardItemModel model(3, 3);
    bare.setModel(&model);
    TableViewWithProgress* main = bare.findChildren<TableViewWithProgress*>().value(0);
    bare.setTableFixedHeight(big);
    // Unlike row and column sizes, the table height is clamped: too large gives QWIDGETSIZE_MAX,
    // negative gives 0.
    QCOMPARE(main->maximumHeight(), QWIDGETSIZE_MAX);
    bare.setTableFixedHeight(small);
    QCOMPARE(main->maximumHeight(), 0);
    bare.setContentMargin(big, small, big, small);
    const QMargins margins = bare.layout()->contentsMargins();
    // Layouts add margins to other sizes in int, so a value below a quarter of the range leaves
    // room for such sums.
    QVERIFY(margins.left() > 0 && margins.left() < big / 4);
    // A margin is a gap: no wider than a screen can show.
    QVERIFY(margins.left() <= 1024 && margins.right() <= 1024);
    // The negative margin becomes 0, while the huge ones are cut to an upper bound.
    QCOMPARE(margins.top(), 0);
    // Recomputes the layout now, so that the size hint below already includes the new margins.
    bare.layout()->activate();
    QVERIFY(bare.minimumSizeHint().width() <= QWIDGETSIZE_MAX);
    // Two side margins of at most 1024 make 2048, which leaves as much again for the content
    // before 4096 is reached.
    QVERIFY(bare.minimumSizeHint().width() < 4096);
    QVERIFY(!TestSupport::render(&bare).isNull());
}

TESSERA_TEST_MAIN(TestFreezeTableView)
#include "tst_freezetableview.moc"
