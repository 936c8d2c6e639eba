// The tracker defaults and which drawables belong to a view's space.
#include <gtest/gtest.h>

#include "db/entities/DbLine.h"
#include "gi/GiDrawable.h"
#include "host/FakeView.h"
#include "snap/WyTracker.h"
#include "support/DbTestUtil.h"

namespace
{
// Fills in only updating and drawing, both empty, so what the tests see of the other operations is
// the base class's own behaviour.
class PlainTracker : public CWyTracker
{
public:
  void Update(CWyTrackerContext*, CWyHitTestInfo*) override {}
  void DrawTracker(CWyTrackerContext*, const CWyHitTestInfo*) const override {}
};

class NamedTracker : public PlainTracker
{
public:
  NamedTracker() { m_name = L"preview"; }
};

// A transient marker: drawable, but no entity.
class Marker : public OdGiDrawable
{
public:
  // Counting does nothing because the test keeps the marker on the stack, where a release must not
  // delete it.
  void addRef() override {}
  void release() override {}
};

TEST(WyTracker, Defaults)
{
  PlainTracker tracker;
  EXPECT_EQ(tracker.GetName().compare(L"noname"), 0);
  EXPECT_FALSE(tracker.IsEager(nullptr));
  EXPECT_FALSE(tracker.DoAction(nullptr));
  EXPECT_FALSE(tracker.CheckRegenAbort(nullptr));
  // These two return nothing to compare. The test only requires that they come back when given
  // null arguments.
  tracker.DrawDDTracker(nullptr, nullptr);
  tracker.OnMainSelectionSetChanged(nullptr);
  EXPECT_EQ(NamedTracker().GetName().compare(L"preview"), 0);
}

TEST(WyTracker, DrawablesOfTheViewsSpace)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbLinePtr pModelLine = OdDbLine::createObject();
  DbTest::appendToModelSpace(pDb.get(), pModelLine);
  const OdDbLinePtr pPaperLine = OdDbLine::createObject();
  // The record is open for writing only through this temporary pointer, which lets go of it at the
  // end of the statement.
  OdDbBlockTableRecordPtr(pDb->getPaperSpaceId().safeOpenObject(OdDb::kForWrite))->appendOdDbEntity(pPaperLine);
  // Never appended to a database, so it belongs to neither space and has to be accepted in both
  // kinds of view.
  const OdDbLinePtr pInMemory = OdDbLine::createObject();
  Marker marker;
  struct Case
  {
    const char* name;
    const OdGiDrawable* pDrawable;
    bool inModelView;
    bool inPaperView;
  };
  const Case cases[] = {
    {"marker", &marker, true, true},
    {"line in memory", pInMemory.get(), true, true},
    {"model-space line", pModelLine.get(), true, false},
    {"paper-space line", pPaperLine.get(), false, true},
  };
  CWyFakeView view;
  for (const Case& c : cases)
  {
    // One view serves both checks, so the flag is set anew before each, whatever the previous case
    // left.
    view.m_bPaperSpaceView = false;
    EXPECT_EQ(IsDrawableSuitableForContext(c.pDrawable, &view), c.inModelView) << c.name;
    view.m_bPaperSpaceView = true;
    EXPECT_EQ(IsDrawableSuitableForContext(c.pDrawable, &view), c.inPaperView) << c.name;
    // Without a view nothing counts as paper space.
    EXPECT_EQ(IsDrawableSuitableForContext(c.pDrawable, nullptr), c.inModelView) << c.name;
  }
  // The view is still a paper-space view at this point, and a missing drawable is accepted all the
  // same.
  EXPECT_TRUE(IsDrawableSuitableForContext(nullptr, &view));
}
} // namespace
