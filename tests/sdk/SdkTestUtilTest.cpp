/*
 * Checks two test helpers: the recorder that collects assertion texts while it lives, and the
 * function that turns a member pointer into a vtable index. The first test nests two recorders
 * above a custom handler, so each assertion must reach only the innermost one.
 */
#include "support/SdkTestUtil.h"

#include <gtest/gtest.h>

namespace
{
std::vector<std::string> g_seenByCustomHandler;

void customHandler(const char* expression, const char*, int)
{
  g_seenByCustomHandler.emplace_back(expression);
}

struct Probe
{
  // Under the Itanium C++ ABI a virtual destructor takes two slots, 0 and 1, so first is 2 and
  // second is 3.
  virtual ~Probe() = default;
  virtual void first() {}
  virtual void second() {}
  void plain() {}
};
} // namespace

TEST(AssertRecorderTest, RecordsNestsAndRestoresThePreviousHandler)
{
  g_seenByCustomHandler.clear();
  const OdAssertFunc before = odSetAssertFunc(&customHandler);
  {
    AssertRecorder outer;
    OdAssert("one", __FILE__, __LINE__);
    {
      AssertRecorder inner;
      OdAssert("two", __FILE__, __LINE__);
      EXPECT_EQ(inner.texts(), std::vector<std::string>{"two"});
    }
    OdAssert("three", __FILE__, __LINE__);
    EXPECT_EQ(outer.texts(), (std::vector<std::string>{"one", "three"}));
  }
  OdAssert("four", __FILE__, __LINE__);
  EXPECT_EQ(g_seenByCustomHandler, std::vector<std::string>{"four"});
  odSetAssertFunc(before);
}

TEST(VtableSlotTest, CountsTheDestructorsTwoSlotsAndRejectsPlainMembers)
{
  EXPECT_EQ(vtableSlot(&Probe::first), 2);
  EXPECT_EQ(vtableSlot(&Probe::second), 3);
  EXPECT_EQ(vtableSlot(&Probe::plain), -1);
}
