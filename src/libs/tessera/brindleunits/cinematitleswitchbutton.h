#pragma once

#include <tessera/brindleunits/switchbutton.h>

#include <QColor>
#include <QString>

// Two text segments in a dark rounded box (left = off, right = on); the
// highlight slides behind the chosen one through the animated "offset".
// The int given to the constructor is the width the host will give the
// switch; it sets the segment width the slide ends on.
class TESSERA_EXPORT CinemaTitleSwitchButton : public SwitchButton
{
    Q_OBJECT
public:
    CinemaTitleSwitchButton(int width, QWidget* parent);
    ~CinemaTitleSwitchButton() override;

    void setText(const QString& left, const QString& right);

    // The inner gap between the box's edge and the highlight.
    double margin() const override;

signals:
    void signal_btnCliked(bool isClicked);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void checkStateSet() override;

private:
    QColor m_background;
    QColor m_highlight;
    int m_gap;
    QString m_leftText;
    QString m_rightText;
    bool m_right = false; // the side shown: false = left
};

// The same two-segment switch; the highlight is kept inside the box whatever
// the offset, and setCheckButton lets the host choose a side with the signal.
class TESSERA_EXPORT ItemSwitchButton : public SwitchButton
{
    Q_OBJECT
public:
    explicit ItemSwitchButton(QWidget* parent = nullptr);
    ~ItemSwitchButton() override;

    void setText(const QString& left, const QString& right);
    // Shows the right side when `right`, else the left; always emits
    // signal_btnCliked(right).
    void setCheckButton(bool right);

    double margin() const override;

signals:
    void signal_btnCliked(bool isClicked);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background;
    QColor m_highlight;
    int m_gap;
    QString m_leftText;
    QString m_rightText;
    bool m_right = false;
};
