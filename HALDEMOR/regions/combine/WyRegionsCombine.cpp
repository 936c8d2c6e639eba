/*
 * Sorts nested regions into faces and cuts the holes out of them. combineRegions fills a matrix
 * with the location of every pair, lets collectFaces turn it into a list of faces with their
 * direct holes, and then subtracts those holes one by one. The new regions gather in a separate
 * vector that replaces the caller's only at the end, so an earlier return leaves the input as it
 * was.
 */
#include "regions/combine/WyRegionsCombine.h"

#include <algorithm>

#include "regions/booleans/WyRegionsBoolean.h"
#include "regions/booleans/WyRegionsPrivate.h"
#include "regions/nesting/WyRegionsNesting.h"

namespace
{
typedef OdSmartPtr<OdDbRegion> RegionPtr;

// Entry [a][b]: where region a lies relative to region b; 0 not yet known.
class LocationMatrix
{
public:
  explicit LocationMatrix(std::size_t n) : m_n(n), m_cells(n * n, 0) {}

  // Cells are stored row by row. The value 1 means outside, 2 that a lies inside b and 3 that a
  // contains b, so the mirrored cell holds 1, 3 or 2.
  int& at(std::size_t a, std::size_t b) { return m_cells[a * m_n + b]; }
  std::size_t size() const { return m_n; }

  // Fills every pair by the location queries and their transitive
  // consequences; false at the first overlapping pair.
  bool fill(const std::vector<RegionPtr>& regions, double tol, bool check)
  {
    for (std::size_t i = 0; i + 1 < m_n; ++i)
      for (std::size_t j = i + 1; j < m_n; ++j)
        if (at(i, j) == 0 && !record(i, j, query(regions[i], regions[j], tol, check)))
          return false;
    return true;
  }

private:
  static int query(const RegionPtr& a, const RegionPtr& b, double tol, bool check)
  {
    WyRegionsPrivate::stopWhenAborted();
    return WyRegions::CalcLocation(a, b, tol, check);
  }

  bool record(std::size_t i, std::size_t j, int location)
  {
    at(i, j) = location;
    switch (location)
    {
    case kWyLocationOutside:
      at(j, i) = 1;
      return true;
    case kWyLocationFirstInside:
      at(j, i) = 3;
      // What contains j also contains i. With i = 1, j = 2 and region 0 around region 2, cell (1,
      // 0) becomes 2 and cell (0, 1) becomes 3.
      for (std::size_t k = 0; k < m_n; ++k)
        if (k != j && at(k, j) == 3)
        {
          at(i, k) = 2;
          at(k, i) = 3;
        }
      return true;
    case kWyLocationSecondInside:
      at(j, i) = 2;
      // The mirror case: what lies inside j also lies inside i.
      for (std::size_t k = 0; k < m_n; ++k)
        if (k != j && at(k, j) == 2)
        {
          at(i, k) = 3;
          at(k, i) = 2;
        }
      return true;
    case kWyLocationUndecided:
      return false;
    default:
      return true;
    }
  }

  std::size_t m_n;
  std::vector<int> m_cells;
};

// Whether region k lies inside another region that itself lies inside the
// given one: then it is a hole of that inner region.
bool insideInner(LocationMatrix& matrix, std::size_t index, std::size_t k)
{
  // With A around B around C, C is refused as a hole of A because B lies between them; it stays
  // free to become a hole of B.
  for (std::size_t m = 0; m < matrix.size(); ++m)
    if (m != k && m != index && matrix.at(k, m) == 2 && matrix.at(m, index) == 2)
      return true;
  return false;
}

void addHoles(std::size_t index, LocationMatrix& matrix, std::vector<int>& status, WyRegions::IntRegion& face)
{
  for (std::size_t k = 0; k < matrix.size(); ++k)
    if (k != index && status[k] != 2 && matrix.at(index, k) == 3 && !insideInner(matrix, index, k))
    {
      face.holes.push_back(static_cast<int>(k));
      // Status 0 means waiting, 1 taken as a hole of an emitted face and so due as a face itself,
      // 2 emitted.
      ++status[k];
    }
}

bool insideSome(LocationMatrix& matrix, std::size_t i)
{
  for (std::size_t k = 0; k < matrix.size(); ++k)
    if (k != i && matrix.at(i, k) == 2)
      return true;
  return false;
}

// The faces in the order they are emitted; false when a pass emits nothing,
// which only contradicting locations can cause.
bool collectFaces(LocationMatrix& matrix, std::list<WyRegions::IntRegion>& faces)
{
  const std::size_t n = matrix.size();
  std::vector<int> status(n, 0);
  std::size_t emitted = 0;
  while (emitted < n)
  {
    std::size_t emittedBefore = emitted;
    for (std::size_t i = 0; i < n; ++i)
    {
      // A region is emitted once it is outermost or has served as a hole. For A around B around C,
      // the order A, B, C needs one pass; the order C, B, A needs three, since each pass frees
      // only the next level.
      if (status[i] == 2 || (status[i] == 0 && insideSome(matrix, i)))
        continue;
      status[i] = 2;
      WyRegions::IntRegion face;
      face.index = static_cast<int>(i);
      addHoles(i, matrix, status, face);
      faces.push_back(face);
    }
    emitted = static_cast<std::size_t>(std::count(status.begin(), status.end(), 2));
    if (emitted == emittedBefore)
      return false;
  }
  return true;
}
} // namespace

bool WyRegions::combineRegions(std::vector<OdSmartPtr<OdDbRegion>>& regions, double tol, bool check)
{
  const std::size_t n = regions.size();
  if (n < 2)
    return true;
  LocationMatrix matrix(n);
  std::list<IntRegion> faces;
  if (!matrix.fill(regions, tol, check) || !collectFaces(matrix, faces))
    return false;
  std::vector<RegionPtr> made;
  made.reserve(faces.size());
  for (const IntRegion& face : faces)
  {
    RegionPtr current = regions[static_cast<std::size_t>(face.index)];
    for (int hole : face.holes)
    {
      OdResult code = eOk;
      // The subtraction works on copies, so each hole is cut out whole even where it has holes of
      // its own: A loses all of B, B loses C, and C stays full.
      current = subtractRegions(current, regions[static_cast<std::size_t>(hole)], code);
      // The code must be tested, because a failed Boolean still returns a region.
      if (code != eOk)
        return false;
    }
    made.push_back(current);
  }
  regions.swap(made);
  return true;
}
