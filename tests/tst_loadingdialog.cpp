/*
 * Drives a busy dialog through its public calls and reads back what a user would see: the text,
 * which of two labels shows, whether the movie runs, when the dialog hides and what it paints. Two
 * lookup helpers reach the child labels and the timer through the object tree. Each dialog lives
 * on the stack of one test, so no state carries over to the next. Timed behaviour is tested by
 * real waits or by restarting the dialog's own timer with a short interval. The last test paints
 * the movie label without a dialog.
 */
#include "support/logcapture.h"
#include "support/maptranslator.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/loadingdialog.h>

#include <QKeyEvent>
#include <QMovie>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Borrowed pointers: the dialog owns the labels, so a Parts must not outlive it. A member is null
// when its lookup found nothing.
struct Parts {
    Tessera::MoveLabel* movie;
    QLabel* result;
    QLabel* text;
};

// The movie and text labels are found by object name, the result label by position as the second
// direct child label. Another label created ahead of it in the dialog would shift that index. With
// fewer than two labels value(1) gives null, which construction() checks for.
Parts partsOf(LoadingDialog& dialog)
{
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    return {dialog.findChild<Tessera::MoveLabel*>(QStringLiteral("MovieLabel")), labels.value(1),
            dialog.findChild<QLabel*>(QStringLiteral("ModelDialogUITipLabel"))};
}

// Takes the first timer that is a direct child, or null if there is none. A second child timer
// created earlier would be returned instead.
QTimer* timeoutTimerOf(LoadingDialog& dialog)
{
    return dialog.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestLoadingDialog : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void busyText_data();
    void busyText();
    void translatedGeneral();
    void results_data();
    void results();
    void resultHidesLater();
    void timeoutKeepsFirstDeadline();
    void timeoutLogsCurrentText();
    void escapeStaysOpen();
    void placedOverParent();
    void paintsPanelAndOutline();
    void moveLabelPaintsFrame();
};

void TestLoadingDialog::construction()
{
    LoadingDialog dialog;
    QCOMPARE(dialog.size(), QSize(252, 168));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    // The whole flag set is compared, so an extra window flag fails here as well as a missing one.
    QCOMPARE(int(dialog.windowFlags()), int(Qt::Dialog | Qt::FramelessWindowHint));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));

    const Parts parts = partsOf(dialog);
    QVERIFY(parts.movie && parts.result && parts.text);
    QCOMPARE(parts.movie->size(), QSize(50, 50));
    QVERIFY(parts.movie->movie());
    QCOMPARE(parts.movie->movie()->fileName(), QStringLiteral(":/image/messagebox/loading.gif"));
    // A movie can carry a file name and still be unusable; isValid() also needs the resource to be
    // readable and its format supported.
    QVERIFY(parts.movie->movie()->isValid());
    QCOMPARE(parts.result->size(), QSize(50, 50));
    // isHidden() rather than isVisible(): the dialog has not been shown, so isVisible() would be
    // false for its children whatever their own state.
    QVERIFY(parts.result->isHidden());
    QCOMPARE(parts.text->alignment(), Qt::AlignCenter);
    QCOMPARE(parts.text->styleSheet(),
             QStringLiteral("QLabel#ModelDialogUITipLabel{color: rgba(255, 255, 255, 0.65); background:transparent;}"));

    auto* layout = qobject_cast<QVBoxLayout*>(dialog.layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 18);
    QCOMPARE(layout->contentsMargins(), QMargins(14, 14, 14, 14));
}

// "General" is a keyword that the dialog replaces by its standard busy text. Other strings, the
// empty one included, are shown as given.
void TestLoadingDialog::busyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("General") << "General" << "Processing...";
    QTest::newRow("own text") << "Reading cards" << "Reading cards";
    QTest::newRow("empty") << "" << "";
}

void TestLoadingDialog::busyText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    LoadingDialog dialog;
    dialog.setShowResult(false, QStringLiteral("earlier")); // the busy state replaces a result
    dialog.setTextLabelValue(text);
    const Parts parts = partsOf(dialog);
    QCOMPARE(parts.text->text(), shown);
    // The movie has to run as soon as the text is set, even though the dialog is never shown here.
    QCOMPARE(parts.movie->movie()->state(), QMovie::Running);
    QVERIFY(!parts.movie->isHidden());
    QVERIFY(parts.result->isHidden());
    QCOMPARE(dialog.size(), QSize(252, 168));
}

void TestLoadingDialog::translatedGeneral()
{
    MapTranslator translator;
    translator.add(QStringLiteral("LoadingDialog"), QStringLiteral("Processing..."), QStringLiteral("处理中..."));
    // Installed before the text is set, because the dialog has to look up the translation of
    // "Processing..." under its own context.
    QCoreApplication::installTranslator(&translator);
    LoadingDialog dialog;
    dialog.setTextLabelValue(QStringLiteral("General"));
    QCOMPARE(partsOf(dialog).text->text(), QStringLiteral("处理中..."));
    QCoreApplication::removeTranslator(&translator);
}

