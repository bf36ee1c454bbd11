/*
 * Checks when an NToolButton turns its picture, what it paints, and how a caption sizes it. Tests
 * that need known colours write a PNG to a temporary directory and give its path to setPixmap,
 * whose second argument asks for turning. The timer tests show the button and watch its child
 * QTimer. The pixel tests leave the button unshown and render it themselves, because a turning
 * button moves on with each paint: one they did not ask for would shift the later images.
 */
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/ntoolbutton.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

using TestSupport::near;
using TestSupport::pixel;
using TestSupport::render;

namespace {

// A 16 x 16 image, red on its left half and blue on its right, so a turn shows.
QString writeHalves(const QTemporaryDir& dir, const QSize& size = QSize(16, 16))
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so this fill must come first. Halving a width of 16
    // then gives red columns 0 to 7 and leaves 8 to 15 blue.
    image.fill(Qt::blue);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::red);
    painter.end();
    const QString path = dir.filePath(QStringLiteral("halves.png"));
    image.save(path);
    return path;
}

// Works only while the button is an ancestor of its timer; null if there is none.
QTimer* spinTimer(NToolButton* button)
{
    return button->findChild<QTimer*>();
}

// Counts the paints of a widget and the time-outs of its timers.
class Census : public QObject
{
public:
    int paints = 0;
    int timeouts = 0;

