/*
 * Covers two kinds of notice: a box with its own window, made anew by each test, and a single
 * toast shared through an instance function. Both take their text and level in one call, which
 * also shows them and may start a hide timer. Tests restart that timer with a few milliseconds, so
 * the real connection runs without the real wait. The toast becomes a child of the window it is
 * shown in and lives no longer than that window, which shapes how the tests end.
 */
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/toast.h>
#include <tessera/toasthintbox.h>

#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* iconOf(QWidget* w)
{
    // The icon is taken to be the first label in child order. value(0) gives null on an empty
    // list, where indexing would be out of range.
    return w->findChildren<QLabel*>().value(0);
}

// Gives access to the notice's own timer. Calling start() on it with a short interval changes the
// delay and leaves its connections in place.
QTimer* timerOf(QObject* o)
{
    return o->findChild<QTimer*>();
}

// Measures with the font of the notice itself, not with that of the label inside it; the expected
// widths are built on this measure.
int hintWidth(QWidget* w, const QString& text)
{
    return w->fontMetrics().horizontalAdvance(text);
}

} // namespace

// The toast tests share one toast, so a test that gives it a host on the stack detaches it with
// setParent(nullptr) before the host is destroyed. Without that the host would delete the toast as
// its child. Detaching also hides it, so the next test starts with nothing on the screen.
class TestToast : public QObject
{
    Q_OBJECT
private slots:
    void boxConstruction();
    void boxWidth_data();
    void boxWidth();
    void boxLevelAndPlacement();
    void boxEscapeStaysOpen();
    void boxTakesNoFocus();
    void boxClosesOnTimeout();
    void boxDeletedOnClose();

    void toastSingleton();
    void toastWidthAndLevel();
    void toastFollowsParentResize();
    void toastHides();
    void toastPaintsDarkStrip();
    void toastSurvivesParentDeletion();
    void lastingToastOutlivesEarlierTimeout();
    void extremeTextsStayPaintable();
};

void TestToast::boxConstruction()
{
    ToastHintBox box;
    // The flags are compared as one whole number, so an added flag fails the test just as a
    // dropped one does.
    QCOMPARE(int(box.windowFlags()), 0x24080B);
    QCOMPARE(box.minimumSize(), QSize(252, 168));
    auto* text = box.findChild<QLabel*>(QStringLiteral("ModelDialogUITipLabel"));
    QVERIFY(text);
    QVERIFY(text->wordWrap());
    QCOMPARE(text->alignment(), Qt::AlignCenter);
    QCOMPARE(iconOf(&box)->size(), QSize(50, 50));
}

void TestToast::boxWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boxWidth");
    QTest::addColumn<int>("labelWidth");
    // The label width of a short text depends on the font, so -1 tells the test to work it out.
    // The long text reaches the upper limit, where the numbers are fixed: the label gets 632 px
    // and the box 40 more, 672.
    QTest::newRow("short") << QStringLiteral("OK") << 272 << -1;
    QTest::newRow("very long") << QString(QStringLiteral("The controller restarts now. ")).repeated(8) << 672
                               << 632;
}

void TestToast::boxWidth()
{
    QFETCH(QString, text);
    QFETCH(int, boxWidth);
    QFETCH(int, labelWidth);
    ToastHintBox box;
    box.setText(text, ToastHint_Information);
    QCOMPARE(box.width(), boxWidth);
    auto* label = box.findChild<QLabel*>(QStringLiteral("ModelDialogUITipLabel"));
    QCOMPARE(label->text(), text);
    // A short label is 32 px wider than its text: one of 20 px would give a label of 52 px, while
    // the box stays at 272.
    if (labelWidth < 0)
        labelWidth = hintWidth(&box, text) + 32;
    QCOMPARE(label->width(), labelWidth);
}

