/*
 * Checks the dialogs' layout, sizing, texts, dragging, placement and modal results by driving real
 * widgets with QtTest. Functions ending in _data build tables of inputs and expected values, and
 * the function of the same base name runs once per row and fetches them. Where private parts
 * matter, a probe type exposes the dialog's child widgets; elsewhere the ordinary public interface
 * is enough. One rule runs through the numbers: a requested size is that of the inner area, and
 * the widget is 20 pixels larger each way, 10 per side, up to a cap of 4096. Tests that depend on
 * position or layout show the dialog and process events before they measure.
 */
#include <tessera/commondialog.h>
#include <tessera/nstylebutton.h>
#include <tessera/vdialog.h>
#include <tessera/vdialogviewborder.h>
#include <tessera/vmessagebox.h>

#include "support/maptranslator.h"
#include "support/modaldriver.h"
#include "support/mouse.h"
#include "support/testmain.h"
#include "support/titleddialog.h"

#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QToolButton>

#include <functional>
#include <limits>

namespace {

using ProbeDialog = TestSupport::TitledDialogProbe<VDialog>;

// Read on each call rather than kept in a static, because the screen can be asked for only once
// the application object exists. The available geometry leaves out space the desktop reserves,
// such as a taskbar, so expected positions must be built from this rectangle and not from the full
// screen size.
QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

// QtTest finds the private slots through the meta-object and runs them in the order declared. Each
// test builds its own dialogs on the stack, so no state passes from one test, or one data row, to
// the next.
class TestVDialog : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void fixedSizeAddsMargin_data();
    void fixedSizeAddsMargin();
    void commonDialogSizeIsBounded();
    void visibilitySetters();
    void buttonsOutsideConstructionLaidOutWhenShown();
    void extensionText();
    void longTitleIsElided_data();
    void longTitleIsElided();
    void languageChange_data();
    void languageChange();
    void drag_data();
    void drag();
    void releaseAboveDesktopSnapsToTop();
    void firstShowCentresOverParent_data();
    void firstShowCentresOverParent();
    void firstShowClampsAndKeepsExplicitPosition();
    void commonDialogResults_data();
    void commonDialogResults();
    void commonDialogContent();
    void viewBorderHostsOneWidget();
    void messageBoxIsPlainDialog();
};

