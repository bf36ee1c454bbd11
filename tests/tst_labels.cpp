/*
 * Tests two eliding labels, Tessera::LabelEx and the global LabelEx, and two status labels,
 * AlarmLabel and PointLabel. An eliding label keeps its full text, returned by text(), apart from
 * the possibly shortened one on display, so the checks compare text() with QLabel::text().
 * Tessera::LabelEx fits its text to its maximum width and does so again on a resize; the global
 * one fits to its current width, in its own setText() only. A status label turns a number into a
 * property value that style sheet rules select on, and is polished again only when that value
 * changes.
 */
#include "support/testmain.h"

#include <tessera/widgets/alarmlabel.h>
#include <tessera/widgets/globallabelex.h>
#include <tessera/widgets/labelex.h>
#include <zrwidgets/qssloader.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleFactory>

namespace {

// Counts the polishes a widget gets, to tell a re-polish from none.
class CountingStyle : public QProxyStyle
{
public:
    CountingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    using QProxyStyle::polish;
    void polish(QWidget* widget) override
    {
        ++polishes;
        QProxyStyle::polish(widget);
    }
    int polishes = 0;
};

// Cuts off the fraction: a text 250.7 pixels wide counts as 250. A label limited to exactly that
// width must still show the text in full, as the exact fit row of labelExElides() demands.
int measuredWidth(const QWidget& widget, const QString& text)
{
    return int(QFontMetricsF(widget.font()).horizontalAdvance(text));
}

// The label is never shown; the events are delivered to it directly. A click is reported on the
// press of the left button, without waiting for a release.
template <typename Label>
void checkMouseSignals()
{
    Label label;
    QSignalSpy clicked(&label, &Label::signal_mouseclicked);
    QSignalSpy entered(&label, &Label::signal_mouseenter);
    QSignalSpy left(&label, &Label::signal_mouseleave);

    QTest::mousePress(&label, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(clicked.count(), 0);
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(clicked.count(), 1);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&label, &enter);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    QCOMPARE(left.count(), 1);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(label.property("isLabelEx"), QVariant(true));

    // A receiver of the click may delete the label.
    QPointer<Label> doomed = new Label;
    // Deletes the label inside its own press handler, so the handler must not touch the label
    // after emitting. The QPointer is captured by reference and turns null, which proves that the
    // deletion took place.
    QObject::connect(doomed.data(), &Label::signal_mouseclicked, doomed.data(), [&doomed] { delete doomed.data(); });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(doomed.data(), &press);
    QVERIFY(doomed.isNull());
}

const QString kLong = QStringLiteral("A rather long label text that needs room");

// Ways a text reaches a label other than its own setText(text[, tip]).
enum class Route { QLabelSetText, QLabelSetNumInt, QLabelSetNumDouble, QLabelClear, StringConnection, OwnSetNum, OwnClear };

// Sends `text` (or the number it spells) to the label along `route`.
template <typename Label>
void sendText(Label& label, Route route, const QString& text)
{
    // QLabel's setters are not virtual, so calls through this reference run QLabel's code and
    // bypass a setText() of the derived class. The label has to notice such a text by other means.
    QLabel& base = label;
    switch (route) {
    case Route::QLabelSetText: base.setText(text); break;
    case Route::QLabelSetNumInt: base.setNum(text.toInt()); break;
    case Route::QLabelSetNumDouble: base.setNum(text.toDouble()); break;
    case Route::QLabelClear: base.clear(); break;
    // The slot is looked up by name in the label's meta-object at run time. The sender's name
    // starts empty, so a non-empty text is a change and emits the signal; the connection ends when
    // the sender goes out of scope.
    case Route::StringConnection: {
        QObject sender;
        QVERIFY(QObject::connect(&sender, SIGNAL(objectNameChanged(QString)), &label, SLOT(setText(QString))));
        sender.setObjectName(text);
        break;
    }
    case Route::OwnSetNum: QMetaObject::invokeMethod(&label, "setNum", Q_ARG(int, text.toInt())); break;
    case Route::OwnClear: QMetaObject::invokeMethod(&label, "clear"); break;
    }
}

// Each text is the form its route produces, because the tests compare it with text(): "42" goes
// through toInt() and setNum() and comes back as "42". The long text does not fit in half the
// width of kLong, while the numbers and the empty text do, so the rows cover both outcomes of a
// later fit.
void addRoutes()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("text");
    const QString other = QStringLiteral("Another text, even longer than the first one was");
    QTest::newRow("QLabel::setText") << int(Route::QLabelSetText) << other;
    QTest::newRow("QLabel::setNum(int)") << int(Route::QLabelSetNumInt) << QStringLiteral("42");
    QTest::newRow("QLabel::setNum(double)") << int(Route::QLabelSetNumDouble) << QStringLiteral("2.5");
    QTest::newRow("QLabel::clear") << int(Route::QLabelClear) << QString();
    QTest::newRow("string connection") << int(Route::StringConnection) << other;
    QTest::newRow("setNum slot") << int(Route::OwnSetNum) << QStringLiteral("7");
    QTest::newRow("clear slot") << int(Route::OwnClear) << QString();
}

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT
private slots:
    void labelExElides_data();
    void labelExElides();
    void labelExRichTextToolTip();
    void labelExResizeReElides();
    void labelExSignals() { checkMouseSignals<Tessera::LabelEx>(); }
    void labelExTextFromElsewhere_data() { addRoutes(); }
    void labelExTextFromElsewhere();

    void globalLabelExElides_data();
    void globalLabelExElides();
    void globalLabelExIgnoresResize();
    void globalLabelExSignals() { checkMouseSignals<LabelEx>(); }
    void globalLabelExTextFromElsewhere_data() { addRoutes(); }
    void globalLabelExTextFromElsewhere();

    void alarmLabelText();
    void alarmLabelStatus_data();
    void alarmLabelStatus();
    void pointLabelStatus_data();
    void pointLabelStatus();
    void repolishOnlyOnChange();
    void sheetColoursFollowStatus();
};

