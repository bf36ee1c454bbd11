/*
 * Drives two progress dialogs through their public setters, simulated clicks and key presses, then
 * reads the outcome from child widgets, signal spies and rendered pixels. Widgets are reached
 * either by object name through the small finders below or, for the upgrade dialog, through a
 * probe type that exposes the members of its frame. Tests that need a running modal loop set up a
 * ModalDriver before calling exec(), since nothing after that call runs until the dialog closes.
 * The deletion tests put the dialog on the heap and watch it with a QPointer, because a handler
 * destroys it in the middle of a key press or click.
 */
#include <tessera/nstylebutton.h>
#include <tessera/progressbardialog.h>
#include <tessera/upgradeprogressbardialog.h>
#include <tessera/widgets/progressbarex.h>

#include "support/maptranslator.h"
#include "support/modaldriver.h"
#include "support/pixels.h"
#include "support/testmain.h"
#include "support/titleddialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>

#include <limits>

namespace {

using UpgradeProbe = TestSupport::TitledDialogProbe<UpgradeProgressBarDialog>;

// Takes a plain QWidget so that both dialog types can use it: their bars share the same object
// name. Gives null when no such child exists.
QProgressBar* barOf(QWidget* dialog)
{
    return dialog->findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
}

// The string has to equal the button's object name letter for letter, spelling included, or the
// lookup gives null.
QToolButton* closeOf(ProgressBarDialog& dialog)
{
    return dialog.findChild<QToolButton*>(QStringLiteral("ColseToolBtnWin"));
}

QPushButton* cancelOf(ProgressBarDialog& dialog)
{
    return dialog.findChild<QPushButton*>(QStringLiteral("cancelBtn"));
}

// The percentage label is recognised by its text alone, so this returns the first label ending in
// '%'. A title or caption ending that way could be picked up instead.
QLabel* percentOf(UpgradeProgressBarDialog& dialog)
{
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        // The label starts as "0%", so it is found even before any progress has been set.
        if (label->text().endsWith(QLatin1Char('%')))
            return label;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data is not a test
// itself; it fills the table for the slot of the same name, which then runs once per row.
class TestProgressDialogs : public QObject
{
    Q_OBJECT

private slots:
    // ProgressBarDialog
    void boxConstruction();
    void boxTexts();
    void boxProgressValue_data();
    void boxProgressValue();
    void boxButtonsHideAndCancel_data();
    void boxButtonsHideAndCancel();
    void boxBlockMode();
    void boxReturnAccepts();
    void boxDeletedFromFinished_data();
    void boxDeletedFromFinished();
    void upgradeFixedSizeIsBounded();
    void upgradeLongTitleIsElided();

    // UpgradeProgressBarDialog
    void upgradeConstruction();
    void upgradeCentredOnScreen();
    void upgradeProgressValue_data();
    void upgradeProgressValue();
    void upgradeCancelRejects_data();
    void upgradeCancelRejects();
    void upgradeFinish_data();
    void upgradeFinish();
    void upgradeButtonSetters();
    void upgradeLanguageChange();
    void upgradeBarColours();
    void upgradeDeletedWhenFinished_data();
    void upgradeDeletedWhenFinished();
};

void TestProgressDialogs::boxConstruction()
{
    ProgressBarDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("ProgressBarDialog"));
    QCOMPARE(dialog.minimumSize(), QSize(510, 238));
    // Equal minimum and maximum sizes are what make the box impossible to resize.
    QCOMPARE(dialog.maximumSize(), QSize(510, 238));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Frame"));

    QProgressBar* bar = barOf(&dialog);
    QVERIFY(bar);
    QCOMPARE(bar->minimum(), 0);
    // A range of 0 to 0 puts a QProgressBar into its busy state with no measurable value. The box
    // stays like this until resetProgress() gives it the range 0 to 100.
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(!bar->isTextVisible());
    QCOMPARE(bar->maximumHeight(), 12);

    auto* title = dialog.findChild<QLabel*>(QStringLiteral("ProgressDialogTitleLab"));
    auto* caption = dialog.findChild<QLabel*>(QStringLiteral("ProgressDialogProgressTitleLab"));
    QVERIFY(title && caption);
    // Both separator lines carry the same object name, so they can only be told apart by position,
    // as boxBlockMode does with at(1).
    QCOMPARE(dialog.findChildren<QLabel*>(QStringLiteral("Dialog_Line")).size(), 2);

    QToolButton* close = closeOf(dialog);
    QVERIFY(close);
    QCOMPARE(close->size(), QSize(20, 20));
    QPushButton* cancel = cancelOf(dialog);
    QVERIFY(cancel);
    QCOMPARE(cancel->property("class").toString(), QStringLiteral("NoActive"));
    QCOMPARE(cancel->text(), QStringLiteral("取消"));
    QCOMPARE(cancel->size(), QSize(74, 30));

    // The title row is a grid: title left, close right, nothing between.
    auto* grid = qobject_cast<QGridLayout*>(title->parentWidget()->layout()->itemAt(0)->layout()->itemAt(0)->layout()
                                                ->itemAt(0)->layout());
    // The chain above steps down through three nested layouts, taking the first item each time.
    // The cast gives null if the innermost one is not a grid, so a change in nesting shows up
    // here.
    QVERIFY(grid);
    QCOMPARE(grid->count(), 2);
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), title);
    QCOMPARE(grid->itemAtPosition(0, 1)->widget(), close);
    QCOMPARE(grid->itemAtPosition(0, 0)->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(grid->itemAtPosition(0, 1)->alignment(), Qt::AlignRight | Qt::AlignVCenter);

    // The content sits on the frameless main frame.
    auto* centre = dialog.findChild<QFrame*>(QStringLiteral("centerFrame"));
    QVERIFY(centre);
    QCOMPARE(centre->parentWidget()->objectName(), QStringLiteral("Dialog_Mainframe"));
    // A default QMargins is zero on all four sides, so the content touches the edges of the main
    // frame.
    QCOMPARE(centre->parentWidget()->layout()->contentsMargins(), QMargins());
}

