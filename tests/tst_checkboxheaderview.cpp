/*
 * Tests a table header that can show a check box in one section and carry item widgets over
 * others. A press on the check section toggles the state and reports it through signals, which the
 * tests record in order. Item widgets are kept in a map by column, follow the section widths, and
 * are placed, shown or hidden when the header paints, so those checks wait for the event loop.
 * Most tests use a table fixture; the deletion and extreme value tests build a header without a
 * view. Some tests delete the header from its own signals to check that its handlers stop there.
 */
#include "support/pixels.h"
#include "support/objectprobes.h"
#include "support/testmain.h"

#include <tessera/widgets/checkboxheaderview.h>
#include <tessera/widgets/headeritem.h>

#include <QPointer>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <limits>

namespace {

// A table of `columns` 100-px columns whose header is a CheckBoxHeaderView.
struct HeaderFixture {
    explicit HeaderFixture(int checkColumn, int columns = 3, int width = 400)
        : model(2, columns)
    {
        // The view is the parent and deletes the header, so the fixture holds just a plain
        // pointer.
        header = new CheckBoxHeaderView(checkColumn, QSize(16, 16), Qt::Horizontal, &view);
        view.setHorizontalHeader(header);
        // Without the row header the horizontal header spans the view, which the presses to the
        // right of the last section rely on.
        view.verticalHeader()->hide();
        // Sections exist only once a model is set, so the column widths have to follow this.
        view.setModel(&model);
        for (int c = 0; c < columns; ++c)
            view.setColumnWidth(c, 100);
        view.resize(width, 150);
    }
    void show()
    {
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // Centre of the section, in the header viewport.
    QPoint sectionCentre(int column) const
    {
        // The viewport position already takes scrolling into account. Unscrolled, column 1 gives
        // 100 + 100 / 2 = 150.
        return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                      header->height() / 2);
    }
    void press(const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        // The header is a scroll area, so mouse input belongs to its viewport and not to the
        // header widget.
        QTest::mousePress(header->viewport(), button, Qt::NoModifier, pos);
        QTest::mouseRelease(header->viewport(), button, Qt::NoModifier, pos);
    }

    // Declared before the view, so the view is destroyed first and doesn't outlive its model.
    QStandardItemModel model;
    QTableView view;
    CheckBoxHeaderView* header = nullptr;
};

// Records the header's signals in order, as "name(argument)".
QStringList* recordSignals(CheckBoxHeaderView* header, QObject* context)
{
    // The list belongs to the context object: destroying that frees the list and drops the
    // connections that write to it. Callers must not use the pointer after the context is gone.
    auto* log = new QStringList;
    QObject::connect(context, &QObject::destroyed, [log] { delete log; });
    // The slots run directly during the emission, so the order of the entries is the order of the
    // signals.
    QObject::connect(header, &CheckBoxHeaderView::signal_mousePressed, context, [log] { *log << "pressed"; });
    QObject::connect(header, &CheckBoxHeaderView::checkStatusChange, context,
                     [log](bool on) { *log << QStringLiteral("check(%1)").arg(on); });
    // The state is logged as its number: 0 unchecked, 1 partially checked, 2 checked.
    QObject::connect(header, &CheckBoxHeaderView::statusChange, context,
                     [log](Qt::CheckState state) { *log << QStringLiteral("status(%1)").arg(int(state)); });
    return log;
}

} // namespace

class TestCheckBoxHeaderView : public QObject
{
    Q_OBJECT
private slots:
    void clickTogglesInOrder();
    void doubleClickTogglesTwice();
    void pressesThatDoNotToggle_data();
    void pressesThatDoNotToggle();
    void setCheckState_data();
    void setCheckState();
    void itemsFollowSectionSizes();
    void secondItemIgnored();
    void scrolledItemsHiddenAndPlaced();
    void painting();
    void deletedFromOwnSignal_data();
    void deletedFromOwnSignal();
    void extremeValues();
};

