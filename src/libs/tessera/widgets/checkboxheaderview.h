#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QHeaderView>
#include <QMap>
#include <QSize>

class QCheckBox;

namespace Tessera {
class HeaderItem;
}

// Horizontal header of the library's tables. It paints a tri-state check box
// into its check column, toggles it on clicks and reports the new state, and
// lays one Tessera::HeaderItem over every other registered section each time
// the section is painted. It paints its own dark background and leaves a gap
// at the left of the first section (24 px, or a tree view's indentation).
class TESSERA_EXPORT CheckBoxHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    // checkColumn -1 paints no check box and ignores clicks for it.
    CheckBoxHeaderView(int checkColumn, QSize size, Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CheckBoxHeaderView() override;

    // Emits checkStatusChange for Checked and Unchecked, then statusChange;
    // the section shows the state at its next paint.
    void setCheckState(Qt::CheckState state);
    Qt::CheckState checkState() const;
    void setCheckColumnIndex(int column);

    // Registers the item for the column once; a second item for the same
    // column is ignored (the first stays). The item becomes a child of the
    // header, which places it over the section whenever the section is
    // painted; a deleted item drops out of the map.
    void setIndexWidget(int column, Tessera::HeaderItem* item);
    const QMap<int, Tessera::HeaderItem*>& headerItemMap() const;
    void updateHeaderViewSection(int logicalIndex);
    void setBackGroudColor(const QColor& color);

signals:
    void checkStatusChange(bool on);
    void statusChange(Qt::CheckState state);
    void signal_mousePressed();
    void signal_enter();

public slots:
    void slots_sectionResized(int logicalIndex, int oldSize, int newSize);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    // True when the check column is a real section and the position lies on it.
    bool hitsCheckSection(const QPoint& pos) const;
    // False when a receiver of the signals deleted the header.
    bool toggle();

    QCheckBox* m_styleBox = nullptr;
    int m_checkColumn = -1;
    QSize m_boxSize;
    Qt::CheckState m_checkState = Qt::Unchecked;
    bool m_isOn = false;
    bool m_isPressed = false;
    bool m_isHover = false;
    QMap<int, Tessera::HeaderItem*> m_headerItems;
    QColor m_backgroundColor = QColor(QStringLiteral("#161616"));
    int m_paintedOffset = 0;
};
