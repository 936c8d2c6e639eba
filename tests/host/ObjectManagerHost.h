// System services whose object manager is the library's own, installed for
// the lifetime of one object, as the application does before it caches
// derived curve data; the previous services come back when it goes.
#pragma once
#include "FakeSystemServices.h"
#include "curves/cache/WyObjectManager.h"

class CWyObjectManagerHost
{
public:
  CWyObjectManagerHost() : m_pPrevious(GetWySystemServices())
  {
    services.m_pObjectManager = &manager;
    SetWySystemServices(&services);
  }
  ~CWyObjectManagerHost() { SetWySystemServices(m_pPrevious); }
  CWyObjectManagerHost(const CWyObjectManagerHost&) = delete;
  CWyObjectManagerHost& operator=(const CWyObjectManagerHost&) = delete;

  CWyObjectManager manager;
  CWyFakeSystemServices services;

private:
  CWySystemServices* m_pPrevious;
};
