// A document whose parts a test sets; the test owns it, so reference
// counting does nothing.
#pragma once
#include "documents/WyDocument.h"

// Stands in for a document by answering each getter from a public member, which a test fills
// before running the code that asks. Members start as null, zero or false, so a part that was not
// set reads as absent. The pointers are only borrowed, and nothing here deletes them. The database
// and the command database are separate members, so setting one leaves the other null.
// CreateSelectionSet() ignores its arguments and creates nothing: repeated calls return the same
// m_pNewSelectionSet until the test changes it.
class CWyFakeDocument : public CWyDocument
{
public:
  void addRef() override {}
  void release() override {}

  CWyVectorizeDevice* GetDevice() override { return m_pDevice; }
  CWyDatabase* GetDatabase() override { return m_pDatabase; }
  CWyDatabase* GetCommandDatabase() override { return m_pCommandDatabase; }
  CWyAPI* GetAPI() override { return m_pAPI; }
  CWyUserIO* GetUserIO() override { return m_pUserIO; }
  CWyView* GetActiveView() override { return m_pActiveView; }
  CWySelectionSet* GetMainSelectionSet() override { return m_pMainSelectionSet; }
  OdRxObject* GetCurrentViewObject() override { return m_pCurrentViewObject; }
  CWySelectionSet* CreateSelectionSet(int, int) override { return m_pNewSelectionSet; }
  CWyInputPointManager* GetInputPointManager() override { return m_pInputPointManager; }
  OdUInt16 GetDocumentLispGroupNumber() const override { return m_lispGroupNumber; }
  QWidget* GetWidget() override { return m_pWidget; }
  CWyCommandContext* GetCommandContext() override { return m_pCommandContext; }
  bool GetDrawInfoFlag() override { return m_bDrawInfoFlag; }

  CWyVectorizeDevice* m_pDevice = nullptr;
  CWyDatabase* m_pDatabase = nullptr;
  CWyDatabase* m_pCommandDatabase = nullptr;
  CWyAPI* m_pAPI = nullptr;
  CWyUserIO* m_pUserIO = nullptr;
  CWyView* m_pActiveView = nullptr;
  CWySelectionSet* m_pMainSelectionSet = nullptr;
  OdRxObject* m_pCurrentViewObject = nullptr;
  CWySelectionSet* m_pNewSelectionSet = nullptr;
  CWyInputPointManager* m_pInputPointManager = nullptr;
  OdUInt16 m_lispGroupNumber = 0;
  QWidget* m_pWidget = nullptr;
  CWyCommandContext* m_pCommandContext = nullptr;
  bool m_bDrawInfoFlag = false;
};
