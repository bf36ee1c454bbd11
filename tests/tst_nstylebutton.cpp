/*
 * Tests the look, icons and size hint of NStyleButton, which keeps colours and icons per state.
 * Probe opens its protected getters and sends it enter, leave and mouse events, so a test can walk
 * the button through normal, hover, pressed and disabled without a real cursor. Colours are
 * checked both as values from the getters and as pixels of the rendered widget, because being
 * checked or disabled changes what is painted. The last tests feed extreme values and delete the
 * button from its own signal.
 */
#include "support/pixels.h"
#include "support/painterwarnings.h"
#include "support/testmain.h"

#include <tessera/nstylebutton.h>

#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QTemporaryDir>

#include <climits>

namespace {

// Opens the protected look getters and drives the mouse flags with events.
class Probe : public NStyleButton
{
public:
    using NStyleButton::NStyleButton;
    using NStyleButton::backgroundColor;
    using NStyleButton::borderColor;
    using NStyleButton::getDisableColor;
    using NStyleButton::getStyleIcon;
    using NStyleButton::textColor;
    using NStyleButton::sizeHint;

    void enter()
    {
        QEvent event(QEvent::Enter);
        QApplication::sendEvent(this, &event);
    }
    void leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(this, &event);
    }
    void mouse(QEvent::Type type, const QPoint& pos)
    {
        // The buttons value is the state after the event: left is held on press and move, none on
        // release. A move therefore counts as dragging.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pos, mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(this, &event);
    }
    void press() { mouse(QEvent::MouseButtonPress, QPoint(5, 5)); }
    void moveTo(const QPoint& pos) { mouse(QEvent::MouseMove, pos); }
    void release() { mouse(QEvent::MouseButtonRelease, QPoint(5, 5)); }

    struct Look {
        QColor background, border, text;
    };
    Look look() const { return {backgroundColor(), borderColor(), textColor()}; }
};

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// Writes a picture of one flat colour, so a pixel inside the drawn icon tells which file it came
// from. Names must differ within one dir, or the later icon replaces the earlier.
QString writeIcon(const QTemporaryDir& dir, const QString& name, const QColor& color, const QSize& size = QSize(10, 10))
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    pixmap.save(path);
    return path;
}

} // namespace

using ColorList = QVector<QColor>; // normal, hover, pressed, disabled
// Lets QTest columns and QFETCH carry the list. The macro has to stand at global scope, after the
// anonymous namespace is closed.
Q_DECLARE_METATYPE(ColorList)

class TestNStyleButton : public QObject
{
    Q_OBJECT
private slots:
    void presets_data();
    void presets();
    void linkPresetKeepsDisabledText();
    void stateSetters_data();
    void stateSetters();
    void pressedOutsideFallsBackToHover();
    void checkedPaintsPressedBackground();
    void disabledPaintsFaded();
    void iconPlacement();
    void iconFollowsFlags();
    void sizeHint();
    void faceFollowsItsInputs();
    void extremeValuesKeepALook();
    void deletedByItsClick_data();
    void deletedByItsClick();
};

void TestNStyleButton::presets_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<ColorList>("background");
    QTest::addColumn<ColorList>("border");
    QTest::addColumn<ColorList>("text");
    QTest::addColumn<double>("borderWidth");

    const QColor t = Qt::transparent;
    // Disabled is the normal colour with alpha 76. Where a later row has a transparent normal
    // colour, its disabled entry stays that of this default, as (219, 219, 219, 76) does for the
    // border.
    QTest::newRow("0 default") << 0
        << ColorList{QColor(47, 47, 50), QColor(205, 205, 205), QColor(255, 255, 255), QColor(47, 47, 50, 76)}
        << ColorList{QColor(219, 219, 219), QColor(205, 205, 205), QColor(255, 255, 255), QColor(219, 219, 219, 76)}
        << ColorList{QColor(234, 234, 234), QColor(64, 64, 71), QColor(64, 64, 71), QColor(234, 234, 234, 76)}
        << 1.0;
    QTest::newRow("1 primary") << 1
        << ColorList{QColor(47, 84, 235), QColor(24, 144, 255), QColor(29, 57, 196), QColor(47, 84, 235, 76)}
        << ColorList{t, t, t, QColor(219, 219, 219, 76)}
        << ColorList{QColor(234, 238, 253), QColor(231, 244, 255), QColor(172, 182, 233), QColor(234, 238, 253, 76)}
        << 0.0;
    QTest::newRow("3 link tight") << 3
        << ColorList{t, t, t, QColor(47, 47, 50, 76)}
        << ColorList{t, t, t, QColor(219, 219, 219, 76)}
        << ColorList{QColor(58, 147, 252), QColor(67, 165, 255), QColor(47, 84, 235), QColor(58, 147, 252, 76)}
        << 0.0;
    QTest::newRow("4 flat") << 4
        << ColorList{t, QColor(56, 56, 56), QColor(76, 76, 76), QColor(47, 47, 50, 76)}
        << ColorList{t, t, t, QColor(219, 219, 219, 76)}
        << ColorList{t, t, t, QColor(234, 234, 234, 76)}
        << 1.0;
    QTest::newRow("9 other") << 9
        << ColorList{t, t, t, QColor(47, 47, 50, 76)}
        << ColorList{t, t, t, QColor(219, 219, 219, 76)}
        << ColorList{QColor(234, 234, 234), t, t, QColor(234, 234, 234, 76)}
        << 0.0;
}

