/*
 * Holds the installed plot-settings manager in a static pointer, null until SetManager is called.
 */
#include "services/accessors/WyPlotSettingsManager.h"

CWyPlotSettingsManager* CWyPlotSettingsManager::s_pManager = nullptr;

CWyPlotSettingsManager::~CWyPlotSettingsManager()
{
  // Destroying a manager that was already replaced must leave its successor installed.
  if (s_pManager == this)
    s_pManager = nullptr;
}

CWyPlotSettingsManager* CWyPlotSettingsManager::GetManager()
{
  return s_pManager;
}

void CWyPlotSettingsManager::SetManager(CWyPlotSettingsManager* pManager)
{
  s_pManager = pManager;
}
