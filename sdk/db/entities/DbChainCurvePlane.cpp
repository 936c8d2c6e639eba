// The plane of the three polylines (D-261).
#include "db/entities/DbChainCurve.h"
#include "ge/GePlane.h"
#include "ge/GeTol.h"

namespace
{
// Every piece is a line on the carrier of the first one of some length, as
// the curves' own plane test (D-252) has it; a chain without pieces is not.
bool piecesOnOneLine(const OdDbPieceChain& chain)
{
  if (chain.pieces.empty())
    return false;
  OdGePoint3d origin;
  OdGeVector3d direction;
  for (const OdDbCurvePiece& piece : chain.pieces)
  {
    if (piece.isArc)
      return false;
    if (direction.isZeroLength())
    {
      origin = piece.start;
      direction = piece.end - origin;
    }
    for (const OdGePoint3d& point : {piece.start, piece.end})
      if (direction.crossProduct(point - origin).length() > OdGeContext::gTol.equalPoint() * direction.length())
        return false;
  }
  return true;
}
} // namespace

OdResult OdDbChainCurve::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  OdGePoint3d origin;
  OdGeVector3d normal;
  planarity = OdDb::kNonPlanar;
  if (!planeOf(origin, normal))
    return eNotApplicable;
  plane.set(origin, normal);
  planarity = mayBeStraight() && piecesOnOneLine(chain()) ? OdDb::kLinear : OdDb::kPlanar;
  return eOk;
}
