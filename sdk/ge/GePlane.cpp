/*
 * Keeps a plane as an origin, two axes that need be neither unit nor perpendicular, and a unit
 * normal derived from them. Both the constructors with arguments and transformBy end in setFrame,
 * which writes all four together; reverseNormal is the one later change that bypasses it.
 * Distance, projection and comparison work from the normal and the origin, while parameters are
 * solved from the axes. The point methods that take a plane are defined here too and lean on the
 * same queries.
 */
#include "ge/GePlane.h"

#include <cmath>

#include "ge/GeLinearEnt3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"

OdGePlanarEnt::OdGePlanarEnt()
  : m_uAxis(OdGeVector3d::kXAxis), m_vAxis(OdGeVector3d::kYAxis), m_normal(OdGeVector3d::kZAxis)
{
}

// Each level tests its own kind and then asks its base, so a plane also answers to the kinds above
// it.
bool OdGePlanarEnt::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kPlanarEnt || OdGeSurface::isKindOf(entType);
}

OdGePoint2d OdGePlanarEnt::paramOf(const OdGePoint3d& point, const OdGeTol&) const
{
  // The least-squares solution, for axes of any angle.
  const OdGeVector3d d = point - m_origin;
  const double uu = m_uAxis.dotProduct(m_uAxis), uv = m_uAxis.dotProduct(m_vAxis), vv = m_vAxis.dotProduct(m_vAxis);
  const double du = m_uAxis.dotProduct(d), dv = m_vAxis.dotProduct(d);
  // Positive as long as the axes are not parallel, which setFrame demands. For u = (2,0,0), v =
  // (1,1,0) and d = (3,1,5): uu 4, uv 2, vv 2, du 6, dv 4, det 4, giving (1, 1); the height 5
  // drops out.
  const double det = uu * vv - uv * uv;
  return OdGePoint2d((du * vv - dv * uv) / det, (dv * uu - du * uv) / det);
}

OdGePoint3d OdGePlanarEnt::evaluate(const OdGePoint2d& param, OdGeVector3d derivatives[5]) const
{
  // The order is d/du, d/dv, then the three second derivatives, zero on a flat surface; all five
  // slots are written.
  derivatives[0] = m_uAxis;
  derivatives[1] = m_vAxis;
  for (int i = 2; i < 5; ++i)
    derivatives[i] = OdGeVector3d::kIdentity;
  return m_origin + m_uAxis * param.x + m_vAxis * param.y;
}

void OdGePlanarEnt::setFrame(const OdGePoint3d& origin, const OdGeVector3d& uAxis,
                             const OdGeVector3d& vAxis)
{
  // Computed before any member is written, so axes refused here leave the old frame whole.
  m_normal = uAxis.crossProduct(vAxis).normal();
  m_origin = origin;
  m_uAxis = uAxis;
  m_vAxis = vAxis;
}

bool OdGePlanarEnt::isEqualFrame(const OdGePlanarEnt& other, const OdGeTol& tol) const
{
  return isCoplanarTo(other, tol) && m_normal.isCodirectionalTo(other.m_normal, tol);
}

bool OdGePlanarEnt::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return std::fabs(m_normal.dotProduct(point - m_origin)) <= tol.equalPoint();
}

OdGeEntity3d& OdGePlanarEnt::transformBy(const OdGeMatrix3d& xfm)
{
  // The normal is rebuilt from the moved axes, so it stays perpendicular under uneven scaling.
  // Mirroring z leaves the XY plane's normal at +Z, since neither axis changes.
  setFrame(xfm * m_origin, xfm * m_uAxis, xfm * m_vAxis);
  return *this;
}

void OdGePlanarEnt::getCoordSystem(OdGePoint3d& origin, OdGeVector3d& axis1,
                                   OdGeVector3d& axis2) const
{
  origin = m_origin;
  axis1 = m_uAxis;
  axis2 = m_vAxis;
}

bool OdGePlanarEnt::project(const OdGePoint3d& point, const OdGeVector3d& projectDirection,
                            OdGePoint3d& projectedPoint, const OdGeTol&) const
{
  const double along = m_normal.dotProduct(projectDirection);
  if (std::fabs(along) < 1e-300)
    return false;
  // The direction's length cancels out. Onto the XY plane from (0,0,4) along (1,0,-2): along is
  // -2, the factor -4 / -2 = 2, the result (2,0,0).
  projectedPoint = point + projectDirection * (m_normal.dotProduct(m_origin - point) / along);
  return true;
}

