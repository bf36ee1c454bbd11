/*
 * Drives the segmented switch widgets with synthetic mouse events and checks what they paint,
 * which signals they emit and where their slides end. Clicks go through release, slides are
 * awaited with settle, and results come from getters or from the pixels of a rendered image. The
 * two-segment switches move a highlight by an animated offset; the N-segment ones share template
 * checks that run on both classes. Paint order matters for the latter: they match clicks against
 * the rectangles of their latest paint, so a test has to render before a click can select
 * anything.
 */
#include "support/mouse.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/brindleunits/cinematitleswitchbutton.h>
#include <tessera/brindleunits/customswitchbutton.h>

#include <QPointer>
#include <climits>
#include <QPropertyAnimation>
#include <QSignalSpy>

using TestSupport::near;
using TestSupport::pixel;
using TestSupport::render;
using TestSupport::sendMouse;

namespace {

// The colours lie far enough apart for the tolerances used below: box and highlight differ by 41
// or 42 per channel against a tolerance of 2, and text is at least 131 above the highlight against
// a tolerance of 30.
const QColor kBox(50, 50, 61);
const QColor kHighlight(92, 92, 102);
const QColor kText(233, 233, 233);

// Sends a press and a release at the same local position, each with the matching global position.
// The widget is used again after the press, so a slot that deletes it may run on the release but
// not on the press.
void release(QWidget* widget, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), button);
    sendMouse(widget, QEvent::MouseButtonRelease, pos, widget->mapToGlobal(pos), button);
}

// Finds the running slides by looking for animations that are direct children of the widget. This
// relies on the switch being the parent of its animation.
QList<QPropertyAnimation*> animations(const QObject& widget)
{
    return widget.findChildren<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly);
}

// Spins the event loop until the widget has no animation child left, which requires finished
// slides to be deleted and not merely stopped. Returns false if one is still there after 2000 ms,
// so callers wrap it in QVERIFY.
bool settle(const QObject& widget)
{
    return QTest::qWaitFor([&] { return animations(widget).isEmpty(); }, 2000);
}

// Reads the slide position through the meta-object, so the test needs no getter. An unknown
// property name would also read as 0.
int offsetOf(const QObject& widget)
{
    return widget.property("offset").toInt();
}

// Where the highlight lies: the columns along a row below its rounded corners in
// the highlight colour.
QPair<int, int> highlightSpan(const QImage& image, int y = 15)
{
    // Only the outermost matches are kept, so glyphs painted over the highlight do not cut the
    // span short. Without any match the result is (-1, -1).
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (near(pixel(image, QPoint(x, y)), kHighlight, 2)) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return qMakePair(first, last);
}

// Scans the rectangle inclusively, since QRect::bottom and right name the last row and column
// inside it. The wide tolerance of 30 also accepts glyph pixels slightly softened by antialiasing.
bool hasTextPixels(const QImage& image, const QRect& rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (near(pixel(image, QPoint(x, y)), kText, 30))
                return true;
    return false;
}

} // namespace

// Qt Test runs the private slots in turn and feeds each one the rows of the slot with the same
// name plus _data, if there is one. Every test builds its own widgets, so none depends on another
// having run.
class TestSegmentedSwitch : public QObject
{
    Q_OBJECT
private slots:
    void twoSegmentLook_data();
    void twoSegmentLook();
    void cinemaClickSlidesTheHighlight();
    void itemClickSetsStateBeforeSignal();
    void itemClampsBeforeFirstPaint();
    void itemSetCheckButtonAlwaysSignals();
    void itemSideFollowsHostState();
    void cinemaSilentSetCheckedKeepsSide();
    void cinemaExtremeWidthAndOffset_data();
    void cinemaExtremeWidthAndOffset();
    void otherButtonsChangeNothing();
    void deleteFromSlot();
    void nSegmentClicks_data();
    void nSegmentClicks();
    void nSegmentEdgeCases_data();
    void nSegmentEdgeCases();
    void frameSelectionByText();
    void frameSizeHintAndBackground();
};

