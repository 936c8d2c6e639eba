/*
 * Answers questions about a grip's current and offered modes from the single list that
 * getGripModes fills, so an implementation supplies that list and inherits the rest.
 */
#include "snap/WyMultiModesGripPE.h"

#include <algorithm>

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyMultiModesGripPE, OdRxObject)

unsigned int CWyMultiModesGripPE::mode(OdDbEntity* pEntity, OdDbGripData* pGrip) const
{
  return modeEx(pEntity, pGrip).Mode;
}

CWyMultiModesGripPE::GripMode CWyMultiModesGripPE::modeEx(OdDbEntity* pEntity, OdDbGripData* pGrip) const
{
  GripModeArray modes;
  unsigned int current = 0;
  if (!getGripModes(pEntity, pGrip, modes, current))
    return GripMode();
  // The first match wins if identifiers repeat.
  const auto found = std::find_if(modes.begin(), modes.end(),
                                  [current](const GripMode& record) { return record.Mode == current; });
  return found == modes.end() ? GripMode() : *found;
}

bool CWyMultiModesGripPE::hasMode(OdDbEntity* pEntity, OdDbGripData* pGrip, unsigned int m)
{
  GripModeArray modes;
  unsigned int current = 0;
  // Without a list, the inherited mode() falls back to the default record, so only mode 1 passes
  // unless mode() is overridden.
  if (!getGripModes(pEntity, pGrip, modes, current))
    return mode(pEntity, pGrip) == m;
  return std::any_of(modes.begin(), modes.end(), [m](const GripMode& record) { return record.Mode == m; });
}