// Pins the look of a freshly built dialog before anything is shown. Sizes, texts and object names
// are compared exactly, so a deliberate change to any of them has to be made here as well.
void TestVDialog::construction()
{
    ProbeDialog dialog;
    // Qt::Dialog consists of several bits, so the masked flags are compared with the whole mask. A
    // plain non-zero test would pass with just one of the bits set.
    QCOMPARE(dialog.windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
    QCOMPARE(dialog.m_titleWidget->height(), 40);
    QCOMPARE(dialog.m_buttonBox->height(), 48);
    QCOMPARE(dialog.m_closeBtn->size(), QSize(20, 20));
    QCOMPARE(dialog.m_okBtn->size(), QSize(74, 32));
    QCOMPARE(dialog.m_cancelBtn->size(), QSize(74, 32));
    QCOMPARE(dialog.m_titleLine->objectName(), QStringLiteral("Dialog_Line"));
    QCOMPARE(dialog.m_bottomLine->objectName(), QStringLiteral("Dialog_Line"));
    QCOMPARE(dialog.m_titleLine->height(), 1);
    QCOMPARE(dialog.m_okBtn->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.m_cancelBtn->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.m_closeBtn->toolTip(), QStringLiteral("Close"));
    QVERIFY(dialog.m_okBtn->isDefault());
    QCOMPARE(dialog.m_buttonBox->buttonRole(dialog.m_okBtn), QDialogButtonBox::AcceptRole);
    QCOMPARE(dialog.m_buttonBox->buttonRole(dialog.m_cancelBtn), QDialogButtonBox::RejectRole);
    QCOMPARE(dialog.m_buttonBox->layout()->spacing(), 16);
    QCOMPARE(dialog.m_contentFrame->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QVERIFY(dialog.m_closeBtn->styleSheet().contains(QLatin1String(":/image/vdialog/menu_close_disable.png")));
    QVERIFY(dialog.m_titleLabel->styleSheet().contains(QLatin1String("font-size:14px")));

    // setWindowTitle fills the label, not the native title.
    dialog.setWindowTitle(QStringLiteral("Device settings"));
    QCOMPARE(dialog.m_titleLabel->text(), QStringLiteral("Device settings"));
    // The qualified call reads the title kept by QWidget itself, whatever a more derived class may
    // declare under the same name.
    QVERIFY(dialog.QWidget::windowTitle().isEmpty());

    // The close button closes the dialog.
    dialog.show();
    QVERIFY(dialog.isVisible());
    // click() runs its slots before it returns, so the visibility can be checked without
    // processing events.
    dialog.m_closeBtn->click();
    QVERIFY(!dialog.isVisible());
}

void TestVDialog::fixedSizeAddsMargin_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QSize>("given");
    QTest::addColumn<QSize>("expectedMin");
    QTest::addColumn<QSize>("expectedMax");
    // Qt's default maximum, expected on the axis that a width-only or height-only call must leave
    // alone.
    const int big = QWIDGETSIZE_MAX;
    QTest::newRow("both") << 0 << QSize(400, 300) << QSize(420, 320) << QSize(420, 320);
    // The negative width is raised to 0 before the margin is added: 0 + 20 = 20, while the valid
    // height gives 30 + 20 = 50.
    QTest::newRow("negative counts as empty") << 0 << QSize(-50, 30) << QSize(20, 50) << QSize(20, 50);
    QTest::newRow("QSize") << 1 << QSize(250, 120) << QSize(270, 140) << QSize(270, 140);
    QTest::newRow("width") << 2 << QSize(300, 0) << QSize(320, 0) << QSize(320, big);
    QTest::newRow("height") << 3 << QSize(0, 200) << QSize(0, 220) << QSize(big, 220);
    // The frame is painted into a picture of its size (its shadow): no size
    // goes beyond what a picture takes, and no sum overflows.
    const int top = std::numeric_limits<int>::max();
    // Adding 20 to INT_MAX would overflow an int, so the request has to be limited before the sum.
    // The cap applies to the total, margin included: the expected value is 4096, not 4116, and a
    // normal axis beside it still gets 100 + 20 = 120.
    const int bottom = std::numeric_limits<int>::min();
    QTest::newRow("INT_MAX") << 0 << QSize(top, top) << QSize(4096, 4096) << QSize(4096, 4096);
    QTest::newRow("INT_MIN") << 0 << QSize(bottom, bottom) << QSize(20, 20) << QSize(20, 20);
    QTest::newRow("QSize INT_MAX") << 1 << QSize(top, 100) << QSize(4096, 120) << QSize(4096, 120);
    QTest::newRow("width INT_MAX") << 2 << QSize(top, 0) << QSize(4096, 0) << QSize(4096, big);
    QTest::newRow("height INT_MAX") << 3 << QSize(0, top) << QSize(0, 4096) << QSize(big, 4096);
}

// The column "which" selects the overload or setter under test: 0 for two ints, 1 for a QSize, 2
// for the width and 3 for the height.
void TestVDialog::fixedSizeAddsMargin()
{
    QFETCH(int, which);
    QFETCH(QSize, given);
    QFETCH(QSize, expectedMin);
    QFETCH(QSize, expectedMax);
    VDialog dialog;
    // Clears the minimum so that the axis a one-sided setter does not touch has the known value 0
    // that the table expects.
    dialog.setMinimumSize(0, 0);
    switch (which) {
    case 0:
        dialog.setFixedSize(given.width(), given.height());
        break;
    case 1:
        dialog.setFixedSize(given);
        break;
    case 2:
        dialog.setFixedWidth(given.width());
        break;
    default:
        dialog.setFixedHeight(given.height());
        break;
    }
    QCOMPARE(dialog.minimumSize(), expectedMin);
    QCOMPARE(dialog.maximumSize(), expectedMax);
}

// setDialogSize must follow the same margin and cap as setFixedSize. The second call shows that an
// earlier capped size does not stick: 300 x 200 gives 320 x 220.
void TestVDialog::commonDialogSizeIsBounded()
{
    CommonDialog dialog;
    dialog.setDialogSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    QCOMPARE(dialog.minimumSize(), QSize(4096, 4096));
    dialog.setDialogSize(300, 200);
    QCOMPARE(dialog.minimumSize(), QSize(320, 220));
}

void TestVDialog::visibilitySetters()
{
    ProbeDialog dialog;
    TestSupport::checkVisibilitySetters(dialog);
    // A failed check inside a helper returns from that helper alone. Without this test the next
    // helper would run on a dialog already known to be in a wrong state.
    if (QTest::currentTestFailed())
        return;
    TestSupport::checkResetLooksSwap(dialog);
}

// Covers a button row that is hidden at construction and switched on later, before the first show.
// Its place must then be right once the dialog is shown, although the size was fixed while the row
// was still hidden.
void TestVDialog::buttonsOutsideConstructionLaidOutWhenShown()
{
    ProbeDialog dialog(nullptr, true, false);
    QVERIFY(dialog.m_buttonBox->isHidden());
    QVERIFY(dialog.m_bottomLine->isHidden());
    dialog.setFixedSize(360, 200);
    dialog.setButtonBoxVisible(true);
    dialog.show();
    // Lets pending layout requests run before the geometry is read.
    QApplication::processEvents();
    // The row sits at the bottom of the frame, not over the title.
    const QRect box(dialog.m_buttonBox->mapTo(&dialog, QPoint(0, 0)), dialog.m_buttonBox->size());
    // QRect::bottom() is top + height - 1, hence the extra 1. The dialog is 200 + 20 = 220 high,
    // so with a margin of 10 the last row of the box is at 209.
    QCOMPARE(box.bottom(), dialog.height() - 10 - 1);
    QVERIFY(box.top() > 40);
}

// The dialog is never shown here, so isVisible() would be false throughout. isHidden() tells
// whether the label itself is hidden, which is what the setter changes: a text reveals it and an
// empty string hides it again.
void TestVDialog::extensionText()
{
    ProbeDialog dialog;
    QVERIFY(dialog.m_extensionLabel->isHidden());
    dialog.setExtensionText(QStringLiteral("(offline)"));
    QVERIFY(!dialog.m_extensionLabel->isHidden());
    QCOMPARE(dialog.m_extensionLabel->text(), QStringLiteral("(offline)"));
    // A note beside the title: smaller than the title, not the window font.
    dialog.m_titleLabel->ensurePolished();
    // Fonts from a style sheet take effect when a widget is polished, which normally happens on
    // show. Both labels are polished by hand so that their real fonts are compared.
    dialog.m_extensionLabel->ensurePolished();
    // QFontInfo gives the pixel size in use even for a font specified in points, where
    // QFont::pixelSize() would return -1.
    QVERIFY(QFontInfo(dialog.m_extensionLabel->font()).pixelSize()
            < QFontInfo(dialog.m_titleLabel->font()).pixelSize());
    QVERIFY(dialog.m_extensionLabel->fontMetrics().height() <= dialog.m_titleLabel->fontMetrics().height());
    dialog.setExtensionText(QString());
    QVERIFY(dialog.m_extensionLabel->isHidden());
}

void TestVDialog::longTitleIsElided_data()
{
    QTest::addColumn<bool>("common");
    QTest::addColumn<bool>("extension");
    QTest::newRow("VDialog title") << false << false;
    QTest::newRow("VDialog extension text") << false << true;
    QTest::newRow("CommonDialog title") << true << false;
}

// The two dialog types offer different setters, so each branch builds its own probe and hands the
// shared check a callback that sets the text. The flag tells the check whether the extension text
// is meant instead of the title.
void TestVDialog::longTitleIsElided()
{
    QFETCH(bool, common);
    QFETCH(bool, extension);
    if (common) {
        TestSupport::TitledDialogProbe<CommonDialog> dialog;
        TestSupport::checkLongTitle(dialog, false, [&](const QString& text) { dialog.setTitleLabel(text); });
    } else {
        ProbeDialog dialog;
        TestSupport::checkLongTitle(dialog, extension, [&](const QString& text) {
            if (extension)
                dialog.setExtensionText(text);
            else
                dialog.setWindowTitle(text);
        });
    }
}

void TestVDialog::languageChange_data()
{
    QTest::addColumn<bool>("customOk");
    QTest::addColumn<bool>("customCancel");
    QTest::newRow("standard texts") << false << false;
    QTest::newRow("custom OK") << true << false;
    QTest::newRow("custom Cancel") << false << true;
}

// Standard texts must follow the language, while a text set by the caller must survive both the
// arrival and the removal of a translator. The custom texts are therefore set before the
// translator is installed.
void TestVDialog::languageChange()
{
    QFETCH(bool, customOk);
    QFETCH(bool, customCancel);
    ProbeDialog dialog;
    if (customOk)
        dialog.setOKBtnTitle(QStringLiteral("Apply now"));
    if (customCancel)
        dialog.setCancelTitle(QStringLiteral("Later"));

    MapTranslator translator;
    translator.add(QStringLiteral("VDialog"), QStringLiteral("OK"), QStringLiteral("Bestätigen"));
    translator.add(QStringLiteral("VDialog"), QStringLiteral("Cancel"), QStringLiteral("Abbrechen"));
    translator.add(QStringLiteral("VDialog"), QStringLiteral("Close"), QStringLiteral("Schließen"));
    QCoreApplication::installTranslator(&translator);
    // Qt posts the language change to top-level widgets rather than delivering it at once, so the
    // texts are stale until the posted events are sent. The same holds after the removal below.
    QCoreApplication::sendPostedEvents();

    QCOMPARE(dialog.m_okBtn->text(), customOk ? QStringLiteral("Apply now") : QStringLiteral("Bestätigen"));
    QCOMPARE(dialog.m_cancelBtn->text(), customCancel ? QStringLiteral("Later") : QStringLiteral("Abbrechen"));
    QCOMPARE(dialog.m_closeBtn->toolTip(), QStringLiteral("Schließen"));

    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(dialog.m_okBtn->text(), customOk ? QStringLiteral("Apply now") : QStringLiteral("OK"));
    QCOMPARE(dialog.m_closeBtn->toolTip(), QStringLiteral("Close"));
}

// The rows sit on either side of the strip's edges: y = 45 is below its height of 40 and x = 405
// is past its width of 400, so neither may start a drag. The last row repeats a good position with
// the wrong button.
void TestVDialog::drag_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("drags");
    // The dialog is 420 x 320; the strip is (0, 0, 400, 40) in its own coordinates.
    QTest::newRow("title bar") << QPoint(100, 25) << int(Qt::LeftButton) << true;
    QTest::newRow("top margin above the title") << QPoint(100, 4) << int(Qt::LeftButton) << true;
    QTest::newRow("lower part of the title bar") << QPoint(100, 45) << int(Qt::LeftButton) << false;
    QTest::newRow("right of the strip") << QPoint(405, 20) << int(Qt::LeftButton) << false;
    QTest::newRow("content") << QPoint(100, 150) << int(Qt::LeftButton) << false;
    QTest::newRow("right button") << QPoint(100, 25) << int(Qt::RightButton) << false;
}

