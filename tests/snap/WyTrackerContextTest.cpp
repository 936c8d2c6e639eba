/*
 * Checks that a tracker context serves the active view only while its owner view is set and
 * active, and that an active drawing view makes no difference.
 */
#include <gtest/gtest.h>

#include "host/FakeTrackerContext.h"

namespace
{
TEST(WyTrackerContext, ServesTheActiveViewWhenItsOwnerViewIsActive)
{
  CWyFakeTrackerContext context;
  EXPECT_FALSE(context.IsForActiveView());
  CWyFakeView view;
  context.m_pOwnerView = &view;
  EXPECT_FALSE(context.IsForActiveView());
  view.m_bActive = true;
  EXPECT_TRUE(context.IsForActiveView());
  // The drawing view does not decide.
  context.m_pOwnerView = nullptr;
  context.m_pDrawingView = &view;
  EXPECT_FALSE(context.IsForActiveView());
}
} // namespace
