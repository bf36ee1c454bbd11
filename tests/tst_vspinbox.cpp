/*
 * Runs the same checks over an integer and a floating-point spin box: the Mixed placeholder mode,
 * button text, wheel and key input, focus changes and painting. Data rows carry an "isDouble"
 * column, and FOR_BOX_TYPE reads it inside the running slot to call the template that holds the
 * real test body. Probe opens protected members and counts virtual calls, while Window puts a box
 * beside a second widget so that focus has somewhere to go. A test that needs a focused box must
 * get true from focusBox() before it sends input.
 */
#include "support/maptranslator.h"
#include "support/pixels.h"
#include "support/mouse.h"
#include "support/testmain.h"

#include <tessera/brindleunits/vspinbox.h>

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QVBoxLayout>

namespace {

// Opens the protected parts the tests look at and counts the Mixed hook.
template <class Box>
class Probe : public Box
{
public:
    using Box::Box;
    using Box::textFromValue;
    using Box::validate;
    // Sees calls the box makes to itself, because the hook is virtual. Tests read the count to
    // tell entering Mixed mode anew from merely staying in it.
    void setAcceptValue() override
    {
        ++acceptValueCalls;
        Box::setAcceptValue();
    }
    // The this-> is required: the base class depends on the template parameter, so the bare name
    // would not be looked up there.
    bool arrowPressed() const { return this->m_arrowPressed; }
    // Counts requests apart from their effect. A request for 0 steps leaves the value alone but
    // still shows up in stepCalls.
    void stepBy(int steps) override
    {
        ++stepCalls;
        Box::stepBy(steps);
    }
    int acceptValueCalls = 0;
    int stepCalls = 0;
};

// Reaches the step-default mode by writing the protected fields directly, so the test can start in
// the default state whatever the current value is.
class StepDefaultProbe : public VSpinBox
{
public:
    using VSpinBox::VSpinBox;
    using VSpinBox::stepBy;
    // Sets mode, default value and state together. The box's value is left as it is, so it may
    // differ from defaultValue while the state flag is on.
    void switchOn(int defaultValue)
    {
        m_isUseStepDefault = true;
        m_stepDefaultValue = defaultValue;
        m_isStepDefaultState = true;
        // Calls the base version by name to empty just the suffix on display. stepDefaultValue()
        // later expects the suffix set before this call to come back.
        QSpinBox::setSuffix(QString());
    }
    bool inDefaultState() const { return m_isStepDefaultState; }
};

// A window holding the box and a second focusable widget.
template <class Box>
struct Window {
    // Declared first so that it exists when the two members below take its address. It is their
    // parent and deletes them with itself; a test may delete the box earlier, since a dying
    // QObject leaves its parent's child list.
    QWidget window;
    Probe<Box>* box = new Probe<Box>(&window);
    QLineEdit* other = new QLineEdit(&window);
    Window()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        // The wheel tests lean on these limits: huge deltas must end at exactly 0 or 1000.
        box->setRange(0, 1000);
    }
    // Returns false when the window does not become active or the box does not take the focus, so
    // callers wrap it in QVERIFY.
    bool focusBox()
    {
        window.show();
        window.activateWindow();
        // A widget gets real keyboard focus only in an active window. Without this wait hasFocus()
        // could still be false after setFocus().
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        box->setFocus();
        return box->hasFocus();
    }
};

using TestSupport::sendWheel;

// Delivers press and release straight to the widget, without the event queue, and reports whether
// the press was accepted. The answer to the release is not looked at.
bool sendKey(QWidget* widget, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    const bool accepted = press.isAccepted();
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
    return accepted;
}

// Counts the focus-out events a widget receives.
class FocusOutCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            ++count;
        // The base filter returns false, so the event is only counted and still reaches the
        // watched widget.
        return QObject::eventFilter(watched, event);
    }
};

// Gives the text each box shows for a whole number: 5 is "5" in the integer box and "5.00" in the
// double box with its default two decimals. It assumes a locale with a decimal point.
QString numberText(bool isDouble, int value)
{
    return isDouble ? QString::number(value) + QStringLiteral(".00") : QString::number(value);
}

// How a text reaches a box in Mixed mode.
enum TypingMode { OverSelection, Pasted, AfterText };

// Being constexpr, it can steer "if constexpr", which drops the branch not taken. That is how a
// template body may call a member for one box type only.
template <class Box>
constexpr bool isDoubleBox()
{
    return std::is_same<Box, VDoubleSpinBox>::value;
}

} // namespace