void TestProgressDialogs::boxTexts()
{
    ProgressBarDialog dialog;
    dialog.setTileName(QStringLiteral("Upgrading"));
    dialog.setProgressName(QStringLiteral("Card 3 of 8"));
    dialog.setCancelBtn(QStringLiteral("Stop"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("ProgressDialogTitleLab"))->text(), QStringLiteral("Upgrading"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("ProgressDialogProgressTitleLab"))->text(),
             QStringLiteral("Card 3 of 8"));
    QCOMPARE(cancelOf(dialog)->text(), QStringLiteral("Stop"));
}

void TestProgressDialogs::boxProgressValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    // The fraction is cut off, not rounded: 42.9 gives 42 where rounding would give 43.
    QTest::newRow("truncated") << 42.9 << 42;
    QTest::newRow("negative fraction towards zero") << -0.7 << 0;
    QTest::newRow("full") << 100.0 << 100;
    // The 10 here and in the rows below is the value set just before, so these rows expect an
    // unusable number to leave the bar alone instead of being clamped to 100 or 0.
    QTest::newRow("above range ignored") << 150.0 << 10;
    QTest::newRow("beyond int") << 1e12 << 10;
    QTest::newRow("below int") << -1e12 << 10;
    // NaN compares false with everything, so a plain "too small or too large" test would let it
    // through to the conversion.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 10;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 10;
}

void TestProgressDialogs::boxProgressValue()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    ProgressBarDialog dialog;
    // Needed before any value is set, since the bar starts in its busy state with the range 0 to
    // 0.
    dialog.resetProgress();
    QProgressBar* bar = barOf(&dialog);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    // Gives the bar a known value, so that an ignored report can be told from one that sets 0.
    dialog.setProgressValue(10.0);
    dialog.setProgressValue(value);
    QCOMPARE(bar->value(), expected);
}

void TestProgressDialogs::boxButtonsHideAndCancel_data()
{
    QTest::addColumn<bool>("useClose");
    QTest::newRow("close button") << true;
    QTest::newRow("cancel button") << false;
}

void TestProgressDialogs::boxButtonsHideAndCancel()
{
    QFETCH(bool, useClose);
    ProgressBarDialog dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    // open() shows the dialog as modal and returns at once, so the test can click the buttons
    // without a nested event loop.
    dialog.open();
    QVERIFY(dialog.isModal());
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.isCancel());

    if (useClose)
        closeOf(dialog)->click();
    else
        cancelOf(dialog)->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.isCancel());
    // Hidden, not finished: no result code.
    QCOMPARE(finished.count(), 0);

    // The flag outlives the hiding and has to be cleared by the host before the box can report a
    // new cancel.
    dialog.setCancel(false);
    QVERIFY(!dialog.isCancel());
}

