/*
 * Checks VSpinComboBox, a combo box that carries a CDoubleSpinBoxEx on its face, through its
 * public calls, synthetic input and rendered pixels. Preset texts such as 16.67ms are read as
 * numbers for the spin box, and a number typed there selects the preset that equals it, after
 * clamping to the custom range. sigValueChangedComplete is expected for a typed value but not for
 * picks or setters. It arrives with a delay, so its absence is checked after kSettle and its
 * arrival is polled.
 */
#include <tessera/brindleunits/vspincombobox.h>
#include <tessera/cdoublespinboxex.h>

#include "support/maptranslator.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QImage>
#include <QSignalSpy>
#include <QWheelEvent>

namespace {

// The send window of the embedded spin box, with room to spare.
constexpr int kSettle = 200;

CDoubleSpinBoxEx* spinOf(VSpinComboBox& combo)
{
    return combo.findChild<CDoubleSpinBoxEx*>();
}

// Gives rows 0 to 3. The upper bound of the range equals the number of row 3, so an oversized
// input clamps onto a preset.
void prepare(VSpinComboBox& combo)
{
    combo.addItems({QStringLiteral("10.00ms"), QStringLiteral("16.67ms"), QStringLiteral("33.33ms"),
                    QStringLiteral("100.00ms")});
    combo.setSuffix(QStringLiteral("ms"));
    combo.setCustomRange(0, 100);
    combo.resize(140, 24);
}

// Takes the route of a user: Return in the open list activates the row. setCurrentIndex on the
// combo would not do, since mixedDisplay shows that a pick ends the mixed display and a change
// from code does not.
void pick(VSpinComboBox& combo, int row)
{
    combo.showPopup();
    combo.view()->setCurrentIndex(combo.model()->index(row, 0));
    QTest::keyClick(combo.view(), Qt::Key_Return);
}

// Types text into the spin box and leaves it, as a click elsewhere would.
void typeAndLeave(CDoubleSpinBoxEx* spin, const QString& text)
{
    spin->lineEdit()->setText(text);
    // The event goes straight to the spin box, so no window has to be active. The box itself never
    // gains the focus here, which matters because the combo holds back editingFinished while the
    // spin box has it.
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(spin, &out);
}

} // namespace

class TestSpinComboBox : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void pickPreset_data();
    void pickPreset();
    void typedValueSelectsMatchingPreset_data();
    void typedValueSelectsMatchingPreset();
    void noEditingFinishedWhileFocused();
    void silentSetters();
    void setCurrentFollows();
    void mixedDisplay();
    void mixedPropertyRepolishes();
    void customTextReachesSpinBox();
    void readOnly();
    void inputNeverChangesPreset_data();
    void inputNeverChangesPreset();
    void deletedWhileTyping();
    void hugeAffixesKeepTheComboNarrow();
};

