// A command context whose answers a test sets, with a reference count the
// test reads (it starts at one, the test's own; the context is never
// deleted through it). It hands out m_pUserIO, m_pDocument and m_pToken.
#pragma once
#include "commands/WyCommandContext.h"
#include "commands/WyCommandToken.h"
#include "db/core/DbDatabase.h"

class CWyFakeCommandContext : public CWyCommandContext
{
public:
  void addRef() override { ++m_nRefs; }
  void release() override { --m_nRefs; }
  long numRefs() const override { return m_nRefs; }

  OdEdUserIO* userIO() override { return m_pUserIO; }
  OdRxObject* baseDatabase() override { return database(); }
  CWyDocument* GetWyDocument() override { return m_pDocument; }
  bool IsNonInteractive() const override { return m_bNonInteractive; }
  bool IsDialogSuppressed() const override { return m_bDialogSuppressed; }
  CWyCommandToken* GetCommandToken() override { return m_pToken; }
  int GetDialogRequest() const override { return m_dialogRequest; }

  long m_nRefs = 1;
  OdEdUserIO* m_pUserIO = nullptr;
  CWyDocument* m_pDocument = nullptr;
  bool m_bNonInteractive = false;
  bool m_bDialogSuppressed = false;
  CWyCommandToken* m_pToken = nullptr;
  int m_dialogRequest = 0;
};
