/*
 * Tests two message boxes, the complete one with its labels and buttons and the bare one without
 * widgets, by driving them with simulated clicks and keys and comparing sizes, positions and
 * result codes. Probe subclasses open protected members, so that the checks can read the widgets
 * themselves. A modal run blocks in exec(), so a ModalDriver holding the user's action is set up
 * before that call; boxes that are merely shown get their events directly. The same codes are
 * expected throughout: 1 for OK, 0 for Cancel, 2 for Apply and 255 for closing without a choice.
 */
#include <tessera/custommessagebox.h>
#include <tessera/pushbuttonex.h>

#include "support/modaldriver.h"
#include "support/mouse.h"
#include "support/testmain.h"

#include <zrwidgets/qssloader.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QToolButton>

namespace {

// The using declarations turn protected members of the base into public ones, and the inherited
// constructors keep the box's own signatures. If the library renames such a member or makes it
// private, this stops compiling instead of failing at run time.
class ProbeBox : public CustomModelMessageBox
{
public:
    using CustomModelMessageBox::CustomModelMessageBox;
    using CustomModelMessageBox::m_applyBtn;
    using CustomModelMessageBox::m_cancelBtn;
    using CustomModelMessageBox::m_closeBtn;
    using CustomModelMessageBox::m_iconLabel;
    using CustomModelMessageBox::m_noteLabel;
    using CustomModelMessageBox::m_okBtn;
    using CustomModelMessageBox::m_result;
    using CustomModelMessageBox::m_textLabel;
    using CustomModelMessageBox::m_titleLabel;
};

// Opens the result alone, as bareBox() finds no labels or buttons in this class to look at.
class ProbeBareBox : public CustomMessageBox
{
public:
    using CustomMessageBox::CustomMessageBox;
    using CustomMessageBox::m_result;
};

// Fills a box with all three buttons in use. The captions Apply, OK and Cancel are also the keys
// by which the tests pick a button to click, so the action strings in the data rows have to change
// with them.
void fillThree(CustomModelMessageBox* box, bool keepOpenOnApply = false)
{
    // keepOpenOnApply is the fourth argument, followed by three flags left false; boxInformation()
    // sets the last two of those and finds Cancel and Apply hidden.
    box->setBoxInformation(QStringLiteral("Restart"), QStringLiteral("Restart the device now?"), QPixmap(),
                           keepOpenOnApply, false, false, false, QStringLiteral("Apply"), QStringLiteral("OK"),
                           QStringLiteral("Cancel"));
}

// The area left for windows on the primary screen, without the space taken by panels or task bars.
// Positions over a parent are clamped to it, while a box without a parent is centred in the full
// screen geometry.
QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Carries out pending deleteLater() calls. These wait for control to return to an event loop,
// which does not happen in the middle of a test function, so without this a QPointer could still
// hold a box that has closed.
void flushDeletes()
{
    // The null receiver stands for all objects of this thread; naming the event type leaves other
    // posted events in the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs the private slots as tests, in the order of declaration. A slot named like a test
// with _data added fills a table, and the test then runs once per row. QFETCH finds a column by
// the name and type given to addColumn, so the two have to agree.
class TestCustomMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void centring_data();
    void centring();
    void boxInformation();
    void results_data();
    void results();
    void keptBoxSurvivesClose();
    void linefeedSizing_data();
    void linefeedSizing();
    void noteSizing_data();
    void noteSizing();
    void noteNoLargerThanText();
    void buttonSizeRefitsText();
    void dragByAnyPoint();
    void bareBox();
    void deletedFromFinished_data();
    void deletedFromFinished();
    void extremeSizesStayBounded();
};

// Checks a new box before it is filled or shown. Passing false gives a box that outlives its
// closing; the default one deletes itself, which the last lines follow until the pointer is null.
void TestCustomMessageBox::construction()
{
    ProbeBox box(false);
    QCOMPARE(box.size(), QSize(480, 216));
    // Equal limits are what fix the size: neither the user nor the layout can stretch the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QCOMPARE(box.m_titleLabel->property("NormalTitleLabel"), QVariant(true));
    QCOMPARE(box.m_textLabel->property("NormalTipLabel"), QVariant(true));
    QVERIFY(box.m_textLabel->wordWrap());
    // The spelling matters, since results() and deletedFromFinished() look the close button up by
    // the same string.
    QCOMPARE(box.m_closeBtn->objectName(), QStringLiteral("ColseToolBtnWin"));
    QCOMPARE(box.m_closeBtn->size(), QSize(20, 20));
    QCOMPARE(box.m_iconLabel->size(), QSize(40, 40));
    QCOMPARE(box.m_noteLabel->objectName(), QStringLiteral("NoteLabel"));
    QVERIFY(box.m_noteLabel->isHidden());
    // Compared as text, so a bool and a string would both pass. OK and Apply carry true, Cancel
    // carries false.
    QCOMPARE(box.m_okBtn->property("custommessageBtn").toString(), QStringLiteral("true"));
    QCOMPARE(box.m_applyBtn->property("custommessageBtn").toString(), QStringLiteral("true"));
    QCOMPARE(box.m_cancelBtn->property("custommessageBtn").toString(), QStringLiteral("false"));
    for (PushButtonEx* button : {box.m_okBtn, box.m_applyBtn, box.m_cancelBtn})
        QCOMPARE(button->size(), QSize(74, 32));
    // Counts the separators. The condition yields 0 or 1, so a label adds one when both its name
    // and its height of 1 px match.
    int lines = 0;
    for (QLabel* label : box.findChildren<QLabel*>())
        lines += label->objectName() == QLatin1String("Dialog_Line") && label->height() == 1;
    QCOMPARE(lines, 2);
    QVERIFY(!box.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(box.m_result, 255);

    // This box is closed without having been shown, and the attribute has to take effect all the
    // same. The deletion may be merely posted, hence flushDeletes() before the pointer is checked.
    QPointer<CustomModelMessageBox> heap = new CustomModelMessageBox;
    QVERIFY(heap->testAttribute(Qt::WA_DeleteOnClose));
    heap->close();
    flushDeletes();
    QVERIFY(heap.isNull());
}

void TestCustomMessageBox::centring_data()
{
    QTest::addColumn<QRect>("parentGeometry");
    // Centred over the parent, even when the parent is smaller than the box,
    // and kept on the screen.
    QTest::newRow("large parent") << QRect(100, 50, 600, 400);
    // The offsets turn negative here: (200 - 480) / 2 = -140 and (100 - 216) / 2 = -58, so the box
    // starts at (160, 142) and sticks out evenly around its parent.
    QTest::newRow("small parent") << QRect(300, 200, 200, 100);
    // Plain centring gives (-180, -68), which is off the screen, so the expected place is the top
    // left corner of the available area.
    QTest::newRow("parent near the left edge") << QRect(0, 0, 120, 80);
    // The invalid rectangle is the mark for a box without a parent.
    QTest::newRow("no parent") << QRect();
}

void TestCustomMessageBox::centring()
{
    QFETCH(QRect, parentGeometry);
    // Without a frame the parent's geometry is also its outer position, so the expected point does
    // not depend on window decorations.
    QWidget parent(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QPoint expected;
    const QRect desk = available();
    if (parentGeometry.isValid()) {
        parent.setGeometry(parentGeometry);
        parent.show();
        QApplication::processEvents();
        expected = parentGeometry.topLeft()
            + QPoint((parentGeometry.width() - 480) / 2, (parentGeometry.height() - 216) / 2);
        // The upper limit is the last position at which the whole box still fits, for instance
        // 1920 - 480 = 1440 on an area 1920 px wide that starts at 0.
        expected.setX(qBound(desk.x(), expected.x(), desk.x() + desk.width() - 480));
        expected.setY(qBound(desk.y(), expected.y(), desk.y() + desk.height() - 216));
    } else {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        expected = screen.topLeft() + QPoint((screen.width() - 480) / 2, (screen.height() - 216) / 2);
    }
    QPointer<CustomModelMessageBox> box = new CustomModelMessageBox(true, parentGeometry.isValid() ? &parent : nullptr);
    QCOMPARE(box->pos(), expected);
    // Filling it keeps it where it is; it is still centred.
    fillThree(box);
    QCOMPARE(box->pos(), expected);
    // The box was not closed, so delete-on-close has not come into play and the test has to free
    // it.
    delete box;
}

// Checks that texts and icon reach their widgets and that the flags hide the right buttons.
// isHidden() tells a widget's own state; isVisible() would be false for every child as long as the
// box itself is not shown.
void TestCustomMessageBox::boxInformation()
{
    ProbeBox box(false);
    const QPixmap icon(16, 16);
    // With the last two flags set, Cancel and Apply are hidden while OK stays. The hidden Cancel
    // still receives its caption, and the box keeps its size with fewer buttons.
    box.setBoxInformation(QStringLiteral("Title"), QStringLiteral("Body"), icon, false, false, true, true,
                          QStringLiteral("Apply"), QStringLiteral("Go"), QStringLiteral("Stop"));
    QCOMPARE(box.m_titleLabel->text(), QStringLiteral("Title"));
    QCOMPARE(box.m_textLabel->text(), QStringLiteral("Body"));
    QCOMPARE(box.m_iconLabel->pixmap(Qt::ReturnByValue).size(), QSize(16, 16));
    QCOMPARE(box.m_okBtn->text(), QStringLiteral("Go"));
    QCOMPARE(box.m_cancelBtn->text(), QStringLiteral("Stop"));
    QVERIFY(!box.m_okBtn->isHidden());
    QVERIFY(box.m_cancelBtn->isHidden());
    QVERIFY(box.m_applyBtn->isHidden());
    QCOMPARE(box.size(), QSize(480, 216));

    box.setCloseBtnIsVisible(false);
    QVERIFY(box.m_closeBtn->isHidden());
    box.setCloseBtnIsVisible(true);
    QVERIFY(!box.m_closeBtn->isHidden());
}

void TestCustomMessageBox::results_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("keepOpenOnApply");
    QTest::addColumn<int>("expected");
    QTest::newRow("OK") << QStringLiteral("OK") << false << 1;
    QTest::newRow("Cancel") << QStringLiteral("Cancel") << false << 0;
    QTest::newRow("Apply") << QStringLiteral("Apply") << false << 2;
    // With this flag set exec() is expected to return 2 just the same.
    QTest::newRow("Apply, keep open") << QStringLiteral("Apply") << true << 2;
    QTest::newRow("close button") << QStringLiteral("close") << false << 255;
    QTest::newRow("Return") << QStringLiteral("Return") << false << 1;
    // Return means OK even while another button holds the focus: the expected code is 1, not the 2
    // of Apply.
    QTest::newRow("Return, Apply has the focus") << QStringLiteral("Return on Apply") << false << 1;
    QTest::newRow("Enter") << QStringLiteral("Enter") << false << 1;
    QTest::newRow("Escape") << QStringLiteral("Escape") << false << 0;
}

// Runs the box modally once per row: the driver performs the action while exec() blocks, then the
// code and the box's own deletion are checked. A QVERIFY that fails inside the lambda records the
// failure but leaves only the lambda, so the driver's state is checked again afterwards.
void TestCustomMessageBox::results()
{
    QFETCH(QString, action);
    QFETCH(bool, keepOpenOnApply);
    QFETCH(int, expected);
    QPointer<CustomModelMessageBox> box = new CustomModelMessageBox;
    fillThree(box, keepOpenOnApply);
    // Without the close button the focus starts on the first push button.
    box->setCloseBtnIsVisible(!action.endsWith(QLatin1String("on Apply")));
    ModalDriver driver([action](QWidget* modal) {
        if (action == QLatin1String("Return"))
            TestSupport::sendKey(modal, Qt::Key_Return);
        else if (action == QLatin1String("Return on Apply")) {
            // The key goes to the focused button rather than to the box, the way a real key press
            // arrives.
            auto* focused = qobject_cast<PushButtonEx*>(QApplication::focusWidget());
            QVERIFY(focused);
            QCOMPARE(focused->text(), QStringLiteral("Apply"));
            QTest::keyClick(focused, Qt::Key_Return);
        } else if (action == QLatin1String("Enter"))
            TestSupport::sendKey(modal, Qt::Key_Enter);
        else if (action == QLatin1String("Escape"))
            TestSupport::sendKey(modal, Qt::Key_Escape);
        else if (action == QLatin1String("close"))
            QVERIFY(TestSupport::clickButtonNamed(modal, QStringLiteral("ColseToolBtnWin")));
        else
            QVERIFY(TestSupport::clickButton(modal, action));
    });
    // The code has to be taken from the return value, because the box may already be gone after
    // this call.
    const int result = box->exec();
    QVERIFY(driver.found());
    QVERIFY(!driver.timedOut());
    QCOMPARE(result, expected);
    // The box deletes itself once it has closed.
    flushDeletes();
    QVERIFY(box.isNull());
}

// A box made with false stays alive after closing, so a caller can still read m_result and run it
// again. The second run ends with another code, which shows that the 0 of the first does not
// stick.
void TestCustomMessageBox::keptBoxSurvivesClose()
{
    ProbeBox box(false);
    fillThree(&box);
    ModalDriver driver([](QWidget* modal) { QVERIFY(TestSupport::clickButton(modal, QStringLiteral("Cancel"))); });
    QCOMPARE(box.exec(), 0);
    QCOMPARE(box.m_result, 0);
    flushDeletes();
    QVERIFY(!box.isVisible());
    // Still usable: a second run works.
    ModalDriver again([](QWidget* modal) { QVERIFY(TestSupport::clickButton(modal, QStringLiteral("Apply"))); });
    QCOMPARE(box.exec(), 2);
    QCOMPARE(box.m_result, 2);
}

void TestCustomMessageBox::linefeedSizing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withNote");
    const QString sentence = QStringLiteral("The configuration was written to every receiving card of the screen. ");
    QTest::newRow("short") << QStringLiteral("Saved.") << false;
    // Two line feeds make three lines, so the label is expected to be 3 * h + 20 high.
    QTest::newRow("short with line feeds") << QStringLiteral("Saved.\nReboot.\nDone.") << false;
    // An empty text has width 0. The label still gets the height of one line, at least 40 px, and
    // the box its least width of 360.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("long") << sentence.repeated(3) << false;
    // Line feeds count on top of the wrapped lines: an advance of 1200 px with 2 feeds gives (1200
    // + 359) / 360 + 2 = 3 + 1 + 2 = 6 lines.
    QTest::newRow("long with line feeds") << sentence + QLatin1Char('\n') + sentence + QLatin1Char('\n') + sentence
                                          << false;
    QTest::newRow("short with a wider note") << QStringLiteral("Saved.") << true;
    QTest::newRow("long with a note") << sentence.repeated(2) << true;
}

// Recomputes the expected sizes from the label's font metrics, as fonts differ between machines.
// Sizes are compared before the box is shown, and the places of the widgets afterwards, when the
// layout has run.
void TestCustomMessageBox::linefeedSizing()
{
    QFETCH(QString, text);
    QFETCH(bool, withNote);
    QWidget parent(nullptr, Qt::Window | Qt::FramelessWindowHint);
    parent.setGeometry(100, 60, 640, 480);
    parent.show();
    QApplication::processEvents();

    ProbeBox box(false, &parent);
    const QString note = QStringLiteral("Unsaved changes on the other cards are kept.");
    if (withNote)
        box.setNoteText(note);
    box.setLinefeedInformation(QStringLiteral("Result"), text, QPixmap(), false, false, false, true,
                               QString(), QStringLiteral("OK"), QStringLiteral("Cancel"));

    const QFontMetrics metrics = box.m_textLabel->fontMetrics();
    int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    const int lineFeeds = int(text.count(QLatin1Char('\n')));
    QSize label;
    int width = 0;
    // The advance is that of the whole string, so a text with line feeds is held against the limit
    // of 360 as if it stood on one line.
    if (w <= 360) {
        const int textHeight = qMax((1 + lineFeeds) * h + 20, 40);
        // The text label is widened to match the note: a text of 30 px over a note of 250 px gives
        // a label of 250 and a box of 250 + 180 = 430.
        if (withNote)
            w = qMax(w, box.m_noteLabel->width());
        label = QSize(w, textHeight);
        // Up to a label of 180 px the minimum of 360 decides. A label of 360 gives 540, so the
        // width does not jump where the other branch takes over.
        width = qMax(w + 180, 360);
    } else {
        // Adding 359 rounds up to whole lines: 361 px give 720 / 360 = 2, and exactly 720 px give
        // 1079 / 360 = 2 as well.
        const int lines = (w + 359) / 360 + lineFeeds;
        label = QSize(360, qMax(lines * h + 20, 40));
        width = 540;
    }
    // With the least label height of 40 the box is 128 + 40 = 168 high; a note adds its own height
    // and 44 more.
    const int height = 128 + label.height() + (withNote ? box.m_noteLabel->height() + 44 : 0);
    QCOMPARE(box.m_textLabel->size(), label);
    QCOMPARE(box.size(), QSize(width, height));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    // Centred again with its new size.
    QCOMPARE(box.pos(), QPoint(100 + (640 - width) / 2, 60 + (480 - height) / 2));

    // Shown, everything fits: the text, the note and the buttons stay inside.
    box.show();
    QApplication::processEvents();
    const QRect inside = box.rect().adjusted(10, 10, -10, -10);
    // mapTo() gives the child's origin in box coordinates however deeply it is nested, which pos()
    // would not.
    const auto within = [&](QWidget* child) {
        return inside.contains(QRect(child->mapTo(&box, QPoint(0, 0)), child->size()));
    };
    QVERIFY(within(box.m_textLabel));
    QCOMPARE(box.m_textLabel->size(), label);
    QVERIFY(within(box.m_okBtn));
    QVERIFY(within(box.m_iconLabel));
    if (withNote) {
        QVERIFY(within(box.m_noteLabel));
        // A larger width would mean that the layout had stretched the note beyond the size worked
        // out for it.
        QCOMPARE(box.m_noteLabel->width(), box.m_noteLabel->minimumWidth());
        QVERIFY(box.m_noteLabel->mapTo(&box, QPoint(0, 0)).y()
                >= box.m_textLabel->mapTo(&box, QPoint(0, box.m_textLabel->height())).y());
    }
    // The icon stands left of the text, not under it.
    QVERIFY(box.m_iconLabel->mapTo(&box, QPoint(box.m_iconLabel->width(), 0)).x()
            <= box.m_textLabel->mapTo(&box, QPoint(0, 0)).x());
}

void TestCustomMessageBox::noteSizing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << QStringLiteral("Kept.");
    QTest::newRow("one line 1") << QStringLiteral("Kept on the offline cards.");
    QTest::newRow("one line 2") << QStringLiteral("The other cards keep theirs.");
    QTest::newRow("one line 3") << QStringLiteral("Offline cards keep old settings.");
    QTest::newRow("one line 4") << QStringLiteral("Cards that were offline keep theirs.");
    QTest::newRow("long") << QStringLiteral("The note explains at length why the other receiving cards keep their "
                                            "unsaved changes until they are written as well.");
}