void TestSpinComboBox::construction()
{
    VSpinComboBox combo;
    CDoubleSpinBoxEx* spin = spinOf(combo);
    QVERIFY(spin);
    QCOMPARE(spin->parentWidget(), &combo);
    QCOMPARE(combo.focusPolicy(), Qt::StrongFocus);
    QVERIFY(qobject_cast<QListView*>(combo.view()));
    QCOMPARE(spin->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QVERIFY(!spin->hasFrame());
    // With tracking off, QDoubleSpinBox holds back valueChanged until the edit is finished, so the
    // first 3 of 33.33 is not reported as a value.
    QVERIFY(!spin->keyboardTracking());
    QCOMPARE(spin->minimum(), 0.0);
    QCOMPARE(spin->maximum(), 2147483647.0);
    QCOMPARE(spin->decimals(), 2);
    QCOMPARE(spin->singleStep(), 1.0);
    QCOMPARE(spin->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(spin->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // Compared as one exact string, so the run of spaces between the rules counts too. The
    // disabled opacity of 0.3 holds until setReadOnly is first called.
    QCOMPARE(spin->styleSheet(),
             QStringLiteral("QDoubleSpinBox {font-family:\"Lexend Deca\", \"Microsoft YaHei\";background-color: "
                            "transparent; border: none; }                               "
                            "QDoubleSpinBox:disabled{color: rgba(255, 255, 255, 0.3);}"));

    auto* layout = qobject_cast<QHBoxLayout*>(combo.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(3, 0, 0, 0));
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->itemAt(0)->widget(), spin);
    auto* separator = qobject_cast<QLabel*>(layout->itemAt(1)->widget());
    QVERIFY(separator);
    QCOMPARE(separator->text(), QStringLiteral("|"));
    QCOMPARE(separator->styleSheet(), QStringLiteral("background-color: transparent; color:#5E5E71;"));
    QVERIFY(layout->itemAt(2)->spacerItem());
    QCOMPARE(layout->itemAt(2)->sizeHint().width(), 20);
    QVERIFY(!combo.isShowCustomText());
}

// Each item is appended as row 4, and index is the row expected after the pick. The number is
// clamped first and then looked up: 250.00ms becomes 100.0 and lands on row 3, while auto reads as
// 0.0, which equals no preset, hence -1.
void TestSpinComboBox::pickPreset_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("index");
    QTest::newRow("preset matches") << QStringLiteral("16.67ms") << 0.0 << 16.67 << 1;
    QTest::newRow("clamped to the custom maximum") << QStringLiteral("250.00ms") << 0.0 << 100.0 << 3;
    QTest::newRow("no number reads as 0") << QStringLiteral("auto") << 0.0 << 0.0 << -1;
    QTest::newRow("raised to the custom minimum") << QStringLiteral("5.00ms") << 10.0 << 10.0 << 0;
}

void TestSpinComboBox::pickPreset()
{
    QFETCH(QString, item);
    QFETCH(double, min);
    QFETCH(double, value);
    QFETCH(int, index);
    VSpinComboBox combo;
    prepare(combo);
    combo.setCustomRange(min, 100);
    combo.addItem(item);
    // The new item is the last row. For 16.67ms this makes two rows with the same number, and the
    // lookup must settle on the first, row 1.
    const int row = combo.count() - 1;
    QSignalSpy complete(&combo, &VSpinComboBox::sigValueChangedComplete);

    pick(combo, row);
    QCOMPARE(combo.currentValue(), value);
    QCOMPARE(combo.currentIndex(), index == -1 ? -1 : index);
    // A pick is applied silently.
    QTest::qWait(kSettle);
    QCOMPARE(complete.count(), 0);
}

// The typed number is clamped before it is compared with the presets: 500 becomes 100.0 and finds
// row 3, where the raw 500 would find nothing and give -1.
void TestSpinComboBox::typedValueSelectsMatchingPreset_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("index");
    QTest::newRow("matches a preset") << QStringLiteral("33.33") << 33.33 << 2;
    QTest::newRow("matches none") << QStringLiteral("40") << 40.0 << -1;
    QTest::newRow("clamped onto a preset") << QStringLiteral("500") << 100.0 << 3;
}

void TestSpinComboBox::typedValueSelectsMatchingPreset()
{
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(int, index);
    VSpinComboBox combo;
    prepare(combo);
    // Done before the spies exist, so its signals are not counted. Row 0 differs from the expected
    // indexes, so the check below needs a real move.
    combo.setCurrentIndex(0);
    QSignalSpy finished(&combo, &VSpinComboBox::editingFinished);
    QSignalSpy complete(&combo, &VSpinComboBox::sigValueChangedComplete);
    QSignalSpy indexSpy(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));

    typeAndLeave(spinOf(combo), typed);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(combo.currentIndex(), index);
    // The preset follows the number silently.
    QCOMPARE(indexSpy.count(), 0);
    QTRY_COMPARE(complete.count(), 1);
    QCOMPARE(complete.at(0).at(0).toDouble(), value);
    QCOMPARE(complete.at(0).at(1).toBool(), true);
    QCOMPARE(combo.currentValue(), value);
}

