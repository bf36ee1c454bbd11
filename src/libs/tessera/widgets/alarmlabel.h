#pragma once

#include <tessera/tessera_global.h>

#include <QLabel>

namespace Tessera {

// Right-aligned value label: shows a value text followed directly by its unit
// and marks an alarm status in the dynamic property "alarmLabel", which the
// global style sheet colours ("normal", "warning", "fault", "null").
class TESSERA_EXPORT AlarmLabel : public QLabel
{
    Q_OBJECT
public:
    explicit AlarmLabel(QWidget* parent = nullptr);
    ~AlarmLabel() override;

    // Shows text + unit.
    void setShowText(const QString& text);
    // Takes effect at the next setShowText.
    void setUnit(QString unit);

    // 0 "normal", 1 "warning", 2 "fault"; any other value "null".
    void setStatus(int status);
    int status() const;

    // Stored for the host; the label itself does not read it.
    void setMode(int mode);
    int getMode() const;

private:
    QString m_unit;
    QString m_showText;
    int m_mode = 0;
    int m_status = 0;
};

// Right-aligned label that marks a point status in the dynamic property
// "pointLabel" ("normal", "alarm", "null") for the global style sheet.
class TESSERA_EXPORT PointLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PointLabel(QWidget* parent = nullptr);
    ~PointLabel() override;

    // 1 "normal", 2 "alarm"; any other value "null". Not stored.
    void setLableStatus(int status);
};

} // namespace Tessera
