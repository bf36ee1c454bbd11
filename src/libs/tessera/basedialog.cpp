/*
 * Sets up the dialog's window flags, optional shadow and outer layout once, in the constructor;
 * setMainLayout then gives the content's layout to the inner frame, leaving the outer one alone.
 */
#include <tessera/basedialog.h>

#include "dialogshadow_p.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>

BaseDialog::BaseDialog(QWidget* parent, bool shadow)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    m_margin = 10;
    setAttribute(Qt::WA_TranslucentBackground);

    m_mainFrame = new QFrame();
    m_mainFrame->setObjectName(QStringLiteral("Dialog_Mainframe"));

    if (shadow) {
        // The blur equals the margin so the shadow stays inside the dialog.
        auto* effect = new QGraphicsDropShadowEffect(m_mainFrame);
        effect->setBlurRadius(TesseraPrivate::shadowBlur(m_margin));
        effect->setOffset(0.0, 4.0);
        effect->setColor(QColor(0, 0, 0, 165));
        m_mainFrame->setGraphicsEffect(effect);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    // Worked out once: changing m_margin later neither moves the frame nor resizes the shadow.
    const int margin = TesseraPrivate::frameMargin(m_margin);
    layout->setContentsMargins(margin, margin, margin, margin);
    // Also makes the dialog the frame's parent and so its owner.
    layout->addWidget(m_mainFrame);
}

BaseDialog::~BaseDialog() = default;

void BaseDialog::setMainLayout(QLayout* layout)
{
    m_mainFrame->setLayout(layout);
}
