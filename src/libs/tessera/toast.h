#pragma once

#include <tessera/tessera_global.h>

#include <QFrame>
#include <QPoint>
#include <QString>

class QLabel;
class QTimer;

// Level of Toast::setText, by number like eToastHintLevel: 0, 1 and 3 are the
// named levels, every other value shows the success look "Right".
enum eHintLevel : int {
    Hint_Information = 0,
    Hint_Error = 1,
    Hint_Right = 2,
    Hint_Warning = 3
};

// The application-wide one-line notice: a 30-px dark rounded strip with a
// small level icon and a text, placed at a given height inside the window the
// caller names, kept centred horizontally when that window is resized, and
// hidden after 1.5 s.
//
// There is one toast for the whole application, built by the first
// instance() call. It is destroyed when the application quits or, at the
// latest, while the QApplication is torn down, so it never outlives the
// widget system. setText moves it into the caller's window; if that window is
// deleted the toast goes with it, and the next instance() builds a new one.
class TESSERA_EXPORT Toast : public QFrame
{
    Q_OBJECT
public:
    // Null while no QApplication exists (a widget cannot be built then).
    static Toast* instance();

    // pos.y() is the toast's height inside parent; pos.x() is not used, the
    // toast is centred horizontally.
    void setText(const QPoint& pos, const QString& text, QWidget* parent, eHintLevel level, bool autoHide);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slot_hideHintWidget();

private:
    explicit Toast(QWidget* parent);
    ~Toast() override;
    static void destroyInstance();

    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QTimer* m_timer = nullptr;
};
