// The boxes and planes of database curves (D-250, D-252).
#include <memory>

#include "db/entities/DbCurve.h"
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
std::unique_ptr<OdGeCurve3d> geometryOf(const OdDbCurve& curve)
{
  OdGeCurve3d* pRaw = nullptr;
  return std::unique_ptr<OdGeCurve3d>(curve.getOdGeCurve(pRaw) == eOk ? pRaw : nullptr);
}

// Every exploded piece is a line on the carrier of the first.
bool piecesOnOneLine(const OdDbCurve& curve)
{
  OdRxObjectPtrArray pieces;
  if (curve.explode(pieces) != eOk || pieces.isEmpty())
    return false;
  OdGePoint3d origin;
  OdGeVector3d direction;
  for (const OdRxObjectPtr& pPiece : pieces)
  {
    const OdDbLine* pLine = OdDbLine::cast(pPiece.get()).get();
    if (!pLine)
      return false;
    if (direction.isZeroLength())
    {
      origin = pLine->startPoint();
      direction = pLine->endPoint() - origin;
    }
    for (const OdGePoint3d& point : {pLine->startPoint(), pLine->endPoint()})
      if (direction.crossProduct(point - origin).length() > OdGeContext::gTol.equalPoint() * direction.length())
        return false;
  }
  return true;
}
} // namespace

OdResult OdDbCurve::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  OdGePoint3d origin;
  OdGeVector3d normal;
  planarity = OdDb::kNonPlanar;
  if (!planeOf(origin, normal))
    return eNotApplicable;
  plane.set(origin, normal);
  const std::unique_ptr<OdGeCurve3d> pGeometry = geometryOf(*this);
  const bool linear = pGeometry ? pGeometry->isKindOf(OdGe::kLinearEnt3d) : piecesOnOneLine(*this);
  planarity = linear ? OdDb::kLinear : OdDb::kPlanar;
  return eOk;
}

OdResult OdDbCurve::getGeomExtents(OdGeExtents3d& extents) const
{
  if (isKindOf(OdDbRay::desc()) || isKindOf(OdDbXline::desc()))
    return eInvalidExtents;
  if (const std::unique_ptr<OdGeCurve3d> pGeometry = geometryOf(*this))
    return geGetObjectExtents(*pGeometry, extents) ? eOk : eInvalidExtents;
  // Polylines and other compound curves: the box of their pieces.
  OdRxObjectPtrArray pieces;
  if (explode(pieces) != eOk || pieces.isEmpty())
    return eInvalidExtents;
  OdGeExtents3d box;
  for (const OdRxObjectPtr& pPiece : pieces)
  {
    OdGeExtents3d pieceBox;
    if (!pPiece->isKindOf(OdDbEntity::desc()) ||
        static_cast<const OdDbEntity&>(*pPiece).getGeomExtents(pieceBox) != eOk)
      return eInvalidExtents;
    box.addExt(pieceBox);
  }
  extents = box;
  return eOk;
}
