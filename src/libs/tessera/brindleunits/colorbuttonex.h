#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QSize>
#include <QToolButton>

class QLabel;

namespace CommonDisplay {

// Tool button that shows a colour as a small rounded swatch in its middle.
// It can also show the look for several differing colours at once.
class TESSERA_EXPORT ColorButtonEx : public QToolButton
{
    Q_OBJECT
public:
    explicit ColorButtonEx(QWidget* parent = nullptr);
    ColorButtonEx(const QColor& color, QWidget* parent);
    ~ColorButtonEx() override;

    void setColor(const QColor& color);
    QColor color() const;

    // Corner radius of the swatch in pixels.
    void setRadius(int radius);
    // Fixed size of the swatch (59 x 20 by default).
    void setContentSize(const QSize& size);
    // True shows the image for several differing colours and resets the
    // colour to white; false shows the (white) colour again.
    void setMulti(bool multi);

private:
    void build(int stretch);

    QLabel* m_label = nullptr;
    QColor m_color;
    int m_radius = 2;
};

} // namespace CommonDisplay
