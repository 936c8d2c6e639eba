#include "services/modules/WyOstrelModelerExtension.h"

#include "documents/WyUtils.h"

CWyOstrelModelerExtension::~CWyOstrelModelerExtension() = default;

CWyOstrelModelerExtension* g_pWyACISModelerExtension = nullptr;

CWyOstrelModelerExtension* GetWyOstrelModelerExtension()
{
  if (!g_pWyACISModelerExtension)
    CWyUtils::LoadModeler();
  return g_pWyACISModelerExtension;
}

void SetWyOstrelModelerExtension(CWyOstrelModelerExtension* pExtension)
{
  g_pWyACISModelerExtension = pExtension;
}
