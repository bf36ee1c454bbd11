/*
 * Shows a busy panel that switches between a running animation and a result icon above one shared
 * text label. setTextLabelValue enters the busy state and raises m_busyGeneration; setResult and
 * setShowResult leave it, and their delayed hide acts only while that count is unchanged. The
 * time-out has its own timer, which runs until stopTimer or its expiry. Key events go to the
 * host's slots first, and each show passes through the shared first-show placement.
 */
#include <tessera/loadingdialog.h>

#include "dialogplacement_p.h"

#include "promptwigets_p.h"
#include "tessera/private/bounds.h"
#include "tessera/private/tlog.h"

#include <QKeyEvent>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {
constexpr int kResultShownMs = 2000;
} // namespace

// ---- Tessera::MoveLabel ----

namespace Tessera {

MoveLabel::MoveLabel(QWidget* parent)
    : QLabel(parent)
{
}

MoveLabel::~MoveLabel() = default;

void MoveLabel::paintEvent(QPaintEvent* event)
{
    QMovie* currentMovie = movie();
    const QPixmap frame = currentMovie ? currentMovie->currentPixmap() : QPixmap();
    if (frame.isNull()) {
        QLabel::paintEvent(event);
        return;
    }

    QPainter painter(this);
    // QLabel's own painting is bypassed from here on, so the frame, the margin and the
    // right-to-left alignment have to be handled by hand.
    drawFrame(&painter);
    const int m = margin();
    const QRect area = contentsRect().adjusted(m, m, -m, -m);
    const int align = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaling to an empty area would give a null pixmap, so a label without room takes the
    // unscaled branch.
    if (hasScaledContents() && !area.isEmpty()) {
        style()->drawItemPixmap(&painter, area, align,
                                frame.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    } else {
        style()->drawItemPixmap(&painter, area, align, frame);
    }
}

} // namespace Tessera

// ---- LoadingDialog ----

LoadingDialog::LoadingDialog(QWidget* parent)
    : QDialog(parent)
{
    setFixedSize(252, 168);
    initUI();
    buildUI();
    connect(&m_timeoutTimer, &QTimer::timeout, this, &LoadingDialog::timeoutExpired);
}

LoadingDialog::~LoadingDialog()
{
    // The movie was created without a parent and is deleted here. The label outlives this body, as
    // child widgets are destroyed later by the base class, so it lets go of the movie first.
    m_movieLabel->setMovie(nullptr);
    delete m_movie;
}

void LoadingDialog::initUI()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_TranslucentBackground);
}

void LoadingDialog::buildUI()
{
    m_movie = new QMovie(QStringLiteral(":/image/messagebox/loading.gif"));

    m_movieLabel = new Tessera::MoveLabel(this);
    m_movieLabel->setObjectName(QStringLiteral("MovieLabel"));
    m_movieLabel->setFixedSize(50, 50);
    m_movieLabel->setMovie(m_movie);

    m_resultLabel = new QLabel(this);
    m_resultLabel->setFixedSize(50, 50);
    m_resultLabel->hide();

    m_textLabel = new QLabel(this);
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setObjectName(QStringLiteral("ModelDialogUITipLabel"));
    m_textLabel->setStyleSheet(
        QStringLiteral("QLabel#ModelDialogUITipLabel{color: rgba(255, 255, 255, 0.65); background:transparent;}"));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(18);
    const int inner = m_margin + 4;
    layout->setContentsMargins(inner, inner, inner, inner);
    layout->addStretch();
    // The movie and result labels have the same size and are shown in turn. A hidden widget takes
    // no room in a layout, so the icon appears where the animation was.
    layout->addWidget(m_movieLabel, 0, Qt::AlignCenter);
    layout->addWidget(m_resultLabel, 0, Qt::AlignCenter);
    layout->addWidget(m_textLabel, 0, Qt::AlignCenter);
    layout->addStretch();
}

void LoadingDialog::setTextLabelValue(const QString& text)
{
    // Cancels the effect of a hide still pending: with a result at 0 ms and a new task at 1500 ms,
    // the timer firing at 2000 ms finds a different count and does nothing.
    ++m_busyGeneration;
    const QString shown = text == QLatin1String("General") ? tr("Processing...") : text;
    m_movie->start();
    m_resultLabel->hide();
    m_movieLabel->show();
    // The fixed size wins; the request is kept for hosts that lift it.
    resize(tessera::bounds::edge(
               tessera::bounds::add(m_textPadding, m_textLabel->fontMetrics().horizontalAdvance(shown))),
           height());
    m_textLabel->setText(shown);
}

