#include "gallerypage.h"

#include <tessera/tessera.h>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150);"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

ArcProgressBar* arc(int normal, int warning, int error)
{
    auto* gauge = new ArcProgressBar;
    gauge->setFixedSize(static_cast<QWidget*>(gauge)->sizeHint());
    gauge->setNormalCount(normal);
    gauge->setWarningCount(warning);
    gauge->setErrorCount(error);
    return gauge;
}

WaterProgressBar* water(double value)
{
    auto* gauge = new WaterProgressBar;
    gauge->setFixedSize(120, 120);
    gauge->setValue(value);
    return gauge;
}

QWidget* createGaugesPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(24);
    int column = 0;
    const auto add = [&](int row, QWidget* gauge, const QString& text) {
        grid->addWidget(gauge, row, column, Qt::AlignCenter);
        grid->addWidget(caption(text), row + 1, column);
        ++column;
    };

    add(0, arc(0, 0, 0), QStringLiteral("Nothing counted"));
    add(0, arc(1, 1, 2), QStringLiteral("1 normal, 1 warning, 2 errors"));
    add(0, arc(120, 14, 3), QStringLiteral("Mostly normal"));
    add(0, arc(0, 0, 5), QStringLiteral("Only errors"));

    column = 0;
    add(2, water(0.0), QStringLiteral("0 %"));
    add(2, water(30.0), QStringLiteral("30 % (default)"));
    add(2, water(100.0), QStringLiteral("100 %"));
    WaterProgressBar* tinted = water(72.5);
    tinted->setBeginColor(QColor(64, 135, 59));
    tinted->setEndColor(QColor(160, 230, 120));
    add(2, tinted, QStringLiteral("72.5 %, green colours"));

    // One live gauge: the slider sets the level, the button runs the waves.
    WaterProgressBar* live = water(45.0);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(45);
    QObject::connect(slider, &QSlider::valueChanged, live, [live](int v) { live->setValue(v); });
    auto* run = new QPushButton(QStringLiteral("Start waves"));
    run->setCheckable(true);
    QObject::connect(run, &QPushButton::toggled, live, [live, run](bool on) {
        if (on)
            live->start();
        else
            live->stop();
        run->setText(on ? QStringLiteral("Stop waves") : QStringLiteral("Start waves"));
    });
    grid->addWidget(live, 4, 0, Qt::AlignCenter);
    grid->addWidget(slider, 4, 1, 1, 2);
    grid->addWidget(run, 4, 3);
    grid->setRowStretch(5, 1);
    return page;
}

} // namespace

GALLERY_PAGE(430, QStringLiteral("gauges"), QStringLiteral("Gauges"), createGaugesPage, nullptr);