// Runs a test body for the box type chosen by the row's "isDouble" column.
#define FOR_BOX_TYPE(body)                                                                                  \
    do {                                                                                                    \
        QFETCH(bool, isDouble);                                                                             \
        if (isDouble)                                                                                       \
            body<VDoubleSpinBox>();                                                                         \
        else                                                                                                \
            body<VSpinBox>();                                                                               \
    } while (0)

// Qt Test runs the private slots and takes the rows for each from the slot with the same name plus
// "_data". The slots here are thin: moc cannot handle templates as slots, so each forwards to a
// template of its own name.
class TestVSpinBox : public QObject
{
    Q_OBJECT
private slots:
    void bothTypes_data();
    void construction_data() { bothTypes_data(); }
    void construction() { FOR_BOX_TYPE(construction); }
    void mixedRoundTrip_data() { bothTypes_data(); }
    void mixedRoundTrip() { FOR_BOX_TYPE(mixedRoundTrip); }
    void mixedTyping_data();
    void mixedTyping() { FOR_BOX_TYPE(mixedTyping); }
    void customTextAndLanguage_data() { bothTypes_data(); }
    void customTextAndLanguage() { FOR_BOX_TYPE(customTextAndLanguage); }
    void buttonText_data() { bothTypes_data(); }
    void buttonText() { FOR_BOX_TYPE(buttonText); }
    void buttonTextPainting_data() { bothTypes_data(); }
    void buttonTextPainting() { FOR_BOX_TYPE(buttonTextPainting); }
    void returnFinishesOnce_data() { bothTypes_data(); }
    void returnFinishesOnce() { FOR_BOX_TYPE(returnFinishesOnce); }
    void commaKey_data();
    void commaKey();
    void wheel_data();
    void wheel() { FOR_BOX_TYPE(wheel); }
    void wheelSteps_data();
    void wheelSteps() { FOR_BOX_TYPE(wheelSteps); }
    void mixedFocusOut_data() { bothTypes_data(); }
    void mixedFocusOut() { FOR_BOX_TYPE(mixedFocusOut); }
    void arrowPress_data() { bothTypes_data(); }
    void arrowPress() { FOR_BOX_TYPE(arrowPress); }
    void doubleArrowsSwitchedOff();
    void stepDefaultValue();
    void emptySizePaintsNothing_data();
    void emptySizePaintsNothing();
    void deletedFromEditingFinished_data();
    void deletedFromEditingFinished();

private:
    // These stay outside the slots section so that Qt Test does not see them. They overload the
    // slots' names, and the explicit <Box> in FOR_BOX_TYPE is what selects the template instead of
    // calling the slot again.
    template <class Box>
    void construction();
    template <class Box>
    void wheelSteps();
    template <class Box>
    void mixedRoundTrip();
    template <class Box>
    void mixedTyping();
    template <class Box>
    void customTextAndLanguage();
    template <class Box>
    void buttonText();
    template <class Box>
    void buttonTextPainting();
    template <class Box>
    void returnFinishesOnce();
    template <class Box>
    void wheel();
    template <class Box>
    void mixedFocusOut();
    template <class Box>
    void arrowPress();
    template <class Box>
    void emptySizePaintsNothing();
    template <class Box>
    void deletedFromEditingFinished();
};

// Serves the tests whose only input is the box type. Tests with more columns add "isDouble"
// themselves, because FOR_BOX_TYPE fetches it under exactly that name.
void TestVSpinBox::bothTypes_data()
{
    QTest::addColumn<bool>("isDouble");
    QTest::newRow("VSpinBox") << false;
    QTest::newRow("VDoubleSpinBox") << true;
}

