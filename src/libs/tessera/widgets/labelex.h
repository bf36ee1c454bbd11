#pragma once

#include <tessera/tessera_global.h>

#include <QLabel>

namespace Tessera {

// Label that keeps its full text and shows it elided to the label's maximum
// width, so a layout may give it less room than the text needs without the
// text spilling over. When the text does not fit, its full text (as plain
// text, also for rich text) becomes the tool tip; when it fits there is none.
// The label reports left clicks, entering and leaving. It carries the dynamic
// property "isLabelEx" (true) for style sheets.
class TESSERA_EXPORT LabelEx : public QLabel
{
    Q_OBJECT
public:
    explicit LabelEx(QWidget* parent = nullptr);
    ~LabelEx() override;

    // The full text, not the elided one shown. A text that reached the label
    // through QLabel itself (a call through a QLabel pointer) counts as the
    // full text from then on.
    QString text() const;
    // Applies from the next setText or resize.
    void setTextElideMode(Qt::TextElideMode mode);

public slots:
    // Hide QLabel's slots of the same names on purpose, so that calls and
    // string-based connections on a Tessera::LabelEx keep the full text.
    void setText(const QString& text);
    void setNum(int number);
    void setNum(double number);
    void clear();

signals:
    void signal_mouseclicked();
    void signal_mouseenter();
    void signal_mouseleave();

protected:
    void setDisplayText(const QString& text);

    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Takes over a text set through QLabel behind the label's back.
    void adoptForeignText();

    QString m_fullText;
    // What the label last handed to QLabel::setText.
    QString m_shownText;
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
};

} // namespace Tessera
