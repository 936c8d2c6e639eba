// What the value types need of the drawings they stand for. The drawings and
// their documents are the host's, in a layer above the value types; that
// layer fills the link in when the library is loaded. Without it the value
// types see no drawing: no feet mode, no view, no database of the library.
#pragma once

#include "root/SmartPtr.h"

class CWyDatabase;
class OdDbDatabase;
class OdRxObject;

struct WyDrawingLink
{
  // See wyIsFeetMode.
  bool (*isFeetMode)() = nullptr;
  // The object whose user coordinate system points of the drawing are in:
  // the current view of its document, else its current layout's active
  // viewport. False when its document has no current view. May throw OdError.
  bool (*ucsObject)(const CWyDatabase& db, OdSmartPtr<OdRxObject>& pObject) = nullptr;
  // The library's database behind an SDK database, or null.
  const CWyDatabase* (*libraryDatabase)(const OdDbDatabase* pDb) = nullptr;
};

WyDrawingLink& wyDrawingLink();
