// A tracker an input prompt shows while the user answers: the prompt lets it
// add its drawables to a view and take them away again.
#pragma once
#include "SdkExport.h"
#include "root/RxObject.h"

class OdGsView;

class SDK_EXPORT OdEdInputTracker : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdEdInputTracker);

public:
  // The number of drawables added.
  virtual int addDrawables(OdGsView* pView) = 0;
  virtual void removeDrawables(OdGsView* pView) = 0;
};

typedef OdSmartPtr<OdEdInputTracker> OdEdInputTrackerPtr;
