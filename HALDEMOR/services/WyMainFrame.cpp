#include "services/WyMainFrame.h"

#include "services/WySystemServices.h"

CWyMainFrame::~CWyMainFrame() = default;

CWyToolBars* wyToolBars()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
  return pFrame ? pFrame->GetToolBars() : nullptr;
}
