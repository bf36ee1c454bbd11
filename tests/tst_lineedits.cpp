/*
 * Checks line edits that show something other than the text they hold, or that react to focus.
 * LineEditEx and ReMarkEdit keep the full text beside an elided one and put the full text in the
 * tool tip whenever it is cut; ReMarkEdit also limits what can be entered, and trims and reports
 * the remark when focus leaves. LabelLineEdit adds an icon, VLineEdit only a class name. Focus
 * events are mostly sent straight to widgets that are never shown; only the deletion test opens a
 * window, because it needs real focus to move.
 */
#include <tessera/brindleunits/labellineedit.h>
#include <tessera/brindleunits/lineeditex.h>
#include <tessera/brindleunits/remarkedit.h>
#include <tessera/brindleunits/vlineedit.h>

#include "support/testmain.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QValidator>
#include <QSignalSpy>

namespace {

// sendEvent runs the handler before it returns, so results can be checked at once. It does not
// move the application's focus: hasFocus() stays as it was.
void sendFocus(QWidget* widget, QEvent::Type type)
{
    QFocusEvent event(type, Qt::OtherFocusReason);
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

class TestLineEdits : public QObject
{
    Q_OBJECT

private slots:
    void lineEditExElides_data();
    void lineEditExElides();
    void lineEditExExactFitIsNotElided();
    void lineEditExAnnouncesFocus();

    void remarkBudget_data();
    void remarkBudget();
    void remarkRefusesFileNameCharacters_data();
    void remarkRefusesFileNameCharacters();
    void remarkSetup();
    void remarkEditingEndsTrimmed();
    void remarkElidesInTheMiddle();

    void labelLineEditIcon_data();
    void labelLineEditIcon();
    void vLineEditIsPlain();
    void deletedFromOwnSignal_data();
    void deletedFromOwnSignal();
};

void TestLineEdits::lineEditExElides_data()
{
    QTest::addColumn<bool>("setMode");
    QTest::addColumn<int>("mode");
    // This row leaves setElideMode uncalled, so it checks the mode a new edit starts with.
    QTest::newRow("default is left") << false << int(Qt::ElideLeft);
    QTest::newRow("right") << true << int(Qt::ElideRight);
    QTest::newRow("middle") << true << int(Qt::ElideMiddle);
}

void TestLineEdits::lineEditExElides()
{
    QFETCH(bool, setMode);
    QFETCH(int, mode);
    LineEditEx edit;
    edit.resize(120, 24);
    if (setMode)
        edit.setElideMode(Qt::TextElideMode(mode));
    QCOMPARE(int(edit.elideMode()), mode);

    const QString path = QStringLiteral("C:/projects/displays/configuration/final_screen_layout.xml");
    edit.changeText(path);
    const QFontMetrics metrics(edit.font());
    QCOMPARE(edit.completeText(), path);
    QCOMPARE(edit.toolTip(), path);
    // 10 of the 120 pixels are kept as margin, which leaves 110 for the text. The expected string
    // is computed with the edit's own font, so the check does not depend on which fonts are
    // installed.
    QCOMPARE(edit.text(), metrics.elidedText(path, Qt::TextElideMode(mode), 110));
    QVERIFY(edit.text() != path);
    // Cutting on the left keeps the file name in view, the part that tells long paths apart.
    if (mode == Qt::ElideLeft)
        QVERIFY(edit.text().endsWith(QStringLiteral("layout.xml")));
    if (mode == Qt::ElideRight)
        QVERIFY(edit.text().startsWith(QStringLiteral("C:/")));

    // A short text is shown as it is, and the tool tip goes.
    edit.changeText(QStringLiteral("a.xml"));
    QCOMPARE(edit.text(), QStringLiteral("a.xml"));
    QVERIFY(edit.toolTip().isEmpty());
}

void TestLineEdits::lineEditExExactFitIsNotElided()
{
    LineEditEx edit;
    const QString text = QStringLiteral("exactly this wide");
    const int w = QFontMetrics(edit.font()).horizontalAdvance(text);
    // Less the margin of 10 this leaves exactly w pixels, so the limit itself still counts as
    // fitting.
    edit.resize(w + 10, 24);
    // An old tool tip is put in place first; otherwise an empty one afterwards would not prove
    // that changeText clears it.
    edit.setToolTip(QStringLiteral("old"));
    edit.changeText(text);
    QCOMPARE(edit.text(), text);
    QVERIFY(edit.toolTip().isEmpty());

    // One pixel less and the text no longer fits.
    edit.resize(w + 9, 24);
    // The text is set again after each resize, so these checks do not say whether a resize alone
    // elides anew.
    edit.changeText(text);
    QVERIFY(edit.text() != text);
    QCOMPARE(edit.toolTip(), text);

    // A widget narrower than its own margin does not break the elision.
    edit.resize(4, 24);
    // 4 - 10 leaves a negative width. What is shown is not checked, but the full text and the tool
    // tip must survive.
    edit.changeText(text);
    QCOMPARE(edit.completeText(), text);
    QCOMPARE(edit.toolTip(), text);
}

void TestLineEdits::lineEditExAnnouncesFocus()
{
    LineEditEx edit;
    QSignalSpy spy(&edit, &LineEditEx::focusIn);
    sendFocus(&edit, QEvent::FocusIn);
    QCOMPARE(spy.count(), 1);
    // Only gaining focus is announced; the count stays at 1 when it leaves.
    sendFocus(&edit, QEvent::FocusOut);
    QCOMPARE(spy.count(), 1);
}

void TestLineEdits::remarkBudget_data()
{
    // A single UTF-16 unit, so 16 of them are far below the maximum length of 30: the budget stops
    // the last one, not the length.
    const QString ideograph = QString(QChar(0x4E2D));
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("16th ideograph undone")
        << repeated(ideograph, 15) << ideograph << repeated(ideograph, 15);
    QTest::newRow("15 ideographs fit") << repeated(ideograph, 14) << ideograph << repeated(ideograph, 15);
    QTest::newRow("24 capitals fit") << QString() << repeated(QStringLiteral("A"), 24)
                                     << repeated(QStringLiteral("A"), 24);
    QTest::newRow("25th capital undone") << repeated(QStringLiteral("A"), 24) << QStringLiteral("B")
                                         << repeated(QStringLiteral("A"), 24);
    // Pasting into an empty edit keeps the start that fits, here 24 of 40, instead of refusing the
    // whole text.
    QTest::newRow("40 capitals pasted into empty keep 24")
        << QString() << repeated(QStringLiteral("A"), 40) << repeated(QStringLiteral("A"), 24);
    // Small letters cost less than capitals, so 26 fit instead of 24.
    QTest::newRow("40 small letters pasted into empty keep 26")
        << QString() << repeated(QStringLiteral("a"), 40) << repeated(QStringLiteral("a"), 26);
    // 30 is also the maximum length that remarkSetup checks, so digits reach that limit without
    // being stopped by the budget first.
    QTest::newRow("30 digits fit") << QString() << repeated(QStringLiteral("1"), 30)
                                   << repeated(QStringLiteral("1"), 30);
    // With text already there, an insertion that goes over is undone as a whole: none of the three
    // ideographs stays, unlike the paste into an empty edit.
    QTest::newRow("ideographs after capitals") << repeated(QStringLiteral("A"), 20)
                                               << repeated(ideograph, 3)
                                               << repeated(QStringLiteral("A"), 20);
    QTest::newRow("mixed inside budget") << QString() << (repeated(ideograph, 5) + QStringLiteral("Ab1"))
                                         << (repeated(ideograph, 5) + QStringLiteral("Ab1"));
}

void TestLineEdits::remarkBudget()
{
    QFETCH(QString, before);
    QFETCH(QString, inserted);
    QFETCH(QString, expected);
    ReMarkEdit edit;
    // At this width the remark is expected to show in full, so text() and remark() can be compared
    // with the same string.
    edit.resize(400, 22);
    edit.setText(before);
    QCOMPARE(edit.remark(), before);
    // Moves the cursor behind the text without selecting it, so that insert() appends instead of
    // replacing.
    edit.end(false);
    edit.insert(inserted);
    QCOMPARE(edit.text(), expected);
    QCOMPARE(edit.remark(), expected);
}

void TestLineEdits::remarkRefusesFileNameCharacters_data()
{
    QTest::addColumn<QString>("character");
    // Each of these nine characters becomes a row of its own, named after itself.
    const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : forbidden)
        QTest::newRow(QString(c).toUtf8().constData()) << QString(c);
    // The blank at the end is accepted while typing; it is trimmed only when editing ends.
    QTest::newRow("dot and blank pass") << QStringLiteral(". ");
}

void TestLineEdits::remarkRefusesFileNameCharacters()
{
    QFETCH(QString, character);
    ReMarkEdit edit;
    edit.setText(QStringLiteral("ab"));
    edit.end(false);
    // Real key events are needed here, since QLineEdit::setText does not consult the validator.
    QTest::keyClicks(&edit, character);
    if (character == QLatin1String(". "))
        QCOMPARE(edit.text(), QStringLiteral("ab. "));
    else
        QCOMPARE(edit.text(), QStringLiteral("ab"));
}

void TestLineEdits::remarkSetup()
{
    ReMarkEdit edit;
    QCOMPARE(edit.objectName(), QStringLiteral("PowerRemarkLineEdit"));
    QCOMPARE(edit.maxLength(), 30);
    // The minimum, maximum and actual height agree, so a layout cannot stretch the edit.
    QCOMPARE(edit.height(), 22);
    QCOMPARE(edit.minimumHeight(), 22);
    QCOMPARE(edit.maximumHeight(), 22);
    QCOMPARE(edit.contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(edit.alignment() & Qt::AlignLeft);
    QVERIFY(edit.validator());
    // As a child of the edit the validator is deleted together with it.
    QCOMPARE(edit.validator()->parent(), &edit);
}

void TestLineEdits::remarkEditingEndsTrimmed()
{
    ReMarkEdit edit;
    edit.resize(300, 22);
    QStringList seen;
    // The signal passes the remark as a non-const reference; the lambda stores a copy of it.
    connect(&edit, &ReMarkEdit::signal_remarkChanged, &edit, [&seen](QString& remark) { seen << remark; });

    sendFocus(&edit, QEvent::FocusIn);
    edit.setText(QStringLiteral("  panel A  "));
    sendFocus(&edit, QEvent::FocusOut);
    // Trimming comes before the signal, so receivers already get the clean text. The blank inside
    // "panel A" stays.
    QCOMPARE(seen, QStringList{QStringLiteral("panel A")});
    QCOMPARE(edit.text(), QStringLiteral("panel A"));
    QCOMPARE(edit.remark(), QStringLiteral("panel A"));

    // Every focus loss reports, changed or not.
    sendFocus(&edit, QEvent::FocusIn);
    sendFocus(&edit, QEvent::FocusOut);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.last(), QStringLiteral("panel A"));
}

void TestLineEdits::remarkElidesInTheMiddle()
{
    ReMarkEdit edit;
    edit.resize(80, 22);
    const QString remark = QStringLiteral("north wall cabinet 12");
    edit.setRemark(remark);
    QCOMPARE(edit.remark(), remark);
    QCOMPARE(edit.toolTip(), remark);
    const QFontMetricsF metrics(edit.font());
    // ReMarkEdit keeps a margin of 5, not 10 as LineEditEx does: 80 - 5 leaves 75 pixels. The
    // fractional font metrics matter too, as whole-pixel ones could cut at another character.
    QCOMPARE(edit.text(), metrics.elidedText(remark, Qt::ElideMiddle, 75));
    QVERIFY(edit.text() != remark);
    QVERIFY(edit.text().startsWith(QStringLiteral("no")));
    QVERIFY(edit.text().endsWith(QStringLiteral("12")));

    // Editing starts from the full remark.
    sendFocus(&edit, QEvent::FocusIn);
    // The elided text is for display only; without this swap the user would be editing the
    // shortened copy.
    QCOMPARE(edit.text(), remark);

    // A remark that fits has no tool tip.
    edit.resize(400, 22);
    edit.setRemark(QStringLiteral("short"));
    QCOMPARE(edit.text(), QStringLiteral("short"));
    QVERIFY(edit.toolTip().isEmpty());
}

void TestLineEdits::labelLineEditIcon_data()
{
    QTest::addColumn<QSize>("pixmapSize");
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("scaled down") << QSize(32, 32) << QSize(12, 12) << QSize(12, 12);
    QTest::newRow("never scaled up") << QSize(8, 8) << QSize(16, 16) << QSize(8, 8);
    // Width and height shrink by the same factor: 20 × 10 has to be halved to fit a width of 10,
    // which gives 10 × 5.
    QTest::newRow("aspect kept") << QSize(20, 10) << QSize(10, 10) << QSize(10, 5);
}

void TestLineEdits::labelLineEditIcon()
{
    QFETCH(QSize, pixmapSize);
    QFETCH(QSize, asked);
    QFETCH(QSize, shown);
    LabelLineEdit edit;
    QCOMPARE(edit.textMargins(), QMargins(14, 0, 0, 0));
    auto* layout = qobject_cast<QHBoxLayout*>(edit.layout());
    // The cast yields null for any other layout; stopping here keeps the next lines from using a
    // null pointer.
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 2, 0));
    QCOMPARE(layout->spacing(), 0);
    auto* label = edit.findChild<QLabel*>();
    QVERIFY(label);
    // The label must not take the focus away from the edit it sits in.
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);

    QPixmap pixmap(pixmapSize);
    pixmap.fill(Qt::red);
    edit.setIcon(QIcon(pixmap), asked);
    // The argument selects the QLabel::pixmap overload that returns a pixmap instead of a pointer
    // to one.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), shown);
    // A red corner shows that the pixmap is the scaled image itself, without a transparent border
    // that pads it to the asked size.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage().pixelColor(0, 0), QColor(Qt::red));
}

