#include "hlr/WyHLRIntervalMerger.h"

#include <algorithm>

namespace WyHLR
{
namespace
{
typedef IntervalArray::size_type Index;

// The index of the first interval that can reach x within e.
Index findIndex(const IntervalArray& intervals, double x, double e)
{
  const double reach = x - e;
  const Interval* pBegin = intervals.begin();
  const Interval* pFound = std::lower_bound(pBegin, intervals.end(), reach,
                                            [](const Interval& i, double value) { return i.low < value; });
  const Index index = Index(pFound - pBegin);
  return index > 0 && reach <= intervals[index - 1].high ? index - 1 : index;
}
} // namespace

Interval* IntervalMerger::find(double value, double tolerance)
{
  return m_intervals.begin() + findIndex(m_intervals, value, tolerance);
}

void IntervalMerger::merge(const Interval& interval, double tolerance)
{
  const double a = interval.low;
  const double b = interval.high;
  const Index i = findIndex(m_intervals, a, tolerance);
  if (i == m_intervals.size() || m_intervals[i].low > b + tolerance)
  {
    m_intervals.insertAt(i, interval);
    return;
  }
  if (a > m_intervals[i].high + tolerance)
  {
    m_intervals.insertAt(i + 1, interval);
    return;
  }
  Interval& joined = m_intervals[i];
  joined.low = std::min(joined.low, a);
  if (b <= joined.high)
    return;
  while (i + 1 < m_intervals.size() && b + tolerance > m_intervals[i + 1].low)
  {
    m_intervals[i].high = m_intervals[i + 1].high;
    m_intervals.removeAt(i + 1);
  }
  m_intervals[i].high = std::max(m_intervals[i].high, b);
}

void IntervalMerger::invertIntervals(double from, double to, double tolerance)
{
  const Index first = findIndex(m_intervals, from, tolerance);
  if (first == m_intervals.size() || to <= m_intervals[first].low)
  {
    m_intervals.clear();
    m_intervals.append(Interval{from, to});
    return;
  }
  IntervalArray complement;
  complement.reserve(m_intervals.size() + 1);
  const bool covered = from > m_intervals[first].low - tolerance;
  double current = covered ? m_intervals[first].high : from;
  Index next = covered ? first + 1 : first;
  for (; next < m_intervals.size() && to > current + tolerance; ++next)
  {
    complement.append(Interval{current, m_intervals[next].low});
    current = m_intervals[next].high;
  }
  if (to > current + tolerance)
    complement.append(Interval{current, to});
  m_intervals = complement;
}
} // namespace WyHLR