void TestVDialog::drag()
{
    QFETCH(QPoint, press);
    QFETCH(int, button);
    QFETCH(bool, drags);
    VDialog dialog;
    dialog.setFixedSize(400, 300);
    dialog.show();
    dialog.move(120, 90);
    QApplication::processEvents();
    // The position is read back after events have run instead of assuming (120, 90), since a
    // window system may place the window elsewhere.
    const QPoint start = dialog.pos();

    const QPoint globalPress = start + press;
    TestSupport::sendMouse(&dialog, QEvent::MouseButtonPress, press, globalPress, Qt::MouseButton(button));
    // The local and global points advance by the same (35, 22), as if the window had not yet
    // followed the pointer. A dragged dialog must move by exactly that offset.
    TestSupport::sendMouse(&dialog, QEvent::MouseMove, press + QPoint(35, 22), globalPress + QPoint(35, 22),
                           Qt::MouseButton(button));
    QCOMPARE(dialog.pos(), drags ? start + QPoint(35, 22) : start);
    TestSupport::sendMouse(&dialog, QEvent::MouseButtonRelease, press, globalPress + QPoint(35, 22),
                           Qt::MouseButton(button));

    // After the release a move does nothing.
    const QPoint after = dialog.pos();
    // The global point is far from the last one, so a drag still in progress would visibly shift
    // the dialog.
    TestSupport::sendMouse(&dialog, QEvent::MouseMove, press, globalPress + QPoint(80, 80), Qt::NoButton);
    QCOMPARE(dialog.pos(), after);
}

