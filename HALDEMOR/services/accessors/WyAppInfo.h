// CWyAppInfo: the description of one loadable application. The application
// registers the class with rxInit and removes it with rxUninit; nothing is
// made by name.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "root/RxClass.h"

class CWyString;

class HALDEMOR_EXPORT CWyAppInfo : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyAppInfo);

  // Application descriptions are owned by their lists, not counted.
  void addRef() override {}
  void release() override {}

  // The two lists of command names the application declares, searched in
  // this order when a command is loaded on demand.
  virtual void GetPrimaryCommandNames(std::vector<CWyString>& names) const = 0;
  virtual void GetSecondaryCommandNames(std::vector<CWyString>& names) const = 0;
  // kLoaded when the application is loaded.
  enum LoadState
  {
    kLoaded = 2
  };
  [[nodiscard]] virtual int GetLoadState() const = 0;
  // The identification CWyApplications::LoadApplication takes.
  [[nodiscard]] virtual CWyString GetAppName() const = 0;
};
