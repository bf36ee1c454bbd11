#include "tessera/ntoolbutton.h"

#include "tessera/private/bounds.h"

#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {
const int kSpinInterval = 2;  // ms; each time-out asks for one repaint
const int kPixmapSide = 16;
const int kCaptionIndent = 28; // room for the pixmap left of the caption
} // namespace

NToolButton::NToolButton(QWidget* parent)
    : QToolButton(parent)
{
    init();
}

NToolButton::NToolButton(const QString& text, QWidget* parent)
    : QToolButton(parent)
    , m_text(text)
{
    init();
    if (!m_text.isEmpty())
        buildCaption();
}

NToolButton::~NToolButton() = default;

void NToolButton::init()
{
    setCheckable(true);
    // The timer is a child, so it dies with the button.
    m_spinTimer = new QTimer(this);
    m_spinTimer->setInterval(kSpinInterval);
    connect(m_spinTimer, &QTimer::timeout, this, QOverload<>::of(&QWidget::update));
    // Started once the button is shown with a turning pixmap; an idle button
    // costs no timer events and no repaints.
}

void NToolButton::updateSpinTimer()
{
    const bool run = m_spinning && m_rotate && isVisible();
    if (run && !m_spinTimer->isActive())
        m_spinTimer->start();
    else if (!run && m_spinTimer->isActive())
        m_spinTimer->stop();
}

void NToolButton::showEvent(QShowEvent* event)
{
    QToolButton::showEvent(event);
    updateSpinTimer();
}

void NToolButton::hideEvent(QHideEvent* event)
{
    QToolButton::hideEvent(event);
    updateSpinTimer();
}

void NToolButton::buildCaption()
{
    auto* label = new QLabel(m_text, this);
    label->setObjectName(QStringLiteral("nomalLabel"));

    // The caption is sized for the dark style's caption font, whatever font
    // the label ends up with.
    QFont font;
    font.setFamily(QStringLiteral("Lexend Deca,Microsoft YaHei"));
    font.setPointSize(14);
    // A caption wider than any picture the button could paint would only
    // grow the host's window and its backing store.
    const int textWidth = qMin(QFontMetrics(font).horizontalAdvance(m_text),
                               tessera::bounds::kMaxPictureEdge - kCaptionIndent);
    label->setFixedWidth(textWidth);
    setFixedWidth(textWidth + kCaptionIndent);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kCaptionIndent, 0, 0, 0);
    layout->addWidget(label, 0, Qt::AlignTop);
}

void NToolButton::setPixmap(const QString& path, bool rotate)
{
    // A missing file leaves a null pixmap (nothing is drawn); scaling it
    // would only add a warning to the host's log.
    const QPixmap image(path);
    m_pixmap = image.isNull()
        ? QPixmap()
        : image.scaled(kPixmapSide, kPixmapSide, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_rotate = rotate;
    updateSpinTimer();
    update();
}

void NToolButton::setTimerStart()
{
    m_angle = 0;
    m_spinning = true;
    // A restart while turning begins a fresh interval, as a timer restart would.
    m_spinTimer->stop();
    updateSpinTimer();
}

void NToolButton::setTimerStop()
{
    m_spinning = false;
    updateSpinTimer();
}

void NToolButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (m_rotate) {
        // Angles painted run 1 ... 360, 0, 1 ...
        m_angle = m_angle == 360 ? 0 : m_angle + 1;
        const int cx = m_pixmap.width() / 2;
        const int cy = height() / 2;
        painter.translate(cx, cy);
        painter.rotate(m_angle);
        painter.translate(-cx, -cy);
    }
    if (!m_pixmap.isNull())
        painter.drawPixmap(0, (height() - m_pixmap.height()) / 2, m_pixmap);
}
