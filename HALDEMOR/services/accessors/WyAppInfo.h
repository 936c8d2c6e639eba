// CWyAppInfo: the description of one loadable application. The application
// registers the class with rxInit and removes it with rxUninit; nothing is
// made by name.
#pragma once
#include "HaldemorExport.h"
#include "root/RxClass.h"

class HALDEMOR_EXPORT CWyAppInfo : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyAppInfo);

  // Application descriptions are owned by their lists, not counted.
  void addRef() override {}
  void release() override {}
};
