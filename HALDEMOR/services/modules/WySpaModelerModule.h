// CWySpaModelerModule: the class of the module "Wy3DSolid", the solid
// modeler. CWyUtils::LoadModeler installs the extension it offers.
#pragma once
#include "HaldemorExport.h"
#include "root/RxModule.h"

class CWyOstrelModelerExtension;

class HALDEMOR_EXPORT CWySpaModelerModule : public OdRxModule
{
  OD_RX_DECLARE_MEMBERS(CWySpaModelerModule);

  // The module's extension; it lives as long as the module.
  virtual CWyOstrelModelerExtension* GetModelerExtension() = 0;
};

typedef OdSmartPtr<CWySpaModelerModule> CWySpaModelerModulePtr;
