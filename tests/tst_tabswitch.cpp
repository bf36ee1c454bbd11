/*
 * Tests two segmented switches, MutiSwitchButton and its subclass TabSwitchButton, which share the
 * text list, the selected index, the offset and the signals. The widget width is split into equal
 * columns; a click picks a column, which emits signal_checkedIndexChanged and then
 * signal_btnCliked. The highlight is drawn from the offset, whose target is index times column
 * width: the base class animates towards it, the subclass jumps there. Size and text list have to
 * be set before a selection, since both decide the columns.
 */
#include "support/mouse.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/brindleunits/mutiswitchbutton.h>

#include <applicationtheme/uapplicationtheme.h>

#include <QPointer>
#include <climits>
#include <memory>
#include <QPropertyAnimation>
#include <QSignalSpy>

using Tessera::MutiSwitchButton;
using Tessera::TabSwitchButton;
using TestSupport::near;
using TestSupport::pixel;
using TestSupport::render;

namespace {

const QColor kBox(50, 50, 61);
const QColor kHighlight(92, 92, 102);

// Press and release are delivered one after the other at the same spot. The widget must survive
// the press, since the release reads it again.
void clickAt(QWidget* widget, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    TestSupport::sendMouse(widget, QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), button);
    TestSupport::sendMouse(widget, QEvent::MouseButtonRelease, pos, widget->mapToGlobal(pos), button);
}

void sendHover(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

// Pixels in the rectangle whose colour (alpha ignored) matches and that are
// mostly opaque: strokes of text drawn in that colour.
int countColour(const QImage& image, const QRect& rect, const QColor& colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            QColor c = pixel(image, QPoint(x, y));
            if (c.alpha() < 160)
                continue;
            // Faint edge pixels were skipped above; forcing the rest opaque lets near compare them
            // with an opaque colour.
            c.setAlpha(255);
            if (near(c, colour, 40))
                ++count;
        }
    }
    return count;
}

// On the 300-pixel widgets used below these give columns of exactly 100 pixels.
QStringList threeTexts()
{
    return {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
}

} // namespace

class TestTabSwitch : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { UApplicationTheme::instance()->reset(); }

    void clickSelectsAndSlides_data();
    void clickSelectsAndSlides();
    void sameColumnAgain();
    void releaseOutsideColumns();
    void textListKeepsIndex();
    void highlightFollowsOffset();
    void hoverCursor();
    void disabledPaintsFaded();
    void emptyListIsSafe();
    void outsideIndexKeepsSelection_data();
    void outsideIndexKeepsSelection();
    void deletedMidSlideOrBySlot();

    void tabSelectsAtOnce();
    void tabUnderline();
    void tabFilled();
};

void TestTabSwitch::clickSelectsAndSlides_data()
{
    QTest::addColumn<int>("buttonValue");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestTabSwitch::clickSelectsAndSlides()
{
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);
    MutiSwitchButton widget;
    widget.resize(300, 32);
    widget.setTextList(threeTexts());
    // One list takes both signals, so it records their order, which two separate spies would not.
    QStringList order;
    connect(&widget, &MutiSwitchButton::signal_checkedIndexChanged, this,
            [&](int i) { order << QStringLiteral("changed %1").arg(i); });
    connect(&widget, &MutiSwitchButton::signal_btnCliked, this,
            [&](int i) { order << QStringLiteral("clicked %1").arg(i); });

    clickAt(&widget, QPoint(150, 16), button);
    QCOMPARE(order, (QStringList{QStringLiteral("changed 1"), QStringLiteral("clicked 1")}));
    QCOMPARE(widget.currentIndex(), 1);

    // Must be looked up before the event loop runs for the slide's 300 ms, since the animation is
    // deleted once it stops. x = 150 lies in column 150 / 100 = 1, so the target is 1 * 100.
    auto* slide = widget.findChild<QPropertyAnimation*>();
    QVERIFY(slide);
    QCOMPARE(slide->propertyName(), QByteArray("offset"));
    QCOMPARE(slide->startValue().toInt(), 0);
    QCOMPARE(slide->endValue().toInt(), 100);
    QCOMPARE(slide->duration(), 300);
    QTRY_COMPARE(widget.offset(), 100);
    QTRY_VERIFY(!widget.findChild<QPropertyAnimation*>()); // deleted once stopped

    const QImage image = render(&widget);
    // The highlight sits 3 pixels inside its column, from x = 103. So 105 is on it, 101 in the
    // gap, and 5 in the column it has left.
    QVERIFY(near(pixel(image, QPoint(105, 16)), kHighlight));
    QVERIFY(near(pixel(image, QPoint(101, 16)), kBox));
    QVERIFY(near(pixel(image, QPoint(5, 16)), kBox));
}

