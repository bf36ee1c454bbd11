#pragma once

#include <tessera/tessera_global.h>

#include <QFrame>
#include <QPointer>

class QHBoxLayout;

// A frame ("Dialog_View_Border") that hosts one widget edge to edge; the
// host's sheets draw the border. Hosting another widget takes the first one
// out of the frame's layout without hiding or deleting it.
class TESSERA_EXPORT VDialogViewBorder : public QFrame
{
    Q_OBJECT
public:
    explicit VDialogViewBorder(QWidget* parent = nullptr);
    ~VDialogViewBorder() override;

    void setBorder(QWidget* widget);

protected:
    // Watches the hosted widget; filters nothing.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Not owned once it leaves the frame, and a caller may delete it.
    QPointer<QWidget> m_widget;
    QHBoxLayout* m_layout = nullptr;
};
