#include "commands/addins/WyQMTFuncRegistrator.h"

#include "documents/WyDocumentManager.h"
#include "services/accessors/WySystemServices.h"

namespace
{
CWyDocumentManager* documentManager()
{
  CWySystemServices* pServices = GetWySystemServices();
  return pServices ? pServices->GetDocumentManager() : nullptr;
}
} // namespace

// The add-in's part is not made yet, so its functions cannot be called: with
// documents open, registering waits for the add-in's InitializeRegistrator.
CWyQMTFuncRegistrator::CWyQMTFuncRegistrator(bool deferInitialization)
{
  CWyDocumentManager* pManager = documentManager();
  if (!deferInitialization && pManager && pManager->GetDocumentCount() == 0)
    InitializeRegistrator();
}

// The add-in's part is gone: only the reactor is taken back.
CWyQMTFuncRegistrator::~CWyQMTFuncRegistrator()
{
  CWyDocumentManager* pManager = m_initialized ? documentManager() : nullptr;
  if (pManager)
    pManager->RemoveReactor(this);
}

template <class Call>
void CWyQMTFuncRegistrator::forEachDocument(Call call)
{
  CWyDocumentManager* pManager = documentManager();
  const OdUInt16 count = pManager->GetDocumentCount();
  for (OdUInt16 i = 0; i < count; ++i)
    call(pManager->GetDocumentAt(i));
}

void CWyQMTFuncRegistrator::InitializeRegistrator()
{
  CWyDocumentManager* pManager = documentManager();
  if (m_initialized || !pManager)
    return;
  pManager->AddReactor(this);
  forEachDocument([this](CWyDocument* pDocument) { RegisterFunctions(pDocument); });
  m_initialized = true;
}

void CWyQMTFuncRegistrator::UnInitializeRegistrator()
{
  CWyDocumentManager* pManager = documentManager();
  if (!m_initialized || !pManager)
    return;
  pManager->RemoveReactor(this);
  forEachDocument([this](CWyDocument* pDocument) { UnregisterFunctions(pDocument); });
  m_initialized = false;
}

void CWyQMTFuncRegistrator::DatabaseAttached(CWyDocument* pDocument)
{
  RegisterFunctions(pDocument);
}

void CWyQMTFuncRegistrator::DatabaseDetached(CWyDocument* pDocument)
{
  UnregisterFunctions(pDocument);
}
