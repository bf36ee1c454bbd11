#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QRadioButton>

class NRadioButtonPrivate;

// Radio button that paints itself: an outer ring (lightened while the mouse
// is over it), an inner dot when checked and its text, faded when disabled.
// The setters store their value for the next repaint; they do not repaint.
// It can be told to leave key presses to its parent.
class TESSERA_EXPORT NRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit NRadioButton(QWidget* parent = nullptr);
    NRadioButton(const QString& text, QWidget* parent);
    ~NRadioButton() override;

    // Gap in pixels between the ring's box and the text.
    void setSpacing(const int& spacing);
    // The ring's pen width.
    void setThickness(const int& thickness);
    void setExternalCircleLineColor(const QColor& color);
    void setExternalCircleFillColor(const QColor& color);
    void setInternalCircleFillColor(const QColor& color);
    void setTextColor(const QColor& color);
    // With false, key presses are ignored and reach the parent.
    void setIsAcceptKey(bool accept);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    NRadioButtonPrivate* d_func();
    const NRadioButtonPrivate* d_func() const;

    NRadioButtonPrivate* m_d;
    bool m_acceptKey;
};
