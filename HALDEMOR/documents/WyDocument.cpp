/*
 * Looks up the active document and its add-in interface through the system services on every call,
 * with a null check at each step. It also fills the drawing link with three functions through
 * which the value types reach open drawings: the feet mode, the object carrying the user
 * coordinate system, and the cast to the library's database. That happens during static
 * initialization, as a side effect of initializing a constant.
 */
#include "documents/WyDocument.h"

#include "core/WyDrawingLinkPrivate.h"
#include "db/core/DbObject.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocumentManager.h"
#include "documents/WyHostAppServices.h"
#include "services/accessors/WySystemServices.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyDocument, OdRxObject)

namespace
{
CWyDocument* activeDocumentOf(CWySystemServices* pServices)
{
  CWyDocumentManager* pManager = pServices ? pServices->GetDocumentManager() : nullptr;
  return pManager ? pManager->GetActiveDocument() : nullptr;
}

// Host option bit 0x1000 and INSUNITS 2 (feet) of the active document's drawing.
bool isFeetMode()
{
  constexpr OdUInt32 kFeetOption = 0x1000;
  constexpr OdInt16 kInsUnitsFeet = 2;
  CWySystemServices* pServices = GetWySystemServices();
  CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  if (!pHost || !(pHost->GetOptionFlags() & kFeetOption))
    return false;
  CWyDocument* pDocument = activeDocumentOf(pServices);
  CWyDatabase* pDb = pDocument ? pDocument->GetDatabase() : nullptr;
  return pDb && pDb->getINSUNITS() == kInsUnitsFeet;
}

// False only when the drawing's document has no current view object. A drawing without a document
// falls back to its active viewport, where safeOpenObject throws if the object cannot be opened.
bool ucsObject(const CWyDatabase& db, OdRxObjectPtr& pObject)
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyDocumentManager* pManager = pServices ? pServices->GetDocumentManager() : nullptr;
  if (CWyDocument* pDocument = pManager ? pManager->GetDocumentOfDatabase(&db) : nullptr)
  {
    pObject = pDocument->GetCurrentViewObject();
    return !pObject.isNull();
  }
  pObject = db.GetActiveViewportId(OdDbObjectId::kNull).safeOpenObject();
  return true;
}

// Null for a null pointer and for a database that is not a CWyDatabase.
const CWyDatabase* libraryDatabase(const OdDbDatabase* pDb)
{
  return dynamic_cast<const CWyDatabase*>(pDb);
}

// The value types reach the drawings through documents from the start.
const bool s_drawingLinked = (wyDrawingLink() = {isFeetMode, ucsObject, libraryDatabase}, true);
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
