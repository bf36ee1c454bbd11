#pragma once

#include <tessera/tessera_global.h>

#include <QSize>
#include <QWidget>

class ToolTipsButton;

// Plain widget that a host embeds where content is loading: a vertical
// ToolTipsButton whose icon steps through the loading frames above the
// translated caption "Loading in progress...". It forwards its controls to
// that button and re-translates the caption on a language change.
class TESSERA_EXPORT LoadingWindow : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingWindow(QWidget* parent = nullptr, QSize iconSize = QSize(37, 37));
    ~LoadingWindow() override;

    void startMovie();
    void stopMovie();
    // Frame interval in milliseconds for the next start.
    void setStartTime(int ms);
    void setToolBtnTextVisible(bool visible);
    void setToolBtnVisible(bool visible);

protected:
    void changeEvent(QEvent* event) override;

private:
    ToolTipsButton* m_toolTipsButton = nullptr;
    QSize m_iconSize;
};
