/*
 * Tests RoundedWidget from the outside: it paints panels into images and compares single pixels,
 * counts the signals that mouse events cause and reads values back through the getters. Probe
 * sends enter, leave and mouse events synchronously, so a test can check the effect on the very
 * next line. A test with a _data partner runs once for each row of that table and fetches the
 * columns by name. The tests build their own panels, so no widget state passes from one test to
 * another.
 */
#include "support/mouse.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/widgets/roundedwidget.h>

#include <QPointer>
#include <QSignalSpy>

using TestSupport::near;
using TestSupport::pixel;
using TestSupport::render;

namespace {

// The using-declarations open the colour and path getters to the tests, and the inherited
// constructors accept a parent and a radius type. Probe adds no signals, so it needs no Q_OBJECT;
// connections name the signals through RoundedWidget.
class Probe : public RoundedWidget
{
public:
    using RoundedWidget::RoundedWidget;
    using RoundedWidget::getCurrentBackgourndColor;
    using RoundedWidget::getDrawPath;

    void hover(bool on)
    {
        // sendEvent does not take ownership and returns only after delivery, so the event can live
        // on the stack.
        QEvent event(on ? QEvent::Enter : QEvent::Leave);
        QApplication::sendEvent(this, &event);
    }
    void mouse(QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        // Nothing may follow this call in the body: in deletedBySlot the object is destroyed while
        // the call is still running. The global position is computed before that, from the local
        // one, so the two agree.
        TestSupport::sendMouse(this, type, pos, mapToGlobal(pos), button);
    }
};

// Opaque, so an alpha of 0 in a rendered panel marks a spot that the fill did not reach.
const QColor kRed(220, 0, 0);

// The type comes in as an int so that a table row can also carry a number outside the enum, such
// as 42. At 100 by 60 the last pixel is (99, 59), which the probe points in corners() rely on.
QImage renderPanel(int type, int radius)
{
    Probe panel(nullptr, RoundedWidget::RadiusType(type));
    panel.resize(100, 60);
    panel.setRadius(radius);
    panel.setBackgroundColor(kRed, RoundedWidget::Color_Normal);
    return render(&panel);
}

} // namespace

using Corners = QVector<bool>; // top-left, top-right, bottom-right, bottom-left rounded
// Lets a data table hold the vector in a column and QFETCH take it out again. The macro
// specialises a Qt template, so it stands outside the anonymous namespace.
Q_DECLARE_METATYPE(Corners)

class TestRoundedWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in order of declaration and pairs a _data slot with its test by
    // name, so the two have to be renamed together.
    void freshPanelIsTransparent();
    void corners_data();
    void corners();
    void currentColour_data();
    void currentColour();
    void clickOrDrag_data();
    void clickOrDrag();
    void imageReplacesColour();
    void borderFollowsOutline();
    void settersIgnoreBadInput();
    void deletedBySlot();
};

void TestRoundedWidget::freshPanelIsTransparent()
{
    Probe panel;
    panel.resize(50, 40);
    QCOMPARE(panel.radius(), 0);
    QCOMPARE(panel.radiusType(), RoundedWidget::Radius_All);
    // Hover and mouse tracking must be on from the start: without tracking, Qt delivers moves only
    // while a button is down.
    QVERIFY(panel.testAttribute(Qt::WA_Hover));
    QVERIFY(panel.hasMouseTracking());
    const QImage image = render(&panel);
    // Looks at all pixels instead of a sample, so a one-pixel line along an edge would be caught
    // too.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(pixel(image, QPoint(x, y)).alpha(), 0);
    // Qt::transparent gives a valid colour with alpha 0, which is not equal to an invalid default
    // QColor.
    QCOMPARE(panel.getCurrentBackgourndColor(), QColor(Qt::transparent));

    // Radius 0 leaves every corner square, whatever the type.
    QVERIFY(near(pixel(renderPanel(RoundedWidget::Radius_All, 0), QPoint(0, 0)), kRed));
}

// The flags run clockwise from the top left, but type 3 is bottom-left and type 4 bottom-right.
// Row 3 therefore sets the fourth flag and row 4 the third.
void TestRoundedWidget::corners_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Corners>("rounded");
    QTest::newRow("0 none") << 0 << Corners{false, false, false, false};
    QTest::newRow("1 top-left") << 1 << Corners{true, false, false, false};
    QTest::newRow("2 top-right") << 2 << Corners{false, true, false, false};
    QTest::newRow("3 bottom-left") << 3 << Corners{false, false, false, true};
    QTest::newRow("4 bottom-right") << 4 << Corners{false, false, true, false};
    QTest::newRow("5 top") << 5 << Corners{true, true, false, false};
    QTest::newRow("6 bottom") << 6 << Corners{false, false, true, true};
    QTest::newRow("7 left") << 7 << Corners{true, false, false, true};
    QTest::newRow("8 right") << 8 << Corners{false, true, true, false};
    QTest::newRow("9 all") << 9 << Corners{true, true, true, true};
    QTest::newRow("unknown 42") << 42 << Corners{false, false, false, false};
}

