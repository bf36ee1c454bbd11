/*
 * Checks how a text widget sizes itself and paints its text over an offset, blurred shadow. Most
 * tests set a widget up with prepare, render it to an image and measure that image with alphaStats
 * or compare it with another one. The exact look of the blur is pinned by referenceShadow, a slow
 * and plain model that the widget's output must equal pixel for pixel. Other tests cover what
 * shortcuts in painting could break: partial repaints, huge widgets and a shadow kept between
 * paints.
 */
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/widgets/shadowtextwidget.h>

#include <QFontMetrics>
#include <QPainter>

namespace {

// A widget whose own font matches its painting font, so the text fits.
void prepare(ShadowTextWidget& widget, const QColor& fontColor, const QColor& shadowColor)
{
    // The size set by setText is measured with the widget's own font, while painting uses the font
    // given to the four-argument setFont. Both are 24 pixels here, and the own font must be in
    // place before setText is called.
    QFont font = widget.font();
    font.setPixelSize(24);
    // Qualified because the widget's own setFont hides the one from QWidget.
    widget.QWidget::setFont(font);
    widget.setFont(24, fontColor, QFont::Bold, {});
    widget.setShadowColor(shadowColor);
    widget.setText(QStringLiteral("HHHH"));
}

// Summary of an image's alpha channel: total ink, strongest pixel, number of pixels that are not
// fully transparent, and the ink's centre of gravity.
struct AlphaStats {
    qint64 sum = 0;
    int maxAlpha = 0;
    int covered = 0;
    QPointF centroid;
};

// Weights each pixel position by its alpha to get the centroid. A fully transparent image skips
// the division and leaves the centroid at (0, 0), so callers check the sum before relying on it.
AlphaStats alphaStats(const QImage& image)
{
    AlphaStats stats;
    double cx = 0;
    double cy = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            stats.sum += alpha;
            stats.maxAlpha = qMax(stats.maxAlpha, alpha);
            if (alpha > 0)
                ++stats.covered;
            cx += double(alpha) * x;
            cy += double(alpha) * y;
        }
    }
    if (stats.sum > 0)
        stats.centroid = QPointF(cx / double(stats.sum), cy / double(stats.sum));
    return stats;
}

// The shadow as it is specified: the text drawn into a widget-sized image,
// then `passes` times every pixel replaced by the truncated average of its
// in-image 3 x 3 neighbours (premultiplied channels as stored).
QImage referenceShadow(const QSize& size, const QString& text, const QColor& color, int passes)
{
    // The premultiplied format matters: the averages are taken on the stored channels, and
    // averaging unpremultiplied colours would give other results.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        QFont font;
        font.setPixelSize(24);
        // Matches the empty family list that prepare passes to the widget, so both draw with the
        // same font.
        font.setFamilies({});
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    }
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass writes to a second image, so every average reads only values of the previous
        // pass. The new image needs no fill because each of its pixels is written.
        QImage next(image.size(), image.format());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                quint32 sums[4] = {0, 0, 0, 0};
                quint32 count = 0;
                // The window is cut at the image border, so the divisor varies: 9 inside, 6 along
                // an edge and 4 in a corner.
                for (int v = qMax(0, y - 1); v <= qMin(image.height() - 1, y + 1); ++v) {
                    for (int u = qMax(0, x - 1); u <= qMin(image.width() - 1, x + 1); ++u) {
                        const QRgb p = reinterpret_cast<const QRgb*>(image.constScanLine(v))[u];
                        // Channel 0 is the top byte, alpha, followed by red, green and blue. A sum
                        // reaches at most 9 * 255 = 2295.
                        for (int c = 0; c < 4; ++c)
                            sums[c] += (p >> (24 - 8 * c)) & 0xff;
                        ++count;
                    }
                }
                // Integer division drops the remainder: a lone pixel of 255 becomes nine pixels of
                // 28, and 3 of its 255 are lost. The widget has to truncate the same way in every
                // pass to match.
                reinterpret_cast<QRgb*>(next.scanLine(y))[x] = (sums[0] / count) << 24 | (sums[1] / count) << 16
                    | (sums[2] / count) << 8 | (sums[3] / count);
            }
        }
        image = next;
    }
    return image;
}

} // namespace

// Every test builds its own widgets, so the slots do not depend on each other; a _data slot
// supplies the rows for the test of the same name.
class TestShadowText : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void setTextFixesSizeFromOwnFont();
    void blurRadiusBounded_data();
    void blurRadiusBounded();
    void sharpShadowAtOffset_data();
    void sharpShadowAtOffset();
    void blurSpreadsShadow();
    void textDrawnInFontColour();
    void tinyWidgetPaints();
    void blurEqualsRepeatedSquareAverage_data();
    void blurEqualsRepeatedSquareAverage();
    void partialRepaintEqualsFull();
    void hugeTextPaintsOnlyWhatShows();
    void keptShadowFollowsEachChange_data();
    void keptShadowFollowsEachChange();
};

