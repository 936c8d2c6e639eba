/*
 * Reads the boundary of a planar face out of its B-rep into a region record. The face is checked,
 * looked up in the B-rep and asked for its normal; then each loop becomes a contour of new curves,
 * and the order of the loops alone decides which one is the outer.
 */
#include "solids/WyFacesRegion.h"

#include "br/BrLoop.h"
#include "br/BrModelerQueries.h"
#include "br/BrTraversers.h"
#include "db/entities/DbCurveGe.h"
#include "solids/WyFacesBrep.h"
#include "solids/WyFacesQueries.h"

namespace WyFaces
{
namespace
{
// The loop's edges as new curves, with the normal and their box.
bool contourOf(const OdBrLoop& loop, const OdGeVector3d& normal, WyContour& contour)
{
  OdBrLoopEdgeTraverser edges;
  for (edges.setLoop(loop); !edges.done(); edges.next())
  {
    const OdDbCurvePtr pCurve = odDbCurveOfEdge(edges.getEdge(), normal);
    if (pCurve.isNull())
      return false;
    OdGeExtents3d box;
    // A curve without extents still joins the contour; only the box does without it.
    if (pCurve->getGeomExtents(box) == eOk)
      contour.extents.addExt(box);
    contour.curves.push_back(pCurve);
  }
  contour.normal = normal;
  return !contour.curves.empty();
}
} // namespace

bool faceLoopsToRegion(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, WyRegion& region)
{
  region.clear();
  OdBrBrep brep;
  OdBrFace theFace;
  OdGePoint3d point;
  OdGeVector3d normal;
  if (!isPlanar(entity, face) || !getBrep(entity, brep) || !getBrFace(brep, face, theFace) ||
      !odBrFacePointAndNormal(theFace, point, normal))
    return false;
  bool outer = true;
  OdBrFaceLoopTraverser loops;
  for (loops.setFace(theFace); !loops.done(); loops.next())
  {
    WyContour contour;
    if (!contourOf(loops.getLoop(), normal, contour))
    {
      // One edge without a curve discards the whole record, since a partly filled one would pass
      // for a face with fewer holes.
      region.clear();
      return false;
    }
    region.extents.addExt(contour.extents);
    if (outer)
      region.outer = contour;
    else
      region.holes.push_back(contour);
    outer = false;
  }
  region.normal = normal;
  return true;
}
} // namespace WyFaces