// Sets the note on a box that is already sized, then fills the box again. Both fillings pass the
// same texts, so the growth in height can come from the note alone.
void TestCustomMessageBox::noteSizing()
{
    QFETCH(QString, text);
    ProbeBox box(false);
    box.setLinefeedInformation(QStringLiteral("T"), QStringLiteral("Saved."), QPixmap(), false, false, false, true,
                               QString(), QStringLiteral("OK"), QStringLiteral("Cancel"));
    const QSize before = box.size();
    box.setNoteText(text);
    QVERIFY(!box.m_noteLabel->isHidden());
    QCOMPARE(box.m_noteLabel->text(), text);
    const QFontMetrics metrics = box.m_noteLabel->fontMetrics();
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    // A note gets 10 px beyond its lines where the text gets 20, and it has no least height: an
    // advance of 361 px makes two lines and 2 * h + 10.
    const QSize expected = w <= 360 ? QSize(w, h + 10) : QSize(360, (w + 359) / 360 * h + 10);
    QCOMPARE(box.m_noteLabel->size(), expected);
    // The note's lines fit in its label, the one line of a short note too.
    const int flags = Qt::AlignLeft | (box.m_noteLabel->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // The rectangle is 10000 px high so that the height measured is the text's own. Wrapping
    // follows the label's setting, because a one-line note is exactly as wide as its text and
    // leaves no slack for a break.
    QVERIFY(metrics.boundingRect(QRect(0, 0, expected.width(), 10000), flags, text).height() <= expected.height());
    // The box grows only at the next setLinefeedInformation.
    QCOMPARE(box.size(), before);
    box.setLinefeedInformation(QStringLiteral("T"), QStringLiteral("Saved."), QPixmap(), false, false, false, true,
                               QString(), QStringLiteral("OK"), QStringLiteral("Cancel"));
    QCOMPARE(box.height(), before.height() + expected.height() + 44);
}

void TestCustomMessageBox::noteNoLargerThanText()
{
    // The library's sheet sets the text's size and only the note's colour:
    // the note must not come out in the larger window font.
    ProbeBox box(false);
    box.setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css")));
    box.setNoteText(QStringLiteral("Cards that were offline keep their old settings."));
    // QFontInfo reports the font in use in pixels, whereas QFont::pixelSize() is -1 for a font set
    // in points.
    const int textPixels = QFontInfo(box.m_textLabel->font()).pixelSize();
    QCOMPARE(textPixels, 12);
    QVERIFY(QFontInfo(box.m_noteLabel->font()).pixelSize() <= textPixels);
    QVERIFY(box.m_noteLabel->fontMetrics().height() <= box.m_textLabel->fontMetrics().height());
}

// A caption wider than the default 74 px is shown changed, with the full text in the tool tip.
// Giving the button enough room has to undo both.
void TestCustomMessageBox::buttonSizeRefitsText()
{
    ProbeBox box(false);
    const QString longText = QStringLiteral("Apply to all receiving cards");
    box.setBoxInformation(QStringLiteral("T"), QStringLiteral("X"), QPixmap(), false, false, false, false, longText,
                          longText, longText);
    const QFontMetrics metrics(box.m_applyBtn->font());
    QVERIFY(metrics.horizontalAdvance(longText) > 74);
    QCOMPARE(box.m_applyBtn->toolTip(), longText);
    // PushButtonEx has a text() of its own that returns the full caption. The qualified call reads
    // the base button's text instead, which differs as long as the caption does not fit.
    QVERIFY(box.m_applyBtn->QAbstractButton::text() != longText);

    // The extra 20 px leave room around the whole caption. The three heights differ, so a setter
    // that acted on the wrong button would be noticed.
    const int wide = metrics.horizontalAdvance(longText) + 20;
    box.setAppltBtnSize(wide, 32);
    box.setOkBtnSize(wide, 30);
    box.setCancleBtnSize(wide, 28);
    QCOMPARE(box.m_applyBtn->size(), QSize(wide, 32));
    QCOMPARE(box.m_okBtn->size(), QSize(wide, 30));
    QCOMPARE(box.m_cancelBtn->size(), QSize(wide, 28));
    for (PushButtonEx* button : {box.m_applyBtn, box.m_okBtn, box.m_cancelBtn}) {
        QCOMPARE(button->QAbstractButton::text(), longText);
        QVERIFY(button->toolTip().isEmpty());
        QCOMPARE(button->text(), longText);
    }
}

// Drags the box by events sent straight to it. The local point stays the same while the global one
// moves, as it does when a window follows the cursor.
void TestCustomMessageBox::dragByAnyPoint()
{
    ProbeBox box(false);
    fillThree(&box);
    box.show();
    box.move(150, 120);
    QApplication::processEvents();
    // Read back rather than taken as (150, 120), since the window system may place the window
    // elsewhere.
    const QPoint start = box.pos();
    const QPoint local(240, 150); // the middle of the content
    TestSupport::sendMouse(&box, QEvent::MouseButtonPress, local, start + local);
    TestSupport::sendMouse(&box, QEvent::MouseMove, local, start + local + QPoint(-30, 25));
    QCOMPARE(box.pos(), start + QPoint(-30, 25));
    TestSupport::sendMouse(&box, QEvent::MouseButtonRelease, local, start + local + QPoint(-30, 25));
    // The cursor goes to a new place on purpose: a drag that outlived the release would carry the
    // box to start + (50, 50).
    TestSupport::sendMouse(&box, QEvent::MouseMove, local, start + local + QPoint(50, 50), Qt::NoButton);
    QCOMPARE(box.pos(), start + QPoint(-30, 25));

    // A right press does not start a drag.
    const QPoint now = box.pos();
    TestSupport::sendMouse(&box, QEvent::MouseButtonPress, local, now + local, Qt::RightButton);
    TestSupport::sendMouse(&box, QEvent::MouseMove, local, now + local + QPoint(40, 40), Qt::RightButton);
    QCOMPARE(box.pos(), now);
}

// Calls the handlers directly, since there are no buttons to click. Each call replaces the code of
// the one before, in the order 1, 2, 255, 0, and the modal run then has to return 1 in spite of
// the 0 left behind.
void TestCustomMessageBox::bareBox()
{
    QWidget parent(nullptr, Qt::Window | Qt::FramelessWindowHint);
    parent.setGeometry(50, 50, 700, 500);
    ProbeBareBox box(QStringLiteral("any text"), &parent);
    // No widgets of its own: an empty frame.
    QVERIFY(box.findChildren<QAbstractButton*>().isEmpty());
    QVERIFY(box.findChildren<QLabel*>().isEmpty());
    QCOMPARE(box.m_result, 255);

    box.on_handleOkClicked();
    QCOMPARE(box.result(), 1);
    QCOMPARE(box.m_result, 1);
    box.on_handleApplyClicked();
    QCOMPARE(box.result(), 2);
    box.slot_onCloseBtnClicked();
    QCOMPARE(box.result(), 255);
    box.on_handleCancelClicked();
    QCOMPARE(box.result(), 0);

    box.resize(300, 200);
    // The driver must exist before exec() blocks. Return is enough to accept the box although it
    // has no OK button.
    ModalDriver driver([](QWidget* modal) { TestSupport::sendKey(modal, Qt::Key_Return); });
    QCOMPARE(box.exec(), 1);
    QVERIFY(driver.found());
}

void TestCustomMessageBox::deletedFromFinished_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("keepOpenOnApply");
    QTest::addColumn<int>("expected");
    QTest::newRow("Apply") << QStringLiteral("Apply") << false << 2;
    QTest::newRow("Apply, keep open") << QStringLiteral("Apply") << true << 2;
    QTest::newRow("close button") << QStringLiteral("close") << false << 255;
    QTest::newRow("Return") << QStringLiteral("Return") << false << 1;
    QTest::newRow("Enter") << QStringLiteral("Enter") << false << 1;
}

