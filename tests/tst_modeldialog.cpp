/*
 * Opens message boxes, works them the way a user would, and compares what they show and return
 * with fixed expectations. For a blocking call, a ModalDriver is created first; its callback gets
 * the running dialog, copies what it needs into locals and answers the box, and the checks run
 * once the call has returned. Layout tests instead build a Probe on the stack, fill it with
 * setDialogInformation and work out the expected pixel sizes again from font metrics. The tests
 * share the watermark text, which cleanup() empties after each run, and the list of size warnings,
 * which its one user clears before use.
 */
#include "support/modaldriver.h"
#include "support/testmain.h"

#include <tessera/modeldialog.h>
#include <tessera/pushbuttonex.h>
#include <tessera/watermarkwidget.h>

#include <zrwidgets/qssloader.h>

#include <QCheckBox>
#include <QLayout>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// What a user sees of a running box.
struct Seen {
    // Plain copies rather than widget pointers, because the box has deleted itself by the time
    // these values are compared.
    bool isModelDialog = false;
    QStringList buttons; // visible buttons, left to right
    QStringList classes;
    QStringList toolTips;
    QString iconName;
    // Value of the dynamic property that marks the icon label: true for the large icon of a box
    // without text, false for the small one.
    QVariant iconValue;
    QString title;
    QString text;
    bool textShown = false;
    bool checkShown = false;
    // Stays true when no visible Active button reads "OK", so boxes whose only button is "Close"
    // pass the same comparison as boxes with an enabled OK.
    bool okEnabledAtStart = true;
};

// Names of the dynamic properties that tell the icon label apart from the other labels; an icon
// missing here would leave iconLabel() with nothing to find.
const QStringList kIconNames = {QStringLiteral("ErrorDialog"), QStringLiteral("InformationDialog"),
                                QStringLiteral("WarningDialog"), QStringLiteral("SuccessDialog")};

// Sorts by the x position mapped into the dialog, because findChildren() follows the object tree
// and not the layout, and x() alone would be relative to each button's own parent. A widget counts
// as visible only once its window is shown, so the list is empty before show().
QList<PushButtonEx*> visibleButtons(QWidget* dialog)
{
    QList<PushButtonEx*> buttons;
    for (PushButtonEx* button : dialog->findChildren<PushButtonEx*>())
        if (button->isVisible())
            buttons.append(button);
    std::sort(buttons.begin(), buttons.end(), [dialog](QWidget* a, QWidget* b) {
        return a->mapTo(dialog, QPoint()).x() < b->mapTo(dialog, QPoint()).x();
    });
    return buttons;
}

// Tests whether the property exists, not whether it is true: a box with text stores false there,
// and that is still a valid QVariant. When no label matches, the result is null and *name keeps
// its old value.
QLabel* iconLabel(QWidget* dialog, QString* name = nullptr)
{
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        for (const QString& icon : kIconNames) {
            if (label->property(icon.toLatin1().constData()).isValid()) {
                if (name)
                    *name = icon;
                return label;
            }
        }
    }
    return nullptr;
}

// Finds the label by object name whether or not it is shown, so a title-only box still yields a
// label here, just a hidden one.
QLabel* textLabel(QWidget* dialog)
{
    return dialog->findChild<QLabel*>(QStringLiteral("ModelDialogUITipLabel"));
}

// The title is the word-wrapped label outside the scroll area.
QLabel* titleLabel(QWidget* dialog)
{
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->wordWrap() && label != textLabel(dialog))
            return label;
    return nullptr;
}

// Must run while the box is open, since the visibility flags and the button list depend on it. The
// texts come from PushButtonEx::text(), which gives the full text even when the button displays a
// shortened one.
Seen look(QWidget* dialog)
{
    Seen seen;
    seen.isModelDialog = qobject_cast<ModelDialogUI*>(dialog) != nullptr;
    for (PushButtonEx* button : visibleButtons(dialog)) {
        seen.buttons << button->text();
        seen.classes << button->property("class").toString();
        seen.toolTips << button->toolTip();
    }
    if (QLabel* icon = iconLabel(dialog, &seen.iconName))
        seen.iconValue = icon->property(seen.iconName.toLatin1().constData());
    if (QLabel* title = titleLabel(dialog))
        seen.title = title->text();
    if (QLabel* text = textLabel(dialog)) {
        seen.text = text->text();
        seen.textShown = text->isVisible();
    }
    auto* check = dialog->findChild<QCheckBox*>();
    seen.checkShown = check && check->isVisible();
    // The class alone does not single out OK, because Apply is Active as well; the text has to
    // match too.
    for (PushButtonEx* button : dialog->findChildren<PushButtonEx*>())
        if (button->property("class") == QLatin1String("Active") && button->isVisible()
            && button->text() == QLatin1String("OK"))
            seen.okEnabledAtStart = button->isEnabled();
    return seen;
}

// Considers visible buttons only and compares the full text; returns null when none matches.
PushButtonEx* buttonWithText(QWidget* dialog, const QString& text)
{
    for (PushButtonEx* button : visibleButtons(dialog))
        if (button->text() == text)
            return button;
    return nullptr;
}

// One value for each way of calling the static functions under test. A new value needs a case in
// callBox() and a row in staticFunctions_data().
enum Call {
    ErrorOne,
    ErrorOneAsCancel,
    ErrorTwo,
    ErrorLiterals,
    ErrorMixed,
    Information,
    Question,
    QuestionApplyKeepOpen,
    QuestionApplyClose,
    QuestionApplyCustom,
    QuestionPlain,
    QuestionCheck,
    SuccessTwo,
    SuccessLiterals,
    SuccessMixed,
    SuccessModal,
    WarningTwo,
    WarningOne,
    InformationTitleOnly,
};

