// Labels and buttons that paint pictures or shadows, each side by side with
// the stock Qt widget that shows the same thing.
//
//   bench_labels [--rounds N] [--filter TEXT]      (QT_QPA_PLATFORM=offscreen works)

#include "benchcore.h"

#include <tessera/widgets/alarminforefreshbutton.h>
#include <tessera/widgets/labelex.h>
#include <tessera/widgets/nclicklabel.h>
#include <tessera/widgets/shadowtextwidget.h>
#include <tessera/widgets/ulabel.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <memory>

namespace {

// Read when a Side is built, not on each pass: the number is handed to paintSide() and stored in
// its work lambda.
int paints()
{
    return bench::options().underValgrind ? 20 : 200;
}

// A picture of some weight: a few gradients, curves and translucent shapes.
QString writeSvg(const QTemporaryDir& dir)
{
    // The file lives only as long as the caller's QTemporaryDir, which removes the directory when
    // it is destroyed.
    const QString path = dir.filePath(QStringLiteral("picture.svg"));
    QFile file(path);
    // An empty path is the only sign of failure; no picture has been written then.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
                     "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
                     "<stop offset=\"0\" stop-color=\"#3050f0\"/><stop offset=\"1\" stop-color=\"#20c0a0\"/>"
                     "</linearGradient></defs><rect x=\"2\" y=\"2\" width=\"60\" height=\"60\" rx=\"9\" fill=\"url(#g)\"/>";
    // The curves start from left to right and end from right to left, so they cross. The first
    // runs from (6, 8) to (58, 56), the last, with i = 11, from (50, 8) to (14, 56), all within
    // the 64 x 64 view box.
    for (int i = 0; i < 12; ++i)
        svg += QStringLiteral("<path d=\"M%1 8 C %2 30, %3 40, %4 56\" stroke=\"#ffffff\" stroke-opacity=\"0.6\" "
                              "stroke-width=\"1.5\" fill=\"none\"/>")
                   .arg(6 + i * 4)
                   .arg(10 + i * 3)
                   .arg(40 - i * 2)
                   .arg(58 - i * 4)
                   .toUtf8();
    svg += "<circle cx=\"40\" cy=\"24\" r=\"11\" fill=\"#f04020\" fill-opacity=\"0.7\"/></svg>";
    // The bytes may still sit in QFile's buffer here. The file is closed when the function
    // returns, before a caller can open the path.
    file.write(svg);
    return path;
}

// Draws the SVG once, up front, so that the QLabel side only has to copy finished pixels.
QPixmap rasterise(const QString& path, const QSize& size)
{
    QPixmap pixmap(size);
    // A new QPixmap has undefined contents, and the picture does not cover its corners.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

// Repaints the widget into an image `count` times, as a window would.
void repaint(QWidget* widget, int count)
{
    // The image takes the widget's current size, so each factory must have sized its widget by
    // now. It is allocated once per call, outside the loop.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < count; ++i) {
        // Without the clearing, translucent pixels and soft shadows would build up from pass to
        // pass. Both sides pay the same price for it.
        image.fill(Qt::transparent);
        // Passing DrawChildren alone leaves out DrawWindowBackground, which is on by default, so
        // the background stays transparent. render() also works on a widget that was never shown,
        // which is how these sides run.
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    }
}

// A side that builds `make()` before the measured run and repaints it.
template <typename Make>
bench::Side paintSide(std::shared_ptr<std::unique_ptr<QWidget>> holder, Make make, int count)
{
    bench::Side side;
    // The factory runs here, so loading a picture or setting a text belongs to preparation and not
    // to the repeated paints.
    side.prepare = [holder, make] {
        *holder = make();
        repaint(holder->get(), 1); // polished, laid out and painted once
    };
    side.work = [holder, count] { repaint(holder->get(), count); };
    side.finish = [holder] { holder->reset(); };
    return side;
}

// Gives each Side a holder of its own, so the two sides of a comparison cannot replace or delete
// each other's widget.
template <typename Make>
bench::Side paintSide(Make make, int count)
{
    return paintSide(std::make_shared<std::unique_ptr<QWidget>>(), make, count);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench::parseArguments(app.arguments());
    // Declared before the sides that read the SVG and kept until main returns, since the factories
    // open the file by path each time they run.
    QTemporaryDir dir;
    const QString svg = writeSvg(dir);
    const QSize pictureSize(64, 64);
    // Rasterised at the very size the labels are given, 64 x 64, so the stock side has no scaling
    // to do.
    const QPixmap pixmap = rasterise(svg, pictureSize);

    // Used by both picture comparisons. Each prepare builds a new label, while the captured pixmap
    // is implicitly shared and not copied pixel by pixel.
    const auto pixmapLabel = [pixmap, pictureSize] {
        auto label = std::make_unique<QLabel>();
        label->setPixmap(pixmap);
        label->resize(pictureSize);
        return std::unique_ptr<QWidget>(std::move(label));
    };

    bench::compare("ULabel SVG picture paint vs QLabel pixmap", paintSide(pixmapLabel, paints()),
                   paintSide(
                       [svg, pictureSize] {
                           auto label = std::make_unique<ULabel>();
                           label->setSvgPicture(svg);
                           label->resize(pictureSize);
                           return std::unique_ptr<QWidget>(std::move(label));
                       },
                       paints()));

    bench::compare("NClickLabel SVG icon paint vs QLabel pixmap", paintSide(pixmapLabel, paints()),
                   paintSide(
                       [svg, pictureSize] {
                           auto label = std::make_unique<NClickLabel>(nullptr);
                           label->iconPath(svg);
                           label->resize(pictureSize);
                           return std::unique_ptr<QWidget>(std::move(label));
                       },
                       paints()));

    const QString caption = QStringLiteral("New alarm information, refresh");
    bench::compare("AlarmInfoRefreshButton paint vs QPushButton",
                   paintSide(
                       [caption] {
                           auto button = std::make_unique<QPushButton>(caption);
                           button->resize(260, 36);
                           return std::unique_ptr<QWidget>(std::move(button));
                       },
                       paints()),
                   paintSide(
                       [caption] {
                           auto button = std::make_unique<AlarmInfoRefreshButton>();
                           button->setRefreshLabStr(caption);
                           // The two counts have no counterpart on the stock side, which shows the
                           // caption alone.
                           button->setFaultNum(3);
                           button->setAlarmNum(120);
                           button->resize(260, 36);
                           return std::unique_ptr<QWidget>(std::move(button));
                       },
                       paints()));

    const QString shadowText = QStringLiteral("192.168.100.254");
    // Works in two steps: the call here only binds the text and returns a factory, which
    // paintSide() runs later, in prepare.
    const auto shadowLabel = [](const QString& text) {
        return [text] {
            auto label = std::make_unique<QLabel>(text);
            // A label that is never shown gets no size from its text by itself, and the image in
            // repaint() is made from that size.
            label->adjustSize();
            return std::unique_ptr<QWidget>(std::move(label));
        };
    };
    const auto shadowWidget = [](const QString& text, int radius) {
        return [text, radius] {
            auto widget = std::make_unique<ShadowTextWidget>();
            widget->setBlurRadius(radius);
            widget->setText(text);
            return std::unique_ptr<QWidget>(std::move(widget));
        };
    };
    // A quarter of the usual number of paints, in both kinds of run: 50 instead of 200, or 5
    // instead of 20.
    const int shadowPaints = bench::options().underValgrind ? 5 : 50;
    bench::compare("ShadowTextWidget paint, blur 5, vs QLabel", paintSide(shadowLabel(shadowText), shadowPaints),
                   paintSide(shadowWidget(shadowText, 5), shadowPaints));
    bench::compare("ShadowTextWidget paint, blur 20, vs QLabel", paintSide(shadowLabel(shadowText), shadowPaints),
                   paintSide(shadowWidget(shadowText, 20), shadowPaints));

    // A 100,000-character text in a 300 x 60 window: only the window's part
    // of the widget is painted.
    const QString huge(100000, QLatin1Char('W'));
    // Wraps any of the factories above in a fixed window, which then sets the image size. The
    // release() hands the widget to its new parent; if the smart pointer kept it, the widget would
    // be deleted as soon as that statement ended.
    const auto inWindow = [](auto make) {
        return [make] {
            auto window = std::make_unique<QWidget>();
            window->resize(300, 60);
            make().release()->setParent(window.get());
            return std::unique_ptr<QWidget>(std::move(window));
        };
    };
    bench::compare("ShadowTextWidget 100,000 characters, blur 20, in a window vs QLabel",
                   paintSide(inWindow(shadowLabel(huge)), 1), paintSide(inWindow(shadowWidget(huge, 20)), 1));

    // The two sides below are plain functions without prepare or finish, so making and destroying
    // the single label counts as work, spread over 2000 texts.
    const int texts = bench::options().underValgrind ? 200 : 2000;
    bench::compare(
        "Tessera::LabelEx setText vs QLabel",
        [texts] {
            QLabel label;
            label.setMaximumWidth(120);
            // The number makes each text differ from the one before, so a label cannot skip the
            // call as unchanged. Neither label is shown, so this times setText() and not painting.
            for (int i = 0; i < texts; ++i)
                label.setText(QStringLiteral("Channel %1 temperature").arg(i));
        },
        [texts] {
            Tessera::LabelEx label;
            label.setMaximumWidth(120);
            for (int i = 0; i < texts; ++i)
                label.setText(QStringLiteral("Channel %1 temperature").arg(i));
        });
    return 0;
}
