/*
 * Drives a combo box that embeds a spin box and a label showing the period, 1000 divided by the
 * value, in milliseconds. Values enter by picking a row, by typing, or by setter, and the tests
 * separate these paths by which signal follows: sigSpinBoxChanged for a pick,
 * sigSpinBoxValueChangedComplete for typed values and setValue(), neither for the speed and angle
 * setters. Helpers reach the inner widgets and imitate the user. Typed values are reported with a
 * delay, so tests poll for an expected report and wait out kSettle to prove that none comes.
 */
#include <tessera/brindleunits/vtextcombobox.h>
#include <tessera/cdoublespinboxex.h>

#include "support/testmain.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>

namespace {

// The send window of the embedded spin box, with room to spare.
constexpr int kSettle = 200;

CDoubleSpinBoxEx* spinOf(VTextComboBox& combo)
{
    return combo.findChild<CDoubleSpinBoxEx*>();
}

// Relies on the layout order that construction() checks: spin box, period label, spacer,
// separator. Another kind of layout, or another widget at index 1, gives null.
QLabel* periodLabel(VTextComboBox& combo)
{
    auto* layout = qobject_cast<QHBoxLayout*>(combo.layout());
    return layout ? qobject_cast<QLabel*>(layout->itemAt(1)->widget()) : nullptr;
}

// Rows 0 to 2 are numbers with a period. Row 3 is "0" and row 4 "auto", the two entries without
// one. Tests refer to these rows by index, so new entries belong at the end.
void prepare(VTextComboBox& combo)
{
    combo.addItems({QStringLiteral("30"), QStringLiteral("60"), QStringLiteral("120"), QStringLiteral("0"),
                    QStringLiteral("auto")});
    combo.setRange(0, 1000);
    combo.setSpinboxCustomRange(0, 1000);
    combo.resize(160, 24);
}

// Return in the popup view takes the user's route. Unlike setCurrentIndex(), it makes QComboBox
// emit activated() even if the row is already current, as row 0 can be right after the items are
// added.
void pick(VTextComboBox& combo, int row)
{
    combo.showPopup();
    combo.view()->setCurrentIndex(combo.model()->index(row, 0));
    QTest::keyClick(combo.view(), Qt::Key_Return);
}

// With keyboard tracking off, the spin box commits edited text on focus loss, not on each change.
// The event is sent directly, so the test needs no active window or real focus.
void typeAndLeave(CDoubleSpinBoxEx* spin, const QString& text)
{
    spin->lineEdit()->setText(text);
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(spin, &out);
}

} // namespace

class TestTextComboBox : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void pickPreset();
    void pickWithoutPeriodChangesNothing_data();
    void pickWithoutPeriodChangesNothing();
    void typedValue();
    void returnShowsLabel();
    void hiddenLabel();
    void speedAndAngle();
    void setValueGoesThroughSpinBox();
    void mixedDisplay();
    void keyPressKeepsBoxPlain();
    void inputGoesToParent();
};

void TestTextComboBox::construction()
{
    VTextComboBox combo;
    CDoubleSpinBoxEx* spin = spinOf(combo);
    QVERIFY(spin);
    QCOMPARE(combo.focusPolicy(), Qt::StrongFocus);
    QVERIFY(qobject_cast<QListView*>(combo.view()));
    QCOMPARE(spin->decimals(), 1);
    QCOMPARE(spin->value(), 0.0);
    QVERIFY(!spin->keyboardTracking());
    QVERIFY(!spin->hasFrame());
    QCOMPARE(spin->buttonSymbols(), QAbstractSpinBox::NoButtons);
    // The comparison is exact, including the run of spaces between the two rules.
    QCOMPARE(spin->styleSheet(),
             QStringLiteral("QDoubleSpinBox {background: #282828; border: none;}                               "
                            "QDoubleSpinBox:disabled{background: #212125; color: rgba(255, 255, 255, 0.3);}"));

    auto* layout = qobject_cast<QHBoxLayout*>(combo.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(1, 1, 20, 1));
    QCOMPARE(layout->count(), 4);
    QCOMPARE(layout->itemAt(0)->widget(), spin);
    QLabel* label = periodLabel(combo);
    QVERIFY(label);
    QVERIFY(label->text().isEmpty());
    // isHidden() is used because the combo is never shown here: isVisible() would be false for the
    // label in any case.
    QVERIFY(!label->isHidden());
    QCOMPARE(label->styleSheet(), QStringLiteral("background-color: transparent; color: rgba(255, 255, 255, 0.3)"));
    QVERIFY(layout->itemAt(2)->spacerItem());
    auto* separator = qobject_cast<QLabel*>(layout->itemAt(3)->widget());
    QVERIFY(separator);
    QCOMPARE(separator->text(), QStringLiteral("|"));
    QCOMPARE(separator->styleSheet(), QStringLiteral("color:#5E5E71;"));
    QCOMPARE(combo.getSpinBox(), 0.0);
    QCOMPARE(combo.getSpinboxLabel(), 0.0);
    QVERIFY(!combo.isShowCustomText());
}

