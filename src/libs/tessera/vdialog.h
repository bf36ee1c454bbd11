#pragma once

#include <tessera/basedialog.h>
#include <tessera/tessera_global.h>

#include <QPoint>

class NStyleButton;
class QDialogButtonBox;
class QFrame;
class QLabel;
class QLayout;
class QToolButton;

namespace TesseraPrivate {
struct TitledFrame;
}

// Titled dialog on the frameless frame: a 40-px title bar (title, optional
// extension text, close button), a line, the caller's content frame, a line
// and a 48-px button box with OK and Cancel.
//
// The dialog is dragged by its title strip, re-translates its standard texts
// ("OK", "Cancel", "Close") on a language change unless a caller gave a button
// its own text, and centres itself over its parent window on first show.
// OK and Cancel are not connected here: subclasses decide what they do.
class TESSERA_EXPORT VDialog : public BaseDialog
{
    Q_OBJECT
public:
    // The second argument is accepted for source compatibility and has no effect.
    explicit VDialog(QWidget* parent = nullptr, bool = true, bool withButtons = true, bool shadow = true);
    ~VDialog() override;

    // Sets the title label only; the native window title is left alone.
    void setWindowTitle(const QString& title);
    // Installs the layout on the content frame, not on the dialog.
    void setLayout(QLayout* layout);

    // The caller gives the size of the visible frame; the dialog adds its
    // margin (twice 10 px) in each given direction.
    void setFixedSize(int w, int h);
    void setFixedSize(const QSize& size);
    void setFixedWidth(int w);
    void setFixedHeight(int h);

    // A caller's text is kept over later language changes.
    void setOKBtnTitle(const QString& text);
    void setCancelTitle(const QString& text);
    void setOKEnabled(bool enabled);
    void setCancelEnabled(bool enabled);
    void setOKBtnVisible(bool visible);
    void setCancelVisible(bool visible);
    // Disables the close button.
    void setCloseEnabled();

    void setTitleVisible(bool visible);     // title bar and title line
    void setTitleLineVisible(bool visible); // title line alone
    void setButtonBoxVisible(bool visible); // button box and bottom line
    void setButtomLineVisible(bool visible); // bottom line alone

    // OK in the secondary grey look (hover and pressed stay blue).
    void resetOKButtonStyle();
    // Cancel in the primary blue look.
    void resetCanceButtonStyle();

protected:
    void setExtensionText(const QString& text);
    // Centres the dialog over the window of `w` (point `anchor` of it taken as
    // its origin) or, without `w`, over the screen, and keeps it on that screen.
    void adjustPosition(QWidget* w, const QPoint& anchor);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    QWidget* m_titleWidget = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_extensionLabel = nullptr;
    QToolButton* m_closeBtn = nullptr;
    QFrame* m_contentFrame = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QLabel* m_titleLine = nullptr;
    QLabel* m_bottomLine = nullptr;
    NStyleButton* m_okBtn = nullptr;
    NStyleButton* m_cancelBtn = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
    bool m_customOkText = false;
    bool m_customCancelText = false;
    int m_buttonSpacing = 16;

private:
    // The frame's construction, setters and drag live in the shared titled
    // frame, which works on the members above.
    friend struct TesseraPrivate::TitledFrame;

    void initTitle();
    void bind();
    virtual void updateLanuage();
};
