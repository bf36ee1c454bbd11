/*
 * Tests two hint widgets, EditAreaHint and ToolTipAreaHint, that show an icon, a text and an
 * optional close button. setText() takes the text, the level, whether to hide by timer and whether
 * to show the close button, and it makes the hint visible. updateText() and updateTextV2() then
 * fit text and size to each other, in several lines or in one. Expected sizes are added up from
 * the margins, gaps and icon sizes that construction() pins down, so a change there carries
 * through the later tests. The last tests feed in extreme sizes, very long texts, and hosts that
 * delete the hint from its own signals.
 */
#include "support/logcapture.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/promptwigets.h>

#include <zrwidgets/qssloader.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <limits>

namespace Model {
// As a host declares it.
enum DeviceTipsType : unsigned char { Screen = 0, Sender = 1, Receiver = 7 };
} // namespace Model

namespace {

// Relies on the icon being the first label among the hint's children and the text the second.
// value() yields null when there is no such label, where at() would assert.
QLabel* iconOf(QWidget* hint)
{
    return hint->findChildren<QLabel*>().value(0);
}

QLabel* textOf(QWidget* hint)
{
    return hint->findChildren<QLabel*>().value(1);
}

// Both hint classes give their close button this object name, so one helper serves them.
QToolButton* closeOf(QWidget* hint)
{
    return hint->findChild<QToolButton*>(QStringLiteral("EditAreaHintCloseBtn"));
}

// Measures with the hint's own font, the measure that the expected widths below are compared with.
int textWidth(QWidget* hint, const QString& text)
{
    return hint->fontMetrics().horizontalAdvance(text);
}

const QString kLongText = QStringLiteral("The receiving card did not answer within the time set for it");

} // namespace

class TestHints : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void levels_data();
    void levels();
    void hidePaths();
    void autoHideTimeout();
    void wrapsIntoLines_data();
    void wrapsIntoLines();
    void autoWidth();
    void elidedLine();
    void narrowStripKeepsOneLine();
    void marginsAndTags();
    void sheetFollowsLevel();
    void toolTipAreaHintWidths();
    void deletedFromOwnSignal_data();
    void deletedFromOwnSignal();
    void lastingHintOutlivesEarlierTimeout_data();
    void lastingHintOutlivesEarlierTimeout();
    void extremeMarginsAndSizes();
    void longTextStaysPaintable_data();
    void longTextStaysPaintable();
};

void TestHints::construction()
{
    EditAreaHint hint;
    QCOMPARE(hint.minimumSize(), QSize(160, 24));
    QCOMPARE(iconOf(&hint)->size(), QSize(14, 14));
    QVERIFY(textOf(&hint)->wordWrap());
    // In milliseconds: 24 hours, so the tool tip does not vanish while it is being read.
    QCOMPARE(textOf(&hint)->toolTipDuration(), 86400000);
    QToolButton* close = closeOf(&hint);
    QVERIFY(close);
    QVERIFY(close->isHidden());
    QCOMPARE(close->size(), QSize(14, 14));
    auto* layout = qobject_cast<QHBoxLayout*>(hint.layout());
    QVERIFY(layout);
    // This spacing and the side margins of 10 return in the width sums of wrapsIntoLines(),
    // autoWidth() and elidedLine().
    QCOMPARE(layout->spacing(), 7);
    QCOMPARE(layout->contentsMargins(), QMargins(10, 3, 10, 3));
    // Before any setText: Information and the first device tag.
    QCOMPARE(int(hint.getLevel()), 0);
    QCOMPARE(int(hint.getType()), 0);

    ToolTipAreaHint tip;
    QCOMPARE(iconOf(&tip)->size(), QSize(16, 16));
    QVERIFY(closeOf(&tip)->isHidden());
    QCOMPARE(tip.layout()->spacing(), 7);
}

void TestHints::levels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("value");
    QTest::newRow("0") << 0 << "Information";
    QTest::newRow("1") << 1 << "Error";
    QTest::newRow("2") << 2 << "Right";
    QTest::newRow("3") << 3 << "Warning";
    // Numbers outside the four known levels, above or below, fall back to the look of "Right".
    QTest::newRow("4") << 4 << "Right";
    QTest::newRow("99") << 99 << "Right";
    QTest::newRow("-1") << -1 << "Right";
}

