#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QTimer>
#include <QWidget>

class QPainter;

// A round percentage gauge drawn as a water level: the disc fills from the
// bottom up to the value, with two sine waves that move between start() and
// stop(). The value is not clamped: beyond 0..100 the level leaves the disc.
class TESSERA_EXPORT WaterProgressBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double value READ getValue WRITE setValue)
public:
    explicit WaterProgressBar(QWidget* parent = nullptr);
    ~WaterProgressBar() override;

    void start();
    void stop();
    double getValue() const;

public slots:
    // NaN and infinities have no level and are ignored.
    void setValue(double value);
    void setBeginColor(QColor beginColor);
    void setEndColor(QColor endColor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void drawBg(QPainter* painter, int radius);
    void drawWater(QPainter* painter, int radius);
    void drawText(QPainter* painter, int radius);

private:
    void stepWave();

    double m_value = 30.0;
    QColor m_beginColor{35, 215, 255, 255};
    QColor m_endColor{99, 225, 252, 255};
    // A member object, so it stops and goes with the widget.
    QTimer m_timer;
    double m_waveFrequency = 0.05;
    double m_waveAmplitude = 4.0;
    double m_wavePhase = 0.5;
    double m_phaseStep = 0.5;
};