void TestSegmentedSwitch::twoSegmentLook_data()
{
    QTest::addColumn<bool>("cinema");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("cinema") << true << true;
    QTest::newRow("item") << false << true;
    QTest::newRow("item disabled") << false << false;
}

// Checks the resting look of both two-segment classes through their common base SwitchButton, with
// the left segment selected.
void TestSegmentedSwitch::twoSegmentLook()
{
    QFETCH(bool, cinema);
    QFETCH(bool, enabled);
    std::unique_ptr<SwitchButton> button;
    if (cinema) {
        // The concrete pointer is needed for setText, which is called on the derived class; the
        // base pointer then takes ownership.
        auto* c = new CinemaTitleSwitchButton(120, nullptr);
        c->setText(QStringLiteral("WWW"), QStringLiteral("MMM"));
        button.reset(c);
    } else {
        auto* i = new ItemSwitchButton;
        i->setText(QStringLiteral("WWW"), QStringLiteral("MMM"));
        button.reset(i);
    }
    QCOMPARE(button->size(), QSize(28, 16)); // until the host sizes it
    QCOMPARE(button->margin(), 3.0);
    button->setFixedSize(120, 30);
    button->setEnabled(enabled);
    const QImage image = render(button.get());
    if (!enabled) {
        // A disabled switch is painted at 0.4 opacity: 0.4 * 255 = 102. The colour checks further
        // down expect opaque pixels, so this row ends here.
        QCOMPARE(pixel(image, QPoint(100, 2)).alpha(), 102);
        return;
    }
    QVERIFY(near(pixel(image, QPoint(100, 2)), kBox));
    QCOMPARE(pixel(image, QPoint(0, 0)).alpha() < 255, true); // rounded corner
    // Each segment is (120 - 2 * 3) / 2 = 57 wide, so the left one covers columns 3 to 59 and the
    // right one 60 to 116.
    QCOMPARE(highlightSpan(image), qMakePair(3, 59)); // (3, 3, 57, 24)
    QVERIFY(near(pixel(image, QPoint(30, 2)), kBox));  // the gap above it
    QVERIFY(hasTextPixels(image, QRect(3, 0, 57, 30)));
    QVERIFY(hasTextPixels(image, QRect(59, 0, 57, 30)));
}

// Follows one click from signal to state to slide, then a click that changes nothing, then the way
// back.
void TestSegmentedSwitch::cinemaClickSlidesTheHighlight()
{
    CinemaTitleSwitchButton button(120, nullptr);
    button.setFixedSize(120, 30);
    QSignalSpy clicked(&button, &CinemaTitleSwitchButton::signal_btnCliked);
    QSignalSpy toggled(&button, &QAbstractButton::toggled);
    // Starts at a value that neither side of the switch produces, so the comparison with Unchecked
    // also proves that the slot ran.
    Qt::CheckState stateAtSignal = Qt::PartiallyChecked;
    connect(&button, &CinemaTitleSwitchButton::signal_btnCliked, this,
            [&] { stateAtSignal = button.checkState(); });

    release(&button, QPoint(80, 15));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), true);
    QCOMPARE(stateAtSignal, Qt::Unchecked); // signal first, then the state
    QCOMPARE(button.checkState(), Qt::Checked);
    QVERIFY(button.isChecked());
    QVERIFY(!button.isDown());
    // The click moves the check state without emitting QAbstractButton's own toggled signal; hosts
    // have to listen to signal_btnCliked.
    QCOMPARE(toggled.count(), 0);

    QCOMPARE(animations(button).size(), 1);
    // The end value is width - segment - two margins: 120 - 57 - 6 = 57, which puts the highlight
    // at 3 + 57 = 60.
    QCOMPARE(animations(button).first()->endValue().toInt(), 57);
    // Looks at the highlight part way. The slide has to last longer than 60 ms for this to see a
    // column strictly between the two resting places.
    QTest::qWait(60);
    const int midway = highlightSpan(render(&button)).first;
    QVERIFY(midway > 3 && midway < 60);
    QVERIFY(settle(button));
    QCOMPARE(highlightSpan(render(&button)), qMakePair(60, 116));

    release(&button, QPoint(100, 15)); // the side it already shows
    QCOMPARE(clicked.count(), 1);
    QVERIFY(animations(button).isEmpty());

    release(&button, QPoint(60, 15)); // x = w / 2 is still the left half
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(1).at(0).toBool(), false);
    QVERIFY(settle(button));
    QCOMPARE(button.checkState(), Qt::Unchecked);
    QCOMPARE(highlightSpan(render(&button)).first, 3);
}

