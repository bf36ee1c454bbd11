/*
 * Checks VStringComboBox, a combo box with a LineEditEx on its face so that the current item can
 * be renamed in place. An item's kEditable mark decides whether the edit is enabled, typing is
 * held to 15 UTF-8 bytes, and the end of an edit announces the name through editingNameChange.
 * Texts set from code escape that limit and are elided to the width instead. Many tests send focus
 * events directly to the edit; those that depend on real focus changes activate a window first.
 * The last ones delete the combo during an edit or from its own signal.
 */
#include <tessera/brindleunits/lineeditex.h>
#include <tessera/brindleunits/vstringcombobox.h>

#include "support/maptranslator.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QWheelEvent>

namespace {

// The item data role that the combo reads to decide whether a name may be edited. An item without
// the mark, such as Beta, is fixed.
constexpr int kEditable = Qt::UserRole + 11;

// The edit's object name equals the combo's class name, and the edit's style sheet selects on it
// too, so a rename has to cover both.
LineEditEx* editOf(VStringComboBox& combo)
{
    return combo.findChild<LineEditEx*>(QStringLiteral("VStringComboBox"));
}

void prepare(VStringComboBox& combo)
{
    combo.addItems({QStringLiteral("Alpha"), QStringLiteral("Beta"),
                    QStringLiteral("A name far longer than fifteen bytes")});
    // addItems on an empty combo already makes row 0 current, before any mark is set. The combo
    // therefore has to read the marks again when row 0 is selected once more, although the index
    // does not change.
    combo.setItemData(0, true, kEditable);
    combo.setItemData(2, true, kEditable);
    // The marks apply from the next selection.
    combo.setCurrentIndex(0);
    combo.resize(200, 24);
}

// Delivers the event without moving the real focus, so it works on a combo that is not shown, but
// hasFocus does not change.
void sendFocus(QWidget* widget, QEvent::Type type)
{
    QFocusEvent event(type, Qt::MouseFocusReason);
    QApplication::sendEvent(widget, &event);
}

QString repeated(const QString& unit, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += unit;
    return s;
}

} // namespace

class TestStringComboBox : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void itemDecidesEditing();
    void byteLimit_data();
    void byteLimit();
    void faceFollowsWidth();
    void emptyNameRestoresCurrent();
    void programmaticTextsBypassLimit();
    void border_data();
    void border();
    void focusSelectsAll();
    void inputNeverChangesItem();
    void modelToolTips();
    void mixedTextsStayHidden();
    void deletedWhileEditing();
    void deletedFromItsSignals_data();
    void deletedFromItsSignals();
    void indexChangeAbandonsEdit();
};

