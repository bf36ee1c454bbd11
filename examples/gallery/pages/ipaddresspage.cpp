#include "gallerypage.h"

#include <tessera/tessera.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <functional>

using brindleedge::ScrollSlider;

namespace {

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The focused border without a real focus (screenshots run without an
// active window): the editor reacts to the octet's focus-in event.
void showFocused(IPAddress* ip)
{
    if (auto* octet = ip->findChild<QLineEdit*>(QStringLiteral("txtIP2"))) {
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(octet, &in);
    }
}

QString verdicts(const QString& ip)
{
    const auto yesNo = [](bool valid) { return valid ? QStringLiteral("yes") : QStringLiteral("no"); };
    return QStringLiteral("host %1, dst %2, src %3")
        .arg(yesNo(IPAddress::isValidIp(ip, IPValidateGeneral)), yesNo(IPAddress::isValidIp(ip, IPValidateVideoDst)),
             yesNo(IPAddress::isValidIp(ip, IPValidateVideoSrc)));
}

QWidget* createIPAddressPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    int row = 0;

    // --- IP-address editor ---
    grid->addWidget(caption(QStringLiteral("IPAddress"), page), row++, 0, 1, 3);
    const auto addIp = [&](const QString& name, const QString& text, const std::function<void(IPAddress*)>& setUp) {
        grid->addWidget(caption(name, page), row, 0);
        auto* ip = new IPAddress(page);
        ip->setFixedSize(200, 26);
        ip->setText(text);
        if (setUp)
            setUp(ip);
        grid->addWidget(ip, row, 1, 1, 3);
        auto* verdict = caption(verdicts(ip->text()), page);
        QObject::connect(ip, &IPAddress::signal_editFinished, verdict,
                         [ip, verdict] { verdict->setText(verdicts(ip->text())); });
        grid->addWidget(verdict, row, 4, 1, 2);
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

    grid->addWidget(caption(QStringLiteral("mask 255.255.254.0 %1; gateway 192.168.1.1 in 192.168.1.10/24 %2")
                                .arg(IPAddress::isValidSubnetMask(QStringLiteral("255.255.254.0")) ? "valid" : "invalid")
                                .arg(IPAddress::isValidDefaultGateway(QStringLiteral("192.168.1.10"),
                                                                      QStringLiteral("255.255.255.0"),
                                                                      QStringLiteral("192.168.1.1"))
                                         ? "valid"
                                         : "invalid"),
                            page),
                    row++, 0, 1, 6);

    // --- scroll slider, beside the editors ---
    const int sliderColumn = 7;
    grid->addWidget(caption(QStringLiteral("ScrollSlider\nnormal, hover, pressed, disabled"), page), 0, sliderColumn, 1, 4);
    auto* total = caption(QStringLiteral("scrolled: 0"), page);
    const QStringList states = {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed"),
                                QStringLiteral("disabled")};
    for (int i = 0; i < states.size(); ++i) {
        auto* slider = new ScrollSlider(page);
        slider->setToolTip(states[i]);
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
            const qint64 sum = total->property("sum").toLongLong() + step;
            total->setProperty("sum", sum);
            total->setText(QStringLiteral("scrolled: %1").arg(sum));
        });
        grid->addWidget(slider, 1, sliderColumn + i, 4, 1, Qt::AlignTop);
    }
    grid->addWidget(total, 5, sliderColumn, 1, 4);

    // --- numeric line edit ---
    grid->addWidget(caption(QStringLiteral("NumericLineEdit"), page), row++, 0, 1, 3);
    const auto addNumeric = [&](const QString& name, const std::function<void(NumericLineEdit*)>& setUp) {
        grid->addWidget(caption(name, page), row, 0);
        auto* edit = new NumericLineEdit(page);
        edit->setFixedWidth(120);
        setUp(edit);
        grid->addWidget(edit, row, 1, 1, 2);
        ++row;
    };
    addNumeric(QStringLiteral("empty"), [](NumericLineEdit*) {});
    addNumeric(QStringLiteral("percent"), [](NumericLineEdit* edit) {
        edit->setSuffix(QStringLiteral("%"));
        edit->setValue(50);
    });
    addNumeric(QStringLiteral("integer"), [](NumericLineEdit* edit) {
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
    grid->setColumnStretch(sliderColumn + states.size(), 1);
    return page;
}

} // namespace

GALLERY_PAGE(28, QStringLiteral("ipaddress"), QStringLiteral("IP address and entry"), createIPAddressPage, nullptr);
