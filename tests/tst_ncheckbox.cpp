/*
 * Tests Tessera's check box and radio button through their state and through the pixels they
 * paint. The check box tests cover the font size limits, the meaning of a partial check and the
 * choice of indicator image; the radio tests cover geometry, hover, fading, repainting, extreme
 * values and keys. A widget is set up and drawn into an image with TestSupport::render, and then
 * single pixels or whole images are compared with worked-out values. The test functions share no
 * state.
 */
#include "support/pixels.h"
#include "support/objectprobes.h"
#include "support/testmain.h"

#include <climits>

#include <tessera/ncheckbox.h>
#include <tessera/nradiobutton.h>

#include <QFontInfo>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Closeness of two same-sized images: mean absolute channel difference.
double difference(const QImage& a, const QImage& b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
                + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    // Four channels are added per pixel but the sum is divided by the pixel count alone, so the
    // result runs from 0 to 4 * 255 = 1020. Only the order of results matters to
    // indicatorImages().
    return total / (a.width() * a.height());
}

QString indicatorImage(const QString& state, const QString& look)
{
    return QStringLiteral(":/image/checkbox/Light/Checkbox_%1_%2.png").arg(state, look);
}

// Parent widget for radioKeys(). Qt passes a key press on to the parent when the child ignores it,
// so a key listed here is one the button did not take.
class KeyRecorder : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.append(event->key()); }
};

// A 16-pixel high radio button with a ring thick enough for exact pixels.
QImage renderRadio(NRadioButton& button)
{
    button.resize(80, 16);
    return TestSupport::render(&button);
}

} // namespace

class TestNCheckBox : public QObject
{
    Q_OBJECT
private slots:
    void fontSize_data();
    void fontSize();
    void checkedMeansFullyChecked();
    void indicatorImages_data();
    void indicatorImages();

    void radioDefaultGeometry();
    void radioHoverLightensRingOnly();
    void radioDisabledFades();
    void radioSettersWaitForRepaint();
    void radioExtremeSpacingAndThickness();
    void radioKeys_data();
    void radioKeys();
};

void TestNCheckBox::fontSize_data()
{
    QTest::addColumn<bool>("withText");
    QTest::addColumn<qulonglong>("given");
    QTest::addColumn<int>("pixels");
    QTest::newRow("default") << false << qulonglong(0) << 12;
    QTest::newRow("text, 16") << true << qulonglong(16) << 16;
    // Sizes are kept within 1 to 1024: 0 becomes 1, and the largest 64-bit value becomes 1024
    // instead of wrapping to a negative int.
    QTest::newRow("zero") << true << qulonglong(0) << 1;
    QTest::newRow("huge") << true << qulonglong(~0ULL) << 1024;
}

void TestNCheckBox::fontSize()
{
    QFETCH(bool, withText);
    QFETCH(qulonglong, given);
    QFETCH(int, pixels);
    QWidget host;
    NCheckBox* box = withText ? new NCheckBox(QStringLiteral("Sync"), &host, given) : new NCheckBox(nullptr);
    // Without text the box has no parent and needs an owner here. With text the host deletes it,
    // so this pointer stays null to avoid a second delete.
    QScopedPointer<NCheckBox> orphan(withText ? nullptr : box);
    box->ensurePolished();
    QCOMPARE(box->font().pixelSize(), pixels);
    QCOMPARE(box->text(), withText ? QStringLiteral("Sync") : QString());
    QVERIFY(box->styleSheet().contains(QStringLiteral("font-size: %1px;").arg(pixels)));
}

void TestNCheckBox::checkedMeansFullyChecked()
{
    NCheckBox box(QStringLiteral("All"), nullptr, 12);
    box.setTristate(true);
    box.setCheckState(Qt::PartiallyChecked);
    // isChecked() is not virtual in Qt, so the answer depends on the type it is called through:
    // for NCheckBox a partial check is not a check.
    QVERIFY(!box.isChecked());
    QVERIFY(box.QCheckBox::isChecked()); // Qt itself counts it as checked
    box.setChecked(true);
    QCOMPARE(box.checkState(), Qt::Checked);
    QVERIFY(box.isChecked());
    box.setChecked(false);
    QCOMPARE(box.checkState(), Qt::Unchecked);
    QVERIFY(!box.isChecked());
}

