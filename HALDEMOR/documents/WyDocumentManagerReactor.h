// CWyDocumentManagerReactor: the base of reactors to the application's
// document manager. Every notification is empty here, so a subclass overrides
// only what it needs and registers itself with AddReactor when it is ready.
// The destructor unregisters the reactor from the manager of the system
// services, when there are both.
#pragma once
#include "root/RxObject.h"

class CWyDocument;
class CWyString;

class CWyDocumentManagerReactor : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyDocumentManagerReactor);

  CWyDocumentManagerReactor() = default;
  ~CWyDocumentManagerReactor() override;

  void addRef() override = 0;
  void release() override = 0;

  virtual void DocumentCreateStarted(CWyDocument* pDocument);
  virtual void DocumentCreated(CWyDocument* pDocument);
  // Sent before the document is destroyed.
  virtual void DocumentToBeDestroyed(CWyDocument* pDocument);
  virtual void DocumentDestroyed(CWyDocument* pDocument, const CWyString& fileName);
  virtual void DatabaseAttached(CWyDocument* pDocument);
  virtual void DatabaseDetached(CWyDocument* pDocument);
  virtual void DocumentCreateCanceled(CWyDocument* pDocument);
  virtual void DocumentToBeActivated(CWyDocument* pDocument);
  virtual void DocumentActivated(CWyDocument* pDocument);
  virtual void DocumentToBeDeactivated(CWyDocument* pDocument);
  virtual void DocumentBecameCurrent(CWyDocument* pDocument);
  virtual void DocumentActivationModified(bool activated);
  virtual void DocumentPreOpen(CWyDocument* pDocument, const CWyString& fileName, int arg3, int arg4);
};
