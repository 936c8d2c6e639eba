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
#include "HaldemorExport.h"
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
HALDEMOR_EXPORT bool QuerySamplePoints(const OdDbEllipse* pEllipse, const OdGePoint3dArray*& pPoints,
                       const OdGeDoubleArray** ppParams, const OdGeTol& tol, double deviation, double angleDeviation,
                       const OdGeInterval* pInterval = nullptr);
HALDEMOR_EXPORT bool QuerySamplePoints(const OdDbSpline* pSpline, const OdGePoint3dArray*& pPoints, const OdGeDoubleArray** ppParams,
                       const OdGeTol& tol, double deviation, double angleDeviation,
                       const OdGeInterval* pInterval = nullptr);
// An ellipse or a spline; false for any other object, which gets no context.
HALDEMOR_EXPORT bool QuerySamplePoints(const OdDbObject* pObject, const OdGePoint3dArray*& pPoints, const OdGeDoubleArray** ppParams,
                       const OdGeTol& tol, double deviation, double angleDeviation,
                       const OdGeInterval* pInterval = nullptr);

// A new fitted spline through the object's cached sample points.
HALDEMOR_EXPORT bool QuerySplineApproximation(const OdDbObject* pObject, OdDbSplinePtr& pSpline, const OdGeTol& tol,
                              double deviation, double angleDeviation, const OdGeInterval* pInterval = nullptr);
} // namespace WyCurvesHelper