template <class Box>
void TestVSpinBox::construction()
{
    Box box;
    QCOMPARE(box.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(box.contextMenuPolicy(), Qt::NoContextMenu);
    // This hint names the key that enlarges a step in Qt's spin boxes, which is normally Control.
    QCOMPARE(box.style()->styleHint(QStyle::SH_SpinBox_StepModifier, nullptr, &box), int(Qt::ShiftModifier));
    // The style must outlive nothing but the box: it is the box's child.
    QCOMPARE(box.style()->parent(), &box);
    QVERIFY(!box.isAcceptCustomText());
    // An invalid variant means the property does not exist yet. It appears when the mode is first
    // set and then stays, reading false after the mode has ended.
    QVERIFY(!box.property("Mixed").isValid());
    QVERIFY(box.lineEdit());
    QCOMPARE(box.metaObject()->className(), isDoubleBox<Box>() ? "VDoubleSpinBox" : "VSpinBox");
    // indexOfSignal() gives -1 for an unknown signature. The argument type in the string therefore
    // tells the int signal from the double one.
    QVERIFY(box.metaObject()->indexOfSignal(isDoubleBox<Box>() ? "signal_stepValue(double)"
                                                               : "signal_stepValue(int)")
            >= 0);
}

// Enters and leaves the mode and checks that the number outlives it: 5 is hidden behind "Mixed"
// and returns as "5 s" or "5.00 s", with the suffix that was set in between.
template <class Box>
void TestVSpinBox::mixedRoundTrip()
{
    constexpr bool isDouble = isDoubleBox<Box>();
    Probe<Box> box;
    box.setValue(5);
    box.setSuffix(QStringLiteral(" ms"));
    QCOMPARE(box.lineEdit()->text(), numberText(isDouble, 5) + QStringLiteral(" ms"));

    box.setAcceptLineText(true);
    // The repeated call must change nothing; the hook count of 1 below shows that the second one
    // did not enter the mode again.
    box.setAcceptLineText(true);
    QCOMPARE(box.acceptValueCalls, 1);
    QVERIFY(box.isAcceptCustomText());
    QCOMPARE(box.property("Mixed"), QVariant(true));
    QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("Mixed"));
    // Set meanwhile, the suffix waits in the integer box and shows at once
    // in the double box.
    box.setSuffix(QStringLiteral(" s"));
    QCOMPARE(box.lineEdit()->text(), isDouble ? QStringLiteral("Mixed s") : QStringLiteral("Mixed"));
    // validate() takes its text and position by reference, so both need named variables.
    QString anything = QStringLiteral("no number at all");
    int pos = 0;
    QCOMPARE(box.validate(anything, pos), QValidator::Acceptable);
    // In this mode the number passed in plays no part in the text, which keeps the display at
    // "Mixed" whenever the box refreshes it.
    QCOMPARE(box.textFromValue(5), QStringLiteral("Mixed"));

    box.setAcceptLineText(false);
    QVERIFY(!box.isAcceptCustomText());
    QCOMPARE(box.property("Mixed"), QVariant(false));
    QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    QCOMPARE(box.value(), 5);
    QCOMPARE(box.lineEdit()->text(), numberText(isDouble, 5) + QStringLiteral(" s"));
    // Still 1: the hook belongs to entering the mode, and leaving it adds no call.
    QCOMPARE(box.acceptValueCalls, 1);
}

void TestVSpinBox::mixedTyping_data()
{
    QTest::addColumn<bool>("isDouble");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("how"); // a TypingMode
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("staysMixed");

    // Typed key by key over the selected Mixed text.
    QTest::newRow("VSpinBox -5 typed") << false << "-5" << int(OverSelection) << "-5" << false;
    // The same keys end differently here. Both boxes show "-5" afterwards, but only the integer
    // box has left the mode.
    QTest::newRow("VDoubleSpinBox -5 typed") << true << "-5" << int(OverSelection) << "-5" << true;
    QTest::newRow("VDoubleSpinBox 7 typed") << true << "7" << int(OverSelection) << "7" << false;
    // "12a" keeps the mode when it arrives in one piece, or when it is typed
    // after the Mixed text; typed key by key over the selection, its "1"
    // would already end the mode.
    QTest::newRow("VSpinBox 12a pasted") << false << "12a" << int(Pasted) << "12a" << true;
    QTest::newRow("VDoubleSpinBox 12a pasted") << true << "12a" << int(Pasted) << "12a" << true;
    QTest::newRow("VSpinBox 12a typed after") << false << "12a" << int(AfterText) << "Mixed12a" << true;
    QTest::newRow("VDoubleSpinBox 12a typed after") << true << "12a" << int(AfterText) << "Mixed12a" << true;
}

