/*
 * Shows address editors, numeric editors and scroll sliders in several states, one section for
 * each kind of widget. Every section function returns a box with its own grid, and the page
 * function stacks the address section above the other two. Address verdicts are computed once
 * while the page is built and again from the editor's current text when it reports that editing
 * has finished. The slider section adds up the steps its sliders report.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <functional>

using brindleedge::ScrollSlider;

namespace {

// The host's dimmed text for disabled editors: the editor's own sheet leaves
// the octets' and the dots' colours to the host.
const char* const kDisabledText = "QLineEdit:disabled, QLabel:disabled { color: rgba(255, 255, 255, 0.3); }";

// A check's verdict, in the colour of its answer.
void setVerdict(QLabel* label, bool valid)
{
    label->setText(valid ? QStringLiteral("valid") : QStringLiteral("invalid"));
    label->setStyleSheet(valid ? QStringLiteral("color: rgb(87, 200, 120);") : QStringLiteral("color: rgb(235, 110, 100);"));
}

QLabel* verdict(bool valid, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    setVerdict(label, valid);
    return label;
}

// The focused border without a real focus (screenshots run without an
// active window): the editor reacts to the octet's focus-in event.
void showFocused(IPAddress* ip)
{
    // findChild searches all descendants by object name and gives null when none matches, in which
    // case nothing is sent. sendEvent delivers the event before it returns, so an event on the
    // stack is enough.
    if (auto* octet = ip->findChild<QLineEdit*>(QStringLiteral("txtIP2"))) {
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(octet, &in);
    }
}

// Same order as the column titles in ipAddressSection: rule i is answered in column 2 + i. A
// further rule needs a title there and a higher loop limit in addIp.
const IPValidateRuleType kRules[] = {IPValidateGeneral, IPValidateVideoDst, IPValidateVideoSrc};

QWidget* ipAddressSection(QWidget* page)
{
    auto* box = new QWidget(page);
    QGridLayout* grid = Gallery::blockGrid(box, 14, 8);
    int row = 0;
    grid->addWidget(Gallery::heading(QStringLiteral("IPAddress")), row, 0, 1, 2);
    const QStringList checks = {QStringLiteral("host"), QStringLiteral("video dst"), QStringLiteral("video src")};
    for (int i = 0; i < checks.size(); ++i) {
        grid->addWidget(Gallery::note(checks[i], Qt::AlignCenter), row, 2 + i);
    }
    ++row;

    // Adds one row and then advances row. The text goes in before setUp runs, so setUp works on a
    // filled editor. A nullptr argument becomes an empty std::function, and calling that would
    // throw, hence the test.
    const auto addIp = [&](const QString& name, const QString& text, const std::function<void(IPAddress*)>& setUp) {
        grid->addWidget(Gallery::note(name), row, 0);
        auto* ip = new IPAddress(box);
        ip->setFixedSize(200, 26);
        ip->setText(text);
        if (setUp)
            setUp(ip);
        grid->addWidget(ip, row, 1);
        for (int i = 0; i < 3; ++i) {
            const IPValidateRuleType rule = kRules[i];
            auto* label = verdict(IPAddress::isValidIp(ip->text(), rule), box);
            // The connected function outlives this call, so it copies the two pointers and the
            // rule; captured by reference, they would be dead locals by the time the signal
            // arrives.
            QObject::connect(ip, &IPAddress::signal_editFinished, label,
                             [ip, label, rule] { setVerdict(label, IPAddress::isValidIp(ip->text(), rule)); });
            grid->addWidget(label, row, 2 + i);
        }
        ++row;
    };
    addIp(QStringLiteral("empty"), QString(), nullptr);
    addIp(QStringLiteral("filled"), QStringLiteral("192.168.1.20"), nullptr);
    addIp(QStringLiteral("multicast"), QStringLiteral("239.10.0.1"), nullptr);
    addIp(QStringLiteral("focused"), QStringLiteral("10.0.0.1"), showFocused);
    addIp(QStringLiteral("border"), QStringLiteral("172.16.0.1"), [](IPAddress* ip) {
        ip->setBorderRadius(6);
        ip->setBorderColor(QStringLiteral("rgb(100, 100, 110)"));
    });
    addIp(QStringLiteral("transparent"), QStringLiteral("8.8.4.4"), [](IPAddress* ip) {
        ip->setDotBackgroundColor(qMakePair(QStringLiteral("transparent"), QStringLiteral("transparent")));
        ip->setLineEditBgTransparent(true);
        ip->setBorderColor(QStringLiteral("rgb(67, 67, 75)"));
    });
    addIp(QStringLiteral("disabled"), QStringLiteral("127.0.0.1"), [](IPAddress* ip) { ip->setEnabled(false); });

    // The heading in row 0 and seven editors in rows 1 to 7 leave row at 8, used here as a thin
    // gap. The mask check then lands in row 9 and the gateway check in row 10; row is raised only
    // with the last widget of each.
    grid->setRowMinimumHeight(row++, 4);
    grid->addWidget(Gallery::note(QStringLiteral("subnet mask 255.255.254.0")), row, 0, 1, 2);
    // 254 is 11111110 in binary, so this mask is 23 one bits followed by 9 zero bits.
    grid->addWidget(verdict(IPAddress::isValidSubnetMask(QStringLiteral("255.255.254.0")), box), row++, 2);
    grid->addWidget(Gallery::note(QStringLiteral("gateway 192.168.1.1 for 192.168.1.10/24")), row, 0, 1, 2);
    grid->addWidget(verdict(IPAddress::isValidDefaultGateway(QStringLiteral("192.168.1.10"),
                                                             QStringLiteral("255.255.255.0"),
                                                             QStringLiteral("192.168.1.1")),
                            box),
                    row++, 2);
    // The verdicts end in column 4; the empty column 5 takes the spare width.
    grid->setColumnStretch(5, 1);
    return box;
}

QWidget* numericSection(QWidget* page)
{
    auto* box = new QWidget(page);
    QGridLayout* grid = Gallery::blockGrid(box, 14, 8);
    int row = 0;
    grid->addWidget(Gallery::heading(QStringLiteral("NumericLineEdit")), row++, 0, 1, 2);
    // Unlike addIp, this calls setUp without a test, so an entry with nothing to set must pass an
    // empty function and not nullptr.
    const auto addNumeric = [&](const QString& name, const std::function<void(NumericLineEdit*)>& setUp) {
        grid->addWidget(Gallery::note(name), row, 0);
        auto* edit = new NumericLineEdit(box);
        edit->setFixedSize(120, 24);
        setUp(edit);
        grid->addWidget(edit, row, 1);
        ++row;
    };
    addNumeric(QStringLiteral("empty"), [](NumericLineEdit*) {});
    addNumeric(QStringLiteral("percent"), [](NumericLineEdit* edit) {
        edit->setSuffix(QStringLiteral("%"));
        edit->setValue(50);
    });
    addNumeric(QStringLiteral("integer"), [](NumericLineEdit* edit) {
        // Decimals and range come ahead of the value, so -12.6 is given to an editor already
        // limited to no decimals and to -40 to 85.
        edit->setDecimals(0);
        edit->setRange(-40, 85);
        edit->setSuffix(QStringLiteral(" \u00b0C"));
        edit->setValue(-12.6);
    });
    addNumeric(QStringLiteral("3 decimals"), [](NumericLineEdit* edit) {
        edit->setDecimals(3);
        edit->setRange(0, 10);
        edit->setSuffix(QStringLiteral(" V"));
        edit->setValue(3.3);
    });
    addNumeric(QStringLiteral("disabled"), [](NumericLineEdit* edit) {
        edit->setValue(12.5);
        edit->setEnabled(false);
    });
    grid->setRowStretch(row, 1);
    return box;
}

QWidget* scrollSliderSection(QWidget* page)
{
    auto* box = new QWidget(page);
    QGridLayout* grid = Gallery::blockGrid(box, 18, 8);
    grid->addWidget(Gallery::heading(QStringLiteral("ScrollSlider")), 0, 0, 1, 4);
    auto* total = Gallery::note(QStringLiteral("scrolled: 0"));
    const QStringList states = {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed"),
                                QStringLiteral("disabled")};
    for (int i = 0; i < states.size(); ++i) {
        auto* slider = new ScrollSlider(box);
        // The caption doubles as the selector: a state renamed in the list but not here leaves its
        // slider in the normal look.
        if (states[i] == QLatin1String("hover")) {
            slider->setFirstAdjust(true); // keep the look when the real mouse passes by
            slider->setHover(true);
        } else if (states[i] == QLatin1String("pressed")) {
            slider->setChecked(true);
            slider->update();
        } else if (states[i] == QLatin1String("disabled")) {
            slider->setEnabled(false);
        }
        // The host adds each step to whatever it adjusts; here a plain sum.
        QObject::connect(slider, &ScrollSlider::scrolled, total, [total](int step) {
            // The property does not exist at first; an invalid QVariant converts to 0, so no
            // starting value is needed. All four sliders add to this one sum: steps of 3, 2 and -1
            // show 3, 5 and 4. It is kept in 64 bits, so it does not wrap at the int limit.
            const qint64 sum = total->property("sum").toLongLong() + step;
            total->setProperty("sum", sum);
            total->setText(QStringLiteral("scrolled: %1").arg(sum));
        });
        grid->addWidget(slider, 1, i, Qt::AlignHCenter);
        grid->addWidget(Gallery::note(states[i], Qt::AlignCenter), 2, i);
    }
    grid->addWidget(total, 3, 0, 1, 4);
    grid->setRowStretch(4, 1);
    return box;
}

QWidget* createIPAddressPage()
{
    auto* page = new QWidget;
    page->setStyleSheet(QString::fromLatin1(kDisabledText));
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(18);
    outer->addWidget(ipAddressSection(page));
    auto* lower = new QHBoxLayout;
    // Top alignment leaves each section at its own height instead of stretching it to match its
    // neighbour.
    lower->addWidget(numericSection(page), 0, Qt::AlignTop);
    lower->addSpacing(48);
    lower->addWidget(scrollSliderSection(page), 0, Qt::AlignTop);
    lower->addStretch(1);
    outer->addLayout(lower);
    outer->addStretch(1);
    return page;
}

} // namespace

GALLERY_PAGE(28, QStringLiteral("ipaddress"), QStringLiteral("IP address and entry"), createIPAddressPage, nullptr);
