/*
 * Asks system services afresh at each call and caches nothing here, so callers see the current
 * theme and host flag; where services are absent the answer is light.
 */
#include "views/ui/WyUiTheme.h"

#include "documents/WyHostAppServices.h"
#include "services/accessors/WySystemServices.h"

int WyUiTheme::themeNumber()
{
  CWySystemServices* pServices = GetWySystemServices();
  return pServices ? pServices->GetTheme() : 0;
}

bool WyUiTheme::isDarkTheme()
{
  return themeNumber() >= 2;
}

bool WyUiTheme::hostDarkInterface()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  return pHost && (pHost->GetInterfaceFlags() & kDarkInterfaceBit);
}
