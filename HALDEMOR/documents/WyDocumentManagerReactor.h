// CWyDocumentManagerReactor: the base of reactors to the application's
// document manager. Every notification is empty here, so a subclass overrides
// only what it needs and registers itself with AddReactor when it is ready.
// The destructor unregisters the reactor from the manager of the system
// services, when there are both.
#pragma once
#include "HaldemorExport.h"
#include "core/WyOperationTable.h"
#include "root/RxObject.h"

class CWyDocument;
class CWyString;

#define WY_DOCUMENT_MANAGER_REACTOR_OPERATIONS(OP, SLOT, DECADE, CENTURY)          \
  OP(1, virtual void DocumentCreateStarted(CWyDocument* pDocument);)               \
  OP(2, virtual void DocumentCreated(CWyDocument* pDocument);)                     \
  /* Sent before the document is destroyed. */                                     \
  OP(3, virtual void DocumentToBeDestroyed(CWyDocument* pDocument);)               \
  OP(4, virtual void DocumentDestroyed(CWyDocument* pDocument, const CWyString& fileName);) \
  OP(5, virtual void DatabaseAttached(CWyDocument* pDocument);)                    \
  OP(6, virtual void DatabaseDetached(CWyDocument* pDocument);)                    \
  OP(7, virtual void DocumentCreateCanceled(CWyDocument* pDocument);)              \
  OP(8, virtual void DocumentToBeActivated(CWyDocument* pDocument);)               \
  OP(9, virtual void DocumentActivated(CWyDocument* pDocument);)                   \
  OP(10, virtual void DocumentToBeDeactivated(CWyDocument* pDocument);)            \
  OP(11, virtual void DocumentBecameCurrent(CWyDocument* pDocument);)              \
  OP(12, virtual void DocumentActivationModified(bool activated);)                 \
  OP(13, virtual void DocumentPreOpen(CWyDocument* pDocument, const CWyString& fileName, int arg3, \
                                      int arg4);)

class HALDEMOR_EXPORT CWyDocumentManagerReactor : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyDocumentManagerReactor);

  CWyDocumentManagerReactor() = default;
  ~CWyDocumentManagerReactor() override;

  void addRef() override = 0;
  void release() override = 0;

  WY_DECLARE_OPERATIONS(WY_DOCUMENT_MANAGER_REACTOR_OPERATIONS)
};

WY_CHECK_OPERATIONS(CWyDocumentManagerReactor, WY_DOCUMENT_MANAGER_REACTOR_OPERATIONS, 13)