void TestTextComboBox::pickPreset()
{
    VTextComboBox combo;
    prepare(combo);
    QSignalSpy changed(&combo, &VTextComboBox::sigSpinBoxChanged);
    QSignalSpy complete(&combo, &VTextComboBox::sigSpinBoxValueChangedComplete);

    pick(combo, 1);
    QCOMPARE(spinOf(combo)->lineEdit()->text(), QStringLiteral("60.0"));
    QCOMPARE(periodLabel(combo)->text(), QStringLiteral("16.667ms"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDouble(), 60.0);
    QCOMPARE(changed.at(0).at(1).toBool(), true);
    QCOMPARE(combo.getSpinBox(), 60.0);
    // The label text is rounded to three decimals, 16.667, but the getter keeps the full quotient.
    // Returning the rounded number would fail this comparison.
    QCOMPARE(combo.getSpinboxLabel(), 1000.0 / 60.0);

    // The box was set silently: no typed-value report follows.
    QTest::qWait(kSettle);
    QCOMPARE(complete.count(), 0);
}

void TestTextComboBox::pickWithoutPeriodChangesNothing_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("zero") << 3;
    QTest::newRow("no number") << 4;
}

// Starts from a valid pick of 120, so there is a period to preserve: 1000 / 120, about 8.333, must
// survive both rows.
void TestTextComboBox::pickWithoutPeriodChangesNothing()
{
    QFETCH(int, row);
    VTextComboBox combo;
    prepare(combo);
    pick(combo, 2);
    // Switched on before the second pick to show that a row without a period also leaves the box
    // in its custom text. A row with a period takes it out, as mixedDisplay() checks.
    combo.setIsShowCustomText(true);
    QSignalSpy changed(&combo, &VTextComboBox::sigSpinBoxChanged);

    pick(combo, row);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(combo.getSpinBox(), spinOf(combo)->value());
    QCOMPARE(combo.getSpinboxLabel(), 1000.0 / 120.0);
    QVERIFY(spinOf(combo)->isAcceptCustomText());
}

void TestTextComboBox::typedValue()
{
    VTextComboBox combo;
    prepare(combo);
    QSignalSpy complete(&combo, &VTextComboBox::sigSpinBoxValueChangedComplete);
    QSignalSpy changed(&combo, &VTextComboBox::sigSpinBoxChanged);

    typeAndLeave(spinOf(combo), QStringLiteral("50"));
    // The report comes from the event loop some time after the focus loss, so the count is polled.
    QTRY_COMPARE(complete.count(), 1);
    QCOMPARE(complete.at(0).at(0).toDouble(), 50.0);
    QCOMPARE(complete.at(0).at(1).toBool(), true);
    QCOMPARE(periodLabel(combo)->text(), QStringLiteral("20.000ms"));
    QCOMPARE(combo.getSpinBox(), 50.0);
    QCOMPARE(combo.getSpinboxLabel(), 20.0);
    QCOMPARE(changed.count(), 0);

    // 0 has no period: nothing changes while the label shows.
    typeAndLeave(spinOf(combo), QStringLiteral("0"));
    // There is no signal to wait for, so the full settle time must pass before an unchanged count
    // means anything.
    QTest::qWait(kSettle);
    QCOMPARE(complete.count(), 1);
    QCOMPARE(combo.getSpinBox(), 50.0);
    QCOMPARE(periodLabel(combo)->text(), QStringLiteral("20.000ms"));
}