void TestStringComboBox::construction()
{
    VStringComboBox combo;
    LineEditEx* edit = editOf(combo);
    QVERIFY(edit);
    QCOMPARE(edit->elideMode(), Qt::ElideRight);
    QVERIFY(!edit->hasFrame());
    QCOMPARE(edit->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(edit->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(edit->styleSheet(),
             QStringLiteral("QLineEdit#VStringComboBox{background-color: transparent; border: none;} "
                            "\t\t\t\t\t\t\t\t  QLineEdit#VStringComboBox:disabled{background-color: transparent; "
                            "border: none;}"));
    QCOMPARE(combo.styleSheet(), QStringLiteral("QComboBox:disabled{color:rgba(255, 255, 255, 0.96);}\t\t\t\t   "
                                                "QComboBox:hover{border:none;}"));
    QCOMPARE(combo.focusPolicy(), Qt::StrongFocus);
    QVERIFY(qobject_cast<QListView*>(combo.view()));
    QCOMPARE(combo.model()->parent(), &combo);

    auto* layout = qobject_cast<QHBoxLayout*>(combo.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(1, 0, 0, 0));
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->itemAt(0)->widget(), edit);
    auto* separator = qobject_cast<QLabel*>(layout->itemAt(1)->widget());
    QVERIFY(separator);
    QCOMPARE(separator->text(), QStringLiteral("|"));
    QCOMPARE(separator->styleSheet(), QStringLiteral("background-color: transparent; color:#5E5E71;"));
    QCOMPARE(layout->itemAt(2)->sizeHint().width(), 20);

    combo.setLineVisible(false);
    // isHidden reflects the explicit hide or show. isVisible would be false both times, because
    // the combo itself is not shown here.
    QVERIFY(separator->isHidden());
    combo.setLineVisible(true);
    QVERIFY(!separator->isHidden());
}

void TestStringComboBox::itemDecidesEditing()
{
    VStringComboBox combo;
    prepare(combo);
    LineEditEx* edit = editOf(combo);
    QCOMPARE(edit->text(), QStringLiteral("Alpha"));
    QVERIFY(edit->isEnabled());

    combo.setCurrentIndex(1);
    QCOMPARE(edit->text(), QStringLiteral("Beta"));
    QVERIFY(!edit->isEnabled());

    combo.setCurrentText(QStringLiteral("Alpha"));
    QCOMPARE(edit->text(), QStringLiteral("Alpha"));
    QVERIFY(edit->isEnabled());

    // A long name is shown whole (elided to the face), not cut by the
    // limit that applies to typing.
    combo.setCurrentIndex(2);
    QCOMPARE(edit->completeText(), QStringLiteral("A name far longer than fifteen bytes"));
    // completeText holds the whole name and text what the face shows, elided to the edit's width
    // less 10 px.
    QCOMPARE(edit->text(), edit->fontMetrics().elidedText(edit->completeText(), Qt::ElideRight,
                                                          edit->width() - 10));
}

// The limit counts UTF-8 bytes, not characters: five characters of three bytes fill the 15
// exactly. Input that exceeds it is undone back to the last accepted name. With an empty name
// there is nothing to go back to, so the longest prefix that fits is kept.
void TestStringComboBox::byteLimit_data()
{
    const QString threeBytes = QString(QChar(0x4E2D));
    const QString fourBytes = QString::fromUcs4(U"\U0001F600");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("expected");
    // Splitting on an empty separator yields single characters plus empty ends, which
    // SkipEmptyParts drops. The 16 pieces are then typed one by one.
    QTest::newRow("16th ASCII character undone")
        << QString() << QStringList(repeated(QStringLiteral("x"), 16).split(QString(), Qt::SkipEmptyParts))
        << repeated(QStringLiteral("x"), 15);
    QStringList six;
    for (int i = 0; i < 6; ++i)
        six << threeBytes;
    QTest::newRow("five three-byte characters, the sixth undone") << QString() << six << repeated(threeBytes, 5);
    QTest::newRow("paste into an empty name keeps the longest prefix")
        << QString() << QStringList{repeated(QStringLiteral("y"), 40)} << repeated(QStringLiteral("y"), 15);
    QTest::newRow("paste after an accepted name restores it")
        << QStringLiteral("Kept") << QStringList{repeated(QStringLiteral("y"), 40)} << QStringLiteral("Kept");
    // Each character takes four bytes, so three make 12 and a fourth would need 16. The cut stops
    // at 12, leaving three bytes unused, instead of keeping half a pair.
    QTest::newRow("a cut never splits a surrogate pair")
        << QString() << QStringList{repeated(fourBytes, 5)} << repeated(fourBytes, 3);
}

void TestStringComboBox::byteLimit()
{
    QFETCH(QString, start);
    QFETCH(QStringList, typed);
    QFETCH(QString, expected);
    VStringComboBox combo;
    prepare(combo);
    LineEditEx* edit = editOf(combo);
    sendFocus(edit, QEvent::FocusIn);
    edit->setText(start);
    for (const QString& piece : typed) {
        // insert works at the cursor and replaces a selection. end(false) clears any selection,
        // such as the one made on focus, and puts the piece after the text.
        edit->end(false);
        edit->insert(piece);
    }
    QCOMPARE(edit->text(), expected);
    QVERIFY(edit->text().toUtf8().size() <= 15);
}

void TestStringComboBox::faceFollowsWidth()
{
    // Filled before it is laid out, as hosts do.
    VStringComboBox combo;
    prepare(combo);
    // Not renameable, so the edit takes no focus when the window shows.
    const QString name = QStringLiteral("A fixed name far longer than the face");
    combo.addItem(name);
    combo.setCurrentIndex(3);
    LineEditEx* edit = editOf(combo);
    combo.resize(120, 24);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QCOMPARE(edit->text(), edit->fontMetrics().elidedText(name, Qt::ElideRight, edit->width() - 10));
    QVERIFY(edit->text() != name);
    combo.resize(500, 24);
    // Polled, since the face may be elided anew only after the resize has been processed. At full
    // length the name needs no tool tip.
    QTRY_COMPARE(edit->text(), name);
    QVERIFY(edit->toolTip().isEmpty());

    // A typed name keeps its text when the width changes.
    combo.setCurrentIndex(0);
    sendFocus(edit, QEvent::FocusIn);
    edit->setText(QStringLiteral("Typed name"));
    sendFocus(edit, QEvent::FocusOut);
    combo.resize(280, 24);
    // Lets any pending refresh of the face run. It must work from the typed name and not fetch the
    // item text Alpha again.
    QCoreApplication::processEvents();
    QCOMPARE(edit->text(), QStringLiteral("Typed name"));
}

// An empty name is not passed on: the edit takes back the current item's text and announces that.
// The count is compared exactly after both edits, so a second report for the same edit would show.
void TestStringComboBox::emptyNameRestoresCurrent()
{
    VStringComboBox combo;
    prepare(combo);
    LineEditEx* edit = editOf(combo);
    QSignalSpy names(&combo, &VStringComboBox::editingNameChange);

    sendFocus(edit, QEvent::FocusIn);
    edit->clear();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(names.count(), 1);
    QCOMPARE(names.at(0).at(0).toString(), QStringLiteral("Alpha"));
    QCOMPARE(edit->text(), QStringLiteral("Alpha"));

    // A typed name is announced once, on Return or on focus loss.
    sendFocus(edit, QEvent::FocusIn);
    edit->setText(QStringLiteral("Gamma"));
    sendFocus(edit, QEvent::FocusOut);
    QCOMPARE(names.count(), 2);
    QCOMPARE(names.at(1).at(0).toString(), QStringLiteral("Gamma"));
}

void TestStringComboBox::programmaticTextsBypassLimit()
{
    VStringComboBox combo;
    prepare(combo);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    LineEditEx* edit = editOf(combo);
    const QString text = QStringLiteral("Custom text wider than the limit");
    combo.setCustomEditText(text);
    QCOMPARE(edit->completeText(), text);
    // Not cut back by the typing limit.
    QCOMPARE(edit->text(), edit->fontMetrics().elidedText(text, Qt::ElideRight, edit->width() - 10));
    // The text has 32 ASCII characters; even its elided form must exceed 15 bytes, or the check
    // could not tell eliding from the typing limit.
    QVERIFY(edit->text().toUtf8().size() > 15);

    combo.setCustomEditText(QString());
    // An empty custom text is ignored and the previous one stays.
    QCOMPARE(edit->completeText(), text);

    // Narrow face: elided on the right with the full text as tool tip.
    combo.resize(90, 24);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.setCustomEditText(text);
    QCOMPARE(edit->toolTip(), text);
    QVERIFY(edit->text().startsWith(QStringLiteral("Cu")));
    QVERIFY(edit->text() != text);
}

// The plain value is half black over the background of 40, hence 20. The rows also fix the
// precedence: the pressed colour wins over the hover colour, and a disabled combo keeps the plain
// border even when hovered.
void TestStringComboBox::border_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("colour");
    // The default pen is black and 1 px wide: half of the edge pixel.
    QTest::newRow("plain") << "plain" << QColor(20, 20, 20);
    QTest::newRow("hovered") << "hover" << QColor(197, 221, 254);
    QTest::newRow("popup open") << "popup" << QColor(QStringLiteral("#255FDE"));
    QTest::newRow("name pressed") << "press" << QColor(QStringLiteral("#255FDE"));
    QTest::newRow("hovered and pressed") << "hover+press" << QColor(QStringLiteral("#255FDE"));
    QTest::newRow("disabled and hovered") << "disabled" << QColor(20, 20, 20);
}