// QAbstractSpinBox also emits editingFinished for Return, with the focus still inside. The signal
// emitted by hand stands for that case: it must neither reach the host nor move the preset until
// the focus has left.
void TestSpinComboBox::noEditingFinishedWhileFocused()
{
    VSpinComboBox combo;
    prepare(combo);
    combo.show();
    // hasFocus is true only inside the active window, so activation is awaited before the focus is
    // set.
    QApplication::setActiveWindow(&combo);
    QVERIFY(QTest::qWaitForWindowActive(&combo));
    CDoubleSpinBoxEx* spin = spinOf(combo);
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());
    combo.setCurrentIndex(0);

    QSignalSpy finished(&combo, &VSpinComboBox::editingFinished);
    emit spin->editingFinished();
    QCOMPARE(finished.count(), 0);
    QCOMPARE(combo.currentIndex(), 0);

    // Leaving the box finishes the edit.
    spin->lineEdit()->setText(QStringLiteral("40"));
    spin->clearFocus();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(combo.currentIndex(), -1);
}

void TestSpinComboBox::silentSetters()
{
    VSpinComboBox combo;
    prepare(combo);
    combo.setCurrentIndex(0);
    QSignalSpy complete(&combo, &VSpinComboBox::sigValueChangedComplete);
    QSignalSpy indexSpy(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));

    // setValue clamps to the custom range and leaves the current item.
    combo.setValue(16.67);
    // 16.67 equals row 1, yet the index stays 0: unlike a typed number, setValue does not look for
    // a preset.
    QCOMPARE(combo.currentValue(), 16.67);
    QCOMPARE(combo.currentIndex(), 0);
    combo.setValue(1000);
    QCOMPARE(combo.currentValue(), 100.0);
    combo.setValue(-3);
    QCOMPARE(combo.currentValue(), 0.0);
    // NaN compares false with either bound, so comparisons alone do not catch it; the value must
    // still read as 0.0.
    combo.setValue(qQNaN());
    QCOMPARE(combo.currentValue(), 0.0);

    // A narrower custom range moves the value inside it.
    combo.setValue(5);
    // Both bounds push: 5 rises to 10 under the range 10 to 20, and 15 then drops to 12 under 0 to
    // 12.
    combo.setCustomRange(10, 20);
    QCOMPARE(combo.currentValue(), 10.0);
    combo.setValue(15);
    combo.setCustomRange(0, 12);
    QCOMPARE(combo.currentValue(), 12.0);
    QCOMPARE(spinOf(combo)->customMinRange(), 0.0);
    QCOMPARE(spinOf(combo)->customMaxRange(), 12.0);

    // The signal is delayed, so a count read without this wait would prove nothing.
    QTest::qWait(kSettle);
    QCOMPARE(complete.count(), 0);
    QCOMPARE(indexSpy.count(), 0);
}

// Selecting by index or by text loads the number in the item's text. With index -1 there is no
// text to read, and the value drops to 0.0 instead of keeping 16.67.
void TestSpinComboBox::setCurrentFollows()
{
    VSpinComboBox combo;
    prepare(combo);
    combo.setCurrentIndex(2);
    QCOMPARE(combo.currentValue(), 33.33);
    QCOMPARE(combo.currentIndex(), 2);
    combo.setCurrentText(QStringLiteral("16.67ms"));
    QCOMPARE(combo.currentValue(), 16.67);
    QCOMPARE(combo.currentIndex(), 1);
    combo.setCurrentIndex(-1);
    QCOMPARE(combo.currentValue(), 0.0);
    QCOMPARE(combo.currentIndex(), -1);
}

