/*
 * Reaches the toolbars through the system services and the main frame, stopping with null at the
 * first missing link.
 */
#include "services/accessors/WyMainFrame.h"

#include "services/accessors/WySystemServices.h"

CWyMainFrame::~CWyMainFrame() = default;

CWyToolBars* wyToolBars()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
  return pFrame ? pFrame->GetToolBars() : nullptr;
}
