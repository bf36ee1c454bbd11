#pragma once

#include <tessera/tessera_global.h>

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QWidget>

// One painted row of a MenuButton's drop-down menu: an optional icon at the
// left, the text, and a check mark at the right when the row is the chosen
// one. The row lives inside a QWidgetAction; it takes no mouse presses of its
// own, so a click reaches the menu, which triggers the action.
class TESSERA_EXPORT CustomWidgetAction : public QWidget
{
    Q_OBJECT
public:
    explicit CustomWidgetAction(QWidget* parent = nullptr);
    ~CustomWidgetAction() override;

    void setIcon(const QIcon& icon);
    // The icon becomes QIcon(path).
    void setIconLabel(const QString& path);
    void setTextLabel(const QString& text);
    // Shows or hides the check mark.
    void setPitchLabelState(bool checked);
    // Both flags are only stored; they take effect at the next paint.
    void setIconEnable(bool enable);
    // With the flag clear the text is shortened to the row's width when
    // painted, and the row keeps the shortened text.
    void setTextFullEnable(bool enable);

private:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QRect iconRect(const QRect& r) const;
    QRect selectRect(const QRect& r) const;
    int textLeftInset() const;
    int textRightInset() const;
    // Widens the row's minimum to its whole text while the text is shown in
    // full, so that the menu, which sizes itself to its rows, makes room.
    void fitWidthToText();

    int m_leftMargin = 8;
    int m_rightMargin = 8;
    QSize m_iconSize = QSize(16, 11);
    QSize m_selectSize = QSize(14, 14);
    QIcon m_icon;
    QString m_text;
    bool m_hovered = false;
    bool m_checked = false;
    bool m_iconEnabled = true;
    bool m_textFull = true;
    QPixmap m_checkMark; // the check mark's pixmap, made at its first paint
};
