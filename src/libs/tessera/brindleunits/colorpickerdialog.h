#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPoint>

class ColorPickerUI;
class QFrame;
class QLabel;
class QLayout;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace DisplayAdjust {

// Frameless colour-picker dialog with two pages: the colour disc, the
// luminance strip and six spin boxes, or six sliders with their spin boxes.
// R, G, B and H, S, I (the HSV value) each appear three times; whatever the
// user changes, the colour is recomputed and shown in every other input with
// their signals blocked, so only the user's edits travel. signal_colorChanged
// reports the colour once an edit is complete (a spin box's delayed
// completion, a slider, the disc or the strip released).
class TESSERA_EXPORT ColorPickerDialog : public QDialog
{
    Q_OBJECT
public:
    ColorPickerDialog(const QColor& color, QWidget* parent);
    explicit ColorPickerDialog(QWidget* parent = nullptr);
    ~ColorPickerDialog() override;

    // Shows the colour in every input; emits nothing. An invalid colour is
    // ignored.
    void setColor(const QColor& color);
    QColor getColor() const;

    // The twelve spin boxes, disc page first, blue before green on each page.
    QList<QSpinBox*> getSpinBoxList();

    // Hides the separator and its spacing and shows or hides the title bar;
    // either way the dialog can no longer be dragged by its title band.
    void setTitleBarVisible(bool visible);

    // Stored for the host; the dialog itself does not read it.
    void setColorPickerCursorPos(bool on);

    QFrame* frame() const;
    QStackedWidget* stackedWidget() const;
    QPushButton* page1Btn() const;
    QPushButton* page2Btn() const;
    // The row with the page buttons and the preview.
    QLayout* horizontalLayout() const;

signals:
    void signal_colorChanged(QColor color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slot_onCloseBtnClicked();
    void slot_onColorLuminiancePicked(int h, int s, int v);
    void slot_onCirclePicked(int r, int g, int b);

private:
    void init(const QColor& color);
    void initUiData();
    void initConnect();
    void setRgb(int r, int g, int b);
    void setHsv(int h, int s, int v);
    void showPreview();
    void moveLabel();

    ColorPickerUI* ui = nullptr;
    QColor m_color;
    QPoint m_dragOffset;
    bool m_isDragging = false;
    QLabel* m_pageIndicator = nullptr;
    bool m_isMovable = true;
    bool m_colorPickerCursorPos = false;
};

} // namespace DisplayAdjust
