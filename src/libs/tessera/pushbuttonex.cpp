/*
 * Fits a button's text to its width at the time it is set, keeping the full string beside the
 * elided one that the base class holds and paintEvent draws, and sets up a small check box of
 * fixed size.
 */
#include <tessera/pushbuttonex.h>

#include "tessera/private/bounds.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

PushButtonEx::PushButtonEx(QWidget* parent)
    : QPushButton(parent)
{
}

PushButtonEx::~PushButtonEx() = default;

void PushButtonEx::setText(const QString& text)
{
    m_fullText = text;
    const QFontMetrics metrics(font());
    const int available = width();
    // A text that fits clears the tool tip, so one left by an earlier, longer text does not stay.
    setToolTip(metrics.horizontalAdvance(text) <= available ? QString() : text);
    QAbstractButton::setText(metrics.elidedText(text, Qt::ElideRight, available));
}

QString PushButtonEx::text() const
{
    return m_fullText;
}

void PushButtonEx::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.iconSize = tessera::bounds::pictureSize(option.iconSize);
    painter.drawControl(QStyle::CE_PushButton, option);
}

SynButton::SynButton(QWidget* parent)
    : QCheckBox(parent)
{
    setObjectName(QStringLiteral("SynButton"));
    setFixedSize(24, 24);
}

SynButton::~SynButton() = default;

bool SynButton::isEnterRatio() const
{
    return checkState() == Qt::Checked;
}
