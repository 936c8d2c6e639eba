/*
 * Reads the end control points of SISL curves and builds rays along the end tangents of database
 * curves. The point getters share one reader, which picks the plain or the homogeneous vertex
 * array and hands back Cartesian coordinates. The ray builders share one routine, which asks the
 * database curve for its end parameter and point; the derivative there comes from the curve
 * itself, or for a spline from SISL.
 */
#include "curves/sisl/WyCurvesSislEnds.h"

#include <sisl.h>

#include "curves/closest/WyCurvesParamByPointPrivate.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "curves/sisl/WyCurvesSislEval.h"
#include "db/entities/DbSpline.h"
#include "ext/GeExtVector.h"

namespace WyCurvesHelper
{
namespace
{
// The record of the vertex at index: dimension values, or dimension + 1 in
// the homogeneous form of a rational curve, divided by the weight.
bool vertex(const SISLCurve* pCurve, int dimension, bool last, double* out)
{
  if (!pCurve || pCurve->idim != dimension || pCurve->in < 1)
    return false;
  const bool rational = IsSislCurveRational(pCurve);
  const double* values = rational ? pCurve->rcoef : pCurve->ecoef;
  if (!values)
    return false;
  const int stride = rational ? dimension + 1 : dimension;
  // A rational 3D curve with in = 4 has a stride of 4, so its last record starts at value 12 and
  // its weight is value 15.
  const double* record = values + (last ? pCurve->in - 1 : 0) * stride;
  // The record (2, 4, 6, 2) stands for the point (1, 2, 3).
  const double weight = rational ? record[dimension] : 1.0;
  for (int i = 0; i < dimension; ++i)
    out[i] = record[i] / weight;
  return true;
}

bool vertex2d(const SISLCurve* pCurve, bool last, OdGePoint2d& point)
{
  double v[2];
  if (!vertex(pCurve, 2, last, v))
    return false;
  point.set(v[0], v[1]);
  return true;
}

bool vertex3d(const SISLCurve* pCurve, bool last, OdGePoint3d& point)
{
  double v[3];
  if (!vertex(pCurve, 3, last, v))
    return false;
  point.set(v[0], v[1], v[2]);
  return true;
}

bool firstDerivAt(const OdDbCurve* pCurve, double param, OdGeVector3d& deriv)
{
  // The isKindOf test backs the static_cast, and the call resolves to the public spline overload,
  // not to the curve's own getFirstDeriv.
  if (pCurve->isKindOf(OdDbSpline::desc()))
    return GetFirstDeriv(static_cast<const OdDbSpline*>(pCurve), param, deriv);
  return pCurve->getFirstDeriv(param, deriv) == eOk;
}

// A ray whose direction is as undefined as a vanishing derivative's would
// mislead its users: there is none then.
OdSmartPtr<OdDbRay> tangentRay(const OdDbCurve* pCurve, bool atEnd)
{
  if (!pCurve)
    return OdSmartPtr<OdDbRay>();
  double param = 0.0;
  OdGePoint3d point;
  const OdResult res = atEnd ? pCurve->getEndParam(param) : pCurve->getStartParam(param);
  if (res != eOk || (atEnd ? pCurve->getEndPoint(point) : pCurve->getStartPoint(point)) != eOk)
    return OdSmartPtr<OdDbRay>();
  OdGeVector3d deriv;
  OdGeVector3d direction;
  if (!firstDerivAt(pCurve, param, deriv) || !geNormalize(deriv, direction, OdGeContext::gTol))
    return OdSmartPtr<OdDbRay>();
  OdSmartPtr<OdDbRay> pRay = OdDbRay::createObject();
  pRay->setBasePoint(point);
  // The derivative points along increasing parameter, into the curve at its start: for a line
  // along +x the start ray runs along -x and the end ray along +x.
  pRay->setUnitDir(atEnd ? direction : -direction);
  return pRay;
}
} // namespace

bool IsSislCurveRational(const SISLCurve* pCurve)
{
  return pCurve && pCurve->ikind % 2 == 0;
}

bool GetStartPoint(const SISLCurve* pCurve, OdGePoint2d& point)
{
  return vertex2d(pCurve, false, point);
}

bool GetStartPoint(const SISLCurve* pCurve, OdGePoint3d& point)
{
  return vertex3d(pCurve, false, point);
}

// Reads a control point without evaluating the curve; it is the curve's end when the knot vector
// is clamped there.
bool GetEndPoint(const SISLCurve* pCurve, OdGePoint2d& point)
{
  return vertex2d(pCurve, true, point);
}

bool GetEndPoint(const SISLCurve* pCurve, OdGePoint3d& point)
{
  return vertex3d(pCurve, true, point);
}

bool GetFirstDeriv(const OdDbSpline* pSpline, double param, OdGeVector3d& deriv)
{
  // Kept as a named local because the curve it hands out is used until the evaluation has
  // returned.
  const SislSplineCopy spline(pSpline);
  OdGePoint3d point;
  OdGeVector3d first;
  if (!spline.curve() || !GetPointByParam(spline.curve(), param, point, &first))
    return false;
  deriv = first;
  return true;
}

OdSmartPtr<OdDbRay> GetStartTangentAsRay(const OdDbCurve* pCurve)
{
  return tangentRay(pCurve, false);
}

OdSmartPtr<OdDbRay> GetEndTangentAsRay(const OdDbCurve* pCurve)
{
  return tangentRay(pCurve, true);
}
} // namespace WyCurvesHelper
