#pragma once

#include <QProxyStyle>

// Proxy style of the value-entry spin boxes: it pins the wheel's step
// modifier to Shift, whatever the platform style says, so the boxes step the
// same way everywhere. Everything else is the base style's.
class SpinBoxStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // A null base style stands for the application style.
    explicit SpinBoxStyle(QStyle* baseStyle = nullptr);
    ~SpinBoxStyle() override;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    Qt::KeyboardModifiers m_stepModifier = Qt::ShiftModifier;
};
