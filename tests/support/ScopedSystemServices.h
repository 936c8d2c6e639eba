// Installs system services of a test's own as odSystemServices() for one
// scope and puts back the ones before it when the scope ends.
#pragma once
#include "db/core/DbSystemServices.h"

class ScopedSystemServices
{
public:
  explicit ScopedSystemServices(OdDbSystemServices* pServices)
      : m_pPrevious(odSdkSetSystemServices(pServices))
  {
  }
  ~ScopedSystemServices() { odSdkSetSystemServices(m_pPrevious); }
  ScopedSystemServices(const ScopedSystemServices&) = delete;
  ScopedSystemServices& operator=(const ScopedSystemServices&) = delete;

private:
  OdDbSystemServices* m_pPrevious;
};
