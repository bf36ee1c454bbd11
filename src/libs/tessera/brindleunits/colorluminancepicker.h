#pragma once

#include <tessera/tessera_global.h>

#include <QFrame>
#include <QPixmap>

namespace DisplayAdjust {

// Narrow vertical strip of HSV value (brightness) for the current hue and
// saturation: 255 at the top, low values at the bottom, with an arrow at the
// current value to its right. Pressing or dragging sets the value from the
// pointer's height. Hosts normally meet it inside the colour-picker dialog;
// it is exported so it can also be placed and tested on its own.
class TESSERA_EXPORT ColorLuminancePicker : public QFrame
{
    Q_OBJECT
public:
    explicit ColorLuminancePicker(QWidget* parent = nullptr);
    ~ColorLuminancePicker() override;

signals:
    void signal_newHsv(int h, int s, int v);
    void signal_newHsvbyMouseReleased(int h, int s, int v);

public slots:
    // Stores all three (the value bounded to 0..255) and repaints; emits nothing.
    void slot_setColor(int h, int s, int v);
    // A new hue and saturation with the current value; emits signal_newHsv.
    void slot_setColor(int h, int s);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setValue(int v);
    int valueAt(int y) const;
    void dropCache();

    int m_hue = 100;
    int m_saturation = 255;
    int m_value = 255;
    QPixmap* m_stripCache = nullptr;
    QPixmap m_arrowPixmap;
};

} // namespace DisplayAdjust
