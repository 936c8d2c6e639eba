// A scan of every snap point without bounds, the peer of the object-snap
// search in its benchmark and tests: every mode asked of every entity
// through CWyGripPointsPE::getOsnapPoints, each point measured in the view
// and kept by the aperture filter's rule (an empty slot takes any point, a
// nearer point replaces the slot's unless the slot lies inside the aperture
// and the point does not), the winner by FindClosestOsnapPointCtx.
#pragma once
#include <cfloat>
#include <vector>

#include "db/ids/DbObjectId.h"
#include "snap/WyCurvePointsHelper.h"
#include "snap/WyGripPointsPE.h"
#include "snap/WyUtils.h"
#include "views/WyView.h"

namespace SnapTest
{
// Every mode that one entity answers alone and that needs no plug-in: all
// but the intersections, extension, parallel and geometric centre.
inline const std::vector<CWyOsnapPoint::OsnapMode>& pointModes()
{
  static const std::vector<CWyOsnapPoint::OsnapMode> modes = {
    CWyOsnapPoint::kOsnapEnd,       CWyOsnapPoint::kOsnapMid,           CWyOsnapPoint::kOsnapCenter,
    CWyOsnapPoint::kOsnapNode,      CWyOsnapPoint::kOsnapQuadrant,      CWyOsnapPoint::kOsnapInsertion,
    CWyOsnapPoint::kOsnapPerpendicular, CWyOsnapPoint::kOsnapTangent, CWyOsnapPoint::kOsnapNearest};
  return modes;
}

inline short maskOf(const std::vector<CWyOsnapPoint::OsnapMode>& modes)
{
  short mask = 0;
  for (CWyOsnapPoint::OsnapMode mode : modes)
    mask = static_cast<short>(mask | (1 << (mode - 1)));
  return mask;
}

// The index of the winning slot, -1 for none; winner is its node.
inline int scanEveryPoint(const CWyView& view, const std::vector<OdDbObjectId>& ids,
                          const std::vector<CWyOsnapPoint::OsnapMode>& modes, const OdGePoint3d& pick,
                          const OdGePoint3d& last, double aperture, CWyOsnapPointNode& winner)
{
  using Ctx = WyCurvePointsHelper::OsnapPointNodePickPointCtx;
  std::vector<Ctx> modeSlots(14);
  const OdGeMatrix3d toEye = view.GetWorldToEyeTransform();
  for (const OdDbObjectId& id : ids)
  {
    const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject());
    for (CWyOsnapPoint::OsnapMode mode : modes)
    {
      OdGePoint3dArray points;
      CWyGripPointsPE::getOsnapPoints(pEntity.get(), CWyOsnapPoint::ConvertOsnapMode(mode), 0, pick, last, toEye,
                                      points, false);
      Ctx& slot = modeSlots[CWyUtils::GetIndexFromOsnapMode(mode, true)];
      for (const OdGePoint3d& point : points)
      {
        OdGeVector3d offset;
        int where = CWyUtils::kApertureUndecided;
        if (!CWyUtils::GetPointOffsetFromViewPoint(&view, point, pick, offset, nullptr, &where, aperture, true) ||
            where == CWyUtils::kApertureUndecided)
          continue;
        const double d = offset.length();
        const bool inside = where != CWyUtils::kApertureOutside;
        if (slot.m_distance == DBL_MAX || (!(slot.m_bInAperture && !inside) && d < slot.m_distance))
          slot = Ctx(d, CWyOsnapPointNode(mode, point, CWyDetailedSubentPathPair()), inside);
      }
    }
  }
  const int index = WyCurvePointsHelper::FindClosestOsnapPointCtx(&view, modeSlots, nullptr);
  if (index >= 0)
    winner = modeSlots[index].m_node;
  return index;
}
} // namespace SnapTest