void TestSpinComboBox::mixedDisplay()
{
    VSpinComboBox combo;
    prepare(combo);
    combo.setCustomRange(5, 100);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.setCurrentIndex(1);
    CDoubleSpinBoxEx* spin = spinOf(combo);
    QSignalSpy complete(&combo, &VSpinComboBox::sigValueChangedComplete);

    combo.setIsShowCustomText(true);
    // The repeated call must change nothing: one pick further down ends the display, so calls are
    // not counted.
    combo.setIsShowCustomText(true);
    QVERIFY(combo.isShowCustomText());
    QCOMPARE(combo.currentIndex(), -1);
    QVERIFY(spin->isAcceptCustomText());
    QCOMPARE(spin->lineEdit()->text(), QStringLiteral("Mixed"));
    QCOMPARE(combo.property("Mixed"), QVariant(true));
    QCOMPARE(spin->property("Mixed"), QVariant(true));

    // A change made in code leaves the display on.
    combo.setCurrentIndex(2);
    QVERIFY(combo.isShowCustomText());

    // A pick ends it and shows the picked number.
    pick(combo, 0);
    QVERIFY(!combo.isShowCustomText());
    QVERIFY(!spin->isAcceptCustomText());
    QCOMPARE(combo.property("Mixed"), QVariant(false));
    QCOMPARE(combo.currentValue(), 10.0);
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(spin->lineEdit()->text(), QStringLiteral("10.00ms"));

    // Off in code re-reads the current preset.
    combo.setIsShowCustomText(true);
    // The qualified call names QComboBox's own setCurrentIndex and passes by any version in
    // VSpinComboBox. Turning the display off must then leave the value in line with row 2, 33.33.
    combo.QComboBox::setCurrentIndex(2);
    combo.setIsShowCustomText(false);
    QCOMPARE(combo.currentValue(), 33.33);
    QCOMPARE(combo.property("Mixed"), QVariant(false));
    QTest::qWait(kSettle);
    QCOMPARE(complete.count(), 0);
}

// Qt evaluates a property selector when a widget is polished, not whenever the property changes.
// The combo must have its style reapplied at each switch, or the probed pixel would keep its
// former colour.
void TestSpinComboBox::mixedPropertyRepolishes()
{
    // A host sheet that matches the property turns the face red.
    VSpinComboBox combo;
    prepare(combo);
    combo.setStyleSheet(QStringLiteral("VSpinComboBox { background: black; border: none; }"
                                       "VSpinComboBox[Mixed=\"true\"] { background: rgb(255, 0, 0); }"
                                       "VSpinComboBox::drop-down { border: none; width: 20px; }"
                                       "VSpinComboBox::down-arrow { image: none; }"));
    combo.resize(140, 24);
    // At 140 by 24 this is (136, 12), inside the 20 px drop-down strip. The sheet removes arrow
    // and borders there, so the pixel shows the plain background.
    const QPoint probe(combo.width() - 4, combo.height() / 2);
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(&combo), probe), Qt::black, 10));
    combo.setIsShowCustomText(true);
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(&combo), probe), Qt::red, 10));
    combo.setIsShowCustomText(false);
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(&combo), probe), Qt::black, 10));
}

