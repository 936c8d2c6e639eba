// Plane questions about database curves and regions: their normals and a
// representative origin, whether entities share a plane or parallel planes,
// the curves of a set that face a direction, and the turning sense of a
// polyline. The solid constructions take their extrusion normals from here.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbRegion.h"
#include "ge/GePlane.h"
#include "ge/GeTol.h"
#include "root/OdArray.h"

namespace WyCurves
{
// The normal of the object and a point of it near the plane: the centre of
// its box, or with keepCentre false the curve point nearest to that centre
// seen along the normal (the region's centroid for a region). definesPlane
// is false for straight curves. False for a null object or one that is
// neither a curve nor a region, or when its normal is not had.
HALDEMOR_EXPORT bool GetNormalAndOrigin(const OdSmartPtr<OdDbObject>& object, const OdGePlane& plane,
                                        OdGeVector3d& normal, OdGePoint3d& origin, bool& definesPlane,
                                        bool keepCentre, double tol);
// The normal of a curve's plane; (0, 0, 1) where a ray, construction line or
// spline has none. A line takes its own normal when it lies in that plane.
HALDEMOR_EXPORT bool GetNormalOfPlanarCurve(OdSmartPtr<OdDbObject> object, OdGeVector3d& normal);
// Whether every entity's normal equals the first one's or its negation;
// firstPlane is the first entity's plane. entities must not be empty.
HALDEMOR_EXPORT bool AreAllEntitiesInParallelPlanes(const OdArray<OdRxObjectPtr>& entities, const OdGePlane& plane,
                                                    OdGePlane& firstPlane, const OdGeTol& tol);
// Whether the entities lie in one plane, which goes to firstPlane.
HALDEMOR_EXPORT bool AreAllEntitiesInSamePlane(const OdArray<OdRxObjectPtr>& entities, const OdGePlane& plane,
                                               OdGePlane& firstPlane, const OdGeTol& tol);
HALDEMOR_EXPORT bool IsEntityInPlane(const OdGePlane& plane, const OdSmartPtr<OdDbObject>& object, bool keepCentre,
                                     double tol);
HALDEMOR_EXPORT bool IsEntityInParallelPlane(const OdGePlane& plane, const OdSmartPtr<OdDbObject>& object);
// The first derivative at the base point, for lines, rays and construction
// lines only.
HALDEMOR_EXPORT bool GetTangentInBasePoint(const OdSmartPtr<OdDbObject>& object, OdGeVector3d& tangent);
// A ray's or construction line's base point, any other curve's start point.
HALDEMOR_EXPORT bool GetBasePoint(const OdSmartPtr<OdDbObject>& object, OdGePoint3d& point);
HALDEMOR_EXPORT bool GetPlaneOfPlanarCurve(OdSmartPtr<OdDbObject> object, OdGePlane& plane);
HALDEMOR_EXPORT bool isPlanar(const OdSmartPtr<OdDbCurve>& curve);
HALDEMOR_EXPORT bool isPlanar(const OdSmartPtr<OdDbCurve>& curve, OdGePlane& plane);
// The unit normal of the plane's axes; the plane's origin goes to origin.
HALDEMOR_EXPORT OdGeVector3d getNormalNOriginOfPlane(const OdGePlane& plane, OdGePoint3d& origin);
// 1 counter-clockwise, -1 clockwise, 0 undetermined (only closed polylines
// have a sense here); the plane is not used.
HALDEMOR_EXPORT int getOrientation(const OdSmartPtr<OdDbCurve>& curve, const OdGePlane& plane);
// The curves whose normal equals normal or its negation, in order.
HALDEMOR_EXPORT bool findAllPlanarCurvesWithNormal(const OdGeVector3d& normal,
                                                   std::vector<OdSmartPtr<OdDbCurve>> curves,
                                                   std::vector<OdSmartPtr<OdDbCurve>>& found, double tol);
// The planar curves and regions that lie in the plane; their number.
HALDEMOR_EXPORT int findCurvesInsidePlane(const OdGePlane& plane, const OdArray<OdRxObjectPtr>& entities, double tol,
                                          OdArray<OdRxObjectPtr>& found);
} // namespace WyCurves
