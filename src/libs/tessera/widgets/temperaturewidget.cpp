/*
 * Lays out two labels side by side in a fixed 120x32 box and passes the setters on to them. The
 * value label's text is the only place the reading is stored, so getTemperature() returns the
 * placeholder text until setTemperature() has accepted a text.
 */
#include "temperaturewidget.h"

#include <tessera/widgets/nclicklabel.h>

#include <QHBoxLayout>

TemperatureWidget::TemperatureWidget(QWidget* parent)
    : QFrame(parent)
{
    setFixedSize(120, 32);
    setStyleSheet(QStringLiteral("QFrame {background-color: rgb(57, 57, 63); border-radius: 2px; }"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(0);

    m_valueLabel = new NClickLabel(tr("未采集"), this);
    m_valueLabel->setFontColor(QColor(186, 186, 188, 255));
    // The box's sheet addresses QFrame and also reaches child widgets of that kind, so each label
    // sets its own background; alpha 0 lets the box show through here.
    m_valueLabel->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));

    m_unitLabel = new NClickLabel(tr("℃"), this);
    m_unitLabel->setStyleSheet(QStringLiteral("background-color: rgb(80, 80, 92);"));
    m_unitLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    layout->addWidget(m_valueLabel);
    layout->addWidget(m_unitLabel);
}

TemperatureWidget::~TemperatureWidget() = default;

void TemperatureWidget::setTemperature(QString text)
{
    // Text that is not an integer (e.g. "12.5" or "-0.5") reads as 0 and is shown.
    if (text.toInt(nullptr, 10) < 0)
        return;
    // "-5" has already returned and left the old reading; an empty text converts to 0 and
    // therefore clears the value.
    m_valueLabel->setText(text);
}

QString TemperatureWidget::getTemperature()
{
    return m_valueLabel->text();
}

void TemperatureWidget::setSuffix(const QString& suffix)
{
    m_unitLabel->setText(suffix);
}

void TemperatureWidget::setAlignment(Qt::Alignment valueAlignment, Qt::Alignment unitAlignment)
{
    m_valueLabel->setAlignment(valueAlignment);
    m_unitLabel->setAlignment(unitAlignment);
}

void TemperatureWidget::setWidth(int valueWidth, int unitWidth)
{
    // Clamping keeps the width in the range Qt accepts, so -5 becomes 0.
    m_valueLabel->setFixedWidth(qBound(0, valueWidth, QWIDGETSIZE_MAX));
    m_unitLabel->setFixedWidth(qBound(0, unitWidth, QWIDGETSIZE_MAX));
}
