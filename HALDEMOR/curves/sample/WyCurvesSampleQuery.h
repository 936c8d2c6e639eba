// Cached sample points of ellipses and splines: the points (and, when
// asked for, their parameters) are kept in the object's cache context and
// lent out until the context is reset. A stored record serves a query when
// it is at least as fine (deviation and angle deviation, 0 the coarsest),
// has parameters when they are wanted and covers exactly the same interval;
// otherwise it is sampled again in place.
//
// A null interval is the curve's whole range; a null pParams asks for no
// parameters. On false nothing is written to the out pointers.
#pragma once
#include "curves/cache/WyObjectCtxCurves.h"
#include "curves/cache/WyObjectManager.h"
#include "db/entities/DbSpline.h"
#include "ge/GeArrays.h"
#include "ge/GeInterval.h"
#include "ge/GeTol.h"

class OdDbEllipse;
class OdDbObject;

namespace WyCurvesHelper
{
bool QuerySamplePoints(const OdDbEllipse* pEllipse, const OdGePoint3dArray*& pPoints,
                       const OdGeDoubleArray** ppParams, const OdGeTol& tol, double deviation, double angleDeviation,
                       const OdGeInterval* pInterval = nullptr);
bool QuerySamplePoints(const OdDbSpline* pSpline, const OdGePoint3dArray*& pPoints, const OdGeDoubleArray** ppParams,
                       const OdGeTol& tol, double deviation, double angleDeviation,
                       const OdGeInterval* pInterval = nullptr);
// An ellipse or a spline; false for any other object, which gets no context.
bool QuerySamplePoints(const OdDbObject* pObject, const OdGePoint3dArray*& pPoints, const OdGeDoubleArray** ppParams,
                       const OdGeTol& tol, double deviation, double angleDeviation,
                       const OdGeInterval* pInterval = nullptr);

// A new fitted spline through the object's cached sample points.
bool QuerySplineApproximation(const OdDbObject* pObject, OdDbSplinePtr& pSpline, const OdGeTol& tol,
                              double deviation, double angleDeviation, const OdGeInterval* pInterval = nullptr);

namespace Privates
{
typedef TTypeDeclare<CWyObjectManager>::TLocalTransactor<CWyEllipseCtx> EllipseGuard;
typedef TTypeDeclare<CWyObjectManager>::TLocalTransactor<CWySplineCtx> SplineGuard;

// The bodies of the queries inside a guard that already holds the
// object's context; they commit the guard once the record serves.
bool _QuerySamplePoints(const OdDbEllipse* pEllipse, EllipseGuard& guard, const OdGePoint3dArray*& pPoints,
                        const OdGeDoubleArray** ppParams, const OdGeTol& tol, double deviation,
                        double angleDeviation, const OdGeInterval* pInterval);
bool _QuerySamplePoints(const OdDbSpline* pSpline, SplineGuard& guard, const OdGePoint3dArray*& pPoints,
                        const OdGeDoubleArray** ppParams, const OdGeTol& tol, double deviation,
                        double angleDeviation, const OdGeInterval* pInterval);
bool _QuerySamplePoints(const OdDbObject* pObject, const OdGePoint3dArray*& pPoints,
                        const OdGeDoubleArray** ppParams, const OdGeTol& tol, double deviation,
                        double angleDeviation, const OdGeInterval* pInterval);
} // namespace Privates
} // namespace WyCurvesHelper