void TestProgressDialogs::boxBlockMode()
{
    ProgressBarDialog dialog;
    dialog.setBlockMode();
    dialog.open();
    QToolButton* close = closeOf(dialog);
    QPushButton* cancel = cancelOf(dialog);
    QVERIFY(close->isVisible() && cancel->isVisible());
    // Block mode keeps both buttons on screen but disabled, which is why visibility and the
    // enabled state are checked separately.
    QVERIFY(!close->isEnabled() && !cancel->isEnabled());
    QVERIFY(dialog.findChildren<QLabel*>(QStringLiteral("Dialog_Line")).at(1)->isVisible());

    // Simulated mouse events go through normal widget delivery, where a disabled button does not
    // react. Neither the cancel flag nor the visibility may change.
    QTest::mouseClick(close, Qt::LeftButton);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!dialog.isCancel());
    QVERIFY(dialog.isVisible());
}

void TestProgressDialogs::boxReturnAccepts()
{
    ProgressBarDialog dialog;
    // The driver must exist before exec(), which blocks. Its callback receives the modal dialog
    // and sends the key from inside the loop.
    ModalDriver driver([](QWidget* modal) { TestSupport::sendKey(modal, Qt::Key_Return); });
    // 1 is QDialog::Accepted. Accepting leaves the cancel flag unset, unlike the two buttons.
    QCOMPARE(dialog.exec(), 1);
    QVERIFY(driver.found());
    QVERIFY(!dialog.isCancel());
}

void TestProgressDialogs::boxDeletedFromFinished_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// Return accepts the box; a host may delete it from finished(), and the key
// handling that follows must not touch it then.
void TestProgressDialogs::boxDeletedFromFinished()
{
    QFETCH(int, key);
    auto* dialog = new ProgressBarDialog;
    dialog->open();
    // The QPointer turns null when the dialog is destroyed, so the check below never has to touch
    // the dead object.
    QPointer<ProgressBarDialog> guard(dialog);
    // Kept outside the dialog so that the codes can still be read after it is gone.
    QList<int> codes;
    connect(dialog, &QDialog::finished, dialog, [&codes, dialog](int code) {
        // The code is stored before the delete, and nothing belonging to the dialog is used after
        // it.
        codes << code;
        delete dialog;
    });
    QTest::keyClick(dialog, Qt::Key(key));
    QVERIFY(!guard);
    // Exactly one entry: the key must finish the dialog once, with the accepted code.
    QCOMPARE(codes, QList<int>{1});
}

void TestProgressDialogs::upgradeFixedSizeIsBounded()
{
    UpgradeProgressBarDialog dialog;
    dialog.setFixedSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    // Each side is bounded separately to 4096, however large the request.
    QCOMPARE(dialog.maximumSize(), QSize(4096, 4096));
    dialog.setFixedSize(510, 220);
    // The dialog comes out 20 px larger than asked on each axis: 510 + 20 = 530 and 220 + 20 =
    // 240. Asking after the oversized request also shows that the bound does not stick.
    QCOMPARE(dialog.size(), QSize(530, 240));
}

// A title far wider than the screen is cut with an ellipsis at the 4096 px a
// window of the library can paint, and the dialog stays within that width.
void TestProgressDialogs::upgradeLongTitleIsElided()
{
    UpgradeProbe dialog;
    // The setter is handed over as a callback, so the shared check can choose its own text and
    // apply it through this dialog's way of setting a title.
    TestSupport::checkLongTitle(dialog, false, [&](const QString& text) { dialog.setWindowTitle(text); });
}

