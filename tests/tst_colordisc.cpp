/*
 * Tests CircleTemperatureWidget, a colour wheel with a marker, by sending it press, move and
 * release events and recording its two signals. valueChanged follows each step of a drag, and
 * valueChangedByMouseReleased comes once at the end with the last colour. The marker's place is
 * found from pixels, by comparing a render with the bare wheel picture. Positions in the tests
 * depend on the fixed size of 162 x 162 and must be worked out again if it changes.
 */
#include "support/mouse.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/brindleunits/circletemperaturewidget.h>

#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QtMath>

using DisplayAdjust::CircleTemperatureWidget;
using TestSupport::sendMouse;

namespace {

// Both signals carry red, green and blue as three ints. The index counts emissions from 0 and must
// be below spy.count().
QColor spyColor(const QSignalSpy& spy, int index)
{
    const QList<QVariant>& args = spy.at(index);
    return QColor(args.at(0).toInt(), args.at(1).toInt(), args.at(2).toInt());
}

// The marker is the only thing drawn over the wheel, so its place shows as
// the pixels where a render with the marker differs from the bare wheel.
QRect markerBounds(CircleTemperatureWidget& disc)
{
    const QImage shot = TestSupport::render(&disc);
    QImage wheel(disc.size(), QImage::Format_ARGB32_Premultiplied);
    wheel.fill(Qt::transparent);
    {
        QPainter painter(&wheel);
        // The bare wheel is scaled with the same hint and into the same rectangle as the widget's;
        // otherwise scaling differences would pass for the marker.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(disc.contentsRect(), QImage(QStringLiteral(":/image/colorpicker/colorpicker.png")));
    }
    // Starts empty and grows by each differing pixel. If nothing differs it stays empty, and
    // markerAt then fails for a full marker because its width is 0.
    QRect bounds;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (!TestSupport::near(shot.pixelColor(x, y), wheel.pixelColor(x, y), 8))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The 13 x 13 marker is drawn from (x - 6, y - 6), clipped by the widget.
bool markerAt(CircleTemperatureWidget& disc, const QPoint& centre)
{
    // For centre (160, 80) the marker starts at (154, 74), and the widget's right edge at 161
    // leaves 8 of its 13 columns.
    const QRect expected = QRect(centre - QPoint(6, 6), QSize(13, 13)) & disc.rect();
    const QRect bounds = markerBounds(disc);
    // Marker pixels close to the wheel's own colour do not count as different, so the bounds may
    // be up to 4 short on each axis, but may not reach outside the expected area.
    return expected.contains(bounds) && bounds.width() >= expected.width() - 4
        && bounds.height() >= expected.height() - 4;
}

} // namespace

class TestColorDisc : public QObject
{
    Q_OBJECT
private slots:
    void pressOutsideStartsNoDrag()
    {
        CircleTemperatureWidget disc(nullptr);
        disc.setFixedSize(162, 162);
        QSignalSpy changed(&disc, &CircleTemperatureWidget::valueChanged);
        QSignalSpy released(&disc, &CircleTemperatureWidget::valueChangedByMouseReleased);
        // x = 180 lies outside the 162 wide disc. The move and release that follow are inside, yet
        // without an accepted press they must emit nothing.
        sendMouse(&disc, QEvent::MouseButtonPress, QPoint(180, 80), QPoint(180, 80));
        sendMouse(&disc, QEvent::MouseMove, QPoint(90, 80), QPoint(90, 80));
        sendMouse(&disc, QEvent::MouseButtonRelease, QPoint(90, 80), QPoint(90, 80));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(released.count(), 0);
    }

