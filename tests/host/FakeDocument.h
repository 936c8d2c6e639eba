// A document whose parts a test sets; the test owns it, so reference
// counting does nothing.
#pragma once
#include "FakeReserved.h"
#include "documents/WyDocument.h"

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
  WY_FAKE_RESERVED(11)
  WY_FAKE_RESERVED(12)
  WY_FAKE_RESERVED(13)
  QWidget* GetWidget() override { return m_pWidget; }
  WY_FAKE_RESERVED(15)
  WY_FAKE_RESERVED(16)
  WY_FAKE_RESERVED(17)
  WY_FAKE_RESERVED(18)
  WY_FAKE_RESERVED(19)
  CWyCommandContext* GetCommandContext() override { return m_pCommandContext; }
  WY_FAKE_RESERVED(21)
  WY_FAKE_RESERVED(22)
  WY_FAKE_RESERVED(23)
  WY_FAKE_RESERVED(24)
  WY_FAKE_RESERVED(25)
  WY_FAKE_RESERVED(26)
  WY_FAKE_RESERVED(27)
  WY_FAKE_RESERVED(28)
  WY_FAKE_RESERVED(29)
  WY_FAKE_RESERVED(30)
  bool GetDrawInfoFlag() override { return m_bDrawInfoFlag; }
  WY_FAKE_RESERVED(32)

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
  QWidget* m_pWidget = nullptr;
  CWyCommandContext* m_pCommandContext = nullptr;
  bool m_bDrawInfoFlag = false;
};