void TestNCheckBox::indicatorImages_data()
{
    QTest::addColumn<int>("checkState");
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("expected");
    const QList<QPair<int, QString>> states = {{Qt::Unchecked, QStringLiteral("notselected")},
                                               {Qt::Checked, QStringLiteral("selected")},
                                               {Qt::PartiallyChecked, QStringLiteral("mix")}};
    // Three states by three looks give nine rows. Hover has no row but still competes as a
    // candidate in indicatorImages().
    for (const auto& state : states) {
        for (const QString& look : {QStringLiteral("normal"), QStringLiteral("pressed"), QStringLiteral("disable")}) {
            QTest::newRow(qPrintable(state.second + QLatin1Char(' ') + look))
                << state.first << look << indicatorImage(state.second, look);
        }
    }
}

void TestNCheckBox::indicatorImages()
{
    QFETCH(int, checkState);
    QFETCH(QString, look);
    QFETCH(QString, expected);
    NCheckBox box(QStringLiteral("Option"), nullptr, 12);
    box.setTristate(true);
    box.setCheckState(Qt::CheckState(checkState));
    if (look == QLatin1String("pressed"))
        box.setDown(true);
    if (look == QLatin1String("disable"))
        box.setEnabled(false);
    box.resize(120, 24);
    box.ensurePolished();

    // QCheckBox::initStyleOption() is protected, so the option is filled by hand, just far enough
    // for the style to tell where the indicator lies.
    QStyleOptionButton option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.text = box.text();
    const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    QCOMPARE(indicator.size(), QSize(16, 16));
    const QImage shown = TestSupport::render(&box).copy(indicator);

    // The indicator must look most like the expected image of all twelve.
    QString closest;
    // Starts above the 1020 that difference() can reach, so the first candidate is always taken.
    // With the strict comparison a tie keeps the earlier one.
    double best = 1e9;
    for (const QString& state : {QStringLiteral("notselected"), QStringLiteral("selected"), QStringLiteral("mix")}) {
        for (const QString& candidateLook :
             {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed"), QStringLiteral("disable")}) {
            const QString path = indicatorImage(state, candidateLook);
            const QImage image = QImage(path).scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     .convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!image.isNull(), qPrintable(path));
            const double d = difference(shown, image);
            if (d < best) {
                best = d;
                closest = path;
            }
        }
    }
    QCOMPARE(closest, expected);
}

void TestNCheckBox::radioDefaultGeometry()
{
    NRadioButton button(QStringLiteral("Mode"), nullptr);
    button.setChecked(true);
    const QImage image = renderRadio(button);
    // Dot of radius 8 - 2.4 - 1.15 = 4.45 around (8, 8).
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(8, 8)), QColor(183, 186, 194)));
    // The dot ends at y = 8 - 4.45 = 3.55 and the ring's pen at 1.725, so neither touches row 2.
    QCOMPARE(TestSupport::pixel(image, QPoint(8, 2)).alpha(), 0); // between dot and ring
    // Ring of radius 6.85 around (8, 8): its pen covers y = 0.575 .. 1.725.
    QVERIFY(TestSupport::pixel(image, QPoint(8, 1)).alpha() > 128);
    // Row 1 is covered from 1 to 1.725, about 72 percent, and row 0 from 0.575 to 1, about 42
    // percent, which puts them on either side of alpha 128.
    QVERIFY(TestSupport::pixel(image, QPoint(8, 0)).alpha() < 128);

    // The text starts at 16 + 7 - 1.15 = 21.85, truncated to 21.
    int firstText = -1;
    // Searches column by column, beginning right of the ring. The break leaves the inner loop
    // only; the firstText < 0 condition then ends the outer one.
    for (int x = 16; x < image.width() && firstText < 0; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (TestSupport::pixel(image, QPoint(x, y)).alpha() > 0) {
                firstText = x;
                break;
            }
    // The upper limit leaves room for empty space on the left of a glyph. If no text was painted,
    // firstText is still -1 and this fails.
    QVERIFY2(firstText >= 21 && firstText <= 24, qPrintable(QString::number(firstText)));

    NRadioButton unchecked(QStringLiteral("Mode"), nullptr);
    QCOMPARE(TestSupport::pixel(renderRadio(unchecked), QPoint(8, 8)).alpha(), 0);
}

