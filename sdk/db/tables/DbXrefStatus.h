// The state of an external reference as its block keeps it.
#pragma once
#include "SdkExport.h"
#include "root/OdString.h"
#include "root/RxObject.h"

namespace OdDb
{
enum XrefStatus
{
  kXrfNotAnXref = 0,
  kXrfResolved = 1,
  kXrfUnloaded = 2,
  kXrfUnreferenced = 3,
  kXrfFileNotFound = 4,
  kXrfUnresolved = 5
};
} // namespace OdDb

// Copies share the attached drawing, held as its run-time object so that
// the database's header is not needed here.
struct SDK_EXPORT OdDbXrefData
{
  OdString pathName;
  OdDb::XrefStatus status = OdDb::kXrfNotAnXref;
  OdRxObjectPtr pDatabase;
  // A drawing further up the load path (a reference cycle) is held without a
  // reference: it owns this block, and holding it would keep both alive.
  OdRxObject* pAncestor = nullptr;
  OdRxObject* attached() const { return pDatabase.isNull() ? pAncestor : pDatabase.get(); }
};
