// CWyDocumentManager: the application's list of open documents, reached
// through the system services. The application is built against this order
// of operations. ReservedNN keeps slot NN of an operation that only the
// application uses.
#pragma once
#include "root/OdTypes.h"
#include "core/WyReservedSlots.h"

class CWyDocument;
class CWyDocumentManagerReactor;
class CWyString;
class OdDbDatabase;

class CWyDocumentManager
{
public:
  CWyDocumentManager() = default;
  virtual ~CWyDocumentManager();

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  // Null when no document is active.
  virtual CWyDocument* GetActiveDocument() = 0;
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  virtual OdUInt16 GetDocumentCount() = 0;
  // Every index below the count yields a document.
  virtual CWyDocument* GetDocumentAt(OdUInt16 index) = 0;
  WY_RESERVED_SLOT(09)
  // The document that has the drawing file open, or null.
  virtual CWyDocument* GetDocumentOfFile(const CWyString& fileName) = 0;
  // The document whose database it is, or null.
  virtual CWyDocument* GetDocumentOfDatabase(const OdDbDatabase* pDb) = 0;
  // From now on the reactor receives the notifications of every document.
  virtual void AddReactor(CWyDocumentManagerReactor* pReactor) = 0;
  // The reactor receives nothing afterwards.
  virtual void RemoveReactor(CWyDocumentManagerReactor* pReactor) = 0;
  // The application's modal state; message boxes take over the drawing
  // area's cursor only while it is not 0.
  virtual OdUInt16 GetModalState() = 0;
};
