#include "colorbuttonex.h"

#include "tessera/private/bounds.h"
#include "tessera/private/eventhook.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// The swatch's sheet gives it a colour of its own that no disabled palette
// reaches, so a disabled button would look enabled: while the button is
// disabled (by itself or through a parent) the swatch is shown faded, as the
// style fades a disabled button's text. An enabled swatch carries no effect
// and paints as before.
void fadeSwatch(const QWidget* button, QLabel* swatch)
{
    const bool faded = !button->isEnabled();
    if (faded == (swatch->graphicsEffect() != nullptr))
        return;
    if (faded) {
        auto* effect = new QGraphicsOpacityEffect(swatch);
        effect->setOpacity(0.3);
        swatch->setGraphicsEffect(effect);
    } else {
        swatch->setGraphicsEffect(nullptr);
    }
}

} // namespace

namespace CommonDisplay {

ColorButtonEx::ColorButtonEx(QWidget* parent)
    : QToolButton(parent)
    , m_color(Qt::white)
{
    build(1);
}

ColorButtonEx::ColorButtonEx(const QColor& color, QWidget* parent)
    : QToolButton(parent)
    , m_color(color)
{
    build(0);
}

ColorButtonEx::~ColorButtonEx() = default;

void ColorButtonEx::build(int stretch)
{
    m_label = new QLabel(this);
    m_label->setFixedSize(59, 20);
    setColor(m_color);
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label, stretch, Qt::AlignCenter);
    setLayout(layout);
    fadeSwatch(this, m_label);
    const QPointer<QLabel> swatch = m_label;
    TesseraPrivate::EventHook::install(this, {QEvent::EnabledChange}, [this, swatch](QEvent*) {
        if (swatch)
            fadeSwatch(this, swatch);
    });
}

void ColorButtonEx::setColor(const QColor& color)
{
    m_color = color;
    m_label->setStyleSheet(QStringLiteral("background-color:") + QVariant(color).toString()
                           + QStringLiteral(";border-radius: ") + QString::number(m_radius) + QStringLiteral("px;"));
}

QColor ColorButtonEx::color() const
{
    return m_color;
}

void ColorButtonEx::setRadius(int radius)
{
    // A negative radius means nothing to the style sheet; treat it as square.
    m_radius = tessera::bounds::spacing(radius);
    setColor(m_color);
}

void ColorButtonEx::setContentSize(const QSize& size)
{
    // A negative size cannot be fixed; one beyond what a picture can use
    // would only grow the window's backing store.
    m_label->setFixedSize(tessera::bounds::pictureSize(size));
}

void ColorButtonEx::setMulti(bool multi)
{
    if (multi) {
        m_color = QColor(Qt::white);
        m_label->setStyleSheet(QStringLiteral("border-image:url(':/image/widgets/multi_none.png')"));
    } else {
        setColor(m_color);
    }
}

} // namespace CommonDisplay
