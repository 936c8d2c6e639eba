// An active document whose input-point manager asks to abort after a number
// of polls, for the tests of long computations.
#pragma once
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"

namespace ExplodeFixtures
{
// The active document of a fake host, with that input-point manager.
class AbortingDocument
{
public:
  explicit AbortingDocument(int allowed) : m_manager(allowed)
  {
    m_document.m_pInputPointManager = &m_manager;
    m_host.documents.AddDocument(&m_document);
    m_host.documents.Activate(&m_document);
  }
  int polls() const { return m_manager.polls; }

private:
  // The host goes first, before the document it knows.
  CWyFakeInputPointManager m_manager;
  CWyFakeDocument m_document;
  CWyFakeHost m_host;
};
} // namespace ExplodeFixtures