void TestTabSwitch::sameColumnAgain()
{
    MutiSwitchButton widget;
    widget.resize(300, 32);
    widget.setTextList(threeTexts());
    widget.setCheckedIndex(1);
    // The first slide has to be gone, or findChild below could return it instead of the new one.
    QTRY_VERIFY(!widget.findChild<QPropertyAnimation*>());

    QSignalSpy changed(&widget, &MutiSwitchButton::signal_checkedIndexChanged);
    QSignalSpy clicked(&widget, &MutiSwitchButton::signal_btnCliked);
    clickAt(&widget, QPoint(150, 16));
    // Choosing the selected column again still emits both signals and starts a slide, from 100 to
    // 100.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    auto* slide = widget.findChild<QPropertyAnimation*>();
    QVERIFY(slide);
    QCOMPARE(slide->startValue().toInt(), 100);
    QCOMPARE(slide->endValue().toInt(), 100);
}

void TestTabSwitch::releaseOutsideColumns()
{
    // 301 / 3 leaves x = 300 outside every column.
    MutiSwitchButton widget;
    widget.resize(301, 32);
    widget.setTextList(threeTexts());
    QSignalSpy clicked(&widget, &MutiSwitchButton::signal_btnCliked);
    clickAt(&widget, QPoint(300, 16));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(widget.currentIndex(), 0);
}

void TestTabSwitch::textListKeepsIndex()
{
    MutiSwitchButton widget;
    widget.resize(300, 32);
    widget.setTextList(threeTexts());
    widget.setCheckedIndex(2);
    QTRY_COMPARE(widget.offset(), 200);
    widget.setTextList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    // Four texts make columns of 300 / 4 = 75, where index 2 would start at 150. The offset is not
    // recalculated for the new list and stays at 200.
    QCOMPARE(widget.currentIndex(), 2);
    QCOMPARE(widget.offset(), 200);
}

void TestTabSwitch::highlightFollowsOffset()
{
    MutiSwitchButton widget;
    widget.resize(300, 32);
    widget.setTextList(threeTexts());
    // Writing the offset moves the highlight without a selection: column 100 minus 3 on each side
    // is 94, height 32 likewise 26.
    widget.setOffset(40);
    QCOMPARE(widget.property("offset").toInt(), 40);
    const QImage image = render(&widget);
    // Highlight (3 + 40, 3, 94, 26).
    QVERIFY(near(pixel(image, QPoint(45, 16)), kHighlight));
    QVERIFY(near(pixel(image, QPoint(41, 16)), kBox));
    QVERIFY(near(pixel(image, QPoint(45, 1)), kBox));
}

void TestTabSwitch::hoverCursor()
{
    MutiSwitchButton muti;
    sendHover(&muti, QEvent::Enter);
    QCOMPARE(muti.cursor().shape(), Qt::PointingHandCursor);
    sendHover(&muti, QEvent::Leave);
    QCOMPARE(muti.cursor().shape(), Qt::ArrowCursor);

    TabSwitchButton tab(TabSwitchButton::Type_UnderLine, nullptr);
    // A shape that is neither of the two the base class sets, so any change by the tab would be
    // noticed.
    tab.setCursor(Qt::IBeamCursor);
    sendHover(&tab, QEvent::Enter);
    QCOMPARE(tab.cursor().shape(), Qt::IBeamCursor);
    sendHover(&tab, QEvent::Leave);
    QCOMPARE(tab.cursor().shape(), Qt::IBeamCursor);
}

void TestTabSwitch::disabledPaintsFaded()
{
    MutiSwitchButton widget;
    widget.resize(300, 32);
    widget.setTextList(threeTexts());
    widget.setEnabled(false);
    const QImage image = render(&widget);
    // y = 1 lies above the highlight, so this is box alone: 0.4 * 255 = 102. Where the highlight
    // covers it the alpha is 0.4 + 0.6 * 0.4 = 0.64, about 163.
    QColor box = pixel(image, QPoint(150, 1));
    QVERIFY2(qAbs(box.alpha() - 102) <= 3, qPrintable(QString::number(box.alpha())));
    box.setAlpha(255);
    QVERIFY(near(box, kBox));
    // The highlight, itself at 40 %, lies over the faded box.
    QVERIFY(qAbs(pixel(image, QPoint(5, 16)).alpha() - 163) <= 3);
}

