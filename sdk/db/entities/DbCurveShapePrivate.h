// The plane and the plane tests that database curves of every kind share.
#pragma once
#include "db/core/OdDb.h"
#include "ge/GePlane.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"

// Every piece is a line on the carrier of the first one of some length, as
// the curves' own plane test has it; no pieces are not.
// ends(piece, start, end) gives a piece's ends, false for a piece that is no
// line.
template <class Pieces, class Ends>
bool piecesOnOneLine(const Pieces& pieces, Ends&& ends)
{
  if (pieces.begin() == pieces.end())
    return false;
  OdGePoint3d origin;
  OdGeVector3d direction;
  for (const auto& piece : pieces)
  {
    OdGePoint3d start, end;
    if (!ends(piece, start, end))
      return false;
    if (direction.isZeroLength())
    {
      origin = start;
      direction = end - origin;
    }
    for (const OdGePoint3d& point : {start, end})
      if (direction.crossProduct(point - origin).length() > OdGeContext::gTol.equalPoint() * direction.length())
        return false;
  }
  return true;
}

// The plane that planeOf(origin, normal) finds, linear where linear() says
// so and planar otherwise; eNotApplicable, the plane untouched, where it
// finds none.
template <class PlaneOf, class Linear>
OdResult odDbCurvePlane(OdGePlane& plane, OdDb::Planarity& planarity, PlaneOf&& planeOf, Linear&& linear)
{
  OdGePoint3d origin;
  OdGeVector3d normal;
  planarity = OdDb::kNonPlanar;
  if (!planeOf(origin, normal))
    return eNotApplicable;
  plane.set(origin, normal);
  planarity = linear() ? OdDb::kLinear : OdDb::kPlanar;
  return eOk;
}
