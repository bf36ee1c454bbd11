/*
 * Checks a shared holder of watermark text and the overlay widgets that paint that text as a
 * slanted, repeating pattern. The holder is one object for the whole process and announces each
 * new list by a signal, so text set in one test would reach the next if cleanup() did not empty
 * it. Layout is checked through TextRecorder, a paint device that keeps text calls instead of
 * pixels. Appearance is checked by rendering into images and comparing them with a pattern drawn
 * independently here.
 */
#include "support/testmain.h"

#include <tessera/watermarkwidget.h>

#include <QPainter>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointer>
#include <QTextItem>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// A paint device that records every text drawn on it, with the painter's
// transform at that moment, so the tiling can be checked exactly.
class TextRecorder : public QPaintDevice
{
public:
    // The position is the one passed to the painter, before the transform is applied. Tile
    // positions can thus be compared as whole numbers in spite of the slant.
    struct Text {
        QPointF position;
        QString text;
        QTransform transform;
        QColor color;
    };

    explicit TextRecorder(const QSize& size)
        : m_size(size)
        , m_engine(this)
    {
    }

    // The function is const, but a painter needs an engine it can change.
    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&m_engine); }
    std::vector<Text> texts;

protected:
    // QPainter and font code ask for these values. A fixed 96 dpi and a pixel ratio of 1 keep the
    // recorded positions free of the real screen's scaling.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // AllFeatures tells QPainter that the engine handles everything itself, so it passes
        // transforms on and does not apply them first. The owner is only stored here, so it may
        // still be under construction.
        explicit Engine(TextRecorder* owner)
            : QPaintEngine(AllFeatures)
            , m_owner(owner)
        {
        }
        // Returning false would leave the painter inactive, and nothing would be recorded.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Qt reports only what has changed, so the last transform and pen are kept and apply to
        // the texts that follow.
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
            if (state.state() & DirtyPen)
                m_pen = state.pen();
        }
        // QPaintEngine demands this function. Pictures leave no trace here, so a watermark is
        // recorded only where it is drawn as text.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            m_owner->texts.push_back({p, item.text(), m_transform, m_pen.color()});
        }
        Type type() const override { return User; }

    private:
        TextRecorder* m_owner;
        QTransform m_transform;
        QPen m_pen;
    };

    QSize m_size;
    Engine m_engine;
};

std::vector<TextRecorder::Text> paintedTexts(WatermarkWidget& widget)
{
    TextRecorder recorder(widget.size());
    // Empty flags leave out the window background and child widgets, so the recorded texts come
    // from the overlay's own painting.
    widget.render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
    return recorder.texts;
}

// Counts real paint events of a shown overlay.
class CountingWatermark : public WatermarkWidget
{
public:
    using WatermarkWidget::WatermarkWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        WatermarkWidget::paintEvent(event);
    }
};

// Has to match the font the overlay uses. tiling() and reference() measure text with it, and
// another width would shift the expected columns.
QFont watermarkFont()
{
    QFont font(QStringLiteral("微软雅黑"));
    font.setPointSize(12);
    return font;
}

} // namespace

class TestWatermark : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void holderIsOneObjectAndAlwaysAnnounces();
    void overlaysFollowTheHolder();
    void equalListDoesNotRepaint();
    void construction();
    void tiling();
    void onlyTwoLinesArePainted_data();
    void onlyTwoLinesArePainted();
    void partialRepaintMatchesWhole_data();
    void partialRepaintMatchesWhole();
};

// Qt Test calls this after each test function and each data row. Overlays alive at that moment
// would receive the empty list too.
void TestWatermark::cleanup()
{
    QStringList empty;
    WatermarkWidgetInstance::Instance()->setWatermarkText(empty);
}

