/*
 * Drives NClickLabel and ULabel with simulated mouse events and checks their signals, their
 * property values and the pixels they paint. The templates run the mouse, deletion and repaint
 * checks on either label type, while small helpers make pixmaps and SVG files and search rendered
 * images. Functions ending in _data fill a table of rows, and the test of the same name runs once
 * for each row and reads it with QFETCH. Where a whole picture must match, the expected one is
 * painted with plain Qt classes under the same font, size and render hints. SVG files go into one
 * temporary directory that lives as long as the test object.
 */
#include "support/pixels.h"
#include "support/objectprobes.h"
#include "support/testmain.h"

#include <tessera/widgets/nclicklabel.h>
#include <tessera/widgets/ulabel.h>

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <functional>

using TestSupport::near;
using TestSupport::pixel;
using TestSupport::render;

namespace {

// A widget that paints what the test gives it.
class PaintedWidget : public QWidget
{
public:
    explicit PaintedWidget(std::function<void(QPainter&, QWidget&)> paint)
        : m_paint(std::move(paint))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Handing over the widget lets the callback read the rectangle and font in force at paint
        // time, so setFont and resize may follow construction.
        m_paint(painter, *this);
    }

private:
    // Runs on each paint. A callback that captures by reference, as in uLabelElidesText, needs its
    // captured locals to outlive the widget.
    std::function<void(QPainter&, QWidget&)> m_paint;
};

// A square vector image of `size` user units filled with `colour` over the
// rectangle (x, y, w, h) of a 100 x 100 view box.
QString writeSvg(const QTemporaryDir& dir, const QString& name, const QColor& colour, const QRect& fill = {0, 0, 100, 100},
                 int size = 100)
{
    const QString path = dir.filePath(name + QStringLiteral(".svg"));
    QFile file(path);
    // A failed open gives a null path, so no file name reaches the label.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // One arg call replaces both uses of %1, which makes the image square. The fill is given in
    // view box units, so QRect(0, 50, 100, 50) covers the lower half whatever the size.
    // QColor::name() gives #rrggbb, so an alpha value in the colour is not written.
    file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                              "viewBox=\"0 0 100 100\"><rect x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\" "
                              "fill=\"%6\"/></svg>")
                   .arg(size)
                   .arg(fill.x())
                   .arg(fill.y())
                   .arg(fill.width())
                   .arg(fill.height())
                   .arg(colour.name())
                   .toUtf8());
    // The QFile is destroyed on return, which flushes and closes it, so the caller can load the
    // path at once.
    return path;
}

// Each call makes a new pixmap with its own cache key, even for the same colour. The labels
// stretch it, so 4 x 4 is enough.
QPixmap solid(const QColor& colour)
{
    QPixmap pixmap(4, 4);
    pixmap.fill(colour);
    return pixmap;
}

// True when some pixel of the image is near `colour` (text strokes).
bool containsColour(const QImage& image, const QColor& colour, int tolerance = 40)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = pixel(image, QPoint(x, y));
            // The alpha limit skips the soft edges of glyphs, where the stroke is blended with
            // what lies below and its colour says little.
            if (c.alpha() > 200 && near(c, colour, tolerance))
                return true;
        }
    return false;
}

// An empty rectangle contains no point, so passing QRect() demands that the whole image be
// transparent.
bool transparentOutside(const QImage& image, const QRect& inside)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!inside.contains(x, y) && pixel(image, QPoint(x, y)).alpha() != 0)
                return false;
    return true;
}