// Starts from 20 hidden behind "Mixed", brings the text in by one of the three routes and checks
// that mode, property, text and button symbols agree afterwards.
template <class Box>
void TestVSpinBox::mixedTyping()
{
    QFETCH(QString, text);
    QFETCH(int, how);
    QFETCH(QString, shown);
    QFETCH(bool, staysMixed);

    Probe<Box> box;
    // The range goes below zero so that -5 is a value the box can hold once it reads the text as a
    // number.
    box.setRange(-100, 100);
    box.setValue(20);
    box.setAcceptLineText(true);
    // The cursor decides what typing does. At the end with nothing selected, "12a" gives
    // "Mixed12a"; with everything selected, new text replaces "Mixed".
    if (how == AfterText)
        box.lineEdit()->end(false);
    else
        box.lineEdit()->selectAll();
    // insert() swaps the selection for the whole text in a single change, while keyClicks() makes
    // one change per character, so the box gets to judge a lone "1" first.
    if (how == Pasted)
        box.lineEdit()->insert(text);
    else
        QTest::keyClicks(&box, text);

    QCOMPARE(box.isAcceptCustomText(), staysMixed);
    QCOMPARE(box.property("Mixed"), QVariant(staysMixed));
    QCOMPARE(box.lineEdit()->text(), shown);
    QCOMPARE(box.buttonSymbols(), staysMixed ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
    // Ending the mode by typing does not call the hook again.
    QCOMPARE(box.acceptValueCalls, 1);
}

// Follows the placeholder text through three sources: the built-in word, a text set by the caller,
// and a translation, which replaces the caller's text when the language changes.
template <class Box>
void TestVSpinBox::customTextAndLanguage()
{
    constexpr bool isDouble = isDoubleBox<Box>();
    Box box;
    box.setValue(3);
    box.setLineText(QStringLiteral("Several"));
    QCOMPARE(box.lineEdit()->text(), numberText(isDouble, 3)); // stored only outside Mixed mode
    box.setAcceptLineText(true);
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("Several"));
    box.setLineText(QStringLiteral("Various"));
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("Various"));

    MapTranslator translator;
    // tr() looks a text up under the class name, so the entry has to use the name of the box type
    // under test.
    translator.add(QString::fromLatin1(box.metaObject()->className()), QStringLiteral("Mixed"),
                   QStringLiteral("混合"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // QApplication passes the language change on to top-level widgets as posted events. Until the
    // queue has run, the box still shows the old text.
    QCoreApplication::processEvents();
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("混合"));

    box.setLineText(QStringLiteral("Several"));
    // updateUI() fetches the translated word again and so overwrites "Several", just as a language
    // change does.
    box.updateUI();
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("混合"));

    // With language updates switched off, the caller's text survives the event. Only the integer
    // box is asked for this, and the branch is not compiled for the other one.
    if constexpr (!isDouble) {
        box.setLineText(QStringLiteral("Several"));
        box.setIsUpdateLanguage(false);
        QEvent change(QEvent::LanguageChange);
        // Sent directly, so the handler has finished before the next line and no event loop is
        // needed.
        QApplication::sendEvent(&box, &change);
        QCOMPARE(box.lineEdit()->text(), QStringLiteral("Several"));
    }
    QCoreApplication::removeTranslator(&translator);
}

// A button text takes the place of the arrows, which come back only while the mouse is over the
// box. Hovering is simulated with Enter and Leave events, so the real cursor position does not
// matter.
template <class Box>
void TestVSpinBox::buttonText()
{
    Box box;
    box.setButtonText(QStringLiteral("ms"));
    QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::NoButtons);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&box, &enter);
    QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&box, &leave);
    QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::NoButtons);

    // A disabled box keeps its state on enter and leave.
    box.setEnabled(false);
    QApplication::sendEvent(&box, &enter);
    QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
    box.setEnabled(true);

    // In Mixed mode hovering does not bring the arrows.
    box.setAcceptLineText(true);
    QApplication::sendEvent(&box, &enter);
    QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
    box.setAcceptLineText(false);
    // Returns the box to its state without hover, so the arrows found below come from clearing the
    // text and not from the Enter event above.
    QApplication::sendEvent(&box, &leave);

    box.setButtonText(QString());
    QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::UpDownArrows);
}

