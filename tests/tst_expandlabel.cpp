/*
 * Checks a collapsible section and its header label by driving them with setters and synthetic
 * mouse events, then reading back widths, signals and rendered pixels. Widths are predicted from
 * the label's own font metrics, so the expectations do not depend on the font installed. The small
 * helpers turn a rendering into an answer about arrow direction or text colour, and they need a
 * label drawn without its button panel. The first group of tests works on a bare label; the second
 * finds the label inside a section and checks that both stay in step.
 */
#include "support/maptranslator.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/widgets/expandlabel.h>
#include <tessera/widgets/expandwidget.h>
#include <tessera/widgets/nclicklabel.h>

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>

using TestSupport::near;
using TestSupport::pixel;
using TestSupport::render;

namespace {

// Colour lookups compare this whole, alpha 219 included, while the pixel search in containsColour
// looks at red, green and blue only.
const QColor kPlain(255, 255, 255, 219);
const QColor kMixed(QStringLiteral("#EBBC15"));

// Going through QWidget, where sizeHint() is public, works whatever access a subclass gives its
// override.
int hintWidth(QWidget* widget)
{
    return widget->sizeHint().width();
}

// True when some pixel of the area is near `colour` (text strokes).
bool containsColour(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 30)
{
    // QRect's bottom() and right() are the last row and column inside the area, hence <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // Faint antialiased edge pixels are passed over by the alpha limit. Both colours are
            // then rebuilt without alpha, so a half-transparent text colour can still match.
            const QColor c = pixel(image, QPoint(x, y));
            if (c.alpha() > 150 && near(QColor(c.red(), c.green(), c.blue()),
                                        QColor(colour.red(), colour.green(), colour.blue()), tolerance))
                return true;
        }
    return false;
}

// Which arrow the label shows: 1 down, 2 right, 0 none. The host's arrows are
// chevrons: down through (4, 6) (8, 10) (12, 6), right through (6, 4) (10, 8)
// (6, 12) of the 16 x 16 square at the label's right end.
int arrowShown(ExpandLabel* label)
{
    const QImage image = render(label);
    // For a label 21 wide and 20 high the square starts at (5, 2), so the two probes below read
    // (9, 8) and (11, 13).
    const QPoint origin(label->width() - 16, (label->height() - 16) / 2);
    // Each probe is a pixel whose centre lies on one chevron's stroke and clear of the other's:
    // (4.5, 6.5) is on the line from (4, 6) to (8, 10), and (6.5, 11.5) on the one from (10, 8) to
    // (6, 12).
    const bool down = pixel(image, origin + QPoint(4, 6)).alpha() > 100;
    const bool right = pixel(image, origin + QPoint(6, 11)).alpha() > 100;
    // Both probes hit means something other than a single chevron is painted there, such as a
    // panel, so it counts as no arrow just like both missed.
    if (down == right)
        return 0;
    return down ? 1 : 2;
}

// A label as the host shows it: no button panel behind the text.
void plain(ExpandLabel& label)
{
    // Auto-raise keeps the tool button from drawing its panel while idle; a panel would fill the
    // pixels that the probes expect to be transparent.
    label.setAutoRaise(true);
    label.resize(hintWidth(&label), 20);
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the test of the same name, which then runs once per row.
class TestExpandLabel : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void statusTextAndColour_data();
    void statusTextAndColour();
    void widthRefits();
    void buttonTextOnlyAsStatus();
    void mouse();
    void deletedByClickSlot();
    void disabledFades();
    void languageChangeRefits();

    void widgetBuild();
    void widgetToggles();
    void widgetExpandText();
    void widgetLongTextsKeepWindowBounded_data();
    void widgetLongTextsKeepWindowBounded();
    void widgetItems_data();
    void widgetItems();
};