// A drag may carry the title bar above the desktop, where it could no longer be grabbed; the
// correction comes at the release and not during the move.
void TestVDialog::releaseAboveDesktopSnapsToTop()
{
    VDialog dialog;
    dialog.setFixedSize(300, 200);
    dialog.show();
    dialog.move(200, 100);
    QApplication::processEvents();
    const QPoint press(60, 20);
    const QPoint globalPress = dialog.pos() + press;
    TestSupport::sendMouse(&dialog, QEvent::MouseButtonPress, press, globalPress);
    // The press is at global (260, 120), and the pointer goes to (300, -10). Taking off the grab
    // offset (60, 20) gives (240, -30), which is allowed while the button is down.
    TestSupport::sendMouse(&dialog, QEvent::MouseMove, press, QPoint(globalPress.x() + 40, -10));
    QCOMPARE(dialog.pos(), QPoint(240, -30));
    TestSupport::sendMouse(&dialog, QEvent::MouseButtonRelease, press, QPoint(globalPress.x() + 40, -10));
    // Just y is corrected; x keeps the value reached by the drag.
    QCOMPARE(dialog.pos(), QPoint(240, 0));
}

void TestVDialog::firstShowCentresOverParent_data()
{
    QTest::addColumn<bool>("decorated");
    QTest::newRow("frameless parent") << false;
    QTest::newRow("decorated parent") << true;
}