const QString kTitle = QStringLiteral("Delete screen");
const QString kText = QStringLiteral("The screen and its settings will be removed.");

// Blocks until the box is answered, so a caller must have its ModalDriver in place first. The
// parent is null throughout, which makes each box a window of its own. The -1 is reached only by a
// value outside the enum and matches none of the expected codes.
int callBox(Call call)
{
    const QString& t = kTitle;
    const QString& x = kText;
    switch (call) {
    // The last flag decides the role of the single button: with false a click on "Close" returns 1
    // and its class is Active; with true, in the next case, it returns 0 and the class is
    // NoActive.
    case ErrorOne: return ModelDialog::errorMessageBox(nullptr, t, x, QStringLiteral("Close"), false);
    case ErrorOneAsCancel: return ModelDialog::errorMessageBox(nullptr, t, x, QStringLiteral("Close"), true);
    case ErrorTwo:
        return ModelDialog::errorMessageBox(nullptr, QString(t), QString(x), QStringLiteral("OK"),
                                            QStringLiteral("Cancel"));
    // String literals need care because an overload ending in bool exists. C++ prefers converting
    // a char pointer to bool over building a QString, so without a better match "Cancel" would
    // turn into true and the box would have one button. The rows for this case and the mixed one
    // expect two buttons.
    case ErrorLiterals: return ModelDialog::errorMessageBox(nullptr, t, x, "OK", "Cancel");
    case ErrorMixed: return ModelDialog::errorMessageBox(nullptr, t, x, QStringLiteral("OK"), "Cancel");
    case Information: return ModelDialog::informationMessageBox(nullptr, t, x, QStringLiteral("OK"));
    case Question:
        return ModelDialog::questionMessageBox(nullptr, t, x, QStringLiteral("OK"), QStringLiteral("Cancel"));
    // With a single flag before the texts, Apply is shown for true and for false alike; the rows
    // for this case and the next expect the same three buttons and the same code.
    case QuestionApplyKeepOpen:
        return ModelDialog::questionMessageBox(nullptr, t, x, true, QStringLiteral("Apply"), QStringLiteral("OK"),
                                               QStringLiteral("Cancel"));
    case QuestionApplyClose:
        return ModelDialog::questionMessageBox(nullptr, t, x, false, QStringLiteral("Apply"), QStringLiteral("OK"),
                                               QStringLiteral("Cancel"));
    case QuestionApplyCustom:
        return ModelDialog::questionMessageBox(nullptr, t, x, true, true, QStringLiteral("Apply"),
                                               QStringLiteral("OK"), QStringLiteral("Cancel"),
                                               QStringLiteral("Details"));
    // With two flags, false for both hides Apply and "Details" although their texts are passed,
    // leaving OK and Cancel.
    case QuestionPlain:
        return ModelDialog::questionMessageBox(nullptr, t, x, false, false, QStringLiteral("Apply"),
                                               QStringLiteral("OK"), QStringLiteral("Cancel"),
                                               QStringLiteral("Details"));
    case QuestionCheck:
        return ModelDialog::questionMessageBoxWithCheck(nullptr, t, x, QStringLiteral("I understand"),
                                                        QStringLiteral("OK"), QStringLiteral("Cancel"));
    case SuccessTwo:
        return ModelDialog::successMessageBox(nullptr, t, x, QStringLiteral("OK"), QStringLiteral("Cancel"));
    case SuccessLiterals: return ModelDialog::successMessageBox(nullptr, t, x, "OK", "Cancel");
    // The same overload question as for the error box: a bool in last place selects modality, so
    // the literal "Cancel" must not be taken for true.
    case SuccessMixed: return ModelDialog::successMessageBox(nullptr, t, x, QStringLiteral("OK"), "Cancel");
    // The modal form, which waits for an answer. nonModalSuccess() covers the form with false,
    // which returns at once.
    case SuccessModal: return ModelDialog::successMessageBox(nullptr, t, x, QStringLiteral("OK"), true);
    case WarningTwo:
        return ModelDialog::warningMessageBox(nullptr, t, x, QStringLiteral("OK"), QStringLiteral("Cancel"));
    case WarningOne: return ModelDialog::warningMessageBox(nullptr, t, x, QStringLiteral("OK"));
    // The empty text is what makes this a title-only box: large icon, hidden text label.
    case InformationTitleOnly:
        return ModelDialog::informationMessageBox(nullptr, t, QString(), QStringLiteral("OK"));
    }
    return -1;
}

// A test handle on the protected and private parts.
class Probe : public ModelDialogUI
{
public:
    // Passing false leaves Qt::WA_DeleteOnClose off. Most tests keep a Probe on the stack, where
    // deletion on close would free memory that was never allocated with new.
    explicit Probe(QWidget* parent = nullptr)
        : ModelDialogUI(parent, false)
    {
    }
    using ModelDialogUI::keyPressEvent;
};

// Has to equal the font of the dialog's title label, because dialogSize() measures with it. It
// starts from a fresh QLabel so that attributes not set here come from the application's default
// label font.
QFont titleFont()
{
    QFont font = QLabel().font();
    font.setPixelSize(14);
    font.setWeight(75);
    font.setFamily(QStringLiteral("Lexend Deca,Microsoft YaHei"));
    return font;
}

// Height of a word-wrapped text at a width.
int wrappedHeight(const QFont& font, const QString& text, int width)
{
    // The rectangle is 100000 pixels high so that only the width limits the text; the result is
    // the full height after wrapping, not a clipped one.
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                           text).height();
}

// Numbered words with single spaces, so the text can wrap: longText(3) gives "word0 word1 word2",
// and 0 gives an empty string.
QString longText(int words)
{
    QStringList list;
    for (int i = 0; i < words; ++i)
        list << QStringLiteral("word%1").arg(i);
    return list.join(QLatin1Char(' '));
}

} // namespace

