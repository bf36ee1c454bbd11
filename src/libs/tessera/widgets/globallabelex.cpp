/*
 * Measures a text against the label's current width when it is set, and keeps both the full text
 * and the string handed to QLabel, so that reading it back can return the full one.
 */
#include <tessera/widgets/globallabelex.h>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPointer>

LabelEx::LabelEx(QWidget* parent)
    : QLabel(parent)
{
    setProperty("isLabelEx", true);
}

LabelEx::~LabelEx() = default;

void LabelEx::setText(const QString& text, bool showToolTip)
{
    m_fullText = text;
    const QFontMetrics metrics(font());
    // Before the first layout this is still a provisional width, and a text set that early is
    // elided to it.
    const int available = width();
    if (metrics.horizontalAdvance(text) <= available) {
        setToolTip(QString());
        // Shown whole: the measured width fits, so no part may go missing
        // without a tool tip that tells it.
        m_shownText = text;
        QLabel::setText(text);
        return;
    }
    if (showToolTip)
        setToolTip(text);
    m_shownText = metrics.elidedText(text, m_elideMode, available);
    QLabel::setText(m_shownText);
}

QString LabelEx::text() const
{
    const QString shown = QLabel::text();
    // A mismatch means QLabel's text changed without this setText, so m_fullText is stale: after
    // setNum(7) the result is "7".
    return shown == m_shownText ? m_fullText : shown;
}

void LabelEx::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
}

void LabelEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A receiver may delete the label.
        const QPointer<QLabel> alive(this);
        emit signal_mouseclicked();
        if (!alive)
            return;
    }
    // For a left press, directly connected receivers have already run by now.
    QLabel::mousePressEvent(event);
}

void LabelEx::enterEvent(QEvent* event)
{
    Q_UNUSED(event)
    emit signal_mouseenter();
}

void LabelEx::leaveEvent(QEvent* event)
{
    Q_UNUSED(event)
    emit signal_mouseleave();
}
