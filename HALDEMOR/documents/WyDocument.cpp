#include "documents/WyDocument.h"

#include "documents/WyDocumentManager.h"
#include "services/accessors/WySystemServices.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyDocument, OdRxObject)

namespace
{
CWyDocument* activeDocumentOf(CWySystemServices* pServices)
{
  CWyDocumentManager* pManager = pServices ? pServices->GetDocumentManager() : nullptr;
  return pManager ? pManager->GetActiveDocument() : nullptr;
}
} // namespace

CWyDocument* ACTIVE_DOCUMENT()
{
  return activeDocumentOf(GetWySystemServices());
}

CWyAPI* WYAPI()
{
  CWySystemServices* pServices = GetWySystemServices();
  return pServices ? pServices->GetAPI(activeDocumentOf(pServices)) : nullptr;
}
