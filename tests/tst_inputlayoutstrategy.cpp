/*
 * Runs one table of picture and area sizes through the scaling helpers and checks that they agree
 * on a single ratio. The centred and the top-left variants return a rectangle and write the ratio
 * to an out parameter, so both results of a call are compared. The centred function is tested in
 * its int and its QSize form against the same expectation.
 */
#include "support/testmain.h"

#include <tessera/widgets/inputlayoutstrategy.h>

using tessera::InputLayoutStrategy;

class TestInputLayoutStrategy : public QObject
{
    Q_OBJECT
private slots:
    void fitsWithoutEnlarging_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QRectF>("centred");
        QTest::addColumn<QRectF>("topLeft");
        // The tighter side decides: 960/1920 = 0.5 is below 960/1080, so the picture becomes
        // 960x540 and the spare height of 420 is split into 210 above and 210 below.
        QTest::newRow("wide, halved") << QSize(1920, 1080) << QSize(960, 960) << 0.5
                                      << QRectF(0, 210, 960, 540) << QRectF(0, 0, 960, 540);
        QTest::newRow("tall, height limits") << QSize(100, 400) << QSize(300, 200) << 0.5
                                             << QRectF(125, 0, 50, 200) << QRectF(0, 0, 50, 200);
        // The area would allow a factor of 4, but the ratio is capped at 1.
        QTest::newRow("small, not enlarged") << QSize(100, 50) << QSize(400, 400) << 1.0
                                             << QRectF(150, 175, 100, 50) << QRectF(0, 0, 100, 50);
        QTest::newRow("no width") << QSize(0, 50) << QSize(400, 400) << 0.0 << QRectF(200, 200, 0, 0)
                                  << QRectF(0, 0, 0, 0);
        QTest::newRow("negative height") << QSize(50, -3) << QSize(400, 400) << 0.0 << QRectF(200, 200, 0, 0)
                                         << QRectF(0, 0, 0, 0);
        QTest::newRow("empty area") << QSize(100, 50) << QSize(0, 0) << 0.0 << QRectF(0, 0, 0, 0)
                                    << QRectF(0, 0, 0, 0);
        // The zero-sized result still sits at the area's centre: -100/2 = -50 and 40/2 = 20.
        QTest::newRow("negative area") << QSize(100, 50) << QSize(-100, 40) << 0.0 << QRectF(-50, 20, 0, 0)
                                       << QRectF(0, 0, 0, 0);
    }
    void fitsWithoutEnlarging()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, area);
        QFETCH(double, ratio);
        QFETCH(QRectF, centred);
        QFETCH(QRectF, topLeft);

        QCOMPARE(InputLayoutStrategy::ratioq(picture.width(), picture.height(), area.width(), area.height()), ratio);
        // No row expects -1, so a call that leaves the out parameter unwritten fails the
        // comparison.
        double r = -1;
        QCOMPARE(InputLayoutStrategy::pictureSourceRegion(picture.width(), picture.height(), area.width(),
                                                          area.height(), r),
                 centred);
        QCOMPARE(r, ratio);
        r = -1;
        QCOMPARE(InputLayoutStrategy::pictureSourceRegion(picture, area, r), centred);
        QCOMPARE(r, ratio);
        r = -1;
        QCOMPARE(InputLayoutStrategy::inputPictureSourceRegion(picture.width(), picture.height(), area.width(),
                                                               area.height(), r),
                 topLeft);
        QCOMPARE(r, ratio);
    }
};

TESSERA_TEST_MAIN(TestInputLayoutStrategy)
#include "tst_inputlayoutstrategy.moc"
