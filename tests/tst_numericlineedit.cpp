/*
 * Drives a NumericLineEdit with simulated keys and direct calls, then compares the shown text, the
 * number read back and the count of its finished signal. Two readings of the text recur: text() on
 * the edit strips the suffix, while the same call through QLineEdit gives all that is shown. Keys
 * are checked against a pattern as they arrive; clamping, padding with decimals and the suffix
 * come when editing ends, or at once through setValue and setText. The last accepted text is the
 * fallback when input is refused.
 */
#include "support/testmain.h"

#include <tessera/brindleunits/numericlineedit.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>

#include <cmath>
#include <limits>

class TestNumericLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void typing_data();
    void typing();
    void refusedKeyStepsBack();
    void suffix();
    void emptyField();
    void loneSignRestoresLastNumber();
    void setValue_data();
    void setValue();
    void refusedAfterSetValue();
    void hostText_data();
    void hostText();
    void minimumBeyondSixDigits();
    void deletedFromFinished_data();
    void deletedFromFinished();
    void extremeValues_data();
    void extremeValues();
};

void TestNumericLineEdit::defaults()
{
    NumericLineEdit edit;
    QCOMPARE(edit.minRange(), 0.0);
    QCOMPARE(edit.maxRange(), 100.0);
    QCOMPARE(edit.decimals(), 2);
    QCOMPARE(edit.suffix(), QString());
    edit.setRange(-5.0, 5.0);
    QCOMPARE(edit.minRange(), -5.0);
    QCOMPARE(edit.maxRange(), 5.0);
    edit.setMinRange(1.0);
    edit.setMaxRange(2.0);
    QCOMPARE(edit.minRange(), 1.0);
    QCOMPARE(edit.maxRange(), 2.0);
    edit.setDecimals(0);
    edit.setDecimals(-1); // ignored
    QCOMPARE(edit.decimals(), 0);
    // Setters never rewrite the text.
    edit.setValue(1.5);
    QCOMPARE(edit.text(), QStringLiteral("1"));
    edit.setSuffix(QStringLiteral(" V"));
    edit.setDecimals(3);
    QCOMPARE(static_cast<QLineEdit&>(edit).text(), QStringLiteral("1"));
}

void TestNumericLineEdit::typing_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("whileEditing");
    QTest::addColumn<QString>("finished");

    // A minus is taken if the minimum is negative or decimals are allowed. Here neither holds, so
    // it is dropped and the 5 stands alone.
    QTest::newRow("no minus without negatives") << 0 << 0.0 << "-5" << "5" << "5";
    QTest::newRow("minus with negatives") << 0 << -10.0 << "-5" << "-5" << "-5";
    // Decimals alone let the minus through; the range is applied only at the end, where -5 is
    // raised to the minimum 0.
    QTest::newRow("minus with decimals") << 2 << 0.0 << "-5" << "-5" << "0.00";
    // Six digits fit before the point, so the 7 is refused. 123456 may stand while typing, though
    // it is above the maximum of 100.
    QTest::newRow("seventh digit") << 2 << 0.0 << "1234567" << "123456" << "100.00";
    QTest::newRow("third decimal") << 2 << 0.0 << "1.234" << "1.23" << "1.23";
    QTest::newRow("letter") << 2 << 0.0 << "12a" << "12" << "12.00";
    QTest::newRow("no point without decimals") << 0 << 0.0 << "1.5" << "15" << "15";
    QTest::newRow("clamped to maximum") << 2 << 0.0 << "150" << "150" << "100.00";
    QTest::newRow("clamped to minimum") << 1 << -10.0 << "-25" << "-25" << "-10.0";
    QTest::newRow("trailing point") << 2 << 0.0 << "7." << "7." << "7.00";
    QTest::newRow("minus zero") << 2 << 0.0 << "-0" << "-0" << "0.00";
}

void TestNumericLineEdit::typing()
{
    QFETCH(int, decimals);
    QFETCH(double, minimum);
    QFETCH(QString, keys);
    QFETCH(QString, whileEditing);
    QFETCH(QString, finished);

    NumericLineEdit edit;
    edit.setDecimals(decimals);
    edit.setMinRange(minimum);
    QSignalSpy done(&edit, &NumericLineEdit::signal_editingFinished);
    QTest::keyClicks(&edit, keys);
    QCOMPARE(edit.text(), whileEditing);
    QCOMPARE(done.count(), 0);
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.text(), finished);
    QCOMPARE(done.count(), 1);
    // Starts false, so the true checked below can only come from getValue.
    bool ok = false;
    QCOMPARE(edit.getValue(ok), finished.toDouble());
    QVERIFY(ok);
}

