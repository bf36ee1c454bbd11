/*
 * Fills one four-column grid with sample gauges and passes its builder to the gallery at the end.
 * Two small helpers create configured gauges; a local function sets each one above its caption and
 * moves on to the next column. Rows are numbered by hand in blocks of heading, gauges, captions
 * and a thin spacer, so an inserted block has to shift the numbers after it. The last block is
 * interactive: a slider and a toggle button drive one gauge through signals, with no state kept
 * outside the widgets.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {


ArcProgressBar* arc(int normal, int warning, int error)
{
    auto* gauge = new ArcProgressBar;
    // sizeHint is virtual, so going through QWidget still reaches an override in the gauge, while
    // access is checked against QWidget, where the function is public.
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


// The host's button look, in the library's accent colour.
const char* const kButtonSheet = R"(
QPushButton { color: #ffffff; background: #2f54eb; border: none; border-radius: 4px; padding: 6px 16px; }
QPushButton:hover { background: #4a6cf0; }
QPushButton:checked { background: #1d3bb8; }
)";

QWidget* createGaugesPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(8);
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, 1);
    int column = 0;
    // Captures column by reference: the gauge goes into the given row, its caption into row + 1,
    // then column moves right. Four calls fill columns 0 to 3, so column has to return to 0 before
    // the next block.
    const auto add = [&](int row, QWidget* gauge, const QString& text) {
        grid->addWidget(gauge, row, column, Qt::AlignCenter);
        grid->addWidget(Gallery::wrappedNote(text, Qt::AlignCenter), row + 1, column, Qt::AlignTop);
        ++column;
    };

    grid->addWidget(Gallery::heading(QStringLiteral("ArcProgressBar: normal, warning and error shares of a total")), 0, 0, 1,
                    4);
    add(1, arc(0, 0, 0), QStringLiteral("Nothing counted"));
    add(1, arc(1, 1, 2), QStringLiteral("1 normal, 1 warning, 2 errors"));
    add(1, arc(120, 14, 3), QStringLiteral("Mostly normal"));
    add(1, arc(0, 0, 5), QStringLiteral("Only errors"));
    grid->setRowMinimumHeight(3, 12);

    grid->addWidget(Gallery::heading(QStringLiteral("WaterProgressBar: a level in percent")), 4, 0, 1, 4);
    column = 0;
    add(5, water(0.0), QStringLiteral("0 %"));
    add(5, water(30.0), QStringLiteral("30 % (default)"));
    add(5, water(100.0), QStringLiteral("100 %"));
    WaterProgressBar* tinted = water(72.5);
    tinted->setBeginColor(QColor(64, 135, 59));
    tinted->setEndColor(QColor(160, 230, 120));
    add(5, tinted, QStringLiteral("72.5 %, green colours"));
    grid->setRowMinimumHeight(7, 12);

    // One live gauge: the slider sets the level, the button runs the waves.
    grid->addWidget(Gallery::heading(QStringLiteral("Live: the slider sets the level, the button runs the waves")), 8, 0, 1,
                    4);
    WaterProgressBar* live = water(45.0);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(45);
    // The slider already stands at 45, like the gauge, before this connection exists, so building
    // the page triggers no update. With live as context, the connection ends when the gauge is
    // destroyed.
    QObject::connect(slider, &QSlider::valueChanged, live, [live](int v) { live->setValue(v); });
    auto* run = new QPushButton(QStringLiteral("Start waves"));
    run->setStyleSheet(QString::fromUtf8(kButtonSheet));
    run->setCheckable(true);
    QObject::connect(run, &QPushButton::toggled, live, [live, run](bool on) {
        if (on)
            live->start();
        else
            live->stop();
        run->setText(on ? QStringLiteral("Stop waves") : QStringLiteral("Start waves"));
    });
    grid->addWidget(live, 9, 0, Qt::AlignCenter);
    grid->addWidget(slider, 9, 1, 1, 2);
    grid->addWidget(run, 9, 3, Qt::AlignCenter);
    // Row 10 is empty and takes the spare height, which keeps the blocks above it together.
    grid->setRowStretch(10, 1);
    return page;
}

} // namespace

GALLERY_PAGE(430, QStringLiteral("gauges"), QStringLiteral("Gauges"), createGaugesPage, nullptr);
