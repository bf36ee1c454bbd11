/*
 * Keeps one widget at a time in a layout without margins and moves its event filter along when the
 * widget is changed.
 */
#include <tessera/vdialogviewborder.h>

#include <QHBoxLayout>

VDialogViewBorder::VDialogViewBorder(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Dialog_View_Border"));
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

VDialogViewBorder::~VDialogViewBorder() = default;

void VDialogViewBorder::setBorder(QWidget* widget)
{
    // m_widget is null before the first call and after the hosted widget was deleted; a null
    // argument just empties the layout.
    if (m_widget) {
        m_layout->removeWidget(m_widget);
        m_widget->removeEventFilter(this);
    }
    m_widget = widget;
    if (widget) {
        m_layout->addWidget(widget);
        widget->installEventFilter(this);
    }
}

bool VDialogViewBorder::eventFilter(QObject* watched, QEvent* event)
{
    return QObject::eventFilter(watched, event);
}