void TestStringComboBox::border()
{
    QFETCH(QString, state);
    QFETCH(QColor, colour);
    VStringComboBox combo;
    prepare(combo);
    // A flat background without borders from the sheet leaves the edge pixel to the border that
    // the combo draws itself.
    combo.setStyleSheet(QStringLiteral("QComboBox { background: rgb(40, 40, 40); border: none; }"
                                       "QComboBox::drop-down { border: none; }"
                                       "QComboBox::down-arrow { image: none; }"));
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    LineEditEx* edit = editOf(combo);

    // Set by hand, so that the hover state needs no real pointer over the window.
    if (state.contains(QLatin1String("hover")) || state == QLatin1String("disabled"))
        combo.setAttribute(Qt::WA_UnderMouse, true);
    if (state.contains(QLatin1String("press"))) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &press);
    }
    if (state == QLatin1String("popup")) {
        // As after a click on the arrow: the combo, not the name, has the
        // focus when the list opens.
        combo.setFocus();
        // showPopup is virtual, so the call through the base reference still runs an override in
        // VStringComboBox.
        static_cast<QComboBox&>(combo).showPopup();
    }
    if (state == QLatin1String("disabled"))
        combo.setEnabled(false);

    const QImage image = TestSupport::render(&combo);
    // Half the height keeps the probe on the straight left edge, away from the corners.
    const QColor edge = TestSupport::pixelOver(image, QPoint(0, combo.height() / 2), QColor(40, 40, 40));
    QVERIFY2(TestSupport::near(edge, colour, 12), qPrintable(edge.name()));
    if (state == QLatin1String("popup")) {
        static_cast<QComboBox&>(combo).hidePopup();
        const QColor after =
            TestSupport::pixelOver(TestSupport::render(&combo), QPoint(0, combo.height() / 2), QColor(40, 40, 40));
        QVERIFY2(TestSupport::near(after, QColor(20, 20, 20), 12), qPrintable(after.name()));
    }
    if (state == QLatin1String("press")) {
        // Leaving the name turns the border back.
        sendFocus(edit, QEvent::FocusOut);
        const QColor after =
            TestSupport::pixelOver(TestSupport::render(&combo), QPoint(0, combo.height() / 2), QColor(40, 40, 40));
        QVERIFY2(TestSupport::near(after, QColor(20, 20, 20), 12), qPrintable(after.name()));
    }
}

