// The area properties of a region in a frame of its plane, from Open
// CASCADE's surface integrals.
#include <cmath>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include "br/BrBodyPrivate.h"
#include "db/entities/DbRegion.h"

namespace
{
// Compared with lengths of unit vectors and cosines between them, so it has no drawing unit.
constexpr double kFrameTol = 1e-10;

bool isFrameOf(const OdGeVector3d& x, const OdGeVector3d& y, const OdGeVector3d& normal)
{
  // A NaN fails each <= test and is refused. Axes that turn against the normal pass.
  return std::fabs(x.length() - 1.0) <= kFrameTol && std::fabs(y.length() - 1.0) <= kFrameTol &&
         std::fabs(x.dotProduct(y)) <= kFrameTol && std::fabs(x.dotProduct(normal)) <= kFrameTol &&
         std::fabs(y.dotProduct(normal)) <= kFrameTol;
}

// The faces' integrals, each face counted with a positive area.
GProp_GProps surfaceProps(const TopoDS_Shape& shape)
{
  GProp_GProps total;
  for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next())
  {
    GProp_GProps face;
    BRepGProp::SurfaceProperties(it.Current(), face, 1e-12);
    total.Add(face, face.Mass() < 0.0 ? -1.0 : 1.0);
  }
  return total;
}

gp_Vec gpVec(const OdGeVector3d& v)
{
  return gp_Vec(v.x, v.y, v.z);
}

// v^T M w for the inertia matrix M.
double quadratic(const gp_Mat& m, const gp_Vec& v, const gp_Vec& w)
{
  double sum = 0.0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      sum += v.Coord(i) * m(i, j) * w.Coord(j);
  return sum;
}
} // namespace

OdResult OdDbRegion::getAreaProp(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis,
                                 double& perimeter, double& area, OdGePoint2d& centroid, double momInertia[2],
                                 double& prodInertia, double prinMoments[2], OdGeVector2d prinAxes[2],
                                 double radiiGyration[2], OdGePoint2d& extentsLow, OdGePoint2d& extentsHigh) const
{
  OdGeVector3d normal;
  if (!m_pBody || getNormal(normal) != eOk)
    return eNotApplicable;
  if (!isFrameOf(xAxis, yAxis, normal))
    return eInvalidInput;
  const GProp_GProps props = surfaceProps(m_pBody->shape());
  area = props.Mass();
  // The negated test also refuses a NaN; the divisions by area below rely on it.
  if (!(area > 0.0) || getPerimeter(perimeter) != eOk)
    return eNotApplicable;
  // The dot products drop any offset of origin along the normal, so origin may lie off the plane.
  const OdGeVector3d toCentre = odBrPointOf(props.CentreOfMass()) - origin;
  const double cx = toCentre.dotProduct(xAxis), cy = toCentre.dotProduct(yAxis);
  centroid.set(cx, cy);

  // About the centroid: the integrals of v^2, u^2 and u v in the frame's
  // directions; Open CASCADE keeps the products negated.
  const gp_Mat inertia = props.MatrixOfInertia();
  const gp_Vec x = gpVec(xAxis), y = gpVec(yAxis);
  const double iuu = quadratic(inertia, x, x), ivv = quadratic(inertia, y, y), puv = -quadratic(inertia, x, y);
  // Moves the moments from the centroid to origin (parallel axes). A rectangle 4 along X and 2
  // along Y with a corner at origin has area 8, centroid (2, 1) and iuu 8/3, so its X moment is
  // 8/3 + 8 * 1 = 32/3.
  momInertia[0] = iuu + area * cy * cy;
  momInertia[1] = ivv + area * cx * cx;
  prodInertia = puv + area * cx * cy;
  radiiGyration[0] = std::sqrt(momInertia[0] / area);
  radiiGyration[1] = std::sqrt(momInertia[1] / area);

  // The tensor [[iuu, -puv], [-puv, ivv]]: the smaller moment first.
  const double mean = 0.5 * (iuu + ivv), half = 0.5 * (iuu - ivv);
  const double radius = std::hypot(half, puv);
  prinMoments[0] = mean - radius;
  prinMoments[1] = mean + radius;
  // Direction of the larger moment. When iuu equals ivv and puv is 0, atan2(0, 0) gives 0 and the
  // principal axes are the frame's own.
  const double angle = 0.5 * std::atan2(-2.0 * puv, iuu - ivv);
  prinAxes[1].set(std::cos(angle), std::sin(angle));
  prinAxes[0].set(-std::sin(angle), std::cos(angle));

  gp_Trsf toFrame;
  // Z comes from the two axes, not from the region's normal, so the frame is right-handed and its
  // Y is yAxis for either turn of the axes.
  toFrame.SetTransformation(gp_Ax3(odBrGpPoint(origin), odBrGpDir(xAxis.crossProduct(yAxis)), odBrGpDir(xAxis)));
  Bnd_Box box;
  // The copy leaves the shared body untouched. The two false flags keep triangulations and shape
  // tolerances out of the box.
  BRepBndLib::AddOptimal(BRepBuilderAPI_Transform(m_pBody->shape(), toFrame, true).Shape(), box, false, false);
  double x0 = 0.0, y0 = 0.0, z0 = 0.0, x1 = 0.0, y1 = 0.0, z1 = 0.0;
  box.Get(x0, y0, z0, x1, y1, z1);
  extentsLow.set(x0, y0);
  extentsHigh.set(x1, y1);
  return eOk;
}
