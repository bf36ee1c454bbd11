/*
 * Checks a row with an icon, a text and a tooltip window of its own that appears after the pointer
 * has rested on the row for a second. The tests call the enter and leave handlers directly and
 * mostly fire the delay timer by hand, with one run on the real clock. partsOf() digs the child
 * widgets out of a row, and the tests then compare their style sheets, sizes and visibility.
 * Entering starts the delay, its time-out shows the tooltip if the pointer is still there, and
 * leaving hides it.
 */
#include "support/testmain.h"

#include <tessera/widgets/customactionwidget.h>

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QTimer>

namespace {

// These three are compared with the container's style sheet as plain text, so a change of the
// widget's sheet, even in its spacing, has to be repeated here.
const QString kEnterSheet = QStringLiteral("background-color: rgb(47, 84, 235);");
const QString kLeaveSheet = QStringLiteral("background-color: rgb(48, 48, 48);");
const QString kDisabledSheet = QStringLiteral("color: rgba(255, 255, 255, 0.3);");

// The parts of a row, found the way a host's style sheet would see them.
struct Parts {
    // All of these belong to the row and are valid as long as it lives. A part that wasn't found
    // stays null, which construction() checks for.
    QWidget* tooltip = nullptr;
    QLabel* title = nullptr;
    QLabel* content = nullptr;
    QLabel* text = nullptr;
    QLabel* icon = nullptr;
    QWidget* container = nullptr;
    QFrame* bar = nullptr;
    QFrame* spacer = nullptr;
    QTimer* timer = nullptr;
};

Parts partsOf(CustomActionWidget& row)
{
    Parts parts;
    // The text and icon labels are not looked up by object name, so a known text is planted to
    // recognise the first one. It replaces any text the row had before.
    row.setActionText(QStringLiteral("Row text"));
    parts.tooltip = row.findChild<QWidget*>(QStringLiteral("ActionTooltipWidget"));
    parts.title = row.findChild<QLabel*>(QStringLiteral("ActionTooltipTitle"));
    parts.content = row.findChild<QLabel*>(QStringLiteral("ActionTooltipContent"));
    for (QLabel* label : row.findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("Row text"))
            parts.text = label;
    }
    if (parts.text) {
        parts.container = parts.text->parentWidget();
        // The icon is the container's other label. This relies on the container holding no more
        // than those two.
        for (QLabel* label : parts.container->findChildren<QLabel*>()) {
            if (label != parts.text)
                parts.icon = label;
        }
    }
    for (QFrame* frame : row.findChildren<QFrame*>()) {
        // QLabel derives from QFrame, so the search also returns every label. Comparing the
        // meta-object keeps plain QFrames alone.
        if (frame->metaObject() != &QFrame::staticMetaObject)
            continue;
        // The two frames are told apart by their maximum widths, 3 for the bar and 2 for the
        // spacer. Changing either width in the widget makes the lookup here come back empty.
        if (frame->maximumWidth() == 3)
            parts.bar = frame;
        else if (frame->maximumWidth() == 2)
            parts.spacer = frame;
    }
    parts.timer = row.findChild<QTimer*>();
    return parts;
}

// Runs the delay timer's time-out now instead of waiting a second for it.
void fireTimer(QTimer* timer)
{
    // timeout is a private signal of QTimer and can't be emitted from here, so it is called by
    // name. This runs the connected slots but doesn't stop the timer; where a test finds it
    // inactive afterwards, the widget has stopped it.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

} // namespace

class TestCustomActionWidget : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void types_data();
    void types();
    void unknownTypeKeepsIcon();
    void tooltipAfterRest_data();
    void tooltipAfterRest();
    void realTimerShowsTooltip();
    void shortVisitShowsNothing();
    void reenterRestartsDelay();
    void tooltipWidth();
};

void TestCustomActionWidget::construction()
{
    CustomActionWidget row;
    const Parts parts = partsOf(row);
    QVERIFY(parts.tooltip && parts.title && parts.content && parts.text && parts.icon && parts.container);
    QVERIFY(parts.bar && parts.spacer && parts.timer);
    QCOMPARE(parts.tooltip->parentWidget(), &row);
    // isHidden() is used because the row itself isn't shown in this test, and isVisible() would be
    // false for any child.
    QVERIFY(parts.tooltip->isHidden());
    // Although its parent is the row, this type makes the tooltip a window of its own, so the
    // row's edges don't clip it.
    QCOMPARE(parts.tooltip->windowType(), Qt::ToolTip);
    QVERIFY(parts.tooltip->testAttribute(Qt::WA_StyledBackground));
    QCOMPARE(parts.tooltip->height(), 46);
    QCOMPARE(parts.tooltip->minimumHeight(), 46);
    QVERIFY(!parts.tooltip->styleSheet().isEmpty());
    QCOMPARE(parts.title->height(), 17);
    QCOMPARE(parts.content->maximumHeight(), 17);
    QCOMPARE(parts.tooltip->layout()->contentsMargins(), QMargins(12, 6, 0, 6));
    QCOMPARE(parts.tooltip->layout()->spacing(), 1);
    QCOMPARE(parts.timer->interval(), 1000);
    QVERIFY(!parts.timer->isActive());
    QCOMPARE(parts.container->layout()->contentsMargins(), QMargins(8, 3, 0, 3));
    QCOMPARE(parts.container->layout()->spacing(), 7);
    QCOMPARE(row.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    // Without tracking a widget gets mouse move events only while a button is held down. The
    // children cover the row, so each of them needs it.
    QVERIFY(parts.container->hasMouseTracking() && parts.text->hasMouseTracking() && parts.icon->hasMouseTracking());
    QCOMPARE(row.getActionTextFontMetr().height(), QFontMetrics(parts.text->font()).height());
}

void TestCustomActionWidget::types_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<QSize>("size");
    QTest::newRow("device disabled") << int(CustomActionWidget::DeviceDisable) << false << QSize(22, 22);
    QTest::newRow("device normal") << int(CustomActionWidget::DeviceNormal) << false << QSize(22, 22);
    QTest::newRow("screen offline") << int(CustomActionWidget::ScreenOffline) << false << QSize(22, 22);
    QTest::newRow("screen") << int(CustomActionWidget::Screen) << false << QSize(22, 22);
    // Lock is the one type here with the bar and the spacer, and its icon is smaller than the
    // others.
    QTest::newRow("lock") << int(CustomActionWidget::Lock) << true << QSize(20, 19);
}

