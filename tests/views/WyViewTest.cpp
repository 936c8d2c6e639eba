#include <gtest/gtest.h>

#include "host/FakeView.h"
#include "support/AssertRecorder.h"
#include "support/ErrorOf.h"

namespace
{
TEST(WyView, RegistersAsAnAbstractClass)
{
  AssertRecorder recorder;
  CWyView::rxInit();
  ASSERT_NE(CWyView::desc(), nullptr);
  EXPECT_EQ(CWyView::desc()->name(), OdString(L"CWyView"));
  EXPECT_TRUE(CWyView::desc()->create().isNull());
  EXPECT_EQ(errorOf(static_cast<void (*)()>(&CWyView::rxInit)), eAlreadyInitialized);
  CWyFakeView view;
  EXPECT_EQ(view.isA(), CWyView::desc());
  CWyView::rxUninit();
}

TEST(WyView, TheSceneLockIsTheScenes)
{
  CWyFakeScene scene;
  CWyFakeView view;
  EXPECT_EQ(view.GetScene(), nullptr);
  view.m_pScene = &scene;
  view.GetScene()->SetUpdateLock(true);
  EXPECT_TRUE(scene.IsUpdateLocked());
}
} // namespace
