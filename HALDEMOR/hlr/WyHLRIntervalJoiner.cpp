/*
 * Collects parameter intervals in any order and turns them into one sorted list without overlaps,
 * from which the complement can also be read. Append only stores; Evaluate rewrites the same list
 * in place, and GetResult and RemoveSmallSegments then rely on its order. The limits therefore
 * have to be set before Evaluate, and Evaluate has to run before the other two.
 */
#include "hlr/WyHLRIntervalJoiner.h"

#include <algorithm>
#include <cmath>

namespace WyHLR
{
namespace
{
constexpr double kLimitTol = 1e-10;
constexpr double kIntervalTol = 1e-12;
// Far outside the range a bound first jumps by whole periods, so that the
// wrap below takes a few steps only.
constexpr double kJumpPeriods = 4.0;

OdGeInterval interval(double lower, double upper)
{
  return OdGeInterval(lower, upper, kIntervalTol);
}

double wrapped(double x, double lower, double upper, double period)
{
  // With limits 0 to 10 and x = 103, the floor is 10 and one period is held back, so x becomes 13
  // and the loop below ends at 3. Stepping alone would never end for a value so large that adding
  // a period is lost in rounding.
  if (std::fabs(x - lower) > kJumpPeriods * period)
    x -= period * (std::floor((x - lower) / period) - 1.0);
  while (x < lower - kLimitTol)
    x += period;
  // The slack keeps a bound that sits on the upper limit where it is. Without it 10 + 1e-12 would
  // wrap to almost 0, and the full range 0 to 10 would lose its length.
  while (x > upper + kLimitTol)
    x -= period;
  return x;
}

double clamped(double x, double lower, double upper)
{
  // An interval wholly outside gets the same limit for both bounds and is later dropped for having
  // no length: 12 to 15 in limits 0 to 10 becomes 10 to 10.
  if (x < lower - kLimitTol)
    return lower;
  return x > upper + kLimitTol ? upper : x;
}
} // namespace

void IntervalJoiner::Append(const OdGeInterval& piece)
{
  m_intervals.append(piece);
  m_evaluated = false;
}

void IntervalJoiner::Append(const GeIntervalArray& pieces)
{
  for (const OdGeInterval& piece : pieces)
    m_intervals.append(piece);
  m_evaluated = false;
}

void IntervalJoiner::SetLimits(double lower, double upper, bool periodic)
{
  m_lower = lower;
  m_upper = upper;
  m_periodic = periodic;
}

void IntervalJoiner::Evaluate()
{
  // Written as a negation so that limits that are not numbers fail it as well.
  if (!(m_upper - kLimitTol > m_lower))
    return;
  const double period = m_upper - m_lower;
  const auto normalised = [&](double x) {
    return m_periodic ? wrapped(x, m_lower, m_upper, period) : clamped(x, m_lower, m_upper);
  };
  GeIntervalArray pieces;
  pieces.reserve(m_intervals.size() * 2);
  for (OdGeInterval& piece : m_intervals)
  {
    // A bound that is not a number would also break the ordering that the sort below needs.
    if (!std::isfinite(piece.lowerBound()) || !std::isfinite(piece.upperBound()))
      continue;
    piece.set(normalised(piece.lowerBound()), normalised(piece.upperBound()));
    // After wrapping, a lower bound above the upper one marks a piece across the seam: 8 to 12 in
    // limits 0 to 10 has become 8 and 2, and is stored as 8 to 10 and 0 to 2.
    if (m_periodic && piece.lowerBound() - kLimitTol > piece.upperBound())
    {
      pieces.append(interval(piece.lowerBound(), m_upper));
      pieces.append(interval(m_lower, piece.upperBound()));
    }
    else
      pieces.append(piece);
  }
  GeIntervalArray kept;
  kept.reserve(pieces.size());
  for (const OdGeInterval& piece : pieces)
    if (std::fabs(piece.upperBound() - piece.lowerBound()) > kLimitTol)
      kept.append(piece);
  std::sort(kept.begin(), kept.end(),
            [](const OdGeInterval& a, const OdGeInterval& b) { return a.lowerBound() < b.lowerBound(); });
  m_intervals.clear();
  for (const OdGeInterval& piece : kept)
  {
    if (m_intervals.isEmpty() || m_intervals.last().isDisjoint(piece))
    {
      m_intervals.append(piece);
      continue;
    }
    // In order of lower bounds a piece can only meet the last one kept, so one pass is enough. The
    // larger upper bound is taken because a piece may lie inside that one: 1 to 9 followed by 2 to
    // 3 stays 1 to 9.
    OdGeInterval& last = m_intervals.last();
    last.set(last.lowerBound(), std::max(last.upperBound(), piece.upperBound()));
  }
  m_evaluated = true;
}

GeIntervalArray IntervalJoiner::GetResult(bool complement) const
{
  if (!(m_upper - kLimitTol > m_lower) || !m_evaluated)
    return GeIntervalArray();
  if (!complement)
    return m_intervals;
  GeIntervalArray gaps;
  if (m_intervals.isEmpty())
  {
    gaps.append(interval(m_lower, m_upper));
    return gaps;
  }
  // For limits 0 to 10 and intervals 2 to 4 and 6 to 10 the gaps are 0 to 2 and 4 to 6. The
  // tolerance prevents a sliver of a gap where an interval already reaches the limit.
  if (m_intervals.first().lowerBound() - kLimitTol > m_lower)
    gaps.append(interval(m_lower, m_intervals.first().lowerBound()));
  for (GeIntervalArray::size_type i = 0; i + 1 < m_intervals.size(); ++i)
    gaps.append(interval(m_intervals[i].upperBound(), m_intervals[i + 1].lowerBound()));
  if (m_upper - kLimitTol > m_intervals.last().upperBound())
    gaps.append(interval(m_intervals.last().upperBound(), m_upper));
  return gaps;
}

void IntervalJoiner::RemoveSmallSegments(double minLength)
{
  if (m_intervals.isEmpty())
    return;
  // The ends are stretched before lengths are measured, so a short piece near a limit can survive:
  // with a minimum of 1 and limits 0 to 10, 8.8 to 9.4 first becomes 8.8 to 10.
  OdGeInterval& last = m_intervals.last();
  if (minLength > m_upper - last.upperBound())
    last.set(last.lowerBound(), m_upper);
  OdGeInterval& first = m_intervals.first();
  if (minLength > first.lowerBound() - m_lower)
    first.set(m_lower, first.upperBound());

  // A visible piece across the seam of a closed curve is one piece, however
  // the seam splits it.
  const GeIntervalArray::size_type count = m_intervals.size();
  const bool seamPair = m_periodic && count >= 2 && m_intervals.first().lowerBound() <= m_lower + kLimitTol &&
                        m_intervals.last().upperBound() >= m_upper - kLimitTol;
  // With a minimum of 1 in limits 0 to 10, the pieces 0 to 0.4 and 9.3 to 10 add up to 1.1 and
  // both stay, though either alone would go.
  const double seamLength = seamPair ? m_intervals.first().length() + m_intervals.last().length() : 0.0;
  // Runs from the back so that a removal does not shift the indices still to come; count keeps the
  // original size, which the test for the last piece needs.
  for (GeIntervalArray::size_type i = count; i-- > 0;)
  {
    const bool onSeam = seamPair && (i == 0 || i == count - 1);
    if ((onSeam ? seamLength : m_intervals[i].length()) < minLength)
      m_intervals.removeAt(i);
  }
  // Gaps are measured only now, between the pieces that remain. Going backwards carries the upper
  // bound along, so a chain of small gaps collapses into one interval.
  for (GeIntervalArray::size_type i = m_intervals.size(); i-- > 1;)
  {
    OdGeInterval& before = m_intervals[i - 1];
    if (minLength > m_intervals[i].lowerBound() - before.upperBound())
    {
      before.set(before.lowerBound(), m_intervals[i].upperBound());
      m_intervals.removeAt(i);
    }
  }
}
} // namespace WyHLR
