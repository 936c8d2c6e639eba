// The abort poll answers what the active document's input-point manager
// says, and no abort wherever a link of the road is missing.
#include <gtest/gtest.h>

#include "documents/utils/WyCalculationAbort.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"

// Asks for the abort state first with no host at all, then while the links from host to document
// to manager are put in place and taken away one by one. The wrapper has to give the same answer
// as 0 or 1.
TEST(WyCalculationAbort, NoServicesNoAbort)
{
  EXPECT_FALSE(Wy::IsCalculationAbortEvent());
  EXPECT_EQ(Wy::IsCalculationAbortEventWrapper(), 0);
}

TEST(WyCalculationAbort, FollowsTheActiveDocument)
{
  CWyFakeInputPointManager manager;
  CWyFakeDocument document;
  CWyFakeDocument other;
  CWyFakeHost host;
  EXPECT_FALSE(Wy::IsCalculationAbortEvent()) << "no active document";
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  EXPECT_FALSE(Wy::IsCalculationAbortEvent()) << "no input-point manager";
  document.m_pInputPointManager = &manager;
  EXPECT_FALSE(Wy::IsCalculationAbortEvent());
  manager.abort = true;
  EXPECT_TRUE(Wy::IsCalculationAbortEvent());
  EXPECT_EQ(Wy::IsCalculationAbortEventWrapper(), 1);
  // The two direct calls and the wrapper call since the manager was attached poll it once each.
  EXPECT_EQ(manager.polls, 3);
  host.documents.AddDocument(&other);
  host.documents.Activate(&other);
  EXPECT_FALSE(Wy::IsCalculationAbortEvent()) << "another document is active";
  // The manager still says abort, so the false below can only come from the missing document
  // manager.
  host.services.m_pDocumentManager = nullptr;
  document.m_pInputPointManager = &manager;
  host.documents.Activate(&document);
  EXPECT_FALSE(Wy::IsCalculationAbortEvent()) << "no document manager";
}