void LoadingDialog::hideAfterResult()
{
    const quint64 generation = m_busyGeneration;
    // With `this` as context the call is dropped if the dialog is destroyed before the delay ends.
    QTimer::singleShot(kResultShownMs, this, [this, generation] {
        if (generation == m_busyGeneration)
            hide();
    });
}

void LoadingDialog::setResult(bool ok, const QString& text)
{
    m_movie->stop();
    if (ok) {
        hide();
        return;
    }
    m_movieLabel->hide();
    m_resultLabel->show();
    // No pixmap is set on the label; the property is what tells the failure icon from the success
    // icon.
    TesseraPrivate::setStateProperty(m_resultLabel, "LoadingDialogResult", false);
    m_textLabel->setText(text);
    hideAfterResult();
}

void LoadingDialog::setShowResult(bool ok, const QString& text)
{
    m_movie->stop();
    m_movieLabel->hide();
    m_resultLabel->show();
    TesseraPrivate::setStateProperty(m_resultLabel, "LoadingDialogResult", ok);
    m_textLabel->setText(text);
    hideAfterResult();
}

void LoadingDialog::startTimeOut(int seconds)
{
    if (seconds <= 0 || m_timeoutTimer.isActive())
        return;
    // Keeps the product within int: at most 2147483 seconds, or 2147483000 ms, are started, and a
    // larger request is cut to that.
    const int maxSeconds = std::numeric_limits<int>::max() / 1000;
    m_timeoutTimer.start(qMin(seconds, maxSeconds) * 1000);
}

void LoadingDialog::stopTimer()
{
    m_timeoutTimer.stop();
}

void LoadingDialog::timeoutExpired()
{
    TLOG_ERROR("loaddialog timeout!!! text:{}", m_textLabel->text());
    // The timer is not single-shot. Left running it would log again after every interval, and
    // startTimeOut would keep ignoring new requests.
    m_timeoutTimer.stop();
    hide();
}

void LoadingDialog::keyPressEvent(QKeyEvent* event)
{
    // The host may delete the dialog from its slot.
    QPointer<LoadingDialog> guard(this);
    // The slot receives the raw event, which is valid only during this call, so it must be
    // connected directly and must not keep the pointer.
    emit signal_keyPressed(event);
    // Escape would reject the dialog; the box stays until the host's task ends.
    if (guard && event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

void LoadingDialog::keyReleaseEvent(QKeyEvent* event)
{
    QPointer<LoadingDialog> guard(this);
    emit signal_keyReleased(event);
    if (guard && event->key() != Qt::Key_Escape)
        QWidget::keyReleaseEvent(event);
}

void LoadingDialog::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const int w = width();
    const int h = height();
    painter.setBrush(QColor(QStringLiteral("#38373D")));
    // The 6 pixel inset leaves room for the outline rings, which are drawn outside the panel on
    // the translucent window.
    painter.drawRoundedRect(rect().adjusted(6, 6, -6, -6), 5, 5);

    // A soft outline that fades outwards from the panel's edge.
    painter.setBrush(Qt::NoBrush);
    QColor color(10, 15, 40);
    {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addRect(6, 6, w - 12, h - 12);
        color.setAlpha(130 - 30);
        painter.setPen(color);
        painter.drawPath(path);
    }
    // Each ring lies one pixel further out and is fainter: after the alpha of 100 at the edge come
    // 78, 58, 40, 22 and 5. A sixth ring would make the alpha negative, so the loop's limit and
    // the formula have to change together.
    for (int k = 1; k <= 5; ++k) {
        const int inset = 6 - k;
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addRoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, 6, 6);
        color.setAlpha(130 - int(30 * std::sqrt(std::pow(k + 1, 1.6))));
        painter.setPen(color);
        painter.drawPath(path);
    }
}

void LoadingDialog::showEvent(QShowEvent* event)
{
    // The anchor moves the centre 8 pixels right and down: a parent window at x 100 and 800 wide
    // gives 508 instead of 500. Without a parent it has no effect.
    TesseraPrivate::placeOnFirstShow(this, event, QPoint(8, 8));
    // Not QDialog::showEvent: it would place the dialog a second time by its
    // own rule.
    QWidget::showEvent(event);
}

// Unlike the placement in showEvent, a direct call leaves Qt::WA_Moved set by move(), so a later
// show keeps this position.
void LoadingDialog::adjustPosition(QWidget* w, const QPoint& anchor)
{
    TesseraPrivate::adjustPosition(this, w, anchor);
}