void TestHints::levels()
{
    QFETCH(int, level);
    QFETCH(QString, value);

    EditAreaHint hint;
    QSignalSpy visible(&hint, &EditAreaHint::signal_visibleChanged);
    hint.setText(QStringLiteral("Check the cable"), eToastHintLevel(level), false, true);
    QCOMPARE(iconOf(&hint)->property("EditAreaHintIconLabel").toString(), value);
    QCOMPARE(hint.property("EditAreaHintFrame").toString(), value);
    QCOMPARE(textOf(&hint)->property("EditAreaHintTextLabel").toString(), value);
    // The number is kept as it was passed: 99 is drawn as "Right" yet still reads back as 99.
    QCOMPARE(int(hint.getLevel()), level);
    QCOMPARE(hint.text(), QStringLiteral("Check the cable"));
    QVERIFY(hint.isVisible());
    QVERIFY(!closeOf(&hint)->isHidden());
    // Showing emits exactly once, although setText() changes several things on the way.
    QCOMPARE(visible.count(), 1);
    QCOMPARE(visible.at(0).at(0).toBool(), true);

    ToolTipAreaHint tip;
    QSignalSpy tipVisible(&tip, &ToolTipAreaHint::signal_visibleChanged);
    tip.setText(QStringLiteral("Saved"), eToastHintLevel(level), false, false);
    QCOMPARE(iconOf(&tip)->property("ToolTipAreaHintIconLabel").toString(), value);
    QCOMPARE(textOf(&tip)->property("ToolTipAreaHintLabel").toString(), value);
    QCOMPARE(textOf(&tip)->text(), QStringLiteral("Saved"));
    QVERIFY(tip.isVisible());
    QCOMPARE(tipVisible.count(), 1);
}

void TestHints::hidePaths()
{
    EditAreaHint hint;
    hint.setText(QStringLiteral("Close me"), ToastHint_Error, false, true);
    QStringList order;
    // Connected after setText(), so the signal for showing is not in the list.
    connect(&hint, &EditAreaHint::signal_enableLanChange, this, [&] { order << QStringLiteral("lan"); });
    connect(&hint, &EditAreaHint::signal_visibleChanged, this, [&](bool visible) {
        order << (visible ? QStringLiteral("shown") : QStringLiteral("hidden"));
        // The hint must be hidden already when it reports so. A failure here returns from the
        // lambda only, but the test still counts as failed.
        QVERIFY(hint.isHidden());
    });
    closeOf(&hint)->click();
    QVERIFY(hint.isHidden());
    // The order matters to a host: the language signal comes first, the visibility signal last.
    QCOMPARE(order, QStringList({QStringLiteral("lan"), QStringLiteral("hidden")}));

    ToolTipAreaHint tip;
    tip.setText(QStringLiteral("Close me"), ToastHint_Error, false, true);
    QSignalSpy lan(&tip, &ToolTipAreaHint::signal_enableLanChange);
    QSignalSpy visible(&tip, &ToolTipAreaHint::signal_visibleChanged);
    closeOf(&tip)->click();
    QVERIFY(tip.isHidden());
    QCOMPARE(lan.count(), 1);
    QCOMPARE(visible.count(), 1);
    QCOMPARE(visible.at(0).at(0).toBool(), false);
}

void TestHints::autoHideTimeout()
{
    EditAreaHint hint;
    auto* timer = hint.findChild<QTimer*>();
    QVERIFY(timer);
    hint.setText(QStringLiteral("Gone soon"), ToastHint_Information, true, false);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);

    // The new time-out is picked up by the next setText() that hides by timer.
    hint.setTimerOut(40);
    hint.setText(QStringLiteral("Gone sooner"), ToastHint_Information, true, false);
    QCOMPARE(timer->interval(), 40);
    // Created while the hint is visible, so the one signal it counts is the hiding.
    QSignalSpy visible(&hint, &EditAreaHint::signal_visibleChanged);
    QTRY_VERIFY(hint.isHidden());
    QCOMPARE(visible.count(), 1);

    // Without auto-hide the strip stays.
    hint.setText(QStringLiteral("Stays"), ToastHint_Information, false, false);
    // Longer than the 40 ms set above, so a timer started by mistake would have fired.
    QTest::qWait(100);
    QVERIFY(hint.isVisible());

    ToolTipAreaHint tip;
    tip.setText(QStringLiteral("Gone soon"), ToastHint_Right, true, false);
    QCOMPARE(tip.findChild<QTimer*>()->interval(), 3000);
    QVERIFY(tip.findChild<QTimer*>()->isActive());
}