void TestStringComboBox::focusSelectsAll()
{
    VStringComboBox combo;
    prepare(combo);
    LineEditEx* edit = editOf(combo);
    edit->deselect();
    sendFocus(edit, QEvent::FocusIn);
    // Polled, because the selection may be made only after the focus event has returned.
    QTRY_COMPARE(edit->selectedText(), QStringLiteral("Alpha"));

    // The focus shows the whole name, not its elided face.
    combo.setCurrentIndex(2);
    sendFocus(edit, QEvent::FocusIn);
    QCOMPARE(edit->text(), QStringLiteral("A name far longer than fifteen bytes"));
}

// Row 1 of three can be left in either direction. The keys all go to one combo, and the index is
// read after the last of them.
void TestStringComboBox::inputNeverChangesItem()
{
    VStringComboBox combo;
    prepare(combo);
    combo.setCurrentIndex(1);
    for (int key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::keyClick(&combo, Qt::Key(key));
    QCOMPARE(combo.currentIndex(), 1);

    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&combo, &wheel);
    QVERIFY(!wheel.isAccepted());
    QCOMPARE(combo.currentIndex(), 1);
}

void TestStringComboBox::modelToolTips()
{
    VStringComboBox combo;
    prepare(combo);
    combo.resize(100, 24);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    static_cast<QComboBox&>(combo).showPopup();
    // The list opens wide enough for its texts; held to the combo's width
    // (as a screen edge would), the long row no longer fits.
    QWidget* popup = combo.view()->window();
    popup->resize(combo.width(), popup->height());
    QCoreApplication::processEvents();
    QAbstractItemModel* model = combo.model();
    QCOMPARE(model->columnCount(), 1);
    model->setData(model->index(1, 0), QStringLiteral("stored tip"), Qt::ToolTipRole);
    // The model works out the tool tip itself and does not return a stored one: a text that fits
    // the list gives an invalid value, a text that does not fit gives itself in full. Beta fits,
    // the long row in the narrowed popup does not.
    QVERIFY(!model->data(model->index(1, 0), Qt::ToolTipRole).isValid());
    QCOMPARE(model->data(model->index(2, 0), Qt::ToolTipRole).toString(),
             QStringLiteral("A name far longer than fifteen bytes"));
    static_cast<QComboBox&>(combo).hidePopup();
}

