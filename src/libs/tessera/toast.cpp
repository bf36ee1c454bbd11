#include <tessera/toast.h>

#include "dialogshadow_p.h"
#include "promptwigets_p.h"

#include <zrwidgets/qssloader.h>

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <mutex>

namespace {

constexpr int kHideAfterMs = 1500;

// The single toast. A QPointer, because the toast lives inside the caller's
// window and dies with it.
QPointer<Toast>& toastSlot()
{
    static QPointer<Toast> toast;
    return toast;
}

std::mutex& toastMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

Toast* Toast::instance()
{
    std::lock_guard<std::mutex> lock(toastMutex());
    QPointer<Toast>& toast = toastSlot();
    if (toast)
        return toast.data();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;

    toast = new Toast(nullptr);
    // A static widget destroyed after the QApplication would crash, so the
    // toast goes when the event loop ends, and at the latest with the first
    // clean-up step of the QApplication's destructor (applications and tests
    // that never run exec()).
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, toast.data(), &QObject::deleteLater);
    qAddPostRoutine(&Toast::destroyInstance);
    return toast.data();
}

void Toast::destroyInstance()
{
    Toast* toast = nullptr;
    {
        std::lock_guard<std::mutex> lock(toastMutex());
        toast = toastSlot().data();
        toastSlot().clear();
    }
    delete toast;
}

Toast::Toast(QWidget* parent)
    : QFrame(parent)
{
    setStyleSheet(QssLoader::load(QStringLiteral(":/style/hintwidget.css")));
    setFixedHeight(30);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(17, 18, 26, 255));
    shadow->setBlurRadius(TesseraPrivate::shadowBlur(10.0));
    setGraphicsEffect(shadow);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(16, 16);
    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("ModelDialogUITipLabel"));

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(11);
    layout->setContentsMargins(13, 0, 16, 0);
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_textLabel);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &Toast::slot_hideHintWidget);
}

Toast::~Toast() = default;

void Toast::setText(const QPoint& pos, const QString& text, QWidget* parent, eHintLevel level, bool autoHide)
{
    setParent(parent);

    const int textWidth = TesseraPrivate::hintTextWidth(fontMetrics(), text);
    // The shadow draws the toast into a picture of its size: a text too long
    // for any window is cut there, with an ellipsis as in the hints, rather
    // than asking for a picture as wide as the whole text.
    m_textLabel->setText(TesseraPrivate::paintableLine(fontMetrics(), text, textWidth));
    setFixedWidth(std::min(tessera::bounds::kMaxPictureEdge,
                           tessera::bounds::add(textWidth, m_iconLabel->width() + 39)));

    TesseraPrivate::setStateProperty(m_iconLabel, "ToolTipAreaHintIconLabel", TesseraPrivate::hintLevelName(level));

    if (parent) {
        move((parent->width() - width()) / 2, pos.y());
        parent->installEventFilter(this);
    }

    show();
    // A notice that is to stay must not be hidden by the time-out of the
    // one it replaces.
    if (autoHide)
        m_timer->start(kHideAfterMs);
    else
        m_timer->stop();
}

QSize Toast::sizeHint() const
{
    return QFrame::sizeHint();
}

bool Toast::eventFilter(QObject* watched, QEvent* event)
{
    // Filters left on earlier windows stay installed; only the current
    // parent's resizes move the toast.
    QWidget* parent = parentWidget();
    if (parent && watched == parent && event->type() == QEvent::Resize)
        move((parent->width() - width()) / 2, y());
    return QFrame::eventFilter(watched, event);
}

void Toast::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 40, 46, 255));
        painter.drawRoundedRect(rect(), 2.0, 2.0);
    }
    QFrame::paintEvent(event);
}

void Toast::slot_hideHintWidget()
{
    m_timer->stop();
    close();
}
