/*
 * Drives a four-octet address editor through real key, mouse and focus events and checks its text,
 * focus, frame name, signals and log records. Tests that depend on focus build a fresh window with
 * a neighbour on either side of the editor, because leaving the editor is what sends
 * signal_editFinished and ends the undo history. The address rules are static functions and are
 * tested from tables without a widget. Undo is observed from two sides: the text that comes back,
 * and the messages the editor logs, which tell an empty history from a step that changed nothing.
 */
#include "support/logcapture.h"
#include "support/testmain.h"

#include <tessera/widgets/ipaddress.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegExpValidator>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// A window with the editor between two plain line edits, so the focus can
// enter and leave it.
struct Host {
    // The creation order before, ip, after also gives the tab order, which the Tab and Backtab
    // tests rely on. Focus is only given out in an active window, so the constructor waits for
    // that; if it fails there is just a warning, and the focus comparisons that follow show the
    // failure.
    Host()
    {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        before->setObjectName(QStringLiteral("before"));
        ip = new IPAddress(&window);
        after = new QLineEdit(&window);
        after->setObjectName(QStringLiteral("after"));
        layout->addWidget(before);
        layout->addWidget(ip);
        layout->addWidget(after);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the test window did not become active");
    }
    // The index counts from 0 while the object names count from 1, so octet(3) looks up txtIP4.
    // The editor must still exist when this is called.
    QLineEdit* octet(int i) const { return ip->findChild<QLineEdit*>(QStringLiteral("txtIP%1").arg(i + 1)); }
    // Looked up by type, since the frame's object name changes between frameIP and frameIPFocus as
    // the focus comes and goes.
    QFrame* frame() const { return ip->findChild<QFrame*>(); }
    // Index of the octet with the focus, -1 for none.
    int focusedOctet() const
    {
        for (int i = 0; i < 4; ++i) {
            if (octet(i)->hasFocus())
                return i;
        }
        return -1;
    }
    void focusOctet(int i)
    {
        octet(i)->setFocus(Qt::OtherFocusReason);
        // Delivers whatever the focus change has posted before the caller sends keys or compares.
        QCoreApplication::processEvents();
    }
    void typeInto(int i, const QString& keys)
    {
        focusOctet(i);
        // The focus widget is read once, so the whole string goes to this octet even when a key in
        // the middle moves the focus on. An empty string only sets the focus.
        QTest::keyClicks(QApplication::focusWidget(), keys);
    }
    // Sent to the octet with the focus, so one must have it. The octet is a line edit with an undo
    // of its own, and the tests check that the editor's history answers instead.
    void undo() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }
    QStringList octets() const
    {
        QStringList texts;
        for (int i = 0; i < 4; ++i)
            texts << octet(i)->text();
        return texts;
    }

    // Owns the three widgets below as their parent; the pointers are plain and do not notice when
    // a test deletes the editor early.
    QWidget window;
    QLineEdit* before = nullptr;
    IPAddress* ip = nullptr;
    QLineEdit* after = nullptr;
};

// Needs the exact message, the exact function name and the info level in one and the same record,
// so a matching text logged from another function does not count.
bool hasRecord(const LogCapture& capture, const std::string& message, const std::string& function)
{
    const auto records = capture.records();
    return std::any_of(records.begin(), records.end(), [&](const LogCapture::Record& r) {
        return r.message == message && r.function == function && r.level == spdlog::level::info;
    });
}

} // namespace

// QtTest calls the slots one by one and runs a test once for each row of the slot with the same
// name plus _data. The class has no members, so no state passes from one test to the next.
class TestIPAddress : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void typing_data();
    void typing();
    void dotAndBackspaceMove();
    void keypadEnterMovesOn();
    void setText_data();
    void setText();
    void setTextKeepsFocusWhereItIs();
    void clearAndEmpty();
    void editFinishedOnlyWhenLeaving();
    void frameFollowsFocus();
    void looks();
    void validIp_data();
    void validIp();
    void subnetMask_data();
    void subnetMask();
    void defaultGateway_data();
    void defaultGateway();
    void undoStepsBack();
    void undoKeepsAtMostTwentyStates();
    void undoStartsAtFocusEntry();
    void undoDisabled();
    void deleteWhileEditing();
    void deletedFromEditFinished_data();
    void deletedFromEditFinished();
};