// Lets Call pass through the QVariant-based columns of addColumn and QFETCH. It must stand at
// global scope, after the enum and before the first use in a column.
Q_DECLARE_METATYPE(Call)

class TestModelDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void staticFunctions_data();
    void staticFunctions();
    void keys_data();
    void keys();
    void checkBoxGatesOk();
    void applyKeepOpenStillEndsExec();
    void nonModalSuccess();
    void buttonSizes_data();
    void buttonSizes();
    void dialogSize_data();
    void dialogSize();
    void longTextIsCappedAndScrolls();
    void styleSheetOnlyWithoutParent();
    void placement();
    void watermarkReachesOpenBoxes();
    void dragging();
    void extremeTextsKeepSizesSound_data();
    void extremeTextsKeepSizesSound();
    void deletedFromFinished_data();
    void deletedFromFinished();
};

// Qt Test runs this after each test function and each data row. Emptying the text keeps one test's
// watermark out of the next, and the check reports a test that leaves a modal box open, which
// would block input to later windows.
void TestModelDialog::cleanup()
{
    QStringList empty;
    WatermarkWidgetInstance::Instance()->setWatermarkText(empty);
    QVERIFY(!QApplication::activeModalWidget());
}

// "click" is the text of the button to press and "result" the code the call must return for it.
// The rows fix one scheme: OK gives 1, Cancel 0, Apply 2 and the custom button 3, wherever the
// button stands.
void TestModelDialog::staticFunctions_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("result");

    const QStringList okCancel = {QStringLiteral("OK"), QStringLiteral("Cancel")};
    const QStringList activeNo = {QStringLiteral("Active"), QStringLiteral("NoActive")};
    const QString error = QStringLiteral("ErrorDialog");
    const QString warning = QStringLiteral("WarningDialog");
    const QString success = QStringLiteral("SuccessDialog");
    const QString info = QStringLiteral("InformationDialog");

    QTest::newRow("error, one OK") << ErrorOne << QStringList{QStringLiteral("Close")}
                                   << QStringList{QStringLiteral("Active")} << error << QStringLiteral("Close") << 1;
    // Same button text as the row above but the opposite code, so the role flag decides the result
    // and not the label.
    QTest::newRow("error, one as Cancel")
        << ErrorOneAsCancel << QStringList{QStringLiteral("Close")} << QStringList{QStringLiteral("NoActive")}
        << error << QStringLiteral("Close") << 0;
    QTest::newRow("error, two") << ErrorTwo << okCancel << activeNo << error << QStringLiteral("Cancel") << 0;
    QTest::newRow("error, literals") << ErrorLiterals << okCancel << activeNo << error << QStringLiteral("OK") << 1;
    QTest::newRow("error, QString and literal")
        << ErrorMixed << okCancel << activeNo << error << QStringLiteral("Cancel") << 0;
    QTest::newRow("information") << Information << QStringList{QStringLiteral("OK")}
                                 << QStringList{QStringLiteral("Active")} << info << QStringLiteral("OK") << 1;
    QTest::newRow("question") << Question << okCancel << activeNo << warning << QStringLiteral("OK") << 1;
    const QStringList applyOkCancel = {QStringLiteral("Apply"), QStringLiteral("OK"), QStringLiteral("Cancel")};
    const QStringList applyClasses = {QStringLiteral("Active"), QStringLiteral("Active"), QStringLiteral("NoActive")};
    // Keeping open does not change the code seen by the caller: Apply still ends the call with 2,
    // just as in the closing form below.
    QTest::newRow("question, apply kept open")
        << QuestionApplyKeepOpen << applyOkCancel << applyClasses << warning << QStringLiteral("Apply") << 2;
    QTest::newRow("question, apply closes")
        << QuestionApplyClose << applyOkCancel << applyClasses << warning << QStringLiteral("Apply") << 2;
    // The custom button stands between OK and Cancel and has the NoActive look, yet it returns its
    // own code, 3.
    QTest::newRow("question, apply and custom")
        << QuestionApplyCustom
        << QStringList{QStringLiteral("Apply"), QStringLiteral("OK"), QStringLiteral("Details"),
                       QStringLiteral("Cancel")}
        << QStringList{QStringLiteral("Active"), QStringLiteral("Active"), QStringLiteral("NoActive"),
                       QStringLiteral("NoActive")}
        << warning << QStringLiteral("Details") << 3;
    QTest::newRow("question, neither") << QuestionPlain << okCancel << activeNo << warning
                                       << QStringLiteral("Cancel") << 0;
    QTest::newRow("question with check") << QuestionCheck << okCancel << activeNo << warning
                                         << QStringLiteral("Cancel") << 0;
    QTest::newRow("success, two") << SuccessTwo << okCancel << activeNo << success << QStringLiteral("OK") << 1;
    QTest::newRow("success, literals") << SuccessLiterals << okCancel << activeNo << success
                                       << QStringLiteral("Cancel") << 0;
    QTest::newRow("success, QString and literal")
        << SuccessMixed << okCancel << activeNo << success << QStringLiteral("Cancel") << 0;
    QTest::newRow("success, modal") << SuccessModal << QStringList{QStringLiteral("OK")}
                                    << QStringList{QStringLiteral("Active")} << success << QStringLiteral("OK") << 1;
    QTest::newRow("warning, two") << WarningTwo << okCancel << activeNo << warning << QStringLiteral("Cancel") << 0;
    QTest::newRow("warning, one") << WarningOne << QStringList{QStringLiteral("OK")}
                                  << QStringList{QStringLiteral("Active")} << warning << QStringLiteral("OK") << 1;
    QTest::newRow("title only") << InformationTitleOnly << QStringList{QStringLiteral("OK")}
                                << QStringList{QStringLiteral("Active")} << info << QStringLiteral("OK") << 1;
}

