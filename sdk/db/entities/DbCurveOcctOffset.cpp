// Offsets of ellipses and splines: Open CASCADE's exact offset curve,
// approximated by a B-spline within a tolerance well below the point
// tolerance.
#include <cmath>

#include <GeomAbs_Shape.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>

#include "br/BrBodyPrivate.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbRegionBuilderPrivate.h"
#include "db/entities/DbSpline.h"

namespace
{
constexpr double kApproxTol = 1e-9;

// The spline of an Open CASCADE B-spline with the source's properties.
OdDbSplinePtr splineOf(const Handle(Geom_BSplineCurve)& curve, const OdDbEntity& source)
{
  OdGePoint3dArray points;
  OdGeDoubleArray weights, knots;
  for (int i = 1; i <= curve->NbPoles(); ++i)
  {
    points.append(odBrPointOf(curve->Pole(i)));
    if (curve->IsRational())
      weights.append(curve->Weight(i));
  }
  TColStd_Array1OfReal flat(1, curve->NbPoles() + curve->Degree() + 1);
  curve->KnotSequence(flat);
  for (int i = flat.Lower(); i <= flat.Upper(); ++i)
    knots.append(flat(i));
  const OdDbSplinePtr pSpline = OdDbSpline::createObject();
  pSpline->setPropertiesFrom(&source);
  pSpline->setNurbsData(curve->Degree(), curve->IsRational(), curve->IsClosed(), false, points, knots, weights, 0.0);
  return pSpline;
}

// The piece of the basis between the parameters moved by d to the right of
// its direction about the normal.
OdResult occtOffset(const OdDbEntity& source, const Handle(Geom_Curve)& basis, double first, double last,
                    const OdGeVector3d& normal, double d, OdRxObjectPtrArray& offsetCurves)
{
  if (!std::isfinite(d))
    return eInvalidInput;
  try
  {
    const Handle(Geom_Curve) piece = new Geom_TrimmedCurve(basis, first, last);
    const Handle(Geom_OffsetCurve) offset = new Geom_OffsetCurve(piece, d, odBrGpDir(normal));
    GeomConvert_ApproxCurve approx(offset, kApproxTol, GeomAbs_C2, 1000, 9);
    if (!approx.HasResult())
      return eInvalidInput;
    offsetCurves.append(OdRxObjectPtr(splineOf(approx.Curve(), source)));
    return eOk;
  }
  catch (const Standard_Failure&)
  {
    return eInvalidInput;
  }
}
}  // namespace

OdResult OdDbEllipse::getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const
{
  double start = 0.0, end = 0.0;
  getStartParam(start);
  getEndParam(end);
  return occtOffset(*this, odDbGeomEllipseOf(*this), start, end, normal(), offsetDist, offsetCurves);
}

OdResult OdDbSpline::getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const
{
  OdGePoint3d origin;
  OdGeVector3d planeNormal;
  if (numControlPoints() == 0 || !planeOf(origin, planeNormal))
    return eInvalidInput;
  // The plane's normal points up, as a region's does.
  if (!odDbPointsUp(odBrGpDir(planeNormal)))
    planeNormal = -planeNormal;
  const Handle(Geom_BSplineCurve) curve = odDbBsplineOf(*this);
  return occtOffset(*this, curve, curve->FirstParameter(), curve->LastParameter(), planeNormal, offsetDist,
                    offsetCurves);
}
