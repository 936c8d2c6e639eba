// Frames around texts.
#include "db/entities/DbPolyline.h"
#include "db/entities/DbText.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeTol.h"

namespace
{
// Each point is compared with the first one only; an empty array passes, so the caller tests the
// size first.
bool allCoincide(const OdGePoint3dArray& points)
{
  for (const OdGePoint3d& point : points)
    if (!point.isEqualTo(points[0], OdGeContext::gTol))
      return false;
  return true;
}
} // namespace

// An entity that is neither kind of text leaves box untouched. Without four corners that differ,
// box is still replaced by a new polyline, with properties and normal but no vertices.
void CWyUtilsDocuments::GetBoundingBoxOfText(OdSmartPtr<OdDbEntity> text, OdSmartPtr<OdDbPolyline>& box)
{
  double height = 0.0;
  OdGePoint3dArray corners;
  OdGeVector3d normal;
  if (const OdDbMTextPtr pMText = OdDbMText::cast(text))
  {
    height = pMText->textHeight();
    pMText->getBoundingPoints(corners);
    normal = pMText->normal();
  }
  else if (const OdDbTextPtr pText = OdDbText::cast(text))
  {
    height = pText->height();
    pText->getBoundingPoints(corners);
    normal = pText->normal();
  }
  else
    return;
  box = OdDbPolyline::createObject();
  box->setPropertiesFrom(text.get(), true);
  box->setNormal(normal);
  if (corners.size() != 4 || allCoincide(corners))
    return;

  // Polyline vertices are plane coordinates, so the corners are carried into the plane of the
  // normal, and their z goes into the elevation.
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(box->normal());
  OdGePoint2d p[4];
  for (int i = 0; i < 4; ++i)
  {
    const OdGePoint3d q = toPlane * corners[unsigned(i)];
    p[i] = OdGePoint2d(q.x, q.y);
  }
  // The margin runs along the text's own directions, from its left to its
  // right edge and from its bottom to its top, so that the frame grows
  // outwards whatever the rotation.
  const OdGeVector2d side = p[1] - p[0];
  const OdGeVector2d rise = p[0] - p[2];
  // A text without width takes its right from rise turned clockwise: rise (0, 2) gives (1, 0).
  const OdGeVector2d right = !side.isZeroLength()   ? side.normal()
                             : !rise.isZeroLength() ? OdGeVector2d(rise.y, -rise.x).normal()
                                                    : OdGeVector2d::kXAxis;
  const OdGeVector2d up = !rise.isZeroLength() ? rise.normal() : OdGeVector2d(-right.y, right.x);
  const double m = height / 3.0;
  const OdGeVector2d r = right * m;
  const OdGeVector2d u = up * m;

  box->setClosed(true);
  box->setElevation((toPlane * corners[0]).z);
  // The order 0, 1, 3, 2 walks round the frame, as corners 2 and 3 lie below 0 and 1; 0, 1, 2, 3
  // would cross itself. With height 3 the margin is 1, and a 10 by 3 box becomes 12 by 5.
  const OdGePoint2d vertices[] = {p[0] - r + u, p[1] + r + u, p[3] + r - u, p[2] - r - u};
  for (const OdGePoint2d& vertex : vertices)
    box->addVertexAt(box->numVerts(), vertex, 0.0, -1.0, -1.0);
}
