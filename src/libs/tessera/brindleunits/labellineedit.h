#pragma once

#include <tessera/tessera_global.h>

#include <QIcon>
#include <QLineEdit>
#include <QSize>

class QLabel;

// Line edit with a small icon at its left edge; the text starts right of it.
class TESSERA_EXPORT LabelLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit LabelLineEdit(QWidget* parent = nullptr);
    ~LabelLineEdit() override;

    // Shows icon at its actual size for size.
    void setIcon(QIcon icon, QSize size);

private:
    void init();

    QLabel* m_iconLabel = nullptr;
};
