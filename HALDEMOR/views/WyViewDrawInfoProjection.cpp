// The transforms of the draw information and its initial active area.
#include <cmath>

#include "documents/WyDatabase.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbPlotSettings.h"
#include "db/entities/DbViewport.h"
#include "ge/GeExtents2d.h"
#include "gs/GsNode.h"
#include "root/OdAssert.h"
#include "views/WyVectorizeDevice.h"
#include "views/WyView.h"
#include "views/WyViewDrawInfo.h"
#include "views/WyViewportEntity.h"

namespace
{
// x, y, z / (1 - z/d).
OdGeMatrix3d perspectiveTransform(double distance)
{
  OdGeMatrix3d result;
  // The last row makes w = 1 - z/d, and the point product divides by it. With d = 10, a point at x
  // = 1, z = 5 gets w = 0.5 and lands at x = 2, z = 10.
  result(3, 2) = -1.0 / distance;
  return result;
}

// Maps the -1 to 1 square of the projection onto pixels, shifted by dx, dy. A width of 800 sends
// -1 to 0 and 1 to 800.
OdGeMatrix3d viewportMatrix(const CWyViewDrawInfo* pInfo, double dx, double dy)
{
  OdGeMatrix3d result;
  result(0, 0) = pInfo->m_dPixelWidth / 2;
  result(1, 1) = pInfo->m_dPixelHeight / 2;
  result(0, 3) = pInfo->m_dPixelWidth / 2 + dx;
  result(1, 3) = pInfo->m_dPixelHeight / 2 + dy;
  if (result(0, 0) == 0.0 || result(1, 1) == 0.0)
    ODA_FAIL_M("res(0,0) != 0.0 && res(1,1) != 0.0");
  return result;
}

// Equal corners pass, so a flat or single-point box counts as valid; a default-constructed box has
// its minimum above its maximum and fails.
bool isValidBox(const OdGeExtents3d& box)
{
  const OdGePoint3d& low = box.minPoint();
  const OdGePoint3d& high = box.maxPoint();
  return low.x <= high.x && low.y <= high.y && low.z <= high.z;
}

void addValid(OdGeExtents3d& to, const OdGeExtents3d& box)
{
  if (isValidBox(box))
    to.addExt(box);
}

// The node extents of a drawable in the view; invalid without a node.
OdGeExtents3d nodeExtents(const OdGiDrawable* pDrawable, const CWyView* pView)
{
  OdGeExtents3d box;
  const OdGsNode* pNode = pDrawable ? dynamic_cast<const OdGsNode*>(pDrawable->gsNode()) : nullptr;
  if (pNode)
    pNode->extents(pView, box);
  return box;
}

OdGeExtents3d blockExtents(const OdDbObjectId& blockId, const CWyView* pView)
{
  const OdDbObjectPtr pBlock = blockId.openObject();
  return nodeExtents(pBlock.get(), pView);
}

// What the view shows, in world coordinates; invalid when nothing bounds it.
OdGeExtents3d sceneExtents(const CWyView* pView, bool cachedExtentsOnly)
{
  OdGeExtents3d extents;
  const OdUInt32 count = pView->GetDrawableCount();
  if (count != 0)
  {
    for (OdUInt32 i = 0; i < count; ++i)
    {
      const OdGiDrawablePtr pDrawable = pView->GetDrawableAt(i);
      if (pDrawable.isNull())
        continue;
      // A drawable with a node is measured by that alone, even if the node yields nothing;
      // geometry is computed only without a node, and not when cached extents are demanded.
      if (pDrawable->gsNode())
        addValid(extents, nodeExtents(pDrawable.get(), pView));
      else if (!cachedExtentsOnly)
      {
        OdGeExtents3d box;
        if (pDrawable->getGeomExtents(box) == eOk)
          addValid(extents, box);
      }
    }
    return extents;
  }
  const CWyVectorizeDevice* pDevice = pView->GetVectorizeDevice();
  CWyDatabase* pDatabase = pDevice ? pDevice->GetWyDatabase() : nullptr;
  if (!pDatabase)
    return extents;
  const OdDbPlotSettingsPtr pLayout =
    OdDbPlotSettings::cast(pDevice->GetLayoutObjectId().openObject().get());
  const bool paperLayout = pLayout.get() && !pLayout->modelType();
  if (paperLayout && (pView->IsPaperSpaceView() || pView->IsLayoutView()))
  {
    // The block that owns the viewport is the sheet being shown. Views that fail the test above
    // fall through to model space.
    const OdDbObjectPtr pViewport = pView->GetViewportObjectId().openObject();
    if (pViewport.get() && pViewport->isKindOf(OdDbViewport::desc()))
      return blockExtents(pViewport->ownerId(), pView);
    return extents;
  }
  return blockExtents(pDatabase->getModelSpaceId(), pView);
}
} // namespace

