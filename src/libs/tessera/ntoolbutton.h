#pragma once

#include <tessera/tessera_global.h>

#include <QPixmap>
#include <QString>
#include <QToolButton>

class QTimer;

// Checkable tool button that paints nothing but a small pixmap, optionally
// turning it about its centre by one degree per repaint; a fast timer keeps
// asking for repaints, so it serves as a spinning loading indicator. Built
// with a text, it also carries a caption to the right of the pixmap.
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

private:
    void init();
    void buildCaption();

    int m_angle = 0;
    QPixmap m_pixmap;
    QTimer* m_spinTimer = nullptr;
    bool m_rotate = false;
    QString m_text;
};
