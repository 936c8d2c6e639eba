// CWyDlgBlockPropertiesTableManager: the manager of the block-properties
// table dialog. Managers nest: the one made last is current, and when it
// goes the one before it is current again.
#pragma once
#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyDlgBlockPropertiesTableManager
{
public:
  CWyDlgBlockPropertiesTableManager();
  virtual ~CWyDlgBlockPropertiesTableManager();
  CWyDlgBlockPropertiesTableManager(const CWyDlgBlockPropertiesTableManager&) = delete;
  CWyDlgBlockPropertiesTableManager& operator=(const CWyDlgBlockPropertiesTableManager&) = delete;

  // The newest living manager, or null.
  static CWyDlgBlockPropertiesTableManager* Get();
};
