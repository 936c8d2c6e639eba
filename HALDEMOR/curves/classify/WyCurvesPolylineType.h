// Conversions between the three polyline kinds and the last vertex of a
// polyline. A conversion writes into the entity its target holds, or into
// a new entity of no database when the target is empty; with
// copyProperties the target also gets the source's entity properties (and
// the values the kind keeps besides). No source is modified.
// Convert2dPolylineToPolyline is in documents/utils/WyCurvesPolylineConvert.h.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbVertex.h"

namespace WyCurvesHelper
{
// Any polyline as a lightweight one: a lightweight source is handed back
// itself (shared); false for another class, the target untouched.
HALDEMOR_EXPORT bool ConvertToDbPolyline(const OdDbCurve* pSource, OdSmartPtr<OdDbPolyline>& pTarget, bool copyProperties);
// The vertices projected into the source's plane (a straight polyline of
// one segment: the plane along it), consecutive repeats dropped; a last
// vertex on the first closes the result instead. Bulges 0, widths −1.
// False for a polyline off every plane, the target then untouched.
HALDEMOR_EXPORT bool Convert3dPolylineToPolyline(const OdDb3dPolyline* pSource, OdSmartPtr<OdDbPolyline>& pTarget,
                                 bool copyProperties);
// The target's vertices are reused in order, completed by new ones, and
// those left over are erased (through the iterator's own entities, since
// the target need not be in a database).
HALDEMOR_EXPORT bool ConvertPolylineTo2dPolyline(const OdDbPolyline* pSource, OdSmartPtr<OdDb2dPolyline>& pTarget,
                                 bool copyProperties);
// Every vertex lifted into world coordinates and appended; arcs become
// straight segments. False when the source's plane cannot be read.
HALDEMOR_EXPORT bool ConvertPolylineTo3dPolyline(const OdDbPolyline* pSource, OdSmartPtr<OdDb3dPolyline>& pTarget,
                                 bool copyProperties);
// Into the kind of polyline the target holds; false for an empty target or
// another class.
HALDEMOR_EXPORT bool ConvertFromDbPolyline(const OdDbPolyline* pSource, OdSmartPtr<OdDbCurve>& pTarget, bool copyProperties);

// The last vertex of kind simple, spline-fit or curve-fit.
HALDEMOR_EXPORT bool GetPolylineLastVertex(const OdDb2dPolyline* pPolyline, OdSmartPtr<OdDb2dVertex>& pVertex);
HALDEMOR_EXPORT bool GetPolylineLastPoint(const OdDbPolyline* pPolyline, OdGePoint3d& point);
HALDEMOR_EXPORT bool GetPolylineLastPoint(const OdDb2dPolyline* pPolyline, OdGePoint3d& point);
} // namespace WyCurvesHelper
