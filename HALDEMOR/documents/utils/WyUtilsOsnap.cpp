/*
 * Tests and translates object snap modes, which travel together in one 16-bit word where mode m
 * owns bit m - 1. The tests mask that word, while the conversions take a single mode to a list
 * index and back, or to the SDK's number. With customFlag set, bit 14 is a switch rather than a
 * snap, so the custom mode moves up one place in the list.
 */
#include "db/entities/DbPoint.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "snap/WyInferencePointManager.h"

namespace
{
// Bit 14 of the mode word: running snaps off, the custom mode excepted.
constexpr unsigned int kSnapsOffBit = 0x4000;
constexpr unsigned int kCustomBit = 0x8000;

// Going through unsigned short keeps a word with bit 15 set, a negative short, from filling the
// upper bits with ones.
unsigned int bitsOf(short modes)
{
  return static_cast<unsigned short>(modes);
}

// The application's inference points are exact point entities (no kind
// derived from one) on their layer, tagged by their extended data.
bool isInferencePointMarker(const OdDbEntity& entity)
{
  return entity.isA() == OdDbPoint::desc() && entity.layer() == CWyInferencePointManager::WY_POINTS_LAYER &&
         !entity.xData(CWyInferencePointManager::WY_POINTS_XDATA_APP).isNull();
}
} // namespace

bool CWyUtilsDocuments::IsModeEnabled(short modes, CWyOsnapPoint::OsnapMode mode, OdDbEntity* entity, bool customFlag)
{
  const unsigned int bits = bitsOf(modes);
  if (bits == 0)
    return false;
  if (customFlag && (bits & kSnapsOffBit) && mode != CWyOsnapPoint::kOsnapCustom)
    return false;
  // A marker counts as a node even when the node bit is clear, but only after the empty word and
  // the off switch have been ruled out.
  if (mode == CWyOsnapPoint::kOsnapNode && entity && isInferencePointMarker(*entity))
    return true;
  // Keeps the shift below in range; a mode of 0 would shift by -1, which is undefined.
  if (mode < CWyOsnapPoint::kOsnapEnd || mode > CWyOsnapPoint::kOsnapCustom)
    return false;
  return (bits & (1u << (mode - 1))) != 0;
}

bool CWyUtilsDocuments::HasAnyModeEnabled(short modes, bool customFlag)
{
  const unsigned int bits = bitsOf(modes);
  if (customFlag && (bits & kSnapsOffBit))
    return (bits & kCustomBit) != 0;
  return (bits & ~kSnapsOffBit) != 0;
}

// The custom mode, 16, gets index 14 with customFlag and 15 without; GetOsnapModeFromIndex must
// mirror this.
int CWyUtilsDocuments::GetIndexFromOsnapMode(const CWyOsnapPoint::OsnapMode& mode, bool customFlag)
{
  return customFlag && mode >= 15 ? mode - 2 : mode - 1;
}

CWyOsnapPoint::OsnapMode CWyUtilsDocuments::GetOsnapModeFromIndex(long index, bool customFlag)
{
  if (index >= 0 && index <= 13)
    return static_cast<CWyOsnapPoint::OsnapMode>(index + 1);
  if (index == (customFlag ? 14 : 15))
    return CWyOsnapPoint::kOsnapCustom;
  return CWyOsnapPoint::kOsnapNone;
}

OdDb::OsnapMode CWyUtilsDocuments::ConvertToDbOsnapMode(const CWyOsnapPoint::OsnapMode& mode)
{
  switch (mode)
  {
  case CWyOsnapPoint::kOsnapApparentIntersection:
    return OdDb::kOsModeApint;
  case CWyOsnapPoint::kOsnapParallel:
    return OdDb::kOsModePar;
  default:
    // Modes 1 to 10 carry the SDK's numbers; the others have none.
    return static_cast<OdDb::OsnapMode>(mode >= CWyOsnapPoint::kOsnapEnd && mode <= CWyOsnapPoint::kOsnapNearest
                                          ? static_cast<int>(mode)
                                          : 0);
  }
}

// Bits 0 to 13, so modes 1 to 14, without the off switch and the custom mode.
short CWyUtilsDocuments::GetAllOsnapModes()
{
  return 0x3FFF;
}
