#include <gtest/gtest.h>

#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "services/accessors/WyARXEngine.h"

namespace
{
class Engine : public CWyARXEngine
{
public:
  bool IsCommandOutputSuppressed() override { return false; }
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
