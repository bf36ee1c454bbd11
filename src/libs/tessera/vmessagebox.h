#pragma once

#include <tessera/tessera_global.h>

#include <QDialog>

// A bare dialog with the default window flags, kept for hosts that derive
// their own boxes from it.
class TESSERA_EXPORT VMessageBox : public QDialog
{
    Q_OBJECT
public:
    explicit VMessageBox(QWidget* parent = nullptr);
    ~VMessageBox() override;
};
