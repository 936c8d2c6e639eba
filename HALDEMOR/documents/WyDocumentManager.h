// CWyDocumentManager: the application's list of open documents, reached
// through the system services. The application is built against the order
// of its operations (one list below); ReservedNN keeps place NN of an
// operation only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "root/OdTypes.h"
#include "core/WyOperationTable.h"

class CWyDocument;
class CWyDocumentManagerReactor;
class CWyString;
class OdDbDatabase;
class OdString;

#define WY_DOCUMENT_MANAGER_OPERATIONS(OP, SLOT, DECADE, CENTURY)                  \
  SLOT(1)                                                                          \
  /* Opens the drawing as a document; the answer is the application's. */          \
  OP(2, virtual int OpenDocument(const CWyString& fileName, int arg2,              \
                                 const CWyOpenDocumentOptions& options,            \
                                 const OdString& password) = 0;)                   \
  SLOT(3)                                                                          \
  /* Null when no document is active. */                                           \
  OP(4, virtual CWyDocument* GetActiveDocument() = 0;)                             \
  SLOT(5)                                                                          \
  SLOT(6)                                                                          \
  OP(7, virtual OdUInt16 GetDocumentCount() = 0;)                                  \
  /* Every index below the count yields a document. */                             \
  OP(8, virtual CWyDocument* GetDocumentAt(OdUInt16 index) = 0;)                   \
  SLOT(9)                                                                          \
  /* The document that has the drawing file open, or null. */                      \
  OP(10, virtual CWyDocument* GetDocumentOfFile(const CWyString& fileName) = 0;)   \
  /* The document whose database it is, or null. */                                \
  OP(11, virtual CWyDocument* GetDocumentOfDatabase(const OdDbDatabase* pDb) = 0;) \
  /* From now on the reactor receives the notifications of every document. */      \
  OP(12, virtual void AddReactor(CWyDocumentManagerReactor* pReactor) = 0;)        \
  /* The reactor receives nothing afterwards. */                                   \
  OP(13, virtual void RemoveReactor(CWyDocumentManagerReactor* pReactor) = 0;)     \
  /* The application's modal state; message boxes take over the drawing */        \
  /* area's cursor only while it is not 0. */                                      \
  OP(14, virtual OdUInt16 GetModalState() = 0;)

// How a drawing is opened as a document; the application gives the fields
// their meaning (the recent-documents menu passes 0x20, 0, 0xFFFFFFFF and
// false).
struct CWyOpenDocumentOptions
{
  OdUInt32 m_nFlags = 0;
  OdUInt32 m_nArg2 = 0;
  OdUInt32 m_nArg3 = 0;
  bool m_bArg4 = false;
};

class HALDEMOR_EXPORT CWyDocumentManager
{
public:
  CWyDocumentManager() = default;
  virtual ~CWyDocumentManager();

  WY_DECLARE_OPERATIONS(WY_DOCUMENT_MANAGER_OPERATIONS)
};

WY_CHECK_OPERATIONS(CWyDocumentManager, WY_DOCUMENT_MANAGER_OPERATIONS, 14)