void TestLabels::labelExElides_data()
{
    QTest::addColumn<int>("room"); // maximum width relative to the text's width; INT_MIN: none set
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("elided");

    QTest::newRow("no maximum") << INT_MIN << int(Qt::ElideRight) << false;
    // This row and the next pin the comparison to the pixel: for a text 250 pixels wide, room 0
    // sets a maximum of 250 and nothing is cut, while room -1 sets 249 and the text must be
    // elided.
    QTest::newRow("exact fit") << 0 << int(Qt::ElideRight) << false;
    QTest::newRow("one pixel short, right") << -1 << int(Qt::ElideRight) << true;
    QTest::newRow("half, right") << -100 << int(Qt::ElideRight) << true;
    QTest::newRow("half, left") << -100 << int(Qt::ElideLeft) << true;
    QTest::newRow("half, middle") << -100 << int(Qt::ElideMiddle) << true;
}

void TestLabels::labelExElides()
{
    QFETCH(int, room);
    QFETCH(int, mode);
    QFETCH(bool, elided);

    Tessera::LabelEx label;
    label.setToolTip(QStringLiteral("stale"));
    label.setTextElideMode(Qt::TextElideMode(mode));
    const int width = measuredWidth(label, kLong);
    if (room != INT_MIN)
        label.setMaximumWidth(width + room);
    label.setText(kLong);

    QCOMPARE(label.text(), kLong);
    if (!elided) {
        QCOMPARE(label.QLabel::text(), kLong);
        QCOMPARE(label.toolTip(), QString());
        return;
    }
    const QString expected =
        QFontMetricsF(label.font()).elidedText(kLong, Qt::TextElideMode(mode), label.maximumWidth());
    QCOMPARE(label.QLabel::text(), expected);
    QVERIFY(label.QLabel::text() != kLong);
    QVERIFY(int(QFontMetricsF(label.font()).horizontalAdvance(label.QLabel::text())) <= label.maximumWidth());
    QCOMPARE(label.toolTip(), kLong);
    const QChar ellipsis(0x2026);
    if (mode == Qt::ElideRight)
        QVERIFY(label.QLabel::text().endsWith(ellipsis));
    else if (mode == Qt::ElideLeft)
        QVERIFY(label.QLabel::text().startsWith(ellipsis));

    // A later text that fits clears the tool tip again.
    label.setText(QStringLiteral("A"));
    QCOMPARE(label.QLabel::text(), QStringLiteral("A"));
    QCOMPARE(label.toolTip(), QString());
}

