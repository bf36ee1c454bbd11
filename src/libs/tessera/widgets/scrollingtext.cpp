/*
 * Paints a text in a fixed light grey and, when it is too wide, moves it by a timer. setIText
 * measures the text and sets m_scrolling, which both the show/hide hook and paintEvent consult;
 * each timeout advances m_offset and requests a repaint. A font change therefore belongs before
 * setIText.
 */
#include <tessera/widgets/scrollingtext.h>

#include "tessera/private/eventhook.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

ScrollingText::ScrollingText(QWidget* parent)
    : QLabel(parent)
    , m_scrolling(false)
    , m_timer(new QTimer(this))
    , m_textWidth(0)
    , m_font(font())
    , m_offset(15)
    , m_step(3)
{
    m_timer->setInterval(150);
    connect(m_timer, &QTimer::timeout, this, &ScrollingText::slot_timeOut);
    // Hidden, the ticker stands still where it is and goes on from there
    // when the label is shown again.
    TesseraPrivate::EventHook::install(this, {QEvent::Show, QEvent::Hide}, [this](QEvent* event) {
        if (event->type() == QEvent::Hide)
            m_timer->stop();
        else if (m_scrolling)
            m_timer->start();
    });
}

ScrollingText::~ScrollingText() = default;

void ScrollingText::setIText(const QString& text)
{
    m_text = text;
    m_textWidth = QFontMetrics(m_font).horizontalAdvance(text);
    m_timer->stop();
    // The limit is the maximum width, not the current one, so with Qt's huge default maximum
    // ordinary text stands still.
    if (m_textWidth >= maximumWidth()) {
        // While hidden, only the flag is set; the Show hook starts the timer from it.
        if (isVisible())
            m_timer->start();
        m_scrolling = true;
    } else {
        m_scrolling = false;
    }
    update();
}

void ScrollingText::setIFont(const QFont& font)
{
    setFont(font);
    m_font = this->font();
}

void ScrollingText::setInterval(int ms)
{
    if (ms < 1)
        return;
    m_timer->setInterval(ms);
}

void ScrollingText::slot_timeOut()
{
    m_offset += m_step;
    // With width 100 and text width 200 the loop ends past 250: at 249 the second copy stands at x
    // = 1, and the next tick puts the first copy at x = 0.
    if (m_offset > width() / 2 + m_textWidth)
        m_offset = 0;
    update();
}

void ScrollingText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(QColor(197, 197, 197));
    const Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (!m_scrolling) {
        painter.drawText(rect(), alignment, m_text);
        return;
    }
    const int o = m_offset;
    const int w = width();
    const int h = height();
    painter.drawText(QRect(-o, 0, m_textWidth, h - 1), alignment, m_text);
    // The copy that follows half a label width behind the first.
    painter.drawText(QRect(m_textWidth - o + w / 2, 0, o - 1 + w, h - 1), alignment, m_text);
}