void TestToast::boxLevelAndPlacement()
{
    QWidget host;
    host.setGeometry(100, 100, 600, 400);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    auto* box = new ToastHintBox(&host);
    // The level is cast from a plain number to pin the numeric values, here 2 for "Right" and 3
    // for "Warning". Reordering the enumeration would fail the test.
    box->setText(QStringLiteral("Saved"), eToastHintLevel(2));
    QCOMPARE(iconOf(box)->property("ToastHintBoxStatus").toString(), QStringLiteral("Right"));
    box->setText(QStringLiteral("Saved"), eToastHintLevel(3));
    QCOMPARE(iconOf(box)->property("ToastHintBoxStatus").toString(), QStringLiteral("Warning"));
    QVERIFY(box->isVisible());
    // Centred horizontally, bottom edge on the parent's centre line.
    QCOMPARE(box->x(), 100 + 300 - box->width() / 2);
    // The host starts at y = 100 and is 400 high, so its centre line is at 300. Position and
    // height are added by hand because QRect::bottom() would be one less.
    QCOMPARE(box->y() + box->height(), 100 + 200);

    // A child widget as parent: its rectangle on the screen counts.
    auto* inner = new QWidget(&host);
    inner->setGeometry(200, 50, 200, 300);
    inner->show();
    auto* innerBox = new ToastHintBox(inner);
    innerBox->setText(QStringLiteral("Inner"), ToastHint_Error);
    // The centre of the inner widget is at x = 100 + 200 + 100 = 400 on the screen, host and inner
    // offsets included. Vertically it is at 100 + 50 + 150 = 300.
    QCOMPARE(innerBox->x(), 100 + 200 + 100 - innerBox->width() / 2);
    QCOMPARE(innerBox->y() + innerBox->height(), 100 + 50 + 150);
}

void TestToast::boxEscapeStaysOpen()
{
    ToastHintBox box;
    box.setText(QStringLiteral("Busy"), ToastHint_Information);
    // Only pointers to the events are kept. They stay valid because the events are locals of this
    // test and outlive the comparisons.
    QList<QKeyEvent*> pressed;
    QList<QKeyEvent*> released;
    connect(&box, &ToastHintBox::signal_keyPressed, this, [&](QKeyEvent* e) { pressed << e; });
    connect(&box, &ToastHintBox::signal_keyReleased, this, [&](QKeyEvent* e) { released << e; });

    // sendEvent delivers the event before it returns, so the signal has been emitted and the
    // accepted flag can be read on the next lines.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&box, &escape);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0), &escape);
    // QWidget's handler would have ignored it; it never got there.
    QVERIFY(escape.isAccepted());
    QVERIFY(box.isVisible());

    // An ordinary key is reported by the signal too, but then goes on to the default handling,
    // which ignores it. Escape alone is kept back.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&box, &other);
    QCOMPARE(pressed.count(), 2);
    QVERIFY(!other.isAccepted());

    QKeyEvent escapeUp(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&box, &escapeUp);
    QCOMPARE(released.count(), 1);
    QVERIFY(escapeUp.isAccepted());
}

