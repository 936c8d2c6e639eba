// The plane of the three polylines (D-261).
#include "db/DbChainCurve.h"
#include "db/DbCurveShapePrivate.h"
#include "ge/GePlane.h"
#include "ge/GeTol.h"

OdResult OdDbChainCurve::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  OdGePoint3d origin;
  OdGeVector3d normal;
  // Set before the early return, so a caller that gets eNotApplicable reads kNonPlanar; the plane
  // is then left untouched.
  planarity = OdDb::kNonPlanar;
  if (!planeOf(origin, normal))
    return eNotApplicable;
  plane.set(origin, normal);
  // Gives a piece's two ends and answers false for an arc, which is not a straight run between
  // them.
  const auto lineEnds = [](const OdDbCurvePiece& piece, OdGePoint3d& start, OdGePoint3d& end) {
    start = piece.start;
    end = piece.end;
    return !piece.isArc;
  };
  planarity = mayBeStraight() && piecesOnOneLine(chain().pieces, lineEnds) ? OdDb::kLinear : OdDb::kPlanar;
  return eOk;
}
