/*
 * Computes view matrices from viewport objects and paper rectangles from plot settings. The matrix
 * functions open the object by id and start from the identity, which stays when the object does
 * not fit. The paper functions bring margins, size and origins into drawing units, turn the sheet
 * by the plot rotation and then place its corners.
 */
#include "views/WyView.h"

#include <cmath>

#include "db/views/AbstractViewPE.h"
#include "db/objects/DbPlotSettings.h"
#include "db/entities/DbViewport.h"
#include "db/tables/DbViewportTableRecord.h"
#include "views/WyViewportEntity.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyView, OdGsView)

void CWyView::EyeToPaperSpace(const OdDbObjectId& viewportId, OdGeMatrix3d& result)
{
  result.setToIdentity();
  const OdDbViewportPtr pViewport = OdDbViewport::cast(viewportId.openObject().get());
  double scale = 1.0;
  OdGePoint3d centre;
  // Scaling applies first, then the move: with scale 0.5 and centre (100, 50), the eye point (10,
  // 20) lands on (105, 60).
  if (pViewport.get() && WyGetViewportPlacement(*pViewport, scale, centre))
    result = OdGeMatrix3d::translation(centre.asVector()) * OdGeMatrix3d::scaling(scale);
}

void CWyView::PaperSpaceToEye(const OdDbObjectId& viewportId, OdGeMatrix3d& result)
{
  // When no viewport opens this inverts the identity, so the result is again the identity.
  EyeToPaperSpace(viewportId, result);
  result = result.inverse();
}

void CWyView::WorldToView(const OdDbObjectId& viewId, OdGeMatrix3d& result)
{
  result.setToIdentity();
  const OdDbObjectPtr pObject = viewId.openObject();
  const OdAbstractViewPEPtr pView = OdAbstractViewPE::cast(pObject.get());
  if (pView.isNull() || (!pObject->isKindOf(OdDbViewportTableRecord::desc()) &&
                         !pObject->isKindOf(OdDbViewport::desc())))
    return;
  try
  {
    OdGeVector3d direction = pView->direction(pObject.get());
    OdGeVector3d up = pView->upVector(pObject.get());
    // Up Y and direction Z, which points from target to camera, give X, so the axes are
    // right-handed.
    OdGeVector3d xAxis = up.crossProduct(direction);
    xAxis.normalize();
    up.normalize();
    direction.normalize();
    // This matrix leads from view to world, with the target as origin; inverting it gives the
    // wanted direction.
    result.setCoordSystem(pView->target(pObject.get()), xAxis, up, direction);
    result = result.inverse();
  }
  catch (const OdError&)
  {
    // A viewport entity without a camera of its own.
    result.setToIdentity();
  }
}

namespace
{
// The sheet's margins and size after the plot rotation.
struct RotatedSheet
{
  // The order differs from rotateSheet's parameters (left, bottom, right, top), and the returns
  // there fill these fields by position.
  double left, right, top, bottom, width, height;
};

RotatedSheet rotateSheet(OdDbPlotSettings::PlotRotation rotation, double left, double bottom,
                         double right, double top, double width, double height)
{
  switch (rotation)
  {
  // Margins left 5, bottom 10, right 15, top 20 on a 210 by 297 sheet become left 20, right 10,
  // top 15, bottom 5 on 297 by 210.
  case OdDbPlotSettings::k90degrees:
    return {top, bottom, right, left, height, width};
  case OdDbPlotSettings::k180degrees:
    return {right, left, bottom, top, width, height};
  case OdDbPlotSettings::k270degrees:
    return {bottom, top, left, right, height, width};
  default:
    return {left, right, top, bottom, width, height};
  }
}

void setCorners(OdGePoint3dArray& corners, double x0, double y0, double x1, double y1)
{
  corners[0].set(x0, y0, 0.0);
  corners[1].set(x0, y1, 0.0);
  corners[2].set(x1, y1, 0.0);
  corners[3].set(x1, y0, 0.0);
}
} // namespace

void GetPaperProperties(const OdDbPlotSettings* pSettings, OdGePoint3dArray& paper,
                        OdGePoint3dArray& printable)
{
  // With flags 0 the plot origin shifts both rectangles.
  GetPaperPropertiesImpl(pSettings, paper, printable, 0);
}

void GetPaperPropertiesImpl(const OdDbPlotSettings* pSettings, OdGePoint3dArray& paper,
                            OdGePoint3dArray& printable, int flags)
{
  // setCorners writes by index, so both arrays need their four elements first.
  paper.resize(4);
  printable.resize(4);
  double scale = 1.0;
  if (pSettings->useStandardScale())
  {
    pSettings->getStdScale(scale);
    if (std::fabs(scale) <= 1e-10)
      scale = 1.0;
  }
  else
  {
    double numerator = 0.0, denominator = 0.0;
    pSettings->getCustomPrintScale(numerator, denominator);
    scale = numerator / denominator;
  }
  double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0, width = 0.0, height = 0.0;
  double originX = 0.0, originY = 0.0;
  pSettings->getPlotPaperMargins(left, bottom, right, top);
  pSettings->getPlotPaperSize(width, height);
  if (!(flags & 1))
    pSettings->getPlotOrigin(originX, originY);
  // A NaN scale is not usable either; an infinite one divides to zero.
  const bool usable = std::fabs(scale) > 1e-10;
  // A width of 297 at scale 0.5 becomes 594; an unusable scale turns every value into 0 and the
  // sheet into a point.
  for (double* value : {&left, &bottom, &right, &top, &width, &height, &originX, &originY})
    *value = usable ? *value / scale : 0.0;
  OdGePoint2d image;
  // Read after the division, so the image origin is not scaled, though it does join the conversion
  // from millimetres to inches.
  pSettings->getPaperImageOrigin(image);
  if (pSettings->plotPaperUnits() == OdDbPlotSettings::kInches)
    for (double* value :
         {&left, &bottom, &right, &top, &width, &height, &originX, &originY, &image.x, &image.y})
      *value /= 25.4;
  const RotatedSheet sheet =
    rotateSheet(pSettings->plotRotation(), left, bottom, right, top, width, height);
  // The drawing origin falls on the printable corner. With zero origins and the unrotated margins
  // 5, 10, 15, 20 above, the paper runs from (-5, -10) to (205, 287) and the printable area from
  // (0, 0) to (190, 267).
  const double x0 = -(image.x + originX) - sheet.left;
  const double y0 = -(image.y + originY) - sheet.bottom;
  const double x1 = x0 + sheet.width;
  const double y1 = y0 + sheet.height;
  setCorners(paper, x0, y0, x1, y1);
  setCorners(printable, x0 + sheet.left, y0 + sheet.bottom, x1 - sheet.right, y1 - sheet.top);
}

CWyViewReactor::~CWyViewReactor() = default;

// Empty, so a reactor overrides it only when it needs the notice.
void CWyViewReactor::OnWorldToEyeChanged(CWyView*) {}