void TestHints::wrapsIntoLines_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<bool>("showClose");
    QTest::addColumn<int>("lines");
    // The line count is the text width divided by the room, plus one. Twice the room gives 2 + 1 =
    // 3 lines, and an exact fit still gets a second line, as word wrap seldom fills a line
    // completely.
    QTest::newRow("twice as wide") << 2 << false << 3;
    QTest::newRow("exactly as wide") << 1 << false << 2;
    QTest::newRow("exactly as wide, close button") << 1 << true << 2;
}

void TestHints::wrapsIntoLines()
{
    QFETCH(int, factor);
    QFETCH(bool, showClose);
    QFETCH(int, lines);

    EditAreaHint hint;
    // An even width, so "twice as wide" divides exactly.
    QString text = kLongText;
    // Adds a space or a dot in turn, at most four, until the width is even. With an odd width,
    // halving would round down and the text would be more than twice as wide as its room.
    for (int i = 0; i < 4 && textWidth(&hint, text) % 2; ++i)
        text += QLatin1Char(i % 2 ? '.' : ' ');
    const int tw = textWidth(&hint, text);
    QVERIFY(tw % 2 == 0 || factor == 1);
    const int avail = tw / factor;
    // What the strip needs beside the text: both margins, the icon of 14 and one gap, 41 in all.
    // The close button adds a second gap and its own 14, which makes 62.
    const int extras = 2 * 10 + (showClose ? 2 * 7 + 14 : 7) + 14;
    hint.resize(avail + extras, 24);

    LogCapture log;
    hint.setText(text, ToastHint_Warning, false, showClose);
    // The height is a whole number of lines: 72 for three, 48 for two.
    QCOMPARE(hint.height(), lines * 24);
    QCOMPARE(textOf(&hint)->width(), avail);
    QCOMPARE(textOf(&hint)->text(), text);

    const auto records = log.records();
    // Growing past one line is logged once. The record names updateText, which shows that
    // setText() gets its layout from there.
    QCOMPARE(int(records.size()), 1);
    QCOMPARE(records[0].level, spdlog::level::warn);
    QCOMPARE(QString::fromStdString(records[0].message),
             QStringLiteral("total height = %1 minHeight = 24").arg(lines * 24));
    QVERIFY(QString::fromStdString(records[0].file).contains(QLatin1String("promptwigets")));
    QVERIFY(QString::fromStdString(records[0].function).contains(QLatin1String("updateText")));
}

void TestHints::autoWidth()
{
    EditAreaHint hint;
    hint.resize(200, 24);
    hint.setAutoWidth(true);
    LogCapture log;
    hint.updateText(kLongText);
    QCOMPARE(textOf(&hint)->text(), kLongText);
    // In this mode the text is set but the strip keeps its size and gets no height limit, although
    // the text would need more lines.
    QCOMPARE(hint.size(), QSize(200, 24));
    QCOMPARE(hint.maximumHeight(), QWIDGETSIZE_MAX);
    QCOMPARE(int(log.records().size()), 1);

    // The strip takes the text's width.
    const int tw = textWidth(&hint, kLongText);
    // The second argument makes the strip as wide as its text: 14 + 7 + 20 = 41 plus the text
    // width.
    hint.updateText(kLongText, true);
    QCOMPARE(textOf(&hint)->width(), tw);
    QCOMPARE(hint.width(), 14 + 7 + 2 * 10 + tw);
    // Equal limits mean the width is fixed, so a surrounding layout cannot squeeze the text.
    QCOMPARE(hint.minimumWidth(), hint.maximumWidth());
}

void TestHints::elidedLine()
{
    EditAreaHint hint;
    hint.resize(200, 60);
    // 159 pixels remain for the text.
    const int avail = 200 - 2 * 10 - 7 - 14;
    hint.setText(kLongText, ToastHint_Error, false, false);
    // setText() has just wrapped the text into lines; this call brings the strip back to one line
    // of 24, cuts the text and keeps the full one in the tool tip.
    hint.updateTextV2();
    QLabel* label = textOf(&hint);
    QCOMPARE(label->toolTip(), kLongText);
    QCOMPARE(label->width(), avail);
    QCOMPARE(hint.height(), 24);
    QCOMPARE(label->text(), hint.fontMetrics().elidedText(kLongText, Qt::ElideRight, avail));
    QVERIFY(label->text().endsWith(QChar(0x2026)));

    // A fitting text clears the earlier tool tip and is shown whole.
    hint.setText(QStringLiteral("Short"), ToastHint_Error, false, false);
    // The tool tip from the long text must not linger on a text that fits.
    hint.updateTextV2();
    QVERIFY(label->toolTip().isEmpty());
    QCOMPARE(label->text(), QStringLiteral("Short"));
}