void TestToast::boxTakesNoFocus()
{
    QWidget host;
    auto* edit = new QLineEdit(&host);
    host.show();
    host.activateWindow();
    edit->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    // The line edit must really hold the focus before the box appears; otherwise the comparison at
    // the end would say nothing about the box.
    QTRY_COMPARE(QApplication::focusWidget(), edit);

    auto* box = new ToastHintBox(&host);
    box->setText(QStringLiteral("Done"), ToastHint_Right);
    QVERIFY(box->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(box->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    // Activation by the window system arrives through the event loop, so a focus theft would show
    // only after some time has passed.
    QTest::qWait(50);
    QVERIFY(!box->hasFocus());
    // The offscreen platform activates every window it shows, whatever its
    // flags; a desktop platform leaves the host window active.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(QApplication::activeWindow(), &host);
}

void TestToast::boxClosesOnTimeout()
{
    ToastHintBox box;
    // The spy is connected before the text is set, so no closing signal can be missed and the
    // count of one is exact.
    QSignalSpy closed(&box, &ToastHintBox::signal_closeWidget);
    box.setText(QStringLiteral("Bye"), ToastHint_Information);
    QTimer* timer = timerOf(&box);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);
    timer->start(10); // drive the same connection without waiting 3 s
    QTRY_VERIFY(box.isHidden());
    QCOMPARE(closed.count(), 1);
}

void TestToast::boxDeletedOnClose()
{
    // Hosts delete the box when it reports its closing.
    auto* box = new ToastHintBox;
    // The guarded pointer becomes null when the box is destroyed, so the deletion can be observed
    // without touching the freed box.
    QPointer<ToastHintBox> guard(box);
    // The connection is direct, so the box is deleted while it is still emitting its signal.
    // Whatever the box runs after that signal must not touch its own members.
    connect(box, &ToastHintBox::signal_closeWidget, this, [box] { delete box; });
    box->setText(QStringLiteral("Bye"), ToastHint_Information);
    timerOf(box)->start(10);
    QTRY_VERIFY(guard.isNull());
}

void TestToast::toastSingleton()
{
    Toast* toast = Toast::instance();
    QVERIFY(toast);
    QCOMPARE(Toast::instance(), toast);
    QCOMPARE(toast->height(), 30);
    QCOMPARE(toast->minimumHeight(), 30);
    QVERIFY(toast->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(toast->windowType(), Qt::Tool);
    QVERIFY(toast->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(toast->styleSheet().contains(QLatin1String("ToolTipAreaHintIconLabel")));
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(toast->graphicsEffect());
    QVERIFY(shadow);
    // With no offset the shadow spreads evenly to all four sides.
    QCOMPARE(shadow->offset(), QPointF(0, 0));
    QCOMPARE(shadow->color(), QColor(17, 18, 26, 255));
    QCOMPARE(shadow->blurRadius(), 10.0);
    QVERIFY(toast->findChild<QLabel*>(QStringLiteral("ModelDialogUITipLabel")));
    QCOMPARE(iconOf(toast)->size(), QSize(16, 16));
    // The qualified call goes to the base class and bypasses an override. The toast's own hint
    // must agree with what its frame and layout ask for.
    QCOMPARE(toast->sizeHint(), toast->QFrame::sizeHint());
}

void TestToast::toastWidthAndLevel()
{
    QWidget host;
    host.resize(500, 300);
    host.show();
    Toast* toast = Toast::instance();
    const QString text = QStringLiteral("Parameters sent");
    toast->setText(QPoint(999, 40), text, &host, eHintLevel(2), false);
    QCOMPARE(toast->parentWidget(), &host);
    // The toast is 55 px wider than its text, so a text of 100 px gives a width of 155.
    QCOMPARE(toast->width(), hintWidth(toast, text) + 16 + 39);
    QCOMPARE(iconOf(toast)->property("ToolTipAreaHintIconLabel").toString(), QStringLiteral("Right"));
    QCOMPARE(toast->findChild<QLabel*>(QStringLiteral("ModelDialogUITipLabel"))->text(), text);
    toast->setText(QPoint(0, 40), text, &host, Hint_Error, false);
    QCOMPARE(iconOf(toast)->property("ToolTipAreaHintIconLabel").toString(), QStringLiteral("Error"));
    toast->setParent(nullptr);
}

void TestToast::toastFollowsParentResize()
{
    QWidget first;
    first.resize(400, 300);
    first.show();
    QWidget host;
    host.resize(400, 300);
    host.show();

    Toast* toast = Toast::instance();
    toast->setText(QPoint(7, 40), QStringLiteral("Centred"), &first, Hint_Information, false);
    // The same toast moves from the first window to the second. It has to start following the new
    // window's size and stop following the old one's.
    toast->setText(QPoint(7, 60), QStringLiteral("Centred"), &host, Hint_Information, false);
    QVERIFY(toast->isVisible());
    // Only the y of the given point counts here: x was 7, yet the toast stands in the middle. A
    // toast 200 px wide would be at (400 - 200) / 2 = 100.
    QCOMPARE(toast->pos(), QPoint((400 - toast->width()) / 2, 60));

    // No event loop pass lies between the resize and the comparison, so the toast has to move
    // within the resize itself. At 200 px wide it would go from x = 100 to 250.
    host.resize(700, 300);
    QCOMPARE(toast->pos(), QPoint((700 - toast->width()) / 2, 60));
    // The earlier window's resizes no longer move it.
    first.resize(900, 300);
    QCOMPARE(toast->pos(), QPoint((700 - toast->width()) / 2, 60));
    toast->setParent(nullptr);
}

void TestToast::toastHides()
{
    QWidget host;
    host.resize(400, 300);
    host.show();
    Toast* toast = Toast::instance();
    QTimer* timer = timerOf(toast);
    QVERIFY(timer);

    // The last argument decides about hiding. With false no timer runs and the toast stays until
    // the slot is called.
    toast->setText(QPoint(0, 10), QStringLiteral("Stays"), &host, Hint_Information, false);
    QVERIFY(!timer->isActive());
    QTest::qWait(50);
    QVERIFY(toast->isVisible());
    // The slot is called by its name as a string. Renaming it, or making it a plain method, would
    // compile and fail here at run time.
    QVERIFY(QMetaObject::invokeMethod(toast, "slot_hideHintWidget"));
    QVERIFY(toast->isHidden());

    toast->setText(QPoint(0, 10), QStringLiteral("Goes"), &host, Hint_Information, true);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1500);
    // Restarting with 10 ms after the interval was checked replaces the 1500 ms wait.
    timer->start(10);
    QTRY_VERIFY(toast->isHidden());
    toast->setParent(nullptr);
}

void TestToast::toastPaintsDarkStrip()
{
    QWidget host;
    host.resize(400, 300);
    host.show();
    Toast* toast = Toast::instance();
    // The pixel sampled below lies 5 px in from the right edge and halfway down the 30 px height,
    // where only the background is painted.
    toast->setText(QPoint(0, 10), QStringLiteral("Dark"), &host, Hint_Information, false);
    // grab(), not render(): it paints through the shadow effect as the screen does.
    const QImage image = toast->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Right of the text, inside the right margin.
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(toast->width() - 5, 15)), QColor(40, 40, 46)));
    toast->setParent(nullptr);
}

