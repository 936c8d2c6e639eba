// CWyOstrelModelerExtension: the solid modeler's services, installed from the
// solid-modeler module that CWyUtils::LoadModeler loads ("Wy3DSolid" or
// "WyDummy3DSolid"). The module owns the object; it stays valid while the
// module is loaded. Its operations join with the solid subsystem.
#pragma once
#include "HaldemorExport.h"
#include "services/accessors/WyAccessor.h"

class HALDEMOR_EXPORT CWyOstrelModelerExtension
{
public:
  virtual ~CWyOstrelModelerExtension();
};

// The getter loads the modeler (CWyUtils::LoadModeler) on every call made
// while no extension is installed; it stays null while loading fails.
WY_DECLARE_ACCESSOR_NAMED(CWyOstrelModelerExtension, g_pWyACISModelerExtension,
                          GetWyOstrelModelerExtension, SetWyOstrelModelerExtension);
