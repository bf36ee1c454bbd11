#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/widgets/movingcolorlabel.h>
#include <tessera/widgets/scrollingtext.h>

#include <QFontMetrics>
#include <QPointer>
#include <QTimer>

namespace {

QTimer* tickTimer(ScrollingText& label)
{
    return label.findChild<QTimer*>();
}

// A text at least `width` pixels wide in the label's font.
QString textWiderThan(const QWidget& label, int width)
{
    const QFontMetrics metrics(label.font());
    QString text = QStringLiteral("Firmware upgrade running");
    while (metrics.horizontalAdvance(text) < width)
        text += QStringLiteral(" x");
    return text;
}

// `b` shows `a` moved `shift` pixels to the left (glyph edges may be
// rasterised a little differently at another position).
bool shiftedBy(const QImage& a, const QImage& b, int shift)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x + shift < a.width() && x >= 0; ++x)
            if (!TestSupport::near(QColor::fromRgba(a.pixel(x + shift, y)), QColor::fromRgba(b.pixel(x, y)), 16))
                return false;
    return true;
}

int leftmostInk(const QImage& image)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 0)
                return x;
    return -1;
}

} // namespace

class TestScrollingText : public QObject
{
    Q_OBJECT
private slots:
    void noMaximumWidthNeverScrolls();
    void tickerMovesAndWraps();
    void timerRunsTheTicks();
    void shortTextStopsTicker();
    void fontMeasuredOnlyBySetIText();
    void deletedWhileScrolling();
    void hiddenRunsNoTimer_data();
    void hiddenRunsNoTimer();
    void movingColorLabel();
};

void TestScrollingText::noMaximumWidthNeverScrolls()
{
    ScrollingText label;
    label.resize(100, 30);
    QCOMPARE(tickTimer(label)->interval(), 150);
    label.setIText(textWiderThan(label, 400));
    QVERIFY(!tickTimer(label)->isActive());
    const QImage before = TestSupport::render(&label);
    label.slot_timeOut(); // moves the offset, but a still text ignores it
    QCOMPARE(TestSupport::render(&label), before);
    QVERIFY(leftmostInk(before) >= 0 && leftmostInk(before) <= 2);
}

void TestScrollingText::tickerMovesAndWraps()
{
    ScrollingText label;
    label.setMaximumWidth(100);
    label.resize(100, 30);
    label.show();
    const QString text = textWiderThan(label, 120);
    const int textWidth = QFontMetrics(label.font()).horizontalAdvance(text);
    label.setIText(text);
    QVERIFY(tickTimer(label)->isActive());

    // Offset 15: each tick moves the whole picture 3 pixels to the left.
    const QImage start = TestSupport::render(&label);
    label.slot_timeOut();
    const QImage afterOne = TestSupport::render(&label);
    QVERIFY(afterOne != start);
    QVERIFY(shiftedBy(start, afterOne, 3));

    // Ticks until the offset passes 50 + text width, where it returns to 0.
    int offset = 18;
    while (offset + 3 <= 50 + textWidth) {
        label.slot_timeOut();
        offset += 3;
    }
    const QImage lastBeforeWrap = TestSupport::render(&label);
    label.slot_timeOut();
    const QImage wrapped = TestSupport::render(&label);
    QVERIFY(!shiftedBy(lastBeforeWrap, wrapped, 3));
    // Just before the wrap only the second copy is in view, 50 + text width
    // - offset pixels from the left edge; after the wrap the first copy
    // stands at the left edge with the same picture, so the loop closes.
    const int secondCopy = 50 + textWidth - offset;
    QVERIFY(secondCopy >= 0 && secondCopy < 3);
    QVERIFY(shiftedBy(lastBeforeWrap, wrapped, secondCopy));
    // At offset 0 the picture is the starting one (offset 15) moved right by
    // 15: the second copy stands where the first began.
    QVERIFY(shiftedBy(wrapped, start, 15));
    label.slot_timeOut();
    QVERIFY(shiftedBy(wrapped, TestSupport::render(&label), 3));
}

void TestScrollingText::timerRunsTheTicks()
{
    ScrollingText label;
    label.setMaximumWidth(80);
    label.resize(80, 30);
    label.setInterval(0);  // ignored
    label.setInterval(-5); // ignored
    QCOMPARE(tickTimer(label)->interval(), 150);
    label.setInterval(5);
    QCOMPARE(tickTimer(label)->interval(), 5);
    label.show();
    label.setIText(textWiderThan(label, 200));
    const QImage start = TestSupport::render(&label);
    QTRY_VERIFY(TestSupport::render(&label) != start);
}

