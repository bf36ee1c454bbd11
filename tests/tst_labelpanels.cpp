/*
 * Checks the caption panels, the tips window and the scroll area's key handling with Qt Test, by
 * building each widget, driving its setters and reading back layouts, labels, log records and
 * rendered pixels. A panel starts empty: setters called before buildUI() must be harmless, and
 * buildUI() creates the labels and the layout once. The frame test works out its pixel positions
 * from the label geometry after the window is exposed, since the layout settles those positions
 * only then. The tests share the helpers and colours of the unnamed namespace but no widget state.
 */
#include "support/logcapture.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/widgets/basescrollarea.h>
#include <tessera/widgets/commonlabelwidget.h>
#include <tessera/widgets/nclicklabel.h>
#include <zrwidgets/qssloader.h>

#include <QBoxLayout>
#include <QScrollBar>
#include <QStyle>

using TestSupport::near;
using TestSupport::pixel;
using TestSupport::render;

namespace {

const QColor kFrame(119, 120, 125);
const QColor kCaption(255, 255, 255, 178);

// The widgets a box layout holds, in order; stretches appear as null.
QList<QWidget*> layoutWidgets(QLayout* layout)
{
    QList<QWidget*> widgets;
    for (int i = 0; i < layout->count(); ++i)
        widgets << layout->itemAt(i)->widget();
    return widgets;
}

bool isFrame(const QImage& image, int x, int y)
{
    return near(pixel(image, QPoint(x, y)), kFrame, 2);
}

// The QVERIFY returns from this helper only: if the window is not exposed in time, the failure is
// recorded and the calling test still goes on.
void showAndWait(QWidget* widget)
{
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
}

} // namespace

// Qt Test runs the private slots in order of declaration and takes the rows for a test from the
// slot of the same name with the suffix _data. Each test makes its own widgets, so none depends on
// another having run.
class TestLabelPanels : public QObject
{
    Q_OBJECT
private slots:
    void unbuiltPanelsAreInert_data();
    void unbuiltPanelsAreInert();
    void buildUI_data();
    void buildUI();
    void buildUITwiceBuildsOnce();
    void iconSize();
    void forwardingSetters();
    void backUpPanel();
    void backUpFrame_data();
    void backUpFrame();
    void tipsWidget();
    void longTipsTextKeepsWindowBounded();
    void scrollAreaKeys_data();
    void scrollAreaKeys();
    void extremeSpacingsAndSizes_data();
    void extremeSpacingsAndSizes();
};

void TestLabelPanels::unbuiltPanelsAreInert_data()
{
    QTest::addColumn<bool>("backUp");
    QTest::newRow("label panel") << false;
    QTest::newRow("backup panel") << true;
}

