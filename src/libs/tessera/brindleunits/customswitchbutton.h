#pragma once

#include <tessera/brindleunits/switchbutton.h>

#include <QColor>
#include <QFrame>
#include <QRect>
#include <QString>
#include <QVector>

namespace Tessera {

// Any number of text segments in a dark rounded box; the highlight jumps to
// the chosen segment. It keeps SwitchButton's check state, which its look
// ignores.
class TESSERA_EXPORT CustomSwitchButton : public SwitchButton
{
    Q_OBJECT
public:
    explicit CustomSwitchButton(QWidget* parent = nullptr);
    ~CustomSwitchButton() override;

    void setText(const QVector<QString>& texts);
    // No signal; an index outside the texts is ignored.
    void setIndex(const int& index);
    int getIndex() const;

signals:
    void signal_btnCliked(int index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background;
    QColor m_highlight;
    int m_gap;
    QVector<QString> m_texts;
    QVector<QRect> m_rects; // one per text, from the latest paint
    int m_index = 0;
};

} // namespace Tessera

// The same N-segment switch as a plain frame, with a background-colour
// setter, selection by text and a size hint.
class TESSERA_EXPORT CustomSwitchButton : public QFrame
{
    Q_OBJECT
public:
    explicit CustomSwitchButton(QWidget* parent = nullptr);
    ~CustomSwitchButton() override;

    void setText(const QVector<QString>& texts);
    // An index outside the texts is ignored.
    void setIndex(int index);
    // Selects the segment showing `text`; with repeated texts the last wins,
    // an absent text changes nothing.
    void setIndex(const QString& text);
    int getIndex() const;
    void setBackgroudColor(const QColor& color);

signals:
    void signal_btnCliked(int index);

protected:
    QSize sizeHint() const override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background;
    QColor m_highlight;
    int m_gap;
    QVector<QString> m_texts;
    QVector<QRect> m_rects;
    int m_index = 0;
};
