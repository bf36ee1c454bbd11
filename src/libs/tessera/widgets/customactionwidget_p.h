#pragma once

#include <QWidget>

class QLabel;

// The tooltip window of a CustomActionWidget: a title line above a content
// line. Its look comes from the host's style sheets, which match the object
// names "ActionTooltipWidget", "ActionTooltipTitle" and "ActionTooltipContent".
class ActionTooltip : public QWidget
{
public:
    explicit ActionTooltip(QWidget* parent = nullptr);
    ~ActionTooltip() override;

    QLabel* titleLabel() const { return m_title; }
    QLabel* contentLabel() const { return m_content; }

private:
    QLabel* m_title = nullptr;
    QLabel* m_content = nullptr;
};