// Goes through the setters before buildUI() has run, while both label getters and layout() still
// answer null. Calls aimed at the labels must do nothing, but mouse tracking also concerns the
// panel itself and still takes hold.
void TestLabelPanels::unbuiltPanelsAreInert()
{
    QFETCH(bool, backUp);
    // The panel owns its unused layout; the sanitizer run reports a leak.
    std::unique_ptr<CommonLabelWidget> panel(backUp ? new CommonBackUpLabelWidget : new CommonLabelWidget);
    QVERIFY(!panel->titleLabel());
    QVERIFY(!panel->textLabel());
    QVERIFY(!panel->layout());
    panel->setTitleText(QStringLiteral("title"));
    panel->setText(QStringLiteral("text"));
    panel->setIcon(QStringLiteral(":/nowhere.svg"));
    panel->setIcon(QVector<QString>{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    panel->setBackUp(true);
    // Without an icon the request does not become the panel's state; in buildUI() the same call on
    // a built panel makes isBackUp() true.
    QVERIFY(!panel->isBackUp());
    panel->setTitleVisible(false);
    panel->setTextVisible(false);
    panel->setLabelMouseTracking(true);
    QVERIFY(panel->hasMouseTracking());
    panel->setSpacing(7);
    panel->setIconSize(QSize(30, 30));
    if (backUp) {
        auto* pair = static_cast<CommonBackUpLabelWidget*>(panel.get());
        pair->setGroupIcon(QStringLiteral("a"), QStringLiteral("b"));
        pair->setPortSpacing(4);
        pair->cancleTitleLabel();
    }
    panel->resize(80, 60);
    const QImage image = render(panel.get());
    // Column 1 is where backUpFrame() finds the left frame edge on a built panel, so a transparent
    // pixel here shows that an unbuilt one paints no frame.
    QCOMPARE(pixel(image, QPoint(1, 30)).alpha(), 0);
}

void TestLabelPanels::buildUI_data()
{
    QTest::addColumn<int>("orientation");
    QTest::newRow("vertical") << int(Qt::Vertical);
    QTest::newRow("horizontal") << int(Qt::Horizontal);
}

void TestLabelPanels::buildUI()
{
    QFETCH(int, orientation);
    const bool vertical = orientation == Qt::Vertical;

    CommonLabelWidget panel(nullptr, Qt::Orientation(orientation));
    panel.buildUI();
    panel.setTitleText(QStringLiteral("Title"));
    panel.setText(QStringLiteral("Text"));

    auto* layout = qobject_cast<QBoxLayout*>(panel.layout());
    QVERIFY(layout);
    QCOMPARE(layout->direction(), vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    QCOMPARE(layout->spacing(), 2);
    QCOMPARE(layout->contentsMargins(), QMargins());

    NClickLabel* title = panel.titleLabel();
    NClickLabel* text = panel.textLabel();
    QVERIFY(title && text);
    QCOMPARE(title->text(), QStringLiteral("Title"));
    QCOMPARE(text->text(), QStringLiteral("Text"));
    QCOMPARE(title->font().pixelSize(), 8);
    QCOMPARE(text->font().pixelSize(), 10);
    QCOMPARE(title->fontColor(), kCaption);
    QCOMPARE(text->fontColor(), kCaption);

    // Both orientations give the same five items: stretch, title, icon, text, stretch. The indices
    // used here and in iconSize() depend on that order.
    const QList<QWidget*> widgets = layoutWidgets(layout);
    QCOMPARE(widgets.size(), 5);
    QVERIFY(!widgets.first() && !widgets.last());
    QCOMPARE(widgets.at(1), title);
    QCOMPARE(widgets.at(3), text);
    auto* icon = qobject_cast<NClickLabel*>(widgets.at(2));
    QVERIFY(icon);
    QVERIFY(icon->hasScaledContents());
    const Qt::Alignment alignment = vertical ? Qt::AlignHCenter : Qt::AlignVCenter;
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(layout->itemAt(i)->alignment(), alignment);

    panel.resize(300, 120);
    showAndWait(&panel);
    if (vertical) {
        QVERIFY(title->geometry().bottom() < icon->geometry().top());
        QVERIFY(icon->geometry().bottom() < text->geometry().top());
        // QRect::center() rounds down, so a centred label may be one pixel off half the width: a
        // label 20 pixels wide at x = 140 spans 140 to 159, and its centre is 149, not 150.
        QVERIFY(qAbs(title->geometry().center().x() - 150) <= 1);
    } else {
        QVERIFY(title->geometry().right() < icon->geometry().left());
        QVERIFY(icon->geometry().right() < text->geometry().left());
        QVERIFY(qAbs(text->geometry().center().y() - 60) <= 1);
    }

    panel.setBackUp(true);
    QVERIFY(panel.isBackUp());
    QVERIFY(icon->rightCornerLabels());
}

void TestLabelPanels::buildUITwiceBuildsOnce()
{
    LogCapture log;
    CommonBackUpLabelWidget pair;
    pair.buildUI();
    NClickLabel* title = pair.titleLabel();
    const int labels = pair.findChildren<NClickLabel*>().size();
    QCOMPARE(labels, 4);
    pair.buildUI();
    QCOMPARE(pair.titleLabel(), title);
    QCOMPARE(pair.findChildren<NClickLabel*>().size(), labels);
    QCOMPARE(log.records().size(), size_t(1));
    QCOMPARE(log.records().front().level, spdlog::level::warn);

    CommonLabelWidget panel;
    panel.buildUI();
    panel.buildUI();
    QCOMPARE(panel.findChildren<NClickLabel*>().size(), 3);
}

void TestLabelPanels::iconSize()
{
    CommonLabelWidget panel;
    panel.buildUI();
    auto* icon = qobject_cast<NClickLabel*>(panel.layout()->itemAt(2)->widget());
    QVERIFY(icon);
    // 20 x 20 is the stored size already: the icon keeps its natural size.
    panel.setIconSize(QSize(20, 20));
    QCOMPARE(icon->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    panel.setIconSize(QSize(32, 24));
    QCOMPARE(icon->minimumSize(), QSize(32, 24));
    QCOMPARE(icon->maximumSize(), QSize(32, 24));

    // A size given before the labels exist applies when they are built.
    CommonLabelWidget early;
    early.setIconSize(QSize(40, 40));
    early.buildUI();
    QCOMPARE(early.layout()->itemAt(2)->widget()->maximumSize(), QSize(40, 40));

    CommonBackUpLabelWidget pair;
    pair.buildUI();
    pair.setIconSize(QSize(28, 28));
    const QList<NClickLabel*> labels = pair.findChildren<NClickLabel*>();
    // Counts matches so that the order of findChildren() does not matter: of the four labels, the
    // two icons take the fixed size, and the title and text labels must not.
    int fixed = 0;
    for (NClickLabel* label : labels)
        fixed += label->maximumSize() == QSize(28, 28) ? 1 : 0;
    QCOMPARE(fixed, 2);
}

void TestLabelPanels::forwardingSetters()
{
    CommonLabelWidget panel;
    panel.buildUI();
    panel.setSpacing(9);
    QCOMPARE(panel.layout()->spacing(), 9);

    panel.setLabelMouseTracking(true);
    QVERIFY(panel.hasMouseTracking());
    for (NClickLabel* label : panel.findChildren<NClickLabel*>())
        QVERIFY(label->hasMouseTracking());
    panel.setLabelMouseTracking(false);
    for (NClickLabel* label : panel.findChildren<NClickLabel*>())
        QVERIFY(!label->hasMouseTracking());

    // Shown first because a child that has never been shown also counts as hidden, and the first
    // isHidden() checks below would then pass whatever the setters did.
    panel.show();
    panel.setTitleVisible(false);
    panel.setTextVisible(false);
    QVERIFY(panel.titleLabel()->isHidden());
    QVERIFY(panel.textLabel()->isHidden());
    panel.setTextVisible(true);
    QVERIFY(!panel.textLabel()->isHidden());
}

void TestLabelPanels::backUpPanel()
{
    CommonBackUpLabelWidget pair;
    pair.buildUI();
    pair.setTitleText(QStringLiteral("Ports"));
    pair.setText(QStringLiteral("Main / Backup"));
    pair.setGroupIcon(QStringLiteral(":/a.svg"), QStringLiteral(":/b.svg"));

    // The layout is walked by index: items 1 and 2 are nested rows for the title and the icons,
    // and item 3 is the text label itself.
    auto* main = qobject_cast<QBoxLayout*>(pair.layout());
    QVERIFY(main);
    QCOMPARE(main->count(), 5);
    QLayout* titleRow = main->itemAt(1)->layout();
    auto* iconRow = qobject_cast<QHBoxLayout*>(main->itemAt(2)->layout());
    QVERIFY(titleRow && iconRow);
    QCOMPARE(main->itemAt(3)->widget(), pair.textLabel());
    QCOMPARE(titleRow->contentsMargins(), QMargins(10, 0, 10, 0));
    QCOMPARE(iconRow->contentsMargins(), QMargins(10, 0, 10, 0));
    QCOMPARE(titleRow->itemAt(1)->widget(), pair.titleLabel());
    QCOMPARE(titleRow->itemAt(0)->widget()->maximumHeight(), 10);

    auto* first = qobject_cast<NClickLabel*>(iconRow->itemAt(0)->widget());
    auto* second = qobject_cast<NClickLabel*>(iconRow->itemAt(1)->widget());
    QVERIFY(first && second);
    QVERIFY(!first->rightCornerLabels());
    QVERIFY(second->rightCornerLabels());
    QVERIFY(first->hasScaledContents() && second->hasScaledContents());

    pair.setPortSpacing(13);
    QCOMPARE(iconRow->spacing(), 13);
    pair.setSpacing(5);
    QCOMPARE(main->spacing(), 5);
    pair.setLabelMouseTracking(true);
    QVERIFY(first->hasMouseTracking() && second->hasMouseTracking() && pair.titleLabel()->hasMouseTracking());

    // No single icon on this panel: the base's icon operations do nothing.
    pair.setBackUp(false);
    QVERIFY(!pair.isBackUp());
    QVERIFY(second->rightCornerLabels());
}

void TestLabelPanels::backUpFrame_data()
{
    QTest::addColumn<bool>("cancelTitle");
    QTest::newRow("with title") << false;
    QTest::newRow("title cancelled") << true;
}

// The top line of the frame runs through the middle of the title or, once the title is cancelled,
// along row 7. The bottom line runs one pixel below the middle of the text. Each line leaves a gap
// where a visible label sits on it.
void TestLabelPanels::backUpFrame()
{
    QFETCH(bool, cancelTitle);

    CommonBackUpLabelWidget pair;
    pair.buildUI();
    // Blank texts: the labels take room but paint nothing over the frame.
    pair.setTitleText(QStringLiteral("          "));
    pair.setText(QStringLiteral("            "));
    pair.setIconSize(QSize(24, 24));
    if (cancelTitle)
        pair.cancleTitleLabel();
    pair.resize(160, 90);
    showAndWait(&pair);
    const QImage image = render(&pair);

    // The frame is inset by one pixel: its left edge is column 1 and its right edge is column w,
    // which is 158 in a panel 160 wide. The width is read back because the layout's minimum may
    // have enlarged the window.
    const int w = pair.width() - 2;
    NClickLabel* title = pair.titleLabel();
    NClickLabel* text = pair.textLabel();
    const int yT = cancelTitle ? 7 : title->y() + title->height() / 2;
    const int yB = text->y() + 1 + text->height() / 2;
    // With at least 17 rows between the two lines, the row halfway lies at least 8 rows from each,
    // away from the rounded corners: for yT = 7 and yB = 24, middle is 15.
    QVERIFY(yB > yT + 16);

    // Top edge: broken by the title, or whole once the title is cancelled.
    QVERIFY(isFrame(image, 10, yT));
    QVERIFY(isFrame(image, w - 6, yT));
    if (cancelTitle) {
        QVERIFY(title->isHidden());
        // Every column in the range is probed, so a leftover gap of any width is found. The range
        // stops short of the rounded end, at 152 for a width of 160.
        for (int x = 8; x <= w - 6; ++x)
            QVERIFY2(isFrame(image, x, 7), qPrintable(QString::number(x)));
    } else {
        // These probes bound the gap: the line still shows one pixel before the title, is gone one
        // pixel inside it and at its middle, and is back one pixel past its width.
        QVERIFY(isFrame(image, title->x() - 1, yT));
        QVERIFY(!isFrame(image, title->x() + 1, yT));
        QVERIFY(!isFrame(image, title->x() + title->width() / 2, yT));
        QVERIFY(isFrame(image, title->x() + title->width() + 1, yT));
    }
    // Side edges.
    const int middle = (yT + yB) / 2;
    QVERIFY(isFrame(image, 1, middle));
    QVERIFY(isFrame(image, w, middle));
    QVERIFY(!isFrame(image, 3, middle));
    // Bottom edge: broken by the text with two pixels either side.
    QVERIFY(isFrame(image, 10, yB));
    QVERIFY(isFrame(image, text->x() - 2, yB));
    QVERIFY(!isFrame(image, text->x(), yB));
    QVERIFY(!isFrame(image, text->x() + text->width() / 2, yB));
    QVERIFY(isFrame(image, text->x() + text->width() + 2, yB));
    QVERIFY(isFrame(image, w - 6, yB));
    // Rounded corners: the corner pixel itself stays free.
    QVERIFY(!isFrame(image, 1, yT));
    QVERIFY(!isFrame(image, w, yB));
}

void TestLabelPanels::tipsWidget()
{
    CommonTipsWidget tips;
    QCOMPARE(tips.objectName(), QStringLiteral("CommonTipsWidget"));
    QVERIFY(!tips.styleSheet().isEmpty());
    QCOMPARE(tips.styleSheet(), QssLoader::load(QStringLiteral(":/style/global_style.css")));

    const QList<NClickLabel*> labels = tips.findChildren<NClickLabel*>();
    QCOMPARE(labels.size(), 1);
    NClickLabel* label = labels.first();
    QCOMPARE(label->font().pixelSize(), 12);
    QCOMPARE(label->font().weight(), 75);
    QCOMPARE(label->fontColor(), QColor(16, 16, 16, 255));
    auto* layout = qobject_cast<QVBoxLayout*>(tips.layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 2);
    QCOMPARE(layout->itemAt(1)->widget(), label);
    QCOMPARE(layout->itemAt(1)->alignment(), Qt::Alignment(Qt::AlignVCenter));

    tips.setTipsText(QStringLiteral("Check the cable"));
    QCOMPARE(label->text(), QStringLiteral("Check the cable"));
    tips.buildUI(); // already built
    QCOMPARE(tips.findChildren<NClickLabel*>().size(), 1);

    tips.resize(200, 40);
    showAndWait(&tips);
    const QImage image = render(&tips);
    // Column and row 4 lie just beyond the rounded corner of radius 3, so this samples the plain
    // background.
    QVERIFY(near(pixel(image, QPoint(4, 4)), QColor(224, 197, 54)));
    QCOMPARE(pixel(image, QPoint(0, 0)).alpha() < 255, true); // radius 3
}

void TestLabelPanels::longTipsTextKeepsWindowBounded()
{
    // A text some 900,000 pixels wide: the window stays a picture's edge
    // wide, and the label keeps the whole text.
    const QString text(100000, QLatin1Char('W'));
    CommonTipsWidget tips;
    // The text is set only after the window is exposed, so its width has to follow from posted
    // layout requests; without the event passes below, the check could still see the earlier
    // width.
    tips.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tips));
    tips.setTipsText(text);
    // The layout requests travel up one widget per pass.
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::processEvents();
    NClickLabel* label = tips.findChild<NClickLabel*>();
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(tips.width(), 4096);
}

// dx and dy are directions, not distances: -1 is towards the start, 1 towards the end and 0 no
// movement. Left and right are expected to leave both bars alone.
void TestLabelPanels::scrollAreaKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");

    QTest::newRow("left") << int(Qt::Key_Left) << 0 << 0;
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << 0;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << -1;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << 1;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 0 << -1;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << 1;
}

void TestLabelPanels::scrollAreaKeys()
{
    QFETCH(int, key);
    QFETCH(int, dx);
    QFETCH(int, dy);

    Tessera::BaseScrollArea area;
    auto* content = new QWidget;
    content->setFixedSize(1000, 1000);
    area.setWidget(content);
    area.resize(200, 200);
    showAndWait(&area);
    QScrollBar* h = area.horizontalScrollBar();
    QScrollBar* v = area.verticalScrollBar();
    // Values near the middle leave room both ways: content of 1000 in an area of 200 gives a range
    // of about 800, so no key is stopped by an end.
    h->setValue(400);
    v->setValue(400);

    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&area, &press);
    QCOMPARE(h->value() - 400 == 0, dx == 0);
    // Reduces the distance to its sign, so arrow and page keys pass with steps of any size: a move
    // of 20 becomes 1 and one of -160 becomes -1.
    QCOMPARE(qBound(-1, v->value() - 400, 1), dy);
    // An event starts out accepted and ignore() clears that, so this requires the area to swallow
    // the left and right keys and not pass them on to a parent widget.
    if (dx == 0 && dy == 0)
        QVERIFY(press.isAccepted());
}

