/*
 * Translates object snap modes between the application's numbering and the SDK's, and supplies the
 * sizes and colors for drawing snap and tracking marks. Sizes and colors that depend on settings
 * are read from the services at each call, so a changed profile takes effect at the next query;
 * the tracking crosses use fixed sizes.
 */
#include "snap/WyOsnapPoint.h"

#include <array>

#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "documents/WyHostAppServices.h"
#include "services/accessors/WyBlipPoint.h"
#include "services/accessors/WyProfileManager.h"
#include "services/accessors/WySystemServices.h"
#include "snap/WyTrackerContext.h"

namespace
{
// Our modes -2 to 14, by mode + 2; geometric centre and extension have no
// counterpart.
constexpr std::array<int, 17> kDbModeOfMode = {13, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11, 0, 12};
// The SDK's modes 0 to 12; its apparent intersection and parallel moved.
constexpr std::array<int, 13> kModeOfDbMode = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14};

constexpr int kCenterBlips = 3;
constexpr int kOtrackCrossSize = 5;
constexpr OdUInt32 kOtrackLinesCrossColor = 255;

// Needs the system services and a current profile to be in place already.
CWyDisplayOptions* displayOptions()
{
  return GetWySystemServices()->GetProfileManager()->GetCurrentProfile()->GetDisplayOptions();
}
} // namespace

OdDb::OsnapMode CWyOsnapPoint::ConvertOsnapMode(const OsnapMode& mode)
{
  // Tested unsigned, so that modes below -2 fall outside as well.
  const unsigned int index = static_cast<unsigned int>(mode - kOsnapStart);
  // Mode 12 gives index 14 and so SDK mode 11; modes without a counterpart give 0.
  return static_cast<OdDb::OsnapMode>(index < kDbModeOfMode.size() ? kDbModeOfMode[index] : 0);
}

CWyOsnapPoint::OsnapMode CWyOsnapPoint::ConvertOsnapMode(const OdDb::OsnapMode& mode)
{
  // A negative value turns into a huge index and yields kOsnapEmpty. Mode -2 does not survive a
  // round trip: it becomes 13, which lies past this table's end.
  const unsigned int index = static_cast<unsigned int>(mode);
  return static_cast<OsnapMode>(index < kModeOfDbMode.size() ? kModeOfDbMode[index] : kOsnapEmpty);
}

int CWyOsnapPoint::GetOsnapSize()
{
  return GetWySystemServices()->GetHostAppServices()->GetOsnapSize();
}

int CWyOsnapPoint::GetOsnapDistance()
{
  return GetOsnapSize();
}

OdUInt32 CWyOsnapPoint::GetOsnapColor()
{
  return displayOptions()->GetSnapMarkerOptions()->GetMarkerColor();
}

int CWyOsnapPoint::GetCenterSize()
{
  return kCenterBlips * CWyBlipPoint().GetBlipSize();
}

OdUInt32 CWyOsnapPoint::GetCenterColor(CWyTrackerContext* pContext)
{
  return pContext->GetMarkColor();
}

OdUInt32 CWyOtrackCurve::GetLineColor()
{
  CWyColorOptions* pColors = displayOptions()->GetColorOptions();
  // Chosen by the active document's layout at the time of the call, so a document must be active.
  return ACTIVE_DOCUMENT()->GetDatabase()->IsModelLayoutActive() ? pColors->GetModelTrackingColor()
                                                                 : pColors->GetLayoutTrackingColor();
}

int CWyOtrackPoint::GetOtrackBasePointCrossSize()
{
  return kOtrackCrossSize;
}

OdUInt32 CWyOtrackPoint::GetOtrackBasePointCrossColor()
{
  const OdUInt32 color = CWyOsnapPoint::GetOsnapColor();
  // Swaps the lowest and third bytes, keeps the second and drops the top one: 0x112233 becomes
  // 0x332211.
  return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

int CWyOtrackPoint::GetOtrackLinesCrossSize(bool)
{
  return kOtrackCrossSize;
}

OdUInt32 CWyOtrackPoint::GetOtrackLinesCrossColor(bool)
{
  return kOtrackLinesCrossColor;
}