// A new widget already has a text and a size fitted to it, with 16 added to the text's width and 8
// to its height.
void TestShadowText::defaults()
{
    ShadowTextWidget widget;
    const QFontMetrics metrics(widget.font());
    const QSize expected(metrics.horizontalAdvance(QStringLiteral("hello world")) + 16, metrics.height() + 8);
    // Called through QWidget, where sizeHint is public.
    QCOMPARE(static_cast<QWidget&>(widget).sizeHint(), expected);
    QCOMPARE(widget.size(), expected);

    // Painted in the palette's text colour until a font colour is given.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    widget.setPalette(palette);
    // With the shadow transparent, blue pixels can come only from the text.
    widget.setShadowColor(Qt::transparent);
    const QImage image = TestSupport::render(&widget);
    bool blue = false;
    for (int y = 0; y < image.height() && !blue; ++y)
        for (int x = 0; x < image.width() && !blue; ++x)
            blue = qAlpha(image.pixel(x, y)) > 0 && qBlue(image.pixel(x, y)) > 200 && qRed(image.pixel(x, y)) < 40;
    QVERIFY(blue);
}

// The painting font of 40 must not influence the size, which follows widget.font() alone. Minimum
// and maximum are equal, so a layout cannot stretch the widget.
void TestShadowText::setTextFixesSizeFromOwnFont()
{
    ShadowTextWidget widget;
    widget.setFont(40, Qt::white, 50, {});
    const QString text = QStringLiteral("192.168.0.1");
    widget.setText(text);
    const QFontMetrics metrics(widget.font());
    const QSize expected(metrics.horizontalAdvance(text) + 16, metrics.height() + 8);
    QCOMPARE(widget.size(), expected);
    QCOMPARE(widget.minimumSize(), expected);
    QCOMPARE(widget.maximumSize(), expected);
    QCOMPARE(static_cast<QWidget&>(widget).sizeHint(), expected);

    widget.setText(QString());
    // An empty text has no advance, so only the added 16 remains of the width; the height does not
    // depend on the text.
    QCOMPARE(widget.size(), QSize(16, metrics.height() + 8));
}

void TestShadowText::blurRadiusBounded_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("equivalent");
    QTest::newRow("above bound") << 25 << 20;
    QTest::newRow("huge") << 1000000 << 20;
    QTest::newRow("negative") << -3 << 0;
}

// The radius is held within 0 to 20. A widget given the raw value must paint the same image as one
// given the bounded value, for example 25 like 20. The text is transparent, so the images show the
// shadow alone.
void TestShadowText::blurRadiusBounded()
{
    QFETCH(int, given);
    QFETCH(int, equivalent);
    ShadowTextWidget a;
    ShadowTextWidget b;
    prepare(a, Qt::transparent, Qt::red);
    prepare(b, Qt::transparent, Qt::red);
    a.setBlurRadius(given);
    b.setBlurRadius(equivalent);
    QCOMPARE(TestSupport::render(&a), TestSupport::render(&b));
}

void TestShadowText::sharpShadowAtOffset_data()
{
    QTest::addColumn<int>("radius");
    QTest::newRow("sharp") << 0;
    QTest::newRow("blurred") << 3;
}

// Compares the centres of two shadows that differ only in their offset. Unequal shifts of 4 and 2
// would reveal swapped axes.
void TestShadowText::sharpShadowAtOffset()
{
    QFETCH(int, radius);
    ShadowTextWidget still;
    ShadowTextWidget moved;
    prepare(still, Qt::transparent, Qt::red);
    prepare(moved, Qt::transparent, Qt::red);
    still.setBlurRadius(radius);
    moved.setBlurRadius(radius);
    still.setOffset(0, 0);
    moved.setOffset(4, 2);

    const AlphaStats a = alphaStats(TestSupport::render(&still));
    const AlphaStats b = alphaStats(TestSupport::render(&moved));
    // With nothing painted both centroids would be (0, 0) and tell nothing about the shift.
    QVERIFY(a.sum > 0);
    // The tolerance leaves room for the ink that the truncating averages lose.
    QVERIFY2(qAbs(b.centroid.x() - a.centroid.x() - 4) < 0.6, qPrintable(QString::number(b.centroid.x() - a.centroid.x())));
    QVERIFY2(qAbs(b.centroid.y() - a.centroid.y() - 2) < 0.6, qPrintable(QString::number(b.centroid.y() - a.centroid.y())));
    if (radius == 0) {
        // No blur: the glyphs' inner pixels carry the shadow colour itself.
        QCOMPARE(a.maxAlpha, 255);
    }
}