void TestCustomActionWidget::types()
{
    QFETCH(int, type);
    QFETCH(bool, bar);
    QFETCH(QSize, size);

    CustomActionWidget row;
    const Parts parts = partsOf(row);
    // From the other layout, so every switch is seen.
    row.setActionWidgetType(bar ? CustomActionWidget::DeviceNormal : CustomActionWidget::Lock);
    row.setActionWidgetType(CustomActionWidget::CustomActionWidgetType(type));
    // isVisibleTo() asks whether the part would be seen if the row were shown, so the test needs
    // no window.
    QCOMPARE(parts.bar->isVisibleTo(&row), bar);
    QCOMPARE(parts.spacer->isVisibleTo(&row), bar);
    // Minimum and maximum are equal, so the icon label has a fixed size, and the pixmap below has
    // to match it exactly.
    QCOMPARE(parts.icon->minimumSize(), size);
    QCOMPARE(parts.icon->maximumSize(), size);
    QVERIFY(!parts.icon->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(parts.icon->pixmap(Qt::ReturnByValue).size(), size);
    QCOMPARE(parts.container->styleSheet(), kLeaveSheet);
}

void TestCustomActionWidget::unknownTypeKeepsIcon()
{
    CustomActionWidget row;
    const Parts parts = partsOf(row);
    row.setActionWidgetType(CustomActionWidget::Lock);
    // The cache key identifies the pixmap's data. An equal key later on means that the icon is
    // still the same pixmap, not a similar one loaded again.
    const qint64 lockIcon = parts.icon->pixmap(Qt::ReturnByValue).cacheKey();
    // Called without an event, so the handler must not read its argument. The row is highlighted
    // first to make the reset by the next type change visible.
    row.mouseEnterEvent(nullptr);
    QCOMPARE(parts.container->styleSheet(), kEnterSheet);

    // 7 is none of the five types listed in types_data(). The icon and the bar stay as Lock left
    // them, but the highlight is still taken back.
    row.setActionWidgetType(CustomActionWidget::CustomActionWidgetType(7));
    QCOMPARE(parts.icon->pixmap(Qt::ReturnByValue).cacheKey(), lockIcon);
    QVERIFY(parts.bar->isVisibleTo(&row));
    QCOMPARE(parts.container->styleSheet(), kLeaveSheet);

    // A path that yields no image must leave the present icon in place instead of clearing it.
    row.setActionIcon(QStringLiteral(":/no/such/image.png"));
    QCOMPARE(parts.icon->pixmap(Qt::ReturnByValue).cacheKey(), lockIcon);
}

void TestCustomActionWidget::tooltipAfterRest_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void TestCustomActionWidget::tooltipAfterRest()
{
    QFETCH(bool, enabled);

    CustomActionWidget row;
    const Parts parts = partsOf(row);
    // Disabled before the type is set, so that choosing the sheet has to take the state into
    // account.
    row.setEnabled(enabled);
    row.setActionWidgetType(CustomActionWidget::Screen);
    row.setToolTipTitleText(QStringLiteral("Screen 1"));
    row.setToolTipContentText(QStringLiteral("1920 x 1080"));
    QCOMPARE(parts.container->styleSheet(), enabled ? kLeaveSheet : kDisabledSheet);

    const QPoint pointer(321, 234);
    // The tooltip is expected exactly at the pointer, so the pointer is put at a known place
    // before the row is entered.
    QCursor::setPos(pointer);
    row.mouseEnterEvent(nullptr);
    // A disabled row keeps its one sheet through enter and leave, yet its tooltip works as in an
    // enabled row.
    QCOMPARE(parts.container->styleSheet(), enabled ? kEnterSheet : kDisabledSheet);
    QVERIFY(parts.timer->isActive());
    // The full delay is 1000 ms; half of it leaves room for a slow machine and still shows that
    // the delay has just begun.
    QVERIFY(parts.timer->remainingTime() > 500);
    QVERIFY(parts.tooltip->isHidden());
    fireTimer(parts.timer);
    QVERIFY(parts.tooltip->isVisible());
    QCOMPARE(parts.tooltip->pos(), pointer);
    QCOMPARE(parts.title->text(), QStringLiteral("Screen 1"));
    // The time-out was fired by hand, so the timer would go on running if the widget didn't stop
    // it.
    QVERIFY(!parts.timer->isActive());

    row.mouseLeaveEvent(nullptr);
    QVERIFY(parts.tooltip->isHidden());
    QCOMPARE(parts.container->styleSheet(), enabled ? kLeaveSheet : kDisabledSheet);
}

void TestCustomActionWidget::realTimerShowsTooltip()
{
    // One run on the real clock: the tooltip waits for the full second.
    CustomActionWidget row;
    const Parts parts = partsOf(row);
    row.mouseEnterEvent(nullptr);
    // After 600 of the 1000 ms the tooltip must still be hidden. The next check then allows up to
    // another 1000 ms, so it has to appear by about 1600 ms.
    QTest::qWait(600);
    QVERIFY(parts.tooltip->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(parts.tooltip->isVisible(), 1000);
    QVERIFY(!parts.timer->isActive());
}

void TestCustomActionWidget::shortVisitShowsNothing()
{
    CustomActionWidget row;
    const Parts parts = partsOf(row);
    row.mouseEnterEvent(nullptr);
    // Leaving doesn't stop the timer. It records that the pointer is gone, and the time-out then
    // has to stop the timer without showing anything.
    row.mouseLeaveEvent(nullptr);
    // The timer still runs out, but the pointer is gone.
    QVERIFY(parts.timer->isActive());
    fireTimer(parts.timer);
    QVERIFY(!parts.timer->isActive());
    QVERIFY(parts.tooltip->isHidden());
}

void TestCustomActionWidget::reenterRestartsDelay()
{
    CustomActionWidget row;
    const Parts parts = partsOf(row);
    row.mouseEnterEvent(nullptr);
    // Uses up 300 ms of the first delay. If the second enter let the old delay run on, at most
    // about 700 ms would remain, and the check for more than 900 would fail.
    QTest::qWait(300);
    row.mouseLeaveEvent(nullptr);
    row.mouseEnterEvent(nullptr);
    // The second enter starts the full second again.
    QVERIFY(parts.timer->isActive());
    QVERIFY2(parts.timer->remainingTime() > 900, qPrintable(QString::number(parts.timer->remainingTime())));
    QVERIFY(parts.tooltip->isHidden());
    fireTimer(parts.timer);
    QVERIFY(parts.tooltip->isVisible());
}

void TestCustomActionWidget::tooltipWidth()
{
    CustomActionWidget row;
    const Parts parts = partsOf(row);
    // Measures with the font of the label concerned, since title and content may use different
    // fonts and the same text can then differ in width.
    const auto advance = [](const QLabel* label, const QString& text) {
        return label->fontMetrics().horizontalAdvance(text);
    };

    // A short text: the tooltip is as wide as it plus 20, whatever its size
    // before; setting it again changes nothing.
    row.setToolTipTitleText(QStringLiteral("Hi"));
    // The tooltip adds 20 pixels to the wider line, so a title 14 pixels wide would give 34.
    const int afterShort = advance(parts.title, QStringLiteral("Hi")) + 20;
    QCOMPARE(parts.tooltip->width(), afterShort);
    row.setToolTipTitleText(QStringLiteral("Hi"));
    QCOMPARE(parts.tooltip->width(), afterShort);

    const QString wide = QStringLiteral("Receiving card 12, port 3: signal lost since 08:15");
    row.setToolTipContentText(wide);
    const int wideWidth = advance(parts.content, wide) + 20;
    QVERIFY(wideWidth > afterShort);
    QCOMPARE(parts.tooltip->width(), wideWidth);
    // Equal minimum and maximum mean that the width is fixed. Each new text therefore has to set
    // both limits again, or the tooltip could not shrink later.
    QCOMPARE(parts.tooltip->minimumWidth(), wideWidth);
    QCOMPARE(parts.tooltip->maximumWidth(), wideWidth);
    row.setToolTipContentText(wide);
    // Setting the same text twice must not add the 20 pixels a second time.
    QCOMPARE(parts.tooltip->width(), wideWidth);

    // The longer text rules, whichever line holds it.
    row.setToolTipContentText(QStringLiteral("ok"));
    // The title is still "Hi", so the tooltip shrinks back to the wider of the two short lines.
    QCOMPARE(parts.tooltip->width(), qMax(afterShort, advance(parts.content, QStringLiteral("ok")) + 20));
    row.setToolTipTitleText(wide);
    // Now the title is the long line and the content is "ok", the reverse of the case above, and
    // the title's font decides the width.
    QCOMPARE(parts.tooltip->width(), advance(parts.title, wide) + 20);
}

TESSERA_TEST_MAIN(TestCustomActionWidget)
#include "tst_customactionwidget.moc"
