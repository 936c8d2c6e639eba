// The pick-only rectangle of a table: its corners from the table's position,
// direction, normal and flow (the placement a DXF table gives), the draws
// that get none, and traits left as they were.
#include "selection/WyTableSelectionOverrule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "db/entities/DbLine.h"
#include "db/entities/DbTable.h"
#include "gi/GiContext.h"
#include "gi/GiRecordingDraw.h"
#include "selection/WySelectionTraitsGuardPrivate.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"

namespace
{
// The static form supplies reference counting without deleting at the last release, so the
// overrule can live on the stack of a test.
typedef OdStaticRxObject<CWyTableSelectionOverrule> Overrule;

// Two rows of 1.5 and 2.5, three columns of 4: height 4, width 12.
OdDbTablePtr table(const OdGePoint3d& position, const OdGeVector3d& direction, const OdGeVector3d& normal,
                   OdDbTable::FlowDirection flow)
{
  OdDbTablePtr pTable = OdDbTable::createObject();
  pTable->setSize(2, 3);
  // The two heights differ, so a height taken as row count times one row would come out as 3 or 5
  // and not as the 4 the tests expect.
  pTable->setRowHeight(0, 1.5);
  pTable->setRowHeight(1, 2.5);
  for (int c = 0; c < 3; ++c)
    pTable->setColumnWidth(c, 4.0);
  pTable->setNormal(normal);
  pTable->setDirection(direction);
  pTable->setPosition(position);
  pTable->setFlowDirection(flow);
  return pTable;
}

// The corners run from the position along the rows to the far side, across the width, and back to
// the position's side. Rows going down follow direction x normal: X x Z is -Y, so (5, 7, 1) leads
// to (5, 3, 1), then (17, 3, 1) and (17, 7, 1). Rows going up, or a normal turned over, reverse
// that step.
TEST(WyTableSelectionOverrule, CornersFollowThePlacement)
{
  const OdGePoint3d p(5, 7, 1);
  struct Case
  {
    const char* name;
    OdGeVector3d direction, normal;
    OdDbTable::FlowDirection flow;
    std::vector<OdGePoint3d> corners;
  };
  // Sine and cosine of 45 degrees. The direction (1, 1, 0) has length 1.41, yet the expected sides
  // stay 4 and 12 long, so its length must not scale the outline.
  const double c = std::sqrt(0.5);
  const Case cases[] = {
    {"rows down", OdGeVector3d::kXAxis, OdGeVector3d::kZAxis, OdDbTable::kTtoB,
     {p, {5, 3, 1}, {17, 3, 1}, {17, 7, 1}}},
    {"rows up", OdGeVector3d::kXAxis, OdGeVector3d::kZAxis, OdDbTable::kBtoT, {p, {5, 11, 1}, {17, 11, 1}, {17, 7, 1}}},
    {"turned by 45 degrees", OdGeVector3d(1, 1, 0), OdGeVector3d::kZAxis, OdDbTable::kTtoB,
     {p, {5 + 4 * c, 7 - 4 * c, 1}, {5 + 16 * c, 7 + 8 * c, 1}, {5 + 12 * c, 7 + 12 * c, 1}}},
    {"seen from below", OdGeVector3d::kXAxis, -OdGeVector3d::kZAxis, OdDbTable::kTtoB,
     {p, {5, 11, 1}, {17, 11, 1}, {17, 7, 1}}},
    {"standing in the XZ plane", OdGeVector3d::kXAxis, -OdGeVector3d::kYAxis, OdDbTable::kTtoB,
     {p, {5, 7, -3}, {17, 7, -3}, {17, 7, 1}}},
  };
  for (const Case& k : cases)
  {
    OdGePoint3d corners[4];
    CWyTableSelectionOverrule::Corners(*table(p, k.direction, k.normal, k.flow), corners);
    for (int i = 0; i < 4; ++i)
    {
      SCOPED_TRACE(std::string(k.name) + " corner " + std::to_string(i));
      DbTest::expectNear(corners[i], k.corners[i], 1e-12);
    }
  }
  // A table of zero width is a degenerate outline, drawn as it is.
  OdDbTablePtr pEmpty = OdDbTable::createObject();
  pEmpty->setPosition(p);
  OdGePoint3d corners[4];
  CWyTableSelectionOverrule::Corners(*pEmpty, corners);
  // The tolerance is 0: nothing may be added to the position, neither along the width nor along
  // the height.
  for (const OdGePoint3d& corner : corners)
    DbTest::expectNear(corner, p, 0.0);
}

// Reduces a drawing to the kinds of its primitives in drawing order, so that two drawings compare
// with ==. Points and traits are not part of that comparison.
std::vector<OdGiRecordedPrimitive::Kind> kindsOf(const OdGiRecordingWorldDraw& draw)
{
  std::vector<OdGiRecordedPrimitive::Kind> kinds;
  for (const OdGiRecordedPrimitive& p : draw.primitives())
    kinds.push_back(p.kind);
  return kinds;
}

TEST(WyTableSelectionOverrule, ARectangleOnlyForDisplay)
{
  const OdDbTablePtr pTable = table({0, 0, 0}, OdGeVector3d::kXAxis, OdGeVector3d::kZAxis, OdDbTable::kTtoB);
  // The reference is recorded once without the overrule, on a draw left at its defaults. Each case
  // is compared with it, so the table's own kinds of primitives must not vary with regen type,
  // dragging or plotting.
  OdGiRecordingWorldDraw own;
  const bool ownResult = pTable->worldDraw(&own);
  const std::vector<OdGiRecordedPrimitive::Kind> ownKinds = kindsOf(own);
  struct Case
  {
    const char* name;
    OdGiRegenType regen;
    bool dragging, plotting, rectangle;
  };
  // Dragging and plotting are each switched on alone over the standard display, so each is shown
  // to suppress the rectangle by itself.
  const Case cases[] = {
    {"standard display", kOdGiStandardDisplay, false, false, true},
    {"hide", kOdGiHideOrShadeCommand, false, false, true},
    {"render", kOdGiRenderCommand, false, false, true},
    {"for extents", kOdGiForExtents, false, false, true},
    {"dragged", kOdGiStandardDisplay, true, false, false},
    {"plotted", kOdGiStandardDisplay, false, true, false},
    {"for explode", kOdGiForExplode, false, false, false},
  };
  for (const Case& c : cases)
  {
    Overrule overrule;
    OdStaticRxObject<OdGiContextForDbDatabase> context;
    context.setPlotGeneration(c.plotting);
    OdGiRecordingWorldDraw draw;
    draw.setContext(&context);
    draw.setRegenType(c.regen);
    draw.setDragging(c.dragging);
    OdGiSubEntityTraits& traits = draw.subEntityTraits();
    // Fill and selection flag start as the opposite of what the rectangle is drawn with, so a
    // value that is not put back shows up below.
    traits.setFillType(kOdGiFillNever);
    traits.setSelectionGeom(false);
    traits.setDrawFlags(0x4);
    traits.setSelectionFlags(0x2);
    const OdGiRecordingTraits::Values before = static_cast<OdGiRecordingTraits&>(traits).values();
    // The result is that of the table's own drawing; the added rectangle does not change it.
    EXPECT_EQ(overrule.worldDraw(pTable.get(), &draw), ownResult) << c.name;
    std::vector<OdGiRecordedPrimitive::Kind> expected = ownKinds;
    if (c.rectangle)
    {
      // Fatal, because front() on an empty list is undefined.
      ASSERT_FALSE(draw.primitives().empty()) << c.name;
      const OdGiRecordedPrimitive& rectangle = draw.primitives().front();
      EXPECT_EQ(rectangle.kind, OdGiRecordedPrimitive::kPolygon) << c.name;
      ASSERT_EQ(rectangle.points.size(), 4u) << c.name;
      // Corner 2 lies diagonally opposite the position and so depends on both sides: width 12 and
      // height 4 downwards from the origin give (12, -4, 0).
      DbTest::expectNear(rectangle.points[2], OdGePoint3d(12, -4, 0), 1e-12);
      EXPECT_TRUE(rectangle.traits.selectionGeom) << c.name;
      EXPECT_EQ(rectangle.traits.fillType, kOdGiFillAlways) << c.name;
      expected.insert(expected.begin(), OdGiRecordedPrimitive::kPolygon);
    }
    EXPECT_EQ(kindsOf(draw), expected) << c.name << ": then the table's own drawing";
    const OdGiRecordingTraits::Values after = static_cast<OdGiRecordingTraits&>(traits).values();
    EXPECT_EQ(after.fillType, before.fillType) << c.name;
    EXPECT_EQ(after.selectionGeom, before.selectionGeom) << c.name;
    EXPECT_EQ(after.drawFlags, before.drawFlags) << c.name;
    EXPECT_EQ(after.selectionFlags, before.selectionFlags) << c.name;
  }
}

// Applicability is not decided by class: null and a line are accepted too. The class is checked
// only when a rectangle is due, where a line throws before anything is recorded.
TEST(WyTableSelectionOverrule, OnlyTablesAreDrawnForDisplay)
{
  Overrule overrule;
  EXPECT_TRUE(overrule.isApplicable(nullptr));
  const OdDbLinePtr pLine = DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  EXPECT_TRUE(overrule.isApplicable(pLine.get()));
  OdGiRecordingWorldDraw draw;
  EXPECT_THROW(overrule.worldDraw(pLine.get(), &draw), OdError_NotThatKindOfClass);
  EXPECT_TRUE(draw.primitives().empty());
  // The same draw is still empty here, so the primitives found at the end come from the dragged
  // call.
  draw.setDragging(true);
  EXPECT_NO_THROW(overrule.worldDraw(pLine.get(), &draw)) << "not drawn for display: only its own drawing";
  EXPECT_FALSE(draw.primitives().empty());
}

// The traits come back also when the pass leaves by an exception.
TEST(WyTableSelectionOverrule, TraitsComeBackOnAnException)
{
  OdStaticRxObject<OdGiRecordingTraits> traits;
  traits.setSelectionFlags(0x2);
  traits.setDrawFlags(0x4);
  const OdGiRecordingTraits::Values before = traits.values();
  try
  {
    // The guard lives inside the try block, so unwinding destroys it before the handler runs and
    // the expectations below see the restored values. It has to be constructed before the first
    // change, since it brings back the state it found.
    const CWySelectionTraitsGuard guard(traits);
    traits.setSelectionGeom(true);
    traits.setFillType(kOdGiFillAlways);
    traits.setDrawFlags(0x10);
    traits.setSelectionFlags(0x80);
    throw OdError(eInvalidInput);
  }
  catch (const OdError&)
  {
  }
  EXPECT_EQ(traits.values().selectionGeom, before.selectionGeom);
  EXPECT_EQ(traits.values().fillType, before.fillType);
  EXPECT_EQ(traits.values().drawFlags, before.drawFlags);
  EXPECT_EQ(traits.values().selectionFlags, before.selectionFlags);
}
} // namespace