void TestExpandLabel::defaults()
{
    ExpandLabel label;
    QCOMPARE(label.objectName(), QStringLiteral("RightShrinkBtn"));
    QCOMPARE(label.getExpandStatus(), ExpandLabel::Custom);
    QVERIFY(label.isExpanded());
    QVERIFY(!label.isMixed());
    // The hint is a 16 pixel arrow square, the text width, which is 0 without text, and 5 pixels
    // of spacing: 21 in all.
    QCOMPARE(static_cast<QWidget&>(label).sizeHint(), QSize(16 + 0 + 5, label.fontMetrics().height()));
    plain(label);
    QCOMPARE(arrowShown(&label), 1);

    QCOMPARE(ExpandLabel::getColor(ExpandLabel::Normal), QColor(QStringLiteral("#31C27C")));
    QCOMPARE(ExpandLabel::getColor(ExpandLabel::Warning), QColor(QStringLiteral("#D89614")));
    QCOMPARE(ExpandLabel::getColor(ExpandLabel::Error), QColor(QStringLiteral("#E23838")));
    QCOMPARE(ExpandLabel::getColor(ExpandLabel::Empty), kPlain);
    QCOMPARE(ExpandLabel::getColor(ExpandLabel::Custom), kPlain);
    QCOMPARE(ExpandLabel::getColor(ExpandLabel::ExpandStatus(9)), kPlain);
}

void TestExpandLabel::statusTextAndColour_data()
{
    // Status travels as an int so that a row can hold a value with no named status. The text
    // column must match the label's string letter for letter, because the expected width is
    // measured from it.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");

    const QString own = QStringLiteral("Own text");
    QTest::newRow("normal") << 0 << false << QStringLiteral("Normal") << QColor(QStringLiteral("#31C27C"));
    QTest::newRow("warning") << 1 << false << QStringLiteral("Waining") << QColor(QStringLiteral("#D89614"));
    QTest::newRow("error") << 2 << false << QStringLiteral("Error") << QColor(QStringLiteral("#E23838"));
    QTest::newRow("none") << 3 << false << QStringLiteral("---") << kPlain;
    QTest::newRow("own text") << 4 << false << own << kPlain;
    // An unnamed status is kept as given, yet shows the own text and the plain colour, as Custom
    // does.
    QTest::newRow("out of range") << 7 << false << own << kPlain;
    // The mixed state overrides both the text and the colour of whatever status is set, own text
    // included.
    QTest::newRow("mixed warning") << 1 << true << QStringLiteral("Mixed") << kMixed;
    QTest::newRow("mixed own text") << 4 << true << QStringLiteral("Mixed") << kMixed;
}

void TestExpandLabel::statusTextAndColour()
{
    QFETCH(int, status);
    QFETCH(bool, mixed);
    QFETCH(QString, text);
    QFETCH(QColor, colour);

    ExpandLabel label;
    label.setText(QStringLiteral("Own text"));
    label.setExpandStatus(ExpandLabel::ExpandStatus(status));
    // This comes last because it refits the width even when the value is unchanged, so the width
    // checked below reflects the text set earlier.
    label.setMixed(mixed);
    QCOMPARE(int(label.getExpandStatus()), status);
    QCOMPARE(label.isMixed(), mixed);
    QCOMPARE(label.getThisColor(label.getExpandStatus()), colour);

    const int width = 16 + label.fontMetrics().horizontalAdvance(text) + 5;
    QCOMPARE(hintWidth(&label), width);
    QCOMPARE(label.width(), width); // fixed by the setters
    plain(label);
    const QImage image = render(&label);
    QVERIFY(containsColour(image, QRect(0, 0, width - 16, 20), colour));
    // The text is right-aligned against the arrow.
    QVERIFY(containsColour(image, QRect(width - 16 - 4, 0, 4, 20), colour, 60) || text == QStringLiteral("---"));
}