void TestRoundedWidget::corners()
{
    QFETCH(int, type);
    QFETCH(Corners, rounded);
    // With radius 10 the centre of pixel (1, 1) lies 8.5 px from the arc's centre on both axes,
    // about 12 px in all and so outside the curve. Pixel (6, 6) is only about 5 px away and so
    // inside.
    const QImage image = renderPanel(type, 10);
    // In the same order as the flags, so probes[i] belongs to rounded[i]. Each point lies one
    // pixel in from both edges: 98 = 100 - 2 and 58 = 60 - 2.
    const QPoint probes[] = {QPoint(1, 1), QPoint(98, 1), QPoint(98, 58), QPoint(1, 58)};
    for (int i = 0; i < 4; ++i) {
        const QColor c = pixel(image, probes[i]);
        if (rounded[i])
            QVERIFY2(c.alpha() == 0, qPrintable(QStringLiteral("corner %1 not rounded").arg(i)));
        else
            QVERIFY2(near(c, kRed), qPrintable(QStringLiteral("corner %1 not square").arg(i)));
    }
    QVERIFY(near(pixel(image, QPoint(50, 30)), kRed));
    // Just inside the arc of a rounded corner the fill shows.
    QVERIFY(near(pixel(image, QPoint(6, 6)), kRed, 40));
}

// The rows walk down a fallback: pressed, then hover, then normal, where a colour that was not set
// is passed over. The expected column holds a key into the test's colour table, not a colour.
void TestRoundedWidget::currentColour_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("hoverValid");
    QTest::addColumn<bool>("pressedValid");
    QTest::addColumn<QString>("expected");
    QTest::newRow("idle") << false << false << true << true << "normal";
    QTest::newRow("hovered") << true << false << true << true << "hover";
    QTest::newRow("hovered, no hover colour") << true << false << false << true << "normal";
    QTest::newRow("pressed") << true << true << true << true << "pressed";
    QTest::newRow("pressed, no pressed colour") << true << true << true << false << "hover";
    QTest::newRow("pressed, neither colour") << true << true << false << false << "normal";
    QTest::newRow("pressed, not hovered") << false << true << true << true << "pressed";
}

void TestRoundedWidget::currentColour()
{
    QFETCH(bool, hovered);
    QFETCH(bool, pressed);
    QFETCH(bool, hoverValid);
    QFETCH(bool, pressedValid);
    QFETCH(QString, expected);
    const QHash<QString, QColor> colours = {{QStringLiteral("normal"), QColor(10, 10, 10)},
                                            {QStringLiteral("hover"), QColor(20, 20, 20)},
                                            {QStringLiteral("pressed"), QColor(30, 30, 30)}};
    Probe panel;
    panel.resize(100, 60);
    panel.setBackgroundColor(colours.value(QStringLiteral("normal")), RoundedWidget::Color_Normal);
    // A colour that is not set here stays as the constructor left it, which is what the rows
    // without a hover or pressed colour need.
    if (hoverValid)
        panel.setBackgroundColor(colours.value(QStringLiteral("hover")), RoundedWidget::Color_Hover);
    if (pressedValid)
        panel.setBackgroundColor(colours.value(QStringLiteral("pressed")), RoundedWidget::Color_Pressed);
    if (hovered)
        panel.hover(true);
    if (pressed)
        panel.mouse(QEvent::MouseButtonPress, QPoint(50, 30));
    // The getter and the painted pixel are checked separately, so they cannot drift apart.
    QCOMPARE(panel.getCurrentBackgourndColor(), colours.value(expected));
    QVERIFY(near(pixel(render(&panel), QPoint(50, 30)), colours.value(expected)));

    // A release ends the pressed look, leaving the panel ends the hover.
    panel.mouse(QEvent::MouseButtonRelease, QPoint(50, 30));
    // In the idle row the release and the leave come without a press or an enter before them, and
    // the colour must still be normal.
    panel.hover(false);
    QCOMPARE(panel.getCurrentBackgourndColor(), colours.value(QStringLiteral("normal")));
}

