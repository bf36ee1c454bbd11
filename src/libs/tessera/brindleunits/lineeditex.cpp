#include <tessera/brindleunits/lineeditex.h>

#include <QFocusEvent>
#include <QFontMetrics>
#include <QPointer>

namespace {
// Room kept free at the right end for the frame and the cursor.
constexpr int kTextRoom = 10;
} // namespace

LineEditEx::LineEditEx(QWidget* parent)
    : QLineEdit(parent)
{
}

LineEditEx::~LineEditEx() = default;

void LineEditEx::changeText(const QString& text)
{
    m_completeText = text;
    const QFontMetrics metrics(font());
    // A widget narrower than the room elides everything rather than asking
    // for a negative width.
    const int available = qMax(0, width() - kTextRoom);
    setToolTip(metrics.horizontalAdvance(text) > available ? text : QString());
    setText(metrics.elidedText(text, m_elideMode, available));
}

QString LineEditEx::completeText() const
{
    return m_completeText;
}

Qt::TextElideMode LineEditEx::elideMode() const
{
    return m_elideMode;
}

void LineEditEx::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
}

void LineEditEx::focusInEvent(QFocusEvent* event)
{
    // A host may delete the edit from its slot.
    const QPointer<LineEditEx> alive(this);
    emit focusIn();
    if (!alive)
        return;
    QLineEdit::focusInEvent(event);
}
