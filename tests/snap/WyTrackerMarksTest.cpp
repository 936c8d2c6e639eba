// Sizes and colours of the tracker marks, read from the user's settings, and
// the order of the marks' operations that the application is built against.
#include <gtest/gtest.h>

#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeTrackerContext.h"
#include "services/OperationOrder.h"
#include "snap/WyOsnapPoint.h"

namespace
{
// Zero and a negative size are included because both getters must hand the setting on as it is,
// without clamping it or putting a default in its place.
TEST(WyTrackerMarks, SnapMarkerSizeAndDistanceAreTheHostsSetting)
{
  CWyFakeHost host;
  for (const OdInt16 size : {OdInt16(5), OdInt16(0), OdInt16(-3)})
  {
    host.hostAppServices.m_osnapSize = size;
    EXPECT_EQ(CWyOsnapPoint::GetOsnapSize(), size);
    EXPECT_EQ(CWyOsnapPoint::GetOsnapDistance(), size);
  }
}

TEST(WyTrackerMarks, CentreMarksAreThreeBlipsInTheContextsMarkColour)
{
  EXPECT_EQ(CWyOsnapPoint::GetCenterSize(), 6);
  CWyFakeTrackerContext context;
  context.m_markColor = 0x123456;
  EXPECT_EQ(CWyOsnapPoint::GetCenterColor(&context), 0x123456u);
}

// The lowest and the third byte trade places, the second stays and the top byte is cleared. So
// 0x000000FF becomes 0x00FF0000, 0x0000FF00 stays the same, and 0xFFFFFFFF loses only its top
// byte.
TEST(WyTrackerMarks, BaseCrossSwapsRedAndBlueOfTheSnapMarkerColour)
{
  CWyFakeHost host;
  struct Case
  {
    OdUInt32 marker;
    OdUInt32 cross;
  };
  // Bytes low to high: 33, 22, 11 and a top byte of 255 give 11, 22, 33, 0.
  const Case cases[] = {{0xFF0B1621, 0x0021160B}, {0x000000FF, 0x00FF0000}, {0x00FF0000, 0x000000FF},
                        {0x0000FF00, 0x0000FF00}, {0xFFFFFFFF, 0x00FFFFFF}};
  for (const Case& c : cases)
  {
    host.profiles.profile.display.m_markerColor = c.marker;
    EXPECT_EQ(CWyOsnapPoint::GetOsnapColor(), c.marker);
    EXPECT_EQ(CWyOtrackPoint::GetOtrackBasePointCrossColor(), c.cross) << std::hex << c.marker;
  }
}

// Both line cross getters take the highlight flag, yet they must answer the same with it and
// without it.
TEST(WyTrackerMarks, FixedCrossSizesAndLineCrossColour)
{
  EXPECT_EQ(CWyOtrackPoint::GetOtrackBasePointCrossSize(), 5);
  for (const bool highlighted : {false, true})
  {
    EXPECT_EQ(CWyOtrackPoint::GetOtrackLinesCrossSize(highlighted), 5);
    EXPECT_EQ(CWyOtrackPoint::GetOtrackLinesCrossColor(highlighted), 255u);
  }
}

TEST(WyTrackerMarks, AlignmentPathsTakeTheTrackingColourOfTheActiveSpace)
{
  CWyFakeHost host;
  // The two colours differ, so each answer shows which setting was read.
  host.profiles.profile.display.m_modelTracking = 0x00AA00;
  host.profiles.profile.display.m_layoutTracking = 0x0000BB;
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  CWyFakeDocument document;
  document.m_pDatabase = pDb.get();
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);

  EXPECT_EQ(CWyOtrackCurve::GetLineColor(), 0x00AA00u);
  pDb->setCurrentLayout(pDb->findLayoutNamed(L"Layout1"));
  EXPECT_EQ(CWyOtrackCurve::GetLineColor(), 0x0000BBu);
  // The host may say model space is active whatever the layout.
  host.hostAppServices.m_modelSpaceSwitch = 1;
  // Layout1 is still current here, so the return to the model colour comes from the switch alone.
  EXPECT_EQ(CWyOtrackCurve::GetLineColor(), 0x00AA00u);
  // The document is declared after the host and is destroyed before it, so it is taken out of the
  // host's list first.
  host.documents.CloseDocument(&document);
}

class SnapMark : public CWyOsnapPoint
{
public:
  OsnapMode GetOsnapMode() const override { return kOsnapEnd; }
  CWyString GetModeName() const override { return CWyString(L"Endpoint"); }
  const OdDbObjectIdArray& GetObjectIdPath(int) const override { return m_path; }

  OdDbObjectIdArray m_path;
};

// The path of b gets one id, even if a null one, so that a copy would show as a path in a that is
// no longer empty.
TEST(WyTrackerMarks, AssignmentCopiesNothing)
{
  SnapMark a;
  SnapMark b;
  b.m_path.append(OdDbObjectId());
  CWyOsnapPoint& base = a;
  // Assigning through the base reference calls the operator of CWyOsnapPoint. The one the compiler
  // generates for SnapMark would copy m_path.
  EXPECT_EQ(&(base = b), &base);
  EXPECT_TRUE(a.m_path.isEmpty());
}

// Separately built callers reach virtual functions by position, so a declaration added or moved in
// between would make them call the wrong one. Positions left out of a list, such as 3 in the
// first, are not checked here.
TEST(WyTrackerMarks, OperationsAfterTheDestructorAndTheAssignment)
{
  // The destructor takes the first two slots.
  ExpectOperationOrder(2, {
    WY_OPERATION(1, CWyOsnapPoint, operator=),
    WY_OPERATION(2, CWyOsnapPoint, Reserved01),
    WY_OPERATION(4, CWyOsnapPoint, Reserved03),
    WY_OPERATION(5, CWyOsnapPoint, GetOsnapMode),
    WY_OPERATION(6, CWyOsnapPoint, GetModeName),
    WY_OPERATION(7, CWyOsnapPoint, Reserved06),
    WY_OPERATION(8, CWyOsnapPoint, GetObjectIdPath),
    WY_OPERATION(9, CWyOsnapPoint, Reserved08),
  });
  ExpectOperationOrder(2, {
    WY_OPERATION(1, CWyOrthoPoint, operator=),
    WY_OPERATION(2, CWyOrthoPoint, Reserved01),
  });
  // The number in a reserved name is one less than its position, so Reserved09 stands at 10.
  ExpectOperationOrder(2, {
    WY_OPERATION(1, CWyOtrackCurve, operator=),
    WY_OPERATION(2, CWyOtrackCurve, Reserved01),
    WY_OPERATION(10, CWyOtrackCurve, Reserved09),
  });
  ExpectOperationOrder(2, {
    WY_OPERATION(1, CWyOtrackPoint, operator=),
    WY_OPERATION(2, CWyOtrackPoint, Reserved01),
    WY_OPERATION(5, CWyOtrackPoint, Reserved04),
  });
}
} // namespace