void TestShadowText::blurSpreadsShadow()
{
    ShadowTextWidget sharp;
    ShadowTextWidget soft;
    prepare(sharp, Qt::transparent, QColor(0, 0, 0));
    prepare(soft, Qt::transparent, QColor(0, 0, 0));
    sharp.setOffset(0, 0);
    soft.setOffset(0, 0);
    sharp.setBlurRadius(0);
    // Radius 6 stands for six passes of the 3 x 3 average, so ink travels at most 6 pixels in each
    // direction.
    soft.setBlurRadius(6);
    const AlphaStats a = alphaStats(TestSupport::render(&sharp));
    const AlphaStats b = alphaStats(TestSupport::render(&soft));
    // Glyph strokes are thin compared with the blur, so their peak drops while more pixels receive
    // some ink.
    QVERIFY(b.maxAlpha < a.maxAlpha);
    QVERIFY(b.covered > a.covered);
    // Averaging moves the shadow's ink around but keeps its amount (less the
    // truncation of each pass).
    QVERIFY2(b.sum > a.sum * 0.8 && b.sum <= a.sum, qPrintable(QStringLiteral("%1 %2").arg(a.sum).arg(b.sum)));
}

// The text is painted over its shadow, so pixels of the pure font colour must remain in spite of
// the dark blur behind them.
void TestShadowText::textDrawnInFontColour()
{
    ShadowTextWidget widget;
    prepare(widget, QColor(0, 255, 0), QColor(0, 0, 0, 153));
    widget.setBlurRadius(4);
    widget.setOffset(0, 1);
    const QImage image = TestSupport::render(&widget);
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (TestSupport::near(TestSupport::pixel(image, QPoint(x, y)), QColor(0, 255, 0)))
                ++green;
    QVERIFY(green > 10);
    // setFontColor waits for the next repaint, which the render makes.
    widget.setFontColor(QColor(255, 0, 255));
    const QImage recoloured = TestSupport::render(&widget);
    bool magenta = false;
    for (int y = 0; y < recoloured.height() && !magenta; ++y)
        for (int x = 0; x < recoloured.width() && !magenta; ++x)
            magenta = TestSupport::near(TestSupport::pixel(recoloured, QPoint(x, y)), QColor(255, 0, 255));
    QVERIFY(magenta);
}

void TestShadowText::tinyWidgetPaints()
{
    // Empty and one-pixel areas must not trip the offscreen image or the
    // averaging window.
    for (const QSize& size : {QSize(0, 0), QSize(1, 1), QSize(1, 30)}) {
        ShadowTextWidget widget;
        widget.setFixedSize(size);
        widget.setBlurRadius(20);
        // Arguments at or beyond the limits: no pixel size, an invalid colour and the heaviest
        // weight.
        widget.setFont(0, QColor(), 1000, {});
        // The target has a size of its own, because an image of 0 x 0 would be null and could not
        // be painted on. There is no check on the pixels; the test passes if painting returns.
        QImage image(QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        widget.render(&image);
    }
}

void TestShadowText::blurEqualsRepeatedSquareAverage_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QSize>("size"); // empty: the size setText fixes
    QTest::newRow("one pass") << 1 << QPoint(3, 3) << QSize();
    QTest::newRow("five passes") << 5 << QPoint(0, 0) << QSize();
    QTest::newRow("bound, moved up-left") << 20 << QPoint(-2, -4) << QSize();
    QTest::newRow("text in a wide widget") << 5 << QPoint(2, 1) << QSize(700, 160);
    // 4300 is wider than the 4096 at which setText stops widening the widget, so the shadow cannot
    // rely on one picture of that width.
    QTest::newRow("widget wider than a picture") << 3 << QPoint(-1, 2) << QSize(4300, 50);
}

