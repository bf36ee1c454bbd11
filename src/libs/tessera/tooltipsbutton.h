#pragma once

#include <tessera/tessera_global.h>

#include <QIcon>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QMovie;

// An icon with a caption, stacked (Qt::Vertical, the default) or side by side
// (Qt::Horizontal). The icon can be animated by an animated image (setMovie)
// or by stepping through the host's 26 numbered loading frames
// ":/monitor/resource/loading/monitorloading_0.png" .. "_25.png" (startGif).
class TESSERA_EXPORT ToolTipsButton : public QWidget
{
    Q_OBJECT
public:
    explicit ToolTipsButton(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);
    ~ToolTipsButton() override;

    // Renders the icon at the icon size into the icon label.
    void setIcon(const QIcon& icon);
    // Fixes the icon label to the size; used by the next setIcon. Sizes with a
    // negative side are ignored; each side is bounded to 4096 pixels.
    void setIconSize(const QSize& size);
    void setText(const QString& text);
    void setTextVisible(bool visible);
    void setSpacing(int spacing);
    void setIconObjectName(const QString& name);
    // The text label's object name, by which style sheets address it.
    void setLabelStyle(const QString& name);

    // Shows and starts the animated image at `path`, replacing an earlier one.
    void setMovie(const QString& path);
    void startMovie();
    void stopMovie();

    // Steps the loading frames from the current frame; stopGif rewinds to 0.
    void startGif();
    void stopGif();
    // Milliseconds between frames, from the next startGif. Values below 1 are
    // ignored.
    void setStartTime(int ms);

private:
    void stepFrame();

    QLabel* m_iconLabel;
    QLabel* m_textLabel;
    QSize m_iconSize;
    QBoxLayout* m_layout;
    QPointer<QMovie> m_movie; // owned by the icon label
    QTimer m_frameTimer;
    int m_frameCounter;
    int m_frameInterval;
};
