#pragma once

#include <tessera/basedialog.h>
#include <tessera/tessera_global.h>

#include <QPoint>
#include <QPointer>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QScrollArea;
class PushButtonEx;
class WatermarkWidget;

// The code a message box ends with: the button the user pressed. Hosts use
// the numbers, so they never change.
enum enumModelDialogReult {
    ModelDialogCancel = 0, // Cancel button, Escape, or any other rejection
    ModelDialogOk = 1,     // OK button, Return or Enter
    ModelDialogApply = 2,  // Apply button
    ModelDialogCustom = 3  // the custom-function button
};

// Frameless message box: an icon column, a bold title, an optional
// scrollable text, an optional check box, up to four buttons (Apply, OK,
// custom, Cancel) and the watermark overlay.
//
// By default the dialog deletes itself when it closes (Qt::WA_DeleteOnClose),
// so create it on the heap with new and do not touch it after exec() has
// returned or after the user closed a dialog shown with show(). Pass
// deleteOnClose false to own it yourself (on the stack, for instance).
//
// The buttons carry the dynamic property "class": "Active" for Apply and OK,
// "NoActive" for Cancel and the custom button. The icon label carries the
// property named by setDialogInformation's iconName ("ErrorDialog",
// "InformationDialog", "WarningDialog", "SuccessDialog"): true for the large
// icon of a dialog without text, false for the small one.
class TESSERA_EXPORT ModelDialogUI : public BaseDialog
{
    Q_OBJECT
public:
    explicit ModelDialogUI(QWidget* parent = nullptr, bool deleteOnClose = true);
    ~ModelDialogUI() override;

    // Fills the dialog and sizes it to its texts; then centres it.
    void setDialogInformation(const QString& title, const QString& text, const QString& iconName,
                              bool keepOpenOnApply, bool okVisible, bool cancelVisible, bool applyVisible,
                              bool customVisible, const QString& applyText, const QString& okText,
                              const QString& cancelText, const QString& customText);
    // Shows the check box with this text and disables OK until it is checked.
    // Call it before setDialogInformation so the width counts the box.
    void initCheckBoxInfo(const QString& text);
    void setInfoToolTips(const QString& toolTip);

    int exec() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Centres on the parent (or on the primary screen without one), kept
    // inside the available area of that screen.
    void moveWindow(const QWidget* parent);

private slots:
    void slot_applyBtnClicked();
    void slot_okBtnClicked();
    void slot_cancelBtnClicked();
    void slot_CustomFucBtnClicked();

private:
    void buildUI();
    void buildLeftUI();
    void buildRightUI();
    void buildBottomUI();
    void connectSignal();
    void updateBtn(bool okVisible, bool cancelVisible, bool applyVisible, bool customVisible,
                   const QString& applyText, const QString& okText, const QString& cancelText,
                   const QString& customText);
    void contentsResize(QLabel* label, int maxWidth);

    QFrame* m_leftFrame = nullptr;
    QLabel* m_titleLabel = nullptr;
    QFrame* m_rightFrame = nullptr;
    QLabel* m_textLabel = nullptr;
    QLabel* m_iconLabel = nullptr;
    QFrame* m_bottomFrame = nullptr;
    QCheckBox* m_checkBox = nullptr;
    PushButtonEx* m_applyBtn = nullptr;
    PushButtonEx* m_okBtn = nullptr;
    PushButtonEx* m_cancelBtn = nullptr;
    PushButtonEx* m_customBtn = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QPointer<QWidget> m_parent;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_keepOpenOnApply = false;

    const int m_btnHeight = 32;
    const int m_btnTextPadding = 40;
    const int m_btnMinWidth = 74;
    const int m_dialogMinWidth = 356;
    const int m_extraHeight = 18;
    const int m_extraWidth = 16;
    const int m_iconLeftMargin = 34;
    const int m_iconTopMargin = 34;
    const int m_rightMargin = 24;
    const int m_bottomMargin = 16;

    WatermarkWidget* m_watermark = nullptr;
    // The frame that holds the columns and the bottom row, under the overlay.
    QFrame* m_innerFrame = nullptr;
};

// One-call message boxes. Each builds a self-deleting ModelDialogUI with the
// given parent, fills it, raises it, runs it modally and returns the code of
// the button pressed. A button that is not shown gets an empty text.
class TESSERA_EXPORT ModelDialog
{
public:
    // One button: OK labelled buttonText, or, with asCancel, Cancel labelled
    // buttonText (so it returns 0).
    static enumModelDialogReult errorMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                const QString& buttonText, bool asCancel = false);
    static enumModelDialogReult errorMessageBox(QWidget* parent, QString title, QString text, QString okText,
                                                QString cancelText);
    // A string literal converts to bool before it converts to QString, so
    // without these a call with two literals would pick the one-button form.
    static enumModelDialogReult errorMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                const char* okText, const char* cancelText);
    static enumModelDialogReult errorMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                const QString& okText, const char* cancelText);

    static enumModelDialogReult informationMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                      const QString& okText);

    static enumModelDialogReult questionMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                   const QString& okText, const QString& cancelText);
    // Apply, OK and Cancel. Apply ends exec() with 2 either way; with
    // keepOpenOnApply the dialog is not closed explicitly afterwards.
    static enumModelDialogReult questionMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                   bool keepOpenOnApply, const QString& applyText,
                                                   const QString& okText, const QString& cancelText);
    // OK and Cancel, plus Apply when withApply and the custom button (code 3)
    // when withCustom.
    static enumModelDialogReult questionMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                   bool withApply, bool withCustom, const QString& applyText,
                                                   const QString& okText, const QString& cancelText,
                                                   const QString& customText);
    // OK stays disabled until the check box is checked; Return does nothing
    // while it is disabled.
    static enumModelDialogReult questionMessageBoxWithCheck(QWidget* parent, const QString& title,
                                                            const QString& text, const QString& checkText,
                                                            const QString& okText, const QString& cancelText);

    static enumModelDialogReult successMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                  const QString& okText, const QString& cancelText);
    // With modal false the box is only shown, the call returns 1 at once and
    // the box deletes itself when the user closes it.
    static enumModelDialogReult successMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                  const QString& okText, bool modal = true);
    // Two-button forms for string literals (see errorMessageBox).
    static enumModelDialogReult successMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                  const char* okText, const char* cancelText);
    static enumModelDialogReult successMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                  const QString& okText, const char* cancelText);

    static enumModelDialogReult warningMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                  const QString& okText, const QString& cancelText);
    static enumModelDialogReult warningMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                  const QString& okText);
};
