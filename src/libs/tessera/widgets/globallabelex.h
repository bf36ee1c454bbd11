#pragma once

#include <tessera/tessera_global.h>

#include <QLabel>

// Label that shows its text elided to its current width; unlike
// Tessera::LabelEx it fits the text only when the text is set, not on resize,
// and the caller chooses whether a text that does not fit gets it as tool tip.
// It reports left clicks, entering and leaving and carries the dynamic
// property "isLabelEx" (true) for style sheets.
class TESSERA_EXPORT LabelEx : public QLabel
{
    Q_OBJECT
public:
    explicit LabelEx(QWidget* parent = nullptr);
    ~LabelEx() override;

    // Hides QLabel::setText on purpose. A text that fits clears the tool tip;
    // one that does not becomes the tool tip when showToolTip is true, and
    // otherwise the earlier tool tip stays.
    void setText(const QString& text, bool showToolTip);
    // The full text, not the elided one shown. A text that reached the label
    // through QLabel (setNum, clear, a string-based connection to setText)
    // counts as the full text from then on.
    QString text() const;
    // Applies from the next setText.
    void setElideMode(Qt::TextElideMode mode);

signals:
    void signal_mouseclicked();
    void signal_mouseenter();
    void signal_mouseleave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_fullText;
    // What the label last handed to QLabel::setText.
    QString m_shownText;
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
};