// A successful setResult() is the one case that hides the dialog at once; the other three leave it
// open with the result on display. The icon column is the expected value of the result label's
// property, true just for a successful setShowResult().
void TestLoadingDialog::results_data()
{
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("hiddenAtOnce");
    QTest::addColumn<bool>("icon");
    QTest::newRow("setResult ok") << false << true << true << false;
    QTest::newRow("setResult failed") << false << false << false << false;
    QTest::newRow("setShowResult ok") << true << true << false << true;
    QTest::newRow("setShowResult failed") << true << false << false << false;
}

void TestLoadingDialog::results()
{
    QFETCH(bool, show);
    QFETCH(bool, ok);
    QFETCH(bool, hiddenAtOnce);
    QFETCH(bool, icon);
    LoadingDialog dialog;
    dialog.setTextLabelValue(QStringLiteral("Sending"));
    dialog.show();
    if (show)
        dialog.setShowResult(ok, QStringLiteral("Result"));
    else
        dialog.setResult(ok, QStringLiteral("Result"));

    const Parts parts = partsOf(dialog);
    QCOMPARE(parts.movie->movie()->state(), QMovie::NotRunning);
    QCOMPARE(dialog.isHidden(), hiddenAtOnce);
    // A dialog that hid at once has no result on display, so the label checks below do not apply.
    if (hiddenAtOnce)
        return;
    QVERIFY(parts.movie->isHidden());
    QVERIFY(!parts.result->isHidden());
    QCOMPARE(parts.result->property("LoadingDialogResult").toBool(), icon);
    // toBool() gives false for a property that was never set, too. The string form tells the two
    // apart: "false" when set, empty when missing.
    QCOMPARE(parts.result->property("LoadingDialogResult").toString(),
             icon ? QStringLiteral("true") : QStringLiteral("false"));
    QCOMPARE(parts.text->text(), QStringLiteral("Result"));
}