void TestVDialog::firstShowCentresOverParent()
{
    QFETCH(bool, decorated);
    QWidget parent(nullptr, decorated ? Qt::Window : Qt::Window | Qt::FramelessWindowHint);
    parent.setGeometry(60, 40, 600, 420);
    parent.show();
    QApplication::processEvents();
    // The window frame the desktop puts around decorated windows; without
    // one in sight the dialog assumes (10, 40).
    QPoint frame = parent.geometry().topLeft() - parent.pos();
    // A zero or an over-large offset on either axis discards both measured values, so the pair is
    // never a mix of measured and assumed numbers.
    if (frame.x() == 0 || frame.y() == 0 || frame.x() >= 10 || frame.y() >= 40)
        frame = QPoint(10, 40);
    // Makes sure that each row exercises its own case: the decorated parent must yield a measured
    // frame and the frameless one the fallback. A platform that draws no frames fails here instead
    // of passing without testing the first case.
    QCOMPARE(frame == QPoint(10, 40), !decorated);

    VDialog dialog(&parent);
    dialog.setFixedSize(280, 180); // 300 x 200
    dialog.show();
    QApplication::processEvents();
    // Centre of the parent taken from its point (8, 8), less half the dialog
    // and the frame.
    const QPoint anchor = parent.mapToGlobal(QPoint(8, 8));
    // 300 and 210 are half the parent's 600 x 420, while 150 and 100 are half the dialog's 300 x
    // 200. For a frameless parent placed at (60, 40) the anchor is (68, 48), so the result is x =
    // 68 + 300 - 150 - 10 = 208 and y = 48 + 210 - 100 - 40 = 118.
    const QPoint expected(anchor.x() + 300 - 150 - frame.x(), anchor.y() + 210 - 100 - frame.y());
    QCOMPARE(dialog.pos(), expected);
    // QWidget::move() sets this attribute. After automatic placement it must be clear, so that the
    // position does not pass for one chosen by the caller.
    QVERIFY(!dialog.testAttribute(Qt::WA_Moved));
    dialog.hide();
    parent.hide();

    // Without a parent: the centre of the screen.
    VDialog lone;
    lone.setFixedSize(280, 180);
    lone.show();
    QApplication::processEvents();
    const QPoint centre = available().center();
    // There is no parent to measure a frame from, so the assumed (10, 40) is subtracted here too.
    QCOMPARE(lone.pos(), QPoint(centre.x() - 150 - 10, centre.y() - 100 - 40));
}

