#pragma once

#include <tessera/tessera_global.h>
#include <tessera/widgets/expandlabel.h>

#include <QWidget>

class NClickLabel;
class QVBoxLayout;

// Collapsible section: a header row with a title on the left and an
// ExpandLabel on the right, over a content area that the host fills. A click
// on the label shows or hides the content and emits expandChanged;
// setExpanded does both silently.
class TESSERA_EXPORT ExpandWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ExpandWidget(QWidget* parent = nullptr);
    ~ExpandWidget() override;

    void setTitleText(const QString& text);
    // Shows `text` as the label's status word and refits the label to it.
    void setExpandText(const QString& text);
    void setExpandStatus(const ExpandLabel::ExpandStatus& status);
    void setMixed(bool mixed);
    bool isMixed();
    void setExpanded(bool expanded);
    bool isExpanded();

    // Appends a widget to the content area; the section takes it over.
    void addItem(QWidget* widget);
    // Both delete every widget of the content area.
    void clearItem();
    void clearContentWidget();

signals:
    void expandChanged(bool isExpand);

private:
    void onLabelClicked();

    NClickLabel* m_titleLabel = nullptr;
    ExpandLabel* m_expandLabel = nullptr;
    QWidget* m_contentWidget = nullptr;
    QVBoxLayout* m_contentLayout = nullptr;
};