const OdGeExtents3d& CWyViewDrawInfo::GetInitialActiveAreaInViewCoordinates() const
{
  return m_initialActiveArea;
}

void CWyViewDrawInfo::SetInitialActiveAreaInViewCoordinates(const OdGeExtents3d& area)
{
  m_initialActiveArea = area;
}

OdGeMatrix3d CWyViewDrawInfo::GetWorldToEyeMatrix(const CWyViewDrawInfo* pInfo)
{
  OdGeMatrix3d result;
  // The axes and target describe the eye frame in world terms, so the inverse leads from world to
  // eye: the target becomes the origin and z grows along the view direction. Up Y and direction Z
  // give X as the cross product.
  result.setCoordSystem(pInfo->m_target, pInfo->m_upVector.crossProduct(pInfo->m_viewDirection),
                        pInfo->m_upVector, pInfo->m_viewDirection);
  return result.inverse();
}

OdGeMatrix3d CWyViewDrawInfo::GetViewportMatrix(const CWyViewDrawInfo* pInfo)
{
  return viewportMatrix(pInfo, 0.0, 0.0);
}

OdGeMatrix3d CWyViewDrawInfo::GetAdjustedViewportMatrix(const CWyViewDrawInfo* pInfo)
{
  // Shifted half a pixel: at 800 x 600, x runs from -0.5 to 799.5 and y from 0.5 to 600.5.
  return viewportMatrix(pInfo, -0.5, 0.5);
}

OdGeMatrix3d CWyViewDrawInfo::GetAdjustedProjectionMatrix(const CWyViewDrawInfo* pInfo,
                                                          double frontDepth, double backDepth)
{
  OdGeExtents3d area = pInfo->GetInitialActiveAreaInViewCoordinates();
  area.transformBy(pInfo->m_viewAdjustment);
  const double xmin = area.minPoint().x, xmax = area.maxPoint().x;
  const double ymin = area.minPoint().y, ymax = area.maxPoint().y;
  const OdGePoint3d backPoint = pInfo->m_viewAdjustment * OdGePoint3d(0.0, 0.0, backDepth);
  const OdGePoint3d frontPoint =
    pInfo->m_viewAdjustment * OdGePoint3d(backPoint.x, backPoint.y, frontDepth);
  const double zB = backPoint.z, zF = frontPoint.z;

  OdGeMatrix3d result;
  // Stretches the area to -1..1; from 2 to 6 the scale is 0.5 and the offset -2. The area must be
  // set beforehand with nonzero width and height, since both divide here.
  result(0, 0) = 2 / (xmax - xmin);
  result(0, 3) = -(xmin + xmax) / (xmax - xmin);
  result(1, 1) = 2 / (ymax - ymin);
  result(1, 3) = -(ymin + ymax) / (ymax - ymin);
  if (!pInfo->m_bPerspective)
  {
    // Front goes to -1 and back to 1: depths 5 and -15 give scale -0.1 and offset -0.5. A depth
    // range above 2e7 would push the scale towards zero, so it is held at -1e-7.
    const double s = 2 / (zB - zF);
    result(2, 2) = s > -1e-7 && s < 0.0 ? -1e-7 : s;
    result(2, 3) = -(zB + zF) / (zB - zF);
    return result;
  }
  const double d = pInfo->m_dLensRatio;
  // Both depths are widened by one unit, and the front is kept just short of the eye at d, where
  // the perspective divisor would be zero.
  double f = zF + 1;
  if (f > d)
    f = (1 - OdGeContext::gTol.equalVector()) * d;
  const double b = zB - 1;
  const OdGeMatrix3d perspective = perspectiveTransform(d);
  double bp = b < d ? (perspective * OdGePoint3d(0.0, 0.0, b)).z : b;
  double fp = f < d ? (perspective * OdGePoint3d(0.0, 0.0, f)).z : f;
  // A projected range wider than 8388608 is cut to 838860.8 measured from the back, which keeps
  // the z scale from vanishing.
  if (std::fabs(1 / (fp - bp)) < 1.1920928955078125e-07)
    fp = bp + 838860.8;
  bp = std::min(std::max(bp, -1e20), 1e20);
  fp = std::min(std::max(fp, -1e20), 1e20);
  result(2, 2) = 2 / (bp - fp);
  result(2, 3) = -(bp + fp) / (bp - fp);
  // Perspective acts first, so the linear scales above work on already projected coordinates.
  return result * perspective;
}

