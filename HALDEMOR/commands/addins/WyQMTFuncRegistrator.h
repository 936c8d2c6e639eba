// CWyQMTFuncRegistrator: the base with which an add-in registers its
// functions with every open document and every document attached later. The
// add-in implements RegisterFunctions and UnregisterFunctions; the object is
// the add-in's own (reference counting does nothing).
#pragma once
#include "HaldemorExport.h"
#include "documents/WyDocumentManagerReactor.h"

class HALDEMOR_EXPORT CWyQMTFuncRegistrator : public CWyDocumentManagerReactor
{
public:
  // Unless deferred, InitializeRegistrator runs at once while no document is
  // open; with documents open the add-in calls it from its own constructor
  // (before that, none of its functions can be called).
  explicit CWyQMTFuncRegistrator(bool deferInitialization = false);
  // Leaves the document manager. An add-in that is still registered must call
  // UnInitializeRegistrator from its own destructor: its functions cannot be
  // reached from here any more.
  ~CWyQMTFuncRegistrator() override;

  void addRef() override {}
  void release() override {}

  // Joins the document manager and registers with each of its documents;
  // nothing when initialised already or without a document manager (then
  // it may be initialised later).
  void InitializeRegistrator();
  // Leaves the document manager and unregisters from each document; nothing
  // unless initialised.
  void UnInitializeRegistrator();
  bool IsRegistratorInitialized() const { return m_initialized; }

  void DatabaseAttached(CWyDocument* pDocument) override;
  void DatabaseDetached(CWyDocument* pDocument) override;

  virtual void RegisterFunctions(CWyDocument* pDocument) = 0;
  virtual void UnregisterFunctions(CWyDocument* pDocument) = 0;

private:
  template <class Call>
  void forEachDocument(Call call);
  bool m_initialized = false;
};
