// The parameter intervals of one segment that the triangles in front of it
// hide, kept sorted and disjoint: each new interval joins those it overlaps
// or comes within the tolerance of. Parameters run from 0 at the segment's
// start to 1 at its end; intervals may reach beyond either end.
#pragma once
#include "HaldemorExport.h"
#include "root/OdArray.h"

namespace WyHLR
{
struct Interval
{
  double low;
  double high;
};

typedef OdArray<Interval, OdMemoryAllocator<Interval>> IntervalArray;

class HALDEMOR_EXPORT IntervalMerger
{
public:
  // Inserts the interval, joining every interval it overlaps or lies within
  // the tolerance of. With one tolerance throughout, neighbours stay sorted
  // and apart by at least it.
  void merge(const Interval& interval, double tolerance);
  // Merges the whole range at once: the list that merging them one by one
  // gives, in one sorted sweep instead of an insertion each.
  void merge(const Interval* pBegin, const Interval* pEnd, double tolerance);
  // The first interval that can reach the value within the tolerance, or the
  // end: a binary search.
  Interval* find(double value, double tolerance);
  // The list becomes its complement within [from, to] (an interval of it may
  // end beyond to where a hidden one starts beyond it).
  void invertIntervals(double from, double to, double tolerance);

  // Read and reset directly by the visibility test.
  IntervalArray m_intervals;
};
} // namespace WyHLR