void TestLabels::labelExRichTextToolTip()
{
    Tessera::LabelEx label;
    const QString rich = QStringLiteral("<b>Bold</b> and <i>italic</i> words that do not fit");
    // The width is measured over the markup with its tags, and the display is cut from that same
    // string. Only the tool tip is turned into plain text; text() returns the markup unchanged.
    label.setMaximumWidth(measuredWidth(label, rich) / 3);
    label.setText(rich);
    QCOMPARE(label.toolTip(), QStringLiteral("Bold and italic words that do not fit"));
    QCOMPARE(label.QLabel::text(),
             QFontMetricsF(label.font()).elidedText(rich, Qt::ElideRight, label.maximumWidth()));
    QCOMPARE(label.text(), rich);
}

void TestLabels::labelExResizeReElides()
{
    Tessera::LabelEx label;
    label.setText(kLong);
    QCOMPARE(label.QLabel::text(), kLong);

    // The maximum changes without a new text; the next resize fits it.
    label.setMaximumWidth(measuredWidth(label, kLong) / 2);
    // The event triggers the refit, while the maximum set just before it decides the outcome:
    // first half the text's width, then no limit.
    QResizeEvent shrink(QSize(label.maximumWidth(), 20), QSize(400, 20));
    QApplication::sendEvent(&label, &shrink);
    QVERIFY(label.QLabel::text().endsWith(QChar(0x2026)));
    QCOMPARE(label.toolTip(), kLong);

    label.setMaximumWidth(QWIDGETSIZE_MAX);
    QResizeEvent grow(QSize(400, 20), QSize(label.maximumWidth(), 20));
    QApplication::sendEvent(&label, &grow);
    QCOMPARE(label.QLabel::text(), kLong);
    QCOMPARE(label.toolTip(), QString());
}

void TestLabels::labelExTextFromElsewhere()
{
    QFETCH(int, route);
    QFETCH(QString, text);

    Tessera::LabelEx label;
    label.setMaximumWidth(measuredWidth(label, kLong) / 2);
    label.setText(kLong);
    QVERIFY(label.QLabel::text() != kLong);

    sendText(label, Route(route), text);
    QCOMPARE(label.text(), text);

    // Whatever the route, the next resize fits the new text and never
    // brings the earlier one back.
    QResizeEvent resize(QSize(label.maximumWidth(), 20), QSize(10, 20));
    QApplication::sendEvent(&label, &resize);
    // Shortening the display during the resize must not be taken for a new text from elsewhere, or
    // text() would now return the elided string.
    QCOMPARE(label.text(), text);
    const bool fits = measuredWidth(label, text) <= label.maximumWidth();
    const QString shown =
        fits ? text : QFontMetricsF(label.font()).elidedText(text, Qt::ElideRight, label.maximumWidth());
    QCOMPARE(label.QLabel::text(), shown);
    QCOMPARE(label.toolTip(), fits ? QString() : text);
}

