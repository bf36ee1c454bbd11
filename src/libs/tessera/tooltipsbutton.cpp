/*
 * Centres an icon label and a text label and feeds the icon label from one of three sources: a
 * still icon, a QMovie or numbered frames stepped by a timer. The frames go through setIcon, so
 * still and stepped pictures share one size. The latest writer shows, so a running frame timer
 * replaces a movie or icon at its next tick.
 */
#include <tessera/tooltipsbutton.h>

#include "tessera/private/bounds.h"
#include "tessera/widgets/labelbounds_p.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMovie>

namespace {
constexpr int kFrameCount = 26;
}

ToolTipsButton::ToolTipsButton(QWidget* parent, Qt::Orientation orientation)
    : QWidget(parent)
    , m_iconLabel(nullptr)
    , m_textLabel(nullptr)
    , m_iconSize(20, 20)
    , m_layout(nullptr)
    , m_movie(nullptr)
    , m_frameCounter(0)
    , m_frameInterval(76)
{
    Qt::Alignment alignment;
    if (orientation == Qt::Horizontal) {
        m_layout = new QHBoxLayout;
        alignment = Qt::AlignVCenter;
    } else {
        m_layout = new QVBoxLayout;
        alignment = Qt::AlignHCenter;
    }

    m_iconLabel = new QLabel(this);
    m_textLabel = new QLabel(this);
    tessera::bounds::boundTextLabel(m_textLabel);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addStretch();
    m_layout->addWidget(m_iconLabel, 0, alignment);
    m_layout->addWidget(m_textLabel, 0, alignment);
    m_layout->addStretch();
    setLayout(m_layout);

    connect(&m_frameTimer, &QTimer::timeout, this, &ToolTipsButton::stepFrame);
}

ToolTipsButton::~ToolTipsButton() = default;

void ToolTipsButton::setIcon(const QIcon& icon)
{
    // An empty icon size shows no picture (and asks the icon for none).
    if (m_iconSize.isEmpty()) {
        m_iconLabel->setPixmap(QPixmap());
        return;
    }
    m_iconLabel->setPixmap(icon.pixmap(m_iconSize, QIcon::Normal, QIcon::Off));
}

void ToolTipsButton::setIconSize(const QSize& size)
{
    if (size.width() < 0 || size.height() < 0)
        return;
    // The icon is rendered at this size and the label fixed to it, so it is
    // bounded to what a picture may take, not to what a window could hold.
    const QSize bounded = tessera::bounds::pictureSize(size);
    if (bounded == m_iconSize)
        return;
    // A picture already shown is not rendered again; a running frame animation picks the new size
    // up at its next tick.
    m_iconSize = bounded;
    m_iconLabel->setFixedSize(bounded);
}

void ToolTipsButton::setText(const QString& text)
{
    m_textLabel->setText(text);
}

void ToolTipsButton::setTextVisible(bool visible)
{
    m_textLabel->setVisible(visible);
}

void ToolTipsButton::setSpacing(int spacing)
{
    m_layout->setSpacing(tessera::bounds::spacing(spacing));
}

void ToolTipsButton::setIconObjectName(const QString& name)
{
    m_iconLabel->setObjectName(name);
}

void ToolTipsButton::setLabelStyle(const QString& name)
{
    m_textLabel->setObjectName(name);
}

void ToolTipsButton::setMovie(const QString& path)
{
    // The label lets go of the movie before it is deleted; on the first call m_movie is null and
    // the delete does nothing.
    m_iconLabel->clear();
    // The label no longer shows the earlier movie; left alive it would keep
    // decoding frames for nobody until the widget goes.
    delete m_movie;
    m_movie = new QMovie(path, QByteArray(), m_iconLabel);
    m_iconLabel->setMovie(m_movie);
    m_movie->start();
}

void ToolTipsButton::startMovie()
{
    if (m_movie && m_movie->state() != QMovie::Running)
        m_movie->start();
}

void ToolTipsButton::stopMovie()
{
    // A paused movie stays paused and startMovie resumes it; after a real stop it starts from the
    // beginning.
    if (m_movie && m_movie->state() == QMovie::Running)
        m_movie->stop();
}

void ToolTipsButton::startGif()
{
    // Starting an active timer would restart its interval, so repeated calls would keep pushing
    // the next frame back.
    if (!m_frameTimer.isActive())
        m_frameTimer.start(m_frameInterval);
}

void ToolTipsButton::stopGif()
{
    // The label keeps the last frame; only the number goes back.
    if (m_frameTimer.isActive()) {
        m_frameTimer.stop();
        m_frameCounter = 0;
    }
}

void ToolTipsButton::setStartTime(int ms)
{
    if (ms < 1)
        return;
    m_frameInterval = ms;
}

void ToolTipsButton::stepFrame()
{
    setIcon(QIcon(QStringLiteral(":/monitor/resource/loading/monitorloading_%1.png").arg(m_frameCounter)));
    ++m_frameCounter;
    // Frame 25 makes the counter 26, which returns to 0; at the default 76 ms a full round takes
    // 26 * 76 = 1976 ms.
    if (m_frameCounter >= kFrameCount)
        m_frameCounter = 0;
}
