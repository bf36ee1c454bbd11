#pragma once

#include <tessera/tessera_global.h>

#include <QComboBox>
#include <QPointer>
#include <QString>

class PopupMenuStyle;
class QListView;

// The library's styled drop-down list.
//
// Beside QComboBox it offers the "Mixed" display (the combo stands for several
// differing values and shows a custom text instead of an item, with the
// dynamic property "Mixed" set for style sheets), a custom edit text shown
// over the current item, a placeholder for the state without a current item,
// an abnormal marking with an amber border, right-elided text with a tool tip
// only for texts that do not fit, a popup list whose left edge can be moved
// and item texts cleaned of line breaks. Wheel, arrow and paging keys never
// change the current item.
class TESSERA_EXPORT VComboBox : public QComboBox
{
    Q_OBJECT
public:
    // trackText: tool tips follow the shown text and a change of the current
    // index drops the custom edit text. noStyleSheet: leave the library's
    // combo-box sheet off (the host styles the combo itself).
    explicit VComboBox(QWidget* parent = nullptr, bool trackText = true, bool noStyleSheet = true);
    ~VComboBox() override;

    // The "Mixed" display: on clears the current index and shows the custom
    // text until the user picks an item from the list.
    void setIsShowCustomText(bool on);
    bool isShowCustomText() const;

    // The text of the "Mixed" display, tr("Mixed") by default.
    void setCustomText(const QString& text);
    QString customText() const;

    // Shown in place of the current item's text while not empty.
    void setCustomEditText(const QString& text);
    QString customEditText() const;

    // Shown while there is no current item. Hides QComboBox::setPlaceholderText
    // on purpose: the base class's own placeholder is left untouched.
    void setPlaceholderText(const QString& text);

    // Amber border, no hover or open look, signal_enter() on mouse entry.
    void setAbnormal(bool abnormal);
    // Elide the shown text 14 px earlier, e.g. when a host draws over the
    // right end of the face.
    void setEarlyStopWrite(bool earlyStop);

    // On installs the popup style that lets the list open at a chosen left
    // edge (see setPopupX). Off never removes it.
    void setShowPopupProperty(bool on);
    // Left edge of the popup list in the combo's coordinates; needs
    // setShowPopupProperty(true) first. Held within +-2^20 px.
    void setPopupX(int x);

    // Re-applies the translated "Mixed" text (a host-set custom text is lost).
    void updateLanguage();
    // The same, only while the "Mixed" display is on.
    void updateUI();

    void changeEvent(QEvent* event) override;
    void showPopup() override;

signals:
    void signal_enter();
    void signal_leave();
    void signal_showpopup();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slot_activatedChanged();
    void slot_currentTextChanged(const QString& text);

private:
    bool pressOpensPopup(const QMouseEvent* event) const;
    QRect textArea() const;
    void updateToolTipFor(const QString& text);

    bool m_isShowCustomText = false;
    QString m_customText;
    bool m_isAbnormal = false;
    QString m_placeholderText;
    QString m_customEditText;
    // Kept for hosts that set it; nothing reads it back.
    [[maybe_unused]] bool m_isShowPopupProperty = false;
    PopupMenuStyle* m_popupStyle = nullptr;
    bool m_trackText = true;
    bool m_earlyStopWrite = false;
    // A press that opens the popup has reported it already.
    bool m_popupReported = false;
    // The list view made at construction (a host may set another).
    QPointer<QListView> m_listView;
};
