/*
 * Gives the process one shared registry of generators, made on first use, and forwards the end
 * notification to it.
 */
#include "services/registries/WyCustomFieldGeneratorManager.h"

CWyCustomFieldGeneratorManager& CWyCustomFieldGeneratorManager::instance()
{
  static CWyCustomFieldGeneratorManager s_manager;
  return s_manager;
}

void CWyCustomFieldGeneratorManager::done(bool flag)
{
  m_registry.forEach([flag](CWyCustomFieldGenerator* pGenerator) { pGenerator->Done(flag); });
}