void TestSpinComboBox::customTextReachesSpinBox()
{
    VSpinComboBox combo;
    prepare(combo);
    CDoubleSpinBoxEx* spin = spinOf(combo);
    combo.setIsShowCustomText(true);
    combo.setCustomText(QStringLiteral("Several"));
    QCOMPARE(spin->lineEdit()->text(), QStringLiteral("Several"));

    // A language change brings the translated text back, also in the box.
    MapTranslator translator;
    translator.addAny(QStringLiteral("Mixed"), QStringLiteral("Gemischt"));
    QCoreApplication::installTranslator(&translator);
    // QApplication passes a language change to the top-level widgets as posted events, so the new
    // text is in place only after these have run.
    QCoreApplication::processEvents();
    QCOMPARE(spin->lineEdit()->text(), QStringLiteral("Gemischt"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(spin->lineEdit()->text(), QStringLiteral("Mixed"));
    QVERIFY(combo.isShowCustomText());
}

void TestSpinComboBox::readOnly()
{
    // Expected from the first setReadOnly call on, in either state: switching back to editable
    // does not bring back the constructor's sheet with its 0.3 opacity.
    const QString sheet = QStringLiteral(
        "QDoubleSpinBox {font-family:\"Lexend Deca\", \"Microsoft YaHei\";background-color: transparent; border: "
        "none;}                               QDoubleSpinBox:disabled{color: rgba(255, 255, 255, 0.96);}");
    VSpinComboBox combo;
    CDoubleSpinBoxEx* spin = spinOf(combo);
    combo.setReadOnly(true);
    QVERIFY(!spin->isEnabled());
    QCOMPARE(spin->styleSheet(), sheet);
    combo.setReadOnly(false);
    QVERIFY(spin->isEnabled());
    QCOMPARE(spin->styleSheet(), sheet);
}

void TestSpinComboBox::inputNeverChangesPreset_data()
{
    QTest::addColumn<int>("key");
    for (int key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::newRow(QKeySequence(key).toString().toUtf8().constData()) << key;
}

void TestSpinComboBox::inputNeverChangesPreset()
{
    QFETCH(int, key);
    VSpinComboBox combo;
    prepare(combo);
    // Row 1 has a neighbour on both sides, so a step in either direction would show.
    combo.setCurrentIndex(1);
    QTest::keyClick(&combo, Qt::Key(key));
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(combo.currentValue(), 16.67);

    // A delta of -120 is one notch downwards. Left unaccepted, the event travels on to the parent,
    // so a scroll area around the combo can still scroll.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&combo, &wheel);
    QVERIFY(!wheel.isAccepted());
    QCOMPARE(combo.currentIndex(), 1);
}

// Destroying the focused spin box takes its focus away while 42 is still uncommitted, and that
// must not be reported as a finished edit. The spy keeps its own list, so it can be read after the
// delete.
void TestSpinComboBox::deletedWhileTyping()
{
    auto* combo = new VSpinComboBox;
    prepare(*combo);
    combo->show();
    QApplication::setActiveWindow(combo);
    QVERIFY(QTest::qWaitForWindowActive(combo));
    CDoubleSpinBoxEx* spin = spinOf(*combo);
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());
    spin->lineEdit()->setText(QStringLiteral("42"));
    QSignalSpy finished(combo, &VSpinComboBox::editingFinished);
    delete combo;
    QCOMPARE(finished.count(), 0);
}

void TestSpinComboBox::hugeAffixesKeepTheComboNarrow()
{
    // A 100,000-character prefix and suffix stay whole in the spin box, but
    // do not make the combo (and each of its repaints) as wide as they are.
    VSpinComboBox combo;
    const QString huge(100000, QLatin1Char('x'));
    combo.setPrefix(huge);
    combo.setSuffix(huge);
    CDoubleSpinBoxEx* spin = spinOf(combo);
    QCOMPARE(spin->prefix(), huge);
    QCOMPARE(spin->suffix(), huge);
    combo.resize(200, 24);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    // The layout's minimum may widen the window beyond the 200 asked for, so this is an upper
    // bound, far below the width of 100,000 characters.
    QVERIFY2(combo.width() <= 1100, qPrintable(QString::number(combo.width())));
    QVERIFY(combo.minimumSizeHint().width() <= 1100);
    QImage image(combo.size(), QImage::Format_ARGB32_Premultiplied);
    combo.render(&image);

    // Short affixes ask for their room as before.
    combo.setPrefix(QStringLiteral("f "));
    combo.setSuffix(QStringLiteral(" ms"));
    // Zero means that no explicit minimum width is set, so whatever held the huge affixes narrow
    // leaves nothing behind.
    QCOMPARE(spin->minimumWidth(), 0);
}

TESSERA_TEST_MAIN(TestSpinComboBox)
#include "tst_spincombobox.moc"
