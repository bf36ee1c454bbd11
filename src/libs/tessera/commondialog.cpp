/*
 * Sets up a dialog in two steps, first the layout that setContentWidget later fills and then the
 * button connections, while size and title go straight to VDialog.
 */
#include <tessera/commondialog.h>

#include <tessera/nstylebutton.h>

#include <QHBoxLayout>

CommonDialog::CommonDialog(QWidget* parent, bool reserved, bool withButtons)
    : VDialog(parent, reserved, withButtons, true)
{
    buildUi();
    initConnect();
}

CommonDialog::~CommonDialog() = default;

void CommonDialog::buildUi()
{
    m_contentLayout = new QHBoxLayout;
    m_contentLayout->setContentsMargins(14, 8, 14, 8);
    VDialog::setLayout(m_contentLayout);
}

void CommonDialog::initConnect()
{
    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void CommonDialog::setContentWidget(QWidget* widget)
{
    // A null widget is ignored; repeated calls append to the row rather than replace what it
    // holds.
    if (widget)
        m_contentLayout->addWidget(widget);
}

void CommonDialog::setDialogSize(int w, int h)
{
    VDialog::setFixedSize(w, h);
}

void CommonDialog::setTitleLabel(const QString& title)
{
    VDialog::setWindowTitle(title);
}
