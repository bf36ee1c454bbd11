/*
 * Checks a small temperature display through its public calls and through its two child labels,
 * where index 0 holds the value and index 1 the unit. Each test builds its own widget, so no state
 * passes between them. Value and unit are set separately, and a new reading must leave the unit
 * label alone. The last test renders the widget and compares single pixels with the expected panel
 * colours.
 */
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/widgets/nclicklabel.h>
#include <tessera/widgets/temperaturewidget.h>

namespace {

// Results come in child order and the tests index them by position, so creating the labels in
// another order would swap value and unit here.
QList<NClickLabel*> labels(TemperatureWidget& widget)
{
    return widget.findChildren<NClickLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestTemperatureWidget : public QObject
{
    Q_OBJECT
private slots:
    void newWidgetReadsNotCollected()
    {
        TemperatureWidget widget;
        QCOMPARE(widget.size(), QSize(120, 32));
        QCOMPARE(widget.getTemperature(), QStringLiteral("未采集"));
        const QList<NClickLabel*> parts = labels(widget);
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0)->fontColor(), QColor(186, 186, 188, 255));
        QCOMPARE(parts.at(1)->text(), QStringLiteral("℃"));
        QCOMPARE(parts.at(1)->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }

    void setTemperature_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("integer") << QStringLiteral("36") << QStringLiteral("36");
        // The sign alone does not decide: "-5" is refused and the earlier 20 stays, while "-0.5"
        // below is taken.
        QTest::newRow("negative integer kept out") << QStringLiteral("-5") << QStringLiteral("20");
        QTest::newRow("decimal") << QStringLiteral("12.5") << QStringLiteral("12.5");
        QTest::newRow("negative decimal") << QStringLiteral("-0.5") << QStringLiteral("-0.5");
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("0");
    }
    void setTemperature()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        TemperatureWidget widget;
        // Seeds a known reading, so a refused text shows up as 20 instead of the initial
        // placeholder.
        widget.setTemperature(QStringLiteral("20"));
        widget.setTemperature(text);
        QCOMPARE(widget.getTemperature(), shown);
        QCOMPARE(labels(widget).at(1)->text(), QStringLiteral("℃"));
    }

    void setSuffixAlignmentAndWidth()
    {
        TemperatureWidget widget;
        widget.setTemperature(QStringLiteral("98"));
        widget.setSuffix(QStringLiteral("℉"));
        QCOMPARE(widget.getTemperature(), QStringLiteral("98"));
        QCOMPARE(labels(widget).at(1)->text(), QStringLiteral("℉"));

        widget.setAlignment(Qt::AlignCenter, Qt::AlignLeft);
        QCOMPARE(labels(widget).at(0)->alignment(), Qt::AlignCenter);
        QCOMPARE(labels(widget).at(1)->alignment(), Qt::AlignLeft);

        widget.setWidth(70, 30);
        QCOMPARE(labels(widget).at(0)->maximumWidth(), 70);
        QCOMPARE(labels(widget).at(1)->minimumWidth(), 30);
        // A negative width must end as a maximum of 0, not as -4.
        widget.setWidth(-4, 20);
        QCOMPARE(labels(widget).at(0)->maximumWidth(), 0);
    }

    void paintsDarkBoxWithUnitPanel()
    {
        TemperatureWidget widget;
        widget.setWidth(60, 48);
        widget.show();
        // Lets the pending show and layout events run, so that geometry() below returns final
        // positions.
        QCoreApplication::processEvents();
        const QImage shot = TestSupport::render(&widget);
        // The left margin shows the box itself, the unit label its lighter panel.
        QVERIFY(TestSupport::near(TestSupport::pixelOver(shot, QPoint(6, 16), Qt::black), QColor(57, 57, 63)));
        NClickLabel* unit = labels(widget).at(1);
        // A child's geometry is in parent coordinates, so this point can be used in the widget's
        // image directly.
        const QPoint inUnit = unit->geometry().topLeft() + QPoint(3, 3);
        QVERIFY(TestSupport::near(TestSupport::pixelOver(shot, inUnit, Qt::black), QColor(80, 80, 92)));
    }
};

TESSERA_TEST_MAIN(TestTemperatureWidget)
#include "tst_temperaturewidget.moc"