// The checks wait until after the call because QVERIFY and QCOMPARE return from the function they
// stand in; inside the callback they would leave only the lambda, and the test would go on.
void TestModelDialog::staticFunctions()
{
    QFETCH(Call, call);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, classes);
    QFETCH(QString, icon);
    QFETCH(QString, click);
    QFETCH(int, result);

    Seen seen;
    QPointer<QWidget> box;
    bool clicked = false;
    // look() comes before the click, since the click ends the box and its widgets go with it. The
    // QPointer turns null on deletion, which is how the test later proves that the box is gone.
    ModalDriver driver([&](QWidget* dialog) {
        box = dialog;
        seen = look(dialog);
        clicked = TestSupport::clickButton(dialog, click);
    });
    const int code = callBox(call);

    QVERIFY(driver.found());
    QVERIFY(!driver.timedOut());
    QVERIFY(clicked);
    QCOMPARE(code, result);
    // The box deleted itself before the call returned.
    QVERIFY(box.isNull());

    QVERIFY(seen.isModelDialog);
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.classes, classes);
    QCOMPARE(seen.iconName, icon);
    // This one case differs in icon size, text and text visibility, so the expectations are
    // derived from it instead of adding three more columns.
    const bool titleOnly = call == InformationTitleOnly;
    // The large icon only for a box without text.
    QCOMPARE(seen.iconValue, QVariant(titleOnly));
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.text, titleOnly ? QString() : kText);
    QCOMPARE(seen.textShown, !titleOnly);
    // The check box and the initially disabled OK belong together: only the box with a check shows
    // the first and starts with the second.
    QCOMPARE(seen.checkShown, call == QuestionCheck);
    QCOMPARE(seen.okEnabledAtStart, call != QuestionCheck);
    // Short texts fit their buttons: no ellipsis, no tool tip.
    for (const QString& tip : seen.toolTips)
        QVERIFY(tip.isEmpty());
}

void TestModelDialog::keys_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Return, OK and Cancel") << Question << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter, OK only") << Information << int(Qt::Key_Enter) << 1;
    // Return reports 1 even though the only button is in the Cancel role and a click on it returns
    // 0; the key does not stand for a click on the visible button.
    QTest::newRow("Return, only Cancel shown") << ErrorOneAsCancel << int(Qt::Key_Return) << 1;
    // keys() puts the focus on the leftmost button, here Apply, whose click would return 2. The
    // expected 1 shows that Return answers for OK whatever has the focus.
    QTest::newRow("Return, four buttons") << QuestionApplyCustom << int(Qt::Key_Return) << 1;
    QTest::newRow("Escape, OK and Cancel") << WarningTwo << int(Qt::Key_Escape) << 0;
    // Escape gives 0 even when the box offers no Cancel button.
    QTest::newRow("Escape, OK only") << SuccessModal << int(Qt::Key_Escape) << 0;
}

void TestModelDialog::keys()
{
    QFETCH(Call, call);
    QFETCH(int, key);
    QFETCH(int, result);
    QPointer<QWidget> box;
    ModalDriver driver([&](QWidget* dialog) {
        box = dialog;
        // Return belongs to the dialog even when a button has the focus.
        if (QWidget* first = visibleButtons(dialog).value(0)) {
            // Focus is set so that the key arrives through a button, as it would for a user who
            // has tabbed to it. value(0) gives null for an empty list, and then the key goes
            // straight to the dialog.
            first->setFocus();
            QTest::keyClick(first, Qt::Key(key));
        } else {
            TestSupport::sendKey(dialog, key);
        }
    });
    QCOMPARE(callBox(call), result);
    QVERIFY(driver.found());
    QVERIFY(!driver.timedOut());
    QVERIFY(box.isNull());
}

// Runs one box through locked, unlocked, locked and unlocked again. The first Return must leave it
// open and the last must end it with 1. If either widget is missing the callback stops early, the
// flags stay false and the test fails.
void TestModelDialog::checkBoxGatesOk()
{
    bool stillOpenAfterReturn = false;
    bool enabledAfterCheck = false;
    bool disabledAfterUncheck = false;
    ModalDriver driver([&](QWidget* dialog) {
        auto* check = dialog->findChild<QCheckBox*>();
        PushButtonEx* ok = buttonWithText(dialog, QStringLiteral("OK"));
        if (!check || !ok)
            return;
        // Return cannot answer while the box holds OK back.
        TestSupport::sendKey(dialog, Qt::Key_Return);
        stillOpenAfterReturn = dialog->isVisible();
        check->click();
        enabledAfterCheck = ok->isEnabled();
        check->click();
        disabledAfterUncheck = !ok->isEnabled();
        // The second click cleared the box again, so a third is needed before Return can be
        // accepted.
        check->click();
        TestSupport::sendKey(dialog, Qt::Key_Return);
    });
    QCOMPARE(callBox(QuestionCheck), 1);
    QVERIFY(!driver.timedOut());
    QVERIFY(stillOpenAfterReturn);
    QVERIFY(enabledAfterCheck);
    QVERIFY(disabledAfterUncheck);
}

void TestModelDialog::applyKeepOpenStillEndsExec()
{
    // Both forms end exec() with 2; the box is gone either way.
    for (bool keepOpen : {true, false}) {
        // Allocated with new and told by the true to delete itself, so there is no delete here;
        // the QPointer confirms that the object is gone once exec() returns.
        ModelDialogUI* dialog = new ModelDialogUI(nullptr, true);
        QPointer<ModelDialogUI> guard = dialog;
        dialog->setDialogInformation(kTitle, kText, QStringLiteral("WarningDialog"), keepOpen, true, true, true,
                                     false, QStringLiteral("Apply"), QStringLiteral("OK"), QStringLiteral("Cancel"),
                                     QString());
        // Created anew for each pass, before exec() blocks, so that each of the two boxes has its
        // own answer waiting.
        ModalDriver driver([](QWidget* d) { TestSupport::clickButton(d, QStringLiteral("Apply")); });
        QCOMPARE(dialog->exec(), 2);
        QVERIFY(!driver.timedOut());
        QVERIFY(guard.isNull());
    }
}

