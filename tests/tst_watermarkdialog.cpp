/*
 * Exercises one frameless dialog class from outside: its geometry, captions, dragging, painting,
 * modal results and the text overlay laid over its frame. Qt Test runs the private slots one by
 * one, and the two slots that have a _data partner run once per row. The tests build their own
 * dialog, usually through a probe subclass that opens up the inner widgets, then compare those
 * widgets or rendered pixels with fixed numbers. The overlay text lives in a process-wide instance
 * shared by all dialogs, so it is reset after every run. Layout and painting take effect once
 * events are processed, which is why show() is followed by processEvents() before anything is
 * measured.
 */
#include <tessera/nstylebutton.h>
#include <tessera/watermarkdialog.h>
#include <tessera/watermarkwidget.h>

#include <zrwidgets/qssloader.h>

#include "support/maptranslator.h"
#include "support/modaldriver.h"
#include "support/mouse.h"
#include "support/pixels.h"
#include "support/testmain.h"
#include "support/titleddialog.h"

#include <QDialogButtonBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {

// Opens the overlay widget to the tests through a using-declaration. The other inner widgets the
// tests read, such as the title label and the buttons, come from the shared probe base, which also
// supplies the constructors.
class ProbeDialog : public TestSupport::TitledDialogProbe<WatermarkDialog>
{
public:
    using TitledDialogProbe::TitledDialogProbe;
    using WatermarkDialog::m_watermark;
};

void setHolderText(const QStringList& text)
{
    // The setter gets a named local list, so callers can pass a temporary such as {} and their own
    // list stays as it was.
    QStringList copy = text;
    WatermarkWidgetInstance::Instance()->setWatermarkText(copy);
}

// Messages Qt reports while the tests run, to catch unparsable sheets.
QStringList g_messages;
// Installed as Qt's message handler for a short stretch only. While it is active, messages are
// stored and not printed.
void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages.append(message);
}

} // namespace

class TestWatermarkDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void construction();
    void styleSheets_data();
    void styleSheets();
    void fixedSizeAddsMargin();
    void setters();
    void longTitleIsElided();
    void languageChange();
    void drag_data();
    void drag();
    void watermarkFollowsHolder();
    void setWatermarkShowsAndHides();
    void clicksPassThroughOverlay();
    void paintsBackgroundAndOutline();
    void modalResults();
};

void TestWatermarkDialog::cleanup()
{
    // Qt Test calls this after every test function and data row, also after a failed one. Without
    // it, text set by one test would still be painted in the dialogs of the next.
    setHolderText({});
}

