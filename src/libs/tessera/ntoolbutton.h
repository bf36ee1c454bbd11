#pragma once

#include <tessera/tessera_global.h>

#include <QPixmap>
#include <QString>
#include <QToolButton>

class QTimer;

// Checkable tool button that paints nothing but a small pixmap, optionally
// turning it about its centre by one degree per repaint; while it turns, a
// fast timer keeps asking for repaints, so it serves as a spinning loading
// indicator. The timer runs only while the button is shown, turning (the
// rotate flag of setPixmap) and not stopped by setTimerStop. Built with a
// text, it also carries a caption to the right of the pixmap.
class TESSERA_EXPORT NToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit NToolButton(QWidget* parent = nullptr);
    NToolButton(const QString& text, QWidget* parent);
    ~NToolButton() override;

    // The image at `path`, scaled to 16 x 16; `rotate` makes painting turn it.
    void setPixmap(const QString& path, bool rotate);
    // Restarts the turn from angle 0.
    void setTimerStart();
    // Stops the turn; the pixmap keeps its last angle.
    void setTimerStop();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void init();
    void buildCaption();
    // Runs the spin timer exactly while something turns on screen.
    void updateSpinTimer();

    int m_angle = 0;
    QPixmap m_pixmap;
    QTimer* m_spinTimer = nullptr;
    bool m_rotate = false;
    bool m_spinning = true; // between setTimerStart and setTimerStop
    QString m_text;
};
