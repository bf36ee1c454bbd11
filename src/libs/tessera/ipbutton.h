#pragma once

#include <tessera/tessera_global.h>

#include <QPushButton>

class ShadowTextWidget;

// Push button that paints an address, optionally preceded by a status text
// (the button's own text) coloured by a status code: 1 "#FFA800", 2 "#E23838",
// 3 white at alpha 76, anything else "#31C27C". When checked it is outlined
// in black. The style draws only the frame and background.
class TESSERA_EXPORT IPButton : public QPushButton
{
    Q_OBJECT
public:
    explicit IPButton(QWidget* parent = nullptr);
    ~IPButton() override;

    // Shown at the next repaint.
    void setIP(const QString& ip);
    void setStatus(int status);
    // Whether the status text is painted; shown at the next repaint.
    void setTextVisible(bool visible);
    // Pixels between the left edge and the first text.
    void setLeftMargin(int margin);
    void setIsPaintCheckedBorder(bool paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_ip;
    int m_status;
    bool m_textVisible;
    int m_leftMargin;
    bool m_paintCheckedBorder;
};

// The same two texts as IPButton, each shown by a ShadowTextWidget so that it
// carries a soft shadow. The texts' left margin is taken when the button is
// built; setLeftMargin later only stores the value.
class TESSERA_EXPORT ShadowIPButton : public QPushButton
{
public:
    explicit ShadowIPButton(QWidget* parent = nullptr);
    ~ShadowIPButton() override;

    void setIP(const QString& ip);
    void setStatus(int status);
    // Shows or hides both texts.
    void setTextVisible(bool visible);
    void setLeftMargin(int margin);
    void setIsPaintCheckedBorder(bool paint);
    // The status text.
    void setShadowText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void syncShadowWidgets();

    QString m_ip;
    int m_status;
    bool m_textVisible;
    int m_leftMargin;
    bool m_paintCheckedBorder;
    ShadowTextWidget* m_textShadowWidget;
    ShadowTextWidget* m_ipShadowWidget;
};
