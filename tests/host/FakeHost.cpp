/*
 * Puts a set of fake services in place of the global system services and restores the earlier ones
 * on destruction. The constructor registers the run-time classes, wires the member fakes into
 * services and only then installs it. Hosts that overlap must end in reverse order, because each
 * one restores the pointer it found.
 */
#include "FakeHost.h"

#include <mutex>

#include "commands/WyCommandContext.h"
#include "documents/WyDatabase.h"
#include "documents/WyDatabaseReactor.h"
#include "documents/WyDocument.h"
#include "documents/WyDocumentIterator.h"
#include "documents/WyDocumentManagerReactor.h"
#include "documents/WyLayoutManagerReactor.h"
#include "services/modules/WyDummyModelerModule.h"
#include "services/modules/WyHairlineModule.h"
#include "services/modules/WyModule.h"
#include "services/modules/WySpaModelerModule.h"
#include "snap/WyInputPointManager.h"

CWyFakeHost::CWyFakeHost() : m_pPrevious(GetWySystemServices())
{
  RegisterClasses();
  services.m_pDocumentManager = &documents;
  services.m_pHostAppServices = &hostAppServices;
  services.m_pProfileManager = &profiles;
  // mainFrame is left unwired here; ShowMainFrame does that on request.
  services.m_pSystemServices = &dbServices;
  SetWySystemServices(&services);
}

CWyFakeHost::~CWyFakeHost()
{
  // Runs before the members are destroyed, so the global pointer does not outlive services.
  SetWySystemServices(m_pPrevious);
}

void CWyFakeHost::RegisterClasses()
{
  // Shared by every host in the process; later calls return without registering again.
  static std::once_flag s_registered;
  std::call_once(s_registered, [] {
    CWyDocument::rxInit();
    CWyDocumentIterator::rxInit();
    CWyDocumentManagerReactor::rxInit();
    CWyDatabase::rxInit();
    CWyDatabaseReactor::rxInit();
    CWyLayoutManagerReactor::rxInit();
    CWyModule::rxInit();
    CWyHairlineModule::rxInit();
    CWySpaModelerModule::rxInit();
    CWyDummyModelerModule::rxInit();
    CWyCommandContext::rxInit();
    CWyInputPointManager::rxInit();
    CWyInputContextReactor::rxInit();
  });
}