void TestProgressDialogs::upgradeConstruction()
{
    UpgradeProbe dialog;
    // The dialog has not been shown, so isVisible() would be false for every child. isHidden()
    // tells whether the button itself was hidden.
    QVERIFY(dialog.m_okBtn->isHidden());
    QVERIFY(dialog.m_okBtn->isEnabled());
    QVERIFY(!dialog.m_cancelBtn->isHidden());
    // Until the first language change the frame's texts stay.
    QCOMPARE(dialog.m_okBtn->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.m_cancelBtn->text(), QStringLiteral("Cancel"));

    auto* caption = dialog.findChild<QLabel*>(QStringLiteral("QLabel_14px_96_normal"));
    QVERIFY(caption);
    QCOMPARE(caption->minimumSize(), QSize(38, 17));
    QCOMPARE(caption->maximumSize(), QSize(450, 17));

    QLabel* percent = percentOf(dialog);
    QVERIFY(percent);
    QCOMPARE(percent->text(), QStringLiteral("0%"));
    QCOMPARE(percent->minimumSize(), QSize(38, 17));
    QCOMPARE(percent->maximumSize(), QSize(38, 17));
    QCOMPARE(percent->alignment(), Qt::AlignCenter);

    // barOf() returns the base type; the cast verifies that the bar really is the library's own
    // subclass.
    auto* bar = qobject_cast<Tessera::ProgressBarEx*>(barOf(&dialog));
    QVERIFY(bar);
    QCOMPARE(bar->minimumSize(), QSize(370, 9));
    // The width is fixed at 370, while the height may be 9 or 10.
    QCOMPARE(bar->maximumSize(), QSize(370, 10));
    QCOMPARE(bar->value(), 0);
    QCOMPARE(dialog.progressValue(), 0);
    QVERIFY(!bar->isTextVisible());
    QCOMPARE(bar->orientation(), Qt::Horizontal);

    auto* layout = dialog.m_contentFrame->layout();
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(33, 50, 34, 45));
    QCOMPARE(layout->spacing(), 2);

    dialog.setTitle(QStringLiteral("Firmware upgrade"));
    dialog.setProgressTitle(QStringLiteral("Sending card 2"));
    QCOMPARE(dialog.m_titleLabel->text(), QStringLiteral("Firmware upgrade"));
    QCOMPARE(caption->text(), QStringLiteral("Sending card 2"));
}

void TestProgressDialogs::upgradeCentredOnScreen()
{
    QWidget parent;
    // Puts the parent's centre near (109, 59), close to the screen's corner, so that centring over
    // the parent would fail the checks below.
    parent.setGeometry(10, 10, 200, 100);
    UpgradeProgressBarDialog dialog(&parent);
    // Qt skips its automatic placement of a dialog over its parent when this attribute says the
    // position was already chosen.
    QVERIFY(dialog.testAttribute(Qt::WA_Moved));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // On the screen, not over the parent, and the frame's first-show
    // placement leaves it there.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // One pixel of slack allows for integer division when an even and an odd size are centred.
    QVERIFY(qAbs(dialog.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(dialog.geometry().center().y() - screen.center().y()) <= 1);
}

void TestProgressDialogs::upgradeProgressValue_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("barValue");
    QTest::newRow("57") << 100 << 57 << "57%" << 57;
    QTest::newRow("zero") << 100 << 0 << "0%" << 0;
    // This dialog clamps values outside the range, while ProgressBarDialog ignores them: -5 gives
    // 0 and 150 gives 100.
    QTest::newRow("negative clamped") << 100 << -5 << "0%" << 0;
    QTest::newRow("above clamped") << 100 << 150 << "100%" << 100;
    // The label shows the raw value with a percent sign, not the share of the maximum: 150 of 200
    // reads "150%", not "75%".
    QTest::newRow("larger maximum") << 200 << 150 << "150%" << 150;
}

void TestProgressDialogs::upgradeProgressValue()
{
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, label);
    QFETCH(int, barValue);
    UpgradeProgressBarDialog dialog;
    // The maximum has to come first. With the range still ending at 100, the last row's 150 would
    // be clamped.
    dialog.setProgressMaximum(maximum);
    QCOMPARE(barOf(&dialog)->maximum(), maximum);
    dialog.setProgressValue(value);
    QCOMPARE(percentOf(dialog)->text(), label);
    QCOMPARE(dialog.progressValue(), barValue);
    // The percentage stands whole in its fixed room beside the bar, also
    // after the dialog's font grows.
    QLabel* percent = percentOf(dialog);
    QCOMPARE(percent->size(), QSize(38, 17));
    QVERIFY(percent->fontMetrics().horizontalAdvance(label) <= percent->width());
    QFont large = dialog.font();
    large.setPixelSize(24);
    dialog.setFont(large);
    QVERIFY(percent->fontMetrics().horizontalAdvance(label) <= percent->width());
    // The label keeps its 38 by 17 box, so it must not simply take over the 24 px font, whose
    // lines would be taller than 17.
    QVERIFY(percent->fontMetrics().height() <= percent->height());
}