// The press is at (20, 10) in a panel of 200 by 60. Only vertical travel makes a drag: 20 px still
// clicks, 21 px does not, and 100 px sideways does.
void TestRoundedWidget::clickOrDrag_data()
{
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("buttonValue");
    QTest::addColumn<bool>("clicked");
    QTest::newRow("still") << QPoint(20, 10) << QPoint(20, 10) << int(Qt::LeftButton) << true;
    QTest::newRow("20 down") << QPoint(20, 30) << QPoint(20, 30) << int(Qt::LeftButton) << true;
    QTest::newRow("21 down") << QPoint(20, 31) << QPoint(20, 31) << int(Qt::LeftButton) << false;
    // Once the limit has been passed the press stays a drag, even if the pointer returns to where
    // it began.
    QTest::newRow("21 down and back") << QPoint(20, 31) << QPoint(20, 10) << int(Qt::LeftButton) << false;
    QTest::newRow("100 sideways") << QPoint(120, 10) << QPoint(120, 10) << int(Qt::LeftButton) << true;
    // At x = -5 the pointer has left the panel, which cancels the click although the release is
    // inside again.
    QTest::newRow("out and back") << QPoint(-5, 10) << QPoint(20, 10) << int(Qt::LeftButton) << false;
    QTest::newRow("release outside") << QPoint(20, 10) << QPoint(20, 90) << int(Qt::LeftButton) << false;
    QTest::newRow("right button") << QPoint(20, 10) << QPoint(20, 10) << int(Qt::RightButton) << true;
}

void TestRoundedWidget::clickOrDrag()
{
    QFETCH(QPoint, moveTo);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, buttonValue);
    QFETCH(bool, clicked);
    const auto button = Qt::MouseButton(buttonValue);
    Probe panel;
    panel.resize(200, 60);
    // The spies have to exist before the first event, since they record only what is emitted after
    // their creation.
    QSignalSpy pressedSpy(&panel, &RoundedWidget::signal_mousePressed);
    QSignalSpy releasedSpy(&panel, &RoundedWidget::signal_mouseReleased);
    QSignalSpy clickedSpy(&panel, &RoundedWidget::signal_clicked);

    panel.mouse(QEvent::MouseButtonPress, QPoint(20, 10), button);
    panel.mouse(QEvent::MouseMove, moveTo, button);
    panel.mouse(QEvent::MouseButtonRelease, releaseAt, button);
    // Press and release are reported once in each row, dragged or not; only the click depends on
    // the movement.
    QCOMPARE(pressedSpy.count(), 1);
    QCOMPARE(releasedSpy.count(), 1);
    QCOMPARE(clickedSpy.count(), clicked ? 1 : 0);

    // The next press starts afresh.
    panel.mouse(QEvent::MouseButtonPress, QPoint(20, 10), button);
    panel.mouse(QEvent::MouseButtonRelease, QPoint(20, 10), button);
    // The count is cumulative: the second press always clicks, so a row that clicked before stands
    // at 2 and a cancelled one at 1.
    QCOMPARE(clickedSpy.count(), clicked ? 2 : 1);
}

void TestRoundedWidget::imageReplacesColour()
{
    Probe panel;
    panel.resize(100, 60);
    panel.setBackgroundColor(kRed, RoundedWidget::Color_Normal);
    // Far smaller than the panel, so the pixel at (95, 55) turns blue only if the image is
    // stretched.
    QPixmap image(10, 10);
    image.fill(QColor(0, 0, 200));
    panel.setBackgroundImage(image);
    QVERIFY(near(pixel(render(&panel), QPoint(95, 55)), QColor(0, 0, 200))); // scaled over the whole panel
    // A colour set while an image is in place is kept but not shown. It appears once the null
    // pixmap below removes the image.
    panel.setBackgroundColor(QColor(0, 200, 0), RoundedWidget::Color_Normal);
    QVERIFY(near(pixel(render(&panel), QPoint(50, 30)), QColor(0, 0, 200)));

    panel.setBackgroundImage(QPixmap());
    QVERIFY(near(pixel(render(&panel), QPoint(50, 30)), QColor(0, 200, 0)));

    // The content rectangle leaves the margins out.
    panel.setBackgroundImage(image);
    // The content now covers x 10 to 89 and y 10 to 49. Alpha 0 at (5, 5) shows that the green
    // normal colour does not fill the margin either.
    panel.setContentsMargins(10, 10, 10, 10);
    const QImage withMargins = render(&panel);
    QCOMPARE(pixel(withMargins, QPoint(5, 5)).alpha(), 0);
    QVERIFY(near(pixel(withMargins, QPoint(12, 12)), QColor(0, 0, 200)));
}

