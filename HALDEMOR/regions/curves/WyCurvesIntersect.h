// Where two curves or entities meet: full records for the plane tiling, a
// yes or no, bare points, and a line against an entity's plane.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

namespace WyCurves
{
// One meeting of two curves. The flag bits tell where the point lies: 0x10
// at the first curve's start, 0x4 at its end, 0x20 at the second curve's
// start, 0x8 at its end; 0x1 and 0x2 belong to the tiling.
struct HALDEMOR_EXPORT IntersectionPoint
{
  enum : OdUInt32
  {
    kStartOfFirst = 0x10,
    kEndOfFirst = 0x4,
    kStartOfSecond = 0x20,
    kEndOfSecond = 0x8,
  };

  IntersectionPoint() = default;
  IntersectionPoint(OdSmartPtr<OdDbCurve> curve1, OdSmartPtr<OdDbCurve> curve2);
  IntersectionPoint(OdSmartPtr<OdDbCurve> curve1, int index1, OdSmartPtr<OdDbCurve> curve2, int index2);

  OdGePoint3d m_point;
  OdInt32 m_nIndex1 = -1;
  OdInt32 m_nIndex2 = -1;
  OdSmartPtr<OdDbCurve> m_pCurve1;
  OdSmartPtr<OdDbCurve> m_pCurve2;
  double m_dParam1 = 0.0;
  double m_dParam2 = 0.0;
  OdUInt32 m_nFlags = 0;
};

// Appends one record for each meeting the modeler finds, emptying the
// vector first unless appending, and returns the number of records held.
// The tolerance is not used. Without the modelers, or when the modeler's
// answer cannot be read (fewer records than points, a standard exception),
// nothing of this call stays and the answer is 0.
HALDEMOR_EXPORT int intersectCurves(OdSmartPtr<OdDbCurve> curve1, OdSmartPtr<OdDbCurve> curve2,
                                    std::vector<IntersectionPoint>& points, bool append, double tol, int index1,
                                    int index2);
// Whether the modeler finds the curves meeting at all; the tolerance is not
// used.
HALDEMOR_EXPORT bool doIntersectCurves(OdSmartPtr<OdDbCurve> curve1, OdSmartPtr<OdDbCurve> curve2, double tol);
// Reports no meeting of an object with itself: empties the points, false.
HALDEMOR_EXPORT bool getSelfIntersection(OdSmartPtr<OdDbObject> object, std::vector<OdGePoint3d>& points);
// The points where the entities meet, neither extended (emptied first);
// their number, or -1 when either entity is empty.
HALDEMOR_EXPORT int WyIntersect(OdSmartPtr<OdDbEntity> entity1, OdSmartPtr<OdDbEntity> entity2,
                                std::vector<OdGePoint3d>& points);
// Where the line through the point along the direction meets the entity's
// plane, within tol. The result is the given point unless they meet at a
// finite point.
HALDEMOR_EXPORT bool intersectLineWithObjectplane(OdSmartPtr<OdDbObject> object, const OdGePoint3d& point,
                                                  const OdGeVector3d& direction, OdGePoint3d& result, double tol);
} // namespace WyCurves