void TestWatermark::holderIsOneObjectAndAlwaysAnnounces()
{
    WatermarkWidgetInstance* holder = WatermarkWidgetInstance::Instance();
    QVERIFY(holder);
    QCOMPARE(WatermarkWidgetInstance::Instance(), holder);
    QVERIFY(!holder->parent());

    int count = 0;
    const QStringList* announced = nullptr;
    QStringList received;
    auto connection = connect(holder, &WatermarkWidgetInstance::signal_watermarkList, this,
                              [&](QStringList& list) {
                                  ++count;
                                  announced = &list;
                                  received = list;
                              });
    QStringList list{QStringLiteral("alice"), QStringLiteral("10.0.0.7")};
    holder->setWatermarkText(list);
    QCOMPARE(count, 1);
    QCOMPARE(received, list);
    // The signal hands out the stored list, not the caller's.
    QCOMPARE(announced, &holder->getWatermakText());
    QVERIFY(announced != &list);
    list.append(QStringLiteral("changed later"));
    QCOMPARE(holder->getWatermakText().size(), 2);

    QStringList same{QStringLiteral("alice"), QStringLiteral("10.0.0.7")};
    holder->setWatermarkText(same);
    // An equal list is announced again. The holder does not filter repeats; the overlay does, as
    // equalListDoesNotRepaint() shows.
    QCOMPARE(count, 2);
    // The lambda holds references to local variables. Still connected, it would write to them
    // after they are gone as soon as cleanup() sets the empty list.
    disconnect(connection);
}

void TestWatermark::overlaysFollowTheHolder()
{
    WatermarkWidgetInstance* holder = WatermarkWidgetInstance::Instance();
    QStringList first{QStringLiteral("first")};
    holder->setWatermarkText(first);

    WatermarkWidget early;
    // A new overlay does not read the current text by itself...
    QVERIFY(early.getWatermakText().isEmpty());
    // ...its creator hands it over.
    WatermarkWidget late;
    late.setWatermarkText(holder->getWatermakText());
    QCOMPARE(late.getWatermakText(), first);

    QStringList second{QStringLiteral("second"), QStringLiteral("line two")};
    holder->setWatermarkText(second);
    QCOMPARE(early.getWatermakText(), second);
    QCOMPARE(late.getWatermakText(), second);

    // A destroyed overlay is no longer reached; nothing crashes.
    QPointer<WatermarkWidget> gone = new WatermarkWidget;
    delete gone.data();
    QStringList third{QStringLiteral("third")};
    holder->setWatermarkText(third);
    QCOMPARE(early.getWatermakText(), third);
}

void TestWatermark::equalListDoesNotRepaint()
{
    CountingWatermark overlay;
    overlay.resize(200, 100);
    overlay.show();
    QVERIFY(QTest::qWaitForWindowExposed(&overlay));
    QStringList list{QStringLiteral("mark")};
    WatermarkWidgetInstance::Instance()->setWatermarkText(list);
    QTRY_VERIFY(overlay.paints > 0);
    // Let any paint still queued from showing the window go through.
    QTest::qWait(30);

    // From here on a paint can only come from the text set below, since the earlier ones have been
    // given time to finish.
    overlay.paints = 0;
    QStringList again{QStringLiteral("mark")};
    WatermarkWidgetInstance::Instance()->setWatermarkText(again);
    // A repaint is queued, not done at once, so the event loop has to run before zero paints means
    // anything.
    QTest::qWait(30);
    QCOMPARE(overlay.paints, 0);

    // The counter-check: a different list does repaint, so the zero above is not due to a window
    // that no longer paints.
    QStringList other{QStringLiteral("other")};
    WatermarkWidgetInstance::Instance()->setWatermarkText(other);
    QTRY_VERIFY(overlay.paints > 0);
}

