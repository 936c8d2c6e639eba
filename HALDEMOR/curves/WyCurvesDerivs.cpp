#include "curves/WyCurvesDerivs.h"

#include <sisl.h>

namespace WyCurvesHelper
{
namespace
{
// Position and first derivative at the end knot, straight from s1221; the
// rays are built without the SDK's unit direction so that a vanishing
// derivative gives the zero ray rather than an error.
template <int Dim>
bool endDerivative(SISLCurve* pCurve, bool atStart, double (&values)[2 * Dim])
{
  if (!pCurve || pCurve->idim != Dim || !pCurve->et || pCurve->in < 1)
    return false;
  const double param = atStart ? pCurve->et[0] : pCurve->et[pCurve->ik + pCurve->in - 1];
  int hint = 0, status = 0;
  s1221(pCurve, 1, param, &hint, values, &status);
  return status == 0;
}
} // namespace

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
