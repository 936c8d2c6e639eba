// The result codes that interaction, the value types and the units formatter
// return; the values are the ones the application and its add-ins test for.
#pragma once

namespace WyResult
{
constexpr int kOk = 5100;
constexpr int kFailed = -5001;
constexpr int kCancelled = -5002;
constexpr int kRejected = -5003;
} // namespace WyResult
