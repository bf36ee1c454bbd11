#pragma once

#include <tessera/tessera_global.h>

#include <QDialog>
#include <QLabel>
#include <QPoint>
#include <QTimer>

class QKeyEvent;
class QMovie;

namespace Tessera {

// Label that paints its movie's current frame antialiased and smoothly
// transformed, scaled to the contents when scaled contents is on. Without a
// movie, or before the movie has a frame, it paints as a plain QLabel.
class TESSERA_EXPORT MoveLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MoveLabel(QWidget* parent = nullptr);
    ~MoveLabel() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Tessera

// Application-modal busy box: a small frameless panel with its own dark
// rounded background and soft outline, an animated loading GIF above a text
// while the host works, then a success or failure icon with a result text.
// It hides itself 2 s after a result, or when the optional time-out runs out
// (logged as an error). Escape does not close it. The host owns the dialog;
// none of these paths deletes it.
class TESSERA_EXPORT LoadingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LoadingDialog(QWidget* parent = nullptr);
    ~LoadingDialog() override;

    // Busy state with this text; "General" stands for the translated
    // "Processing...".
    void setTextLabelValue(const QString& text);
    // ok: hide at once. Otherwise the failure icon and the text, hidden
    // 2000 ms later.
    void setResult(bool ok, const QString& text);
    // The success or failure icon and the text, hidden 2000 ms later.
    void setShowResult(bool ok, const QString& text);
    // Starts the time-out unless it runs already (a running one keeps its
    // deadline). Seconds of zero or less are ignored.
    void startTimeOut(int seconds);
    void stopTimer();

signals:
    void signal_keyPressed(QKeyEvent* event);
    void signal_keyReleased(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Centres the dialog over the window of `w` (point `anchor` of it taken as
    // its origin) or, without `w`, over the screen, and keeps it on that screen.
    void adjustPosition(QWidget* w, const QPoint& anchor);

private:
    void initUI();
    void buildUI();
    void timeoutExpired();
    void hideAfterResult();

    Tessera::MoveLabel* m_movieLabel = nullptr;
    QLabel* m_resultLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QMovie* m_movie = nullptr;
    QTimer m_timeoutTimer{this};
    int m_margin = 10;
    int m_textPadding = 50;
    // Bumped by every new busy state, so that the delayed hide of an earlier
    // result cannot close the dialog in the middle of the next task.
    quint64 m_busyGeneration = 0;
};