void TestWatermark::construction()
{
    WatermarkWidget overlay;
    QVERIFY(overlay.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(overlay.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(overlay.getWatermakText().isEmpty());

    // With no text the loops still run but nothing shows.
    overlay.resize(120, 60);
    QImage image(overlay.size(), QImage::Format_ARGB32_Premultiplied);
    // Starts fully transparent, so any alpha found later was put there by the overlay.
    image.fill(Qt::transparent);
    overlay.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);

    QStringList list{QStringLiteral("WWWWWWWWWWWWWWWWWWWW")};
    overlay.setWatermarkText(list);
    overlay.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    int maxAlpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            maxAlpha = qMax(maxAlpha, qAlpha(image.pixel(x, y)));
    // Faint: white at alpha 25 at most.
    QVERIFY(maxAlpha > 0);
    // Leaves one level above 25 for rounding. The first rendering added nothing, so the two do not
    // build up in the shared image.
    QVERIFY(maxAlpha <= 26);
}

// Rebuilds the expected grid from the widget's size and the text width, then compares it with the
// recorded calls one by one.
void TestWatermark::tiling()
{
    WatermarkWidget overlay;
    overlay.resize(350, 150);
    QStringList list{QStringLiteral("operator"), QStringLiteral("2024")};
    overlay.setWatermarkText(list);
    const auto texts = paintedTexts(overlay);
    QVERIFY(!texts.empty());

    // Columns are as far apart as the first line is wide, plus a gap of 160 px. The second line
    // has no influence.
    const int advance = QFontMetrics(watermarkFont(), &overlay).horizontalAdvance(list[0]) + 160;
    // Turns the pattern about the centre of the 350 by 150 overlay, (175, 75). 340 degrees is the
    // same as 20 degrees back.
    QTransform expected;
    expected.translate(175, 75);
    expected.rotate(340);
    expected.translate(-175, -75);

    std::vector<QPointF> rowZero, rowOne;
    int lineTwo = 0;
    for (const auto& text : texts) {
        QCOMPARE(text.transform, expected);
        QCOMPARE(text.color, QColor(255, 255, 255, 25));
        if (text.text == list[1]) {
            ++lineTwo;
            continue;
        }
        QCOMPARE(text.text, list[0]);
        // Exact comparison works because the rows sit on whole numbers: -500 is row 0 and -500 +
        // 140 = -360 is row 1.
        if (text.position.y() == -500)
            rowZero.push_back(text.position);
        if (text.position.y() == -360)
            rowOne.push_back(text.position);
    }
    // Every tile has both lines.
    QCOMPARE(lineTwo * 2, int(texts.size()));
    // Rows every 140 px from 500 above the top while below bottom + 500.
    const int rows = (150 + 1000 + 139) / 140;
    int columns = 0;
    // Counts by the same rule instead of using a fixed number, because the advance depends on the
    // font. An advance of 250 would give 6 columns, from -500 to 750.
    for (int x = -500; x < 350 + 500; x += advance)
        ++columns;
    QCOMPARE(int(texts.size()), rows * columns * 2);

    QCOMPARE(int(rowZero.size()), columns);
    QCOMPARE(rowZero.front().x(), -500.0);
    QCOMPARE(rowZero[1].x() - rowZero[0].x(), double(advance));
    // Odd rows are shifted 160 px to the left.
    QCOMPARE(rowOne.front().x(), -660.0);
    // Line two sits 22 px under line one.
    bool foundSecond = false;
    for (const auto& text : texts)
        foundSecond |= text.text == list[1] && text.position == QPointF(-500, -478);
    QVERIFY(foundSecond);
}

void TestWatermark::onlyTwoLinesArePainted_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("painted");
    QTest::newRow("one entry") << QStringList{QStringLiteral("one")} << QStringList{QStringLiteral("one")};
    // A third entry is ignored and does not push out the first two.
    QTest::newRow("three entries") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}
                                   << QStringList{QStringLiteral("a"), QStringLiteral("b")};
}

void TestWatermark::onlyTwoLinesArePainted()
{
    QFETCH(QStringList, list);
    QFETCH(QStringList, painted);
    WatermarkWidget overlay;
    overlay.resize(100, 50);
    overlay.setWatermarkText(list);
    // A set, because each tile repeats the same texts. Empty ones are skipped below, since a list
    // of one entry may still draw an empty second line.
    QSet<QString> seen;
    for (const auto& text : paintedTexts(overlay))
        if (!text.text.isEmpty())
            seen.insert(text.text);
    QCOMPARE(seen, QSet<QString>(painted.begin(), painted.end()));
}

namespace {

// Opaque and dark, so that faint white text shows up in the colours. At alpha 25 the red channel
// rises from 32 to about 54.
const QColor kBackdrop(0x20, 0x22, 0x28);

QImage backdrop(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackdrop);
    return image;
}

