#include "curves/sisl/WyCurvesDerivs.h"

#include <sisl.h>

namespace WyCurvesHelper
{
namespace
{
// Position and derivatives at a parameter, for a curve of dimension Dim.
template <int Dim>
bool evaluate(SISLCurve* pCurve, int derivatives, double param, double* pValues)
{
  if (!pCurve || pCurve->idim != Dim)
    return false;
  int hint = 0, status = 0;
  s1221(pCurve, derivatives, param, &hint, pValues, &status);
  return status == 0;
}

// Position and first derivative at the end knot, straight from s1221; the
// rays are built without the SDK's unit direction so that a vanishing
// derivative gives the zero ray rather than an error.
template <int Dim>
bool endDerivative(SISLCurve* pCurve, bool atStart, double (&values)[2 * Dim])
{
  if (!pCurve || !pCurve->et || pCurve->in < 1)
    return false;
  const double param = atStart ? pCurve->et[0] : pCurve->et[pCurve->ik + pCurve->in - 1];
  return evaluate<Dim>(pCurve, 1, param, values);
}
} // namespace

bool GetFirstDeriv(SISLCurve* pCurve, double param, OdGeVector3d& deriv, OdGePoint3d* pPoint)
{
  double v[6];
  if (!evaluate<3>(pCurve, 1, param, v))
    return false;
  if (pPoint)
    pPoint->set(v[0], v[1], v[2]);
  deriv.set(v[3], v[4], v[5]);
  return true;
}

bool GetFirstDeriv(SISLCurve* pCurve, double param, OdGeVector2d& deriv, OdGePoint2d* pPoint)
{
  double v[4];
  if (!evaluate<2>(pCurve, 1, param, v))
    return false;
  if (pPoint)
    pPoint->set(v[0], v[1]);
  deriv.set(v[2], v[3]);
  return true;
}

bool GetSecondDeriv(SISLCurve* pCurve, double param, OdGeVector2d& second, OdGeVector2d* pFirst, OdGePoint2d* pPoint,
                    OdGeVector2d* pCurvature, double* pRadius)
{
  double v[6];
  if (!pCurvature && !pRadius)
  {
    if (!evaluate<2>(pCurve, 2, param, v))
      return false;
  }
  else
  {
    if (!pCurve || pCurve->idim != 2)
      return false;
    int hint = 0, status = 0;
    double curvature[2] = {0.0, 0.0}, radius = 0.0;
    s1226(pCurve, 2, param, &hint, v, curvature, &radius, &status);
    if (status != 0)
      return false;
    if (pCurvature)
      pCurvature->set(curvature[0], curvature[1]);
    if (pRadius)
      *pRadius = radius;
  }
  if (pPoint)
    pPoint->set(v[0], v[1]);
  if (pFirst)
    pFirst->set(v[2], v[3]);
  second.set(v[4], v[5]);
  return true;
}

bool GetRayAsSplineExtend(SISLCurve* pCurve, OdGeRay2d& ray, bool atStart)
{
  double v[4] = {0.0, 0.0, 0.0, 0.0};
  if (!endDerivative<2>(pCurve, atStart, v))
    v[0] = v[1] = v[2] = v[3] = 0.0;
  const double sign = atStart ? -1.0 : 1.0;
  ray.set(OdGePoint2d(v[0], v[1]), OdGeVector2d(sign * v[2], sign * v[3]));
  return true;
}

bool GetRayAsSplineExtend(SISLCurve* pCurve, OdGeRay3d& ray, bool atStart)
{
  double v[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  if (!endDerivative<3>(pCurve, atStart, v))
    for (double& x : v)
      x = 0.0;
  const double sign = atStart ? -1.0 : 1.0;
  ray.set(OdGePoint3d(v[0], v[1], v[2]), OdGeVector3d(sign * v[3], sign * v[4], sign * v[5]));
  return true;
}
} // namespace WyCurvesHelper
