#include <tessera/widgets/customwidgetaction.h>

#include "tessera/private/bounds.h"
#include "tessera/private/eventhook.h"

#include <QCursor>
#include <QFontMetrics>
#include <QPainter>

namespace {
const char* const kRowFontFamily = "Lexend Deca, Microsoft YaHei";
const char* const kCheckMarkImage = ":/layout/resource/image/input/inputlist/input_checked.png";
const int kMinimumWidth = 130;
const int kMinimumHeight = 25;
// Room between a full text and the check-mark column.
const int kTextGap = 4;
} // namespace

CustomWidgetAction::CustomWidgetAction(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setMouseTracking(true);
    // The whole text's width follows the font, which a sheet or a parent
    // may change after the text was set.
    TesseraPrivate::EventHook::install(this, {QEvent::FontChange}, [this](QEvent*) { fitWidthToText(); });
}

CustomWidgetAction::~CustomWidgetAction() = default;

void CustomWidgetAction::setIcon(const QIcon& icon)
{
    m_icon = icon;
    update();
}

void CustomWidgetAction::setIconLabel(const QString& path)
{
    setIcon(QIcon(path));
}

void CustomWidgetAction::setTextLabel(const QString& text)
{
    m_text = text;
    fitWidthToText();
    update();
}

void CustomWidgetAction::setPitchLabelState(bool checked)
{
    m_checked = checked;
    update();
}

void CustomWidgetAction::setIconEnable(bool enable)
{
    m_iconEnabled = enable;
    fitWidthToText();
}

void CustomWidgetAction::setTextFullEnable(bool enable)
{
    m_textFull = enable;
    fitWidthToText();
}

int CustomWidgetAction::textLeftInset() const
{
    return (m_iconEnabled ? m_leftMargin + m_iconSize.width() : m_leftMargin) + 7;
}

int CustomWidgetAction::textRightInset() const
{
    return m_rightMargin + m_selectSize.width();
}

void CustomWidgetAction::fitWidthToText()
{
    // A shortened text follows the row's width instead; the row then keeps
    // the width its menu gives it.
    int width = kMinimumWidth;
    if (m_textFull) {
        // The painter's font: the row family, resolved against the row's font.
        const QFont rowFont = QFont(QString::fromLatin1(kRowFontFamily)).resolve(font());
        const int textWidth = QFontMetrics(rowFont, this).horizontalAdvance(m_text);
        const int needed = tessera::bounds::add(textLeftInset() + textRightInset() + kTextGap, textWidth);
        width = qBound(kMinimumWidth, needed, tessera::bounds::kMaxPictureEdge);
    }
    if (minimumWidth() != width)
        setMinimumWidth(width);
}

void CustomWidgetAction::enterEvent(QEvent* event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void CustomWidgetAction::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void CustomWidgetAction::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const QRect r = rect();
    QPainter painter(this);

    // The menu moves its current action with the keyboard as well, so the
    // enter/leave flag alone could lag behind; the cursor decides.
    const bool underCursor = QRect(mapToGlobal(r.topLeft()), r.size()).contains(QCursor::pos());
    painter.fillRect(r, underCursor ? QColor(QStringLiteral("#2F54EB")) : QColor(QStringLiteral("#303030")));

    if (m_iconEnabled && !m_icon.isNull())
        painter.drawPixmap(iconRect(r).topLeft(), m_icon.pixmap(m_iconSize, QIcon::Normal, QIcon::Off));

    painter.setFont(QFont(QString::fromLatin1(kRowFontFamily)));
    painter.setPen(QColor(QStringLiteral("#FFFFFF")));

    const QRect textRect = r.adjusted(textLeftInset(), 0, -textRightInset(), 0);
    if (!m_textFull) {
        QFont measureFont(QString::fromLatin1(kRowFontFamily));
        measureFont.setPixelSize(12);
        m_text = QFontMetrics(measureFont).elidedText(m_text, Qt::ElideRight, qMax(0, textRect.width()));
    }
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);

    if (m_checked) {
        // Loaded once per row: a fresh icon in every paint would read and
        // scale the image again for each hover move over the menu.
        if (m_checkMark.isNull())
            m_checkMark = QIcon(QString::fromLatin1(kCheckMarkImage)).pixmap(m_selectSize, QIcon::Normal, QIcon::Off);
        painter.drawPixmap(selectRect(r).topLeft(), m_checkMark);
    }
}

QRect CustomWidgetAction::iconRect(const QRect& r) const
{
    return QRect(r.x() + m_leftMargin, r.y() + (r.height() - m_iconSize.height()) / 2, m_iconSize.width(),
                 m_iconSize.height());
}

QRect CustomWidgetAction::selectRect(const QRect& r) const
{
    return QRect(r.x() + r.width() - m_rightMargin - m_selectSize.width(),
                 r.y() + (r.height() - m_selectSize.height()) / 2, m_selectSize.width(), m_selectSize.height());
}