void TestModelDialog::nonModalSuccess()
{
    QElapsedTimer timer;
    timer.start();
    // No ModalDriver is needed: with false the call returns 1 without waiting, and the time limit
    // and the check for a modal widget confirm it.
    QCOMPARE(ModelDialog::successMessageBox(nullptr, kTitle, kText, QStringLiteral("OK"), false), 1);
    QVERIFY(timer.elapsed() < 1000);
    QVERIFY(!QApplication::activeModalWidget());

    QPointer<ModelDialogUI> box;
    // The static function returns only a code, so the box has to be looked up among the top-level
    // windows. Hidden dialogs are skipped.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<ModelDialogUI*>(widget))
            if (dialog->isVisible())
                box = dialog;
    QVERIFY(box);
    QVERIFY(!box->isModal());
    QCOMPARE(look(box).buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(look(box).iconName, QStringLiteral("SuccessDialog"));

    QVERIFY(TestSupport::clickButton(box, QStringLiteral("OK")));
    // Retries while events are processed, because the deletion need not have happened by the time
    // the click returns.
    QTRY_VERIFY(box.isNull());
}

void TestModelDialog::buttonSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << QStringLiteral("OK");
    QTest::newRow("wider than the initial width") << QStringLiteral("Apply to every selected screen");
    QTest::newRow("wider than the maximum")
        << QStringLiteral("Apply these settings to every selected screen of every sending card now");
    // 300 characters outnumber the 240 pixels of the maximum width, which would expose a mix-up of
    // character counts and pixel widths.
    QTest::newRow("more characters than the maximum's pixels") << QString(300, QLatin1Char('x'));
    // Here count and width disagree: 252 characters are more than 240, but U+200B has no width of
    // its own, so the button should be sized by what is measured and not by length.
    QTest::newRow("many zero-width characters, then a short text")
        << QString(250, QChar(0x200B)) + QStringLiteral("OK");
}

// A button is its text width plus 40, held between 74 and 240. A text of 20 pixels gives 60 and so
// 74, one of 100 gives 140, and one of 300 gives 340 and so 240. Only in the last case is the text
// shortened and the full text moved to the tool tip.
void TestModelDialog::buttonSizes()
{
    QFETCH(QString, text);
    Probe dialog;
    // The four flags after the first and the four texts run in different orders. With true, true,
    // false, false the box shows OK and Cancel, whose texts are the second and third, after the
    // one for Apply.
    dialog.setDialogInformation(kTitle, kText, QStringLiteral("WarningDialog"), false, true, true, false, false,
                                QString(), text, QStringLiteral("Cancel"), QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    PushButtonEx* ok = visibleButtons(&dialog).value(0);
    QVERIFY(ok);
    QCOMPARE(ok->text(), text);

    const QFontMetrics metrics(ok->font());
    const int wanted = std::max(74, metrics.horizontalAdvance(text) + 40);
    const int expected = std::min(240, wanted);
    QCOMPARE(ok->size(), QSize(expected, 32));
    // The qualified call QPushButton::text() reads what is displayed, while text() on PushButtonEx
    // gives the full string; U+2026 is the ellipsis at the end of a shortened text.
    if (wanted <= 240) {
        // Sized first, so the whole text shows.
        QCOMPARE(ok->QPushButton::text(), text);
        QVERIFY(ok->toolTip().isEmpty());
    } else {
        QVERIFY(ok->QPushButton::text().endsWith(QChar(0x2026)));
        QCOMPARE(ok->toolTip(), text);
    }
    // Every button stays inside the dialog.
    for (PushButtonEx* button : visibleButtons(&dialog))
        QVERIFY(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint()), button->size())));
}

void TestModelDialog::dialogSize_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("check");
    QTest::newRow("short text") << kTitle << kText << QString();
    QTest::newRow("wrapped text") << kTitle << longText(40) << QString();
    QTest::newRow("title only") << kTitle << QString() << QString();
    QTest::newRow("long title only") << longText(30) << QString() << QString();
    QTest::newRow("with check box") << kTitle << kText << QStringLiteral("Do not ask again for this device");
}