// A host may delete a box from finished(), the last signal of done(); what
// the box does after reporting its result must not touch it then. Both boxes
// run the same handlers, the complete one also with delete-on-close.
void TestCustomMessageBox::deletedFromFinished()
{
    QFETCH(QString, action);
    QFETCH(bool, keepOpenOnApply);
    QFETCH(int, expected);

    // 0 is the complete box that is kept, 1 the one with delete-on-close and 2 the bare one, so
    // each row runs three times.
    for (int kind = 0; kind < 3; ++kind) {
        QDialog* box = nullptr;
        ProbeBareBox* bare = nullptr;
        if (kind == 2) {
            bare = new ProbeBareBox(QStringLiteral("bare"), nullptr);
            box = bare;
        } else {
            auto* full = new CustomModelMessageBox(kind == 1);
            fillThree(full, keepOpenOnApply);
            box = full;
        }
        // Shown without exec(), so that the event, the handler, finished() and the delete all run
        // inside the one call that sends the click or key.
        box->show();
        // box dangles once the handler has run; from then on only the guard may be asked about it.
        QPointer<QDialog> guard(box);
        QList<int> codes;
        // The code goes into a list outside the box before the delete. Comparing the whole list
        // later also catches a signal that did not come at all.
        connect(box, &QDialog::finished, box, [&codes, box](int code) {
            codes << code;
            delete box;
        });
        if (action == QLatin1String("Return"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (action == QLatin1String("Enter"))
            QTest::keyClick(box, Qt::Key_Enter);
        else if (bare && action == QLatin1String("close"))
            bare->slot_onCloseBtnClicked();
        else if (bare)
            // The bare box keeps the flag of the class's default.
            bare->on_handleApplyClicked();
        else if (action == QLatin1String("close"))
            QVERIFY(TestSupport::clickButtonNamed(box, QStringLiteral("ColseToolBtnWin")));
        else
            QVERIFY(TestSupport::clickButton(box, action));
        QVERIFY(!guard);
        QCOMPARE(codes, QList<int>{expected});
    }
}

// Feeds in texts and sizes far beyond a screen and expects results between 0 and 4096 px. The text
// has 30000 line feeds, which at 15 px a line would ask for 450000 px.
void TestCustomMessageBox::extremeSizesStayBounded()
{
    ProbeBox box(false);
    box.setNoteText(QStringLiteral("note ").repeated(20000));
    QVERIFY(box.m_noteLabel->height() > 0 && box.m_noteLabel->height() <= 4096);
    box.setLinefeedInformation(QStringLiteral("Title"), QStringLiteral("line\n").repeated(30000), QPixmap(), false,
                               false, false, false, QStringLiteral("Apply"), QStringLiteral("OK"),
                               QStringLiteral("Cancel"));
    QVERIFY(box.height() > 216 && box.height() <= 4096);
    QVERIFY(box.m_textLabel->height() > 0 && box.m_textLabel->height() <= 4096);

    box.setOkBtnSize(INT_MAX, INT_MAX);
    QVERIFY(box.m_okBtn->width() > 0 && box.m_okBtn->width() <= 4096);
    // Negative sizes are raised to 0, each dimension on its own: in the next call -5 becomes 0
    // while the height of 40 stays.
    box.setCancleBtnSize(INT_MIN, INT_MIN);
    QCOMPARE(box.m_cancelBtn->size(), QSize(0, 0));
    box.setAppltBtnSize(-5, 40);
    QCOMPARE(box.m_applyBtn->size(), QSize(0, 40));
}

// The moc output included below refers to the complete class, so it has to stay after the
// definition; a Q_OBJECT class declared in a source file does not link without it.
TESSERA_TEST_MAIN(TestCustomMessageBox)
#include "tst_custommessagebox.moc"
