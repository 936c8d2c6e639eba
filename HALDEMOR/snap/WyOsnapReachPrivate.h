// How near the pick point, on the view plane, the snap points of one
// sub-entity can come. The search passes over sub-entities whose points can
// neither lie in the aperture nor come nearer than the best found.
#pragma once
#include <utility>
#include <vector>

#include "core/WySubentId.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

class CWyView;
class OdDbEntity;
class OdGeExtents3d;
class OdRxClass;

class CWyOsnapReach
{
public:
  // False for a perspective view, an aperture that lets every point count
  // as inside (0, not finite or negative), a view the aperture cannot be
  // measured in, or a pick point that is no number.
  bool Init(const CWyView* pView, const OdGePoint3d& pickPoint, double aperture);

  // No candidate inside the aperture is farther from the pick point.
  double ApertureReach() const { return m_reach + m_slack; }
  // What keeps a bound clear of rounding and of the winner rule's margins.
  double Slack() const { return m_slack; }
  // No snap point of the entry comes nearer the pick point; 0 when its
  // points cannot be bounded (pieces, nested paths, solids, entities with
  // their own snap extension or of other kinds).
  double LowerBound(const CWySubentPaths::Entry& entry) const;
  // The same for one point in world coordinates.
  double LowerBound(const OdGePoint3d& point) const;

private:
  OdGePoint2d ToPlane(const OdGePoint3d& point) const;
  // Whether a grip-points extension answers the entity's snaps.
  bool HasOwnSnaps(const OdDbEntity& entity) const;
  // Null for a box already in world coordinates.
  double DistanceTo(const OdGeExtents3d& box, const OdGeMatrix3d* pToWorld) const;

  // Projection along the view direction onto the view plane, in the
  // plane's unit right and up coordinates from the camera.
  OdGeVector3d m_right;
  OdGeVector3d m_up;
  OdGePoint3d m_camera;
  OdGePoint2d m_pick;
  double m_reach = 0.0;
  double m_slack = 0.0;
  mutable std::vector<std::pair<const OdRxClass*, bool>> m_ownSnaps;
};