void DoPerspective(OdGePoint3d& point, double distance)
{
  if (distance > point.z)
    point = perspectiveTransform(distance) * point;
}

void CWyViewDrawInfo::SetInitialActiveAreaByViewport(const CWyView* pView)
{
  const OdGeExtents2d area = pView->GetVisibleArea();
  const OdGePoint2d corners[2] = {area.minPoint(), area.maxPoint()};
  SetInitialActiveAreaByEYEContour(pView, corners, 2);
}

void CWyViewDrawInfo::SetInitialActiveAreaByEYEContour(const CWyView* pView,
                                                       const OdGePoint2d* pPoints, int count)
{
  m_initialActiveArea = OdGeExtents3d();
  OdGeExtents3d extents = sceneExtents(pView, m_bCachedExtentsOnly);
  // With nothing to bound the scene, a huge box stands in and only active clip planes limit the
  // depth.
  if (!isValidBox(extents))
    extents.set(OdGePoint3d(-1e100, -1e100, -1e100), OdGePoint3d(1e100, 1e100, 1e100));
  extents.transformBy(pView->viewingMatrix());
  double top = extents.maxPoint().z;
  double bottom = extents.minPoint().z;
  // Clip planes can only narrow the depth. For a scene from -5 to 20, a front clip at 8 lowers the
  // top to 8, while a back clip at -50 changes nothing.
  if (pView->isFrontClipped() && pView->frontClip() < top)
    top = pView->frontClip();
  if (pView->isBackClipped() && pView->backClip() > bottom)
    bottom = pView->backClip();
  for (int i = 0; i < count; ++i)
  {
    m_initialActiveArea.addPoint(OdGePoint3d(pPoints[i].x, pPoints[i].y, top));
    m_initialActiveArea.addPoint(OdGePoint3d(pPoints[i].x, pPoints[i].y, bottom));
  }
}

void CWyViewDrawInfo::SetInitialActiveAreaByWCSContour(const CWyView* pView,
                                                       const OdGePoint3d* pPoints, int count)
{
  OdGeMatrix3d toEye = pView->viewingMatrix();
  // The camera comes from pView but the perspective from this object, so m_bPerspective and
  // m_dLensRatio have to be set before the call.
  if (m_bPerspective)
    toEye = perspectiveTransform(m_dLensRatio) * toEye;
  OdArray<OdGePoint2d> contour;
  for (int i = 0; i < count; ++i)
  {
    const OdGePoint3d eye = toEye * pPoints[i];
    contour.append(OdGePoint2d(eye.x, eye.y));
  }
  SetInitialActiveAreaByEYEContour(pView, contour.getPtr(), count);
}