void TestNStyleButton::presets()
{
    QFETCH(int, preset);
    QFETCH(ColorList, background);
    QFETCH(ColorList, border);
    QFETCH(ColorList, text);
    QFETCH(double, borderWidth);

    Probe button(QStringLiteral("OK"), nullptr);
    button.resize(80, 30);
    button.setClassicStyle(NStyleButton::ClassicStyle(preset));

    // The state number indexes the lists in the order of ColorList. A failing QCOMPARE returns
    // from the lambda only: the row is marked as failed, but the steps after it still run.
    auto check = [&](int state) {
        const Probe::Look look = button.look();
        QCOMPARE(look.background, background[state]);
        QCOMPARE(look.border, border[state]);
        QCOMPARE(look.text, text[state]);
    };
    check(0);
    button.enter();
    check(1);
    button.press();
    check(2);
    button.release();
    button.leave();
    button.setEnabled(false);
    check(3);

    // The border is painted only when its width is above zero: probe the
    // left edge where only the border can be.
    button.setEnabled(true);
    button.setRadius(0);
    button.setBackgroundColor(Qt::transparent, NStyleButton::Status_AllStates);
    button.setBorderColor(Qt::red, NStyleButton::Status_AllStates);
    const QImage image = TestSupport::render(&button);
    // Compares two yes-or-no answers: the edge must be red for a width of 1 and must not be red
    // for 0. The width itself is not measured.
    QCOMPARE(TestSupport::pixel(image, QPoint(0, 15)).red() > 200, borderWidth > 0);
}

void TestNStyleButton::linkPresetKeepsDisabledText()
{
    Probe button(QStringLiteral("Link"), nullptr);
    button.setClassicStyle(NStyleButton::Style_Link);
    button.setEnabled(false);
    // Style_Link leaves the disabled text at the default grey, unlike preset 3, whose disabled
    // text is the faded link blue (58, 147, 252, 76).
    QCOMPARE(button.textColor(), QColor(234, 234, 234, 76));
    button.setEnabled(true);
    QCOMPARE(button.textColor(), QColor(QStringLiteral("#3A93FC")));
    QCOMPARE(button.backgroundColor(), QColor(Qt::transparent));
}

void TestNStyleButton::stateSetters_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<ColorList>("expected"); // normal, hover, pressed, disabled after the call

    const QColor c(100, 120, 140);
    const ColorList preset0{QColor(47, 47, 50), QColor(205, 205, 205), QColor(255, 255, 255), QColor(47, 47, 50, 76)};
    // Setting the normal colour also resets the disabled one to the same colour with alpha 76.
    // Statuses 4, 5 and 7 change the normal colour too but leave disabled alone.
    QTest::newRow("0 normal") << 0 << ColorList{c, preset0[1], preset0[2], withAlpha(c, 76)};
    QTest::newRow("1 hover") << 1 << ColorList{preset0[0], c, preset0[2], preset0[3]};
    QTest::newRow("2 pressed") << 2 << ColorList{preset0[0], preset0[1], c, preset0[3]};
    QTest::newRow("3 disabled") << 3 << ColorList{preset0[0], preset0[1], preset0[2], c};
    // For (100, 120, 140) the brightest channel goes from 140 to 140 * 1.2 = 168 on hover and to
    // 140 / 1.3, about 108, when pressed.
    QTest::newRow("4 derived") << 4 << ColorList{c, c.lighter(120), c.darker(130), preset0[3]};
    QTest::newRow("5 alike") << 5 << ColorList{c, c, c, preset0[3]};
    QTest::newRow("7 out of range") << 7 << ColorList{c, preset0[1], preset0[2], preset0[3]};
}

