#include <tessera/toasthintbox.h>

#include "dialogshadow_p.h"
#include "promptwigets_p.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kCloseAfterMs = 3000;
} // namespace

ToastHintBox::ToastHintBox(QWidget* parent)
    : BaseDialog(parent, true)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    // Showing the box must not pull the focus away from the host's window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(m_minContentWidth + 2 * m_margin, m_minContentHeight + 2 * m_margin);
    // A very long text wraps into a box taller than any screen; its shadow
    // is drawn into a picture of the box's size, so the box stops there.
    setMaximumSize(tessera::bounds::kMaxPictureEdge, tessera::bounds::kMaxPictureEdge);
    buildUI();
    connectSignal();
}

ToastHintBox::~ToastHintBox() = default;

void ToastHintBox::buildUI()
{
    m_iconLabel = new QLabel(m_mainFrame);
    m_iconLabel->setFixedSize(50, 50);

    m_textLabel = new QLabel(m_mainFrame);
    m_textLabel->setObjectName(QStringLiteral("ModelDialogUITipLabel"));
    m_textLabel->setWordWrap(true);
    m_textLabel->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout;
    layout->setSpacing(18);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(m_iconLabel, 0, Qt::AlignHCenter);
    layout->addWidget(m_textLabel, 0, Qt::AlignHCenter);
    layout->addStretch();
    setMainLayout(layout);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
}

void ToastHintBox::connectSignal()
{
    connect(m_timer, &QTimer::timeout, this, &ToastHintBox::slot_hideHintWidget);
}

void ToastHintBox::setText(const QString& text, eToastHintLevel level)
{
    const int textWidth = TesseraPrivate::hintTextWidth(fontMetrics(), text);
    const int labelWidth = qMin(textWidth + 2 * m_textPadding, m_maxContentWidth);
    m_textLabel->setText(text);
    m_textLabel->setFixedWidth(labelWidth);
    setFixedWidth(qMin(qMax(m_minContentWidth, labelWidth), m_maxContentWidth)
                  + 4 * TesseraPrivate::frameMargin(m_margin));

    TesseraPrivate::setStateProperty(m_iconLabel, "ToastHintBoxStatus", TesseraPrivate::hintLevelName(level));

    if (QWidget* parent = parentWidget()) {
        // Let the layout fit the height to the wrapped text before placing.
        if (layout())
            layout()->activate();
        // The box is a window of its own: the parent's rectangle is taken in
        // screen coordinates, which for a window is its geometry() and for a
        // child widget its rectangle mapped to the screen.
        const QRect r = parent->isWindow() ? parent->geometry()
                                           : QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        move(r.x() + r.width() / 2 - width() / 2, r.y() + r.height() / 2 - height());
    }

    show();
    m_timer->start(kCloseAfterMs);
}

void ToastHintBox::slot_hideHintWidget()
{
    // Hosts commonly delete the box when it reports its closing.
    QPointer<ToastHintBox> guard(this);
    emit signal_closeWidget();
    if (!guard)
        return;
    m_timer->stop();
    close();
}

void ToastHintBox::keyPressEvent(QKeyEvent* event)
{
    QPointer<ToastHintBox> guard(this);
    emit signal_keyPressed(event);
    // Escape stops here, so the box stays open until its timer closes it.
    if (guard && event->key() != Qt::Key_Escape)
        QWidget::keyPressEvent(event);
}

void ToastHintBox::keyReleaseEvent(QKeyEvent* event)
{
    QPointer<ToastHintBox> guard(this);
    emit signal_keyReleased(event);
    if (guard && event->key() != Qt::Key_Escape)
        QWidget::keyReleaseEvent(event);
}
