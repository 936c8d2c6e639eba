// The bodies of the cached sample-point queries, for the toolkit's own
// queries that already hold the object's context.
#pragma once
#include "curves/sample/WyCurvesSampleQuery.h"

namespace WyCurvesHelper
{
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