void TestNumericLineEdit::refusedKeyStepsBack()
{
    NumericLineEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("1.23"));
    edit.setCursorPosition(1);
    // The X goes in at position 1 and moves the cursor to 2. Putting the old text back with
    // QLineEdit::setText alone would send the cursor to the end, so its position has to be
    // restored too, or the 9 would land elsewhere.
    QTest::keyClick(&edit, Qt::Key_X);
    QCOMPARE(edit.text(), QStringLiteral("1.23"));
    QCOMPARE(edit.cursorPosition(), 1);
    QTest::keyClick(&edit, Qt::Key_9);
    QCOMPARE(edit.text(), QStringLiteral("19.23"));
    QCOMPARE(edit.cursorPosition(), 2);
}

void TestNumericLineEdit::suffix()
{
    NumericLineEdit edit;
    edit.setSuffix(QStringLiteral("%"));
    QTest::keyClicks(&edit, QStringLiteral("50"));
    QTest::keyClick(&edit, Qt::Key_Enter);
    QCOMPARE(static_cast<QLineEdit&>(edit).text(), QStringLiteral("50.00%"));
    QCOMPARE(edit.text(), QStringLiteral("50.00"));
    QCOMPARE(edit.getValue(), 50.0);

    // A refused key before the sign keeps the sign.
    edit.setCursorPosition(5);
    // The cursor stands between the last digit and the sign, so the key would make 50.001, a third
    // decimal.
    QTest::keyClick(&edit, Qt::Key_1);
    QCOMPARE(static_cast<QLineEdit&>(edit).text(), QStringLiteral("50.00%"));

    // Deleting the sign leaves the bare number until editing ends.
    edit.end(false);
    // The first Backspace takes the sign and the second a digit. Neither is refused or repaired
    // while typing; Return pads 50.0 to 50.00 and puts the sign back.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(static_cast<QLineEdit&>(edit).text(), QStringLiteral("50.00"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(static_cast<QLineEdit&>(edit).text(), QStringLiteral("50.0"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(static_cast<QLineEdit&>(edit).text(), QStringLiteral("50.00%"));

    // The suffix is matched case-sensitively.
    edit.setSuffix(QStringLiteral("mV"));
    edit.setValue(3.0);
    QCOMPARE(static_cast<QLineEdit&>(edit).text(), QStringLiteral("3.00mV"));
    QCOMPARE(edit.text(), QStringLiteral("3.00"));
    // The shown text keeps its old mV, and the new MV does not match it, so text() strips nothing.
    edit.setSuffix(QStringLiteral("MV"));
    QCOMPARE(edit.text(), QStringLiteral("3.00mV"));
}

void TestNumericLineEdit::emptyField()
{
    NumericLineEdit edit;
    edit.setValue(12.0);
    QSignalSpy done(&edit, &NumericLineEdit::signal_editingFinished);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    // An empty field is a valid end of editing: the 12.00 does not return, unlike after a lone
    // sign.
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(done.count(), 1);
    QCOMPARE(edit.text(), QString());
    // Starts true to show that getValue clears it: 0.0 alone could not tell an empty field from a
    // real zero.
    bool ok = true;
    QCOMPARE(edit.getValue(ok), 0.0);
    QVERIFY(!ok);
}

