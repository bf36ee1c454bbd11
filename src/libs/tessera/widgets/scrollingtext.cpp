#include <tessera/widgets/scrollingtext.h>

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include <functional>

namespace {

// Tells the label when it is shown or hidden, so that its ticker runs only
// while someone can see it.
class VisibilityWatch : public QObject
{
public:
    VisibilityWatch(QWidget* widget, std::function<void(bool)> changed)
        : QObject(widget)
        , m_changed(std::move(changed))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A visible label is hidden again while QWidget's destructor runs,
        // when it is a label no more.
        if (!qobject_cast<ScrollingText*>(watched))
            return false;
        if (event->type() == QEvent::Show)
            m_changed(true);
        else if (event->type() == QEvent::Hide)
            m_changed(false);
        return false;
    }

private:
    std::function<void(bool)> m_changed;
};

} // namespace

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
    new VisibilityWatch(this, [this](bool shown) {
        if (shown && m_scrolling)
            m_timer->start();
        else if (!shown)
            m_timer->stop();
    });
}

ScrollingText::~ScrollingText() = default;

void ScrollingText::setIText(const QString& text)
{
    m_text = text;
    m_textWidth = QFontMetrics(m_font).horizontalAdvance(text);
    m_timer->stop();
    if (m_textWidth >= maximumWidth()) {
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
