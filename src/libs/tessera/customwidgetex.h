#pragma once

// The extended value-entry controls: throttled spin boxes, the select-all line
// edit and the sliders with a complete timer.
#include <tessera/cdoublespinboxex.h>
#include <tessera/clineeditex.h>
#include <tessera/csliderex.h>
#include <tessera/cspinboxex.h>