    // Hue 0 lies to the right, 120 up-left, 240 down-left; the wheel under the
    // pointer must carry the colour of that hue so picking and placing agree.
    void pickedColourFollowsHue_data()
    {
        QTest::addColumn<int>("hue");
        QTest::newRow("red") << 0;
        QTest::newRow("green") << 120;
        QTest::newRow("blue") << 240;
    }
    void pickedColourFollowsHue()
    {
        QFETCH(int, hue);
        CircleTemperatureWidget disc(nullptr);
        disc.setFixedSize(162, 162);
        QSignalSpy changed(&disc, &CircleTemperatureWidget::valueChanged);
        const double a = qDegreesToRadians(double(hue));
        // Screen y grows downwards, hence the minus sign. Hue 120 gives an offset of (-35, -61)
        // and so the point (45, 19), up and to the left. A distance of 70 stays inside the rim at
        // 80.
        const QPoint pos = QPoint(80, 80) + QPoint(qRound(std::cos(a) * 70), -qRound(std::sin(a) * 70));
        sendMouse(&disc, QEvent::MouseButtonPress, pos, pos);
        QCOMPARE(changed.count(), 1);
        const QColor picked = spyColor(changed, 0);
        // Hue wraps at 360, so a red picked as 355 differs from 0 by 355 and passes through the
        // second test.
        QVERIFY2(qAbs(picked.hsvHue() - hue) <= 8 || qAbs(picked.hsvHue() - hue) >= 352,
                 qPrintable(picked.name()));
        // A grey has hue -1, which would pass as close to 0, so the saturation check is needed to
        // reject it.
        QVERIFY2(picked.hsvSaturation() > 180, qPrintable(picked.name()));
        sendMouse(&disc, QEvent::MouseButtonRelease, pos, pos);
    }

    void dragOutsideStaysOnRim()
    {
        CircleTemperatureWidget disc(nullptr);
        disc.setFixedSize(162, 162);
        QSignalSpy changed(&disc, &CircleTemperatureWidget::valueChanged);
        QSignalSpy released(&disc, &CircleTemperatureWidget::valueChangedByMouseReleased);
        // The press in the centre is emission 0, which is why the colour of the move is read at
        // index 1 below.
        sendMouse(&disc, QEvent::MouseButtonPress, QPoint(80, 80), QPoint(80, 80));
        // Far to the right: the marker sits at (160, 80), radius 80 from the centre.
        sendMouse(&disc, QEvent::MouseMove, QPoint(400, 80), QPoint(400, 80));
        QVERIFY(markerAt(disc, QPoint(160, 80)));
        const QColor rim = spyColor(changed, 1);
        QVERIFY2(rim.red() > 200 && rim.green() < 80 && rim.blue() < 80, qPrintable(rim.name()));

        // Beyond the rim while the drag goes on, and setHueSaturation is ignored.
        disc.setHueSaturation(90, 255);
        sendMouse(&disc, QEvent::MouseButtonRelease, QPoint(80, 500), QPoint(80, 500));
        // Press, move and release make three. setHueSaturation adds none, and the release reports
        // its own position before valueChangedByMouseReleased.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(released.count(), 1);
        QCOMPARE(spyColor(released, 0), spyColor(changed, 2));
        // The release at (80, 500) is pulled straight back to the rim, 80 below the centre.
        QVERIFY(markerAt(disc, QPoint(80, 160)));
    }

    void releaseAfterChangedWithSameColour()
    {
        CircleTemperatureWidget disc(nullptr);
        disc.setFixedSize(162, 162);
        // Both signals write to one list, which shows their order; two separate spies could not.
        QStringList order;
        connect(&disc, &CircleTemperatureWidget::valueChanged, [&](int r, int g, int b) {
            order << QStringLiteral("changed %1 %2 %3").arg(r).arg(g).arg(b);
        });
        connect(&disc, &CircleTemperatureWidget::valueChangedByMouseReleased, [&](int r, int g, int b) {
            order << QStringLiteral("released %1 %2 %3").arg(r).arg(g).arg(b);
        });
        sendMouse(&disc, QEvent::MouseButtonPress, QPoint(40, 60), QPoint(40, 60));
        sendMouse(&disc, QEvent::MouseButtonRelease, QPoint(50, 60), QPoint(50, 60));
        QCOMPARE(order.size(), 3);
        // mid(9) cuts off "released " and mid(8) "changed ", leaving the three numbers to compare.
        QCOMPARE(order.at(2).mid(9), order.at(1).mid(8));
    }

