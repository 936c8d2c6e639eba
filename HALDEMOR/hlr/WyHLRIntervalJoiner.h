// The visible pieces of one source curve, as parameter intervals of it, made
// into a sorted set of disjoint intervals inside the curve's parameter range;
// handed back as they are (the visible parts) or as the gaps between them
// (the hidden parts). A periodic range belongs to a closed curve, whose
// parameter wraps around after one period.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeInterval.h"
#include "root/OdArray.h"

namespace WyHLR
{
typedef OdArray<OdGeInterval, OdMemoryAllocator<OdGeInterval>> GeIntervalArray;

class HALDEMOR_EXPORT IntervalJoiner
{
public:
  IntervalJoiner() = default;

  // Appending makes the joiner unevaluated.
  void Append(const OdGeInterval& interval);
  void Append(const GeIntervalArray& intervals);
  void SetLimits(double lower, double upper, bool periodic);
  // Brings every bound into the limits (wrapping when periodic, clamping
  // otherwise), splits intervals across the seam, drops those of no length,
  // sorts and merges. Nothing with limits less than 1e-10 apart. Intervals
  // with a bound that is not finite are dropped.
  void Evaluate();
  // The evaluated intervals, or the gaps between them within the limits;
  // empty unless evaluated.
  GeIntervalArray GetResult(bool complement) const;
  // Removes intervals and closes gaps shorter than the length and stretches
  // the first and last interval to the limits when they end closer to them.
  // In a periodic range the pieces at both sides of the seam count as one.
  void RemoveSmallSegments(double minLength);

private:
  double m_lower = 0.0;
  double m_upper = 0.0;
  bool m_periodic = false;
  bool m_evaluated = false;
  GeIntervalArray m_intervals;
};
} // namespace WyHLR
