/*
 * Checks a checkable tool button that carries a colour mark in a centred label.
 * setColorStyleSheet() changes the label's object name, and the global style sheet picks the mark
 * from that name and the enabled state. closestMark() verifies this by rendering the host and
 * finding the bundled image nearest to the pixels. The remaining tests cover the button's own
 * release signal: its place before toggled and clicked, a release outside the button, and deletion
 * of the button from a slot connected to it.
 */
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/brindleunits/colortoolbutton.h>
#include <zrwidgets/qssloader.h>

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>

using Tessera::ColorToolButton;

namespace {

// Looked up by type, since the label's object name changes with the colour.
QLabel* colorLabel(ColorToolButton& button)
{
    return button.findChild<QLabel*>();
}

// Mean over all pixels of the summed red, green and blue differences; alpha is left out. Equal
// images give 0, one channel off by 10 everywhere gives 10, and black against white gives 765.
// Image b must be at least as large as a, and a must not be empty because the sum is divided by
// its area.
double difference(const QImage& a, const QImage& b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return total / (a.width() * a.height());
}

// The bundle image that the shown mark looks most like. The 26 x 20 images
// sit centred in the 30 x 24 label; the label's rounded corners are skipped.
QString closestMark(QWidget* host, QLabel* label)
{
    // Both the shot and the images are compared as seen over black.
    QImage shot(host->size(), QImage::Format_ARGB32);
    shot.fill(Qt::black);
    {
        // The inner block ends the painter before the image is read. The second painter below is
        // scoped for the same reason.
        QPainter painter(&shot);
        painter.drawImage(0, 0, TestSupport::render(host));
    }
    // Centring leaves (30 - 26) / 2 = 2 and (24 - 20) / 2 = 2, so label point (2, 2) is the top
    // left pixel of the mark.
    const QPoint origin = label->mapTo(host, QPoint(2, 2));
    // Leaves out 4 pixels on each side of the mark: 26 - 8 = 18 wide and 20 - 8 = 12 high.
    const QRect inner(origin + QPoint(4, 4), QSize(18, 12));
    QString closest;
    // Far above 765, the largest value difference() can return, so the first image becomes the
    // first candidate. If no image is found the result stays empty and the caller's comparison
    // fails.
    double best = 1e9;
    const QDir dir(QStringLiteral(":/image/correciton"));
    for (const QString& name : dir.entryList({QStringLiteral("*.png")})) {
        const QImage image = QImage(dir.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        QImage over(image.size(), QImage::Format_ARGB32);
        over.fill(Qt::black);
        {
            QPainter painter(&over);
            painter.drawImage(0, 0, image);
        }
        // The same inner part is cut from both, starting at (4, 4) of the mark, so the pixels line
        // up one to one.
        const double d = difference(shot.copy(inner), over.copy(QRect(QPoint(4, 4), inner.size())));
        // With a strict comparison, the earlier of two equally close images in the directory
        // listing wins.
        if (d < best) {
            best = d;
            closest = name;
        }
    }
    return closest;
}

} // namespace

class TestColorToolButton : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void objectNames_data();
    void objectNames();
    void releaseComesFirst();
    void releaseOutsideStillReported();
    void deletedOnRelease();
    void marksFollowSheet();
};

void TestColorToolButton::layout()
{
    QWidget host;
    auto* button = new ColorToolButton(&host);
    QVERIFY(button->isCheckable());
    QLabel* label = colorLabel(*button);
    QVERIFY(label);
    QCOMPARE(label->parent(), button);
    // Equal minimum and maximum sizes fix the label, so the layout can centre it but not stretch
    // it.
    QCOMPARE(label->minimumSize(), QSize(30, 24));
    QCOMPARE(label->maximumSize(), QSize(30, 24));
    QCOMPARE(button->layout()->contentsMargins(), QMargins());
    QCOMPARE(button->layout()->spacing(), 0);
    button->setFixedSize(60, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // A 60 x 40 button leaves (60 - 30) / 2 = 15 at the side and (40 - 24) / 2 = 8 above.
    QCOMPARE(label->geometry(), QRect(15, 8, 30, 24));
}

void TestColorToolButton::objectNames_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("name");
    // The position in this list is used as the colour value, so the order has to follow the
    // ShowColor values.
    const QStringList names = {QStringLiteral("PreviewLabel"), QStringLiteral("RedLabel"),
                               QStringLiteral("GreenLabel"),   QStringLiteral("BlueLabel"),
                               QStringLiteral("YellowLabel"),  QStringLiteral("CyanLabel"),
                               QStringLiteral("PurpleLabel"),  QStringLiteral("WhiteLabel")};
    for (int i = 0; i < names.size(); ++i)
        QTest::newRow(qPrintable(names[i])) << i << names[i];
    // Outside the table: the name stays as it was.
    QTest::newRow("8") << 8 << QStringLiteral("BlueLabel");
    // Values on both sides of the table, so that the lower and the upper bound are each tested.
    QTest::newRow("-1") << -1 << QStringLiteral("BlueLabel");
}

