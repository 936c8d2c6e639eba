/*
 * Answers the surface interface for a face's curved surface by passing each question to the Open
 * CASCADE surface it holds. Points are projected to parameters and parameters evaluated back to
 * points, and isOn chains the two.
 */
#include "br/BrSurfacePrivate.h"

#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Standard_Failure.hxx>

#include "br/BrModelPrivate.h"

namespace
{
OdGeVector3d vectorOf(const gp_Vec& v)
{
  return OdGeVector3d(v.X(), v.Y(), v.Z());
}
} // namespace

bool OdBrSurface::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kExternalBoundedSurface || OdGeSurface::isKindOf(entType);
}

bool OdBrSurface::isEqualTo(const OdGeEntity3d& other, const OdGeTol&) const
{
  // The type test has to come first, as the cast relies on it.
  return other.type() == type() && static_cast<const OdBrSurface&>(other).m_surface == m_surface;
}

bool OdBrSurface::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
  // When paramOf finds no projection it gives (0, 0), and the distance is then measured from the
  // surface point there.
  return evalPoint(paramOf(point, tol)).distanceTo(point) <= tol.equalPoint();
}

OdGeEntity3d& OdBrSurface::transformBy(const OdGeMatrix3d& xfm)
{
  gp_Trsf trsf;
  if (odBrSimilarityOf(xfm, trsf))
    m_surface = Handle(Geom_Surface)::DownCast(m_surface->Transformed(trsf));
  return *this;
}

OdGePoint2d OdBrSurface::paramOf(const OdGePoint3d& point, const OdGeTol&) const
{
  double u = 0.0, v = 0.0;
  try
  {
    GeomAPI_ProjectPointOnSurf projection(odBrGpPoint(point), m_surface);
    if (projection.NbPoints() > 0)
      projection.LowerDistanceParameters(u, v);
  }
  catch (const Standard_Failure&)
  {
  }
  return OdGePoint2d(u, v);
}

OdGePoint3d OdBrSurface::evaluate(const OdGePoint2d& param, OdGeVector3d derivatives[5]) const
{
  gp_Pnt point;
  gp_Vec du, dv, duu, dvv, duv;
  m_surface->D2(param.x, param.y, point, du, dv, duu, dvv, duv);
  // D2 delivers dvv before duv; the array puts the mixed derivative fourth and dvv last.
  const gp_Vec all[5] = {du, dv, duu, duv, dvv};
  for (int i = 0; i < 5; ++i)
    derivatives[i] = vectorOf(all[i]);
  return odBrPointOf(point);
}
