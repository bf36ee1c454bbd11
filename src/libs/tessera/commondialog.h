#pragma once

#include <tessera/tessera_global.h>
#include <tessera/vdialog.h>

class QHBoxLayout;

// A ready-made titled dialog: its content frame holds a horizontal layout
// for the caller's widgets, OK accepts and Cancel rejects.
class TESSERA_EXPORT CommonDialog : public VDialog
{
    Q_OBJECT
public:
    // `reserved` is passed on to VDialog, which ignores it.
    explicit CommonDialog(QWidget* parent = nullptr, bool reserved = true, bool withButtons = true);
    ~CommonDialog() override;

    // Adds the widget to the content row; the row takes ownership.
    void setContentWidget(QWidget* widget);
    // Size of the visible frame, as VDialog::setFixedSize.
    void setDialogSize(int w, int h);
    void setTitleLabel(const QString& title);

private:
    void buildUi();
    void initConnect();

    QHBoxLayout* m_contentLayout = nullptr;
};
