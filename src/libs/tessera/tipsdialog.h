#pragma once

#include <tessera/basedialog.h>
#include <tessera/tessera_global.h>

class QLabel;

// Small application-modal result box on the frameless frame: a 50-px success
// or failure icon above a centred text, hidden 2 s after each result. It
// shares the icon property "LoadingDialogResult" with the loading dialog and
// the text object name "ModelDialogUITipLabel" with the message boxes, so the
// host's sheets style them alike. setShowResult does not show the box; the
// host shows or runs it.
class TESSERA_EXPORT TipsDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit TipsDialog(QWidget* parent = nullptr);
    ~TipsDialog() override;

    // A text wider than 216 px wraps inside a 216 x 40 label.
    void setShowResult(bool ok, const QString& text);

private:
    void initUI();
    void buildUI();

    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    int m_contentWidth = 232;
    int m_contentHeight = 148;
};