void TestTabSwitch::emptyListIsSafe()
{
    MutiSwitchButton muti;
    muti.resize(300, 32);
    // With no texts there is no column to select or click, and no column count to divide by.
    muti.setCheckedIndex(2);
    QSignalSpy clicked(&muti, &MutiSwitchButton::signal_btnCliked);
    clickAt(&muti, QPoint(150, 16));
    QCOMPARE(clicked.count(), 0);
    QImage image = render(&muti);
    QVERIFY(near(pixel(image, QPoint(150, 16)), kBox)); // only the box

    TabSwitchButton tab(TabSwitchButton::Type_Filled, nullptr);
    tab.resize(300, 32);
    tab.setCheckedIndex(1);
    QCOMPARE(tab.offset(), 0);
    image = render(&tab);
    QVERIFY(near(pixel(image, QPoint(150, 16)), UApplicationTheme::instance()->color(100)));

    // Narrower than the gaps: the highlight shrinks to nothing.
    MutiSwitchButton narrow;
    narrow.resize(8, 8);
    // 8 / 3 gives columns of 2 pixels; less 3 on each side the highlight's width would be -4, and
    // painting has to cope with that.
    narrow.setTextList(threeTexts());
    render(&narrow);
}

void TestTabSwitch::outsideIndexKeepsSelection_data()
{
    QTest::addColumn<bool>("tab");
    QTest::addColumn<int>("index");
    for (bool tab : {false, true}) {
        const char* kind = tab ? "tab" : "muti";
        // 3 is the first index past the three texts; the extreme values would overflow int if
        // multiplied by the column width before being checked.
        for (int index : {3, -1, INT_MIN, INT_MAX})
            QTest::addRow("%s %d", kind, index) << tab << index;
    }
}

void TestTabSwitch::outsideIndexKeepsSelection()
{
    QFETCH(bool, tab);
    QFETCH(int, index);
    std::unique_ptr<MutiSwitchButton> widget(tab ? new TabSwitchButton(TabSwitchButton::Type_Filled, nullptr)
                                                 : new MutiSwitchButton);
    widget->resize(300, 32);
    widget->setTextList(threeTexts());
    widget->setCheckedIndex(1);
    // Fixes the offset for both kinds: the base class has only just started to slide, while the
    // tab is already at 100.
    widget->setOffset(100);
    QSignalSpy changed(widget.get(), &MutiSwitchButton::signal_checkedIndexChanged);
    widget->setCheckedIndex(index);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(widget->currentIndex(), 1);
    QCOMPARE(widget->offset(), 100);

    // An offset far outside the widget is bounded, so painting stays in int.
    widget->setOffset(index);
    // Widened to qint64 first, since INT_MIN has no positive counterpart in int and qAbs would
    // overflow.
    QVERIFY(qAbs(qint64(widget->offset())) <= (1 << 20));
    render(widget.get());
}

void TestTabSwitch::deletedMidSlideOrBySlot()
{
    auto* sliding = new MutiSwitchButton;
    sliding->resize(300, 32);
    sliding->setTextList(threeTexts());
    sliding->show();
    sliding->setCheckedIndex(2);
    QTest::qWait(50);
    // 50 ms into a 300 ms slide the animation is still running; the wait afterwards lets anything
    // left over act on the deleted widget.
    delete sliding;
    QTest::qWait(50);

    QWidget host;
    QPointer<MutiSwitchButton> widget = new MutiSwitchButton(&host);
    widget->resize(300, 32);
    widget->setTextList(threeTexts());
    // The slot destroys the sender in the middle of its own signal. As the click would emit
    // signal_btnCliked next, the widget has to detect its deletion and touch no member after it.
    connect(widget, &MutiSwitchButton::signal_checkedIndexChanged, widget, [&widget]() { delete widget.data(); });
    clickAt(widget, QPoint(150, 16));
    QVERIFY(widget.isNull());
}

