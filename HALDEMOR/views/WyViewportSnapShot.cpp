/*
 * Captures the camera, field, output size and visible area from a live view or from drawing
 * information, and later puts the camera and field into a view. Both captures fill the same
 * members, which ApplyToView and GetNumPixelsInUnitSquare read, so a capture has to come before
 * them. A static flag shared by all snapshots is up while a view is being set, and captures refuse
 * to run meanwhile. The validity tests reject degenerate sizes and transforms.
 */
#include "views/WyViewportSnapShot.h"

#include <cmath>

#include "db/views/AbstractViewPE.h"
#include "db/entities/DbViewport.h"
#include "documents/WyDatabase.h"
#include "views/WyVectorizeDevice.h"
#include "views/WyView.h"
#include "views/WyViewDrawInfo.h"

bool CWyViewportSnapShot::m_bEvent = false;

CWyViewportSnapShot::CWyViewportSnapShot() = default;

bool CWyViewportSnapShot::InitializeFromView(const CWyView* pView)
{
  // Everything is tested before the first assignment, so a refused capture leaves the earlier
  // snapshot whole.
  if (m_bEvent || !IsViewSettingsValid(pView))
    return false;
  m_dFieldWidth = pView->fieldWidth();
  m_dFieldHeight = pView->fieldHeight();
  m_dOutputWidth = pView->GetOutputWidth();
  m_dOutputHeight = pView->GetOutputHeight();
  m_position = pView->position();
  m_target = pView->target();
  m_upVector = pView->upVector();
  m_viewDirection = pView->GetViewDirection();
  m_dLensRatio = pView->GetLensRatio();
  m_worldToEye = pView->viewingMatrix();
  m_visibleArea = pView->GetVisibleArea();
  return true;
}

bool CWyViewportSnapShot::InitializeFromViewInfo(const CWyViewDrawInfo* pInfo)
{
  if (m_bEvent)
    return false;
  m_dFieldWidth = pInfo->m_dFieldWidth;
  m_dFieldHeight = pInfo->m_dFieldHeight;
  m_dOutputWidth = pInfo->m_dOutputWidth;
  m_dOutputHeight = pInfo->m_dOutputHeight;
  m_position = pInfo->m_position;
  m_target = pInfo->m_target;
  m_viewDirection = pInfo->m_viewDirection;
  m_upVector = pInfo->m_upVector;
  m_dLensRatio = pInfo->m_dLensRatio;
  m_visibleArea = pInfo->m_visibleArea;
  m_worldToEye = CWyViewDrawInfo::GetWorldToEyeMatrix(pInfo);
  return true;
}

namespace
{
// The drawing limits the view shows when its stored field is degenerate.
void limitsOf(CWyView* pView, OdGePoint2d& minimum, OdGePoint2d& maximum)
{
  CWyVectorizeDevice* pDevice = pView->GetDevice();
  const OdDbDatabase* pDatabase = pDevice ? pDevice->GetDatabase() : nullptr;
  if (!pDatabase)
    return;
  const bool paper = pView->IsPaperSpaceView();
  minimum = paper ? pDatabase->getPLIMMIN() : pDatabase->getLIMMIN();
  maximum = paper ? pDatabase->getPLIMMAX() : pDatabase->getLIMMAX();
}
} // namespace

void CWyViewportSnapShot::ApplyToView(CWyView* pView)
{
  // Raised around the view change so that a capture triggered by it returns false and cannot
  // overwrite the members being applied. Each path must reach the reset below, or later captures
  // would all be refused.
  m_bEvent = true;
  const OdAbstractViewPEPtr pViewPE = OdAbstractViewPE::cast(pView);
  if (m_dFieldWidth > 1e-10 && m_dFieldHeight > 1e-10)
  {
    if (pViewPE.get())
      pViewPE->setView(pView, m_target, m_viewDirection, m_upVector, m_dFieldWidth,
                       m_dFieldHeight, pView->isPerspective(), OdGeVector2d::kIdentity);
  }
  else
  {
    OdGePoint2d minimum, maximum;
    limitsOf(pView, minimum, maximum);
    OdGeVector2d size = maximum - minimum;
    // Coinciding limits, as when no database was found, give a 1 x 1 field. Limits from (0, 0) to
    // (12, 9) give a 12 x 9 plan view centred on (6, 4.5).
    if (size.isZeroLength())
      size.set(1.0, 1.0);
    const OdGePoint2d centre((minimum.x + maximum.x) / 2, (minimum.y + maximum.y) / 2);
    pView->setView(OdGePoint3d(centre.x, centre.y, 0.0), OdGePoint3d(centre.x, centre.y, -1.0),
                   OdGeVector3d::kYAxis, size.x, size.y,
                   pView->isPerspective() ? OdGsView::kPerspective : OdGsView::kParallel);
  }
  m_bEvent = false;
}

OdGePoint2d CWyViewportSnapShot::GetNumPixelsInUnitSquare(double pixelWidth, double pixelHeight,
                                                          const OdGePoint3d& point,
                                                          bool usePerspective) const
{
  // Pixels per drawing unit: 800 pixels over a field of 400 give 2. With perspective, a lens ratio
  // of 10 and a point at eye z = 5 make the factor 0.5, so the result doubles to 4.
  OdGePoint2d result(std::fabs(pixelWidth / m_dFieldWidth), std::fabs(pixelHeight / m_dFieldHeight));
  if (usePerspective)
  {
    const double z = (m_worldToEye * point).z;
    const double factor = 1 - z / m_dLensRatio;
    result.set(std::fabs(result.x / factor), std::fabs(result.y / factor));
  }
  return result;
}

bool CWyViewportSnapShot::IsViewSettingsValid(const OdGsView* pView)
{
  // Written as a negated comparison so that a NaN size is rejected too.
  if (!(pView->fieldWidth() > 1e-10 && pView->fieldHeight() > 1e-10))
    return false;
  OdGsDCRectDouble rect;
  pView->getViewport(rect);
  if (!(std::fabs(rect.m_max.x - rect.m_min.x) > 1e-10 &&
        std::fabs(rect.m_max.y - rect.m_min.y) > 1e-10))
    return false;
  const OdAbstractViewPEPtr pViewPE = OdAbstractViewPE::cast(pView);
  if (pViewPE.isNull())
    return false;
  OdGeMatrix3d projection = pView->projectionMatrix();
  // The depth scale is neutralised, so a very deep or shallow clip range does not sway the
  // determinant test.
  projection(2, 2) = 1.0;
  const double det = (projection * pViewPE->eyeToWorld(pView)).inverse().det();
  return std::fabs(det) >= 1e-15 && std::fabs(det) <= 1e100;
}

bool CWyViewportSnapShot::IsViewSettingsValid(const OdDbViewport* pViewport)
{
  return pViewport->width() > 1e-10 && pViewport->height() > 1e-10 && pViewport->viewHeight() > 1e-10;
}

bool CWyViewportSnapShot::IsViewExtentsValid(const OdGeExtents3d& extents)
{
  const OdGePoint3d& low = extents.minPoint();
  const OdGePoint3d& high = extents.maxPoint();
  if (!(low.x <= high.x && low.y <= high.y && low.z <= high.z))
    return false;
  // Only the plan size counts: a box with height but no x or y extent is refused.
  const double diagonal = std::hypot(high.x - low.x, high.y - low.y);
  return diagonal >= 1e-50 && diagonal <= 1e50;
}
