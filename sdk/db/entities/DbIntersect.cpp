// Meetings of entities: each side as its geometric curves
// (a curve's own, or the lines and arcs of its explosion), the pairs met in
// the geometry library, each meeting kept once.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "db/entities/DbCurve.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeCurveIntersection.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLinearEnt3d.h"
#include "ge/GePlane.h"

namespace
{
using GeCurves = std::vector<std::unique_ptr<OdGeCurve3d>>;

// Meetings closer than this part of their distance from the origin (or
// than this, near it) are one.
constexpr double kMergeFraction = 1e-7;

// Straight curves run on for ever, arcs and elliptical arcs close.
std::unique_ptr<OdGeCurve3d> extended(std::unique_ptr<OdGeCurve3d> curve)
{
  switch (curve->type())
  {
  case OdGe::kLineSeg3d:
  case OdGe::kRay3d:
  {
    const OdGeLinearEnt3d& line = static_cast<const OdGeLinearEnt3d&>(*curve);
    return std::make_unique<OdGeLine3d>(line.pointOnLine(), line.direction());
  }
  case OdGe::kCircArc3d:
  {
    OdGeCircArc3d& arc = static_cast<OdGeCircArc3d&>(*curve);
    arc.setAngles(arc.startAng(), arc.startAng() + 2.0 * M_PI);
    return curve;
  }
  case OdGe::kEllipArc3d:
  {
    OdGeEllipArc3d& arc = static_cast<OdGeEllipArc3d&>(*curve);
    arc.setAngles(arc.startAng(), arc.startAng() + 2.0 * M_PI);
    return curve;
  }
  default:
    return curve;
  }
}

// False for an entity that is neither a curve with geometry nor a
// composite. Only a curve of its own is extended; composites are not.
bool curvesOf(const OdDbEntity& entity, bool extend, GeCurves& out)
{
  if (const OdDbCurve* pCurve = OdDbCurve::cast(&entity).get())
  {
    OdGeCurve3d* pGe = nullptr;
    if (pCurve->getOdGeCurve(pGe) == eOk)
    {
      std::unique_ptr<OdGeCurve3d> curve(pGe);
      out.push_back(extend ? extended(std::move(curve)) : std::move(curve));
      return true;
    }
  }
  OdRxObjectPtrArray parts;
  if (entity.explode(parts) != eOk)
    return false;
  for (const OdRxObjectPtr& pPart : parts)
    if (const OdDbEntity* pEntity = OdDbEntity::cast(pPart.get()).get())
      curvesOf(*pEntity, false, out);
  return true;
}

bool validRequest(const OdDbEntity* pEnt, OdDb::Intersect intType)
{
  return pEnt && intType >= OdDb::kOnBothOperands && intType <= OdDb::kExtendBoth;
}

void removeDuplicates(OdGePoint3dArray& points, unsigned int start)
{
  double size = 1.0;
  for (unsigned int i = start; i < points.length(); ++i)
    size = std::max(size, points[i].asVector().length());
  odGeRemoveDuplicatePoints(points, start, std::max(OdGeContext::gTol.equalPoint(), kMergeFraction * size));
}

std::unique_ptr<OdGeCurve3d> projected(const OdGeCurve3d& curve, const OdGePlane& plane)
{
  std::unique_ptr<OdGeEntity3d> pImage(curve.project(plane, plane.normal()));
  return std::unique_ptr<OdGeCurve3d>(static_cast<OdGeCurve3d*>(pImage.release()));
}

// The request checked and both entities' curves gathered, meet appends
// their meetings to points, and those closer than the pair's merge distance
// become one.
template <class Meet>
OdResult meetCurves(const OdDbEntity& entity, const OdDbEntity* pEnt, OdDb::Intersect intType,
                    OdGePoint3dArray& points, const Meet& meet)
{
  if (!validRequest(pEnt, intType))
    return eInvalidInput;
  GeCurves mine, theirs;
  if (!curvesOf(entity, intType & OdDb::kExtendThis, mine) || !curvesOf(*pEnt, intType & OdDb::kExtendArg, theirs))
    return eOk;
  const unsigned int start = points.length();
  meet(mine, theirs);
  removeDuplicates(points, start);
  return eOk;
}
} // namespace

OdResult OdDbEntity::intersectWith(const OdDbEntity* pEnt, OdDb::Intersect intType, OdGePoint3dArray& points,
                                   OdGsMarker, OdGsMarker) const
{
  return meetCurves(*this, pEnt, intType, points, [&points](const GeCurves& mine, const GeCurves& theirs) {
    for (const auto& a : mine)
      for (const auto& b : theirs)
        odGeIntersectCurves(*a, *b, points);
  });
}

OdResult OdDbEntity::intersectWith(const OdDbEntity* pEnt, OdDb::Intersect intType, const OdGePlane& projPlane,
                                   OdGePoint3dArray& points, OdGsMarker, OdGsMarker) const
{
  return meetCurves(*this, pEnt, intType, points, [&](const GeCurves& mine, const GeCurves& theirs) {
    for (const auto& a : mine)
    {
      // A curve seen end on has no image to meet.
      const std::unique_ptr<OdGeCurve3d> imageA = projected(*a, projPlane);
      if (!imageA)
        continue;
      for (const auto& b : theirs)
      {
        const std::unique_ptr<OdGeCurve3d> imageB = projected(*b, projPlane);
        if (!imageB)
          continue;
        OdGePoint3dArray seen;
        odGeIntersectCurves(*imageA, *imageB, seen);
        for (const OdGePoint3d& p : seen)
          odGeIntersectCurves(*a, OdGeLine3d(p, projPlane.normal()), points);
      }
    }
  });
}

OdResult OdDbEntity::explode(OdRxObjectPtrArray&) const
{
  return eNotApplicable;
}
