#pragma once

#include <tessera/tessera_global.h>

#include <QWidget>

// A 6-px ring that splits a total into normal (green, clockwise from nine
// o'clock), warning (amber, counter-clockwise from nine o'clock) and error
// (red, the rest) shares, with the word "Total" and the sum in its middle.
class TESSERA_EXPORT ArcProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit ArcProgressBar(QWidget* parent = nullptr);
    ~ArcProgressBar() override;

    // Counts are never negative: a negative count is ignored and the
    // previous one kept.
    void setNormalCount(int count);
    void setWarningCount(int count);
    void setErrorCount(int count);
    int normalCount() const;
    int warningCount() const;
    int errorCount() const;

protected:
    QSize sizeHint() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool store(int& member, int count, const char* what);

    int m_normalCount = 0;
    int m_warningCount = 0;
    int m_errorCount = 0;
};
