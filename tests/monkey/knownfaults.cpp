/*
 * Holds the two skip tables as plain data. Class names carry their namespace as in the registry,
 * for example DisplayAdjust::CircleTemperatureWidget, and a suffix such as /max narrows a setter's
 * row to one value profile. Rows of one class are not kept together, so look through the whole
 * table when a class is mended.
 */
#include "knownfaults.h"

// Class, step, fault. Delete a line once its fault is mended; the monkey then
// runs that step again.
const KnownFault knownFaults[] = {
    {"CustomModelMessageBox", "setter:setOkBtnSize/max",
     "requested"},
    {"ModelDialogUI", "signal:finished",
     "heap-use-after-free"},
    {"ToolTipAreaHint", "setter:setText",
     "the window grew to 941532x43"},
    {"ToolTipsButton", "setter:setIconSize/max",
     "requested"},
    {"DisplayAdjust::CircleTemperatureWidget", "signal:valueChanged",
     "heap-use-after-free"},
    {"CommonDisplay::ColorButtonEx", "setter:setContentSize/descending",
     "requested"},
    {"CustomModelMessageBox", "setter:setCancleBtnSize/max",
     "requested"},
    {"ModelDialogUI", "signal:accepted",
     "heap-use-after-free"},
    {"ToolTipsButton", "setter:setIconSize/descending",
     "requested"},
    {"CustomModelMessageBox", "setter:setAppltBtnSize/max",
     "requested"},
    {"ModelDialogUI", "setter:setDialogInformation/min",
     "warning \"QWidget::setMinimumSize: (/QLabel) Negative sizes (5,-1) are not possible\""},
    {"ToolTipsButton", "setter:setText/max",
     "the window grew to 941466x46"},
    {"ToolTipsButton", "setter:setSpacing/max",
     "warning \"QWidget::setMinimumSize: (/ToolTipsButton) Negative sizes (941466,-2147483612) are not possible\""},
    {"ToolTipsButton", "setter:setSpacing/descending",
     "warning \"QWidget::setMinimumSize: (/ToolTipsButton) Negative sizes (941466,-2147483612) are not possible\""},
    {"ToolTipsButton", "events:mouse",
     "warning \"QWidget::setMinimumSize: (/ToolTipsButton) Negative sizes (941466,-2147483612) are not possible\""},
};
// Taken from the array itself, so adding or deleting a row needs no change here.
const int knownFaultCount = int(sizeof(knownFaults) / sizeof(knownFaults[0]));

// These rows are all use-after-free reports on dialog signals. Unlike the table above, they are
// not meant to be worked off.
const KnownFault qtOwnFaults[] = {
    {"CustomMessageBox", "signal:accepted",
     "heap-use-after-free"},
    {"ProgressBarDialog", "signal:finished",
     "heap-use-after-free"},
    {"ProgressBarDialog", "signal:accepted",
     "heap-use-after-free"},
};
// Follows the rows in the same way as knownFaultCount.
const int qtOwnFaultCount = int(sizeof(qtOwnFaults) / sizeof(qtOwnFaults[0]));
