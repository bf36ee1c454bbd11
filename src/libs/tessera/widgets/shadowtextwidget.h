#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QStringList>

class QPainter;

// Frame that paints one line of text centred over a soft drop shadow. The
// shadow is the text rendered offscreen in the shadow colour, blurred by
// repeated 3 x 3 box averaging and drawn at an offset (only around the text
// and where it is repainted); the text itself is
// drawn on top in the font colour.
//
// The widget's size follows its own font (see setText), while the text is
// painted in the font given to setFont, so a painting font larger than the
// widget's font is clipped.
class TESSERA_EXPORT ShadowTextWidget : public QFrame
{
    Q_OBJECT
public:
    explicit ShadowTextWidget(QWidget* parent = nullptr);
    ~ShadowTextWidget() override;

    // Stores the text and fixes the widget to the size it needs.
    void setText(const QString& text);
    // QWidget::setFont stays available: it sets the font that sizes the widget.
    using QFrame::setFont;
    // The painting font; shown from the next repaint.
    void setFont(int pixelSize, const QColor& fontColor, int weight, const QStringList& families);
    // Shown from the next repaint.
    void setFontColor(const QColor& color);
    void setShadowColor(const QColor& color);
    // Number of blur passes, kept within 0..20; 0 gives a sharp shadow.
    void setBlurRadius(int radius);
    // Pixels by which the shadow is moved right and down.
    void setOffset(int x, int y);

protected:
    QSize sizeHint() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize calculateTextSize() const;
    void drawTextShadow(QPainter& painter, const QString& text, const QRect& rect, int radius, int dx, int dy,
                        const QColor& color);
    QImage makeShadow(const QFont& font, const QString& text, const QRect& rect, const QRect& area, int radius,
                      const QColor& color);
    QImage applySimpleBlur(const QImage& image, int radius);
    QImage applyBoxBlur(const QImage& image, int radius);
    unsigned int calculatePixelAverage(int radius, int x, int y, const QImage& image);

    QString m_text;
    int m_blurRadius;
    int m_offsetX;
    int m_offsetY;
    int m_fontPixelSize;
    int m_fontWeight;
    QStringList m_fontFamilies;
    QColor m_fontColor;
    QColor m_shadowColor;
    // The blurred shadow around the text, kept while what it is made of
    // stays the same, so that a repaint only draws it.
    // What it was made of is compared first, so that a repaint of an
    // unchanged widget neither lays the text out nor builds a key.
    struct ShadowSource {
        QFont font;
        QString text;
        QSize size;
        int radius = -1;
        QRgb color = 0;
        bool operator==(const ShadowSource& other) const
        {
            return radius == other.radius && color == other.color && size == other.size && font == other.font
                && text == other.text;
        }
    };
    QImage m_shadowCache;
    ShadowSource m_shadowSource;
    QRect m_shadowArea; // relative to the text's rectangle
};
