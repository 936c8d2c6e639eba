/*
 * Checks that the engine takes the active document from the host's document manager: null without
 * a host or before a document is activated, then the activated one.
 */
#include <gtest/gtest.h>

#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeReserved.h"
#include "services/WyARXEngine.h"

namespace
{
// Overrides the remaining virtual operations so that the engine can be instantiated;
// GetActiveDocument stays the inherited one under test.
class Engine : public CWyARXEngine
{
public:
  bool IsCommandOutputSuppressed() override { return false; }
  WY_FAKE_RESERVED(02)
  WY_FAKE_RESERVED(03)
  WY_FAKE_RESERVED(04)
  WY_FAKE_RESERVED(05)
  WY_FAKE_RESERVED(06)
  WY_FAKE_RESERVED(07)
  WY_FAKE_RESERVED(09)
  WY_FAKE_RESERVED(10)
  WY_FAKE_RESERVED(11)
  WY_FAKE_RESERVED(12)
};

TEST(WyARXEngine, TheActiveDocumentIsTheSystemServicesOne)
{
  Engine engine;
  EXPECT_EQ(engine.GetActiveDocument(), nullptr);
  CWyFakeHost host;
  EXPECT_EQ(engine.GetActiveDocument(), nullptr);
  CWyFakeDocument document;
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  EXPECT_EQ(engine.GetActiveDocument(), &document);
  host.documents.CloseDocument(&document);
}
} // namespace