void TestVDialog::firstShowClampsAndKeepsExplicitPosition()
{
    const QRect desk = available();
    QWidget parent(nullptr, Qt::Window | Qt::FramelessWindowHint);
    // Puts the parent in the bottom right corner so that centring would push the dialog off the
    // screen. On a 1920 x 1080 desktop at the origin, centring gives (1617, 822), but the largest
    // position allowed is 1920 - 400 - 10 = 1510 by 1080 - 300 - 40 = 740.
    parent.setGeometry(desk.right() - 200, desk.bottom() - 150, 200, 150);
    parent.show();
    QApplication::processEvents();

    VDialog dialog(&parent);
    dialog.setFixedSize(380, 280); // 400 x 300
    dialog.show();
    QApplication::processEvents();
    // Kept inside the screen, frame allowance included.
    QCOMPARE(dialog.x(), desk.x() + desk.width() - 400 - 10);
    QCOMPARE(dialog.y(), desk.y() + desk.height() - 300 - 40);

    // A caller's explicit position is left alone.
    VDialog placed(&parent);
    placed.setFixedSize(200, 100);
    // The move has to come before the first show, because that is when automatic placement would
    // otherwise take over.
    placed.move(33, 44);
    placed.show();
    QApplication::processEvents();
    QCOMPARE(placed.pos(), QPoint(33, 44));
}

void TestVDialog::commonDialogResults_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    QTest::newRow("OK") << QStringLiteral("OK") << int(QDialog::Accepted);
    QTest::newRow("Cancel") << QStringLiteral("Cancel") << int(QDialog::Rejected);
    QTest::newRow("Return") << QStringLiteral("Return") << int(QDialog::Accepted);
    QTest::newRow("Escape") << QStringLiteral("Escape") << int(QDialog::Rejected);
}

