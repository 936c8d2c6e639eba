// The boundary around a picked point among candidate boxes: only the entries
// near the point are split and searched, the smallest closed input holding
// the point first, else the entries near the nearest one.
#pragma once
#include <list>
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbRegion.h"
#include "ge/GeExtents3d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "regions/WyRegion.h"
#include "regions/tiling/WyCurveEx.h"
#include "regions/tiling/WyTiling.h"
#include "root/OdArray.h"

namespace WyBoundary
{
// The boundary in region (empty when none); 0 when the search of a set ended
// the search, otherwise non-zero (-1 nothing near, too many entries or every
// try failed).
HALDEMOR_EXPORT int createBoundary2(std::vector<CBoxEntity>& entries, const OdGeVector3d& normal,
                                    const OdGePoint3d& point, const OdGeExtents3d& extents,
                                    OdSmartPtr<OdDbRegion>& region, CWyTiling& tiling);

// The state of one box search. Entry numbers are indices into the copy of
// the entries; a set is a vector of entry numbers in ascending order.
class HALDEMOR_EXPORT CBoundaryCalculation
{
public:
  CBoundaryCalculation(std::vector<CBoxEntity>& entries, const OdGeVector3d& normal, double tolerance,
                       const OdGePoint3d& point, const OdGeExtents3d& extents);

  // The region entry of smallest box area whose outline holds the point; -1.
  int findSmallestClosedCurve();
  // The entry nearest to the point, not excluded; -1 when none is left.
  int findNearestCurve(const std::list<int>& excluded);
  // The distance to the record's outer contour; the largest double for none.
  double distancePointWyRegion(WyRegion* region);
  // The entries whose boxes meet box, always with self.
  void getIntersectingBoxindices(const OdGeExtents3d& box, int self, std::vector<int>& set);
  // The split curve list of the set: -1 the split failed, 1 nothing in the
  // set meets anything (list emptied), 0 otherwise.
  int createSegments(std::vector<int>& set, CCurveExList& list, std::vector<WyRegion>& regions,
                     OdRxObjectPtrArray& curves);
  // The boundary of one set: 0 found (in region), otherwise non-zero.
  int createBoundaryCC(std::vector<int>& set, OdSmartPtr<OdDbRegion>& region, CWyTiling& tiling);

private:
  OdGePoint3d m_point;
  OdGeVector3d m_normal;
  double m_tolerance;
  std::vector<CBoxEntity> m_entries;
  OdGeExtents3d m_extents;
};

// A region of the record's outer contour facing the normal; nothing for a
// null record.
HALDEMOR_EXPORT void createRegionToCurve(WyRegion* source, OdSmartPtr<OdDbRegion>& region,
                                         const OdGeVector3d& normal, double tol);
// The tile of the records and curves that holds the point: 0 found (in
// region), 1 none holds it (region unchanged).
HALDEMOR_EXPORT int createRegionFromCurves(std::vector<WyRegion>& regions, OdRxObjectPtrArray& curves,
                                           const OdGePoint3d& point, OdSmartPtr<OdDbRegion>& region);
} // namespace WyBoundary