// Compares two boxes of equal size and value that differ in the button text, so grey pixels at the
// right edge can be put down to that text.
template <class Box>
void TestVSpinBox::buttonTextPainting()
{
    Box withText;
    Box plain;
    for (Box* box : {&withText, &plain}) {
        box->resize(120, 26);
        box->setValue(3);
    }
    withText.setButtonText(QStringLiteral("ms"));
    // Without this the plain box would draw its arrows in the very strip that is searched, and
    // they could be mistaken for text.
    plain.setButtonSymbols(QAbstractSpinBox::NoButtons);

    const QRect contents = withText.contentsRect();
    // Takes the last 18 columns: QRect::right() is the last column inside, so a right edge of 119
    // gives x from 102 to 119. The height is that of the whole widget, so the strip can run past
    // the bottom when contents.top() is above 0.
    const QRect strip(contents.right() - 17, contents.top(), 18, withText.height());

    const auto greyPixels = [&](const QImage& image) {
        int count = 0;
        // The second condition stops at the image's last row when the strip reaches below it.
        for (int y = strip.top(); y <= strip.bottom() && y < image.height(); ++y)
            for (int x = strip.left(); x <= strip.right(); ++x)
                if (TestSupport::near(TestSupport::pixel(image, QPoint(x, y)), QColor(107, 107, 107), 12))
                    ++count;
        return count;
    };
    // Asks for a handful of pixels and no exact number, because letter shapes and smoothing vary
    // with the installed font.
    QVERIFY(greyPixels(TestSupport::render(&withText)) > 3);
    QCOMPARE(greyPixels(TestSupport::render(&plain)), 0);

    // Mixed mode paints no button text.
    withText.setAcceptLineText(true);
    QCOMPARE(greyPixels(TestSupport::render(&withText)), 0);
}

// keyClick() sends a press and a release, and the box loses its focus on the way. Each of these
// could report a finished edit, yet one signal in all is expected.
template <class Box>
void TestVSpinBox::returnFinishesOnce()
{
    Window<Box> w;
    QVERIFY(w.focusBox());
    QSignalSpy finished(w.box, &QAbstractSpinBox::editingFinished);
    // The whole text is selected once the focusing event has been handled.
    QTRY_COMPARE(w.box->lineEdit()->selectedText(), w.box->lineEdit()->text());

    // Replaces the selected text. If this ran before the selection was made, the digits would join
    // the old "0" and the box could end up with another number than 42.
    QTest::keyClicks(w.box, QStringLiteral("42"));
    QTest::keyClick(w.box, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!w.box->hasFocus());
    QCOMPARE(w.box->value(), 42);
    // Return also moves the cursor to the front and drops the selection, so a long text shows its
    // beginning.
    QCOMPARE(w.box->lineEdit()->cursorPosition(), 0);
    QVERIFY(!w.box->lineEdit()->hasSelectedText());
}

// A comma is let through only where it can be a decimal separator: in the double box, under a
// locale that writes decimals that way.
void TestVSpinBox::commaKey_data()
{
    QTest::addColumn<bool>("isDouble");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("passes");
    QTest::newRow("VSpinBox") << false << QLocale::c() << false;
    // The locale makes no difference to whole numbers, so even here the comma is refused.
    QTest::newRow("VSpinBox, German") << false << QLocale(QLocale::German) << false;
    QTest::newRow("VDoubleSpinBox, point locale") << true << QLocale::c() << false;
    QTest::newRow("VDoubleSpinBox, comma locale") << true << QLocale(QLocale::German) << true;
}

void TestVSpinBox::commaKey()
{
    QFETCH(bool, isDouble);
    QFETCH(QLocale, locale);
    QFETCH(bool, passes);

    QAbstractSpinBox* box = isDouble ? static_cast<QAbstractSpinBox*>(new VDoubleSpinBox)
                                     : static_cast<QAbstractSpinBox*>(new VSpinBox);
    // Frees the box on each way out, including the early return a failed QCOMPARE makes.
    QScopedPointer<QAbstractSpinBox> owner(box);
    box->setLocale(locale);
    // lineEdit() is protected in QAbstractSpinBox, so the editor is looked up as a child through
    // the common base pointer.
    auto* edit = box->findChild<QLineEdit*>();
    edit->setText(QStringLiteral("1"));
    // Places the comma after the digit, so an accepted key gives "1," and a refused one leaves
    // "1".
    edit->setCursorPosition(1);

    const bool accepted = sendKey(box, Qt::Key_Comma, QStringLiteral(","));
    QCOMPARE(accepted, passes);
    QCOMPARE(edit->text(), passes ? QStringLiteral("1,") : QStringLiteral("1"));
}

