#include "FakeHost.h"

#include <mutex>

#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "documents/WyDocumentIterator.h"
#include "documents/WyDocumentManagerReactor.h"
#include "services/WyDummyModelerModule.h"
#include "services/WyHairlineModule.h"
#include "services/WyModule.h"
#include "services/WySpaModelerModule.h"

CWyFakeHost::CWyFakeHost() : m_pPrevious(GetWySystemServices())
{
  RegisterClasses();
  services.m_pDocumentManager = &documents;
  services.m_pHostAppServices = &hostAppServices;
  SetWySystemServices(&services);
}

CWyFakeHost::~CWyFakeHost()
{
  SetWySystemServices(m_pPrevious);
}

void CWyFakeHost::RegisterClasses()
{
  static std::once_flag s_registered;
  std::call_once(s_registered, [] {
    CWyDocument::rxInit();
    CWyDocumentIterator::rxInit();
    CWyDocumentManagerReactor::rxInit();
    CWyDatabase::rxInit();
    CWyModule::rxInit();
    CWyHairlineModule::rxInit();
    CWySpaModelerModule::rxInit();
    CWyDummyModelerModule::rxInit();
  });
}
