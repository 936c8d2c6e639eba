// CWyPlotSettingsManager: the application's plot settings. The application
// installs one with SetManager; it does not register itself, and clears the
// pointer when destroyed only while it is still the installed one.
// ReservedNN keeps slot NN of an operation that only the application uses.
#pragma once

class CWyPlotSettingsManager
{
public:
  CWyPlotSettingsManager() = default;
  virtual ~CWyPlotSettingsManager();

  virtual void Reserved01() {}
  virtual void Reserved02() {}
  virtual void Reserved03() {}
  virtual void Reserved04() {}
  virtual void Reserved05() {}
  virtual void Reserved06() {}
  virtual void Reserved07() {}
  virtual void Reserved08() {}
  virtual void Reserved09() {}
  virtual void Reserved10() {}
  virtual void Reserved11() {}
  virtual void Reserved12() {}
  virtual void Reserved13() {}
  virtual void Reserved14() {}
  virtual void Reserved15() {}
  virtual void Reserved16() {}
  virtual void Reserved17() {}
  virtual void Reserved18() {}
  virtual void Reserved19() {}
  virtual void Reserved20() {}
  virtual void Reserved21() {}
  virtual void Reserved22() {}

  static CWyPlotSettingsManager* GetManager();
  static void SetManager(CWyPlotSettingsManager* pManager);

private:
  static CWyPlotSettingsManager* s_pManager;
};