void TestExpandLabel::widthRefits()
{
    ExpandLabel label;
    label.setExpandStatus(ExpandLabel::Normal);
    // 200 is a marker width that no refit would give, so it shows whether the next setter touched
    // the width.
    label.setFixedWidth(200);
    label.setExpandStatus(ExpandLabel::Normal); // unchanged: no refit
    QCOMPARE(label.width(), 200);
    label.setMixed(false); // always refits
    QCOMPARE(label.width(), hintWidth(&label));
    label.setFixedWidth(200);
    label.setExpandStatus(ExpandLabel::Error);
    QCOMPARE(label.width(), hintWidth(&label));
}

void TestExpandLabel::buttonTextOnlyAsStatus()
{
    // The button's own text is shown only as the status word, never a second
    // time by the tool button underneath.
    ExpandLabel label;
    // The own text is much wider than the status word, so a second drawing of it would leave
    // strokes in another colour.
    label.setText(QStringLiteral("WWWWWWWWWW"));
    label.setExpandStatus(ExpandLabel::Normal);
    plain(label);
    const QImage image = render(&label);
    const QColor green(QStringLiteral("#31C27C"));
    int strokes = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < label.width() - 16; ++x) {
            const QColor c = pixel(image, QPoint(x, y));
            // Blended edge pixels have no reliable colour, so only nearly opaque ones are judged.
            if (c.alpha() < 200)
                continue;
            ++strokes;
            QVERIFY2(near(QColor(c.rgb()), green, 60),
                     qPrintable(QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(c.name())));
        }
    // Without this count a blank label would pass, since the colour check would never run.
    QVERIFY(strokes > 0);
}

