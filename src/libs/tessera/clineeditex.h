#pragma once

#include <tessera/tessera_global.h>

#include <QLineEdit>

// Line edit that selects its whole text when it gains the focus, so a click
// into it lets the user type over the old text at once.
class TESSERA_EXPORT CLineEditEx : public QLineEdit
{
public:
    explicit CLineEditEx(QWidget* parent = nullptr);
    ~CLineEditEx() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
};