void TestRoundedWidget::borderFollowsOutline()
{
    Probe panel(nullptr, RoundedWidget::Radius_None);
    panel.resize(100, 60);
    panel.setBackgroundColor(kRed, RoundedWidget::Color_Normal);
    panel.setBorderColor(QColor(0, 200, 0));
    panel.setBorderWidth(2);
    QImage image = render(&panel);
    // Takes the two outermost pixels in the middle of each side, so a border of 2 has to lie
    // wholly inside the panel. The third pixel, checked afterwards, must be fill again.
    for (const QPoint& p : {QPoint(0, 30), QPoint(1, 30), QPoint(50, 0), QPoint(50, 1), QPoint(99, 30),
                            QPoint(98, 30), QPoint(50, 59), QPoint(50, 58)})
        QVERIFY2(near(pixel(image, p), QColor(0, 200, 0)), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    QVERIFY(near(pixel(image, QPoint(2, 30)), kRed));
    QVERIFY(near(pixel(image, QPoint(50, 2)), kRed));

    // Rounded: the corner outside the outline stays clear, the border follows the arc.
    panel.setRadiusType(RoundedWidget::Radius_All);
    panel.setRadius(12);
    image = render(&panel);
    QCOMPARE(pixel(image, QPoint(0, 0)).alpha(), 0);
    QVERIFY(near(pixel(image, QPoint(50, 0)), QColor(0, 200, 0)));

    // Width 0 switches the border off although its colour is still set.
    panel.setBorderWidth(0);
    QVERIFY(near(pixel(render(&panel), QPoint(50, 0)), kRed));
}

void TestRoundedWidget::settersIgnoreBadInput()
{
    // The constructor has no earlier type to keep and falls back to none, whereas the setter below
    // leaves the current type alone when given -1.
    Probe panel(nullptr, RoundedWidget::RadiusType(77));
    QCOMPARE(panel.radiusType(), RoundedWidget::Radius_None);
    panel.setRadiusType(RoundedWidget::Radius_Top);
    panel.setRadiusType(RoundedWidget::RadiusType(-1));
    QCOMPARE(panel.radiusType(), RoundedWidget::Radius_Top);
    panel.setRadius(-5);
    QCOMPARE(panel.radius(), 0);

    // Radii beyond half a side, or huge ones, still give a path and paint.
    panel.resize(40, 40);
    panel.setBackgroundColor(kRed, RoundedWidget::ColorType(9)); // unknown: the normal colour
    QCOMPARE(panel.getCurrentBackgourndColor(), kRed);
    // Two arcs of 30 would need 60 px on a side of 40.
    panel.setRadius(30);
    QVERIFY(!panel.getDrawPath(QRectF(0, 0, 40, 40), RoundedWidget::Radius_All).isEmpty());
    render(&panel);
    // Twice this value no longer fits in an int, so the path must not depend on doubling it in int
    // arithmetic. Only the path is asked for here; nothing is painted.
    panel.setRadius(std::numeric_limits<int>::max());
    QVERIFY(!panel.getDrawPath(QRectF(0, 0, 40, 40), RoundedWidget::Radius_All).isEmpty());
}

// A slot may delete the panel while its mouse handler is still running, so the handler must not
// touch the object after emitting. QPointer turns null on destruction, which proves that the slot
// ran.
void TestRoundedWidget::deletedBySlot()
{
    QWidget host;
    QPointer<Probe> panel = new Probe(&host);
    panel->resize(100, 60);
    connect(panel, &RoundedWidget::signal_mousePressed, panel, [&panel]() { delete panel.data(); });
    panel->mouse(QEvent::MouseButtonPress, QPoint(10, 10));
    QVERIFY(panel.isNull());

    for (int which = 0; which < 2; ++which) {
        panel = new Probe(&host);
        panel->resize(100, 60);
        // Captures the QPointer by reference, so it deletes whichever panel is current when the
        // signal arrives.
        auto kill = [&panel]() { delete panel.data(); };
        if (which == 0)
            connect(panel, &RoundedWidget::signal_mouseReleased, panel, kill);
        else
            connect(panel, &RoundedWidget::signal_clicked, panel, kill);
        // No slot is connected to the press in this loop, so the panel is still alive for the
        // release on the next line.
        panel->mouse(QEvent::MouseButtonPress, QPoint(10, 10));
        panel->mouse(QEvent::MouseButtonRelease, QPoint(10, 10));
        QVERIFY(panel.isNull());
    }
}

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it.
TESSERA_TEST_MAIN(TestRoundedWidget)
#include "tst_roundedwidget.moc"