void TestExpandLabel::mouse()
{
    ExpandLabel label;
    plain(label);
    QStringList order;
    connect(&label, &ExpandLabel::signal_pressed, [&order] { order << QStringLiteral("pressed"); });
    // The handler reads the state during the signal, which proves that the flip happens before
    // signal_released and not after signal_clicked.
    connect(&label, &ExpandLabel::signal_released, [&order, &label] {
        order << (label.isExpanded() ? QStringLiteral("released, expanded") : QStringLiteral("released, collapsed"));
    });
    connect(&label, &ExpandLabel::signal_clicked, [&order] { order << QStringLiteral("clicked"); });

    // A right click must neither emit a signal nor flip the state.
    QTest::mouseClick(&label, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(order, QStringList());
    QVERIFY(label.isExpanded());

    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(order, QStringList{QStringLiteral("pressed")});
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(order, (QStringList{QStringLiteral("pressed"), QStringLiteral("released, collapsed"),
                                 QStringLiteral("clicked")}));
    QVERIFY(!label.isExpanded());
    QCOMPARE(arrowShown(&label), 2);

    QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(label.isExpanded());
    QCOMPARE(arrowShown(&label), 1);

    // setExpanded changes the arrow silently; an unchanged value does nothing.
    order.clear();
    label.setExpanded(false);
    // The repeated call would bring back the down arrow if setExpanded toggled instead of
    // assigning.
    label.setExpanded(false);
    QCOMPARE(arrowShown(&label), 2);
    QCOMPARE(order, QStringList());
}

void TestExpandLabel::deletedByClickSlot()
{
    QWidget host;
    QPointer<ExpandLabel> label = new ExpandLabel(&host);
    label->resize(40, 20);
    // The label dies while its own mouse release is still being handled, so after emitting this
    // signal it must not touch its members or emit further without checking that it still exists.
    // The QPointer turns null on deletion, which is what the test reads.
    connect(label.data(), &ExpandLabel::signal_released, label.data(), [&label] { delete label.data(); });
    QTest::mouseClick(label.data(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(label.isNull());

    // The section deleted by a handler of its own signal.
    QPointer<ExpandWidget> section = new ExpandWidget(&host);
    connect(section.data(), &ExpandWidget::expandChanged, section.data(), [&section] { delete section.data(); });
    auto* sectionLabel = section->findChild<ExpandLabel*>();
    QVERIFY(sectionLabel);
    // Here the deletion comes from one level up: the click on the label makes the section emit
    // expandChanged, and deleting the section takes the label with it in the middle of its release
    // handling.
    QTest::mouseClick(sectionLabel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(section.isNull());
}

void TestExpandLabel::disabledFades()
{
    ExpandLabel label;
    plain(label);
    // The same point that arrowShown reads for the down arrow, where the stroke is solid enough to
    // measure.
    const QPoint probe(label.width() - 16 + 4, (label.height() - 16) / 2 + 6);
    const int full = pixel(render(&label), probe).alpha();
    label.setEnabled(false);
    const int faded = pixel(render(&label), probe).alpha();
    QVERIFY(full > 150);
    // Disabled drawing keeps 30% of the alpha, give or take 6: a full value of 200 must fade to
    // between 54 and 66.
    QVERIFY2(qAbs(faded - full * 0.3) <= 6, qPrintable(QStringLiteral("%1 %2").arg(full).arg(faded)));
}

void TestExpandLabel::languageChangeRefits()
{
    ExpandLabel label;
    label.setExpandStatus(ExpandLabel::Normal);
    const int before = label.width();

    MapTranslator translator;
    translator.add(QStringLiteral("ExpandLabel"), QStringLiteral("Normal"),
                   QStringLiteral("Normal, translated at length"));
    QCoreApplication::installTranslator(&translator);
    // Widgets get the language change as a posted event, so the width is still the old one until
    // events are processed. The same holds after the translator is removed.
    QCoreApplication::processEvents();
    const int translated = 16 + label.fontMetrics().horizontalAdvance(QStringLiteral("Normal, translated at length")) + 5;
    QCOMPARE(label.width(), translated);
    QVERIFY(label.width() > before);

    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(label.width(), before);
}

void TestExpandLabel::widgetBuild()
{
    ExpandWidget section;
    auto* label = section.findChild<ExpandLabel*>();
    auto* title = section.findChild<NClickLabel*>();
    QVERIFY(label && title);
    QCOMPARE(title->fontColor(), QColor(255, 255, 255, 219));
    QCOMPARE(title->parentWidget()->maximumHeight(), 22);
    // Title and label share one header widget, whose height is capped at 22 above.
    QCOMPARE(title->parentWidget(), label->parentWidget());
    section.setTitleText(QStringLiteral("Receiver cards"));
    QCOMPARE(title->text(), QStringLiteral("Receiver cards"));

    section.setExpandStatus(ExpandLabel::Error);
    QCOMPARE(label->getExpandStatus(), ExpandLabel::Error);
    section.setMixed(true);
    QVERIFY(section.isMixed() && label->isMixed());
    QVERIFY(section.isExpanded());

    section.resize(300, 100);
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));
    // The title sits left, the label right.
    QVERIFY(title->x() < 5);
    // right() is the last column inside, 299 at best for a width of 300, so this allows a margin
    // of up to 4 pixels.
    QVERIFY(label->geometry().right() >= 295);
}

void TestExpandLabel::widgetToggles()
{
    ExpandWidget section;
    auto* content = new QWidget;
    content->setMinimumHeight(30);
    section.addItem(content);
    // isVisible() is true only when all the parents are shown too, so the section must be on
    // screen before the content's visibility means anything.
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));
    QVERIFY(content->isVisible());
    QSignalSpy changed(&section, &ExpandWidget::expandChanged);
    auto* label = section.findChild<ExpandLabel*>();
    label->setAutoRaise(true);

    section.setExpanded(false);
    QVERIFY(!content->isVisible());
    QVERIFY(!section.isExpanded());
    // Collapsing from code is silent; only a left click on the label emits expandChanged.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(arrowShown(label), 2);

    QTest::mouseClick(label, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!content->isVisible());

    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(changed.count(), 1);
    // The signal carries the new state. takeFirst() also empties the spy, so the next click is
    // again expected to bring the count to 1.
    QCOMPARE(changed.takeFirst().at(0).toBool(), true);
    QVERIFY(content->isVisible());

    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.takeFirst().at(0).toBool(), false);
    QVERIFY(!content->isVisible());
}