// The tiling drawn straight onto the backdrop, tile by tile.
QImage reference(const QSize& size, const QStringList& list, const QWidget& widget)
{
    QImage image = backdrop(size);
    // Points become the pixels they are on the widget.
    image.setDotsPerMeterX(qRound(widget.logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(widget.logicalDpiY() / 0.0254));
    QPainter painter(&image);
    // resolve() fills what the watermark font leaves open from the widget's font, and naming the
    // image as device makes the font use its resolution.
    painter.setFont(QFont(watermarkFont().resolve(widget.font()), &image));
    painter.setPen(QColor(255, 255, 255, 25));
    // Goes through QRectF to get the true middle. For 420 by 260 that is (210, 130), while the
    // integer QRect::center() would give (209, 129) and shift the whole pattern.
    const QPointF centre = QRectF(QRect(QPoint(), size)).center();
    painter.translate(centre);
    painter.rotate(340);
    painter.translate(-centre);
    // value() returns an empty string for a missing entry, so short lists need no special case.
    const int advance = painter.fontMetrics().horizontalAdvance(list.value(0)) + 160;
    int row = 0;
    for (int y = -500; y < size.height() + 500; y += 140, ++row)
        for (int x = -500; x < size.width() + 500; x += advance) {
            const int drawX = row % 2 ? x - 160 : x;
            painter.drawText(drawX, y, list.value(0));
            painter.drawText(drawX, y + 22, list.value(1));
        }
    return image;
}

// Returns the largest gap in any one colour or alpha channel inside rect, edges included, so 0
// means identical pixels. The rectangle must lie within both images.
int largestDifference(const QImage& a, const QImage& b, const QRect& rect)
{
    int worst = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

} // namespace

void TestWatermark::partialRepaintMatchesWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("dialog") << QSize(420, 260);
    // Too large to keep as a picture: its tiles are drawn directly.
    QTest::newRow("very wide") << QSize(4300, 120);
}

// First ties the full rendering to the reference picture, then uses that rendering as the measure
// for a repaint of scattered areas.
void TestWatermark::partialRepaintMatchesWhole()
{
    QFETCH(QSize, size);
    WatermarkWidget overlay;
    overlay.resize(size);
    QStringList list{QStringLiteral("operator 0042"), QStringLiteral("192.168.10.77")};
    overlay.setWatermarkText(list);

    QImage whole = backdrop(size);
    overlay.render(&whole, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRect all(QPoint(), size);
    // What the tiling looks like, within antialiasing.
    QVERIFY(largestDifference(whole, backdrop(size), all) > 0);
    // Allows one level per channel for rounding between two ways of drawing the same text. The
    // partial repaint below gets no such allowance.
    QVERIFY(largestDifference(whole, reference(size, list, overlay), all) <= 1);

    // A repaint of a few areas gives exactly the pixels of the whole repaint
    // there and touches nothing else.
    const int w = size.width();
    const int h = size.height();
    // Crosses the full width around the middle; at a height of 260 it covers rows 114 to 145.
    const QRect strip(0, h / 2 - 16, w, 32);
    // Three pieces that do not form a single rectangle, so painting their bounding box instead of
    // the region itself would be noticed.
    const QRegion damage = QRegion(strip) + QRegion(7, 3, 50, 40) + QRegion(w - 61, h - 45, 61, 45);
    // The strip must contain some text, or an overlay that painted nothing there would pass the
    // comparison.
    QVERIFY(largestDifference(whole, backdrop(size), strip) > 0);
    QImage partial = backdrop(size);
    // render() puts the damage's top left corner at the target offset.
    overlay.render(&partial, damage.boundingRect().topLeft(), damage, QWidget::RenderFlags());
    for (const QRect& rect : damage)
        QCOMPARE(largestDifference(partial, whole, rect), 0);
    // This patch lies to the right of the small piece at the top left and above the strip. It is
    // inside the bounding rectangle but outside the region, so it must still be bare backdrop.
    QCOMPARE(largestDifference(partial, backdrop(size), QRect(70, 3, 40, 20)), 0);
}

TESSERA_TEST_MAIN(TestWatermark)
#include "tst_watermark.moc"
