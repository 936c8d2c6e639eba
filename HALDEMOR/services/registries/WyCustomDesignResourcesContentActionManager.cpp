#include "services/registries/WyCustomDesignResourcesContentActionManager.h"

CWyCustomDesignResourcesContentActionManager& CWyCustomDesignResourcesContentActionManager::instance()
{
  static CWyCustomDesignResourcesContentActionManager s_manager;
  return s_manager;
}