    // A host may delete the disc from a slot of any of its signals, at any
    // step of a drag.
    void deleteFromOwnSignal_data()
    {
        QTest::addColumn<bool>("released");
        // Which emission of the chosen signal deletes the disc, counted from 0: for valueChanged,
        // press is 0, move is 1 and release is 2.
        QTest::addColumn<int>("emission");
        QTest::newRow("valueChanged on press") << false << 0;
        QTest::newRow("valueChanged on move") << false << 1;
        QTest::newRow("valueChanged on release") << false << 2;
        QTest::newRow("valueChangedByMouseReleased") << true << 0;
    }
    void deleteFromOwnSignal()
    {
        QFETCH(bool, released);
        QFETCH(int, emission);
        QWidget window;
        QPointer<CircleTemperatureWidget> disc = new CircleTemperatureWidget(&window);
        disc->setFixedSize(162, 162);
        window.show();
        int seen = 0;
        const auto deleteAt = [&disc, &seen, emission] {
            // The counter is compared before it is raised, so emission 0 deletes on the first
            // call.
            if (seen++ == emission)
                delete disc.data();
        };
        if (released)
            connect(disc.data(), &CircleTemperatureWidget::valueChangedByMouseReleased, deleteAt);
        else
            connect(disc.data(), &CircleTemperatureWidget::valueChanged, deleteAt);
        const QPoint steps[] = {QPoint(60, 80), QPoint(70, 80), QPoint(75, 80)};
        const QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
        // The QPointer ends the loop as soon as the disc is gone, so no later event is sent to a
        // deleted widget.
        for (int i = 0; i < 3 && disc; ++i)
            sendMouse(disc, types[i], steps[i], steps[i]);
        // A disc still alive here means that the expected emission never came.
        QVERIFY(!disc);
        // Runs whatever is still queued, so work left behind for the deleted disc would surface
        // inside this test.
        QApplication::processEvents();
    }

    // The wheel is scaled once for the size it is shown at, and again when
    // that size changes.
    void wheelFollowsSize()
    {
        CircleTemperatureWidget disc(nullptr);
        disc.setFixedSize(162, 162);
        const QPoint probe(50, 120);
        // Reads the disc's size and contents rectangle when called, so each comparison gets a
        // wheel for the geometry of that moment.
        const auto reference = [&disc] {
            QImage wheel(disc.size(), QImage::Format_ARGB32_Premultiplied);
            wheel.fill(Qt::transparent);
            QPainter painter(&wheel);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawImage(disc.contentsRect(), QImage(QStringLiteral(":/image/colorpicker/colorpicker.png")));
            return wheel;
        };
        QVERIFY(TestSupport::near(TestSupport::render(&disc).pixelColor(probe), reference().pixelColor(probe), 2));
        disc.setFixedSize(130, 130);
        QVERIFY(TestSupport::near(TestSupport::render(&disc).pixelColor(probe), reference().pixelColor(probe), 2));
        // Margins change the contents rectangle but not the widget's size, so a wheel kept for the
        // size alone would be wrong here. The probe still lies inside the new rectangle, which
        // starts at (20, 20).
        disc.setContentsMargins(20, 20, 0, 0);
        QVERIFY(TestSupport::near(TestSupport::render(&disc).pixelColor(probe), reference().pixelColor(probe), 2));
    }

    void setHueSaturationPlacesMarker_data()
    {
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<QPoint>("marker");
        // Positions are measured from (81, 81) with a radius of 81. Full saturation at hue 0 gives
        // x = 162, one past the last column, so part of the marker is cut off and markerAt clips
        // its expected rectangle likewise.
        QTest::newRow("hue 0") << 0 << 255 << QPoint(162, 81);
        QTest::newRow("hue 90") << 90 << 255 << QPoint(81, 0);
        // With saturation 0 the hue has no effect and the marker sits in the centre.
        QTest::newRow("centre") << 200 << 0 << QPoint(81, 81);
        // 81 x 128 / 255 is about 40.7, and 81 - 40.7 rounds to 40.
        QTest::newRow("hue 180 half") << 180 << 128 << QPoint(40, 81);
        QTest::newRow("saturation clamped") << 0 << 1000 << QPoint(162, 81);
    }
    void setHueSaturationPlacesMarker()
    {
        QFETCH(int, hue);
        QFETCH(int, saturation);
        QFETCH(QPoint, marker);
        CircleTemperatureWidget disc(nullptr);
        disc.setFixedSize(162, 162);
        QSignalSpy changed(&disc, &CircleTemperatureWidget::valueChanged);
        disc.setHueSaturation(hue, saturation);
        // Placing the marker from code must not emit valueChanged; the signal is kept for mouse
        // input.
        QCOMPARE(changed.count(), 0);
        QVERIFY(markerAt(disc, marker));
    }
};

TESSERA_TEST_MAIN(TestColorDisc)
#include "tst_colordisc.moc"
