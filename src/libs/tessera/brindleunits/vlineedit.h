#pragma once

#include <tessera/tessera_global.h>

#include <QLineEdit>

// Line edit of the value-entry family. It adds nothing to QLineEdit: style
// sheets and hosts address it by its class name.
class TESSERA_EXPORT VLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit VLineEdit(QWidget* parent = nullptr);
    ~VLineEdit() override;
};