void TestNStyleButton::stateSetters()
{
    QFETCH(int, status);
    QFETCH(ColorList, expected);

    Probe button(QStringLiteral("OK"), nullptr);
    button.resize(80, 30);
    button.setBackgroundColor(QColor(100, 120, 140), NStyleButton::StyleStatusType(status));
    QCOMPARE(button.backgroundColor(), expected[0]);
    button.enter();
    QCOMPARE(button.backgroundColor(), expected[1]);
    button.press();
    QCOMPARE(button.backgroundColor(), expected[2]);
    button.release();
    // No leave() was sent, so this also shows that disabled wins over hover.
    button.setEnabled(false);
    QCOMPARE(button.backgroundColor(), expected[3]);

    // Border and text derive pressed by lightening with factor 70.
    if (status == 4) {
        button.setEnabled(true);
        button.setTextColor(QColor(100, 120, 140), NStyleButton::Status_NormalDerived);
        button.press();
        // In Qt a lighter() factor below 100 darkens: 70 becomes darker(142), so the brightest
        // channel drops from 140 to about 98. The pressed background uses darker(130) instead.
        QCOMPARE(button.textColor(), QColor(100, 120, 140).lighter(70));
        button.release();
    }
}

void TestNStyleButton::pressedOutsideFallsBackToHover()
{
    QTemporaryDir dir;
    Probe button(QStringLiteral("OK"), nullptr);
    button.resize(80, 30);
    button.setStyleIconPath(writeIcon(dir, QStringLiteral("pressed"), Qt::blue), NStyleButton::Status_Pressed);
    button.enter();
    button.press();
    QCOMPARE(button.backgroundColor(), QColor(255, 255, 255));
    // (200, 200) is outside the 80 by 30 button while the left button is still held. Background
    // and text then take the hover colours, not the normal ones.
    button.moveTo(QPoint(200, 200));
    QCOMPARE(button.backgroundColor(), QColor(205, 205, 205));
    QCOMPARE(button.textColor(), QColor(64, 64, 71));
    // The pressed face stays while the button is held.
    QCOMPARE(button.getStyleIcon().pixmap(10, 10).toImage().pixelColor(5, 5), QColor(Qt::blue));
    button.moveTo(QPoint(5, 5));
    QCOMPARE(button.backgroundColor(), QColor(255, 255, 255));

    // Without a valid hover colour the normal one shows.
    button.setBackgroundColor(QColor(), NStyleButton::Status_Hover);
    button.moveTo(QPoint(200, 200));
    // QColor() is invalid, which is not the same as Qt::transparent: the presets use transparent
    // as a real colour that does not fall back to normal.
    QCOMPARE(button.backgroundColor(), QColor(47, 47, 50));
}

void TestNStyleButton::checkedPaintsPressedBackground()
{
    Probe button(QString(), nullptr);
    button.resize(60, 30);
    button.setRadius(0);
    button.setClassicStyle(NStyleButton::Style_Primary);
    button.setCheckable(true);
    button.setChecked(true);
    const QImage image = TestSupport::render(&button);
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(30, 15)), QColor(29, 57, 196)));
    // Text still follows the current look, not the pressed one.
    QCOMPARE(button.textColor(), QColor(234, 238, 253));
}

void TestNStyleButton::disabledPaintsFaded()
{
    Probe button(QString(), nullptr);
    button.resize(60, 30);
    button.setRadius(0);
    button.setClassicStyle(NStyleButton::Style_Primary);
    button.setEnabled(false);
    const QImage image = TestSupport::render(&button);
    const QColor painted = TestSupport::pixel(image, QPoint(30, 15));
    // Disabled colour alpha 76, painted at opacity 0.3.
    QVERIFY2(qAbs(painted.alpha() - qRound(76 * 0.3)) <= 2, qPrintable(QString::number(painted.alpha())));
    // 76 * 0.3 = 22.8 makes the alpha about 23. There one step of a premultiplied channel is worth
    // about 255 / 23 = 11 once turned back into a colour, so rounding alone can move the result
    // that far.
    QVERIFY(TestSupport::near(QColor(painted.red(), painted.green(), painted.blue()), QColor(47, 84, 235), 14));
}

