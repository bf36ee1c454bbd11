#include <tessera/widgets/labelex.h>

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPointer>
#include <QTextDocument>

namespace Tessera {

LabelEx::LabelEx(QWidget* parent)
    : QLabel(parent)
{
    setProperty("isLabelEx", true);
}

LabelEx::~LabelEx() = default;

void LabelEx::setText(const QString& text)
{
    m_fullText = text;
    setDisplayText(m_fullText);
}

void LabelEx::setNum(int number)
{
    setText(QString::number(number));
}

void LabelEx::setNum(double number)
{
    // The same text QLabel::setNum(double) shows.
    setText(QString::number(number));
}

void LabelEx::clear()
{
    setText(QString());
}

QString LabelEx::text() const
{
    const QString shown = QLabel::text();
    return shown == m_shownText ? m_fullText : shown;
}

void LabelEx::adoptForeignText()
{
    const QString shown = QLabel::text();
    if (shown != m_shownText)
        m_fullText = shown;
}

void LabelEx::setTextElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
}

void LabelEx::setDisplayText(const QString& text)
{
    const QFontMetricsF metrics(font());
    const int available = maximumWidth();
    const bool fits = int(metrics.horizontalAdvance(text)) <= available;
    if (fits) {
        setToolTip(QString());
        // A text that fits by whole pixels is shown whole: eliding it for a
        // fraction of a pixel would hide part of it without any tool tip.
        m_shownText = text;
        QLabel::setText(text);
        return;
    }
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        setToolTip(document.toPlainText());
    } else {
        setToolTip(text);
    }
    m_shownText = metrics.elidedText(text, m_elideMode, available);
    QLabel::setText(m_shownText);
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

void LabelEx::resizeEvent(QResizeEvent* event)
{
    // The maximum width may have changed together with the size. A text set
    // through QLabel meanwhile is the one to fit, not the one before it.
    adoptForeignText();
    setDisplayText(m_fullText);
    QLabel::resizeEvent(event);
}

} // namespace Tessera
