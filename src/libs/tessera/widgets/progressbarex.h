#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QProgressBar>

namespace Tessera {

// Thin progress bar, 10 pixels high, painted by itself: a rounded track in
// the background colour and over it a fill in the foreground colour with a
// rounded right end. It shows no text.
class TESSERA_EXPORT ProgressBarEx : public QProgressBar
{
    Q_OBJECT
public:
    explicit ProgressBarEx(QWidget* parent = nullptr);
    ~ProgressBarEx() override;

    // The colours show from the next paint, which a value change asks for.
    void setBackgroundColor(const QColor& color);
    void setForegroundColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backgroundColor;
    QColor m_foregroundColor;
};

} // namespace Tessera