void TestIPAddress::construction()
{
    IPAddress ip;
    QCOMPARE(ip.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(ip.sizeHint(), QSize(250, 20));
    QCOMPARE(ip.minimumSizeHint(), QSize(30, 10));
    QCOMPARE(ip.text(), QString());

    QFrame* frame = ip.findChild<QFrame*>(QStringLiteral("frameIP"));
    QVERIFY(frame);
    // The three dots share one object name, so findChildren returns them together, while the
    // octets have to be fetched by their numbered names.
    const QList<QLabel*> dots = ip.findChildren<QLabel*>(QStringLiteral("QLabel_12px_96_normal"));
    QCOMPARE(dots.size(), 3);
    for (QLabel* dot : dots) {
        QCOMPARE(dot->text(), QStringLiteral("."));
        QCOMPARE(dot->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(dot->parentWidget(), frame);
    }
    // Compares each validator pointer with the one before it, which proves that the four octets
    // use one and the same object.
    const QValidator* shared = nullptr;
    for (int i = 1; i <= 4; ++i) {
        auto* edit = ip.findChild<QLineEdit*>(QStringLiteral("txtIP%1").arg(i));
        QVERIFY(edit);
        QCOMPARE(edit->parentWidget(), frame);
        QCOMPARE(edit->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(edit->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QVERIFY(edit->validator());
        if (shared)
            QCOMPARE(edit->validator(), shared);
        shared = edit->validator();
    }
    // Layout order in the row: octet, dot, octet, dot, octet, dot, octet.
    auto* row = frame->layout();
    // Four octets and three dots give seven items, with the octets at the even positions 0, 2, 4
    // and 6.
    QCOMPARE(row->count(), 7);
    QCOMPARE(row->itemAt(0)->widget()->objectName(), QStringLiteral("txtIP1"));
    QCOMPARE(row->itemAt(1)->widget(), static_cast<QWidget*>(dots.at(0)));
    QCOMPARE(row->itemAt(6)->widget()->objectName(), QStringLiteral("txtIP4"));

    // The property reads and writes the address.
    QVERIFY(ip.setProperty("ip", QStringLiteral("10.0.0.1")));
    QCOMPARE(ip.property("ip").toString(), QStringLiteral("10.0.0.1"));
}

void TestIPAddress::typing_data()
{
    QTest::addColumn<int>("octet");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("focusAfter");

    // The focus moves on when a third digit is accepted. With 256 the 6 is refused, so the octet
    // keeps 25 and the focus; 99 stays too, although no further digit would fit.
    QTest::newRow("192 moves on") << 0 << "192" << "192" << 1;
    QTest::newRow("255 moves on") << 1 << "255" << "255" << 2;
    QTest::newRow("256 refused") << 0 << "256" << "25" << 0;
    QTest::newRow("300 refused") << 2 << "300" << "30" << 2;
    QTest::newRow("two digits stay") << 0 << "99" << "99" << 0;
    // A zero in front is dropped as soon as another digit follows, and repeated zeros shrink to
    // one, so an octet holds its number in the shortest form.
    QTest::newRow("leading zero dropped") << 0 << "07" << "7" << 0;
    QTest::newRow("single zero stays") << 1 << "0" << "0" << 1;
    QTest::newRow("zeros collapse") << 1 << "000" << "0" << 1;
    QTest::newRow("letters refused") << 0 << "a1b" << "1" << 0;
    // There is no octet to move to, and a complete last octet does not leave the editor by itself;
    // that takes a dot, Tab or keypad Enter.
    QTest::newRow("last octet keeps focus") << 3 << "254" << "254" << 3;
}

void TestIPAddress::typing()
{
    QFETCH(int, octet);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(int, focusAfter);

    Host host;
    host.typeInto(octet, keys);
    QCOMPARE(host.octet(octet)->text(), expected);
    QCOMPARE(host.focusedOctet(), focusAfter);
    // Untouched octets read as empty text between the dots, so 255 in the second one gives
    // ".255..".
    QStringList parts{QString(), QString(), QString(), QString()};
    parts[octet] = expected;
    QCOMPARE(host.ip->text(), parts.join(QLatin1Char('.')));
}

void TestIPAddress::dotAndBackspaceMove()
{
    Host host;
    // The dot is taken as a command to move and does not appear in the text of either octet.
    host.typeInto(0, QStringLiteral("10."));
    QCOMPARE(host.octet(0)->text(), QStringLiteral("10"));
    QCOMPARE(host.focusedOctet(), 1);
    QCOMPARE(host.octet(1)->text(), QString());

    // Backspace in the empty second octet goes back to the first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(host.focusedOctet(), 0);
    QCOMPARE(host.octet(0)->text(), QStringLiteral("10"));

    // Backspace in the empty first octet stays.
    host.octet(0)->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(host.focusedOctet(), 0);

    // A dot in the last octet leaves the editor.
    QSignalSpy finished(host.ip, &IPAddress::signal_editFinished);
    host.typeInto(3, QStringLiteral("4."));
    QCOMPARE(host.octet(3)->text(), QStringLiteral("4"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(host.after));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(host.ip->text(), QStringLiteral("...4"));
}

void TestIPAddress::keypadEnterMovesOn()
{
    Host host;
    host.typeInto(1, QStringLiteral("12"));
    // Watches the octet itself: a line edit normally emits returnPressed for Enter, so a count of
    // 0 shows that the key was taken before the octet handled it.
    QSignalSpy returned(host.octet(1), &QLineEdit::returnPressed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(host.focusedOctet(), 2);
    QCOMPARE(returned.count(), 0); // consumed by the editor
    QCOMPARE(host.frame()->objectName(), QStringLiteral("frameIPFocus"));
}

void TestIPAddress::setText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("valid") << "192.168.1.20" << "192.168.1.20";
    QTest::newRow("zeros") << "0.0.0.0" << "0.0.0.0";
    QTest::newRow("leading zeros dropped") << "010.001.1.1" << "10.1.1.1";
    QTest::newRow("octet above 255") << "192.168.1.256" << "1.2.3.4";
    QTest::newRow("three octets") << "192.168.1" << "1.2.3.4";
    QTest::newRow("five octets") << "1.2.3.4.5" << "1.2.3.4";
    QTest::newRow("letters") << "a.b.c.d" << "1.2.3.4";
    QTest::newRow("trailing dot") << "1.2.3.4." << "1.2.3.4";
    // Empty text is not treated as an invalid address: it clears the four octets, which leaves
    // only the dots.
    QTest::newRow("empty") << "" << "...";
}

void TestIPAddress::setText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    IPAddress ip;
    ip.setText(QStringLiteral("1.2.3.4"));
    QCOMPARE(ip.text(), QStringLiteral("1.2.3.4"));
    ip.setText(text);
    QCOMPARE(ip.text(), expected);
    QStringList octets;
    for (int i = 1; i <= 4; ++i)
        octets << ip.findChild<QLineEdit*>(QStringLiteral("txtIP%1").arg(i))->text();
    QCOMPARE(octets.join(QLatin1Char('.')), expected);
    QCOMPARE(ip.isEmptyIP(), expected == QLatin1String("..."));

    // The spy starts after both setText() calls, so the one signal comes from setTextFinished(),
    // which sets the text and reports it as finished without any focus change.
    QSignalSpy finished(&ip, &IPAddress::signal_editFinished);
    ip.setTextFinished(QStringLiteral("8.8.8.8"));
    QCOMPARE(ip.text(), QStringLiteral("8.8.8.8"));
    QCOMPARE(finished.count(), 1);
}

void TestIPAddress::setTextKeepsFocusWhereItIs()
{
    Host host;
    // The host fills the address while the user is in another field...
    host.after->setFocus();
    QCoreApplication::processEvents();
    // The address has three-digit octets on purpose. Typed by hand they would move the focus on,
    // but filled in by code they must leave it alone.
    host.ip->setText(QStringLiteral("192.168.100.200"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(host.after));
    // ...or while the user sits in the first octet.
    host.focusOctet(0);
    host.ip->setText(QStringLiteral("172.160.100.2"));
    QCOMPARE(host.focusedOctet(), 0);
    QCOMPARE(host.ip->text(), QStringLiteral("172.160.100.2"));
}

void TestIPAddress::clearAndEmpty()
{
    Host host;
    host.ip->setText(QStringLiteral("10.20.30.40"));
    QVERIFY(!host.ip->isEmptyIP());
    host.after->setFocus();
    // Unlike setText(), clear() pulls the focus into the first octet, even from another field.
    host.ip->clear();
    QCOMPARE(host.ip->text(), QStringLiteral("..."));
    QVERIFY(host.ip->isEmptyIP());
    QCOMPARE(host.focusedOctet(), 0);
    QVERIFY(host.ip->isFocus());

    host.ip->setText(QStringLiteral("10.20.30.40"));
    host.after->setFocus();
    QVERIFY(!host.ip->isFocus());
    // Besides moving the focus it selects the octet's text, so the next key would replace the 10
    // instead of adding to it.
    host.ip->setFirstSectionFocus();
    QCOMPARE(host.focusedOctet(), 0);
    QCOMPARE(host.octet(0)->selectedText(), QStringLiteral("10"));
}

void TestIPAddress::editFinishedOnlyWhenLeaving()
{
    Host host;
    QSignalSpy finished(host.ip, &IPAddress::signal_editFinished);
    host.focusOctet(0);
    // Three Tabs lead from octet 0 to octet 3. The focus changes widgets each time but stays
    // inside the editor, so nothing is reported until the fourth Tab.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(host.focusedOctet(), 3);
    QCOMPARE(finished.count(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(host.after));
    QCOMPARE(finished.count(), 1);

    // Into the editor from the field before it: straight to the first octet,
    // and back out with Backtab.
    host.before->setFocus();
    QTest::keyClick(host.before, Qt::Key_Tab);
    QCOMPARE(host.focusedOctet(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(host.before));
    QCOMPARE(finished.count(), 2);
    // Focus given to the editor as a whole ends up in the first octet.
    host.ip->setFocus();
    QCOMPARE(host.focusedOctet(), 0);
}

void TestIPAddress::frameFollowsFocus()
{
    Host host;
    // The pointer stays valid throughout, as only the object name changes. The style sheet picks
    // its rules by that name, so the name decides how the border looks.
    QFrame* frame = host.frame();
    QCOMPARE(frame->objectName(), QStringLiteral("frameIP"));
    host.focusOctet(2);
    QCOMPARE(frame->objectName(), QStringLiteral("frameIPFocus"));
    host.focusOctet(3);
    QCOMPARE(frame->objectName(), QStringLiteral("frameIPFocus"));
    host.after->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(frame->objectName(), QStringLiteral("frameIP"));

    // A press on a disabled editor's octet does not mark the frame.
    host.ip->setEnabled(false);
    QTest::mousePress(host.octet(1), Qt::LeftButton);
    QCOMPARE(frame->objectName(), QStringLiteral("frameIP"));
    // The same press now marks the frame, which shows that the disabled state, and not the kind of
    // event, held it back before.
    host.ip->setEnabled(true);
    QTest::mousePress(host.octet(1), Qt::LeftButton);
    QCOMPARE(frame->objectName(), QStringLiteral("frameIPFocus"));
}

void TestIPAddress::looks()
{
    IPAddress ip;
    QFrame* frame = ip.findChild<QFrame*>();
    const QString initial = frame->styleSheet();
    QVERIFY(initial.startsWith(QStringLiteral(
        "QFrame#frameIP{border:1px solid;border-radius:3px;background-color:transparent;border-color:transparent;}"
        "QFrame#frameIP:hover {border-color: rgb(197, 221, 254);}")));
    QVERIFY(initial.contains(QStringLiteral("QLabel{min-width:8px;background-color:rgb(40, 40, 40);}"
                                            "QLabel:disabled{background-color:rgba(57, 57, 63, 0.3);}"
                                            "QLineEdit{border:none;}QLineEdit#txtIP1")));

    ip.setBorderRadius(6);
    QCOMPARE(frame->styleSheet(), initial); // stored only
    ip.setBorderColor(QStringLiteral("transparent"));
    QCOMPARE(frame->styleSheet(), initial); // unchanged colour: nothing applied
    // A real change of colour rebuilds the style sheet and so brings in the radius of 6 stored
    // earlier. Callers that set both should therefore set the radius first.
    ip.setBorderColor(QStringLiteral("red"));
    QVERIFY(frame->styleSheet().contains(QStringLiteral("border-radius:6px;background-color:transparent;border-color:red;")));
    QVERIFY(frame->styleSheet().contains(
        QStringLiteral("QLineEdit#txtIP4{border-top-right-radius:6px;border-bottom-right-radius:6px;}")));

    ip.setDotBackgroundColor(qMakePair(QStringLiteral("blue"), QStringLiteral("gray")));
    QVERIFY(frame->styleSheet().contains(
        QStringLiteral("QLabel{min-width:8px;background-color:blue;}QLabel:disabled{background-color:gray;}")));
    ip.setLineEditBgTransparent(true);
    QVERIFY(frame->styleSheet().contains(QStringLiteral("QLineEdit{border:none;background-color:transparent;}")));

    // Disabling undo leaves the focus policy as the host set it, but enabling it sets StrongFocus
    // again and overrides the host's choice.
    ip.setFocusPolicy(Qt::NoFocus);
    ip.setUndoEnable(false);
    QCOMPARE(ip.focusPolicy(), Qt::NoFocus);
    ip.setUndoEnable(true);
    QCOMPARE(ip.focusPolicy(), Qt::StrongFocus);
}

void TestIPAddress::validIp_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("valid");

    // The type numbers follow the row names: 0 general, 1 destination, 2 source. The first octet
    // makes the difference: 0 passes only as source, 224 to 239 is refused as source, and 240 is
    // refused as destination.
    QTest::newRow("general 192.168.1.1") << "192.168.1.1" << 0 << true;
    QTest::newRow("general 0.1.2.3") << "0.1.2.3" << 0 << false;
    QTest::newRow("source 0.1.2.3") << "0.1.2.3" << 2 << true;
    QTest::newRow("general 239.1.1.1") << "239.1.1.1" << 0 << true;
    QTest::newRow("destination 239.1.1.1") << "239.1.1.1" << 1 << true;
    QTest::newRow("source 239.1.1.1") << "239.1.1.1" << 2 << false;
    QTest::newRow("destination 224.0.0.1") << "224.0.0.1" << 1 << true;
    QTest::newRow("destination 240.1.1.1") << "240.1.1.1" << 1 << false;
    QTest::newRow("general 240.1.1.1") << "240.1.1.1" << 0 << true;
    QTest::newRow("source 240.1.1.1") << "240.1.1.1" << 2 << true;
    // An untouched editor's text passes as a source address, while the general rule wants four
    // filled octets.
    QTest::newRow("source empty editor") << "..." << 2 << true;
    QTest::newRow("general empty editor") << "..." << 0 << false;
    QTest::newRow("general partial") << "10.1.1." << 0 << false;
    QTest::newRow("general three parts") << "10.1.1" << 0 << false;
    QTest::newRow("general 256") << "10.1.1.256" << 0 << false;
    QTest::newRow("unknown type as general") << "0.1.2.3" << 7 << false;
    QTest::newRow("unknown type as general, valid") << "10.1.2.3" << -1 << true;
}

void TestIPAddress::validIp()
{
    QFETCH(QString, ip);
    QFETCH(int, type);
    QFETCH(bool, valid);
    QCOMPARE(IPAddress::isValidIp(ip, IPValidateRuleType(type)), valid);
}

void TestIPAddress::subnetMask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("valid");

    QTest::newRow("255.255.254.0") << "255.255.254.0" << true;
    QTest::newRow("255.255.255.0") << "255.255.255.0" << true;
    QTest::newRow("128.0.0.0") << "128.0.0.0" << true;
    QTest::newRow("all ones") << "255.255.255.255" << true;
    QTest::newRow("255.0.255.0") << "255.0.255.0" << false;
    QTest::newRow("255.255.255.1") << "255.255.255.1" << false;
    QTest::newRow("zero") << "0.0.0.0" << false;
    QTest::newRow("three parts") << "255.255.255" << false;
    QTest::newRow("text") << "mask" << false;
}

void TestIPAddress::subnetMask()
{
    QFETCH(QString, mask);
    QFETCH(bool, valid);
    QCOMPARE(IPAddress::isValidSubnetMask(mask), valid);
}

void TestIPAddress::defaultGateway_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<bool>("valid");

    QTest::newRow("same subnet") << "192.168.1.10" << "255.255.255.0" << "192.168.1.1" << true;
    QTest::newRow("other subnet") << "192.168.1.10" << "255.255.255.0" << "192.168.2.1" << false;
    QTest::newRow("wider mask") << "192.168.1.10" << "255.255.0.0" << "192.168.2.1" << true;
    QTest::newRow("bad mask") << "192.168.1.10" << "255.0.255.0" << "192.168.1.1" << false;
    // The subnets match here, so the refusal comes from the leading 0 and not from the mask
    // comparison.
    QTest::newRow("gateway 0.x") << "0.168.1.10" << "255.255.255.0" << "0.168.1.1" << false;
}

void TestIPAddress::defaultGateway()
{
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(bool, valid);
    QCOMPARE(IPAddress::isValidDefaultGateway(ip, mask, gateway), valid);
}

void TestIPAddress::undoStepsBack()
{
    Host host;
    LogCapture capture;
    host.typeInto(1, QStringLiteral("1"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("23"));
    QCOMPARE(host.octet(1)->text(), QStringLiteral("123"));
    QCOMPARE(host.focusedOctet(), 2); // a complete octet moved on

    // The history holds four states: empty from the focus entry, then 1, 12 and 123. Undo drops
    // the newest and restores the one below it, so the record reports a size of 3 and the value
    // 12.
    host.undo();
    QCOMPARE(host.octet(1)->text(), QStringLiteral("12"));
    QCOMPARE(host.focusedOctet(), 1); // the snapshot's focus comes back
    QCOMPARE(host.octet(1)->selectedText(), QStringLiteral("12"));
    QCOMPARE(host.ip->text(), QStringLiteral(".12.."));
    QVERIFY(hasRecord(capture, "undoSize:3", "IPAddress::undoOperation"));
    QVERIFY(hasRecord(capture, "undoSize:3, value:12, focusObj:txtIP2", "IPAddress::undoOperation"));

    host.undo();
    QCOMPARE(host.octet(1)->text(), QStringLiteral("1"));
    host.undo();
    QCOMPARE(host.octet(1)->text(), QString());
    QCOMPARE(host.ip->text(), QStringLiteral("..."));

    // Old records are removed so that the match below can only come from the next undo. The entry
    // state stays in the history as its base, and with nothing but the base left the history
    // counts as empty.
    capture.clear();
    host.undo();
    QCOMPARE(host.octets(), QStringList({QString(), QString(), QString(), QString()}));
    QVERIFY(hasRecord(capture, "The undo stack is currently empty.", "IPAddress::undoOperation"));

    // Moving between octets adds nothing: the finished octet's state is a
    // repeat, and the record says so.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    capture.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(host.focusedOctet(), 2);
    QVERIFY(hasRecord(capture, "Consistent snapshots are not added.", "IPAddress::takePhotos"));
    // A single undo takes the 5 away again. Had the Tab stored a state of its own, this step would
    // have brought back the same text.
    host.undo();
    QCOMPARE(host.octet(1)->text(), QString());
    capture.clear();
    host.undo();
    QVERIFY(hasRecord(capture, "The undo stack is currently empty.", "IPAddress::undoOperation"));
    // The octet's own undo never ran: Ctrl+Z is the editor's.
    QCOMPARE(host.octets(), QStringList({QString(), QString(), QString(), QString()}));
}

void TestIPAddress::undoKeepsAtMostTwentyStates()
{
    Host host;
    host.focusOctet(0);
    // 25 changes: 1, 12, (Backspace) 1, 13, ... each keystroke one state.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    // One key and twelve pairs make 25 states, or 26 with the empty one from the focus entry.
    // Keeping 20 drops the six oldest, so the way back ends at a "12".
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    }
    QCOMPARE(host.octet(0)->text(), QStringLiteral("1"));
    LogCapture capture;
    int steps = 0;
    // The bound of 30 ends the loop even if the empty message never comes. The undo that finds
    // nothing breaks out before the increment, so steps counts only the undos that had a state to
    // restore.
    for (; steps < 30; ++steps) {
        capture.clear();
        host.undo();
        if (capture.contains("The undo stack is currently empty."))
            break;
    }
    // Twenty states kept: nineteen steps back, the oldest reachable state is
    // not the empty octet from before the first change.
    QCOMPARE(steps, 19);
    QVERIFY(!host.octet(0)->text().isEmpty());
}

void TestIPAddress::undoStartsAtFocusEntry()
{
    Host host;
    // States the host sets before the user arrives are no undo steps.
    host.ip->setText(QStringLiteral("1.1.1.1"));
    host.ip->setText(QStringLiteral("2.2.2.2"));
    host.typeInto(3, QStringLiteral("5"));
    QCOMPARE(host.ip->text(), QStringLiteral("2.2.2.25"));
    host.undo();
    QCOMPARE(host.ip->text(), QStringLiteral("2.2.2.2"));
    host.undo();
    QCOMPARE(host.octets(), QStringList({"2", "2", "2", "2"}));

    // Leaving clears the history: after coming back there is nothing to undo.
    host.after->setFocus();
    host.typeInto(0, QString());
    LogCapture capture;
    host.undo();
    QVERIFY(capture.contains("The undo stack is currently empty."));
    QCOMPARE(host.ip->text(), QStringLiteral("2.2.2.2"));
}

void TestIPAddress::undoDisabled()
{
    Host host;
    // With undo off, Ctrl+Z must neither restore a state nor fall through to the octet's own undo,
    // which would change the 12. The missing records show that the editor's undo was not even
    // tried.
    host.ip->setUndoEnable(false);
    host.typeInto(0, QStringLiteral("12"));
    LogCapture capture;
    host.undo();
    QCOMPARE(host.octet(0)->text(), QStringLiteral("12"));
    QVERIFY(capture.records().empty());
}

void TestIPAddress::deleteWhileEditing()
{
    Host host;
    // The guarded pointer turns null when the editor is destroyed, which makes the deletion itself
    // testable.
    QPointer<IPAddress> ip = host.ip;
    QSignalSpy finished(ip.data(), &IPAddress::signal_editFinished);
    host.typeInto(1, QStringLiteral("12"));
    // The focused octet dies together with the editor. Losing the focus this way is not the end of
    // an edit, so no signal may go out.
    delete ip.data();
    QVERIFY(ip.isNull());
    QCOMPARE(finished.count(), 0);
    QTest::keyClicks(&host.window, QStringLiteral("3"));
}

void TestIPAddress::deletedFromEditFinished_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    // Three keys that leave the last octet and so send the signal from within their own handling.
    // The text column is the character the key event carries, which only the dot has.
    QTest::newRow("Tab out of the last octet") << int(Qt::Key_Tab) << QString();
    QTest::newRow("dot in the last octet") << int(Qt::Key_Period) << QStringLiteral(".");
    QTest::newRow("keypad Enter in the last octet") << int(Qt::Key_Enter) << QString();
}

void TestIPAddress::deletedFromEditFinished()
{
    // A host may delete the editor from signal_editFinished(), which goes out
    // while the focus leaves the editor.
    QFETCH(int, key);
    QFETCH(QString, text);
    Host host;
    QPointer<IPAddress> ip = host.ip;
    // Guarded as well, because this octet receives the key event and is destroyed before the event
    // has been fully handled.
    QPointer<QLineEdit> last = host.octet(3);
    host.focusOctet(3);
    QCOMPARE(host.focusedOctet(), 3);
    // Counted by hand to catch a second signal. The slot may capture the locals by reference,
    // since the event is sent and handled before this function returns.
    int received = 0;
    connect(ip.data(), &IPAddress::signal_editFinished, this, [&] {
        ++received;
        delete ip.data();
    });
    // Only the press: the release would go to a widget that is gone.
    QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier, text);
    // sendEvent() returns only after the handlers have run, so the deletion has already happened
    // when the checks follow.
    QApplication::sendEvent(last, &press);
    QCOMPARE(received, 1);
    QVERIFY(ip.isNull());
    QVERIFY(last.isNull());
    // The window dropped the editor from its children when it was deleted, but this plain pointer
    // still held the old address.
    host.ip = nullptr;
}

TESSERA_TEST_MAIN(TestIPAddress)
#include "tst_ipaddress.moc"