void TestTabSwitch::tabSelectsAtOnce()
{
    TabSwitchButton tab(TabSwitchButton::Type_UnderLine, nullptr);
    tab.resize(300, 32);
    tab.setTextList(threeTexts());
    QSignalSpy changed(&tab, &MutiSwitchButton::signal_checkedIndexChanged);
    QSignalSpy clicked(&tab, &MutiSwitchButton::signal_btnCliked);
    tab.setCheckedIndex(1);
    QCOMPARE(tab.offset(), 100);
    QCOMPARE(tab.currentIndex(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
    QVERIFY(!tab.findChild<QPropertyAnimation*>());

    clickAt(&tab, QPoint(250, 16));
    QCOMPARE(tab.offset(), 200);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 2);
}

void TestTabSwitch::tabUnderline()
{
    UApplicationTheme* theme = UApplicationTheme::instance();
    theme->setColor(12, QColor(0, 220, 0));
    theme->setColor(107, QColor(220, 0, 0));
    TabSwitchButton tab(TabSwitchButton::Type_UnderLine, nullptr);
    tab.resize(300, 32);
    tab.setTextList({QStringLiteral("WWW"), QStringLiteral("WWW"), QStringLiteral("WWW")});
    tab.setCheckedIndex(2);
    const QImage image = render(&tab);

    // A 2-px line from (204, 28) to (298, 28).
    for (int x : {206, 250, 296}) {
        // A 2-pixel pen centred on y = 28 covers rows 27 and 28; rows 25 and 30 must stay clear.
        QVERIFY2(near(pixel(image, QPoint(x, 27)), QColor(0, 220, 0)), qPrintable(QString::number(x)));
        QVERIFY(near(pixel(image, QPoint(x, 28)), QColor(0, 220, 0)));
        QCOMPARE(pixel(image, QPoint(x, 25)).alpha(), 0);
        QCOMPARE(pixel(image, QPoint(x, 30)).alpha(), 0);
    }
    QCOMPARE(pixel(image, QPoint(150, 28)).alpha(), 0); // nothing under the other tabs
    QCOMPARE(pixel(image, QPoint(150, 2)).alpha(), 0);  // no box

    // Rows 4 to 23 hold the text and stop short of the underline at 27, whose green would
    // otherwise be counted. Shifted by 200 the band covers the selected tab.
    const QRect textBand(0, 4, 100, 20);
    QVERIFY(countColour(image, textBand.translated(200, 0), QColor(0, 220, 0)) > 5);
    QCOMPARE(countColour(image, textBand.translated(200, 0), QColor(220, 0, 0)), 0);
    QVERIFY(countColour(image, textBand, QColor(220, 0, 0)) > 5);
    QCOMPARE(countColour(image, textBand, QColor(0, 220, 0)), 0);
}

void TestTabSwitch::tabFilled()
{
    UApplicationTheme* theme = UApplicationTheme::instance();
    // Each colour index gets its own shade: 100 the box, 103 the highlight, 108 the selected text,
    // 107 the other texts, 111 the outlines. Box and highlight have red 10, so a red above 100 at
    // the edge probes proves an outline.
    theme->setColor(100, QColor(10, 10, 100));
    theme->setColor(103, QColor(10, 100, 10));
    theme->setColor(108, QColor(250, 250, 0));
    theme->setColor(107, QColor(220, 0, 0));
    theme->setColor(111, QColor(250, 0, 250));
    TabSwitchButton tab(TabSwitchButton::Type_Filled, nullptr);
    tab.resize(300, 32);
    tab.setTextList({QStringLiteral("WWW"), QStringLiteral("WWW"), QStringLiteral("WWW")});
    tab.setCheckedIndex(1);
    QImage image = render(&tab);

    // The 1-px outline runs along y = 1, half over the box's edge row.
    QVERIFY(pixel(image, QPoint(150, 1)).red() > 100);
    QVERIFY(pixel(image, QPoint(150, 0)).alpha() < 160);
    QVERIFY(near(pixel(image, QPoint(50, 2)), QColor(10, 10, 100)));       // box
    QVERIFY(near(pixel(image, QPoint(120, 16)), QColor(10, 100, 10)));     // highlight (104, 4, 94, 24)
    QVERIFY(pixel(image, QPoint(104, 16)).red() > 100);                    // its outline
    QVERIFY(countColour(image, QRect(100, 6, 100, 20), QColor(250, 250, 0)) > 5);
    QVERIFY(countColour(image, QRect(200, 6, 100, 20), QColor(220, 0, 0)) > 5);

    // Any style value other than the underline one is the filled style.
    TabSwitchButton other(TabSwitchButton::TabSwitchType(7), nullptr);
    other.resize(300, 32);
    other.setTextList(threeTexts());
    // Column 1 is not selected, so this pixel shows the bare box in colour 100, which the
    // underline style does not paint.
    QVERIFY(near(pixel(render(&other), QPoint(150, 3)), QColor(10, 10, 100)));

    // Square radii reach the box's corner.
    tab.setRadius(0, 0);
    image = render(&tab);
    // A rounded corner could cut into this pixel; with both radii 0 it has the full box colour.
    QVERIFY(near(pixel(image, QPoint(2, 2)), QColor(10, 10, 100)));
}

TESSERA_TEST_MAIN(TestTabSwitch)
#include "tst_tabswitch.moc"
