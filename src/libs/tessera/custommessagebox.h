#pragma once

#include <tessera/basedialog.h>
#include <tessera/tessera_global.h>

#include <QPixmap>
#include <QPoint>
#include <QPointer>

class PushButtonEx;
class QFrame;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QToolButton;

namespace TesseraPrivate {
struct MessageBoxCore;
}

// Result codes of both boxes (their done() codes): OK 1, Cancel 0, Apply 2,
// close button 255. Return or Enter accepts (1), Escape rejects (0).

// The behaviour of the custom message box without any widgets of its own:
// result slots, Return/Escape handling, dragging by any free point and
// centring over the parent. Subclasses bring their own form; every widget
// member stays null here.
class TESSERA_EXPORT CustomMessageBox : public BaseDialog
{
    Q_OBJECT
public:
    // The text is accepted for source compatibility and has no effect.
    CustomMessageBox(const QString& name, QWidget* parent);
    ~CustomMessageBox() override;

    int exec() override;

public slots:
    void on_handleOkClicked();
    void on_handleCancelClicked();
    void on_handleApplyClicked();
    void slot_onCloseBtnClicked();

protected:
    // Centres the dialog over `parent` (or the primary screen without one)
    // and keeps it inside that screen's available area.
    void moveWindow(const QWidget* parent);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    PushButtonEx* m_applyBtn = nullptr;
    PushButtonEx* m_okBtn = nullptr;
    PushButtonEx* m_cancelBtn = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_keepOpenOnApply = false;
    int m_result = 255;
    QPointer<QWidget> m_parent;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QLabel* m_iconLabel = nullptr;
    QFrame* m_spareFrame = nullptr;
    QLabel* m_noteLabel = nullptr;
    QToolButton* m_closeBtn = nullptr;
    int m_titleSpace = 30;
    int m_buttonSpace = 30;
    int m_layoutSpacing = 16;

private:
    // The result slots, dragging and keys are shared with
    // CustomModelMessageBox and work on the members above.
    friend struct TesseraPrivate::MessageBoxCore;
};

// A complete message box of fixed layout: a 40-px title row with a close
// button, an icon beside a word-wrapped text with an optional note below it,
// and OK, Apply and Cancel buttons. Fill it with setBoxInformation (the box
// keeps its 480 x 216) or with setLinefeedInformation (the box fits its
// text), then run it with exec().
//
// Built with deleteOnClose (the default), the box deletes itself once it has
// closed: create it with new, never on the stack, and do not touch it after
// exec() has returned (hold a QPointer if you must).
class TESSERA_EXPORT CustomModelMessageBox : public BaseDialog
{
    Q_OBJECT
public:
    explicit CustomModelMessageBox(bool deleteOnClose = true, QWidget* parent = nullptr);
    ~CustomModelMessageBox() override;

    void setBoxInformation(QString title, QString text, const QPixmap& icon, bool keepOpenOnApply, bool hideOk,
                           bool hideCancel, bool hideApply, QString applyText, QString okText, QString cancelText);
    // As setBoxInformation, then sizes the text and the box to the text.
    void setLinefeedInformation(const QString& title, const QString& text, const QPixmap& icon,
                                bool keepOpenOnApply, bool hideOk, bool hideCancel, bool hideApply,
                                const QString& applyText, const QString& okText, const QString& cancelText);
    // Shows a note under the text; the box grows for it at the next
    // setLinefeedInformation.
    void setNoteText(QString text);

    void setOkBtnSize(int w, int h);
    void setCancleBtnSize(int w, int h);
    void setAppltBtnSize(int w, int h);
    void setCloseBtnIsVisible(bool visible);

    int exec() override;

public slots:
    void on_handleOkClicked();
    void on_handleCancelClicked();
    void on_handleApplyClicked();
    void slot_onCloseBtnClicked();

protected:
    // Centres the box over `parent` (or the primary screen without one) and
    // keeps it inside that screen's available area.
    void moveWindow(const QWidget* parent);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    PushButtonEx* m_applyBtn = nullptr;
    PushButtonEx* m_okBtn = nullptr;
    PushButtonEx* m_cancelBtn = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_keepOpenOnApply = false;
    int m_result = 255;
    QPointer<QWidget> m_parent;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QLabel* m_iconLabel = nullptr;
    QFrame* m_spareFrame = nullptr;
    QLabel* m_noteLabel = nullptr;
    QToolButton* m_closeBtn = nullptr;
    int m_titleSpace = 30;
    int m_buttonSpace = 30;
    int m_layoutSpacing = 16;

private:
    // The result slots, dragging and keys are shared with CustomMessageBox
    // and work on the members above.
    friend struct TesseraPrivate::MessageBoxCore;

    void fill(const QString& title, const QString& text, const QPixmap& icon, bool keepOpenOnApply, bool hideOk,
              bool hideCancel, bool hideApply, const QString& applyText, const QString& okText,
              const QString& cancelText);
};