// The order is the reverse of the cinema switch: here a slot on signal_btnCliked already reads the
// new state.
void TestSegmentedSwitch::itemClickSetsStateBeforeSignal()
{
    ItemSwitchButton button;
    button.setFixedSize(120, 30);
    render(&button); // the first paint sets the segment width as thumb diameter
    Qt::CheckState stateAtSignal = Qt::Unchecked;
    QSignalSpy clicked(&button, &ItemSwitchButton::signal_btnCliked);
    connect(&button, &ItemSwitchButton::signal_btnCliked, this, [&] { stateAtSignal = button.checkState(); });
    release(&button, QPoint(61, 15));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), true);
    QCOMPARE(stateAtSignal, Qt::Checked);
    QCOMPARE(animations(button).first()->endValue().toInt(), 57);
    QVERIFY(settle(button));
    QCOMPARE(highlightSpan(render(&button)), qMakePair(60, 116));
}

// Covers a state set by the host before any paint has given the thumb its segment width, so the
// slide still uses the diameter of 12.
void TestSegmentedSwitch::itemClampsBeforeFirstPaint()
{
    ItemSwitchButton button;
    button.setFixedSize(120, 30);
    button.setCheckState(Qt::Checked); // slides to 120 - 12 - 6, past the segment
    QVERIFY(settle(button));
    QCOMPARE(offsetOf(button), 102);
    const QImage image = render(&button);
    // An unclamped offset of 102 would place the highlight at column 105 and run it past the right
    // edge. Painting holds it at 60 while the property keeps its 102.
    QCOMPARE(highlightSpan(image), qMakePair(60, 116));
    QVERIFY(near(pixel(image, QPoint(118, 5)), kBox));
}

// Unlike a click on the side already shown, setCheckButton emits the signal even when nothing
// changes.
void TestSegmentedSwitch::itemSetCheckButtonAlwaysSignals()
{
    ItemSwitchButton button;
    button.setFixedSize(120, 30);
    QSignalSpy clicked(&button, &ItemSwitchButton::signal_btnCliked);
    button.setCheckButton(false); // already left
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), false);
    // Either no slide starts or it has not left the left side; both count as staying put.
    QVERIFY(animations(button).isEmpty() || offsetOf(button) == 0);
    button.setCheckButton(true);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(1).at(0).toBool(), true);
    QCOMPARE(button.checkState(), Qt::Checked);
}

// The click comes right after setCheckState, without waiting for the slide, so the side must be
// judged by the state and not by where the highlight is drawn at that moment.
void TestSegmentedSwitch::itemSideFollowsHostState()
{
    ItemSwitchButton button;
    button.setFixedSize(120, 30);
    QSignalSpy clicked(&button, &ItemSwitchButton::signal_btnCliked);
    button.setCheckState(Qt::Checked); // the host, not a click
    release(&button, QPoint(20, 15));  // so a click on the left switches back
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), false);
    QCOMPARE(button.checkState(), Qt::Unchecked);
}

// Hosts may set the switch with its signals blocked. State, side and slide must follow all the
// same, so none of them may depend on the switch's own signals being delivered.
void TestSegmentedSwitch::cinemaSilentSetCheckedKeepsSide()
{
    CinemaTitleSwitchButton button(120, nullptr);
    button.setFixedSize(120, 30);
    QSignalSpy states(&button, &SwitchButton::stateChanged);
    button.blockSignals(true);
    button.setChecked(true);
    button.blockSignals(false);
    QCOMPARE(states.count(), 0);
    QCOMPARE(button.checkState(), Qt::Checked);
    QVERIFY(settle(button));
    QCOMPARE(offsetOf(button), 57); // ends on the right segment, as a click does
    QCOMPARE(highlightSpan(render(&button)), qMakePair(60, 116));

    QSignalSpy clicked(&button, &CinemaTitleSwitchButton::signal_btnCliked);
    release(&button, QPoint(100, 15)); // the side moved with setChecked
    QCOMPARE(clicked.count(), 0);
    release(&button, QPoint(20, 15));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), false);
}

