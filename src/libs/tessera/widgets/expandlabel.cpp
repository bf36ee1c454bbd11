/*
 * Turns a stored status, a mixed flag and an expanded flag into a word and an arrow painted on a
 * tool button. Text and colour are not cached: both are worked out at each paint, and the same
 * text lookup feeds sizeHint(), so the fixed width and the painted word agree. Setters that can
 * change the word refit the width and repaint, while the expanded flag needs only a repaint. A
 * left release flips that flag before its signals go out, so a slot already reads the new state.
 */
#include <tessera/widgets/expandlabel.h>

#include "cachedpicture_p.h"

#include "tessera/private/bounds.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

const QColor kPlainColor(255, 255, 255, 219);

} // namespace

ExpandLabel::ExpandLabel(QWidget* parent)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("RightShrinkBtn"));
}

ExpandLabel::~ExpandLabel() = default;

void ExpandLabel::setExpandStatus(const ExpandStatus& status)
{
    // Custom set over Custom stops here even when the button's text has changed, so whoever
    // changes that text has to refit the width.
    if (m_status == status)
        return;
    m_status = status;
    refitWidth();
    update();
}

ExpandLabel::ExpandStatus ExpandLabel::getExpandStatus()
{
    return m_status;
}

void ExpandLabel::setMixed(bool mixed)
{
    m_mixed = mixed;
    refitWidth();
    update();
}

bool ExpandLabel::isMixed()
{
    return m_mixed;
}

void ExpandLabel::setExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    // Both arrows are drawn at m_arrowSize, so the width stays valid; no signal is emitted, unlike
    // for a click.
    m_expanded = expanded;
    update();
}

bool ExpandLabel::isExpanded()
{
    return m_expanded;
}

QColor ExpandLabel::getColor(const ExpandStatus& status)
{
    // Empty, Custom and any larger value end in the default branch and get the plain colour.
    switch (int(status)) {
    case Normal:
        return QColor(QStringLiteral("#31C27C"));
    case Warning:
        return QColor(QStringLiteral("#D89614"));
    case Error:
        return QColor(QStringLiteral("#E23838"));
    default:
        return kPlainColor;
    }
}

QColor ExpandLabel::getThisColor(const ExpandStatus& status)
{
    if (m_mixed)
        return QColor(QStringLiteral("#EBBC15"));
    return getColor(status);
}

QString ExpandLabel::expandStatusText(const ExpandStatus& status) const
{
    if (m_mixed)
        return tr("Mixed");
    switch (int(status)) {
    case Normal:
        return tr("Normal");
    case Warning:
        return tr("Waining");
    case Error:
        return tr("Error");
    case Empty:
        return QStringLiteral("---");
    default:
        return text();
    }
}

void ExpandLabel::refitWidth()
{
    // A fixed width keeps a layout from stretching or squeezing the label, so it goes stale
    // whenever the shown text changes.
    setFixedWidth(sizeHint().width());
}

QSize ExpandLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.horizontalAdvance(expandStatusText(m_status));
    // The label is fixed to this width: a very long text is clipped at a
    // picture's edge rather than widening the window around it.
    const int width = tessera::bounds::add(tessera::bounds::add(m_arrowSize.width(), textWidth), 5);
    // With the 16 pixel arrow, a word 40 pixels wide asks for 16 + 40 + 5 = 61.
    return QSize(qMin(width, tessera::bounds::kMaxPictureEdge), metrics.height());
}

void ExpandLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A slot may delete the label; then nothing of it may be touched.
        const QPointer<ExpandLabel> alive(this);
        emit signal_pressed();
        if (!alive)
            return;
    }
    QToolButton::mousePressEvent(event);
}

void ExpandLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_expanded = !m_expanded;
        update();
        const QPointer<ExpandLabel> alive(this);
        emit signal_released();
        if (!alive)
            return;
        emit signal_clicked();
        if (!alive)
            return;
    }
    QToolButton::mouseReleaseEvent(event);
}

void ExpandLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    {
        // The button's frame and background as the style draws them, but
        // without its text: the label draws the text itself, right-aligned.
        QStylePainter buttonPainter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.text.clear();
        buttonPainter.drawComplexControl(QStyle::CC_ToolButton, option);
    }

    // The block above ends the style painter first, because a widget can have only one active
    // painter at a time.
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.3);
    painter.setFont(font());
    painter.setPen(getThisColor(m_status));

    // At width 61 the text area is 45 wide and the arrow starts at x = 45; a 40 pixel word,
    // right-aligned, leaves the 5 spare pixels on its left.
    const int textWidth = width() - m_arrowSize.width();
    QRect textArea = rect();
    textArea.setWidth(textWidth);
    painter.drawText(textArea, Qt::AlignRight | Qt::AlignVCenter, expandStatusText(m_status));
    drawLine(&painter, textWidth, m_expanded);
}

void ExpandLabel::drawLine(QPainter* painter, int x, bool expanded)
{
    const QString path = expanded ? QStringLiteral(":/brindle/resource/image/titleframe/down@2x.png")
                                  : QStringLiteral(":/brindle/resource/image/titleframe/right@2x.png");
    // Centres the arrow vertically: a height of 22 gives y = (22 - 16) / 2 = 3.
    const QRect target(x, (height() - m_arrowSize.height()) / 2, m_arrowSize.width(), m_arrowSize.height());
    // Scaled once per size, not at every paint.
    tessera::detail::drawScaledPicture(*painter, path, target);
}

void ExpandLabel::changeEvent(QEvent* event)
{
    // The texts are translated when painted; only the width must follow.
    if (event->type() == QEvent::LanguageChange)
        refitWidth();
    QToolButton::changeEvent(event);
}
