/*
 * Centres a single captioned button in an otherwise empty widget and passes the host's calls on to
 * it. The constructor creates the button and Qt's parent link owns it, so the forwarding methods
 * use it without a check. No loading state is kept here.
 */
#include <tessera/loadingwindow.h>

#include <tessera/tooltipsbutton.h>

#include "tessera/private/bounds.h"

#include <QEvent>
#include <QVBoxLayout>

#include <algorithm>

LoadingWindow::LoadingWindow(QWidget* parent, QSize iconSize)
    : QWidget(parent)
    // The frames are scaled to the icon area: it stays within what a picture
    // may take. A negative size is the button's to refuse.
    , m_iconSize(std::min(iconSize.width(), tessera::bounds::kMaxPictureEdge),
                 std::min(iconSize.height(), tessera::bounds::kMaxPictureEdge))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_toolTipsButton = new ToolTipsButton(this, Qt::Vertical);
    layout->addWidget(m_toolTipsButton, 0, Qt::AlignCenter);
    m_toolTipsButton->setSpacing(14);
    m_toolTipsButton->setText(tr("Loading in progress..."));
    m_toolTipsButton->setIconSize(m_iconSize);
}

LoadingWindow::~LoadingWindow() = default;

void LoadingWindow::startMovie()
{
    m_toolTipsButton->startGif();
}

void LoadingWindow::stopMovie()
{
    m_toolTipsButton->stopGif();
}

void LoadingWindow::setStartTime(int ms)
{
    m_toolTipsButton->setStartTime(ms);
}

void LoadingWindow::setToolBtnTextVisible(bool visible)
{
    m_toolTipsButton->setTextVisible(visible);
}

// Hides the button alone; this widget stays visible and keeps its place in the host's layout.
void LoadingWindow::setToolBtnVisible(bool visible)
{
    m_toolTipsButton->setVisible(visible);
}

void LoadingWindow::changeEvent(QEvent* event)
{
    // tr() gave the caption in the language of that moment, so the text has to be fetched again.
    if (event->type() == QEvent::LanguageChange)
        m_toolTipsButton->setText(tr("Loading in progress..."));
    QWidget::changeEvent(event);
}