void TestSegmentedSwitch::cinemaExtremeWidthAndOffset_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("slideEnd");
    // The slide ends at w - s - 2g on the 120 x 30 switch, s from the given width.
    QTest::newRow("INT_MIN width") << INT_MIN << INT_MAX << 114;
    // 120 - INT_MAX - 6 lies far below the range allowed for offsets, so the slide ends at the
    // lower bound, -1048576.
    QTest::newRow("INT_MAX width") << INT_MAX << INT_MAX - 1 << -(1 << 20);
    // A negative width counts as a segment of 0, which gives 120 - 0 - 6 = 114, the same end as
    // for INT_MIN.
    QTest::newRow("negative") << -50 << INT_MIN << 114;
}

void TestSegmentedSwitch::cinemaExtremeWidthAndOffset()
{
    QFETCH(int, width);
    QFETCH(int, offset);
    QFETCH(int, slideEnd);
    CinemaTitleSwitchButton button(width, nullptr);
    button.setFixedSize(120, 30);
    button.setText(QStringLiteral("L"), QStringLiteral("R"));
    button.setProperty("offset", offset);
    // Widened to 64 bits first, because qAbs of INT_MIN overflows an int.
    QVERIFY(qAbs(qint64(button.property("offset").toInt())) <= (1 << 20));
    // Paints with the bounded offset still in place; the last render repeats this at the slide's
    // end value.
    render(&button);
    release(&button, QPoint(80, 15));
    QCOMPARE(animations(button).size(), 1);
    QCOMPARE(animations(button).first()->endValue().toInt(), slideEnd);
    QVERIFY(settle(button));
    render(&button);
}

// Right clicks at x = 100 hit the second segment of all four switches, where a left click would
// change the selection.
void TestSegmentedSwitch::otherButtonsChangeNothing()
{
    CinemaTitleSwitchButton cinema(120, nullptr);
    ItemSwitchButton item;
    Tessera::CustomSwitchButton custom;
    CustomSwitchButton frame;
    custom.setText({QStringLiteral("A"), QStringLiteral("B")});
    frame.setText({QStringLiteral("A"), QStringLiteral("B")});
    QList<QWidget*> widgets = {&cinema, &item, &custom, &frame};
    for (QWidget* widget : widgets) {
        widget->setFixedSize(120, 30);
        // The N-segment switches need this paint; without segment rectangles they would ignore the
        // click whatever its button.
        render(widget);
    }
    QSignalSpy cinemaSpy(&cinema, &CinemaTitleSwitchButton::signal_btnCliked);
    QSignalSpy itemSpy(&item, &ItemSwitchButton::signal_btnCliked);
    QSignalSpy customSpy(&custom, &Tessera::CustomSwitchButton::signal_btnCliked);
    QSignalSpy frameSpy(&frame, &CustomSwitchButton::signal_btnCliked);
    for (QWidget* widget : widgets)
        release(widget, QPoint(100, 15), Qt::RightButton);
    QCOMPARE(cinemaSpy.count() + itemSpy.count() + customSpy.count() + frameSpy.count(), 0);
    QCOMPARE(cinema.checkState(), Qt::Unchecked);
    QCOMPARE(item.checkState(), Qt::Unchecked);
    QCOMPARE(custom.getIndex(), 0);
    QCOMPARE(frame.getIndex(), 0);
}

