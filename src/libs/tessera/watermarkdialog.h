#pragma once

#include <tessera/tessera_global.h>

#include <QDialog>
#include <QPoint>

class NStyleButton;
class QDialogButtonBox;
class QFrame;
class QLabel;
class QLayout;
class QToolButton;
class WatermarkWidget;

namespace TesseraPrivate {
struct TitledFrame;
}

// Titled dialog that carries the application-wide watermark: the same parts
// and operations as VDialog (46-px title bar with close button, content
// frame, OK and Cancel), but it paints its own background and soft outline
// in a 6-px margin and lays the watermark overlay over its whole content.
// Clicks pass through the overlay to the widgets below.
//
// Dragged by its title strip; "OK", "Cancel" and "Close" follow the host's
// language unless a caller gave a button its own text. Placement on show is
// Qt's own.
class TESSERA_EXPORT WatermarkDialog : public QDialog
{
    Q_OBJECT
public:
    // With globalStyle the dialog takes the host's dialog sheet, otherwise a
    // plain dark background.
    explicit WatermarkDialog(QWidget* parent = nullptr, bool globalStyle = true, bool withButtons = true);
    ~WatermarkDialog() override;

    // Sets the title label only; the native window title is left alone.
    void setWindowTitle(const QString& title);
    // Installs the layout on the content frame, not on the dialog.
    void setLayout(QLayout* layout);

    // The caller gives the size of the visible frame; the dialog adds its
    // 6-px margin on each side (12 px) in each given direction.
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

    // Shows the watermark overlay for true, hides it for false.
    void setWatermark(bool show);

protected:
    void setExtensionText(const QString& text);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

    QWidget* m_titleWidget = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_extensionLabel = nullptr;
    QToolButton* m_closeBtn = nullptr;
    QFrame* m_contentFrame = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    WatermarkWidget* m_watermark = nullptr;
    QLabel* m_titleLine = nullptr;
    QLabel* m_bottomLine = nullptr;
    NStyleButton* m_okBtn = nullptr;
    NStyleButton* m_cancelBtn = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
    bool m_customOkText = false;
    bool m_customCancelText = false;
    int m_shadowMargin = 6;
    bool m_showWatermark = true;

private:
    // The frame's construction, setters and drag live in the shared titled
    // frame, which works on the members above.
    friend struct TesseraPrivate::TitledFrame;

    void initTitle();
    void bind();
    void updateLanuage();
};