// Builds the expected image from the reference model and demands equality, not closeness, so any
// faster way of blurring must keep the truncation of every single pass.
void TestShadowText::blurEqualsRepeatedSquareAverage()
{
    QFETCH(int, radius);
    QFETCH(QPoint, offset);
    QFETCH(QSize, size);
    ShadowTextWidget widget;
    // Different channel values and an alpha below 255 make swapped channels or a missing
    // premultiplication visible.
    prepare(widget, Qt::transparent, QColor(200, 40, 10, 230));
    // QSize() counts as empty, so those rows keep the size that setText fixed.
    if (!size.isEmpty())
        widget.setFixedSize(size);
    widget.setBlurRadius(radius);
    widget.setOffset(offset.x(), offset.y());

    QImage expected(widget.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        // The reference is blurred at widget size first and moved afterwards, so ink shifted past
        // an edge is cut off and never averaged again.
        painter.drawImage(offset, referenceShadow(widget.size(), QStringLiteral("HHHH"), QColor(200, 40, 10, 230), radius));
    }
    // Comparing two QImages includes their format, so the expected one is converted to that of the
    // rendered one.
    QCOMPARE(TestSupport::render(&widget), expected.convertToFormat(QImage::Format_ARGB32));
}

// Pixels near the border of the repainted part depend on ink up to 7 pixels outside it, so a
// shadow computed from the exposed area alone would differ from the full paint.
void TestShadowText::partialRepaintEqualsFull()
{
    ShadowTextWidget widget;
    prepare(widget, Qt::white, Qt::red);
    widget.setBlurRadius(7);
    const QImage full = TestSupport::render(&widget);
    const QRect part(widget.width() / 3, 5, widget.width() / 4, widget.height() - 12);
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(part), QWidget::DrawChildren);
    // QWidget::render places the top left of the source region at the target offset, so the part
    // ends up at (0, 0) of the image and not at its place in the widget.
    const QImage got = image.convertToFormat(QImage::Format_ARGB32).copy(QRect(QPoint(), part.size()));
    QCOMPARE(got, full.copy(part));
}

void TestShadowText::hugeTextPaintsOnlyWhatShows()
{
    // A widget far wider than its window at the strongest blur: only the
    // part inside the window is blurred, so painting ends at once.
    QWidget window;
    window.resize(300, 60);
    auto* widget = new ShadowTextWidget(&window);
    widget->setBlurRadius(20);
    widget->setText(QString(100000, QLatin1Char('W')));
    // The text is kept whole; the widget takes at most a picture's edge.
    QCOMPARE(widget->size(), QSize(4096, widget->fontMetrics().height() + 8));
    // A host may still make it wider than any picture.
    widget->setFixedSize(200000, 60);
    // The extreme offsets, font size and weight would overflow plain int arithmetic on positions,
    // for example when adding a width to INT_MAX.
    widget->setOffset(INT_MIN, INT_MAX);
    widget->setFont(INT_MAX, Qt::white, INT_MAX, {});
    // Grabbing the window paints the child clipped to 300 x 60. Only the size is compared, as the
    // point is that the paint finishes.
    const QImage shot = window.grab().toImage();
    QCOMPARE(shot.size(), QSize(300, 60));
}

void TestShadowText::keptShadowFollowsEachChange_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("text") << 0;
    QTest::newRow("shadow colour") << 1;
    QTest::newRow("blur") << 2;
    QTest::newRow("font") << 3;
    QTest::newRow("size") << 4;
}

void TestShadowText::keptShadowFollowsEachChange()
{
    // A widget that painted once keeps its shadow; after any change it must
    // paint what a widget built with the new values paints.
    QFETCH(int, change);
    // Applies the same change to both widgets, so they differ only in whether a paint came before
    // it.
    const auto apply = [change](ShadowTextWidget& widget) {
        switch (change) {
        case 0: widget.setText(QStringLiteral("HIHH")); break; // same width as the first text
        case 1: widget.setShadowColor(Qt::green); break;
        case 2: widget.setBlurRadius(3); break;
        case 3: widget.setFont(20, Qt::white, QFont::Bold, {}); break;
        // The text is centred, so 30 more in width and 6 more in height move it by 15 and 3, and a
        // shadow kept from the old size would be out of place.
        default: widget.setFixedSize(widget.width() + 30, widget.height() + 6); break;
        }
    };
    ShadowTextWidget kept;
    prepare(kept, Qt::white, Qt::red);
    kept.setBlurRadius(6);
    // HHIH and HIHH have the same letters and so the same size; a kept shadow that is checked by
    // size alone would go unnoticed as outdated.
    if (change == 0)
        kept.setText(QStringLiteral("HHIH"));
    // This paint makes the widget build the shadow it keeps; without it both widgets would start
    // afresh and the comparison would show nothing.
    TestSupport::render(&kept);
    apply(kept);
    ShadowTextWidget fresh;
    prepare(fresh, Qt::white, Qt::red);
    fresh.setBlurRadius(6);
    apply(fresh);
    QCOMPARE(kept.size(), fresh.size());
    QCOMPARE(TestSupport::render(&kept), TestSupport::render(&fresh));
}

TESSERA_TEST_MAIN(TestShadowText)
#include "tst_shadowtext.moc"
