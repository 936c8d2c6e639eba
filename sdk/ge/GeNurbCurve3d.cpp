#include "ge/GeNurbCurve3d.h"

#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

template class OdGeNurbCurveBase<OdGeNurbCurve3d, OdGeCurve3d, OdGeEntity3d, OdGeMatrix3d, 3, OdGe::kNurbCurve3d>;

OdGeEntity3d* OdGeNurbCurve3d::project(const OdGePlane& projectionPlane,
                                       const OdGeVector3d& projectDirection, const OdGeTol& tol) const
{
  if (!m_data.hasCurve() || projectDirection.isPerpendicularTo(projectionPlane.normal(), tol) ||
      projectDirection.isZeroLength(tol))
    return nullptr;
  // A parallel projection is affine, and affine maps act on the control
  // points alone, whatever the weights.
  OdGeNurbCurve3d* image = new OdGeNurbCurve3d(*this);
  image->m_data.mapControlPoints(
    [&](const OdGePoint3d& p) { return p.project(projectionPlane, projectDirection); });
  return image;
}
