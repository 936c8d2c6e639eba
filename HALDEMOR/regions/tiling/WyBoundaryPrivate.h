// What the boundary searches share: the nearest live entry of a curve list,
// the marks cleared before each pass, and positions in a list.
#pragma once
#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

#include "ge/GePoint3d.h"
#include "regions/tiling/WyTilingPrivate.h"
#include "regions/tiling/WyCurveEx.h"

namespace WyBoundaryPrivate
{
// Marks of a walk and of the found loop, cleared before every pass.
constexpr OdUInt32 kPassMarks = CCurveEx::kWalkedBoth | CCurveEx::kLoopMember;

// One flag per list position, set for the excluded ones.
class Exclusions
{
public:
  explicit Exclusions(std::size_t size) : m_flags(size, 0) {}
  Exclusions(const std::list<int>& positions, std::size_t size);
  bool has(int position) const;
  // False when the position was excluded already.
  bool add(int position);

private:
  std::vector<char> m_flags;
};

// The position of the nearest live entry that is not excluded and does not
// carry all the bits of skipMask (0 skips none); -1 for none.
int nearestEntry(const CCurveExList& list, const OdGePoint3d& point, const Exclusions& excluded, unsigned skipMask);

// The same query for every pass of one search: the live entries measured
// once and ordered by distance, then position. Entries die and exclusions
// grow during a search but never the other way, so each query goes on from
// the first entry that the earlier ones left.
class NearestOrder
{
public:
  NearestOrder(const CCurveExList& list, const OdGePoint3d& point);
  int next(const Exclusions& excluded, unsigned skipMask);

private:
  struct Candidate
  {
    double distance;
    int position;
    const CCurveEx* entry;
  };
  bool gone(const Candidate& candidate, const Exclusions& excluded) const;

  std::vector<Candidate> m_order;
  std::size_t m_first = 0;
};
// The entry at the position; null outside the list.
CCurveEx* entryAt(CCurveExList& list, int position);
// The positions of the list's entries.
std::unordered_map<const CCurveEx*, int> positionsOf(const CCurveExList& list);
// Clears the walk bits and the loop-member bit of every entry.
void clearPassMarks(CCurveExList& list);

using WyTilingPrivate::stopWhenAborted;
} // namespace WyBoundaryPrivate
