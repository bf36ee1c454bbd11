#include "gallerypage.h"

#include <tessera/tessera.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150);"));
    label->setWordWrap(true);
    return label;
}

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
        setFixedSize(160, 100);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(57, 57, 63));
        double ratio = 0;
        const QRectF placed = m_centred
            ? tessera::InputLayoutStrategy::pictureSourceRegion(m_picture, size(), ratio)
            : tessera::InputLayoutStrategy::inputPictureSourceRegion(m_picture.width(), m_picture.height(),
                                                                     width(), height(), ratio);
        painter.fillRect(placed, QColor(40, 120, 220));
        painter.setPen(Qt::white);
        painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("%1x%2 r=%3")
                             .arg(m_picture.width())
                             .arg(m_picture.height())
                             .arg(ratio, 0, 'f', 2));
    }

private:
    QSize m_picture;
    bool m_centred;
};

QWidget* createColorToolsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;

    // A working disc and strip: the disc's colour drives the strip's hue and
    // saturation, the strip's value the swatch.
    grid->addWidget(caption(QStringLiteral("DisplayAdjust::CircleTemperatureWidget and ColorLuminancePicker "
                                           "wired together; drag on the disc or the strip")),
                    row++, 0, 1, 4);
    auto* disc = new DisplayAdjust::CircleTemperatureWidget(page);
    disc->setObjectName(QStringLiteral("circlewidget"));
    disc->setFixedSize(162, 162);
    auto* strip = new DisplayAdjust::ColorLuminancePicker(page);
    strip->setObjectName(QStringLiteral("colorluminancepicker"));
    strip->setFixedSize(28, 179);
    strip->setFrameShape(QFrame::StyledPanel);
    strip->setFrameShadow(QFrame::Raised);
    auto* picked = new CommonDisplay::ColorButtonEx(QColor(255, 0, 0), page);
    picked->setFixedSize(80, 30);
    QObject::connect(disc, &DisplayAdjust::CircleTemperatureWidget::valueChanged, strip, [strip](int r, int g, int b) {
        const QColor c(r, g, b);
        strip->slot_setColor(qMax(0, c.hsvHue()), c.hsvSaturation());
    });
    QObject::connect(strip, &DisplayAdjust::ColorLuminancePicker::signal_newHsv, picked,
                     [picked](int h, int s, int v) {
                         picked->setColor(QColor::fromHsv(qBound(-1, h, 359), qBound(0, s, 255), qBound(0, v, 255)));
                     });
    auto* placedRow = new QHBoxLayout;
    placedRow->addWidget(disc);
    placedRow->addWidget(strip);
    placedRow->addWidget(picked, 0, Qt::AlignTop);
    placedRow->addSpacing(16);

    // Discs placed from HSV: hue 0 at the rim, hue 120 half way, the centre.
    const struct {
        int hue;
        int saturation;
    } placements[] = {{0, 255}, {120, 128}, {0, 0}};
    for (const auto& p : placements) {
        auto* d = new DisplayAdjust::CircleTemperatureWidget(page);
        d->setFixedSize(162, 162);
        d->setHueSaturation(p.hue, p.saturation);
        placedRow->addWidget(d);
    }
    placedRow->addSpacing(16);

    // Strips in several hues and values.
    auto* strips = placedRow;
    const int stripColours[][3] = {{0, 255, 255}, {120, 255, 128}, {240, 200, 30}, {0, 0, 200}};
    for (const auto& c : stripColours) {
        auto* s = new DisplayAdjust::ColorLuminancePicker(page);
        s->setFixedSize(28, 179);
        s->slot_setColor(c[0], c[1], c[2]);
        strips->addWidget(s);
    }
    strips->addStretch(1);
    grid->addLayout(placedRow, row++, 0, 1, 4);
    grid->addWidget(caption(QStringLiteral("Then discs placed by setHueSaturation (0, 255), (120, 128), (0, 0); "
                                           "strips at hue 0 / value 255, hue 120 / value 128, hue 240 / value 30, "
                                           "grey")),
                    row++, 0, 1, 4);

    // Swatch buttons.
    grid->addWidget(caption(QStringLiteral("CommonDisplay::ColorButtonEx: default white, colours, radius 8, "
                                           "small swatch, several colours, disabled")),
                    row++, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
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
    grid->addLayout(buttons, row++, 0, 1, 4);

    // Temperature readings.
    grid->addWidget(caption(QStringLiteral("TemperatureWidget: not collected, 36, 12.5, Fahrenheit, "
                                           "centred with fixed widths")),
                    row++, 0, 1, 4);
    auto* temps = new QHBoxLayout;
    temps->addWidget(new TemperatureWidget(page));
    auto* t36 = new TemperatureWidget(page);
    t36->setTemperature(QStringLiteral("36"));
    temps->addWidget(t36);
    auto* tDecimal = new TemperatureWidget(page);
    tDecimal->setTemperature(QStringLiteral("12.5"));
    temps->addWidget(tDecimal);
    auto* tF = new TemperatureWidget(page);
    tF->setTemperature(QStringLiteral("98"));
    tF->setSuffix(QStringLiteral("℉"));
    temps->addWidget(tF);
    auto* tWide = new TemperatureWidget(page);
    tWide->setTemperature(QStringLiteral("41"));
    tWide->setWidth(60, 48);
    tWide->setAlignment(Qt::AlignCenter, Qt::AlignCenter);
    temps->addWidget(tWide);
    temps->addStretch(1);
    grid->addLayout(temps, row++, 0, 1, 4);

    // Picture fitting.
    grid->addWidget(caption(QStringLiteral("tessera::InputLayoutStrategy: a wide picture centred, a small one "
                                           "(never enlarged) centred and at the top-left corner")),
                    row++, 0, 1, 4);
    auto* fits = new QHBoxLayout;
    fits->addWidget(new FitPreview(QSize(1920, 1080), true, page));
    fits->addWidget(new FitPreview(QSize(400, 900), true, page));
    fits->addWidget(new FitPreview(QSize(100, 50), true, page));
    fits->addWidget(new FitPreview(QSize(100, 50), false, page));
    fits->addStretch(1);
    grid->addLayout(fits, row++, 0, 1, 4);

    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

} // namespace

GALLERY_PAGE(450, QStringLiteral("colortools"), QStringLiteral("Colour tools"), createColorToolsPage, {});
