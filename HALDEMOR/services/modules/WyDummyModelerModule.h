// CWyDummyModelerModule: the class of the module "WyDummy3DSolid", the modeler
// of editions without solids. CWyUtils::LoadModeler installs the extension it
// offers.
#pragma once
#include "HaldemorExport.h"
#include "root/RxModule.h"

class CWyOstrelModelerExtension;

class HALDEMOR_EXPORT CWyDummyModelerModule : public OdRxModule
{
  OD_RX_DECLARE_MEMBERS(CWyDummyModelerModule);

  // The module's extension; it lives as long as the module.
  virtual CWyOstrelModelerExtension* GetModelerExtension() = 0;
};

typedef OdSmartPtr<CWyDummyModelerModule> CWyDummyModelerModulePtr;