// Rebuilds the layout arithmetic from the fonts actually in use, so the test holds on machines
// with different fonts. The constants are fixed margins, gaps and icon sizes; changing one in the
// dialog means changing it here.
void TestModelDialog::dialogSize()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, check);
    Probe dialog;
    if (!check.isEmpty())
        dialog.initCheckBoxInfo(check);
    dialog.setDialogInformation(title, text, QStringLiteral("ErrorDialog"), false, true, true, false, false,
                                QString(), QStringLiteral("OK"), QStringLiteral("Cancel"), QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto* checkBox = dialog.findChild<QCheckBox*>();
    // The check box exists even when it has no text, and then measures 26 pixels, which still
    // count in the available width below.
    const int checkWidth = checkBox->fontMetrics().horizontalAdvance(check) + 26;
    QCOMPARE(checkBox->width(), checkWidth);
    const QList<PushButtonEx*> buttons = visibleButtons(&dialog);
    QCOMPARE(buttons.size(), 2);
    const int okWidth = std::max(74, buttons[0]->fontMetrics().horizontalAdvance(QStringLiteral("OK")) + 40);
    const int cancelWidth = std::max(74, buttons[1]->fontMetrics().horizontalAdvance(QStringLiteral("Cancel")) + 40);
    QCOMPARE(buttons[0]->size(), QSize(okWidth, 32));
    QCOMPARE(buttons[1]->size(), QSize(cancelWidth, 32));
    // Widest line allowed for title and text. With both buttons at 74 and an empty check box, 74 +
    // 74 + 26 = 174 gives way to 337; a check text of 250 pixels makes it 74 + 74 + 276 = 424.
    const int avail = std::max(337, okWidth + cancelWidth + checkWidth);
    // The main frame's border from the host sheet.
    QFrame* mainFrame = dialog.findChild<QFrame*>(QStringLiteral("Dialog_Mainframe"));
    // Left and right border together, since contentsRect() leaves out both. It counts toward the
    // width the bottom row needs.
    const int border = mainFrame->width() - mainFrame->contentsRect().width();

    const QFont tFont = titleFont();
    // The 5 extra pixels keep a short title on one line; a long one is cut to the available width
    // and wraps. A title of 90 pixels gets 95, one of 500 gets 337 when that is the limit. The
    // height depends on this width, so it is measured second.
    const int titleWidth = std::min(QFontMetrics(tFont).horizontalAdvance(title) + 5, avail);
    const int titleHeight = wrappedHeight(tFont, title, titleWidth);
    QLabel* titleLbl = titleLabel(&dialog);
    QCOMPARE(titleLbl->size(), QSize(titleWidth, titleHeight));

    int width = 0;
    int height = 0;
    QLabel* icon = iconLabel(&dialog);
    if (text.isEmpty()) {
        QCOMPARE(icon->size(), QSize(50, 50));
        QVERIFY(!dialog.findChild<QScrollArea*>()->isVisible());
        // A title width of 95 gives 239 and so the minimum of 356; one of 337 gives 481. The fixed
        // height is 170 and grows only when the title reaches below the icon: at 20 pixels high,
        // 25 + 20 - 50 is negative and adds nothing, at 60 it adds 35.
        width = std::max(356, 50 + 20 + 74 + titleWidth);
        height = 50 + 20 + 34 + 16 + 18 + 32 + std::max(0, 25 + titleHeight - 50);
    } else {
        QCOMPARE(icon->size(), QSize(20, 20));
        const QFont textFont = textLabel(&dialog)->font();
        const int textWidth = std::min(QFontMetrics(textFont).horizontalAdvance(text) + 5, avail);
        const int textHeight = wrappedHeight(textFont, text, textWidth);
        QCOMPARE(textLabel(&dialog)->size(), QSize(textWidth, textHeight));
        // Beside the text lie 114 fixed pixels, so a text width of 337 gives 451. The fixed height
        // is 131; with 40 for the text and 20 for the title it comes to 191, and the dialog to
        // 193.
        width = std::max(356, 20 + 20 + 24 + 34 + 16 + textWidth);
        height = 20 + 45 + 16 + 18 + 32 + textHeight + titleHeight;
        auto* area = dialog.findChild<QScrollArea*>();
        QCOMPARE(area->height(), textHeight);
        // A maximum of 0 means that there is nothing to scroll: the area is as high as the text.
        QCOMPARE(area->verticalScrollBar()->maximum(), 0);
    }
    // The bottom row (check box, stretch, OK, Cancel; no spacing at the
    // stretch) always fits, even
    // when the text is narrower than the row.
    if (!check.isEmpty())
        width = std::max(width, 20 + border + checkWidth + 10 + okWidth + 10 + cancelWidth + 24);
    // The formulas above leave out the height cap, so they hold only while the result stays within
    // 500. The dialog itself is 2 pixels higher.
    QVERIFY(height <= 500);
    QCOMPARE(dialog.size(), QSize(width, height + 2));
    // Everything stays inside the dialog.
    for (PushButtonEx* button : visibleButtons(&dialog))
        QVERIFY(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint()), button->size())));
}

// 600 words need more height than the cap of 500 allows, so the dialog stops at 502 and the scroll
// area takes up the difference. With a title 20 pixels high the area gets 500 - 151 = 349.
void TestModelDialog::longTextIsCappedAndScrolls()
{
    Probe dialog;
    const QString text = longText(600);
    dialog.setDialogInformation(kTitle, text, QStringLiteral("WarningDialog"), false, true, true, false, false,
                                QString(), QStringLiteral("OK"), QStringLiteral("Cancel"), QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.height(), 502);

    QLabel* label = textLabel(&dialog);
    auto* area = dialog.findChild<QScrollArea*>();
    const int titleHeight = titleLabel(&dialog)->height();
    // The area takes what is left under the title...
    QCOMPARE(area->height(), 500 - (20 + 45 + 16 + 18 + 32 + titleHeight));
    QVERIFY(area->height() < label->height());
    // ...and scrolls the whole text, with the bar beside it, not over it.
    QScrollBar* bar = area->verticalScrollBar();
    QVERIFY(bar->isVisible());
    // The scroll range is the text height minus the visible height, so the last line can be
    // reached and no empty space follows it.
    QCOMPARE(bar->maximum(), label->height() - area->viewport()->height());
    QVERIFY(area->viewport()->width() >= label->width());
    for (PushButtonEx* button : visibleButtons(&dialog))
        QVERIFY(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint()), button->size())));
    const QRect areaRect(area->mapTo(&dialog, QPoint()), area->size());
    QVERIFY(dialog.rect().contains(areaRect));
    // QRect::bottom() is the last row inside the rectangle, so a strict comparison is enough to
    // keep the area off the buttons.
    QVERIFY(areaRect.bottom() < visibleButtons(&dialog).value(0)->mapTo(&dialog, QPoint()).y());
}

