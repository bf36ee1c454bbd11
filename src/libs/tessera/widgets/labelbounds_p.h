#pragma once

#include "tessera/private/bounds.h"

namespace tessera::bounds {

// A spacing handed on to a QLayout: negative keeps Qt's meaning (the style's
// default spacing), anything else is bounded like every other spacing.
constexpr int layoutSpacing(int value) { return value < 0 ? -1 : spacing(value); }

// A text label inside a layout asks for the whole width (and height) of its
// text, and the layout passes that on to the window. Kept to a picture's edge,
// a very long text is clipped instead of growing the window and its backing
// store; the label's text itself stays whole.
inline void boundTextLabel(QWidget* label)
{
    label->setMaximumSize(kMaxPictureEdge, kMaxPictureEdge);
}

} // namespace tessera::bounds