// The mixed display is not turned on here, so neither a new custom text, an explicit updateUI nor
// a language change may replace the current name on the face.
void TestStringComboBox::mixedTextsStayHidden()
{
    VStringComboBox combo;
    prepare(combo);
    LineEditEx* edit = editOf(combo);
    QVERIFY(!combo.isShowCustomText());
    combo.setCustomText(QStringLiteral("Several"));
    combo.updateUI();
    QCOMPARE(edit->text(), QStringLiteral("Alpha"));

    MapTranslator translator;
    translator.addAny(QStringLiteral("Mixed"), QStringLiteral("Gemischt"));
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(edit->text(), QStringLiteral("Alpha"));
    QVERIFY(!combo.isShowCustomText());
    QCoreApplication::removeTranslator(&translator);
}

// Unlike the tests that use sendFocus, this one needs real focus, because Qt itself takes the
// focus from the edit while the combo is destroyed.
void TestStringComboBox::deletedWhileEditing()
{
    auto* combo = new VStringComboBox;
    prepare(*combo);
    combo->show();
    QApplication::setActiveWindow(combo);
    QVERIFY(QTest::qWaitForWindowActive(combo));
    LineEditEx* edit = editOf(*combo);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->setText(QStringLiteral("Half typed"));
    QSignalSpy names(combo, &VStringComboBox::editingNameChange);
    // The focus loss of the dying combo announces nothing.
    delete combo;
    QCOMPARE(names.count(), 0);
}

void TestStringComboBox::deletedFromItsSignals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("name kept") << "Gamma";
    QTest::newRow("name cleared") << "";
}

void TestStringComboBox::deletedFromItsSignals()
{
    QFETCH(QString, typed);
    QPointer<VStringComboBox> combo = new VStringComboBox;
    prepare(*combo);
    QString announced;
    // The name is copied before the delete, since the reference may not outlive the sender. The
    // combo must not touch its members after this signal returns.
    connect(combo.data(), &VStringComboBox::editingNameChange, this, [&](const QString& name) {
        announced = name;
        delete combo.data();
    });
    LineEditEx* edit = editOf(*combo);
    edit->setText(typed);
    // The edit reports the end of editing; what runs after that report
    // inside the edit itself is the edit's own concern.
    emit edit->editingFinished();
    // The combo and its edit are gone here, so edit must not be used any more; QPointer has turned
    // null by itself.
    QVERIFY(combo.isNull());
    QCOMPARE(announced, typed.isEmpty() ? QStringLiteral("Alpha") : typed);
}

void TestStringComboBox::indexChangeAbandonsEdit()
{
    // Picking a fixed item while a name is typed replaces that name; the
    // abandoned edit reports nothing, and a host that deletes the combo from
    // the report is never called from inside Qt's focus change.
    QWidget window;
    // The window owns the combo as its parent; if the handler deletes the combo first, Qt takes it
    // off the window's children.
    QPointer<VStringComboBox> combo = new VStringComboBox(&window);
    prepare(*combo);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    LineEditEx* edit = editOf(*combo);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->setText(QStringLiteral("Half typed"));
    int names = 0;
    connect(combo.data(), &VStringComboBox::editingNameChange, this, [&] {
        ++names;
        delete combo.data();
    });
    // Beta carries no mark, so the edit is disabled. Disabling a focused widget takes its focus
    // away at once, and QLineEdit then emits editingFinished. Passed on, this would announce Half
    // typed, and the handler would delete the combo while setCurrentIndex is still running.
    combo->setCurrentIndex(1);
    QVERIFY(!combo.isNull());
    QCOMPARE(names, 0);
    QVERIFY(!edit->isEnabled());
    // The focus really was lost, so the count of 0 comes from holding back the report and not from
    // an edit that kept its focus.
    QVERIFY(!edit->hasFocus());
    QCOMPARE(edit->text(), QStringLiteral("Beta"));
}

TESSERA_TEST_MAIN(TestStringComboBox)
#include "tst_stringcombobox.moc"
