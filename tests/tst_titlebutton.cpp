/*
 * Checks a checkable, auto-exclusive button that marks its checked state with an underline label
 * and an alarm with a red dot. The state travels from the toggle to a dynamic property on the
 * underline, which style sheet rules turn into a colour. The tests therefore look at the property
 * as well as at rendered pixels. Repaints are counted through a subclass, since a needless one
 * leaves no trace in the picture.
 */
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/widgets/titlebutton.h>

#include <zrwidgets/qssloader.h>

#include <QBoxLayout>
#include <QLabel>
#include <QSpacerItem>

using Tessera::TitleButton;
using TestSupport::near;
using TestSupport::pixel;
using TestSupport::render;

namespace {

// Counts the paint events that arrive and still lets the button draw itself. A repaint that
// changes nothing on the screen can be seen this way.
class PaintCounter : public TitleButton
{
public:
    using TitleButton::TitleButton;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        TitleButton::paintEvent(event);
    }
};

QLabel* underline(QWidget* button)
{
    return button->findChild<QLabel*>(QStringLiteral("bottomLineLab"));
}

// The colour expected at the centre of a checked button's underline once the global style sheet is
// applied.
const QColor kAccent(0x2f, 0x54, 0xeb);

} // namespace

class TestTitleButton : public QObject
{
    Q_OBJECT
private slots:
    void form();
    void exclusiveUnderlines();
    void alarmDot_data();
    void alarmDot();
    void alarmRepaintsOnlyOnChange();
};

void TestTitleButton::form()
{
    TitleButton button;
    QCOMPARE(button.objectName(), QStringLiteral("TitleButton"));
    QCOMPARE(button.size(), QSize(176, 34));
    QCOMPARE(button.minimumSize(), QSize(176, 34));
    QCOMPARE(button.maximumSize(), QSize(176, 200));
    QCOMPARE(button.windowTitle(), QStringLiteral("Form"));
    QVERIFY(button.isCheckable());
    QVERIFY(button.autoExclusive());
    QVERIFY(button.text().isEmpty());
    QVERIFY(!button.isAlarm());

    auto* horizontal = qobject_cast<QHBoxLayout*>(button.layout());
    QVERIFY(horizontal);
    QCOMPARE(horizontal->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(horizontal->spacing(), 0);
    QCOMPARE(horizontal->contentsMargins(), QMargins());
    // The row holds a spacer, the column with the underline and another spacer. Their hints add up
    // to 37 + 93 + 38 = 168 of the button's 176 px, so the layout has 8 px left to share out.
    QCOMPARE(horizontal->count(), 3);
    QCOMPARE(horizontal->itemAt(0)->spacerItem()->sizeHint(), QSize(37, 20));
    QCOMPARE(horizontal->itemAt(2)->spacerItem()->sizeHint(), QSize(38, 20));
    auto* vertical = button.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout"));
    QVERIFY(vertical);
    QCOMPARE(horizontal->itemAt(1)->layout(), vertical);
    QCOMPARE(vertical->spacing(), 0);
    QCOMPARE(vertical->itemAt(0)->spacerItem()->sizeHint(), QSize(20, 40));

    QLabel* line = underline(&button);
    QVERIFY(line);
    QCOMPARE(vertical->itemAt(1)->widget(), line);
    QCOMPARE(line->minimumSize(), QSize(93, 3));
    QCOMPARE(line->maximumSize(), QSize(93, 3));
    QCOMPARE(line->alignment(), Qt::AlignHCenter | Qt::AlignBottom);
    QVERIFY(line->text().isEmpty());
    // Never toggled: the underline matches neither rule.
    QVERIFY(!line->property("TopTitleBtnChecked").isValid());
}

void TestTitleButton::exclusiveUnderlines()
{
    QWidget host;
    // A style sheet also applies to a widget's descendants, so setting it once on the host reaches
    // the underlines inside the buttons.
    host.setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css")));
    auto* layout = new QHBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QVector<TitleButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        buttons << new TitleButton(&host);
        buttons.last()->setText(QStringLiteral("Page %1").arg(i));
        layout->addWidget(buttons.last());
    }
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // Auto-exclusive buttons with the same parent uncheck one another. Button 0 is toggled on and
    // off again, button 2 is toggled on and button 1 is never toggled. This yields the three
    // property states compared below: false, true and not set.
    buttons[0]->setChecked(true);
    buttons[2]->setChecked(true);
    QVERIFY(!buttons[0]->isChecked());
    QVERIFY(!buttons[1]->isChecked());
    QVERIFY(buttons[2]->isChecked());
    QCOMPARE(underline(buttons[0])->property("TopTitleBtnChecked"), QVariant(false));
    QVERIFY(!underline(buttons[1])->property("TopTitleBtnChecked").isValid());
    QCOMPARE(underline(buttons[2])->property("TopTitleBtnChecked"), QVariant(true));

    const QImage image = render(&host);
    // The picture shows the whole host, so the centre of an underline has to be mapped from the
    // label's coordinates to the host's.
    auto centreOf = [&](int i) {
        QLabel* line = underline(buttons[i]);
        return line->mapTo(&host, line->rect().center());
    };
    QVERIFY(near(pixel(image, centreOf(2)), kAccent));
    // Without the accent colour the underline is fully transparent, both after an uncheck and when
    // it was never toggled.
    QCOMPARE(pixel(image, centreOf(0)).alpha(), 0);
    QCOMPARE(pixel(image, centreOf(1)).alpha(), 0);
}

