/*
 * Keeps a list of ranges sorted and apart, adds ranges singly or in bulk, and can replace the list
 * by its complement. Single merges and the inversion start from one binary search, which is valid
 * only while the list is sorted and free of overlaps. The bulk merge does without the search and
 * rebuilds the list in one sweep.
 */
#include "hlr/WyHLRIntervalMerger.h"

#include <algorithm>
#include <vector>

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
  // Finds the first interval starting at or after x - e, then steps back if the one before still
  // reaches that far. With 0.1 to 0.2 and 0.4 to 0.5, x = 0.15 and e = 0.01, the search gives the
  // second and the step back the first. One step is enough, since sorted disjoint intervals also
  // have ascending upper ends.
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
  // Nothing lies within reach, so the new interval goes in front of the one found, or at the end,
  // and the order holds.
  if (i == m_intervals.size() || m_intervals[i].low > b + tolerance)
  {
    m_intervals.insertAt(i, interval);
    return;
  }
  // The search compares with a - tolerance and this test with high + tolerance, so rounding can
  // make the two disagree at the very edge.
  if (a > m_intervals[i].high + tolerance)
  {
    m_intervals.insertAt(i + 1, interval);
    return;
  }
  Interval& joined = m_intervals[i];
  joined.low = std::min(joined.low, a);
  if (b <= joined.high)
    return;
  // Every interval the new one reaches goes in one move.
  Index next = i + 1;
  // Merging 0.15 to 0.45 with tolerance 0.01 into 0.1 to 0.2, 0.4 to 0.5 and 0.7 to 0.8 starts at
  // the first, passes the second and stops at the third. The result is 0.1 to 0.5 and 0.7 to 0.8.
  while (next < m_intervals.size() && b + tolerance > m_intervals[next].low)
    ++next;
  const double high = std::max(m_intervals[next - 1].high, b);
  if (next > i + 1)
  {
    std::copy(m_intervals.begin() + next, m_intervals.end(), m_intervals.begin() + i + 1);
    m_intervals.resize(m_intervals.size() - (next - i - 1));
  }
  m_intervals[i].high = high;
}

void IntervalMerger::merge(const Interval* pBegin, const Interval* pEnd, double tolerance)
{
  if (pBegin == pEnd)
    return;
  // The caller's range may be in any order, so a copy of it is sorted; the stored list already is,
  // and a linear merge then brings both together.
  std::vector<Interval> added(pBegin, pEnd);
  const auto byLow = [](const Interval& x, const Interval& y) { return x.low < y.low; };
  std::sort(added.begin(), added.end(), byLow);
  std::vector<Interval> all(m_intervals.size() + added.size());
  std::merge(m_intervals.begin(), m_intervals.end(), added.begin(), added.end(), all.begin(), byLow);
  IntervalArray joined;
  joined.reserve(Index(all.size()));
  Interval current = all.front();
  for (auto it = all.begin() + 1; it != all.end(); ++it)
  {
    if (it->low > current.high + tolerance)
    {
      joined.append(current);
      current = *it;
    }
    else
      current.high = std::max(current.high, it->high);
  }
  joined.append(current);
  m_intervals = joined;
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
  // When from lies inside a hidden interval or within the tolerance of its start, the complement
  // begins at that interval's end. Otherwise it begins at from: hidden 0.2 to 0.4 and 0.7 to 0.8
  // within 0 to 1 give 0 to 0.2, 0.4 to 0.7 and 0.8 to 1.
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
