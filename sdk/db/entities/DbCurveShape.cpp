// The boxes and planes of database curves.
#include <memory>

#include "db/entities/DbCurve.h"
#include "db/entities/DbCurveShapePrivate.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbXline.h"
#include "db/entities/DbLine.h"
#include "ge/GeCurveExtents.h"
#include "ge/GeCurve3d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeLinearEnt3d.h"
#include "ge/GePlane.h"

namespace
{
// Takes ownership of the new curve at once; null means the curve has no single geometry, as with
// compound curves.
std::unique_ptr<OdGeCurve3d> geometryOf(const OdDbCurve& curve)
{
  OdGeCurve3d* pRaw = nullptr;
  return std::unique_ptr<OdGeCurve3d>(curve.getOdGeCurve(pRaw) == eOk ? pRaw : nullptr);
}

// Every exploded piece is a line on the carrier of the first.
bool explodedOnOneLine(const OdDbCurve& curve)
{
  OdRxObjectPtrArray pieces;
  if (curve.explode(pieces) != eOk)
    return false;
  return piecesOnOneLine(pieces, [](const OdRxObjectPtr& pPiece, OdGePoint3d& start, OdGePoint3d& end) {
    const OdDbLine* pLine = OdDbLine::cast(pPiece.get()).get();
    // A piece that is not a line, such as an arc, has no ends to offer as a straight run, and
    // false reports that.
    if (!pLine)
      return false;
    start = pLine->startPoint();
    end = pLine->endPoint();
    return true;
  });
}
} // namespace

OdResult OdDbCurve::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  const auto planeOfThis = [this](OdGePoint3d& origin, OdGeVector3d& normal) { return planeOf(origin, normal); };
  // Both questions are passed as callables, so the geometry or the explosion is made only if the
  // answer is asked for. Explosion serves curves without a geometry of their own.
  return odDbCurvePlane(plane, planarity, planeOfThis, [this] {
    const std::unique_ptr<OdGeCurve3d> pGeometry = geometryOf(*this);
    return pGeometry ? pGeometry->isKindOf(OdGe::kLinearEnt3d) : explodedOnOneLine(*this);
  });
}

OdResult OdDbCurve::getGeomExtents(OdGeExtents3d& extents) const
{
  // Rays and xlines do have a geometry, so this test must come before the next one; being endless,
  // they have no box.
  if (isKindOf(OdDbRay::desc()) || isKindOf(OdDbXline::desc()))
    return eInvalidExtents;
  if (const std::unique_ptr<OdGeCurve3d> pGeometry = geometryOf(*this))
    return geGetObjectExtents(*pGeometry, extents) ? eOk : eInvalidExtents;
  // Polylines and other compound curves: the box of their pieces.
  OdRxObjectPtrArray pieces;
  if (explode(pieces) != eOk || pieces.isEmpty())
    return eInvalidExtents;
  // The sum is kept apart so that extents stays unchanged if a later piece fails.
  OdGeExtents3d box;
  for (const OdRxObjectPtr& pPiece : pieces)
  {
    OdGeExtents3d pieceBox;
    // The kind is checked first because the cast after it is unchecked. One piece without a box
    // fails the whole curve, rather than giving a box that is too small.
    if (!pPiece->isKindOf(OdDbEntity::desc()) ||
        static_cast<const OdDbEntity&>(*pPiece).getGeomExtents(pieceBox) != eOk)
      return eInvalidExtents;
    box.addExt(pieceBox);
  }
  extents = box;
  return eOk;
}