// "values" holds one entry per delta, read after that event, while "accepted" must hold for each
// event in the row. Rows start from 50.
void TestVSpinBox::wheel_data()
{
    QTest::addColumn<bool>("isDouble");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<QList<QPoint>>("deltas");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("values"); // after each event
    QTest::addColumn<bool>("accepted");

    const QPoint up(0, 120);
    const QPoint half(0, 60);
    for (bool isDouble : {false, true}) {
        const QByteArray type = isDouble ? "double: " : "int: ";
        QTest::newRow(type + "no focus") << isDouble << false << false << QList<QPoint>{up} << 0 << QList<int>{50}
                                         << false;
        QTest::newRow(type + "mixed") << isDouble << true << true << QList<QPoint>{up} << 0 << QList<int>{50}
                                      << false;
        QTest::newRow(type + "notch up") << isDouble << true << false << QList<QPoint>{up} << 0 << QList<int>{51}
                                         << true;
        QTest::newRow(type + "notch down") << isDouble << true << false << QList<QPoint>{QPoint(0, -120)} << 0
                                           << QList<int>{49} << true;
        // The first 60 is less than a notch and leaves 50; the second completes 120 and moves to
        // 51. Both events are accepted, so a half notch does not pass through to a scrolling
        // parent.
        QTest::newRow(type + "two halves") << isDouble << true << false << QList<QPoint>{half, half} << 0
                                           << QList<int>{50, 51} << true;
        // A sideways notch is worth ten steps, 50 to 60.
        QTest::newRow(type + "horizontal notch") << isDouble << true << false << QList<QPoint>{QPoint(120, 0)} << 0
                                                 << QList<int>{60} << true;
        // Held keys do not enlarge a vertical notch: it stays one step even with Shift, the key
        // the box's style names for larger steps.
        QTest::newRow(type + "vertical with shift") << isDouble << true << false << QList<QPoint>{up}
                                                    << int(Qt::ShiftModifier) << QList<int>{51} << true;
        QTest::newRow(type + "vertical with control") << isDouble << true << false << QList<QPoint>{up}
                                                      << int(Qt::ControlModifier) << QList<int>{51} << true;
    }
}

// Without focus or in Mixed mode the event must come back unaccepted with the value untouched; Qt
// then offers it to the parent widget.
template <class Box>
void TestVSpinBox::wheel()
{
    QFETCH(bool, focused);
    QFETCH(bool, mixed);
    QFETCH(QList<QPoint>, deltas);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, values);
    QFETCH(bool, accepted);

    Window<Box> w;
    w.box->setValue(50);
    if (focused)
        QVERIFY(w.focusBox());
    if (mixed)
        w.box->setAcceptLineText(true);
    for (int i = 0; i < deltas.size(); ++i) {
        QCOMPARE(sendWheel(w.box, deltas[i], Qt::KeyboardModifiers(modifiers)), accepted);
        QCOMPARE(w.box->value(), values[i]);
    }
}

// Counts stepBy() calls besides the final value, since a needless call can leave the value
// unchanged and go unnoticed.
void TestVSpinBox::wheelSteps_data()
{
    QTest::addColumn<bool>("isDouble");
    QTest::addColumn<QList<QPoint>>("deltas");
    QTest::addColumn<int>("stepCalls"); // after the last event
    QTest::addColumn<int>("value");

    const QPoint half(0, 60);
    for (bool isDouble : {false, true}) {
        const QByteArray type = isDouble ? "double: " : "int: ";
        // Less than a notch asks for no step at all (a step of 0 would still
        // interpret a typed text and select it).
        QTest::newRow(type + "half notch") << isDouble << QList<QPoint>{half} << 0 << 50;
        // The remainder is signed: 60 and -60 cancel out, so no notch is ever complete.
        QTest::newRow(type + "back and forth") << isDouble << QList<QPoint>{half, -half} << 0 << 50;
        QTest::newRow(type + "two halves") << isDouble << QList<QPoint>{half, half} << 1 << 51;
        // Deltas no real wheel sends: the box ends at its minimum.
        QTest::newRow(type + "INT_MIN vertical") << isDouble << QList<QPoint>{QPoint(0, INT_MIN)} << 1 << 0;
        QTest::newRow(type + "INT_MIN horizontal") << isDouble << QList<QPoint>{QPoint(INT_MIN, 0)} << 1 << 0;
        // Adding the two axes as plain ints would overflow. One request ending at the minimum is
        // expected all the same.
        QTest::newRow(type + "INT_MIN both") << isDouble << QList<QPoint>{QPoint(INT_MIN, INT_MIN)} << 1 << 0;
        // 119 is one short of a notch, so the first event only leaves a remainder. Adding INT_MAX
        // to it does not fit an int, yet the box must go up to 1000 and not wrap round to 0.
        QTest::newRow(type + "INT_MAX after a remainder")
            << isDouble << QList<QPoint>{QPoint(0, 119), QPoint(0, INT_MAX)} << 1 << 1000;
    }
}

