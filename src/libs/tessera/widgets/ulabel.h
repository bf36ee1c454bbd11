#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

class ULabelPrivate;

// Label that paints itself and reports left-button presses, releases and
// clicks. It shows a pixmap, an icon or a vector image clipped to a rounded
// rectangle, then its text on one line elided (in the middle by default) or
// word-wrapped. A text that may be rich text is left to QLabel's own painting.
class TESSERA_EXPORT ULabel : public QLabel
{
    Q_OBJECT
public:
    explicit ULabel(QWidget* parent = nullptr);
    explicit ULabel(const QString& text, QWidget* parent = nullptr);
    ~ULabel() override;

    void setFontFamily(const QString& family);
    void setFontWeight(int weight);
    void setTextSize(int pixelSize);

    // An invalid colour (the default) paints with the palette's window text.
    void setFontColor(const QColor& color);
    QColor fontColor() const;

    void setLabelPixmap(const QPixmap& pixmap);
    QPixmap labelPixmap() const;

    void setIcon(const QIcon& icon);
    QIcon icon() const;

    // A vector image, kept in proportion and centred, never larger than its
    // own default size.
    void setSvgPicture(const QString& path);

    void setElideMode(Qt::TextElideMode mode);
    // Corner radius of the rounded clip of the images.
    void setRadius(int radius);

signals:
    void pressed();
    void released();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ULabelPrivate* d_func();
    const ULabelPrivate* d_func() const;

    ULabelPrivate* d_ptr;
};
