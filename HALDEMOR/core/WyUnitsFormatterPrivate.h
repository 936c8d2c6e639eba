// Internal to the units formatter's sources.
#pragma once

// The drawing unit counts as one foot for engineering and architectural
// lengths: option bit 0x1000 of the host application services and INSUNITS 2
// (feet) in the active document's drawing. Read afresh at each call.
bool wyIsFeetMode();
