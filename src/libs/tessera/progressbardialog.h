#pragma once

#include <tessera/custommessagebox.h>
#include <tessera/tessera_global.h>

namespace Ui {
class ProgressBarDialog;
}

// A 510 x 238 progress box: a title row with a close button, a caption, a
// thin progress bar and a Cancel button. It starts as a busy indicator;
// resetProgress() switches it to percentages. Closing or cancelling only
// hides the box and raises the cancel flag, which the caller polls with
// isCancel(). setBlockMode() makes cancelling impossible.
class TESSERA_EXPORT ProgressBarDialog : public CustomMessageBox
{
    Q_OBJECT
public:
    explicit ProgressBarDialog(QWidget* parent = nullptr);
    ~ProgressBarDialog() override;

    void setTileName(const QString& name);
    void setProgressName(const QString& name);
    void setCancelBtn(const QString& text);

    // Leaves the busy mode: the bar is reset and takes the range 0..100.
    void resetProgress();
    // The value is truncated towards zero; values outside the int range
    // are clamped and NaN is ignored.
    void setProgressValue(double value);

    // Both buttons stay visible but disabled, so the box cannot be cancelled.
    void setBlockMode();

    void setCancel(bool cancel);
    bool isCancel() const;

public slots:
    // Shows the box application-modally and returns at once.
    void open() override;

private:
    void initConnect();
    void initStyleSheet();
    void cancelRequested();

    Ui::ProgressBarDialog* m_ui = nullptr;
    bool m_cancel = false;
};
