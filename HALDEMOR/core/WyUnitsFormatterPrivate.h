// Internal to the units formatter's sources.
#pragma once
#include "core/WyResultCodes.h"
#include "root/OdError.h"

// The drawing unit counts as one foot for engineering and architectural
// lengths: option bit 0x1000 of the host application services and INSUNITS 2
// (feet) in the active document's drawing. Read afresh at each call.
bool wyIsFeetMode();

// The number scan of lengths, for angles: an exponent marker without digits
// is left unread, so that the E of a bearing such as N45E stays a letter. On
// failure p and value are left alone.
[[nodiscard]] int wyScanAngleNumber(const wchar_t*& p, double& value);

// The scanners of numbers, lengths, scales and angles pass their value here
// before they report success: a value that is not finite (a number beyond
// the double range, or a sum of large ones that overflowed) is a parse
// error, so that no infinity, nor the NaN an angle folded from one becomes,
// is handed out as a typed value. Points are built from lengths and angles
// and held to a range no infinity or NaN is in.
[[nodiscard]] int wyFiniteResult(double value);

// Runs a body; an SDK error inside becomes -5001.
template <class Body>
int wyGuarded(Body&& body)
{
  try
  {
    return body();
  }
  catch (const OdError&)
  {
    return WyResult::kFailed;
  }
}
