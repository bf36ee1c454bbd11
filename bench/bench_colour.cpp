// The colour tools against their stock peers: the colour disc's paint
// against a QLabel showing the same wheel picture, and a drag over the
// luminance strip against the same drag over a vertical QSlider of the same
// size (each move painted at once).
//
//   bench_colour [--rounds N] [--filter TEXT]   (QT_QPA_PLATFORM=offscreen works)

#include "benchcore.h"

#include <tessera/brindleunits/circletemperaturewidget.h>
#include <tessera/brindleunits/colorluminancepicker.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>

namespace {

void mouse(QWidget* widget, QEvent::Type type, const QPoint& pos)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

int repeats(int full)
{
    return bench::options().underValgrind ? full / 10 : full;
}

} // namespace

int main(int argc, char** argv)
{
    bench::defaultToOffscreen();
    QApplication app(argc, argv);
    bench::parseArguments(app.arguments());

    {
        QWidget window;
        window.resize(400, 200);
        QLabel label(&window);
        label.setGeometry(0, 0, 162, 162);
        label.setPixmap(QPixmap(QStringLiteral(":/image/colorpicker/colorpicker.png")));
        DisplayAdjust::CircleTemperatureWidget disc(&window);
        disc.setGeometry(200, 0, 162, 162);
        window.show();
        QApplication::processEvents();
        const int paints = repeats(500);
        // Rendered into an image of the screen's format, so that the paint
        // itself is measured and not the window's flush.
        QImage target(162, 162, QImage::Format_ARGB32_Premultiplied);
        const auto paint = [&target, paints](QWidget* widget) {
            for (int i = 0; i < paints; ++i)
                widget->render(&target);
        };
        bench::compare(
            "colour disc paint x500 (vs QLabel with the wheel picture)", [&] { paint(&label); },
            [&] { paint(&disc); });
    }

    {
        QWidget window;
        window.resize(100, 200);
        QSlider slider(Qt::Vertical, &window);
        slider.setRange(0, 255);
        slider.setGeometry(0, 0, 28, 179);
        DisplayAdjust::ColorLuminancePicker strip(&window);
        strip.setGeometry(50, 0, 28, 179);
        strip.slot_setColor(200, 180, 255);
        window.show();
        QApplication::processEvents();
        const int moves = repeats(500);
        // Up and down the whole height, one pixel per move.
        const auto drag = [moves](QWidget* widget, bool paintNow) {
            mouse(widget, QEvent::MouseButtonPress, QPoint(14, 5));
            for (int i = 0; i < moves; ++i) {
                const int y = 5 + (i / 169 % 2 ? 169 - i % 169 : i % 169);
                mouse(widget, QEvent::MouseMove, QPoint(14, y));
                if (paintNow)
                    widget->repaint();
            }
            mouse(widget, QEvent::MouseButtonRelease, QPoint(14, 5));
            QApplication::processEvents();
        };
        // The slider paints on its next update; the strip paints within its
        // move, as it always has.
        bench::compare(
            "luminance strip drag, 500 moves (vs a vertical QSlider)", [&slider, &drag] { drag(&slider, true); },
            [&strip, &drag] { drag(&strip, false); });
    }
    return 0;
}