void TestLineEdits::vLineEditIsPlain()
{
    QWidget parent;
    auto* edit = new VLineEdit(&parent);
    // The name has no namespace prefix, so style sheets and lookups by class name use plain
    // "VLineEdit".
    QCOMPARE(edit->metaObject()->className(), "VLineEdit");
    // Compares the addresses of the meta objects, so QLineEdit must be the direct base, with no
    // other Q_OBJECT class in between.
    QCOMPARE(edit->metaObject()->superClass(), &QLineEdit::staticMetaObject);
    QCOMPARE(edit->parentWidget(), &parent);
    edit->setText(QStringLiteral("any / text"));
    QCOMPARE(edit->text(), QStringLiteral("any / text"));
}

void TestLineEdits::deletedFromOwnSignal_data()
{
    QTest::addColumn<bool>("remark");
    QTest::newRow("LineEditEx, focusIn") << false;
    QTest::newRow("ReMarkEdit, signal_remarkChanged") << true;
}

namespace {
// Reaches LineEditEx's own focus handler directly: QWidget::event itself
// goes on with the widget after any focus handler, so a deletion from
// focusIn() is only safe as far as the edit's own code goes.
class FocusProbe : public LineEditEx
{
public:
    using LineEditEx::LineEditEx;
    using LineEditEx::focusInEvent;
};
} // namespace