// Deletes switches from inside their own signals. A switch must not touch its members once such an
// emission returns, and QPointer turns null to show that the deletion took place.
void TestSegmentedSwitch::deleteFromSlot()
{
    QPointer<CinemaTitleSwitchButton> cinema = new CinemaTitleSwitchButton(120, nullptr);
    cinema->setFixedSize(120, 30);
    connect(cinema.data(), &CinemaTitleSwitchButton::signal_btnCliked, cinema.data(), [&] { delete cinema.data(); });
    release(cinema, QPoint(100, 15));
    QVERIFY(!cinema);

    QPointer<Tessera::CustomSwitchButton> custom = new Tessera::CustomSwitchButton;
    custom->setFixedSize(96, 24);
    custom->setText({QStringLiteral("A"), QStringLiteral("B")});
    // Lays out the segments, 45 wide at 3 and 48, so that the click at x = 60 reaches the second
    // one and emits.
    render(custom);
    connect(custom.data(), &Tessera::CustomSwitchButton::signal_btnCliked, custom.data(),
            [&] { delete custom.data(); });
    release(custom, QPoint(60, 12));
    QVERIFY(!custom);

    // Deleted by a slot on stateChanged while the host picks a side.
    QPointer<ItemSwitchButton> picked = new ItemSwitchButton;
    QSignalSpy pickedSignal(picked.data(), &ItemSwitchButton::signal_btnCliked);
    connect(picked.data(), &SwitchButton::stateChanged, picked.data(), [&] { delete picked.data(); });
    picked->setCheckButton(true);
    QVERIFY(!picked);
    // stateChanged comes before signal_btnCliked, so once the switch is gone the second signal
    // must not follow.
    QCOMPARE(pickedSignal.count(), 0);

    // A slide under way when its switch goes.
    auto* item = new ItemSwitchButton;
    item->setCheckButton(true);
    // Lets the slide get under way, then deletes the switch; the longer wait afterwards keeps the
    // event loop running, so a step left over from the animation would show up here.
    QTest::qWait(30);
    delete item;
    QTest::qWait(150);
}