void TestModelDialog::styleSheetOnlyWithoutParent()
{
    Probe lone;
    // The order of the three sheets is part of the expectation: in a Qt style sheet a later rule
    // wins over an earlier one of equal weight.
    QCOMPARE(lone.styleSheet(), QssLoader::load(QStringLiteral(":/kestrel/resource/style/global/global_style.css"))
                                    + QssLoader::load(QStringLiteral(":/brindle/resource/style/global_style.css"))
                                    + QssLoader::load(QStringLiteral(":/style/hintwidget.css")));
    QVERIFY(!lone.styleSheet().isEmpty());
    QVERIFY(lone.testAttribute(Qt::WA_DeleteOnClose) == false);

    QWidget host;
    // Built without the second argument, so this also checks the default, which is to delete on
    // close. The host owns the child and frees it at the end of the test.
    auto* child = new ModelDialogUI(&host);
    QVERIFY(child->styleSheet().isEmpty());
    QVERIFY(child->testAttribute(Qt::WA_DeleteOnClose));
    // The minimum width already holds before setDialogInformation() has been called.
    QCOMPARE(child->minimumWidth(), 356);
    child->setInfoToolTips(QStringLiteral("full details"));
    QCOMPARE(textLabel(child)->toolTip(), QStringLiteral("full details"));
    QCOMPARE(textLabel(child)->styleSheet(),
             QStringLiteral("QLabel#ModelDialogUITipLabel{color: rgba(255, 255, 255, 0.65); background:transparent; }"));
}

void TestModelDialog::placement()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QRect full = screen->geometry();

    {
        Probe lone;
        lone.setDialogInformation(kTitle, kText, QStringLiteral("InformationDialog"), false, true, false, false,
                                  false, QString(), QStringLiteral("OK"), QString(), QString());
        // Without a parent the box is centred on the full screen geometry, not on the area left
        // free by task bars. On a 1920 by 1080 screen at the origin, a box of 400 by 200 sits at
        // 760, 440. The position is set without show().
        QCOMPARE(lone.pos(), full.topLeft() + QPoint((full.width() - lone.width()) / 2,
                                                     (full.height() - lone.height()) / 2));
    }

    QWidget parent;
    parent.setGeometry(area.left() + 40, area.top() + 30, 500, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    {
        Probe dialog(&parent);
        dialog.setDialogInformation(kTitle, kText, QStringLiteral("InformationDialog"), false, true, false, false,
                                    false, QString(), QStringLiteral("OK"), QString(), QString());
        // mapToGlobal() gives the corner of the parent's content, so its window frame does not
        // enter into the centring.
        const QPoint origin = parent.mapToGlobal(QPoint());
        QCOMPARE(dialog.pos(),
                 origin + QPoint((parent.width() - dialog.width()) / 2, (parent.height() - dialog.height()) / 2));
    }

    // A parent hanging over an edge: centred on it, but kept on the screen.
    const QRect edges[] = {QRect(area.right() - 150, area.top() + 20, 200, 100),
                           QRect(area.left() - 150, area.bottom() - 60, 200, 100)};
    // Centring alone would fail for these parents. The first spans 200 pixels from 150 left of the
    // right edge, so its centre is 50 inside; a box at the minimum width of 356 would reach about
    // 128 past the edge and has to be moved back.
    for (const QRect& geometry : edges) {
        parent.setGeometry(geometry);
        // Lets a geometry change reported by the window system arrive before the next dialog reads
        // the parent's position.
        QApplication::processEvents();
        Probe dialog(&parent);
        dialog.setDialogInformation(kTitle, kText, QStringLiteral("InformationDialog"), false, true, false, false,
                                    false, QString(), QStringLiteral("OK"), QString(), QString());
        QVERIFY2(area.contains(QRect(dialog.pos(), dialog.size())),
                 qPrintable(QStringLiteral("%1,%2").arg(dialog.x()).arg(dialog.y())));
    }
}

void TestModelDialog::watermarkReachesOpenBoxes()
{
    QStringList first{QStringLiteral("operator"), QStringLiteral("10.0.0.7")};
    // Set before the dialog exists, to check that a new box picks up the current text; the second
    // list is set while the box exists, to check that it follows later changes.
    WatermarkWidgetInstance::Instance()->setWatermarkText(first);
    Probe dialog;
    auto* overlay = dialog.findChild<WatermarkWidget*>();
    QVERIFY(overlay);
    QCOMPARE(overlay->getWatermakText(), first);
    QCOMPARE(overlay->size(), QSize(350, 150));
    // The overlay must let mouse events through, or it would swallow clicks meant for the widgets
    // beneath it.
    QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));

    QStringList second{QStringLiteral("guest")};
    WatermarkWidgetInstance::Instance()->setWatermarkText(second);
    QCOMPARE(overlay->getWatermakText(), second);
}

void TestModelDialog::dragging()
{
    Probe dialog;
    dialog.setDialogInformation(kTitle, kText, QStringLiteral("InformationDialog"), false, true, false, false, false,
                                QString(), QStringLiteral("OK"), QString(), QString());
    // Moved after setDialogInformation(), which places the box itself and would undo an earlier
    // move.
    dialog.move(100, 80);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Read back once the window is exposed, because a window manager may not honour the requested
    // position exactly.
    const QPoint start = dialog.pos();
    const QPoint local(5, 5);
    const QPoint global = start + local;

    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
    // A move event names no causing button but lists the left one as held. The pointer travels
    // from start + (5, 5) to start + (35, 25), so the dialog must shift by exactly (30, 20),
    // without jumping its corner to the pointer.
    QMouseEvent move(QEvent::MouseMove, local + QPoint(30, 20), global + QPoint(30, 20), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    QCOMPARE(dialog.pos(), start + QPoint(30, 20));
    QMouseEvent release(QEvent::MouseButtonRelease, local, global + QPoint(30, 20), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&dialog, &release);
    // No more moving once released, nor with the right button held.
    QMouseEvent after(QEvent::MouseMove, local, global + QPoint(90, 90), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &after);
    QCOMPARE(dialog.pos(), start + QPoint(30, 20));
    // A right press must not begin a drag: the move event from before is sent again and the
    // position has to stay put.
    QMouseEvent right(QEvent::MouseButtonPress, local, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &right);
    QApplication::sendEvent(&dialog, &after);
    QCOMPARE(dialog.pos(), start + QPoint(30, 20));
}

namespace {

// At namespace scope because a Qt message handler is a plain function pointer and cannot capture a
// local list.
QStringList g_sizeWarnings;

// Keeps only messages about negative or too large widget sizes. Others are dropped and not passed
// on, so the handler should stay installed only as long as the box runs.
void collectSizeWarnings(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("Negative size")) || message.contains(QLatin1String("largest allowed size")))
        g_sizeWarnings << message;
}

} // namespace

