// CWyPlotSettingsManager: the application's plot settings. The application
// installs one with SetManager; it does not register itself, and clears the
// pointer when destroyed only while it is still the installed one.
// ReservedNN keeps slot NN of an operation that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class HALDEMOR_EXPORT CWyPlotSettingsManager
{
public:
  CWyPlotSettingsManager() = default;
  virtual ~CWyPlotSettingsManager();

  WY_RESERVED_FIRST_DECADE
  WY_RESERVED_DECADE(1)
  WY_RESERVED_SLOT(20)
  WY_RESERVED_SLOT(21)
  WY_RESERVED_SLOT(22)

  static CWyPlotSettingsManager* GetManager();
  static void SetManager(CWyPlotSettingsManager* pManager);

private:
  static CWyPlotSettingsManager* s_pManager;
};