void TestLineEdits::deletedFromOwnSignal()
{
    // A host may delete the edit from the signal it sends while the focus
    // arrives (LineEditEx) or leaves (ReMarkEdit).
    QFETCH(bool, remark);
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* other = new QLineEdit(&window);
    // The QPointer turns null when the edit is destroyed, which is how the end of the test sees
    // the deletion. Both branches are cast because the conditional operator needs one common type.
    QPointer<QLineEdit> edit = remark ? static_cast<QLineEdit*>(new ReMarkEdit(&window))
                                      : static_cast<QLineEdit*>(new FocusProbe(&window));
    layout->addWidget(other);
    layout->addWidget(edit);
    window.show();
    window.activateWindow();
    // setFocus() gives real focus only in an active window, and the ReMarkEdit case depends on it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    int received = 0;
    const auto deleteIt = [&] {
        ++received;
        // Deleting the edit also takes it out of its parent and layout, so the window does not
        // delete it a second time.
        delete edit.data();
    };
    if (remark) {
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        connect(static_cast<ReMarkEdit*>(edit.data()), &ReMarkEdit::signal_remarkChanged, this, deleteIt);
        // Moving the focus makes the edit end its editing and send the signal, so it is destroyed
        // while its own focus handler is still running.
        other->setFocus();
    } else {
        connect(static_cast<LineEditEx*>(edit.data()), &LineEditEx::focusIn, this, deleteIt);
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        static_cast<FocusProbe*>(edit.data())->focusInEvent(&in);
    }
    // One delivery exactly: the handler must neither skip the signal nor send it again.
    QCOMPARE(received, 1);
    QVERIFY(edit.isNull());
}

TESSERA_TEST_MAIN(TestLineEdits)
#include "tst_lineedits.moc"
