#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QVector>

class QSvgRenderer;

// Label that paints itself and reports left-button presses, releases and
// clicks. Behind its text it shows a stretched pixmap, one vector image (kept
// in proportion) or a row of exactly three vector images, and it can mark
// its top-right corner with a yellow triangle. The text is drawn in the
// label's own font colour, not the palette's.
class TESSERA_EXPORT NClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit NClickLabel(QWidget* parent = nullptr);
    explicit NClickLabel(const QString& text, QWidget* parent = nullptr);
    // A label that takes font, alignment and font colour from `other`.
    NClickLabel(NClickLabel* other, const QString& text, QWidget* parent = nullptr);
    ~NClickLabel() override;

    // Font, alignment and font colour of `other`; a null `other` changes nothing.
    void copyFontStyleFrom(const NClickLabel* other);

    void setFontFamily(const QString& family);
    void setFontWeight(int weight);
    void setTextSize(int pixelSize);

    void setFontColor(const QColor& color);
    QColor fontColor() const;

    void setLabelPixmap(const QPixmap& pixmap);
    QPixmap labelPixmap() const;

    // One vector image drawn over the whole label, in proportion.
    void iconPath(const QString& path);
    // Three vector images: a small one at the left, one over the whole label
    // and a small one at the right. Any other count draws none of them.
    void iconPath(const QVector<QString>& paths);

    void setRightCornerLabels(bool on);
    bool rightCornerLabels() const;

    // Whether a disabled label paints faded (on by default).
    void setEnabelTakeEffect(bool on);

signals:
    void signal_pressed();
    void signal_released();
    void signal_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_labelPixmap;
    bool m_rightCornerLabels = false;
    QSvgRenderer* m_svgRenderer = nullptr;
    QString m_iconPath;
    QColor m_fontColor;
    QVector<QString> m_iconPaths;
    bool m_enableTakeEffect = true;
};
