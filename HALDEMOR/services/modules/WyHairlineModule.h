// CWyHairlineModule: the class of the module "WyHairline", reached through
// GetHairline. The application calls its own operation.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "services/modules/WyModule.h"

class HALDEMOR_EXPORT CWyHairlineModule : public CWyModule
{
  OD_RX_DECLARE_MEMBERS(CWyHairlineModule);

  // The settings the application hands to the module; their meaning is the
  // application's.
  struct HairlineData
  {
    bool m_bFlag = false;
    double m_dValue = 0.001;
    OdInt32 m_nCount = 1;
  };

  WY_RESERVED_SLOT(01)
};

typedef OdSmartPtr<CWyHairlineModule> CWyHairlineModulePtr;

// The module "WyHairline", loaded on every call (the linker hands back the
// one already loaded); empty when it cannot be loaded or is of another class.
HALDEMOR_EXPORT OdSmartPtr<CWyHairlineModule> GetHairline();
