// Seeded random input for the text parsers of the value-entry controls, the
// jog wheel's configuration reader and the sheet loader: no crash, no hang,
// no sanitizer report, and the widgets' state stays valid.

#include "support/testmain.h"

#include <tessera/brindleunits/numericlineedit.h>
#include <tessera/brindleunits/scrollslider.h>
#include <tessera/brindleunits/vspinbox.h>
#include <tessera/cdoublespinboxex.h>
#include <tessera/cspinboxex.h>
#include <tessera/widgets/ipaddress.h>

#include <zrwidgets/qssloader.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <limits>

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__ itself, while Clang answers through __has_feature. That query
// sits in a nested #if because a compiler without __has_feature could not parse it on the same
// line as the defined() test.
#define TESSERA_FUZZ_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSERA_FUZZ_SANITIZED 1
#endif
#endif

namespace {

// The sanitizer build runs several times slower; it gets fewer rounds.
#ifdef TESSERA_FUZZ_SANITIZED
constexpr int kScale = 1;
#else
// Multiplies the round counts of the tests, so 1500 * kScale means 6000 steps here and 1500 under
// the sanitizer.
constexpr int kScale = 4;
#endif

// Fixed, so a failing sequence comes back when the same binary is run again.
constexpr quint32 kSeed = 20261227;

// One random stream with helpers that lean towards boundary values. All helpers draw from the same
// generator, so adding, removing or reordering a single draw changes everything the test generates
// after it.
class Fuzzer
{
public:
    explicit Fuzzer(quint32 salt)
        : m_random(kSeed + salt)
    {
    }

    // Gives 0 to n - 1. A zero or negative n gives 0 without a draw; cast to quint32, a negative
    // bound would turn into a huge one.
    int below(int n) { return n <= 0 ? 0 : int(m_random.bounded(quint32(n))); }
    bool chance(int percent) { return below(100) < percent; }

    // Half of the results come from the table, the rest are 32 random bits read as a signed
    // number, so the whole int range can occur.
    int extremeInt()
    {
        // Qt reports 120 for one wheel notch, so the table holds a full notch, its neighbour 119,
        // half and double notches, and both ends of int, where negating or adding overflows.
        static const int values[] = {INT_MIN, INT_MIN + 1, -1000000, -120, -60, -1, 0, 1, 15, 60, 119, 120, 240,
                                     1000000, INT_MAX - 1, INT_MAX};
        if (chance(50))
            return values[below(int(sizeof(values) / sizeof(values[0])))];
        return int(m_random.generate());
    }

    // Six in ten results come from the table, with its infinities and NaN. The others are a value
    // from -0.5 to 0.5 scaled by 10^0 to 10^11, so they stay within 5e10 either way.
    double extremeDouble()
    {
        const double inf = std::numeric_limits<double>::infinity();
        // 0.004 and 99.999 aim at rounding: with two decimals the first becomes 0.00 and the
        // second gains a digit as 100.00.
        const double values[] = {-inf, inf, std::numeric_limits<double>::quiet_NaN(), -1e300, -1e6, -1.5, -0.0,
                                 0.0, 0.004, 0.5, 12.7, 99.999, 1e6, 1e300, std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::denorm_min()};
        if (chance(60))
            return values[below(int(sizeof(values) / sizeof(values[0])))];
        return (m_random.generateDouble() - 0.5) * std::pow(10.0, below(12));
    }

    // Eight in ten characters come from the common set, 31 of whose 41 entries are digits, so that
    // much of the input gets past a number check and reaches the deeper code.
    QChar character()
    {
        static const QString common = QStringLiteral("0123456789012345678901234567890.-+e, %ab\t");
        switch (below(10)) {
        case 0:
            // Covers the control characters too, including the null character.
            return QChar(ushort(below(0x3000)));
        case 1:
            // Chinese ideographs, U+4E00 to U+9FA5. Neither this range nor the one above reaches
            // the surrogates, so the text always converts cleanly to UTF-8.
            return QChar(ushort(0x4E00 + below(0x51A6)));
        default:
            return common.at(below(common.size()));
        }
    }

