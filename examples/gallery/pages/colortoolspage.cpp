/*
 * Puts several small colour and display widgets on one page, mostly in fixed states for
 * comparison. The first row is live: the disc passes hue and saturation to the strip, and the
 * strip passes the complete colour to the swatch. FitPreview paints the result of a picture
 * fitting calculation, and the remaining rows show discs, swatch buttons and temperature readings
 * set once from constants. A running row counter places everything in the grid, so the blocks
 * appear in the order of the code.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {


// Shows how InputLayoutStrategy fits a picture into an area: the area in
// grey, the placed picture in blue, centred or at the top-left corner.
class FitPreview : public QWidget
{
public:
    FitPreview(const QSize& picture, bool centred, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_picture(picture)
        , m_centred(centred)
    {
        // The widget's size is the area that the picture is fitted into, so a fixed size keeps the
        // previews comparable.
        setFixedSize(120, 76);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(57, 57, 63));
        // Filled in by whichever of the two calls runs below, so the text that prints it has to be
        // built after them.
        double ratio = 0;
        const QRectF placed = m_centred
            ? tessera::InputLayoutStrategy::pictureSourceRegion(m_picture, size(), ratio)
            : tessera::InputLayoutStrategy::inputPictureSourceRegion(m_picture.width(), m_picture.height(),
                                                                     width(), height(), ratio);
        painter.fillRect(placed, QColor(40, 120, 220));
        // The size above the ratio, on a shade of its own so that it reads on
        // the picture as on the area.
        const QString text = QStringLiteral("%1 x %2\nratio %3")
                                 .arg(m_picture.width())
                                 .arg(m_picture.height())
                                 .arg(ratio, 0, 'f', 2);
        // Measured with the same flags as the drawing below, so the shade matches the text. The
        // inset of 4 leaves room for the shade, which reaches 3 px further out at the sides and 2
        // px at the top and bottom.
        const QRect textRect = painter.fontMetrics().boundingRect(rect().adjusted(4, 4, -4, -4),
                                                                  Qt::AlignLeft | Qt::AlignTop, text);
        painter.fillRect(textRect.adjusted(-3, -2, 3, 2), QColor(0, 0, 0, 140));
        painter.setPen(Qt::white);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text);
    }

private:
    // Size of the imagined picture in pixels; no image is loaded.
    QSize m_picture;
    // Selects the calculation: centred in the area when true, at the top-left corner when false.
    bool m_centred;
};

QWidget* createColorToolsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(6);
    grid->setHorizontalSpacing(16);
    // Next free grid row. Where two cells share a row, the first uses row and the second row++, so
    // swapping or removing one of them shifts everything below.
    int row = 0;

    // A working disc and strip: the disc's colour drives the strip's hue and
    // saturation, the strip's value the swatch.
    grid->addWidget(Gallery::wrappedNote(QStringLiteral("DisplayAdjust::CircleTemperatureWidget and ColorLuminancePicker wired "
                                           "together (drag on either); beside them strips at hue 0, 120 and 240 "
                                           "and a grey one")),
                    row++, 0, 1, 2);
    auto* disc = new DisplayAdjust::CircleTemperatureWidget(page);
    disc->setObjectName(QStringLiteral("circlewidget"));
    disc->setFixedSize(162, 162);
    auto* strip = new DisplayAdjust::ColorLuminancePicker(page);
    strip->setObjectName(QStringLiteral("colorluminancepicker"));
    strip->setFixedSize(28, 179);
    strip->setFrameShape(QFrame::StyledPanel);
    strip->setFrameShadow(QFrame::Raised);
    // All three start on the same colour.
    disc->setHueSaturation(0, 230);
    strip->slot_setColor(0, 230, 255);
    auto* picked = new CommonDisplay::ColorButtonEx(QColor::fromHsv(0, 230, 255), page);
    picked->setFixedSize(80, 30);
    // The disc reports RGB while the strip wants hue and saturation, so the colour is converted
    // here; its value is not passed on. Pure green (0, 255, 0) becomes hue 120, saturation 255. A
    // grey has hue -1 in Qt, which qMax turns into 0.
    QObject::connect(disc, &DisplayAdjust::CircleTemperatureWidget::valueChanged, strip, [strip](int r, int g, int b) {
        const QColor c(r, g, b);
        strip->slot_setColor(qMax(0, c.hsvHue()), c.hsvSaturation());
    });
    // The swatch listens to the strip alone, so a change on the disc reaches it by way of the
    // strip.
    QObject::connect(strip, &DisplayAdjust::ColorLuminancePicker::signal_newHsv, picked,
                     [picked](int h, int s, int v) {
                         // QColor::fromHsv gives an invalid colour for values out of range, so
                         // they are clamped: a hue of 360 becomes 359. The lower bound is -1
                         // because Qt uses that hue for greys.
                         picked->setColor(QColor::fromHsv(qBound(-1, h, 359), qBound(0, s, 255), qBound(0, v, 255)));
                     });
    auto* liveRow = new QHBoxLayout;
    liveRow->addWidget(disc);
    liveRow->addWidget(strip);
    liveRow->addWidget(picked, 0, Qt::AlignTop);
    liveRow->addSpacing(24);
    // Strips in several hues and values.
    const int stripColours[][3] = {{0, 255, 255}, {120, 255, 128}, {240, 200, 30}, {0, 0, 200}};
    // These strips have no connections, so dragging one leaves the swatch alone. The last entry
    // has saturation 0, which makes it the grey one whatever its hue.
    for (const auto& c : stripColours) {
        auto* s = new DisplayAdjust::ColorLuminancePicker(page);
        s->setFixedSize(28, 179);
        s->slot_setColor(c[0], c[1], c[2]);
        liveRow->addWidget(s);
    }
    liveRow->addStretch(1);
    grid->addLayout(liveRow, row++, 0, 1, 2);

    // Discs placed from HSV, beside the picture fitting.
    grid->addWidget(Gallery::wrappedNote(QStringLiteral("Placed by setHueSaturation: (30, 220), (200, 128), (0, 0)")),
                    row, 0);
    grid->addWidget(Gallery::wrappedNote(QStringLiteral("InputLayoutStrategy, never enlarging")),
                    row++, 1);
    // Full saturation puts the marker's centre on the rim itself, half of it
    // outside the disc: the examples stay within.
    const struct {
        int hue;
        // Qt's scale from 0 to 255, so 220 stays short of the rim and 0 is a grey without a real
        // hue.
        int saturation;
    } placements[] = {{30, 220}, {200, 128}, {0, 0}};
    auto* discs = new QHBoxLayout;
    for (const auto& p : placements) {
        auto* d = new DisplayAdjust::CircleTemperatureWidget(page);
        d->setFixedSize(162, 162);
        d->setHueSaturation(p.hue, p.saturation);
        discs->addWidget(d);
    }
    grid->addLayout(discs, row, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* fits = new QGridLayout;
    fits->setSpacing(6);
    // The area is 120 x 76. The first picture is limited by its width (120 / 1920 = 0.0625), the
    // second by its height (76 / 900, about 0.084). The 100 x 50 picture already fits and is shown
    // with both placements.
    fits->addWidget(new FitPreview(QSize(1920, 1080), true, page), 0, 0);
    fits->addWidget(new FitPreview(QSize(400, 900), true, page), 0, 1);
    fits->addWidget(new FitPreview(QSize(100, 50), true, page), 1, 0);
    fits->addWidget(new FitPreview(QSize(100, 50), false, page), 1, 1);
    grid->addLayout(fits, row++, 1, Qt::AlignLeft | Qt::AlignTop);

    // Swatch buttons.
    grid->addWidget(Gallery::wrappedNote(QStringLiteral("CommonDisplay::ColorButtonEx: white, colours, radius 8, small swatch, "
                                           "several, disabled")),
                    row++, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    // Gives the button its common size and returns it, so that a call can chain the one setting
    // that its example shows.
    auto addButton = [&](CommonDisplay::ColorButtonEx* button) {
        button->setFixedSize(80, 30);
        buttons->addWidget(button);
        return button;
    };
    addButton(new CommonDisplay::ColorButtonEx(page));
    addButton(new CommonDisplay::ColorButtonEx(QColor(255, 0, 0), page));
    addButton(new CommonDisplay::ColorButtonEx(QColor(40, 180, 90), page));
    addButton(new CommonDisplay::ColorButtonEx(QColor(40, 120, 220), page))->setRadius(8);
    addButton(new CommonDisplay::ColorButtonEx(QColor(240, 200, 40), page))->setContentSize(QSize(30, 12));
    addButton(new CommonDisplay::ColorButtonEx(QColor(255, 0, 0), page))->setMulti(true);
    addButton(new CommonDisplay::ColorButtonEx(QColor(160, 60, 200), page))->setEnabled(false);
    buttons->addStretch(1);
    grid->addLayout(buttons, row++, 0, 1, 2);

    // Temperature readings.
    grid->addWidget(Gallery::wrappedNote(QStringLiteral("TemperatureWidget: not collected, 36, 12.5, Fahrenheit, centred in "
                                           "fixed widths")),
                    row++, 0, 1, 2);
    auto* temps = new QHBoxLayout;
    // Left without a temperature on purpose: this is the "not collected" state.
    temps->addWidget(new TemperatureWidget(page));
    auto* t36 = new TemperatureWidget(page);
    t36->setTemperature(QStringLiteral("36"));
    temps->addWidget(t36);
    auto* tDecimal = new TemperatureWidget(page);
    tDecimal->setTemperature(QStringLiteral("12.5"));
    temps->addWidget(tDecimal);
    auto* tF = new TemperatureWidget(page);
    // Nothing is converted here: the number is given as Fahrenheit already, and the suffix only
    // labels it.
    tF->setTemperature(QStringLiteral("98"));
    tF->setSuffix(QStringLiteral("℉"));
    temps->addWidget(tF);
    auto* tWide = new TemperatureWidget(page);
    tWide->setTemperature(QStringLiteral("41"));
    // The fixed widths leave spare room around the text; without it the centring would not show.
    tWide->setWidth(60, 48);
    tWide->setAlignment(Qt::AlignCenter, Qt::AlignCenter);
    temps->addWidget(tWide);
    temps->addStretch(1);
    grid->addLayout(temps, row++, 0, 1, 2);

    // The counter now stands at 8, one past the last row used, so this empty row takes the spare
    // height and the blocks stay at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

} // namespace

GALLERY_PAGE(450, QStringLiteral("colortools"), QStringLiteral("Colour tools"), createColorToolsPage, {});
