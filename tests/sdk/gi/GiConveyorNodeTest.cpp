// The conveyor node template links its sources to the node's own
// geometry while it has one and to the destination otherwise, anew at
// every change; a removed source feeds nothing.
#include <gtest/gtest.h>

#include "gi/GiHLRemover.h"

namespace
{
// Counts the polylines that reach it.
class Counting : public OdGiEmptyGeometry
{
public:
  int polylines = 0;
  void polylineProc(OdInt32, const OdGePoint3d*, const OdGeVector3d*, OdInt64) override { ++polylines; }
};

// A remover that only keeps the count of what it collects while enabled.
class KeepingRemover : public OdGiConveyorNodeImpl<KeepingRemover, OdGiHLRemover>
{
public:
  Counting kept;
  void setDeviation(const OdGeDoubleArray&) override {}
  void setDeviation(const OdGiDeviation*) override {}
  void setDrawContext(OdGiConveyorContext*) override {}
  void process() override {}
  void enable(bool enabled) override
  {
    m_enabled = enabled;
    updateLink();
  }
  bool enabled() const override { return m_enabled; }
  void invertZ(bool) override {}
  bool zInverted() const override { return false; }
  OdGiHlrResultsPtr hlrResults(OdUInt32* pCount) const override
  {
    if (pCount)
      *pCount = 0;
    return OdGiHlrResultsPtr();
  }
  void freeResults() override {}
  void keepHidden(bool) override {}
  bool hiddenKept() const override { return false; }

protected:
  OdGiConveyorGeometry* optionalGeometry() override { return m_enabled ? &kept : nullptr; }

private:
  bool m_enabled = false;
};

void drawOne(OdGiConveyorOutput& source)
{
  const OdGePoint3d points[2] = {OdGePoint3d::kOrigin, OdGePoint3d(1, 0, 0)};
  source.destGeometry().polylineProc(2, points, nullptr, -1);
}
} // namespace

TEST(GiConveyorNode, SourcesFeedTheNodeWhileItKeepsAndElseTheDestination)
{
  OdStaticRxObject<KeepingRemover> remover;
  Counting destination;
  OdGiConveyorOutput first, second;
  remover.input().addSourceNode(first);
  // A disabled node with no destination passes into the void.
  EXPECT_EQ(&first.destGeometry(), &OdGiEmptyGeometry::kVoid);
  remover.output().setDestGeometry(destination);
  EXPECT_EQ(&first.destGeometry(), &destination);
  remover.enable(true);
  remover.input().addSourceNode(second);
  drawOne(first);
  drawOne(second);
  EXPECT_EQ(remover.kept.polylines, 2);
  EXPECT_EQ(destination.polylines, 0);

  // A new destination leaves the sources on the node while it keeps.
  Counting other;
  remover.output().setDestGeometry(other);
  EXPECT_EQ(&second.destGeometry(), &remover.kept);
  EXPECT_EQ(&remover.output().destGeometry(), &other);
  remover.enable(false);
  drawOne(first);
  EXPECT_EQ(other.polylines, 1);

  remover.input().removeSourceNode(first);
  EXPECT_EQ(&first.destGeometry(), &OdGiEmptyGeometry::kVoid);
  // Removing it again, or one never added, changes nothing.
  OdGiConveyorOutput stranger;
  stranger.setDestGeometry(destination);
  remover.input().removeSourceNode(first);
  remover.input().removeSourceNode(stranger);
  EXPECT_EQ(&stranger.destGeometry(), &destination);
  remover.enable(true);
  EXPECT_EQ(&first.destGeometry(), &OdGiEmptyGeometry::kVoid);
  EXPECT_EQ(&second.destGeometry(), &remover.kept);
  OdUInt32 count = 7;
  EXPECT_TRUE(remover.hlrResults(&count).isNull());
  EXPECT_EQ(count, 0u);
}