void TestLabels::globalLabelExTextFromElsewhere()
{
    QFETCH(int, route);
    QFETCH(QString, text);

    LabelEx label;
    label.resize(QFontMetrics(label.font()).horizontalAdvance(kLong) / 2, 20);
    label.setText(kLong, true);
    QVERIFY(label.QLabel::text() != kLong);

    sendText(label, Route(route), text);
    QCOMPARE(label.text(), text);
    // Unlike in Tessera::LabelEx, a text from another route is shown whole even when it is wider
    // than the label, and the later resize brings back neither the earlier text nor its shortened
    // form.
    QCOMPARE(label.QLabel::text(), text);
    label.resize(2000, 20);
    QCOMPARE(label.text(), text);
    QCOMPARE(label.QLabel::text(), text);
}

// A text that fits clears an earlier tool tip even with the flag off. One that does not fit
// replaces the tool tip with the flag on and leaves it alone with the flag off.
void TestLabels::globalLabelExElides_data()
{
    QTest::addColumn<int>("room"); // widget width relative to the text's width
    QTest::addColumn<bool>("showToolTip");
    QTest::addColumn<bool>("elided");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("fits, clears tool tip") << 0 << false << false << QString();
    QTest::newRow("too narrow, tool tip") << -1 << true << true << kLong;
    QTest::newRow("too narrow, keeps earlier") << -60 << false << true << QStringLiteral("earlier");
}

void TestLabels::globalLabelExElides()
{
    QFETCH(int, room);
    QFETCH(bool, showToolTip);
    QFETCH(bool, elided);
    QFETCH(QString, toolTip);

    LabelEx label;
    label.setToolTip(QStringLiteral("earlier"));
    label.setElideMode(Qt::ElideMiddle);
    const int width = QFontMetrics(label.font()).horizontalAdvance(kLong);
    // resize() changes width() at once, even on a hidden widget, so it has to come before
    // setText(), which fits the text to that width.
    label.resize(width + room, 20);
    label.setText(kLong, showToolTip);

    QCOMPARE(label.text(), kLong);
    QCOMPARE(label.toolTip(), toolTip);
    const QString expected =
        elided ? QFontMetrics(label.font()).elidedText(kLong, Qt::ElideMiddle, label.width()) : kLong;
    QCOMPARE(label.QLabel::text(), expected);
    QCOMPARE(label.QLabel::text() != kLong, elided);
}

void TestLabels::globalLabelExIgnoresResize()
{
    LabelEx label;
    label.resize(QFontMetrics(label.font()).horizontalAdvance(kLong) / 2, 20);
    label.setText(kLong, true);
    const QString shown = label.QLabel::text();
    QVERIFY(shown != kLong);
    label.resize(2000, 20);
    // A hidden widget gets its own resize event only when it is shown, so one is sent by hand to
    // make sure that the label really sees the growth.
    QResizeEvent grow(QSize(2000, 20), QSize(10, 20));
    QApplication::sendEvent(&label, &grow);
    QCOMPARE(label.QLabel::text(), shown);
}

void TestLabels::alarmLabelText()
{
    Tessera::AlarmLabel label;
    QCOMPARE(label.alignment(), Qt::Alignment(Qt::AlignRight));
    QCOMPARE(Tessera::PointLabel().alignment(), Qt::Alignment(Qt::AlignRight));

    label.setUnit(QStringLiteral("℃"));
    label.setShowText(QStringLiteral("42"));
    QCOMPARE(label.text(), QStringLiteral("42℃"));
    // A new unit does not touch the text on display. It is appended at the next setShowText(), so
    // 42℃ stays until 43% replaces it.
    label.setUnit(QStringLiteral("%"));
    QCOMPARE(label.text(), QStringLiteral("42℃"));
    label.setShowText(QStringLiteral("43"));
    QCOMPARE(label.text(), QStringLiteral("43%"));

    QCOMPARE(label.getMode(), 0);
    label.setMode(3);
    QCOMPARE(label.getMode(), 3);
}

// The rows outside 0 to 2, one of them negative, expect the property value null, while status()
// still returns the number as it was given.
void TestLabels::alarmLabelStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("value");
    QTest::newRow("normal") << 0 << "normal";
    QTest::newRow("warning") << 1 << "warning";
    QTest::newRow("fault") << 2 << "fault";
    QTest::newRow("unknown") << 5 << "null";
    QTest::newRow("negative") << -1 << "null";
}