    // maxLength is only the usual limit. In about 2 of 100 calls it is ignored and the text has
    // 20000 to 99999 characters, so even text(3) can return a very long string.
    QString text(int maxLength = 12)
    {
        int length = below(maxLength + 1);
        if (chance(2))
            length = 20000 + below(80000);
        QString result;
        result.reserve(length);
        for (int i = 0; i < length; ++i)
            result.append(character());
        return result;
    }

    QByteArray bytes(int length)
    {
        QByteArray result(length, '\0');
        for (int i = 0; i < length; ++i)
            result[i] = char(m_random.generate() & 0xFF);
        return result;
    }

    QRandomGenerator& random() { return m_random; }

private:
    QRandomGenerator m_random;
};

// One key stroke: a typed character or one of the editing keys.
void strike(Fuzzer& f, QWidget* target)
{
    // These mix cursor movement, stepping and committing with editing, so that characters also
    // arrive in the middle of a text or over a selection.
    static const int keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                               Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                               Qt::Key_Return, Qt::Key_Enter, Qt::Key_Z, Qt::Key_A, Qt::Key_Period,
                               Qt::Key_Comma, Qt::Key_Minus};
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (f.chance(60)) {
        const QChar c = f.character();
        text = QString(c);
        // digitValue() also knows the digits of other scripts: an Arabic five gives Key_5 while
        // the event's text keeps the original character, so key code and text can disagree in
        // kind.
        key = c.isDigit() ? Qt::Key_0 + c.digitValue() : (c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_unknown);
    } else {
        key = keys[f.below(int(sizeof(keys) / sizeof(keys[0])))];
        // With Control these become undo and select all, which is why they carry no text.
        if (key == Qt::Key_Z || key == Qt::Key_A)
            modifiers = Qt::ControlModifier;
        if (key == Qt::Key_Enter)
            modifiers = Qt::KeypadModifier;
        if (key == Qt::Key_Period)
            text = QStringLiteral(".");
        if (key == Qt::Key_Minus)
            text = QStringLiteral("-");
    }
    // sendEvent() delivers synchronously and does not take ownership, so the events can live on
    // the stack and their effect is complete when the function returns.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Sends one wheel event to the middle of the widget. Seven in ten turn only vertically; the rest
// set both axes. The pixel delta stays null, as with a mouse that reports only notches.
void turnWheel(Fuzzer& f, QWidget* target)
{
    const QPointF pos(target->width() / 2, target->height() / 2);
    const QPoint angle = f.chance(70) ? QPoint(0, f.extremeInt()) : QPoint(f.extremeInt(), f.extremeInt());
    QWheelEvent event(pos, target->mapToGlobal(pos.toPoint()), QPoint(), angle, Qt::NoButton,
                      f.chance(20) ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// Delivers the time-outs of the widget's running timers now.
void fireTimers(QObject* object)
{
    // The signal is invoked by name because QTimer::timeout is private and cannot be emitted from
    // outside. The direct connection runs the slots before the call returns. Emitting does not
    // stop the timer, so it may still expire by itself later.
    for (QTimer* timer : object->findChildren<QTimer*>()) {
        if (timer->isActive())
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    }
}

// Runs the widget's painting code without needing the screen. The pixels are not compared with
// anything.
void render(QWidget* widget)
{
    // The upper bound keeps memory small when a style sheet or a long suffix blows the widget up:
    // 5000 x 30 is painted into 2048 x 30. The lower bound avoids a null image, which cannot be
    // painted on.
    QImage image(widget->size().boundedTo(QSize(2048, 512)).expandedTo(QSize(1, 1)),
                 QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
}

// An octet is empty or 0..255, without a leading zero.
bool validOctet(const QString& text)
{
    if (text.isEmpty())
        return true;
    bool ok = false;
    const int value = text.toInt(&ok);
    // "0" and "255" pass; "256" fails on the range, "05" and "00" on the leading zero.
    return ok && value >= 0 && value <= 255 && text.size() <= 3 && (text.size() == 1 || text.at(0) != QLatin1Char('0'));
}

// Applies one random action per round and checks the range after each, so a failure points at the
// action just done. Eleven of twenty draws are key strokes. A failed QVERIFY2 returns from this
// function only; the caller has to ask currentTestFailed().
template <class Box, class Value>
void fuzzSpinBox(Fuzzer& f, QWidget* window, Box* box, int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        switch (f.below(20)) {
        case 0:
            if constexpr (std::is_same<Value, int>::value) {
                // Both ends are drawn independently, so the minimum often arrives above the
                // maximum. The check at the end of the round must hold even then.
                box->setRange(f.extremeInt(), f.extremeInt());
            } else {
                // QDoubleSpinBox itself takes a range that is no number;
                // the library's own boxes must refuse it.
                const double min = f.extremeDouble();
                // Both ends are drawn before the NaN test, so skipping the call does not shift the
                // random stream.
                const double max = f.extremeDouble();
                if (!std::is_same<Box, VDoubleSpinBox>::value || (!std::isnan(min) && !std::isnan(max)))
                    box->setRange(min, max);
            }
            break;
        case 1:
            box->setAcceptLineText(f.chance(50));
            break;
        case 2:
            box->setPrefix(f.chance(80) ? QString() : f.text(4));
            break;
        case 3:
            box->setSuffix(f.chance(80) ? QString() : f.text(4));
            break;
        case 4:
            if constexpr (std::is_same<Value, int>::value)
                box->setValue(f.extremeInt());
            else if (!std::is_same<Box, VDoubleSpinBox>::value || f.chance(0))
                box->setValue(f.extremeDouble());
            break;
        case 5:
            fireTimers(box);
            break;
        case 6:
            turnWheel(f, box);
            break;
        case 7:
            // Replaces the whole text through the inner line edit, as a paste would, without
            // passing the spin box's key handling.
            box->lineEdit()->selectAll();
            box->lineEdit()->insert(f.text());
            break;
        case 8:
            // Moving the focus to the window first makes the box lose it, so unfinished input goes
            // through the focus-out path before the box gets the focus back.
            if (f.chance(30))
                window->setFocus();
            box->setFocus();
            break;
        default:
            // The key goes to the box, not to its line edit: QAbstractSpinBox handles the stepping
            // keys itself and passes the others on.
            strike(f, box);
            break;
        }
        // Also catches a value that became NaN, since any comparison with NaN is false.
        QVERIFY2(box->minimum() <= box->value() && box->value() <= box->maximum(),
                 qPrintable(QStringLiteral("%1 outside %2..%3").arg(box->value()).arg(box->minimum()).arg(box->maximum())));
    }
    render(box);
}

// The branch is picked at compile time and the other one is discarded, so a box needs only the
// setters of its own kind. Ends may be reversed, and for the double boxes infinite or NaN.
template <class Box>
void fuzzCustomRange(Fuzzer& f, Box* box)
{
    if constexpr (std::is_base_of<VDoubleSpinBox, Box>::value) {
        box->setCustomRange(f.extremeDouble(), f.extremeDouble());
        if (f.chance(50))
            box->setDecimals(f.extremeInt());
    } else {
        box->setCustomRange(f.extremeInt(), f.extremeInt());
        box->setCarryBit(f.chance(50));
    }
}

// The application's configuration file for the jog wheel, put back as it
// was found when the test ends.
class ConfigGuard
{
public:
    ConfigGuard()
        : m_folder(QCoreApplication::applicationDirPath() + QStringLiteral("/config"))
        , m_path(m_folder + QStringLiteral("/ScrollSliderConfig.ini"))
    {
        // True only if the folder was missing and has been created here; a folder that was already
        // there must survive the test.
        m_madeFolder = !QDir(m_folder).exists() && QDir().mkpath(m_folder);
        QFile file(m_path);
        m_hadFile = file.exists() && file.open(QIODevice::ReadOnly);
        if (m_hadFile)
            m_previous = file.readAll();
    }
    // The file goes before the folder, because rmdir() removes only an empty folder. For the same
    // reason, a folder into which something else was put stays.
    ~ConfigGuard()
    {
        if (m_hadFile) {
            QFile file(m_path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(m_previous);
        } else {
            QFile::remove(m_path);
        }
        if (m_madeFolder)
            QDir().rmdir(m_folder);
    }
    // True only if all bytes were taken. The local QFile closes on return, so the contents are on
    // disk before a slider is created.
    bool write(const QByteArray& contents) const
    {
        QFile file(m_path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
    }

private:
    // Must stay declared before m_path, whose initializer uses it; members are initialized in
    // order of declaration.
    QString m_folder;
    QString m_path;
    bool m_madeFolder = false;
    bool m_hadFile = false;
    QByteArray m_previous;
};

} // namespace

// Each slot builds its own Fuzzer with its own salt, 1 to 5, so a test run alone draws the same
// values as in a full run.
class TestFuzz : public QObject
{
    Q_OBJECT
private slots:
    void ipAddress();
    void numericLineEdit();
    void spinBoxes();
    void scrollSliderConfig();
    void sheetLoader();
};

void TestFuzz::ipAddress()
{
    Fuzzer f(1);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* ip = new IPAddress(&window);
    layout->addWidget(before);
    layout->addWidget(ip);
    window.show();
    window.activateWindow();
    // Focus changes reach the widgets only in an active window, and much of what follows depends
    // on focus-in and focus-out.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QList<QLineEdit*> octets;
    // The octets are found by object name. If a name changes, findChild() returns null and the
    // loop below fails on it.
    for (int i = 1; i <= 4; ++i)
        octets << ip->findChild<QLineEdit*>(QStringLiteral("txtIP%1").arg(i));

    for (int i = 0; i < 1500 * kScale; ++i) {
        QLineEdit* octet = octets.at(f.below(4));
        switch (f.below(12)) {
        case 0:
            // Pasted over a selection, as the clipboard would.
            octet->selectAll();
            octet->insert(f.text(6));
            break;
        case 1:
            // Numbers run to 299, so each octet is in range in 256 of 300 cases, and about half of
            // the dotted addresses are valid as a whole.
            ip->setText(f.chance(50) ? f.text(16)
                                     : QStringLiteral("%1.%2.%3.%4")
                                           .arg(f.below(300))
                                           .arg(f.below(300))
                                           .arg(f.below(300))
                                           .arg(f.below(300)));
            break;
        case 2:
            octet->setFocus();
            break;
        case 3:
            if (f.chance(20))
                before->setFocus();
            else if (f.chance(10))
                ip->clear();
            else
                ip->setTextFinished(f.text(15));
            break;
        default:
            // Typing follows the focus, so when a key moves it to another octet the next stroke
            // lands there. The octet drawn above is used only while the focus is outside the
            // address field.
            strike(f, QApplication::focusWidget() && ip->isAncestorOf(QApplication::focusWidget())
                          ? QApplication::focusWidget()
                          : octet);
            break;
        }
        // All four are checked, not just the one acted on, because one key or setText() may change
        // a neighbour.
        for (QLineEdit* edit : octets)
            QVERIFY2(validOctet(edit->text()), qPrintable(edit->text()));
        // Empty until the first octet changes, then the four octets joined.
        QVERIFY(ip->text().isEmpty() || ip->text().count(QLatin1Char('.')) == 3);
    }
    render(ip);
}

void TestFuzz::numericLineEdit()
{
    Fuzzer f(2);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLineEdit(&window);
    auto* edit = new NumericLineEdit(&window);
    layout->addWidget(other);
    layout->addWidget(edit);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();

    for (int i = 0; i < 2500 * kScale; ++i) {
        switch (f.below(16)) {
        case 0:
            // Mostly 0 to 6 decimals, so that the other steps usually meet a plausible format; the
            // rest may be negative or enormous.
            edit->setDecimals(f.chance(70) ? f.below(7) : f.extremeInt());
            break;
        case 1:
            edit->setRange(f.extremeDouble(), f.extremeDouble());
            break;
        case 2:
            edit->setSuffix(f.chance(60) ? QString() : f.text(3));
            break;
        case 3:
            edit->setValue(f.extremeDouble());
            break;
        case 4:
            edit->setText(f.text());
            break;
        case 5:
            // The qualified call runs the base class version even if the derived class has an
            // insert() of its own.
            edit->QLineEdit::insert(f.text());
            break;
        case 6:
            if (edit->hasFocus())
                other->setFocus();
            else
                edit->setFocus();
            break;
        default:
            strike(f, edit);
            break;
        }
        // Whatever setDecimals() was given, INT_MIN included, the stored count has to end up in
        // this range.
        QVERIFY(edit->decimals() >= 0 && edit->decimals() <= 323);
        bool ok = false;
        const double value = edit->getValue(ok);
        // Text that is no number is allowed, but then ok must be false. An infinite value passes
        // this check.
        QVERIFY(!ok || !std::isnan(value));
    }
    render(edit);
}

void TestFuzz::spinBoxes()
{
    Fuzzer f(3);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* vInt = new VSpinBox(&window);
    auto* vDouble = new VDoubleSpinBox(&window);
    auto* cInt = new CSpinBoxEx(&window, true);
    auto* cBright = new CBrightnessSpinBoxEx(&window);
    auto* cDouble = new CDoubleSpinBoxEx(&window, true);
    auto* cBrightDouble = new CBrightnessDoubleSpinBoxEx(&window);
    // The casts give the list a single element type; the pointers differ in type and none could be
    // deduced.
    for (QWidget* w : {static_cast<QWidget*>(vInt), static_cast<QWidget*>(vDouble), static_cast<QWidget*>(cInt),
                       static_cast<QWidget*>(cBright), static_cast<QWidget*>(cDouble),
                       static_cast<QWidget*>(cBrightDouble)})
        layout->addWidget(w);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const int rounds = 80 * kScale;
    // The boxes are kept across passes, so each pass starts from the ranges, prefixes and text the
    // previous one left behind.
    for (int pass = 0; pass < 5; ++pass) {
        vInt->setFocus();
        fuzzSpinBox<VSpinBox, int>(f, &window, vInt, rounds);
        vDouble->setFocus();
        fuzzSpinBox<VDoubleSpinBox, double>(f, &window, vDouble, rounds);
        fuzzCustomRange(f, cInt);
        cInt->setFocus();
        fuzzSpinBox<CSpinBoxEx, int>(f, &window, cInt, rounds);
        fuzzCustomRange(f, cBright);
        cBright->setFocus();
        fuzzSpinBox<CBrightnessSpinBoxEx, int>(f, &window, cBright, rounds);
        fuzzCustomRange(f, cDouble);
        cDouble->setFocus();
        fuzzSpinBox<CDoubleSpinBoxEx, double>(f, &window, cDouble, rounds);
        fuzzCustomRange(f, cBrightDouble);
        cBrightDouble->setFocus();
        fuzzSpinBox<CBrightnessDoubleSpinBoxEx, double>(f, &window, cBrightDouble, rounds);
        // A failed check inside fuzzSpinBox() only ends that call, so without this test the
        // remaining passes would run on. It comes after all six boxes, which still finish their
        // turn.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestFuzz::scrollSliderConfig()
{
    Fuzzer f(4);
    // Lives for the whole function, so the user's file is restored also when a QVERIFY returns
    // early. A crash skips the destructor and leaves the last random file in place.
    const ConfigGuard config;
    const QByteArray keys[] = {"mousePressStep", "wheelEventMultiple", "customMinStep", "customMaxStep"};
    for (int i = 0; i < 40 * kScale; ++i) {
        QByteArray contents;
        switch (f.below(5)) {
        case 0: // binary
            contents = f.bytes(f.below(4096));
            break;
        case 1: // huge, beyond anything a configuration holds
            // A valid start followed by 1 MiB of random bytes.
            contents = "[ScrollSlider]\nmousePressStep=7\n" + f.bytes(1 << 20);
            break;
        case 2: { // long but plausible
            contents = "[ScrollSlider]\n";
            // With 2000 lines for four keys, each key appears about 500 times, so repeated keys
            // with conflicting values are covered as well.
            for (int line = 0; line < 2000; ++line)
                contents += keys[f.below(4)] + '=' + QByteArray::number(f.extremeInt()) + '\n';
            break;
        }
        default: { // corrupt lines around the four keys
            // One in five files has a section header that is never closed.
            contents = f.chance(80) ? "[ScrollSlider]\n" : "[Scroll";
            for (int line = 0; line < 6; ++line) {
                contents += keys[f.below(4)];
                contents += f.chance(70) ? "=" : "";
                contents += f.chance(60) ? QByteArray::number(f.extremeInt()) : f.text(8).toUtf8();
                // A lone carriage return may or may not count as a line end, so two entries can
                // run together.
                contents += f.chance(80) ? "\n" : "\r";
            }
            break;
        }
        }
        QVERIFY(config.write(contents));
        // A new slider for each file, created once the file is written, so no state carries over
        // from an earlier configuration.
        brindleedge::ScrollSlider slider;
        slider.setIsCustom(f.chance(70));
        slider.setSendingDirectly(f.chance(70));
        slider.setDelayTime(f.chance(50) ? 0 : f.below(100));
        // The slider is never shown, so the pointer entering it has to be simulated.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&slider, &enter);
        for (int turn = 0; turn < 10; ++turn) {
            turnWheel(f, &slider);
            slider.scrollUp(f.chance(50));
            slider.scrollDown(f.chance(50));
        }
        // Runs delayed work while the slider still exists; it is destroyed at the end of this
        // round.
        fireTimers(&slider);
        render(&slider);
    }
}

void TestFuzz::sheetLoader()
{
    Fuzzer f(5);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A missing file must give an empty string rather than an error.
    QCOMPARE(QssLoader::load(folder.filePath(QStringLiteral("missing.qss"))), QString());
    QPushButton button(QStringLiteral("Sample"));
    VSpinBox box;
    // Neither widget is in a layout or shown, so they need an explicit size to be painted at.
    button.resize(120, 30);
    box.resize(120, 30);
    for (int i = 0; i < 25 * kScale; ++i) {
        QByteArray contents;
        switch (f.below(4)) {
        case 0:
            contents = f.bytes(f.below(2048));
            break;
        case 1:
            // Starts with the UTF-8 byte order mark, which the check after loading expects to be
            // gone.
            contents = "\xEF\xBB\xBF" + f.text(200).toUtf8();
            break;
        case 2: // huge
            contents = "QPushButton { color: red; }\n" + f.bytes(1 << 16);
            break;
        default: { // rules with random values
            static const char* properties[] = {"color", "border", "padding", "min-width", "font-size",
                                               "background-color", "border-radius", "image"};
            for (int rule = 0; rule < 20; ++rule) {
                contents += f.chance(50) ? "QPushButton" : "QSpinBox";
                contents += f.chance(30) ? ":hover" : "";
                contents += " { ";
                contents += properties[f.below(8)];
                contents += ": ";
                // Sizes stay within what a screen shows: a sheet asking for
                // a widget millions of pixels wide only measures Qt's painting.
                contents += f.chance(50) ? QByteArray::number(f.below(4000) - 2000) + "px" : f.text(10).toUtf8();
                // One rule in ten lacks its closing brace, so the parser meets the next selector
                // inside an open block.
                contents += f.chance(90) ? "; }\n" : "\n";
            }
            break;
        }
        }
        // A new name per round keeps the sheets apart; the temporary folder removes them all at
        // the end.
        const QString path = folder.filePath(QStringLiteral("sheet%1.qss").arg(i));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        // Flushes the buffered bytes, which load() would otherwise not find in the file.
        file.close();
        const QString sheet = QssLoader::load(path);
        QVERIFY(!sheet.startsWith(QChar(0xFEFF)));
        // The same two widgets take every sheet in turn, so replacing one sheet by another is
        // exercised along with the parsing.
        button.setStyleSheet(sheet);
        box.setStyleSheet(sheet);
        render(&button);
        render(&box);
    }
}

TESSERA_TEST_MAIN(TestFuzz)
#include "tst_fuzz.moc"
