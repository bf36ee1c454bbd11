#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QSize>
#include <QToolButton>

class QPainter;

// Tool button that paints a status word in the status colour, right-aligned,
// followed by an arrow that points down while expanded and right while
// collapsed. A left click toggles the arrow. A label that stands for several
// differing items shows the translated "Mixed" instead (no property is set).
class TESSERA_EXPORT ExpandLabel : public QToolButton
{
    Q_OBJECT
public:
    // Any value from Custom on shows the button's own text.
    enum ExpandStatus : int {
        Normal = 0,  // "Normal"
        Warning = 1, // "Waining"
        Error = 2,   // "Error"
        Empty = 3,   // "---"
        Custom = 4   // the button's text
    };
    Q_ENUM(ExpandStatus)

    explicit ExpandLabel(QWidget* parent = nullptr);
    ~ExpandLabel() override;

    // Refits the width to the new text; an unchanged status changes nothing.
    void setExpandStatus(const ExpandStatus& status);
    ExpandStatus getExpandStatus();

    // Always refits the width.
    void setMixed(bool mixed);
    bool isMixed();

    void setExpanded(bool expanded);
    bool isExpanded();

    static QColor getColor(const ExpandStatus& status);
    // The colour the status is shown in now: the mixed colour while mixed.
    QColor getThisColor(const ExpandStatus& status);

signals:
    void signal_pressed();
    void signal_released();
    void signal_clicked();

protected:
    QSize sizeHint() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString expandStatusText(const ExpandStatus& status) const;
    void drawLine(QPainter* painter, int x, bool expanded);
    void refitWidth();

    ExpandStatus m_status = Custom;
    bool m_expanded = true;
    bool m_mixed = false;
    QSize m_arrowSize{16, 16};
};