void TestColorToolButton::objectNames()
{
    QFETCH(int, color);
    QFETCH(QString, name);
    ColorToolButton button;
    // Starts from blue so that a call with a value outside the table has a name to keep: 8 and -1
    // must leave BlueLabel in place.
    button.setColorStyleSheet(Tessera::BlueColor);
    button.setColorStyleSheet(Tessera::ShowColor(color));
    QCOMPARE(colorLabel(button)->objectName(), name);
}

// QToolButton sends toggled and clicked while it handles the release. The button's own signal
// therefore has to go out before the event is passed to the base class, and a slot on it still
// sees the old checked state.
void TestColorToolButton::releaseComesFirst()
{
    ColorToolButton button;
    button.resize(40, 30);
    QStringList order;
    connect(&button, &ColorToolButton::siganl_releaseCompleted, [&] { order << QStringLiteral("release"); });
    connect(&button, &QToolButton::toggled, [&] { order << QStringLiteral("toggled"); });
    connect(&button, &QToolButton::clicked, [&] { order << QStringLiteral("clicked"); });
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
    QCOMPARE(order, (QStringList{QStringLiteral("release"), QStringLiteral("toggled"), QStringLiteral("clicked")}));
    QVERIFY(button.isChecked());
}

void TestColorToolButton::releaseOutsideStillReported()
{
    ColorToolButton button;
    button.resize(40, 30);
    QSignalSpy released(&button, &ColorToolButton::siganl_releaseCompleted);
    QSignalSpy clicked(&button, &QToolButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
    // (200, 150) lies outside the 40 x 30 button. The base class drops the click there, but the
    // button still announces that the mouse was let go.
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    QCOMPARE(released.count(), 1);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!button.isChecked());
}

// The slot deletes the button while its release handler is still running. The handler must notice
// this and not go on to the base class, which would work on a destroyed object; the click count of
// 0 shows that it stopped.
void TestColorToolButton::deletedOnRelease()
{
    QWidget host;
    // Turns null when the button is destroyed, so the test can ask about it afterwards.
    QPointer<ColorToolButton> button = new ColorToolButton(&host);
    button->resize(40, 30);
    int clicks = 0;
    connect(button.data(), &QToolButton::clicked, [&] { ++clicks; });
    connect(button.data(), &ColorToolButton::siganl_releaseCompleted, button.data(),
            [&] { delete button.data(); }, Qt::DirectConnection);
    QTest::mousePress(button.data(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
    QTest::mouseRelease(button.data(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
    QVERIFY(button.isNull());
    QCOMPARE(clicks, 0);
}

void TestColorToolButton::marksFollowSheet()
{
    QWidget host;
    // A black button face, so the marks' translucent pixels are seen over a
    // known colour.
    host.setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css"))
                       + QStringLiteral("\nQToolButton { background: black; border: none; }"));
    auto* button = new ColorToolButton(&host);
    button->setFixedSize(60, 40);
    button->setColorStyleSheet(Tessera::RedColor);
    host.resize(80, 60);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QLabel* label = colorLabel(*button);
    // The colour was set before the window was shown; the calls after this one change it while the
    // button is visible.
    QCOMPARE(closestMark(&host, label), QStringLiteral("correction_r_normal.png"));

    // A change on screen shows at once.
    button->setColorStyleSheet(Tessera::GreenColor);
    QCOMPARE(closestMark(&host, label), QStringLiteral("correction_g_normal.png"));
    button->setColorStyleSheet(Tessera::PreviewColor);
    QCOMPARE(closestMark(&host, label), QStringLiteral("st_regular_normal.png"));

    // The state changes while the colour stays, and the mark has to follow that as well.
    button->setEnabled(false);
    QCOMPARE(closestMark(&host, label), QStringLiteral("correction_normal_disable.png"));
    // The reverse case: a new colour on a disabled button must lead to the disabled mark of that
    // colour, not to its normal one.
    button->setColorStyleSheet(Tessera::YellowColor);
    QCOMPARE(closestMark(&host, label), QStringLiteral("correction_y_disable.png"));
}

TESSERA_TEST_MAIN(TestColorToolButton)
#include "tst_colortoolbutton.moc"
