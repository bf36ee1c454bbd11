/*
 * Tests a vertical strip on which the mouse picks the value part of an HSV colour, while hue and
 * saturation come from the host. Height maps to value from 255 at the top to 0 at the bottom. One
 * signal reports changes of the value, the other the end of a drag. The tests send mouse events
 * straight to the widget, then read the recorded signals or a rendered image of the gradient and
 * its arrow. The 28 x 179 size used for the position checks gives a gradient of 8 x 169 pixels.
 */
#include "support/mouse.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/brindleunits/colorluminancepicker.h>

#include <QPointer>
#include <QSignalSpy>

using DisplayAdjust::ColorLuminancePicker;
using TestSupport::sendMouse;

namespace {

// Has the form in which QSignalSpy records a call, so all three arguments are compared at once.
QList<QVariant> hsv(int h, int s, int v)
{
    return {h, s, v};
}

} // namespace

class TestLuminanceStrip : public QObject
{
    Q_OBJECT
private slots:
    // The mapping is 255 - (y - 5) * 255 / 169 in integers, then bounded. For y = 90 that is 255 -
    // 128 = 127; for y = 200 it is 255 - 294 = -39, kept as 0.
    void pressSetsValueFromHeight_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("value");
        // Below the strip the raw value (-39) differs from the stored bounded
        // one, so the release reports it once more.
        QTest::addColumn<int>("releaseRepeats");
        QTest::newRow("above the strip") << 0 << 255 << 0;
        QTest::newRow("top") << 5 << 255 << 0;
        QTest::newRow("middle") << 90 << 127 << 0;
        QTest::newRow("bottom") << 174 << 0 << 0;
        QTest::newRow("below, bounded") << 200 << 0 << 1;
        // Here the distance times 255 is about 2.5 billion, more than a 32-bit int holds.
        QTest::newRow("far below, no overflow") << 10000000 << 0 << 1;
    }
    void pressSetsValueFromHeight()
    {
        QFETCH(int, y);
        QFETCH(int, value);
        QFETCH(int, releaseRepeats);
        ColorLuminancePicker strip(nullptr);
        strip.setFixedSize(28, 179);
        // The starting value 100 is none of the expected ones, so the press is a change in each
        // row and emits.
        strip.slot_setColor(30, 200, 100);
        QSignalSpy changed(&strip, &ColorLuminancePicker::signal_newHsv);
        QSignalSpy released(&strip, &ColorLuminancePicker::signal_newHsvbyMouseReleased);
        sendMouse(&strip, QEvent::MouseButtonPress, QPoint(14, y), QPoint(14, y));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), hsv(30, 200, value));
        sendMouse(&strip, QEvent::MouseButtonRelease, QPoint(14, y), QPoint(14, y));
        QCOMPARE(changed.count(), 1 + releaseRepeats);
        QCOMPARE(changed.last(), hsv(30, 200, value));
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0), hsv(30, 200, value));
    }

    // A press on the current value is silent, the move to the bottom reports 0, and the release
    // there adds no further change but still emits its own signal. The hue 100 and saturation 255
    // in the results are the strip's initial ones.
    void sameValueEmitsOnlyRelease()
    {
        ColorLuminancePicker strip(nullptr);
        strip.setFixedSize(28, 179);
        QSignalSpy changed(&strip, &ColorLuminancePicker::signal_newHsv);
        QSignalSpy released(&strip, &ColorLuminancePicker::signal_newHsvbyMouseReleased);
        // The initial value is 255, which y = 5 maps to.
        sendMouse(&strip, QEvent::MouseButtonPress, QPoint(14, 5), QPoint(14, 5));
        sendMouse(&strip, QEvent::MouseMove, QPoint(14, 174), QPoint(14, 174));
        sendMouse(&strip, QEvent::MouseButtonRelease, QPoint(14, 174), QPoint(14, 174));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), hsv(100, 255, 0));
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0), hsv(100, 255, 0));
    }

    // The overload with three arguments stores the colour without a signal. The one with two keeps
    // the stored value, here 90, and reports the combined colour.
    void setColorSlots()
    {
        ColorLuminancePicker strip(nullptr);
        strip.setFixedSize(28, 179);
        QSignalSpy changed(&strip, &ColorLuminancePicker::signal_newHsv);
        strip.slot_setColor(30, 200, 90);
        QCOMPARE(changed.count(), 0);
        strip.slot_setColor(0, 255);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), hsv(0, 255, 90));
    }

    // The gradient is drawn from (10, 5), w = width - 20 by h = height - 10;
    // its row k has the value 255 - max(k - 5, 0) * 255 / h.
    void paintsGradientOfHue()
    {
        ColorLuminancePicker strip(nullptr);
        strip.setFixedSize(28, 179);
        strip.slot_setColor(0, 255);
        QImage shot = TestSupport::render(&strip);
        // Row 1 of the gradient is still within the first five rows, which have the full value.
        QCOMPARE(TestSupport::pixel(shot, QPoint(12, 6)).rgb(), qRgb(255, 0, 0));
        // Row 168 is the last: 163 * 255 / 169 = 245, which leaves 10. Column 17 is the last of
        // the eight columns from 10 on.
        QCOMPARE(TestSupport::pixel(shot, QPoint(17, 5 + 168)).rgb(), QColor::fromHsv(0, 255, 10).rgb());
        // Row 89 gives 84 * 255 / 169 = 126, so the value there is 129.
        QCOMPARE(TestSupport::pixel(shot, QPoint(12, 5 + 89)).rgb(),
                 QColor::fromHsv(0, 255, 255 - 84 * 255 / 169).rgb());
        // Nothing left of the strip.
        QCOMPARE(TestSupport::pixel(shot, QPoint(5, 90)).alpha(), 0);

        strip.slot_setColor(240, 255);
        shot = TestSupport::render(&strip);
        QCOMPARE(TestSupport::pixel(shot, QPoint(12, 6)).rgb(), qRgb(0, 0, 255));
    }

    void arrowFollowsValue()
    {
        ColorLuminancePicker strip(nullptr);
        strip.setFixedSize(28, 179);
        // Scans the columns right of the gradient and returns the first and last row with visible
        // pixels, or -1 for both if there are none. The alpha limit of 40 skips faint edge pixels.
        auto arrowRows = [&strip] {
            const QImage shot = TestSupport::render(&strip);
            int first = -1, last = -1;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 18; x < 28; ++x)
                    if (qAlpha(shot.pixel(x, y)) > 40) {
                        if (first < 0)
                            first = y;
                        last = y;
                    }
            return qMakePair(first, last);
        };
        auto rows = arrowRows();
        // The initial value 255 puts the arrow around row 5.
        QVERIFY(rows.first >= 0 && rows.second <= 10);
        strip.slot_setColor(100, 255, 0);
        rows = arrowRows();
        // Value 0 puts it around row 174, five rows above the strip's lower end.
        QVERIFY2(rows.first >= 169 && rows.second <= 178, qPrintable(QString::number(rows.first)));
        // An unbounded stored value paints without overflow and keeps the strip.
        strip.slot_setColor(100, 255, std::numeric_limits<int>::min());
        QVERIFY(!TestSupport::render(&strip).isNull());
    }

    // The value is a brightness of 0..255, whatever number the host gives.
    void valueStaysWithinRange_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("kept");
        QTest::newRow("above") << 300 << 255;
        QTest::newRow("INT_MAX") << std::numeric_limits<int>::max() << 255;
        QTest::newRow("negative") << -5 << 0;
        QTest::newRow("INT_MIN") << std::numeric_limits<int>::min() << 0;
        QTest::newRow("inside") << 90 << 90;
    }
    void valueStaysWithinRange()
    {
        QFETCH(int, given);
        QFETCH(int, kept);
        ColorLuminancePicker strip(nullptr);
        strip.setFixedSize(28, 179);
        QSignalSpy changed(&strip, &ColorLuminancePicker::signal_newHsv);
        strip.slot_setColor(30, 200, given);
        // The first call emits nothing, so this one is needed to make the strip report the value
        // it kept.
        strip.slot_setColor(30, 200);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), hsv(30, 200, kept));
        // The arrow stays beside the strip.
        const QImage shot = TestSupport::render(&strip);
        // The way back from value to row: 255 gives 5, 90 gives 165 * 169 / 255 + 5 = 114, and 0
        // gives 174.
        const int row = (255 - kept) * 169 / 255 + 5;
        bool arrow = false;
        for (int x = 18; x < 28; ++x)
            arrow = arrow || qAlpha(shot.pixel(x, row)) > 40;
        QVERIFY(arrow);
    }

    // A new value moves the arrow over the same gradient.
    void dragKeepsGradient()
    {
        ColorLuminancePicker strip(nullptr);
        strip.setFixedSize(28, 179);
        strip.slot_setColor(120, 255, 255);
        // Crops to the gradient, so the moving arrow beside it does not count as a difference.
        const QImage before = TestSupport::render(&strip).copy(10, 5, 8, 169);
        sendMouse(&strip, QEvent::MouseButtonPress, QPoint(14, 60), QPoint(14, 60));
        sendMouse(&strip, QEvent::MouseMove, QPoint(14, 120), QPoint(14, 120));
        QCOMPARE(TestSupport::render(&strip).copy(10, 5, 8, 169), before);
        // A new hue must replace the picture; a gradient kept from before would still be green
        // here.
        strip.slot_setColor(0, 255);
        QCOMPARE(TestSupport::pixel(TestSupport::render(&strip), QPoint(12, 6)).rgb(), qRgb(255, 0, 0));
    }

    // A host may delete the strip from a slot of either of its signals.
    void deleteFromOwnSignal_data()
    {
        QTest::addColumn<bool>("released");
        // Says which emission of the connected signal deletes the strip, counted from 0. The three
        // events use different heights, so signal_newHsv comes once for each of them, release
        // included.
        QTest::addColumn<int>("emission");
        QTest::newRow("signal_newHsv on press") << false << 0;
        QTest::newRow("signal_newHsv on move") << false << 1;
        QTest::newRow("signal_newHsv on release") << false << 2;
        QTest::newRow("signal_newHsvbyMouseReleased") << true << 0;
    }
    void deleteFromOwnSignal()
    {
        QFETCH(bool, released);
        QFETCH(int, emission);
        QWidget window;
        // The QPointer turns null on deletion. That ends the event loop below and is also the
        // proof that the slot ran.
        QPointer<ColorLuminancePicker> strip = new ColorLuminancePicker(&window);
        strip->setFixedSize(28, 179);
        window.show();
        int seen = 0;
        const auto deleteAt = [&strip, &seen, emission] {
            if (seen++ == emission)
                delete strip.data();
        };
        if (released)
            connect(strip.data(), &ColorLuminancePicker::signal_newHsvbyMouseReleased, deleteAt);
        else
            connect(strip.data(), &ColorLuminancePicker::signal_newHsv, deleteAt);
        const int ys[] = {40, 80, 120};
        const QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
        for (int i = 0; i < 3 && strip; ++i)
            sendMouse(strip, types[i], QPoint(14, ys[i]), QPoint(14, ys[i]));
        QVERIFY(!strip);
        // Runs whatever the deleted strip left in the event queue.
        QApplication::processEvents();
    }

    // At 20 x 10 both width - 20 and height - 10 are zero. A press cannot be mapped to a value
    // then, as the mapping divides by the height, so it has to change nothing.
    void tooSmallStripKeepsValue()
    {
        ColorLuminancePicker strip(nullptr);
        strip.setFixedSize(20, 10);
        QSignalSpy changed(&strip, &ColorLuminancePicker::signal_newHsv);
        sendMouse(&strip, QEvent::MouseButtonPress, QPoint(5, 8), QPoint(5, 8));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!TestSupport::render(&strip).isNull());
    }
};

TESSERA_TEST_MAIN(TestLuminanceStrip)
#include "tst_luminancestrip.moc"
