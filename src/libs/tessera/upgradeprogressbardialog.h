#pragma once

#include <tessera/tessera_global.h>
#include <tessera/vdialog.h>

class QEvent;
class QLabel;

namespace Tessera {
class ProgressBarEx;
}

// Titled dialog that follows a download or an upgrade: a caption, a thin
// progress bar with a percentage beside it, Cancel while the work runs and a
// finish button once it is done (updateCancelBtnState). Cancel and the close
// button reject the dialog, raise the cancel flag and emit
// signal_cancel_download(); the finish button emits siganl_click_OkBtn() and,
// when built with acceptOnOk, accepts the dialog.
class TESSERA_EXPORT UpgradeProgressBarDialog : public VDialog
{
    Q_OBJECT
public:
    explicit UpgradeProgressBarDialog(QWidget* parent = nullptr, bool acceptOnOk = true, bool withButtons = true);
    ~UpgradeProgressBarDialog() override;

    void setTitle(const QString& title);
    void setProgressTitle(const QString& title);

    // The percentage label shows the value as "<value>%". Values outside the
    // bar's range are clamped to it, so the label and the bar agree.
    void setProgressValue(int value);
    int progressValue() const;
    void setProgressMaximum(int maximum);

    // Cancel, the close button and the button box with its line.
    void setProgressVisible(bool b);
    // Finished: the finish button shown and enabled, Cancel hidden, close
    // enabled. Running: the opposite.
    void updateCancelBtnState(bool done);
    // Cancel and the close button together.
    void setCancelBtnEnable(bool enable);
    void setCloseBtnVisible(bool visible);
    void setCloseBtnDisable();

    void setCancel(bool cancel);
    bool isCancel() const;

    // Green on grey for success, red on dark red for failure.
    void updateProgressBarStyle(bool success);
    void updateLanguage();

    // Centres the dialog on the primary screen; the argument is not used.
    void moveWindow(const QWidget* parent);

    void initConnect(bool acceptOnOk);
    void initStyleSheet();

signals:
    void signal_cancel_download();
    void siganl_click_OkBtn();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initUI();
    void cancelDownload(bool rejectDialog);

    QLabel* m_progressTitleLabel = nullptr;
    QLabel* m_percentLabel = nullptr;
    Tessera::ProgressBarEx* m_progressBar = nullptr;
    bool m_cancel = false;
};
