/*
 * A label laid out inside the line edit carries the icon, while a text margin keeps the typing
 * clear of it.
 */
#include <tessera/brindleunits/labellineedit.h>

#include <QHBoxLayout>
#include <QLabel>

LabelLineEdit::LabelLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    init();
}

LabelLineEdit::~LabelLineEdit() = default;

void LabelLineEdit::init()
{
    m_iconLabel = new QLabel;
    m_iconLabel->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 2, 0);
    layout->setSpacing(0);
    layout->addWidget(m_iconLabel);
    layout->addStretch();
    layout->setAlignment(Qt::AlignLeft);
    // Installing the layout makes the label a child of the edit.
    setLayout(layout);
    // This margin is fixed at 14 pixels and doesn't follow the size given to setIcon().
    setTextMargins(14, 0, 0, 0);
}

void LabelLineEdit::setIcon(QIcon icon, QSize size)
{
    const QSize actual = icon.actualSize(size, QIcon::Normal, QIcon::Off);
    m_iconLabel->setPixmap(icon.pixmap(actual, QIcon::Normal, QIcon::Off));
}