template <class Box>
void TestVSpinBox::wheelSteps()
{
    QFETCH(QList<QPoint>, deltas);
    QFETCH(int, stepCalls);
    QFETCH(int, value);

    Window<Box> w;
    w.box->setValue(50);
    QVERIFY(w.focusBox());
    for (const QPoint& delta : deltas)
        sendWheel(w.box, delta);
    QCOMPARE(w.box->stepCalls, stepCalls);
    // The cast lets one int column serve both types; the values expected here are whole numbers.
    QCOMPARE(int(w.box->value()), value);
}

// Leaves a box whose text is "12a" while it is in Mixed mode, which must not be treated as the end
// of a normal edit.
template <class Box>
void TestVSpinBox::mixedFocusOut()
{
    Window<Box> w;
    w.box->setValue(7);
    QVERIFY(w.focusBox());
    w.box->setAcceptLineText(true);
    FocusOutCounter counter;
    // Watches the inner editor, not the box: it has to learn of the lost focus too, and exactly
    // once, even though the text is left alone.
    w.box->lineEdit()->installEventFilter(&counter);
    QSignalSpy finished(w.box, &QAbstractSpinBox::editingFinished);
    // valueChanged can be overloaded, so the type of value() picks the int or the double form.
    QSignalSpy changed(w.box, QOverload<decltype(w.box->value())>::of(&Box::valueChanged));
    w.box->lineEdit()->selectAll();
    w.box->lineEdit()->insert(QStringLiteral("12a"));
    // Discards what the insertion may have emitted, so the count below covers the loss of focus
    // alone.
    changed.clear();

    w.other->setFocus();
    QVERIFY(!w.box->hasFocus());
    QCOMPARE(counter.count, 1);
    // Not interpreted: no finished edit, no value change, still Mixed.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(w.box->isAcceptCustomText());
    if constexpr (isDoubleBox<Box>()) {
        QCOMPARE(w.box->acceptValueCalls, 1);
    } else {
        // The integer box goes back to its Mixed display and hook.
        QCOMPARE(w.box->acceptValueCalls, 2);
        QCOMPARE(w.box->lineEdit()->text(), QStringLiteral("Mixed"));
    }
}

// Checks that the pressed flag holds from press to release on an arrow and stays off for a press
// elsewhere.
template <class Box>
void TestVSpinBox::arrowPress()
{
    Probe<Box> box;
    box.setRange(0, 100);
    box.setValue(5);
    box.resize(100, 30);
    // The option is filled by hand because the box's own initStyleOption() is protected. It must
    // describe a box with visible, enabled arrows so that the style returns a usable rectangle.
    QStyleOptionSpinBox option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect upRect = box.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &box);
    QVERIFY(upRect.isValid());

    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, upRect.center());
    QVERIFY(box.arrowPressed());
    // The step happens on the press, before the button is released.
    QCOMPARE(box.value(), 6);
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, upRect.center());
    QVERIFY(!box.arrowPressed());

    // A press in the text field is no arrow press.
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box.height() / 2));
    QVERIFY(!box.arrowPressed());
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box.height() / 2));
}

// Goes through the things that normally bring the arrows back: hovering, clearing the button text
// and leaving Mixed mode. With the arrows switched off, each of them must end in NoButtons.
void TestVSpinBox::doubleArrowsSwitchedOff()
{
    VDoubleSpinBox box;
    box.setUpDownVisible(false);
    // Stored only: nothing changes until the box next chooses its symbols.
    QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    box.setButtonText(QStringLiteral("%"));
    QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&box, &enter);
    QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
    box.setButtonText(QString());
    QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
    box.setAcceptLineText(true);
    box.setAcceptLineText(false);
    QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
}

void TestVSpinBox::stepDefaultValue()
{
    StepDefaultProbe box;
    // The minimum lies well below both the current value and the default value, so the refused
    // step down is due to the default state and not to the end of the range.
    box.setRange(-10, 100);
    box.setSuffix(QStringLiteral(" %"));
    box.setValue(40);

    // Plain stepping while the mode is off.
    box.stepBy(2);
    QCOMPARE(box.value(), 42);

    // The value stays 42 while the default state is on with 10 as its base.
    box.switchOn(10);
    box.stepBy(-1); // no way down from the default state
    QCOMPARE(box.value(), 42);
    QVERIFY(box.inDefaultState());
    // Gives 10 + 3 = 13, not 42 + 3 = 45. Leaving the default state also brings the suffix back.
    box.stepBy(3); // counts from the default value
    QCOMPARE(box.value(), 13);
    QVERIFY(!box.inDefaultState());
    QCOMPARE(box.suffix(), QStringLiteral(" %"));
    // 13 - 3 lands exactly on 10, which turns the default state on again and hides the suffix.
    box.stepBy(-3); // back onto the default value
    QCOMPARE(box.value(), 10);
    QVERIFY(box.inDefaultState());
    QCOMPARE(box.suffix(), QString());
}