void TestNumericLineEdit::loneSignRestoresLastNumber()
{
    NumericLineEdit edit;
    edit.setSuffix(QStringLiteral(" V"));
    QSignalSpy done(&edit, &NumericLineEdit::signal_editingFinished);
    // The default two decimals let the minus through, but it is no number when editing ends. With
    // nothing to fall back on, the field is cleared and gets no suffix; the signal is still sent.
    QTest::keyClicks(&edit, QStringLiteral("-"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(static_cast<QLineEdit&>(edit).text(), QString()); // no number yet
    QCOMPARE(done.count(), 1);

    QTest::keyClicks(&edit, QStringLiteral("42"));
    QTest::keyClick(&edit, Qt::Key_Return);
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("."));
    QCOMPARE(edit.text(), QStringLiteral("."));
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(static_cast<QLineEdit&>(edit).text(), QStringLiteral("42.00 V"));
    QCOMPARE(done.count(), 3);
    // And it is the fallback of the next refused key.
    QTest::keyClick(&edit, Qt::Key_Q);
    QCOMPARE(edit.text(), QStringLiteral("42.00"));
}

void TestNumericLineEdit::setValue_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("two decimals") << 2 << 0.0 << 100.0 << 3.14159 << "3.14";
    // Without decimals the value is cut toward zero, not rounded: 12.7 gives 12, and -2.7 below
    // gives -2.
    QTest::newRow("integer truncates") << 0 << 0.0 << 100.0 << 12.7 << "12";
    QTest::newRow("integer toward zero") << 0 << -10.0 << 100.0 << -2.7 << "-2";
    QTest::newRow("no minus zero, integer") << 0 << -10.0 << 100.0 << -0.7 << "0";
    // Rounding -0.001 to two decimals would give -0.00; the sign is dropped when nothing but zeros
    // is left.
    QTest::newRow("no minus zero, decimals") << 2 << -10.0 << 100.0 << -0.001 << "0.00";
    QTest::newRow("above maximum") << 1 << 0.0 << 100.0 << 250.0 << "100.0";
    QTest::newRow("below minimum") << 2 << 0.0 << 100.0 << -3.0 << "0.00";
    // 1e20 is beyond 64-bit integers too, so the digits cannot come from an integer conversion.
    // The six-digit limit on typing does not hold for setValue.
    QTest::newRow("beyond int") << 0 << 0.0 << 1e30 << 1e20 << "100000000000000000000";
    QTest::newRow("infinity") << 0 << 0.0 << 1e6 << std::numeric_limits<double>::infinity() << "1000000";
}

void TestNumericLineEdit::setValue()
{
    QFETCH(int, decimals);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    QFETCH(QString, shown);

    NumericLineEdit edit;
    // Decimals, range and suffix go in first, because they leave the text alone until the next
    // setValue.
    edit.setDecimals(decimals);
    edit.setRange(minimum, maximum);
    edit.setSuffix(QStringLiteral(" ms"));
    QSignalSpy done(&edit, &NumericLineEdit::signal_editingFinished);
    edit.setValue(value);
    QCOMPARE(static_cast<QLineEdit&>(edit).text(), shown + QStringLiteral(" ms"));
    QCOMPARE(edit.text(), shown);
    QCOMPARE(done.count(), 0);

    // Not a number: ignored.
    edit.setValue(std::nan(""));
    QCOMPARE(edit.text(), shown);
}

void TestNumericLineEdit::refusedAfterSetValue()
{
    NumericLineEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("5"));
    QTest::keyClick(&edit, Qt::Key_Return);
    // setValue must also renew the fallback: 5.00 was accepted when Return was pressed, and the
    // refused key below would otherwise bring it back.
    edit.setValue(20.0);
    QCOMPARE(edit.text(), QStringLiteral("20.00"));
    // A refused key falls back to the shown value, not to the older edit.
    QTest::keyClick(&edit, Qt::Key_A);
    QCOMPARE(edit.text(), QStringLiteral("20.00"));
}

void TestNumericLineEdit::hostText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("clamped") << "150" << "100.00 %";
    // The suffix is taken off before the number is read, then put on again.
    QTest::newRow("with suffix") << "12.5 %" << "12.50 %";
    QTest::newRow("refused keeps last") << "abc" << "7.00 %";
    QTest::newRow("empty") << "" << "";
}

void TestNumericLineEdit::hostText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    NumericLineEdit edit;
    edit.setSuffix(QStringLiteral(" %"));
    edit.setText(QStringLiteral("7"));
    // Created after the first setText, so it counts the second alone. That one reports even if its
    // text is refused or empty.
    QSignalSpy done(&edit, &NumericLineEdit::signal_editingFinished);
    edit.setText(text);
    QCOMPARE(static_cast<QLineEdit&>(edit).text(), shown);
    QCOMPARE(done.count(), 1);
}

void TestNumericLineEdit::minimumBeyondSixDigits()
{
    NumericLineEdit edit;
    // The typed 5 is clamped up to 2000000, which has seven digits before the point where the
    // pattern allows six.
    edit.setRange(2000000.0, 3000000.0);
    QTest::keyClicks(&edit, QStringLiteral("5"));
    QTest::keyClick(&edit, Qt::Key_Return);
    // 2000000.00 does not fit the pattern: the last accepted text stays.
    QCOMPARE(edit.text(), QStringLiteral("5"));
}