void TestNCheckBox::radioHoverLightensRingOnly()
{
    NRadioButton button(QStringLiteral("Mode"), nullptr);
    button.setThickness(3); // ring radius 5, pen from 3.5 to 6.5 around (8, 8)
    button.setTextColor(QColor(255, 0, 0));
    button.setChecked(true);
    // The pen covers y = 1.5 to 4.5 here, so row 3 lies wholly inside it and shows the ring colour
    // without blending.
    const QPoint ring(8, 3);
    const QPoint dot(8, 8);

    const QImage plain = renderRadio(button);
    button.setAttribute(Qt::WA_UnderMouse, true);
    const QImage hovered = renderRadio(button);
    QVERIFY(TestSupport::near(TestSupport::pixel(plain, ring), QColor(88, 89, 95)));
    QVERIFY(TestSupport::near(TestSupport::pixel(hovered, ring), QColor(88, 89, 95).lighter(300)));
    QCOMPARE(TestSupport::pixel(hovered, dot), TestSupport::pixel(plain, dot));
    QCOMPARE(hovered.copy(16, 0, 64, 16), plain.copy(16, 0, 64, 16));
}

void TestNCheckBox::radioDisabledFades()
{
    NRadioButton button(QStringLiteral("Mode"), nullptr);
    button.setThickness(3);
    button.setChecked(true);
    button.setEnabled(false);
    const QImage image = renderRadio(button);
    // 102 is 255 * 0.4, so ring and dot are painted at opacity 0.4.
    QVERIFY(qAbs(TestSupport::pixel(image, QPoint(8, 3)).alpha() - 102) <= 2);
    QVERIFY(qAbs(TestSupport::pixel(image, QPoint(8, 8)).alpha() - 102) <= 2);
    int maxTextAlpha = 0;
    for (int x = 16; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            maxTextAlpha = qMax(maxTextAlpha, TestSupport::pixel(image, QPoint(x, y)).alpha());
    // Glyph edges are blended and may be fainter, so only the strongest text pixel is compared.
    // The lower bound makes sure that text was painted at all.
    QVERIFY(maxTextAlpha > 0 && maxTextAlpha <= 103);
}

void TestNCheckBox::radioSettersWaitForRepaint()
{
    NRadioButton button(QStringLiteral("Mode"), nullptr);
    button.resize(80, 16);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    PaintCounter counter;
    button.installEventFilter(&counter);
    const QImage before = TestSupport::render(&button);
    counter.paints = 0;

    button.setSpacing(20);
    button.setThickness(2);
    button.setExternalCircleLineColor(Qt::red);
    button.setExternalCircleFillColor(Qt::blue);
    button.setInternalCircleFillColor(Qt::green);
    button.setTextColor(Qt::yellow);
    // A repaint asked for with update() is only posted, so the event loop has to run before a
    // count of 0 means anything.
    QTest::qWait(30);
    QCOMPARE(counter.paints, 0);
    const QImage after = TestSupport::render(&button);
    QVERIFY(after != before);
    // The button is unchecked, so the centre shows the blue fill of the outer circle and not the
    // green dot.
    QVERIFY(TestSupport::near(TestSupport::pixel(after, QPoint(8, 8)), QColor(Qt::blue)));
}

void TestNCheckBox::radioExtremeSpacingAndThickness()
{
    NRadioButton reference(QStringLiteral("Mode"), nullptr);
    reference.resize(80, 16);
    NRadioButton button(QStringLiteral("Mode"), nullptr);
    button.resize(80, 16);
    // A negative pen width makes no sense: the ring keeps its thickness.
    button.setThickness(INT_MIN);
    button.setThickness(-1);
    QCOMPARE(TestSupport::render(&button), TestSupport::render(&reference));
    // Far too wide a gap or ring is bounded: painting stays within int.
    button.setSpacing(INT_MAX);
    button.setThickness(INT_MAX);
    TestSupport::render(&button);
    button.setSpacing(INT_MIN);
    TestSupport::render(&button);
    button.setSpacing(7);
    button.setThickness(1);
    // The default ring is 1.15 wide, so both buttons get 1 here. Equal images then show that
    // nothing of the extreme values stayed behind.
    reference.setThickness(1);
    QCOMPARE(TestSupport::render(&button), TestSupport::render(&reference));
}

void TestNCheckBox::radioKeys_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepts keys") << true;
    QTest::newRow("ignores keys") << false;
}

void TestNCheckBox::radioKeys()
{
    QFETCH(bool, accept);
    KeyRecorder parent;
    auto* button = new NRadioButton(QStringLiteral("Mode"), &parent);
    button->setIsAcceptKey(accept);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(button->isChecked(), accept);
    // An accepted key checks the button and stops there; an ignored one leaves it unchecked and
    // reaches the parent. Exactly one of the two must happen.
    QCOMPARE(parent.keys.contains(Qt::Key_Space), !accept);
}

TESSERA_TEST_MAIN(TestNCheckBox)
#include "tst_ncheckbox.moc"
