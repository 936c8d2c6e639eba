/*
 * Supplies do-nothing notification bodies and a destructor that ends the registration, so a
 * subclass has to neither override everything nor unregister itself.
 */
#include "documents/WyDocumentManagerReactor.h"

#include "documents/WyDocumentManager.h"
#include "services/accessors/WySystemServices.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyDocumentManagerReactor, OdRxObject)

// An exception of the application here ends the process: the destructor is
// noexcept.
CWyDocumentManagerReactor::~CWyDocumentManagerReactor()
{
  // The derived parts are already destroyed here, so a virtual call made on this reactor during
  // RemoveReactor reaches the empty bodies below, and addRef or release would be a pure virtual
  // call. Without services or a manager the pointer is null and nothing is unregistered.
  CWySystemServices* pServices = GetWySystemServices();
  if (CWyDocumentManager* pManager = pServices ? pServices->GetDocumentManager() : nullptr)
    pManager->RemoveReactor(this);
}

void CWyDocumentManagerReactor::DocumentCreateStarted(CWyDocument*) {}
void CWyDocumentManagerReactor::DocumentCreated(CWyDocument*) {}
void CWyDocumentManagerReactor::DocumentToBeDestroyed(CWyDocument*) {}
void CWyDocumentManagerReactor::DocumentDestroyed(CWyDocument*, const CWyString&) {}
void CWyDocumentManagerReactor::DatabaseAttached(CWyDocument*) {}
void CWyDocumentManagerReactor::DatabaseDetached(CWyDocument*) {}
void CWyDocumentManagerReactor::DocumentCreateCanceled(CWyDocument*) {}
void CWyDocumentManagerReactor::DocumentToBeActivated(CWyDocument*) {}
void CWyDocumentManagerReactor::DocumentActivated(CWyDocument*) {}
void CWyDocumentManagerReactor::DocumentToBeDeactivated(CWyDocument*) {}
void CWyDocumentManagerReactor::DocumentBecameCurrent(CWyDocument*) {}
void CWyDocumentManagerReactor::DocumentActivationModified(bool) {}
void CWyDocumentManagerReactor::DocumentPreOpen(CWyDocument*, const CWyString&, int, int) {}
