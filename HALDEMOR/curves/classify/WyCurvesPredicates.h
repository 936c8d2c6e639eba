// Quick questions about database objects and run-time classes before an
// operation is offered on them: linear, circular, polyline and how it is
// fitted, leader, spline, explodable, extendable, closable, with a centre,
// with finite extents, usable in tangent and perpendicular constructions.
// Object tests go through the class's protocol, so derived classes match;
// class tests answer for objects not yet made. No pointer may be null.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeTol.h"

class OdDb2dPolyline;
class OdDb3dPolyline;
class OdDbCurve;
class OdDbEntity;
class OdDbObject;
class OdRxClass;

namespace WyCurvesHelper
{
// Lines, xlines and rays; any other entity whose plane is a line.
HALDEMOR_EXPORT bool IsDbObjectLinear(const OdDbObject* pObject);
HALDEMOR_EXPORT bool IsRxObjectLinear(const OdRxClass* pClass);
HALDEMOR_EXPORT bool IsDbObjectCircular(const OdDbObject* pObject);
HALDEMOR_EXPORT bool IsRxObjectCircular(const OdRxClass* pClass);
// A polyline of any kind; the thickness (0 for 3D polylines) and whether it
// is spline fitted are written when asked for.
HALDEMOR_EXPORT bool IsDbObjectPolyline(const OdDbObject* pObject, double* pThickness = nullptr, bool* pSplined = nullptr);
// Quadratic or cubic spline fit; a curve-fit 2D polyline is not splined.
HALDEMOR_EXPORT bool IsDbObjectPolylineSplined(const OdDb2dPolyline* pPolyline);
HALDEMOR_EXPORT bool IsDbObjectPolylineSplined(const OdDb3dPolyline* pPolyline);
HALDEMOR_EXPORT bool IsDbObjectLeader(const OdDbObject* pObject, bool* pSplined = nullptr);
HALDEMOR_EXPORT bool IsDbObjectSpline(const OdDbObject* pObject);
// True for the polylines only; the flag tells whether the geometry is
// curved by spline fitting, also for splines and leaders.
HALDEMOR_EXPORT bool IsDbObjectExplodable(const OdDbObject* pObject, bool* pSplined = nullptr);
// Open curves other than xlines; with checkLength a line must have a
// direction.
HALDEMOR_EXPORT bool IsDbObjectExtendable(const OdDbCurve* pCurve, bool checkLength, const OdGeTol& tol);
// Open arcs, splines and polylines; refuseMask bit 1 refuses 2D polylines,
// bit 2 3D polylines.
HALDEMOR_EXPORT bool IsDbObjectClosable(const OdDbCurve* pCurve, int refuseMask);
// Arcs, circles and ellipses with their radius (the major one); with
// curvesOnly false also radial dimensions, which this build does not model.
HALDEMOR_EXPORT bool HasDbObjectCenter(const OdDbObject* pObject, double* pLength = nullptr, bool curvesOnly = true);
HALDEMOR_EXPORT bool HasRxObjectCenter(const OdRxClass* pClass);
// simpleOnly leaves out ellipses and splines (and dimensions for tangents).
HALDEMOR_EXPORT bool HasRxObjectTangentTo(const OdRxClass* pClass, bool simpleOnly);
HALDEMOR_EXPORT bool HasRxObjectPerpendicularTo(const OdRxClass* pClass, bool simpleOnly);
// 1 finite extents, 0 infinite (rays and xlines give 0 at once), 2 closed
// curve (not measured), 3 the entity has no extents (212), -1 not measured.
// The outputs tell a ray (1, 0) and the other cases (-1 or 1) apart.
HALDEMOR_EXPORT int HasDbObjectFiniteExtents(const OdDbCurve* pCurve, int* pFirst = nullptr, int* pSecond = nullptr);
HALDEMOR_EXPORT int HasDbObjectFiniteExtents(const OdDbEntity* pEntity, int* pFirst = nullptr, int* pSecond = nullptr);
HALDEMOR_EXPORT int HasDbObjectFiniteExtents(const OdDbObject* pObject, int* pFirst = nullptr, int* pSecond = nullptr);
} // namespace WyCurvesHelper