void TestHints::narrowStripKeepsOneLine()
{
    EditAreaHint hint;
    // The default minimum width of 160 would otherwise keep resize() from going down to 30.
    hint.setMinWidth(0);
    QCOMPARE(hint.minimumWidth(), 0);
    hint.resize(30, 24); // narrower than margins, icon and spacing
    hint.setText(kLongText, ToastHint_Error, false, true);
    QCOMPARE(hint.height(), 24);
    // Margins, icon, close button and gaps take 62 of 30 pixels. The negative rest counts as no
    // room, and the strip stays one line high rather than dividing by it.
    QCOMPARE(textOf(&hint)->maximumWidth(), 0);
    hint.updateTextV2();
    QVERIFY(textOf(&hint)->maximumWidth() >= 0 && textOf(&hint)->maximumWidth() < hint.width());

    // Many lines of a very tall line height stop at the largest widget
    // height instead of overflowing.
    EditAreaHint tall;
    tall.resize(60, 24);
    tall.setMinHeight(std::numeric_limits<int>::max() / 2);
    tall.setText(kLongText, ToastHint_Error, false, false);
    QCOMPARE(tall.maximumHeight(), 4096);
}

void TestHints::marginsAndTags()
{
    EditAreaHint hint;
    hint.setHorizontalMargin(4);
    QCOMPARE(hint.layout()->contentsMargins(), QMargins(4, 3, 4, 3));
    // Refused outright: the earlier 4 stays, where HeaderItem-style clamping would give 0.
    hint.setHorizontalMargin(-5); // ignored
    QCOMPARE(hint.layout()->contentsMargins(), QMargins(4, 3, 4, 3));
    hint.setMinHeight(30);
    QCOMPARE(hint.minimumHeight(), 30);
    hint.resize(300, 30);
    hint.setText(QStringLiteral("One line"), ToastHint_Information, false, false);
    QCOMPARE(hint.height(), 30); // one line is m_minHeight high

    QString uuid = QStringLiteral("card-42");
    hint.setUUID(uuid, Model::Receiver);
    QCOMPARE(hint.getUUID(), QStringLiteral("card-42"));
    // The tag comes back as the number the host passed, here 7, although it does not follow on
    // from 0 and 1.
    QCOMPARE(hint.getType(), Model::Receiver);

    hint.setTextTip(QStringLiteral("tip"));
    QCOMPARE(textOf(&hint)->toolTip(), QStringLiteral("tip"));
    hint.setWordWrap(false);
    QVERIFY(!textOf(&hint)->wordWrap());

    // Replaces the level in the frame's property, so a style sheet can match "Normal" like any
    // level.
    hint.setNormalBackgroud();
    QCOMPARE(hint.property("EditAreaHintFrame").toString(), QStringLiteral("Normal"));
}

void TestHints::sheetFollowsLevel()
{
    QWidget host;
    // The sheet sits on the parent and selects by the hint's dynamic properties. Qt does not
    // re-evaluate such rules when a property changes, so the hint has to renew its style with each
    // level or the old colour would stay.
    host.setStyleSheet(QssLoader::load(QStringLiteral(":/style/hintwidget.css")));
    auto* hint = new EditAreaHint(&host);
    hint->resize(300, 24);
    host.resize(320, 40);
    host.show();

    const QPoint probe(295, 12); // inside the border, right of the close-button room
    hint->setText(QStringLiteral("Error"), ToastHint_Error, false, false);
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(hint), probe), QColor(0xdd, 0xd1, 0xd1)));
    hint->setText(QStringLiteral("Warning"), ToastHint_Warning, false, false);
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(hint), probe), QColor(0xd7, 0xca, 0xc2)));
    hint->setNormalBackgroud();
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(hint), probe), QColor(0, 0, 0)));
    // The black strip shows no pale box behind its text: the text label's
    // empty room right of the word is black too.
    const QPoint inText = textOf(hint)->geometry().topRight() + QPoint(-4, textOf(hint)->height() / 2);
    // Makes sure the label reaches well beyond the short word, so the probe hits background and
    // not a letter.
    QVERIFY(textOf(hint)->width() > 120);
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(hint), inText), QColor(0, 0, 0)));
}