void TestToast::toastSurvivesParentDeletion()
{
    auto* host = new QWidget;
    host->resize(400, 300);
    host->show();
    QPointer<Toast> toast = Toast::instance();
    // The hide timer is running when the host is deleted, so the case includes a time-out still
    // pending for a toast that no longer exists.
    toast->setText(QPoint(0, 10), QStringLiteral("Orphan"), host, Hint_Warning, true);
    delete host; // takes the toast with it
    QVERIFY(toast.isNull());

    // The instance function has to notice that its toast was destroyed and create another. Handing
    // out the old pointer again would be a use of freed memory.
    Toast* fresh = Toast::instance();
    QVERIFY(fresh);
    QVERIFY(!fresh->parentWidget());
    QWidget other;
    other.resize(300, 200);
    other.show();
    fresh->setText(QPoint(0, 5), QStringLiteral("Again"), &other, Hint_Right, false);
    QVERIFY(fresh->isVisible());
    // Leave the toast alive without a parent: the application's teardown
    // must destroy it safely.
    fresh->setParent(nullptr);
}

// A notice shown to stay must not be hidden by the time-out of the
// auto-hiding one shown just before it.
void TestToast::lastingToastOutlivesEarlierTimeout()
{
    QWidget host;
    host.resize(400, 300);
    host.show();
    Toast* toast = Toast::instance();
    QTimer* timer = timerOf(toast);
    toast->setText(QPoint(0, 10), QStringLiteral("Goes"), &host, Hint_Information, true);
    // The restart makes the first notice due in 20 ms. If the second call left this timer running,
    // it would fire well within the 80 ms waited below.
    timer->start(20);
    toast->setText(QPoint(0, 10), QStringLiteral("Stays"), &host, Hint_Error, false);
    QVERIFY(!timer->isActive());
    QTest::qWait(80);
    QVERIFY(toast->isVisible());
    QVERIFY(QMetaObject::invokeMethod(toast, "slot_hideHintWidget"));
    toast->setParent(nullptr);
}

// Whatever the text, the shadows stay within their blur and the pictures
// they are drawn into within what painting can take.
void TestToast::extremeTextsStayPaintable()
{
    // Twelve characters repeated 20,000 times make 240,000, far wider than a window or a paintable
    // picture.
    const QString huge = QStringLiteral("long notice ").repeated(20000);
    QWidget host;
    host.resize(400, 300);
    host.show();
    Toast* toast = Toast::instance();
    toast->setText(QPoint(0, 10), huge, &host, Hint_Warning, false);
    // The toast may be wider than its 400 px host, but not wider than the 4096 px bound, however
    // long the text.
    QVERIFY(toast->width() > 400 && toast->width() <= 4096);
    // The text is cut where the window ends, and says so.
    bool cut = false;
    // The loop asks whether some label holds a shortened text that ends in an ellipsis, U+2026, so
    // it does not matter which label it is.
    for (const QLabel* label : toast->findChildren<QLabel*>())
        cut = cut || (label->text().endsWith(QChar(0x2026)) && label->text().size() < huge.size());
    QVERIFY(cut);
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(toast->graphicsEffect());
    QVERIFY(shadow);
    QVERIFY(shadow->blurRadius() <= 20);
    QVERIFY(QMetaObject::invokeMethod(toast, "slot_hideHintWidget"));
    toast->setParent(nullptr);

    ToastHintBox box;
    box.setText(huge, ToastHint_Error);
    // The box reaches the same upper limit as the "very long" row above, 672 px. As its text
    // wraps, the extra length goes into the height, which therefore needs a bound of its own.
    QCOMPARE(box.width(), 632 + 40);
    QVERIFY(box.height() <= 4096);
    QVERIFY(QMetaObject::invokeMethod(&box, "slot_hideHintWidget"));
}

TESSERA_TEST_MAIN(TestToast)
#include "tst_toast.moc"
