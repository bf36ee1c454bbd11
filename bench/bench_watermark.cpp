// The watermark overlay over a full-HD window, against the same window
// without it: a small repaint (one spin box changes its value) and a repaint
// of the whole window.
//
//   bench_watermark [--rounds N] [--filter TEXT]    (QT_QPA_PLATFORM=offscreen works)

#include "benchcore.h"

#include <tessera/watermarkwidget.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

namespace {

// A host window full of ordinary widgets, with or without the overlay laid
// over all of it the way the watermark dialogs lay it.
struct Window {
    QWidget widget;
    QSpinBox* spin = nullptr;
    WatermarkWidget* overlay = nullptr;

    explicit Window(bool withOverlay)
    {
        widget.resize(1920, 1080);
        auto* grid = new QGridLayout(&widget);
        for (int row = 0; row < 12; ++row) {
            grid->addWidget(new QLabel(QStringLiteral("Parameter %1").arg(row)), row, 0);
            auto* box = new QSpinBox;
            box->setRange(0, 1000000);
            grid->addWidget(box, row, 1);
            if (!spin)
                spin = box;
            grid->addWidget(new QLineEdit(QStringLiteral("value %1").arg(row)), row, 2);
            grid->addWidget(new QPushButton(QStringLiteral("Apply")), row, 3);
        }
        if (withOverlay) {
            overlay = new WatermarkWidget(&widget);
            overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
            overlay->setWatermarkText(WatermarkWidgetInstance::Instance()->getWatermakText());
            grid->addWidget(overlay, 0, 0, 12, 4);
            overlay->raise();
        }
        widget.show();
        QApplication::processEvents();
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench::parseArguments(app.arguments());
    const bool valgrind = bench::options().underValgrind;

    QStringList text{QStringLiteral("operator 0042"), QStringLiteral("192.168.10.77")};
    WatermarkWidgetInstance::Instance()->setWatermarkText(text);

    Window plain(false);
    Window marked(true);

    const int small = valgrind ? 20 : 200;
    int value = 0;
    auto smallRepaint = [&](Window& w) {
        return [&w, &value, small] {
            for (int i = 0; i < small; ++i) {
                w.spin->setValue(++value);
                w.spin->repaint();
            }
        };
    };
    bench::compare("watermark: spin box setValue+repaint under a 1920x1080 overlay", smallRepaint(plain),
                   smallRepaint(marked));

    const int full = valgrind ? 2 : 10;
    auto fullRepaint = [&](Window& w) {
        return [&w, full] {
            for (int i = 0; i < full; ++i)
                w.widget.repaint();
        };
    };
    bench::compare("watermark: full 1920x1080 window repaint", fullRepaint(plain), fullRepaint(marked));
    return 0;
}
