// Queries of geometry curves that the intersection engine and the curve
// constructions share: the kind of a curve's type and the parameter of a
// point on a curve.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"
#include "ge/GeTol.h"

namespace WyCurvesHelper
{
// Lines, plain linear entities, segments and rays, in the plane or in space.
inline bool IsLinearType(OdGe::EntityId type)
{
  switch (type)
  {
  case OdGe::kLine2d:
  case OdGe::kLine3d:
  case OdGe::kLinearEnt2d:
  case OdGe::kLinearEnt3d:
  case OdGe::kLineSeg2d:
  case OdGe::kLineSeg3d:
  case OdGe::kRay2d:
  case OdGe::kRay3d:
    return true;
  default:
    return false;
  }
}

// False unless the point is on the curve within tol; then its parameter.
// The linear-entity forms take lines, plain linear entities, segments and
// rays; the curve forms those and circular and elliptic arcs.
HALDEMOR_EXPORT bool GetGeObjectParamByPoint(const OdGeLinearEnt2d& curve, const OdGePoint2d& point, double& param,
                             const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamByPoint(const OdGeLinearEnt3d& curve, const OdGePoint3d& point, double& param,
                             const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamByPoint(const OdGeLine2d& curve, const OdGePoint2d& point, double& param, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamByPoint(const OdGeLine3d& curve, const OdGePoint3d& point, double& param, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamByPoint(const OdGeLineSeg2d& curve, const OdGePoint2d& point, double& param,
                             const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamByPoint(const OdGeLineSeg3d& curve, const OdGePoint3d& point, double& param,
                             const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamByPoint(const OdGeRay2d& curve, const OdGePoint2d& point, double& param, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamByPoint(const OdGeRay3d& curve, const OdGePoint3d& point, double& param, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamByPoint(const OdGeCircArc2d& curve, const OdGePoint2d& point, double& param,
                             const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamByPoint(const OdGeCircArc3d& curve, const OdGePoint3d& point, double& param,
                             const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamByPoint(const OdGeEllipArc2d& curve, const OdGePoint2d& point, double& param,
                             const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamByPoint(const OdGeEllipArc3d& curve, const OdGePoint3d& point, double& param,
                             const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamByPoint(const OdGeCurve2d& curve, const OdGePoint2d& point, double& param, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamByPoint(const OdGeCurve3d& curve, const OdGePoint3d& point, double& param, const OdGeTol& tol);

// The point's parameter on the segment minus the upper (fromEnd) or lower
// bound of its interval, negated when negate is set. Always true.
HALDEMOR_EXPORT bool GetGeObjectParamOffsetByPoint(const OdGeLineSeg2d& segment, const OdGePoint2d& point, double& offset,
                                   bool negate, bool fromEnd, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamOffsetByPoint(const OdGeLineSeg3d& segment, const OdGePoint3d& point, double& offset,
                                   bool negate, bool fromEnd, const OdGeTol& tol);
} // namespace WyCurvesHelper