void TestModelDialog::extremeTextsKeepSizesSound_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("check");

    // With no space to break at, this text cannot wrap between words, so its width is the
    // challenge; the many short lines below push the height instead.
    const QString unbroken(100000, QLatin1Char('x'));
    const QString words = QStringLiteral("word ").repeated(20000);
    const QString lines = QStringLiteral("line\n").repeated(3000);
    QTest::newRow("unbroken text") << kTitle << unbroken << QString();
    QTest::newRow("many words") << kTitle << words << QString();
    QTest::newRow("many lines") << kTitle << lines << QString();
    QTest::newRow("many-line title, no text") << lines << QString() << QString();
    QTest::newRow("many-line title and text") << lines << lines << QString();
    QTest::newRow("long check text") << kTitle << words << unbroken;
    QTest::newRow("empty title and text") << QString() << QString() << QString();
    QTest::newRow("empty title") << QString() << words << QString();
}

void TestModelDialog::extremeTextsKeepSizesSound()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, check);

    // Warnings collected for an earlier row would otherwise count against this one.
    g_sizeWarnings.clear();
    QtMessageHandler previous = qInstallMessageHandler(collectSizeWarnings);
    QSize size;
    ModalDriver driver([&](QWidget* dialog) {
        size = dialog->size();
        // Ends the box through QDialog itself, so the row does not depend on a button being found
        // or clickable under an extreme layout.
        static_cast<QDialog*>(dialog)->reject();
    });
    if (check.isEmpty())
        ModelDialog::questionMessageBox(nullptr, title, text, QStringLiteral("OK"), QStringLiteral("Cancel"));
    else
        ModelDialog::questionMessageBoxWithCheck(nullptr, title, text, check, QStringLiteral("OK"),
                                                 QStringLiteral("Cancel"));
    // Restored before the first check, because a failing QVERIFY returns at once and would leave
    // the handler in place for the tests that follow.
    qInstallMessageHandler(previous);
    QVERIFY(driver.found());
    QVERIFY2(g_sizeWarnings.isEmpty(), qPrintable(g_sizeWarnings.join(QLatin1Char('\n'))));
    // 502 is the height cap of 500 plus 2, and 356 the minimum width; even 100000 characters
    // without a break must not make the box wider than 4096.
    QVERIFY(size.height() <= 502);
    QVERIFY(size.width() >= 356 && size.width() <= 4096);
}

// A row is either a click or a key: key 0 means that the button named in "click" is pressed,
// otherwise "click" stays empty and unused.
void TestModelDialog::deletedFromFinished_data()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keepOpen");
    QTest::addColumn<int>("code");

    QTest::newRow("Apply, closes") << QStringLiteral("Apply") << 0 << false << 2;
    QTest::newRow("Apply, kept open") << QStringLiteral("Apply") << 0 << true << 2;
    QTest::newRow("custom") << QStringLiteral("Details") << 0 << true << 3;
    QTest::newRow("Return") << QString() << int(Qt::Key_Return) << false << 1;
    QTest::newRow("Enter") << QString() << int(Qt::Key_Enter) << false << 1;
}

// A host may delete the box from finished(); what the box does after
// reporting its result must not touch it then.
void TestModelDialog::deletedFromFinished()
{
    QFETCH(QString, click);
    QFETCH(int, key);
    QFETCH(bool, keepOpen);
    QFETCH(int, code);

    // Both settings matter, since with deletion on close Qt has its own reason to delete a box
    // that the handler has already deleted.
    for (bool deleteOnClose : {false, true}) {
        // On the heap because the handler below deletes it; nothing else in the loop frees it.
        auto* box = new Probe;
        if (deleteOnClose)
            box->setAttribute(Qt::WA_DeleteOnClose);
        box->setDialogInformation(kTitle, QStringLiteral("text"), QStringLiteral("WarningDialog"), keepOpen, true,
                                  true, true, true, QStringLiteral("Apply"), QStringLiteral("OK"),
                                  QStringLiteral("Cancel"), QStringLiteral("Details"));
        box->show();
        QPointer<Probe> guard(box);
        QList<int> codes;
        // The code is stored before the delete, and the delete comes last because it destroys both
        // the sender and the context of this connection. The list is declared outside the box, so
        // it outlives it.
        connect(box, &QDialog::finished, box, [&codes, box](int result) {
            codes << result;
            delete box;
        });
        if (key)
            QTest::keyClick(box, Qt::Key(key));
        else
            QVERIFY(TestSupport::clickButton(box, click));
        // Checked without waiting: the handler runs inside the click or key press, so the box must
        // be gone by the time that returns.
        QVERIFY(!guard);
        // Comparing the whole list also shows that finished() was emitted exactly once, including
        // in the rows that ask for the box to be kept open.
        QCOMPARE(codes, QList<int>{code});
    }
}

TESSERA_TEST_MAIN(TestModelDialog)
#include "tst_modeldialog.moc"
