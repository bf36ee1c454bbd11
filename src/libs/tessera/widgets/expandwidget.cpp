/*
 * Builds a collapsible section: a header row with a title and an ExpandLabel above an indented
 * content area. The label holds the expanded state, and the content's visibility is made to follow
 * it, both on a click and through setExpanded(). Only a click emits expandChanged().
 */
#include <tessera/widgets/expandwidget.h>

#include <tessera/widgets/nclicklabel.h>

#include "labelbounds_p.h"

#include <QBoxLayout>

ExpandWidget::ExpandWidget(QWidget* parent)
    : QWidget(parent)
{
    m_titleLabel = new NClickLabel(this);
    m_titleLabel->setFontColor(QColor(255, 255, 255, 219));
    tessera::bounds::boundTextLabel(m_titleLabel);

    m_expandLabel = new ExpandLabel(this);

    auto* header = new QWidget(this);
    header->setMaximumHeight(22);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addWidget(m_titleLabel);
    headerLayout->addStretch();
    headerLayout->addWidget(m_expandLabel);

    // Starts out shown, which matches the label's initial expanded state.
    m_contentWidget = new QWidget(this);
    m_contentLayout = new QVBoxLayout(m_contentWidget);
    m_contentLayout->setContentsMargins(8, 0, 0, 0);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(header);
    mainLayout->addWidget(m_contentWidget);

    connect(m_expandLabel, &ExpandLabel::signal_clicked, this, &ExpandWidget::onLabelClicked);
}

ExpandWidget::~ExpandWidget() = default;

void ExpandWidget::onLabelClicked()
{
    // The label has flipped its state before this signal, so it is read here, not toggled.
    const bool expanded = m_expandLabel->isExpanded();
    m_contentWidget->setVisible(expanded);
    emit expandChanged(expanded);
}

void ExpandWidget::setTitleText(const QString& text)
{
    m_titleLabel->QLabel::setText(text);
}

void ExpandWidget::setExpandText(const QString& text)
{
    // The text goes first, since the status change below measures it.
    m_expandLabel->setText(text);
    // A label already showing its own text keeps its status, and a status
    // change is what refits it; so refit here for the new text as well.
    m_expandLabel->setExpandStatus(ExpandLabel::Custom);
    // ExpandLabel declares sizeHint() protected; calling through QWidget, where it is public,
    // still reaches the override.
    QWidget* label = m_expandLabel;
    label->setFixedWidth(label->sizeHint().width());
}

void ExpandWidget::setExpandStatus(const ExpandLabel::ExpandStatus& status)
{
    m_expandLabel->setExpandStatus(status);
}

void ExpandWidget::setMixed(bool mixed)
{
    m_expandLabel->setMixed(mixed);
}

bool ExpandWidget::isMixed()
{
    return m_expandLabel->isMixed();
}

void ExpandWidget::setExpanded(bool expanded)
{
    m_expandLabel->setExpanded(expanded);
    m_contentWidget->setVisible(expanded);
}

bool ExpandWidget::isExpanded()
{
    return m_expandLabel->isExpanded();
}

void ExpandWidget::addItem(QWidget* widget)
{
    if (!widget)
        return;
    m_contentLayout->addWidget(widget);
}

void ExpandWidget::clearItem()
{
    while (QLayoutItem* item = m_contentLayout->takeAt(0)) {
        // Deleting a layout item leaves its widget alive, so both are deleted; for a spacer
        // widget() is null and the delete does nothing.
        delete item->widget();
        delete item;
    }
}

void ExpandWidget::clearContentWidget()
{
    while (m_contentLayout->count() > 0) {
        QLayoutItem* item = m_contentLayout->itemAt(0);
        QWidget* widget = item ? item->widget() : nullptr;
        if (!widget) {
            // Not a widget: take the item out so the loop ends.
            delete m_contentLayout->takeAt(0);
            continue;
        }
        // Losing its parent can already make the layout drop and delete the item, so item must not
        // be used from here on.
        widget->setParent(nullptr);
        m_contentLayout->removeWidget(widget);
        delete widget;
    }
}
