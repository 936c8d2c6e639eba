// CWyOutputDevice: a receiver of the application's text output. Devices are
// registered with the system services (AddOutputDevice), which hand every
// line of command output and of system output to each of them with the
// document it belongs to.
#pragma once
#include "HaldemorExport.h"

class CWyDocument;
class CWyString;

class HALDEMOR_EXPORT CWyOutputDevice
{
public:
  virtual ~CWyOutputDevice();

  virtual void CommandOutput(const CWyString& text, const CWyDocument* pDocument) = 0;
  virtual void SystemOutput(const CWyString& text, const CWyDocument* pDocument) = 0;
};