void TestNumericLineEdit::deletedFromFinished_data()
{
    QTest::addColumn<bool>("byFocus");
    QTest::newRow("return") << false;
    QTest::newRow("focus moves on") << true;
}

void TestNumericLineEdit::deletedFromFinished()
{
    // QLineEdit goes on after its own editingFinished; the edit's report
    // waits for that, so a host may delete the edit from it.
    QFETCH(bool, byFocus);
    QWidget window;
    auto* next = new QLineEdit(&window);
    QPointer<NumericLineEdit> edit = new NumericLineEdit(&window);
    edit->move(0, 40);
    window.show();
    // A widget has the focus only in the active window, so the window must be active before the
    // focus can be checked.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit.data(), QStringLiteral("12.5"));
    QStringList reported;
    connect(edit.data(), &NumericLineEdit::signal_editingFinished, this, [&] {
        reported << edit->text();
        delete edit.data();
    });
    if (byFocus)
        QTest::keyClick(edit.data(), Qt::Key_Tab);
    else
        QTest::keyClick(edit.data(), Qt::Key_Return);
    // Checked right after the key: the report is delayed past QLineEdit's own work but arrives
    // before keyClick returns.
    QVERIFY(edit.isNull());
    QCOMPARE(reported, QStringList{QStringLiteral("12.50")});
    // The edit is last in the tab order, so Tab wraps round to the other field, and the move
    // completes although the edit was deleted.
    if (byFocus)
        QVERIFY(next->hasFocus());
}

void TestNumericLineEdit::extremeValues_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expectedDecimals");
    QTest::addColumn<double>("expectedMin");
    QTest::addColumn<double>("expectedMax");
    QTest::addColumn<QString>("text"); // after setValue(5.0), then the row's value

    // As many decimals as QDoubleSpinBox allows, DBL_MAX_10_EXP + DBL_DIG.
    QTest::newRow("INT_MAX decimals") << INT_MAX << 0.0 << 100.0 << 1.0 << 323 << 0.0 << 100.0
                                      << QStringLiteral("1.") + QString(323, QLatin1Char('0'));
    QTest::newRow("infinity clamps to the maximum") << 2 << 0.0 << 100.0 << inf << 2 << 0.0 << 100.0
                                                    << QStringLiteral("100.00");
    // Clamping to an infinite maximum leaves infinity, which has no digits to show, so the value
    // is dropped.
    QTest::newRow("infinity in an open range keeps the text") << 2 << -inf << inf << inf << 2 << -inf << inf
                                                              << QStringLiteral("5.00");
    // The 5.00 keeps its two decimals although 323 are now set, since setters do not reformat.
    QTest::newRow("minus infinity in an open range keeps the text")
        << INT_MAX << -inf << inf << -inf << 323 << -inf << inf << QStringLiteral("5.00");
    QTest::newRow("not a number keeps the text") << 2 << 0.0 << 100.0 << nan << 2 << 0.0 << 100.0
                                                 << QStringLiteral("5.00");
    // Both bounds are refused and 0 to 100 stays in force, so 500 becomes 100.
    QTest::newRow("bounds that are no number are ignored") << 2 << nan << nan << 500.0 << 2 << 0.0 << 100.0
                                                           << QStringLiteral("100.00");
}

void TestNumericLineEdit::extremeValues()
{
    QFETCH(int, decimals);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(int, expectedDecimals);
    QFETCH(double, expectedMin);
    QFETCH(double, expectedMax);
    QFETCH(QString, text);

    NumericLineEdit edit;
    // Set under the default range and decimals, so the rows that keep the text find 5.00.
    edit.setValue(5.0);
    edit.setDecimals(decimals);
    edit.setRange(min, max);
    edit.setValue(value);
    QCOMPARE(edit.decimals(), expectedDecimals);
    QCOMPARE(edit.minRange(), expectedMin);
    QCOMPARE(edit.maxRange(), expectedMax);
    QCOMPARE(edit.QLineEdit::text(), text);
    // Typing and finishing still work with that many decimals.
    edit.setText(QStringLiteral("7"));
    QCOMPARE(edit.getValue(), 7.0);
}

TESSERA_TEST_MAIN(TestNumericLineEdit)
#include "tst_numericlineedit.moc"
