#include <tessera/pushbuttonex.h>

#include <QFontMetrics>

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
    setToolTip(metrics.horizontalAdvance(text) <= available ? QString() : text);
    QAbstractButton::setText(metrics.elidedText(text, Qt::ElideRight, available));
}

QString PushButtonEx::text() const
{
    return m_fullText;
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