// Press, release, click: the order of the signals and what buttons count.
template <typename Label>
void checkMouseSignals(void (Label::*pressed)(), void (Label::*released)(), void (Label::*clicked)())
{
    Label label;
    label.resize(60, 20);
    // The list is not cleared between steps, so each comparison sees the full history and a stray
    // signal from an earlier step would show.
    QStringList order;
    QObject::connect(&label, pressed, [&order] { order << QStringLiteral("pressed"); });
    QObject::connect(&label, released, [&order] { order << QStringLiteral("released"); });
    QObject::connect(&label, clicked, [&order] { order << QStringLiteral("clicked"); });

    // The right button goes first, while the list is still empty: neither its press nor its
    // release may add an entry.
    QTest::mousePress(&label, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&label, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(order, QStringList());

    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(order, QStringList{QStringLiteral("pressed")});
    // Released far outside the label: still a click.
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
    QCOMPARE(order, (QStringList{QStringLiteral("pressed"), QStringLiteral("released"), QStringLiteral("clicked")}));
}

// A slot that deletes the label must not leave the label's handler working
// on a deleted object (the sanitizer run catches any touch).
template <typename Label>
void checkDeletedBySlot(void (Label::*signal)(), bool press)
{
    QWidget host;
    // QPointer turns null when the label dies, which is how the check at the end sees that the
    // slot ran. If the signal never comes, the label stays alive and the host deletes it as its
    // child.
    QPointer<Label> label = new Label(&host);
    label->resize(60, 20);
    int later = 0;
    QObject::connect(label.data(), signal, label.data(), [&label] { delete label.data(); });
    QObject::connect(label.data(), signal, &host, [&later] { ++later; });
    // The signal decides which event is sent. No press comes before the release here, so released
    // and clicked must be emitted on a release alone.
    if (press)
        QTest::mousePress(label.data(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    else
        QTest::mouseRelease(label.data(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(label.isNull());
}

template <typename Label>
void checkSamePixmapNoRepaint()
{
    QWidget window;
    auto* label = new Label(&window);
    label->resize(40, 20);
    // Qt sends paint events to visible widgets, so the window has to be exposed before paints can
    // be counted.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PaintCounter counter(label);
    const QPixmap red = solid(Qt::red);
    label->setLabelPixmap(red);
    QTRY_VERIFY(counter.paints > 0);

    // Paints from showing the window and from the first pixmap are dropped, so what is counted
    // next comes from the repeated calls.
    counter.paints = 0;
    label->setLabelPixmap(red);
    const QPixmap copy = red; // a copy shares the cache key
    label->setLabelPixmap(copy);
    // A repaint asked for with update() arrives through the event loop, so the loop must run for a
    // moment before zero means anything.
    QTest::qWait(30);
    QCOMPARE(counter.paints, 0);
    QCOMPARE(label->labelPixmap().cacheKey(), red.cacheKey());

    // A new cache key must repaint again. This also shows that the zero above did not come from a
    // counter that had stopped working.
    label->setLabelPixmap(solid(Qt::blue));
    QTRY_VERIFY(counter.paints > 0);
}

} // namespace

class TestClickLabels : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before the other slots and skips them all if it fails, so the tests can
    // write to the directory without checking it again.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void nClickLabelDefaults();
    void nClickLabelCopiesFontStyle();
    void nClickLabelMouse()
    {
        checkMouseSignals<NClickLabel>(&NClickLabel::signal_pressed, &NClickLabel::signal_released,
                                       &NClickLabel::signal_clicked);
    }
    void nClickLabelDeletedBySlot_data();
    void nClickLabelDeletedBySlot();
    void nClickLabelSamePixmap() { checkSamePixmapNoRepaint<NClickLabel>(); }
    void nClickLabelPaintsPixmapAndText();
    void nClickLabelOpacity_data();
    void nClickLabelOpacity();
    void nClickLabelCornerTriangle();
    void nClickLabelVectorImages_data();
    void nClickLabelVectorImages();

    void uLabelDefaults();
    void uLabelMouse()
    {
        checkMouseSignals<ULabel>(&ULabel::pressed, &ULabel::released, &ULabel::clicked);
    }
    // clicked is emitted on release, hence false for the press argument.
    void uLabelDeletedBySlot() { checkDeletedBySlot<ULabel>(&ULabel::clicked, false); }
    void uLabelSamePixmap() { checkSamePixmapNoRepaint<ULabel>(); }
    void uLabelElidesText_data();
    void uLabelElidesText();
    void uLabelRichTextLeftToQLabel();
    void uLabelRoundedClip_data();
    void uLabelRoundedClip();
    void uLabelSvgClipsText();
    void uLabelSvgMatchesVectorImage();
    void extremeFontValues();
    void uLabelDisabledFades();

private:
    // Removed with its contents when the test object is destroyed. File names are shared by all
    // tests: writing a name again replaces the old file, so two tests that need different pictures
    // must use different names.
    QTemporaryDir m_dir;
};

void TestClickLabels::nClickLabelDefaults()
{
    NClickLabel label(QStringLiteral("Caption"), nullptr);
    QCOMPARE(label.text(), QStringLiteral("Caption"));
    QCOMPARE(label.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(label.font().family(), QStringLiteral("Lexend Deca,Microsoft YaHei"));
    // White at alpha 219, slightly translucent. The same value is expected again in the test
    // without a model.
    QCOMPARE(label.fontColor(), QColor(255, 255, 255, 219));
    QVERIFY(!label.rightCornerLabels());
    QVERIFY(label.labelPixmap().isNull());

    label.setTextSize(17);
    label.setFontWeight(75);
    QCOMPARE(label.font().pixelSize(), 17);
    QCOMPARE(label.font().weight(), 75);
    // Zero must leave the 17 set above, since QFont does not accept a pixel size of zero or less.
    label.setTextSize(0); // ignored
    QCOMPARE(label.font().pixelSize(), 17);
}

void TestClickLabels::nClickLabelCopiesFontStyle()
{
    NClickLabel model;
    model.setTextSize(21);
    model.setFontWeight(75);
    model.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    model.setFontColor(QColor(10, 20, 30));

    // Size, weight, alignment and colour come from the model; the text is the constructor's own
    // argument. Each model value differs from the defaults, so a property that was not copied
    // would show.
    NClickLabel copy(&model, QStringLiteral("copy"), nullptr);
    QCOMPARE(copy.text(), QStringLiteral("copy"));
    QCOMPARE(copy.font().pixelSize(), 21);
    QCOMPARE(copy.font().weight(), 75);
    QCOMPARE(copy.alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(copy.fontColor(), QColor(10, 20, 30));

    // No model: the defaults stay.
    NClickLabel orphan(nullptr, QStringLiteral("orphan"), nullptr);
    // A null model is valid both in the constructor and in copyFontStyleFrom, and neither may
    // change the style.
    QCOMPARE(orphan.fontColor(), QColor(255, 255, 255, 219));
    orphan.copyFontStyleFrom(nullptr);
    QCOMPARE(orphan.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
}

void TestClickLabels::nClickLabelDeletedBySlot_data()
{
    // The number is an index into the choices array of the test, so rows and array must keep the
    // same order.
    QTest::addColumn<int>("which");
    QTest::newRow("pressed") << 0;
    QTest::newRow("released") << 1;
    QTest::newRow("clicked") << 2;
}

void TestClickLabels::nClickLabelDeletedBySlot()
{
    QFETCH(int, which);
    void (NClickLabel::*choices[])() = {&NClickLabel::signal_pressed, &NClickLabel::signal_released,
                                        &NClickLabel::signal_clicked};
    // Row 0 needs a press. Rows 1 and 2 are signals of the release, so they pass false.
    checkDeletedBySlot<NClickLabel>(choices[which], which == 0);
}

void TestClickLabels::nClickLabelPaintsPixmapAndText()
{
    // Wide letters at 20 pixels give strokes thick enough to hold fully opaque pixels, which
    // containsColour needs.
    NClickLabel label(QStringLiteral("MMMM"), nullptr);
    label.resize(80, 30);
    label.setTextSize(20);
    label.setFontColor(QColor(255, 0, 0));
    QImage image = render(&label);
    QVERIFY(containsColour(image, QColor(255, 0, 0)));
    // Without a pixmap the label paints no background, so a corner away from the centred text
    // stays transparent.
    QCOMPARE(pixel(image, QPoint(1, 1)).alpha(), 0);

    // The pixmap is stretched over the whole label, under the text.
    label.setLabelPixmap(solid(QColor(0, 0, 255)));
    image = render(&label);
    // The first and last pixels of the 80 x 30 label are both blue, so the 4 x 4 pixmap reaches
    // opposite corners.
    QVERIFY(near(pixel(image, QPoint(0, 0)), QColor(0, 0, 255)));
    QVERIFY(near(pixel(image, QPoint(79, 29)), QColor(0, 0, 255)));
    QVERIFY(containsColour(image, QColor(255, 0, 0)));
}

void TestClickLabels::nClickLabelOpacity_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("takeEffect");
    QTest::addColumn<int>("alpha");

    QTest::newRow("enabled") << true << true << 255;
    // 77 is about 30 percent of 255, the opacity left to a disabled label.
    QTest::newRow("disabled, fades") << false << true << 77;
    QTest::newRow("disabled, take effect off") << false << false << 255;
}

void TestClickLabels::nClickLabelOpacity()
{
    QFETCH(bool, enabled);
    QFETCH(bool, takeEffect);
    QFETCH(int, alpha);

    NClickLabel label;
    label.resize(30, 20);
    // The opaque pixmap covers the label, so the alpha in the middle is the opacity the label
    // paints with.
    label.setLabelPixmap(solid(Qt::green));
    label.setEnabelTakeEffect(takeEffect);
    label.setEnabled(enabled);
    const QImage image = render(&label);
    // Two steps of slack cover rounding, as 0.3 x 255 is 76.5. On failure the alpha that was found
    // is printed.
    QVERIFY2(qAbs(pixel(image, QPoint(15, 10)).alpha() - alpha) <= 2,
             qPrintable(QString::number(pixel(image, QPoint(15, 10)).alpha())));
}

void TestClickLabels::nClickLabelCornerTriangle()
{
    NClickLabel label;
    label.resize(70, 40); // s = 70 / 3.5 = 20
    label.setRightCornerLabels(true);
    QVERIFY(label.rightCornerLabels());
    const QImage image = render(&label);
    const QColor yellow(QStringLiteral("#EBC232"));
    // With s = 20 the triangle has its corners at (50, 0), (70, 0) and (70, 20), so a pixel is
    // inside while y < x - 50. The three probes sit just inside the corners: at (52, 1), 1 < 2,
    // and at (68, 17), 17 < 18.
    QVERIFY(near(pixel(image, QPoint(68, 1)), yellow));
    QVERIFY(near(pixel(image, QPoint(52, 1)), yellow));
    QVERIFY(near(pixel(image, QPoint(68, 17)), yellow));
    // Below the hypotenuse and outside the triangle: nothing.
    QCOMPARE(pixel(image, QPoint(52, 17)).alpha(), 0);
    QCOMPARE(pixel(image, QPoint(45, 1)).alpha(), 0);
    QCOMPARE(pixel(image, QPoint(68, 25)).alpha(), 0);

    label.setRightCornerLabels(false);
    QCOMPARE(pixel(render(&label), QPoint(68, 1)).alpha(), 0);
}

// A list of exactly three images is drawn as a set and wins over a single image. With two or four
// the list draws nothing, and the single image shows if there is one.
void TestClickLabels::nClickLabelVectorImages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("single");

    QTest::newRow("three") << 3 << false;
    QTest::newRow("three and a single one") << 3 << true;
    QTest::newRow("two, nothing") << 2 << false;
    QTest::newRow("two, the single one") << 2 << true;
    QTest::newRow("four, the single one") << 4 << true;
}

void TestClickLabels::nClickLabelVectorImages()
{
    QFETCH(int, count);
    QFETCH(bool, single);

    const QString first = writeSvg(m_dir, QStringLiteral("first"), Qt::red);
    // The middle image covers only the lower half of the label.
    const QString middle = writeSvg(m_dir, QStringLiteral("middle"), Qt::blue, QRect(0, 50, 100, 50));
    const QString third = writeSvg(m_dir, QStringLiteral("third"), Qt::green);
    const QString square = writeSvg(m_dir, QStringLiteral("square"), Qt::magenta);

    NClickLabel label;
    label.resize(80, 40);
    QVector<QString> paths{first, middle, third, first};
    // Cuts the list to its first entries: 2 leaves first and middle, 4 keeps all.
    paths.resize(count);
    // iconPath is overloaded: a vector sets the list and a string sets the single image. The
    // string comes second, so the row with both shows that a later single image does not displace
    // three listed ones.
    label.iconPath(paths);
    if (single)
        label.iconPath(square);
    const QImage image = render(&label);

    if (count == 3) {
        // The blue lower half starts at y = 20 in the 40 pixel high label, so probes at y = 17 hit
        // the small images without touching the middle one.
        QVERIFY(near(pixel(image, QPoint(20, 17)), Qt::red));   // first, at (15, 14) 18 x 22
        QVERIFY(near(pixel(image, QPoint(60, 17)), Qt::green)); // third, at (53, 14) 18 x 22
        QVERIFY(near(pixel(image, QPoint(2, 35)), Qt::blue));   // middle, stretched over the label
        QVERIFY(near(pixel(image, QPoint(78, 35)), Qt::blue));
        // Between the two small images and above the blue half nothing is painted.
        QCOMPARE(pixel(image, QPoint(40, 5)).alpha(), 0);
        return;
    }
    if (!single) {
        QVERIFY(transparentOutside(image, QRect()));
        return;
    }
    // One image kept square: centred, 40 x 40 in the 80 x 40 label.
    QVERIFY(near(pixel(image, QPoint(40, 20)), Qt::magenta));
    // The square spans x from 20 to 59 over the full height. This probe near its corner shows that
    // it fills the height, and those at x = 10 and x = 70 that it is not stretched sideways.
    QVERIFY(near(pixel(image, QPoint(22, 2)), Qt::magenta));
    QCOMPARE(pixel(image, QPoint(10, 20)).alpha(), 0);
    QCOMPARE(pixel(image, QPoint(70, 20)).alpha(), 0);
}

void TestClickLabels::uLabelDefaults()
{
    ULabel label(QStringLiteral("text"), nullptr);
    QCOMPARE(label.text(), QStringLiteral("text"));
    QCOMPARE(label.indent(), 0);
    // An invalid colour means that none was set; the text then takes the palette's WindowText, as
    // the elision test expects.
    QVERIFY(!label.fontColor().isValid());
    QVERIFY(label.icon().isNull());

    label.setFontColor(Qt::yellow);
    QCOMPARE(label.fontColor(), QColor(Qt::yellow));
    label.setTextSize(15);
    QCOMPARE(label.font().pixelSize(), 15);
    label.setFontFamily(QStringLiteral("Serif"));
    QCOMPARE(label.font().family(), QStringLiteral("Serif"));
    const QIcon icon(solid(Qt::red));
    label.setIcon(icon);
    // Equal cache keys show that the label hands back the same icon data and not a rebuilt icon.
    QCOMPARE(label.icon().cacheKey(), icon.cacheKey());
}

void TestClickLabels::uLabelElidesText_data()
{
    QTest::addColumn<int>("mode"); // -1: the default
    QTest::addColumn<bool>("fontColour");

    // With -1 the test does not call setElideMode, so this row fixes ElideMiddle as the label's
    // own default.
    QTest::newRow("default: middle, palette colour") << -1 << false;
    QTest::newRow("right, own colour") << int(Qt::ElideRight) << true;
    QTest::newRow("left, own colour") << int(Qt::ElideLeft) << true;
}

void TestClickLabels::uLabelElidesText()
{
    QFETCH(int, mode);
    QFETCH(bool, fontColour);

    const QString text = QStringLiteral("Receiver card 3 of the left cabinet has lost its link");
    ULabel label(text, nullptr);
    label.resize(120, 20);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (mode >= 0)
        label.setElideMode(Qt::TextElideMode(mode));
    if (fontColour)
        label.setFontColor(QColor(200, 30, 60));
    // Polishing may change the font. If it happened first during render, the metrics below would
    // be taken from another font than the one painted.
    label.ensurePolished(); // the font it paints with

    // What the label must show: the elided line, drawn by a plain widget of
    // the same size and font, so both paint on the same kind of device.
    const Qt::TextElideMode elide = mode >= 0 ? Qt::TextElideMode(mode) : Qt::ElideMiddle;
    // The full 120 pixels of the label's width are open to the text because its indent is 0.
    const QString shown = QFontMetrics(label.font()).elidedText(text, elide, 120);
    // U+2026 is the ellipsis. Without this check a narrow font could let the text fit, and the
    // elide mode would go untested.
    QVERIFY(shown.contains(QChar(0x2026)));
    const QColor pen = fontColour ? QColor(200, 30, 60) : label.palette().color(QPalette::WindowText);
    PaintedWidget reference([&](QPainter& painter, QWidget& widget) {
        // The images are compared exactly, so hints, pen, font and text flags here must be the
        // same as the label's. A change to how the label paints has to be made here too.
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(pen);
        painter.setFont(widget.font());
        painter.drawText(widget.rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    });
    reference.setFont(label.font());
    reference.resize(label.size());
    QCOMPARE(render(&label), render(&reference));
}

// Markup is not elided or recoloured: the label must look just like a QLabel with the same text,
// even though a font colour is set.
void TestClickLabels::uLabelRichTextLeftToQLabel()
{
    const QString rich = QStringLiteral("<b>Bold</b> markup that is much longer than the label");
    ULabel label(rich, nullptr);
    label.setFontColor(Qt::red);
    label.resize(80, 20);
    QLabel plain(rich);
    // QLabel's default indent is -1, which lets it work out a margin. ULabel starts at 0, so the
    // plain label has to be set to match.
    plain.setIndent(0);
    plain.resize(80, 20);
    const QImage image = render(&label);
    QCOMPARE(image, render(&plain));
    QVERIFY(!containsColour(image, Qt::red));
}

void TestClickLabels::uLabelRoundedClip_data()
{
    QTest::addColumn<bool>("useIcon");
    QTest::addColumn<int>("radius");

    QTest::newRow("pixmap, square") << false << 0;
    QTest::newRow("pixmap, rounded") << false << 10;
    QTest::newRow("icon, rounded") << true << 10;
}

void TestClickLabels::uLabelRoundedClip()
{
    QFETCH(bool, useIcon);
    QFETCH(int, radius);

    ULabel label;
    label.resize(40, 40);
    label.setRadius(radius);
    // The picture is as large as the label, so no scaling blurs the edges that are probed.
    QPixmap big(40, 40);
    big.fill(Qt::blue);
    if (useIcon)
        label.setIcon(QIcon(big));
    else
        label.setLabelPixmap(big);
    const QImage image = render(&label);
    QVERIFY(near(pixel(image, QPoint(20, 20)), Qt::blue));
    // The middle of the top edge must stay filled: rounding may cut the corners but not the
    // straight sides.
    QVERIFY(near(pixel(image, QPoint(20, 0)), Qt::blue));
    // One comparison serves all rows: the corner is clear exactly when the radius is above 0. With
    // radius 10 the arc's centre is (10, 10), and the corner pixel lies about 13 away from it,
    // well outside the curve.
    QCOMPARE(pixel(image, QPoint(0, 0)).alpha() == 0, radius > 0);
}

void TestClickLabels::uLabelSvgClipsText()
{
    // Default size 20 x 20, centred in the 100 x 20 label: (40, 0) to (60, 20).
    const QString svg = writeSvg(m_dir, QStringLiteral("small"), Qt::red, QRect(0, 0, 100, 100), 20);
    ULabel label(QStringLiteral("A long text over the whole label width"), nullptr);
    label.resize(100, 20);
    label.setFontColor(Qt::white);
    // The text is wider than the picture and set in white, so any stroke painted beside the
    // picture would leave opaque pixels there.
    label.setSvgPicture(svg);
    const QImage image = render(&label);
    QCOMPARE(pixel(image, QPoint(41, 1)), QColor(Qt::red));
    // The middle may be red or a white stroke, so the check is for full opacity and not for a
    // colour.
    QCOMPARE(pixel(image, QPoint(50, 10)).alpha(), 255);
    QVERIFY(transparentOutside(image, QRect(40, 0, 20, 20)));

    // A larger label never blows the image up beyond its default size.
    label.resize(200, 100);
    const QImage larger = render(&label);
    // The picture stays 20 x 20 and is centred: (200 - 20) / 2 = 90 and (100 - 20) / 2 = 40, so
    // (91, 41) lies one pixel inside its corner.
    QCOMPARE(pixel(larger, QPoint(91, 41)), QColor(Qt::red));
    QVERIFY(transparentOutside(larger, QRect(90, 40, 20, 20)));
}

void TestClickLabels::uLabelSvgMatchesVectorImage()
{
    // Soft edges and a translucent overlap: the picture a label keeps must
    // paint as the vector image itself would, at every size it is shown at.
    const QString path = m_dir.filePath(QStringLiteral("soft.svg"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90\" height=\"60\" viewBox=\"0 0 90 60\">"
                   "<circle cx=\"30\" cy=\"30\" r=\"27.3\" fill=\"#2080f0\"/>"
                   "<circle cx=\"55\" cy=\"28\" r=\"22.7\" fill=\"#f04020\" fill-opacity=\"0.6\"/></svg>");
    }
    // One label goes through all sizes, so a picture kept for one size and wrongly used at the
    // next would show as a difference.
    ULabel label;
    label.setSvgPicture(path);
    label.setRadius(5);
    // The default size, one that forces scaling down, and one larger than the picture.
    for (const QSize& size : {QSize(90, 60), QSize(47, 33), QSize(120, 80)}) {
        label.resize(size);
        const QImage shown = render(&label);

        QSvgRenderer renderer(path);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        // boundedTo takes the smaller value for each side. At 120 x 80 the picture stays 90 x 60
        // at (15, 10). At 47 x 33 the target is the whole label, and keeping the aspect ratio
        // makes the drawing about 47 x 31 inside it.
        const QSize picture = renderer.defaultSize().boundedTo(size);
        const QRect target(size.width() / 2 - picture.width() / 2, size.height() / 2 - picture.height() / 2,
                           picture.width(), picture.height());
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it must be cleared before the translucent shapes
        // are blended onto it.
        expected.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is converted and read.
            QPainter painter(&expected);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            QPainterPath clip;
            clip.addRoundedRect(target, 5, 5);
            painter.setClipPath(clip);
            renderer.render(&painter, target);
        }
        expected = expected.convertToFormat(QImage::Format_ARGB32);
        int worst = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QColor a = pixel(shown, QPoint(x, y));
                const QColor b = pixel(expected, QPoint(x, y));
                // Keeps the largest difference of any one channel over all pixels, so a single bad
                // pixel fails the test and is not averaged away.
                worst = qMax(worst, qMax(qMax(qAbs(a.red() - b.red()), qAbs(a.green() - b.green())),
                                         qMax(qAbs(a.blue() - b.blue()), qAbs(a.alpha() - b.alpha()))));
            }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("%1x%2: %3").arg(size.width()).arg(size.height()).arg(worst)));
    }
}

void TestClickLabels::extremeFontValues()
{
    NClickLabel click(QStringLiteral("Text"), nullptr);
    ULabel label(QStringLiteral("Text"), nullptr);
    // Sizes are capped at 4096 and weights held between 0 and 99. Each label gets one end of the
    // weight range.
    click.setTextSize(INT_MAX);
    label.setTextSize(INT_MAX);
    click.setFontWeight(INT_MIN);
    label.setFontWeight(INT_MAX);
    QCOMPARE(click.font().pixelSize(), 4096);
    QCOMPARE(label.font().pixelSize(), 4096);
    QCOMPARE(click.font().weight(), 0);
    QCOMPARE(label.font().weight(), 99);
    click.resize(40, 20);
    label.resize(40, 20);
    // Painting with the capped font must still finish and give an image; what the image shows is
    // not checked.
    QVERIFY(!render(&click).isNull());
    QVERIFY(!render(&label).isNull());
}

void TestClickLabels::uLabelDisabledFades()
{
    ULabel label;
    label.resize(20, 20);
    label.setLabelPixmap(solid(Qt::green));
    label.setEnabled(false);
    // 102 is 40 percent of 255. ULabel fades less than NClickLabel, which goes down to 77, so the
    // two expected values are not interchangeable.
    QVERIFY(qAbs(pixel(render(&label), QPoint(10, 10)).alpha() - 102) <= 2);
}

TESSERA_TEST_MAIN(TestClickLabels)
#include "tst_clicklabels.moc"
