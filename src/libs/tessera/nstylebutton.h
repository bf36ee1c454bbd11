#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QIcon>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

// Push button that paints itself: a rounded fill, an optional border, an
// optional state icon and its text, each with a colour per look (normal,
// hover, pressed, disabled). Presets give the library's standard looks;
// the per-state setters override single colours. Setters do not repaint.
class TESSERA_EXPORT NStyleButton : public QPushButton
{
    Q_OBJECT
public:
    enum StyleStatusType {
        Status_Normal = 0,
        Status_Hover = 1,
        Status_Pressed = 2,
        Status_Disabled = 3,
        Status_NormalDerived = 4, // normal, with hover and pressed derived from it
        Status_AllStates = 5      // normal, hover and pressed alike
    };
    enum ClassicStyle {
        Style_Default = 0,  // dark grey with a light outline
        Style_Primary = 1,  // accent blue fill
        Style_Link = 2,     // blue text on nothing
        Style_LinkTight = 3,
        Style_Flat = 4      // hover and pressed greys only
    };

    explicit NStyleButton(QWidget* parent = nullptr);
    NStyleButton(const QString& text, QWidget* parent);
    ~NStyleButton() override;

    void setClassicStyle(NStyleButton::ClassicStyle style);

    void setBackgroundColor(const QColor& color, NStyleButton::StyleStatusType status);
    void setBorderColor(const QColor& color, NStyleButton::StyleStatusType status);
    void setTextColor(const QColor& color, NStyleButton::StyleStatusType status);
    void setStyleIconPath(const QString& path, NStyleButton::StyleStatusType status);

    void setRadius(double radius);
    void setBorderWidth(double width);
    void setPadding(int padding);
    void setFontFamily(const QString& family);
    void setStyleButtonIconSize(const QSize& size);

protected:
    QSize sizeHint() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QColor backgroundColor() const;
    QColor borderColor() const;
    QColor textColor() const;
    QIcon getStyleIcon() const;
    QColor getDisableColor(QColor color) const;
    QPainterPath getDrawPath(const QRectF& rect, double radius) const;

private:
    // One colour per look for one role (background, border or text).
    struct StateColors {
        QColor normal;
        QColor hover;
        QColor pressed;
        QColor disabled;
    };

    void setRoleColor(StateColors& role, const QColor& color, int status, bool isBackground);
    QColor currentColor(const StateColors& role) const;

    // What the face (fill, border and icon) of one paint depends on.
    struct FaceKey {
        int width;
        int height;
        double devicePixelRatio;
        double opacity;
        double radius;
        double borderWidth;
        quint64 fill;       // QRgba64, 0 for an invalid colour
        quint64 border;
        int fillValid;
        int borderValid;
        qint64 iconKey;
        int iconX;
        int iconY;
        int iconWidth;
        int iconHeight;
    };
    void paintFace(QPainter& painter, const QColor& fill, const QColor& border, const QIcon& icon,
                   const QRect& iconRect) const;

    StateColors m_background;
    StateColors m_border;
    StateColors m_text;
    double m_radius = 15.0;
    double m_borderWidth = 1.0;
    int m_padding = 10;
    QIcon m_normalIcon;
    QIcon m_hoverIcon;
    QIcon m_pressedIcon;
    QIcon m_disabledIcon;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_pressedOutside = false;
    QString m_fontFamily = QStringLiteral("Lexend Deca,Microsoft YaHei");
    QSize m_iconSize;

    // The face of the latest paint, drawn again while its inputs stay.
    QPixmap m_face;
    QByteArray m_faceKey;
};