void TestCheckBoxHeaderView::clickTogglesInOrder()
{
    HeaderFixture f(1);
    f.show();
    QObject context;
    QStringList* log = recordSignals(f.header, &context);

    f.press(f.sectionCentre(1));
    // Comparing the whole list fixes the order and also that one press sends each signal once: the
    // press first, then the on/off value, then the full state.
    QCOMPARE(*log, (QStringList{"pressed", "check(1)", "status(2)"}));
    QCOMPARE(f.header->checkState(), Qt::Checked);

    log->clear();
    f.press(f.sectionCentre(1));
    QCOMPARE(*log, (QStringList{"pressed", "check(0)", "status(0)"}));
    QCOMPARE(f.header->checkState(), Qt::Unchecked);
}

void TestCheckBoxHeaderView::doubleClickTogglesTwice()
{
    HeaderFixture f(0);
    f.show();
    QObject context;
    QStringList* log = recordSignals(f.header, &context);
    const QPoint pos = f.sectionCentre(0);
    QTest::mousePress(f.header->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(f.header->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    // Built by hand to get exactly press, release, double click, release, with no further press
    // before the double click.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, pos, f.header->viewport()->mapToGlobal(pos),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.header->viewport(), &doubleClick);
    QTest::mouseRelease(f.header->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    // The second toggle has no "pressed" entry: a double click changes the state without sending
    // signal_mousePressed. Without handling it, two fast clicks would toggle just once.
    QCOMPARE(*log, (QStringList{"pressed", "check(1)", "status(2)", "check(0)", "status(0)"}));
    QCOMPARE(f.header->checkState(), Qt::Unchecked);
}

void TestCheckBoxHeaderView::pressesThatDoNotToggle_data()
{
    QTest::addColumn<int>("checkColumn");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("button");
    // The view is 400 px wide and its three sections end at 300.
    QTest::newRow("no check column, on a section") << -1 << 50 << int(Qt::LeftButton);
    // Qt reports section -1 for a point beside the sections, which equals a check column of -1.
    // Comparing the two without a validity check would toggle here.
    QTest::newRow("no check column, beside the sections") << -1 << 350 << int(Qt::LeftButton);
    // The model has columns 0 to 2, so no press can fall on column 5.
    QTest::newRow("column the model lacks, beside the sections") << 5 << 350 << int(Qt::LeftButton);
    // x = 150 lies in section 1 (100 to 199), while the check column is 0.
    QTest::newRow("another section") << 0 << 150 << int(Qt::LeftButton);
    QTest::newRow("right button on the check section") << 0 << 50 << int(Qt::RightButton);
}

void TestCheckBoxHeaderView::pressesThatDoNotToggle()
{
    QFETCH(int, checkColumn);
    QFETCH(int, x);
    QFETCH(int, button);
    HeaderFixture f(checkColumn);
    f.show();
    QSignalSpy pressed(f.header, &CheckBoxHeaderView::signal_mousePressed);
    QSignalSpy check(f.header, &CheckBoxHeaderView::checkStatusChange);
    QSignalSpy status(f.header, &CheckBoxHeaderView::statusChange);
    f.press(QPoint(x, f.header->height() / 2), Qt::MouseButton(button));
    // The press itself is reported wherever it lands and whichever button is used; only the toggle
    // depends on both.
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(check.count(), 0);
    QCOMPARE(status.count(), 0);
    QCOMPARE(f.header->checkState(), Qt::Unchecked);
}

void TestCheckBoxHeaderView::setCheckState_data()
{
    QTest::addColumn<bool>("wasOn");
    QTest::addColumn<int>("afterClick");
    // The expected result is the opposite of the last definite state, so the partial state set in
    // between must not replace what the header remembers as on or off.
    QTest::newRow("off before") << false << int(Qt::Checked);
    QTest::newRow("on before") << true << int(Qt::Unchecked);
}

void TestCheckBoxHeaderView::setCheckState()
{
    QFETCH(bool, wasOn);
    QFETCH(int, afterClick);
    HeaderFixture f(0);
    f.show();
    f.header->setCheckState(wasOn ? Qt::Checked : Qt::Unchecked);

    QObject context;
    // Recording starts after the initial state is set, so that its signals don't end up in the
    // log.
    QStringList* log = recordSignals(f.header, &context);
    f.header->setCheckState(Qt::PartiallyChecked);
    // The partial state is neither on nor off, so the bool signal stays out and statusChange alone
    // is sent.
    QCOMPARE(*log, QStringList{"status(1)"});
    QCOMPARE(f.header->checkState(), Qt::PartiallyChecked);

    // From "off before" this click gives Checked and "status(2)", from "on before" Unchecked and
    // "status(0)".
    f.press(f.sectionCentre(0));
    QCOMPARE(f.header->checkState(), Qt::CheckState(afterClick));
    QCOMPARE(log->last(), QStringLiteral("status(%1)").arg(afterClick));
}

void TestCheckBoxHeaderView::itemsFollowSectionSizes()
{
    HeaderFixture f(-1);
    auto* item = new Tessera::HeaderItem(false, f.header);
    f.header->setIndexWidget(2, item);
    f.view.setColumnWidth(2, 140);
    // The item gets the new width straight from the section resize; the view is not shown here, so
    // no painting is involved.
    QCOMPARE(item->width(), 140);
    QCOMPARE(item->minimumWidth(), 140);

    f.view.setColumnWidth(1, 60);
    // Resizing a column without an item must not add an empty entry to the map, as a lookup with
    // operator[] would.
    QCOMPARE(f.header->headerItemMap().size(), 1);
    QVERIFY(!f.header->headerItemMap().contains(1));

    delete item;
    // The header has to notice that an item was deleted elsewhere, or the map would keep a
    // dangling pointer.
    QVERIFY(f.header->headerItemMap().isEmpty());
}

void TestCheckBoxHeaderView::secondItemIgnored()
{
    HeaderFixture f(-1);
    auto* first = new Tessera::HeaderItem(false, f.header);
    Tessera::HeaderItem second(false);
    f.header->setIndexWidget(1, first);
    f.header->setIndexWidget(1, &second);
    f.header->setIndexWidget(0, nullptr);
    // Column 1 is taken and null is no item, so neither call changes the map; storing the null
    // would have made the size 2.
    QCOMPARE(f.header->headerItemMap().size(), 1);
    QCOMPARE(f.header->headerItemMap().value(1), first);
    QCOMPARE(first->parentWidget(), f.header);
}

void TestCheckBoxHeaderView::scrolledItemsHiddenAndPlaced()
{
    // Eight columns of 100 px make 800 px in a view 320 px wide, which leaves plenty to scroll.
    HeaderFixture f(-1, 8, 320);
    QList<Tessera::HeaderItem*> items;
    for (int c = 0; c < 8; ++c) {
        auto* item = new Tessera::HeaderItem(false, f.header);
        // With this property set, painting the header may show the item. It starts hidden, so
        // becoming visible later is the work of the paint.
        item->setProperty("painterWidthShow", true);
        item->hide();
        f.header->setIndexWidget(c, item);
        items << item;
    }
    f.show();
    // The first paint arrives through the event loop, hence the retrying check.
    QTRY_VERIFY(items[1]->isVisible());
    // Column 0 is painted 24 px in from its left edge.
    QCOMPARE(items[0]->geometry(), QRect(24, 0, 76, f.header->height()));
    QCOMPARE(items[1]->geometry(), QRect(100, 0, 100, f.header->height()));
    // Section 6 starts at 600, well outside the view.
    QVERIFY(!items[6]->isVisible());

    f.view.horizontalScrollBar()->setValue(f.view.horizontalScrollBar()->maximum());
    const int offset = f.header->offset();
    // The scroll bar value need not be in pixels, so the header's own offset is used. Beyond 200
    // px, columns 0 and 1 are completely out of view.
    QVERIFY(offset > 200);
    QTRY_VERIFY(items[7]->isVisible());
    QTRY_VERIFY(!items[0]->isVisible());
    for (int c = 0; c < 8; ++c) {
        const int left = f.header->sectionViewportPosition(c);
        // One visible pixel is enough: at left = -50 the section still reaches to 50, at left =
        // -100 it ends at 0 and is out.
        const bool visible = left + 100 > 0 && left < f.header->viewport()->width();
        // Column 0 is left out because its item starts 24 px inside the section, so its x would
        // not equal left.
        if (visible && c > 0) {
            QVERIFY2(items[c]->isVisible(), qPrintable(QString::number(c)));
            QCOMPARE(items[c]->x(), left);
        } else if (!visible) {
            QVERIFY2(!items[c]->isVisible(), qPrintable(QString::number(c)));
        }
    }

    // An item the host keeps out of painting stays hidden.
    f.view.horizontalScrollBar()->setValue(0);
    items[1]->setProperty("painterWidthShow", false);
    items[1]->hide();
    f.header->viewport()->update();
    // Item 0 coming back proves that a paint has taken place since the scroll, so the check on
    // item 1 isn't made too early. The short wait gives further queued paints a chance to show it
    // wrongly.
    QTRY_VERIFY(items[0]->isVisible());
    QTest::qWait(20);
    QVERIFY(!items[1]->isVisible());
}

void TestCheckBoxHeaderView::painting()
{
    HeaderFixture f(0);
    f.model.setHorizontalHeaderLabels({"", "WWWWWWWW", "WWWWWWWW"});
    // Column 2 carries an item with no name: the model's title must not show
    // through it. Column 1 has no item and paints its title.
    auto* item = new Tessera::HeaderItem(false, f.header);
    item->setProperty("painterWidthShow", true);
    f.header->setIndexWidget(2, item);
    f.show();
    // Compared character by character, so even a change in the spacing of the style sheet fails.
    QCOMPARE(f.header->styleSheet(),
             QStringLiteral("QHeaderView::section    {        border: none;        height: 24px;        "
                            "font-size: 14px;        font-family: 'Lexend Deca,Microsoft YaHei';        "
                            "font:bold;        background: #161616;    }"));
    QCOMPARE(f.header->defaultAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
    const QColor background(QStringLiteral("#161616"));

    // Counts the pixels that differ from the background by more than the tolerance of 8. QRect's
    // bottom() and right() are inside the rectangle, hence the <= in both loops.
    auto inkIn = [&](const QImage& image, const QRect& area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += !TestSupport::near(TestSupport::pixel(image, QPoint(x, y)), background, 8);
        return ink;
    };
    QImage image = TestSupport::render(f.header);
    const int h = f.header->height();
    QCOMPARE(TestSupport::pixel(image, QPoint(2, h / 2)), background); // the 24-px gap
    // Column 1 covers x 100 to 199; the area leaves out one pixel on each side so that edges don't
    // count. Asking for more than 20 pixels means real text and not a few stray dots.
    QVERIFY(inkIn(image, QRect(101, 1, 98, h - 2)) > 20);               // title of column 1
    QCOMPARE(inkIn(image, QRect(201, 1, 98, h - 2)), 0);                 // no title under the item

    // The check box in column 0 changes its looks with the state.
    const QRect box(f.header->sectionViewportPosition(0) + 24, 0, 76, h);
    const QImage off = image.copy(box);
    f.header->setCheckState(Qt::Checked);
    const QImage on = TestSupport::render(f.header).copy(box);
    QVERIFY(on != off);
    // The image still holds the first render, so this shows that the unchecked box is drawn too
    // and is not just blank.
    QVERIFY(inkIn(image, box) > 0);

    f.header->setBackGroudColor(QColor(10, 60, 10));
    image = TestSupport::render(f.header);
    // Sampled in the gap left of the check box, where nothing but the background is painted.
    QCOMPARE(TestSupport::pixel(image, QPoint(2, h / 2)), QColor(10, 60, 10));
}

void TestCheckBoxHeaderView::deletedFromOwnSignal_data()
{
    // The signals have different parameters, so each is kept as its SIGNAL() string, a type all
    // rows can share. String connections may drop arguments, which lets one slot without
    // parameters serve them all.
    QTest::addColumn<QByteArray>("signal");
    // Selects what triggers the signal: 0 a press, 1 a double click, 2 setCheckState(), 3 an enter
    // event.
    QTest::addColumn<int>("action");
    QTest::newRow("signal_mousePressed") << QByteArray(SIGNAL(signal_mousePressed())) << 0;
    QTest::newRow("checkStatusChange, press") << QByteArray(SIGNAL(checkStatusChange(bool))) << 0;
    QTest::newRow("statusChange, press") << QByteArray(SIGNAL(statusChange(Qt::CheckState))) << 0;
    QTest::newRow("checkStatusChange, double click") << QByteArray(SIGNAL(checkStatusChange(bool))) << 1;
    QTest::newRow("statusChange, double click") << QByteArray(SIGNAL(statusChange(Qt::CheckState))) << 1;
    QTest::newRow("checkStatusChange, setCheckState") << QByteArray(SIGNAL(checkStatusChange(bool))) << 2;
    QTest::newRow("statusChange, setCheckState") << QByteArray(SIGNAL(statusChange(Qt::CheckState))) << 2;
    QTest::newRow("signal_enter") << QByteArray(SIGNAL(signal_enter())) << 3;
}

void TestCheckBoxHeaderView::deletedFromOwnSignal()
{
    QFETCH(QByteArray, signal);
    QFETCH(int, action);
    // A header of its own, so that deleting it leaves no view behind that
    // still points at it.
    QStandardItemModel model(2, 3);
    QPointer<CheckBoxHeaderView> header = new CheckBoxHeaderView(0, QSize(16, 16), Qt::Horizontal);
    header->setModel(&model);
    // With 100 px per section, the point (50, 15) used below lies in section 0, the check column.
    for (int c = 0; c < 3; ++c)
        header->resizeSection(c, 100);
    header->resize(300, 30);
    header->show();
    QVERIFY(QTest::qWaitForWindowExposed(header));

    Deleter deleter;
    deleter.target = header;
    // A wrong signal string is noticed only at run time, so the connection itself is checked.
    QVERIFY(connect(header, signal.constData(), &deleter, SLOT(deleteTarget())));
    const QPoint centre(50, 15);
    switch (action) {
    case 0:
        // No release follows, because the viewport is deleted along with the header during the
        // press.
        QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        break;
    case 1:
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        break;
    case 2:
        // The header starts unchecked, so this changes the state and sends both signals. When the
        // first one deletes the header, the second must not be sent.
        header->setCheckState(Qt::Checked);
        break;
    case 3: {
        QEvent enter(QEvent::Enter);
        // Goes to the header itself and not to its viewport, unlike the mouse input.
        QApplication::sendEvent(header, &enter);
        break;
    }
    }
    // Shows that the signal was really sent, and once; a null pointer alone would not tell how the
    // header went.
    QCOMPARE(deleter.calls, 1);
    QVERIFY(header.isNull());
}

void TestCheckBoxHeaderView::extremeValues()
{
    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    QStandardItemModel model(2, 3);
    // Combines the int limits with negative and empty check box sizes, where arithmetic on the
    // sizes could overflow. The requirement is that rendering completes and gives an image.
    for (const QSize& size : {QSize(small, big), QSize(big, small), QSize(-1, -1), QSize(0, 0)}) {
        CheckBoxHeaderView header(0, size, Qt::Horizontal);
        header.setModel(&model);
        header.resize(300, 30);
        QVERIFY(!TestSupport::render(&header).isNull());
    }

    // A value that is not a check state keeps the last one and reports nothing.
    CheckBoxHeaderView header(big, QSize(16, 16), Qt::Horizontal);
    header.setModel(&model);
    header.setCheckState(Qt::Checked);
    QObject context;
    QStringList* log = recordSignals(&header, &context);
    // The valid states are 0 to 2, so 7 has to be rejected before anything is stored or sent.
    header.setCheckState(Qt::CheckState(7));
    QCOMPARE(header.checkState(), Qt::Checked);
    QVERIFY(log->isEmpty());
    // The lowest int is tried as the check column as well, and painting has to cope with it.
    header.setCheckColumnIndex(small);
    header.resize(300, 30);
    QVERIFY(!TestSupport::render(&header).isNull());
}

// The moc output is included after this because the Q_OBJECT class is defined in this source file
// and not in a header.
TESSERA_TEST_MAIN(TestCheckBoxHeaderView)
#include "tst_checkboxheaderview.moc"
