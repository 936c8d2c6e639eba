// Two curves of a drawing: lines, xlines, rays, arcs, circles, ellipses,
// the three polylines and splines, each turned into what a leaf of the
// engine works on (a geometry curve, the polyline's cached segment records
// or a spline-library curve) and handed to the leaf of the pair. One pair
// function per ordered pair of kinds, named by the groups of the kinds
// (Line, Arc, Polyline, Spline); the dispatcher never exchanges operands.
// Every function follows the pair call contract; a conversion that fails
// answers false with nothing written.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "ge/GeArrays.h"
#include "ge/GeWcsExtents3d.h"
#include "intersect/WyIntersectContract.h"
#include "intersect/WyIntersectDbCurvesTablePrivate.h"

namespace WyIntersect
{
#define WY_DB_TAIL                                                                                             \
  ExtendPoint e1, ExtendPoint e2, int *count, OdGePoint3dArray *points, OdGeDoubleArray *params1,              \
      OdGeDoubleArray *params2, OdGeWcsExtents3d *extents, const OdGeTol &tol, bool abortable, bool append

// Entities that are not curves of the ten kinds only grow the extents.
HALDEMOR_EXPORT bool intersectCurveCurve(const OdDbEntity* c1, const OdDbEntity* c2, WY_DB_TAIL, bool extentsFlag);
HALDEMOR_EXPORT bool intersectCurveCurve(OdSmartPtr<OdDbEntity> c1, OdSmartPtr<OdDbEntity> c2, WY_DB_TAIL, bool extentsFlag);
HALDEMOR_EXPORT bool intersectCurveCurve(OdSmartPtr<OdDbCurve> c1, OdSmartPtr<OdDbCurve> c2, WY_DB_TAIL, bool extentsFlag);
HALDEMOR_EXPORT bool intersectCurveCurve(const OdDbCurve* c1, const OdDbCurve* c2, WY_DB_TAIL, bool extentsFlag);

#define WY_DB_DECLARE_PAIR(G1, C1, S1, G2, C2, S2)                                                             \
  HALDEMOR_EXPORT bool WY_DB_PAIR_NAME(G1, G2)(OdSmartPtr<C1> c1, OdSmartPtr<C2> c2, WY_DB_TAIL WY_DB_FLAG_PARAM(S1, S2));
WY_DB_PAIRS(WY_DB_DECLARE_PAIR)
#undef WY_DB_DECLARE_PAIR
#undef WY_DB_TAIL
} // namespace WyIntersect