void TestTextComboBox::returnShowsLabel()
{
    VTextComboBox combo;
    prepare(combo);
    // Setting a speed hides the label, which gives Return something to bring back.
    combo.setSpeedCustomText(25);
    QVERIFY(periodLabel(combo)->isHidden());
    QSignalSpy complete(&combo, &VTextComboBox::sigSpinBoxValueChangedComplete);

    CDoubleSpinBoxEx* spin = spinOf(combo);
    {
        // Puts 80 in the box without a valueChanged signal, so the report counted below can only
        // come from Return. The inner scope lifts the block before Return is emitted.
        const QSignalBlocker blocker(spin);
        spin->setValue(80);
    }
    emit spin->lineEdit()->returnPressed();
    QVERIFY(!periodLabel(combo)->isHidden());
    QCOMPARE(periodLabel(combo)->text(), QStringLiteral("12.500ms"));
    // Checked without polling: Return reports during the emission itself, unlike a focus loss. The
    // period is 1000 / 80 = 12.5.
    QCOMPARE(complete.count(), 1);
    QCOMPARE(complete.at(0).at(0).toDouble(), 80.0);
    QCOMPARE(combo.getSpinBox(), 80.0);
}

void TestTextComboBox::hiddenLabel()
{
    // The combo needs a parent that is not shown. A top-level widget that was never shown counts
    // as hidden itself, which would defeat the isHidden() check on the combo below.
    QWidget parent;
    auto* host = new VTextComboBox(&parent);
    VTextComboBox& combo = *host;
    prepare(combo);
    combo.setHidden(true);
    QVERIFY(periodLabel(combo)->isHidden());
    // Only the label: the combo itself stays.
    QVERIFY(!combo.isHidden());
    QSignalSpy complete(&combo, &VTextComboBox::sigSpinBoxValueChangedComplete);

    typeAndLeave(spinOf(combo), QStringLiteral("40"));
    QTRY_COMPARE(complete.count(), 1);
    QCOMPARE(combo.getSpinBox(), 40.0);
    // Return reports again although 40 has not changed. It would normally show the label too, as
    // in returnShowsLabel(), but an explicit setHidden(true) takes precedence.
    emit spinOf(combo)->lineEdit()->returnPressed();
    QCOMPARE(complete.count(), 2);
    QVERIFY(periodLabel(combo)->isHidden());

    // A pick keeps the host's wish as well.
    pick(combo, 0);
    QVERIFY(periodLabel(combo)->isHidden());
    QCOMPARE(combo.getSpinBox(), 30.0);

    combo.setHidden(false);
    QVERIFY(!periodLabel(combo)->isHidden());
}

// Both setters write to the box silently. Speed also fills the label with 1000 / 25 = 40 ms and
// hides it; angle leaves the label's text alone.
void TestTextComboBox::speedAndAngle()
{
    VTextComboBox combo;
    prepare(combo);
    QSignalSpy complete(&combo, &VTextComboBox::sigSpinBoxValueChangedComplete);
    QSignalSpy changed(&combo, &VTextComboBox::sigSpinBoxChanged);
    QLabel* label = periodLabel(combo);

    combo.setSpeedCustomText(25);
    QCOMPARE(spinOf(combo)->lineEdit()->text(), QStringLiteral("25.0"));
    QCOMPARE(label->text(), QStringLiteral("40.000ms"));
    QVERIFY(label->isHidden());
    QCOMPARE(combo.getSpinBox(), 25.0);
    // The label text shows the new period, yet the getter stays at 0: a speed does not update the
    // stored period.
    QCOMPARE(combo.getSpinboxLabel(), 0.0);

    // The same speed again, or one without a period, does nothing.
    combo.setLabelText(QStringLiteral("host"));
    combo.setSpeedCustomText(25);
    combo.setSpeedCustomText(0);
    QCOMPARE(label->text(), QStringLiteral("host"));
    QCOMPARE(combo.getSpinBox(), 25.0);

    combo.setAngleCustomText(90);
    QCOMPARE(spinOf(combo)->lineEdit()->text(), QStringLiteral("90.0"));
    QCOMPARE(combo.getSpinBox(), 90.0);
    QCOMPARE(label->text(), QStringLiteral("host"));
    // Zero is a valid angle, although it is ignored as a speed, because no period has to be
    // derived from it.
    combo.setAngleCustomText(0);
    QCOMPARE(combo.getSpinBox(), 0.0);

    combo.setLabelStyleSheet(QStringLiteral("color: red;"));
    QCOMPARE(label->styleSheet(), QStringLiteral("color: red;"));
    QTest::qWait(kSettle);
    QCOMPARE(complete.count(), 0);
    QCOMPARE(changed.count(), 0);
}