void TestTitleButton::alarmDot_data()
{
    QTest::addColumn<int>("height");
    // Both heights use the same sample points, which shows that the dot keeps its distance from
    // the top when the button grows.
    QTest::newRow("34 high") << 34;
    QTest::newRow("120 high") << 120;
}

void TestTitleButton::alarmDot()
{
    QFETCH(int, height);
    TitleButton button;
    button.resize(176, height);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    button.setAlarm(true);
    QVERIFY(button.isAlarm());

    const QImage image = render(&button);
    // The dot is placed horizontally by the right edge of the underline and vertically at y = 15.
    // Red must reach 3 px to the right and 3 px up from there, and must be gone 7 px to the right
    // and 7 px down. That bounds the dot's size from both sides.
    const int x = underline(&button)->geometry().right();
    QVERIFY(near(pixel(image, QPoint(x, 15)), QColor(Qt::red)));
    QVERIFY(near(pixel(image, QPoint(x + 3, 15)), QColor(Qt::red)));
    QVERIFY(near(pixel(image, QPoint(x, 12)), QColor(Qt::red)));
    QVERIFY(!near(pixel(image, QPoint(x + 7, 15)), QColor(Qt::red), 60));
    QVERIFY(!near(pixel(image, QPoint(x, 22)), QColor(Qt::red), 60));

    // Clearing the alarm has to remove the dot again; a fresh picture is rendered because the
    // earlier one is only a snapshot.
    button.setAlarm(false);
    QVERIFY(!near(pixel(render(&button), QPoint(x, 15)), QColor(Qt::red), 60));
}

void TestTitleButton::alarmRepaintsOnlyOnChange()
{
    PaintCounter button;
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Paint events still pending from the first showing are handled now. Otherwise they would be
    // counted after the baseline is read and be mistaken for the alarm's repaint.
    QApplication::processEvents();

    const int before = button.paints;
    button.setAlarm(true);
    // The repaint may come through the event loop, so the count is polled. It must grow by exactly
    // one.
    QTRY_COMPARE(button.paints, before + 1);
    // Setting the same value again must not schedule a repaint. The 30 ms give a scheduled one
    // time to arrive before the count is compared.
    button.setAlarm(true);
    QTest::qWait(30);
    QCOMPARE(button.paints, before + 1);
}

TESSERA_TEST_MAIN(TestTitleButton)
#include "tst_titlebutton.moc"
