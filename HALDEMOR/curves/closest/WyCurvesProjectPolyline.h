// Polyline properties copied from one polyline entity to another, and 2D
// and 3D polylines projected onto a plane along a direction into a new 2D
// polyline in the plane (in no drawing).
#pragma once
#include "HaldemorExport.h"
#include "ge/GeTol.h"
#include "root/SmartPtr.h"

class OdDb2dPolyline;
class OdDb3dPolyline;
class OdDbCurve;
class OdDbPolyline;
class OdGePlane;
class OdGeVector3d;

namespace WyCurvesHelper
{
// The polyline's own properties always (thickness, widths, poly type,
// linetype generation, as the kinds have them); the entity properties
// (layer, colour, linetype, ...) first when copyEntity is set. Always true.
HALDEMOR_EXPORT bool CopyDbObjectProperties(const OdDbPolyline* pSource, OdDbPolyline& target, bool copyEntity);
HALDEMOR_EXPORT bool CopyDbObjectProperties(const OdDb2dPolyline* pSource, OdDb2dPolyline& target, bool copyEntity);
// A 2D polyline made of a 3D one is simple.
HALDEMOR_EXPORT bool CopyDbObjectProperties(const OdDb3dPolyline* pSource, OdDb2dPolyline& target, bool copyEntity);
HALDEMOR_EXPORT bool CopyDbObjectProperties(const OdDb3dPolyline* pSource, OdDb3dPolyline& target, bool copyEntity);

// A new 2D polyline in the plane, with the plane's normal and elevation,
// one vertex per shape vertex (spline control vertices and 3D control
// vertices are left out) moved along the direction onto the plane; a 2D
// source keeps its bulges, widths and vertex types, which are exact only for
// a plane parallel to the source seen along its normal. False when a vertex
// misses the plane: the new polyline keeps the vertices made so far.
HALDEMOR_EXPORT bool ProjectDbObject(const OdDb2dPolyline* pSource, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdSmartPtr<OdDb2dPolyline>& result, const OdGeTol& tol, bool copyProperties);
HALDEMOR_EXPORT bool ProjectDbObject(const OdDb3dPolyline* pSource, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdSmartPtr<OdDb2dPolyline>& result, const OdGeTol& tol, bool copyProperties);
// The same, with the result stored only on success.
HALDEMOR_EXPORT bool ProjectDbObject(const OdDb2dPolyline* pSource, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdSmartPtr<OdDbCurve>& result, const OdGeTol& tol, bool copyProperties);
HALDEMOR_EXPORT bool ProjectDbObject(const OdDb3dPolyline* pSource, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdSmartPtr<OdDbCurve>& result, const OdGeTol& tol, bool copyProperties);
} // namespace WyCurvesHelper