void TestTextComboBox::setValueGoesThroughSpinBox()
{
    VTextComboBox combo;
    prepare(combo);
    combo.setSuffix(QStringLiteral("Hz"));
    QSignalSpy complete(&combo, &VTextComboBox::sigSpinBoxValueChangedComplete);
    combo.setValue(70);
    // The getter has the new value at once, while the signal below arrives later.
    QCOMPARE(combo.getSpinBox(), 70.0);
    QCOMPARE(spinOf(combo)->lineEdit()->text(), QStringLiteral("70.0Hz"));
    QTRY_COMPARE(complete.count(), 1);
    QCOMPARE(complete.at(0).at(0).toDouble(), 70.0);
    QCOMPARE(periodLabel(combo)->text(), QStringLiteral("14.286ms"));
    QCOMPARE(combo.getSpinboxLabel(), 1000.0 / 70.0);

    // Clamped to the custom range like a typed value; the same number again
    // is not announced twice.
    combo.setSpinboxCustomRange(0, 50);
    // 200 is cut to the upper limit of 50, and the signal carries the clamped number rather than
    // the requested one.
    combo.setValue(200);
    QTRY_COMPARE(complete.count(), 2);
    QCOMPARE(complete.at(1).at(0).toDouble(), 50.0);
    QCOMPARE(combo.getSpinBox(), 50.0);
    combo.setValue(50);
    QTest::qWait(kSettle);
    QCOMPARE(complete.count(), 2);
}

// Two states are involved: the combo's own flag, isShowCustomText(), and the spin box's
// isAcceptCustomText(). The setter changes both, but a pick clears only the second, so they can
// differ. Label visibility has to be remembered when the display is entered and restored when it
// is left.
void TestTextComboBox::mixedDisplay()
{
    VTextComboBox combo;
    prepare(combo);
    pick(combo, 1);
    CDoubleSpinBoxEx* spin = spinOf(combo);
    QLabel* label = periodLabel(combo);
    QSignalSpy complete(&combo, &VTextComboBox::sigSpinBoxValueChangedComplete);

    combo.setIsShowCustomText(true);
    QVERIFY(combo.isShowCustomText());
    QVERIFY(spin->isAcceptCustomText());
    QCOMPARE(spin->lineEdit()->text(), QStringLiteral("Mixed"));
    QVERIFY(label->isHidden());
    // The combo itself carries no property of its own.
    QVERIFY(!combo.property("Mixed").isValid());
    QCOMPARE(combo.getSpinBox(), spin->value());

    // Leaving the display brings back the label it hid.
    combo.setIsShowCustomText(false);
    QVERIFY(!spin->isAcceptCustomText());
    QVERIFY(!label->isHidden());

    // A label hidden before stays hidden.
    combo.setSpeedCustomText(25);
    combo.setIsShowCustomText(true);
    combo.setIsShowCustomText(false);
    QVERIFY(label->isHidden());

    // A pick takes the box out of Mixed but leaves the flag.
    combo.setIsShowCustomText(true);
    pick(combo, 0);
    QVERIFY(!spin->isAcceptCustomText());
    QVERIFY(combo.isShowCustomText());
    QCOMPARE(spin->lineEdit()->text(), QStringLiteral("30.0"));
    QVERIFY(!label->isHidden());

    // Clears the flag that the pick left set, through the other setter.
    combo.setCustomText(false);
    QVERIFY(!combo.isShowCustomText());
    QTest::qWait(kSettle);
    QCOMPARE(complete.count(), 0);
}

void TestTextComboBox::keyPressKeepsBoxPlain()
{
    VTextComboBox combo;
    CDoubleSpinBoxEx* spin = spinOf(combo);
    // Both properties are set to the wrong values first, so the checks show that the key press
    // itself restores them.
    spin->setKeyboardTracking(true);
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    QTest::keyClick(spin, Qt::Key_5);
    QVERIFY(!spin->keyboardTracking());
    QCOMPARE(spin->buttonSymbols(), QAbstractSpinBox::NoButtons);
}

// Wheel and mouse move must come back unaccepted, which lets Qt pass them on to a parent. Row 1
// has neighbours on both sides, so a handled wheel step could move the index.
void TestTextComboBox::inputGoesToParent()
{
    VTextComboBox combo;
    prepare(combo);
    combo.setCurrentIndex(1);
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&combo, &wheel);
    QVERIFY(!wheel.isAccepted());
    QCOMPARE(combo.currentIndex(), 1);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // QObject::event() is public and virtual, so the cast reaches the combo's handler whatever
    // access its class gives it. The direct call also bypasses QApplication's own mouse handling.
    static_cast<QObject&>(combo).event(&move);
    QVERIFY(!move.isAccepted());
}

TESSERA_TEST_MAIN(TestTextComboBox)
#include "tst_textcombobox.moc"
