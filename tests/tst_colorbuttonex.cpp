/*
 * Checks ColorButtonEx, a button that shows its colour on a child QLabel, here called the swatch.
 * Each test builds its own button, changes it through setters or its enabled state, and reads the
 * result from the swatch's size and style sheet or from a rendered pixel. Style sheets are
 * compared as whole strings, so a change in their spacing or order in the widget breaks these
 * tests.
 */
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/brindleunits/colorbuttonex.h>

#include <QLabel>
#include <QLayout>

using CommonDisplay::ColorButtonEx;

namespace {

// Returns the first QLabel found among the button's descendants, or null if there is none. The
// button owns it, so the pointer is good for as long as the button lives.
QLabel* swatch(ColorButtonEx& button)
{
    return button.findChild<QLabel*>();
}

} // namespace

class TestColorButtonEx : public QObject
{
    Q_OBJECT
private slots:
    void hugeContentSize()
    {
        // No window may grow to a backing store the swatch could never use.
        CommonDisplay::ColorButtonEx button;
        button.setContentSize(QSize(100000, 100000));
        // The layout's minimum is what a window would have to grant, so it shows whether the
        // requested 100000 was cut to 4096 or less.
        const QSize needed = button.layout()->minimumSize();
        QVERIFY2(needed.width() <= 4096 && needed.height() <= 4096, qPrintable(QString::number(needed.width())));
        // Negative sides become 0 each, so the swatch is empty rather than of invalid size.
        button.setContentSize(QSize(INT_MIN, -5));
        QCOMPARE(button.findChild<QLabel*>()->size(), QSize(0, 0));
        button.setRadius(INT_MAX);
        button.resize(80, 30);
        QVERIFY(!TestSupport::render(&button).isNull());
    }
    void constructorsBuildSwatch()
    {
        ColorButtonEx plain;
        QVERIFY(swatch(plain));
        QCOMPARE(swatch(plain)->size(), QSize(59, 20));
        QCOMPARE(plain.color(), QColor(Qt::white));
        QCOMPARE(swatch(plain)->styleSheet(), QStringLiteral("background-color:#ffffff;border-radius: 2px;"));
        QCOMPARE(plain.layout()->itemAt(0)->alignment(), Qt::AlignCenter);

        ColorButtonEx red(QColor(255, 0, 0), nullptr);
        QCOMPARE(red.color(), QColor(255, 0, 0));
        QCOMPARE(swatch(red)->styleSheet(), QStringLiteral("background-color:#ff0000;border-radius: 2px;"));
        red.setRadius(5);
        QCOMPARE(swatch(red)->styleSheet(), QStringLiteral("background-color:#ff0000;border-radius: 5px;"));
        // A negative radius is written as 0px, so the style sheet stays valid.
        red.setRadius(-4);
        QCOMPARE(swatch(red)->styleSheet(), QStringLiteral("background-color:#ff0000;border-radius: 0px;"));
        red.setContentSize(QSize(30, 12));
        QCOMPARE(swatch(red)->size(), QSize(30, 12));
    }

    void paintsSwatchColour()
    {
        ColorButtonEx button(QColor(0, 128, 255), nullptr);
        button.resize(80, 30);
        const QImage shot = TestSupport::render(&button);
        // The 59 x 20 swatch is centred in the 80 x 30 button, so (40, 15) falls in its middle.
        QVERIFY(TestSupport::near(TestSupport::pixel(shot, QPoint(40, 15)), QColor(0, 128, 255)));
    }

    // A disabled button, by itself or through its parent, shows its swatch
    // faded; enabled again, the swatch shows its colour.
    void disabledFadesSwatch_data()
    {
        QTest::addColumn<bool>("throughParent");
        QTest::newRow("button") << false;
        QTest::newRow("parent") << true;
    }
    void disabledFadesSwatch()
    {
        QFETCH(bool, throughParent);
        QWidget parent;
        parent.resize(80, 30);
        auto* button = new ColorButtonEx(QColor(255, 0, 0), &parent);
        button->resize(80, 30);
        QWidget* switched = throughParent ? &parent : static_cast<QWidget*>(button);
        const QColor shown = TestSupport::pixel(TestSupport::render(button), QPoint(40, 15));
        QVERIFY(TestSupport::near(shown, QColor(255, 0, 0)));

        switched->setEnabled(false);
        const QColor faded = TestSupport::pixel(TestSupport::render(button), QPoint(40, 15));
        // The wide tolerance of 100 asks for a plain change of colour, not a rounding difference.
        QVERIFY2(!TestSupport::near(faded, QColor(255, 0, 0), 100), qPrintable(faded.name()));
        // The fade must not come through the style sheet, which keeps the full colour while the
        // button is disabled.
        QCOMPARE(swatch(*button)->styleSheet(), QStringLiteral("background-color:#ff0000;border-radius: 2px;"));

        switched->setEnabled(true);
        QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(button), QPoint(40, 15)), QColor(255, 0, 0)));
        // No graphics effect may stay on the swatch once the button is enabled again.
        QVERIFY(!swatch(*button)->graphicsEffect());

        // Built inside a disabled parent, it is faded from the start.
        parent.setEnabled(false);
        // A child made under a disabled parent starts disabled, so the constructor has to look at
        // that state. Declared after the parent, it is destroyed first and leaves the parent's
        // child list in time.
        ColorButtonEx late(QColor(255, 0, 0), &parent);
        late.resize(80, 30);
        QVERIFY(!TestSupport::near(TestSupport::pixel(TestSupport::render(&late), QPoint(40, 15)), QColor(255, 0, 0), 100));
    }

    void multiResetsToWhite()
    {
        ColorButtonEx button(QColor(255, 0, 0), nullptr);
        button.setMulti(true);
        QCOMPARE(button.color(), QColor(Qt::white));
        QCOMPARE(swatch(button)->styleSheet(),
                 QStringLiteral("border-image:url(':/image/widgets/multi_none.png')"));
        // Leaving multi mode does not bring back the earlier red; the colour stays at the white
        // that setMulti(true) put in.
        button.setMulti(false);
        QCOMPARE(button.color(), QColor(Qt::white));
        QCOMPARE(swatch(button)->styleSheet(), QStringLiteral("background-color:#ffffff;border-radius: 2px;"));
    }
};

TESSERA_TEST_MAIN(TestColorButtonEx)
#include "tst_colorbuttonex.moc"
