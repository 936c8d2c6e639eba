#include "services/modules/WyOstrelModelerExtension.h"

#include "services/utils/WyUtilsServices.h"

CWyOstrelModelerExtension::~CWyOstrelModelerExtension() = default;

CWyOstrelModelerExtension* g_pWyACISModelerExtension = nullptr;

CWyOstrelModelerExtension* GetWyOstrelModelerExtension()
{
  if (!g_pWyACISModelerExtension)
    CWyUtilsServices::LoadModeler();
  return g_pWyACISModelerExtension;
}

void SetWyOstrelModelerExtension(CWyOstrelModelerExtension* pExtension)
{
  g_pWyACISModelerExtension = pExtension;
}
