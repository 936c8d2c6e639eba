// CWyJLAPILoader: loads the add-in module "jlApi" through the SDK's dynamic
// linker when an add-in description announces an add-in, starts the add-in
// manager and unloads the module again. Descriptions are "*.xml" files in an
// "addinConfigs" folder, looked for in the user's settings folder first and
// beside the application next; a description nested deeper than any real one
// or declaring entities is skipped like one that does not parse. Calls must
// not overlap.
#pragma once
#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyJLAPILoader
{
public:
  // The process-wide loader, made on first use.
  static CWyJLAPILoader& Get();

  // Init(false) switches loading off until Init(true).
  void Init(bool enabled);
  void Uninit();
  // Loads the module unless it is loaded or loading is off; skipSearch loads
  // without looking for descriptions, skipStart does not start the manager.
  // Answers whether the module is loaded afterwards (false while off).
  bool LoadModule(bool skipSearch, bool skipStart);
  // Unloads the module when it is loaded; always true.
  bool UnloadModule();

private:
  CWyJLAPILoader() = default;

  bool m_bLoaded = false;
  bool m_bDisabled = false;
};
