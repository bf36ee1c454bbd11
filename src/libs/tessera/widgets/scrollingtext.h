#pragma once

#include <tessera/tessera_global.h>

#include <QFont>
#include <QLabel>

class QTimer;

// Label for one line of text that scrolls to the left like a ticker when the
// text is at least as wide as the label's maximum width: every tick (150 ms
// by default) it moves 3 pixels, and a second copy follows half a label width
// behind so the loop closes without a jump. Shorter texts stand still at the
// left edge. The text shown is the one given to setIText, not QLabel::text().
// The ticker runs only while the label is shown.
class TESSERA_EXPORT ScrollingText : public QLabel
{
    Q_OBJECT
public:
    explicit ScrollingText(QWidget* parent = nullptr);
    ~ScrollingText() override;

    // Measures the text and starts or stops the ticker; the scroll position
    // is kept, so a ticker resumes where it stood.
    void setIText(const QString& text);
    // The widget's and the painting font. The text is measured again only
    // by the next setIText.
    void setIFont(const QFont& font);
    // Milliseconds per tick; values below 1 are ignored.
    void setInterval(int ms);

public slots:
    // One tick: moves the text by the step and wraps after a whole loop.
    void slot_timeOut();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_scrolling;
    QTimer* m_timer;
    int m_textWidth;
    QString m_text;
    QFont m_font;
    int m_offset;
    int m_step;
};
