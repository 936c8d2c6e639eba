// The reach of a sub-entity's snap points. Every point the SDK gives a
// line, arc, circle, ellipse, point or lightweight polyline for a built-in
// mode lies on the curve or at a centre of one of its arcs, so a box around
// the curve and its centres holds them all; the box's image on the view
// plane bounds their distance from the pick point.
#include "snap/WyOsnapReachPrivate.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <QtCore/QPointF>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbGripPointsPE.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPoint.h"
#include "db/entities/DbPolyline.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeExtents3d.h"
#include "ge/GePlane.h"
#include "ge/GeTol.h"
#include "snap/WyUtils.h"
#include "views/WyView.h"

namespace
{
// Well above the rounding of the measurement and the tolerance of its
// aperture test, and far above the winner rule's margin of 1e-10.
constexpr double kRelativeSlack = 1e-6;
constexpr double kAbsoluteSlack = 1e-8;

void addBall(OdGeExtents3d& box, const OdGePoint3d& centre, double radius)
{
  const OdGeVector3d reach(radius, radius, radius);
  box.addPoint(centre - reach);
  box.addPoint(centre + reach);
}

void addPolyline(OdGeExtents3d& box, const OdDbPolyline& polyline)
{
  for (unsigned int i = 0; i < polyline.numVerts(); ++i)
  {
    OdGePoint3d vertex;
    polyline.getPointAt(i, vertex);
    box.addPoint(vertex);
    if (polyline.segType(i) == OdDbPolyline::kArc)
    {
      OdGeCircArc3d arc;
      polyline.getArcSegAt(i, arc);
      addBall(box, arc.center(), arc.radius());
    }
  }
}

// The box of every snap point of the entity, in its own coordinates; false
// for an entity of another kind.
bool snapBox(const OdDbEntity& entity, OdGeExtents3d& box)
{
  const OdRxClass* pClass = entity.isA();
  if (pClass == OdDbLine::desc())
  {
    const OdDbLine& line = static_cast<const OdDbLine&>(entity);
    box.addPoint(line.startPoint());
    box.addPoint(line.endPoint());
  }
  else if (pClass == OdDbCircle::desc())
  {
    const OdDbCircle& circle = static_cast<const OdDbCircle&>(entity);
    addBall(box, circle.center(), circle.radius());
  }
  else if (pClass == OdDbArc::desc())
  {
    const OdDbArc& arc = static_cast<const OdDbArc&>(entity);
    addBall(box, arc.center(), arc.radius());
  }
  else if (pClass == OdDbEllipse::desc())
  {
    const OdDbEllipse& ellipse = static_cast<const OdDbEllipse&>(entity);
    addBall(box, ellipse.center(), ellipse.majorAxis().length());
  }
  else if (pClass == OdDbPoint::desc())
    box.addPoint(static_cast<const OdDbPoint&>(entity).position());
  else if (pClass == OdDbPolyline::desc())
    addPolyline(box, static_cast<const OdDbPolyline&>(entity));
  else
    return false;
  return box.isValidExtents();
}

// Only a whole entity of the drawing itself, picked at its own level.
bool plainEntity(const CWySubentPaths::Entry& entry)
{
  const CWySubentPath* pPath = entry.first.get();
  return pPath && entry.second.isEmpty() && pPath->level() == 0 && pPath->path().objectIds().size() == 1 &&
         pPath->path().subentId().type() == OdDb::kNullSubentType;
}

double largest(const OdGePoint3d& point)
{
  return std::max({std::fabs(point.x), std::fabs(point.y), std::fabs(point.z)});
}
} // namespace

