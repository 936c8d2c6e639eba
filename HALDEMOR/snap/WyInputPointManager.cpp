/*
 * Derives the coordinate frames for cursor input from a view's UCS, its elevation and the snap
 * settings of its drawing. The cursor frame is built in a fixed order: elevated UCS, turned axes,
 * shifted origin, then screen axes if the plane is seen edge-on. The helpers replace unusable
 * settings with neutral values, so bad drawing data leaves the frame unturned or unmoved.
 */
#include "snap/WyInputPointManager.h"

#include <cmath>

#include "db/views/AbstractViewPE.h"
#include "documents/WyDatabase.h"
#include "ge/GePlane.h"
#include "root/OdError.h"
#include "snap/WyUtils.h"
#include "views/WyVectorizeDevice.h"
#include "views/WyView.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyInputPointManager, OdRxObject)
OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyInputContextReactor, OdRxObject)

CWyHitTestInfo::~CWyHitTestInfo() = default;

namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr double kZeroAngle = 1e-10;
constexpr double kFarthestBase = 1e10;

struct SnapSettings
{
  bool isometric = false;
  OdUInt16 isoPair = 0;
  double angle = 0.0;
  OdGePoint2d base;
};

// Defaults (no turn, no move) for a view on a drawing without them.
SnapSettings snapSettingsOf(const CWyView* pView)
{
  SnapSettings settings;
  const CWyVectorizeDevice* pDevice = pView->GetVectorizeDevice();
  const OdSmartPtr<CWyDatabase> pDb = CWyDatabase::cast(pDevice ? pDevice->GetDatabase() : nullptr);
  // Reached for a view without a device too, since the cast is then given null.
  if (pDb.isNull())
    return settings;
  settings.isometric = pDb->IsIsometricSnap();
  settings.isoPair = pDb->GetSnapIsoPair();
  settings.angle = pDb->GetSnapAngle();
  settings.base = pDb->GetSnapBase();
  return settings;
}

// A turn too small to mean one, or none that is a number, is no turn.
double snapAngleOf(double angle)
{
  return std::isfinite(angle) && std::fabs(angle) > kZeroAngle ? angle : 0.0;
}

OdGePoint2d snapBaseOf(const OdGePoint2d& base)
{
  // The finite tests come first, so the distance is measured only for real coordinates.
  const bool usable = std::isfinite(base.x) && std::isfinite(base.y) &&
                      base.distanceTo(OdGePoint2d::kOrigin) <= kFarthestBase;
  return usable ? base : OdGePoint2d::kOrigin;
}

// The turns of the x and the y axis for the isometric plane.
void axisTurns(const SnapSettings& settings, double& xTurn, double& yTurn)
{
  // Starting angle for both axes; it stands alone when isometric snap is off or the pair is not 0,
  // 1 or 2.
  const double s = snapAngleOf(settings.angle);
  xTurn = yTurn = s;
  if (!settings.isometric)
    return;
  switch (settings.isoPair)
  {
  case 2:
    xTurn = s + kPi / 6;
    break;
  case 1:
    // Turns are relative to each axis's own start: with s = 0, x goes to -30° and y from 90° back
    // by 60° to 30°.
    xTurn = s - kPi / 6;
    yTurn = s - kPi / 3;
    break;
  case 0:
    xTurn = s + 5 * kPi / 6;
    break;
  default:
    break;
  }
}

// Axes that span no plane have no normal to turn about.
void turn(OdGeVector3d& axis, double angle, const OdGeVector3d& normal)
{
  if (angle != 0.0 && !normal.isZeroLength())
    axis.rotateBy(angle, normal);
}

OdGeVector3d unitNormal(const OdGeVector3d& xAxis, const OdGeVector3d& yAxis)
{
  OdGeVector3d normal = xAxis.crossProduct(yAxis);
  return normal.normalize();
}
} // namespace

OdGeMatrix3d CWyInputPointManager::WorldToWorkingPlaneMatrix() const
{
  // The plane's matrix maps its own coordinates to world, hence the inverse: for a plane at (5, 0,
  // 0) with world axes, world (7, 1, 0) becomes (2, 1, 0).
  return OdGeMatrix3d().setToPlaneToWorld(GetWorkingPlane()).inverse();
}

void CWyInputPointManager::GetWorkingPlaneSystem(OdGePoint3d& origin, OdGeVector3d& xAxis,
                                                 OdGeVector3d& yAxis) const
{
  GetWorkingPlane().getCoordSystem(origin, xAxis, yAxis);
}

void CWyInputPointManager::GetElevatedUcsPlane(const CWyView* pView, OdGePoint3d& origin, OdGeVector3d& xAxis,
                                               OdGeVector3d& yAxis)
{
  const OdAbstractViewPEPtr pViewPE = OdAbstractViewPE::cast(pView);
  // A null view ends here as well, before anything below dereferences it.
  if (pViewPE.isNull() || !pViewPE->getUcs(pView, origin, xAxis, yAxis))
    throw OdError_NotThatKindOfClass(pView ? pView->isA() : nullptr, OdAbstractViewPE::desc());
  origin += unitNormal(xAxis, yAxis) * pView->GetElevation();
}

void CWyInputPointManager::GetWorkPlane(const CWyView* pView, OdGePoint3d& origin, OdGeVector3d& xAxis,
                                        OdGeVector3d& yAxis)
{
  GetElevatedUcsPlane(pView, origin, xAxis, yAxis);
}

void CWyInputPointManager::GetCursorSystem(const CWyView* pView, OdGePoint3d& origin, OdGeVector3d& xAxis,
                                           OdGeVector3d& yAxis)
{
  GetElevatedUcsPlane(pView, origin, xAxis, yAxis);
  // Taken before either axis turns, so both rotate about the same normal.
  const OdGeVector3d normal = unitNormal(xAxis, yAxis);
  const SnapSettings settings = snapSettingsOf(pView);
  double xTurn = 0.0;
  double yTurn = 0.0;
  axisTurns(settings, xTurn, yTurn);
  turn(xAxis, xTurn, normal);
  turn(yAxis, yTurn, normal);
  const OdGePoint2d base = snapBaseOf(settings.base);
  // The base is measured along the turned axes: with world axes, a 90° turn and base (2, 1), the
  // origin moves by (-1, 2).
  origin += xAxis * base.x + yAxis * base.y;
  if (!pView->GetViewDirection().isPerpendicularTo(normal))
    return;
  // Seen edge-on: the screen's axes, where the view gives them.
  OdGeVector3d direction;
  OdGeVector3d right;
  OdGeVector3d up;
  // Only the axes are replaced; the origin keeps its elevation and base shift.
  if (CWyUtils::GetViewCoords(pView, direction, nullptr, &right, &up))
  {
    xAxis = right;
    yAxis = up;
  }
}