// Works with any switch that offers setText with a list, getIndex and signal_btnCliked, and so
// holds both N-segment classes to the same click rules.
template <class Switch>
void checkClicks()
{
    Switch button;
    button.setFixedSize(96, 24);
    button.setText({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QSignalSpy clicked(&button, &Switch::signal_btnCliked);

    release(&button, QPoint(40, 12)); // before the first paint: no segments yet
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(button.getIndex(), 0);

    QImage image = render(&button);
    // Each segment is (96 - 6) / 3 = 30 wide.
    QCOMPARE(highlightSpan(image, 8), qMakePair(3, 32)); // segments at 3, 33 and 63
    release(&button, QPoint(40, 12));
    // The second click meets the segment already selected and still emits, unlike in the cinema
    // switch.
    release(&button, QPoint(40, 12));
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    QCOMPARE(clicked.at(1).at(0).toInt(), 1);
    QCOMPARE(button.getIndex(), 1);
    image = render(&button);
    QCOMPARE(highlightSpan(image, 8), qMakePair(33, 62));
    QVERIFY(hasTextPixels(image, QRect(63, 0, 30, 24)));

    release(&button, QPoint(33, 12)); // left edge included
    QCOMPARE(clicked.last().at(0).toInt(), 1);
    release(&button, QPoint(1, 12)); // in the gap: nothing
    QCOMPARE(clicked.count(), 3);

    // Clicks meet the rectangles of the latest paint.
    button.setFixedSize(300, 24);
    // The old rectangles end at column 92, so x = 150 misses them although the widget is now 300
    // wide.
    release(&button, QPoint(150, 12));
    QCOMPARE(clicked.count(), 3);
    render(&button);
    // After the paint the segments are (300 - 6) / 3 = 98 wide and start at 3, 101 and 199, so x =
    // 250 falls in the third.
    release(&button, QPoint(250, 12));
    QCOMPARE(clicked.last().at(0).toInt(), 2);
}

void TestSegmentedSwitch::nSegmentClicks_data()
{
    QTest::addColumn<bool>("frame");
    QTest::newRow("Tessera::CustomSwitchButton") << false;
    QTest::newRow("CustomSwitchButton") << true;
}

void TestSegmentedSwitch::nSegmentClicks()
{
    QFETCH(bool, frame);
    if (frame)
        checkClicks<CustomSwitchButton>();
    else
        checkClicks<Tessera::CustomSwitchButton>();
}

// Checks empty lists, indexes out of range and the disabled look on either N-segment class.
template <class Switch>
void checkEdgeCases()
{
    Switch button;
    button.setFixedSize(96, 24);
    QImage image = render(&button); // no texts: the box alone
    // This point would lie inside a highlight, so finding the box colour shows that none is drawn
    // without texts.
    QVERIFY(near(pixel(image, QPoint(48, 4)), kBox));
    QSignalSpy clicked(&button, &Switch::signal_btnCliked);
    release(&button, QPoint(48, 12));
    QCOMPARE(clicked.count(), 0);

    button.setIndex(1); // no texts yet: no segment 1, the selection stays
    QCOMPARE(button.getIndex(), 0);
    button.setText({QStringLiteral("A"), QStringLiteral("B")});
    button.setIndex(1);
    QCOMPARE(highlightSpan(render(&button), 8), qMakePair(48, 92));
    // An index outside the texts is ignored: the highlight stays on segment 1.
    for (int outside : {2, 5, -1, INT_MIN, INT_MAX}) {
        // With two texts, 2 is the first index past the end; the extremes catch a check that
        // overflows or tests one side only.
        button.setIndex(outside);
        QCOMPARE(button.getIndex(), 1);
        QCOMPARE(highlightSpan(render(&button), 8), qMakePair(48, 92));
    }

    button.setEnabled(false);
    // Column 2 is in the left margin, where the box alone is painted, at 0.4 * 255 = 102.
    QCOMPARE(pixel(render(&button), QPoint(2, 12)).alpha(), 102);
}

void TestSegmentedSwitch::nSegmentEdgeCases_data()
{
    // Reuses the same two rows, so the frame column exists for this test as well.
    nSegmentClicks_data();
}

void TestSegmentedSwitch::nSegmentEdgeCases()
{
    QFETCH(bool, frame);
    if (frame)
        checkEdgeCases<CustomSwitchButton>();
    else
        checkEdgeCases<Tessera::CustomSwitchButton>();
}

// Selecting by text needs neither a size nor a paint, because it works on the list and not on the
// segment rectangles. An unknown text leaves the selection as it was.
void TestSegmentedSwitch::frameSelectionByText()
{
    CustomSwitchButton button;
    button.setText({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")});
    QSignalSpy clicked(&button, &CustomSwitchButton::signal_btnCliked);
    button.setIndex(QStringLiteral("A"));
    QCOMPARE(button.getIndex(), 2); // the last equal text wins
    button.setIndex(QStringLiteral("B"));
    QCOMPARE(button.getIndex(), 1);
    button.setIndex(QStringLiteral("Z"));
    QCOMPARE(button.getIndex(), 1);
    // Only clicks emit; selecting from code stays silent.
    QCOMPARE(clicked.count(), 0);
}

void TestSegmentedSwitch::frameSizeHintAndBackground()
{
    CustomSwitchButton button;
    const QWidget& widget = button; // sizeHint is protected in the frame
    QCOMPARE(widget.sizeHint(), QSize(0, 22));
    button.setText({QStringLiteral("Auto"), QStringLiteral("手动")});
    const QFontMetrics metrics = button.fontMetrics();
    // The extra 32 comes with the texts: without any, the hint above is 0 wide and not 32.
    QCOMPARE(widget.sizeHint(),
             QSize(metrics.horizontalAdvance(QStringLiteral("Auto")) + metrics.horizontalAdvance(QStringLiteral("手动"))
                       + 32,
                   22));

    button.setFixedSize(96, 24);
    button.setBackgroudColor(QColor(10, 20, 200));
    // Row 1 is above the highlight, so the box colour shows there whichever segment is selected.
    QVERIFY(near(pixel(render(&button), QPoint(48, 1)), QColor(10, 20, 200)));
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after the class.
TESSERA_TEST_MAIN(TestSegmentedSwitch)
#include "tst_segmentedswitch.moc"
