#pragma once

#include <tessera/tessera_global.h>

#include <QDialog>

class QFrame;
class QLayout;

// Frameless, translucent dialog that holds one inner frame ("Dialog_Mainframe")
// inset by m_margin, optionally with a soft drop shadow falling into that
// margin. Subclasses lay out their content on the main frame, never on the
// dialog itself.
class TESSERA_EXPORT BaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BaseDialog(QWidget* parent = nullptr, bool shadow = true);
    ~BaseDialog() override;

    // Installs the layout on the main frame. Like QWidget::setLayout, a frame
    // that already has a layout keeps it.
    void setMainLayout(QLayout* layout);

protected:
    QFrame* m_mainFrame = nullptr;
    int m_margin = 10;
};
