/*
 * Turns image pixels into model space, as a matrix and as a closed clip outline.
 */
#include "documents/WyGeomUtils.h"

#include "ge/GeTol.h"

OdGePoint3dArray CWyGeomUtils::GetImageBoundary(const OdGeMatrix3d& pixelToModel, const OdGePoint2d* points,
                                                unsigned int count)
{
  OdGePoint3dArray boundary;
  if (count == 0)
    return boundary;
  auto add = [&](double x, double y) { boundary.append(pixelToModel * OdGePoint3d(x + 0.5, y + 0.5, 0.0)); };
  if (count == 2)
  {
    // Before the transform, (0, 0) and (4, 2) give (0.5, 0.5), (0.5, 2.5), (4.5, 2.5), (4.5, 0.5)
    // and (0.5, 0.5) again.
    const OdGePoint2d& first = points[0];
    const OdGePoint2d& second = points[1];
    add(first.x, first.y);
    add(first.x, second.y);
    add(second.x, second.y);
    add(second.x, first.y);
    add(first.x, first.y);
    return boundary;
  }
  for (unsigned int i = 0; i < count; ++i)
    add(points[i].x, points[i].y);
  // A single point equals itself and stays alone; the explicit copy keeps append from reading an
  // element it may move.
  if (!points[count - 1].isEqualTo(points[0], OdGeContext::gTol))
    boundary.append(OdGePoint3d(boundary[0]));
  return boundary;
}

OdGeMatrix3d CWyGeomUtils::GetPixelToModelTransform(const OdGePoint3d& origin, const OdGeVector3d& u,
                                                    const OdGeVector3d& v, double height)
{
  OdGeMatrix3d result;
  // Rows run down against v, hence -v: with height 10, row 0 lies at 9.5 v.
  result.setCoordSystem(origin + u * 0.5 + v * (height - 0.5), u, -v, u.crossProduct(v));
  return result;
}
