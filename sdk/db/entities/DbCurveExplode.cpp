// Explosion of the polylines into lines and arcs.
#include <cmath>

#include "db/entities/DbArc.h"
#include "db/entities/DbChainCurve.h"
#include "db/entities/DbLine.h"

namespace
{
// The angle of a point about the centre in the arbitrary-axis frame of the
// normal, the frame an arc's angles are measured in.
double ocsAngle(const OdGePoint3d& point, const OdGePoint3d& center, const OdGeVector3d& normal)
{
  const OdGeVector3d x = normal.perpVector(), y = normal.crossProduct(x);
  const OdGeVector3d d = point - center;
  return std::atan2(d.dotProduct(y), d.dotProduct(x));
}

OdRxObjectPtr arcOf(const OdDbCurvePiece& piece)
{
  const OdGeVector3d normal = piece.xAxis.crossProduct(piece.yAxis).normal();
  OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(piece.center);
  pArc->setRadius(piece.radius);
  pArc->setNormal(normal);
  // An arc turns counter-clockwise about its normal: a clockwise segment
  // runs from its end to its start.
  const bool ccw = piece.sweep > 0.0;
  pArc->setStartAngle(ocsAngle(ccw ? piece.start : piece.end, piece.center, normal));
  pArc->setEndAngle(ocsAngle(ccw ? piece.end : piece.start, piece.center, normal));
  return pArc;
}

OdRxObjectPtr lineOf(const OdDbCurvePiece& piece)
{
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(piece.start);
  pLine->setEndPoint(piece.end);
  return pLine;
}
} // namespace

OdResult OdDbChainCurve::explode(OdRxObjectPtrArray& entitySet) const
{
  OdGeVector3d normal;
  OdGePoint3d origin;
  const bool planar = planeOf(origin, normal);
  for (const OdDbCurvePiece& piece : chain().pieces)
  {
    if (!piece.isArc && piece.start.isEqualTo(piece.end))
      continue;
    OdRxObjectPtr pPart = piece.isArc ? arcOf(piece) : lineOf(piece);
    OdDbEntity* pEntity = static_cast<OdDbEntity*>(pPart.get());
    pEntity->setPropertiesFrom(this);
    if (!piece.isArc && planar)
      static_cast<OdDbLine*>(pEntity)->setNormal(normal);
    entitySet.append(pPart);
  }
  return eOk;
}