void TestHints::toolTipAreaHintWidths()
{
    ToolTipAreaHint tip;
    const int tw = textWidth(&tip, kLongText);
    tip.setText(kLongText, ToastHint_Information, false, false);
    QCOMPARE(textOf(&tip)->minimumWidth(), tw);

    tip.updateText(kLongText, true);
    QCOMPARE(textOf(&tip)->width(), tw);
    // The tool tip hint adds only a gap of 7 and its icon of 16 to the text, no side margins: 23
    // in all.
    QCOMPARE(tip.width(), 7 + 16 + tw);

    tip.setText(kLongText, ToastHint_Information, false, true);
    tip.updateText(kLongText, true);
    // With the close button there is a second gap and 14 more, which makes 44.
    QCOMPARE(tip.width(), 2 * 7 + 16 + 14 + tw);

    // Called without a text, it lays out the current one again.
    tip.updateText();
    QCOMPARE(textOf(&tip)->text(), kLongText);
}

void TestHints::deletedFromOwnSignal_data()
{
    QTest::addColumn<bool>("toolTipHint");
    QTest::addColumn<bool>("onVisibleChanged");
    QTest::newRow("strip, enableLanChange") << false << false;
    QTest::newRow("strip, visibleChanged") << false << true;
    QTest::newRow("tool tip, enableLanChange") << true << false;
    QTest::newRow("tool tip, visibleChanged") << true << true;
}

// A host that drops the hint as soon as it reports hiding must not leave the
// hint running on freed memory (ASan catches the use after free).
void TestHints::deletedFromOwnSignal()
{
    QFETCH(bool, toolTipHint);
    QFETCH(bool, onVisibleChanged);
    QWidget* hint = nullptr;
    if (toolTipHint) {
        auto* tip = new ToolTipAreaHint;
        // Shown before the connection is made, and with the timer running, so the hint is deleted
        // with a time-out still pending.
        tip->setText(QStringLiteral("Bye"), ToastHint_Error, true, true);
        if (onVisibleChanged)
            connect(tip, &ToolTipAreaHint::signal_visibleChanged, this, [tip](bool shown) { if (!shown) delete tip; });
        else
            connect(tip, &ToolTipAreaHint::signal_enableLanChange, this, [tip] { delete tip; });
        hint = tip;
    } else {
        auto* strip = new EditAreaHint;
        strip->setText(QStringLiteral("Bye"), ToastHint_Error, true, true);
        if (onVisibleChanged)
            connect(strip, &EditAreaHint::signal_visibleChanged, this, [strip](bool shown) { if (!shown) delete strip; });
        else
            connect(strip, &EditAreaHint::signal_enableLanChange, this, [strip] { delete strip; });
        hint = strip;
    }
    // Becomes null with the deletion; the plain pointer must not be used after the call below.
    QPointer<QWidget> guard(hint);
    // Invoked by name, so the slot's access does not matter. Within one thread the call is direct,
    // and the deletion has happened when it returns.
    QVERIFY(QMetaObject::invokeMethod(hint, "slot_hideHintWidget"));
    QVERIFY(guard.isNull());
}

void TestHints::lastingHintOutlivesEarlierTimeout_data()
{
    QTest::addColumn<bool>("toolTipHint");
    QTest::newRow("EditAreaHint") << false;
    QTest::newRow("ToolTipAreaHint") << true;
}

// A hint shown to stay must not be hidden by the time-out of the auto-hiding
// hint shown just before it.
void TestHints::lastingHintOutlivesEarlierTimeout()
{
    QFETCH(bool, toolTipHint);
    EditAreaHint edit;
    ToolTipAreaHint tip;
    // The two classes are unrelated pointer types to the conditional operator, so one side is cast
    // to their common base.
    QWidget* hint = toolTipHint ? static_cast<QWidget*>(&tip) : &edit;
    auto show = [&](const QString& text, bool autoHide) {
        if (toolTipHint)
            tip.setText(text, ToastHint_Error, autoHide, false);
        else
            edit.setText(text, ToastHint_Error, autoHide, false);
    };
    if (!toolTipHint)
        edit.setTimerOut(40);
    show(QStringLiteral("Gone soon"), true);
    QVERIFY(hint->findChild<QTimer*>()->isActive());
    show(QStringLiteral("Stays"), false);
    // The main check for the tool tip hint: its time-out is left at the default 3000 ms, far
    // beyond the wait below.
    QVERIFY(!hint->findChild<QTimer*>()->isActive());
    // For the strip, 150 ms outlasts the 40 ms time-out, so a timer left running would hide it
    // here.
    QTest::qWait(toolTipHint ? 50 : 150);
    QVERIFY(hint->isVisible());
}