bool CWyOsnapReach::Init(const CWyView* pView, const OdGePoint3d& pickPoint, double aperture)
{
  if (!pView || pView->isPerspective() || !(aperture > 0.0) || !std::isfinite(aperture))
    return false;
  OdGeVector3d direction;
  OdGeVector3d right;
  OdGeVector3d up;
  if (!CWyUtils::GetViewCoords(pView, direction, &m_camera, &right, &up))
    return false;
  // The parts along the plane's normal go along the view direction.
  const OdGeVector3d normal = right.crossProduct(up);
  const double along = direction.dotProduct(normal);
  if (!(std::fabs(along) > 1e-12 * direction.length()))
    return false;
  m_right = right - normal * (direction.dotProduct(right) / along);
  m_up = up - normal * (direction.dotProduct(up) / along);
  m_pick = ToPlane(pickPoint);
  // The aperture square as the measurement builds it, from the pick point's
  // pixel on the view plane.
  const OdGePlane plane(m_camera, right, up);
  QPointF centre;
  pView->WorldToPixel(pickPoint, centre);
  const double half = aperture + 0.5;
  double farthest = std::max(largest(pickPoint), largest(m_camera));
  m_reach = 0.0;
  for (const double dx : {-half, half})
    for (const double dy : {-half, half})
    {
      OdGePoint3d corner;
      if (pView->DeviceToWorld(OdGePoint2d(centre.x() + dx, centre.y() + dy), plane, corner) != WyResult::kOk)
        return false;
      m_reach = std::max(m_reach, ToPlane(corner).distanceTo(m_pick));
      farthest = std::max(farthest, largest(corner));
    }
  // The square's box reaches at most a half diagonal beyond its corners.
  m_reach *= std::sqrt(2.0);
  // The aperture test grows the square by the tolerance scaled to its size.
  const double grown = 4.0 * OdGeContext::gTol.equalVector() * std::max(1.0, 3.0 * m_reach);
  m_slack = kRelativeSlack * m_reach + kAbsoluteSlack * (1.0 + farthest) + grown;
  return std::isfinite(m_pick.x) && std::isfinite(m_pick.y) && std::isfinite(m_reach) && std::isfinite(m_slack);
}

OdGePoint2d CWyOsnapReach::ToPlane(const OdGePoint3d& point) const
{
  const OdGeVector3d offset = point - m_camera;
  return OdGePoint2d(offset.dotProduct(m_right), offset.dotProduct(m_up));
}

double CWyOsnapReach::DistanceTo(const OdGeExtents3d& box, const OdGeMatrix3d* pToWorld) const
{
  OdGeExtents3d placed = box;
  if (pToWorld)
    placed.transformBy(*pToWorld);
  const OdGePoint3d& low = placed.minPoint();
  const OdGePoint3d& high = placed.maxPoint();
  // A box's image reaches from the image of its centre by the half sizes
  // taken along each axis of the map.
  const OdGeVector3d half = (high - low) * 0.5;
  const OdGePoint2d middle = ToPlane(low + half);
  const double rx = std::fabs(half.x * m_right.x) + std::fabs(half.y * m_right.y) + std::fabs(half.z * m_right.z);
  const double ry = std::fabs(half.x * m_up.x) + std::fabs(half.y * m_up.y) + std::fabs(half.z * m_up.z);
  const double dx = std::max(0.0, std::fabs(middle.x - m_pick.x) - rx);
  const double dy = std::max(0.0, std::fabs(middle.y - m_pick.y) - ry);
  const double distance = std::sqrt(dx * dx + dy * dy);
  return std::isfinite(distance) ? std::max(0.0, distance - m_slack) : 0.0;
}

double CWyOsnapReach::LowerBound(const CWySubentPaths::Entry& entry) const
{
  if (!plainEntity(entry))
    return 0.0;
  OdGeMatrix3d toWorld;
  bool placed = false;
  // What the search opens for a path without pieces.
  const OdDbEntityPtr pEntity =
    entry.first->subentPtr(CWySubentPath::kLast, &toWorld, nullptr, false, nullptr, &placed);
  OdGeExtents3d box;
  if (pEntity.isNull() || !snapBox(*pEntity, box) || HasOwnSnaps(*pEntity))
    return 0.0;
  return DistanceTo(box, placed ? &toWorld : nullptr);
}

double CWyOsnapReach::LowerBound(const OdGePoint3d& point) const
{
  const double distance = ToPlane(point).distanceTo(m_pick);
  return std::isfinite(distance) ? std::max(0.0, distance - m_slack) : 0.0;
}

bool CWyOsnapReach::HasOwnSnaps(const OdDbEntity& entity) const
{
  // An extension is found through the class and its parents, which stay
  // the same during one search.
  const OdRxClass* pClass = entity.isA();
  for (const std::pair<const OdRxClass*, bool>& known : m_ownSnaps)
    if (known.first == pClass)
      return known.second;
  const bool own = !OdDbGripPointsPE::cast(&entity).isNull();
  m_ownSnaps.emplace_back(pClass, own);
  return own;
}
