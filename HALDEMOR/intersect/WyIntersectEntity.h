// Where two drawing entities, or two drawing curves, meet: the top of the
// engine, which object snaps and selection call. The request extends the
// first operand (1), the second (2) or both (3) at both ends. Points are
// appended to the caller's array, those equal to a point already there
// left out; the caller's own points are never touched.
//
// Result: 0 when points were added (and on an abort), kNothingAdded for a
// null operand, boxes apart or nothing added, kUnknownRequest for a request
// above 3; an entity kind the engine does not handle gets the SDK's own
// answer. Status, when given: 0 nothing added, 1 points added, 2 aborted.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbEntity.h"
#include "ge/GeArrays.h"
#include "ge/GeExtents3d.h"
#include "ge/GePlane.h"
#include "ge/GeTol.h"
#include "root/OdResult.h"

namespace WyIntersect
{
// The engine's own results besides 0, numbered as the SDK's answers are.
constexpr int kNothingAdded = eInvalidInput;    // 4
constexpr int kUnknownRequest = eNotApplicable; // 5

HALDEMOR_EXPORT int intersectWith(const OdDbEntity* pFirst, const OdDbEntity* pSecond, int decompositionFlags,
                  OdDb::Intersect extension, OdGePoint3dArray& points, const OdGeTol& tol, bool abortable,
                  bool decompose, int* pStatus);
HALDEMOR_EXPORT int intersectWith(const OdDbCurve* pFirst, const OdDbCurve* pSecond, int decompositionFlags,
                  OdDb::Intersect extension, OdGePoint3dArray& points, const OdGeTol& tol, bool abortable,
                  bool decompose, int* pStatus);

// Whether two boxes lie so far apart that no curves inside them meet
// without extension, as the engine decides before it meets complex pairs.
HALDEMOR_EXPORT bool BoxesApart(const OdGeExtents3d& first, const OdGeExtents3d& second, const OdGeTol& tol);

// Apparent intersection: both operands seen along the plane's normal, each
// meeting lifted along it onto the first operand, so the points lie on the
// first. Same codes and status; without decomposition only two curves meet.
HALDEMOR_EXPORT int intersectWith(const OdDbEntity* pFirst, const OdDbEntity* pSecond, int decompositionFlags,
                  OdDb::Intersect extension, const OdGePlane& plane, OdGePoint3dArray& points, const OdGeTol& tol,
                  bool abortable, bool decompose, int* pStatus);

// The points where the exploded segments of a multiline meet the other
// entity (each segment of another multiline when it is one); the segment is
// the calling operand of the SDK's intersection.
HALDEMOR_EXPORT void intersectWithMlineSegments(const OdDbEntity* pMline, const OdDbEntity* pOther, OdDb::Intersect extension,
                                OdGePoint3dArray& points);
HALDEMOR_EXPORT void intersectWithBothMlineSegments(OdSmartPtr<OdDbEntity> pSegment, const OdDbEntity* pMline,
                                    OdDb::Intersect extension, OdGePoint3dArray& points);
} // namespace WyIntersect