void TestExpandLabel::widgetExpandText()
{
    ExpandWidget section;
    auto* label = section.findChild<ExpandLabel*>();
    section.setExpandStatus(ExpandLabel::Normal);
    section.setExpandText(QStringLiteral("3 cards"));
    QCOMPARE(label->text(), QStringLiteral("3 cards"));
    // Setting a text switches the status to Custom, as otherwise the status word would go on
    // hiding it.
    QCOMPARE(label->getExpandStatus(), ExpandLabel::Custom);
    QCOMPARE(label->width(), 16 + label->fontMetrics().horizontalAdvance(QStringLiteral("3 cards")) + 5);

    // Already showing its own text: the label still fits the new one.
    section.setExpandText(QStringLiteral("12 receiver cards"));
    QCOMPARE(label->width(), 16 + label->fontMetrics().horizontalAdvance(QStringLiteral("12 receiver cards")) + 5);
}

void TestExpandLabel::widgetLongTextsKeepWindowBounded_data()
{
    QTest::addColumn<bool>("title");
    QTest::newRow("title") << true;
    QTest::newRow("expand text") << false;
}

void TestExpandLabel::widgetLongTextsKeepWindowBounded()
{
    QFETCH(bool, title);
    // A text some 900,000 pixels wide: the window stays within a picture's
    // edge or so, and the labels keep the whole text.
    const QString text(100000, QLatin1Char('W'));
    ExpandWidget section;
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));
    if (title)
        section.setTitleText(text);
    else
        section.setExpandText(text);
    // The layout requests travel up one widget per pass.
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::processEvents();
    // 4096 is the cap on a label's width, and 64 leaves room for the rest of the header and the
    // margins.
    QVERIFY2(section.width() <= 4096 + 64, qPrintable(QString::number(section.width())));
    auto* expand = section.findChild<ExpandLabel*>();
    auto* titleLabel = section.findChild<NClickLabel*>();
    QVERIFY(expand && titleLabel);
    QCOMPARE(title ? titleLabel->text() : expand->text(), text);
    QCOMPARE((title ? static_cast<QWidget*>(titleLabel) : expand)->width(), 4096);
}

void TestExpandLabel::widgetItems_data()
{
    // Both ways of clearing must give the same result, so one test body serves the two.
    QTest::addColumn<bool>("contentWay");
    QTest::newRow("clearItem") << false;
    QTest::newRow("clearContentWidget") << true;
}

void TestExpandLabel::widgetItems()
{
    QFETCH(bool, contentWay);
    ExpandWidget section;
    const auto clear = [&] { contentWay ? section.clearContentWidget() : section.clearItem(); };
    clear(); // empty: nothing happens

    QList<QPointer<QWidget>> items;
    for (int i = 0; i < 3; ++i) {
        // Each item starts without a parent, and addItem hands it to the section, which deletes it
        // when cleared.
        items << new QLabel(QStringLiteral("item %1").arg(i));
        section.addItem(items.last());
    }
    section.addItem(nullptr); // ignored
    QWidget* content = items.first()->parentWidget();
    QVERIFY(content);
    // Three and not four, so the null item left no entry in the layout.
    QCOMPARE(content->layout()->count(), 3);
    QCOMPARE(content->layout()->contentsMargins(), QMargins(8, 0, 0, 0));
    QCOMPARE(content->layout()->itemAt(2)->widget(), items.at(2).data());

    clear();
    for (const QPointer<QWidget>& item : items)
        QVERIFY(item.isNull());
    // The container and its layout outlive the clearing; only the items go, and clearing once more
    // must be harmless.
    QCOMPARE(content->layout()->count(), 0);
    clear();
}

// The moc output is included below because a class with Q_OBJECT is defined in this source file,
// and it needs the full class definition before it.
TESSERA_TEST_MAIN(TestExpandLabel)
#include "tst_expandlabel.moc"