void TestScrollingText::shortTextStopsTicker()
{
    ScrollingText label;
    label.setMaximumWidth(100);
    label.resize(100, 30);
    label.show();
    label.setIText(textWiderThan(label, 150));
    QVERIFY(tickTimer(label)->isActive());
    label.slot_timeOut();
    label.setIText(QStringLiteral("OK"));
    QVERIFY(!tickTimer(label)->isActive());
    const QImage image = TestSupport::render(&label);
    const int left = leftmostInk(image);
    QVERIFY2(left >= 0 && left <= 2, qPrintable(QString::number(left)));
    bool grey = false;
    for (int y = 0; y < image.height() && !grey; ++y)
        for (int x = 0; x < image.width() && !grey; ++x)
            grey = TestSupport::near(TestSupport::pixel(image, QPoint(x, y)), QColor(197, 197, 197), 2);
    QVERIFY(grey);
}

void TestScrollingText::fontMeasuredOnlyBySetIText()
{
    ScrollingText label;
    label.setMaximumWidth(100);
    label.resize(100, 30);
    label.show();
    QString text = QStringLiteral("abc");
    while (QFontMetrics(label.font()).horizontalAdvance(text + QStringLiteral("d")) < 100)
        text += QStringLiteral("d");
    label.setIText(text);
    QVERIFY(!tickTimer(label)->isActive());

    QFont big = label.font();
    big.setPixelSize(40);
    label.setIFont(big);
    QCOMPARE(label.font().pixelSize(), 40);
    QVERIFY(!tickTimer(label)->isActive()); // still measured in the old font
    label.setIText(text);
    QVERIFY(tickTimer(label)->isActive());
}

void TestScrollingText::deletedWhileScrolling()
{
    auto* label = new ScrollingText;
    label->setMaximumWidth(50);
    label->setInterval(1);
    label->show();
    label->setIText(textWiderThan(*label, 100));
    QTest::qWait(10);
    delete label;
    QTest::qWait(10);
}

void TestScrollingText::hiddenRunsNoTimer_data()
{
    QTest::addColumn<QString>("hiddenBy");
    QTest::newRow("never shown") << "nothing";
    QTest::newRow("label hidden") << "label";
    QTest::newRow("window hidden") << "window";
}

void TestScrollingText::hiddenRunsNoTimer()
{
    // The ticker runs only while the label can be seen, and goes on from
    // where it stood when it is shown again.
    QFETCH(QString, hiddenBy);
    QWidget window;
    auto* label = new ScrollingText(&window);
    label->setMaximumWidth(100);
    label->resize(100, 30);
    label->setInterval(60000); // the test moves it by hand
    const auto running = [&] {
        for (QTimer* timer : label->findChildren<QTimer*>())
            if (timer->isActive())
                return true;
        return false;
    };
    if (hiddenBy == QLatin1String("nothing")) {
        label->setIText(textWiderThan(*label, 150));
        QVERIFY(!running());
        window.show();
        QVERIFY(running());
        return;
    }
    window.show();
    label->setIText(textWiderThan(*label, 150));
    QVERIFY(running());
    label->slot_timeOut();
    const QImage before = TestSupport::render(label);
    if (hiddenBy == QLatin1String("label"))
        label->hide();
    else
        window.hide();
    QVERIFY(!running());
    label->setIText(textWiderThan(*label, 150)); // still long: no timer either
    QVERIFY(!running());
    if (hiddenBy == QLatin1String("label"))
        label->show();
    else
        window.show();
    QVERIFY(running());
    QCOMPARE(TestSupport::render(label), before);
}

void TestScrollingText::movingColorLabel()
{
    MovingColorLabel label;
    label.setText(QStringLiteral("Signal"));
    label.resize(80, 20);
    QVERIFY(!label.property("textColor").value<QColor>().isValid());
    const QImage plain = TestSupport::render(&label);
    QVERIFY(label.setProperty("textColor", QColor(255, 0, 0)));
    QCOMPARE(label.property("textColor").value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(TestSupport::render(&label), plain);
}

TESSERA_TEST_MAIN(TestScrollingText)
#include "tst_scrollingtext.moc"
