// The plane of the three polylines.
#include "db/entities/DbChainCurve.h"
#include "db/entities/DbCurveShapePrivate.h"
#include "ge/GePlane.h"
#include "ge/GeTol.h"

OdResult OdDbChainCurve::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  // isStraight is handed over as a lambda, so it runs only if odDbCurvePlane calls it.
  const auto planeOfThis = [this](OdGePoint3d& origin, OdGeVector3d& normal) { return planeOf(origin, normal); };
  return odDbCurvePlane(plane, planarity, planeOfThis, [this] { return isStraight(); });
}

bool OdDbChainCurve::isStraight() const
{
  // Both ends are written even for an arc; the false result marks the piece as no line segment.
  const auto lineEnds = [](const OdDbCurvePiece& piece, OdGePoint3d& start, OdGePoint3d& end) {
    start = piece.start;
    end = piece.end;
    return !piece.isArc;
  };
  return piecesOnOneLine(chain().pieces, lineEnds);
}