void TestNStyleButton::iconPlacement()
{
    QTemporaryDir dir;
    Probe button(QString(), nullptr);
    button.resize(100, 30);
    button.setRadius(0);
    button.setClassicStyle(NStyleButton::Style_Flat); // transparent fill
    button.setStyleIconPath(writeIcon(dir, QStringLiteral("red"), Qt::red), NStyleButton::Status_Normal);

    // No text: the icon is centred.
    QImage image = TestSupport::render(&button);
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(50, 15)), QColor(Qt::red)));
    // Centred, the 10-pixel icon spans x = 45 to 54. At x = 12 it would show only if it were
    // placed by the padding, as it is once there is text.
    QCOMPARE(TestSupport::pixel(image, QPoint(12, 15)).alpha(), 0);

    // With text: the icon starts at x = padding.
    button.setText(QStringLiteral("Hi"));
    image = TestSupport::render(&button);
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(10, 15)), QColor(Qt::red)));
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(19, 15)), QColor(Qt::red)));
    QCOMPARE(TestSupport::pixel(image, QPoint(9, 15)).alpha(), 0);

    // A set icon size scales the drawing.
    button.setStyleButtonIconSize(QSize(20, 20));
    button.setPadding(4);
    image = TestSupport::render(&button);
    // Padding 4 and width 20 give x = 4 to 23, so 23 is the last icon column. An unscaled icon
    // would end at 13.
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(23, 15)), QColor(Qt::red)));
}

void TestNStyleButton::iconFollowsFlags()
{
    QTemporaryDir dir;
    Probe button(QString(), nullptr);
    button.resize(40, 30);
    button.setClassicStyle(NStyleButton::Style_Flat);
    button.setStyleIconPath(writeIcon(dir, QStringLiteral("n"), Qt::red), NStyleButton::Status_Normal);
    button.setStyleIconPath(writeIcon(dir, QStringLiteral("h"), Qt::green), NStyleButton::Status_Hover);
    button.setStyleIconPath(writeIcon(dir, QStringLiteral("d"), Qt::blue), NStyleButton::Status_Disabled);
    // Renders anew on each call, so every check sees the flags and icons of that moment. The
    // probed pixel lies within the centred 10-pixel icon, at x = 15 to 24.
    auto centre = [&] { return TestSupport::pixel(TestSupport::render(&button), QPoint(20, 15)); };

    QVERIFY(TestSupport::near(centre(), QColor(Qt::red)));
    button.enter();
    QVERIFY(TestSupport::near(centre(), QColor(Qt::green)));
    button.press(); // no pressed icon: the hover one stays
    QVERIFY(TestSupport::near(centre(), QColor(Qt::green)));
    button.release();
    button.setEnabled(false);
    const QColor disabled = centre();
    // A disabled button is painted faded, so the channels are held to loose bounds and not to the
    // exact colour. The pointer has not left, so the disabled icon also has to win over the hover
    // icon.
    QVERIFY2(disabled.blue() > 150 && disabled.red() < 40, qPrintable(disabled.name(QColor::HexArgb)));

    // A disabled button without a disabled icon shows the icon of its flags.
    Probe plain(QString(), nullptr);
    plain.resize(40, 30);
    plain.setClassicStyle(NStyleButton::Style_Flat);
    plain.setStyleIconPath(writeIcon(dir, QStringLiteral("n2"), Qt::red), NStyleButton::Status_Normal);
    plain.setEnabled(false);
    const QColor faded = TestSupport::pixel(TestSupport::render(&plain), QPoint(20, 15));
    QVERIFY(faded.red() > 150 && faded.green() < 40);
}

void TestNStyleButton::sizeHint()
{
    QTemporaryDir dir;
    Probe button(QStringLiteral("Save &as"), nullptr);
    const QFontMetrics metrics(button.font());
    // TextShowMnemonic treats & as a marker and gives it no width; measured as plain text, the
    // expected hint would come out too wide.
    const QSize text = metrics.size(Qt::TextShowMnemonic, QStringLiteral("Save &as"));
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    QCOMPARE(button.sizeHint(), QSize(text.width() + 2 * (10 + frame), text.height() + 2 * frame));

    button.setStyleIconPath(writeIcon(dir, QStringLiteral("tall"), Qt::red, QSize(12, 60)), NStyleButton::Status_Normal);
    // The icon adds its full width of 12 with no gap of its own, while for the height the taller
    // of icon and text counts, here 60.
    QCOMPARE(button.sizeHint(), QSize(12 + text.width() + 2 * (10 + frame), 60 + 2 * frame));

    button.setPadding(0);
    QCOMPARE(button.sizeHint().width(), 12 + text.width() + 2 * frame);
}

