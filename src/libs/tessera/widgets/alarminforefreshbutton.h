#pragma once

#include <tessera/tessera_global.h>

#include <QPushButton>

class QPainter;

// Pill-shaped push button that tells the user new alarm information waits:
// up to three overlapping count badges (faults red, alarms orange, recoveries
// green), a refresh icon and a caption. It fixes its own width to what it
// shows: from its polish (before its first paint) on, whenever a count, the
// caption or its font changes. Clicks reach the host through QPushButton's
// signals.
class TESSERA_EXPORT AlarmInfoRefreshButton : public QPushButton
{
    Q_OBJECT
public:
    explicit AlarmInfoRefreshButton(QWidget* parent = nullptr);
    ~AlarmInfoRefreshButton() override;

    void initStyleSheet();

    // Store the count; the button shows it at its next repaint (a polished
    // button fits its width to it at once).
    void setFaultNum(int num);
    void setAlarmNum(int num);
    void setRecoveredNum(int num);
    void reset();

    // Step a count up or down by one and repaint; a count never goes below 0
    // (a step below is logged as an error).
    void updateFaultNum(bool increase);
    void updateAlarmNum(bool increase);
    void updateRecoveredNum(bool increase);

    bool isHasAlarmInfoToUpdate();

    void setRefreshLabStr(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The width that fits the caption and the badges, applied once polished
    // (or while being polished).
    void fitWidth(bool polishing = false);
    void drawRoundNumStr(QPainter* painter, const QRect& rect, const QColor& color, int num);

    int m_faultNum = 0;
    int m_alarmNum = 0;
    int m_recoveredNum = 0;
    QString m_refreshLabStr;
};