void TestLoadingDialog::resultHidesLater()
{
    // One real wait covers both: a result hides the dialog 2 s later, but not
    // once the host has started the next task on it.
    LoadingDialog done;
    done.show();
    done.setResult(false, QStringLiteral("Failed"));
    LoadingDialog next;
    next.show();
    next.setShowResult(true, QStringLiteral("Step 1 done"));
    next.setTextLabelValue(QStringLiteral("Step 2"));

    // The first check comes before the 2 s are up, and the retry then allows 2 s more, so a hide
    // between roughly 1.5 s and 3.5 s passes.
    QTest::qWait(1500);
    QVERIFY(done.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(done.isHidden(), 2000);
    // The result on the second dialog was set just after the first one's, so a hide left over from
    // it would be due now. The extra 100 ms give it time to show.
    QTest::qWait(100);
    QVERIFY(next.isVisible());
}

void TestLoadingDialog::timeoutKeepsFirstDeadline()
{
    LoadingDialog dialog;
    QTimer* timer = timeoutTimerOf(dialog);
    QVERIFY(timer);
    dialog.startTimeOut(5);
    QVERIFY(timer->isActive());
    // The argument is in seconds and the timer's interval in milliseconds: 5 becomes 5000.
    QCOMPARE(timer->interval(), 5000);
    // While the timer runs, further calls are ignored. Had the 9 been taken, the interval would
    // have gone to 9000.
    dialog.startTimeOut(9);
    dialog.startTimeOut(5);
    QCOMPARE(timer->interval(), 5000);

    dialog.stopTimer();
    QVERIFY(!timer->isActive());
    dialog.startTimeOut(0); // ignored
    dialog.startTimeOut(-3);
    QVERIFY(!timer->isActive());
    // The largest int times 1000 does not fit an int. A wrapped product could come out negative,
    // hence the check for a positive interval.
    dialog.startTimeOut(std::numeric_limits<int>::max()); // clamped, no overflow
    QVERIFY(timer->isActive());
    QVERIFY(timer->interval() > 0);
}

void TestLoadingDialog::timeoutLogsCurrentText()
{
    LoadingDialog dialog;
    dialog.setTextLabelValue(QStringLiteral("Step 1"));
    dialog.show();
    dialog.startTimeOut(5);
    dialog.setTextLabelValue(QStringLiteral("Step 2"));
    // Capturing starts after the setup calls, so the count of one below is about the timeout
    // alone.
    LogCapture log;
    timeoutTimerOf(dialog)->start(10); // drive the same connection without waiting
    QTRY_VERIFY(dialog.isHidden());
    // A timer still running after the hide would fire again and log a second record.
    QVERIFY(!timeoutTimerOf(dialog)->isActive());
    const auto records = log.records();
    QCOMPARE(int(records.size()), 1);
    QCOMPARE(records[0].level, spdlog::level::err);
    // The message carries the text at the moment of firing, "Step 2", not the "Step 1" that was
    // set before the timeout was started.
    QCOMPARE(records[0].message, std::string("loaddialog timeout!!! text:Step 2"));
    QVERIFY(QString::fromStdString(records[0].file).contains(QLatin1String("loadingdialog")));
}

// QDialog by default answers Escape with reject(), which hides it. This dialog has to stay open
// and still pass the key press and release on through its signals.
void TestLoadingDialog::escapeStaysOpen()
{
    LoadingDialog dialog;
    dialog.setTextLabelValue(QStringLiteral("General"));
    dialog.show();
    QList<int> pressed;
    QList<int> released;
    // The key code is copied out during the call, because the event object is not valid after its
    // delivery.
    connect(&dialog, &LoadingDialog::signal_keyPressed, this, [&](QKeyEvent* e) { pressed << e->key(); });
    connect(&dialog, &LoadingDialog::signal_keyReleased, this, [&](QKeyEvent* e) { released << e->key(); });
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(pressed, QList<int>({Qt::Key_Escape}));
    QCOMPARE(released, QList<int>({Qt::Key_Escape}));
    QTest::keyClick(&dialog, Qt::Key_A);
    QCOMPARE(pressed.size(), 2);
    QVERIFY(dialog.isVisible());
}

void TestLoadingDialog::placedOverParent()
{
    QWidget host;
    host.setGeometry(100, 100, 600, 400);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    LoadingDialog dialog(&host);
    dialog.show();
    // Centred over the window's point (8, 8), less the frame of the decorated
    // windows (the platform's, or 10 x 40 when it has none).
    int extraw = host.geometry().x() - host.x();
    // geometry() leaves the window frame out and x() and y() include it, so the differences are
    // the left and top frame widths.
    int extrah = host.geometry().y() - host.y();
    if (extraw == 0 || extrah == 0 || extraw >= 10 || extrah >= 40) {
        extraw = 10;
        extrah = 40;
    }
    const QPoint anchor = host.mapToGlobal(QPoint(8, 8));
    // 300 and 200 are half the host's size, 126 and 84 half the dialog's. With the 10 x 40
    // fallback and the host at (100, 100) the anchor is (108, 108) and the dialog lands at (272,
    // 184).
    QCOMPARE(dialog.pos(), QPoint(anchor.x() + 300 - 126 - extraw, anchor.y() + 200 - 84 - extrah));
}

void TestLoadingDialog::paintsPanelAndOutline()
{
    LoadingDialog dialog;
    // With no text and the movie hidden, nothing covers the panel where its colour is sampled.
    dialog.setTextLabelValue(QString());
    partsOf(dialog).movie->hide();
    const QImage image = TestSupport::render(&dialog);
    const int h = dialog.height();
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(30, h / 2)), QColor(0x38, 0x37, 0x3D)));
    // The outline fades outwards and leaves the corners clear.
    const int inner = TestSupport::pixel(image, QPoint(5, h / 2)).alpha();
    const int outer = TestSupport::pixel(image, QPoint(1, h / 2)).alpha();
    QVERIFY2(inner > outer, qPrintable(QStringLiteral("%1 %2").arg(inner).arg(outer)));
    QVERIFY(outer > 0);
    QCOMPARE(TestSupport::pixel(image, QPoint(0, 0)).alpha(), 0);
}

void TestLoadingDialog::moveLabelPaintsFrame()
{
    QMovie movie(QStringLiteral(":/image/messagebox/loading.gif"));
    // Loads the first frame without starting the movie, so the picture cannot change between the
    // render and the comparison.
    QVERIFY(movie.jumpToFrame(0));
    Tessera::MoveLabel label;
    label.resize(100, 100);
    label.setScaledContents(true);
    label.setMovie(&movie);
    const QImage scaled = TestSupport::render(&label);

    QImage frame = movie.currentImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!frame.isNull());
    // Find an opaque pixel of the frame; scaled twice it lands at twice the place.
    QPoint opaque(-1, -1);
    // The inner break leaves one row only; the test of opaque.x() in the outer condition ends the
    // search.
    for (int y = 0; y < frame.height() && opaque.x() < 0; ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (qAlpha(frame.pixel(x, y)) == 255) {
                opaque = QPoint(x, y);
                break;
            }
    // Without an opaque pixel the point would still be (-1, -1), outside the image.
    QVERIFY(opaque.x() >= 0);
    QVERIFY(TestSupport::pixel(scaled, opaque * 2).alpha() > 0);

    // Without a movie it paints as a plain label (nothing here).
    Tessera::MoveLabel plain;
    plain.resize(20, 20);
    QCOMPARE(TestSupport::pixel(TestSupport::render(&plain), QPoint(10, 10)).alpha(), 0);
}

TESSERA_TEST_MAIN(TestLoadingDialog)
#include "tst_loadingdialog.moc"