void TestProgressDialogs::upgradeCancelRejects_data()
{
    QTest::addColumn<bool>("useClose");
    QTest::newRow("cancel button") << false;
    QTest::newRow("close button") << true;
}

void TestProgressDialogs::upgradeCancelRejects()
{
    QFETCH(bool, useClose);
    UpgradeProbe dialog;
    QSignalSpy cancelled(&dialog, &UpgradeProgressBarDialog::signal_cancel_download);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QSignalSpy finished(&dialog, &QDialog::finished);
    ModalDriver driver([&dialog, useClose](QWidget*) {
        if (useClose)
            dialog.m_closeBtn->click();
        else
            dialog.m_cancelBtn->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(driver.found());
    // Tells a dialog closed by the click from one the driver had to give up on.
    QVERIFY(!driver.timedOut());
    // Each signal is expected once. Two would mean that the click went through the reject path
    // twice.
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(finished.count(), 1);
    QVERIFY(dialog.isCancel());
    dialog.setCancel(false);
    QVERIFY(!dialog.isCancel());
}

void TestProgressDialogs::upgradeFinish_data()
{
    QTest::addColumn<bool>("acceptOnOk");
    QTest::newRow("accepts") << true;
    QTest::newRow("stays open") << false;
}

void TestProgressDialogs::upgradeFinish()
{
    QFETCH(bool, acceptOnOk);
    // The second constructor argument decides whether the OK button closes the dialog or only
    // emits its signal.
    UpgradeProbe dialog(nullptr, acceptOnOk);
    QSignalSpy ok(&dialog, &UpgradeProgressBarDialog::siganl_click_OkBtn);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // Enters the finished state before the dialog is shown: OK takes the place of Cancel, while
    // the close button stays usable.
    dialog.updateCancelBtnState(true);
    dialog.show();
    QVERIFY(dialog.m_okBtn->isVisible() && dialog.m_okBtn->isEnabled());
    QVERIFY(!dialog.m_cancelBtn->isVisible());
    QVERIFY(dialog.m_closeBtn->isEnabled());

    QTest::mouseClick(dialog.m_okBtn, Qt::LeftButton);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(accepted.count(), acceptOnOk ? 1 : 0);
    QCOMPARE(dialog.isVisible(), !acceptOnOk);
    QVERIFY(!dialog.isCancel());
}

void TestProgressDialogs::upgradeButtonSetters()
{
    UpgradeProbe dialog;
    dialog.show();
    dialog.updateCancelBtnState(true);
    // Going back to the running state must undo the finished one: Cancel returns, OK is hidden and
    // disabled, and the close button is disabled as well.
    dialog.updateCancelBtnState(false);
    QVERIFY(!dialog.m_closeBtn->isEnabled());
    QVERIFY(dialog.m_cancelBtn->isVisible());
    QVERIFY(!dialog.m_okBtn->isVisible() && !dialog.m_okBtn->isEnabled());

    // This setter drives Cancel and the close button together, whereas setCloseBtnDisable()
    // touches the close button alone.
    dialog.setCancelBtnEnable(true);
    QVERIFY(dialog.m_cancelBtn->isEnabled() && dialog.m_closeBtn->isEnabled());
    dialog.setCancelBtnEnable(false);
    QVERIFY(!dialog.m_cancelBtn->isEnabled() && !dialog.m_closeBtn->isEnabled());
    // Both are enabled again first, so the next check can show that Cancel is left untouched.
    dialog.setCancelBtnEnable(true);
    dialog.setCloseBtnDisable();
    QVERIFY(!dialog.m_closeBtn->isEnabled() && dialog.m_cancelBtn->isEnabled());

    dialog.setCloseBtnVisible(false);
    QVERIFY(!dialog.m_closeBtn->isVisible());
    dialog.setCloseBtnVisible(true);
    QVERIFY(dialog.m_closeBtn->isVisible());

    // Despite its name, this also hides both buttons, the button box and the bottom line, and
    // brings them all back.
    dialog.setProgressVisible(false);
    QVERIFY(!dialog.m_cancelBtn->isVisible() && !dialog.m_closeBtn->isVisible());
    QVERIFY(!dialog.m_buttonBox->isVisible() && !dialog.m_bottomLine->isVisible());
    dialog.setProgressVisible(true);
    QVERIFY(dialog.m_cancelBtn->isVisible() && dialog.m_closeBtn->isVisible());
    QVERIFY(dialog.m_buttonBox->isVisible() && dialog.m_bottomLine->isVisible());
}

void TestProgressDialogs::upgradeLanguageChange()
{
    UpgradeProbe dialog;
    MapTranslator translator;
    translator.add(QStringLiteral("UpgradeProgressBarDialog"), QStringLiteral("取消"), QStringLiteral("Abort"));
    translator.add(QStringLiteral("UpgradeProgressBarDialog"), QStringLiteral("完成"), QStringLiteral("Finish"));
    // The frame's own texts must not come back over the dialog's.
    translator.add(QStringLiteral("VDialog"), QStringLiteral("OK"), QStringLiteral("Okay"));
    translator.add(QStringLiteral("VDialog"), QStringLiteral("Cancel"), QStringLiteral("Back"));
    QCoreApplication::installTranslator(&translator);
    // Widgets get the language change through the event queue, so the texts are not up to date
    // until the events are processed.
    QCoreApplication::processEvents();
    QCOMPARE(dialog.m_cancelBtn->text(), QStringLiteral("Abort"));
    QCOMPARE(dialog.m_okBtn->text(), QStringLiteral("Finish"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    // Without a translator, the source strings themselves appear. They replace the "OK" and
    // "Cancel" seen at construction, which do not return.
    QCOMPARE(dialog.m_cancelBtn->text(), QStringLiteral("取消"));
    QCOMPARE(dialog.m_okBtn->text(), QStringLiteral("完成"));
}

void TestProgressDialogs::upgradeBarColours()
{
    UpgradeProgressBarDialog dialog;
    auto* bar = barOf(&dialog);
    // The dialog is never shown, so the bar gets its size by hand to make the sample points below
    // meaningful.
    bar->resize(370, 10);
    dialog.setProgressValue(50);

    // At 50% the filled part ends near x = 185 of 370, so x = 60 lies well inside it and x = 300
    // well beyond it.
    const QPoint done(60, 5);
    const QPoint left(300, 5);
    dialog.updateProgressBarStyle(true);
    // Switching from true to false, and later back to true, shows that each call replaces the
    // previous colours.
    dialog.updateProgressBarStyle(false);
    QImage image = TestSupport::render(bar);
    QVERIFY(TestSupport::near(TestSupport::pixel(image, done), QColor(QStringLiteral("#DF3535"))));
    QVERIFY(TestSupport::near(TestSupport::pixel(image, left), QColor(88, 37, 39)));

    dialog.updateProgressBarStyle(true);
    image = TestSupport::render(bar);
    QVERIFY(TestSupport::near(TestSupport::pixel(image, done), QColor(QStringLiteral("#40873B"))));
    QVERIFY(TestSupport::near(TestSupport::pixel(image, left), QColor(QStringLiteral("#64646B"))));
}

void TestProgressDialogs::upgradeDeletedWhenFinished_data()
{
    QTest::addColumn<bool>("finish");
    QTest::newRow("cancel") << false;
    QTest::newRow("finish") << true;
}

// A host that deletes the dialog as soon as it finishes must not leave the
// button handlers writing into freed memory.
void TestProgressDialogs::upgradeDeletedWhenFinished()
{
    QFETCH(bool, finish);
    auto* dialog = new UpgradeProbe;
    QPointer<UpgradeProgressBarDialog> guard(dialog);
    // The handler runs inside the click below. The button and the dialog are already destroyed
    // when click() returns, so only the guard may be used after that.
    connect(dialog, &QDialog::finished, this, [dialog] { delete dialog; });
    dialog->show();
    if (finish) {
        // The OK button is hidden until the dialog is put into its finished state.
        dialog->updateCancelBtnState(true);
        dialog->m_okBtn->click();
    } else {
        dialog->m_cancelBtn->click();
    }
    QVERIFY(guard.isNull());
}

// The moc output is included after this because the Q_OBJECT class is declared in a source file,
// not in a header.
TESSERA_TEST_MAIN(TestProgressDialogs)
#include "tst_progressdialogs.moc"
