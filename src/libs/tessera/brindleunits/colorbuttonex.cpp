#include "colorbuttonex.h"

#include "tessera/private/bounds.h"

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
class SwatchFader : public QObject
{
public:
    SwatchFader(QWidget* button, QLabel* swatch)
        : QObject(button)
        , m_button(button)
        , m_swatch(swatch)
    {
        button->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_button && event->type() == QEvent::EnabledChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        if (!m_swatch)
            return;
        const bool faded = !m_button->isEnabled();
        if (faded == (m_swatch->graphicsEffect() != nullptr))
            return;
        if (faded) {
            auto* effect = new QGraphicsOpacityEffect(m_swatch);
            effect->setOpacity(0.3);
            m_swatch->setGraphicsEffect(effect);
        } else {
            m_swatch->setGraphicsEffect(nullptr);
        }
    }

    QWidget* m_button; // our parent, so it outlives us
    QPointer<QLabel> m_swatch;
};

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
    new SwatchFader(this, m_label);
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
