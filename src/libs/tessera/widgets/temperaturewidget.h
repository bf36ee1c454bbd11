#pragma once

#include <tessera/tessera_global.h>

#include <QFrame>
#include <QString>

class NClickLabel;

// Small dark box that shows a temperature reading as a value and a unit.
// The value reads "未采集" (not collected) until the host gives a reading.
class TESSERA_EXPORT TemperatureWidget : public QFrame
{
    Q_OBJECT
public:
    explicit TemperatureWidget(QWidget* parent = nullptr);
    ~TemperatureWidget() override;

    // Shows the text unchanged unless it reads as a negative integer, which
    // keeps the previous reading.
    void setTemperature(QString text);
    QString getTemperature();
    void setSuffix(const QString& suffix);
    void setAlignment(Qt::Alignment valueAlignment, Qt::Alignment unitAlignment);
    // Fixed widths of the value and unit labels (negative widths count as 0).
    void setWidth(int valueWidth, int unitWidth);

private:
    NClickLabel* m_valueLabel = nullptr;
    NClickLabel* m_unitLabel = nullptr;
};
