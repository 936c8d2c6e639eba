// Input trackers: the preview switch from the drag mode, the fixed answers
// of the base, and the working plane of the active document.
#include <gtest/gtest.h>

#include <vector>

#include "commands/WyEdInputTracker.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"

namespace
{
// Supplies the SetValue override and keeps the points it receives, so that a test can see how
// often it was called and with what.
class PointTracker : public CWyEdInputTracker
{
public:
  void SetValue(const OdGePoint3d& point) override { m_points.push_back(point); }
  std::vector<OdGePoint3d> m_points;
};
} // namespace

TEST(WyEdInputTracker, PreviewIsOnExactlyForAutomaticDragMode)
{
  CWyFakeHost host;
  for (const OdInt16 mode : {0, 1, 2, 3})
  {
    // The mode is set before the temporary tracker is made, so each pass sees its own mode and
    // carries nothing over from the previous one.
    host.hostAppServices.m_dragMode = mode;
    EXPECT_EQ(PointTracker().IsPreviewEnabled(), mode == 2) << mode;
  }
  // With no application services there is no drag mode to ask for, and the answer must then be
  // off.
  host.services.m_pHostAppServices = nullptr;
  EXPECT_FALSE(PointTracker().IsPreviewEnabled());
  host.services.m_pHostAppServices = &host.hostAppServices;
  // Mode 1 alone leaves the preview off, so the true that follows can come from nothing but the
  // explicit EnablePreview call.
  host.hostAppServices.m_dragMode = 1;
  PointTracker tracker;
  tracker.EnablePreview(true);
  EXPECT_TRUE(tracker.IsPreviewEnabled());
  tracker.EnablePreview(false);
  EXPECT_FALSE(tracker.IsPreviewEnabled());
}

TEST(WyEdInputTracker, FixedAnswersOfTheBase)
{
  CWyFakeHost host;
  PointTracker tracker;
  EXPECT_EQ(QString(tracker.GetName()), QString("noname"));
  EXPECT_EQ(tracker.addDrawables(nullptr), 0);
  tracker.removeDrawables(nullptr);
  EXPECT_FALSE(tracker.IsDrawInAllViewports());
  EXPECT_FALSE(tracker.GetDrawDecoration());
  // The tracker is its own drawable: drawable() must give back the address of its OdGiDrawable
  // base.
  const OdGiDrawable& drawable = tracker;
  EXPECT_EQ(tracker.drawable(), &drawable);
  EXPECT_EQ(drawable.setAttributes(nullptr), OdUInt32(OdGiDrawable::kDrawableUsesNesting));
  EXPECT_FALSE(drawable.worldDraw(nullptr));
  // A tracker is no entity, so it suits every view.
  EXPECT_TRUE(tracker.IsSuitableForContext(nullptr));
  // The final value takes the same way as the values during the drag: it must reach SetValue once,
  // unchanged.
  tracker.setValueFinal(OdGePoint3d(1, 2, 3));
  ASSERT_EQ(tracker.m_points.size(), 1u);
  EXPECT_EQ(tracker.m_points[0], OdGePoint3d(1, 2, 3));
  // Not counted: the maker owns it.
  OdEdInputTracker& asTracker = tracker;
  // The tracker lives on the stack. If release deleted it when a count ran out, this pair of calls
  // would free memory that was never allocated.
  asTracker.addRef();
  asTracker.release();
}

TEST(WyEdInputTracker, WorkingPlaneOfTheActiveDocument)
{
  CWyFakeHost host;
  PointTracker tracker;
  EXPECT_EQ(tracker.GetWyDocument(), nullptr);
  // Without a document the plane falls back to one with a Z normal. The same holds below for a
  // document that has no input point manager yet.
  EXPECT_EQ(tracker.GetWorkingPlane().normal(), OdGeVector3d::kZAxis);
  CWyFakeDocument document;
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  EXPECT_EQ(tracker.GetWyDocument(), &document);
  EXPECT_EQ(tracker.GetWorkingPlane().normal(), OdGeVector3d::kZAxis);
  CWyFakeInputPointManager manager;
  // Both the X normal and the height of 5 differ from the fallback, so the checks below can tell
  // the manager's plane from the default.
  manager.m_workingPlane = OdGePlane(OdGePoint3d(0, 0, 5), OdGeVector3d::kXAxis);
  document.m_pInputPointManager = &manager;
  const OdGePlane plane = tracker.GetWorkingPlane();
  EXPECT_EQ(plane.normal(), OdGeVector3d::kXAxis);
  EXPECT_EQ(plane.pointOnPlane(), OdGePoint3d(0, 0, 5));
}
