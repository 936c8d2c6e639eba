// Quick questions about database objects and run-time classes before an
// operation is offered on them: linear, circular, polyline and how it is
// fitted, leader, spline, explodable, extendable, closable, with a centre,
// with finite extents, usable in tangent and perpendicular constructions.
// Object tests go through the class's protocol, so derived classes match;
// class tests answer for objects not yet made. No pointer may be null.
#pragma once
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
bool IsDbObjectLinear(const OdDbObject* pObject);
bool IsRxObjectLinear(const OdRxClass* pClass);
bool IsDbObjectCircular(const OdDbObject* pObject);
bool IsRxObjectCircular(const OdRxClass* pClass);
// A polyline of any kind; the thickness (0 for 3D polylines) and whether it
// is spline fitted are written when asked for.
bool IsDbObjectPolyline(const OdDbObject* pObject, double* pThickness = nullptr, bool* pSplined = nullptr);
// Quadratic or cubic spline fit; a curve-fit 2D polyline is not splined.
bool IsDbObjectPolylineSplined(const OdDb2dPolyline* pPolyline);
bool IsDbObjectPolylineSplined(const OdDb3dPolyline* pPolyline);
bool IsDbObjectLeader(const OdDbObject* pObject, bool* pSplined = nullptr);
bool IsDbObjectSpline(const OdDbObject* pObject);
// True for the polylines only; the flag tells whether the geometry is
// curved by spline fitting, also for splines and leaders.
bool IsDbObjectExplodable(const OdDbObject* pObject, bool* pSplined = nullptr);
// Open curves other than xlines; with checkLength a line must have a
// direction.
bool IsDbObjectExtendable(const OdDbCurve* pCurve, bool checkLength, const OdGeTol& tol);
// Open arcs, splines and polylines; refuseMask bit 1 refuses 2D polylines,
// bit 2 3D polylines.
bool IsDbObjectClosable(const OdDbCurve* pCurve, int refuseMask);
// Arcs, circles and ellipses with their radius (the major one); with
// curvesOnly false also radial dimensions, which this build does not model.
bool HasDbObjectCenter(const OdDbObject* pObject, double* pLength = nullptr, bool curvesOnly = true);
bool HasRxObjectCenter(const OdRxClass* pClass);
// simpleOnly leaves out ellipses and splines (and dimensions for tangents).
bool HasRxObjectTangentTo(const OdRxClass* pClass, bool simpleOnly);
bool HasRxObjectPerpendicularTo(const OdRxClass* pClass, bool simpleOnly);
// 1 finite extents, 0 infinite (rays and xlines give 0 at once), 2 closed
// curve (not measured), 3 the entity has no extents (212), -1 not measured.
// The outputs tell a ray (1, 0) and the other cases (-1 or 1) apart.
int HasDbObjectFiniteExtents(const OdDbCurve* pCurve, int* pFirst = nullptr, int* pSecond = nullptr);
int HasDbObjectFiniteExtents(const OdDbEntity* pEntity, int* pFirst = nullptr, int* pSecond = nullptr);
int HasDbObjectFiniteExtents(const OdDbObject* pObject, int* pFirst = nullptr, int* pSecond = nullptr);
} // namespace WyCurvesHelper
