#pragma once

#include <tessera/basedialog.h>
#include <tessera/promptwigets.h>
#include <tessera/tessera_global.h>

class QKeyEvent;
class QLabel;
class QTimer;

// Large always-on-top toast on the frameless frame: a 50-px level icon above
// a centred, word-wrapped text, placed over the middle of its parent (its
// bottom edge on the parent's horizontal centre line) and closed after 3 s.
// It never takes the keyboard focus; key presses go to the host through the
// signals, and Escape does not close it.
class TESSERA_EXPORT ToastHintBox : public BaseDialog
{
    Q_OBJECT
public:
    explicit ToastHintBox(QWidget* parent = nullptr);
    ~ToastHintBox() override;

    // Fits the box to the text, shows it and (re)starts the 3000-ms close timer.
    void setText(const QString& text, eToastHintLevel level);

signals:
    void signal_closeWidget();
    void signal_keyPressed(QKeyEvent* event);
    void signal_keyReleased(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void slot_hideHintWidget();

private:
    void buildUI();
    void connectSignal();

    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    int m_textPadding = 16;
    int m_textVerticalPadding = 16;
    int m_minContentWidth = 232;
    int m_minContentHeight = 148;
    int m_maxContentWidth = 632;
    QTimer* m_timer = nullptr;
};