void TestHints::extremeMarginsAndSizes()
{
    EditAreaHint hint;
    hint.resize(300, 24);
    // Counted for both sides, this margin overflows an int. The sizes derived from it must still
    // come out positive and within Qt's limit for widgets.
    hint.setHorizontalMargin(std::numeric_limits<int>::max());
    hint.setText(QStringLiteral("After a huge margin"), ToastHint_Error, false, true);
    QVERIFY(hint.height() >= 24);
    hint.updateText(QStringLiteral("auto width"), true);
    QVERIFY(hint.width() > 0 && hint.width() <= QWIDGETSIZE_MAX);
    hint.updateTextV2();
    QVERIFY(textOf(&hint)->maximumWidth() >= 0 && textOf(&hint)->maximumWidth() < hint.width());

    // Many lines of the tallest line height: the strip's height saturates.
    hint.setMinHeight(std::numeric_limits<int>::max());
    hint.setMinWidth(std::numeric_limits<int>::max());
    hint.updateText(QString(1000, QLatin1Char('x')));
    QCOMPARE(hint.maximumHeight(), 4096);
    QCOMPARE(hint.minimumWidth(), 4096);
}

// A text far longer than the screen: each hint stays within the 4096 px a
// window of the library can paint, in the direction it grows by its text,
// and shows the text's start cut with an ellipsis.
void TestHints::longTextStaysPaintable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // Both texts are 100000 characters long, but only this one has places to wrap; the row of
    // letters has none.
    const QString words = QStringLiteral("word ").repeated(20000);
    const QString letters(100000, QLatin1Char('x'));
    QTest::newRow("edit strip, words") << 0 << words;
    QTest::newRow("edit strip, one long word") << 0 << letters;
    QTest::newRow("tool tip") << 1 << words;
    QTest::newRow("tool tip, fixed width") << 2 << letters;
}

void TestHints::longTextStaysPaintable()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QScopedPointer<QWidget> hint;
    if (kind == 0) {
        auto* edit = new EditAreaHint;
        // Takes ownership at once, since a failing check below returns from the test early.
        hint.reset(edit);
        edit->resize(200, 24);
        edit->setText(text, ToastHint_Error, false, false);
        // The hint keeps the full text; only the label's copy is cut.
        QCOMPARE(edit->text(), text);
        QVERIFY(edit->height() <= 4096);
        // Together with the other two checks this leaves one height: 170 lines of 24 are 4080, the
        // largest multiple that fits into 4096.
        QVERIFY(edit->height() > 4096 - 24);
        QCOMPARE(edit->height() % 24, 0);
    } else {
        auto* tip = new ToolTipAreaHint;
        hint.reset(tip);
        if (kind == 1)
            tip->setText(text, ToastHint_Error, false, false);
        else
            tip->updateText(text, true);
        QCOMPARE(textOf(tip)->minimumWidth(), 4096);
        QVERIFY(textOf(tip)->minimumSizeHint().width() <= 4096);
    }
    hint->adjustSize();
    // The label alone may take 4096; the 64 allows for what stands beside it, such as the 7 + 16
    // of icon and gap.
    QVERIFY(hint->width() <= 4096 + 64);
    QVERIFY(hint->height() <= 4096);
    const QString shown = textOf(hint.data())->text();
    QVERIFY(shown.size() < text.size());
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // Without the ellipsis, a single character, the rest must be an unchanged beginning of the
    // text.
    QVERIFY(text.startsWith(shown.left(shown.size() - 1)));

    // A short text afterwards is shown whole again.
    if (kind == 2)
        static_cast<ToolTipAreaHint*>(hint.data())->updateText(kLongText, true);
    else if (kind == 1)
        static_cast<ToolTipAreaHint*>(hint.data())->setText(kLongText, ToastHint_Error, false, false);
    else
        static_cast<EditAreaHint*>(hint.data())->setText(kLongText, ToastHint_Error, false, false);
    // The limits and the cut of the long text must leave nothing behind for the next one.
    QCOMPARE(textOf(hint.data())->text(), kLongText);
}

TESSERA_TEST_MAIN(TestHints)
#include "tst_hints.moc"