void TestLabels::alarmLabelStatus()
{
    QFETCH(int, status);
    QFETCH(QString, value);
    Tessera::AlarmLabel label;
    QCOMPARE(label.status(), 0);
    label.setStatus(1); // a different earlier state, so every row is a change
    label.setStatus(status);
    QCOMPARE(label.status(), status);
    QCOMPARE(label.property("alarmLabel").toString(), value);
}

// The numbers are read differently than by AlarmLabel: here 1 is normal and 0 gives null, whereas
// there 0 is normal and 1 is warning.
void TestLabels::pointLabelStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("value");
    QTest::newRow("zero") << 0 << "null";
    QTest::newRow("normal") << 1 << "normal";
    QTest::newRow("alarm") << 2 << "alarm";
    QTest::newRow("unknown") << 3 << "null";
}

void TestLabels::pointLabelStatus()
{
    QFETCH(int, status);
    QFETCH(QString, value);
    Tessera::PointLabel label;
    label.setLableStatus(2);
    label.setLableStatus(status);
    QCOMPARE(label.property("pointLabel").toString(), value);
}

void TestLabels::repolishOnlyOnChange()
{
    // Declared before the labels so that it is destroyed after them; setStyle() does not take
    // ownership.
    CountingStyle style;
    Tessera::AlarmLabel alarm;
    Tessera::PointLabel point;
    alarm.setStyle(&style);
    point.setStyle(&style);
    style.polishes = 0;

    alarm.setStatus(1);
    QCOMPARE(style.polishes, 1);
    alarm.setStatus(1);
    QCOMPARE(style.polishes, 1);
    // Both numbers map to null: the first changes the property from warning and polishes once
    // more, while the second changes only the stored number.
    alarm.setStatus(7); // "null"
    alarm.setStatus(8); // still "null"
    QCOMPARE(style.polishes, 2);
    QCOMPARE(alarm.status(), 8);

    point.setLableStatus(2);
    point.setLableStatus(2);
    QCOMPARE(style.polishes, 3);
    point.setLableStatus(1);
    QCOMPARE(style.polishes, 4);
}

void TestLabels::sheetColoursFollowStatus()
{
    // The library's global style sheet colours both properties.
    const QString sheet = QssLoader::load(QStringLiteral(":/style/global_style.css"));
    QVERIFY(sheet.contains(QLatin1String("alarmLabel")));
    QWidget host;
    auto& alarm = *new Tessera::AlarmLabel(&host);
    auto& point = *new Tessera::PointLabel(&host);
    host.setStyleSheet(sheet);
    host.ensurePolished();
    alarm.ensurePolished();

    // A style sheet's text colour reaches the widget's palette when the widget is polished, so the
    // palette shows whether the last status change led to a new polish.
    const auto colour = [](const QWidget& w) { return w.palette().color(QPalette::WindowText); };
    // Starts with 2 because a new alarm label is already at 0, and setting the state it has would
    // not polish it again. Each later value differs from the one before it.
    alarm.setStatus(2);
    QCOMPARE(colour(alarm), QColor(226, 56, 56));
    alarm.setStatus(0);
    QCOMPARE(colour(alarm), QColor(49, 194, 124));
    alarm.setStatus(1);
    QCOMPARE(colour(alarm), QColor(235, 188, 21));
    alarm.setStatus(5);
    QCOMPARE(colour(alarm), QColor(196, 196, 196));
    point.setLableStatus(2);
    QCOMPARE(colour(point), QColor(255, 255, 0));
    point.setLableStatus(1);
    QCOMPARE(colour(point), QColor(0, 128, 0));
    point.setLableStatus(0);
    QCOMPARE(colour(point), QColor(128, 128, 128));
}

TESSERA_TEST_MAIN(TestLabels)
#include "tst_labels.moc"