void TestVSpinBox::emptySizePaintsNothing_data()
{
    QTest::addColumn<bool>("isDouble");
    QTest::addColumn<QSize>("size");
    for (bool isDouble : {false, true}) {
        const char* type = isDouble ? "VDoubleSpinBox" : "VSpinBox";
        QTest::addRow("%s 0x0", type) << isDouble << QSize(0, 0);
        QTest::addRow("%s 0x26", type) << isDouble << QSize(0, 26);
        QTest::addRow("%s 120x0", type) << isDouble << QSize(120, 0);
    }
}

void TestVSpinBox::emptySizePaintsNothing()
{
    FOR_BOX_TYPE(emptySizePaintsNothing);
}

namespace {
// A Qt message handler is a plain function and cannot capture anything, so its findings go into
// this list. The test clears it before each use.
QStringList g_painterWarnings;
// While installed, it keeps only QPainter warnings and drops other messages; nothing is passed on
// to the previous handler.
void collectPainterWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QPainter")))
        g_painterWarnings << message;
}
} // namespace

template <class Box>
void TestVSpinBox::emptySizePaintsNothing()
{
    QFETCH(QSize, size);
    Box box;
    box.setButtonText(QStringLiteral("ms"));
    box.show();
    box.resize(size);
    // Makes sure the empty size really took hold. If the platform enlarged the window, the row
    // would prove nothing about empty sizes.
    QCOMPARE(box.size(), size);
    g_painterWarnings.clear();
    // No check that could return early stands between here and the restoring call, so the previous
    // handler is put back on each run.
    const QtMessageHandler previous = qInstallMessageHandler(collectPainterWarnings);
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The region is given because render() otherwise takes the widget's own rectangle, which is
    // empty here and would leave nothing to paint.
    box.render(&image, QPoint(), QRegion(0, 0, 1, 1));
    qInstallMessageHandler(previous);
    QVERIFY2(g_painterWarnings.isEmpty(), qPrintable(g_painterWarnings.join(QLatin1Char('\n'))));
}

void TestVSpinBox::deletedFromEditingFinished_data()
{
    QTest::addColumn<bool>("isDouble");
    QTest::addColumn<QString>("input");
    for (bool isDouble : {false, true}) {
        const char* type = isDouble ? "VDoubleSpinBox" : "VSpinBox";
        // The window loses the focus: the box clears its own.
        QTest::addRow("%s focus-out", type) << isDouble << QStringLiteral("focusOut");
        QTest::addRow("%s Return release", type) << isDouble << QStringLiteral("returnRelease");
    }
    // The integer box hands Return to the base class, which goes on after
    // its own editingFinished.
    QTest::newRow("VDoubleSpinBox Return press") << true << QStringLiteral("returnPress");
}

void TestVSpinBox::deletedFromEditingFinished()
{
    FOR_BOX_TYPE(deletedFromEditingFinished);
}

// Deletes the box from a slot on its own signal, so the handler that emitted it returns into an
// object that no longer exists. Each row drives one input path to that point.
template <class Box>
void TestVSpinBox::deletedFromEditingFinished()
{
    QFETCH(QString, input);
    Window<Box> w;
    QVERIFY(w.focusBox());
    // Turns null when the box dies, which lets the test check the deletion without touching freed
    // memory.
    QPointer<Box> box = w.box;
    QTest::keyClicks(box, QStringLiteral("7"));
    int finished = 0;
    connect(box.data(), &QAbstractSpinBox::editingFinished, this, [&] {
        ++finished;
        // Also takes the box out of the window's children, so the window does not delete it a
        // second time.
        delete box.data();
    });
    if (input == QLatin1String("focusOut")) {
        QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(box, &focusOut);
    } else {
        // Sends the press or the release alone. A full key click would mix the two paths, and the
        // second event would have no box to go to.
        QKeyEvent key(input == QLatin1String("returnPress") ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Return,
                      Qt::NoModifier);
        QApplication::sendEvent(box, &key);
    }
    QCOMPARE(finished, 1);
    QVERIFY(box.isNull());
    // The window must not keep the deleted box as its focus widget.
    QVERIFY(!w.window.focusWidget());
}

TESSERA_TEST_MAIN(TestVSpinBox)
#include "tst_vspinbox.moc"