    // Connects only to timers that exist at this moment, so build it after the button has its
    // timer. As context object of the connections, it takes them along when it is destroyed.
    explicit Census(QWidget* widget)
    {
        widget->installEventFilter(this);
        for (QTimer* timer : widget->findChildren<QTimer*>())
            connect(timer, &QTimer::timeout, this, [this] { ++timeouts; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestNToolButton : public QObject
{
    Q_OBJECT
private slots:
    void spinsOnlyWhileShownAndTurning();
    void idleButtonRunsNoTimer();
    void paintsOnlyThePixmapCentred();
    void missingImagePaintsNothing();
    void turnsOneDegreePerPaint();
    void restartBeginsAtAngleZero();
    void captionSizesTheButton_data();
    void captionSizesTheButton();
    void deleteWhileSpinning();
};

// The timer runs only if three things hold together: the turning flag is set, the button is really
// visible, and the host has not stopped it.
void TestNToolButton::spinsOnlyWhileShownAndTurning()
{
    QTemporaryDir dir;
    const QString path = writeHalves(dir);
    NToolButton button;
    QVERIFY(button.isCheckable());
    QTimer* timer = spinTimer(&button);
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 2);
    QVERIFY(!timer->isActive()); // hidden, nothing to turn
    button.setPixmap(path, true);
    QVERIFY(!timer->isActive()); // still hidden
    button.show();
    QVERIFY(timer->isActive());
    button.hide();
    QVERIFY(!timer->isActive());
    button.show();
    QVERIFY(timer->isActive());
    button.setTimerStop();
    QVERIFY(!timer->isActive());
    button.hide();
    button.show();
    QVERIFY(!timer->isActive()); // stopped by the host stays stopped
    button.setTimerStart();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 2);
    button.setPixmap(path, false);
    QVERIFY(!timer->isActive());
    button.setPixmap(path, true);
    QVERIFY(timer->isActive());

    // Hidden with its parent, it stops; shown with it, it turns again.
    QWidget parent;
    auto* child = new NToolButton(&parent);
    child->setPixmap(path, true);
    child->show();
    QVERIFY(!spinTimer(child)->isActive());
    parent.show();
    QVERIFY(spinTimer(child)->isActive());
    parent.hide();
    QVERIFY(!spinTimer(child)->isActive());
}

void TestNToolButton::idleButtonRunsNoTimer()
{
    QTemporaryDir dir;
    NToolButton still;
    still.setPixmap(writeHalves(dir), false);
    still.resize(16, 16);
    still.show();
    QVERIFY(QTest::qWaitForWindowExposed(&still));
    QTest::qWait(20);
    // Counting starts after the exposure and a short wait, so the paints that showing causes are
    // not taken for idle ones.
    Census idle(&still);
    QTest::qWait(100);
    QCOMPARE(idle.timeouts, 0);
    QCOMPARE(idle.paints, 0);

    NToolButton turning;
    turning.setPixmap(writeHalves(dir), true);
    turning.resize(16, 16);
    turning.show();
    Census spinning(&turning);
    QTest::qWait(100);
    // At an interval of 2 ms, 100 ms leaves room for about 50 time-outs; asking for just one
    // tolerates a slow machine.
    QVERIFY(spinning.timeouts > 0);
    QVERIFY(spinning.paints > 0);
}

void TestNToolButton::paintsOnlyThePixmapCentred()
{
    QTemporaryDir dir;
    QImage big(40, 40, QImage::Format_ARGB32);
    big.fill(Qt::green);
    const QString path = dir.filePath(QStringLiteral("big.png"));
    QVERIFY(big.save(path));

    NToolButton button;
    button.setPixmap(path, false); // scaled to 16 x 16 whatever its size
    button.resize(30, 30);
    const QImage image = render(&button);
    // A 16-pixel picture in a height of 30 leaves (30 - 16) / 2 = 7 rows above, so it fills rows 7
    // to 22. Across, it starts at the left edge and fills columns 0 to 15.
    QVERIFY(near(pixel(image, QPoint(0, 7)), Qt::green));
    QVERIFY(near(pixel(image, QPoint(15, 22)), Qt::green));
    QCOMPARE(pixel(image, QPoint(0, 6)).alpha(), 0);  // above
    QCOMPARE(pixel(image, QPoint(0, 23)).alpha(), 0); // below
    QCOMPARE(pixel(image, QPoint(16, 15)).alpha(), 0); // right of it: no frame, no background
}

void TestNToolButton::missingImagePaintsNothing()
{
    NToolButton button;
    button.setPixmap(QStringLiteral(":/no/such/image.png"), true);
    button.resize(20, 20);
    const QImage image = render(&button);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

void TestNToolButton::turnsOneDegreePerPaint()
{
    QTemporaryDir dir;
    const QString path = writeHalves(dir);

    NToolButton still;
    still.setTimerStop();
    still.setPixmap(path, false);
    still.resize(16, 16);
    const QImage first = render(&still);
    QCOMPARE(render(&still), first); // no turn without the flag

    // The step comes before the draw, so the first paint shows 1 degree and the 90th shows 90. In
    // all, 90 + 271 = 361 paints pass through 1 to 360 and end on 0.
    NToolButton turning;
    turning.setTimerStop();
    turning.setPixmap(path, true);
    turning.resize(16, 16);
    // 90 paints turn the halves a quarter: the left edge's middle, red at
    // first, turns to the top; the top-left corner turns blue.
    QImage image;
    for (int i = 0; i < 90; ++i)
        image = render(&turning);
    QVERIFY(near(pixel(image, QPoint(8, 1)), Qt::red, 40));
    QVERIFY(near(pixel(image, QPoint(8, 14)), Qt::blue, 40));
    // 270 more make a full turn (angle 360), one more wraps to 0: unturned.
    for (int i = 0; i < 271; ++i)
        image = render(&turning);
    QCOMPARE(image, first);
}

void TestNToolButton::restartBeginsAtAngleZero()
{
    QTemporaryDir dir;
    const QString path = writeHalves(dir);

    NToolButton fresh;
    fresh.setTimerStop();
    fresh.setPixmap(path, true);
    fresh.resize(16, 16);
    const QImage firstPaint = render(&fresh); // angle 1

    NToolButton button;
    button.setPixmap(path, true);
    button.resize(16, 16);
    for (int i = 0; i < 45; ++i)
        render(&button);
    button.setTimerStop();
    // The 45 renders left the angle at 45; without a reset the next paint would show 46 degrees
    // instead of 1.
    button.setTimerStart();
    button.setTimerStop(); // keep the timer from painting in between
    QCOMPARE(render(&button), firstPaint);
}

void TestNToolButton::captionSizesTheButton_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("text") << QStringLiteral("Loading");
    QTest::newRow("chinese") << QStringLiteral("加载中");
    QTest::newRow("empty") << QString();
    // Far wider than the cap, so the label ends at 4096 - 28 = 4068 pixels and the button at 4096.
    QTest::newRow("huge") << QString(100000, QLatin1Char('W'));
}

void TestNToolButton::captionSizesTheButton()
{
    QFETCH(QString, text);
    NToolButton button(text, nullptr);
    auto* label = button.findChild<QLabel*>(QStringLiteral("nomalLabel"));
    // Without a caption the constructor builds no label or layout, and the width limits stay at
    // the QWidget defaults.
    if (text.isEmpty()) {
        QVERIFY(!label);
        QVERIFY(!button.layout());
        QCOMPARE(button.minimumWidth(), 0);
        QCOMPARE(button.maximumWidth(), QWIDGETSIZE_MAX);
        return;
    }
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // Must match the label's own font, since the expected width is measured with it.
    QFont font;
    font.setFamily(QStringLiteral("Lexend Deca,Microsoft YaHei"));
    font.setPointSize(14);
    // A caption never makes the button wider than a 4096-pixel picture.
    const int width = qMin(QFontMetrics(font).horizontalAdvance(text), 4096 - 28);
    QCOMPARE(label->minimumWidth(), width);
    QCOMPARE(label->maximumWidth(), width);
    // The 28 extra pixels are the layout's left margin, checked below; equal minimum and maximum
    // fix the width.
    QCOMPARE(button.minimumWidth(), width + 28);
    QCOMPARE(button.maximumWidth(), width + 28);
    auto* layout = qobject_cast<QHBoxLayout*>(button.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(28, 0, 0, 0));
    QCOMPARE(layout->itemAt(0)->alignment(), Qt::AlignTop);
}

void TestNToolButton::deleteWhileSpinning()
{
    // The QPointer turns null once the button is destroyed, which the last check relies on.
    QPointer<NToolButton> button = new NToolButton;
    button->setPixmap(QStringLiteral(":/image/messagebox/loading.png"), true);
    button->show();
    QTest::qWait(20);
    delete button;
    QTest::qWait(10); // no time-out may reach the dead button
    QVERIFY(!button);
}

TESSERA_TEST_MAIN(TestNToolButton)
#include "tst_ntoolbutton.moc"
