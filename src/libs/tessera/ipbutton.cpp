#include <tessera/ipbutton.h>

#include <tessera/widgets/shadowtextwidget.h>

#include "tessera/private/bounds.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

QColor statusColor(int status)
{
    switch (status) {
    case 1:
        return QColor(QStringLiteral("#FFA800"));
    case 2:
        return QColor(QStringLiteral("#E23838"));
    case 3: {
        QColor color(QStringLiteral("#FFFFFF"));
        color.setAlpha(76);
        return color;
    }
    default:
        return QColor(QStringLiteral("#31C27C"));
    }
}

void drawCheckedBorder(QPushButton* button, QPainter& painter)
{
    painter.setPen(QPen(Qt::black));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline of rect() itself would put its right and bottom
    // edges just outside the button.
    painter.drawRect(button->rect().adjusted(0, 0, -1, -1));
}

} // namespace

IPButton::IPButton(QWidget* parent)
    : QPushButton(parent)
    , m_status(0)
    , m_textVisible(false)
    , m_leftMargin(10)
    , m_paintCheckedBorder(true)
{
}

IPButton::~IPButton() = default;

void IPButton::setIP(const QString& ip)
{
    m_ip = ip;
}

void IPButton::setStatus(int status)
{
    m_status = status;
    update();
}

void IPButton::setTextVisible(bool visible)
{
    m_textVisible = visible;
}

void IPButton::setLeftMargin(int margin)
{
    // Bounded so that the margin plus the status text's advance stays an int.
    m_leftMargin = tessera::bounds::offset(margin);
    update();
}

void IPButton::setIsPaintCheckedBorder(bool paint)
{
    m_paintCheckedBorder = paint;
    update();
}

void IPButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPen initialPen = painter.pen();
    // Only the button's frame and background come from the style.
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    // A host's icon size beyond any picture would only fail to allocate.
    option.iconSize = tessera::bounds::pictureSize(option.iconSize);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);

    int addressOffset = 0;
    if (m_textVisible) {
        painter.save();
        QPen pen = painter.pen();
        pen.setColor(statusColor(m_status));
        painter.setPen(pen);
        painter.drawText(rect().adjusted(m_leftMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
        painter.restore();
        addressOffset = tessera::bounds::add(fontMetrics().horizontalAdvance(text()), 5);
    }

    painter.setPen(initialPen);
    painter.drawText(rect().adjusted(tessera::bounds::add(m_leftMargin, addressOffset), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_ip);

    if (isChecked() && m_paintCheckedBorder)
        drawCheckedBorder(this, painter);
}

ShadowIPButton::ShadowIPButton(QWidget* parent)
    : QPushButton(parent)
    , m_status(0)
    , m_textVisible(false)
    , m_leftMargin(10)
    , m_paintCheckedBorder(true)
    , m_textShadowWidget(nullptr)
    , m_ipShadowWidget(nullptr)
{
    const QStringList families = {QStringLiteral("Lexend Deca"), QStringLiteral("Microsoft YaHei")};
    m_textShadowWidget = new ShadowTextWidget(this);
    m_ipShadowWidget = new ShadowTextWidget(this);
    for (ShadowTextWidget* widget : {m_textShadowWidget, m_ipShadowWidget}) {
        widget->setFont(14, Qt::white, 50, families);
        widget->setBlurRadius(4);
        widget->setOffset(0, 1);
        widget->setShadowColor(QColor(0, 0, 0, 153));
        // The button's own texts start empty, not with the widget's sample text.
        widget->setText(QString());
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(m_leftMargin, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_textShadowWidget, 1);
    layout->addSpacing(5);
    layout->addWidget(m_ipShadowWidget, 1);
    layout->addStretch();

    syncShadowWidgets();
}

ShadowIPButton::~ShadowIPButton() = default;

void ShadowIPButton::setIP(const QString& ip)
{
    m_ip = ip;
    m_ipShadowWidget->setText(ip);
}

void ShadowIPButton::setStatus(int status)
{
    m_status = status;
    syncShadowWidgets();
    update();
}

void ShadowIPButton::setTextVisible(bool visible)
{
    m_textVisible = visible;
    syncShadowWidgets();
    update();
}

void ShadowIPButton::setLeftMargin(int margin)
{
    m_leftMargin = tessera::bounds::offset(margin);
    update();
}

void ShadowIPButton::setIsPaintCheckedBorder(bool paint)
{
    m_paintCheckedBorder = paint;
    update();
}

void ShadowIPButton::setShadowText(const QString& text)
{
    m_textShadowWidget->setText(text);
    update();
}

void ShadowIPButton::syncShadowWidgets()
{
    // Visibility follows the flag as soon as it is set, so a button that was
    // never painted does not show its texts for a frame, and the paint event
    // does not have to show or hide children.
    for (ShadowTextWidget* widget : {m_textShadowWidget, m_ipShadowWidget}) {
        if (widget->isHidden() == m_textVisible)
            widget->setVisible(m_textVisible);
    }
    if (m_textVisible) {
        m_textShadowWidget->setFontColor(statusColor(m_status));
        m_textShadowWidget->update();
    }
}

void ShadowIPButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    // A host's icon size beyond any picture would only fail to allocate.
    option.iconSize = tessera::bounds::pictureSize(option.iconSize);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    if (isChecked() && m_paintCheckedBorder)
        drawCheckedBorder(this, painter);
}