// Runs the dialog modally and answers it by button or by key. The keys go to the dialog itself, so
// they also check that Return accepts and Escape rejects without a button being clicked by the
// test.
void TestVDialog::commonDialogResults()
{
    QFETCH(QString, action);
    QFETCH(int, expected);
    CommonDialog dialog;
    dialog.setDialogSize(300, 160);
    // exec() blocks until the dialog is finished, so the driver must exist beforehand to act from
    // within the modal loop. The action is captured by value, which keeps the callback independent
    // of the local variable.
    ModalDriver driver([action](QWidget* modal) {
        if (action == QLatin1String("Return"))
            TestSupport::sendKey(modal, Qt::Key_Return);
        else if (action == QLatin1String("Escape"))
            TestSupport::sendKey(modal, Qt::Key_Escape);
        else
            QVERIFY(TestSupport::clickButton(modal, action));
    });
    const int result = dialog.exec();
    // The driver is checked before the result, so that a return value is not accepted from a run
    // in which the dialog was not found or the time ran out.
    QVERIFY(driver.found());
    QVERIFY(!driver.timedOut());
    QCOMPARE(driver.dialog(), &dialog);
    QCOMPARE(result, expected);
}

void TestVDialog::commonDialogContent()
{
    CommonDialog dialog;
    dialog.setDialogSize(300, 160);
    QCOMPARE(dialog.size(), QSize(320, 180));
    dialog.setTitleLabel(QStringLiteral("Rename"));
    QVERIFY(!dialog.findChildren<QLabel*>().isEmpty());
    bool titled = false;
    // The title label is found by its text, since this test uses a plain CommonDialog without the
    // probe.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        titled = titled || label->text() == QLatin1String("Rename");
    QVERIFY(titled);

    auto* content = new QLabel(QStringLiteral("New name"));
    dialog.setContentWidget(content);
    dialog.setContentWidget(nullptr); // ignored
    // The content must still be inside the dialog after the null call, and the count of 1 below
    // shows that the call neither removed it nor added a second item.
    QVERIFY(dialog.isAncestorOf(content));
    QLayout* row = content->parentWidget()->layout();
    QVERIFY(row);
    QCOMPARE(row->contentsMargins(), QMargins(14, 8, 14, 8));
    QCOMPARE(row->count(), 1);
}

void TestVDialog::viewBorderHostsOneWidget()
{
    VDialogViewBorder border;
    QCOMPARE(border.objectName(), QStringLiteral("Dialog_View_Border"));
    QCOMPARE(border.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(border.layout()->spacing(), 0);

    // A QPointer becomes null when its object is deleted, so the test can tell whether replacing
    // the widget destroyed it.
    QPointer<QLabel> first = new QLabel(QStringLiteral("first"));
    auto* second = new QLabel(QStringLiteral("second"));
    border.setBorder(first);
    QCOMPARE(border.layout()->count(), 1);
    border.setBorder(second);
    QCOMPARE(border.layout()->count(), 1);
    QCOMPARE(border.layout()->itemAt(0)->widget(), second);
    // The first widget is taken out, neither hidden nor deleted.
    QVERIFY(first);
    QVERIFY(!first->isHidden());

    // A hosted widget deleted by its owner leaves no dangling pointer behind.
    delete second;
    border.setBorder(first);
    QCOMPARE(border.layout()->count(), 1);
    QCOMPARE(border.layout()->itemAt(0)->widget(), first.data());
    // Unlike setContentWidget() above, a null widget is not ignored here: it empties the border.
    border.setBorder(nullptr);
    QCOMPARE(border.layout()->count(), 0);
    // The border gave the widget up without deleting it, so the test disposes of it while the
    // border still exists.
    delete first;
}

// The box has a parent and yet must be a window of its own, with the native frame that the other
// dialogs do without. It is never shown, so nothing here waits for an answer.
void TestVDialog::messageBoxIsPlainDialog()
{
    QWidget parent;
    VMessageBox box(&parent);
    QCOMPARE(box.parentWidget(), &parent);
    QVERIFY(!(box.windowFlags() & Qt::FramelessWindowHint));
    QVERIFY(box.isWindow());
}

// The moc output is included after this line because a class with Q_OBJECT declared in a .cpp file
// needs its generated code in the same translation unit.
TESSERA_TEST_MAIN(TestVDialog)
#include "tst_vdialog.moc"