void TestLabelPanels::extremeSpacingsAndSizes_data()
{
    QTest::addColumn<bool>("backUp");
    QTest::newRow("caption block") << false;
    QTest::newRow("back-up block") << true;
}

void TestLabelPanels::extremeSpacingsAndSizes()
{
    QFETCH(bool, backUp);
    QWidget window;
    CommonLabelWidget* panel = backUp ? new CommonBackUpLabelWidget(&window) : new CommonLabelWidget(&window);
    panel->buildUI();
    panel->setTitleText(QStringLiteral("Title"));
    panel->setText(QStringLiteral("Text"));
    // Added to a label's size in plain int arithmetic, this spacing would overflow, typically to a
    // negative size, which the minimumSizeHint() check below would reveal.
    panel->setSpacing(INT_MAX);
    if (backUp)
        static_cast<CommonBackUpLabelWidget*>(panel)->setPortSpacing(INT_MAX);
    panel->setIconSize(QSize(100000, 100000));
    // Sums stay within int: sizes are never negative, and the layout settles.
    const QSize minimum = panel->minimumSizeHint();
    QVERIFY(minimum.width() >= 0 && minimum.height() >= 0);
    panel->resize(0, 0);
    panel->resize(1, 1);
    panel->resize(200, 120);
    QVERIFY(!TestSupport::render(panel).isNull());
    panel->setSpacing(-7); // the style's spacing, as QLayout takes it
    QCOMPARE(panel->layout()->spacing(), panel->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
}

TESSERA_TEST_MAIN(TestLabelPanels)
#include "tst_labelpanels.moc"
