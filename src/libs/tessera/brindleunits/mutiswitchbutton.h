#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace Tessera {

// A row of text segments over a dark rounded box; a lighter highlight slides
// (animated over 300 ms) to the segment the user clicks. Any mouse button
// selects. The widget needs at least one text to show a highlight; with none
// it paints only the box.
class TESSERA_EXPORT MutiSwitchButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int offset READ offset WRITE setOffset)
public:
    explicit MutiSwitchButton(QWidget* parent = nullptr);
    ~MutiSwitchButton() override;

    // Replaces the texts; shown at the next repaint. The current index and
    // the offset stay as they are.
    void setTextList(QStringList texts);
    int currentIndex() const;

    // The highlight's distance in pixels from its leftmost place.
    int offset();
    void setOffset(int offset);

    // Selects a segment and emits signal_checkedIndexChanged at once; the
    // highlight follows by animation. An index outside the texts is ignored.
    virtual void setCheckedIndex(int index);

signals:
    void signal_btnCliked(int index);
    void signal_checkedIndexChanged(int index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Whether `index` names one of the texts.
    bool isTextIndex(int index) const;
    // Width of one segment; 0 while there are no texts.
    int columnWidth() const;
    // Width of the highlight for the current inner gap; 0 while there are no texts.
    int highlightWidth() const;

    QStringList m_textList;
    QColor m_backgroundColor = QColor(50, 50, 61, 255);
    QColor m_highlightColor = QColor(92, 92, 102);
    int m_innerGap = 3;
    int m_currentIndex = 0;
    int m_offset = 0;
};

// The same row drawn as tabs in theme colours, either with an underline under
// the current tab or as filled rounded boxes. The highlight moves at once,
// and hovering leaves the cursor alone.
class TESSERA_EXPORT TabSwitchButton : public MutiSwitchButton
{
    Q_OBJECT
public:
    enum TabSwitchType : int {
        Type_UnderLine = 0, // a line under the current tab
        Type_Filled = 1     // every other value: a filled box with a filled highlight
    };
    Q_ENUM(TabSwitchType)

    TabSwitchButton(TabSwitchType style, QWidget* parent);
    ~TabSwitchButton() override;

    // The corner radii of the box and of the highlight (filled style only).
    void setRadius(int outer, int highlight);

    void setCheckedIndex(int index) override;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TabSwitchType m_style;
    int m_outerRadius = 16;
    int m_highlightRadius = 12;
};

} // namespace Tessera