void TestNStyleButton::faceFollowsItsInputs()
{
    // The same button painted again after each change shows that change.
    Probe button(QStringLiteral("OK"), nullptr);
    button.resize(60, 30);
    const auto centre = [&] { return TestSupport::pixel(TestSupport::render(&button), QPoint(8, 15)); };
    QVERIFY(TestSupport::near(centre(), QColor(47, 47, 50)));
    button.setBackgroundColor(QColor(200, 30, 30), NStyleButton::Status_Normal);
    QVERIFY(TestSupport::near(centre(), QColor(200, 30, 30)));
    button.enter();
    QVERIFY(TestSupport::near(centre(), QColor(205, 205, 205)));
    button.leave();
    QVERIFY(TestSupport::near(centre(), QColor(200, 30, 30)));
    // Square corners once the radius is 0; the face follows a resize too.
    QCOMPARE(TestSupport::pixel(TestSupport::render(&button), QPoint(0, 0)).alpha(), 0);
    button.setRadius(0.0);
    button.setBorderWidth(0.0);
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(&button), QPoint(0, 0)), QColor(200, 30, 30)));
    // (99, 39) is the last pixel of the new size and lies outside the old 60 by 30, so a face
    // still drawn at the old size would leave it empty.
    button.resize(100, 40);
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(&button), QPoint(99, 39)), QColor(200, 30, 30)));
    button.setEnabled(false);
    // Setting the normal colour above also gave the disabled one alpha 76, and painting at opacity
    // 0.3 turns that into 22.8, rounded to 23.
    QCOMPARE(TestSupport::pixel(TestSupport::render(&button), QPoint(99, 39)).alpha(), qRound(76 * 0.3));
}

void TestNStyleButton::extremeValuesKeepALook()
{
    Probe reference(QStringLiteral("OK"), nullptr);
    reference.resize(80, 30);
    Probe button(QStringLiteral("OK"), nullptr);
    button.resize(80, 30);
    button.setPadding(INT_MIN); // no gap rather than a negative one
    // INT_MIN acts as 0, which takes the default 10 away on both sides: 20 pixels less.
    QCOMPARE(button.sizeHint().width(), reference.sizeHint().width() - 20);
    button.setPadding(INT_MAX);
    // Twice INT_MAX does not fit in an int; an unbounded padding could wrap and give a width
    // smaller than the default.
    QVERIFY(button.sizeHint().width() > reference.sizeHint().width());
    button.setPadding(10);
    // Radius and border width that are not numbers keep the shape.
    for (double value : {qQNaN(), qInf(), -qInf(), -1.0})
        button.setRadius(value);
    button.setBorderWidth(qQNaN());
    // The infinities and -1 are turned down as well, so after all five calls the picture is still
    // that of an untouched button.
    QCOMPARE(TestSupport::render(&button), TestSupport::render(&reference));

    // An icon at a huge size is bounded: no painter on a picture that could
    // not be allocated.
    QTemporaryDir dir;
    button.setStyleIconPath(writeSvg(dir), NStyleButton::Status_Normal);
    const PainterWarnings warnings;
    // Covers huge, empty and negative sizes. sizeHint() is called for its arithmetic alone; its
    // result is not checked.
    for (const QSize& size : {QSize(100000, 100000), QSize(INT_MAX, INT_MAX), QSize(0, 0), QSize(-5, -5)}) {
        button.setStyleButtonIconSize(size);
        TestSupport::render(&button);
        button.sizeHint();
    }
    QCOMPARE(PainterWarnings::count(), 0);
}

void TestNStyleButton::deletedByItsClick_data()
{
    QTest::addColumn<bool>("onPress");
    QTest::newRow("pressed") << true;
    QTest::newRow("clicked") << false;
}

void TestNStyleButton::deletedByItsClick()
{
    // A host may drop the button from its own signal, as it may a QPushButton.
    QFETCH(bool, onPress);
    QWidget host;
    // Becomes null the moment the button is destroyed. The host would delete the button if the
    // signal did not.
    QPointer<Probe> button = new Probe(QStringLiteral("Close"), &host);
    button->resize(80, 30);
    Probe* raw = button.data();
    // Deletes at once rather than with deleteLater(), so the button is gone while its own mouse
    // handler is still running. After emitting, that handler must not touch the button's members
    // again.
    const auto drop = [raw] { delete raw; };
    if (onPress)
        QObject::connect(raw, &QAbstractButton::pressed, drop);
    else
        QObject::connect(raw, &QAbstractButton::clicked, drop);
    QTest::mousePress(raw, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // In the pressed row the button is already gone here and raw points to freed memory, so a
    // release may be sent only while the QPointer is set.
    if (button)
        QTest::mouseRelease(raw, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(button.isNull());
}

TESSERA_TEST_MAIN(TestNStyleButton)
#include "tst_nstylebutton.moc"
