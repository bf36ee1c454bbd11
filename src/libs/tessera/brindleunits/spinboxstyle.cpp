/*
 * Answers the spin boxes' step modifier hint from m_stepModifier, without asking the base style,
 * and passes every other hint on to it.
 */
#include "tessera/brindleunits/spinboxstyle_p.h"

SpinBoxStyle::SpinBoxStyle(QStyle* baseStyle)
    : QProxyStyle(baseStyle)
{
}

SpinBoxStyle::~SpinBoxStyle() = default;

int SpinBoxStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == QStyle::SH_SpinBox_StepModifier)
        return int(m_stepModifier);
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
