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

  virtual void Reserved01() = 0;
  virtual void Reserved02() = 0;
  virtual void Reserved03() = 0;
  virtual void Reserved04() = 0;
  virtual void Reserved05() = 0;
  virtual void Reserved06() = 0;
  virtual void Reserved07() = 0;
  virtual void Reserved08() = 0;
  virtual void Reserved09() = 0;
  virtual void Reserved10() = 0;
  virtual void Reserved11() = 0;
  virtual void Reserved12() = 0;
  virtual void Reserved13() = 0;
  virtual void Reserved14() = 0;
  virtual void Reserved15() = 0;
  virtual void Reserved16() = 0;
  virtual void Reserved17() = 0;
  virtual void Reserved18() = 0;
  virtual void Reserved19() = 0;
  virtual void Reserved20() = 0;
  virtual void Reserved21() = 0;
  virtual void Reserved22() = 0;

  static CWyPlotSettingsManager* GetManager();
  static void SetManager(CWyPlotSettingsManager* pManager);

private:
  static CWyPlotSettingsManager* s_pManager;
};
