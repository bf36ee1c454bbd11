#pragma once

#include "tessera/private/bounds.h"

namespace tessera::bounds {

// A spacing handed on to a QLayout: negative keeps Qt's meaning (the style's
// default spacing), anything else is bounded like every other spacing.
constexpr int layoutSpacing(int value) { return value < 0 ? -1 : spacing(value); }

} // namespace tessera::bounds