OdGePoint3d OdGePlanarEnt::closestPointTo(const OdGePoint3d& point) const
{
  return point - m_normal * m_normal.dotProduct(point - m_origin);
}

bool OdGePlanarEnt::isParallelTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const
{
  return line.direction().isPerpendicularTo(m_normal, tol);
}

bool OdGePlanarEnt::isParallelTo(const OdGePlanarEnt& plane, const OdGeTol& tol) const
{
  return m_normal.isParallelTo(plane.m_normal, tol);
}

bool OdGePlanarEnt::isCoplanarTo(const OdGePlanarEnt& plane, const OdGeTol& tol) const
{
  // One point is enough once the normals are parallel; isEqualFrame adds that they point the same
  // way, but compares neither origins nor axes.
  return isParallelTo(plane, tol) && isOn(plane.m_origin, tol);
}

const OdGePlane OdGePlane::kXYPlane;
// The axis pairs run in cyclic order, so the normals are +X here and +Y below; swapping a pair
// would turn its normal round.
const OdGePlane OdGePlane::kYZPlane(OdGePoint3d::kOrigin, OdGeVector3d::kYAxis, OdGeVector3d::kZAxis);
const OdGePlane OdGePlane::kZXPlane(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis);

OdGePlane::OdGePlane() = default;

OdGePlane::OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal)
{
  set(origin, normal);
}

OdGePlane::OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis)
{
  set(origin, uAxis, vAxis);
}

OdGePlane& OdGePlane::set(const OdGePoint3d& point, const OdGeVector3d& normal)
{
  const OdGeMatrix3d frame = OdGeMatrix3d::planeToWorld(normal);
  setFrame(point, frame * OdGeVector3d::kXAxis, frame * OdGeVector3d::kYAxis);
  return *this;
}

OdGePlane& OdGePlane::set(const OdGePoint3d& origin, const OdGeVector3d& uAxis,
                          const OdGeVector3d& vAxis)
{
  setFrame(origin, uAxis, vAxis);
  return *this;
}

bool OdGePlane::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kPlane || OdGePlanarEnt::isKindOf(entType);
}

bool OdGePlane::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const
{
  // The type test comes first because the cast is valid only for a plane.
  return other.type() == type() && isEqualFrame(static_cast<const OdGePlane&>(other), tol);
}

void OdGePlane::get(double& a, double& b, double& c, double& d) const
{
  a = m_normal.x;
  b = m_normal.y;
  c = m_normal.z;
  // For the plane z = 5 with normal +Z this gives (0, 0, 1, -5).
  d = -m_normal.dotProduct(m_origin.asVector());
}

double OdGePlane::signedDistanceTo(const OdGePoint3d& point) const
{
  // Positive on the side the normal points to, so reverseNormal flips the sign.
  return m_normal.dotProduct(point - m_origin);
}

OdGePlane& OdGePlane::reverseNormal()
{
  // Turning one axis along with the normal keeps the normal equal to u x v. A point with
  // parameters (2, 3) has (2, -3) afterwards.
  m_vAxis = -m_vAxis;
  m_normal = -m_normal;
  return *this;
}

bool OdGePlane::intersectWith(const OdGeLinearEnt3d& line, OdGePoint3d& point,
                              const OdGeTol& tol) const
{
  return line.intersectWith(*this, point, tol);
}

OdGePoint3d OdGePoint3d::project(const OdGePlane& plane, const OdGeVector3d& vect) const
{
  // Starts as the point itself, because the plane leaves it unchanged when the direction is
  // parallel.
  OdGePoint3d projected = *this;
  plane.project(*this, vect, projected);
  return projected;
}

OdGePoint3d OdGePoint3d::orthoProject(const OdGePlane& plane) const
{
  return plane.closestPointTo(*this);
}

OdGePoint2d OdGePoint3d::convert2d(const OdGePlanarEnt& plane) const
{
  OdGePoint3d origin;
  OdGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  // The axes need not be perpendicular: solve the 2x2 Gram system.
  const OdGeVector3d w = plane.closestPointTo(*this) - origin;
  const double uu = u.dotProduct(u), uv = u.dotProduct(v), vv = v.dotProduct(v);
  const double wu = w.dotProduct(u), wv = w.dotProduct(v);
  const double det = uu * vv - uv * uv;
  return {(wu * vv - wv * uv) / det, (wv * uu - wu * uv) / det};
}