void TestWatermarkDialog::construction()
{
    // The recording has to span construction, show and event processing, because Qt parses a style
    // sheet when the widget is polished and not when the string is set.
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    ProbeDialog dialog;
    dialog.setFixedSize(300, 200);
    dialog.show();
    QApplication::processEvents();
    // The old handler goes back before the first check: a failing QVERIFY2 returns at once, and
    // would otherwise leave the collector installed for the remaining tests.
    qInstallMessageHandler(previous);
    for (const QString& message : qAsConst(g_messages))
        QVERIFY2(!message.contains(QLatin1String("Could not parse")), qPrintable(message));

    // Masking first lets the dialog carry further window flags without failing the comparison.
    QCOMPARE(dialog.windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(dialog.m_titleWidget->height(), 46);
    QCOMPARE(dialog.m_buttonBox->height(), 48);
    QCOMPARE(dialog.m_closeBtn->size(), QSize(20, 20));
    QCOMPARE(dialog.m_okBtn->size(), QSize(74, 32));
    QCOMPARE(dialog.m_titleLine->height(), 1);
    QCOMPARE(dialog.m_titleLine->styleSheet(), QStringLiteral("background: #464750"));
    QCOMPARE(dialog.m_okBtn->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.m_cancelBtn->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.m_closeBtn->toolTip(), QStringLiteral("Close"));
    QVERIFY(dialog.m_okBtn->isDefault());
    QCOMPARE(dialog.m_buttonBox->buttonRole(dialog.m_cancelBtn), QDialogButtonBox::RejectRole);
    QVERIFY(dialog.m_titleLabel->styleSheet().contains(QLatin1String("font-size:16px")));
    QCOMPARE(dialog.m_titleLabel->font().family(), QStringLiteral("Lexend Deca,Microsoft YaHei"));
    QVERIFY(dialog.m_closeBtn->styleSheet().contains(QLatin1String(":/image/vdialog/menu_close_hover.png")));
    // Title bar at the 6-px margin of the dialog plus the 6-px margin of the frame.
    QCOMPARE(dialog.m_titleWidget->mapTo(&dialog, QPoint(0, 0)), QPoint(12, 12));
    // The overlay covers the frame: everything inside the 6-px margin.
    QCOMPARE(QRect(dialog.m_watermark->mapTo(&dialog, QPoint(0, 0)), dialog.m_watermark->size()),
             dialog.rect().adjusted(6, 6, -6, -6));
    QVERIFY(dialog.m_watermark->testAttribute(Qt::WA_TransparentForMouseEvents));

    dialog.setWindowTitle(QStringLiteral("Export"));
    QCOMPARE(dialog.m_titleLabel->text(), QStringLiteral("Export"));
    // The qualified call reads the title stored by QWidget itself. It stays empty because the
    // dialog's own setWindowTitle puts the text into the label.
    QVERIFY(dialog.QWidget::windowTitle().isEmpty());
    dialog.setExtensionText(QStringLiteral("2 of 3"));
    QVERIFY(!dialog.m_extensionLabel->isHidden());
    // Fonts given by a style sheet reach a label when it is polished. Both are forced here so that
    // the size comparison does not depend on whether they have been painted yet.
    dialog.m_titleLabel->ensurePolished();
    dialog.m_extensionLabel->ensurePolished();
    // QFontInfo gives the size of the font really used in pixels, so the comparison also works if
    // one font was specified in points.
    QVERIFY(QFontInfo(dialog.m_extensionLabel->font()).pixelSize()
            < QFontInfo(dialog.m_titleLabel->font()).pixelSize());
    dialog.setExtensionText(QString());
    QVERIFY(dialog.m_extensionLabel->isHidden());

    dialog.m_closeBtn->click();
    QVERIFY(!dialog.isVisible());
}

void TestWatermarkDialog::styleSheets_data()
{
    QTest::addColumn<bool>("globalStyle");
    QTest::newRow("host sheet") << true;
    QTest::newRow("own sheet") << false;
}

void TestWatermarkDialog::styleSheets()
{
    QFETCH(bool, globalStyle);
    WatermarkDialog dialog(nullptr, globalStyle);
    const QString expected = globalStyle
        ? QssLoader::load(QStringLiteral(":/brindle/resource/style/global_dialog_style.css"))
        : QStringLiteral("QDialog{background: rgb(51, 58, 61);}");
    // If the resource failed to load, the expected text would be empty and could match an equally
    // empty sheet. This check stops such a hollow pass.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(dialog.styleSheet(), expected);
}

void TestWatermarkDialog::fixedSizeAddsMargin()
{
    WatermarkDialog dialog;
    dialog.setFixedSize(400, 300);
    // The caller gives the size of the visible frame, and the dialog adds its 6-px margin on both
    // sides: 400 + 2 * 6 = 412 and 300 + 12 = 312.
    QCOMPARE(dialog.size(), QSize(412, 312));
    dialog.setFixedSize(QSize(200, 100));
    QCOMPARE(dialog.size(), QSize(212, 112));
    // Lifts the limits left by the calls above, so that the next checks see what setFixedWidth and
    // setFixedHeight do on their own.
    dialog.setMinimumSize(0, 0);
    dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dialog.setFixedWidth(250);
    QCOMPARE(dialog.minimumWidth(), 262);
    QCOMPARE(dialog.maximumWidth(), 262);
    dialog.setFixedHeight(150);
    QCOMPARE(dialog.minimumHeight(), 162);
    QCOMPARE(dialog.maximumHeight(), 162);

    // The watermark tiles the whole dialog: no size goes beyond what
    // painting can take, and no sum overflows.
    const int top = std::numeric_limits<int>::max();
    dialog.setFixedSize(top, top);
    QCOMPARE(dialog.maximumSize(), QSize(4096, 4096));
    // A negative width counts as 0 before the margin is added, which leaves 12. The height is
    // capped at 4096.
    dialog.setFixedSize(QSize(std::numeric_limits<int>::min(), top));
    QCOMPARE(dialog.maximumSize(), QSize(12, 4096));
    dialog.setFixedWidth(top);
    QCOMPARE(dialog.maximumWidth(), 4096);
    dialog.setFixedHeight(top);
    QCOMPARE(dialog.maximumHeight(), 4096);
}

void TestWatermarkDialog::setters()
{
    // The third argument starts the dialog without its button row. The line above the row has to
    // be hidden with it.
    ProbeDialog dialog(nullptr, true, false);
    QVERIFY(dialog.m_buttonBox->isHidden());
    QVERIFY(dialog.m_bottomLine->isHidden());
    dialog.setFixedSize(300, 200);
    dialog.setButtonBoxVisible(true);
    dialog.show();
    QApplication::processEvents();
    // Shown later, the button row sits at the bottom of the frame.
    QCOMPARE(dialog.m_buttonBox->mapTo(&dialog, QPoint(0, dialog.m_buttonBox->height())).y(), dialog.height() - 12);

    TestSupport::checkVisibilitySetters(dialog);
    // A failed check inside a helper returns from the helper only, so the failure has to be tested
    // here to end this function too.
    if (QTest::currentTestFailed())
        return;
    TestSupport::checkResetLooksSwap(dialog);
}

// A title far wider than the screen is cut with an ellipsis at the 4096 px a
// window of the library can paint, and the dialog stays within that width.
void TestWatermarkDialog::longTitleIsElided()
{
    ProbeDialog dialog;
    TestSupport::checkLongTitle(dialog, false, [&](const QString& text) { dialog.setWindowTitle(text); });
}

void TestWatermarkDialog::languageChange()
{
    ProbeDialog dialog;
    // A caption set by the caller must survive both language switches below, while the untouched
    // OK and Close texts follow the translator.
    dialog.setCancelTitle(QStringLiteral("Not now"));
    MapTranslator translator;
    translator.add(QStringLiteral("WatermarkDialog"), QStringLiteral("OK"), QStringLiteral("确定"));
    translator.add(QStringLiteral("WatermarkDialog"), QStringLiteral("Cancel"), QStringLiteral("取消"));
    translator.add(QStringLiteral("WatermarkDialog"), QStringLiteral("Close"), QStringLiteral("关闭"));
    QCoreApplication::installTranslator(&translator);
    // Qt posts the language change to top-level widgets. Delivering the queue now lets the dialog
    // update its captions before they are compared.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(dialog.m_okBtn->text(), QStringLiteral("确定"));
    QCOMPARE(dialog.m_cancelBtn->text(), QStringLiteral("Not now"));
    QCOMPARE(dialog.m_closeBtn->toolTip(), QStringLiteral("关闭"));

    // Set while the translator is still installed: removing it triggers another language change,
    // which must not bring back the default "OK".
    dialog.setOKBtnTitle(QStringLiteral("Export"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(dialog.m_okBtn->text(), QStringLiteral("Export"));
    QCOMPARE(dialog.m_cancelBtn->text(), QStringLiteral("Not now"));
    QCOMPARE(dialog.m_closeBtn->toolTip(), QStringLiteral("Close"));
}

void TestWatermarkDialog::drag_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("drags");
    // 412 x 312 dialog; the strip is (0, 0, 388, 46) in its own coordinates.
    QTest::newRow("title bar") << QPoint(150, 30) << true;
    // The press point is compared with the strip's own rectangle without mapping it from the
    // dialog. So y 3 drags although the title bar is drawn from y 12 on, while y 50 does not
    // although it lies on the drawn bar, which ends at 58.
    QTest::newRow("margin above the title") << QPoint(150, 3) << true;
    QTest::newRow("below the strip") << QPoint(150, 50) << false;
    // The strip is 412 - 2 * 12 = 388 wide, so x 395 falls outside it.
    QTest::newRow("right of the strip") << QPoint(395, 20) << false;
    QTest::newRow("content") << QPoint(150, 150) << false;
}

void TestWatermarkDialog::drag()
{
    QFETCH(QPoint, press);
    QFETCH(bool, drags);
    WatermarkDialog dialog;
    dialog.setFixedSize(400, 300);
    dialog.show();
    dialog.move(100, 80);
    QApplication::processEvents();
    // Read back after the events are handled, so the expected positions start from where the
    // window really is.
    const QPoint start = dialog.pos();
    TestSupport::sendMouse(&dialog, QEvent::MouseButtonPress, press, start + press);
    // The local point stays the same and the global one moves by (-25, 40). The window is expected
    // to follow the global position by exactly that distance.
    TestSupport::sendMouse(&dialog, QEvent::MouseMove, press, start + press + QPoint(-25, 40));
    QCOMPARE(dialog.pos(), drags ? start + QPoint(-25, 40) : start);
    TestSupport::sendMouse(&dialog, QEvent::MouseButtonRelease, press, start + press + QPoint(-25, 40));

    if (drags) {
        // Dropped above the desktop, the top edge comes back to y 0.
        const QPoint now = dialog.pos();
        TestSupport::sendMouse(&dialog, QEvent::MouseButtonPress, press, now + press);
        // The pointer goes to global y 0 while it holds the window press.y() below its top edge.
        // For the press at y 30 the top edge therefore lands at -30, until the release brings it
        // back to 0.
        TestSupport::sendMouse(&dialog, QEvent::MouseMove, press, QPoint(now.x() + press.x(), 0));
        QVERIFY(dialog.y() < 0);
        TestSupport::sendMouse(&dialog, QEvent::MouseButtonRelease, press, QPoint(now.x() + press.x(), 0));
        QCOMPARE(dialog.pos(), QPoint(now.x(), 0));
    }
}

void TestWatermarkDialog::watermarkFollowsHolder()
{
    // The text is set before the dialog exists, to show that the constructor reads the current
    // text and does not wait for the next change.
    setHolderText({QStringLiteral("operator 7"), QStringLiteral("2024-05-01")});
    ProbeDialog dialog;
    // A new dialog starts with the current text.
    QCOMPARE(dialog.m_watermark->getWatermakText(),
             QStringList({QStringLiteral("operator 7"), QStringLiteral("2024-05-01")}));

    dialog.setFixedSize(300, 200);
    dialog.show();
    QApplication::processEvents();
    const QImage before = dialog.m_watermark->grab().toImage();
    setHolderText({QStringLiteral("a different, much longer watermark line")});
    QCOMPARE(dialog.m_watermark->getWatermakText(),
             QStringList({QStringLiteral("a different, much longer watermark line")}));
    // The open dialog's overlay now paints the new text.
    QVERIFY(dialog.m_watermark->grab().toImage() != before);
}

void TestWatermarkDialog::setWatermarkShowsAndHides()
{
    setHolderText({QStringLiteral("CONFIDENTIAL")});
    ProbeDialog dialog;
    dialog.setFixedSize(300, 200);
    dialog.show();
    QApplication::processEvents();
    QVERIFY(dialog.m_watermark->isVisible());

    dialog.setWatermark(false);
    QVERIFY(!dialog.m_watermark->isVisible());
    // A picture without the overlay serves as the baseline. After switching it on again, any
    // difference must come from the stamped text.
    const QImage plain = dialog.grab().toImage();
    dialog.setWatermark(true);
    QVERIFY(dialog.m_watermark->isVisible());
    // The stamped text shows in the dialog's picture again.
    QVERIFY(dialog.grab().toImage() != plain);
}

void TestWatermarkDialog::clicksPassThroughOverlay()
{
    setHolderText({QStringLiteral("CONFIDENTIAL")});
    ProbeDialog dialog;
    auto* layout = new QVBoxLayout;
    auto* button = new QPushButton(QStringLiteral("Inside"));
    layout->addWidget(button);
    dialog.setLayout(layout);
    dialog.setFixedSize(300, 200);
    dialog.show();
    QApplication::processEvents();
    QSignalSpy clicked(button, &QPushButton::clicked);

    const QPoint centre = button->mapTo(&dialog, button->rect().center());
    // childAt() skips widgets that are transparent for mouse events, so it finds the button
    // although the overlay covers it.
    QCOMPARE(dialog.childAt(centre), button);
    // Through the window, as a real click travels.
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(clicked.count(), 1);
}

void TestWatermarkDialog::paintsBackgroundAndOutline()
{
    ProbeDialog dialog(nullptr, true);
    // The overlay is switched off so that no stamped text can colour the pixels sampled below.
    dialog.setWatermark(false);
    dialog.setFixedSize(300, 200);
    dialog.show();
    QApplication::processEvents();
    const QImage image = TestSupport::render(&dialog);
    // The height is 200 + 12 = 212, so the samples are taken in row 106, far from the rounded or
    // shaded corners.
    const int mid = dialog.height() / 2;
    // Inside the frame, between the frame's edge and the title bar: the
    // painted background.
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(9, mid)), QColor(51, 58, 61)));
    // The content frame fills itself with the same colour.
    const QPoint content = dialog.m_contentFrame->mapTo(&dialog, dialog.m_contentFrame->rect().center());
    QVERIFY(TestSupport::near(TestSupport::pixel(image, content), QColor(51, 58, 61)));
    // The margin fades outwards: faint at the edge, darker near the frame,
    // and no opaque pixels.
    const QColor outer = TestSupport::pixel(image, QPoint(0, mid));
    const QColor inner = TestSupport::pixel(image, QPoint(4, mid));
    QVERIFY2(outer.alpha() < inner.alpha(), qPrintable(QStringLiteral("%1 %2").arg(outer.alpha()).arg(inner.alpha())));
    QVERIFY(outer.alpha() <= 10);
    QVERIFY(inner.alpha() > 10 && inner.alpha() < 255);
}

void TestWatermarkDialog::modalResults()
{
    // OK and Cancel are connected to nothing; Return and Escape do what a
    // dialog does by itself.
    WatermarkDialog dialog;
    dialog.setFixedSize(300, 200);
    // exec() blocks until the dialog closes, so the driver that presses the key has to exist
    // before the call.
    ModalDriver escape([](QWidget* modal) { TestSupport::sendKey(modal, Qt::Key_Escape); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(escape.found());

    ModalDriver ok([](QWidget* modal) {
        QVERIFY(TestSupport::clickButton(modal, QStringLiteral("OK")));
        // The OK click alone must leave the dialog open. The explicit accept() then ends exec()
        // with Accepted.
        QVERIFY(modal->isVisible());
        static_cast<QDialog*>(modal)->accept();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(!ok.timedOut());
}

// The class with Q_OBJECT is defined in this .cpp, so its meta-object code is included at the end,
// after the class definition it needs.
TESSERA_TEST_MAIN(TestWatermarkDialog)
#include "tst_watermarkdialog.moc"
